#pragma once

#include <QList>
#include <QString>

#include <functional>

class Scene;

// One picture the lessons show, by its file name, and how to build it onto a scene of that name.
struct SlideDrawing
{
    QString name;
    std::function<void(Scene &scene)> build;
};

// Every drawing, each slide of the list in slides/CMakeLists.txt once.
QList<SlideDrawing> allSlides();

QList<SlideDrawing> printerSlides();
QList<SlideDrawing> writerSlides();
QList<SlideDrawing> preferencesSlides();
QList<SlideDrawing> saveSlides();
