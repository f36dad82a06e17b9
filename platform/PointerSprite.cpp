#include "platform/PointerSprite.h"

#include <QCursor>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>
#include <QWidget>

namespace {

// Outlines relative to the hot spot, on pixel centres (+0.5) so that a 1-pixel pen covers whole
// pixels at 1x: the hot spot's own pixel is part of the outline.
QPolygonF arrowOutline()
{
    return QPolygonF({ { 0.5, 0.5 }, { 0.5, 16.5 }, { 4.5, 12.5 }, { 7.5, 18.5 }, { 9.5, 17.5 },
        { 6.5, 11.5 }, { 11.5, 11.5 }, { 0.5, 0.5 } });
}

// A hand pointing up with its index finger; the other three fingers are folded below it and the
// thumb lies along its left side.
QPolygonF handOutline()
{
    return QPolygonF({ { -1.5, 0.5 }, { 1.5, 0.5 }, { 2.5, 1.5 }, { 2.5, 6.5 }, { 5.5, 6.5 },
        { 5.5, 7.5 }, { 8.5, 7.5 }, { 8.5, 8.5 }, { 10.5, 8.5 }, { 11.5, 9.5 }, { 11.5, 15.5 },
        { 9.5, 19.5 }, { 0.5, 19.5 }, { -5.5, 12.5 }, { -5.5, 10.5 }, { -4.5, 9.5 }, { -2.5, 11.5 },
        { -2.5, 1.5 }, { -1.5, 0.5 } });
}

// The creases between the folded fingers.
QPainterPath handCreases()
{
    QPainterPath creases;
    for (const QLineF &line :
        { QLineF(2.5, 6.5, 2.5, 10.5), QLineF(5.5, 7.5, 5.5, 10.5), QLineF(8.5, 8.5, 8.5, 10.5) }) {
        creases.moveTo(line.p1());
        creases.lineTo(line.p2());
    }
    return creases;
}

QRect outlineBounds(PointerShape shape)
{
    const QPolygonF outline = shape == PointerShape::Arrow ? arrowOutline() : handOutline();
    // The pen reaches half a pixel beyond the outline on every side.
    return outline.boundingRect().adjusted(-0.5, -0.5, 0.5, 0.5).toAlignedRect();
}

} // namespace

void paintPointer(QPainter &painter, PointerShape shape, QPoint hotSpot)
{
    painter.save();
    painter.translate(hotSpot);
    // At one device pixel per point, the outlines through pixel centres are drawn unsmoothed: a
    // sprite of black and white pixels only, as a system pointer is. Finer resolutions smooth
    // them, which keeps the shape the same and its edges sharp.
    const bool smooth = painter.deviceTransform().type() > QTransform::TxTranslate;
    painter.setRenderHint(QPainter::Antialiasing, smooth);
    // Unsmoothed, Qt fills the pixel whose top-left corner a point names, not its centre.
    if (!smooth)
        painter.translate(-0.5, -0.5);
    // Round joins keep the sharp tip within the hot spot's pixel; a mitre would overshoot it.
    QPen outlinePen(Qt::black, 1.0);
    outlinePen.setJoinStyle(Qt::RoundJoin);
    painter.setPen(outlinePen);
    painter.setBrush(Qt::white);
    if (shape == PointerShape::Arrow) {
        painter.drawPolygon(arrowOutline());
    } else {
        painter.drawPolygon(handOutline());
        painter.drawPath(handCreases());
    }
    painter.restore();
}

QRect pointerBounds(PointerShape shape, QPoint hotSpot)
{
    return outlineBounds(shape).translated(hotSpot);
}

QCursor pointerCursor(PointerShape shape, qreal devicePixelRatio)
{
    const QRect bounds = pointerBounds(shape, QPoint(0, 0));
    QPixmap sprite(bounds.size() * devicePixelRatio);
    sprite.setDevicePixelRatio(devicePixelRatio);
    sprite.fill(Qt::transparent);
    QPainter painter(&sprite);
    paintPointer(painter, shape, -bounds.topLeft());
    painter.end();
    return QCursor(sprite, -bounds.left(), -bounds.top());
}

PointerShape pointerShapeOver(const QWidget &widget)
{
    return widget.cursor().shape() == Qt::PointingHandCursor ? PointerShape::Hand
                                                             : PointerShape::Arrow;
}
