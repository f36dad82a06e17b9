#pragma once

#include <QString>

#include <array>
#include <chrono>
#include <span>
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
    { 2, 4, "1.bmp", 0, "The Folvane printer, the default, in the Printers window." },
    { 5, 6, "10.bmp", 3950, "The document to print." },
    { 7, 9, "11.bmp", 5900, "File menu, Print." },
    { 10, 14, "12.bmp", 7350, "The Print dialog: the Folvane printer, then Preferences." },
    { 15, 16, "A.bmp", 12750, "General tab." },
    { 17, 18, "B.bmp", 13650, "Images tab." },
    { 19, 20, "C.bmp", 14550, "Fonts tab." },
    { 21, 22, "D.bmp", 15450, "Color tab." },
    { 23, 24, "E.bmp", 16050, "Security tab." },
    { 25, 26, "F.bmp", 16650, "Output tab." },
    { 27, 29, "G.bmp", 17550, "About tab, then OK." },
    { 30, 32, "12.bmp", 19500, "Print dialog: Print." },
    { 33, 34, "14.bmp", 21450, "Save PDF File: title, author, file name, folder." },
    { 35, 37, "15.bmp", 24450, "Choose the folder Reports." },
    { 38, 40, "14.bmp", 26400, "Back in Save PDF File: Save." },
    { 41, 42, "10.bmp", 29350, "Folvane converts the document from DOC to PDF." },
    { 43, 44, "16.bmp", 38350, "Your PDF is ready." },
    { 45, 47, "17.bmp", 39850, "The PDF opens in the viewer." },
};

inline constexpr Step printerPropertiesSteps[] = {
    { 2, 4, "1.bmp", 0, "The Folvane printer, the default, in the Printers window." },
    { 5, 7, "3.bmp", 3950, "Its menu: Properties." },
    { 8, 10, "4.bmp", 5900, "Properties: the Sharing tab." },
    { 11, 14, "5.bmp", 7900, "Sharing: share this printer as Folvane, then OK." },
    { 15, 19, "1.bmp", 12850, "Before and after: the printer, now shared." },
};

inline constexpr Step printingPreferencesSteps[] = {
    { 2, 4, "1.bmp", 0, "The Folvane printer, the default, in the Printers window." },
    { 5, 7, "2.bmp", 3950, "Its menu: Printing Preferences." },
    { 8, 10, "A.bmp", 6900, "General tab: title, author, web viewing, bookmarks." },
    { 11, 13, "B.bmp", 10800, "Images tab: how images are reduced and compressed." },
    { 14, 16, "C.bmp", 14700, "Fonts tab: which fonts are embedded." },
    { 17, 19, "D.bmp", 18600, "Color tab: how colors are kept or converted." },
    { 20, 22, "E.bmp", 22200, "Security tab: passwords and permissions." },
    { 23, 25, "F.bmp", 25800, "Output tab: what happens when the PDF is ready." },
    { 26, 28, "G.bmp", 29700, "About tab, then OK." },
    { 29, 30, "1.bmp", 33650, "Back in the Printers window." },
};

inline constexpr std::array<Lesson, 3> lessons { {
    { "Essentials", essentialsSteps, 39850 },
    { "Printer Properties", printerPropertiesSteps, 15850 },
    { "Printing Preferences", printingPreferencesSteps, 33650 },
} };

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
