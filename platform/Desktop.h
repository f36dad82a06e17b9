#pragma once

#include "platform/Pointer.h"

#include <QPoint>
#include <QString>

#include <chrono>
#include <functional>
#include <optional>

// What the program needs from the desktop session around its window. The real one moves the
// system pointer, sleeps and runs the system's printer settings; tests substitute one that records
// every call against a virtual clock and returns at once.
class Desktop
{
public:
    virtual ~Desktop() = default;

    // Places the lesson's pointer at a position in screen pixels (logical, as Qt counts them).
    virtual void placePointer(QPoint screenPos) = 0;
    // The lesson lets go of the pointer until its next placement (Pointer::release).
    virtual void releasePointer() { }
    // Starts the clock that the following waits are counted on (see SystemDesktop::sleep).
    virtual void startTimeline() = 0;
    // Blocks the calling thread; no event is handled meanwhile (the system desktop answers
    // assistive technology's requests, when it is listening).
    virtual void sleep(std::chrono::milliseconds duration) = 0;
    // A wait that input may cut short: blocks like sleep, while the input that comes meanwhile is
    // handled (the system desktop handles every event as it comes), and ends early as soon as
    // `goOn` says false; it asks before the wait too. Returns how much of the wait went by.
    // Virtual desktops handle no events: tests deliver their input from their hooks.
    virtual std::chrono::milliseconds sleepTakingInput(
        std::chrono::milliseconds duration, const std::function<bool()> &goOn);
    // Blocks until `goOn` says false, handling input as it comes; counted on no timeline. Virtual
    // desktops take it as waits of 100 ms on their clock, in which tests deliver their input.
    virtual void waitForInput(const std::function<bool()> &goOn);
    // Handles every event that is waiting (paints and input), then returns without waiting.
    virtual void processEvents() = 0;
    // Makes the named printer the user's default printer: hidden, not waited for, result ignored.
    virtual void setDefaultPrinter(const QString &printer) = 0;
};

// A desktop over another that passes every call on: the base of the layers between the lessons
// and the system's desktop that change some of the calls (the learner's controls, the narration).
class ForwardingDesktop : public Desktop
{
public:
    explicit ForwardingDesktop(Desktop &desktop)
        : m_desktop(desktop)
    { }

    void placePointer(QPoint screenPos) override { m_desktop.placePointer(screenPos); }
    void releasePointer() override { m_desktop.releasePointer(); }
    void startTimeline() override { m_desktop.startTimeline(); }
    void sleep(std::chrono::milliseconds duration) override { m_desktop.sleep(duration); }
    std::chrono::milliseconds sleepTakingInput(
        std::chrono::milliseconds duration, const std::function<bool()> &goOn) override
    {
        return m_desktop.sleepTakingInput(duration, goOn);
    }
    void waitForInput(const std::function<bool()> &goOn) override { m_desktop.waitForInput(goOn); }
    void processEvents() override { m_desktop.processEvents(); }
    void setDefaultPrinter(const QString &printer) override
    {
        m_desktop.setDefaultPrinter(printer);
    }

protected:
    Desktop &m_desktop; // the desktop beneath
};

class SystemDesktop : public Desktop
{
public:
    using Clock = std::chrono::steady_clock;

    // Lessons move `pointer` from now on instead of the system pointer (chosen once, at start-up).
    void setPointer(Pointer &pointer) { m_pointer = &pointer; }
    void placePointer(QPoint screenPos) override;
    void releasePointer() override { m_pointer->release(); }
    void startTimeline() override;
    // Once a timeline has started, each wait ends at its due time, the sum of the waits so far
    // after the start, so that the work between waits (placing the pointer) does not add up over
    // a lesson. Lessons start the timeline afresh after each slide they show, so that a load
    // lengthens the lesson instead of shortening the wait after it. A wait that is already overdue
    // ends at once and the timeline starts again from there: no later wait is cut short to catch
    // up.
    void sleep(std::chrono::milliseconds duration) override;
    // On the same timeline as sleep; an early end leaves the timeline to be started again.
    std::chrono::milliseconds sleepTakingInput(
        std::chrono::milliseconds duration, const std::function<bool()> &goOn) override;
    void waitForInput(const std::function<bool()> &goOn) override;
    void processEvents() override;
    void setDefaultPrinter(const QString &printer) override;

protected:
    // The clock the waits are counted and slept on: the system's steady clock. Tests replace it.
    virtual Clock::time_point now() const;
    virtual void sleepUntil(Clock::time_point due);
    // Waits in the event loop for events and handles them; returns once some have been handled,
    // or at `due` when none came.
    virtual void handleEventsUntil(Clock::time_point due);

private:
    // When the wait of `duration` that begins now is due, on the timeline when one runs.
    Clock::time_point dueAfter(std::chrono::milliseconds duration);

    SystemPointer m_systemPointer;
    Pointer *m_pointer = &m_systemPointer;
    std::optional<Clock::time_point> m_due;
};

// Starts the system's command that makes `printer` the default; defined per platform.
void startDefaultPrinterCommand(const QString &printer);
