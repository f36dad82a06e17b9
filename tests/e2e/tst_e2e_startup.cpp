#include "Harness.h"

#include <QtTest>

#include <unistd.h>

using namespace std::chrono_literals;

// How the real program starts and ends around its window: Qt's own command-line options ignored,
// one clear line when there is no display, and the end when another client destroys the window.
class TestE2eStartup : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();

    void qtOptionsAreIgnored_data();
    void qtOptionsAreIgnored();
    void noDisplayGivesOneLine_data();
    void noDisplayGivesOneLine();
    void windowDestroyedFromOutsideEnds();
    void closedStandardStreamsStayClosed_data();
    void closedStandardStreamsStayClosed();
    void firstScreenAtEveryDepth_data();
    void firstScreenAtEveryDepth();

private:
    XServer m_server;
    std::unique_ptr<Tutorial> m_tutorial;
};

void TestE2eStartup::initTestCase()
{
    QString error;
    QVERIFY2(m_server.start(&error), qPrintable(error));
}

void TestE2eStartup::cleanup()
{
    m_tutorial.reset();
}

void TestE2eStartup::qtOptionsAreIgnored_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("-stylesheet that paints every widget black")
        << QStringList { "-stylesheet", "black.qss" };
    QTest::newRow("-platform offscreen") << QStringList { "-platform", "offscreen" };
    QTest::newRow("-display of no server") << QStringList { "-display", ":999" };
}

// The first screen as always: the window on this server, white image, light gradient, and the
// Exit caption on the right of its strip.
void TestE2eStartup::qtOptionsAreIgnored()
{
    QFETCH(QStringList, arguments);
    m_tutorial = std::make_unique<Tutorial>(m_server);
    QFile styleSheet(m_tutorial->privatePath(QStringLiteral("black.qss")));
    QVERIFY(styleSheet.open(QIODevice::WriteOnly));
    styleSheet.write("* { background: black; color: white; }");
    styleSheet.close();
    for (QString &argument : arguments) {
        if (argument.endsWith(QStringLiteral(".qss")))
            argument = styleSheet.fileName();
    }
    m_tutorial->setArguments(arguments);
    QVERIFY2(m_tutorial->start(), qPrintable(m_tutorial->output()));
    const QImage window = m_tutorial->grab();
    QCOMPARE(window.pixel(0, 0), qRgb(218, 234, 253));
    QCOMPARE(window.pixel(300, 300), qRgb(255, 255, 255));
    QRect caption;
    // The Exit button: light, with its dark caption left-to-right in the middle.
    const int dark = countDark(m_tutorial->grab(QRect(582, 539, 75, 25)), &caption);
    QVERIFY2(dark > 10 && dark < 300, qPrintable(QString::number(dark)));
    QVERIFY2(qAbs(caption.center().x() - 37) <= 4, qPrintable(QString::number(caption.x())));
    QVERIFY(m_tutorial->clickAt({ 619, 551 }));
    QVERIFY(m_tutorial->waitForExit(30s));
    QCOMPARE(m_tutorial->exitCode(), 0);
}

void TestE2eStartup::closedStandardStreamsStayClosed_data()
{
    QTest::addColumn<int>("stream");
    QTest::newRow("standard input") << STDIN_FILENO;
    QTest::newRow("standard output") << STDOUT_FILENO;
    QTest::newRow("standard error (2>&-)") << STDERR_FILENO;
}

// A standard stream the caller closed is the null device while the program runs: no file or
// socket that the program opens takes its number and gets what is written to the stream.
void TestE2eStartup::closedStandardStreamsStayClosed()
{
    QFETCH(int, stream);
    m_tutorial = std::make_unique<Tutorial>(m_server);
    m_tutorial->setInChild([stream] { ::close(stream); });
    QVERIFY2(m_tutorial->start(), qPrintable(m_tutorial->output()));
    const QFileInfo descriptor(
        QStringLiteral("/proc/%1/fd/%2").arg(m_tutorial->processId()).arg(stream));
    QCOMPARE(descriptor.symLinkTarget(), QStringLiteral("/dev/null"));
    QVERIFY(m_tutorial->clickAt(exitButton));
    QVERIFY(m_tutorial->waitForExit(30s));
    QCOMPARE(m_tutorial->exitCode(), 0);
}

