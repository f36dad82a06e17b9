#pragma once

#include <QList>
#include <QRect>
#include <QStringList>

// What is wrong with the practice targets on `slide`, drawn with its controls laid out at
// `controls` (slide points): a target that is not a control's own rectangle, or a lesson's click
// whose glide or step run ends less than 2 pixels inside its target. Empty when all is well.
QStringList practiceProblems(const QString &slide, const QList<QRect> &controls);

// Targets on slides that are not drawn at all (`drawn`), which no slide would check.
QStringList targetsOffTheSlides(const QStringList &drawn);
