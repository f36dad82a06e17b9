#include "platform/Desktop.h"

#include <QProcess>

#include <sys/resource.h>

// The per-user default of the print system: `lpoptions -d NAME`, with no shell and every
// standard stream on the null device; whether it starts or succeeds is not our concern (no print
// server, no such printer, no lpoptions at all). A plain start spawns the command at once and
// leaves it to the event loop to reap; a detached start would hold up the window's first paint
// for its double fork. The process object lives until the command has ended.
void startDefaultPrinterCommand(const QString &printer)
{
    auto *command = new QProcess;
    command->setProgram(QStringLiteral("lpoptions"));
    command->setArguments({ QStringLiteral("-d"), printer });
    command->setStandardInputFile(QProcess::nullDevice());
    command->setStandardOutputFile(QProcess::nullDevice());
    command->setStandardErrorFile(QProcess::nullDevice());
    // It runs while the window paints for the first time: on a busy machine it must not take the
    // processor from it.
    command->setChildProcessModifier([] { setpriority(PRIO_PROCESS, 0, 19); });
    QObject::connect(command, &QProcess::finished, command, &QObject::deleteLater);
    QObject::connect(
        command, &QProcess::errorOccurred, command, [command](QProcess::ProcessError error) {
            if (error == QProcess::FailedToStart)
                command->deleteLater();
        });
    command->start();
}
