#include "exporter/Options.h"

#include "exporter/LessonExport.h"

#include <QCommandLineParser>

namespace {

const QString usage = QStringLiteral(
    "Usage: folvane-lesson-export [--fps N] [--scale S] [--quality Q] [--quiet] LESSON OUTPUT\n"
    "\n"
    "Renders a lesson of the Folvane Tutorial to an animated file, in the lesson's own time.\n"
    "\n"
    "LESSON   essentials, printer-properties or printing-preferences\n"
    "OUTPUT   FILE.webp  animated WebP, lossless unless --quality is given\n"
    "         FILE.mp4   H.264 video, made by the ffmpeg program\n"
    "         FOLDER/    numbered PNG frames and timing.txt, their start and duration in ms\n"
    "\n"
    "Options:\n"
    "  --fps N      at most N frames per second (WebP, PNG: default every change, which is\n"
    "               exact); the frame rate of an MP4 (default 20)\n"
    "  --scale S    render at S times the size (1 to 4, default 1), sharp\n"
    "  --quality Q  lossy WebP of quality Q (0 to 100)\n"
    "  --quiet      print nothing but errors\n"
    "  --help       show this help\n"
    "  --version    show the version\n");

std::optional<int> wholeNumber(const QString &text, int least, int most)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok || value < least || value > most)
        return std::nullopt;
    return value;
}

} // namespace

std::variant<ExportOptions, ExportInfo, ExportUsageError> parseExportOptions(
    const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption fps(QStringLiteral("fps"), QString(), QStringLiteral("N"));
    const QCommandLineOption scale(QStringLiteral("scale"), QString(), QStringLiteral("S"));
    const QCommandLineOption quality(QStringLiteral("quality"), QString(), QStringLiteral("Q"));
    const QCommandLineOption quiet(QStringLiteral("quiet"));
    const QCommandLineOption help(QStringLiteral("help"));
    const QCommandLineOption version(QStringLiteral("version"));
    parser.addOptions({ fps, scale, quality, quiet, help, version });
    if (!parser.parse(QStringList(QStringLiteral("folvane-lesson-export")) + arguments))
        return ExportUsageError { parser.errorText() };
    if (parser.isSet(help))
        return ExportInfo { usage };
    if (parser.isSet(version))
        return ExportInfo {
            QStringLiteral("folvane-lesson-export %1\n").arg(QStringLiteral(FOLVANE_VERSION))
        };

    const QStringList positional = parser.positionalArguments();
    if (positional.size() != 2)
        return ExportUsageError { QStringLiteral("expected a LESSON and an OUTPUT") };
    ExportOptions options;
    options.lesson = positional[0];
    options.output = positional[1];
    if (!findExportLesson(options.lesson)) {
        return ExportUsageError { QStringLiteral(
            "unknown lesson \"%1\": choose essentials, printer-properties or "
            "printing-preferences")
                                      .arg(options.lesson) };
    }
    if (options.output.endsWith(u'/'))
        options.format = ExportOptions::Format::PngFolder;
    else if (options.output.endsWith(QStringLiteral(".webp"), Qt::CaseInsensitive))
        options.format = ExportOptions::Format::WebP;
    else if (options.output.endsWith(QStringLiteral(".mp4"), Qt::CaseInsensitive))
        options.format = ExportOptions::Format::Mp4;
    else {
        return ExportUsageError { QStringLiteral(
            "OUTPUT \"%1\" must end in .webp, .mp4 or / (a folder of PNG frames)")
                                      .arg(options.output) };
    }

    if (parser.isSet(fps)) {
        const std::optional<int> value = wholeNumber(parser.value(fps), 1, 1000);
        if (!value)
            return ExportUsageError { QStringLiteral("--fps takes a whole number from 1 to 1000") };
        options.fps = *value;
    } else if (options.format == ExportOptions::Format::Mp4) {
        options.fps = defaultMp4Fps;
    }
    if (parser.isSet(scale)) {
        const std::optional<int> value = wholeNumber(parser.value(scale), 1, 4);
        if (!value)
            return ExportUsageError { QStringLiteral("--scale takes a whole number from 1 to 4") };
        options.scale = *value;
    }
    if (parser.isSet(quality)) {
        if (options.format != ExportOptions::Format::WebP)
            return ExportUsageError { QStringLiteral("--quality applies to WebP output only") };
        options.quality = wholeNumber(parser.value(quality), 0, 100);
        if (!options.quality)
            return ExportUsageError { QStringLiteral(
                "--quality takes a whole number from 0 to 100") };
    }
    options.quiet = parser.isSet(quiet);
    return options;
}
