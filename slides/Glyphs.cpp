/*
 * Draws the slides' icons as vector shapes, so that one description serves at any size.
 * paintGlyph() is the way in: it maps a 32-unit grid onto the wanted box and calls the drawing
 * functions, some glyphs being put together from several of them. These functions paint from back
 * to front and leave their pen, brush and transform behind, relying on paintGlyph() to restore the
 * painter. glyphPixmap() and glyphIcon() wrap it for use in widgets. paintShareBadge() stands
 * apart, with a grid of its own.
 */
#include "Glyphs.h"

#include "Look.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {

const QColor outline { 0x4b, 0x53, 0x5e };
const QColor paper { 0xff, 0xff, 0xff };
const QColor folderBack { 0xd9, 0xa5, 0x2b };
const QColor folderFront { 0xf3, 0xc9, 0x5a };

// top and bottom are in grid units and may lie slightly outside the shape, which then shows only
// the inner part of the blend.
QLinearGradient vertical(double top, double bottom, const QColor &from, const QColor &to)
{
    QLinearGradient gradient(0, top, 0, bottom);
    gradient.setColorAt(0, from);
    gradient.setColorAt(1, to);
    return gradient;
}

// The pen of a glyph's outer lines: one unit of the grid wide, and never thinner than a pixel, so
// that small icons keep firm outlines instead of fading to grey.
QPen contour(const QPainter &p, const QColor &color = outline)
{
    // m11() is the horizontal scale. A glyph 16 pixels wide has a scale of 0.5, so the pen becomes
    // 2 units, which is 1 pixel; at 64 pixels it stays 1 unit, which is 2 pixels. Scaling within a
    // composed glyph is included.
    return QPen(color, std::max(1.0, 1.0 / p.transform().m11()));
}

// The white fill hides whatever was painted there before, so the moment of the call decides
// whether paper lies behind or in front of a machine. The pen and brush are changed, and callers
// set their own again before going on.
void sheet(QPainter &p, const QRectF &r, bool lines = true)
{
    p.setPen(contour(p));
    p.setBrush(paper);
    p.drawRect(r);
    if (!lines)
        return;
    p.setPen(QPen(QColor(0x9a, 0xa3, 0xae), 1));
    // The bound keeps the rules clear of the bottom edge: a sheet from 21.5 to 29.5 gets two, at
    // 24.5 and 27.
    for (double y = r.top() + 3; y < r.bottom() - 1.5; y += 2.5)
        p.drawLine(QPointF(r.left() + 2.5, y), QPointF(r.right() - 2.5, y));
}

// All glyphs are drawn on a 32 x 32 grid; half-pixel coordinates keep 1-pixel lines sharp.
void printer(QPainter &p, const QColor &light, const QColor &dark, const QColor &stripe)
{
    // The paper going in is painted before the body, which covers its lower end. The printed sheet
    // comes last and starts at 21.5, the lower edge of the dark slot, so it seems to slide out of
    // it.
    sheet(p, QRectF(9.5, 3.5, 13, 10), false);
    p.setPen(contour(p));
    p.setBrush(vertical(11, 25, light, dark));
    p.drawRoundedRect(QRectF(2.5, 11.5, 27, 13), 2.5, 2.5);
    // An invalid colour means a printer without a stripe.
    if (stripe.isValid())
        p.fillRect(QRectF(3, 13, 26, 2.5), stripe);
    p.setBrush(QColor(0x3a, 0x40, 0x48));
    p.drawRect(QRectF(7.5, 19.5, 17, 2));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x3c, 0xc8, 0x4b));
    p.drawEllipse(QRectF(24, 16.2, 2.6, 2.6));
    sheet(p, QRectF(9.5, 21.5, 13, 8));
}

// The plain grey printer, which also serves as a part of the folder, queue and add-printer glyphs.
void officePrinter(QPainter &p)
{
    printer(p, QColor(0xe4, 0xe8, 0xed), QColor(0x84, 0x8e, 0x9a), QColor());
}

