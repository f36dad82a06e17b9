/*
 * Drives the form's pointer movements through FormProbe and checks what RecordingDesktop recorded:
 * placements, waits and their order. The data-driven tests compare window points through
 * visited(), which converts the recorded screen points back. The total of the recorded waits is
 * compared with a formula on the step count, so timing is checked without a clock. Other tests
 * look at the cursor shape during and after a movement, and at a window that moves between two
 * calls.
 */
#include "GlidePath.h"
#include "platform/Application.h"
#include "primitives/CursorMotion.h"
#include "support/Fixtures.h"
#include "support/RecordingDesktop.h"

#include <QtTest>

using namespace std::chrono_literals;
using Positions = QList<QPoint>;

// Moving the pointer: where it goes, in which order, with which waits, and its shape.
class TestCursor : public WindowTest
{
    Q_OBJECT
public:
    // The window sits away from the screen's origin, so screen and window points differ and mixing
    // them up fails the comparisons.
    TestCursor()
        : WindowTest(QPoint(37, 21))
    { }

private slots:
    void glide_data();
    void glide();
    void glideWaitsBetweenPlacementsOnly();
    void longGlideNeedsNoTable();
    void steps_data();
    void steps();
    void glideLeavesTheHandOverTheWindowOnly();
    void positionsFollowAMovedWindow();

private:
    // Window points the desktop saw, relative to the window.
    Positions visited() const;
};

// Subtracts the window's present position from every recorded point, so the result is right only
// if the window has not moved since the first placement.
Positions TestCursor::visited() const
{
    Positions positions;
    for (QPoint screen : m_desktop->placements())
        positions.append(screen - m_form->pos());
    return positions;
}

void TestCursor::glide_data()
{
    QTest::addColumn<QPoint>("start");
    QTest::addColumn<QPoint>("target");
    QTest::addColumn<int>("steps");
    QTest::addColumn<Positions>("expected"); // all placements, target last

    QTest::newRow("target below right: path grows from the corner, halves to even")
        << QPoint(10, 10) << QPoint(350, 135) << 20 << firstGlidePath();
    // With the target not left of the start, point i of n is target * i / n and the start plays no
    // part: (40, 60) in 4 steps begins at (10, 15).
    QTest::newRow("start equals target: still grows from the corner") << QPoint(40,
        60) << QPoint(40, 60) << 4 << Positions { { 10, 15 }, { 20, 30 }, { 30, 45 }, { 40, 60 } };
    // Here the start is scaled down instead: (80, 40) times 4/4, 3/4 and 2/4. The last placement
    // is the target itself, not the (20, 10) that 1/4 would give.
    QTest::newRow("target left but below: shrinks toward the corner, then jumps") << QPoint(80,
        40) << QPoint(20, 90) << 4 << Positions { { 80, 40 }, { 60, 30 }, { 40, 20 }, { 20, 90 } };
    QTest::newRow("one step: straight to the target")
        << QPoint(0, 0) << QPoint(5, 7) << 1 << Positions { { 5, 7 } };
    QTest::newRow("no steps: straight to the target")
        << QPoint(9, 9) << QPoint(5, 7) << 0 << Positions { { 5, 7 } };
    // Zero or negative steps still place the pointer once, on the target.
    QTest::newRow("negative steps: straight to the target")
        << QPoint(9, 9) << QPoint(5, 7) << -3 << Positions { { 5, 7 } };
}

void TestCursor::glide()
{
    QFETCH(QPoint, start);
    QFETCH(QPoint, target);
    QFETCH(int, steps);
    QFETCH(Positions, expected);
    FormProbe(*m_form).GlideCursor(start.x(), start.y(), target.x(), target.y(), steps);
    QCOMPARE(visited(), expected);
    // One wait fewer than placements: 20 steps give 950 ms. qMax keeps the total at 0 for zero and
    // negative steps.
    QCOMPARE(m_desktop->totalSleep(), std::chrono::milliseconds(50 * qMax(0, steps - 1)));
}

// The worked example of the lesson that starts from (300, 300) toward the top-left corner.
void TestCursor::glideWaitsBetweenPlacementsOnly()
{
    FormProbe(*m_form).GlideCursor(300, 300, 30, 45, 40);
    const Positions positions = visited();
    QCOMPARE(positions.size(), 40);
    // Each step takes 7.5 off both coordinates, and halves round to even: 292.5 becomes 292, but
    // 277.5 becomes 278.
    QCOMPARE(positions.mid(0, 7),
        (Positions { { 300, 300 }, { 292, 292 }, { 285, 285 }, { 278, 278 }, { 270, 270 },
            { 262, 262 }, { 255, 255 } }));
    QCOMPARE(positions.mid(36), (Positions { { 30, 30 }, { 22, 22 }, { 15, 15 }, { 30, 45 } }));
    // The fortieth scaled point would be 7.5, rounded to 8; the target takes its place.
    QVERIFY(!positions.contains(QPoint(8, 8)));
    // place, wait, place, wait, ... place: the target comes last and nothing is waited after it.
    const auto &events = m_desktop->events;
    // 40 placements and the 39 waits between them.
    QCOMPARE(events.size(), 79);
    for (int i = 0; i < events.size(); ++i) {
        QCOMPARE(events[i].kind,
            i % 2 == 0 ? RecordingDesktop::Event::Place : RecordingDesktop::Event::Sleep);
        if (i % 2)
            QCOMPARE(events[i].duration, 50ms);
    }
}

