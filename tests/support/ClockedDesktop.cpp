/*
 * Plays a test's scheduled input against simulated time. waitForInput() and handleEventsUntil()
 * both draw on runNext(), which takes the earliest due action out of m_scheduled and runs it.
 * Without one due, handleEventsUntil() moves `at` to the end of the wait.
 */
#include "support/ClockedDesktop.h"

#include <QCoreApplication>

void ClockedDesktop::schedule(Clock::time_point moment, std::function<void()> action)
{
    m_scheduled.emplace(moment, std::move(action));
}

void ClockedDesktop::placePointer(QPoint screenPos)
{
    at += placing;
    placements.append({ at, screenPos });
}

void ClockedDesktop::sleep(std::chrono::milliseconds duration)
{
    SystemDesktop::sleep(duration);
    if (onWait)
        onWait(duration);
}

std::chrono::milliseconds ClockedDesktop::sleepTakingInput(
    std::chrono::milliseconds duration, const std::function<bool()> &goOn)
{
    const auto slept = SystemDesktop::sleepTakingInput(duration, goOn);
    if (onWait)
        onWait(duration);
    return slept;
}

void ClockedDesktop::waitForInput(const std::function<bool()> &goOn)
{
    while (goOn()) {
        if (!runNext(Clock::time_point::max()))
            qFatal("The program waits for input, and the test has none to give");
    }
}

// The events posted meanwhile come at once, then the first scheduled action due by then.
void ClockedDesktop::handleEventsUntil(Clock::time_point due)
{
    QCoreApplication::processEvents();
    if (!runNext(due))
        at = std::max(at, due);
}

bool ClockedDesktop::runNext(Clock::time_point due)
{
    const auto next = m_scheduled.begin();
    if (next == m_scheduled.end() || next->first > due)
        return false;
    // An overdue action must not turn the clock back: at 300 ms, one scheduled for 200 ms runs
    // with the clock still at 300.
    at = std::max(at, next->first);
    // Taken out of the map before it runs, since the action may itself wait and so come back into
    // runNext().
    const std::function<void()> action = std::move(next->second);
    m_scheduled.erase(next);
    action();
    QCoreApplication::processEvents();
    return true;
}
