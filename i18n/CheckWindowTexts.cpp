#include "platform/Application.h"
#include "shell/Language.h"
#include "shell/Unit1.h"
#include "shell/WindowTexts.h"

#include <QApplication>

#include <cstdio>

namespace {

// The window's desktop while its texts are measured: nothing happens outside it.
class QuietDesktop : public Desktop
{
public:
    void placePointer(QPoint) override { }
    void startTimeline() override { }
    void sleep(std::chrono::milliseconds) override { }
    void processEvents() override { }
    void setDefaultPrinter(const QString &) override { }
};

} // namespace

// Checks that every text of the window fits its place in each language given, with the fonts the
// window uses: folvane-window-texts [--warn] TRANSLATIONS-FOLDER LANGUAGE... Prints one line for
// each text that does not fit and ends with status 1, or with 0 under --warn (for the
// pseudo-language, whose texts are longer than any translation on purpose).
int main(int argc, char *argv[])
{
    // The measures must not depend on a display, its scaling or a desktop theme.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    for (const char *variable :
        { "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_ENABLE_HIGHDPI_SCALING",
            "QT_QPA_PLATFORMTHEME", "QT_STYLE_OVERRIDE", "QT_FONT_DPI" })
        qunsetenv(variable);
    QApplication application(argc, argv);
    QStringList arguments = QApplication::arguments().mid(1);
    const bool warnOnly = !arguments.isEmpty() && arguments.first() == QLatin1String("--warn");
    if (warnOnly)
        arguments.removeFirst();
    if (arguments.size() < 2) {
        std::fputs(
            "usage: folvane-window-texts [--warn] TRANSLATIONS-FOLDER LANGUAGE...\n", stderr);
        return 2;
    }
    Application::initialize(QStringLiteral("Folvane Tutorial"));
    const QString folder = arguments.takeFirst();
    int problems = 0;
    for (const QString &language : std::as_const(arguments)) {
        if (!Language::use(language, folder)) {
            std::fprintf(stderr, "folvane-window-texts: cannot read the %s translation in %s\n",
                qPrintable(language), qPrintable(folder));
            return 1;
        }
        QuietDesktop desktop;
        TForm1 form(desktop);
        for (const WindowTexts::Text &text : WindowTexts::of(form)) {
            if (text.problem.isEmpty())
                continue;
            ++problems;
            std::fprintf(stderr, "folvane-window-texts: %s%s: %s \"%s\" does not fit: %s\n",
                warnOnly ? "warning: " : "", qPrintable(language), qPrintable(text.where),
                qPrintable(
                    QString(text.text).replace(QStringLiteral("\r\n"), QStringLiteral("\\n"))),
                qPrintable(text.problem));
        }
    }
    Language::use(QStringLiteral("en"), folder);
    return problems == 0 || warnOnly ? 0 : 1;
}
