/*
 * Quotes a printer name into a parameter string, refusing names that would break the quoting.
 */
#include "platform/PrinterCommand.h"

#include <algorithm>

std::optional<std::u16string> defaultPrinterParameters(std::u16string_view printer)
{
    // The empty test must come first: back() needs a character.
    const bool unquotable = printer.empty() || printer.back() == u'\\'
        || std::any_of(printer.begin(), printer.end(),
            [](char16_t c) { return c == u'"' || c < u' ' || c == u'\x7f'; });
    if (unquotable)
        return std::nullopt;
    return u"printui.dll,PrintUIEntry /y /n \"" + std::u16string(printer) + u"\"";
}
