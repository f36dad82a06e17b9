#pragma once

#include "exporter/LessonButtons.h"

#include <QString>

#include <chrono>
#include <functional>
#include <optional>

class FrameWriter;

// The lessons by the names the exporter knows them, each with the button that starts it.
using ExportLesson = LessonButton;
std::optional<ExportLesson> findExportLesson(const QString &name);

// Plays the lesson in the real window, offscreen, in virtual time, and gives its frames to
// `writer` (see FrameTimeline for `fps`); then finishes the writer. `progress`, when set, hears
// the lesson time rendered so far and the lesson's total. Returns the lesson's length; throws
// Exception when the lesson stops with an error (a slide that cannot be read).
std::chrono::milliseconds exportLesson(const ExportLesson &lesson, FrameWriter &writer, int fps,
    const std::function<void(std::chrono::milliseconds done, std::chrono::milliseconds total)>
        &progress);
