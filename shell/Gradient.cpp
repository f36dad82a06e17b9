/*
 * Computes the window's background as a list of solid bands and paints them. FormPaint hands the
 * two background colours to PaintGradient, which reads the colour depth from the form's screen,
 * asks gradientBands for the bands and fills each across the full width.
 */
#include "shell/Gradient.h"
#include "shell/Unit1.h"

#include <QPainter>
#include <QScreen>

namespace {

int channel(TColor color, int shift)
{
    return (color >> shift) & 0xFF;
}

// Moves from a toward b by the whole part of |b - a| * percent / 100, never past b.
int blend(int a, int b, int percent)
{
    return a > b ? a - (a - b) * percent / 100 : a + (b - a) * percent / 100;
}

} // namespace

QList<GradientBand> gradientBands(int height, int bitsPerPixel, TColor top, TColor bottom)
{
    int steps = height >= 250 ? 250 : height;
    if (bitsPerPixel == 8 && steps > 50)
        steps = 50;
    else if (bitsPerPixel < 8)
        steps = 4;
    // A height of 0 has to end here, before the divisions by steps.
    if (steps <= 0)
        return {};

    // The added row makes up for the division's remainder: 460 rows in 250 steps give bands of 2
    // rows, and the 251 bands cover 502.
    const int bandHeight = height / steps + 1;
    QList<GradientBand> bands;
    bands.reserve(steps + 1);
    for (int i = 0; i <= steps; ++i) {
        const int percent = i * 100 / steps;
        TColor color = 0;
        for (int shift : { 0, 8, 16 })
            color |= TColor(blend(channel(top, shift), channel(bottom, shift), percent)) << shift;
        bands.append({ i * bandHeight, bandHeight, color });
    }
    return bands;
}

void TForm1::FormPaint()
{
    PaintGradient(Form1, backgroundTop, backgroundBottom);
}

void TForm1::PaintGradient(TForm1 *form, TColor top, TColor bottom)
{
    QPainter painter(form);
    const int depth = form->screen() ? form->screen()->depth() : 32;
    for (const GradientBand &band : gradientBands(form->height(), depth, top, bottom))
        painter.fillRect(0, band.top, form->width(), band.height, toQColor(band.color));
}
