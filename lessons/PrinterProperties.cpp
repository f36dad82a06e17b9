/*
 * Scripts the sharing of the printer as slides, pointer motions and pauses, in the slide order its
 * step table expects.
 */
#include "lessons/Lessons.h"

// Printer Properties: find the printer, open its properties, share it, and see it shared.
void Lessons::PrinterProperties()
{
    BeginLesson();
    ShowSlide(QStringLiteral("1.bmp"));
    GlideCursor(10, 10, 350, 135, 20);
    BlinkHighlight(Shape::Ellipse, 150, 90, 460, 160, QStringLiteral("1.bmp"));
    ShowSlide(QStringLiteral("3.bmp"));
    GlideCursor(10, 10, 500, 410, 20);
    Pause(1000);
    ShowSlide(QStringLiteral("4.bmp"));
    StepCursorRight(0, 55, 10);
    Pause(500);
    ShowSlide(QStringLiteral("5.bmp"));
    BlinkHighlight(Shape::Rectangle, 30, 180, 450, 232, QStringLiteral("5.bmp"));
    GlideCursor(10, 10, 420, 510, 20);
    Pause(1000);
    // Only the first 1.bmp here opens the last step; the later rounds and each 0.bmp fall within
    // it, as no step follows.
    for (int round = 0; round < 3; ++round) {
        ShowSlide(QStringLiteral("1.bmp"));
        Pause(500);
        ShowSlide(QStringLiteral("0.bmp"));
        Pause(500);
    }
    EndLesson();
}
