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

#include <algorithm>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

#if defined(Q_OS_UNIX)
#include <fcntl.h>
#include <unistd.h>
#endif
#if defined(Q_OS_WIN)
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

// The filters alive, oldest first, and Qt's own handler beneath them.
std::vector<const MessageFilter *> messageFilters;
QtMessageHandler qtMessageHandler = nullptr;

void passOnFrom(
    qsizetype below, QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    // Not through the list itself: a filter may end while the message passes.
    while (below-- > 0) {
        const MessageFilter *filter = messageFilters[size_t(below)];
        if (filter->takes(type, context, text))
            return;
    }
    qtMessageHandler(type, context, text);
}

} // namespace

MessageFilter::MessageFilter(Filter filter)
    : m_filter(std::move(filter))
{
    if (messageFilters.empty())
        qtMessageHandler = qInstallMessageHandler(handle);
    messageFilters.push_back(this);
}

MessageFilter::~MessageFilter()
{
    std::erase(messageFilters, this);
    if (messageFilters.empty())
        qInstallMessageHandler(qtMessageHandler);
}

bool MessageFilter::takes(
    QtMsgType type, const QMessageLogContext &context, const QString &text) const
{
    return m_filter(type, context, text);
}

void MessageFilter::passOn(
    QtMsgType type, const QMessageLogContext &context, const QString &text) const
{
    const auto self = std::find(messageFilters.begin(), messageFilters.end(), this);
    passOnFrom(self - messageFilters.begin(), type, context, text);
}

void MessageFilter::handle(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    passOnFrom(qsizetype(messageFilters.size()), type, context, text);
}

namespace {

// The process's standard error, held back in a file of its own while it lives: the display
// libraries write their complaints there themselves, past Qt (Wayland's client library says
// that XDG_RUNTIME_DIR is not set). `release` puts the stream back, with what was held when asked.
class HeldStandardError
{
public:
    HeldStandardError()
    {
#ifdef Q_OS_UNIX
        std::fflush(stderr);
        m_held = std::tmpfile();
        m_saved = m_held ? ::dup(STDERR_FILENO) : -1;
        if (m_saved < 0 || ::dup2(::fileno(m_held), STDERR_FILENO) < 0)
            release(false);
#endif
    }
    ~HeldStandardError()
    {
        release(true);
    }
    Q_DISABLE_COPY_MOVE(HeldStandardError)

    void release([[maybe_unused]] bool replay)
    {
#ifdef Q_OS_UNIX
        if (m_saved >= 0) {
            std::fflush(stderr);
            ::dup2(m_saved, STDERR_FILENO);
            ::close(m_saved);
            m_saved = -1;
            if (replay) {
                std::rewind(m_held);
                char buffer[4096];
                while (const size_t size = std::fread(buffer, 1, sizeof buffer, m_held))
                    std::fwrite(buffer, 1, size, stderr);
                std::fflush(stderr);
            }
        }
        if (m_held)
            std::fclose(m_held);
        m_held = nullptr;
#endif
    }

private:
    std::FILE *m_held = nullptr;
    int m_saved = -1;
};

} // namespace

QList<int> guardStandardStreams()
{
    QList<int> closed;
#ifdef Q_OS_UNIX
    for (int stream : { STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO }) {
        if (::fcntl(stream, F_GETFD) < 0) {
            closed.append(stream);
            ::open("/dev/null", stream == STDIN_FILENO ? O_RDONLY : O_WRONLY);
        }
    }
#endif
    return closed;
}

std::unique_ptr<QApplication> open(const char *programName)
{
    static int argc = 1;
    static char *argv[] = { const_cast<char *>(programName), nullptr };
    const char *slash = std::strrchr(programName, '/');
    const char *baseName = slash ? slash + 1 : programName;

    // What Qt and the display libraries say while the display opens is held back: when no display
    // opens, their lines (and Qt's advice to reinstall) would bury the one line that says what is
    // missing. When one opens, it is all said after all.
    HeldStandardError heldOutput;
    struct HeldMessage
    {
        QtMsgType type;
        QByteArray category;
        QString text;
    };
    QList<HeldMessage> held;
    const MessageFilter holding(
        [&](QtMsgType type, const QMessageLogContext &context, const QString &text) {
            if (type != QtFatalMsg) {
                held.append({ type, context.category, text });
                return true;
            }
            heldOutput.release(false);
            const QString platforms = qEnvironmentVariable("QT_QPA_PLATFORM");
            const QString line = missingDisplay(platforms.split(u';'),
                qEnvironmentVariable("DISPLAY"), qEnvironmentVariable("WAYLAND_DISPLAY"));
            std::fprintf(stderr, "%s: %s\n", baseName, qPrintable(line));
            std::fflush(stderr);
            std::_Exit(1);
        });
    auto application = std::make_unique<QApplication>(argc, argv);
    heldOutput.release(true);
    for (const HeldMessage &message : std::as_const(held))
        holding.passOn(message.type,
            QMessageLogContext(nullptr, 0, nullptr, message.category.constData()), message.text);
    return application;
}

QByteArray exeName()
{
#if defined(Q_OS_LINUX)
    QByteArray target(256, Qt::Uninitialized);
    for (;;) {
        const ssize_t size = ::readlink("/proc/self/exe", target.data(), size_t(target.size()));
        if (size < 0) {
            throw Exception(
                QCoreApplication::translate("Application", "Cannot find the program's own file. %1")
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
        throw Exception(
            QCoreApplication::translate("Application", "Cannot find the program's own file."));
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

namespace {

ErrorSink errorSink = showErrorBox;

} // namespace

void reportError(const QString &message)
{
    errorSink(message);
}

ScopedErrorSink::ScopedErrorSink(ErrorSink sink)
    : m_previous(std::exchange(errorSink, std::move(sink)))
{ }

ScopedErrorSink::~ScopedErrorSink()
{
    errorSink = std::move(m_previous);
}

void showErrorBox(const QString &message)
{
    QString text = message;
    if (!text.isEmpty() && text.back() > u'.')
        text += u'.';
    QMessageBox box(QMessageBox::Critical, title(), text, QMessageBox::Ok);
    box.exec();
}

} // namespace Application
