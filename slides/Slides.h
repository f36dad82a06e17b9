#pragma once

#include <QImage>
#include <QList>
#include <QString>

#include <functional>

// One picture the lessons show, by its file name, and how to draw it (given that name).
struct SlideDrawing
{
    QString name;
    std::function<QImage(const QString &name)> draw;
};

// Every drawing, each slide of the list in slides/CMakeLists.txt once.
QList<SlideDrawing> allSlides();

QList<SlideDrawing> printerSlides();
QList<SlideDrawing> writerSlides();
QList<SlideDrawing> preferencesSlides();
QList<SlideDrawing> saveSlides();
