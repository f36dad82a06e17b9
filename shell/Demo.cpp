#include "platform/Application.h"
#include "platform/Desktop.h"
#include "shell/Unit1.h"

#include <QApplication>
#include <QScreen>

int main(int argc, char *argv[])
{
#ifdef Q_OS_LINUX
    // Lessons move the pointer, which only X11 lets a program do: under a Wayland session, run
    // through its X server, and natively only where there is none.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb;wayland");
#endif
    // A process may be started with no arguments at all, not even its name.
    const std::unique_ptr<QApplication> app
        = Application::open(argc > 0 ? argv[0] : "folvane-tutorial");
    QGuiApplication::setDesktopFileName(QStringLiteral("org.folvane.Tutorial"));
    Application::initialize(QStringLiteral("Folvane Tutorial"));

    SystemDesktop desktop;
    TForm1 form(desktop);
    // Centred on the screen; QRect::center() would be one pixel off.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    form.move(screen.x() + (screen.width() - form.width()) / 2,
        screen.y() + (screen.height() - form.height()) / 2);
    form.show();
    Application::terminateWhenDestroyed(form);
    return app->exec();
}
