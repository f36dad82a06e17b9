#include "Harness.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include <bit>

// Xlib last: its macros (None, Bool, Status) would clash with Qt's headers.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

// The program on a desktop scaled twice: its window in device pixels, the real pointer on the
// lesson's logical points, and slides scaled to the image, not cut.
class TestE2eScaled : public QObject
{
    Q_OBJECT
public:
    ~TestE2eScaled() override;

private slots:
    void initTestCase();
    void cleanup();

    void windowIsTwiceAsLargeAndCentred();
    void pointerAndSlideScaleTogether();

private:
    QTemporaryDir m_folder;
    QProcess m_xvfb;
    QString m_display;
    Display *m_connection = nullptr;
    QProcess m_program;
    QRect m_window;
};

namespace {

// Twice the window does not fit the harness's 1024 x 768 screen: this server is larger.
const QSize screenSize(2560, 1600);
const int scale = 2;

const QStringList slideNames = { "0.bmp", "1.bmp", "2.bmp", "3.bmp", "4.bmp", "5.bmp", "10.bmp",
    "11.bmp", "12.bmp", "14.bmp", "15.bmp", "16.bmp", "17.bmp", "18.bmp", "A.bmp", "B.bmp", "C.bmp",
    "D.bmp", "E.bmp", "F.bmp", "G.bmp" };
// Every slide plain, with its bottom-right 8 x 8 corner marked.
const QRgb slideColor = qRgb(120, 200, 150);
const QRgb cornerColor = qRgb(60, 40, 160);
const QRgb stripColor = qRgb(160, 192, 236); // the gradient's band just below the image

// The lesson's first glide in window points, ending on the blinking ellipse.
// clang-format off
const QList<QPoint> glide = {
    { 18, 7 },    { 35, 14 },   { 52, 20 },   { 70, 27 },   { 88, 34 },   { 105, 40 },
    { 122, 47 },  { 140, 54 },  { 158, 61 },  { 175, 68 },  { 192, 74 },  { 210, 81 },
    { 228, 88 },  { 245, 94 },  { 262, 101 }, { 280, 108 }, { 298, 115 }, { 315, 122 },
    { 332, 128 }, { 350, 135 },
};
// clang-format on

int ignoreXError(Display *, XErrorEvent *)
{
    return 0;
}

int channel(unsigned long pixel, unsigned long mask)
{
    return mask ? int((pixel & mask) >> std::countr_zero(mask)) : 0;
}

// The viewable top-level window whose WM_NAME is the program's title.
Window findWindow(Display *display)
{
    Window root = 0, parent = 0;
    Window *children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count))
        return 0;
    Window found = 0;
    for (unsigned int i = 0; i < count && !found; ++i) {
        XWindowAttributes attributes;
        XTextProperty name;
        if (!XGetWindowAttributes(display, children[i], &attributes)
            || attributes.map_state != IsViewable || !XGetWMName(display, children[i], &name))
            continue;
        if (name.format == 8
            && QString::fromUtf8(reinterpret_cast<char *>(name.value), int(name.nitems))
                == windowTitle)
            found = children[i];
        XFree(name.value);
    }
    if (children)
        XFree(children);
    return found;
}

QRect geometry(Display *display, Window window)
{
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes))
        return {};
    int x = 0, y = 0;
    Window child = 0;
    XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &x, &y, &child);
    return { x, y, attributes.width, attributes.height };
}

QPoint pointer(Display *display)
{
    Window root = 0, child = 0;
    int rootX = 0, rootY = 0, x = 0, y = 0;
    unsigned int mask = 0;
    XQueryPointer(
        display, DefaultRootWindow(display), &root, &child, &rootX, &rootY, &x, &y, &mask);
    return { rootX, rootY };
}

QImage grab(Display *display, const QRect &rect)
{
    XImage *shot = XGetImage(display, DefaultRootWindow(display), rect.x(), rect.y(),
        unsigned(rect.width()), unsigned(rect.height()), AllPlanes, ZPixmap);
    if (!shot)
        return {};
    QImage image(rect.size(), QImage::Format_RGB32);
    for (int y = 0; y < rect.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < rect.width(); ++x) {
            const unsigned long pixel = XGetPixel(shot, x, y);
            line[x] = qRgb(channel(pixel, shot->red_mask), channel(pixel, shot->green_mask),
                channel(pixel, shot->blue_mask));
        }
    }
    XDestroyImage(shot);
    return image;
}

void stop(QProcess &process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(10000)) {
        process.kill();
        process.waitForFinished(10000);
    }
}

} // namespace

