#include "Bitmap.h"
#include "Look.h"
#include "SlideGeometry.h"
#include "SlideWords.h"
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
    const QDir folder(arguments.at(1));
    if (!QDir().mkpath(folder.path())) {
        std::fprintf(stderr, "folvane-slides: cannot create %s\n", qPrintable(folder.path()));
        return 1;
    }
    // Every slide is tried, so that one run reports every misplaced control.
    const QStringList only = arguments.mid(2);
    int failures = 0;
    for (const SlideDrawing &slide : allSlides()) {
        if (!only.isEmpty() && !only.contains(slide.name))
            continue;
        try {
            // The tutorial tells what each picture shows: no picture without its words.
            if (SlideWords::slideText(slide.name).isEmpty())
                throw std::runtime_error(
                    slide.name.toStdString() + " has no words in SlideWords.h");
            const QImage picture = slide.draw();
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
