#pragma once

#include <QList>
#include <QPoint>
#include <QString>

#include <chrono>

// One thing a lesson does that the viewer can tell, at its virtual time: a slide brought on
// screen, the pointer placed at a window point, the events pumped, or the lesson's return.
struct Moment
{
    enum Kind { Show, Place, Pump, End } kind;
    std::chrono::milliseconds at;
    QString slide; // Show
    QPoint point; // Place
    bool operator==(const Moment &) const = default;
};
using Timeline = QList<Moment>;
// "12450 ms: show 5.bmp", for failure messages.
QString describe(const Moment &moment);
// How the test library prints a moment.
inline char *toString(const Moment &moment)
{
    return qstrdup(qPrintable(describe(moment)));
}

// The window points of a timeline's placements, in order.
QList<QPoint> placements(const Timeline &timeline);

// What each lesson must do, step by step as its script reads, with the times its waits give.
Timeline expectedTimeline(const QString &lesson);
// The positions a glide visits, target last, worked out from the rule: toward the target from
// the window's corner, or from the start toward the corner when the target lies left of or above
// it; exact coordinate x factor / steps, halves to even.
QList<QPoint> expectedGlide(QPoint start, QPoint target, int steps);
