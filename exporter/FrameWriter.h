#pragma once

#include <QImage>
#include <QString>

class StagedOutput;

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
};
