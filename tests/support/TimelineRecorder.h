#pragma once

#include "support/LessonTimeline.h"
#include "support/RecordingDesktop.h"

#include <QObject>

#include <functional>

class TForm1;

// Records what a play on the recording desktop does, as a timeline: placements and pumps as the
// desktop sees them, and every fresh fixture slide that the image paints (a load, not a redraw).
// Construct it after the window is shown and before the lesson starts.
class TimelineRecorder : public QObject
{
public:
    TimelineRecorder(TForm1 &form, RecordingDesktop &desktop);
    // The moments so far, closed by an End at the desktop's present time.
    Timeline timeline() const;
    // The slides shown so far, in order.
    Timeline shows() const;
    // Called after every slide shown is recorded.
    std::function<void()> onShow;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Shown
    {
        qsizetype desktopEvents; // how many desktop calls came before it
        Moment moment;
    };
    TForm1 &m_form;
    RecordingDesktop &m_desktop;
    qsizetype m_firstEvent;
    qint64 m_pictureKey = 0;
    QList<Shown> m_shown;
};
