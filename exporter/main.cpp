#include "exporter/LessonExport.h"
#include "exporter/Mp4Writer.h"
#include "exporter/Options.h"
#include "exporter/PngFolderWriter.h"
#include "exporter/WebPWriter.h"
#include "platform/Application.h"

#include <QApplication>

#include <cstdio>

#include <malloc.h>

#include <unistd.h>

namespace {

void printLine(FILE *stream, const QString &text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fputc('\n', stream);
}

QString seconds(std::chrono::milliseconds time)
{
    return QString::number(time.count() / 1000.0, 'f', 3) + QStringLiteral(" s");
}

QString megabytes(qint64 bytes)
{
    return QString::number(bytes / 1e6, 'f', 2) + QStringLiteral(" MB");
}

std::unique_ptr<FrameWriter> openWriter(const ExportOptions &options)
{
    switch (options.format) {
    case ExportOptions::Format::WebP:
        return std::make_unique<WebPWriter>(options.output, options.quality);
    case ExportOptions::Format::Mp4:
        return std::make_unique<Mp4Writer>(options.output, options.fps);
    case ExportOptions::Format::PngFolder:
        break;
    }
    return std::make_unique<PngFolderWriter>(options.output);
}

} // namespace

int main(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const auto parsed = parseExportOptions(arguments);
    if (const auto *info = std::get_if<ExportInfo>(&parsed)) {
        std::fputs(info->text.toLocal8Bit().constData(), stdout);
        return 0;
    }
    if (const auto *error = std::get_if<ExportUsageError>(&parsed)) {
        printLine(
            stderr, QStringLiteral("folvane-lesson-export: %1 (see --help)").arg(error->message));
        return 2;
    }
    const auto &options = std::get<ExportOptions>(parsed);

    // Every frame allocates and frees buffers of a few megabytes in Qt and in the encoder; kept in
    // the heap instead of mapped afresh each time, they save half the export's system time.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 512 * 1024 * 1024);

    // The window is drawn off any screen, at the asked size in device pixels, whatever platform
    // the session names: on a real display the lesson would take over the user's pointer.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_SCALE_FACTOR", QByteArray::number(options.scale));
    qunsetenv("QT_SCREEN_SCALE_FACTORS");
    qunsetenv("QT_ENABLE_HIGHDPI_SCALING");
    QApplication app(argc, argv);
    Application::initialize(QStringLiteral("Folvane Tutorial"));

    const bool showProgress = !options.quiet && isatty(fileno(stderr));
    try {
        const std::unique_ptr<FrameWriter> writer = openWriter(options);
        std::function<void(std::chrono::milliseconds, std::chrono::milliseconds)> progress;
        if (showProgress) {
            progress = [&](std::chrono::milliseconds done, std::chrono::milliseconds total) {
                std::fprintf(stderr, "\r%s: %s of %s", qPrintable(options.lesson),
                    qPrintable(seconds(done)), qPrintable(seconds(total)));
                std::fflush(stderr);
            };
        }
        const std::chrono::milliseconds length
            = exportLesson(*findExportLesson(options.lesson), *writer, options.fps, progress);
        if (showProgress)
            std::fputs("\r\033[K", stderr);
        if (!options.quiet) {
            printLine(stdout,
                QStringLiteral("%1: %2, %3")
                    .arg(options.output, seconds(length), megabytes(writer->size())));
        }
    } catch (const Exception &error) {
        if (showProgress)
            std::fputs("\r\033[K", stderr);
        printLine(stderr, QStringLiteral("folvane-lesson-export: %1").arg(error.message()));
        return 1;
    }
    return 0;
}
