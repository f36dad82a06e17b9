#include "exporter/LessonExport.h"

#include "exporter/FrameTimeline.h"
#include "exporter/FrameWriter.h"
#include "platform/Application.h"
#include "platform/FramesDesktop.h"
#include "shell/Unit1.h"

#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QWindow>

namespace {

// Closes the program's error box as soon as it shows, keeping its message: nobody is there to
// press OK, and the exporter reports the message itself.
class ErrorBoxCatcher : public QObject
{
public:
    QString message;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            if (auto *box = qobject_cast<QMessageBox *>(watched)) {
                message = box->text();
                QMetaObject::invokeMethod(
                    box, [box] { box->done(QMessageBox::Ok); }, Qt::QueuedConnection);
            }
        }
        return false;
    }
};

QtMessageHandler previousHandler = nullptr;

// The offscreen platform warns that it cannot size the error box's window, which nobody sees.
void quietAboutTheErrorBox(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (text != QLatin1String("This plugin does not support propagateSizeHints()"))
        previousHandler(type, context, text);
}

// Plays the lesson once in a fresh window, started as a person starts it: by its button. Returns
// the lesson's length.
std::chrono::milliseconds play(const ExportLesson &lesson, const FramesDesktop::FrameSink &sink)
{
    FramesDesktop desktop(sink);
    TForm1 form(desktop);
    desktop.setWindow(form);
    form.move(0, 0);
    form.show();
    while (!form.windowHandle()->isExposed())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QCoreApplication::processEvents();

    ErrorBoxCatcher catcher;
    qApp->installEventFilter(&catcher);
    previousHandler = qInstallMessageHandler(quietAboutTheErrorBox);
    (form.*lesson.button)->click();
    qInstallMessageHandler(previousHandler);
    qApp->removeEventFilter(&catcher);
    if (!catcher.message.isEmpty())
        throw Exception(catcher.message);
    desktop.finish();
    return desktop.now();
}

} // namespace

std::optional<ExportLesson> findExportLesson(const QString &name)
{
    for (const ExportLesson &lesson : lessonButtons) {
        if (QLatin1String(lesson.name) == name)
            return lesson;
    }
    return std::nullopt;
}

std::chrono::milliseconds exportLesson(const ExportLesson &lesson, FrameWriter &writer, int fps,
    const std::function<void(std::chrono::milliseconds done, std::chrono::milliseconds total)>
        &progress)
{
    // Only a first play, without frames, tells the lesson's length ahead.
    const std::chrono::milliseconds total
        = progress ? play(lesson, {}) : std::chrono::milliseconds(0);
    FrameTimeline timeline(writer, fps);
    const std::chrono::milliseconds length
        = play(lesson, [&](const QImage &frame, std::chrono::milliseconds at) {
              timeline.add(frame, at);
              if (progress)
                  progress(at, total);
          });
    timeline.finish(length);
    return length;
}
