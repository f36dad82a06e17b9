/*
 * Builds a zip archive in memory in one pass over the entries. Each entry's header, name and data
 * go straight to the archive, while its directory entry, which holds the offset of that header,
 * gathers in a second buffer. That buffer is appended after the last file, and the end record
 * follows it. The numeric fields go through two little-endian writers, which throw when a value
 * does not fit.
 */
#include "exporter/ZipArchive.h"

#include "platform/Application.h"

#include <QtEndian>

#include <zlib.h>

#include <limits>

namespace {

// Little-endian fields, as the format has them.
void put16(QByteArray &out, quint32 value)
{
    if (value > std::numeric_limits<quint16>::max())
        throw Exception(QStringLiteral("a zip archive with too many or too long names"));
    const quint16 field = qToLittleEndian(quint16(value));
    out.append(reinterpret_cast<const char *>(&field), 2);
}

void put32(QByteArray &out, quint64 value)
{
    // All ones would stand for a size given elsewhere (Zip64).
    if (value >= std::numeric_limits<quint32>::max())
        throw Exception(QStringLiteral("a zip archive of more than 4 GiB"));
    const quint32 field = qToLittleEndian(quint32(value));
    out.append(reinterpret_cast<const char *>(&field), 4);
}

// Raw deflate (no zlib header), at the best compression.
QByteArray deflated(const QByteArray &bytes)
{
    z_stream stream {};
    // Negative window bits are what make zlib leave out its own header and checksum.
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 9, Z_DEFAULT_STRATEGY)
        != Z_OK)
        throw Exception(QStringLiteral("cannot start zlib's deflate"));
    // deflateBound allows for the worst case, so the single Z_FINISH call below has room to end
    // the stream.
    QByteArray out(qsizetype(deflateBound(&stream, uLong(bytes.size()))), Qt::Uninitialized);
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(bytes.constData()));
    stream.avail_in = uInt(bytes.size());
    stream.next_out = reinterpret_cast<Bytef *>(out.data());
    stream.avail_out = uInt(out.size());
    const int result = deflate(&stream, Z_FINISH);
    // Frees zlib's state before the result is checked, so that the throw below does not leak it.
    deflateEnd(&stream);
    if (result != Z_STREAM_END)
        throw Exception(QStringLiteral("cannot compress with zlib's deflate"));
    out.truncate(qsizetype(stream.total_out));
    return out;
}

} // namespace

QByteArray zipArchive(const QList<ZipEntry> &entries, const QDateTime &modified)
{
    constexpr quint32 utf8Names = 1 << 11;
    constexpr quint32 version = 20; // 2.0: folders and deflate
    constexpr quint32 madeOnUnix = 3 << 8;
    constexpr quint32 regularFile = 0100644;
    const QDate day = modified.date();
    const QTime time = modified.time();
    // Years count from 1980: 15 March 2024 gives 44 << 9 | 3 << 5 | 15 = 22639. An earlier year
    // becomes 1980, with its month and day kept.
    const quint32 dosDate
        = quint32(std::max(day.year() - 1980, 0) << 9 | day.month() << 5 | day.day());
    // Seconds are halved to fit five bits: 13:45:31 keeps 15, which reads back as 30.
    const quint32 dosTime = quint32(time.hour() << 11 | time.minute() << 5 | time.second() / 2);

    QByteArray archive;
    QByteArray directory;
    for (const ZipEntry &entry : entries) {
        const QByteArray name = entry.name.toUtf8();
        QByteArray data = deflated(entry.bytes);
        quint32 method = 8;
        // An empty entry ends up here too, since deflate makes a few bytes even of nothing.
        if (data.size() >= entry.bytes.size()) {
            data = entry.bytes;
            method = 0;
        }
        // The checksum is of the original bytes, whichever method was chosen.
        const quint64 crc = crc32_z(0, reinterpret_cast<const Bytef *>(entry.bytes.constData()),
            z_size_t(entry.bytes.size()));
        // The fields that the local header and the directory's entry share.
        QByteArray common;
        put16(common, version);
        put16(common, utf8Names);
        put16(common, method);
        put16(common, dosTime);
        put16(common, dosDate);
        put32(common, crc);
        put32(common, quint64(data.size()));
        put32(common, quint64(entry.bytes.size()));
        put16(common, quint32(name.size()));
        put16(common, 0); // no extra field

        // Taken before the header is appended, as the directory must point at the header's first
        // byte.
        const quint64 offset = quint64(archive.size());
        put32(archive, 0x04034b50);
        archive += common + name + data;

        put32(directory, 0x02014b50);
        put16(directory, madeOnUnix | version);
        directory += common;
        put16(directory, 0); // no comment
        put16(directory, 0); // disk 0
        put16(directory, 0); // binary
        // The Unix mode sits in the upper 16 bits; madeOnUnix above tells readers to take it as
        // one.
        put32(directory, quint64(regularFile) << 16);
        put32(directory, offset);
        directory += name;
    }
    const quint64 directoryOffset = quint64(archive.size());
    archive += directory;
    put32(archive, 0x06054b50);
    put16(archive, 0); // this disk
    put16(archive, 0); // the directory's disk
    // The count goes in twice: entries on this disk, then entries in all.
    put16(archive, quint32(entries.size()));
    put16(archive, quint32(entries.size()));
    put32(archive, quint64(directory.size()));
    put32(archive, directoryOffset);
    put16(archive, 0); // no comment
    return archive;
}
