/*
 * Drives the outline, blink and flashing-text routines of the tutorial window through FormProbe
 * and compares pixels, both in Image1's picture and on the screen. Tests start from a fresh
 * desktop and a window showing the one-coloured slide 5.bmp, so another colour in the picture was
 * drawn by the test. The recording desktop counts pumps, adds up waits and calls onSleep during
 * each wait, which lets a test look at the screen in mid-animation. Picture point (x, y) appears
 * on screen at (x + 3, y + 2). The smoothing test draws on a bare QImage instead.
 */
#include "platform/Application.h"
#include "support/Fixtures.h"
#include "support/RecordingDesktop.h"

#include <QtTest>

using namespace std::chrono_literals;

// Outlines and flashed texts: their pixels, and when they reach the screen.
class TestHighlights : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void rectangleOutline();
    void ellipseOutline();
    void drawingReachesTheScreenOnlyWhenPumped();
    void blinkShowsAndErasesThreeTimes();
    void flashTextCycles_data();
    void flashTextCycles();
    void flashedTextHasNoBackgroundAndEndsGreen();
    void flashedCyclesLookTheSame();
    void textIsSmoothedInGrey_data();
    void textIsSmoothedInGrey();

private:
    const QImage &picture() const { return m_form->Image1->picture(); }

    std::unique_ptr<RecordingDesktop> m_desktop;
    std::unique_ptr<TForm1> m_form;
};

namespace {

const QRgb red = qRgb(255, 0, 0);

// The smallest rectangle holding every pixel of `colour`.
QRect extent(const QImage &image, QRgb colour, QRect area = {})
{
    // A null area means the whole image, so an empty result must not be passed back in as an area.
    if (area.isNull())
        area = image.rect();
    // Uniting with a null rectangle gives the other one, so the first match sets the extent; with
    // no match it stays null, which callers test with isNull() or by comparing with QRect().
    QRect found;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (image.pixel(x, y) == colour)
                found |= QRect(x, y, 1, 1);
        }
    }
    return found;
}

// The colours of `image` inside `area`, each with its pixel count.
QMap<QRgb, int> colours(const QImage &image, QRect area)
{
    QMap<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[image.pixel(x, y)];
    }
    return counts;
}

} // namespace

void TestHighlights::initTestCase()
{
    Application::initialize(QStringLiteral("Folvane Tutorial"));
    writeFixtureSlides();
}

// Runs before each test and each data row. Events recorded while the window opened and the slide
// loaded are dropped at the end, so a test counts only its own pumps.
void TestHighlights::init()
{
    m_desktop = std::make_unique<RecordingDesktop>();
    m_form = shownWindow(*m_desktop);
    QVERIFY(m_form);
    FormProbe(*m_form).ShowSlide(QStringLiteral("5.bmp"));
    m_desktop->events.clear();
}

void TestHighlights::cleanup()
{
    // The window goes first: init() replaces the desktop of the last test before it makes the next
    // window, and the old window must not outlive the desktop it was built on.
    m_form.reset();
}

void TestHighlights::rectangleOutline()
{
    // Right and bottom are exclusive: 450 and 232 put the last red column at 449 and the last red
    // row at 231.
    FormProbe(*m_form).HighlightRectangle(30, 180, 450, 232);
    const QRgb slide = fixtureColor("5.bmp");
    for (int y = 180; y <= 231; ++y) {
        QCOMPARE(picture().pixel(30, y), red);
        QCOMPARE(picture().pixel(449, y), red);
        QCOMPARE(picture().pixel(29, y), slide);
        QCOMPARE(picture().pixel(450, y), slide);
    }
    for (int x = 30; x <= 449; ++x) {
        QCOMPARE(picture().pixel(x, 180), red);
        QCOMPARE(picture().pixel(x, 231), red);
        QCOMPARE(picture().pixel(x, 179), slide);
        QCOMPARE(picture().pixel(x, 232), slide);
    }
    // One pixel wide, hollow: everything inside is the slide.
    QCOMPARE(colours(picture(), QRect(QPoint(31, 181), QPoint(448, 230))),
        (QMap<QRgb, int> { { slide, 418 * 50 } }));
}

void TestHighlights::ellipseOutline()
{
    FormProbe(*m_form).HighlightEllipse(150, 90, 460, 160);
    const QRgb slide = fixtureColor("5.bmp");
    QCOMPARE(extent(picture(), red), QRect(QPoint(150, 90), QPoint(459, 159)));
    const auto all = colours(picture(), picture().rect());
    // Only two colours, so the outline is not smoothed. The slide comes first because a QMap gives
    // its keys sorted by value.
    QCOMPARE(all.keys(), (QList<QRgb> { slide, red }));
    // Hollow and thin: each row has red near its two ends only, symmetric about the middle.
    for (int y = 100; y <= 149; ++y) {
        const QRect row = extent(picture(), red, QRect(150, y, 310, 1));
        QCOMPARE(row.left() - 150, 459 - row.right());
        QVERIFY(colours(picture(), row).value(red) < 40);
        QCOMPARE(picture().pixel(row.center().x(), y), slide);
    }
    QCOMPARE(picture().pixel(305, 125), slide);
    QCOMPARE(picture().pixel(151, 91), slide);
}

