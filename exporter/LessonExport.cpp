#include "exporter/LessonExport.h"

#include "exporter/FrameTimeline.h"
#include "exporter/FrameWriter.h"
#include "exporter/StepTiming.h"
#include "lessons/LessonPlan.h"
#include "platform/Application.h"
#include "platform/FramesDesktop.h"
#include "shell/Unit1.h"

#include <QApplication>
#include <QWindow>

namespace {

using PictureSink = std::function<void(const LessonPicture &picture, std::chrono::milliseconds at)>;

// The frames desktop, which also tells each placement of the pointer and when it comes.
class PlacementsDesktop : public FramesDesktop
{
public:
    using FramesDesktop::FramesDesktop;

    void placePointer(QPoint screenPos) override
    {
        if (onPlaced)
            onPlaced(screenPos, now());
        FramesDesktop::placePointer(screenPos);
    }

    std::function<void(QPoint screenPos, std::chrono::milliseconds at)> onPlaced;
};

// Plays the lesson once in a fresh window, started as a person starts it: by its button. With a
// `writer` that keeps the pointer apart, each picture is also taken without the pointer, and the
// writer is told where the pointer goes. Returns the lesson's length.
std::chrono::milliseconds play(const ExportLesson &lesson, const PictureSink &sink,
    FrameWriter *writer, const StepTiming *timing)
{
    const bool pointerApart = writer && writer->keepsPointerApart();
    QWidget *window = nullptr;
    FramesDesktop::FrameSink frames;
    if (sink) {
        frames = [&](const QImage &frame, std::chrono::milliseconds at) {
            LessonPicture picture { frame, {} };
            if (pointerApart)
                picture.withoutPointer = FramesDesktop::frame(*window, std::nullopt);
            sink(picture, at);
        };
    }
    PlacementsDesktop desktop(frames);
    if (pointerApart) {
        desktop.onPlaced = [&](QPoint screenPos, std::chrono::milliseconds at) {
            writer->pointerPlaced(
                window->mapFromGlobal(screenPos), timing->fileTime(int(at.count())));
        };
    }
    TForm1 form(desktop);
    window = &form;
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
        form.buttonOf(lesson)->click();
    }
    if (failure)
        throw Exception(*failure);
    desktop.finish();
    return desktop.now();
}

} // namespace

std::optional<ExportLesson> findExportLesson(const QString &name)
{
    if (const Lesson *lesson = lessonByName(name.toStdString()))
        return *lesson;
    return std::nullopt;
}

QList<ExportStep> exportSteps(const ExportLesson &lesson)
{
    QList<ExportStep> steps;
    const LessonPlan &plan = planOf(lesson);
    for (qsizetype i = 0; i < plan.stepStarts.size(); ++i) {
        steps.append({ int(plan.stepStarts[i].count()),
            LessonSteps::tr(lesson.steps[std::size_t(i)].line), -1, {} });
    }
    int number = 0;
    for (const LessonSteps::CaptionRun &run : LessonSteps::captionRuns) {
        ++number;
        if (run.lesson != lesson.title)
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
    return int(planOf(lesson).length.count());
}

std::chrono::milliseconds exportLesson(const ExportLesson &lesson, FrameWriter &writer, int fps,
    const StepTiming &timing,
    const std::function<void(std::chrono::milliseconds done, std::chrono::milliseconds total)>
        &progress)
{
    // The lesson's plan tells its length ahead; the play is held to it below.
    const std::chrono::milliseconds total(exportLength(lesson));
    FrameTimeline timeline(writer, fps);
    const std::chrono::milliseconds length = play(
        lesson,
        [&](const LessonPicture &picture, std::chrono::milliseconds at) {
            timeline.add(picture, std::chrono::milliseconds(timing.fileTime(int(at.count()))));
            if (progress)
                progress(at, total);
        },
        &writer, &timing);
    // The captions, the voice and the file's end were placed by the steps' times.
    if (length.count() != exportLength(lesson)) {
        throw Exception(QStringLiteral("the lesson lasted %1 ms, not the %2 ms of its plan")
                            .arg(length.count())
                            .arg(exportLength(lesson)));
    }
    timeline.finish(std::chrono::milliseconds(timing.endMs()));
    return length;
}
