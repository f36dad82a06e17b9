#include "platform/Application.h"
#include "platform/Desktop.h"
#include "platform/DrawnPointer.h"
#include "shell/Unit1.h"

#include <QApplication>
#include <QScreen>

int main(int argc, char *argv[])
{
#ifdef Q_OS_LINUX
    // Under a Wayland session, run through its X server, which places the window where the
    // program asks (centred), and natively only where there is none.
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
    // Where the session does not let a program place the pointer, lessons move one drawn over
    // the window, which owns it.
    if (!systemPointerCanBePlaced())
        desktop.setPointer(*new DrawnPointer(form));
    // Centred on the screen; QRect::center() would be one pixel off.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    form.move(screen.x() + (screen.width() - form.width()) / 2,
        screen.y() + (screen.height() - form.height()) / 2);
    form.show();
    Application::terminateWhenDestroyed(form);
    return app->exec();
}
