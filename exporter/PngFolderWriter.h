#pragma once

#include "exporter/FrameWriter.h"
#include "exporter/StagedOutput.h"

#include <QList>
#include <QMutex>
#include <QSemaphore>
#include <QThreadPool>

#include <atomic>

// A folder of numbered PNG frames (frame-00001.png, ...) and timing.txt, which lists each frame
// with its start and duration in milliseconds. Frames are compressed on every core while the
// lesson goes on.
class PngFolderWriter : public FrameWriter
{
public:
    PngFolderWriter(const QByteArray &path, const QString &shownPath);
    ~PngFolderWriter() override;

    void add(const QImage &frame, int startMs) override;
    void finish(int endMs) override;
    qint64 size() const override { return m_size; }
    const StagedOutput &output() const override { return m_output; }

private:
    // Writes one file of the folder; on failure keeps the first reason for finish().
    void write(const QString &name, const std::function<bool(QIODevice &)> &content);

    StagedOutput m_output;
    QList<int> m_starts;
    std::atomic<qint64> m_size = 0;
    QMutex m_failureLock;
    QString m_failure;
    QSemaphore m_slots; // frames that may wait for compression at once
    QThreadPool m_pool; // declared last: waits for its tasks before the folder goes
};
