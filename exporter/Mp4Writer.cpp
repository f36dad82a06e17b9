#include "exporter/Mp4Writer.h"

#include "exporter/FrameTimeline.h"
#include "exporter/Interruption.h"
#include "platform/Application.h"

#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>
#include <QtEndian>

#include <csignal>
#include <cstring>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>
#ifdef Q_OS_LINUX
#include <sys/prctl.h>
#endif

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
// A frame goes to the pipe in pieces of this size: QProcess copies what it is given into a buffer
// as large, which the allocator serves from memory it reuses; a whole frame (megabytes) at every
// slot would be fresh pages each time.
constexpr qint64 writePiece = 64 * 1024;
// What is kept of ffmpeg's error output: enough for its last lines.
constexpr qsizetype errorTailBytes = 4096;
// How often the exporter looks at ffmpeg while it finishes.
constexpr std::chrono::milliseconds lookEvery { 100 };

// What the system tells of a running program: whether it is stopped (by Ctrl+Z or a signal), and
// the processor time it and its ended children have used, in clock ticks; none where the system
// does not tell.
struct RunState
{
    bool stopped = false;
    qint64 processorTime = -1;
};

RunState runState(qint64 pid)
{
    QFile file(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray line = file.readAll();
    // After the name in brackets: the state, then 10 fields up to utime, stime, cutime, cstime.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 15)
        return {};
    const char state = fields[0].isEmpty() ? 0 : fields[0][0];
    qint64 ticks = 0;
    for (int field = 11; field <= 14; ++field)
        ticks += fields[field].toLongLong();
    return { state == 'T' || state == 't', ticks };
}

struct Box
{
    QByteArray type;
    qint64 start; // of its content
    qint64 size; // of its content
};

// The boxes that fill bytes `from` to `to` of `file`; none when one runs past `to`.
std::optional<QList<Box>> boxes(QIODevice &file, qint64 from, qint64 to)
{
    QList<Box> found;
    for (qint64 at = from; at < to;) {
        if (to - at < 8 || !file.seek(at))
            return std::nullopt;
        const QByteArray header = file.read(16);
        if (header.size() < 8)
            return std::nullopt;
        auto size = qint64(qFromBigEndian<quint32>(header.constData()));
        qint64 headerSize = 8;
        if (size == 1) { // a 64-bit size follows the type
            if (header.size() < 16)
                return std::nullopt;
            size = qint64(qFromBigEndian<quint64>(header.constData() + 8));
            headerSize = 16;
        } else if (size == 0) { // up to the end
            size = to - at;
        }
        if (size < headerSize || size > to - at)
            return std::nullopt;
        found.append({ header.mid(4, 4), at + headerSize, size - headerSize });
        at += size;
    }
    return found;
}

std::optional<Box> find(const QList<Box> &boxes, const char *type)
{
    for (const Box &box : boxes) {
        if (box.type == type)
            return box;
    }
    return std::nullopt;
}

} // namespace

std::optional<qint64> mp4FrameCount(QIODevice &file)
{
    const auto top = boxes(file, 0, file.size());
    if (!top || top->isEmpty() || top->first().type != "ftyp" || !find(*top, "mdat"))
        return std::nullopt;
    std::optional<Box> box = find(*top, "moov");
    for (const char *type : { "trak", "mdia", "minf", "stbl", "stsz" }) {
        const auto inside = box ? boxes(file, box->start, box->start + box->size) : std::nullopt;
        if (!inside)
            return std::nullopt;
        box = find(*inside, type);
    }
    // Version and flags, the size of every sample when they are all alike, the sample count.
    if (!box || box->size < 12 || !file.seek(box->start + 8))
        return std::nullopt;
    const QByteArray count = file.read(4);
    if (count.size() != 4)
        return std::nullopt;
    return qint64(qFromBigEndian<quint32>(count.constData()));
}

Mp4Writer::Mp4Writer(
    const QByteArray &path, const QString &shownPath, int fps, std::chrono::milliseconds limit)
    : m_ffmpeg(findFfmpeg())
    , m_output(path, shownPath, StagedOutput::Kind::File)
    , m_fps(fps)
    , m_finishLimit(limit)
{
    QObject::connect(&m_process, &QProcess::readyReadStandardError, [this] { keepErrorTail(); });
}

Mp4Writer::~Mp4Writer()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished(-1);
    }
    if (m_endOnInterruption >= 0)
        Interruption::forget(m_endOnInterruption);
    for (const Track *track : { &m_captions, &m_narration }) {
        if (track->descriptor >= 0)
            close(track->descriptor);
    }
}

void Mp4Writer::keepErrorTail()
{
    m_errorTail += m_process.readAllStandardError();
    if (m_errorTail.size() > errorTailBytes)
        m_errorTail.remove(0, m_errorTail.size() - errorTailBytes);
}

