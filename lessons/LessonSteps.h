#pragma once

#include <QCoreApplication>
#include <QPoint>
#include <QString>

#include <array>
#include <chrono>
#include <span>
#include <string>
#include <string_view>

// What the program knows about each lesson's steps, beside the lessons. A step is one stretch of a
// lesson from a slide change to the next: the rows of the lesson's step table grouped by the slide
// they show. A slide shown for no time at all (the viewer's start before its document, at the end
// of Essentials) and the closing before-and-after alternation of Printer Properties are one step
// each. Times count the lesson's waits from its start, as the lesson's own clock does; the tests
// play each lesson in virtual time and hold this table to it.
namespace LessonSteps {

struct Step
{
    int firstRow; // the rows of the lesson's step table that the step spans
    int lastRow;
    std::string_view slide; // the slide that opens it
    int startMs; // when it begins: the sum of the lesson's waits before it
    // What a screen reader says as the step begins: it can be said in the step's time on screen
    // at 180 words a minute (the last step stays on screen once the lesson has ended).
    std::string_view line;
};

struct Lesson
{
    std::string_view name; // the lesson button's caption without "Folvane "
    std::span<const Step> steps;
    int lengthMs; // the sum of all its waits
};

inline constexpr Step essentialsSteps[] = {
    { 2, 4, "1.bmp", 0,
        QT_TRANSLATE_NOOP(
            "LessonSteps", "The Folvane printer, the default, in the Printers window.") },
    { 5, 6, "10.bmp", 3950, QT_TRANSLATE_NOOP("LessonSteps", "The document to print.") },
    { 7, 9, "11.bmp", 5900, QT_TRANSLATE_NOOP("LessonSteps", "File menu, Print.") },
    { 10, 14, "12.bmp", 7350,
        QT_TRANSLATE_NOOP(
            "LessonSteps", "The Print dialog: the Folvane printer, then Preferences.") },
    { 15, 16, "A.bmp", 12750, QT_TRANSLATE_NOOP("LessonSteps", "General tab.") },
    { 17, 18, "B.bmp", 13650, QT_TRANSLATE_NOOP("LessonSteps", "Images tab.") },
    { 19, 20, "C.bmp", 14550, QT_TRANSLATE_NOOP("LessonSteps", "Fonts tab.") },
    { 21, 22, "D.bmp", 15450, QT_TRANSLATE_NOOP("LessonSteps", "Color tab.") },
    { 23, 24, "E.bmp", 16050, QT_TRANSLATE_NOOP("LessonSteps", "Security tab.") },
    { 25, 26, "F.bmp", 16650, QT_TRANSLATE_NOOP("LessonSteps", "Output tab.") },
    { 27, 29, "G.bmp", 17550, QT_TRANSLATE_NOOP("LessonSteps", "About tab, then OK.") },
    { 30, 32, "12.bmp", 19500, QT_TRANSLATE_NOOP("LessonSteps", "Print dialog: Print.") },
    { 33, 34, "14.bmp", 21450,
        QT_TRANSLATE_NOOP("LessonSteps", "Save PDF File: title, author, file name, folder.") },
    { 35, 37, "15.bmp", 24450, QT_TRANSLATE_NOOP("LessonSteps", "Choose the folder Reports.") },
    { 38, 40, "14.bmp", 26400, QT_TRANSLATE_NOOP("LessonSteps", "Back in Save PDF File: Save.") },
    { 41, 42, "10.bmp", 29350,
        QT_TRANSLATE_NOOP("LessonSteps", "Folvane converts the document from DOC to PDF.") },
    { 43, 44, "16.bmp", 38350, QT_TRANSLATE_NOOP("LessonSteps", "Your PDF is ready.") },
    { 45, 47, "17.bmp", 39850, QT_TRANSLATE_NOOP("LessonSteps", "The PDF opens in the viewer.") },
};

inline constexpr Step printerPropertiesSteps[] = {
    { 2, 4, "1.bmp", 0,
        QT_TRANSLATE_NOOP(
            "LessonSteps", "The Folvane printer, the default, in the Printers window.") },
    { 5, 7, "3.bmp", 3950, QT_TRANSLATE_NOOP("LessonSteps", "Its menu: Properties.") },
    { 8, 10, "4.bmp", 5900, QT_TRANSLATE_NOOP("LessonSteps", "Properties: the Sharing tab.") },
    { 11, 14, "5.bmp", 7900,
        QT_TRANSLATE_NOOP("LessonSteps", "Sharing: share this printer as Folvane, then OK.") },
    { 15, 19, "1.bmp", 12850,
        QT_TRANSLATE_NOOP("LessonSteps", "Before and after: the printer, now shared.") },
};

inline constexpr Step printingPreferencesSteps[] = {
    { 2, 4, "1.bmp", 0,
        QT_TRANSLATE_NOOP(
            "LessonSteps", "The Folvane printer, the default, in the Printers window.") },
    { 5, 7, "2.bmp", 3950, QT_TRANSLATE_NOOP("LessonSteps", "Its menu: Printing Preferences.") },
    { 8, 10, "A.bmp", 6900,
        QT_TRANSLATE_NOOP("LessonSteps", "General tab: title, author, web viewing, bookmarks.") },
    { 11, 13, "B.bmp", 10800,
        QT_TRANSLATE_NOOP("LessonSteps", "Images tab: how images are reduced and compressed.") },
    { 14, 16, "C.bmp", 14700,
        QT_TRANSLATE_NOOP("LessonSteps", "Fonts tab: which fonts are embedded.") },
    { 17, 19, "D.bmp", 18600,
        QT_TRANSLATE_NOOP("LessonSteps", "Color tab: how colors are kept or converted.") },
    { 20, 22, "E.bmp", 22200,
        QT_TRANSLATE_NOOP("LessonSteps", "Security tab: passwords and permissions.") },
    { 23, 25, "F.bmp", 25800,
        QT_TRANSLATE_NOOP("LessonSteps", "Output tab: what happens when the PDF is ready.") },
    { 26, 28, "G.bmp", 29700, QT_TRANSLATE_NOOP("LessonSteps", "About tab, then OK.") },
    { 29, 30, "1.bmp", 33650, QT_TRANSLATE_NOOP("LessonSteps", "Back in the Printers window.") },
};

// Steps in a row that one caption may carry, with the line it shows: where two or more steps of
// the run in a row are each too short to read at 15 characters a second, an exported video's
// captions show this line from the run's first step to its end. The steps, and what is said in
// them, stay as they are.
struct CaptionRun
{
    std::string_view lesson;
    std::size_t firstStep; // indices into the lesson's steps
    std::size_t lastStep;
    std::string_view line;
};

inline constexpr CaptionRun captionRuns[] = {
    { "Essentials", 4, 9,
        QT_TRANSLATE_NOOP(
            "LessonSteps", "Tabs: General, Images, Fonts, Color, Security, Output.") },
};

// The captions that the lessons flash on their slides, as the lessons write them and where they
// start them (slide points); the tutorial shows each in its language, which must fit the slide.
struct Caption
{
    std::string_view text;
    QPoint at;
};

inline constexpr Caption captions[] = {
    { QT_TRANSLATE_NOOP("LessonSteps", "Conversion from DOC to PDF in progress ..."),
        { 100, 345 } },
};

inline constexpr std::array<Lesson, 3> lessons { {
    { "Essentials", essentialsSteps, 39850 },
    { "Printer Properties", printerPropertiesSteps, 15850 },
    { "Printing Preferences", printingPreferencesSteps, 33650 },
} };

constexpr bool runsLieInTheirLessons()
{
    for (const CaptionRun &run : captionRuns) {
        bool found = false;
        for (const Lesson &lesson : lessons)
            found = found
                || (lesson.name == run.lesson && run.firstStep < run.lastStep
                    && run.lastStep < lesson.steps.size());
        if (!found)
            return false;
    }
    return true;
}
static_assert(
    runsLieInTheirLessons(), "each caption run names a lesson and two or more of its steps");

// `text`, one of the words above, in the language of the program's translation.
inline QString tr(std::string_view text)
{
    return QCoreApplication::translate("LessonSteps", std::string(text).c_str());
}

inline QString toQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The lesson named `name` ("Essentials", ...); null for any other name.
inline const Lesson *lesson(const QString &name)
{
    for (const Lesson &candidate : lessons) {
        if (toQString(candidate.name) == name)
            return &candidate;
    }
    return nullptr;
}

// How long step `index` is on screen while the lesson plays; the last one, until the lesson ends.
inline std::chrono::milliseconds stepTime(const Lesson &lesson, std::size_t index)
{
    const int end
        = index + 1 < lesson.steps.size() ? lesson.steps[index + 1].startMs : lesson.lengthMs;
    return std::chrono::milliseconds(end - lesson.steps[index].startMs);
}

} // namespace LessonSteps
