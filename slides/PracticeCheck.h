#pragma once

#include <QList>
#include <QRect>
#include <QStringList>

// What is wrong with the practice targets and the controls a learner reaches on `slide`, drawn
// with its controls laid out at `controls` (slide points): one that is not a control's own
// rectangle. Empty when all is well. (Where the lessons' clicks end on the targets, the lessons'
// own check holds.)
QStringList practiceProblems(const QString &slide, const QList<QRect> &controls);

// Targets on slides that are not drawn at all (`drawn`), which no slide would check.
QStringList targetsOffTheSlides(const QStringList &drawn);

// What a popup laid out at `popup` on `slide` covers of what the lessons point at there: a point
// where a lesson's glide or step run ends on none of `controls` (the popup's own items among
// them), or an outline that a lesson blinks. A menu widened for its words must cover neither.
// Empty when it covers nothing.
QStringList coveredByPopup(const QString &slide, const QRect &popup, const QList<QRect> &controls);
