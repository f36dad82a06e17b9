#pragma once

#include "slidedata/PracticeTargets.h"

// Which steps of each lesson end in a click the learner makes when practising it: the step (an
// index into the lesson's steps) and the target clicked. In each of these steps the lesson's last
// motion, a glide or a step run, ends on the target (lessons/LessonPlan.h finds where), 2 pixels
// inside it at least: the build checks it in every language.
namespace PracticeSteps {

struct ClickStep
{
    int step;
    const PracticeTargets::Target *target;
};

namespace T = PracticeTargets;

inline constexpr ClickStep essentials[] = {
    { 1, &T::fileMenu },
    { 2, &T::printItem },
    { 3, &T::preferencesButton },
    { 4, &T::imagesTab },
    { 5, &T::fontsTab },
    { 6, &T::colorTab },
    { 7, &T::securityTab },
    { 8, &T::outputTab },
    { 9, &T::aboutTab },
    { 10, &T::preferencesOk },
    { 11, &T::printButton },
    { 12, &T::folderBox },
    { 13, &T::chosenFolder },
    { 14, &T::saveButton },
};

inline constexpr ClickStep printerProperties[] = {
    { 0, &T::folvanePrinter },
    { 1, &T::propertiesItem },
    { 2, &T::sharingTab },
    { 3, &T::propertiesOk },
};

inline constexpr ClickStep printingPreferences[] = {
    { 0, &T::folvanePrinter },
    { 1, &T::printingPreferencesItem },
    { 2, &T::imagesTab },
    { 3, &T::fontsTab },
    { 4, &T::colorTab },
    { 5, &T::securityTab },
    { 6, &T::outputTab },
    { 7, &T::aboutTab },
    { 8, &T::preferencesOk },
};

} // namespace PracticeSteps
