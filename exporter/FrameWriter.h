#pragma once

#include <QImage>
#include <QPoint>
#include <QString>

class StagedOutput;

// A picture of the lesson as the viewer sees it and, for a writer that draws the pointer itself
// (FrameWriter::keepsPointerApart()), the same picture without the pointer.
struct LessonPicture
{
    QImage frame;
    QImage withoutPointer;

    bool operator==(const LessonPicture &other) const = default;
};

// Writes a lesson's frames to a file or folder. Frames arrive in time order, each shown from its
// start until the next one's; the last one, the picture that stays once the lesson is over, until
// the end, which may be its own start. Nothing appears under the output's name before finish()
// has completed. Failures throw Exception with the reason.
class FrameWriter
{
public:
    virtual ~FrameWriter() = default;

    // `frame` is in device pixels; times are milliseconds of the lesson.
    virtual void add(const QImage &frame, int startMs) = 0;
    virtual void finish(int endMs) = 0;
    // The size of what finish() wrote, in bytes.
    virtual qint64 size() const = 0;
    // The file or folder it writes.
    virtual const StagedOutput &output() const = 0;

    // Whether the writer wants each picture also without the pointer, given to addPicture(), and
    // to be told each placement of the lesson's pointer (window points) at its file time.
    virtual bool keepsPointerApart() const { return false; }
    virtual void addPicture(const LessonPicture &picture, int startMs)
    {
        add(picture.frame, startMs);
    }
    virtual void pointerPlaced(QPoint, int) { }
};
