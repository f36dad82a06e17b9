#pragma once

#include "slidedata/SlideControls.h"
#include "slidedata/SlideGeometry.h"

#include <QRect>

#include <string_view>

// The open menus of the slides, as practice shows them. A lesson's slide of an open menu shows the
// item its pointer is about to click already highlighted, which would give the answer away: in
// practice the menu is shown with no item highlighted, and the item under the learner's pointer,
// or focused by the keyboard, is highlighted as a menu does, with its pixels from the slide that
// shows it highlighted. The rectangles are the items' own (slide points, English places).
namespace PracticeMenus {

// A slide of an open menu and the same menu with no item highlighted.
struct Plain
{
    std::string_view slide;
    std::string_view plain;
};

inline constexpr Plain plainSlides[] = {
    { "2.bmp", "printer-menu.bmp" },
    { "3.bmp", "printer-menu.bmp" },
    { "11.bmp", "file-menu.bmp" },
};

// An item of a plain menu, and the slide that shows it highlighted.
struct Item
{
    std::string_view plain;
    QRect rect;
    std::string_view highlightedOn;
};

using namespace SlideGeometry;

inline constexpr Item items[] = {
    { "printer-menu.bmp", PrinterMenu::printingPreferencesItem, "2.bmp" },
    { "printer-menu.bmp", PrinterMenu::propertiesItem, "3.bmp" },
    { "file-menu.bmp", Writer::printItem, "11.bmp" },
};

// Each item is a control of its plain menu and of the slide that shows it highlighted.
constexpr bool itemsAreControls()
{
    for (const Item &item : items) {
        int found = 0;
        for (const SlideControls::Control &control : SlideControls::controls) {
            if (control.rect == item.rect && SlideControls::shows(control, item.plain)
                && SlideControls::shows(control, item.highlightedOn))
                ++found;
        }
        if (found != 1)
            return false;
    }
    return true;
}
static_assert(itemsAreControls(), "a menu item of practice is no control of its slides");

// The slide that practice shows for `slide`: its plain menu, or itself.
constexpr std::string_view inPractice(std::string_view slide)
{
    for (const Plain &menu : plainSlides) {
        if (menu.slide == slide)
            return menu.plain;
    }
    return slide;
}

} // namespace PracticeMenus
