#include "platform/Application.h"
#include "platform/Desktop.h"
#include "platform/DrawnPointer.h"
#include "shell/Gradient.h"
#include "shell/Language.h"
#include "shell/Unit1.h"
#ifdef Q_OS_LINUX
#include "platform/ColourMapPainter.h"
#endif

#include <QApplication>
#include <QScreen>

int main(int argc, char *argv[])
{
    Application::guardStandardStreams();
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
    Language::useUsersLanguage();
    Application::initialize(TForm1::tr("Folvane Tutorial"));

    SystemDesktop desktop;
    TForm1 form(desktop);
    form.keepRecord(LearnerRecord::userFile());
    // Where the session does not let a program place the pointer, lessons move one drawn over
    // the window, which owns it.
    if (!systemPointerCanBePlaced())
        desktop.setPointer(*new DrawnPointer(form));
    // Centred on the screen; QRect::center() would be one pixel off.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    form.move(screen.x() + (screen.width() - form.width()) / 2,
        screen.y() + (screen.height() - form.height()) / 2);
#ifdef Q_OS_LINUX
    // Qt paints nothing on an X screen of 8 bits per pixel: there the window is put on the screen
    // through its colour map, with every band of the background's gradient exact.
    std::unique_ptr<ColourMapPainter> colourMap;
    if (ColourMapPainter::needed(form)) {
        QList<QRgb> bands;
        for (const GradientBand &band :
            gradientBands(form.height(), 8, backgroundTop, backgroundBottom))
            bands.append(toQColor(band.color).rgb());
        colourMap = std::make_unique<ColourMapPainter>(form, bands);
    }
#endif
    form.show();
    Application::terminateWhenDestroyed(form, [&form] { form.windowGone(); });
    return app->exec();
}
