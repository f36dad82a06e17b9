/*
 * Plays one lesson as a straight script with no branches: between BeginLesson and EndLesson, each
 * picture is named first and the moves, highlights and pauses that go with it follow, so the order
 * of the lines is the lesson.
 */
#include "lessons/Lessons.h"

// Essentials: print a document to the printer, choose its settings, save the PDF and open it.
void Lessons::Essentials()
{
    BeginLesson();
    ShowSlide(QStringLiteral("1.bmp"));
    GlideCursor(10, 10, 350, 135, 20);
    // The highlight is given the name of the slide already showing, here and with 12.bmp below, so
    // the two names must change together.
    BlinkHighlight(Shape::Ellipse, 150, 90, 460, 160, QStringLiteral("1.bmp"));
    ShowSlide(QStringLiteral("10.bmp"));
    GlideCursor(300, 300, 30, 45, 40);
    ShowSlide(QStringLiteral("11.bmp"));
    GlideCursor(30, 42, 100, 260, 20);
    Pause(500);
    ShowSlide(QStringLiteral("12.bmp"));
    GlideCursor(100, 160, 370, 195, 20);
    BlinkHighlight(Shape::Ellipse, 328, 155, 428, 245, QStringLiteral("12.bmp"));
    GlideCursor(100, 100, 350, 474, 20);
    Pause(500);
    ShowSlide(QStringLiteral("A.bmp"));
    // Up to E.bmp each start is the previous start plus ten times the previous count: 0 + 6 * 10 =
    // 60, 180 + 4 * 10 = 220.
    StepCursorRight(0, 50, 6);
    ShowSlide(QStringLiteral("B.bmp"));
    StepCursorRight(60, 50, 6);
    ShowSlide(QStringLiteral("C.bmp"));
    StepCursorRight(120, 50, 6);
    ShowSlide(QStringLiteral("D.bmp"));
    StepCursorRight(180, 50, 4);
    ShowSlide(QStringLiteral("E.bmp"));
    StepCursorRight(220, 50, 4);
    ShowSlide(QStringLiteral("F.bmp"));
    StepCursorRight(240, 50, 6);
    ShowSlide(QStringLiteral("G.bmp"));
    GlideCursor(220, 50, 400, 510, 20);
    Pause(1000);
    // This picture returns here, as 14.bmp and 10.bmp do below, so changing its image affects both
    // places.
    ShowSlide(QStringLiteral("12.bmp"));
    GlideCursor(300, 300, 350, 480, 20);
    Pause(1000);
    ShowSlide(QStringLiteral("14.bmp"));
    StepCursorLeft(400, 470, 20);
    ShowSlide(QStringLiteral("15.bmp"));
    GlideCursor(10, 10, 290, 400, 20);
    Pause(1000);
    ShowSlide(QStringLiteral("14.bmp"));
    GlideCursor(10, 10, 510, 370, 20);
    Pause(2000);
    ShowSlide(QStringLiteral("10.bmp"));
    FlashText(QStringLiteral("Conversion from DOC to PDF in progress ..."), 5, 100, 345);
    ShowSlide(QStringLiteral("16.bmp"));
    Pause(1500);
    // With no pause or move after it, this slide lasts only as long as its ShowSlide call takes.
    ShowSlide(QStringLiteral("17.bmp"));
    ShowSlide(QStringLiteral("18.bmp"));
    EndLesson();
}
