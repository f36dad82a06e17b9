#include "exporter/Mp4Writer.h"

#include "exporter/FrameTimeline.h"
#include "platform/Application.h"

#include <QFileInfo>
#include <QStandardPaths>

namespace {

QString findFfmpeg()
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    if (program.isEmpty()) {
        throw Exception(QStringLiteral(
            "cannot write MP4: the program \"ffmpeg\" is not installed (not found on PATH)"));
    }
    return program;
}

// Frames waiting in the pipe before the next one is taken, at most.
constexpr qint64 pipeBacklog = 16 * 1024 * 1024;

} // namespace

Mp4Writer::Mp4Writer(const QString &path, int fps)
    : m_ffmpeg(findFfmpeg())
    , m_output(path, StagedOutput::Kind::File)
    , m_fps(fps)
{ }

Mp4Writer::~Mp4Writer()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished(-1);
    }
}

void Mp4Writer::fail()
{
    m_process.closeWriteChannel();
    m_process.waitForFinished(-1);
    const QStringList lines
        = QString::fromLocal8Bit(m_process.readAllStandardError()).split(u'\n', Qt::SkipEmptyParts);
    const QString reason = !lines.isEmpty()            ? lines.last()
        : m_process.error() == QProcess::FailedToStart ? m_process.errorString()
                                                       : QStringLiteral("ffmpeg failed");
    throw Exception(QStringLiteral("cannot write \"%1\": %2").arg(m_output.finalPath(), reason));
}

void Mp4Writer::add(const QImage &frame, int startMs)
{
    const int slot = FrameTimeline::tickIndex(startMs, m_fps);
    if (m_pending.isNull()) {
        // Raw frames in memory order (blue, green, red, unused), at the lesson's frame rate; the
        // usual pixel format of H.264 players, and the index at the file's start for playing
        // while it loads.
        m_process.setStandardOutputFile(QProcess::nullDevice());
        m_process.start(m_ffmpeg,
            { QStringLiteral("-hide_banner"), QStringLiteral("-nostats"),
                QStringLiteral("-loglevel"), QStringLiteral("error"), QStringLiteral("-f"),
                QStringLiteral("rawvideo"), QStringLiteral("-pixel_format"), QStringLiteral("bgr0"),
                QStringLiteral("-video_size"),
                QStringLiteral("%1x%2").arg(frame.width()).arg(frame.height()),
                QStringLiteral("-framerate"), QString::number(m_fps), QStringLiteral("-i"),
                QStringLiteral("pipe:0"), QStringLiteral("-an"), QStringLiteral("-c:v"),
                QStringLiteral("libx264"), QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p"),
                QStringLiteral("-movflags"), QStringLiteral("+faststart"), QStringLiteral("-f"),
                QStringLiteral("mp4"), QStringLiteral("-y"), m_output.path() });
        if (!m_process.waitForStarted(-1))
            fail();
    } else {
        if (m_held)
            writeSlots(*m_held, 1);
        writeSlots(m_pending, slot - m_pendingSlot - 1);
        m_held = m_pending;
    }
    m_pending = frame.convertToFormat(QImage::Format_RGB32);
    m_pendingSlot = slot;
}

void Mp4Writer::finish(int endMs)
{
    const int count = FrameTimeline::tickIndex(endMs, m_fps) - m_pendingSlot;
    if (m_held && count > 0)
        writeSlots(*m_held, 1);
    writeSlots(m_pending, std::max(count, 1));
    m_process.closeWriteChannel();
    if (!m_process.waitForFinished(-1) || m_process.exitStatus() != QProcess::NormalExit
        || m_process.exitCode() != 0)
        fail();
    m_output.commit();
    m_fileSize = QFileInfo(m_output.finalPath()).size();
}

void Mp4Writer::writeSlots(const QImage &frame, int count)
{
    const auto bytes = static_cast<qint64>(frame.sizeInBytes());
    for (int i = 0; i < count; ++i) {
        if (m_process.write(reinterpret_cast<const char *>(frame.constBits()), bytes) != bytes)
            fail();
        while (m_process.bytesToWrite() > pipeBacklog) {
            if (!m_process.waitForBytesWritten(-1))
                fail();
        }
    }
}
