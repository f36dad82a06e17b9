#pragma once

#include "platform/Application.h"

#include <QImage>
#include <QList>
#include <QObject>
#include <QRegion>

#include <memory>

class QWidget;

// Qt paints widgets only on X screens of 15 bits per pixel or more. On a screen of 8 bits, whose
// pixels index a colour map, this paints the window itself: it renders what the window and its
// controls would paint and puts it on the screen through colours it takes in the screen's map,
// `exact` first and exactly, the rest matched to the nearest of a colour cube.
class ColourMapPainter : public QObject
{
public:
    // Whether `window`'s screen needs one; false on other platforms than X11.
    static bool needed(const QWidget &window);

    ColourMapPainter(QWidget &window, const QList<QRgb> &exact);
    ~ColourMapPainter() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Screen;
    void watch(QObject *object);
    // Renders what waits to be painted and puts it on the screen.
    void flush();

    QWidget &m_window;
    std::unique_ptr<Screen> m_screen;
    // Qt's own paint of the window opens a painter on a backing store it cannot make for such a
    // screen and says so at every update; while it runs for this painter, that is no news.
    Application::MessageFilter m_quietDuringQtPaint;
    QRegion m_waiting; // window points
    bool m_rendering = false;
    bool m_flushPosted = false;
};
