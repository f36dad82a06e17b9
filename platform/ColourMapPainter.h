#pragma once

#include "platform/Application.h"

#include <QHash>
#include <QImage>
#include <QList>
#include <QObject>
#include <QRegion>

#include <functional>
#include <memory>
#include <optional>

class QWidget;

// Turns pictures into the pixels of a screen of 8 bits per pixel through the cells it takes in
// the screen's colour map. Colours asked for exactly are shown exactly, and so are the smoothed
// edges of what is drawn in a named colour (red, yellow, green) over grey or white: a tint of the
// colour shows in it where it is the colour's more than the ground's, else in the ground's grey.
// Every other colour in the pictures is dithered in a pattern fixed to the screen position, so
// that repainting part of the window shows the same pixels as before: greys and near greys among
// a ramp of 16 greys, so that they stay grey, the rest channel by channel among a cube of 5 reds,
// 6 greens and 5 blues, so that a patch keeps its colour on average. Outside the pictures, in the
// window's own controls, a near grey takes the nearest grey of the ramp, flat. Where the map has no
// room for a colour of the ramp or the cube, the nearest colour taken stands in for it.
class ColourMatcher
{
public:
    // A cell of the colour map for a colour: its pixel value and the colour the screen keeps in
    // it; none when the map is full.
    struct Cell
    {
        quint8 pixel;
        QRgb colour;
    };
    using Take = std::function<std::optional<Cell>(QRgb colour)>;

    // Takes the cells for `exact`, the colours the canvas names, the ramp and the cube.
    ColourMatcher(const QList<QRgb> &exact, const Take &take);

    // `picture` (32-bit) as pixel values, its top-left pixel at `screenPos`; the colour table
    // gives each value's colour. `pictures` are the parts of the screen that show pictures (the
    // slides): everywhere else near greys are flat.
    QImage match(const QImage &picture, QPoint screenPos = QPoint(),
        const QRegion &pictures = QRegion(0, 0, 1 << 15, 1 << 15)) const;

    static constexpr int greyLevels = 16;
    static constexpr int redLevels = 5;
    static constexpr int greenLevels = 6;
    static constexpr int blueLevels = 5;

private:
    quint8 cubePixel(int red, int green, int blue) const
    {
        return m_cube[(red * greenLevels + green) * blueLevels + blue];
    }

    // The pixel of a tint of a named colour: the colour's where it is more the colour's than the
    // ground's, else the ground's grey, dithered at `threshold`; none for another colour.
    std::optional<quint8> tint(QRgb colour, int threshold) const;

    QList<QRgb> m_table; // by pixel value; transparent where no cell was taken
    QHash<QRgb, quint8> m_exact;
    QList<QRgb> m_named; // the colours whose tints show in them
    QList<quint8> m_greys;
    QList<quint8> m_cube; // by red, then green, then blue level
};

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
