#include "GlidePath.h"
#include "Harness.h"
#include "SlideNames.h"

#include <QDir>
#include <QFile>
#include <QtTest>

using namespace std::chrono_literals;

// The program on a desktop scaled twice: its window in device pixels, the real pointer on the
// lesson's logical points, and slides scaled to the image, not cut.
class TestE2eScaled : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();

    void windowIsTwiceAsLargeAndCentred();
    void pointerAndSlideScaleTogether();

private:
    QTemporaryDir m_folder;
    std::unique_ptr<XServer> m_server;
    std::unique_ptr<Tutorial> m_tutorial;
};

namespace {

// Twice the window does not fit a 1024 x 768 screen.
const QSize screenSize(2560, 1600);
const int scale = 2;

// Every slide plain, with its bottom-right 8 x 8 corner marked.
const QRgb slideColor = qRgb(120, 200, 150);
const QRgb cornerColor = qRgb(60, 40, 160);
const QRgb stripColor = qRgb(160, 192, 236); // the gradient's band just below the image

// The lesson's first glide in window points, ending on the blinking ellipse.
const QList<QPoint> glide = firstGlidePath();

} // namespace

void TestE2eScaled::initTestCase()
{
    // A copy of the program beside plain slides.
    QVERIFY(m_folder.isValid());
    const QDir folder(m_folder.path());
    const QString copy = folder.filePath(QStringLiteral("folvane-tutorial"));
    QVERIFY(QFile::copy(program, copy));
    QImage slide(668, 533, QImage::Format_RGB32);
    slide.fill(slideColor);
    for (int y = 525; y < 533; ++y) {
        for (int x = 660; x < 668; ++x)
            slide.setPixel(x, y, cornerColor);
    }
    for (const QString &name : slideNames())
        QVERIFY(slide.save(folder.filePath(name), "BMP"));

    m_server = std::make_unique<XServer>(screenSize);
    QString error;
    QVERIFY2(m_server->start(&error), qPrintable(error));
    m_tutorial = std::make_unique<Tutorial>(*m_server, copy);
    m_tutorial->environment().insert(QStringLiteral("QT_SCALE_FACTOR"), QString::number(scale));
    QVERIFY2(m_tutorial->start(), qPrintable(m_tutorial->output()));
}

void TestE2eScaled::cleanup()
{
    if (QTest::currentTestFailed())
        qWarning("Program output:\n%s", qPrintable(m_tutorial->output()));
}

void TestE2eScaled::windowIsTwiceAsLargeAndCentred()
{
    const QSize size = QSize(674, 566) * scale;
    QCOMPARE(m_tutorial->geometry().size(), QSize(1348, 1132));
    QCOMPARE(m_tutorial->geometry().topLeft(),
        QPoint((screenSize.width() - size.width()) / 2, (screenSize.height() - size.height()) / 2));
}

void TestE2eScaled::pointerAndSlideScaleTogether()
{
    // The lesson's button, clicked at twice its logical point. Positions below are in device
    // pixels from the window's corner.
    const QPoint click = printerPropertiesButton * scale;
    QVERIFY(m_tutorial->clickAt(click));

    // Every place the pointer is seen on is twice a logical point of the glide.
    const QPoint target = glide.last() * scale;
    QList<QPoint> seen;
    QVERIFY2(waitFor(
                 [&] {
                     const QPoint at = m_tutorial->pointer();
                     if (at != click && (seen.isEmpty() || seen.last() != at))
                         seen.append(at);
                     return at == target;
                 },
                 30s),
        qPrintable(QStringLiteral("pointer at (%1, %2)")
                       .arg(m_tutorial->pointer().x())
                       .arg(m_tutorial->pointer().y())));
    for (const QPoint &at : std::as_const(seen)) {
        QVERIFY2(at.x() % scale == 0 && at.y() % scale == 0 && glide.contains(at / scale),
            qPrintable(QStringLiteral("pointer at (%1, %2) from the window's corner")
                           .arg(at.x())
                           .arg(at.y())));
    }
    QVERIFY2(seen.size() >= 3, qPrintable(QString::number(seen.size())));

    // The slide fills the image's place, twice as large: from (3, 2) to its marked corner at
    // (670, 534), with the gradient's strip right below.
    const QImage window = m_tutorial->grab();
    QRect slide;
    QRect corner;
    QRect strip;
    countColor(window, slideColor, &slide);
    countColor(window, cornerColor, &corner);
    countColor(window.copy(0, 535 * scale, window.width(), scale), stripColor, &strip);
    QCOMPARE(slide, QRect(QPoint(3, 2) * scale, QSize(668, 533) * scale));
    QCOMPARE(corner, QRect(QPoint(663, 527) * scale, QSize(8, 8) * scale));
    QCOMPARE(strip, QRect(0, 0, window.width(), scale));
}

QTEST_GUILESS_MAIN(TestE2eScaled)
#include "tst_e2e_scaled.moc"
