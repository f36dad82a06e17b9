#include "primitives/LessonPlayer.h"

#include <QScopeGuard>
#include <QWidget>

using namespace std::chrono_literals;

LessonPlayer::LessonPlayer(Desktop &live, QWidget &window)
    : ForwardingDesktop(live)
    , m_window(window)
{ }

void LessonPlayer::begin(QList<std::chrono::milliseconds> stepStarts, QList<PracticeClick> practice)
{
    m_practising = !practice.isEmpty();
    m_practice = std::move(practice);
    m_byLearner = QList<bool>(m_practice.size(), false);
    m_askedStep = -1;
    m_answer = Answer::None;
    m_wrongClicks = 0;
    m_motion.clear();
    m_afterPlacement = false;
    m_announced = -1;
    m_stepStarts = std::move(stepStarts);
    m_mode = Mode::Live;
    m_lessonTime = 0ms;
    m_pointer.reset();
    m_paused = m_pauseAsked = false;
    m_seekTo.reset();
    m_stop.reset();
    // The pointer is the learner's in practice: one resting from the demonstration gives way.
    if (m_practising)
        m_desktop.releasePointer();
}

void LessonPlayer::replay()
{
    m_replayTo = m_seekTo.value_or(0);
    m_seekTo.reset();
    m_pauseAsked = m_paused = false;
    m_pointer.reset();
    m_lessonTime = 0ms;
    m_announced = -1;
    m_askedStep = -1;
    m_answer = Answer::None;
    m_wrongClicks = 0;
    m_motion.clear();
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
    m_asking = false;
    m_paused = m_pauseAsked = false;
    m_seekTo.reset();
    m_stop.reset();
    if (wasPaused && onPause)
        onPause(false);
}

int LessonPlayer::step() const
{
    if (m_asking)
        return m_askedStep;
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
    if (m_practising && m_mode != Mode::Idle) {
        if (m_mode == Mode::Live)
            practicePlacement(screenPos);
        return;
    }
    if (m_mode != Mode::Idle)
        m_pointer = screenPos - onScreen(QPoint(0, 0));
    if (m_mode != Mode::Replay)
        m_desktop.placePointer(screenPos);
}

void LessonPlayer::startTimeline()
{
    m_motion.clear();
    if (m_mode != Mode::Replay)
        m_desktop.startTimeline();
}

void LessonPlayer::sleep(std::chrono::milliseconds duration)
{
    if (m_mode == Mode::Replay) {
        if (m_replayClock.now() - m_replayStart < stepStart(m_replayTo)) {
            m_replayClock.sleep(duration);
            return;
        }
        goLive();
    }
    if (m_mode == Mode::Idle) {
        m_desktop.sleep(duration);
        return;
    }
    announce();
    if (m_afterPlacement && !m_motion.isEmpty())
        m_motion.last().second += duration;
    else
        m_motion.clear();
    m_afterPlacement = false;
    auto left = duration;
    for (;;) {
        const auto went = m_desktop.sleepTakingInput(left, [this] { return !requested(); });
        m_lessonTime += went;
        left -= went;
        if (!requested() && left <= 0ms)
            return;
        settle();
        if (left <= 0ms)
            return;
    }
}

void LessonPlayer::processEvents()
{
    if (m_mode == Mode::Replay)
        return;
    // A step whose first pump comes before its first wait (an outline blinked on its slide at
    // once) is told in the same words as its slide: a screen reader reads a description when it
    // gets to it, and two changes with no wait between would leave it the second twice.
    announce();
    m_motion.clear();
    m_afterPlacement = false;
    m_desktop.processEvents();
    if (m_mode == Mode::Live && requested())
        settle();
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
    m_desktop.releasePointer();
    if (onPause)
        onPause(true);
    m_desktop.waitForInput([this] { return !requested(); });
    m_pauseAsked = false;
    m_paused = false;
    if (onPause)
        onPause(false);
    if (m_seekTo || m_stop)
        return;
    if (m_pointer)
        m_desktop.placePointer(onScreen(*m_pointer));
    m_desktop.startTimeline();
}

// The replay has reached the step's start: the screen shows what the lesson shows there, the
// pointer jumps to where the lesson has it, and its waits count from now.
void LessonPlayer::goLive()
{
    m_mode = Mode::Live;
    m_lessonTime = m_replayClock.now() - m_replayStart;
    // The steps before it are behind the learner: their clicks are asked for no more.
    m_askedStep = std::max(m_askedStep, m_replayTo - 1);
    m_window.setUpdatesEnabled(true);
    m_window.repaint();
    if (m_pointer)
        m_desktop.placePointer(onScreen(*m_pointer));
    m_desktop.startTimeline();
    if (onLanded)
        onLanded();
    announce();
}

void LessonPlayer::announce()
{
    if (m_mode == Mode::Replay) {
        goLive(); // tells the step
        return;
    }
    if (m_mode != Mode::Live)
        return;
    const int now = step();
    if (now != m_announced && onStep)
        onStep(now);
    m_announced = now;
}

