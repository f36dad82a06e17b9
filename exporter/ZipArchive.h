#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

// A file of a zip archive: its name inside the archive (UTF-8, '/' between folders) and bytes.
struct ZipEntry
{
    QString name;
    QByteArray bytes;
};

// The entries as one zip archive, each compressed with deflate (or stored where that is not
// smaller) and dated `modified` (local time, to the two seconds a zip keeps). No entry nor the
// archive may reach 4 GiB: such a one throws Exception.
QByteArray zipArchive(const QList<ZipEntry> &entries, const QDateTime &modified);
