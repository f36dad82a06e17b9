#pragma once

#include "exporter/FrameWriter.h"

#include <chrono>

// Turns the pictures of a lesson, each on screen from its moment until the next one's, into the
// frames of a file. With a frame rate, frames start only on its ticks (tick k at k * 1000 / fps ms,
// rounded down) and each shows the picture on screen at its tick; without one, every picture is
// a frame at its own moment. A frame like the one before it only makes that one longer. The last
// picture, the one that stays once the lesson is over, is always the last frame.
class FrameTimeline
{
public:
    FrameTimeline(FrameWriter &writer, int fps);

    void add(const LessonPicture &picture, std::chrono::milliseconds at);
    // Ends the file at `end`, the moment of the last picture.
    void finish(std::chrono::milliseconds end);

    // The first tick at or after `ms` (fps > 0), and its number.
    static int tickIndex(int ms, int fps);
    static int tick(int index, int fps);

private:
    // Writes the pending picture as a frame starting at `start` unless it repeats the last one.
    void write(int start);

    FrameWriter &m_writer;
    int m_fps;
    LessonPicture m_pending;
    int m_pendingAt = 0;
    LessonPicture m_written;
};