void TestE2eStartup::noDisplayGivesOneLine_data()
{
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("waylandDisplay");
    QTest::addColumn<bool>("runtimeDir"); // XDG_RUNTIME_DIR set
    QTest::addColumn<QString>("line");
    QTest::newRow("neither X nor Wayland")
        << QString() << QString() << true
        << "folvane-tutorial: cannot show its window: no X display (DISPLAY is not set) and no "
           "Wayland compositor (WAYLAND_DISPLAY is not set)\n";
    // Wayland's client library would say so itself, before the program.
    QTest::newRow("neither, and no runtime folder")
        << QString() << "wayland-nobody" << false
        << "folvane-tutorial: cannot show its window: no X display (DISPLAY is not set) and no "
           "Wayland compositor at wayland-nobody\n";
    QTest::newRow("an X display nobody serves")
        << ":999" << QString() << true
        << "folvane-tutorial: cannot show its window: no X display at :999 and no Wayland "
           "compositor (WAYLAND_DISPLAY is not set)\n";
    QTest::newRow("X and Wayland displays nobody serves")
        << ":999"
        << "wayland-nobody" << true
        << "folvane-tutorial: cannot show its window: no X display at :999 and no Wayland "
           "compositor at wayland-nobody\n";
}

void TestE2eStartup::noDisplayGivesOneLine()
{
    QFETCH(QString, display);
    QFETCH(QString, waylandDisplay);
    QFETCH(bool, runtimeDir);
    QFETCH(QString, line);
    QTemporaryDir runtime;
    QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : { "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM" })
        environment.remove(QString::fromLatin1(name));
    if (!display.isEmpty())
        environment.insert(QStringLiteral("DISPLAY"), display);
    if (!waylandDisplay.isEmpty())
        environment.insert(QStringLiteral("WAYLAND_DISPLAY"), waylandDisplay);
    if (runtimeDir)
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    else
        environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    QProcess tutorial;
    tutorial.setProcessEnvironment(environment);
    tutorial.start(program, {});
    QVERIFY(tutorial.waitForFinished(60000));
    QCOMPARE(tutorial.exitStatus(), QProcess::NormalExit);
    QCOMPARE(tutorial.exitCode(), 1);
    QCOMPARE(QString::fromLocal8Bit(tutorial.readAllStandardError()), line);
    QCOMPARE(tutorial.readAllStandardOutput(), QByteArray());
}

void TestE2eStartup::windowDestroyedFromOutsideEnds()
{
    m_tutorial = std::make_unique<Tutorial>(m_server);
    QVERIFY2(m_tutorial->start(), qPrintable(m_tutorial->output()));
    m_server.destroyWindow(m_tutorial->window());
    QVERIFY2(m_tutorial->waitForExit(30s), "still running without its window");
    QVERIFY(m_tutorial->exitedNormally());
    QCOMPARE(m_tutorial->exitCode(), 0);
}

void TestE2eStartup::firstScreenAtEveryDepth_data()
{
    QTest::addColumn<int>("depth");
    QTest::addColumn<QList<int>>("rows"); // of the window
    QTest::addColumn<QList<QRgb>>("colours"); // the gradient's colour in each row
    // 250 bands of 3 rows above 8 bits per pixel, 50 of 12 rows at 8.
    const QList<int> fine { 0, 14, 15, 31, 535, 565 };
    const QList<QRgb> fineColours { qRgb(218, 234, 253), qRgb(218, 234, 253), qRgb(217, 233, 253),
        qRgb(215, 232, 252), qRgb(160, 192, 236), qRgb(157, 189, 235) };
    for (int depth : { 24, 16, 15 })
        QTest::addRow("%d bits per pixel", depth) << depth << fine << fineColours;
    QTest::newRow("8 bits per pixel, through a colour map")
        << 8 << QList<int> { 0, 11, 12, 564, 565 }
        << QList<QRgb> { qRgb(218, 234, 253), qRgb(218, 234, 253), qRgb(217, 233, 253),
               qRgb(141, 178, 230), qRgb(141, 178, 230) };
}