const LessonPlayer::PracticeClick *LessonPlayer::pendingClick() const
{
    if (!m_practising || m_mode != Mode::Live)
        return nullptr;
    if (m_asking)
        return &m_practice[m_askedClick];
    // A glide that the next slide follows at once ends as that step begins, in the step before.
    const int now = step();
    const bool atAStart = stepStart(now) == m_lessonTime;
    for (const PracticeClick &click : m_practice) {
        if ((click.step == now || (atAStart && click.step == now - 1)) && m_askedStep < click.step)
            return &click;
    }
    return nullptr;
}

// The click asked for is the target's button on the target; any other click is a wrong one.
void LessonPlayer::learnerClicked(QPoint windowPoint, Qt::MouseButton button)
{
    const PracticeClick *click = pendingClick();
    if (!click || m_answer != Answer::None)
        return;
    const Qt::MouseButton wanted
        = click->click == PracticeTargets::Click::Right ? Qt::RightButton : Qt::LeftButton;
    if (button == wanted && click->target.contains(windowPoint))
        m_answer = Answer::Clicked;
    else
        ++m_wrongClicks;
}

void LessonPlayer::showTheWay()
{
    if (pendingClick() && m_answer == Answer::None)
        m_answer = Answer::ShowMe;
}

// The pointer is the learner's: the lesson's motion is kept to be shown if need be, and the end of
// the step's click motion, found by its time on the lesson's clock (the window may have moved
// since the lesson took the point), is where the learner is asked for the click.
void LessonPlayer::practicePlacement(QPoint screenPos)
{
    const PracticeClick *click = pendingClick();
    if (click && m_lessonTime == click->at) {
        ask(*click);
        return;
    }
    m_motion.append({ screenPos - onScreen(QPoint(0, 0)), std::chrono::milliseconds(0) });
    m_afterPlacement = true;
}

void LessonPlayer::ask(const PracticeClick &click)
{
    m_askedStep = click.step;
    m_askedClick = &click - m_practice.constData();
    m_asking = true;
    bool outlined = false;
    const auto finish = [&] {
        m_asking = false;
        m_answer = Answer::None;
        m_wrongClicks = 0;
        if (outlined && onOutline)
            onOutline(click, false);
        outlined = false;
        if (onHint)
            onHint(nullptr);
    };
    const auto interrupted = qScopeGuard([&] {
        if (m_asking)
            finish();
    });
    if (onAsk)
        onAsk(click);
    // Time spent waiting, pauses left out; when the hint came.
    auto waited = 0ms;
    std::optional<std::chrono::milliseconds> hintedAt;
    while (m_answer == Answer::None) {
        if (!hintedAt && (m_wrongClicks > 0 || waited >= hintAfter)) {
            hintedAt = waited;
            if (onHint)
                onHint(&click);
        }
        m_wrongClicks = 0;
        auto next = hintAfter - waited;
        if (hintedAt) {
            const auto phase = (waited - *hintedAt) % (2 * blinkTime);
            const bool on = phase < blinkTime;
            if (on != outlined && onOutline)
                onOutline(click, on);
            outlined = on;
            next = blinkTime - phase % blinkTime;
        }
        // Each wait counts from its own start: one that a click ends early leaves nothing owed
        // to the next.
        m_desktop.startTimeline();
        waited += m_desktop.sleepTakingInput(next,
            [this] { return !requested() && m_answer == Answer::None && m_wrongClicks == 0; });
        if (requested())
            settle();
    }
    const bool byLearner = m_answer == Answer::Clicked;
    m_byLearner[m_askedClick] = byLearner;
    finish();
    if (byLearner) {
        skipTo(click.step + 1);
        return;
    }
    showMotion(click.end);
    m_motion.clear();
    m_afterPlacement = false;
    m_desktop.startTimeline();
}

// What the learner's click opens comes at once: the rest of the step, the demonstration's outline
// around what was clicked and its pause, goes by as a replay does.
void LessonPlayer::skipTo(int step)
{
    m_replayTo = step;
    m_replayStart = m_replayClock.now() - m_lessonTime;
    m_mode = Mode::Replay;
    m_motion.clear();
    m_afterPlacement = false;
    m_window.setUpdatesEnabled(false);
}

std::chrono::milliseconds LessonPlayer::stepStart(int step) const
{
    return step < m_stepStarts.size() ? m_stepStarts[step] : std::chrono::milliseconds::max();
}

// The lesson shows the way: the pointer goes along the motion the lesson made, as in the
// demonstration, ending on the target.
void LessonPlayer::showMotion(QPoint end)
{
    const auto motion = m_motion;
    const auto forget = qScopeGuard([this] { m_pointer.reset(); });
    m_desktop.startTimeline();
    for (const auto &[place, wait] : motion) {
        m_pointer = place;
        m_desktop.placePointer(onScreen(place));
        waitOutsideLesson(wait);
    }
    m_desktop.placePointer(onScreen(end));
    // The way is shown: the pointer is the learner's again.
    m_desktop.releasePointer();
}

QPoint LessonPlayer::onScreen(QPoint windowPoint) const
{
    return m_window.mapToGlobal(windowPoint);
}

void LessonPlayer::waitOutsideLesson(std::chrono::milliseconds duration)
{
    auto left = duration;
    while (left > 0ms) {
        left -= m_desktop.sleepTakingInput(left, [this] { return !requested(); });
        if (requested())
            settle();
    }
}
