#include "exporter/LessonExport.h"

#include "exporter/FrameTimeline.h"
#include "exporter/FrameWriter.h"
#include "exporter/StepTiming.h"
#include "lessons/LessonSteps.h"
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

namespace {

const LessonSteps::Lesson &stepsOf(const ExportLesson &lesson)
{
    return *LessonSteps::lesson(QLatin1String(lesson.title));
}

} // namespace

QList<ExportStep> exportSteps(const ExportLesson &lesson)
{
    const LessonSteps::Lesson &lessonSteps = stepsOf(lesson);
    QList<ExportStep> steps;
    for (const LessonSteps::Step &step : lessonSteps.steps)
        steps.append({ step.startMs, LessonSteps::tr(step.line), -1, {} });
    int number = 0;
    for (const LessonSteps::CaptionRun &run : LessonSteps::captionRuns) {
        ++number;
        if (run.lesson != lessonSteps.name)
            continue;
        for (std::size_t i = run.firstStep; i <= run.lastStep && i < std::size_t(steps.size());
             ++i) {
            steps[qsizetype(i)].run = number;
            steps[qsizetype(i)].runLine = LessonSteps::tr(run.line);
        }
    }
    return steps;
}

int exportLength(const ExportLesson &lesson)
{
    return stepsOf(lesson).lengthMs;
}

std::chrono::milliseconds exportLesson(const ExportLesson &lesson, FrameWriter &writer, int fps,
    const StepTiming &timing,
    const std::function<void(std::chrono::milliseconds done, std::chrono::milliseconds total)>
        &progress)
{
    // Only a first play, without frames, tells the lesson's length ahead.
    const std::chrono::milliseconds total
        = progress ? play(lesson, {}) : std::chrono::milliseconds(0);
    FrameTimeline timeline(writer, fps);
    const std::chrono::milliseconds length
        = play(lesson, [&](const QImage &frame, std::chrono::milliseconds at) {
              timeline.add(frame, std::chrono::milliseconds(timing.fileTime(int(at.count()))));
              if (progress)
                  progress(at, total);
          });
    // The captions, the voice and the file's end were placed by the steps' times.
    if (length.count() != exportLength(lesson)) {
        throw Exception(QStringLiteral("the lesson lasted %1 ms, not the %2 ms of its steps")
                            .arg(length.count())
                            .arg(exportLength(lesson)));
    }
    timeline.finish(std::chrono::milliseconds(timing.endMs()));
    return length;
}
