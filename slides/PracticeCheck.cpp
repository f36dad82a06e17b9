#include "PracticeCheck.h"

#include "SlideText.h"
#include "slidedata/PracticeTargets.h"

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
