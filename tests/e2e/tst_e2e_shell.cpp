#include "Harness.h"

#include <QtTest>

using namespace std::chrono_literals;

// The real program on a real X server: the first screen as a person sees it, the hover
// descriptions under the real pointer, and Exit.
class TestE2eShell : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void windowIsCentred();
    void gradientFramesTheWhiteImage();
    void welcomeLine();
    void hoverShowsTheDescription_data();
    void hoverShowsTheDescription();
    void exitAtTheMenuEndsAtOnce();

private:
    XServer m_server;
    std::unique_ptr<Tutorial> m_tutorial;
};

namespace {

const QRgb white = qRgb(255, 255, 255);
const QRgb green = qRgb(0, 128, 0);

QString rgb(QRgb pixel)
{
    return QStringLiteral("(%1, %2, %3)").arg(qRed(pixel)).arg(qGreen(pixel)).arg(qBlue(pixel));
}

// The first (x, y) in `points` whose pixel is not `expected`, as text; empty when all are.
QString firstMismatch(const QImage &image, const QList<QPoint> &points, QRgb expected)
{
    for (const QPoint &point : points) {
        const QRgb pixel = image.pixel(point) & 0xFFFFFF;
        if (pixel != (expected & 0xFFFFFF)) {
            return QStringLiteral("(%1, %2) is %3, not %4")
                .arg(point.x())
                .arg(point.y())
                .arg(rgb(pixel), rgb(expected));
        }
    }
    return {};
}

QList<QPoint> row(int y, int left, int right)
{
    QList<QPoint> points;
    for (int x = left; x <= right; ++x)
        points.append({ x, y });
    return points;
}

QList<QPoint> column(int x, int top, int bottom)
{
    QList<QPoint> points;
    for (int y = top; y <= bottom; ++y)
        points.append({ x, y });
    return points;
}

// Which rows of the image's column `x` are dark, and the colour of the first: what a failure
// needs in order to tell a stray window or shape from text.
QString darkAt(const QImage &image, int x)
{
    QStringList rows;
    QRgb first = 0;
    for (int y = 0; x >= 0 && x < image.width() && y < image.height(); ++y) {
        const QRgb pixel = image.pixel(x, y);
        if (qRed(pixel) >= 100 || qGreen(pixel) >= 100 || qBlue(pixel) >= 100)
            continue;
        if (rows.isEmpty())
            first = pixel;
        rows.append(QString::number(y));
    }
    return QStringLiteral("dark there in rows %1 of the grab, first %2")
        .arg(rows.join(u' '), rgb(first));
}

} // namespace

void TestE2eShell::initTestCase()
{
    QString error;
    QVERIFY2(m_server.start(&error), qPrintable(error));
}

void TestE2eShell::init()
{
    m_tutorial = std::make_unique<Tutorial>(m_server);
    QVERIFY2(m_tutorial->start(), qPrintable(m_tutorial->output()));
}

void TestE2eShell::cleanup()
{
    m_tutorial.reset();
}

void TestE2eShell::windowIsCentred()
{
    const QSize screen = m_server.screenSize();
    QCOMPARE(screen, QSize(1024, 768));
    QCOMPARE(m_tutorial->geometry(), QRect(175, 101, 674, 566));
}

void TestE2eShell::gradientFramesTheWhiteImage()
{
    const QImage window = m_tutorial->grab();
    QCOMPARE(window.size(), QSize(674, 566));

    // The background shows above, below and beside the image; its bands depend on the row only.
    const struct
    {
        int y;
        QRgb color;
    } bands[] = { { 0, qRgb(218, 234, 253) }, { 1, qRgb(218, 234, 253) },
        { 535, qRgb(160, 192, 236) }, { 565, qRgb(157, 189, 235) } };
    for (const auto &band : bands) {
        const QString mismatch = firstMismatch(window, row(band.y, 0, 673), band.color);
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    }
    for (int x : { 0, 2, 671, 673 }) {
        QCOMPARE_NE(window.pixel(x, 300) & 0xFFFFFF, white & 0xFFFFFF);
        QCOMPARE(window.pixel(x, 300), window.pixel(0, 300));
    }

    // The image's outermost rows and columns are white: it covers (3, 2) to (670, 534) exactly.
    for (const QList<QPoint> &edge :
        { row(2, 3, 670), row(534, 3, 670), column(3, 2, 534), column(670, 2, 534) }) {
        const QString mismatch = firstMismatch(window, edge, white);
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    }
}

