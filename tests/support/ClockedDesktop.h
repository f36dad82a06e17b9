#pragma once

#include "platform/Desktop.h"

#include <QList>
#include <QPoint>

#include <functional>
#include <map>

// The system desktop, with its rules for waits and timelines, on a clock that only working and
// sleeping move. Input comes as the test schedules it: each action runs in the first wait that
// takes input at or after its moment, the clock set to that moment, as a learner's click or key
// comes in the middle of a wait. Nothing else comes before a wait is due.
class ClockedDesktop : public SystemDesktop
{
public:
    Clock::time_point at {};
    // Working time that each placement of the pointer takes.
    std::chrono::milliseconds placing { 0 };
    // Called at the end of every wait, with the wait asked for.
    std::function<void(std::chrono::milliseconds asked)> onWait;
    // Where the pointer was placed, and when.
    QList<std::pair<Clock::time_point, QPoint>> placements;

    // Runs `action` at `moment`, or in the first wait that takes input after it.
    void schedule(Clock::time_point moment, std::function<void()> action);

    void placePointer(QPoint screenPos) override;
    void releasePointer() override { }
    void sleep(std::chrono::milliseconds duration) override;
    std::chrono::milliseconds sleepTakingInput(
        std::chrono::milliseconds duration, const std::function<bool()> &goOn) override;
    // Runs the scheduled actions one by one until `goOn` says false; one that waits with nothing
    // scheduled would wait for ever, and fails the test run.
    void waitForInput(const std::function<bool()> &goOn) override;
    void setDefaultPrinter(const QString &) override { }

protected:
    Clock::time_point now() const override { return at; }
    void sleepUntil(Clock::time_point due) override { at = std::max(at, due); }
    void handleEventsUntil(Clock::time_point due) override;

private:
    // Runs the first action scheduled at or before `due`; false when there is none.
    bool runNext(Clock::time_point due);

    std::multimap<Clock::time_point, std::function<void()>> m_scheduled;
};
