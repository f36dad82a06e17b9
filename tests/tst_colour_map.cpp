#include "platform/ColourMapPainter.h"
#include "platform/Image.h"

#include <QPainter>
#include <QtTest>

#include <array>

// Pictures as a screen of 8 bits per pixel shows them: which colours are exact, and what the
// dithered rest looks like from a viewer's distance.
class TestColourMap : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void namedColoursAreExact();
    void patchesAverageToTheirColour_data();
    void patchesAverageToTheirColour();
    void nearGreysShowInGreysOfTheirLightness_data();
    void nearGreysShowInGreysOfTheirLightness();
    void greysStayGrey();
    void partOfThePictureMatchesAsTheWhole();
    void captionShowsInItsColourAndTheGround();
    void controlsShowFlatGreys();

private:
    std::optional<ColourMatcher> m_matcher;
};

namespace {

const QRgb gradientBand = qRgb(141, 178, 230);

QImage plain(QRgb colour, QSize size = QSize(32, 32))
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(colour);
    return picture;
}

} // namespace

// A colour map as a screen gives it: every colour asked for in a cell of its own.
void TestColourMap::initTestCase()
{
    int taken = 0;
    m_matcher.emplace(
        QList<QRgb> { gradientBand }, [&taken](QRgb colour) -> std::optional<ColourMatcher::Cell> {
            if (taken == 256)
                return std::nullopt;
            return ColourMatcher::Cell { quint8(taken++), colour };
        });
    QVERIFY(taken < 256);
}

void TestColourMap::namedColoursAreExact()
{
    for (QRgb colour : { gradientBand, toQColor(clGreen).rgb(), toQColor(clRed).rgb(),
             toQColor(clYellow).rgb(), toQColor(clWhite).rgb(), toQColor(clBlack).rgb() }) {
        const QImage shown
            = m_matcher->match(plain(colour), QPoint(3, 5)).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown, plain(colour));
    }
}

namespace {

// The average of each channel over `picture`.
std::array<double, 3> average(const QImage &picture)
{
    std::array<double, 3> sum {};
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb pixel = picture.pixel(x, y);
            sum[0] += qRed(pixel);
            sum[1] += qGreen(pixel);
            sum[2] += qBlue(pixel);
        }
    }
    for (double &channel : sum)
        channel /= picture.width() * picture.height();
    return sum;
}

} // namespace

void TestColourMap::patchesAverageToTheirColour_data()
{
    QTest::addColumn<QRgb>("colour");
    QTest::newRow("the title bar's blue") << qRgb(0x3d, 0x7a, 0xc4);
    QTest::newRow("the brand's orange") << qRgb(0xd8, 0x5a, 0x26);
    QTest::newRow("a link's blue") << qRgb(0x1f, 0x5c, 0xb0);
    QTest::newRow("the default printer's green tick") << qRgb(0x2e, 0x9a, 0x4a);
}

// Seen from a little way off, a dithered patch has the patch's colour, within a few levels.
void TestColourMap::patchesAverageToTheirColour()
{
    QFETCH(QRgb, colour);
    const QImage shown = m_matcher->match(plain(colour)).convertToFormat(QImage::Format_RGB32);
    const std::array<double, 3> seen = average(shown);
    const int wanted[3] = { qRed(colour), qGreen(colour), qBlue(colour) };
    for (int channel = 0; channel < 3; ++channel)
        QVERIFY2(qAbs(seen[channel] - wanted[channel]) <= 8,
            qPrintable(QStringLiteral("channel %1 averages %2, not %3")
                           .arg(channel)
                           .arg(seen[channel])
                           .arg(wanted[channel])));
}

void TestColourMap::nearGreysShowInGreysOfTheirLightness_data()
{
    QTest::addColumn<QRgb>("colour");
    QTest::newRow("the word processor's grey around the page") << qRgb(0x8b, 0x92, 0x9b);
    QTest::newRow("the PDF viewer's grey around the page") << qRgb(0x6e, 0x76, 0x80);
    QTest::newRow("a window frame's light grey") << qRgb(0xd9, 0xdf, 0xe7);
    QTest::newRow("a button's grey") << qRgb(0xef, 0xef, 0xef);
}

