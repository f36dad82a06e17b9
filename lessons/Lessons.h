#pragma once

#include "lessons/LessonSteps.h"
#include "lessons/PracticeSteps.h"
#include "primitives/Stage.h"

#include <span>
#include <string_view>

// The three lessons, each a straight script over the stage's operations.
class Lessons : public Stage
{
public:
    using Stage::Stage;

    void Essentials();
    void PrinterProperties();
    void PrintingPreferences();
};

// A lesson, and what the program knows of it beside its script.
struct Lesson
{
    std::string_view title; // its button reads "Folvane <title>" in English
    std::string_view name; // as the exporter's command line names it
    std::string_view button; // the window's button that starts it, by its designer name
    void (Lessons::*script)();
    std::span<const LessonSteps::Step> steps;
    std::span<const PracticeSteps::ClickStep> clicks; // the steps the learner clicks in practice
};

inline constexpr Lesson lessons[] = {
    { "Essentials", "essentials", "Button4", &Lessons::Essentials, LessonSteps::essentials,
        PracticeSteps::essentials },
    { "Printer Properties", "printer-properties", "Button6", &Lessons::PrinterProperties,
        LessonSteps::printerProperties, PracticeSteps::printerProperties },
    { "Printing Preferences", "printing-preferences", "Button5", &Lessons::PrintingPreferences,
        LessonSteps::printingPreferences, PracticeSteps::printingPreferences },
};

// Each click lies on the slide of its step, in a step of its lesson, one click per step at most,
// in the steps' order.
constexpr bool clicksFollowTheSteps()
{
    for (const Lesson &lesson : lessons) {
        int before = -1;
        for (const PracticeSteps::ClickStep &click : lesson.clicks) {
            if (click.step <= before || std::size_t(click.step) >= lesson.steps.size()
                || lesson.steps[std::size_t(click.step)].slide != click.target->slide)
                return false;
            before = click.step;
        }
    }
    return true;
}
static_assert(clicksFollowTheSteps(),
    "every click step lies in its lesson's steps, in order, on its target's slide");

// Each caption run names a lesson by its title and two or more of its steps.
constexpr bool runsLieInTheirLessons()
{
    for (const LessonSteps::CaptionRun &run : LessonSteps::captionRuns) {
        bool found = false;
        for (const Lesson &lesson : lessons)
            found = found
                || (lesson.title == run.lesson && run.firstStep < run.lastStep
                    && run.lastStep < lesson.steps.size());
        if (!found)
            return false;
    }
    return true;
}
static_assert(
    runsLieInTheirLessons(), "each caption run names a lesson and two or more of its steps");

// The lesson of that title ("Printer Properties") or name ("printer-properties"); null for none.
const Lesson *lessonByTitle(std::string_view title);
const Lesson *lessonByName(std::string_view name);
