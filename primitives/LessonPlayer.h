#pragma once

#include "platform/Desktop.h"
#include "platform/FramesDesktop.h"

#include <QList>

#include <chrono>
#include <optional>

class QWidget;

// The desktop a lesson plays on while the learner holds the controls: a wait that input may cut
// short or hold, and a replay in virtual time. Outside a lesson every call passes on unchanged.
//
// During a lesson the waits take input (keys act at once) and keep their schedule. A pause holds
// the lesson in the wait or pump it has reached, and on resume the pointer goes back where the
// lesson had it and the rest of the wait follows: the pause's time is not counted in the
// lesson's waits. Going to a step, ending the lesson early, or losing the window unwinds the
// lesson by throwing Interrupted from the call it is in; the window then plays the lesson again
// from its start, and the player replays it on a virtual clock, nothing painted and the pointer
// left alone, up to the step's start, where the lesson continues live.
class LessonPlayer : public Desktop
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

    LessonPlayer(Desktop &live, QWidget &window);

    // A lesson begins live, its steps starting at `stepStarts` on its own clock (ms of waits).
    void begin(QList<std::chrono::milliseconds> stepStarts);
    // After an Interrupted Seek: the lesson, played again from its start, is replayed up to the
    // step asked for.
    void replay();
    // The lesson has returned or been abandoned: the player passes every call on again.
    void end();

    bool playing() const { return m_mode != Mode::Idle; }
    bool paused() const { return m_paused; }
    // The step the lesson is in.
    int step() const;
    int stepCount() const { return int(m_stepStarts.size()); }

    // The learner's requests: they take effect at once in a wait or a pump, and otherwise at the
    // lesson's next one. Outside a lesson they do nothing.
    void togglePause();
    // Tells the step the lesson has reached, unless told already (the lesson's end reaches its
    // last step with no wait of its own).
    void announce();
    void goToStep(int step);
    void stop(Interrupted::Reason reason);

    // Told when the lesson is held or goes on again, and when a step begins on screen (played
    // there, or gone to).
    std::function<void(bool paused)> onPause;
    std::function<void(int step)> onStep;
    // Called when a step gone to is reached, before its step is told: what the lesson said while
    // it was played again up to there is no news.
    std::function<void()> onLanded;

    void placePointer(QPoint screenPos) override;
    void startTimeline() override;
    void sleep(std::chrono::milliseconds duration) override;
    std::chrono::milliseconds sleepTakingInput(
        std::chrono::milliseconds duration, const std::function<bool()> &goOn) override;
    void processEvents() override;
    void setDefaultPrinter(const QString &printer) override;

private:
    enum class Mode { Idle, Live, Replay };

    bool requested() const { return m_pauseAsked || m_seekTo || m_stop; }
    // Carries out what was asked in the last wait or pump: holds a pause, throws the rest.
    void settle();
    void hold();
    void goLive();

    Desktop &m_live;
    QWidget &m_window;
    FramesDesktop m_replayClock { nullptr };
    std::chrono::milliseconds m_replayStart { 0 };
    Mode m_mode = Mode::Idle;
    QList<std::chrono::milliseconds> m_stepStarts;
    std::chrono::milliseconds m_lessonTime { 0 }; // the lesson's waits gone by
    std::optional<QPoint> m_pointer; // where the lesson put the pointer last
    int m_target = 0; // the step a replay goes to
    int m_announced = -1; // the step told last
    bool m_paused = false;
    bool m_pauseAsked = false; // to pause, or when paused to resume
    std::optional<int> m_seekTo;
    std::optional<Interrupted::Reason> m_stop;
};
