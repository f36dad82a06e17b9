#include "exporter/StagedOutput.h"

#include "exporter/Interruption.h"
#include "platform/Application.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

[[noreturn]] void fail(const QString &path, const QString &reason)
{
    throw Exception(QStringLiteral("cannot write \"%1\": %2").arg(path, reason));
}

QString systemReason()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

// Six letters or digits, at random: what makes a temporary name unlikely to be taken.
QByteArray randomLetters()
{
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray chosen;
    for (int i = 0; i < 6; ++i)
        chosen += letters[QRandomGenerator::global()->bounded(int(sizeof letters) - 1)];
    return chosen;
}

// ".NAME.part-XXXXXX" for the final name NAME, read in the local encoding so that it passes
// through a QString unchanged, and cut short where the whole would be longer than a name may be.
QByteArray temporaryNameFor(const QByteArray &finalName)
{
    const QByteArray suffix = ".part-" + randomLetters();
    QString name = QFile::decodeName(finalName);
    while (1 + QFile::encodeName(name).size() + suffix.size() > NAME_MAX) {
        name.chop(1);
        if (!name.isEmpty() && name.back().isHighSurrogate())
            name.chop(1);
    }
    return '.' + QFile::encodeName(name) + suffix;
}

// Removes `name` in `folder`: a file, or a folder of files and folders. Tried again while files
// appear in the folder meanwhile, as frames still being written on other threads may.
void removeStaged(int folder, const QByteArray &name)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        if (unlinkat(folder, name.constData(), 0) == 0 || errno == ENOENT)
            return;
        const int inside
            = openat(folder, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (inside < 0)
            return;
        if (DIR *entries = fdopendir(inside)) {
            // A folder inside (one that a library made in the scratch folder) goes as well.
            while (const dirent *entry = readdir(entries)) {
                const QByteArray inner(entry->d_name);
                if (inner != "." && inner != ".." && unlinkat(inside, entry->d_name, 0) != 0
                    && (errno == EISDIR || errno == EPERM))
                    removeStaged(inside, inner);
            }
            closedir(entries);
        } else {
            close(inside);
        }
        if (unlinkat(folder, name.constData(), AT_REMOVEDIR) == 0 || errno != ENOTEMPTY)
            return;
    }
}

bool isEmptyFolder(const QByteArray &path)
{
    DIR *entries = opendir(path.constData());
    if (!entries)
        return false;
    int count = 0;
    while (readdir(entries))
        ++count;
    closedir(entries);
    return count <= 2;
}

// What replaces an output keeps the mode and the group of what it replaces, as a file saved over
// does; a folder also its set-group-ID and sticky bits, which say how what goes into it is shared.
// A group that the user is not in stays behind, as with a copy: the mode still holds.
bool keepAccess(int parent, const char *name, const struct stat &replaced)
{
    if (fchownat(parent, name, uid_t(-1), replaced.st_gid, 0) != 0 && errno != EPERM)
        return false;
    const mode_t kept = S_ISDIR(replaced.st_mode) ? S_ISGID | S_ISVTX | 0777 : 0777;
    return fchmodat(parent, name, replaced.st_mode & kept, 0) == 0;
}

} // namespace

