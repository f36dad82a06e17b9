#include "platform/Pointer.h"

#include <QCursor>
#include <QGuiApplication>

void SystemPointer::place(QPoint screenPos)
{
    QCursor::setPos(screenPos);
}

bool systemPointerCanBePlaced(
    QStringView platformName, QStringView waylandDisplay, QStringView sessionType)
{
    if (platformName.startsWith(u"wayland"))
        return false;
    if (platformName == u"xcb")
        return waylandDisplay.isEmpty() && sessionType != u"wayland";
    return true;
}

bool systemPointerCanBePlaced()
{
    return systemPointerCanBePlaced(QGuiApplication::platformName(),
        qEnvironmentVariable("WAYLAND_DISPLAY"), qEnvironmentVariable("XDG_SESSION_TYPE"));
}
