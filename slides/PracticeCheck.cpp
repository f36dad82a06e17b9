/*
 * Compares tables of rectangles and points from slidedata with the layout of drawn slides and
 * returns each mismatch as a line of text, keeping nothing between calls. practiceProblems and
 * coveredByPopup judge one slide per call and ignore entries for other slides. An entry whose
 * slide is never drawn would therefore go unnoticed, which is why targetsOffTheSlides compares the
 * slide names alone. practiceProblems looks rectangles up for SlideText::language, so that must
 * still be the language the slide was laid out in.
 */
#include "PracticeCheck.h"

#include "SlideText.h"
#include "slidedata/PracticeTargets.h"
#include "slidedata/SlideControls.h"
#include "slidedata/SlideWords.h"

#include <algorithm>

namespace {

QString toQString(std::string_view text)
{
    // A string_view need not end in a null character, so its length goes along.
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
        // Only an equal rectangle counts: a target 80 pixels wide is reported when its control is
        // 81 wide, though the control covers it.
        if (toQString(target->slide) != slide || controls.contains(place(*target)))
            continue;
        problems.append(QStringLiteral("%1: the practice target \"%2\" is no control's rectangle")
                            .arg(slide, toQString(target->name)));
    }
    const std::string language = SlideText::language.toStdString();
    for (const SlideControls::Control &control : SlideControls::controls) {
        if (!SlideControls::shows(control, slide.toStdString())
            || controls.contains(SlideGeometry::inLanguage(control.rect, language)))
            continue;
        problems.append(QStringLiteral("%1: the slide's control \"%2\" is no control's rectangle")
                            .arg(slide, toQString(control.name)));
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

QStringList coveredByPopup(const QString &slide, const QRect &popup, const QList<QRect> &controls)
{
    QStringList covered;
    for (const SlideWords::Target &target : SlideWords::targets) {
        const bool onControl = std::any_of(controls.cbegin(), controls.cend(),
            [&](const QRect &control) { return control.contains(target.point); });
        if (toQString(target.slide) == slide && popup.contains(target.point) && !onControl)
            covered.append(QStringLiteral("%1: a popup covers (%2, %3), where a lesson points")
                               .arg(slide)
                               .arg(target.point.x())
                               .arg(target.point.y()));
    }
    for (const SlideWords::Outline &outline : SlideWords::outlines) {
        // Unlike a point, an outline is not excused by lying on a control, and one shared pixel is
        // enough to report it.
        if (toQString(outline.slide) == slide && popup.intersects(outline.box))
            covered.append(QStringLiteral("%1: a popup covers the outline at (%2, %3)")
                               .arg(slide)
                               .arg(outline.box.x())
                               .arg(outline.box.y()));
    }
    return covered;
}