StagedOutput::StagedOutput(const QByteArray &finalPath, const QString &shownPath, Kind kind)
    : m_shownPath(shownPath)
    , m_kind(kind)
{
    QByteArray path = finalPath;
    while (path.size() > 1 && path.endsWith('/'))
        path.chop(1);
    struct stat status;
    if (lstat(path.constData(), &status) == 0 && S_ISLNK(status.st_mode)) {
        char *resolved = realpath(path.constData(), nullptr);
        if (!resolved)
            fail(shownPath, systemReason());
        path = resolved;
        std::free(resolved);
    }
    const qsizetype slash = path.lastIndexOf('/');
    m_finalName = path.mid(slash + 1);
    const QByteArray parent = slash < 0 ? QByteArray(".")
        : slash == 0                    ? QByteArray("/")
                                        : path.left(slash);
    if (m_finalName.isEmpty() || m_finalName == "." || m_finalName == "..")
        fail(shownPath, QStringLiteral("give the output a name of its own, not . or .. or /"));

    const bool exists = stat(path.constData(), &status) == 0;
    if (!exists && errno != ENOENT)
        fail(shownPath, systemReason());
    if (exists) {
        if (kind == Kind::File && S_ISDIR(status.st_mode))
            fail(shownPath, QStringLiteral("it is a folder"));
        if (kind == Kind::File && !S_ISREG(status.st_mode))
            fail(shownPath, QStringLiteral("it is not a regular file"));
        if (kind == Kind::Folder && !S_ISDIR(status.st_mode))
            fail(shownPath, QStringLiteral("it is a file"));
        if (kind == Kind::Folder && !isEmptyFolder(path))
            fail(shownPath, QStringLiteral("the folder exists and is not empty"));
        if (access(path.constData(), W_OK) != 0 || (status.st_mode & 0222) == 0) {
            fail(shownPath,
                kind == Kind::File ? QStringLiteral("the file is read-only")
                                   : QStringLiteral("the folder is read-only"));
        }
    }
    m_parent = open(parent.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (m_parent < 0)
        fail(shownPath, systemReason());
    struct stat parentStatus;
    if (exists && fstat(m_parent, &parentStatus) == 0 && parentStatus.st_dev != status.st_dev)
        fail(shownPath, QStringLiteral("it is a mount point"));
    reserve(exists ? &status : nullptr);
}

void StagedOutput::reserve(const struct stat *replaced)
{
    for (int attempt = 0;; ++attempt) {
        m_temporaryName = temporaryNameFor(m_finalName);
        // Known to the cleanup before it exists: a signal may come at any time.
        m_cleanupKey = Interruption::onInterruption(
            [parent = m_parent, name = m_temporaryName] { removeStaged(parent, name); });
        const char *name = m_temporaryName.constData();
        bool made;
        if (m_kind == Kind::File) {
            const int file = openat(m_parent, name, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            made = file >= 0;
            if (made)
                close(file);
        } else {
            made = mkdirat(m_parent, name, 0777) == 0;
            if (made)
                m_folder = openat(m_parent, name, O_PATH | O_DIRECTORY | O_CLOEXEC);
        }
        if (made && (m_kind == Kind::File || m_folder >= 0)
            && (!replaced || keepAccess(m_parent, name, *replaced)))
            return;
        const int error = errno;
        removeStaged(m_parent, m_temporaryName);
        Interruption::forget(m_cleanupKey);
        m_cleanupKey = -1;
        if (made || error != EEXIST || attempt == 99) {
            errno = error;
            fail(m_shownPath, systemReason());
        }
    }
}

StagedOutput::~StagedOutput()
{
    if (m_cleanupKey >= 0) {
        if (!m_committed)
            removeStaged(m_parent, m_temporaryName);
        Interruption::forget(m_cleanupKey);
    }
    if (m_folder >= 0)
        close(m_folder);
    if (m_parent >= 0)
        close(m_parent);
}

void StagedOutput::write(const std::function<bool(QIODevice &)> &content)
{
    const QString reason = writeFileAt(m_parent, m_temporaryName, false, content);
    if (!reason.isEmpty())
        fail(m_shownPath, reason);
}

void StagedOutput::commit()
{
    if (renameat(m_parent, m_temporaryName.constData(), m_parent, m_finalName.constData()) != 0)
        fail(m_shownPath, systemReason());
    m_committed = true;
}

void StagedOutput::refuseOverlap(const StagedOutput &other) const
{
    struct stat mine, theirs;
    if (fstat(m_parent, &mine) != 0 || fstat(other.m_parent, &theirs) != 0)
        fail(m_shownPath, systemReason());
    if (mine.st_dev == theirs.st_dev && mine.st_ino == theirs.st_ino
        && m_finalName == other.m_finalName) {
        fail(m_shownPath, QStringLiteral("it is the same file as \"%1\"").arg(other.m_shownPath));
    }
}

// The system's temporary folder, as a path from the root: $TMPDIR, unless it is unset or empty,
// else /tmp; a relative one is taken from the current folder.
QByteArray temporaryFolder()
{
    QByteArray path = qgetenv("TMPDIR");
    if (path.isEmpty())
        path = "/tmp";
    if (!path.startsWith('/'))
        path = QFile::encodeName(QDir::currentPath()) + '/' + path;
    return path;
}

ScratchFolder::ScratchFolder()
{
    const QByteArray parent = temporaryFolder();
    const auto fail = [&parent] {
        throw Exception(QStringLiteral("cannot make a temporary folder in \"%1\": %2")
                            .arg(QFile::decodeName(parent), systemReason()));
    };
    m_parent = open(parent.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (m_parent < 0)
        fail();
    for (int attempt = 0;; ++attempt) {
        m_name = "folvane-export-" + randomLetters();
        // Known to the cleanup before it exists, as a staged output is.
        m_cleanupKey = Interruption::onInterruption(
            [folder = m_parent, name = m_name] { removeStaged(folder, name); });
        if (mkdirat(m_parent, m_name.constData(), 0700) == 0)
            break;
        const int error = errno;
        Interruption::forget(m_cleanupKey);
        m_cleanupKey = -1;
        errno = error;
        if (error != EEXIST || attempt == 99) {
            close(m_parent);
            fail();
        }
    }
    m_path = parent + '/' + m_name;
}

ScratchFolder::~ScratchFolder()
{
    removeStaged(m_parent, m_name);
    Interruption::forget(m_cleanupKey);
    close(m_parent);
}

QString writeFileAt(int folder, const QByteArray &name, bool create,
    const std::function<bool(QIODevice &)> &content)
{
    // Never created anew unless asked: a temporary file removed by the cleanup at a signal stays
    // removed.
    const int flags = O_WRONLY | O_TRUNC | O_CLOEXEC | (create ? O_CREAT | O_EXCL : 0);
    const int descriptor = openat(folder, name.constData(), flags, 0666);
    if (descriptor < 0)
        return systemReason();
    QFile file;
    // Unbuffered, a write the system cuts short is reported as such, and the next one gets the
    // system's reason; closing forgets a write's error, so the reason is taken before.
    if (!file.open(descriptor, QIODevice::WriteOnly | QIODevice::Unbuffered,
            QFileDevice::AutoCloseHandle)) {
        close(descriptor);
        return file.errorString();
    }
    if (!content(file))
        return file.errorString();
    file.close();
    return file.error() == QFileDevice::NoError ? QString() : file.errorString();
}

bool writeWhole(QIODevice &device, const char *data, qint64 size)
{
    while (size > 0) {
        const qint64 written = device.write(data, size);
        if (written <= 0)
            return false;
        data += written;
        size -= written;
    }
    return true;
}
