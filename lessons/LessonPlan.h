#pragma once

#include "lessons/Lessons.h"

#include <QList>
#include <QPoint>
#include <QString>

#include <chrono>

// What a lesson's script says of its time and its pointer, found by playing the script once on a
// virtual clock with nothing drawn or loaded: when each of its steps begins (the sum of the
// lesson's waits before it), how long the whole lesson lasts, and where the motion of each of its
// click steps ends. A step begins where the lesson brings the step's slide on screen for the first
// time after the step before began.
struct LessonPlan
{
    QList<std::chrono::milliseconds> stepStarts;
    std::chrono::milliseconds length { 0 };
    // For each of the lesson's click steps: where its last glide or step run ends (window points),
    // and when, on the lesson's clock.
    struct ClickEnd
    {
        QPoint point;
        std::chrono::milliseconds at;
    };
    QList<ClickEnd> clickEnds;
    // What went wrong: a step whose slide the lesson never brings, a click step without a
    // motion, or one whose motion's end shares its moment with another placement. Empty for a
    // plan that holds.
    QStringList problems;

    // How long step `index` is on screen while the lesson plays; the last one, until it ends.
    std::chrono::milliseconds stepTime(qsizetype index) const;
};

// The plan of `lesson`, measured the first time it is asked for and kept. Needs the application
// object (the lesson is played on a window that is never shown).
const LessonPlan &planOf(const Lesson &lesson);

// Where the lessons' clicks do not end at least 2 pixels inside their targets as they are laid
// out in `language` ("en", "de", ...), and what is wrong with their plans: one line each, empty
// when all is well.
QStringList clickProblems(const QString &language);
