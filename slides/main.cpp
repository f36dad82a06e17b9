#include "Bitmap.h"
#include "Chrome.h"
#include "Look.h"
#include "PracticeCheck.h"
#include "SlideNames.h"
#include "SlideText.h"
#include "Slides.h"
#include "slidedata/SlideGeometry.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTranslator>

#include <cstdio>
#include <stdexcept>

// Draws the lessons' slide pictures into FOLDER, only the named slides when some are given, in
// English or, given a language, with that language's translation of the slides' texts.
int main(int argc, char *argv[])
{
    // The pictures must not depend on a display, its scaling or a desktop theme.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    for (const char *variable :
        { "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_ENABLE_HIGHDPI_SCALING",
            "QT_QPA_PLATFORMTHEME", "QT_STYLE_OVERRIDE", "QT_FONT_DPI", "QT_QPA_FONTDIR" })
        qunsetenv(variable);
    QApplication application(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption language(QStringLiteral("language"),
        QStringLiteral("Draws the slides in the language CODE."), QStringLiteral("CODE"));
    const QCommandLineOption translations(QStringLiteral("translations"),
        QStringLiteral("The folder of the translation file folvane_CODE.qm."),
        QStringLiteral("DIR"));
    // The pseudo-language's texts are longer than any translation's, by design: its slides show
    // where texts would be cut, and are drawn all the same.
    const QCommandLineOption fitWarnings(QStringLiteral("fit-warnings"),
        QStringLiteral("Texts that do not fit their places are warnings, not errors."));
    parser.addOptions({ language, translations, fitWarnings });
    if (!parser.parse(QApplication::arguments()) || parser.positionalArguments().isEmpty()
        || parser.isSet(language) != parser.isSet(translations)) {
        std::fputs("usage: folvane-slides [--language CODE --translations DIR] [--fit-warnings] "
                   "FOLDER [SLIDE...]\n",
            stderr);
        return 2;
    }
    QTranslator translator;
    if (parser.isSet(language)) {
        const QString file
            = QDir(parser.value(translations))
                  .filePath(QStringLiteral("folvane_%1.qm").arg(parser.value(language)));
        // Only that file: QTranslator would fall back to a file of a shorter name.
        if (!QFileInfo(file).isFile() || !translator.load(file)) {
            std::fprintf(
                stderr, "folvane-slides: cannot read the translation %s\n", qPrintable(file));
            return 1;
        }
        QCoreApplication::installTranslator(&translator);
        SlideText::language = parser.value(language);
    }
    try {
        Look::apply();
    } catch (const std::exception &error) {
        std::fprintf(stderr, "folvane-slides: %s\n", error.what());
        return 1;
    }
    // The drawings are those of the build's list of slides, no more and no fewer (the words of
    // each slide follow the same list, SlideWords.h).
    const QList<SlideDrawing> drawings = allSlides();
    QStringList drawn;
    for (const SlideDrawing &slide : drawings)
        drawn.append(slide.name);
    drawn.sort();
    QStringList listed = slideNames();
    listed.sort();
    if (drawn != listed) {
        std::fprintf(stderr,
            "folvane-slides: the drawings (%s) are not the slides of the list in "
            "slides/CMakeLists.txt (%s)\n",
            qPrintable(drawn.join(u' ')), qPrintable(listed.join(u' ')));
        return 1;
    }
    // Every practice target is checked on its slide as the slide is drawn.
    if (const QStringList off = targetsOffTheSlides(drawn); !off.isEmpty()) {
        std::fprintf(stderr, "folvane-slides: practice targets on no slide: %s\n",
            qPrintable(off.join(QStringLiteral(", "))));
        return 1;
    }
    const QStringList positional = parser.positionalArguments();
    const QDir folder(positional.first());
    if (!QDir().mkpath(folder.path())) {
        std::fprintf(stderr, "folvane-slides: cannot create %s\n", qPrintable(folder.path()));
        return 1;
    }
    // Every slide is tried, so that one run reports every misplaced control and every text that
    // does not fit.
    const QStringList only = positional.mid(1);
    const bool textsMustFit = !parser.isSet(fitWarnings);
    int failures = 0;
    for (const SlideDrawing &slide : drawings) {
        if (!only.isEmpty() && !only.contains(slide.name))
            continue;
        try {
            Scene scene(slide.name);
            slide.build(scene);
            const QImage picture = scene.picture();
            if (picture.size() != SlideGeometry::slideSize)
                throw std::runtime_error(slide.name.toStdString() + " has the wrong size");
            const QStringList tooLong = scene.textsThatDoNotFit();
            for (const QString &line : tooLong)
                std::fprintf(stderr, "folvane-slides: %s%s\n",
                    textsMustFit ? "" : "warning: ", qPrintable(line));
            if (textsMustFit && !tooLong.isEmpty()) {
                QFile::remove(folder.filePath(slide.name));
                ++failures;
                continue;
            }
            writeBitmap(folder.filePath(slide.name), picture);
        } catch (const std::exception &error) {
            std::fprintf(stderr, "folvane-slides: %s\n", error.what());
            QFile::remove(folder.filePath(slide.name));
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
