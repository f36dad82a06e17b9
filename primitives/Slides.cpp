#include "platform/Application.h"
#include "platform/Image.h"
#include "primitives/Stage.h"

#include <QFile>
#include <QFileInfo>
#include <QWidget>

Stage::Stage(QWidget &window, TImage &picture, Desktop &desktop, Frame frame)
    : m_window(window)
    , m_picture(picture)
    , m_desktop(desktop)
    , m_frame(std::move(frame))
{ }

// The folder of the program's file, found anew at every call. It loses its last separator unless
// it is a root ("/", "C:/"), which then gets a second one before a name.
QByteArray Stage::programFolder()
{
    const QByteArray program = Application::exeName();
    qsizetype folderEnd = program.lastIndexOf('/');
    if (folderEnd == 0 || (folderEnd > 0 && program[folderEnd - 1] == ':'))
        ++folderEnd;
    return program.left(folderEnd) + '/';
}

// A language with pictures of its own reads them from its folder beside the program, and the
// English ones where it has none.
QString Stage::slideLanguageFor(const QString &language)
{
    const QString english = QStringLiteral("en");
    if (language == english)
        return english;
    const QByteArray folder = programFolder() + QFile::encodeName(language);
    return QFileInfo(QFile::decodeName(folder)).isDir() ? language : english;
}

QByteArray Stage::slideFileFor(const QString &language, const QString &name)
{
    QByteArray folder = programFolder();
    if (const QString shown = slideLanguageFor(language); shown != QLatin1String("en"))
        folder += QFile::encodeName(shown) + '/';
    return folder + QFile::encodeName(name);
}

// Reads the slide anew from the folder of the program's file, or the language's folder in it, all
// found anew at every call: no cache, so a reload erases what was drawn and a folder renamed
// meanwhile is followed. Brings the slide on screen before returning, without handling any input.
// On failure the previous picture stays and the error propagates to the application's error box.
// The waits that follow are counted from the moment the slide is on screen: a load lengthens the
// lesson, and never shortens the wait after it.
void Stage::ShowSlide(const QString &name)
{
    m_picture.loadFromFile(slideFile(m_pictureFor ? m_pictureFor(name) : name));
    m_window.repaint();
    m_desktop.startTimeline();
}

// The lesson's waits are due on a clock counted from its beginning.
void Stage::BeginLesson()
{
    m_desktop.startTimeline();
    if (m_frame.begin)
        m_frame.begin();
}

void Stage::EndLesson()
{
    if (m_frame.end)
        m_frame.end();
}