void TestCursor::longGlideNeedsNoTable()
{
    FormProbe(*m_form).GlideCursor(0, 0, 600, 450, 400);
    const Positions positions = visited();
    QCOMPARE(positions.size(), 400);
    QCOMPARE(positions.first(), QPoint(2, 1)); // 1.5 and 1.125
    QCOMPARE(positions.at(398), QPoint(598, 449)); // 598.5 and 448.875
    QCOMPARE(positions.last(), QPoint(600, 450));
    // The product 2000000000 * 1000 does not fit in 32 bits, so the scaling must not be done in
    // int.
    QCOMPARE(glidePosition({ 2000000000, 0 }, { 0, 0 }, 1000, 1), QPoint(2000000000, 0));
}

void TestCursor::steps_data()
{
    QTest::addColumn<bool>("right");
    QTest::addColumn<QPoint>("base");
    QTest::addColumn<int>("steps");
    QTest::addColumn<Positions>("expected");
    QTest::newRow("right from (0, 50): never the base point")
        << true << QPoint(0, 50) << 6
        << Positions { { 10, 50 }, { 20, 50 }, { 30, 50 }, { 40, 50 }, { 50, 50 }, { 60, 50 } };
    // From 390 down to 200 by tens makes twenty points; like the row to the right, it leaves out
    // the base point.
    Positions left;
    for (int x = 390; x >= 200; x -= 10)
        left.append({ x, 470 });
    QTest::newRow("left from (400, 470), twenty steps") << false << QPoint(400, 470) << 20 << left;
    QTest::newRow("no steps") << true << QPoint(0, 50) << 0 << Positions {};
    // Unlike a glide, a stepped movement without steps places nothing and waits for nothing.
    QTest::newRow("negative steps") << false << QPoint(0, 50) << -2 << Positions {};
}

void TestCursor::steps()
{
    QFETCH(bool, right);
    QFETCH(QPoint, base);
    QFETCH(int, steps);
    QFETCH(Positions, expected);
    FormProbe probe(*m_form);
    m_form->setCursor(Qt::PointingHandCursor);
    if (right)
        probe.StepCursorRight(base.x(), base.y(), steps);
    else
        probe.StepCursorLeft(base.x(), base.y(), steps);
    QCOMPARE(visited(), expected);
    // A wait of 150 ms follows every placement, the last one included.
    QCOMPARE(m_desktop->totalSleep(), std::chrono::milliseconds(150 * expected.size()));
    // last() must not be called on an empty list, which the rows without steps would leave.
    if (!expected.isEmpty())
        QCOMPARE(m_desktop->events.last().kind, RecordingDesktop::Event::Sleep);
    QCOMPARE(m_form->cursor().shape(), Qt::PointingHandCursor);
}

void TestCursor::glideLeavesTheHandOverTheWindowOnly()
{
    // A shape the test does not expect, so the comparison fails if no wait ever runs the callback.
    Qt::CursorShape shapeWhileMoving = Qt::BlankCursor;
    m_form->setCursor(Qt::PointingHandCursor);
    m_desktop->onSleep = [&] { shapeWhileMoving = m_form->cursor().shape(); };
    FormProbe(*m_form).GlideCursor(10, 10, 350, 135, 20);
    QCOMPARE(shapeWhileMoving, Qt::ArrowCursor);
    QCOMPARE(m_form->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(m_form->Image1->cursor().shape(), Qt::PointingHandCursor);
    // A child widget without a cursor of its own shows its parent's; the buttons must keep the
    // arrow while the form has the hand.
    for (QPushButton *button : { m_form->Button1, m_form->Button3, m_form->Button4 })
        QCOMPARE(button->cursor().shape(), Qt::ArrowCursor);
}

void TestCursor::positionsFollowAMovedWindow()
{
    FormProbe probe(*m_form);
    probe.StepCursorRight(0, 50, 1);
    m_form->move(200, 100);
    probe.StepCursorRight(0, 50, 1);
    // Compares screen points, since visited() would subtract the new position from both. The same
    // window point (10, 50) gives (47, 71) at (37, 21) and (210, 150) at (200, 100).
    QCOMPARE(m_desktop->placements(), (Positions { { 47, 71 }, { 210, 150 } }));
}

QTEST_MAIN(TestCursor)
#include "tst_cursor.moc"