void TestHighlights::drawingReachesTheScreenOnlyWhenPumped()
{
    FormProbe probe(*m_form);
    // Waited on unpumped on purpose: the recording desktop does not hear of this drawing.
    std::optional<QSignalBlocker> unheard(m_form->Image1);
    probe.HighlightRectangle(30, 180, 450, 232);
    probe.Pause(500);
    unheard.reset();
    // Point (30, 200) lies on the left edge of the outline, already drawn in the picture but not
    // yet on the screen.
    QCOMPARE(onScreen(m_form.get()).pixel(3 + 30, 2 + 200), fixtureColor("5.bmp"));
    probe.PumpMessages();
    QCOMPARE(onScreen(m_form.get()).pixel(3 + 30, 2 + 200), red);
}

void TestHighlights::blinkShowsAndErasesThreeTimes()
{
    // What the viewer sees during each wait: is the outline's leftmost point red?
    QList<bool> outlineSeen;
    // Samples the screen, not the picture; (150, 124) is in the ellipse's leftmost column, halfway
    // down its rows 90 to 159.
    m_desktop->onSleep
        = [&] { outlineSeen.append(onScreen(m_form.get()).pixel(3 + 150, 2 + 124) == red); };
    FormProbe(*m_form).BlinkEllipse(150, 90, 460, 160, QStringLiteral("5.bmp"));
    QCOMPARE(outlineSeen, (QList<bool> { true, false, true, false, true, false }));
    // Six waits add up to 3000 ms, yet only three pumps are recorded, one for each pair of show
    // and erase.
    QCOMPARE(m_desktop->totalSleep(), 3000ms);
    QCOMPARE(m_desktop->count(RecordingDesktop::Event::Pump), 3);
    QCOMPARE(extent(picture(), red), QRect());
}

void TestHighlights::flashTextCycles_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("pumps");
    // A count of n gives n + 1 cycles of three colours with one pump each: 5 gives 6 * 3 = 18, and
    // -1 gives none.
    QTest::newRow("count 0: one cycle") << 0 << 3;
    QTest::newRow("count 5: six cycles") << 5 << 18;
    QTest::newRow("negative count: nothing") << -1 << 0;
}

void TestHighlights::flashTextCycles()
{
    QFETCH(int, count);
    QFETCH(int, pumps);
    QStringList seen;
    // Notes which pure colour is on screen at each wait. Red is looked for first, so red left over
    // from an earlier step would show up as a wrong entry.
    m_desktop->onSleep = [&] {
        const QImage screen = onScreen(m_form.get());
        const QRect text(103, 347, 420, 24);
        if (!extent(screen, red, text).isNull())
            seen.append("red");
        else if (!extent(screen, qRgb(255, 255, 0), text).isNull())
            seen.append("yellow");
        else if (!extent(screen, qRgb(0, 128, 0), text).isNull())
            seen.append("green");
    };
    FormProbe(*m_form).FlashText(
        QStringLiteral("Conversion from DOC to PDF in progress ..."), count, 100, 345);
    QCOMPARE(m_desktop->count(RecordingDesktop::Event::Pump), pumps);
    QCOMPARE(m_desktop->totalSleep(), std::chrono::milliseconds(500 * pumps));
    QStringList expected;
    for (int i = 0; i < pumps / 3; ++i)
        expected << "red"
                 << "yellow"
                 << "green";
    QCOMPARE(seen, expected);
}

void TestHighlights::flashedTextHasNoBackgroundAndEndsGreen()
{
    FormProbe probe(*m_form);
    probe.FlashText(QStringLiteral("Conversion from DOC to PDF in progress ..."), 1, 100, 345);
    const QRgb slide = fixtureColor("5.bmp");
    const QRect text = extent(picture(), qRgb(0, 128, 0));
    // No background: the slide shows around and between the green letters.
    QVERIFY(colours(picture(), text).value(slide) > text.width() * text.height() / 2);
    // Placed by the top-left of its cell: Arial 21 px, about 400 px wide.
    QVERIFY(text.left() >= 100 && text.left() <= 103);
    QVERIFY(text.top() >= 345 && text.top() <= 351);
    QVERIFY(text.width() > 350 && text.width() < 450);
    QVERIFY(text.height() >= 15 && text.height() <= 21);
    probe.ShowSlide(QStringLiteral("5.bmp"));
    QCOMPARE(colours(picture(), picture().rect()).keys(), QList<QRgb> { slide });
}

