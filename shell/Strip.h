#pragma once

#include <QLabel>
#include <QRect>

// The strip below the picture, where the window's buttons stand (Back at x 406, Exit at 582) and
// its markers and words beside them: each is centred on the buttons' row.
namespace Strip {

inline constexpr int top = 539;
inline constexpr int height = 25;
// The leftmost column a text on the strip may take: inside the window's frame.
inline constexpr int left = 3;

// "Try it yourself" left of Back, whose place stays, the practice's result left of it.
inline constexpr QRect tryItYourselfPlace { 290, top, 112, height };
inline constexpr int resultRight = 284;
// During a practice "Show me" left of Exit, where Back stands after a lesson; the words that ask
// for the step's click left of it.
inline constexpr QRect showMePlace { 501, top, 75, height };
inline constexpr int wordsRight = showMePlace.left() - 6;
// The Paused marker, left of Exit.
inline constexpr int markerRight = 574;

// Sized to its text and placed with its left edge at `x`.
inline void placeFrom(QLabel *label, int x)
{
    label->adjustSize();
    label->move(x, top + (height - label->height()) / 2);
}

// Sized to its text and right-aligned at `right`.
inline void placeTo(QLabel *label, int right)
{
    label->adjustSize();
    placeFrom(label, right - label->width());
}

} // namespace Strip
