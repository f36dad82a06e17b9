#pragma once

#include <QString>

#include <stdexcept>
#include <utility>

// An error raised by the program's operations and shown by the application's default error box.
class Exception : public std::runtime_error
{
public:
    explicit Exception(const QString &message);
    QString message() const { return QString::fromUtf8(what()); }
};

// The application object: title, termination request and the default error handling.
namespace Application {

// Settles what must not depend on the desktop: widget style, palette and font substitutes.
// Call once after the QApplication exists.
void initialize(const QString &title);

QString title();

// Asks the message loop to end. Called from a handler that a lesson's event pump runs, the request
// waits until the lesson's own handler has returned; the window stays on screen meanwhile.
void terminate();

// The default error box: the message, a full stop added when its last character sorts after
// ".", an error icon and an OK button, captioned with the title. Returns when it is dismissed.
void showException(const QString &message);

// Runs an event handler at the boundary to the event loop, where an Exception it throws ends the
// handler and is shown; the event loop goes on.
template <typename Handler> void dispatch(Handler &&handler)
{
    try {
        std::forward<Handler>(handler)();
    } catch (const Exception &error) {
        showException(error.message());
    }
}

} // namespace Application
