#include "platform/Image.h"
#include "primitives/Stage.h"

#include <QCoreApplication>

#include <chrono>

void Stage::HighlightEllipse(int x1, int y1, int x2, int y2)
{
    TCanvas &canvas = m_picture.canvas();
    canvas.setPenColor(clRed);
    canvas.setPenWidth(1);
    canvas.selectNullBrush();
    canvas.ellipse(x1, y1, x2, y2);
}

void Stage::HighlightRectangle(int x1, int y1, int x2, int y2)
{
    TCanvas &canvas = m_picture.canvas();
    canvas.setPenColor(clRed);
    canvas.setPenWidth(1);
    canvas.selectNullBrush();
    canvas.rectangle(x1, y1, x2, y2);
}

// Three times: the outline on screen for 500 ms, then the clean slide for 500 ms. `slide` is the
// slide on screen; reloading it is what erases the outline.
void Stage::BlinkHighlight(Shape shape, int x1, int y1, int x2, int y2, const QString &slide)
{
    for (int cycle = 0; cycle < 3; ++cycle) {
        if (shape == Shape::Ellipse)
            HighlightEllipse(x1, y1, x2, y2);
        else
            HighlightRectangle(x1, y1, x2, y2);
        PumpMessages();
        Pause(500);
        ShowSlide(slide);
        Pause(500);
    }
}

// count + 1 cycles of red, yellow and green, each colour drawn over the last and shown for
// 500 ms; the text stays green on the picture. A negative count draws nothing.
void Stage::FlashText(const QString &caption, int count, int x, int y)
{
    // The lessons write their captions in English; the learner reads them in the tutorial's
    // language (the list of captions is in lessons/LessonSteps.h).
    const QString text = QCoreApplication::translate("LessonSteps", caption.toUtf8().constData());
    // The canvas lives as long as the image, so it outlives the pumps below.
    TCanvas &canvas = m_picture.canvas();
    canvas.setBrushStyle(TCanvas::BrushStyle::Clear);
    canvas.setFontName(QStringLiteral("Arial"));
    canvas.setFontSize(16);
    // Each colour goes over the slide as it was beneath the text, so that the smoothed edges blend
    // with the slide alone, never with the colours before: every cycle looks the same.
    const QRect area = canvas.textRect(x, y, text);
    const QImage beneath = m_picture.picture().copy(area);
    for (int cycle = 0; cycle <= count; ++cycle) {
        for (TColor color : { clRed, clYellow, clGreen }) {
            canvas.draw(area.left(), area.top(), beneath);
            canvas.setFontColor(color);
            canvas.textOut(x, y, text);
            PumpMessages();
            Pause(500);
        }
    }
}

void Stage::Pause(int ms)
{
    m_desktop.sleep(std::chrono::milliseconds(ms));
}

void Stage::PumpMessages()
{
    m_desktop.processEvents();
}
