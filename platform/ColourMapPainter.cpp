#include "platform/ColourMapPainter.h"
#include "platform/Image.h"

#include <QChildEvent>
#include <QDebug>
#include <QGuiApplication>
#include <QPaintEvent>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>

namespace {

xcb_connection_t *connection()
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

bool inQtPaint = false;

} // namespace

namespace {

// A 4 x 4 ordered dither: thresholds 0 to 15 out of 16.
constexpr int bayer[4][4]
    = { { 0, 8, 2, 10 }, { 12, 4, 14, 6 }, { 3, 11, 1, 9 }, { 15, 7, 13, 5 } };

// Colours whose channels lie this close together are shown in greys.
constexpr int nearGrey = 24;

// The level of `levels` evenly spaced from 0 to 255 that shows `value` at a pixel of `threshold`:
// the level below, or the one above for a share of the pixels as large as the way to it.
int ditheredLevel(int value, int levels, int threshold)
{
    const int scaled = value * (levels - 1) * 16 / 255; // in 16ths of a level
    return qMin(levels - 1, scaled / 16 + (scaled % 16 > threshold ? 1 : 0));
}

} // namespace

ColourMatcher::ColourMatcher(const QList<QRgb> &exact, const Take &take)
{
    m_table.fill(qRgba(0, 0, 0, 0), 256);
    // A colour the map has no room for is shown with the nearest cell taken.
    const auto nearest = [this](QRgb colour) {
        quint8 best = 0;
        int bestDistance = std::numeric_limits<int>::max();
        for (int pixel = 0; pixel < m_table.size(); ++pixel) {
            const QRgb cell = m_table[pixel];
            if (qAlpha(cell) == 0)
                continue;
            const int red = qRed(cell) - qRed(colour), green = qGreen(cell) - qGreen(colour),
                      blue = qBlue(cell) - qBlue(colour);
            const int distance = red * red + green * green + blue * blue;
            if (distance < bestDistance) {
                bestDistance = distance;
                best = quint8(pixel);
            }
        }
        return best;
    };
    const auto cell = [&](QRgb colour) {
        if (const std::optional<Cell> taken = take(colour)) {
            m_table[taken->pixel] = taken->colour | 0xFF000000;
            return taken->pixel;
        }
        return nearest(colour);
    };
    QList<QRgb> exactColours = exact;
    for (TColor named : { clRed, clYellow, clGreen })
        m_named.append(toQColor(named).rgb() | 0xFF000000);
    for (TColor named : { clRed, clYellow, clGreen, clBlack, clWhite })
        exactColours.append(toQColor(named).rgb());
    for (QRgb colour : std::as_const(exactColours))
        m_exact.insert(colour | 0xFF000000, cell(colour));
    for (int grey = 0; grey < greyLevels; ++grey) {
        const int value = grey * 255 / (greyLevels - 1);
        m_greys.append(cell(qRgb(value, value, value)));
    }
    for (int red = 0; red < redLevels; ++red) {
        for (int green = 0; green < greenLevels; ++green) {
            for (int blue = 0; blue < blueLevels; ++blue)
                m_cube.append(cell(qRgb(red * 255 / (redLevels - 1),
                    green * 255 / (greenLevels - 1), blue * 255 / (blueLevels - 1))));
        }
    }
}

