#pragma once

#include "exporter/FrameWriter.h"
#include "exporter/StagedOutput.h"

#include <QProcess>

#include <chrono>
#include <memory>
#include <optional>

// An H.264 video at a constant frame rate, made by the ffmpeg program from the raw frames piped to
// it. Slot k of the video shows what is on screen at tick k (see FrameTimeline); the last picture
// takes the last slot even when the lesson gives it no time, so that the video ends on it. The
// video takes its final name only when ffmpeg has ended well and the file holds an index of
// all the frames it was given.
class Mp4Writer : public FrameWriter
{
public:
    // How long ffmpeg may go without progress once its input is closed: its encoder works a few
    // dozen frames behind the input, and it then moves the index to the file's start.
    static constexpr std::chrono::milliseconds finishLimit { 60000 };

    // Fails at once when there is no ffmpeg on the PATH. `limit` stands for finishLimit in tests.
    Mp4Writer(const QByteArray &path, const QString &shownPath, int fps,
        std::chrono::milliseconds limit = finishLimit);
    ~Mp4Writer() override;

    // Before the first frame: a soft subtitle track (mov_text) from a WebVTT file's bytes, and a
    // spoken track (AAC) from 16-bit little-endian mono samples at `sampleRate`, each labelled
    // with its language (ISO 639-2). ffmpeg reads them from files in memory that it inherits.
    void addCaptions(const QByteArray &webVtt, const QString &language);
    void addNarration(const QByteArray &samples, int sampleRate, const QString &language);

    void add(const QImage &frame, int startMs) override;
    void finish(int endMs) override;
    qint64 size() const override { return m_fileSize; }
    const StagedOutput &output() const override { return m_output; }

private:
    // An extra track's input: its bytes in a file in memory, and ffmpeg's options that read it.
    struct Track
    {
        int descriptor = -1;
        QStringList input;
        QString language;
    };
    void addTrack(
        Track &track, const QByteArray &bytes, const QStringList &format, const QString &language);
    void start(const QImage &frame);
    void writeSlots(const QImage &frame, int count);
    void keepErrorTail();
    // Closes ffmpeg's input and waits for it to end while it makes progress, then ends it. Whether
    // it ended by itself.
    bool endFfmpeg();
    // Waits for ffmpeg to end until it has gone the limit without progress.
    bool waitWhileFfmpegWorks();
    // What is wrong with the file ffmpeg wrote; empty when it is a whole video of every slot.
    QString checkVideo();
    [[noreturn]] void fail(QString reason = {});

    QString m_ffmpeg;
    Track m_captions; // the WebVTT text, when there are captions
    Track m_narration; // the voice's samples, when there is one
    StagedOutput m_output;
    int m_fps;
    std::chrono::milliseconds m_finishLimit;
    QProcess m_process;
    int m_endOnInterruption = -1;
    QByteArray m_errorTail; // the end of what ffmpeg has said on its standard error
    qint64 m_slotsWritten = 0;
    QImage m_pending; // the last frame added, none of its slots written yet
    int m_pendingSlot = 0; // its first slot
    std::optional<QImage> m_held; // the last slot of the frame before it, which the end may take
    qint64 m_fileSize = 0;
};

// The number of video frames in the MP4 file `file`, from the sample sizes of its first track;
// none when it is not a whole MP4: a box that runs past the file's end, no media data, no index.
std::optional<qint64> mp4FrameCount(QIODevice &file);
