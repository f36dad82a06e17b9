/*
 * Places a lesson's steps on the clock of the exported file and derives captions from the result.
 * The constructor walks the steps once, delaying later ones where a voice outlasts its step, and
 * records those delays. fileTime() applies them to any lesson moment, while cues() reads the
 * finished starts, voice lengths and end.
 */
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
    // Stands only when there are no steps; otherwise the last step sets the end again.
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
                // Without a frame rate, steps at 0 and 1000 with a first voice of 1300 ms give a
                // shift of 300: the second step starts at 1300.
                shift += m_fps > 0
                    ? FrameTimeline::tick(FrameTimeline::tickIndex(wanted, m_fps), m_fps)
                    : wanted;
                while (onFrame(next + shift) < voiceEnd)
                    ++shift;
                // Holds the total shift so far, not this step's share, which is why fileTime()
                // takes the last entry that applies.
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

namespace {

constexpr int charactersPerSecond = 15;

// How long `text` takes to read, however short.
int readMs(const QString &text)
{
    // Rounds up: 16 characters take 1067 ms.
    return int((text.size() * 1000 + charactersPerSecond - 1) / charactersPerSecond);
}

} // namespace

int StepTiming::readingMs(const QString &text)
{
    constexpr int leastMs = 1500;
    return std::max(leastMs, readMs(text));
}

QList<Cue> StepTiming::cues() const
{
    const auto stepEnd
        = [this](qsizetype i) { return i + 1 < m_starts.size() ? m_starts[i + 1] : m_endMs; };
    // Leaves out the 1.5 s minimum, so a very short line on a brief step doesn't count as
    // unreadable.
    const auto tooShort
        = [&](qsizetype i) { return readMs(m_steps[i].line) > stepEnd(i) - m_starts[i]; };
    QList<Cue> cues;
    for (qsizetype i = 0; i < m_steps.size();) {
        qsizetype last = i; // the last step the cue carries
        QString text = m_steps[i].line;
        if (m_steps[i].run >= 0) {
            qsizetype runEnd = i;
            while (runEnd + 1 < m_steps.size() && m_steps[runEnd + 1].run == m_steps[i].run)
                ++runEnd;
            // One neighbouring pair that is too short is enough to merge the whole run.
            for (qsizetype j = i; j < runEnd; ++j) {
                if (tooShort(j) && tooShort(j + 1)) {
                    last = runEnd;
                    text = m_steps[i].runLine;
                    break;
                }
            }
        }
        const int start = m_starts[i];
        int said = start;
        for (qsizetype j = i; j <= last; ++j)
            said = std::max(said, m_starts[j] + m_voiceMs.value(j, 0));
        // The next step's start wins over both reading time and voice.
        const int end = std::min(stepEnd(last), std::max(start + readingMs(text), said));
        if (end > start)
            cues.append({ start, end, text });
        i = last + 1;
    }
    return cues;
}
