#include "platform/PointerSprite.h"

#include <QPainter>
#include <QtTest>

// The drawn pointer: where its hot spot lands, what it covers, and that it is drawn at the
// device's resolution.
class TestPointerSprite : public QObject
{
    Q_OBJECT
private slots:
    void sprite_data();
    void sprite();
};

namespace {

const QRgb background = qRgb(80, 140, 200);

// A logical 60 x 60 surface at `ratio` device pixels per logical pixel, the pointer drawn on it.
QImage drawn(PointerShape shape, QPoint hotSpot, int ratio)
{
    QImage surface(QSize(60, 60) * ratio, QImage::Format_RGB32);
    surface.setDevicePixelRatio(ratio);
    surface.fill(background);
    QPainter painter(&surface);
    paintPointer(painter, shape, hotSpot);
    return surface;
}

} // namespace

void TestPointerSprite::sprite_data()
{
    QTest::addColumn<PointerShape>("shape");
    QTest::addColumn<int>("ratio");
    QTest::addColumn<int>("leftEdge"); // column of the straight left edge, from the hot spot
    QTest::newRow("arrow at 1x") << PointerShape::Arrow << 1 << 0;
    QTest::newRow("arrow at 2x") << PointerShape::Arrow << 2 << 0;
    QTest::newRow("hand at 1x") << PointerShape::Hand << 1 << -3;
    QTest::newRow("hand at 2x") << PointerShape::Hand << 2 << -3;
}

void TestPointerSprite::sprite()
{
    QFETCH(PointerShape, shape);
    QFETCH(int, ratio);
    const QPoint hotSpot(20, 15);
    const QImage surface = drawn(shape, hotSpot, ratio);

    // The hot spot's pixel is the outline's: dark, where a click would land.
    QVERIFY2(qGray(surface.pixel(hotSpot * ratio)) < 64, "hot spot is not on the outline");
    // Nothing is drawn above the hot spot: the tip or fingertip is the sprite's top.
    for (int x = 0; x < surface.width(); ++x)
        QCOMPARE(surface.pixel(x, hotSpot.y() * ratio - 1), background);

    const QRect bounds = pointerBounds(shape, hotSpot);
    const QRect deviceBounds(bounds.topLeft() * ratio, bounds.size() * ratio);
    int changed = 0, white = 0;
    for (int y = 0; y < surface.height(); ++y) {
        for (int x = 0; x < surface.width(); ++x) {
            const QRgb pixel = surface.pixel(x, y);
            if (pixel == background)
                continue;
            QVERIFY2(deviceBounds.contains(x, y), "drawn outside the sprite's bounds");
            // At 1x pixel-exact: black outline and white body, no smoothed greys.
            if (ratio == 1)
                QVERIFY2(pixel == qRgb(0, 0, 0) || pixel == qRgb(255, 255, 255),
                    qPrintable(QStringLiteral("(%1, %2) is %3").arg(x).arg(y).arg(pixel, 0, 16)));
            ++changed;
            white += pixel == qRgb(255, 255, 255);
        }
    }
    // A white body inside a dark outline, a pointer's worth of it.
    QVERIFY(white > 40 * ratio * ratio);
    QVERIFY(changed > white);
    // Sharp: the straight left edge below the tip (the arrow's shaft, the index finger) is one
    // logical pixel of pure black, `ratio` device pixels wide, with pure white right beside it.
    QFETCH(int, leftEdge);
    for (int y = (hotSpot.y() + 4) * ratio; y < (hotSpot.y() + 9) * ratio; ++y) {
        const int x = (hotSpot.x() + leftEdge) * ratio;
        QCOMPARE(surface.pixel(x - 1, y), background);
        for (int dx = 0; dx < ratio; ++dx)
            QCOMPARE(surface.pixel(x + dx, y), qRgb(0, 0, 0));
        QCOMPARE(surface.pixel(x + ratio, y), qRgb(255, 255, 255));
    }
    // Drawn at device resolution, not scaled up: twice the size covers about four times the pixels.
    if (ratio == 2) {
        const QImage single = drawn(shape, hotSpot, 1);
        const int singleChanged = static_cast<int>(std::count_if(
            reinterpret_cast<const QRgb *>(single.constBits()),
            reinterpret_cast<const QRgb *>(single.constBits()) + single.width() * single.height(),
            [](QRgb pixel) { return pixel != background; }));
        QVERIFY(changed > singleChanged * 3 && changed < singleChanged * 5);
    }
}

QTEST_GUILESS_MAIN(TestPointerSprite)
#include "tst_pointer_sprite.moc"
