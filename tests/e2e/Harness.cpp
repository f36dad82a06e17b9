#include "Harness.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTest>

#include <bit>

// Xlib last: its macros (None, Bool, Status) would clash with Qt's headers.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

// Only here: the build tree's place, which differs from clone to clone, is in no other file's
// compilation, so that the compiler cache serves them in every clone.
const QString program = QStringLiteral(FOLVANE_PROGRAM);

using namespace std::chrono_literals;

bool waitFor(const std::function<bool()> &condition, std::chrono::milliseconds timeout)
{
    const QDeadlineTimer deadline(timeout);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QTest::qWait(10);
    }
    return true;
}

int countDark(const QImage &image, QRect *bounds)
{
    int count = 0;
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (qRed(pixel) >= 100 || qGreen(pixel) >= 100 || qBlue(pixel) >= 100)
                continue;
            ++count;
            box |= QRect(x, y, 1, 1);
        }
    }
    if (bounds)
        *bounds = box;
    return count;
}

int countColor(const QImage &image, QRgb color, QRect *bounds)
{
    int count = 0;
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if ((image.pixel(x, y) & 0xFFFFFF) != (color & 0xFFFFFF))
                continue;
            ++count;
            box |= QRect(x, y, 1, 1);
        }
    }
    if (bounds)
        *bounds = box;
    return count;
}

namespace {

// Windows of the program come and go while the tests look at them: a request about a window
// that has just gone must fail quietly instead of ending the test.
int ignoreXError(Display *, XErrorEvent *)
{
    return 0;
}

QString textProperty(Display *display, Window window, Atom property)
{
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, remaining = 0;
    unsigned char *data = nullptr;
    if (XGetWindowProperty(display, window, property, 0, 1024, False, AnyPropertyType, &type,
            &format, &count, &remaining, &data)
            != Success
        || !data)
        return {};
    const QString text
        = format == 8 ? QString::fromUtf8(reinterpret_cast<char *>(data), int(count)) : QString();
    XFree(data);
    return text;
}

// The window's 32-bit `property` (such as the process id that Qt gives each window), or -1.
qint64 cardinalProperty(Display *display, Window window, Atom property)
{
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, remaining = 0;
    unsigned char *data = nullptr;
    if (XGetWindowProperty(display, window, property, 0, 1, False, XA_CARDINAL, &type, &format,
            &count, &remaining, &data)
            != Success
        || !data)
        return -1;
    // Xlib hands 32-bit items over as longs.
    const qint64 value = format == 32 && count == 1 ? *reinterpret_cast<long *>(data) : -1;
    XFree(data);
    return value;
}

// A channel of 5 to 8 bits widened to 8: its high bits repeated into the low ones (0x1F: 0xFF).
int channel(unsigned long pixel, unsigned long mask)
{
    if (!mask)
        return 0;
    const int bits = std::popcount(mask);
    const int value = int((pixel & mask) >> std::countr_zero(mask));
    return bits >= 8 ? value >> (bits - 8) : value << (8 - bits) | value >> (2 * bits - 8);
}

} // namespace

XServer::XServer(QSize screen, int depth)
    : m_screen(screen)
    , m_depth(depth)
{
    XSetErrorHandler(ignoreXError);
}

XServer::~XServer()
{
    stop();
}

bool XServer::start(QString *error)
{
    // The server writes its display number to the descriptor given with -displayfd once it
    // accepts connections: here its standard output.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtimeDir.path());
    m_xvfb.setProcessEnvironment(environment);
    m_xvfb.start(QStringLiteral("Xvfb"),
        { QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
            QStringLiteral("0"),
            QStringLiteral("%1x%2x%3").arg(m_screen.width()).arg(m_screen.height()).arg(m_depth),
            QStringLiteral("-noreset"), QStringLiteral("-nolisten"), QStringLiteral("tcp") });
    if (!m_xvfb.waitForStarted(10000)) {
        *error = QStringLiteral("Xvfb did not start: %1").arg(m_xvfb.errorString());
        return false;
    }
    QByteArray number;
    const bool announced = waitFor(
        [&] {
            number += m_xvfb.readAllStandardOutput();
            return number.contains('\n') || m_xvfb.state() == QProcess::NotRunning;
        },
        30s);
    if (!announced || !number.contains('\n')) {
        *error = QStringLiteral("Xvfb gave no display number: %1")
                     .arg(QString::fromLocal8Bit(m_xvfb.readAllStandardError()));
        return false;
    }
    m_display = u':' + QString::fromLatin1(number.trimmed());
    m_connection = XOpenDisplay(m_display.toLatin1().constData());
    if (!m_connection) {
        *error = QStringLiteral("cannot connect to Xvfb on %1").arg(m_display);
        return false;
    }
    return true;
}