void TestE2eScaled::initTestCase()
{
    // A copy of the program beside plain slides.
    QVERIFY(m_folder.isValid());
    const QDir folder(m_folder.path());
    QVERIFY(QFile::copy(program, folder.filePath(QStringLiteral("folvane-tutorial"))));
    QImage slide(668, 533, QImage::Format_RGB32);
    slide.fill(slideColor);
    for (int y = 525; y < 533; ++y) {
        for (int x = 660; x < 668; ++x)
            slide.setPixel(x, y, cornerColor);
    }
    for (const QString &name : slideNames)
        QVERIFY(slide.save(folder.filePath(name), "BMP"));
    for (const char *name : { "home", "runtime" })
        QVERIFY(folder.mkpath(QString::fromLatin1(name)));
    QFile::setPermissions(folder.filePath(QStringLiteral("runtime")),
        QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    // The server writes its display number to its standard output once it accepts connections.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder.filePath("runtime"));
    m_xvfb.setProcessEnvironment(environment);
    m_xvfb.start(QStringLiteral("Xvfb"),
        { QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
            QStringLiteral("0"),
            QStringLiteral("%1x%2x24").arg(screenSize.width()).arg(screenSize.height()),
            QStringLiteral("-noreset"), QStringLiteral("-nolisten"), QStringLiteral("tcp") });
    QVERIFY2(m_xvfb.waitForStarted(10000), qPrintable(m_xvfb.errorString()));
    QByteArray number;
    QVERIFY2(waitFor(
                 [&] {
                     number += m_xvfb.readAllStandardOutput();
                     return number.contains('\n') || m_xvfb.state() == QProcess::NotRunning;
                 },
                 30s)
            && number.contains('\n'),
        m_xvfb.readAllStandardError().constData());
    m_display = u':' + QString::fromLatin1(number.trimmed());
    XSetErrorHandler(ignoreXError);
    m_connection = XOpenDisplay(m_display.toLatin1().constData());
    QVERIFY(m_connection);

    // Started as the harness starts it, with the desktop scaled.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::number(scale));
    environment.insert(QStringLiteral("DISPLAY"), m_display);
    environment.insert(QStringLiteral("HOME"), folder.filePath("home"));
    environment.insert(QStringLiteral("CUPS_SERVER"), folder.filePath("no-print-server"));
    m_program.setProcessEnvironment(environment);
    m_program.setProcessChannelMode(QProcess::MergedChannels);
    m_program.start(folder.filePath(QStringLiteral("folvane-tutorial")), {});
    QVERIFY2(m_program.waitForStarted(30000), qPrintable(m_program.errorString()));
    Window window = 0;
    QVERIFY2(waitFor(
                 [&] {
                     window = findWindow(m_connection);
                     return window || m_program.state() == QProcess::NotRunning;
                 },
                 60s)
            && window,
        m_program.readAll().constData());
    m_window = geometry(m_connection, window);
    // Painted once the image is white.
    QVERIFY(waitFor(
        [&] {
            return grab(m_connection, QRect(m_window.topLeft() + QPoint(600, 200), QSize(1, 1)))
                       .pixel(0, 0)
                == qRgb(255, 255, 255);
        },
        60s));
}

void TestE2eScaled::cleanup()
{
    if (QTest::currentTestFailed())
        qWarning("Program output:\n%s", m_program.readAll().constData());
}

// Also after a failed start.
TestE2eScaled::~TestE2eScaled()
{
    stop(m_program);
    if (m_connection)
        XCloseDisplay(m_connection);
    stop(m_xvfb);
}

void TestE2eScaled::windowIsTwiceAsLargeAndCentred()
{
    const QSize size = QSize(674, 566) * scale;
    QCOMPARE(m_window.size(), QSize(1348, 1132));
    QCOMPARE(m_window.topLeft(),
        QPoint((screenSize.width() - size.width()) / 2, (screenSize.height() - size.height()) / 2));
}

void TestE2eScaled::pointerAndSlideScaleTogether()
{
    // The lesson's button, clicked at twice its logical point.
    const QPoint click = m_window.topLeft() + QPoint(309, 340) * scale;
    QProcess xdotool;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), m_display);
    xdotool.setProcessEnvironment(environment);
    xdotool.start(QStringLiteral("xdotool"),
        { QStringLiteral("mousemove"), QString::number(click.x()), QString::number(click.y()),
            QStringLiteral("click"), QStringLiteral("1") });
    QVERIFY(finishedWell(xdotool));

    // Every place the pointer is seen on is twice a logical point of the glide.
    const QPoint target = m_window.topLeft() + glide.last() * scale;
    QList<QPoint> seen;
    QVERIFY2(waitFor(
                 [&] {
                     const QPoint at = pointer(m_connection);
                     if (at != click && (seen.isEmpty() || seen.last() != at))
                         seen.append(at);
                     return at == target;
                 },
                 30s),
        qPrintable(QStringLiteral("pointer at (%1, %2)")
                       .arg(pointer(m_connection).x())
                       .arg(pointer(m_connection).y())));
    for (const QPoint &at : std::as_const(seen)) {
        const QPoint device = at - m_window.topLeft();
        QVERIFY2(
            device.x() % scale == 0 && device.y() % scale == 0 && glide.contains(device / scale),
            qPrintable(QStringLiteral("pointer at (%1, %2) from the window's corner")
                           .arg(device.x())
                           .arg(device.y())));
    }
    QVERIFY2(seen.size() >= 3, qPrintable(QString::number(seen.size())));

    // The slide fills the image's place, twice as large: from (3, 2) to its marked corner at
    // (670, 534), with the gradient's strip right below.
    const QImage window = grab(m_connection, m_window);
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
