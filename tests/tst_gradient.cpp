/*
 * Checks the list of coloured bands that gradientBands returns for a window height and colour
 * depth, then the same colours in a rendered window. Two table-driven tests look up single rows
 * through colourAtRow and walk the bands in order to see that they join and reach below the last
 * row. The window test builds a form on a recording desktop; its 566 rows at 32 bits must match
 * the 566-row entries of the colour table.
 */
#include "platform/Application.h"
#include "shell/Gradient.h"
#include "support/Fixtures.h"
#include "support/RecordingDesktop.h"

#include <QtTest>

// The banded background: which colour each row gets, at each colour depth.
class TestGradient : public QObject
{
    Q_OBJECT
private slots:
    void rowColour_data();
    void rowColour();
    void bandsCoverTheWindowWithoutGaps_data();
    void bandsCoverTheWindowWithoutGaps();
    void zeroHeightPaintsNothing();
    void windowShowsTheBandsAroundTheImage();
};

namespace {

// Red sits in the low byte: this is red 218, green 234, blue 253, and the bottom colour is 136,
// 174, 228.
constexpr TColor top = 0x00FDEADA;
constexpr TColor bottom = 0x00E4AE88;

TColor rgb(int red, int green, int blue)
{
    return TColor(red) | TColor(green) << 8 | TColor(blue) << 16;
}

TColor colourAtRow(const QList<GradientBand> &bands, int row)
{
    for (const GradientBand &band : bands) {
        if (row >= band.top && row < band.top + band.height)
            return band.color;
    }
    // No band holds the row. rgb() leaves the top byte clear for channels up to 255, so a gap
    // cannot pass for an expected colour.
    return 0xFF000000;
}

} // namespace

void TestGradient::rowColour_data()
{
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("depth");
    QTest::addColumn<int>("row");
    QTest::addColumn<TColor>("colour");
    // The expected colours fit whole percentages of the way down: row 15 in bands of 3 is band 5,
    // 5 * 100 / 250 = 2 percent, and red falls from 218 by 82 * 2 / 100, fractions dropped, to
    // 217.
    QTest::newRow("32 bpp: band 4 still the top colour") << 566 << 32 << 14 << rgb(218, 234, 253);
    QTest::newRow("32 bpp: first change at band 5") << 566 << 32 << 15 << rgb(217, 233, 253);
    QTest::newRow("32 bpp: band 10") << 566 << 32 << 31 << rgb(215, 232, 252);
    QTest::newRow("32 bpp: bottom strip starts at p = 71")
        << 566 << 32 << 535 << rgb(160, 192, 236);
    QTest::newRow("32 bpp: bottom row") << 566 << 32 << 565 << rgb(157, 189, 235);
    QTest::newRow("16 bpp: as at 32") << 566 << 16 << 565 << rgb(157, 189, 235);
    QTest::newRow("8 bpp: 50 steps, bottom row") << 566 << 8 << 565 << rgb(141, 178, 230);
    QTest::newRow("4 bpp: band 1") << 566 << 4 << 142 << rgb(198, 219, 247);
    QTest::newRow("4 bpp: band 2") << 566 << 4 << 425 << rgb(177, 204, 241);
    QTest::newRow("4 bpp: bottom row") << 566 << 4 << 565 << rgb(157, 189, 235);
    QTest::newRow("100 rows: bottom row in band 49") << 100 << 32 << 99 << rgb(178, 205, 241);
    QTest::newRow("600 rows: bottom row in band 199") << 600 << 32 << 599 << rgb(154, 187, 234);
}

void TestGradient::rowColour()
{
    QFETCH(int, height);
    QFETCH(int, depth);
    QFETCH(int, row);
    QFETCH(TColor, colour);
    QCOMPARE(colourAtRow(gradientBands(height, depth, top, bottom), row), colour);
}

void TestGradient::bandsCoverTheWindowWithoutGaps_data()
{
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("depth");
    QTest::addColumn<int>("bandCount");
    QTest::addColumn<int>("bandHeight");
    // Each expected band height is height / (bandCount - 1) + 1 in whole numbers: 566 / 250 + 1 =
    // 3. The added row makes the last band start at or below the window's end.
    QTest::newRow("566 rows, 32 bpp") << 566 << 32 << 251 << 3;
    QTest::newRow("566 rows, 8 bpp") << 566 << 8 << 51 << 12;
    QTest::newRow("566 rows, 4 bpp") << 566 << 4 << 5 << 142;
    QTest::newRow("40 rows, 8 bpp keeps its 40 steps") << 40 << 8 << 41 << 2;
    QTest::newRow("1 row") << 1 << 32 << 2 << 2;
    QTest::newRow("0 rows, 1 bpp") << 0 << 1 << 5 << 1;
}

void TestGradient::bandsCoverTheWindowWithoutGaps()
{
    QFETCH(int, height);
    QFETCH(int, depth);
    QFETCH(int, bandCount);
    QFETCH(int, bandHeight);
    const QList<GradientBand> bands = gradientBands(height, depth, top, bottom);
    QCOMPARE(bands.size(), bandCount);
    QCOMPARE(bands.first().color, top);
    int next = 0;
    for (const GradientBand &band : bands) {
        QCOMPARE(band.top, next);
        QCOMPARE(band.height, bandHeight);
        next += band.height;
    }
    QVERIFY(next > height);
    // The bottom colour itself lies below the window.
    QVERIFY(bands.last().top >= height);
    for (int row = 0; row < height; ++row)
        QVERIFY(colourAtRow(bands, row) != bottom);
}

void TestGradient::zeroHeightPaintsNothing()
{
    // Differs from the 1 bpp entry of the band table, where zero rows still give five bands of one
    // row.
    QVERIFY(gradientBands(0, 32, top, bottom).isEmpty());
    QVERIFY(gradientBands(0, 8, top, bottom).isEmpty());
}

void TestGradient::windowShowsTheBandsAroundTheImage()
{
    Application::initialize(QStringLiteral("Folvane Tutorial"));
    RecordingDesktop desktop;
    const auto form = shownWindow(desktop);
    QVERIFY(form);
    const QImage screen = onScreen(form.get());
    QCOMPARE(screen.size(), QSize(674, 566));
    // Offscreen displays have 32 bits per pixel.
    QCOMPARE(screen.pixel(0, 0), qRgb(218, 234, 253));
    QCOMPARE(screen.pixel(673, 1), qRgb(218, 234, 253));
    QCOMPARE(screen.pixel(1, 16), qRgb(217, 233, 253));
    QCOMPARE(screen.pixel(672, 31), qRgb(215, 232, 252));
    QCOMPARE(screen.pixel(10, 535), qRgb(160, 192, 236));
    QCOMPARE(screen.pixel(300, 565), qRgb(157, 189, 235));
    QCOMPARE(screen.pixel(673, 565), qRgb(157, 189, 235));
}

QTEST_MAIN(TestGradient)
#include "tst_gradient.moc"
