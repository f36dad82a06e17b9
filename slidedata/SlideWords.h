#pragma once

#include "SlideNames.h"

#include <QCoreApplication>
#include <QPoint>
#include <QRect>
#include <QString>

#include <array>
#include <string>
#include <string_view>

// The slide pictures in words, for people who cannot see them: what each slide shows, what lies
// where the lessons put the pointer, and what their outlines mark. The tutorial tells them to
// assistive technology (a screen reader) as the lessons go. Every slide of the build's list has its
// words: nothing that includes this file compiles otherwise. Places are slide points, as in
// SlideGeometry.h.
namespace SlideWords {

struct Slide
{
    std::string_view name;
    std::string_view text;
};

// One for each slide of the list, in the list's order.
inline constexpr std::array<Slide, slideFileNames.size()> slides { {
    { "0.bmp",
        QT_TRANSLATE_NOOP(
            "SlideWords", "The Printers window. The Folvane printer is now shared.") },
    { "1.bmp",
        QT_TRANSLATE_NOOP("SlideWords",
            "The Printers window. The Folvane printer is selected and marked as the default.") },
    { "2.bmp",
        QT_TRANSLATE_NOOP("SlideWords",
            "The Printers window with the Folvane printer's menu open; Printing Preferences… is "
            "highlighted.") },
    { "3.bmp",
        QT_TRANSLATE_NOOP("SlideWords",
            "The Printers window with the Folvane printer's menu open; Properties is "
            "highlighted.") },
    { "4.bmp",
        QT_TRANSLATE_NOOP("SlideWords",
            "Folvane Properties, General tab: the printer's name, model and features.") },
    { "5.bmp",
        QT_TRANSLATE_NOOP("SlideWords",
            "Folvane Properties, Sharing tab: Share this printer is chosen, with the share name "
            "Folvane.") },
    { "10.bmp",
        QT_TRANSLATE_NOOP(
            "SlideWords", "The word processor with the document Annual report.doc open.") },
    { "11.bmp",
        QT_TRANSLATE_NOOP(
            "SlideWords", "The word processor with its File menu open; Print… is highlighted.") },
    { "12.bmp",
        QT_TRANSLATE_NOOP("SlideWords",
            "The Print dialog. The Folvane printer is selected in the list of printers.") },
    { "14.bmp",
        QT_TRANSLATE_NOOP("SlideWords",
            "Folvane's Save PDF File dialog: the document's title, author, subject and "
            "keywords, the file name Annual report.pdf and the folder Reports.") },
    { "15.bmp",
        QT_TRANSLATE_NOOP("SlideWords",
            "The Save PDF File dialog with its list of folders open; Reports is chosen.") },
    { "16.bmp",
        QT_TRANSLATE_NOOP("SlideWords",
            "Folvane's notice: Your PDF file is ready. Annual report.pdf was saved in the "
            "folder Reports.") },
    { "17.bmp",
        QT_TRANSLATE_NOOP("SlideWords", "The PDF viewer starting, opening Annual report.pdf.") },
    { "18.bmp",
        QT_TRANSLATE_NOOP("SlideWords",
            "The PDF viewer showing Annual report.pdf: the document, now a PDF file.") },
    { "A.bmp",
        QT_TRANSLATE_NOOP("SlideWords",
            "Folvane Printing Preferences, General tab: the document's title and author, fast "
            "web viewing and bookmarks.") },
    { "B.bmp",
        QT_TRANSLATE_NOOP("SlideWords",
            "Folvane Printing Preferences, Images tab: how color and black and white images "
            "are reduced and compressed.") },
    { "C.bmp",
        QT_TRANSLATE_NOOP("SlideWords",
            "Folvane Printing Preferences, Fonts tab: which fonts are embedded in the PDF "
            "file.") },
    { "D.bmp",
        QT_TRANSLATE_NOOP("SlideWords",
            "Folvane Printing Preferences, Color tab: how the document's colors are kept or "
            "converted.") },
    { "E.bmp",
        QT_TRANSLATE_NOOP("SlideWords",
            "Folvane Printing Preferences, Security tab: passwords, and what readers of the PDF "
            "file may do with it.") },
    { "F.bmp",
        QT_TRANSLATE_NOOP("SlideWords",
            "Folvane Printing Preferences, Output tab: what happens when the PDF file is "
            "ready.") },
    { "G.bmp",
        QT_TRANSLATE_NOOP("SlideWords",
            "Folvane Printing Preferences, About tab: the Folvane PDF printer, version 4.2.") },
    { "printer-menu.bmp",
        QT_TRANSLATE_NOOP("SlideWords",
            "The Printers window with the Folvane printer's menu open; no item is "
            "highlighted.") },
    { "file-menu.bmp",
        QT_TRANSLATE_NOOP(
            "SlideWords", "The word processor with its File menu open; no item is highlighted.") },
} };

constexpr bool followsTheList()
{
    for (std::size_t i = 0; i < slides.size(); ++i) {
        if (slides[i].name != slideFileNames[i] || slides[i].text.empty())
            return false;
    }
    return true;
}
static_assert(followsTheList(),
    "SlideWords::slides must name the slides of FOLVANE_SLIDE_NAMES (slides/CMakeLists.txt) in "
    "their order, each with its words");

// Where a glide or a step run of a lesson ends, and what lies there.
struct Target
{
    std::string_view slide;
    QPoint point;
    std::string_view words;
};

inline constexpr std::array<Target, 23> targets { {
    { "1.bmp", { 347, 133 }, QT_TRANSLATE_NOOP("SlideWords", "The Folvane printer.") },
    { "2.bmp", { 447, 203 },
        QT_TRANSLATE_NOOP("SlideWords", "Printing Preferences… in the printer's menu.") },
    { "3.bmp", { 497, 408 }, QT_TRANSLATE_NOOP("SlideWords", "Properties in the printer's menu.") },
    { "4.bmp", { 97, 53 }, QT_TRANSLATE_NOOP("SlideWords", "The Sharing tab.") },
    { "5.bmp", { 417, 508 }, QT_TRANSLATE_NOOP("SlideWords", "The OK button.") },
    { "10.bmp", { 27, 43 }, QT_TRANSLATE_NOOP("SlideWords", "The File menu.") },
    { "11.bmp", { 97, 258 }, QT_TRANSLATE_NOOP("SlideWords", "Print… in the File menu.") },
    { "12.bmp", { 367, 193 },
        QT_TRANSLATE_NOOP("SlideWords", "The Folvane printer in the list of printers.") },
    { "12.bmp", { 347, 472 }, QT_TRANSLATE_NOOP("SlideWords", "The Preferences… button.") },
    { "12.bmp", { 347, 478 }, QT_TRANSLATE_NOOP("SlideWords", "The Print button.") },
    { "A.bmp", { 57, 48 }, QT_TRANSLATE_NOOP("SlideWords", "The Images tab.") },
    { "B.bmp", { 117, 48 }, QT_TRANSLATE_NOOP("SlideWords", "The Fonts tab.") },
    { "C.bmp", { 177, 48 }, QT_TRANSLATE_NOOP("SlideWords", "The Color tab.") },
    { "D.bmp", { 217, 48 }, QT_TRANSLATE_NOOP("SlideWords", "The Security tab.") },
    { "E.bmp", { 257, 48 }, QT_TRANSLATE_NOOP("SlideWords", "The Output tab.") },
    { "F.bmp", { 297, 48 }, QT_TRANSLATE_NOOP("SlideWords", "The About tab.") },
    { "G.bmp", { 397, 508 }, QT_TRANSLATE_NOOP("SlideWords", "The OK button.") },
    { "14.bmp", { 197, 468 }, QT_TRANSLATE_NOOP("SlideWords", "The Folder box.") },
    { "14.bmp", { 507, 368 }, QT_TRANSLATE_NOOP("SlideWords", "The Save button.") },
    { "15.bmp", { 287, 398 }, QT_TRANSLATE_NOOP("SlideWords", "The folder Reports.") },
    { "printer-menu.bmp", { 447, 203 },
        QT_TRANSLATE_NOOP("SlideWords", "Printing Preferences… in the printer's menu.") },
    { "printer-menu.bmp", { 497, 408 },
        QT_TRANSLATE_NOOP("SlideWords", "Properties in the printer's menu.") },
    { "file-menu.bmp", { 97, 258 }, QT_TRANSLATE_NOOP("SlideWords", "Print… in the File menu.") },
} };

// The box of an outline that a lesson blinks, given as the outline is drawn: (x1, y1)-(x2, y2)
// covers columns x1 to x2 - 1 and rows y1 to y2 - 1.
constexpr QRect box(int x1, int y1, int x2, int y2)
{
    return QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1));
}

