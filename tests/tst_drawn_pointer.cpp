#include "lessons/LessonPlan.h"
#include "platform/Application.h"
#include "platform/DrawnPointer.h"
#include "support/Fixtures.h"
#include "support/RecordingDesktop.h"

#include <QPainter>
#include <QtTest>

using namespace std::chrono_literals;

// The pointer drawn where the system pointer cannot be placed: the same places, moments and shapes
// as the system pointer, on the screen at once, above everything, leaving nothing behind.
class TestDrawnPointer : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void followsTheLessonAsTheSystemPointerWould();
    void hotSpotLandsOnTheTarget_data();
    void hotSpotLandsOnTheTarget();
    void staysAboveAnOutlineAndLeavesNothingBehind();
    void restsAfterTheLessonUntilTheRealPointerMoves();
    void givesWayWhileTheLessonIsPaused();
    void choiceOfPointer_data();
    void choiceOfPointer();
};

namespace {

// Forwards each placement to another pointer, then reports it.
class ProbePointer : public Pointer
{
public:
    ProbePointer(Pointer &target, std::function<void()> placed)
        : m_target(target)
        , m_placed(std::move(placed))
    { }
    void place(QPoint screenPos) override
    {
        m_target.place(screenPos);
        m_placed();
    }

private:
    Pointer &m_target;
    std::function<void()> m_placed;
};

// What the viewer sees of the pointer at one moment of a lesson.
struct Sighting
{
    std::chrono::milliseconds at;
    bool placing; // at a placement; otherwise at the start of a wait
    QPoint position; // window point
    PointerShape shape;

    bool operator==(const Sighting &) const = default;
};

QString describe(const Sighting &s)
{
    return QStringLiteral("%1 ms %2 (%3, %4) %5")
        .arg(s.at.count())
        .arg(s.placing ? "place" : "wait")
        .arg(s.position.x())
        .arg(s.position.y())
        .arg(s.shape == PointerShape::Hand ? "hand" : "arrow");
}

// The first sighting where `seen` and `expected` part.
QString firstDifference(const QList<Sighting> &seen, const QList<Sighting> &expected)
{
    for (qsizetype i = 0; i < std::min(seen.size(), expected.size()); ++i) {
        if (seen[i] != expected[i])
            return QStringLiteral("seen %1, expected %2")
                .arg(describe(seen[i]), describe(expected[i]));
    }
    return QStringLiteral("%1 sightings, expected %2").arg(seen.size()).arg(expected.size());
}

} // namespace

void TestDrawnPointer::initTestCase()
{
    Application::initialize(QStringLiteral("Folvane Tutorial"));
}

void TestDrawnPointer::init()
{
    writeFixtureSlides();
}

void TestDrawnPointer::cleanup()
{
    QCursor::setPos(0, 0);
}

// What the screen must show in the sprite's box: the picture in memory, outlines and texts
// included, with the sprite over it; and everywhere else what a fresh rendering of the window
// shows, so that no pixel of an earlier place or shape is left.
static void verifyScreen(TForm1 &form, const DrawnPointer &pointer)
{
    const QImage screen = onScreen(&form);
    QCOMPARE(screen, form.grab().toImage().convertToFormat(QImage::Format_RGB32));
    QVERIFY(pointer.hotSpot());
    QImage expected = form.Image1->picture().convertToFormat(QImage::Format_RGB32);
    {
        QPainter painter(&expected);
        painter.translate(-form.Image1->pos());
        paintPointer(painter, pointer.shape(), *pointer.hotSpot());
    }
    const QRect box = pointerBounds(pointer.shape(), *pointer.hotSpot());
    QCOMPARE(screen.copy(box), expected.copy(box.translated(-form.Image1->pos())));
    // The system pointer is hidden over the window; the buttons keep their arrow.
    QCOMPARE(form.cursor().shape(), Qt::BlankCursor);
    QCOMPARE(form.Button3->cursor().shape(), Qt::ArrowCursor);
}

