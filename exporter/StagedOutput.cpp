#include "exporter/StagedOutput.h"

#include "platform/Application.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <sys/stat.h>

namespace {

[[noreturn]] void fail(const QString &path, const QString &reason)
{
    throw Exception(QStringLiteral("cannot write \"%1\": %2").arg(path, reason));
}

QString systemReason()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

} // namespace

StagedOutput::StagedOutput(const QString &finalPath, Kind kind)
    : m_givenPath(finalPath)
    , m_finalPath(QDir::cleanPath(finalPath))
    , m_kind(kind)
{
    const QFileInfo target(m_finalPath);
    if (kind == Kind::File && target.isDir())
        fail(finalPath, QStringLiteral("it is a folder"));
    if (kind == Kind::Folder && target.exists()) {
        if (!target.isDir())
            fail(finalPath, QStringLiteral("it is a file"));
        if (!QDir(m_finalPath).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
            fail(finalPath, QStringLiteral("the folder exists and is not empty"));
    }
    const QString parent = target.absolutePath();
    const QString pattern
        = QDir(parent).filePath(QStringLiteral(".%1.part-XXXXXX").arg(target.fileName()));
    if (kind == Kind::File) {
        m_file = std::make_unique<QTemporaryFile>(pattern);
        if (!m_file->open())
            fail(finalPath, m_file->errorString());
        m_file->close();
        m_path = m_file->fileName();
    } else {
        m_folder = std::make_unique<QTemporaryDir>(pattern);
        if (!m_folder->isValid())
            fail(finalPath, m_folder->errorString());
        m_path = m_folder->path();
    }
}

StagedOutput::~StagedOutput() = default;

void StagedOutput::commit()
{
    // Temporary files and folders are private to their owner; the output gets what a new file or
    // folder would get under the user's umask.
    const mode_t mask = umask(0);
    umask(mask);
    const mode_t mode = (m_kind == Kind::File ? 0666 : 0777) & ~mask;
    if (chmod(QFile::encodeName(m_path).constData(), mode) != 0
        || std::rename(
               QFile::encodeName(m_path).constData(), QFile::encodeName(m_finalPath).constData())
            != 0)
        fail(m_givenPath, systemReason());
    if (m_file)
        m_file->setAutoRemove(false);
    else
        m_folder->setAutoRemove(false);
}

QString writeFile(const QString &path, const std::function<bool(QIODevice &)> &content)
{
    QFile file(path);
    // Unbuffered, a write the system cuts short is reported as such, and the next one gets the
    // system's reason; closing forgets a write's error, so the reason is taken before.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || !content(file))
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