void folvanePrinter(QPainter &p)
{
    printer(p, QColor(0xf1, 0xf3, 0xf5), QColor(0xa9, 0xb0, 0xb8), Look::brand);
    // Lies just inside the outline of the printed sheet and covers the first of its two rules,
    // leaving a red heading above one line of text.
    p.fillRect(QRectF(10, 22, 12, 3), QColor(0xc6, 0x28, 0x28));
    p.setPen(QPen(Qt::white, 1));
    p.drawLine(QPointF(12, 23.5), QPointF(20, 23.5));
}

void inkjet(QPainter &p)
{
    sheet(p, QRectF(8.5, 6.5, 15, 8), false);
    p.setPen(contour(p));
    p.setBrush(vertical(13, 24, QColor(0x6b, 0x74, 0x80), QColor(0x3b, 0x42, 0x4b)));
    p.drawRoundedRect(QRectF(2.5, 13.5, 27, 10), 2.5, 2.5);
    const QColor inks[]
        = { QColor(0x1e, 0xb4, 0xe6), QColor(0xdc, 0x28, 0x8c), QColor(0xf5, 0xd2, 0x1e) };
    for (int i = 0; i < 3; ++i) {
        p.setPen(Qt::NoPen);
        p.setBrush(inks[i]);
        // Dots 2.4 wide at steps of 3.2 leave gaps of 0.8. The last one ends at 27.8, still inside
        // the body, which ends at 29.5.
        p.drawEllipse(QRectF(19 + i * 3.2, 15.5, 2.4, 2.4));
    }
    sheet(p, QRectF(8.5, 20.5, 15, 8));
}

void copier(QPainter &p)
{
    p.setPen(contour(p));
    p.setBrush(vertical(3, 9, QColor(0xdd, 0xe2, 0xe8), QColor(0xb8, 0xc0, 0xc9)));
    p.drawRect(QRectF(3.5, 3.5, 25, 5));
    p.setBrush(vertical(8, 29, QColor(0xe8, 0xeb, 0xef), QColor(0x9a, 0xa2, 0xac)));
    p.drawRect(QRectF(3.5, 8.5, 25, 20));
    p.setBrush(QColor(0x3a, 0x40, 0x48));
    p.drawRect(QRectF(6.5, 12.5, 19, 2));
    p.setBrush(QColor(0x8a, 0xb6, 0xe0));
    p.drawRect(QRectF(19.5, 18.5, 6, 4));
    p.setPen(contour(p));
    p.drawLine(QPointF(6.5, 24.5), QPointF(16.5, 24.5));
    // Painted last and starting halfway down the slot, so that the paper appears to come out of
    // it.
    sheet(p, QRectF(7.5, 13.5, 10, 4), false);
}

void fax(QPainter &p)
{
    // The body starts at 11.5 and hides the lower end of this sheet, so the order must stay.
    sheet(p, QRectF(14.5, 3.5, 11, 9), true);
    p.setPen(contour(p));
    p.setBrush(vertical(11, 28, QColor(0xe9, 0xec, 0xef), QColor(0xa4, 0xac, 0xb5)));
    p.drawRoundedRect(QRectF(2.5, 11.5, 27, 16), 2.5, 2.5);
    p.setBrush(QColor(0x3a, 0x40, 0x48));
    p.drawRoundedRect(QRectF(4.5, 7.5, 7, 19), 3, 3);
    p.setBrush(QColor(0x55, 0x5d, 0x68));
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column)
            p.drawRect(QRectF(15.5 + column * 4, 15.5 + row * 3.5, 2.5, 2));
    }
}

