#pragma once

#include "shell/Unit1.h"

// The lessons, each with its title (its button reads "Folvane <title>" in English; its steps and
// practice are known by the title), the name the exporter knows it by, and the button that starts
// it: for the window, the exporter, the tests and the benchmarks.
struct LessonButton
{
    const char *title;
    const char *name;
    QPushButton *TForm1::*button;
};

inline constexpr LessonButton lessonButtons[] = {
    { "Essentials", "essentials", &TForm1::Button4 },
    { "Printer Properties", "printer-properties", &TForm1::Button6 },
    { "Printing Preferences", "printing-preferences", &TForm1::Button5 },
};
