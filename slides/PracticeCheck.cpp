#include "PracticeCheck.h"

#include "SlideText.h"
#include "lessons/PracticeSteps.h"

namespace {

QString toQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Where a target lies on the slides being drawn, in their language.
QRect place(const PracticeTargets::Target &target)
{
    return PracticeTargets::placeIn(target, SlideText::language.toStdString());
}

// Where the storyboard wants the lessons' targets: 2 pixels inside the control's edges.
constexpr int margin = 2;

} // namespace

QStringList practiceProblems(const QString &slide, const QList<QRect> &controls)
{
    QStringList problems;
    for (const PracticeTargets::Target *target : PracticeTargets::targets) {
        if (toQString(target->slide) != slide || controls.contains(place(*target)))
            continue;
        problems.append(QStringLiteral("%1: the practice target \"%2\" is no control's rectangle")
                            .arg(slide, toQString(target->name)));
    }
    for (const PracticeSteps::Lesson &lesson : PracticeSteps::lessons) {
        for (const PracticeSteps::ClickStep &click : lesson.clicks) {
            if (toQString(click.target->slide) != slide
                || place(*click.target)
                       .adjusted(margin, margin, -margin, -margin)
                       .contains(click.end))
                continue;
            problems.append(
                QStringLiteral("%1: %2, step %3 ends at (%4, %5), not %6 pixels inside \"%7\"")
                    .arg(slide, toQString(lesson.steps->name))
                    .arg(click.step + 1)
                    .arg(click.end.x())
                    .arg(click.end.y())
                    .arg(margin)
                    .arg(toQString(click.target->name)));
        }
    }
    return problems;
}

QStringList targetsOffTheSlides(const QStringList &drawn)
{
    QStringList off;
    for (const PracticeTargets::Target *target : PracticeTargets::targets) {
        if (!drawn.contains(toQString(target->slide)))
            off.append(toQString(target->name) + QStringLiteral(" on ") + toQString(target->slide));
    }
    return off;
}
