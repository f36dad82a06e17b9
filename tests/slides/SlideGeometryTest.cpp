/*
 * Checks by arithmetic on coordinates alone, without loading or drawing a slide, that the pointer
 * positions and outlines written out in the rows fit the rectangles of SlideGeometry. The data
 * functions turn window points into slide points with fromWindow and outline corners into pixel
 * rectangles with box, so the checks compare like with like. Step runs are the exception: they
 * keep their base in window points and convert at each step. The coordinates are literals here, so
 * a lesson that moves its pointer or outline needs its row changed too.
 */
#include "slidedata/SlideGeometry.h"
#include "platform/PointerSprite.h"

#include <QTest>

#include <cmath>

using namespace SlideGeometry;

namespace {

// The lessons move the pointer in window points; the slide's (0, 0) lies at window point (3, 2).
constexpr QPoint fromWindow(int x, int y)
{
    return QPoint(x - 3, y - 2);
}

// An outline drawn in the box (x1, y1)-(x2, y2) covers columns x1 to x2 - 1 and rows y1 to y2 - 1.
constexpr QRect box(int x1, int y1, int x2, int y2)
{
    // QRect takes both corners as inclusive, hence the - 1: box(150, 90, 460, 160) ends at pixel
    // (459, 159) and is 310 wide and 70 high.
    return QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1));
}

// Measures the distance to the four edge pixels. Margin 0 accepts a point on the edge itself;
// margin 2 needs two pixels of the rectangle between the point and each side. A point outside
// gives a negative distance and fails at any margin used here.
bool inside(const QPoint &point, const QRect &rect, int margin)
{
    return point.x() - rect.left() >= margin && rect.right() - point.x() >= margin
        && point.y() - rect.top() >= margin && rect.bottom() - point.y() >= margin;
}

// Inside the ellipse drawn through the box's edge pixels, with a pixel to spare.
bool insideEllipse(const QPoint &point, const QRect &box)
{
    // Dividing by 2.0 keeps the half pixel of an even width. For box(150, 90, 460, 160) the centre
    // is (304.5, 124.5) and the half axes are 309 / 2 - 1 = 153.5 and 69 / 2 - 1 = 33.5. The box
    // must be more than 3 pixels wide and high, or a half axis drops to zero or below.
    const double dx
        = (point.x() - (box.left() + box.right()) / 2.0) / ((box.width() - 1) / 2.0 - 1);
    const double dy
        = (point.y() - (box.top() + box.bottom()) / 2.0) / ((box.height() - 1) / 2.0 - 1);
    return dx * dx + dy * dy <= 1.0;
}

// Prints the inclusive corners, so box(30, 180, 450, 232) reads "(30, 180)-(449, 231)" in a
// failure message.
QByteArray describe(const QRect &r)
{
    return QStringLiteral("(%1, %2)-(%3, %4)")
        .arg(r.left())
        .arg(r.top())
        .arg(r.right())
        .arg(r.bottom())
        .toLatin1();
}

enum class Outline { Ellipse, Rectangle };

} // namespace

// Qt Test runs a slot once for each row of the slot of the same name ending in _data, or just once
// where there is none. QFETCH finds a column by its name and type, so both must match the
// addColumn call.
class SlideGeometryTest : public QObject
{
    Q_OBJECT

private slots:
    void pointerEndsOnItsControl_data();
    void pointerEndsOnItsControl();
    void stepRunsEndOnTheNextTab_data();
    void stepRunsEndOnTheNextTab();
    void outlinesEncloseTheirSubject_data();
    void outlinesEncloseTheirSubject();
    void sharingOutlineSitsEvenly();
    void ellipsePassesClear_data();
    void ellipsePassesClear();
    void restingPointerLiesOnEmptySpace_data();
    void restingPointerLiesOnEmptySpace();
    void handLeavesLabelsReadable_data();
    void handLeavesLabelsReadable();
};

void SlideGeometryTest::pointerEndsOnItsControl_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QRect>("control");
    const auto row = [](const char *slide, const char *control, QPoint point, const QRect &rect) {
        // The row's name shows the converted point: window (350, 135) appears as (347, 133).
        QTest::addRow("%s: %s under (%d, %d)", slide, control, point.x(), point.y())
            << point << rect;
    };
    row("1.bmp", "Folvane printer", fromWindow(350, 135), Printers::folvaneTile);
    row("2.bmp", "Printing Preferences item", fromWindow(450, 205),
        PrinterMenu::printingPreferencesItem);
    row("3.bmp", "Properties item", fromWindow(500, 410), PrinterMenu::propertiesItem);
    row("5.bmp", "Sharing tab", fromWindow(100, 55), Properties::sharingTab);
    row("5.bmp", "OK button", fromWindow(420, 510), Properties::okButton);
    row("10.bmp", "File menu", fromWindow(30, 45), Writer::fileMenuTitle);
    row("11.bmp", "Print item", fromWindow(100, 260), Writer::printItem);
    row("12.bmp", "Folvane printer", fromWindow(370, 195), Print::folvaneItem);
    row("12.bmp", "Preferences button", fromWindow(350, 474), Print::preferencesButton);
    row("12.bmp", "Print button", fromWindow(350, 480), Print::printButton);
    row("G.bmp", "OK button", fromWindow(400, 510), Preferences::okButton);
    row("14.bmp", "folder box", fromWindow(200, 470), Save::folderBox);
    row("14.bmp", "Save button", fromWindow(510, 370), Save::saveButton);
    row("15.bmp", "chosen folder", fromWindow(290, 400), Save::chosenFolder);
}

