#pragma once

#include <QCoreApplication>
#include <QPoint>
#include <QString>

#include <string>
#include <string_view>

// What the program knows about each lesson's steps, beside the lessons. A step is one stretch of a
// lesson from a slide change to the next: the rows of the lesson's step table grouped by the slide
// they show. A slide shown for no time at all (the viewer's start before its document, at the end
// of Essentials) and the closing before-and-after alternation of Printer Properties are one step
// each. A step begins where its lesson next brings its slide on screen; when that is, the lesson's
// script says (lessons/LessonPlan.h).
namespace LessonSteps {

struct Step
{
    std::string_view slide; // the slide that opens it
    // What a screen reader says as the step begins: it can be said in the step's time on screen
    // at 180 words a minute (the last step stays on screen once the lesson has ended).
    std::string_view line;
};

inline constexpr Step essentials[] = {
    { "1.bmp",
        QT_TRANSLATE_NOOP(
            "LessonSteps", "The Folvane printer, the default, in the Printers window.") },
    { "10.bmp", QT_TRANSLATE_NOOP("LessonSteps", "The document to print.") },
    { "11.bmp", QT_TRANSLATE_NOOP("LessonSteps", "File menu, Print.") },
    { "12.bmp",
        QT_TRANSLATE_NOOP(
            "LessonSteps", "The Print dialog: the Folvane printer, then Preferences.") },
    { "A.bmp", QT_TRANSLATE_NOOP("LessonSteps", "General tab.") },
    { "B.bmp", QT_TRANSLATE_NOOP("LessonSteps", "Images tab.") },
    { "C.bmp", QT_TRANSLATE_NOOP("LessonSteps", "Fonts tab.") },
    { "D.bmp", QT_TRANSLATE_NOOP("LessonSteps", "Color tab.") },
    { "E.bmp", QT_TRANSLATE_NOOP("LessonSteps", "Security tab.") },
    { "F.bmp", QT_TRANSLATE_NOOP("LessonSteps", "Output tab.") },
    { "G.bmp", QT_TRANSLATE_NOOP("LessonSteps", "About tab, then OK.") },
    { "12.bmp", QT_TRANSLATE_NOOP("LessonSteps", "Print dialog: Print.") },
    { "14.bmp",
        QT_TRANSLATE_NOOP("LessonSteps", "Save PDF File: title, author, file name, folder.") },
    { "15.bmp", QT_TRANSLATE_NOOP("LessonSteps", "Choose the folder Reports.") },
    { "14.bmp", QT_TRANSLATE_NOOP("LessonSteps", "Back in Save PDF File: Save.") },
    { "10.bmp",
        QT_TRANSLATE_NOOP("LessonSteps", "Folvane converts the document from DOC to PDF.") },
    { "16.bmp", QT_TRANSLATE_NOOP("LessonSteps", "Your PDF is ready.") },
    { "17.bmp", QT_TRANSLATE_NOOP("LessonSteps", "The PDF opens in the viewer.") },
};

inline constexpr Step printerProperties[] = {
    { "1.bmp",
        QT_TRANSLATE_NOOP(
            "LessonSteps", "The Folvane printer, the default, in the Printers window.") },
    { "3.bmp", QT_TRANSLATE_NOOP("LessonSteps", "Its menu: Properties.") },
    { "4.bmp", QT_TRANSLATE_NOOP("LessonSteps", "Properties: the Sharing tab.") },
    { "5.bmp",
        QT_TRANSLATE_NOOP("LessonSteps", "Sharing: share this printer as Folvane, then OK.") },
    { "1.bmp", QT_TRANSLATE_NOOP("LessonSteps", "Before and after: the printer, now shared.") },
};

inline constexpr Step printingPreferences[] = {
    { "1.bmp",
        QT_TRANSLATE_NOOP(
            "LessonSteps", "The Folvane printer, the default, in the Printers window.") },
    { "2.bmp", QT_TRANSLATE_NOOP("LessonSteps", "Its menu: Printing Preferences.") },
    { "A.bmp",
        QT_TRANSLATE_NOOP("LessonSteps", "General tab: title, author, web viewing, bookmarks.") },
    { "B.bmp",
        QT_TRANSLATE_NOOP("LessonSteps", "Images tab: how images are reduced and compressed.") },
    { "C.bmp", QT_TRANSLATE_NOOP("LessonSteps", "Fonts tab: which fonts are embedded.") },
    { "D.bmp", QT_TRANSLATE_NOOP("LessonSteps", "Color tab: how colors are kept or converted.") },
    { "E.bmp", QT_TRANSLATE_NOOP("LessonSteps", "Security tab: passwords and permissions.") },
    { "F.bmp",
        QT_TRANSLATE_NOOP("LessonSteps", "Output tab: what happens when the PDF is ready.") },
    { "G.bmp", QT_TRANSLATE_NOOP("LessonSteps", "About tab, then OK.") },
    { "1.bmp", QT_TRANSLATE_NOOP("LessonSteps", "Back in the Printers window.") },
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

// `text`, one of the words above, in the language of the program's translation.
inline QString tr(std::string_view text)
{
    return QCoreApplication::translate("LessonSteps", std::string(text).c_str());
}

inline QString toQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace LessonSteps
