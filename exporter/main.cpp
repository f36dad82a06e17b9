#include "exporter/FrameTimeline.h"
#include "exporter/Interruption.h"
#include "exporter/LessonExport.h"
#include "exporter/LessonPage.h"
#include "exporter/Mp4Writer.h"
#include "exporter/Options.h"
#include "exporter/PngFolderWriter.h"
#include "exporter/Speech.h"
#include "exporter/StagedOutput.h"
#include "exporter/StepTiming.h"
#include "exporter/WebPWriter.h"
#include "exporter/WebVtt.h"
#include "platform/Application.h"
#include "shell/Language.h"
#include "shell/Unit1.h"

#include <QApplication>
#include <QFile>
#include <QLocale>

#include <cerrno>
#include <cstdio>
#include <cstring>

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

// The bytes of the last argument that reads as `argument`: an output name that is not valid in
// the local encoding keeps them.
QByteArray nativeArgument(int argc, char *argv[], const QString &argument)
{
    for (int i = argc - 1; i > 0; --i) {
        if (QString::fromLocal8Bit(argv[i]) == argument)
            return argv[i];
    }
    return QFile::encodeName(argument);
}

// The caption file beside a WebP or PNG export: its name with .vtt for its extension.
template <typename Path> Path captionsPath(Path output)
{
    while (output.endsWith('/'))
        output.chop(1);
    if (output.toLower().endsWith(".webp"))
        output.chop(5);
    return output + ".vtt";
}

QString lengthenedLine(const QList<Lengthening> &lengthened)
{
    if (lengthened.isEmpty())
        return QStringLiteral("No step lengthened for the voice.");
    QStringList steps;
    for (const Lengthening &step : lengthened)
        steps.append(QStringLiteral("step %1 by %2")
                         .arg(step.step)
                         .arg(seconds(std::chrono::milliseconds(step.byMs))));
    return QStringLiteral("Lengthened for the voice: %1.").arg(steps.join(QStringLiteral(", ")));
}

std::unique_ptr<FrameWriter> openWriter(const ExportOptions &options, const ExportLesson &lesson)
{
    switch (options.format) {
    case ExportOptions::Format::Page:
    case ExportOptions::Format::ScormPackage: {
        PageContent content = lessonPageContent(lesson, Language::current());
        content.captions = options.captions;
        if (options.format == ExportOptions::Format::ScormPackage)
            content.scorm = options.scorm;
        return std::make_unique<LessonPageWriter>(
            options.outputPath, options.output, std::move(content), options.scale);
    }
    case ExportOptions::Format::WebP:
        return std::make_unique<WebPWriter>(options.outputPath, options.output, options.quality);
    case ExportOptions::Format::Mp4:
        return std::make_unique<Mp4Writer>(options.outputPath, options.output, options.fps);
    case ExportOptions::Format::PngFolder:
        break;
    }
    return std::make_unique<PngFolderWriter>(options.outputPath, options.output);
}

// The frames' size follows --scale alone: no desktop setting for Qt programs scales them.
void scaleBy(int scale)
{
    for (const char *setting : { "QT_SCREEN_SCALE_FACTORS", "QT_ENABLE_HIGHDPI_SCALING",
             "QT_AUTO_SCREEN_SCALE_FACTOR", "QT_DEVICE_PIXEL_RATIO", "QT_FONT_DPI",
             "QT_USE_PHYSICAL_DPI", "QT_SCALE_FACTOR_ROUNDING_POLICY" })
        qunsetenv(setting);
    qputenv("QT_SCALE_FACTOR", QByteArray::number(scale));
}

