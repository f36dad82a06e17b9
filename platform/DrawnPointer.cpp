#include "platform/DrawnPointer.h"

#include <QAbstractEventDispatcher>
#include <QEvent>
#include <QPainter>
#include <QWindow>

DrawnPointer::DrawnPointer(QWidget &window)
    : QWidget(&window)
    , m_window(window)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(window.rect());
    hide();
    window.installEventFilter(this);
    // A lesson runs inside a click handler and handles input only in its own event pumps, which
    // never wait. Once the event loop waits for input again, the lesson has returned to it.
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
        [this] { m_lessonRunning = false; });
}

void DrawnPointer::place(QPoint screenPos)
{
    m_lessonRunning = true;
    const QPoint hotSpot = m_window.mapFromGlobal(screenPos);
    if (!m_hotSpot) {
        m_hotSpot = hotSpot;
        appear();
        return;
    }
    const QRect before = pointerBounds(m_shape, *m_hotSpot);
    m_hotSpot = hotSpot;
    redraw(before);
}

void DrawnPointer::release()
{
    if (m_hotSpot)
        handOver();
}

void DrawnPointer::appear()
{
    // A window that still shows this pointer's sprite from the last lesson keeps its shape, as a
    // window keeps its pointer shape between lessons.
    if (m_window.cursor().shape() != Qt::BitmapCursor)
        m_shape = pointerShapeOver(m_window);
    hideSystemPointer();
    // Movements of the real pointer anywhere over the window, buttons included, reach its
    // native window first.
    if (QWindow *native = m_window.windowHandle())
        native->installEventFilter(this);
    raise();
    show();
    redraw(QRect());
}

void DrawnPointer::hideSystemPointer()
{
    m_window.setCursor(Qt::BlankCursor);
}

// The window sets its pointer shape (a glide starts or reaches its target): the sprite takes
// that shape, and the system pointer stays hidden.
void DrawnPointer::windowCursorChanged()
{
    const QRect before = pointerBounds(m_shape, *m_hotSpot);
    m_shape = pointerShapeOver(m_window);
    hideSystemPointer();
    redraw(before);
}

// Runs in the event loop, which brings the uncovered pixels to the screen right after. The
// system pointer takes the drawn one's shape, made from the same sprite, so that only its place
// changes; the window's next glide sets its own shape again.
void DrawnPointer::handOver()
{
    m_hotSpot.reset();
    hide();
    m_window.setCursor(pointerCursor(m_shape, m_window.devicePixelRatioF()));
}

void DrawnPointer::redraw(const QRect &before)
{
    QRegion region(before);
    if (m_hotSpot)
        region += pointerBounds(m_shape, *m_hotSpot);
    repaint(region);
}

void DrawnPointer::paintEvent(QPaintEvent *)
{
    if (!m_hotSpot)
        return;
    QPainter painter(this);
    paintPointer(painter, m_shape, *m_hotSpot);
}

bool DrawnPointer::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == &m_window) {
        // Blank is the shape this sets itself; Qt may report that change more than once.
        if (event->type() == QEvent::CursorChange && m_hotSpot
            && m_window.cursor().shape() != Qt::BlankCursor)
            windowCursorChanged();
        else if (event->type() == QEvent::Resize)
            setGeometry(m_window.rect());
    } else if (event->type() == QEvent::MouseMove && m_hotSpot && !m_lessonRunning) {
        handOver();
    }
    return QWidget::eventFilter(watched, event);
}
