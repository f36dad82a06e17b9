#pragma once

#include <QPoint>
#include <QStringList>
#include <QStringView>

// Where a lesson's pointer placements go: the system pointer, or a stand-in for it where the
// session does not let a program place it.
class Pointer
{
public:
    virtual ~Pointer() = default;
    // Shows the pointer at a position in screen pixels (logical, as Qt counts them), at once.
    virtual void place(QPoint screenPos) = 0;
    // The lesson lets go of the pointer: where a stand-in shows, the user's own pointer shows
    // again at once, instead of at its next movement over the window.
    virtual void release() { }
};

// The system's own pointer.
class SystemPointer : public Pointer
{
public:
    void place(QPoint screenPos) override;
};

// Whether an X server is a Wayland compositor's (XWayland), from what it says of itself: newer
// ones have the XWAYLAND extension, and all name their RandR outputs XWAYLAND0, XWAYLAND1, ...
// What the session the program was started from names (WAYLAND_DISPLAY, XDG_SESSION_TYPE) tells
// nothing of the X server it talks to: a plain X server started from a Wayland terminal inherits
// it.
bool isXWayland(bool hasXWaylandExtension, const QStringList &outputNames);

// Whether a program may place the system pointer on Qt's platform `platformName`: not on Wayland,
// where Qt ignores the request, nor through XWayland, where a visible pointer does not follow X's
// warps.
bool systemPointerCanBePlaced(QStringView platformName, bool xWayland);
// The same for the running application, asking its X server.
bool systemPointerCanBePlaced();
