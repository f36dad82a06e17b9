#include "platform/BitmapFile.h"
#include "platform/Application.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QScopeGuard>
#include <QtEndian>

#include <cerrno>
#include <cstring>
#include <limits>

#ifdef Q_OS_WIN
#include <QFileInfo>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// The program's own reasons, in the learner's language; the system's come as it gives them.
QString invalid()
{
    return QCoreApplication::translate("Application", "Bitmap image is not valid");
}

QString notAFile()
{
    return QCoreApplication::translate("Application", "It is not a regular file");
}

// Besides its pixels, a bitmap holds its file header, an information header of at most 124
// bytes, three colour masks and at most 256 colours. No encoding takes more than 4 bytes a pixel.
constexpr qint64 largestHeaders = 14 + 124 + 3 * 4 + 256 * 4;

[[noreturn]] void cannotOpen(const QByteArray &path, const QString &reason)
{
    throw Exception(QCoreApplication::translate("Application", "Cannot open file \"%1\". %2")
                        .arg(QDir::toNativeSeparators(QFile::decodeName(path)), reason));
}

qint64 littleEndian(const QByteArray &bytes, qint64 offset, int size)
{
    const auto *at = reinterpret_cast<const uchar *>(bytes.constData()) + offset;
    return size == 4 ? qint64(qFromLittleEndian<qint32>(at))
                     : qint64(qFromLittleEndian<quint16>(at));
}

// Walks a run-length encoded stream (8 or 4 bits a pixel) from `at`: true when the data ends
// before the end-of-bitmap mark.
bool runsCutShort(const QByteArray &bytes, qint64 at, int bitCount)
{
    for (;;) {
        if (at + 2 > bytes.size())
            return true;
        const int count = quint8(bytes[at]);
        const int code = quint8(bytes[at + 1]);
        at += 2;
        if (count > 0 || code == 0) // a run of one colour, or the end of a line
            continue;
        if (code == 1) // the end of the bitmap
            return false;
        if (code == 2) { // a move right and down
            at += 2;
            continue;
        }
        // `code` pixels as they are, padded to a whole number of 16-bit words
        const qint64 pixelBytes = bitCount == 8 ? code : (code + 1) / 2;
        at += (pixelBytes + 1) / 2 * 2;
    }
}

} // namespace

qint64 largestPictureBytes()
{
    // 0 lifts Qt's limit: then 1 GiB, which a byte array holds with the headers.
    const int megabytes = QImageReader::allocationLimit();
    return megabytes > 0 ? qint64(megabytes) * 1024 * 1024 : std::numeric_limits<int>::max() / 2;
}

bool bitmapRefused(const QByteArray &bytes)
{
    if (bytes.size() < 26)
        return false; // too short for Qt's reader too
    const qint64 offset = littleEndian(bytes, 10, 4);
    const qint64 infoSize = littleEndian(bytes, 14, 4);
    qint64 width, height, bitCount, compression = 0;
    if (infoSize == 12) {
        width = littleEndian(bytes, 18, 2);
        height = littleEndian(bytes, 20, 2);
        bitCount = littleEndian(bytes, 24, 2);
    } else if (bytes.size() >= 54) {
        width = littleEndian(bytes, 18, 4);
        height = qAbs(littleEndian(bytes, 22, 4));
        bitCount = littleEndian(bytes, 28, 2);
        compression = littleEndian(bytes, 30, 4);
    } else {
        return false;
    }
    if (width <= 0 || height <= 0 || bitCount <= 0 || offset < 0)
        return false; // Qt's reader refuses these itself
    if (width * height > largestPictureBytes() / 4)
        return true;
    if ((compression == 1 && bitCount == 8) || (compression == 2 && bitCount == 4))
        return runsCutShort(bytes, offset, int(bitCount));
    if (compression != 0 && compression != 3)
        return false;
    const qint64 stride = (width * bitCount + 31) / 32 * 4;
    const qint64 pixelBytes = bytes.size() - offset;
    return pixelBytes < 0 || pixelBytes / stride < height;
}

#ifdef Q_OS_WIN

// No named pipes or devices live among files here.
QByteArray readBitmapFile(const QByteArray &path)
{
    QFile file(QFile::decodeName(path));
    if (!file.open(QIODevice::ReadOnly))
        cannotOpen(path, file.errorString());
    if (!QFileInfo(file).isFile())
        cannotOpen(path, notAFile());
    if (file.size() > largestHeaders + largestPictureBytes())
        throw Exception(invalid());
    return file.read(largestHeaders + largestPictureBytes());
}

#else

QByteArray readBitmapFile(const QByteArray &path)
{
    // What is not a regular file is never opened: opening a named pipe waits for a writer, and
    // opening a device may act on it.
    struct stat info;
    if (::stat(path.constData(), &info) != 0)
        cannotOpen(path, QString::fromLocal8Bit(std::strerror(errno)));
    if (S_ISDIR(info.st_mode))
        cannotOpen(path, QString::fromLocal8Bit(std::strerror(EISDIR)));
    if (!S_ISREG(info.st_mode))
        cannotOpen(path, notAFile());
    // Without waiting, in case the name was given to a named pipe meanwhile.
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        cannotOpen(path, QString::fromLocal8Bit(std::strerror(errno)));
    const auto closeFile = qScopeGuard([fd] { ::close(fd); });
    const qint64 limit = largestHeaders + largestPictureBytes();
    if (::fstat(fd, &info) != 0)
        cannotOpen(path, QString::fromLocal8Bit(std::strerror(errno)));
    if (!S_ISREG(info.st_mode))
        cannotOpen(path, notAFile());
    if (info.st_size > limit)
        throw Exception(invalid());

    // Up to one byte past the limit, which tells a file grown meanwhile.
    QByteArray bytes(qMin<qint64>(info.st_size, limit) + 1, Qt::Uninitialized);
    qint64 size = 0;
    while (size <= limit) {
        if (size == bytes.size())
            bytes.resize(qMin<qint64>(2 * size, limit + 1));
        const ssize_t count = ::read(fd, bytes.data() + size, size_t(bytes.size() - size));
        if (count == 0)
            break;
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            cannotOpen(path, QString::fromLocal8Bit(std::strerror(errno)));
        size += count;
    }
    if (size > limit)
        throw Exception(invalid());
    bytes.truncate(size);
    return bytes;
}

#endif

QImage readBitmap(const QByteArray &path)
{
    QByteArray bytes = readBitmapFile(path);
    QBuffer file(&bytes);
    file.open(QIODevice::ReadOnly);
    QImageReader reader(&file, "bmp");
    reader.setAutoDetectImageFormat(false);
    QImage picture = bitmapRefused(bytes) ? QImage() : reader.read();
    if (picture.isNull())
        throw Exception(invalid());
    // Palette bitmaps are widened so that a canvas can draw on them.
    if (picture.format() != QImage::Format_RGB32)
        picture.convertTo(QImage::Format_RGB32);
    return picture;
}
