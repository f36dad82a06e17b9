#include "Harness.h"
#include "SlideNames.h"
#include "slidedata/SlideGeometry.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QtTest>

// The tutorial in a real Wayland compositor (weston, nested in a private Xvfb so that it has a
// seat), once through XWayland and once on Qt's native Wayland platform. Neither lets a program
// place the system pointer, so the lesson moves a pointer drawn in the window: it must be on the
// screen where the lesson puts it, the only pointer over the window, until the real pointer moves.
// The lesson's button is pressed the way a person would: xdotool moves and clicks the host's
// pointer, which weston takes as its own seat's and passes on to the program.
class TestE2eWayland : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    void drawnPointerPlaysTheLesson_data();
    void drawnPointerPlaysTheLesson();

private:
    // Larger than the compositor's output by a strip below it, where the host's pointer can
    // leave weston's window.
    XServer m_host { QSize(1280, 1024 + 64) };
    QTemporaryDir m_folder;
};

using namespace std::chrono_literals;

namespace {

// Every slide is one flat colour, so that whatever else the window shows is an outline or a
// pointer.
const QRgb slideColor = qRgb(200, 220, 240);
const QRgb red = qRgb(255, 0, 0);
const QRect imageArea(3, 2, 668, 533); // window points
// Window points: the outlines of the lesson's two blinks moved by the image's place, (3, 2).
const QRect ellipse(QPoint(153, 92), QPoint(462, 161));
const QRect rectangle(QPoint(33, 182), QPoint(452, 233));
// The compositor's output, shown in a window at the host's top-left corner.
const QSize output(1280, 1024);

// Moves the host's pointer to `point`, then by a pixel to and fro, until `seen` holds for where it
// is: a pointer at rest tells nobody who missed its arrival.
bool hoverUntil(XServer &host, QPoint point, const std::function<bool(QPoint at)> &seen,
    std::chrono::milliseconds timeout)
{
    int nudge = 0;
    return waitFor(
        [&] {
            const QPoint at = point + QPoint(nudge++ % 2, 0);
            return host.xdotool({ QStringLiteral("mousemove"), QString::number(at.x()),
                       QString::number(at.y()) })
                && seen(at);
        },
        timeout);
}

// A weston of its own, shown in a window of the host X server, with its own socket and runtime
// folder; stopped by its process id.
class Compositor
{
public:
    explicit Compositor(XServer &host)
        : m_host(host)
    { }
    ~Compositor() { stopProcess(m_weston); }
    Compositor(const Compositor &) = delete;
    Compositor &operator=(const Compositor &) = delete;

    // Starts weston, with an X server of its own (XWayland) when asked, and waits until clients
    // can connect and it follows the host's pointer. A weston that never hears of the host's
    // pointer happens now and then on a busy machine; it is stopped and started afresh.
    bool start(bool xwayland, QString *error)
    {
        for (int attempt = 1; attempt <= 3; ++attempt) {
            if (!launch(xwayland, error))
                return false;
            if (followsThePointer())
                return true;
            m_log += QStringLiteral("(the compositor did not follow the host's pointer: started "
                                    "again)\n");
            stopProcess(m_weston);
        }
        *error = QStringLiteral("weston never followed the host's pointer:\n") + log();
        return false;
    }