std::optional<quint8> ColourMatcher::tint(QRgb colour, int threshold) const
{
    const int pixel[3] = { qRed(colour), qGreen(colour), qBlue(colour) };
    for (QRgb named : m_named) {
        const int ink[3] = { qRed(named), qGreen(named), qBlue(named) };
        // The colour is share * ink + (1 - share) * ground, the ground a grey: the share that
        // leaves the most even remainder, and how uneven it is.
        const double inkMean = (ink[0] + ink[1] + ink[2]) / 3.0;
        const double pixelMean = (pixel[0] + pixel[1] + pixel[2]) / 3.0;
        double covariance = 0, variance = 0;
        for (int c = 0; c < 3; ++c) {
            covariance += (pixel[c] - pixelMean) * (ink[c] - inkMean);
            variance += (ink[c] - inkMean) * (ink[c] - inkMean);
        }
        const double share = covariance / variance;
        if (share <= 0.05 || share > 1.0)
            continue;
        double low = 255, high = 0;
        for (int c = 0; c < 3; ++c) {
            const double rest = pixel[c] - share * ink[c];
            low = std::min(low, rest);
            high = std::max(high, rest);
        }
        if (high - low > nearGrey / 2.0)
            continue;
        if (share >= 0.5)
            return m_exact.value(named);
        const int ground = qBound(0, int(std::lround((low + high) / 2 / (1 - share))), 255);
        return m_greys[ditheredLevel(ground, greyLevels, threshold)];
    }
    return std::nullopt;
}

// By hand: Qt dithers only to a palette of its own choosing, and matches to a given one
// (QImage::convertToFormat with a colour table) without dithering.
QImage ColourMatcher::match(const QImage &picture, QPoint screenPos, const QRegion &pictures) const
{
    QImage pixels(picture.size(), QImage::Format_Indexed8);
    pixels.setColorTable(m_table);
    for (int y = 0; y < picture.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(picture.constScanLine(y));
        quint8 *out = pixels.scanLine(y);
        const int *thresholds = bayer[(screenPos.y() + y) & 3];
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb colour = line[x] | 0xFF000000;
            const auto exact = m_exact.constFind(colour);
            if (exact != m_exact.constEnd()) {
                out[x] = *exact;
                continue;
            }
            const QPoint onScreen = screenPos + QPoint(x, y);
            // Half the way between two grey levels: the nearer one, with no dither.
            const int threshold = pictures.contains(onScreen) ? thresholds[onScreen.x() & 3] : 7;
            const int red = qRed(colour), green = qGreen(colour), blue = qBlue(colour);
            if (qMax(red, qMax(green, blue)) - qMin(red, qMin(green, blue)) <= nearGrey) {
                const int lightness = (red * 299 + green * 587 + blue * 114) / 1000;
                out[x] = m_greys[ditheredLevel(lightness, greyLevels, threshold)];
            } else if (const std::optional<quint8> tinted = tint(colour, threshold)) {
                out[x] = *tinted;
            } else {
                out[x] = cubePixel(ditheredLevel(red, redLevels, threshold),
                    ditheredLevel(green, greenLevels, threshold),
                    ditheredLevel(blue, blueLevels, threshold));
            }
        }
    }
    return pixels;
}

// The screen's colour map as this program uses it.
struct ColourMapPainter::Screen
{
    xcb_connection_t *connection = nullptr;
    xcb_colormap_t colourMap = 0;
    xcb_gcontext_t context = 0;
    std::optional<ColourMatcher> matcher;

    std::optional<ColourMatcher::Cell> take(QRgb colour) const;
};

std::optional<ColourMatcher::Cell> ColourMapPainter::Screen::take(QRgb colour) const
{
    const auto reply = xcb_alloc_color_reply(connection,
        xcb_alloc_color(connection, colourMap, quint16(qRed(colour) * 257),
            quint16(qGreen(colour) * 257), quint16(qBlue(colour) * 257)),
        nullptr);
    if (!reply)
        return std::nullopt;
    const ColourMatcher::Cell cell { quint8(reply->pixel),
        qRgb(reply->red >> 8, reply->green >> 8, reply->blue >> 8) };
    std::free(reply);
    return cell;
}

bool ColourMapPainter::needed(const QWidget &window)
{
    return connection() && window.screen() && window.screen()->depth() <= 8;
}

