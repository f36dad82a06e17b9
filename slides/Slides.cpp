/*
 * Joins four groups of slides, printer slides first, save slides last.
 */
#include "Slides.h"

QList<SlideDrawing> allSlides()
{
    return printerSlides() + writerSlides() + preferencesSlides() + saveSlides();
}
