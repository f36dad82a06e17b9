#include "platform/Application.h"
#include "platform/Image.h"
#include "support/Fixtures.h"

#include <QFile>
#include <QRandomGenerator>
#include <QtTest>

// Thousands of damaged bitmaps: each is shown or refused with the one clear message, every one
// cut short is refused, and none crashes, hangs or takes unbounded memory.
class TestFuzz : public QObject
{
    Q_OBJECT
private slots:
    void mutatedBitmaps_data();
    void mutatedBitmaps();
};

namespace {

void put(QByteArray &bytes, int offset, quint32 value, int size = 4)
{
    for (int i = 0; i < size && offset + i < bytes.size(); ++i)
        bytes[offset + i] = char((value >> (8 * i)) & 0xFF);
}

// A small valid bitmap with the given bits per pixel and compression (0 none, 1 and 2 runs of 8
// and 4 bits, 3 masks).
QByteArray bitmap(int width, int height, int bitCount, int compression, QRandomGenerator &random)
{
    const int paletteSize = bitCount <= 8 ? (1 << bitCount) * 4 : compression == 3 ? 12 : 0;
    const int stride = (width * bitCount + 31) / 32 * 4;
    QByteArray pixels;
    if (compression == 1 || compression == 2) { // rows of runs of two pixels; end of bitmap
        for (int y = 0; y < qAbs(height); ++y) {
            for (int x = 0; x < width; x += 2)
                pixels.append(char(2)).append(char(random.bounded(compression == 1 ? 256 : 16)));
            pixels.append(char(0)).append(char(0));
        }
        pixels.append(char(0)).append(char(1));
    } else {
        pixels.resize(stride * qAbs(height));
        for (char &byte : pixels)
            byte = char(random.bounded(256));
    }
    QByteArray bytes(54 + paletteSize, '\0');
    bytes[0] = 'B';
    bytes[1] = 'M';
    put(bytes, 2, 54 + paletteSize + pixels.size());
    put(bytes, 10, 54 + paletteSize);
    put(bytes, 14, 40);
    put(bytes, 18, width);
    put(bytes, 22, quint32(height));
    put(bytes, 26, 1, 2);
    put(bytes, 28, bitCount, 2);
    put(bytes, 30, compression);
    put(bytes, 34, pixels.size());
    for (int i = 54; i < 54 + paletteSize; ++i)
        bytes[i] = char(random.bounded(256));
    if (compression == 3) {
        put(bytes, 54, bitCount == 16 ? 0xF800 : 0xFF0000);
        put(bytes, 58, bitCount == 16 ? 0x07E0 : 0x00FF00);
        put(bytes, 62, bitCount == 16 ? 0x001F : 0x0000FF);
    }
    return bytes + pixels;
}

// A damaged copy of `bytes`; `cut` tells whether it was cut short.
QByteArray mutate(QByteArray bytes, QRandomGenerator &random, bool *cut)
{
    *cut = false;
    static const quint32 interesting[]
        = { 0, 1, 0xFFFFFFFF, 0x7FFFFFFF, 0x80000000, 0xFFFF, 32, 40000 };
    switch (random.bounded(4)) {
    case 0: // flip bytes, mostly in the headers
        for (int i = 0, n = 1 + random.bounded(8); i < n; ++i) {
            const int at
                = random.bounded(qMin<int>(bytes.size(), random.bounded(2) ? 70 : bytes.size()));
            bytes[at] = char(bytes[at] ^ (1 << random.bounded(8)));
        }
        break;
    case 1: // a header field takes a boundary value
        put(bytes, 2 + 4 * random.bounded(13), interesting[random.bounded(8)],
            random.bounded(2) ? 4 : 2);
        break;
    case 2: // cut short anywhere
        bytes.truncate(random.bounded(bytes.size()));
        *cut = true;
        break;
    default: // trailing garbage
        for (int i = 0, n = random.bounded(64); i < n; ++i)
            bytes.append(char(random.bounded(256)));
        break;
    }
    return bytes;
}

} // namespace

void TestFuzz::mutatedBitmaps_data()
{
    QTest::addColumn<int>("bitCount");
    QTest::addColumn<int>("compression");
    QTest::addColumn<int>("height"); // negative: rows stored top-down
    QTest::newRow("1 bpp") << 1 << 0 << 9;
    QTest::newRow("4 bpp") << 4 << 0 << 9;
    QTest::newRow("8 bpp") << 8 << 0 << -9;
    QTest::newRow("8 bpp, run-length") << 8 << 1 << 9;
    QTest::newRow("4 bpp, run-length") << 4 << 2 << 9;
    QTest::newRow("16 bpp, masks") << 16 << 3 << 9;
    QTest::newRow("24 bpp") << 24 << 0 << 9;
    QTest::newRow("24 bpp, top-down") << 24 << 0 << -9;
    QTest::newRow("32 bpp, masks") << 32 << 3 << 9;
}

void TestFuzz::mutatedBitmaps()
{
    QFETCH(int, bitCount);
    QFETCH(int, compression);
    QFETCH(int, height);
    QRandomGenerator random(quint32(bitCount * 100 + compression * 10 + (height < 0)));
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("fuzz.bmp"));
    TImage image;
    const QByteArray seed = bitmap(13, height, bitCount, compression, random);
    int shown = 0;
    int refused = 0;
    for (int round = 0; round < 1000; ++round) {
        bool cut = false;
        const QByteArray bytes = round == 0 ? seed : mutate(seed, random, &cut);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        file.close();
        try {
            image.loadFromFile(path);
            QVERIFY2(
                !cut, qPrintable(QStringLiteral("cut to %1 bytes, and shown").arg(bytes.size())));
            QVERIFY(!image.picture().isNull());
            QVERIFY(
                qint64(image.picture().width()) * image.picture().height() <= 64LL * 1024 * 1024);
            ++shown;
        } catch (const Exception &error) {
            QCOMPARE(error.message(), QStringLiteral("Bitmap image is not valid"));
            ++refused;
        }
    }
    QVERIFY(shown > 0); // the seed itself at least
    QVERIFY(refused > 0);
#if defined(Q_OS_LINUX)                                                                            \
    && !defined(__SANITIZE_ADDRESS__) // whose shadow and quarantine dwarf the pictures
    QVERIFY2(memoryStatusKiB("VmHWM") < 512 * 1024, "memory grew without bound");
#endif
    qInfo("%d shown, %d refused", shown, refused);
}

QTEST_MAIN(TestFuzz)
#include "tst_fuzz.moc"
