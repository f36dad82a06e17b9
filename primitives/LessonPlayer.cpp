#include "primitives/LessonPlayer.h"

#include <QWidget>

using namespace std::chrono_literals;

namespace {

// How long a paused lesson sleeps between two looks at its input.
constexpr auto holdSlice = 100ms;

} // namespace

LessonPlayer::LessonPlayer(Desktop &live, QWidget &window)
    : m_live(live)
    , m_window(window)
{ }

void LessonPlayer::begin(QList<std::chrono::milliseconds> stepStarts)
{
    m_announced = -1;
    m_stepStarts = std::move(stepStarts);
    m_mode = Mode::Live;
    m_lessonTime = 0ms;
    m_pointer.reset();
    m_paused = m_pauseAsked = false;
    m_seekTo.reset();
    m_stop.reset();
}

void LessonPlayer::replay()
{
    m_target = m_seekTo.value_or(0);
    m_seekTo.reset();
    m_pauseAsked = m_paused = false;
    m_pointer.reset();
    m_lessonTime = 0ms;
    m_announced = -1;
    m_replayStart = m_replayClock.now();
    m_mode = Mode::Replay;
    m_window.setUpdatesEnabled(false);
}

void LessonPlayer::end()
{
    if (m_mode == Mode::Replay) // the step asked for is where the lesson ends, or fails
        goLive();
    const bool wasPaused = m_paused;
    m_mode = Mode::Idle;
    m_paused = m_pauseAsked = false;
    m_seekTo.reset();
    m_stop.reset();
    if (wasPaused && onPause)
        onPause(false);
}

int LessonPlayer::step() const
{
    int step = 0;
    while (step + 1 < m_stepStarts.size() && m_stepStarts[step + 1] <= m_lessonTime)
        ++step;
    return step;
}

void LessonPlayer::togglePause()
{
    if (m_mode == Mode::Live)
        m_pauseAsked = true;
}

void LessonPlayer::goToStep(int step)
{
    if (m_mode == Mode::Live && step < m_stepStarts.size())
        m_seekTo = std::max(step, 0);
}

void LessonPlayer::stop(Interrupted::Reason reason)
{
    if (m_mode != Mode::Idle && (!m_stop || reason != Interrupted::Stop))
        m_stop = reason;
}

void LessonPlayer::placePointer(QPoint screenPos)
{
    if (m_mode != Mode::Idle)
        m_pointer = screenPos;
    if (m_mode != Mode::Replay)
        m_live.placePointer(screenPos);
}

void LessonPlayer::startTimeline()
{
    if (m_mode != Mode::Replay)
        m_live.startTimeline();
}

void LessonPlayer::sleep(std::chrono::milliseconds duration)
{
    if (m_mode == Mode::Replay) {
        if (m_replayClock.now() - m_replayStart < m_stepStarts.value(m_target)) {
            m_replayClock.sleep(duration);
            return;
        }
        goLive();
    }
    if (m_mode == Mode::Idle) {
        m_live.sleep(duration);
        return;
    }
    announce();
    auto left = duration;
    for (;;) {
        const auto went = m_live.sleepTakingInput(left, [this] { return !requested(); });
        m_lessonTime += went;
        left -= went;
        if (!requested() && left <= 0ms)
            return;
        settle();
        if (left <= 0ms)
            return;
    }
}

std::chrono::milliseconds LessonPlayer::sleepTakingInput(
    std::chrono::milliseconds duration, const std::function<bool()> &goOn)
{
    return m_live.sleepTakingInput(duration, goOn);
}

void LessonPlayer::processEvents()
{
    if (m_mode == Mode::Replay)
        return;
    // A step whose first pump comes before its first wait (an outline blinked on its slide at
    // once) is told in the same words as its slide: a screen reader reads a description when it
    // gets to it, and two changes with no wait between would leave it the second twice.
    announce();
    m_live.processEvents();
    if (m_mode == Mode::Live && requested())
        settle();
}

void LessonPlayer::setDefaultPrinter(const QString &printer)
{
    m_live.setDefaultPrinter(printer);
}

void LessonPlayer::settle()
{
    if (m_pauseAsked && !m_seekTo && !m_stop)
        hold();
    if (m_stop) {
        const Interrupted::Reason reason = *m_stop;
        m_stop.reset();
        throw Interrupted { reason };
    }
    if (m_seekTo)
        throw Interrupted { Interrupted::Seek };
}

// The lesson stands still and the pointer is the learner's until the learner goes on, steps or
// leaves. Going on puts the pointer back where the lesson had it, and the waits count afresh.
void LessonPlayer::hold()
{
    m_pauseAsked = false;
    m_paused = true;
    if (onPause)
        onPause(true);
    while (!m_pauseAsked && !m_seekTo && !m_stop)
        m_live.sleepTakingInput(holdSlice, [this] { return !requested(); });
    m_pauseAsked = false;
    m_paused = false;
    if (onPause)
        onPause(false);
    if (m_seekTo || m_stop)
        return;
    if (m_pointer)
        m_live.placePointer(*m_pointer);
    m_live.startTimeline();
}

// The replay has reached the step's start: the screen shows what the lesson shows there, the
// pointer jumps to where the lesson has it, and its waits count from now.
void LessonPlayer::goLive()
{
    m_mode = Mode::Live;
    m_lessonTime = m_replayClock.now() - m_replayStart;
    m_window.setUpdatesEnabled(true);
    m_window.repaint();
    if (m_pointer)
        m_live.placePointer(*m_pointer);
    m_live.startTimeline();
    if (onLanded)
        onLanded();
    announce();
}

void LessonPlayer::announce()
{
    if (m_mode != Mode::Live)
        return;
    const int now = step();
    if (now != m_announced && onStep)
        onStep(now);
    m_announced = now;
}
