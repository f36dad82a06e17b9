/*
 * Moves the system pointer through Qt and decides whether the session allows that. The functions
 * with parameters decide from plain values; the last overload gathers these from the running
 * QGuiApplication, which must exist by then.
 */
#include "platform/Pointer.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

#ifdef Q_OS_LINUX
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#endif

void SystemPointer::place(QPoint screenPos)
{
    QCursor::setPos(screenPos);
}

bool isXWayland(bool hasXWaylandExtension, const QStringList &outputNames)
{
    return hasXWaylandExtension
        || std::any_of(outputNames.cbegin(), outputNames.cend(),
            [](const QString &name) { return name.startsWith(u"XWAYLAND"); });
}

bool systemPointerCanBePlaced(QStringView platformName, bool xWayland)
{
    // A prefix match, so that variants such as "wayland-egl" are refused too.
    if (platformName.startsWith(u"wayland"))
        return false;
    if (platformName == u"xcb")
        return !xWayland;
    return true;
}

namespace {

// Whether the application's X server has the XWAYLAND extension.
bool hasXWaylandExtension()
{
#ifdef Q_OS_LINUX
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11)
        return false;
    xcb_connection_t *connection = x11->connection();
    static const char name[] = "XWAYLAND";
    // Waits for the server's answer. The reply is null when the request fails, hence the test
    // before reading it; it is the caller's to free, and free accepts null.
    xcb_query_extension_reply_t *reply = xcb_query_extension_reply(
        connection, xcb_query_extension(connection, std::strlen(name), name), nullptr);
    const bool present = reply && reply->present;
    std::free(reply);
    return present;
#else
    return false;
#endif
}

} // namespace

bool systemPointerCanBePlaced()
{
    const QString platform = QGuiApplication::platformName();
    // Only xcb makes use of the XWayland answer, so other platforms pass false and skip the query.
    if (platform != u"xcb")
        return systemPointerCanBePlaced(platform, false);
    // Qt names each screen of an X server after its RandR output.
    QStringList outputs;
    for (const QScreen *screen : QGuiApplication::screens())
        outputs.append(screen->name());
    return systemPointerCanBePlaced(platform, isXWayland(hasXWaylandExtension(), outputs));
}