// Draws a page with a folded corner. A valid `band` adds a coloured strip with `label` in white
// and tints the rules to match; with an invalid one the label is ignored.
void document(QPainter &p, const QColor &band, const QString &label)
{
    QPainterPath page;
    page.moveTo(6.5, 2.5);
    page.lineTo(20.5, 2.5);
    page.lineTo(26.5, 8.5);
    page.lineTo(26.5, 29.5);
    page.lineTo(6.5, 29.5);
    page.closeSubpath();
    p.setPen(contour(p));
    p.setBrush(paper);
    p.drawPath(page);
    p.setBrush(QColor(0xdd, 0xe2, 0xe8));
    QPainterPath fold;
    fold.moveTo(20.5, 2.5);
    fold.lineTo(20.5, 8.5);
    fold.lineTo(26.5, 8.5);
    fold.closeSubpath();
    p.drawPath(fold);
    p.setPen(QPen(band.isValid() ? band.lighter(150) : QColor(0x7d, 0x9c, 0xc4), 1));
    // Six rules, from 12.5 to 27.5. The band, when there is one, is painted afterwards and covers
    // those at 18.5, 21.5 and 24.5.
    for (double y = 12.5; y < 28; y += 3)
        p.drawLine(QPointF(9.5, y), QPointF(23.5, y));
    if (band.isValid()) {
        // The band starts 3.5 units left of the page, so that it looks like a tag stuck over its
        // edge.
        p.fillRect(QRectF(3, 17, 20, 9), band);
        QFont font = Look::uiFont(8, QFont::Bold);
        p.setFont(font);
        p.setPen(Qt::white);
        // The text goes through the painter's scale like the shapes, so it grows and shrinks with
        // the glyph.
        p.drawText(QRectF(3, 17, 20, 9), Qt::AlignCenter, label);
    }
}

void folder(QPainter &p, bool open)
{
    p.setPen(contour(p, QColor(0x9b, 0x72, 0x12)));
    p.setBrush(folderBack);
    QPainterPath back;
    back.moveTo(2.5, 6.5);
    back.lineTo(11.5, 6.5);
    back.lineTo(14.5, 9.5);
    back.lineTo(29.5, 9.5);
    back.lineTo(29.5, 26.5);
    back.lineTo(2.5, 26.5);
    back.closeSubpath();
    p.drawPath(back);
    if (open) {
        // The sheet has to come between the back and the front: the front starts at 14.5 and
        // leaves the top 3 units of the paper in sight.
        sheet(p, QRectF(6.5, 11.5, 19, 10), false);
        QPainterPath front;
        front.moveTo(6.5, 14.5);
        front.lineTo(31.5, 14.5);
        front.lineTo(27.5, 26.5);
        front.lineTo(2.5, 26.5);
        front.closeSubpath();
        p.setBrush(vertical(14, 27, folderFront.lighter(108), folderFront));
        p.drawPath(front);
    } else {
        p.setBrush(vertical(12, 27, folderFront.lighter(108), folderFront));
        p.drawRect(QRectF(2.5, 12.5, 27, 14));
    }
}

// The screen is inset by 2 units in the casing; the stand and foot follow below it.
void desktop(QPainter &p)
{
    p.setPen(contour(p));
    p.setBrush(QColor(0x5a, 0x62, 0x6d));
    p.drawRoundedRect(QRectF(2.5, 4.5, 27, 19), 1.5, 1.5);
    p.setBrush(vertical(6, 22, QColor(0x5d, 0x9c, 0xd8), QColor(0x2f, 0x6b, 0xae)));
    p.drawRect(QRectF(4.5, 6.5, 23, 15));
    p.setBrush(QColor(0x8c, 0x94, 0x9e));
    p.drawRect(QRectF(13.5, 23.5, 5, 3));
    p.drawRect(QRectF(9.5, 26.5, 13, 2));
}

void home(QPainter &p)
{
    p.setPen(contour(p));
    p.setBrush(QColor(0xf2, 0xe8, 0xd5));
    p.drawRect(QRectF(6.5, 14.5, 19, 14));
    QPainterPath roof;
    roof.moveTo(3.5, 15.5);
    roof.lineTo(16, 4);
    roof.lineTo(28.5, 15.5);
    roof.closeSubpath();
    p.setBrush(QColor(0xc4, 0x4b, 0x32));
    // The roof comes after the walls and reaches one unit below their top, hiding the walls' upper
    // edge.
    p.drawPath(roof);
    p.setBrush(QColor(0x8a, 0x5a, 0x2b));
    p.drawRect(QRectF(13.5, 20.5, 5, 8));
}

