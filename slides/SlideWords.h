#pragma once

#include "SlideNames.h"

#include <QPoint>
#include <QRect>
#include <QString>

#include <array>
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
    { "0.bmp", "The Printers window. The Folvane printer is now shared." },
    { "1.bmp", "The Printers window. The Folvane printer is selected and marked as the default." },
    { "2.bmp",
        "The Printers window with the Folvane printer's menu open; Printing Preferences… is "
        "highlighted." },
    { "3.bmp",
        "The Printers window with the Folvane printer's menu open; Properties is "
        "highlighted." },
    { "4.bmp", "Folvane Properties, General tab: the printer's name, model and features." },
    { "5.bmp",
        "Folvane Properties, Sharing tab: Share this printer is chosen, with the share name "
        "Folvane." },
    { "10.bmp", "The word processor with the document Annual report.doc open." },
    { "11.bmp", "The word processor with its File menu open; Print… is highlighted." },
    { "12.bmp", "The Print dialog. The Folvane printer is selected in the list of printers." },
    { "14.bmp",
        "Folvane's Save PDF File dialog: the document's title, author, subject and "
        "keywords, the file name Annual report.pdf and the folder Reports." },
    { "15.bmp", "The Save PDF File dialog with its list of folders open; Reports is chosen." },
    { "16.bmp",
        "Folvane's notice: Your PDF file is ready. Annual report.pdf was saved in the "
        "folder Reports." },
    { "17.bmp", "The PDF viewer starting, opening Annual report.pdf." },
    { "18.bmp", "The PDF viewer showing Annual report.pdf: the document, now a PDF file." },
    { "A.bmp",
        "Folvane Printing Preferences, General tab: the document's title and author, fast "
        "web viewing and bookmarks." },
    { "B.bmp",
        "Folvane Printing Preferences, Images tab: how color and black and white images "
        "are reduced and compressed." },
    { "C.bmp",
        "Folvane Printing Preferences, Fonts tab: which fonts are embedded in the PDF "
        "file." },
    { "D.bmp",
        "Folvane Printing Preferences, Color tab: how the document's colors are kept or "
        "converted." },
    { "E.bmp",
        "Folvane Printing Preferences, Security tab: passwords, and what readers of the PDF "
        "file may do with it." },
    { "F.bmp",
        "Folvane Printing Preferences, Output tab: what happens when the PDF file is "
        "ready." },
    { "G.bmp", "Folvane Printing Preferences, About tab: the Folvane PDF printer, version 4.2." },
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

inline constexpr std::array<Target, 20> targets { {
    { "1.bmp", { 347, 133 }, "The Folvane printer." },
    { "2.bmp", { 447, 203 }, "Printing Preferences… in the printer's menu." },
    { "3.bmp", { 497, 408 }, "Properties in the printer's menu." },
    { "4.bmp", { 97, 53 }, "The Sharing tab." },
    { "5.bmp", { 417, 508 }, "The OK button." },
    { "10.bmp", { 27, 43 }, "The File menu." },
    { "11.bmp", { 97, 258 }, "Print… in the File menu." },
    { "12.bmp", { 367, 193 }, "The Folvane printer in the list of printers." },
    { "12.bmp", { 347, 472 }, "The Preferences… button." },
    { "12.bmp", { 347, 478 }, "The Print button." },
    { "A.bmp", { 57, 48 }, "The Images tab." },
    { "B.bmp", { 117, 48 }, "The Fonts tab." },
    { "C.bmp", { 177, 48 }, "The Color tab." },
    { "D.bmp", { 217, 48 }, "The Security tab." },
    { "E.bmp", { 257, 48 }, "The Output tab." },
    { "F.bmp", { 297, 48 }, "The About tab." },
    { "G.bmp", { 397, 508 }, "The OK button." },
    { "14.bmp", { 197, 468 }, "The Folder box." },
    { "14.bmp", { 507, 368 }, "The Save button." },
    { "15.bmp", { 287, 398 }, "The folder Reports." },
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
    { "1.bmp", box(150, 90, 460, 160), "The Folvane printer." },
    { "5.bmp", box(30, 180, 450, 232), "Share this printer, with the share name Folvane." },
    { "12.bmp", box(328, 155, 428, 245), "The Folvane printer in the list of printers." },
} };

inline QString toQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// What the slide shows; empty for a name that is not one of the slides.
inline QString slideText(const QString &name)
{
    for (const Slide &slide : slides) {
        if (toQString(slide.name) == name)
            return toQString(slide.text);
    }
    return {};
}

// What lies at `point` of the slide, when a lesson's glide or step run ends there; else empty.
inline QString targetWords(const QString &slide, QPoint point)
{
    for (const Target &target : targets) {
        if (toQString(target.slide) == slide && target.point == point)
            return toQString(target.words);
    }
    return {};
}

// What an outline drawn in `box` on the slide marks; else empty.
inline QString outlineWords(const QString &slide, const QRect &box)
{
    for (const Outline &outline : outlines) {
        if (toQString(outline.slide) == slide && outline.box == box)
            return toQString(outline.words);
    }
    return {};
}

} // namespace SlideWords
