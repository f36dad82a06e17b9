#include "shell/Unit1.h"

#include <QCoreApplication>
#include <QDir>

// Reads the slide anew from the program's own folder (no cache: a reload erases what was drawn),
// and brings it on screen before returning, without handling any input. On failure the previous
// picture stays and the error propagates to the application's error box.
void TForm1::ShowSlide(const QString &name)
{
    Image1->loadFromFile(QDir(QCoreApplication::applicationDirPath()).filePath(name));
    repaint();
}
