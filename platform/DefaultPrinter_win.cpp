#include "platform/Desktop.h"

#include <windows.h>
// After windows.h, which it builds on.
#include <shellapi.h>

// The system's printer-settings entry: /y makes the printer named by /n the default. Hidden,
// not waited for, its result ignored.
void startDefaultPrinterCommand(const QString &printer)
{
    const QString parameters = QStringLiteral("printui.dll,PrintUIEntry /y /n \"%1\"").arg(printer);
    ShellExecuteW(nullptr, L"open", L"rundll32.exe", reinterpret_cast<LPCWSTR>(parameters.utf16()),
        nullptr, SW_HIDE);
}
