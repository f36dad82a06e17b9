#include "exporter/FrameTimeline.h"

FrameTimeline::FrameTimeline(FrameWriter &writer, int fps)
    : m_writer(writer)
    , m_fps(fps)
{ }

int FrameTimeline::tickIndex(int ms, int fps)
{
    // The least k with k * 1000 / fps >= ms, in whole numbers.
    return static_cast<int>((static_cast<qint64>(ms) * fps + 999) / 1000);
}

int FrameTimeline::tick(int index, int fps)
{
    return static_cast<int>(static_cast<qint64>(index) * 1000 / fps);
}

void FrameTimeline::add(const LessonPicture &picture, std::chrono::milliseconds at)
{
    const int ms = static_cast<int>(at.count());
    if (!m_pending.frame.isNull()) {
        // The pending picture is on screen from its moment until this one: it makes a frame when
        // a tick falls in that time.
        const int start = m_fps > 0 ? tick(tickIndex(m_pendingAt, m_fps), m_fps) : m_pendingAt;
        if (start < ms)
            write(start);
    }
    m_pending = picture;
    m_pendingAt = ms;
}

void FrameTimeline::finish(std::chrono::milliseconds end)
{
    if (!m_pending.frame.isNull())
        write(m_pendingAt);
    m_writer.finish(static_cast<int>(end.count()));
}

void FrameTimeline::write(int start)
{
    if (m_pending == m_written)
        return;
    m_writer.addPicture(m_pending, start);
    m_written = m_pending;
}