void XServer::stop()
{
    if (m_connection) {
        XCloseDisplay(m_connection);
        m_connection = nullptr;
    }
    stopProcess(m_xvfb);
}

QSize XServer::screenSize() const
{
    const int screen = DefaultScreen(m_connection);
    return { DisplayWidth(m_connection, screen), DisplayHeight(m_connection, screen) };
}

unsigned long XServer::findWindow(const QString &title, qint64 pid) const
{
    const QList<unsigned long> windows = findWindows(title, pid);
    return windows.isEmpty() ? 0 : windows.first();
}

QList<unsigned long> XServer::findWindows(const QString &title, qint64 pid) const
{
    const Atom netName = XInternAtom(m_connection, "_NET_WM_NAME", False);
    const Atom netPid = XInternAtom(m_connection, "_NET_WM_PID", False);
    Window root = 0, parent = 0;
    Window *children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(
            m_connection, DefaultRootWindow(m_connection), &root, &parent, &children, &count))
        return {};
    QList<unsigned long> found;
    for (unsigned int i = 0; i < count; ++i) {
        const Window window = children[i];
        if (!isViewable(window))
            continue;
        if (pid && cardinalProperty(m_connection, window, netPid) != pid)
            continue;
        if (textProperty(m_connection, window, netName) == title
            || textProperty(m_connection, window, XA_WM_NAME) == title)
            found.append(window);
    }
    if (children)
        XFree(children);
    return found;
}

void XServer::destroyWindow(unsigned long window) const
{
    XDestroyWindow(m_connection, window);
    XSync(m_connection, False);
}

bool XServer::isViewable(unsigned long window) const
{
    XWindowAttributes attributes;
    return window && XGetWindowAttributes(m_connection, window, &attributes)
        && attributes.map_state == IsViewable;
}

QRect XServer::geometry(unsigned long window) const
{
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(m_connection, window, &attributes))
        return {};
    int x = 0, y = 0;
    Window child = 0;
    XTranslateCoordinates(
        m_connection, window, DefaultRootWindow(m_connection), 0, 0, &x, &y, &child);
    return { x, y, attributes.width, attributes.height };
}

QPoint XServer::pointer() const
{
    Window root = 0, child = 0;
    int rootX = 0, rootY = 0, x = 0, y = 0;
    unsigned int mask = 0;
    XQueryPointer(m_connection, DefaultRootWindow(m_connection), &root, &child, &rootX, &rootY, &x,
        &y, &mask);
    return { rootX, rootY };
}

QImage XServer::grab(const QRect &rect) const
{
    const QRect area = rect & QRect(QPoint(0, 0), screenSize());
    if (area.isEmpty())
        return {};
    XImage *shot = XGetImage(m_connection, DefaultRootWindow(m_connection), area.x(), area.y(),
        unsigned(area.width()), unsigned(area.height()), AllPlanes, ZPixmap);
    if (!shot)
        return {};
    // A screen with a colour map (8 bits per pixel) stores indices into it.
    QList<QRgb> colourMap;
    if (!shot->red_mask) {
        const Colormap map = DefaultColormap(m_connection, DefaultScreen(m_connection));
        QList<XColor> cells(qsizetype(1) << shot->depth);
        for (qsizetype i = 0; i < cells.size(); ++i)
            cells[i].pixel = static_cast<unsigned long>(i);
        XQueryColors(m_connection, map, cells.data(), int(cells.size()));
        for (const XColor &cell : std::as_const(cells))
            colourMap.append(qRgb(cell.red >> 8, cell.green >> 8, cell.blue >> 8));
    }
    QImage image(area.size(), QImage::Format_RGB32);
    for (int y = 0; y < area.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < area.width(); ++x) {
            const unsigned long pixel = XGetPixel(shot, x, y);
            line[x] = colourMap.isEmpty() ? qRgb(channel(pixel, shot->red_mask),
                          channel(pixel, shot->green_mask), channel(pixel, shot->blue_mask))
                                          : colourMap.value(qsizetype(pixel));
        }
    }
    XDestroyImage(shot);
    return image;
}

bool XServer::xdotool(const QStringList &arguments) const
{
    return finishedWell(*startXdotool(arguments));
}

std::unique_ptr<QProcess> XServer::startXdotool(const QStringList &arguments) const
{
    auto tool = std::make_unique<QProcess>();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), m_display);
    tool->setProcessEnvironment(environment);
    tool->start(QStringLiteral("xdotool"), arguments);
    return tool;
}

