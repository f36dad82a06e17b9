#pragma once

#include <QImage>
#include <QList>
#include <QString>

#include <functional>

// One picture the lessons show, by its file name, and how to draw it.
struct SlideDrawing
{
    QString name;
    std::function<QImage()> draw;
};

QList<SlideDrawing> allSlides();

QList<SlideDrawing> printerSlides();
QList<SlideDrawing> writerSlides();
QList<SlideDrawing> preferencesSlides();
QList<SlideDrawing> saveSlides();
