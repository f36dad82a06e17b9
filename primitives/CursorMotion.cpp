#include "primitives/CursorMotion.h"
#include "primitives/Stage.h"

#include <QWidget>

#include <cmath>

namespace {

// Default rounding mode: to nearest, halves to even.
int scaled(int coordinate, int steps, int factor)
{
    const long double value = static_cast<long double>(coordinate) / steps * factor;
    return static_cast<int>(std::nearbyintl(value));
}

} // namespace

QPoint glidePosition(QPoint start, QPoint target, int steps, int k)
{
    if (start.x() > target.x() || start.y() > target.y()) {
        const int factor = steps - k + 1;
        return { scaled(start.x(), steps, factor), scaled(start.y(), steps, factor) };
    }
    return { scaled(target.x(), steps, k), scaled(target.y(), steps, k) };
}

// Places the pointer on steps - 1 positions of the path, 50 ms apart, then on the target with no
// wait after it. The last position of the path is never visited. Each position is a window point
// taken where the window is at that moment: a window moved while the lesson is paused is followed.
void Stage::GlideCursor(int x0, int y0, int x1, int y1, int steps)
{
    m_window.unsetCursor();
    for (int k = 1; k < steps; ++k) {
        m_desktop.placePointer(
            m_window.mapToGlobal(glidePosition({ x0, y0 }, { x1, y1 }, steps, k)));
        Pause(50);
    }
    m_desktop.placePointer(m_window.mapToGlobal(QPoint(x1, y1)));
    m_window.setCursor(Qt::PointingHandCursor);
}

void Stage::StepCursorRight(int x, int y, int steps)
{
    stepCursor(x, y, steps, 10);
}

void Stage::StepCursorLeft(int x, int y, int steps)
{
    stepCursor(x, y, steps, -10);
}

// Visits (x + dx, y) ... (x + steps * dx, y), waiting 150 ms after each; never the base point.
void Stage::stepCursor(int x, int y, int steps, int dx)
{
    for (int k = 1; k <= steps; ++k) {
        m_desktop.placePointer(m_window.mapToGlobal(QPoint(x + dx * k, y)));
        Pause(150);
    }
}