// The Printer Properties lesson played twice: once with the system pointer as the reference, then
// with the drawn one, each seen at every placement and at the start of every wait.
void TestDrawnPointer::followsTheLessonAsTheSystemPointerWould()
{
    QList<Sighting> reference;
    {
        RecordingDesktop desktop;
        const auto form = shownWindow(desktop, QPoint(20, 30));
        QVERIFY(form);
        SystemPointer system;
        const auto seen = [&](bool placing) {
            reference.append({ desktop.now, placing, form->mapFromGlobal(QCursor::pos()),
                pointerShapeOver(*form) });
        };
        ProbePointer probe(system, [&] { seen(true); });
        desktop.pointer = &probe;
        desktop.onSleep = [&] { seen(false); };
        lessonButton(*form, QStringLiteral("Printer Properties"))->click();
    }
    QCOMPARE(std::count_if(
                 reference.cbegin(), reference.cend(), [](const Sighting &s) { return s.placing; }),
        70);
    QCursor::setPos(0, 0);

    QList<Sighting> drawn;
    RecordingDesktop desktop;
    const auto form = shownWindow(desktop, QPoint(20, 30));
    QVERIFY(form);
    auto *pointer = new DrawnPointer(*form);
    const auto seen = [&](bool placing) {
        if (QTest::currentTestFailed())
            return; // one failure says it all
        drawn.append({ desktop.now, placing, *pointer->hotSpot(), pointer->shape() });
        verifyScreen(*form, *pointer);
    };
    ProbePointer probe(*pointer, [&] { seen(true); });
    desktop.pointer = &probe;
    desktop.onSleep = [&] { seen(false); };
    lessonButton(*form, QStringLiteral("Printer Properties"))->click();
    QVERIFY2(drawn == reference, qPrintable(firstDifference(drawn, reference)));
    // The system pointer was never asked to move.
    QCOMPARE(QCursor::pos(), QPoint(0, 0));
}

void TestDrawnPointer::hotSpotLandsOnTheTarget_data()
{
    QTest::addColumn<int>("steps");
    QTest::addColumn<bool>("hand");
    QTest::newRow("on the way: the arrow's tip") << 20 << false;
    QTest::newRow("at the target: the hand's fingertip") << 20 << true;
    QTest::newRow("one step: straight to the target, then the hand") << 1 << true;
}

// The pixel a click would land on is the sprite's hot spot, whatever the shape: dark, with only
// the slide above it.
void TestDrawnPointer::hotSpotLandsOnTheTarget()
{
    QFETCH(int, steps);
    QFETCH(bool, hand);
    RecordingDesktop desktop;
    const auto form = shownWindow(desktop, QPoint(20, 30));
    QVERIFY(form);
    desktop.pointer = new DrawnPointer(*form);
    FormProbe(*form).ShowSlide(QStringLiteral("1.bmp"));
    QPoint seen;
    QImage screen;
    desktop.onSleep = [&] {
        if (!hand && desktop.now == 500ms) {
            seen = desktop.placements().last() - form->pos();
            screen = onScreen(form.get());
        }
    };
    const QPoint target(350, 135);
    FormProbe(*form).GlideCursor(10, 10, target.x(), target.y(), steps);
    if (hand) {
        seen = target;
        screen = onScreen(form.get());
    }
    QVERIFY(!screen.isNull());
    QVERIFY2(qGray(screen.pixel(seen)) < 64, "the hot spot's pixel is not the sprite's outline");
    const QRgb slide = fixtureColor(QStringLiteral("1.bmp"));
    for (int x = seen.x() - 20; x <= seen.x() + 20; ++x)
        QCOMPARE(screen.pixel(x, seen.y() - 1), slide);
    // The arrow's tip is its leftmost pixel; the hand's fingers reach left of the fingertip.
    bool leftOfHotSpot = false;
    for (int y = seen.y(); y < seen.y() + 24; ++y)
        leftOfHotSpot |= screen.pixel(seen.x() - 3, y) != slide;
    QCOMPARE(leftOfHotSpot, hand);
}

// An outline blinked right under the pointer and the slide reloaded to erase it: the sprite stays
// whole above the outline, and no pixel of it is left where it was.
void TestDrawnPointer::staysAboveAnOutlineAndLeavesNothingBehind()
{
    RecordingDesktop desktop;
    const auto form = shownWindow(desktop, QPoint(20, 30));
    QVERIFY(form);
    auto *pointer = new DrawnPointer(*form);
    desktop.pointer = pointer;
    FormProbe probe(*form);
    probe.ShowSlide(QStringLiteral("1.bmp"));
    // The ellipse's left end, slide (100, 150), is window (103, 152): under the hand's palm.
    probe.GlideCursor(10, 10, 100, 145, 2);
    int redUnderTheSprite = 0;
    desktop.onSleep = [&] {
        if (QTest::currentTestFailed())
            return;
        verifyScreen(*form, *pointer);
        const QRect box = pointerBounds(PointerShape::Hand, { 100, 145 });
        const QImage picture = form->Image1->picture();
        for (int y = box.top(); y <= box.bottom(); ++y) {
            for (int x = box.left(); x <= box.right(); ++x)
                redUnderTheSprite
                    += picture.pixel(QPoint(x, y) - form->Image1->pos()) == qRgb(255, 0, 0);
        }
    };
    probe.BlinkEllipse(100, 100, 300, 200, QStringLiteral("1.bmp"));
    QVERIFY(redUnderTheSprite > 0);
    // The pointer moves on: its old place shows the slide alone.
    probe.GlideCursor(10, 10, 400, 300, 2);
    verifyScreen(*form, *pointer);
    const QImage screen = onScreen(form.get());
    const QRect old = pointerBounds(PointerShape::Hand, { 100, 145 });
    QCOMPARE(screen.copy(old),
        form->Image1->picture()
            .copy(old.translated(-form->Image1->pos()))
            .convertToFormat(QImage::Format_RGB32));
}

