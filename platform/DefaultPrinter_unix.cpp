#include "platform/Desktop.h"

#include <QProcess>

#include <sys/resource.h>

// The per-user default of the print system: `lpoptions -d NAME`, with no shell and every
// standard stream on the null device; whether it starts or succeeds is not our concern (no print
// server, no such printer, no lpoptions at all). A plain start spawns the command at once and
// leaves it to the event loop to reap; a detached start would hold up the event loop for its
// double fork. The process object lives until the command has ended; a program that ends
// first leaves it, and the command, to the system.
void startDefaultPrinterCommand(const QString &printer)
{
    // The commands still running, each until it ends: never destroyed with the program, since
    // a process object that is destroyed kills its command.
    static auto *running = new QList<QProcess *>;
    auto *command = new QProcess;
    running->append(command);
    const auto forget = [command] {
        running->removeOne(command);
        command->deleteLater();
    };
    command->setProgram(QStringLiteral("lpoptions"));
    command->setArguments({ QStringLiteral("-d"), printer });
    command->setStandardInputFile(QProcess::nullDevice());
    command->setStandardOutputFile(QProcess::nullDevice());
    command->setStandardErrorFile(QProcess::nullDevice());
    // It runs while the program starts: on a busy machine it must not take the processor from
    // the window.
    command->setChildProcessModifier([] { setpriority(PRIO_PROCESS, 0, 19); });
    QObject::connect(command, &QProcess::finished, command, forget);
    QObject::connect(
        command, &QProcess::errorOccurred, command, [forget](QProcess::ProcessError error) {
            if (error == QProcess::FailedToStart)
                forget();
        });
    command->start();
}