    QString socket() const { return QStringLiteral("folvane-test"); }
    QString runtimeDir() const { return m_runtimeDir->path(); }
    // XWayland's display, when there is one.
    QString xDisplay() const { return m_xDisplay; }
    QString log()
    {
        m_log += QString::fromLocal8Bit(m_weston.readAll());
        return m_log;
    }

private:
    bool launch(bool xwayland, QString *error)
    {
        m_runtimeDir = std::make_unique<QTemporaryDir>();
        QFile::setPermissions(runtimeDir(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), m_host.display());
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir());
        environment.insert(QStringLiteral("HOME"), runtimeDir());
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        environment.remove(QStringLiteral("WAYLAND_SOCKET"));
        m_weston.setProcessEnvironment(environment);
        m_weston.setProcessChannelMode(QProcess::MergedChannels);
        QStringList arguments = { QStringLiteral("--backend=x11-backend.so"),
            QStringLiteral("--use-pixman"), QStringLiteral("--socket=") + socket(),
            QStringLiteral("--width=%1").arg(output.width()),
            QStringLiteral("--height=%1").arg(output.height()) };
        if (xwayland)
            arguments.append(QStringLiteral("--xwayland"));
        m_weston.start(QStringLiteral("weston"), arguments);
        if (!m_weston.waitForStarted(10000)) {
            *error = QStringLiteral("weston did not start: %1").arg(m_weston.errorString());
            return false;
        }
        // XWayland's display is announced in the log as "xserver listening on display :N".
        const QRegularExpression announcement(QStringLiteral("listening on display (:\\d+)"));
        m_xDisplay.clear();
        const bool ready = waitFor(
            [&] {
                m_log += QString::fromLocal8Bit(m_weston.readAll());
                if (m_weston.state() == QProcess::NotRunning)
                    return true;
                if (xwayland)
                    m_xDisplay = announcement.match(m_log).captured(1);
                return QFile::exists(QDir(runtimeDir()).filePath(socket()))
                    && (!xwayland || !m_xDisplay.isEmpty());
            },
            60s);
        if (!ready || m_weston.state() == QProcess::NotRunning) {
            *error = QStringLiteral("weston is not ready:\n") + log();
            return false;
        }
        return true;
    }

    // Whether weston draws its pointer where the host's pointer is, on its desktop at the left,
    // which no window covers: the pointer's white body shows there. Weston's window does not
    // always hear of motion that stays inside it, but it always hears the pointer enter it: the
    // host's pointer leaves the window for the strip below it and comes back on every try.
    bool followsThePointer()
    {
        const QPoint outside(100, output.height() + 32);
        return hoverUntil(
            m_host, QPoint(100, 400),
            [&](QPoint at) {
                if (countColor(m_host.grab(QRect(at, QSize(16, 24))), qRgb(255, 255, 255)) >= 10)
                    return true;
                for (const QPoint point : { outside, at }) {
                    m_host.xdotool({ QStringLiteral("mousemove"), QString::number(point.x()),
                        QString::number(point.y()) });
                }
                return false;
            },
            10s);
    }

    XServer &m_host;
    std::unique_ptr<QTemporaryDir> m_runtimeDir;
    QProcess m_weston;
    QString m_log;
    QString m_xDisplay;
};

