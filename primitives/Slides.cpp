#include "platform/Application.h"
#include "shell/Language.h"
#include "shell/Unit1.h"

#include <QFile>
#include <QFileInfo>

// Reads the slide anew from the folder of the program's file, or the language's folder in it, all
// found anew at every call: no cache, so a reload erases what was drawn and a folder renamed
// meanwhile is followed. Brings the slide on screen before returning, without handling any input.
// On failure the previous picture stays and the error propagates to the application's error box.
// The waits that follow are counted from the moment the slide is on screen: a load lengthens the
// lesson, and never shortens the wait after it.
void TForm1::ShowSlide(const QString &name)
{
    const QByteArray program = Application::exeName();
    // The folder loses its last separator unless it is a root ("/", "C:/"), which then gets a
    // second one before the name.
    qsizetype folderEnd = program.lastIndexOf('/');
    if (folderEnd == 0 || (folderEnd > 0 && program[folderEnd - 1] == ':'))
        ++folderEnd;
    QByteArray folder = program.left(folderEnd) + '/';
    // A language with pictures of its own reads them from its folder there, and from the English
    // ones where it has none.
    if (const QString language = Language::current(); language != QLatin1String("en")) {
        const QByteArray languageFolder = folder + QFile::encodeName(language) + '/';
        if (QFileInfo(QFile::decodeName(languageFolder)).isDir())
            folder = languageFolder;
    }
    Image1->loadFromFile(folder + QFile::encodeName(name));
    repaint();
    m_desktop.startTimeline();
}
