#pragma once

#include <QString>

#include <functional>
#include <memory>

class QIODevice;
class QTemporaryDir;
class QTemporaryFile;

// A file or folder written under a temporary name beside its final path and given the final name
// only once complete, so that a failure never leaves a half-written output under that name. The
// temporary one is removed unless committed. Failures throw Exception with the system's reason.
class StagedOutput
{
public:
    enum class Kind { File, Folder };

    // Reserves the temporary name at once: a path that cannot be written fails here, before any
    // work. A folder may replace an empty folder only; a file may replace a file.
    StagedOutput(const QString &finalPath, Kind kind);
    ~StagedOutput();

    QString path() const { return m_path; }
    QString finalPath() const { return m_finalPath; }
    // Gives the output its final name, with the permissions a new file or folder gets.
    void commit();

private:
    QString m_givenPath; // as the user wrote it, for messages
    QString m_finalPath;
    QString m_path;
    Kind m_kind;
    std::unique_ptr<QTemporaryFile> m_file;
    std::unique_ptr<QTemporaryDir> m_folder;
};

// Writes the file at `path` with `content`: empty when all went well, otherwise the system's
// reason.
QString writeFile(const QString &path, const std::function<bool(QIODevice &)> &content);

// Writes all of `size` bytes. A write the system cuts short is tried again with the rest, so that
// a disk that fills up gives the device its reason instead of none.
bool writeWhole(QIODevice &device, const char *data, qint64 size);
