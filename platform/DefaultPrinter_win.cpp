#include "platform/Desktop.h"
#include "platform/PrinterCommand.h"

#include <windows.h>
// After windows.h, which it builds on.
#include <shellapi.h>

// The system's printer-settings entry: /y makes the printer named by /n the default. Hidden,
// not waited for, its result ignored. A name that cannot be quoted is not passed at all.
void startDefaultPrinterCommand(const QString &printer)
{
    const std::optional<std::u16string> parameters
        = defaultPrinterParameters(printer.toStdU16String());
    if (!parameters)
        return;
    ShellExecuteW(nullptr, L"open", L"rundll32.exe", reinterpret_cast<LPCWSTR>(parameters->c_str()),
        nullptr, SW_HIDE);
}
