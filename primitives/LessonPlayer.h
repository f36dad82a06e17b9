#pragma once

#include "platform/Desktop.h"
#include "platform/FramesDesktop.h"
#include "slidedata/PracticeTargets.h"

#include <QList>
#include <QRect>

#include <chrono>
#include <optional>

class QWidget;

// The desktop a lesson plays on while the learner holds the controls: a wait that input may cut
// short or hold, and a replay in virtual time. Outside a lesson every call passes on unchanged.
//
// During a lesson the waits take input (keys act at once) and keep their schedule. A pause holds
// the lesson in the wait or pump it has reached, and on resume the pointer goes back where the
// lesson had it in the window, wherever the window now is, and the rest of the wait follows: the
// pause's time is not counted in the lesson's waits. Going to a step, ending the lesson early, or
// losing the window unwinds the lesson by throwing Interrupted from the call it is in; the window
// then plays the lesson again from its start, and the player replays it on a virtual clock, nothing
// painted and the pointer left alone, up to the step's start, where the lesson continues live.
//
// In practice mode the learner makes the lesson's clicks. The pointer is the learner's: the
// lesson's placements do not move it, their waits go by as in the demonstration. Where a step's
// glide or step run ends on the step's click target, the player asks for the learner's click and
// waits for it, like a pause. A click inside the target answers at once: the rest of the step goes
// by unseen and the next step begins. A click elsewhere, or 10 s without one, hints: from then on
// the target's outline blinks until the step is done. No time limit takes the step from the
// learner: only when the learner asks does the lesson show the way, moving the pointer along the
// motion the lesson made, and go on from there; that step is then not the learner's.
class LessonPlayer : public ForwardingDesktop
{
public:
    struct Interrupted
    {
        enum Reason {
            Seek, // play the lesson again up to the step asked for (replay())
            Stop, // the learner left the lesson
            Quit, // the program ends at once: Exit while paused
            Gone, // the window is gone
        } reason;
    };

    // A click the learner makes in practice mode, in window points.
    struct PracticeClick
    {
        int step; // the step it ends
        QPoint end; // where the lesson's motion in that step ends
        std::chrono::milliseconds at; // when it ends on the lesson's clock: the moment to ask
        QRect target; // the control to click
        PracticeTargets::Click click;
        QString words; // what asks for it
    };

    // How long a practice step waits for the learner before the hint; how long the target's
    // outline is on, and then off, as it blinks from the hint on.
    static constexpr std::chrono::milliseconds hintAfter { 10000 };
    static constexpr std::chrono::milliseconds blinkTime { 500 };

    LessonPlayer(Desktop &live, QWidget &window);

    // A lesson begins live, its steps starting at `stepStarts` on its own clock (ms of waits); with
    // `practice`, in practice mode, the learner making those clicks.
    void begin(QList<std::chrono::milliseconds> stepStarts, QList<PracticeClick> practice = {});
    // After an Interrupted Seek: the lesson, played again from its start, is replayed up to the
    // step asked for.
    void replay();
    // The lesson has returned or been abandoned: the player passes every call on again.
    void end();

    bool playing() const { return m_mode != Mode::Idle; }
    bool paused() const { return m_paused; }
    bool practising() const { return m_practising; }
    // Held by the learner: paused, or waiting for a practice click.
    bool holding() const { return m_paused || m_asking; }
    // Waiting for the learner's practice click.
    bool asking() const { return m_asking; }
    // The practice's clicks, and how many of them the learner made without being shown the way.
    int practiceClicks() const { return int(m_practice.size()); }
    int clicksByLearner() const { return int(m_byLearner.count(true)); }
    // The step the lesson is in.
    int step() const;
    int stepCount() const { return int(m_stepStarts.size()); }

