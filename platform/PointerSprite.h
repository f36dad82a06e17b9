#pragma once

#include <QPoint>
#include <QRect>

class QCursor;
class QPainter;
class QWidget;

// The two shapes the pointer takes over the window during a lesson: the arrow while it moves,
// the pointing hand once it has reached a target.
enum class PointerShape { Arrow, Hand };

// Paints the pointer where the system pointer cannot be placed (and in exported frames): a
// black-outlined white sprite whose hot spot, the arrow's tip or the hand's fingertip, is the
// pixel at `hotSpot`. Drawn from outlines in the painter's logical pixels, so that it is sharp at
// any device pixel ratio.
void paintPointer(QPainter &painter, PointerShape shape, QPoint hotSpot);

// Every pixel paintPointer may change for that hot spot, in the same coordinates.
QRect pointerBounds(PointerShape shape, QPoint hotSpot);

// A system pointer of the same sprite, for a screen of `devicePixelRatio` device pixels per point.
QCursor pointerCursor(PointerShape shape, qreal devicePixelRatio);

// The shape the system pointer shows over `widget`, which the drawn pointer copies: the hand once
// the window has set it, otherwise the arrow.
PointerShape pointerShapeOver(const QWidget &widget);
