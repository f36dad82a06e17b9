#include "exporter/PngFolderWriter.h"

#include "platform/Application.h"

#include <QDir>

#include <png.h>
#include <zlib.h>

#include <fcntl.h>
#include <sys/stat.h>

namespace {

QString frameName(qsizetype number)
{
    return QStringLiteral("frame-%1.png").arg(number, 5, 10, QLatin1Char('0'));
}

void writeToDevice(png_structp png, png_bytep data, size_t length)
{
    auto *device = static_cast<QIODevice *>(png_get_io_ptr(png));
    if (!writeWhole(*device, reinterpret_cast<const char *>(data), qint64(length)))
        png_error(png, "");
}

void flushNothing(png_structp) { }

// The reason of a failed write is the file's, and libpng's messages are not for the user.
[[noreturn]] void stopCompressing(png_structp png, png_const_charp)
{
    png_longjmp(png, 1);
}
void ignoreWarning(png_structp, png_const_charp) { }

// libpng returns here on an error, so nothing that needs its destructor may live in this frame.
bool compress(png_structp png, png_infop info, const QImage &rgb, QIODevice &device)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_set_write_fn(png, &device, writeToDevice, flushNothing);
    png_set_IHDR(png, info, png_uint_32(rgb.width()), png_uint_32(rgb.height()), 8,
        PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
        PNG_FILTER_TYPE_DEFAULT);
    // The frames are flat-coloured pictures: each byte as the difference from its left
    // neighbour, at zlib's fastest level, compresses them almost as small as the default
    // choice of filters per row does, in half the time.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
    png_set_compression_level(png, Z_BEST_SPEED);
    png_write_info(png, info);
    for (int y = 0; y < rgb.height(); ++y)
        png_write_row(png, rgb.constScanLine(y));
    png_write_end(png, info);
    return true;
}

// One frame as an 8-bit RGB PNG.
bool writePng(const QImage &frame, QIODevice &device)
{
    const QImage rgb = frame.convertToFormat(QImage::Format_RGB888);
    png_structp png
        = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, stopCompressing, ignoreWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    const bool written = info && compress(png, info, rgb, device);
    png_destroy_write_struct(&png, &info);
    return written;
}

} // namespace

PngFolderWriter::PngFolderWriter(const QByteArray &path, const QString &shownPath)
    : m_output(path, shownPath, StagedOutput::Kind::Folder)
    , m_slots(2 * QThread::idealThreadCount())
{ }

PngFolderWriter::~PngFolderWriter()
{
    m_pool.waitForDone();
}

void PngFolderWriter::write(const QString &name, const std::function<bool(QIODevice &)> &content)
{
    const QString reason = writeFileAt(m_output.folder(), name.toLatin1(), true, content);
    if (!reason.isEmpty()) {
        const QMutexLocker locker(&m_failureLock);
        if (m_failure.isEmpty()) {
            m_failure = QStringLiteral("cannot write \"%1\": %2")
                            .arg(QDir(m_output.shownPath()).filePath(name), reason);
        }
        return;
    }
    struct stat written;
    if (fstatat(m_output.folder(), name.toLatin1().constData(), &written, 0) == 0)
        m_size += written.st_size;
}

void PngFolderWriter::add(const QImage &frame, int startMs)
{
    m_starts.append(startMs);
    m_slots.acquire();
    m_pool.start([this, frame, name = frameName(m_starts.size())] {
        write(name, [&](QIODevice &device) { return writePng(frame, device); });
        m_slots.release();
    });
}

void PngFolderWriter::finish(int endMs)
{
    QByteArray timing = "# frame start_ms duration_ms\n";
    for (qsizetype i = 0; i < m_starts.size(); ++i) {
        const int end = i + 1 < m_starts.size() ? m_starts[i + 1] : endMs;
        timing += QStringLiteral("%1 %2 %3\n")
                      .arg(frameName(i + 1))
                      .arg(m_starts[i])
                      .arg(end - m_starts[i])
                      .toUtf8();
    }
    write(QStringLiteral("timing.txt"),
        [&](QIODevice &device) { return writeWhole(device, timing.constData(), timing.size()); });
    m_pool.waitForDone();
    if (!m_failure.isEmpty())
        throw Exception(m_failure);
    m_output.commit();
}
