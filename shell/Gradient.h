#pragma once

#include "platform/Image.h"

#include <QList>

// One horizontal band of the window's background: rows top..top+height-1, full width.
struct GradientBand
{
    int top;
    int height;
    TColor color;
    friend bool operator==(const GradientBand &, const GradientBand &) = default;
};

// The window's background runs from the first colour at the top to the second at the bottom.
inline constexpr TColor backgroundTop = 0x00FDEADA;
inline constexpr TColor backgroundBottom = 0x00E4AE88;

// The bands that cover a window `height` rows high, from `top` to `bottom` colour, on a display of
// `bitsPerPixel`. They always reach past the bottom edge; a height of 0 gives none on displays of
// 8 bits or more.
QList<GradientBand> gradientBands(int height, int bitsPerPixel, TColor top, TColor bottom);