// After the lesson the drawn pointer rests on its last target; movements of the real pointer made
// while the lesson pumps its events do not end that, but the first one after it does: the drawn
// pointer goes and the real one shows the window's pointer shape again.
void TestDrawnPointer::restsAfterTheLessonUntilTheRealPointerMoves()
{
    RecordingDesktop desktop;
    const auto form = shownWindow(desktop, QPoint(20, 30));
    QVERIFY(form);
    auto *pointer = new DrawnPointer(*form);
    desktop.pointer = pointer;
    QVERIFY(!pointer->isVisible());
    int pumps = 0, shownAfterMoves = 0;
    desktop.onPump = [&] {
        QTest::mouseMove(form->windowHandle(), QPoint(200 + pumps, 300));
        ++pumps;
        shownAfterMoves += pointer->hotSpot() && pointer->isVisible();
    };
    lessonButton(*form, QStringLiteral("Printer Properties"))->click();
    QCOMPARE(pumps, 6);
    QCOMPARE(shownAfterMoves, pumps);
    QVERIFY(form->Button1->isVisible());

    // Back from the lesson, the event loop waits for input: the pointer still rests.
    QEventLoop idle;
    QTimer::singleShot(20ms, &idle, &QEventLoop::quit);
    idle.exec();
    QCOMPARE(pointer->hotSpot(), std::optional<QPoint>(QPoint(420, 510)));
    QCOMPARE(pointer->shape(), PointerShape::Hand);
    verifyScreen(*form, *pointer);

    const QRect rested = pointerBounds(PointerShape::Hand, { 420, 510 });
    const QImage restingHand = onScreen(form.get()).copy(rested);
    QTest::mouseMove(form->windowHandle(), QPoint(100, 100));
    QCOMPARE(pointer->hotSpot(), std::nullopt);
    QVERIFY(!pointer->isVisible());
    QTRY_COMPARE(
        onScreen(form.get()), form->grab().toImage().convertToFormat(QImage::Format_RGB32));
    QCOMPARE(onScreen(form.get()).copy(rested),
        form->Image1->picture()
            .copy(rested.translated(-form->Image1->pos()))
            .convertToFormat(QImage::Format_RGB32));
    // The system pointer takes the same hand: its picture, laid on the window at its hot spot
    // where the drawn hand rested, shows what the drawn hand showed.
    const QCursor cursor = form->cursor();
    QCOMPARE(cursor.shape(), Qt::BitmapCursor);
    QImage systemHand = onScreen(form.get());
    QPainter(&systemHand).drawPixmap(QPoint(420, 510) - cursor.hotSpot(), cursor.pixmap());
    QCOMPARE(systemHand.copy(rested), restingHand);

    // The next lesson brings it back, and hides the system pointer again.
    desktop.onPump = nullptr;
    form->Button1->click();
    lessonButton(*form, QStringLiteral("Printer Properties"))->click();
    QCOMPARE(pointer->hotSpot(), std::optional<QPoint>(QPoint(420, 510)));
    QCoreApplication::processEvents(); // Back shows at the next paint
    verifyScreen(*form, *pointer);

    // A practice started with the mouse still (by its key): the resting hand gives way to the
    // system pointer at once, and nothing is drawn until the lesson shows the way.
    std::optional<bool> drawnAtFirstWait;
    std::optional<Qt::CursorShape> systemPointerAtFirstWait;
    // The way shown as soon as asked for: the pointer is the learner's again once it has reached
    // the target.
    const QList<LessonPlan::ClickEnd> &ends
        = planOf(*lessonByTitle("Printer Properties")).clickEnds;
    qsizetype ways = 0;
    QStringList keptAfterTheWay;
    desktop.onSleep = [&] {
        if (ways > 0 && pointer->hotSpot() == ends[ways - 1].point)
            keptAfterTheWay.append(QString::number(desktop.now.count()));
        if (FormProbe(*form).player().asking()) {
            ++ways;
            QTest::keyClick(form->Image1, Qt::Key_H);
        }
        if (drawnAtFirstWait)
            return;
        drawnAtFirstWait = pointer->isVisible() || pointer->hotSpot();
        systemPointerAtFirstWait = form->cursor().shape();
    };
    auto *tryItYourself = form->findChild<QPushButton *>(QStringLiteral("TryItYourself"));
    QVERIFY(tryItYourself && tryItYourself->isVisible());
    tryItYourself->click();
    QCOMPARE(drawnAtFirstWait, std::optional<bool>(false));
    QCOMPARE(ways, ends.size());
    QCOMPARE(keptAfterTheWay, QStringList());
    QVERIFY(systemPointerAtFirstWait && *systemPointerAtFirstWait != Qt::BlankCursor);
}