struct Outline
{
    std::string_view slide;
    QRect box;
    std::string_view words;
};

inline constexpr std::array<Outline, 3> outlines { {
    { "1.bmp", box(150, 90, 460, 160), QT_TRANSLATE_NOOP("SlideWords", "The Folvane printer.") },
    { "5.bmp", box(30, 180, 450, 232),
        QT_TRANSLATE_NOOP("SlideWords", "Share this printer, with the share name Folvane.") },
    { "12.bmp", box(328, 155, 428, 245),
        QT_TRANSLATE_NOOP("SlideWords", "The Folvane printer in the list of printers.") },
} };

// `text`, one of the words above, in the language of the program's translation.
inline QString tr(std::string_view text)
{
    return QCoreApplication::translate("SlideWords", std::string(text).c_str());
}

inline QString toQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// What the slide shows; empty for a name that is not one of the slides.
inline QString slideText(const QString &name)
{
    for (const Slide &slide : slides) {
        if (toQString(slide.name) == name)
            return tr(slide.text);
    }
    return {};
}

// What lies at `point` of the slide, when a lesson's glide or step run ends there; else empty.
inline QString targetWords(const QString &slide, QPoint point)
{
    for (const Target &target : targets) {
        if (toQString(target.slide) == slide && target.point == point)
            return tr(target.words);
    }
    return {};
}

// What an outline drawn in `box` on the slide marks; else empty.
inline QString outlineWords(const QString &slide, const QRect &box)
{
    for (const Outline &outline : outlines) {
        if (toQString(outline.slide) == slide && outline.box == box)
            return tr(outline.words);
    }
    return {};
}

} // namespace SlideWords
