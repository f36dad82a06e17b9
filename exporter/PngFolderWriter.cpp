#include "exporter/PngFolderWriter.h"

#include "platform/Application.h"

#include <QDir>
#include <QFile>
#include <QImageWriter>

namespace {

QString frameName(qsizetype number)
{
    return QStringLiteral("frame-%1.png").arg(number, 5, 10, QLatin1Char('0'));
}

} // namespace

PngFolderWriter::PngFolderWriter(const QString &path)
    : m_output(path, StagedOutput::Kind::Folder)
    , m_slots(2 * QThread::idealThreadCount())
{ }

PngFolderWriter::~PngFolderWriter()
{
    m_pool.waitForDone();
}

void PngFolderWriter::write(const QString &name, const std::function<bool(QIODevice &)> &content)
{
    QFile file(QDir(m_output.path()).filePath(name));
    const bool written = file.open(QIODevice::WriteOnly) && content(file);
    file.close();
    if (!written || file.error() != QFileDevice::NoError) {
        const QMutexLocker locker(&m_failureLock);
        if (m_failure.isEmpty()) {
            m_failure = QStringLiteral("cannot write \"%1\": %2")
                            .arg(QDir(m_output.finalPath()).filePath(name), file.errorString());
        }
        return;
    }
    m_size += file.size();
}

void PngFolderWriter::add(const QImage &frame, int startMs)
{
    m_starts.append(startMs);
    m_slots.acquire();
    m_pool.start([this, frame, name = frameName(m_starts.size())] {
        write(name, [&](QIODevice &device) {
            QImageWriter writer(&device, "png");
            // Light compression: flat-coloured frames shrink almost as much as at the default,
            // in less time.
            writer.setQuality(80);
            return writer.write(frame);
        });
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
        [&](QIODevice &device) { return device.write(timing) == timing.size(); });
    m_pool.waitForDone();
    if (!m_failure.isEmpty())
        throw Exception(m_failure);
    m_output.commit();
}
