#include "exporter/StepTiming.h"

#include "exporter/FrameTimeline.h"

#include <algorithm>

StepTiming::StepTiming(
    const QList<ExportStep> &steps, int lessonMs, int holdMs, int fps, const QList<int> &voiceMs)
    : m_steps(steps)
    , m_fps(fps)
    , m_voiceMs(voiceMs)
{
    int shift = 0;
    m_endMs = fileTime(lessonMs) + holdMs;
    for (qsizetype i = 0; i < steps.size(); ++i) {
        const int start = onFrame(steps[i].startMs + shift);
        m_starts.append(start);
        const int voiceEnd = start + voiceMs.value(i, 0);
        if (i + 1 < steps.size()) {
            const int next = steps[i + 1].startMs;
            const int nextStart = onFrame(next + shift);
            if (voiceEnd > nextStart) {
                // By whole frames, so that every later step stays on a frame.
                const int wanted = voiceEnd - nextStart;
                shift += m_fps > 0
                    ? FrameTimeline::tick(FrameTimeline::tickIndex(wanted, m_fps), m_fps)
                    : wanted;
                while (onFrame(next + shift) < voiceEnd)
                    ++shift;
                m_shifts.append({ next, shift });
                m_lengthened.append({ int(i) + 1, onFrame(next + shift) - nextStart });
            }
        } else {
            // The last picture is written at its own moment, whatever the frame rate.
            m_endMs = lessonMs + shift + holdMs;
            if (voiceEnd > m_endMs) {
                m_lengthened.append({ int(i) + 1, voiceEnd - m_endMs });
                m_endMs = voiceEnd;
            }
        }
    }
}

int StepTiming::onFrame(int ms) const
{
    return m_fps > 0 ? FrameTimeline::tick(FrameTimeline::tickIndex(ms, m_fps), m_fps) : ms;
}

int StepTiming::fileTime(int lessonMs) const
{
    int shift = 0;
    for (const auto &[from, by] : m_shifts) {
        if (from <= lessonMs)
            shift = by;
    }
    return lessonMs + shift;
}

int StepTiming::readingMs(const QString &text)
{
    constexpr int charactersPerSecond = 15;
    constexpr int leastMs = 1500;
    return std::max(
        leastMs, int((text.size() * 1000 + charactersPerSecond - 1) / charactersPerSecond));
}

QList<Cue> StepTiming::cues() const
{
    QList<Cue> cues;
    for (qsizetype i = 0; i < m_steps.size(); ++i) {
        const int start = m_starts[i];
        const int next = i + 1 < m_starts.size() ? m_starts[i + 1] : m_endMs;
        const int end
            = std::min(next, start + std::max(readingMs(m_steps[i].line), m_voiceMs.value(i, 0)));
        if (end > start)
            cues.append({ start, end, m_steps[i].line });
    }
    return cues;
}
