#include "platform/Desktop.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QTimer>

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

std::chrono::milliseconds Desktop::sleepTakingInput(
    std::chrono::milliseconds duration, const std::function<bool()> &goOn)
{
    if (!goOn())
        return std::chrono::milliseconds(0);
    sleep(duration);
    return duration;
}

void Desktop::waitForInput(const std::function<bool()> &goOn)
{
    while (goOn())
        sleepTakingInput(100ms, goOn);
}

void SystemDesktop::placePointer(QPoint screenPos)
{
    m_pointer->place(screenPos);
}

void SystemDesktop::startTimeline()
{
    m_due = now();
}

SystemDesktop::Clock::time_point SystemDesktop::dueAfter(std::chrono::milliseconds duration)
{
    const Clock::time_point now = this->now();
    if (!m_due)
        return now + duration;
    *m_due += duration;
    if (*m_due <= now)
        m_due = now;
    return *m_due;
}

void SystemDesktop::sleep(std::chrono::milliseconds duration)
{
    const Clock::time_point due = dueAfter(duration);
    if (due > now())
        sleepUntil(due);
}

// Input is handled as it comes; the wait still ends at its due time, as the time spent handling
// it is taken out of the wait. Nothing wakes the program in between but the events themselves.
std::chrono::milliseconds SystemDesktop::sleepTakingInput(
    std::chrono::milliseconds duration, const std::function<bool()> &goOn)
{
    const Clock::time_point due = dueAfter(duration);
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    for (;;) {
        const Clock::time_point now = this->now();
        if (!goOn()) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                std::max(due - now, Clock::duration::zero()));
            return std::min(duration, std::max(duration - left, std::chrono::milliseconds(0)));
        }
        if (now >= due)
            return duration;
        handleEventsUntil(due);
    }
}

void SystemDesktop::waitForInput(const std::function<bool()> &goOn)
{
    while (goOn())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

SystemDesktop::Clock::time_point SystemDesktop::now() const
{
    return Clock::now();
}

void SystemDesktop::sleepUntil(Clock::time_point due)
{
    waitUntil(due);
}

void SystemDesktop::handleEventsUntil(Clock::time_point due)
{
    // A timer's event is what wakes the loop when nothing else comes. Qt's timers count whole
    // milliseconds: rounded up, the wait never ends before it is due.
    QTimer alarm;
    alarm.setSingleShot(true);
    alarm.setTimerType(Qt::PreciseTimer);
    alarm.start(std::chrono::ceil<std::chrono::milliseconds>(due - now()));
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void SystemDesktop::processEvents()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void SystemDesktop::setDefaultPrinter(const QString &printer)
{
    startDefaultPrinterCommand(printer);
}
