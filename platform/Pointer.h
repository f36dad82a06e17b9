#pragma once

#include <QPoint>
#include <QStringView>

// Where a lesson's pointer placements go: the system pointer, or a stand-in for it where the
// session does not let a program place it.
class Pointer
{
public:
    virtual ~Pointer() = default;
    // Shows the pointer at a position in screen pixels (logical, as Qt counts them), at once.
    virtual void place(QPoint screenPos) = 0;
};

// The system's own pointer.
class SystemPointer : public Pointer
{
public:
    void place(QPoint screenPos) override;
};

// Whether a program may place the system pointer on Qt's platform `platformName`: not on Wayland,
// where Qt ignores the request, nor through XWayland inside a Wayland session (named by
// `waylandDisplay` or `sessionType`), where a visible pointer does not follow X's warps.
bool systemPointerCanBePlaced(
    QStringView platformName, QStringView waylandDisplay, QStringView sessionType);
// The same for the running application and its environment.
bool systemPointerCanBePlaced();
