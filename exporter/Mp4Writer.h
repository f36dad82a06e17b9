#pragma once

#include "exporter/FrameWriter.h"
#include "exporter/StagedOutput.h"

#include <QProcess>

#include <optional>

// An H.264 video at a constant frame rate, made by the ffmpeg program from the raw frames piped to
// it. Slot k of the video shows what is on screen at tick k (see FrameTimeline); the last picture
// takes the last slot even when the lesson gives it no time, so that the video ends on it.
class Mp4Writer : public FrameWriter
{
public:
    // Fails at once when there is no ffmpeg on the PATH.
    Mp4Writer(const QString &path, int fps);
    ~Mp4Writer() override;

    void add(const QImage &frame, int startMs) override;
    void finish(int endMs) override;
    qint64 size() const override { return m_fileSize; }

private:
    void writeSlots(const QImage &frame, int count);
    [[noreturn]] void fail();

    QString m_ffmpeg;
    StagedOutput m_output;
    int m_fps;
    QProcess m_process;
    QImage m_pending; // the last frame added, none of its slots written yet
    int m_pendingSlot = 0; // its first slot
    std::optional<QImage> m_held; // the last slot of the frame before it, which the end may take
    qint64 m_fileSize = 0;
};