    // The learner's requests: they take effect at once in a wait or a pump, and otherwise at the
    // lesson's next one. Outside a lesson they do nothing.
    void togglePause();
    // Tells the step the lesson has reached, unless told already (the lesson's end reaches its
    // last step with no wait of its own). A lesson played again that ends before the step asked
    // for is on screen from here.
    void announce();
    void goToStep(int step);
    void stop(Interrupted::Reason reason);
    // In practice mode, the learner's click on the slide at a window point, and the request to be
    // shown the way. Both count for the step the lesson is in when it has a click: taken at once
    // when the player waits for it, and otherwise when the wait comes.
    void learnerClicked(QPoint windowPoint, Qt::MouseButton button);
    void showTheWay();

    // Told when the lesson is held or goes on again, and when a step begins on screen (played
    // there, or gone to).
    std::function<void(bool paused)> onPause;
    std::function<void(int step)> onStep;
    // Called when a step gone to is reached, before its step is told: what the lesson said while
    // it was played again up to there is no news.
    std::function<void()> onLanded;
    // In practice mode: a click is asked for; the hint for it is shown, or the ask is over (null);
    // the target's outline is drawn on the picture, or the picture restored.
    std::function<void(const PracticeClick &click)> onAsk;
    std::function<void(const PracticeClick *click)> onHint;
    std::function<void(const PracticeClick &click, bool drawn)> onOutline;

    void placePointer(QPoint screenPos) override;
    void startTimeline() override;
    void sleep(std::chrono::milliseconds duration) override;
    void processEvents() override;

private:
    enum class Mode { Idle, Live, Replay };

    bool requested() const { return m_pauseAsked || m_seekTo || m_stop; }
    // Carries out what was asked in the last wait or pump: holds a pause, throws the rest.
    void settle();
    void hold();
    void goLive();
    // Plays the lesson on in virtual time, nothing painted, up to the start of `step`.
    void skipTo(int step);
    // When `step` starts on the lesson's clock; never, for a step beyond the last.
    std::chrono::milliseconds stepStart(int step) const;
    // The step's practice click, when the lesson is in a step with one not asked for yet.
    const PracticeClick *pendingClick() const;
    void practicePlacement(QPoint screenPos);
    // Waits for the learner's click, hinting as it goes, or the request to be shown the way.
    void ask(const PracticeClick &click);
    void showMotion(QPoint end);
    // A window point where the window is now, on the screen.
    QPoint onScreen(QPoint windowPoint) const;
    // A wait that the learner's keys may hold or cut, not counted on the lesson's clock.
    void waitOutsideLesson(std::chrono::milliseconds duration);

    QWidget &m_window;
    FramesDesktop m_replayClock { nullptr };
    std::chrono::milliseconds m_replayStart { 0 };
    Mode m_mode = Mode::Idle;
    QList<std::chrono::milliseconds> m_stepStarts;
    std::chrono::milliseconds m_lessonTime { 0 }; // the lesson's waits gone by
    std::optional<QPoint> m_pointer; // where the lesson put the pointer last, in window points
    int m_replayTo = 0; // the step a replay goes to
    int m_announced = -1; // the step told last
    bool m_paused = false;
    bool m_pauseAsked = false; // to pause, or when paused to resume
    std::optional<int> m_seekTo;
    std::optional<Interrupted::Reason> m_stop;

    enum class Answer { None, Clicked, ShowMe };
    bool m_practising = false;
    QList<PracticeClick> m_practice;
    QList<bool> m_byLearner; // for each practice click: made by the learner the last time
    int m_askedStep = -1; // the step whose click was asked for last on this pass
    bool m_asking = false;
    qsizetype m_askedClick = 0; // while asking
    Answer m_answer = Answer::None; // for the step's click
    int m_wrongClicks = 0; // not yet hinted
    // The lesson's pointer motion so far in practice mode, unshown: each place (a window point),
    // the wait after it.
    QList<std::pair<QPoint, std::chrono::milliseconds>> m_motion;
    bool m_afterPlacement = false;
};