// Where the window's top-left corner lies on the host's screen: two pixels above and three left
// of the welcome screen's white image, the one white run of its width. Null when not shown.
std::optional<QPoint> findWindow(const QImage &screen)
{
    for (int y = 0; y < screen.height(); ++y) {
        int run = 0;
        for (int x = 0; x < screen.width(); ++x) {
            run = (screen.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF ? run + 1 : 0;
            const bool ends
                = x + 1 == screen.width() || (screen.pixel(x + 1, y) & 0xFFFFFF) != 0xFFFFFF;
            if (run == imageArea.width() && ends)
                return QPoint(x + 1 - imageArea.width(), y) - imageArea.topLeft();
        }
    }
    return std::nullopt;
}

// What the window shows of pointers on a slide: the box around every pixel of the image that is
// neither the slide nor an outline (empty when there is none).
QRect pointerPixels(const QImage &window)
{
    QRect box;
    for (int y = imageArea.top(); y <= imageArea.bottom(); ++y) {
        for (int x = imageArea.left(); x <= imageArea.right(); ++x) {
            const QRgb pixel = window.pixel(x, y) & 0xFFFFFF;
            if (pixel != (slideColor & 0xFFFFFF) && pixel != (red & 0xFFFFFF))
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

bool outlineShown(const QImage &window, const QRect &figure)
{
    return countColor(window.copy(figure.adjusted(-1, -1, 1, 1)), red) > 300;
}

QString describe(const QRect &box)
{
    return QStringLiteral("(%1, %2) %3 x %4")
        .arg(box.x())
        .arg(box.y())
        .arg(box.width())
        .arg(box.height());
}

} // namespace

void TestE2eWayland::initTestCase()
{
    QVERIFY(m_folder.isValid());
    const QString copy = m_folder.filePath(QStringLiteral("folvane-tutorial"));
    QVERIFY(QFile::copy(program, copy));
    QImage slide(668, 533, QImage::Format_RGB32);
    slide.fill(slideColor);
    for (const QString &name : slideNames())
        QVERIFY(slide.save(m_folder.filePath(name), "BMP"));
    QString error;
    QVERIFY2(m_host.start(&error), qPrintable(error));
}

void TestE2eWayland::drawnPointerPlaysTheLesson_data()
{
    QTest::addColumn<bool>("xwayland");
    QTest::addColumn<bool>("exitDuringTheLesson");
    QTest::newRow("through XWayland") << true << false;
    QTest::newRow("natively on Wayland") << false << false;
    QTest::newRow("through XWayland, Exit clicked during the lesson") << true << true;
}

void TestE2eWayland::drawnPointerPlaysTheLesson()
{
    QFETCH(bool, xwayland);
    QFETCH(bool, exitDuringTheLesson);
    Compositor compositor(m_host);
    QString error;
    QVERIFY2(compositor.start(xwayland, &error), qPrintable(error));

    // The program as a Wayland session starts it: it chooses its platform itself, the X server
    // when there is one. Through XWayland it is told nothing of the Wayland session: the X server
    // alone tells it that it cannot place the pointer.
    QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), compositor.runtimeDir());
    if (xwayland) {
        environment.insert(QStringLiteral("DISPLAY"), compositor.xDisplay());
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        environment.remove(QStringLiteral("XDG_SESSION_TYPE"));
    } else {
        environment.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));
        environment.insert(QStringLiteral("WAYLAND_DISPLAY"), compositor.socket());
        environment.remove(QStringLiteral("DISPLAY"));
    }
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.remove(QStringLiteral("XDG_STATE_HOME"));
    environment.insert(QStringLiteral("CUPS_SERVER"), home.filePath(QStringLiteral("no-server")));
    QProcess tutorial;
    tutorial.setProcessEnvironment(environment);
    tutorial.setProcessChannelMode(QProcess::MergedChannels);
    tutorial.start(m_folder.filePath(QStringLiteral("folvane-tutorial")), {});
    const auto stop = qScopeGuard([&] {
        if (QTest::currentTestFailed())
            qWarning("Program output:\n%s\nCompositor log:\n%s", tutorial.readAll().constData(),
                qPrintable(compositor.log()));
        stopProcess(tutorial);
    });
    QVERIFY(tutorial.waitForStarted(30000));

    std::optional<QPoint> origin;
    QVERIFY2(waitFor(
                 [&] {
                     origin = findWindow(m_host.grab(QRect(QPoint(0, 0), m_host.screenSize())));
                     return origin.has_value() || tutorial.state() == QProcess::NotRunning;
                 },
                 60s)
            && origin,
        "the window never showed");
    const QRect window(*origin, QSize(674, 566));
    const auto grab = [&] { return m_host.grab(window); };
    if (xwayland) {
        // XWayland keeps the centring the program asks for.
        QCOMPARE(*origin, QPoint((output.width() - 674) / 2, (output.height() - 566) / 2));
    }

    // The host's pointer over the lesson's button: the description shows that the program follows
    // the compositor's pointer. Then a click presses the button. A window that is on the screen
    // may not take input yet, so the pointer keeps moving by a pixel until the program sees it.
    QVERIFY2(hoverUntil(
                 m_host, *origin + printerPropertiesButton,
                 [&](QPoint) { return countDark(grab().copy(descriptionArea)) > 100; }, 30s),
        "no description under the pointer");
    QVERIFY(m_host.xdotool({ QStringLiteral("click"), QStringLiteral("1") }));

    if (exitDuringTheLesson) {
        // The drawn pointer lies over the whole window, and a click goes through it to what lies
        // beneath: Exit, which ends the program once the lesson is over.
        QVERIFY2(waitFor([&] { return outlineShown(grab(), ellipse); }, 60s), "no outline");
        const QPoint exit = *origin + QPoint(582 + 37, 539 + 12);
        QVERIFY(m_host.xdotool(
            { QStringLiteral("mousemove"), QString::number(exit.x()), QString::number(exit.y()) }));
        QVERIFY(m_host.xdotool({ QStringLiteral("click"), QStringLiteral("1") }));
        QVERIFY2(tutorial.waitForFinished(60000), "Exit did not end the program");
        QCOMPARE(tutorial.exitStatus(), QProcess::NormalExit);
        QCOMPARE(tutorial.exitCode(), 0);
        return;
    }

    // Every frame of the two blinks, until Back shows.
    struct Seen
    {
        QString blink;
        QRect pointer;
        QRgb hotSpot;
    };
    QList<Seen> blinks;
    const auto watchBlink = [&](const QImage &shot, const QString &blink, QPoint target) {
        blinks.append({ blink, pointerPixels(shot), shot.pixel(target) });
    };
    QImage shot;
    QVERIFY2(waitFor(
                 [&] {
                     shot = grab();
                     if (outlineShown(shot, ellipse))
                         watchBlink(shot, QStringLiteral("ellipse"), { 350, 135 });
                     if (outlineShown(shot, rectangle))
                         watchBlink(shot, QStringLiteral("rectangle"), { 100, 55 });
                     return countDark(shot.copy(backButton)) > 10;
                 },
                 90s),
        "the lesson never ended");

    // During each blink, the hot spot on the target: the sprite's dark tip is its topmost pixel,
    // the fingers reach left of it (the hand), and no other pointer shows anywhere on the slide,
    // not even the system pointer where the button was clicked.
    const auto check = [&](const QString &blink, QPoint target) {
        int frames = 0;
        for (const Seen &seen : std::as_const(blinks)) {
            if (seen.blink != blink)
                continue;
            ++frames;
            const QString where
                = blink + QStringLiteral(": pointer pixels ") + describe(seen.pointer);
            QVERIFY2(seen.pointer.top() == target.y(), qPrintable(where));
            QVERIFY2(qGray(seen.hotSpot) < 64, qPrintable(where));
            QVERIFY2(seen.pointer.left() < target.x() - 3 && seen.pointer.left() >= target.x() - 8
                    && seen.pointer.right() <= target.x() + 14
                    && seen.pointer.bottom() <= target.y() + 22,
                qPrintable(where));
        }
        QVERIFY2(frames >= 3, qPrintable(blink + QStringLiteral(" seen %1 times").arg(frames)));
    };
    check(QStringLiteral("ellipse"), { 350, 135 });
    check(QStringLiteral("rectangle"), { 100, 55 });
    // The rectangle blinks while the pointer rests on the properties' Sharing tab.
    QVERIFY(
        SlideGeometry::Properties::sharingTab.translated(imageArea.topLeft()).contains(100, 55));

    // After the lesson the drawn pointer rests on its last target...
    const QPoint last(420, 510);
    QCOMPARE(pointerPixels(shot).top(), last.y());
    QVERIFY(qGray(shot.pixel(last)) < 64);
    // ...until the real pointer moves over the window: then the drawn one goes, and the real one
    // shows where it is.
    const QPoint away = *origin + QPoint(560, 300);
    QVERIFY(m_host.xdotool(
        { QStringLiteral("mousemove"), QString::number(away.x()), QString::number(away.y()) }));
    QRect pointer;
    QVERIFY2(waitFor(
                 [&] {
                     pointer = pointerPixels(grab());
                     return pointer.contains(QPoint(560, 300)) && !pointer.contains(last);
                 },
                 30s),
        qPrintable(QStringLiteral("pointer pixels ") + describe(pointer)));
}

QTEST_GUILESS_MAIN(TestE2eWayland)
#include "tst_e2e_wayland.moc"
