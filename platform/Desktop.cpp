#include "platform/Desktop.h"

#include <QAccessible>
#include <QCoreApplication>

#include <thread>

namespace {

using namespace std::chrono_literals;

// Blocks until `until`. While assistive technology is listening, its requests are answered
// meanwhile, and nothing else: Qt's accessibility bridge hands them to this thread as queued
// calls, and a screen reader that gets no answer for most of a second gives up.
void waitUntil(std::chrono::steady_clock::time_point until)
{
    if (!QAccessible::isActive()) {
        std::this_thread::sleep_until(until);
        return;
    }
    for (;;) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        const auto now = std::chrono::steady_clock::now();
        if (now >= until)
            return;
        std::this_thread::sleep_for(
            std::min<std::chrono::steady_clock::duration>(until - now, 5ms));
    }
}

} // namespace

void SystemDesktop::placePointer(QPoint screenPos)
{
    m_pointer->place(screenPos);
}

void SystemDesktop::startTimeline()
{
    m_due = now();
}

void SystemDesktop::sleep(std::chrono::milliseconds duration)
{
    const Clock::time_point now = this->now();
    if (!m_due) {
        sleepUntil(now + duration);
        return;
    }
    *m_due += duration;
    if (*m_due <= now)
        m_due = now;
    else
        sleepUntil(*m_due);
}

SystemDesktop::Clock::time_point SystemDesktop::now() const
{
    return Clock::now();
}

void SystemDesktop::sleepUntil(Clock::time_point due)
{
    waitUntil(due);
}

void SystemDesktop::processEvents()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void SystemDesktop::setDefaultPrinter(const QString &printer)
{
    startDefaultPrinterCommand(printer);
}