// The options the command line asks for; otherwise the status to end with, once the help, the
// version or the reason the command line is wrong has been printed.
std::variant<ExportOptions, int> readCommandLine(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    auto parsed = parseExportOptions(arguments);
    if (const auto *info = std::get_if<ExportInfo>(&parsed)) {
        std::fputs(info->text.toLocal8Bit().constData(), stdout);
        return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
    }
    if (const auto *error = std::get_if<ExportUsageError>(&parsed)) {
        printLine(
            stderr, QStringLiteral("folvane-lesson-export: %1 (see --help)").arg(error->message));
        return 2;
    }
    auto &options = std::get<ExportOptions>(parsed);
    options.outputPath = nativeArgument(argc, argv, options.output);
    const QStringList languages = Language::available(Language::translationsFolder());
    if (!options.language.isEmpty()
        && Language::choose({ options.language }, languages) != options.language) {
        printLine(stderr,
            QStringLiteral("folvane-lesson-export: no language \"%1\" here: choose one of %2 (see "
                           "--help)")
                .arg(options.language, (QStringList(QStringLiteral("en")) + languages).join(u' ')));
        return 2;
    }
    return options;
}

// The lesson in the language asked for, else in the user's, as the tutorial would play it; false
// (the reason printed) when the asked one's translation cannot be read.
bool useLanguage(const ExportOptions &options)
{
    const QString translations = Language::translationsFolder();
    if (options.language.isEmpty()) {
        Language::useFirst(QLocale::system().uiLanguages(), translations);
    } else if (!Language::use(options.language, translations)) {
        printLine(stderr,
            QStringLiteral("folvane-lesson-export: cannot read the translation for \"%1\" in %2")
                .arg(options.language, translations));
        return false;
    }
    return true;
}

// The voice of each step's line, when the options ask for one, and each line's length.
std::pair<Speech, QList<int>> narration(
    const ExportOptions &options, const QList<ExportStep> &steps, const ExportLanguage &language)
{
    if (!options.narrate)
        return {};
    QStringList lines;
    for (const ExportStep &step : steps)
        lines.append(step.line);
    Speech speech = speak(lines, language);
    if (!options.quiet && !speech.messages.isEmpty()) {
        printLine(stderr,
            QStringLiteral("folvane-lesson-export: the speech synthesizer said: %1")
                .arg(speech.messages));
    }
    QList<int> voiceMs;
    for (qsizetype i = 0; i < lines.size(); ++i)
        voiceMs.append(speech.lengthMs(i));
    return { std::move(speech), voiceMs };
}

// The last line: the file, its duration and size (and the steps lengthened for the voice); the
// status to end with, 1 where the summary could not be printed.
int printSummary(const ExportOptions &options, int fileEndMs, qint64 size, const StepTiming &timing,
    bool outputClosed)
{
    if (options.quiet)
        return 0;
    printLine(stdout,
        QStringLiteral("%1: %2, %3")
            .arg(options.output, seconds(std::chrono::milliseconds(fileEndMs)), megabytes(size)));
    if (options.narrate)
        printLine(stdout, lengthenedLine(timing.lengthened()));
    // The export is done, but whoever reads the summary must learn that it was lost.
    if (outputClosed || std::fflush(stdout) != 0 || std::ferror(stdout)) {
        const int error = outputClosed ? EBADF : errno;
        printLine(stderr,
            QStringLiteral("folvane-lesson-export: cannot print the summary: %1")
                .arg(QString::fromLocal8Bit(std::strerror(error))));
        return 1;
    }
    return 0;
}

