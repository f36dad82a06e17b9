#include "Bitmap.h"
#include "Look.h"
#include "PracticeCheck.h"
#include "SlideGeometry.h"
#include "SlideNames.h"
#include "Slides.h"

#include <QApplication>
#include <QDir>
#include <QFile>

#include <cstdio>
#include <stdexcept>

// Draws the lessons' slide pictures into the folder given as the only argument, with an optional
// list of slide names to draw only those.
int main(int argc, char *argv[])
{
    // The pictures must not depend on a display, its scaling or a desktop theme.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    for (const char *variable :
        { "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_ENABLE_HIGHDPI_SCALING",
            "QT_QPA_PLATFORMTHEME", "QT_STYLE_OVERRIDE", "QT_FONT_DPI", "QT_QPA_FONTDIR" })
        qunsetenv(variable);
    QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() < 2) {
        std::fputs("usage: folvane-slides FOLDER [SLIDE...]\n", stderr);
        return 2;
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
    const QDir folder(arguments.at(1));
    if (!QDir().mkpath(folder.path())) {
        std::fprintf(stderr, "folvane-slides: cannot create %s\n", qPrintable(folder.path()));
        return 1;
    }
    // Every slide is tried, so that one run reports every misplaced control.
    const QStringList only = arguments.mid(2);
    int failures = 0;
    for (const SlideDrawing &slide : drawings) {
        if (!only.isEmpty() && !only.contains(slide.name))
            continue;
        try {
            const QImage picture = slide.draw(slide.name);
            if (picture.size() != SlideGeometry::slideSize)
                throw std::runtime_error(slide.name.toStdString() + " has the wrong size");
            writeBitmap(folder.filePath(slide.name), picture);
        } catch (const std::exception &error) {
            std::fprintf(stderr, "folvane-slides: %s\n", error.what());
            QFile::remove(folder.filePath(slide.name));
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