void TestE2eShell::welcomeLine()
{
    QRect bounds;
    const int greenPixels = countColor(m_tutorial->grab(), green, &bounds);
    QVERIFY2(greenPixels > 300, qPrintable(QString::number(greenPixels)));
    // The text's cell starts at (103, 122): the first letter touches its left edge, and the
    // capitals begin a few rows below the cell's top.
    QVERIFY2(
        bounds.left() >= 103 && bounds.left() <= 105, qPrintable(QString::number(bounds.left())));
    QVERIFY2(bounds.top() >= 122 && bounds.top() <= 128, qPrintable(QString::number(bounds.top())));
    // One line of 21-pixel text, well inside the image.
    QVERIFY2(bounds.height() <= 21 && bounds.right() < 670,
        qPrintable(QStringLiteral("%1 x %2").arg(bounds.width()).arg(bounds.height())));
}

void TestE2eShell::hoverShowsTheDescription_data()
{
    QTest::addColumn<QPoint>("button");
    QTest::addColumn<int>("lines");
    QTest::newRow("Essentials") << essentialsButton << 3;
    QTest::newRow("Printer Properties") << printerPropertiesButton << 2;
    QTest::newRow("Printing Preferences") << printingPreferencesButton << 3;
}

void TestE2eShell::hoverShowsTheDescription()
{
    QFETCH(QPoint, button);
    QFETCH(int, lines);

    QCOMPARE(countDark(m_tutorial->grab(descriptionArea)), 0);
    QVERIFY(m_tutorial->moveTo(button));
    QVERIFY2(waitFor([&] { return countDark(m_tutorial->grab(descriptionArea)) > 100; }, 30s),
        "no description");

    // The label is painted in one go: the text that is there now is the whole text. A loaded X
    // server may show a column of the area unpainted for a moment while the label grows: the
    // text's place is read once the area has settled there.
    QRect text;
    QImage description;
    waitFor(
        [&] {
            description = m_tutorial->grab(descriptionArea);
            text = QRect();
            countDark(description, &text);
            text.translate(descriptionArea.topLeft());
            return text.left() >= 40 && text.left() <= 43;
        },
        5s);
    QVERIFY2(text.left() >= 40 && text.left() <= 43,
        qPrintable(QStringLiteral("text starts at column %1; %2")
                       .arg(text.left())
                       .arg(darkAt(description, text.left() - descriptionArea.left()))));
    QVERIFY2(text.top() >= 480 && text.top() <= 485,
        qPrintable(QStringLiteral("text starts at row %1").arg(text.top())));
    // Lines are 16 rows apart: two lines span under 37 rows, three more.
    QVERIFY2(lines == 2 ? text.height() < 37 : text.height() >= 37 && text.height() < 52,
        qPrintable(QStringLiteral("%1 rows of text for %2 lines").arg(text.height()).arg(lines)));

    // Onto the image: the description goes.
    QVERIFY(m_tutorial->moveTo({ 100, 190 }));
    QVERIFY2(waitFor([&] { return countDark(m_tutorial->grab(descriptionArea)) == 0; }, 30s),
        "the description stays");
}

void TestE2eShell::exitAtTheMenuEndsAtOnce()
{
    QVERIFY(m_tutorial->clickAt(exitButton));
    QVERIFY2(m_tutorial->waitForExit(10s), "still running after Exit");
    QVERIFY(m_tutorial->exitedNormally());
    QCOMPARE(m_tutorial->exitCode(), 0);
    // The X server takes the window of a client that has gone away at its own pace.
    QVERIFY2(waitFor([&] { return !m_server.findWindow(windowTitle); }, 10s), "the window stays");
}

QTEST_GUILESS_MAIN(TestE2eShell)
#include "tst_e2e_shell.moc"
