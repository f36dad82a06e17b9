#pragma once

#include "platform/Pointer.h"
#include "platform/PointerSprite.h"

#include <QCursor>
#include <QWidget>

#include <optional>

// The pointer drawn over the window where the system pointer cannot be placed. It lies above
// everything in the window (slide, outlines, caption) and lets all input through to what lies
// beneath; each placement reaches the screen at once, as a slide does, without handling any input.
// It takes the shape the window's pointer shape asks for, the moment the window sets it. While it
// shows, the system pointer is hidden over the window (buttons keep their own), so that one
// pointer is seen. After a lesson it rests where the lesson left it until the real pointer moves
// over the window, which then takes over in the drawn pointer's shape, made from the same sprite.
class DrawnPointer : public QWidget, public Pointer
{
    Q_OBJECT
public:
    // A child of `window`, which owns it; create it after the window's controls.
    explicit DrawnPointer(QWidget &window);

    // `screenPos` lies in the window's screen coordinates, as Qt maps them.
    void place(QPoint screenPos) override;
    void release() override;

    // The sprite's hot spot in window points, while the pointer shows.
    std::optional<QPoint> hotSpot() const { return m_hotSpot; }
    PointerShape shape() const { return m_shape; }

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void appear();
    void windowCursorChanged();
    void handOver();
    // Hides the system pointer over the window; the sprite shows the window's pointer shape.
    void hideSystemPointer();
    // Repaints at once what the sprite covered at `before` and what it covers now.
    void redraw(const QRect &before);

    QWidget &m_window;
    std::optional<QPoint> m_hotSpot;
    PointerShape m_shape = PointerShape::Arrow;
    // From a placement until the event loop waits for input again: the lesson is running.
    bool m_lessonRunning = false;
};