bool Mp4Writer::endFfmpeg()
{
    bool ended = true;
    if (m_process.state() != QProcess::NotRunning) {
        m_process.closeWriteChannel();
        ended = waitWhileFfmpegWorks();
        if (!ended) {
            m_process.kill();
            m_process.waitForFinished(-1);
        }
    }
    keepErrorTail();
    if (m_endOnInterruption >= 0) {
        Interruption::forget(m_endOnInterruption);
        m_endOnInterruption = -1;
    }
    return ended;
}

// Only the time in which ffmpeg runs and uses no processor time counts toward the limit: not the
// time it is stopped, and not the time the exporter is stopped (Ctrl+Z stops both), which a look
// that took far longer than asked tells. Any progress counts the limit afresh.
bool Mp4Writer::waitWhileFfmpegWorks()
{
    const qint64 pid = m_process.processId();
    RunState before = runState(pid);
    std::chrono::milliseconds idle { 0 };
    QElapsedTimer look;
    while (m_process.state() != QProcess::NotRunning) {
        look.start();
        if (m_process.waitForFinished(int(lookEvery.count())))
            return true;
        const RunState now = runState(pid);
        if (now.processorTime != before.processorTime)
            idle = std::chrono::milliseconds(0);
        else if (!now.stopped)
            idle += std::min(std::chrono::milliseconds(look.elapsed()), 2 * lookEvery);
        before = now;
        if (idle >= m_finishLimit)
            return false;
    }
    return true;
}

void Mp4Writer::fail(QString reason)
{
    endFfmpeg();
    if (reason.isEmpty()) {
        const QStringList lines
            = QString::fromLocal8Bit(m_errorTail).split(u'\n', Qt::SkipEmptyParts);
        reason = !lines.isEmpty()                           ? lines.last().trimmed()
            : m_process.error() == QProcess::FailedToStart  ? m_process.errorString()
            : m_process.exitStatus() == QProcess::CrashExit ? QStringLiteral("ffmpeg crashed")
                                                            : QStringLiteral("ffmpeg failed");
    }
    throw Exception(QStringLiteral("cannot write \"%1\": %2").arg(m_output.shownPath(), reason));
}

