#pragma once

#include "lessons/Lessons.h"

#include <QString>

#include <chrono>
#include <functional>
#include <optional>

class FrameWriter;
class StepTiming;
struct ExportStep;

// The lessons by the names the exporter knows them (lessons/Lessons.h).
using ExportLesson = Lesson;
std::optional<ExportLesson> findExportLesson(const QString &name);

// The lesson's steps: when each begins on the lesson's clock, and its line.
QList<ExportStep> exportSteps(const ExportLesson &lesson);
// The lesson's length as its script tells it.
int exportLength(const ExportLesson &lesson);

// Plays the lesson in the real window, offscreen, in virtual time, and gives its frames to
// `writer` at the file times `timing` gives them (see FrameTimeline for `fps`); then finishes the
// writer at the timing's end. `progress`, when set, hears the lesson time rendered so far and the
// lesson's total. Returns the lesson's length; throws Exception when the lesson stops with an
// error (a slide that cannot be read) or does not last what its steps say.
std::chrono::milliseconds exportLesson(const ExportLesson &lesson, FrameWriter &writer, int fps,
    const StepTiming &timing,
    const std::function<void(std::chrono::milliseconds done, std::chrono::milliseconds total)>
        &progress);