void SlideGeometryTest::pointerEndsOnItsControl()
{
    QFETCH(QPoint, point);
    QFETCH(QRect, control);
    QVERIFY2(inside(point, control, 2), "less than 2 pixels inside " + describe(control));
}

void SlideGeometryTest::stepRunsEndOnTheNextTab_data()
{
    QTest::addColumn<QPoint>("base");
    QTest::addColumn<int>("steps");
    // The tab under each point the run visits, in order.
    QTest::addColumn<QList<QRect>>("tabs");
    // The base itself is not visited: the first point lies 10 pixels to its right. "A.bmp" with
    // base 0 and 6 steps visits window x 10 to 60, which is slide x 7 to 57, and only the last
    // point is on the second tab.
    const auto row = [](const char *slide, QPoint base, int steps, const QList<QRect> &tabs) {
        const QPoint last = fromWindow(base.x() + 10 * steps, base.y());
        QTest::addRow("%s: steps to (%d, %d)", slide, last.x(), last.y()) << base << steps << tabs;
    };
    const auto &t = Preferences::tabs;
    const QRect &general = Properties::generalTab;
    row("4.bmp", QPoint(0, 55), 10,
        { general, general, general, general, general, general, general, general, general,
            Properties::sharingTab });
    row("A.bmp", QPoint(0, 50), 6, { t[0], t[0], t[0], t[0], t[0], t[1] });
    row("B.bmp", QPoint(60, 50), 6, { t[1], t[1], t[1], t[1], t[1], t[2] });
    row("C.bmp", QPoint(120, 50), 6, { t[2], t[2], t[2], t[2], t[2], t[3] });
    row("D.bmp", QPoint(180, 50), 4, { t[3], t[3], t[3], t[4] });
    row("E.bmp", QPoint(220, 50), 4, { t[4], t[4], t[4], t[5] });
    // This run starts to the left of where the one on "E.bmp" ended, so its first point, slide x
    // 247, is expected on t[4] again.
    row("F.bmp", QPoint(240, 50), 6, { t[4], t[5], t[5], t[5], t[5], t[6] });
}

void SlideGeometryTest::stepRunsEndOnTheNextTab()
{
    QFETCH(QPoint, base);
    QFETCH(int, steps);
    QFETCH(QList<QRect>, tabs);
    // Keeps tabs.at() below in range, and rejects a row that lists more tabs than the run visits.
    QCOMPARE(tabs.size(), steps);
    for (int step = 1; step <= steps; ++step) {
        const QPoint point = fromWindow(base.x() + 10 * step, base.y());
        const QRect &tab = tabs.at(step - 1);
        // Points along the way may touch a tab's edge pixel; the last one must lie as deep as a
        // pointer that ends on its control.
        const int margin = step == steps ? 2 : 0;
        QVERIFY2(inside(point, tab, margin),
            QByteArray::number(point.x()) + " is not on the tab at " + describe(tab));
    }
}

void SlideGeometryTest::outlinesEncloseTheirSubject_data()
{
    QTest::addColumn<Outline>("shape");
    QTest::addColumn<QRect>("outline");
    QTest::addColumn<QRect>("subject");
    QTest::newRow("1.bmp: ellipse (150, 90)-(460, 160) around the Folvane printer")
        << Outline::Ellipse << box(150, 90, 460, 160) << Printers::folvaneTile;
    QTest::newRow("12.bmp: ellipse (328, 155)-(428, 245) around the Folvane printer")
        << Outline::Ellipse << box(328, 155, 428, 245) << Print::folvaneItem;
    QTest::newRow("5.bmp: rectangle (30, 180)-(450, 232) around the sharing choice")
        << Outline::Rectangle << box(30, 180, 450, 232) << Properties::sharingSubject;
}

void SlideGeometryTest::outlinesEncloseTheirSubject()
{
    QFETCH(Outline, shape);
    QFETCH(QRect, outline);
    QFETCH(QRect, subject);
    if (shape == Outline::Rectangle) {
        // The outline's own pixels are taken off first: (30, 180)-(449, 231) leaves (31,
        // 181)-(448, 230), and the subject may fill that completely.
        QVERIFY2(outline.adjusted(1, 1, -1, -1).contains(subject),
            describe(subject) + " crosses the outline");
        return;
    }
    // An ellipse is convex, so a rectangle whose four corners lie inside it lies inside as a
    // whole.
    for (const QPoint &corner :
        { subject.topLeft(), subject.topRight(), subject.bottomLeft(), subject.bottomRight() })
        QVERIFY2(insideEllipse(corner, outline), describe(subject) + " crosses the outline");
}

