#include "platform/Desktop.h"

#include <QCoreApplication>
#include <QCursor>

#include <thread>

void SystemDesktop::placePointer(QPoint screenPos)
{
    QCursor::setPos(screenPos);
}

void SystemDesktop::startTimeline()
{
    m_due = Clock::now();
}

void SystemDesktop::sleep(std::chrono::milliseconds duration)
{
    if (!m_due) {
        std::this_thread::sleep_for(duration);
        return;
    }
    *m_due += duration;
    const Clock::time_point now = Clock::now();
    if (*m_due <= now)
        m_due = now;
    else
        std::this_thread::sleep_until(*m_due);
}

void SystemDesktop::processEvents()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void SystemDesktop::setDefaultPrinter(const QString &printer)
{
    startDefaultPrinterCommand(printer);
}
