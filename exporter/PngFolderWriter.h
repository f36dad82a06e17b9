#pragma once

#include "exporter/FrameWriter.h"
#include "exporter/StagedOutput.h"

#include <QList>

// A folder of numbered PNG frames (frame-00001.png, ...) and timing.txt, which lists each frame
// with its start and duration in milliseconds.
class PngFolderWriter : public FrameWriter
{
public:
    explicit PngFolderWriter(const QString &path);

    void add(const QImage &frame, int startMs) override;
    void finish(int endMs) override;
    qint64 size() const override { return m_size; }

private:
    void write(const QString &name, const std::function<bool(QIODevice &)> &content);

    StagedOutput m_output;
    QList<int> m_starts;
    qint64 m_size = 0;
};
