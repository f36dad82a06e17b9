#pragma once

#include "lessons/LessonSteps.h"
#include "slides/PracticeTargets.h"

#include <QPoint>

#include <span>

// Which steps of each lesson end in a click the learner makes when practising it: the step (an
// index into the lesson's steps), the target clicked, and where the lesson's glide or step run
// ends on it (slide points; the lesson writes window points, 3 and 2 more). In each of these
// steps that motion is the step's last. The slide generator checks that each end lies inside its
// target; the tests play the lessons and hold these ends to them.
namespace PracticeSteps {

struct ClickStep
{
    int step;
    const PracticeTargets::Target *target;
    QPoint end;
};

struct Lesson
{
    const LessonSteps::Lesson *steps;
    std::span<const ClickStep> clicks;
};

namespace T = PracticeTargets;

inline constexpr ClickStep essentialsClicks[] = {
    { 1, &T::fileMenu, { 27, 43 } },
    { 2, &T::printItem, { 97, 258 } },
    { 3, &T::preferencesButton, { 347, 472 } },
    { 4, &T::imagesTab, { 57, 48 } },
    { 5, &T::fontsTab, { 117, 48 } },
    { 6, &T::colorTab, { 177, 48 } },
    { 7, &T::securityTab, { 217, 48 } },
    { 8, &T::outputTab, { 257, 48 } },
    { 9, &T::aboutTab, { 297, 48 } },
    { 10, &T::preferencesOk, { 397, 508 } },
    { 11, &T::printButton, { 347, 478 } },
    { 12, &T::folderBox, { 197, 468 } },
    { 13, &T::chosenFolder, { 287, 398 } },
    { 14, &T::saveButton, { 507, 368 } },
};

inline constexpr ClickStep printerPropertiesClicks[] = {
    { 0, &T::folvanePrinter, { 347, 133 } },
    { 1, &T::propertiesItem, { 497, 408 } },
    { 2, &T::sharingTab, { 97, 53 } },
    { 3, &T::propertiesOk, { 417, 508 } },
};

inline constexpr ClickStep printingPreferencesClicks[] = {
    { 0, &T::folvanePrinter, { 347, 133 } },
    { 1, &T::printingPreferencesItem, { 447, 203 } },
    { 2, &T::imagesTab, { 57, 48 } },
    { 3, &T::fontsTab, { 117, 48 } },
    { 4, &T::colorTab, { 177, 48 } },
    { 5, &T::securityTab, { 217, 48 } },
    { 6, &T::outputTab, { 257, 48 } },
    { 7, &T::aboutTab, { 297, 48 } },
    { 8, &T::preferencesOk, { 397, 508 } },
};

// In the order of LessonSteps::lessons.
inline constexpr std::array<Lesson, 3> lessons { {
    { &LessonSteps::lessons[0], essentialsClicks },
    { &LessonSteps::lessons[1], printerPropertiesClicks },
    { &LessonSteps::lessons[2], printingPreferencesClicks },
} };

// Each click lies on the slide of its step, in a step of its lesson, one click per step at most,
// in the steps' order.
constexpr bool followsTheSteps()
{
    for (const Lesson &lesson : lessons) {
        int before = -1;
        for (const ClickStep &click : lesson.clicks) {
            if (click.step <= before || std::size_t(click.step) >= lesson.steps->steps.size()
                || lesson.steps->steps[std::size_t(click.step)].slide != click.target->slide)
                return false;
            before = click.step;
        }
    }
    return true;
}
static_assert(followsTheSteps(),
    "every click step lies in its lesson's steps, in order, on its target's slide");

// The practice of the lesson named `name` ("Essentials", ...); null for any other name.
inline const Lesson *lesson(const QString &name)
{
    const LessonSteps::Lesson *steps = LessonSteps::lesson(name);
    for (const Lesson &candidate : lessons) {
        if (candidate.steps == steps)
            return &candidate;
    }
    return nullptr;
}

} // namespace PracticeSteps
