#pragma once

#include "platform/Desktop.h"

#include <QList>
#include <QObject>

class TImage;

#include <functional>

// Stands in for the desktop in tests: records every call against a virtual clock that only
// sleeping advances, so that a lesson of 40 seconds plays in milliseconds. Pointer placements
// still reach `pointer` (the system pointer unless a test sets another; offscreen it is stored
// and produces move events), and event pumps are real.
class RecordingDesktop : public Desktop
{
public:
    struct Event
    {
        enum Kind { Place, Timeline, Sleep, Pump } kind;
        std::chrono::milliseconds at; // virtual time when the call began
        QPoint position; // Place: screen position
        std::chrono::milliseconds duration { 0 }; // Sleep
    };

    void placePointer(QPoint screenPos) override;
    void releasePointer() override;
    void startTimeline() override;
    void sleep(std::chrono::milliseconds duration) override;
    // Recorded as a sleep of the whole duration, the hook called; when `goOn` then says false,
    // the clock stays where it is: no time of it went by.
    std::chrono::milliseconds sleepTakingInput(
        std::chrono::milliseconds duration, const std::function<bool()> &goOn) override;
    void processEvents() override;
    void setDefaultPrinter(const QString &printer) override;

    // Holds the lesson to the rule that makes frames match the screen and lets the narrator speak:
    // what is drawn on `image`'s picture is painted (pumped, or repainted at once) before the
    // next wait. A wait with a drawing not yet painted fails the running test.
    void watch(TImage &image);

    // Called at the start of every sleep, while the screen shows what the viewer sees for it.
    std::function<void()> onSleep;
    // Called at the start of every pump, before the waiting events are handled.
    std::function<void()> onPump;

    Pointer *pointer = &m_systemPointer;
    QList<Event> events;
    QStringList printers;
    std::chrono::milliseconds now { 0 };

    QList<QPoint> placements() const;
    std::chrono::milliseconds totalSleep() const;
    int count(Event::Kind kind) const;

private:
    void checkNothingUnpumped();

    struct PaintWatch : QObject
    {
        std::function<void()> painted;
        bool eventFilter(QObject *watched, QEvent *event) override;
    };

    SystemPointer m_systemPointer;
    PaintWatch m_paints;
    QString m_unpumped; // what was drawn since the image last painted
};
