#include "platform/Desktop.h"

#include <QProcess>

// The per-user default of the print system: `lpoptions -d NAME`. Started detached, with no
// shell and every standard stream on the null device; whether it starts or succeeds is not our
// concern (no print server, no such printer, no lpoptions at all).
void startDefaultPrinterCommand(const QString &printer)
{
    QProcess command;
    command.setProgram(QStringLiteral("lpoptions"));
    command.setArguments({ QStringLiteral("-d"), printer });
    command.setStandardInputFile(QProcess::nullDevice());
    command.setStandardOutputFile(QProcess::nullDevice());
    command.setStandardErrorFile(QProcess::nullDevice());
    command.startDetached();
}
