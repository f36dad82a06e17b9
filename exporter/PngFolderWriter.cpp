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
{ }

void PngFolderWriter::write(const QString &name, const std::function<bool(QIODevice &)> &content)
{
    QFile file(QDir(m_output.path()).filePath(name));
    const bool written = file.open(QIODevice::WriteOnly) && content(file);
    file.close();
    if (!written || file.error() != QFileDevice::NoError) {
        throw Exception(QStringLiteral("cannot write \"%1\": %2")
                            .arg(QDir(m_output.finalPath()).filePath(name), file.errorString()));
    }
    m_size += file.size();
}

void PngFolderWriter::add(const QImage &frame, int startMs)
{
    m_starts.append(startMs);
    write(frameName(m_starts.size()), [&](QIODevice &device) {
        QImageWriter writer(&device, "png");
        // Light compression: flat-coloured frames shrink almost as much as at the default, in a
        // fraction of the time.
        writer.setQuality(80);
        return writer.write(frame);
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
    m_output.commit();
}
