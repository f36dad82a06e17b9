#pragma once

#include "slidedata/SlideGeometry.h"

#include <QCoreApplication>
#include <QRect>

#include <array>
#include <string>
#include <string_view>

// What a learner clicks on the slides when practising a lesson: each control that a lesson's
// pointer goes to and a person would click, with the click it takes and the words that ask for
// it. The rectangles are the controls' own, from the geometry the slides are drawn with (slide
// points); the slide generator stops when one is not where its control is laid out.
namespace PracticeTargets {

enum class Click {
    Left,
    Right, // opens the context menu of what is clicked
};

struct Target
{
    std::string_view slide;
    std::string_view name;
    QRect rect;
    Click click;
    std::string_view words;
};

using namespace SlideGeometry;

// The printer's menu opens on a right click on its tile (2.bmp and 3.bmp show that menu).
inline constexpr Target folvanePrinter { "1.bmp", "Folvane printer", Printers::folvaneTile,
    Click::Right, QT_TRANSLATE_NOOP("PracticeTargets", "Right-click the Folvane printer.") };
inline constexpr Target printingPreferencesItem { "2.bmp", "Printing Preferences item",
    PrinterMenu::printingPreferencesItem, Click::Left,
    QT_TRANSLATE_NOOP("PracticeTargets", "Click Printing Preferences… in the printer's menu.") };
inline constexpr Target propertiesItem { "3.bmp", "Properties item", PrinterMenu::propertiesItem,
    Click::Left, QT_TRANSLATE_NOOP("PracticeTargets", "Click Properties in the printer's menu.") };
inline constexpr Target sharingTab { "4.bmp", "Sharing tab", Properties::sharingTab, Click::Left,
    QT_TRANSLATE_NOOP("PracticeTargets", "Click the Sharing tab.") };
inline constexpr Target propertiesOk { "5.bmp", "OK button", Properties::okButton, Click::Left,
    QT_TRANSLATE_NOOP("PracticeTargets", "Click OK.") };
inline constexpr Target fileMenu { "10.bmp", "File menu", Writer::fileMenuTitle, Click::Left,
    QT_TRANSLATE_NOOP("PracticeTargets", "Click the File menu.") };
inline constexpr Target printItem { "11.bmp", "Print item", Writer::printItem, Click::Left,
    QT_TRANSLATE_NOOP("PracticeTargets", "Click Print… in the File menu.") };
inline constexpr Target preferencesButton { "12.bmp", "Preferences button",
    Print::preferencesButton, Click::Left,
    QT_TRANSLATE_NOOP("PracticeTargets", "Click the Preferences… button.") };
inline constexpr Target printButton { "12.bmp", "Print button", Print::printButton, Click::Left,
    QT_TRANSLATE_NOOP("PracticeTargets", "Click the Print button.") };
inline constexpr Target imagesTab { "A.bmp", "Images tab", Preferences::tabs[1], Click::Left,
    QT_TRANSLATE_NOOP("PracticeTargets", "Click the Images tab.") };
inline constexpr Target fontsTab { "B.bmp", "Fonts tab", Preferences::tabs[2], Click::Left,
    QT_TRANSLATE_NOOP("PracticeTargets", "Click the Fonts tab.") };
inline constexpr Target colorTab { "C.bmp", "Color tab", Preferences::tabs[3], Click::Left,
    QT_TRANSLATE_NOOP("PracticeTargets", "Click the Color tab.") };
inline constexpr Target securityTab { "D.bmp", "Security tab", Preferences::tabs[4], Click::Left,
    QT_TRANSLATE_NOOP("PracticeTargets", "Click the Security tab.") };
inline constexpr Target outputTab { "E.bmp", "Output tab", Preferences::tabs[5], Click::Left,
    QT_TRANSLATE_NOOP("PracticeTargets", "Click the Output tab.") };
inline constexpr Target aboutTab { "F.bmp", "About tab", Preferences::tabs[6], Click::Left,
    QT_TRANSLATE_NOOP("PracticeTargets", "Click the About tab.") };
inline constexpr Target preferencesOk { "G.bmp", "OK button", Preferences::okButton, Click::Left,
    QT_TRANSLATE_NOOP("PracticeTargets", "Click OK.") };
// The folder box's list opens on a click on the box (15.bmp shows it open).
inline constexpr Target folderBox { "14.bmp", "Folder box", Save::folderBox, Click::Left,
    QT_TRANSLATE_NOOP("PracticeTargets", "Click the Folder box.") };
inline constexpr Target chosenFolder { "15.bmp", "Folder Reports", Save::chosenFolder, Click::Left,
    QT_TRANSLATE_NOOP("PracticeTargets", "Click the folder Reports.") };
inline constexpr Target saveButton { "14.bmp", "Save button", Save::saveButton, Click::Left,
    QT_TRANSLATE_NOOP("PracticeTargets", "Click Save.") };

inline constexpr std::array<const Target *, 19> targets { &folvanePrinter, &printingPreferencesItem,
    &propertiesItem, &sharingTab, &propertiesOk, &fileMenu, &printItem, &preferencesButton,
    &printButton, &imagesTab, &fontsTab, &colorTab, &securityTab, &outputTab, &aboutTab,
    &preferencesOk, &folderBox, &chosenFolder, &saveButton };

// Where `target` lies on its slide in `language` ("en", "de", ...).
constexpr QRect placeIn(const Target &target, std::string_view language)
{
    return inLanguage(target.rect, language);
}

// `text`, one of the words above, in the language of the program's translation.
inline QString tr(std::string_view text)
{
    return QCoreApplication::translate("PracticeTargets", std::string(text).c_str());
}

} // namespace PracticeTargets
