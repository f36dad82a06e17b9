#include "support/RecordingDesktop.h"

#include <QCoreApplication>

void RecordingDesktop::placePointer(QPoint screenPos)
{
    events.append({ Event::Place, now, screenPos });
    pointer->place(screenPos);
}

void RecordingDesktop::startTimeline()
{
    events.append({ Event::Timeline, now, {} });
}

void RecordingDesktop::sleep(std::chrono::milliseconds duration)
{
    events.append({ Event::Sleep, now, {}, duration });
    if (onSleep)
        onSleep();
    now += duration;
}

std::chrono::milliseconds RecordingDesktop::sleepTakingInput(
    std::chrono::milliseconds duration, const std::function<bool()> &goOn)
{
    events.append({ Event::Sleep, now, {}, duration });
    if (onSleep)
        onSleep();
    if (!goOn()) {
        events.last().duration = std::chrono::milliseconds(0);
        return std::chrono::milliseconds(0);
    }
    now += duration;
    return duration;
}

void RecordingDesktop::processEvents()
{
    events.append({ Event::Pump, now, {} });
    if (onPump)
        onPump();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void RecordingDesktop::setDefaultPrinter(const QString &printer)
{
    printers.append(printer);
}

QList<QPoint> RecordingDesktop::placements() const
{
    QList<QPoint> positions;
    for (const Event &event : events) {
        if (event.kind == Event::Place)
            positions.append(event.position);
    }
    return positions;
}

std::chrono::milliseconds RecordingDesktop::totalSleep() const
{
    std::chrono::milliseconds total { 0 };
    for (const Event &event : events)
        total += event.duration;
    return total;
}

int RecordingDesktop::count(Event::Kind kind) const
{
    return static_cast<int>(std::count_if(
        events.begin(), events.end(), [kind](const Event &event) { return event.kind == kind; }));
}