void drive(QPainter &p)
{
    p.setPen(contour(p));
    p.setBrush(vertical(9, 24, QColor(0xe3, 0xe7, 0xec), QColor(0xa0, 0xa8, 0xb2)));
    p.drawRoundedRect(QRectF(3.5, 10.5, 25, 12), 2, 2);
    p.setBrush(QColor(0x3c, 0xc8, 0x4b));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRectF(23, 17, 3, 3));
    p.setPen(QPen(QColor(0x6b, 0x73, 0x7e), 1));
    p.drawLine(QPointF(6.5, 18.5), QPointF(17.5, 18.5));
}

// The outline, the gradient and the text lines all derive from one colour, so a further program
// needs only a new colour.
void application(QPainter &p, const QColor &color)
{
    p.setPen(contour(p, color.darker(140)));
    p.setBrush(vertical(2, 30, color.lighter(125), color));
    p.drawRoundedRect(QRectF(2.5, 2.5, 27, 27), 5, 5);
    p.setPen(Qt::NoPen);
    p.setBrush(paper);
    p.drawRect(QRectF(9, 7, 14, 18));
    p.setPen(QPen(color, 1.5));
    // Four lines, at 11.5, 15, 18.5 and 22.
    for (double y = 11.5; y < 23; y += 3.5)
        p.drawLine(QPointF(11.5, y), QPointF(20.5, y));
}

void disk(QPainter &p)
{
    p.setPen(contour(p, QColor(0x24, 0x3f, 0x6b)));
    p.setBrush(vertical(3, 29, QColor(0x4f, 0x7d, 0xc2), QColor(0x2a, 0x4f, 0x8c)));
    p.drawRoundedRect(QRectF(3.5, 3.5, 25, 25), 2, 2);
    p.setBrush(paper);
    p.drawRect(QRectF(7.5, 3.5, 17, 10));
    p.setBrush(QColor(0xc9, 0xd2, 0xdd));
    p.drawRect(QRectF(9.5, 19.5, 13, 9));
}

// A positive sign draws a plus in the lens, a negative one a minus, and zero leaves it empty.
void magnifier(QPainter &p, int sign)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x4b, 0x53, 0x5e), 3, Qt::SolidLine, Qt::RoundCap));
    // The handle begins about 8.5 units from the centre of the lens, inside its radius of 9, so
    // the lens painted next covers the joint.
    p.drawLine(QPointF(19, 19), QPointF(28, 28));
    p.setPen(QPen(outline, 2));
    p.setBrush(QColor(0xd6, 0xe9, 0xfa));
    p.drawEllipse(QPointF(13, 13), 9, 9);
    if (sign == 0)
        return;
    p.setPen(QPen(QColor(0x1f, 0x4f, 0x8f), 2.5));
    p.drawLine(QPointF(8.5, 13), QPointF(17.5, 13));
    if (sign > 0)
        p.drawLine(QPointF(13, 8.5), QPointF(13, 17.5));
}

// Only the forward arrow is described. For `back` the grid is mirrored, x becoming 32 - x, so the
// tip moves from 29 to 3. The mirroring stays in force on return, so anything painted afterwards
// in the same glyph would be mirrored too.
void arrow(QPainter &p, bool back)
{
    p.setRenderHint(QPainter::Antialiasing);
    if (back) {
        p.translate(32, 0);
        p.scale(-1, 1);
    }
    QPainterPath curve;
    curve.moveTo(6, 25);
    curve.cubicTo(6, 12, 14, 10, 22, 10);
    p.setPen(QPen(QColor(0x2a, 0x5d, 0x9f), 3.5, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(curve);
    QPainterPath head;
    head.moveTo(20, 3);
    head.lineTo(29, 10);
    head.lineTo(20, 17);
    head.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x2a, 0x5d, 0x9f));
    p.drawPath(head);
}

void pageArrow(QPainter &p, bool up)
{
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath head;
    // The two arrows mirror each other about the middle of the grid: 32 - 6 is 26 and 32 - 20 is
    // 12.
    const double tip = up ? 6 : 26;
    const double base = up ? 20 : 12;
    head.moveTo(16, tip);
    head.lineTo(27, base);
    head.lineTo(5, base);
    head.closeSubpath();
    p.setPen(contour(p, QColor(0x1f, 0x4f, 0x8f)));
    p.setBrush(vertical(6, 26, QColor(0x6f, 0xa3, 0xe0), QColor(0x2a, 0x5d, 0x9f)));
    p.drawPath(head);
}

