#include "exporter/LessonExport.h"

#include "exporter/FrameTimeline.h"
#include "exporter/FrameWriter.h"
#include "platform/Application.h"
#include "platform/FramesDesktop.h"
#include "shell/Unit1.h"

#include <QApplication>
#include <QWindow>

namespace {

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

    // Nobody is there to press OK: the exporter reports a failed lesson's message itself.
    std::optional<QString> failure;
    {
        const Application::ScopedErrorSink recordFailure(
            [&](const QString &message) { failure = message; });
        (form.*lesson.button)->click();
    }
    if (failure)
        throw Exception(*failure);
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
