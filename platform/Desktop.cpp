#include "platform/Desktop.h"

#include <QCoreApplication>
#include <QCursor>

#include <thread>

void SystemDesktop::placePointer(QPoint screenPos)
{
    QCursor::setPos(screenPos);
}

void SystemDesktop::sleep(std::chrono::milliseconds duration)
{
    std::this_thread::sleep_for(duration);
}

void SystemDesktop::processEvents()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void SystemDesktop::setDefaultPrinter(const QString &printer)
{
    startDefaultPrinterCommand(printer);
}