// Each colour is drawn over the slide as it was beneath the text: the last cycle shows exactly
// what the first showed, with no fringes grown from the colours drawn before.
void TestHighlights::flashedCyclesLookTheSame()
{
    QList<QImage> seen;
    m_desktop->onSleep = [&] { seen.append(onScreen(m_form.get())); };
    FormProbe(*m_form).FlashText(
        QStringLiteral("Conversion from DOC to PDF in progress ..."), 5, 100, 345);
    QCOMPARE(seen.size(), 18);
    const QStringList names { "red", "yellow", "green" };
    for (int colour = 0; colour < 3; ++colour) {
        const QImage &first = seen.at(colour);
        // A cycle takes three screens, so the sixth starts at index 15: screen 0 is compared with
        // 15, 1 with 16 and 2 with 17.
        const QImage &last = seen.at(15 + colour);
        QVERIFY2(first == last, qPrintable(names.at(colour) + " of the last cycle differs"));
    }
}

void TestHighlights::textIsSmoothedInGrey_data()
{
    QTest::addColumn<QRgb>("background");
    QTest::addColumn<QList<TColor>>("colours"); // drawn one over the other; the last one counts
    QTest::newRow("green on white: the welcome line")
        << qRgb(255, 255, 255) << QList<TColor> { clGreen };
    QTest::newRow("black on white: grey edges, no coloured fringes")
        << qRgb(255, 255, 255) << QList<TColor> { clBlack };
    QTest::newRow("red on a slide") << fixtureColor("5.bmp") << QList<TColor> { clRed };
    QTest::newRow("yellow on a slide") << fixtureColor("5.bmp") << QList<TColor> { clYellow };
    QTest::newRow("green over yellow over red: a flashed text")
        << fixtureColor("5.bmp") << QList<TColor> { clRed, clYellow, clGreen };
}

// Each glyph has inner pixels of exactly the text's colour, and its edges blend the colour with
// what lies beneath, in one proportion for all three channels.
void TestHighlights::textIsSmoothedInGrey()
{
    QFETCH(QRgb, background);
    QFETCH(QList<TColor>, colours);
    // RGB32 pixels read back with full alpha, as qRgb() and QColor::rgb() give, so whole values
    // can be compared.
    QImage picture(668, 533, QImage::Format_RGB32);
    picture.fill(background);
    TImage owner;
    TCanvas canvas(picture, owner);
    canvas.setBrushStyle(TCanvas::BrushStyle::Clear);
    canvas.setFontName(QStringLiteral("Arial"));
    canvas.setFontSize(16);
    for (TColor colour : colours) {
        canvas.setFontColor(colour);
        canvas.textOut(100, 120, QStringLiteral("Welcome to Folvane Live Demo"));
    }
    const QRgb colour = toQColor(colours.last()).rgb();
    // After several colours an edge pixel can hold traces of the earlier ones, so the range test
    // below applies to a single drawing only.
    const bool drawnOnce = colours.size() == 1;

    int edges = 0;
    QList<bool> exactInColumn(picture.width(), false);
    QList<bool> inkInColumn(picture.width(), false);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb pixel = picture.pixel(x, y);
            if (pixel == background)
                continue;
            inkInColumn[x] = true;
            if (pixel == colour) {
                exactInColumn[x] = true;
                continue;
            }
            ++edges;
            if (!drawnOnce)
                continue;
            // Between the background and the colour in every channel.
            for (int shift : { 0, 8, 16 }) {
                const auto channel = [shift](QRgb rgb) { return int(rgb >> shift) & 0xFF; };
                // Minimum and maximum, because a channel may rise or fall: for green on white the
                // green channel must lie in 128 to 255.
                const int low = qMin(channel(background), channel(colour));
                const int high = qMax(channel(background), channel(colour));
                QVERIFY2(channel(pixel) >= low && channel(pixel) <= high,
                    qPrintable(QStringLiteral("(%1, %2) is %3").arg(x).arg(y).arg(pixel, 0, 16)));
            }
            // Black blended into white by one proportion leaves the three channels equal; a
            // difference would be a coloured fringe.
            if (colour == qRgb(0, 0, 0))
                QVERIFY2(qRed(pixel) == qGreen(pixel) && qGreen(pixel) == qBlue(pixel),
                    qPrintable(QStringLiteral("(%1, %2) is %3").arg(x).arg(y).arg(pixel, 0, 16)));
        }
    }
    QVERIFY2(edges > 100, "the text is not smoothed");
    // Glyphs are runs of inked columns; each has pixels of exactly the colour.
    int glyphs = 0;
    bool exact = false;
    for (int x = 0; x < picture.width(); ++x) {
        if (inkInColumn[x])
            exact |= exactInColumn[x];
        // A run ends at an inked column followed by a clean one or by the picture's edge; testing
        // the edge first keeps x + 1 inside the list. Letters that touch count as one glyph.
        if (inkInColumn[x] && (x + 1 == picture.width() || !inkInColumn[x + 1])) {
            ++glyphs;
            QVERIFY2(exact,
                qPrintable(
                    QStringLiteral("glyph %1 ending at column %2 is faint").arg(glyphs).arg(x)));
            exact = false;
        }
    }
    // The text has 24 letters, so 15 leaves room for letters whose columns join.
    QVERIFY2(glyphs >= 15, qPrintable(QString::number(glyphs)));
}

QTEST_MAIN(TestHighlights)
#include "tst_highlights.moc"
