/*
 * Encodes frames into an animated WebP held in memory and puts it on disk only at the end. The
 * first add() creates the encoder at that frame's size; finish() closes the animation, assembles
 * it, writes the staged file and commits it. A failure before the commit leaves the final name
 * untouched.
 */
#include "exporter/WebPWriter.h"

#include "platform/Application.h"

#include <QIODevice>

#include <webp/encode.h>
#include <webp/mux.h>

namespace {

// Owns what the encoder assembled.
struct AssembledData
{
    WebPData data;
    // Initialised first, so that clearing is valid even when assembling fails.
    AssembledData() { WebPDataInit(&data); }
    ~AssembledData() { WebPDataClear(&data); }
    AssembledData(const AssembledData &) = delete;
    AssembledData &operator=(const AssembledData &) = delete;
};

} // namespace

WebPWriter::WebPWriter(const QByteArray &path, const QString &shownPath, std::optional<int> quality)
    : m_output(path, shownPath, StagedOutput::Kind::File)
    , m_quality(quality)
{ }

WebPWriter::~WebPWriter()
{
    WebPAnimEncoderDelete(m_encoder);
}

void WebPWriter::fail(const QString &what) const
{
    // Without an encoder there is no reason to append, and trimming drops the space left over.
    const char *reason = m_encoder ? WebPAnimEncoderGetError(m_encoder) : "";
    throw Exception(QStringLiteral("cannot write \"%1\": %2 %3")
                        .arg(m_output.shownPath(), what, QString::fromUtf8(reason))
                        .trimmed());
}

void WebPWriter::add(const QImage &frame, int startMs)
{
    if (!m_encoder) {
        WebPAnimEncoderOptions options;
        if (!WebPAnimEncoderOptionsInit(&options))
            fail(QStringLiteral("libwebp version mismatch"));
        // Plays once; 0 would repeat forever.
        options.anim_params.loop_count = 1;
        options.anim_params.bgcolor = 0xFFFFFFFF;
        m_encoder = WebPAnimEncoderNew(frame.width(), frame.height(), &options);
        if (!m_encoder)
            fail(QStringLiteral("out of memory"));
    }
    WebPConfig config;
    if (!WebPConfigInit(&config))
        fail(QStringLiteral("libwebp version mismatch"));
    if (m_quality) {
        config.quality = static_cast<float>(*m_quality);
    } else {
        config.lossless = 1;
        // The lightest lossless effort: flat-coloured slides compress well at any effort, and
        // this one is several times faster than the default.
        config.method = 0;
        // In lossless mode this sets effort, not fidelity.
        config.quality = 0;
    }
    config.thread_level = 0;

    WebPPicture picture;
    if (!WebPPictureInit(&picture))
        fail(QStringLiteral("libwebp version mismatch"));
    // Must be set before the import, which would otherwise convert the pixels to YUV and lose
    // colour detail.
    picture.use_argb = 1;
    picture.width = frame.width();
    picture.height = frame.height();
    // RGB32 lies in memory as blue, green, red and an unused byte.
    const QImage pixels = frame.convertToFormat(QImage::Format_RGB32);
    const bool added = WebPPictureImportBGRX(
                           &picture, pixels.constBits(), static_cast<int>(pixels.bytesPerLine()))
        && WebPAnimEncoderAdd(m_encoder, &picture, startMs, &config);
    // Freed before the check, so that a failed frame doesn't leak; the reason is read from the
    // encoder.
    WebPPictureFree(&picture);
    if (!added)
        fail(QStringLiteral("cannot encode a frame:"));
    m_lastStart = startMs;
}

void WebPWriter::finish(int endMs)
{
    if (!m_encoder)
        fail(QStringLiteral("no frames"));
    AssembledData assembled;
    // The null frame marks the end and so gives the last picture its duration: started at 4000
    // with an end of 6000, it stays 2 s.
    if (!WebPAnimEncoderAdd(m_encoder, nullptr, endMs, nullptr)
        || !WebPAnimEncoderAssemble(m_encoder, &assembled.data))
        fail(QStringLiteral("cannot assemble the animation:"));

    const auto size = static_cast<qint64>(assembled.data.size);
    m_output.write([&](QIODevice &file) {
        return writeWhole(file, reinterpret_cast<const char *>(assembled.data.bytes), size);
    });
    m_output.commit();
    m_size = size;
}
