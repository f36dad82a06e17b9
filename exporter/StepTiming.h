#pragma once

#include <QList>
#include <QString>

// A step of a lesson as the export tells it: when it begins on the lesson's clock and its line;
// for a step of a run that one caption may carry (LessonSteps::captionRuns), the run's number
// and line.
struct ExportStep
{
    int startMs;
    QString line;
    int run = -1;
    QString runLine = QString();
};

// A caption: its line on screen from `startMs` to `endMs` of the file.
struct Cue
{
    int startMs;
    int endMs;
    QString text;
};

// A step whose picture stays longer in the file than in the lesson, so that its spoken line ends
// before the next step begins.
struct Lengthening
{
    int step; // counted from 1
    int byMs;
};

// Where the moments of a lesson fall in its exported file. The file lasts the lesson, then its last
// picture stays for the hold; with a frame rate, each step falls on the first frame at or after
// its moment. A step whose spoken line (`voiceMs`, one per step, or none) is longer than the step
// has its last picture held until the voice ends, which moves everything after it; the last step,
// until the voice ends or the hold does, whichever is later.
//
// Each caption starts with its step and ends with the next one, or earlier when the line is read
// sooner (15 characters a second, at least 1.5 s) and has been said. Where two or more steps of a
// run in a row are each too short to read, one caption carries the whole run with its line.
class StepTiming
{
public:
    StepTiming(const QList<ExportStep> &steps, int lessonMs, int holdMs, int fps,
        const QList<int> &voiceMs = {});

    // The file time of a lesson moment, before the frame rate's rounding: the frames' own clock.
    int fileTime(int lessonMs) const;
    // Where each step begins in the file (on a frame).
    QList<int> stepStarts() const { return m_starts; }
    // The end of the file: the last picture's moment and the hold, or the last line's end. An
    // MP4 ends on the first frame at or after it.
    int endMs() const { return m_endMs; }
    QList<Cue> cues() const;
    QList<Lengthening> lengthened() const { return m_lengthened; }

    // How long a caption of `text` needs to be read.
    static int readingMs(const QString &text);

private:
    int onFrame(int ms) const;

    QList<ExportStep> m_steps;
    int m_fps;
    QList<int> m_voiceMs;
    QList<std::pair<int, int>> m_shifts; // from this lesson moment on, this much later
    QList<int> m_starts;
    int m_endMs = 0;
    QList<Lengthening> m_lengthened;
};