ColourMapPainter::ColourMapPainter(QWidget &window, const QList<QRgb> &exact)
    : m_window(window)
    , m_screen(std::make_unique<Screen>())
    , m_quietDuringQtPaint([](QtMsgType type, const QMessageLogContext &, const QString &text) {
        return inQtPaint && type == QtWarningMsg && text.startsWith(QLatin1String("QPainter::"));
    })
{
    Screen &screen = *m_screen;
    screen.connection = connection();
    const xcb_screen_t *root = xcb_setup_roots_iterator(xcb_get_setup(screen.connection)).data;
    screen.colourMap = root->default_colormap;
    screen.matcher.emplace(exact, [&screen](QRgb colour) { return screen.take(colour); });

    screen.context = xcb_generate_id(screen.connection);
    xcb_create_gc(screen.connection, screen.context, xcb_window_t(window.winId()), 0, nullptr);
    watch(&window);
    window.windowHandle()->installEventFilter(this);
}

ColourMapPainter::~ColourMapPainter()
{
    xcb_free_gc(m_screen->connection, m_screen->context);
}

void ColourMapPainter::watch(QObject *object)
{
    object->installEventFilter(this);
    for (QObject *child : object->children()) {
        if (child->isWidgetType())
            watch(child);
    }
}

// While Qt paints the window, its paint events are held back and their regions collected; once Qt
// is done, the window renders them into a picture of its own. Paints that come otherwise are
// rendered as soon as the event loop runs.
bool ColourMapPainter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::ChildAdded) {
        QObject *child = static_cast<QChildEvent *>(event)->child();
        if (child->isWidgetType())
            watch(child);
        return false;
    }
    // Qt paints the window in its handling of an update request (also for an immediate repaint)
    // and of an exposure (the window's first showing).
    const bool qtPaint = (watched == &m_window && event->type() == QEvent::UpdateRequest)
        || (watched == m_window.windowHandle() && event->type() == QEvent::Expose);
    if (qtPaint && !inQtPaint) {
        inQtPaint = true;
        watched->event(event);
        inQtPaint = false;
        flush();
        return true;
    }
    if (event->type() != QEvent::Paint || !watched->isWidgetType() || m_rendering)
        return false;
    auto *widget = static_cast<QWidget *>(watched);
    m_waiting += static_cast<QPaintEvent *>(event)->region().translated(
        widget->mapTo(&m_window, QPoint(0, 0)));
    if (!inQtPaint && !m_flushPosted) {
        m_flushPosted = true;
        QTimer::singleShot(0, this, [this] {
            m_flushPosted = false;
            flush();
        });
    }
    return true;
}

void ColourMapPainter::flush()
{
    const QRect area = m_waiting.boundingRect() & m_window.rect();
    m_waiting = QRegion();
    if (area.isEmpty())
        return;
    QImage picture(area.size(), QImage::Format_RGB32);
    m_rendering = true;
    m_window.render(&picture, QPoint(), QRegion(area));
    m_rendering = false;

    // Rows of whole 32-bit words, as an 8-bit image keeps them, sent in strips that keep each
    // request small.
    // The slides are dithered; the window's own controls keep flat greys.
    QRegion pictures;
    for (const TImage *image : m_window.findChildren<TImage *>())
        pictures += QRect(image->mapTo(&m_window, QPoint(0, 0)), image->size());
    const QImage pixels = m_screen->matcher->match(picture, area.topLeft(), pictures);
    const int stride = int(pixels.bytesPerLine());
    const int rowsPerStrip = qMax(1, 60000 / stride);
    for (int top = 0; top < area.height(); top += rowsPerStrip) {
        const int rows = qMin(rowsPerStrip, area.height() - top);
        xcb_put_image(m_screen->connection, XCB_IMAGE_FORMAT_Z_PIXMAP,
            xcb_window_t(m_window.winId()), m_screen->context, quint16(area.width()), quint16(rows),
            qint16(area.x()), qint16(area.y() + top), 0, 8, quint32(stride * rows),
            pixels.constScanLine(top));
    }
    xcb_flush(m_screen->connection);
}
