#pragma once

#include "exporter/FrameWriter.h"
#include "exporter/StagedOutput.h"

#include <optional>

struct WebPAnimEncoder;

// An animated WebP made with libwebp's animation encoder: lossless, or lossy at `quality`
// (0-100). It plays once and stays on its last frame, as the window stays on the lesson's last
// picture. Same frames, same file: the encoder runs on one thread.
class WebPWriter : public FrameWriter
{
public:
    WebPWriter(const QByteArray &path, const QString &shownPath, std::optional<int> quality);
    ~WebPWriter() override;

    void add(const QImage &frame, int startMs) override;
    void finish(int endMs) override;
    qint64 size() const override { return m_size; }
    const StagedOutput &output() const override { return m_output; }

private:
    [[noreturn]] void fail(const QString &what) const;

    StagedOutput m_output;
    std::optional<int> m_quality;
    WebPAnimEncoder *m_encoder = nullptr;
    int m_lastStart = 0;
    qint64 m_size = 0;
};
