#include "platform/ColourMapPainter.h"

#include <QChildEvent>
#include <QDebug>
#include <QGuiApplication>
#include <QPaintEvent>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>

namespace {

xcb_connection_t *connection()
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

bool inQtPaint = false;

} // namespace

// The screen's colour map as this program uses it: the cells it took, and for any colour the
// index of the cell to show it with.
struct ColourMapPainter::Screen
{
    xcb_connection_t *connection = nullptr;
    xcb_colormap_t colourMap = 0;
    xcb_gcontext_t context = 0;
    QList<QRgb> cells; // the colours of the cells taken, as the server keeps them
    QList<quint8> pixels; // the cell index of each
    QHash<QRgb, quint8> exact;
    QList<quint8> nearest; // by colour in 5 bits a channel

    bool take(QRgb colour);
    quint8 pixel(QRgb colour) const;
};

bool ColourMapPainter::Screen::take(QRgb colour)
{
    const auto reply = xcb_alloc_color_reply(connection,
        xcb_alloc_color(connection, colourMap, quint16(qRed(colour) * 257),
            quint16(qGreen(colour) * 257), quint16(qBlue(colour) * 257)),
        nullptr);
    if (!reply)
        return false;
    cells.append(qRgb(reply->red >> 8, reply->green >> 8, reply->blue >> 8));
    pixels.append(quint8(reply->pixel));
    std::free(reply);
    return true;
}

quint8 ColourMapPainter::Screen::pixel(QRgb colour) const
{
    const auto found = exact.constFind(colour & 0xFFFFFF);
    if (found != exact.constEnd())
        return *found;
    return nearest[(qRed(colour) >> 3) << 10 | (qGreen(colour) >> 3) << 5 | qBlue(colour) >> 3];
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
    for (QRgb colour : exact) {
        if (screen.take(colour))
            screen.exact.insert(colour & 0xFFFFFF, screen.pixels.last());
    }
    // A cube of 5 reds, 6 greens and 5 blues for every other colour.
    for (int red = 0; red < 5; ++red) {
        for (int green = 0; green < 6; ++green) {
            for (int blue = 0; blue < 5; ++blue)
                screen.take(qRgb(red * 255 / 4, green * 255 / 5, blue * 255 / 4));
        }
    }
    screen.nearest.resize(32 * 32 * 32);
    for (int index = 0; index < screen.nearest.size(); ++index) {
        const int red = (index >> 10) * 255 / 31, green = (index >> 5 & 31) * 255 / 31,
                  blue = (index & 31) * 255 / 31;
        int best = 0;
        int bestDistance = INT_MAX;
        for (qsizetype cell = 0; cell < screen.cells.size(); ++cell) {
            const int dr = qRed(screen.cells[cell]) - red, dg = qGreen(screen.cells[cell]) - green,
                      db = qBlue(screen.cells[cell]) - blue;
            const int distance = 2 * dr * dr + 4 * dg * dg + db * db;
            if (distance < bestDistance) {
                bestDistance = distance;
                best = int(cell);
            }
        }
        screen.nearest[index] = screen.pixels.value(best);
    }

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

    // Rows of whole 32-bit words, sent in strips that keep each request small.
    const int stride = (area.width() + 3) & ~3;
    const int rowsPerStrip = qMax(1, 60000 / stride);
    QByteArray pixels;
    for (int top = 0; top < area.height(); top += rowsPerStrip) {
        const int rows = qMin(rowsPerStrip, area.height() - top);
        pixels.fill('\0', qsizetype(stride) * rows);
        for (int y = 0; y < rows; ++y) {
            const auto *line = reinterpret_cast<const QRgb *>(picture.constScanLine(top + y));
            auto *out = reinterpret_cast<quint8 *>(pixels.data()) + qsizetype(y) * stride;
            for (int x = 0; x < area.width(); ++x)
                out[x] = m_screen->pixel(line[x]);
        }
        xcb_put_image(m_screen->connection, XCB_IMAGE_FORMAT_Z_PIXMAP,
            xcb_window_t(m_window.winId()), m_screen->context, quint16(area.width()), quint16(rows),
            qint16(area.x()), qint16(area.y() + top), 0, 8, quint32(pixels.size()),
            reinterpret_cast<const quint8 *>(pixels.constData()));
    }
    xcb_flush(m_screen->connection);
}