// The shaded disc behind the information and done signs, which paint their white marks over it.
void roundSign(QPainter &p, const QColor &color)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(contour(p, color.darker(130)));
    p.setBrush(vertical(2, 30, color.lighter(130), color));
    p.drawEllipse(QRectF(2.5, 2.5, 27, 27));
}

void information(QPainter &p)
{
    roundSign(p, QColor(0x2f, 0x74, 0xc9));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(14, 7, 4, 4));
    p.drawRoundedRect(QRectF(14, 13, 4, 12), 1, 1);
}

void done(QPainter &p)
{
    roundSign(p, QColor(0x2e, 0x9a, 0x4a));
    // Round caps and joins keep the thick tick from ending in sharp corners.
    p.setPen(QPen(Qt::white, 3.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    QPainterPath tick;
    tick.moveTo(9, 16.5);
    tick.lineTo(14, 21.5);
    tick.lineTo(23, 11);
    p.drawPath(tick);
}

void lock(QPainter &p)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x6b, 0x73, 0x7e), 3));
    p.setBrush(Qt::NoBrush);
    // The shackle is a closed ring reaching down to 20. The body painted next starts at 13.5 and
    // hides its lower part, leaving the arch.
    p.drawRoundedRect(QRectF(10, 4, 12, 16), 6, 6);
    p.setPen(contour(p, QColor(0x9b, 0x72, 0x12)));
    p.setBrush(vertical(13, 29, QColor(0xf6, 0xd3, 0x6b), QColor(0xd9, 0xa5, 0x2b)));
    p.drawRoundedRect(QRectF(6.5, 13.5, 19, 15), 2, 2);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x5a, 0x41, 0x0a));
    p.drawEllipse(QRectF(14, 17.5, 4, 4));
    p.drawRect(QRectF(15.2, 20, 1.6, 5));
}

// A badge for the lower right corner, painted over another glyph. The arms of the cross are 7
// units long and centred on the disc at (24, 24).
void plus(QPainter &p)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(contour(p, QColor(0x1e, 0x7a, 0x35)));
    p.setBrush(QColor(0x3c, 0xb8, 0x5a));
    p.drawEllipse(QRectF(17.5, 17.5, 13, 13));
    p.setPen(QPen(Qt::white, 2.2));
    p.drawLine(QPointF(24, 20.5), QPointF(24, 27.5));
    p.drawLine(QPointF(20.5, 24), QPointF(27.5, 24));
}

} // namespace

