#pragma once

#include <QByteArrayList>

#include <algorithm>

#include <dirent.h>

// The names in the folder `path`, in the file system's bytes (QDir passes over names that are not
// valid in the local encoding), sorted; none where it cannot be read.
inline QByteArrayList folderEntries(const QByteArray &path)
{
    QByteArrayList names;
    if (DIR *listing = opendir(path.constData())) {
        while (const dirent *entry = readdir(listing)) {
            if (qstrcmp(entry->d_name, ".") != 0 && qstrcmp(entry->d_name, "..") != 0)
                names.append(entry->d_name);
        }
        closedir(listing);
    }
    std::sort(names.begin(), names.end());
    return names;
}
