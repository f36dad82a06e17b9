#pragma once

#include <QList>
#include <QScopeGuard>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>

class QApplication;
class QWidget;

// An error raised by the program's operations and reported by the application's error sink.
class Exception : public std::runtime_error
{
public:
    explicit Exception(const QString &message);
    QString message() const { return QString::fromUtf8(what()); }
};

// The application object: title, termination request and the default error handling.
namespace Application {

// Gives each standard stream (input, output, error) that the caller closed the null device, so
// that no file or socket the program opens later takes its number and gets what is written to
// that stream. Returns the numbers of those that were closed. Call first in main.
QList<int> guardStandardStreams();

// Creates the application object on the desktop's display. Qt is given no command-line argument
// besides the program's name: the program reads none, and Qt would act on options of its own
// (-stylesheet restyles every button). When no display can be opened, prints one line that says
// what is missing and ends the process with status 1.
std::unique_ptr<QApplication> open(const char *programName);

// Says what is missing when none of `platforms` (Qt's platform names, as QT_QPA_PLATFORM lists
// them) could open a display, from the X and Wayland display names they would have used.
QString missingDisplay(
    const QStringList &platforms, const QString &xDisplay, const QString &waylandDisplay);

// The running program's file as the system reports it, in the file system's own bytes (on Linux
// the link /proc/self/exe), asked anew at every call: a folder renamed meanwhile shows its new
// name. Throws Exception when the system cannot tell.
QByteArray exeName();

// Settles what must not depend on the desktop: widget style, palette and font substitutes.
// Call once after the QApplication exists.
void initialize(const QString &title);

QString title();

// Asks the message loop to end. Outside any handler the loop ends at once. Inside one (a lesson's
// event pump runs the Exit handler inside the lesson's own) the request is only recorded: the
// window stays on screen and the loop ends when the outermost handler has returned, after its
// error box when it failed.
void terminate();

// The default error box: the message, a full stop added when its last character sorts after
// ".", an error icon and an OK button, captioned with the title. Returns when it is dismissed.
void showErrorBox(const QString &message);

// Where the message of a failed event handler goes: the default error box unless replaced. The
// window's failures end there; the exporter and the tests, where nobody is there to press OK,
// record the message instead. Handlers see the sink return before they are left, so a
// termination asked for meanwhile still waits for it.
using ErrorSink = std::function<void(const QString &message)>;

// Sends the message of a failed handler to the current sink.
void reportError(const QString &message);

// Replaces the error sink for its lifetime, and puts the one before back when it ends.
class ScopedErrorSink
{
public:
    explicit ScopedErrorSink(ErrorSink sink);
    ~ScopedErrorSink();
    Q_DISABLE_COPY_MOVE(ScopedErrorSink)

private:
    ErrorSink m_previous;
};

// Qt's messages (warnings, debug output) pass through the filters alive, the newest first, then
// to Qt's own output. A filter returns true when it has taken the message: it then goes no
// further. The one place where the program hooks Qt's message handler.
class MessageFilter
{
public:
    using Filter = std::function<bool(QtMsgType, const QMessageLogContext &, const QString &)>;
    explicit MessageFilter(Filter filter);
    ~MessageFilter();
    Q_DISABLE_COPY_MOVE(MessageFilter)

    bool takes(QtMsgType type, const QMessageLogContext &context, const QString &text) const;
    // Hands a message to what lies beneath this filter: the filters made before it, then Qt.
    void passOn(QtMsgType type, const QMessageLogContext &context, const QString &text) const;

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &text);
    Filter m_filter;
};

// Ends the program as Exit does when another program destroys the window's system window, which
// X11 lets any client do without asking the window to close; `whenDestroyed` is told first.
void terminateWhenDestroyed(QWidget &window, std::function<void()> whenDestroyed = {});

// Bracket every event handler: a termination asked for inside is carried out when the
// outermost handler leaves.
void enterHandler();
void leaveHandler();

// Runs an event handler at the boundary to the event loop, where an exception it throws ends the
// handler and its message goes to the error sink; the event loop goes on, unless the handler
// asked it to end. The handler is left however it ends.
template <typename Handler> void dispatch(Handler &&handler)
{
    enterHandler();
    const auto leave = qScopeGuard([] { leaveHandler(); });
    try {
        std::forward<Handler>(handler)();
    } catch (const std::exception &error) {
        reportError(QString::fromUtf8(error.what()));
    }
}

} // namespace Application
