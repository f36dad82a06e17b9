#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>

class QApplication;
class QWidget;

// An error raised by the program's operations and shown by the application's default error box.
class Exception : public std::runtime_error
{
public:
    explicit Exception(const QString &message);
    QString message() const { return QString::fromUtf8(what()); }
};

// The application object: title, termination request and the default error handling.
namespace Application {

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
void showException(const QString &message);

// Ends the program as Exit does when another program destroys the window's system window, which
// X11 lets any client do without asking the window to close; `whenDestroyed` is told first.
void terminateWhenDestroyed(QWidget &window, std::function<void()> whenDestroyed = {});

// Bracket every event handler: a termination asked for inside is carried out when the
// outermost handler leaves.
void enterHandler();
void leaveHandler();

// Runs an event handler at the boundary to the event loop, where an Exception it throws ends the
// handler and is shown; the event loop goes on, unless the handler asked it to end.
template <typename Handler> void dispatch(Handler &&handler)
{
    enterHandler();
    try {
        std::forward<Handler>(handler)();
    } catch (const Exception &error) {
        showException(error.message());
    }
    leaveHandler();
}

} // namespace Application
