#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

#include <sys/stat.h>

class QIODevice;

// A file or folder written under a temporary name beside its final path and given the final name
// only once complete, so that a failure never leaves a half-written output under that name. The
// temporary one is removed unless committed, also when the export is interrupted by a signal.
// Failures throw Exception with the system's reason.
//
// Written by hand, not with QSaveFile: paths stay in the file system's own bytes (a name that is
// not valid UTF-8 keeps them; QSaveFile takes a QString), the temporary name is shortened where
// the final name leaves it no room (QSaveFile adds 7 bytes to it), and the temporary name is known
// to the cleanup at a signal (QSaveFile keeps it to itself).
class StagedOutput
{
public:
    enum class Kind { File, Folder };

    // `finalPath` in the file system's bytes; `shownPath` as the user wrote it, for messages.
    // Checks what can be checked and reserves the temporary name at once, so that an output that
    // cannot be written fails here, before any work. A symbolic link stands for what it points
    // to. A folder may replace an empty folder only; a file may replace a writable file; either
    // keeps the permissions of what it replaces, and a new one gets those the umask gives.
    StagedOutput(const QByteArray &finalPath, const QString &shownPath, Kind kind);
    ~StagedOutput();
    StagedOutput(const StagedOutput &) = delete;
    StagedOutput &operator=(const StagedOutput &) = delete;

    QString shownPath() const { return m_shownPath; }
    // The folder the output goes to, open (for the *at() calls and fchdir), and the temporary's
    // name in it, which reads the same as a QString in the local encoding.
    int parentFolder() const { return m_parent; }
    QByteArray temporaryName() const { return m_temporaryName; }
    // A Folder's temporary folder, open; -1 for a File.
    int folder() const { return m_folder; }

    // Writes the temporary file (a File) with `content`; throws with the system's reason.
    void write(const std::function<bool(QIODevice &)> &content);
    // Gives the output its final name.
    void commit();

    // Fails, naming both, where this output and `other` are one file through symbolic links:
    // committing the one would replace the other. (Neither can lie inside the other: a folder
    // output is empty, and a link stands for what exists.)
    void refuseOverlap(const StagedOutput &other) const;

private:
    // Makes the temporary file or folder; it takes the mode and group of `replaced`, when given.
    void reserve(const struct stat *replaced);

    QString m_shownPath;
    Kind m_kind;
    int m_parent = -1;
    QByteArray m_finalName;
    QByteArray m_temporaryName;
    int m_folder = -1;
    bool m_committed = false;
    int m_cleanupKey = -1;
};

// A private folder (mode 0700) in the system's temporary folder ($TMPDIR, or /tmp when it is unset
// or empty) for what libraries keep while the export runs, removed with all it holds when it goes
// and when the export is interrupted. Not QTemporaryDir or mkdtemp(): its name is known to the
// cleanup before the folder exists, as a staged output's is, so that no signal between making it
// and registering it can leave it behind.
class ScratchFolder
{
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder &) = delete;
    ScratchFolder &operator=(const ScratchFolder &) = delete;

    // The folder's path, from the root.
    QByteArray path() const { return m_path; }

private:
    QByteArray m_path;
    int m_parent = -1;
    QByteArray m_name;
    int m_cleanupKey = -1;
};

// Writes the file `name` in the open folder `folder` with `content`, creating it when `create` is
// set: empty when all went well, otherwise the system's reason.
QString writeFileAt(int folder, const QByteArray &name, bool create,
    const std::function<bool(QIODevice &)> &content);

// Writes all of `size` bytes. A write the system cuts short is tried again with the rest, so that
// a disk that fills up gives the device its reason instead of none.
bool writeWhole(QIODevice &device, const char *data, qint64 size);