void paintGlyph(QPainter &painter, Glyph glyph, const QRectF &box)
{
    painter.save();
    painter.translate(box.topLeft());
    // Width and height are scaled separately, so a box that is not square stretches the glyph. For
    // a box of 16 x 16 at (5, 4) the scale is 0.5, and the grid's far corner (32, 32) lands on
    // (21, 20).
    painter.scale(box.width() / 32.0, box.height() / 32.0);
    painter.setRenderHint(QPainter::Antialiasing);
    // There is no default: a glyph without a case here paints nothing, so a new one needs its own.
    switch (glyph) {
    case Glyph::Printer:
        officePrinter(painter);
        break;
    case Glyph::FolvanePrinter:
        folvanePrinter(painter);
        break;
    case Glyph::InkjetPrinter:
        inkjet(painter);
        break;
    case Glyph::Copier:
        copier(painter);
        break;
    case Glyph::Fax:
        fax(painter);
        break;
    case Glyph::PrintersFolder:
        folder(painter, false);
        // The move is in grid units, and the scale then applies to what follows. At 0.65 the
        // printer's grid is 20.8 units wide and spans 10 to 30.8, over the folder's lower right.
        painter.translate(10, 11);
        painter.scale(0.65, 0.65);
        officePrinter(painter);
        break;
    case Glyph::Document:
        document(painter, QColor(), QString());
        break;
    case Glyph::PdfDocument:
        document(painter, QColor(0xc6, 0x28, 0x28), QStringLiteral("PDF"));
        break;
    case Glyph::Folder:
        folder(painter, false);
        break;
    case Glyph::OpenFolder:
        folder(painter, true);
        break;
    case Glyph::Desktop:
        desktop(painter);
        break;
    case Glyph::Home:
        home(painter);
        break;
    case Glyph::Drive:
        drive(painter);
        break;
    case Glyph::Writer:
        application(painter, QColor(0x23, 0x8a, 0x6a));
        break;
    case Glyph::Viewer:
        application(painter, QColor(0xb8, 0x32, 0x2a));
        break;
    case Glyph::Save:
        disk(painter);
        break;
    case Glyph::Preview:
        document(painter, QColor(), QString());
        // A grid of 0.75 * 32 = 24 units placed at 8 ends exactly at 32, in the corner.
        painter.translate(8, 8);
        painter.scale(0.75, 0.75);
        magnifier(painter, 0);
        break;
    case Glyph::Undo:
        arrow(painter, true);
        break;
    case Glyph::Redo:
        arrow(painter, false);
        break;
    case Glyph::ZoomIn:
        magnifier(painter, 1);
        break;
    case Glyph::ZoomOut:
        magnifier(painter, -1);
        break;
    case Glyph::PreviousPage:
        pageArrow(painter, true);
        break;
    case Glyph::NextPage:
        pageArrow(painter, false);
        break;
    case Glyph::Information:
        information(painter);
        break;
    case Glyph::Lock:
        lock(painter);
        break;
    case Glyph::Done:
        done(painter);
        break;
    case Glyph::AddPrinter:
        officePrinter(painter);
        plus(painter);
        break;
    case Glyph::Queue:
        document(painter, QColor(), QString());
        // The small printer's grid spans 12 to 31.2 in both directions.
        painter.translate(12, 12);
        painter.scale(0.6, 0.6);
        officePrinter(painter);
        break;
    }
    painter.restore();
}

void paintShareBadge(QPainter &painter, const QRectF &box)
{
    // Sizes are in 24ths of the box's width, and the height is not consulted, so the box should be
    // square. The painter is not scaled, so lengths are multiplied by `unit`: a box 48 wide makes
    // it 2.
    const double unit = box.width() / 24.0;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::white, 1.5 * unit));
    painter.setBrush(
        vertical(box.top(), box.bottom(), QColor(0x4a, 0x90, 0xe2), QColor(0x1f, 0x5c, 0xb0)));
    // Half of the 1.5-unit pen falls outside the ellipse's edge; the inset of 0.75 keeps it within
    // the box.
    painter.drawEllipse(box.adjusted(0.75 * unit, 0.75 * unit, -0.75 * unit, -0.75 * unit));
    // Two people side by side: a head and shoulders each.
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    const double cx = box.center().x();
    const double cy = box.center().y();
    for (double dx : { -4.2 * unit, 4.2 * unit }) {
        painter.drawEllipse(QPointF(cx + dx, cy - 3.2 * unit), 2.8 * unit, 2.8 * unit);
        // Angles count in sixteenths of a degree, so this is the upper half of a circle 9.2 units
        // across. The shoulders start 1.4 units below the head and end flat.
        painter.drawChord(
            QRectF(cx + dx - 4.6 * unit, cy + 1.0 * unit, 9.2 * unit, 9.2 * unit), 0, 180 * 16);
    }
    painter.restore();
}

QPixmap glyphPixmap(Glyph glyph, int size)
{
    QPixmap pixmap(size, size);
    // A new pixmap's contents are undefined, and the glyphs do not cover their whole square, so it
    // has to be cleared first.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    paintGlyph(painter, glyph, QRectF(0, 0, size, size));
    return pixmap;
}

QIcon glyphIcon(Glyph glyph, int size)
{
    // The icon holds this one size only. A widget that shows it larger does not get the glyph
    // drawn afresh, so ask for the size that will be shown.
    return QIcon(glyphPixmap(glyph, size));
}
