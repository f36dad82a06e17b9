/*
 * Logs placements, timeline starts, sleeps and pumps in one list, in call order, with the virtual
 * time at which the call began. Both sleeps check first that the last drawing was painted, then
 * log, run the test's hook, and only then move the clock. The queries at the end are worked out
 * from that same list.
 */
#include "support/RecordingDesktop.h"

#include "platform/Image.h"

#include <QCoreApplication>
#include <QTest>

void RecordingDesktop::placePointer(QPoint screenPos)
{
    events.append({ Event::Place, now, screenPos });
    pointer->place(screenPos);
}

void RecordingDesktop::releasePointer()
{
    pointer->release();
}

void RecordingDesktop::startTimeline()
{
    events.append({ Event::Timeline, now, {} });
}

void RecordingDesktop::watch(TImage &image)
{
    QObject::connect(&image, &TImage::figureDrawn, &image, [this](const QRect &box) {
        // A later drawing replaces this note, so a failure names only the last one left unpainted.
        m_unpumped = QStringLiteral("an outline at (%1, %2)").arg(box.x()).arg(box.y());
    });
    QObject::connect(&image, &TImage::textDrawn, &image,
        [this](const QString &text) { m_unpumped = QStringLiteral("the text \"%1\"").arg(text); });
    // What the image paints reaches the screen: a pump paints what waits, and a slide shown or
    // a window repainted paints at once.
    image.installEventFilter(&m_paints);
    m_paints.painted = [this] { m_unpumped.clear(); };
}

bool RecordingDesktop::PaintWatch::eventFilter(QObject *, QEvent *event)
{
    if (event->type() == QEvent::Paint && painted)
        painted();
    // False lets the paint event go on to the image, which still has to draw itself.
    return false;
}

void RecordingDesktop::checkNothingUnpumped()
{
    if (m_unpumped.isEmpty())
        return;
    // Emptied as it is read, so one missed paint is reported once and not again at the next wait;
    // qFail returns, and the sleep goes on.
    const QString breach
        = QStringLiteral("%1 was drawn and then waited on before it was painted: the "
                         "screen does not show it")
              .arg(std::exchange(m_unpumped, QString()));
    QTest::qFail(qPrintable(breach), __FILE__, __LINE__);
}

void RecordingDesktop::sleep(std::chrono::milliseconds duration)
{
    checkNothingUnpumped();
    events.append({ Event::Sleep, now, {}, duration });
    if (onSleep)
        onSleep();
    // The hook has already run at the old time: a 50 ms sleep begun at 950 is logged and hooked at
    // 950, then leaves the clock at 1000.
    now += duration;
}

std::chrono::milliseconds RecordingDesktop::sleepTakingInput(
    std::chrono::milliseconds duration, const std::function<bool()> &goOn)
{
    checkNothingUnpumped();
    events.append({ Event::Sleep, now, {}, duration });
    if (onSleep)
        onSleep();
    // Asked after the hook, so that a key the hook presses can still cut this wait.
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
    // Other kinds keep the default duration of zero, so they need no filter.
    return total;
}

int RecordingDesktop::count(Event::Kind kind) const
{
    return static_cast<int>(std::count_if(
        events.begin(), events.end(), [kind](const Event &event) { return event.kind == kind; }));
}
