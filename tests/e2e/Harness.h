#pragma once

#include <QImage>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QTemporaryDir>

#include <chrono>
#include <functional>
#include <memory>

// What the end-to-end tests share: a private X server, the program running on it with a home of
// its own, and the means to look at the screen and to move and click the real pointer.
// Everything started here is stopped by its process id when its owner goes, also after a failure.

// The program under test, and the title its window is found by.
extern const QString program;
inline const QString windowTitle = QStringLiteral("Folvane Tutorial");
// Where the hover description is written: from window (40, 480) down to the image's last row.
inline const QRect descriptionArea(36, 476, 630, 58);
// Window points a person clicks: the middle of each button.
inline const QPoint essentialsButton(309, 260);
inline const QPoint printerPropertiesButton(309, 340);
inline const QPoint printingPreferencesButton(309, 420);
inline const QPoint exitButton(619, 551);
// The Back button's place, where it shows at a lesson's end.
inline const QRect backButton(406, 539, 75, 25);

// Polls `condition` until it holds or `timeout` has passed, handling events in between. Machines
// running the tests may be loaded: callers pass generous timeouts, never fixed delays.
bool waitFor(const std::function<bool()> &condition, std::chrono::milliseconds timeout);

// Pixels whose three channels are all below 100 (text on the white image or a light background),
// and their bounding box (empty when there are none).
int countDark(const QImage &image, QRect *bounds = nullptr);
// How many pixels are exactly `color`, and their bounding box (empty when there are none).
int countColor(const QImage &image, QRgb color, QRect *bounds = nullptr);

// Waits for a tool started in the background; true when it ended with success.
bool finishedWell(QProcess &tool);
// Ends a process the test started, if it still runs: asks it to terminate, and kills it when it
// has not ended within 10 s.
void stopProcess(QProcess &process);

struct _XDisplay;

// A private Xvfb of `depth` bits per pixel, on a display number it picks itself.
class XServer
{
public:
    explicit XServer(QSize screen = { 1024, 768 }, int depth = 24);
    ~XServer();
    XServer(const XServer &) = delete;
    XServer &operator=(const XServer &) = delete;

    // Starts the server and connects to it; on failure `error` says why.
    bool start(QString *error);

    QString display() const { return m_display; }
    QSize screenSize() const;

    // The mapped, viewable top-level window titled `title`, or 0. With a `pid`, only a window of
    // that process: the window of a program ended a moment ago may still be on the screen.
    unsigned long findWindow(const QString &title, qint64 pid = 0) const;
    // Every mapped, viewable top-level window titled `title` (of process `pid`, when given), from
    // the bottom of the stack up.
    QList<unsigned long> findWindows(const QString &title, qint64 pid = 0) const;
    // Destroys the window as another client may, without asking its owner.
    void destroyWindow(unsigned long window) const;
    bool isViewable(unsigned long window) const;
    // The window's place and size on the screen.
    QRect geometry(unsigned long window) const;
    QPoint pointer() const;
    // The screen's pixels in `rect` (clipped to the screen); null on failure.
    QImage grab(const QRect &rect) const;
    // Runs xdotool with `arguments` on this display; true when it succeeded.
    bool xdotool(const QStringList &arguments) const;
    // Starts xdotool and returns at once; finishedWell() tells how it went.
    std::unique_ptr<QProcess> startXdotool(const QStringList &arguments) const;

private:
    void stop();

    QProcess m_xvfb;
    QTemporaryDir m_runtimeDir;
    QSize m_screen;
    int m_depth;
    QString m_display;
    _XDisplay *m_connection = nullptr;
};

// One run of the program on an X server, with a private HOME and XDG_RUNTIME_DIR. Print system
// commands go to a socket nobody listens on unless the test sets CUPS_SERVER itself.
class Tutorial
{
public:
    explicit Tutorial(XServer &server, const QString &executable = program);
    ~Tutorial();
    Tutorial(const Tutorial &) = delete;
    Tutorial &operator=(const Tutorial &) = delete;

    // Adjust before start().
    QProcessEnvironment &environment() { return m_environment; }
    void setArguments(const QStringList &arguments) { m_process.setArguments(arguments); }
    // Runs in the program's process before it starts (after fork, before exec).
    void setInChild(const std::function<void()> &modifier)
    {
        m_process.setChildProcessModifier(modifier);
    }
    // The title the window is found by: the English one unless the test asks for another
    // language.
    void setTitle(const QString &title) { m_title = title; }
    QString home() const;
    QString privatePath(const QString &name) const { return m_dir.filePath(name); }

    // Starts the program and waits until its window is on the screen with its first screen
    // painted.
    bool start();
    bool isRunning() const { return m_process.state() != QProcess::NotRunning; }
    qint64 processId() const { return m_process.processId(); }
    bool waitForExit(std::chrono::milliseconds timeout);
    // Waits at most `timeout` for the program to end; returns at once when it has ended.
    void waitBriefly(std::chrono::milliseconds timeout)
    {
        m_process.waitForFinished(int(timeout.count()));
    }
    bool exitedNormally() const;
    int exitCode() const { return m_process.exitCode(); }
    // What the program has written to its standard output and error so far.
    QString output();

    // The window's place and size on the screen as found at start.
    QRect geometry() const { return m_geometry; }
    bool isShown() const { return m_server.isViewable(m_window); }
    unsigned long window() const { return m_window; }
    // The pointer in window points.
    QPoint pointer() const { return m_server.pointer() - m_geometry.topLeft(); }
    // What the screen shows of the window, in window points.
    QImage grab(const QRect &rect) const;
    QImage grab() const { return grab(QRect(QPoint(0, 0), m_geometry.size())); }
    bool moveTo(QPoint windowPoint) const;
    bool clickAt(QPoint windowPoint) const;
    // Clicks where the pointer is without waiting: sampling goes on while xdotool runs.
    std::unique_ptr<QProcess> startClick() const;

private:
    XServer &m_server;
    QTemporaryDir m_dir;
    QProcess m_process;
    QProcessEnvironment m_environment;
    QString m_output;
    QString m_title = windowTitle;
    qint64 m_pid = 0;
    unsigned long m_window = 0;
    QRect m_geometry;
};