// Paused, the lesson lets the learner have the pointer: the drawn one gives way to the system
// pointer, whatever the learner does with it, until the lesson goes on and draws it again where
// the lesson had it.
void TestDrawnPointer::givesWayWhileTheLessonIsPaused()
{
    RecordingDesktop desktop;
    const auto form = shownWindow(desktop, QPoint(20, 30));
    QVERIFY(form);
    auto *pointer = new DrawnPointer(*form);
    desktop.pointer = pointer;
    enum { Playing, Paused, Resumed } phase = Playing;
    std::chrono::milliseconds resumeAt { 0 };
    std::optional<QPoint> heldAt, drawnAfterResume;
    QStringList drawnWhilePaused;
    int learnersMoves = 0;
    desktop.onSleep = [&] {
        if (phase == Playing && pointer->hotSpot() && desktop.now >= 500ms) {
            phase = Paused;
            heldAt = pointer->hotSpot();
            resumeAt = desktop.now + 300ms;
            QTest::keyClick(form->focusWidget(), Qt::Key_Space);
        } else if (phase == Paused) {
            if (pointer->hotSpot() || pointer->isVisible()
                || form->cursor().shape() == Qt::BlankCursor)
                drawnWhilePaused.append(QString::number(desktop.now.count()));
            QTest::mouseMove(form->windowHandle(), QPoint(100 + learnersMoves++, 100));
            if (desktop.now >= resumeAt) {
                phase = Resumed;
                QTest::keyClick(form->focusWidget(), Qt::Key_Space);
            }
        } else if (phase == Resumed && !drawnAfterResume) {
            drawnAfterResume = pointer->hotSpot();
        }
    };
    lessonButton(*form, QStringLiteral("Printer Properties"))->click();

    QCOMPARE(phase, Resumed);
    QVERIFY(learnersMoves > 1);
    QCOMPARE(drawnWhilePaused, QStringList());
    QVERIFY(heldAt);
    QCOMPARE(drawnAfterResume, heldAt);
    QCOMPARE(pointer->hotSpot(), std::optional<QPoint>(QPoint(420, 510)));
}

void TestDrawnPointer::choiceOfPointer_data()
{
    QTest::addColumn<QString>("platform");
    QTest::addColumn<bool>("extension"); // the X server's XWAYLAND extension
    QTest::addColumn<QStringList>("outputs"); // its RandR outputs
    QTest::addColumn<bool>("system");
    QTest::newRow("Xvfb") << "xcb" << false << QStringList { "screen" } << true;
    QTest::newRow("X server with two monitors")
        << "xcb" << false << QStringList { "DP-1", "HDMI-1" } << true;
    QTest::newRow("X server without RandR") << "xcb" << false << QStringList() << true;
    QTest::newRow("XWayland, outputs named")
        << "xcb" << false << QStringList { "XWAYLAND0" } << false;
    QTest::newRow("XWayland, second output")
        << "xcb" << false << QStringList { "XWAYLAND1", "XWAYLAND2" } << false;
    QTest::newRow("XWayland with its extension")
        << "xcb" << true << QStringList { "DP-1" } << false;
    QTest::newRow("native Wayland") << "wayland" << false << QStringList { "DP-1" } << false;
    QTest::newRow("native Wayland with EGL") << "wayland-egl" << false << QStringList() << false;
    QTest::newRow("Windows") << "windows" << false << QStringList { "\\\\.\\DISPLAY1" } << true;
}

void TestDrawnPointer::choiceOfPointer()
{
    QFETCH(QString, platform);
    QFETCH(bool, extension);
    QFETCH(QStringList, outputs);
    QFETCH(bool, system);
    QCOMPARE(systemPointerCanBePlaced(platform, isXWayland(extension, outputs)), system);
}

QTEST_MAIN(TestDrawnPointer)
#include "tst_drawn_pointer.moc"
