#include "platform/Application.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QMessageBox>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#if defined(Q_OS_LINUX)
#include <unistd.h>
#elif defined(Q_OS_WIN)
#include <windows.h>

#include <string>
#endif

#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
#include <xcb/xcb.h>
#endif

Exception::Exception(const QString &message)
    : std::runtime_error(message.toStdString())
{ }

namespace Application {

namespace {

int handlerDepth = 0;
bool terminationRequested = false;

// Hands the request to the event loop. Qt's own request would also end every event loop started
// later, the error box's among them, so it is made only when no handler runs any more.
void endEventLoop()
{
    terminationRequested = false;
    QCoreApplication::exit(0);
}

#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
// Watches the X events for the window's destruction. Qt keeps a widget whose system window has
// gone as it was, with nothing on the screen for it.
class DestroyedWindowFilter : public QAbstractNativeEventFilter
{
public:
    DestroyedWindowFilter(QWidget &window, std::function<void()> whenDestroyed)
        : m_window(window)
        , m_whenDestroyed(std::move(whenDestroyed))
    { }

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override
    {
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        if ((event->response_type & ~0x80) == XCB_DESTROY_NOTIFY
            && static_cast<const xcb_destroy_notify_event_t *>(message)->window
                == m_window.internalWinId()) {
            if (m_whenDestroyed)
                m_whenDestroyed();
            terminate();
        }
        return false;
    }

private:
    QWidget &m_window;
    std::function<void()> m_whenDestroyed;
};
#endif

} // namespace

void terminateWhenDestroyed(
    [[maybe_unused]] QWidget &window, [[maybe_unused]] std::function<void()> whenDestroyed)
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    auto *filter = new DestroyedWindowFilter(window, std::move(whenDestroyed));
    QCoreApplication::instance()->installNativeEventFilter(filter);
    QObject::connect(&window, &QObject::destroyed, [filter] {
        QCoreApplication::instance()->removeNativeEventFilter(filter);
        delete filter;
    });
#endif
}

QString missingDisplay(
    const QStringList &platforms, const QString &xDisplay, const QString &waylandDisplay)
{
    QStringList missing;
    for (const QString &platform : platforms) {
        if (platform == u"xcb") {
            missing.append(xDisplay.isEmpty() ? QStringLiteral("no X display (DISPLAY is not set)")
                                              : QStringLiteral("no X display at %1").arg(xDisplay));
        } else if (platform == u"wayland") {
            missing.append(waylandDisplay.isEmpty()
                    ? QStringLiteral("no Wayland compositor (WAYLAND_DISPLAY is not set)")
                    : QStringLiteral("no Wayland compositor at %1").arg(waylandDisplay));
        } else if (!platform.isEmpty()) {
            missing.append(
                QStringLiteral("the display platform \"%1\" cannot start").arg(platform));
        }
    }
    return QStringLiteral("cannot show its window: %1").arg(missing.join(QStringLiteral(" and ")));
}

namespace {

// What Qt says while it opens the display, held back: when no display opens, Qt's own lines
// (and its advice to reinstall) would bury the one line that says what is missing.
struct HeldMessage
{
    QtMsgType type;
    QByteArray category;
    QString text;
};
QList<HeldMessage> heldMessages;
QtMessageHandler qtHandler = nullptr;
const char *programBaseName = "";

void holdMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type != QtFatalMsg) {
        heldMessages.append({ type, context.category, text });
        return;
    }
    const QString platforms = qEnvironmentVariable("QT_QPA_PLATFORM");
    const QString line = missingDisplay(platforms.split(u';'), qEnvironmentVariable("DISPLAY"),
        qEnvironmentVariable("WAYLAND_DISPLAY"));
    std::fprintf(stderr, "%s: %s\n", programBaseName, qPrintable(line));
    std::fflush(stderr);
    std::_Exit(1);
}

} // namespace

std::unique_ptr<QApplication> open(const char *programName)
{
    static int argc = 1;
    static char *argv[] = { const_cast<char *>(programName), nullptr };
    const char *slash = std::strrchr(programName, '/');
    programBaseName = slash ? slash + 1 : programName;

    qtHandler = qInstallMessageHandler(holdMessage);
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(qtHandler);
    for (const HeldMessage &message : std::as_const(heldMessages))
        qtHandler(message.type,
            QMessageLogContext(nullptr, 0, nullptr, message.category.constData()), message.text);
    heldMessages.clear();
    return application;
}

QByteArray exeName()
{
#if defined(Q_OS_LINUX)
    QByteArray target(256, Qt::Uninitialized);
    for (;;) {
        const ssize_t size = ::readlink("/proc/self/exe", target.data(), size_t(target.size()));
        if (size < 0) {
            throw Exception(QStringLiteral("Cannot find the program's own file. %1")
                                .arg(QString::fromLocal8Bit(std::strerror(errno))));
        }
        if (size < target.size())
            return target.left(size);
        target.resize(2 * target.size());
    }
#elif defined(Q_OS_WIN)
    std::wstring name(MAX_PATH, L'\0');
    DWORD size;
    while ((size = GetModuleFileNameW(nullptr, name.data(), DWORD(name.size()))) == name.size())
        name.resize(2 * name.size());
    return QFile::encodeName(
        QDir::fromNativeSeparators(QString::fromWCharArray(name.data(), int(size))));
#else
    const QString path = QCoreApplication::applicationFilePath();
    if (!QDir::isAbsolutePath(path))
        throw Exception(QStringLiteral("Cannot find the program's own file."));
    return QFile::encodeName(path);
#endif
}

void initialize(const QString &title)
{
    QGuiApplication::setApplicationDisplayName(title);
    // The window's colours are fixed by design (white image, blue gradient): a dark desktop
    // theme must not turn the description text white.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(QApplication::style()->standardPalette());
    // Tahoma is rarely installed outside Windows; Liberation Sans has nearly its widths, so the
    // texts keep the layout they were written for. Arial maps to Liberation Sans by fontconfig.
    QFont::insertSubstitution(QStringLiteral("Tahoma"), QStringLiteral("Liberation Sans"));
}

QString title()
{
    return QGuiApplication::applicationDisplayName();
}

void terminate()
{
    terminationRequested = true;
    if (handlerDepth == 0)
        endEventLoop();
}

void enterHandler()
{
    ++handlerDepth;
}

void leaveHandler()
{
    if (--handlerDepth == 0 && terminationRequested)
        endEventLoop();
}

void showException(const QString &message)
{
    QString text = message;
    if (!text.isEmpty() && text.back() > u'.')
        text += u'.';
    QMessageBox box(QMessageBox::Critical, title(), text, QMessageBox::Ok);
    box.exec();
}

} // namespace Application
