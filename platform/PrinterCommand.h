#pragma once

#include <optional>
#include <string>
#include <string_view>

// The parameters that make the system's printer-settings entry set `printer` as the default:
// "printui.dll,PrintUIEntry /y /n "<printer>"". None for a name that cannot stand between double
// quotes there: an empty one, one holding a double quote or a control character, or one ending in
// a backslash (which would escape the closing quote). No printer of the system is named so.
std::optional<std::u16string> defaultPrinterParameters(std::u16string_view printer);
