#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <algorithm>
#include <array>
#include <string_view>

// Where things stand on the slide pictures, in pixels of the 668 x 533 picture. The generator
// places its widgets at these rectangles and stops when a widget lays itself out elsewhere; the
// lessons point at these places.
namespace SlideGeometry {

inline constexpr QSize slideSize { 668, 533 };
// Where the tutorial's window shows a slide: the slide's (0, 0) at this window point. The lessons
// move the pointer in window points.
inline constexpr QPoint slideOrigin { 3, 2 };

// Every window on every slide has the same chrome: a 3-pixel border and a 24-pixel title bar.
inline constexpr int frameBorder = 3;
inline constexpr int titleBarHeight = 24;
constexpr QRect clientRect(const QRect &frame)
{
    return frame.adjusted(frameBorder, frameBorder + titleBarHeight, -frameBorder, -frameBorder);
}

// The smallest rectangle holding both.
constexpr QRect united(const QRect &a, const QRect &b)
{
    return QRect(QPoint(std::min(a.left(), b.left()), std::min(a.top(), b.top())),
        QPoint(std::max(a.right(), b.right()), std::max(a.bottom(), b.bottom())));
}

// Printers window: 0.bmp to 3.bmp, and behind the Properties dialog on 4.bmp and 5.bmp.
namespace Printers {
inline constexpr QRect window { 0, 0, 668, 533 };
inline constexpr QRect menuBar { 3, 27, 662, 22 };
inline constexpr QRect toolBar { 3, 49, 662, 24 };
// The task pane ends left of the Folvane outline on 1.bmp.
inline constexpr QRect taskPane { 3, 74, 140, 455 };
inline constexpr QRect itemArea { 143, 74, 522, 455 };
// The group headings above and below the Folvane tile: clear of the outline around it, which
// leaves the one above 96 pixels before it rises and passes above the one below.
inline constexpr int headingLeft = 152;
inline constexpr QRect pdfHeading { headingLeft, 75, 96, 14 };
inline constexpr QRect officeHeading { headingLeft, 164, 300, 14 };
// The Folvane tile: icon, name and status (1.bmp, 0.bmp).
inline constexpr QRect folvaneTile { 192, 103, 226, 44 };
// Empty part of the item area, below the last printer.
inline constexpr QRect quietArea { 180, 380, 476, 140 };
} // namespace Printers

// The Folvane item's context menu (2.bmp, 3.bmp).
namespace PrinterMenu {
inline constexpr QPoint origin { 352, 145 };
inline constexpr QRect printingPreferencesItem { 352, 189, 170, 22 };
inline constexpr QRect propertiesItem { 352, 401, 170, 22 };
} // namespace PrinterMenu

// The printer's Properties dialog (4.bmp, 5.bmp), over the Printers window.
namespace Properties {
inline constexpr QRect dialog { 0, 5, 636, 526 };
inline constexpr int tabWidth = 88;
inline constexpr QRect generalTab { 5, 41, tabWidth, 24 };
inline constexpr QRect sharingTab { 5 + tabWidth, 41, tabWidth, 24 };
// "Share this printer", chosen, and the share name below it (5.bmp).
inline constexpr QRect shareChoice { 38, 184, 200, 18 };
inline constexpr QRect shareNameLabel { 58, 207, 80, 18 };
// The share name field reaches as far right of the outline as the choice starts left of it.
inline constexpr QRect shareName { 140, 205, 302, 22 };
inline constexpr QRect sharingSubject = united(shareChoice, shareName);
inline constexpr QRect okButton { 372, 495, 80, 24 };
} // namespace Properties

// The word processor with the document (10.bmp, 11.bmp, and behind 12.bmp to 16.bmp).
namespace Writer {
inline constexpr QRect window { 0, 0, 668, 533 };
inline constexpr QRect menuBar { 3, 27, 662, 22 };
inline constexpr QRect fileMenuTitle { 9, 27, 28, 22 };
inline constexpr QRect toolBar { 3, 49, 662, 26 };
inline constexpr QRect ruler { 3, 75, 662, 18 };
inline constexpr QRect documentArea { 3, 93, 662, 414 };
inline constexpr QRect statusBar { 3, 507, 662, 22 };
inline constexpr QPoint fileMenuOrigin { 9, 49 };
inline constexpr QRect printItem { 9, 246, 238, 22 };
} // namespace Writer

// The report's page, which runs on below the window's edge. Above its table a band is left blank
// for the conversion caption flashed on 10.bmp, beside a quiet note on the table, and the pointer
// rests right of the note on 10.bmp, 16.bmp and 18.bmp.
namespace Page {
inline constexpr QRect sheet { 64, 101, 540, 700 };
inline constexpr QRect quietBand { 96, 336, 452, 36 };
inline constexpr QRect tableNote { 112, 373, 300, 13 };
inline constexpr QRect pointerRest { 440, 336, 108, 50 };
} // namespace Page

// The word processor's print dialog (12.bmp). Its top and bottom edges run between the toolbar's
// icons and the ruler, and above the status bar's text.
namespace Print {
inline constexpr QRect dialog { 96, 73, 488, 439 };
inline constexpr QRect printerList { 117, 172, 446, 80 };
// Each printer's icon stands this far below the top of its place in the list, so that the hand
// resting on the Folvane icon ends above the name.
inline constexpr int iconHeadroom = 10;
inline constexpr int iconHeight = 32 + iconHeadroom;
// The Folvane printer's icon and name in the printer list, and its name below the icon.
inline constexpr QRect folvaneItem { 353, 173, 49, 59 };
inline constexpr QRect folvaneName = folvaneItem.adjusted(0, iconHeight, 0, 0);
// "Preferences..." just above "Print": the lesson points at each near their common edge, where
// the hand covers the buttons' left parts. Their labels stand right of it.
inline constexpr QRect preferencesButton { 300, 449, 155, 26 };
inline constexpr QRect printButton { 300, 476, 155, 26 };
inline constexpr int buttonLabelLeft = 64; // from the button's left edge
inline constexpr QRect preferencesLabel = preferencesButton.adjusted(buttonLabelLeft, 0, 0, 0);
inline constexpr QRect printLabel = printButton.adjusted(buttonLabelLeft, 0, 0, 0);
inline constexpr QRect cancelButton { 461, 476, 110, 26 };
} // namespace Print

// Folvane Printing Preferences (A.bmp to G.bmp): one slide per tab, the tab of the slide's letter
// chosen.
namespace Preferences {
inline constexpr QRect dialog { 0, 0, 668, 533 };
inline constexpr QRect tabWidget { 5, 36, 657, 451 };
// The step runs fix a narrow range for each boundary between two tabs (each run's last point at
// least 2 pixels inside the next tab). Within them the room beside each label is as even as the
// ranges let it be: "Fonts" cannot be narrower than 53 pixels, and "Security" and "Output" share
// no more than 87.
inline constexpr std::array<QRect, 7> tabs { {
    { 5, 36, 50, 24 },
    { 55, 36, 60, 24 },
    { 115, 36, 53, 24 },
    { 168, 36, 40, 24 },
    { 208, 36, 46, 24 },
    { 254, 36, 41, 24 },
    { 295, 36, 42, 24 },
} };
// The labels leave this much room beside each tab's border: the first tab can be no wider than
// the step runs let it be, and German's "Allgemein" takes all of it but 2 pixels a side.
inline constexpr int tabLabelRoom = 2;
inline constexpr QRect okButton { 383, 495, 86, 24 };
} // namespace Preferences

// The printer's "Save PDF File" dialog (14.bmp, 15.bmp), over the word processor, its top and
// bottom edges between lines of the page, its left edge over the italic subtitle's first letter.
// Its fields stand in one column, a field's pitch apart.
namespace Save {
inline constexpr QRect dialog { 110, 112, 466, 384 };
inline constexpr int fieldPitch = 29;
// The document's title, author, subject and keywords, one below the other.
inline constexpr QRect titleField { 190, 216, 272, 24 };
inline constexpr QRect keywordsField = titleField.translated(0, 3 * fieldPitch);
inline constexpr QRect saveButton { 474, 356, 90, 25 };
inline constexpr QRect folderBox { 190, 456, 272, 25 };
// The folder box's list, opened upwards over the fields, and the folder chosen in it (15.bmp).
inline constexpr QRect folderList { 190, 300, 272, 156 };
inline constexpr QRect chosenFolder { 191, 389, 270, 22 };
} // namespace Save

// The finished conversion's notice (16.bmp), over the word processor, its top and bottom edges
// between lines of the page.
namespace Notice {
inline constexpr QRect window { 150, 150, 360, 161 };
} // namespace Notice

// The PDF viewer (17.bmp, 18.bmp).
namespace Viewer {
inline constexpr QRect window { 0, 0, 668, 533 };
inline constexpr QRect documentArea { 3, 83, 662, 424 };
} // namespace Viewer

// The places that differ in some languages, where the words a lesson points at need more room
// than in English: the File menu's title ("Datei", "Fichier", "Archivo"), a menu whose items'
// words need more room, widened rightwards over nothing a lesson points at (the generator checks
// that), and the French tabs "Couleur" and "Accès", whose common edge moves within the range the
// lesson's step runs leave it. The English place, and where it lies in the language. The slide
// generator stops when a word does not fit its place, or a control is not laid out there.
struct LanguagePlace
{
    QRect place;
    std::string_view language;
    QRect there;
};
constexpr QRect widened(const QRect &place, int width)
{
    return QRect(place.topLeft(), QSize(width, place.height()));
}
inline constexpr LanguagePlace languagePlaces[] = {
    { Writer::fileMenuTitle, "de", widened(Writer::fileMenuTitle, 38) },
    { Writer::fileMenuTitle, "fr", widened(Writer::fileMenuTitle, 46) },
    { Writer::fileMenuTitle, "es", widened(Writer::fileMenuTitle, 50) },
    { Writer::printItem, "de", widened(Writer::printItem, 302) },
    { Writer::printItem, "fr", widened(Writer::printItem, 254) },
    { Writer::printItem, "es", widened(Writer::printItem, 248) },
    { PrinterMenu::printingPreferencesItem, "fr",
        widened(PrinterMenu::printingPreferencesItem, 173) },
    { PrinterMenu::propertiesItem, "fr", widened(PrinterMenu::propertiesItem, 173) },
    { PrinterMenu::printingPreferencesItem, "es",
        widened(PrinterMenu::printingPreferencesItem, 201) },
    { PrinterMenu::propertiesItem, "es", widened(PrinterMenu::propertiesItem, 201) },
    { Preferences::tabs[3], "fr", { 168, 36, 45, 24 } },
    { Preferences::tabs[4], "fr", { 213, 36, 41, 24 } },
};

// `place`, given as it lies on the English slides, as it lies on the slides of `language` ("en",
// "de", ...).
constexpr QRect inLanguage(const QRect &place, std::string_view language)
{
    for (const LanguagePlace &entry : languagePlaces) {
        if (entry.place == place && entry.language == language)
            return entry.there;
    }
    return place;
}

} // namespace SlideGeometry