void Mp4Writer::start(const QImage &frame)
{
    // ffmpeg works in the output's folder, where the temporary name reads the same as a QString
    // whatever the folder's path; it ends when the exporter does, however that ends.
    // The extra tracks' files stay open in it.
    const int folder = m_output.parentFolder();
    const int captions = m_captions.descriptor;
    const int narration = m_narration.descriptor;
    m_process.setChildProcessModifier([folder, captions, narration] {
        Interruption::unblockInChild();
#ifdef Q_OS_LINUX
        prctl(PR_SET_PDEATHSIG, SIGKILL);
#endif
        if (fchdir(folder) != 0)
            _exit(127);
        for (int track : { captions, narration }) {
            if (track >= 0 && fcntl(track, F_SETFD, 0) != 0)
                _exit(127);
        }
    });
    // Raw frames in memory order (blue, green, red, unused), at the lesson's frame rate, then the
    // extra tracks' files; the usual pixel format of H.264 players, and the index at the file's
    // start for playing while it loads.
    m_process.setStandardOutputFile(QProcess::nullDevice());
    QStringList arguments { QStringLiteral("-hide_banner"), QStringLiteral("-nostats"),
        QStringLiteral("-loglevel"), QStringLiteral("error"), QStringLiteral("-f"),
        QStringLiteral("rawvideo"), QStringLiteral("-pixel_format"), QStringLiteral("bgr0"),
        QStringLiteral("-video_size"),
        QStringLiteral("%1x%2").arg(frame.width()).arg(frame.height()),
        QStringLiteral("-framerate"), QString::number(m_fps), QStringLiteral("-i"),
        QStringLiteral("pipe:0") };
    QStringList maps { QStringLiteral("-map"), QStringLiteral("0:v") };
    QStringList codecs { QStringLiteral("-c:v"), QStringLiteral("libx264"),
        QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p") };
    int inputs = 1;
    if (m_narration.descriptor >= 0) {
        arguments << m_narration.input;
        maps << QStringLiteral("-map") << QStringLiteral("%1:a").arg(inputs++);
        codecs << QStringLiteral("-c:a") << QStringLiteral("aac") << QStringLiteral("-b:a")
               << QStringLiteral("64k") << QStringLiteral("-metadata:s:a:0")
               << QStringLiteral("language=") + m_narration.language;
    } else {
        codecs << QStringLiteral("-an");
    }
    if (m_captions.descriptor >= 0) {
        // Players show subtitles at the video's bottom, in a size of their own (libass's default
        // style takes about a fifth of the video's height for two lines): below the picture a
        // black band a quarter of its height holds them, clear of the window's controls.
        const int band = (frame.height() / 4 + 1) / 2 * 2;
        codecs << QStringLiteral("-vf") << QStringLiteral("pad=iw:ih+%1:0:0:color=black").arg(band);
        arguments << m_captions.input;
        maps << QStringLiteral("-map") << QStringLiteral("%1:s").arg(inputs++);
        codecs << QStringLiteral("-c:s") << QStringLiteral("mov_text")
               << QStringLiteral("-metadata:s:s:0")
               << QStringLiteral("language=") + m_captions.language;
    }
    arguments << maps << codecs
              << QStringList { QStringLiteral("-movflags"), QStringLiteral("+faststart"),
                     QStringLiteral("-f"), QStringLiteral("mp4"), QStringLiteral("-y"),
                     QStringLiteral("file:") + QFile::decodeName(m_output.temporaryName()) };
    m_process.start(m_ffmpeg, arguments);
    if (!m_process.waitForStarted(-1))
        fail();
    const auto pid = pid_t(m_process.processId());
    m_endOnInterruption = Interruption::onInterruption([pid] { kill(pid, SIGKILL); });
}

void Mp4Writer::addTrack(
    Track &track, const QByteArray &bytes, const QStringList &format, const QString &language)
{
    track.descriptor = memfd_create("folvane-track", MFD_CLOEXEC);
    QFile file;
    if (track.descriptor < 0
        || !file.open(track.descriptor, QIODevice::WriteOnly, QFileDevice::DontCloseHandle)
        || file.write(bytes) != bytes.size() || !file.flush()
        || lseek(track.descriptor, 0, SEEK_SET) != 0)
        fail(QString::fromLocal8Bit(std::strerror(errno)));
    // Read from where the file starts, as a pipe is: no name in any folder to clean up.
    track.input = format;
    track.input << QStringLiteral("-i") << QStringLiteral("pipe:%1").arg(track.descriptor);
    track.language = language;
}

void Mp4Writer::addCaptions(const QByteArray &webVtt, const QString &language)
{
    addTrack(m_captions, webVtt, { QStringLiteral("-f"), QStringLiteral("webvtt") }, language);
}

void Mp4Writer::addNarration(const QByteArray &samples, int sampleRate, const QString &language)
{
    addTrack(m_narration, samples,
        { QStringLiteral("-f"), QStringLiteral("s16le"), QStringLiteral("-ar"),
            QString::number(sampleRate), QStringLiteral("-ac"), QStringLiteral("1") },
        language);
}

void Mp4Writer::add(const QImage &frame, int startMs)
{
    const int slot = FrameTimeline::tickIndex(startMs, m_fps);
    if (m_pending.isNull()) {
        start(frame);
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
    if (!endFfmpeg()) {
        fail(QStringLiteral("ffmpeg made no progress for %1 s after its last frame")
                 .arg(QString::number(m_finishLimit.count() / 1000.0)));
    }
    if (m_process.exitStatus() != QProcess::NormalExit || m_process.exitCode() != 0)
        fail();
    const QString damage = checkVideo();
    if (!damage.isEmpty())
        fail(damage);
    m_output.commit();
}

QString Mp4Writer::checkVideo()
{
    const int descriptor = openat(
        m_output.parentFolder(), m_output.temporaryName().constData(), O_RDONLY | O_CLOEXEC);
    QFile video;
    if (descriptor < 0
        || !video.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        if (descriptor >= 0)
            close(descriptor);
        return QStringLiteral("ffmpeg left no video");
    }
    m_fileSize = video.size();
    const std::optional<qint64> frames = mp4FrameCount(video);
    if (!frames)
        return QStringLiteral(
            "ffmpeg ended without a whole video (%1 bytes, no index of its frames)")
            .arg(m_fileSize);
    if (*frames != m_slotsWritten) {
        return QStringLiteral("ffmpeg's video holds %1 of the %2 frames")
            .arg(*frames)
            .arg(m_slotsWritten);
    }
    return {};
}

void Mp4Writer::writeSlots(const QImage &frame, int count)
{
    const auto bytes = static_cast<qint64>(frame.sizeInBytes());
    const auto *data = reinterpret_cast<const char *>(frame.constBits());
    for (int i = 0; i < count; ++i) {
        for (qint64 at = 0; at < bytes; at += writePiece) {
            const qint64 piece = std::min(writePiece, bytes - at);
            if (m_process.write(data + at, piece) != piece)
                fail();
        }
        ++m_slotsWritten;
        while (m_process.bytesToWrite() > pipeBacklog) {
            if (!m_process.waitForBytesWritten(-1))
                fail();
        }
    }
}
