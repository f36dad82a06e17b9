/*
 * Notes a slide when the image paints it, together with the number of desktop calls logged by
 * then, and later merges these notes with the desktop's own log into one timeline. Calls logged
 * before construction are left out.
 */
#include "support/TimelineRecorder.h"
#include "support/Fixtures.h"

#include <QEvent>

TimelineRecorder::TimelineRecorder(TForm1 &form, RecordingDesktop &desktop)
    : m_form(form)
    , m_desktop(desktop)
    , m_firstEvent(desktop.events.size())
    , m_pictureKey(form.Image1->picture().cacheKey())
{
    form.Image1->installEventFilter(this);
}

// A load replaces the picture: its key changes and it holds a slide exactly as stored. A drawing
// changes the key too, but leaves a picture that no fixture slide is.
bool TimelineRecorder::eventFilter(QObject *, QEvent *event)
{
    if (event->type() != QEvent::Paint)
        return false;
    const QImage &picture = m_form.Image1->picture();
    if (picture.cacheKey() == m_pictureKey || picture.isNull())
        return false;
    // Kept even when no fixture matches, so repaints of a drawn-on picture are not compared again.
    m_pictureKey = picture.cacheKey();
    for (const QString &name : slideNames()) {
        // One pixel is compared first to spare most full picture comparisons.
        if (picture.pixel(0, 0) == fixtureColor(name) && picture == fixtureSlide(name)) {
            m_shown.append({ m_desktop.events.size(), { Moment::Show, m_desktop.now, name, {} } });
            if (onShow)
                onShow();
            break;
        }
    }
    return false;
}

Timeline TimelineRecorder::timeline() const
{
    Timeline moments;
    auto shown = m_shown.begin();
    // Runs one past the last event: with 5 events, a slide noted at count 5 is added at i = 5,
    // before the break.
    for (qsizetype i = m_firstEvent; i <= m_desktop.events.size(); ++i) {
        for (; shown != m_shown.end() && shown->desktopEvents == i; ++shown)
            moments.append(shown->moment);
        if (i == m_desktop.events.size())
            break;
        const RecordingDesktop::Event &event = m_desktop.events[i];
        // Mapped by where the window is now, not where it was at the placement.
        if (event.kind == RecordingDesktop::Event::Place)
            moments.append({ Moment::Place, event.at, {}, m_form.mapFromGlobal(event.position) });
        else if (event.kind == RecordingDesktop::Event::Pump)
            moments.append({ Moment::Pump, event.at, {}, {} });
    }
    moments.append({ Moment::End, m_desktop.now, {}, {} });
    return moments;
}

Timeline TimelineRecorder::shows() const
{
    Timeline moments;
    for (const Shown &shown : m_shown)
        moments.append(shown.moment);
    return moments;
}
