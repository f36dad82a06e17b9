/*
 * Converts an image to 24-bit rows and builds the whole bitmap in memory: header fields first,
 * then pixels. put() appends the numbers in little-endian order on any host. The file is opened
 * only once the buffer is complete, and a failed open or short write throws.
 */
#include "Bitmap.h"

#include <QFile>
#include <QtEndian>

#include <array>
#include <stdexcept>

namespace {

template <typename Int> void put(QByteArray &bytes, Int value)
{
    std::array<char, sizeof(Int)> little;
    qToLittleEndian(value, little.data());
    bytes.append(little.data(), little.size());
}

} // namespace

void writeBitmap(const QString &path, const QImage &image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    // Rows are padded to a multiple of 4 bytes: a width of 5 needs 15, and (15 + 3) / 4 * 4 gives
    // 16.
    const int rowBytes = (rgb.width() * 3 + 3) / 4 * 4;
    const quint32 headerBytes = 14 + 40;
    const quint32 pixelBytes = static_cast<quint32>(rowBytes) * static_cast<quint32>(rgb.height());

    QByteArray bytes;
    bytes.reserve(static_cast<qsizetype>(headerBytes + pixelBytes));
    bytes.append("BM", 2);
    put<quint32>(bytes, headerBytes + pixelBytes);
    put<quint32>(bytes, 0);
    put<quint32>(bytes, headerBytes);
    put<quint32>(bytes, 40);
    put<qint32>(bytes, rgb.width());
    put<qint32>(bytes, rgb.height());
    put<quint16>(bytes, 1);
    put<quint16>(bytes, 24);
    put<quint32>(bytes, 0); // no compression
    put<quint32>(bytes, pixelBytes);
    put<qint32>(bytes, 3780); // 96 pixels per inch
    put<qint32>(bytes, 3780);
    put<quint32>(bytes, 0);
    put<quint32>(bytes, 0);

    // The positive height in the header declares the bottom row first.
    for (int y = rgb.height() - 1; y >= 0; --y) {
        const uchar *line = rgb.constScanLine(y);
        // Starting from zeros leaves the padding bytes defined.
        QByteArray row(rowBytes, '\0');
        for (int x = 0; x < rgb.width(); ++x) {
            // The file stores blue first, while RGB888 stores red first.
            row[3 * x] = static_cast<char>(line[3 * x + 2]);
            row[3 * x + 1] = static_cast<char>(line[3 * x + 1]);
            row[3 * x + 2] = static_cast<char>(line[3 * x]);
        }
        bytes.append(row);
    }

    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        throw std::runtime_error(
            "cannot write " + path.toStdString() + ": " + file.errorString().toStdString());
}
