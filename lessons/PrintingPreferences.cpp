/*
 * Scripts a walk from the printer's menu through the preference tabs and back, one slide per entry
 * of its step table.
 */
#include "lessons/Lessons.h"

// Printing Preferences: open the printer's preferences and walk through their tabs.
void Lessons::PrintingPreferences()
{
    BeginLesson();
    ShowSlide(QStringLiteral("1.bmp"));
    GlideCursor(10, 10, 350, 135, 20);
    BlinkHighlight(Shape::Ellipse, 150, 90, 460, 160, QStringLiteral("1.bmp"));
    ShowSlide(QStringLiteral("2.bmp"));
    GlideCursor(100, 160, 450, 205, 20);
    Pause(2000);
    ShowSlide(QStringLiteral("A.bmp"));
    Pause(3000);
    // The last motion before the next slide marks this step's click, so its end must lie on the
    // next tab.
    StepCursorRight(0, 50, 6);
    ShowSlide(QStringLiteral("B.bmp"));
    Pause(3000);
    StepCursorRight(60, 50, 6);
    ShowSlide(QStringLiteral("C.bmp"));
    Pause(3000);
    StepCursorRight(120, 50, 6);
    ShowSlide(QStringLiteral("D.bmp"));
    Pause(3000);
    StepCursorRight(180, 50, 4);
    ShowSlide(QStringLiteral("E.bmp"));
    Pause(3000);
    StepCursorRight(220, 50, 4);
    ShowSlide(QStringLiteral("F.bmp"));
    Pause(3000);
    StepCursorRight(240, 50, 6);
    ShowSlide(QStringLiteral("G.bmp"));
    Pause(3000);
    GlideCursor(220, 50, 400, 510, 20);
    // The second 1.bmp opens the final step, which has no click.
    ShowSlide(QStringLiteral("1.bmp"));
    EndLesson();
}