// Plays the lesson and writes what the options ask for, with the progress on a terminal and the
// summary; the status to end with.
int exportAsAsked(const ExportOptions &options, bool outputClosed)
{
    const bool showProgress = !options.quiet && isatty(fileno(stderr));
    try {
        const ExportLesson lesson = *findExportLesson(options.lesson);
        const std::unique_ptr<FrameWriter> writer = openWriter(options, lesson);
        auto *mp4 = dynamic_cast<Mp4Writer *>(writer.get());
        // Reserved beside the output, so that a caption file that cannot be written fails before
        // the lesson plays; named only once the output has its name. A page holds its captions.
        std::unique_ptr<StagedOutput> captionsFile;
        if (options.captions && !mp4 && !options.isPage()) {
            captionsFile = std::make_unique<StagedOutput>(captionsPath(options.outputPath),
                captionsPath(options.output), StagedOutput::Kind::File);
            captionsFile->refuseOverlap(writer->output());
        }
        const ExportLanguage &language = exportLanguage(Language::current());
        const QList<ExportStep> steps = exportSteps(lesson);
        auto [speech, voiceMs] = narration(options, steps, language);
        const StepTiming timing(steps, exportLength(lesson), options.holdMs, options.fps, voiceMs);
        // An MP4 ends on a frame, and its voice with it.
        const int fileEndMs = mp4
            ? FrameTimeline::tick(
                FrameTimeline::tickIndex(timing.endMs(), options.fps), options.fps)
            : timing.endMs();
        const QString trackLanguage = QLatin1String(language.trackCode);
        if (options.captions && mp4)
            mp4->addCaptions(webVtt(timing.cues()), trackLanguage);
        if (options.narrate)
            mp4->addNarration(speech.soundtrack(timing.stepStarts(), fileEndMs), speech.sampleRate,
                trackLanguage);
        if (captionsFile) {
            const QByteArray text = webVtt(timing.cues());
            captionsFile->write(
                [&](QIODevice &file) { return writeWhole(file, text.constData(), text.size()); });
        }

        std::function<void(std::chrono::milliseconds, std::chrono::milliseconds)> progress;
        if (showProgress) {
            progress = [&](std::chrono::milliseconds done, std::chrono::milliseconds total) {
                std::fprintf(stderr, "\r%s: %s of %s", qPrintable(options.lesson),
                    qPrintable(seconds(done)), qPrintable(seconds(total)));
                std::fflush(stderr);
            };
        }
        exportLesson(lesson, *writer, options.fps, timing, progress);
        if (captionsFile)
            captionsFile->commit();
        if (showProgress)
            std::fputs("\r\033[K", stderr);
        return printSummary(options, fileEndMs, writer->size(), timing, outputClosed);
    } catch (const Exception &error) {
        if (showProgress)
            std::fputs("\r\033[K", stderr);
        printLine(stderr, QStringLiteral("folvane-lesson-export: %1").arg(error.message()));
        return 1;
    }
}

} // namespace

int main(int argc, char *argv[])
{
    // A closed standard output is kept in mind for the summary.
    const bool outputClosed = Application::guardStandardStreams().contains(STDOUT_FILENO);

    // While this is the only thread: every thread started later leaves the three signals
    // to the one that undoes an unfinished export.
    Interruption::watch();

    const std::variant<ExportOptions, int> read = readCommandLine(argc, argv);
    if (const int *status = std::get_if<int>(&read))
        return *status;
    const ExportOptions &options = std::get<ExportOptions>(read);

    // Every frame allocates and frees buffers of a few megabytes in Qt and in the encoder; kept in
    // the heap instead of mapped afresh each time, they save half the export's system time.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 512 * 1024 * 1024);

    // The window is drawn off any screen, at the asked size in device pixels, whatever platform
    // the session names: on a real display the lesson would take over the user's pointer.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    scaleBy(options.scale);
    // Nothing of Qt's with --quiet: its messages are never the export's errors.
    std::optional<Application::MessageFilter> silence;
    if (options.quiet)
        silence.emplace(
            [](QtMsgType, const QMessageLogContext &, const QString &) { return true; });
    // Qt looks for the session's runtime folder as it starts, and where the session has none it
    // makes one of its own in the temporary folder (at the root when that is missing) and leaves
    // it there: a private folder of the export's serves instead.
    std::optional<ScratchFolder> runtimeFolder;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        try {
            runtimeFolder.emplace();
        } catch (const Exception &error) {
            printLine(stderr, QStringLiteral("folvane-lesson-export: %1").arg(error.message()));
            return 1;
        }
        qputenv("XDG_RUNTIME_DIR", runtimeFolder->path());
    }
    QApplication app(argc, argv);
    if (!useLanguage(options))
        return 1;
    Application::initialize(TForm1::tr("Folvane Tutorial"));
    return exportAsAsked(options, outputClosed);
}
