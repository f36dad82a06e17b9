#pragma once

#include "slidedata/PracticeTargets.h"
#include "slidedata/SlideGeometry.h"

#include <QCoreApplication>
#include <QRect>

#include <array>
#include <string>
#include <string_view>

// The controls that each slide shows and a learner may reach in practice, by Tab or by a screen
// reader: every practice target (slidedata/PracticeTargets.h) and the other buttons, tabs and
// menu items of its slide. Each has the words its slide shows on it (the slides' own texts, in
// their translation context), its kind, and its own rectangle from the geometry the slides are
// drawn with (slide points, English places); the slide generator stops when one is not where its
// control is laid out. In Tab order on each slide.
namespace SlideControls {

enum class Role { Icon, ListItem, Menu, MenuItem, Tab, Button, ComboBox };

struct Control
{
    std::string_view slides; // the slides that show it, by name, apart by spaces
    std::string_view name; // as the slides write it, in their translation context
    std::string_view disambiguation; // the slides' own, where they give one
    Role role;
    QRect rect;
};

using namespace SlideGeometry;

inline constexpr std::string_view printerMenu = "2.bmp 3.bmp printer-menu.bmp";
inline constexpr std::string_view fileMenu = "11.bmp file-menu.bmp";
inline constexpr std::string_view properties = "4.bmp 5.bmp";
inline constexpr std::string_view preferences = "A.bmp B.bmp C.bmp D.bmp E.bmp F.bmp G.bmp";
inline constexpr std::string_view preferencesTab = "printing preferences tab";

inline constexpr Control controls[] = {
    { "1.bmp", "Folvane", {}, Role::Icon, Printers::folvaneTile },
    { printerMenu, "Printing Preferences...", {}, Role::MenuItem,
        PrinterMenu::printingPreferencesItem },
    { printerMenu, "Properties", {}, Role::MenuItem, PrinterMenu::propertiesItem },
    { properties, "General", {}, Role::Tab, Properties::generalTab },
    { properties, "Sharing", {}, Role::Tab, Properties::sharingTab },
    { properties, "OK", {}, Role::Button, Properties::okButton },
    { "10.bmp", "File", {}, Role::Menu, Writer::fileMenuTitle },
    { fileMenu, "Print...", {}, Role::MenuItem, Writer::printItem },
    { "12.bmp", "Folvane", {}, Role::ListItem, Print::folvaneItem },
    { "12.bmp", "Preferences...", {}, Role::Button, Print::preferencesButton },
    { "12.bmp", "Print", {}, Role::Button, Print::printButton },
    { "12.bmp", "Cancel", {}, Role::Button, Print::cancelButton },
    { preferences, "General", preferencesTab, Role::Tab, Preferences::tabs[0] },
    { preferences, "Images", preferencesTab, Role::Tab, Preferences::tabs[1] },
    { preferences, "Fonts", preferencesTab, Role::Tab, Preferences::tabs[2] },
    { preferences, "Color", preferencesTab, Role::Tab, Preferences::tabs[3] },
    { preferences, "Security", preferencesTab, Role::Tab, Preferences::tabs[4] },
    { preferences, "Output", preferencesTab, Role::Tab, Preferences::tabs[5] },
    { preferences, "About", preferencesTab, Role::Tab, Preferences::tabs[6] },
    { preferences, "OK", {}, Role::Button, Preferences::okButton },
    { "14.bmp", "Folder:", {}, Role::ComboBox, Save::folderBox },
    { "14.bmp", "Save", {}, Role::Button, Save::saveButton },
    { "15.bmp", "Reports", {}, Role::ListItem, Save::chosenFolder },
};

// Whether `control` stands on `slide` ("1.bmp").
constexpr bool shows(const Control &control, std::string_view slide)
{
    std::string_view rest = control.slides;
    while (!rest.empty()) {
        const std::size_t space = rest.find(' ');
        if (rest.substr(0, space) == slide)
            return true;
        rest = space == std::string_view::npos ? std::string_view() : rest.substr(space + 1);
    }
    return false;
}

// Every practice target is a control of its slide.
constexpr bool isAControl(const PracticeTargets::Target &target)
{
    for (const Control &control : controls) {
        if (shows(control, target.slide) && control.rect == target.rect)
            return true;
    }
    return false;
}
constexpr bool everyTargetIsAControl()
{
    for (const PracticeTargets::Target *target : PracticeTargets::targets) {
        if (!isAControl(*target))
            return false;
    }
    return true;
}
static_assert(everyTargetIsAControl(), "a practice target is no control of its slide");

// The control's name in the language of the program's translation: the words its slide shows,
// without the colon of a field's label.
inline QString nameOf(const Control &control)
{
    const std::string disambiguation(control.disambiguation);
    QString name = QCoreApplication::translate("SlideText", std::string(control.name).c_str(),
        disambiguation.empty() ? nullptr : disambiguation.c_str());
    while (name.endsWith(u':') || name.endsWith(u' ') || name.endsWith(QChar(0xa0)))
        name.chop(1);
    return name;
}

} // namespace SlideControls