// The sharing choice starts as far inside the outline on 5.bmp as the share name ends inside it,
// so that the outline sits evenly around what it marks.
void SlideGeometryTest::sharingOutlineSitsEvenly()
{
    const QRect outline = box(30, 180, 450, 232);
    const QRect &subject = Properties::sharingSubject;
    // Both gaps run between inclusive edge pixels. With the outline at columns 30 to 449, a
    // subject starting at column 40 would have to end at column 439.
    QCOMPARE(outline.right() - subject.right(), subject.left() - outline.left());
}

void SlideGeometryTest::ellipsePassesClear_data()
{
    QTest::addColumn<QRect>("outline");
    QTest::addColumn<QRect>("neighbour");
    const QRect around = box(150, 90, 460, 160);
    QTest::newRow("1.bmp: the task pane") << around << Printers::taskPane;
    QTest::newRow("1.bmp: \"PDF printers (1)\"") << around << Printers::pdfHeading;
    QTest::newRow("1.bmp: \"Office printers (3)\"") << around << Printers::officeHeading;
}

// The ellipse's outline keeps at least 3 pixels from what lies beside what it marks.
void SlideGeometryTest::ellipsePassesClear()
{
    QFETCH(QRect, outline);
    QFETCH(QRect, neighbour);
    // QRectF takes the box as an area rather than as pixels: 150 to 460 by 90 to 160 has its
    // centre at (305, 125) and radii 155 and 35.
    const QPointF centre = QRectF(outline).center();
    const double rx = outline.width() / 2.0;
    const double ry = outline.height() / 2.0;
    const QRectF keepOut = QRectF(neighbour).adjusted(-3, -3, 3, 3);
    // Steps of a tenth of a degree leave less than 0.3 pixels between neighbouring samples at a
    // radius of 155, too little to step over a neighbour grown by 3 pixels on each side.
    for (int i = 0; i < 3600; ++i) {
        const double angle = i * M_PI / 1800;
        const QPointF point(centre.x() + rx * std::cos(angle), centre.y() + ry * std::sin(angle));
        QVERIFY2(!keepOut.contains(point),
            describe(outline) + " passes within 3 pixels of " + describe(neighbour));
    }
}

void SlideGeometryTest::restingPointerLiesOnEmptySpace_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QRect>("emptySpace");
    const auto row = [](const char *slide, QPoint point, const QRect &space) {
        QTest::addRow("%s: pointer rests at (%d, %d)", slide, point.x(), point.y())
            << point << space;
    };
    row("0.bmp", fromWindow(420, 510), Printers::quietArea);
    row("1.bmp", fromWindow(420, 510), Printers::quietArea);
    row("1.bmp", fromWindow(400, 510), Printers::quietArea);
    row("10.bmp", fromWindow(510, 370), Page::pointerRest);
    row("16.bmp", fromWindow(510, 370), Page::pointerRest);
    row("18.bmp", fromWindow(510, 370), Page::pointerRest);
}

// The pointer rests at least its own half width away from anything drawn.
void SlideGeometryTest::restingPointerLiesOnEmptySpace()
{
    QFETCH(QPoint, point);
    QFETCH(QRect, emptySpace);
    QVERIFY2(inside(point, emptySpace, 8), "less than 8 pixels inside " + describe(emptySpace));
}

void SlideGeometryTest::handLeavesLabelsReadable_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QRect>("label");
    const auto row = [](const char *slide, const char *label, QPoint point, const QRect &rect) {
        QTest::addRow("%s: %s beside the hand at (%d, %d)", slide, label, point.x(), point.y())
            << point << rect;
    };
    // The two lower positions are 6 pixels apart, one on each button, so the hand is checked
    // against both buttons' labels at both.
    row("12.bmp", "Folvane", fromWindow(370, 195), Print::folvaneName);
    row("12.bmp", "Preferences...", fromWindow(350, 474), Print::preferencesLabel);
    row("12.bmp", "Print", fromWindow(350, 474), Print::printLabel);
    row("12.bmp", "Preferences...", fromWindow(350, 480), Print::preferencesLabel);
    row("12.bmp", "Print", fromWindow(350, 480), Print::printLabel);
}

// The pointing hand covers none of the labels near where it rests, with a pixel to spare.
void SlideGeometryTest::handLeavesLabelsReadable()
{
    QFETCH(QPoint, point);
    QFETCH(QRect, label);
    // The grown rectangle also meets a label that merely touches the hand, so at least one free
    // pixel has to remain between them.
    const QRect hand = pointerBounds(PointerShape::Hand, point).adjusted(-1, -1, 1, 1);
    QVERIFY2(!hand.intersects(label), describe(hand) + " covers " + describe(label));
}

// Supplies main(). The moc file is included after it because the Q_OBJECT class is declared in a
// source file, not in a header.
QTEST_MAIN(SlideGeometryTest)
#include "SlideGeometryTest.moc"