// The gradient in the window's outer columns at the screen's precision (5 or 6 bits a channel at
// 15 and 16 bits per pixel), the white image with its green welcome line, and a lesson's slide.
void TestE2eStartup::firstScreenAtEveryDepth()
{
    QFETCH(int, depth);
    QFETCH(QList<int>, rows);
    QFETCH(QList<QRgb>, colours);
    XServer server({ 1024, 768 }, depth);
    QString error;
    QVERIFY2(server.start(&error), qPrintable(error));
    // The program ends before its server does.
    const auto stop = qScopeGuard([&] { m_tutorial.reset(); });
    m_tutorial = std::make_unique<Tutorial>(server);
    QVERIFY2(m_tutorial->start(), qPrintable(m_tutorial->output()));

    const int redBits = depth == 15 || depth == 16 ? 5 : 8;
    const int greenBits = depth == 15 ? 5 : depth == 16 ? 6 : 8;
    const auto atScreenPrecision = [&](QRgb colour) {
        return qRgb(qRed(colour) >> (8 - redBits), qGreen(colour) >> (8 - greenBits),
            qBlue(colour) >> (8 - redBits));
    };
    // The first row out of place, as text; empty when every row has its colour.
    const auto mismatch = [&](const QImage &window) {
        for (qsizetype i = 0; i < rows.size(); ++i) {
            for (int x : { 0, 2, 671, 673 }) {
                const QRgb pixel = window.pixel(x, rows[i]);
                if (atScreenPrecision(pixel) != atScreenPrecision(colours[i]))
                    return QStringLiteral("(%1, %2) is %3, not %4")
                        .arg(x)
                        .arg(rows[i])
                        .arg(pixel & 0xFFFFFF, 6, 16)
                        .arg(colours[i] & 0xFFFFFF, 6, 16);
            }
        }
        return QString();
    };
    QImage window;
    waitFor([&] { return mismatch(window = m_tutorial->grab()).isEmpty(); }, 30s);
    QVERIFY2(mismatch(window).isEmpty(), qPrintable(mismatch(window)));
    QCOMPARE(window.pixel(300, 300), qRgb(255, 255, 255));
    const auto welcomeGreen = [](const QImage &shot) {
        int green = 0;
        for (int y = 120; y < 150; ++y) {
            for (int x = 100; x < 430; ++x) {
                const QRgb pixel = shot.pixel(x, y);
                green += qGreen(pixel) > qRed(pixel) + 60 && qGreen(pixel) > qBlue(pixel) + 60;
            }
        }
        return green;
    };
    QVERIFY2(welcomeGreen(window) > 300, qPrintable(QString::number(welcomeGreen(window))));
    // The letters' insides in the welcome green itself, at the screen's precision: on a screen of
    // 8 bits too, where the colour map holds it exactly.
    int exactGreen = 0;
    for (int y = 120; y < 150; ++y) {
        for (int x = 100; x < 430; ++x)
            exactGreen
                += atScreenPrecision(window.pixel(x, y)) == atScreenPrecision(qRgb(0, 128, 0));
    }
    QVERIFY2(exactGreen > 100, qPrintable(QString::number(exactGreen)));

    // A lesson's first slide replaces the welcome line, in more than a handful of colours.
    QVERIFY(m_tutorial->clickAt(printerPropertiesButton));
    QVERIFY2(waitFor([&] { return welcomeGreen(m_tutorial->grab()) < 50; }, 60s), "no slide");
    QSet<QRgb> shades;
    const QImage slide = m_tutorial->grab(QRect(3, 2, 668, 533));
    for (int y = 0; y < slide.height(); y += 7) {
        for (int x = 0; x < slide.width(); x += 7)
            shades.insert(slide.pixel(x, y));
    }
    QVERIFY2(shades.size() > 5, qPrintable(QString::number(shades.size())));
}

QTEST_GUILESS_MAIN(TestE2eStartup)
#include "tst_e2e_startup.moc"