// Greys with a trace of colour show in pure greys, never in tints, as light as they are.
void TestColourMap::nearGreysShowInGreysOfTheirLightness()
{
    QFETCH(QRgb, colour);
    const QImage shown = m_matcher->match(plain(colour)).convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            const QRgb pixel = shown.pixel(x, y);
            QVERIFY2(qRed(pixel) == qGreen(pixel) && qGreen(pixel) == qBlue(pixel),
                qPrintable(QStringLiteral("(%1, %2) is %3").arg(x).arg(y).arg(pixel, 0, 16)));
        }
    }
    const double lightness
        = (qRed(colour) * 299 + qGreen(colour) * 587 + qBlue(colour) * 114) / 1000.0;
    QVERIFY2(qAbs(average(shown)[0] - lightness) <= 3,
        qPrintable(QStringLiteral("%1, not %2").arg(average(shown)[0]).arg(lightness)));
}

// A grey shows in greys only, never in tints.
void TestColourMap::greysStayGrey()
{
    for (int level = 0; level < 256; level += 5) {
        const QImage shown = m_matcher->match(plain(qRgb(level, level, level), QSize(8, 8)))
                                 .convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                const QRgb pixel = shown.pixel(x, y);
                QVERIFY2(qRed(pixel) == qGreen(pixel) && qGreen(pixel) == qBlue(pixel),
                    qPrintable(QStringLiteral("grey %1 shows %2").arg(level).arg(pixel, 0, 16)));
            }
        }
    }
}

// Repainting a part of the window puts the same pixels on the screen as the whole did.
void TestColourMap::partOfThePictureMatchesAsTheWhole()
{
    QImage picture(64, 48, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(x * 4, 100 + y, 200 - x - y));
    }
    const QImage whole = m_matcher->match(picture, QPoint(10, 20));
    const QRect part(13, 7, 21, 17);
    QCOMPARE(
        m_matcher->match(picture.copy(part), QPoint(10, 20) + part.topLeft()), whole.copy(part));
}

// The caption as a lesson flashes it, in red over the white page, on a screen whose colour map has
// no room left for part of the cube: its smoothed edges show in its red or in the page's white,
// never in another colour (the magenta of a cube cell standing in for those the map lacks).
void TestColourMap::captionShowsInItsColourAndTheGround()
{
    int taken = 0;
    const ColourMatcher crowded(
        QList<QRgb> { gradientBand }, [&taken](QRgb colour) -> std::optional<ColourMatcher::Cell> {
            if (taken == 140)
                return std::nullopt;
            return ColourMatcher::Cell { quint8(taken++), colour };
        });
    QImage caption = plain(qRgb(255, 255, 255), QSize(460, 32));
    {
        QPainter painter(&caption);
        QFont font(QStringLiteral("Arial"));
        font.setPixelSize(21);
        font.setStyleStrategy(
            QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoSubpixelAntialias));
        painter.setFont(font);
        painter.setPen(toQColor(clRed));
        painter.drawText(caption.rect(), Qt::AlignLeft | Qt::AlignVCenter,
            QStringLiteral("Conversion from DOC to PDF in progress ..."));
    }
    const QImage shown
        = crowded.match(caption, QPoint(100, 345)).convertToFormat(QImage::Format_RGB32);
    int red = 0;
    QStringList others;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            const QRgb pixel = shown.pixel(x, y) & 0xFFFFFF;
            const bool grey = qRed(pixel) == qGreen(pixel) && qGreen(pixel) == qBlue(pixel);
            red += pixel == (toQColor(clRed).rgb() & 0xFFFFFF);
            if (pixel != (toQColor(clRed).rgb() & 0xFFFFFF) && !grey)
                others.append(QString::number(pixel, 16));
        }
    }
    QVERIFY(red > 300);
    others.removeDuplicates();
    QVERIFY2(others.isEmpty(), qPrintable(others.join(u' ')));
}

// Outside the pictures, the window's controls show a near grey in one grey, not dithered: a button
// face is flat.
void TestColourMap::controlsShowFlatGreys()
{
    const QRgb face = qRgb(0xe6, 0xe6, 0xe6);
    const QImage inPicture = m_matcher->match(plain(face), QPoint(3, 5));
    const QImage onControl = m_matcher->match(plain(face), QPoint(3, 5), QRegion());
    QSet<int> pixels;
    for (int y = 0; y < onControl.height(); ++y) {
        for (int x = 0; x < onControl.width(); ++x)
            pixels.insert(onControl.pixelIndex(x, y));
    }
    QCOMPARE(pixels.size(), 1);
    const QRgb grey = onControl.color(*pixels.begin());
    QVERIFY(qRed(grey) == qGreen(grey) && qGreen(grey) == qBlue(grey));
    QVERIFY(qAbs(qRed(grey) - 0xe6) <= 9);
    QVERIFY(inPicture != onControl); // the pictures are still dithered
}

QTEST_MAIN(TestColourMap)
#include "tst_colour_map.moc"