bool finishedWell(QProcess &tool)
{
    if (!tool.waitForFinished(30000)) {
        tool.kill();
        tool.waitForFinished();
        return false;
    }
    return tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
}

void stopProcess(QProcess &process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(10000)) {
        process.kill();
        process.waitForFinished(10000);
    }
}

Tutorial::Tutorial(XServer &server, const QString &executable)
    : m_server(server)
{
    QDir(m_dir.path()).mkpath(QStringLiteral("home"));
    QDir(m_dir.path()).mkpath(QStringLiteral("runtime"));
    QFile::setPermissions(m_dir.filePath(QStringLiteral("runtime")),
        QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    m_environment = QProcessEnvironment::systemEnvironment();
    // A real X server, whatever the surroundings ask for.
    m_environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    // As if started from a terminal of a Wayland session: the program asks the X server whether it
    // may place the pointer, and a plain X server such as this one lets it, whatever the session
    // around it says. No compositor listens at that name.
    m_environment.insert(QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("wayland-absent"));
    m_environment.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));
    m_environment.insert(QStringLiteral("DISPLAY"), server.display());
    m_environment.insert(QStringLiteral("HOME"), home());
    // The learner's record goes to the private home's state folder.
    m_environment.remove(QStringLiteral("XDG_STATE_HOME"));
    m_environment.insert(
        QStringLiteral("XDG_RUNTIME_DIR"), m_dir.filePath(QStringLiteral("runtime")));
    m_environment.insert(
        QStringLiteral("CUPS_SERVER"), m_dir.filePath(QStringLiteral("no-print-server")));
    // In English, whatever language the machine speaks; a test may ask for another.
    for (const char *variable : { "LANGUAGE", "LC_ALL", "LC_MESSAGES" })
        m_environment.remove(QString::fromLatin1(variable));
    m_environment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    m_process.setProgram(executable);
    m_process.setProcessChannelMode(QProcess::MergedChannels);
}

Tutorial::~Tutorial()
{
    // Ended in a failed test: what the program said goes to the log beside the failure.
    if (QTest::currentTestFailed())
        qWarning("Program output:\n%s", qPrintable(output()));
    stopProcess(m_process);
    // The X server lets go of the windows of a client that has gone at its own pace: the next test
    // starts on a screen without them.
    if (m_pid)
        waitFor([&] { return !m_server.findWindow(m_title, m_pid); }, 10s);
}

QString Tutorial::home() const
{
    return m_dir.filePath(QStringLiteral("home"));
}

bool Tutorial::start()
{
    m_process.setProcessEnvironment(m_environment);
    m_process.start();
    if (!m_process.waitForStarted(30000))
        return false;
    m_pid = m_process.processId();
    const bool shown = waitFor(
        [&] {
            m_window = m_server.findWindow(m_title, m_pid);
            return m_window || m_process.state() == QProcess::NotRunning;
        },
        60s);
    if (!shown || !m_window)
        return false;
    m_geometry = m_server.geometry(m_window);
    // Mapped is not yet painted: the first screen is there once its image is white.
    return waitFor(
        [&] { return grab(QRect(600, 100, 1, 1)).pixel(0, 0) == qRgb(255, 255, 255); }, 60s);
}

bool Tutorial::waitForExit(std::chrono::milliseconds timeout)
{
    return m_process.state() == QProcess::NotRunning
        || m_process.waitForFinished(int(timeout.count()));
}

bool Tutorial::exitedNormally() const
{
    return m_process.state() == QProcess::NotRunning
        && m_process.exitStatus() == QProcess::NormalExit;
}

QString Tutorial::output()
{
    m_output += QString::fromLocal8Bit(m_process.readAll());
    return m_output;
}

QImage Tutorial::grab(const QRect &rect) const
{
    return m_server.grab(rect.translated(m_geometry.topLeft()));
}

bool Tutorial::moveTo(QPoint windowPoint) const
{
    const QPoint at = m_geometry.topLeft() + windowPoint;
    return m_server.xdotool(
        { QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()) });
}

bool Tutorial::clickAt(QPoint windowPoint) const
{
    const QPoint at = m_geometry.topLeft() + windowPoint;
    return m_server.xdotool({ QStringLiteral("mousemove"), QString::number(at.x()),
        QString::number(at.y()), QStringLiteral("click"), QStringLiteral("1") });
}

std::unique_ptr<QProcess> Tutorial::startClick() const
{
    return m_server.startXdotool({ QStringLiteral("click"), QStringLiteral("1") });
}
