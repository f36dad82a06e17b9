/*
 * Turns the arguments into settings, a text to print or a one-line error, and leaves the printing
 * to the caller. The order of the steps matters: help and version are answered before the
 * positional arguments are counted, the ending of OUTPUT then fixes the format, and the checks of
 * the single options rest on that format. The first fault found ends the reading, so one message
 * comes back at a time. What the user leaves out keeps the default of ExportOptions, apart from
 * the frame rate and scale of an MP4.
 */
#include "exporter/Options.h"

#include "exporter/LessonExport.h"

#include <QCommandLineParser>
#include <QRegularExpression>

namespace {

// Both bounds are allowed values. toInt() gives 0 for text that is no number or does not fit an
// int, so `ok` has to be asked too: without it "abc" would pass as quality 0.
std::optional<int> wholeNumber(const QString &text, int least, int most)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok || value < least || value > most)
        return std::nullopt;
    return value;
}

// "2", "0.5" or "1.250" seconds in milliseconds; none for anything else.
std::optional<int> milliseconds(const QString &text)
{
    // Five digits at most before the point keep the result within an int: 99999.999 becomes
    // 99999999. Three at most after it mean that nothing finer than a millisecond has to be
    // rounded.
    static const QRegularExpression seconds(QStringLiteral("^(\\d{1,5})(?:\\.(\\d{1,3}))?$"));
    const QRegularExpressionMatch match = seconds.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    // The decimals are filled up with zeros on the right to count as milliseconds: "1.25" gives 1
    // * 1000 + 250 = 1250. For "2" the second capture is empty and becomes "000", which gives
    // 2000.
    return match.captured(1).toInt() * 1000 + match.captured(2).leftJustified(3, u'0').toInt();
}

} // namespace

std::variant<ExportOptions, ExportInfo, ExportUsageError> parseExportOptions(
    const QStringList &arguments)
{
    QCommandLineParser parser;
    // With this mode -fps means the same as --fps; by default Qt would read it as the three short
    // options f, p and s.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        QStringLiteral("Renders a lesson of the Folvane Tutorial to an animated file, in the "
                       "lesson's own time."));
    parser.addPositionalArgument(QStringLiteral("LESSON"),
        QStringLiteral("essentials, printer-properties or printing-preferences"));
    parser.addPositionalArgument(QStringLiteral("OUTPUT"),
        QStringLiteral(
            "FILE.webp: animated WebP, lossless unless --quality is given; "
            "FILE.mp4: H.264 video, made by the ffmpeg program; FOLDER/: numbered PNG "
            "frames and timing.txt, their start and duration in ms; FILE.html: one web page "
            "that plays and practises the lesson, nothing fetched; FILE.zip: that page as a "
            "SCORM package for a learning management system"));
    const QCommandLineOption fps(QStringLiteral("fps"),
        QStringLiteral("At most N frames per second (WebP, PNG: default every change, which is "
                       "exact); the frame rate of an MP4 (default 20)."),
        QStringLiteral("N"));
    const QCommandLineOption scale(QStringLiteral("scale"),
        QStringLiteral("Render at S times the size (1 to 4; default 1, an MP4 2), sharp."),
        QStringLiteral("S"));
    const QCommandLineOption quality(QStringLiteral("quality"),
        QStringLiteral("Lossy WebP of quality Q (0 to 100)."), QStringLiteral("Q"));
    const QCommandLineOption hold(QStringLiteral("hold"),
        QStringLiteral("Keep the last picture SECONDS after the lesson has ended (above 0, at most "
                       "60, to the millisecond; default 3)."),
        QStringLiteral("SECONDS"));
    // An option without a value name is a bare switch: it takes no argument, and isSet() tells all
    // there is to know.
    const QCommandLineOption captions(QStringLiteral("captions"),
        QStringLiteral("Caption each step with its line: a WebVTT file beside a WebP or PNG "
                       "export (same name, .vtt), a subtitle track in an MP4, shown from the "
                       "start on a web page."));
    const QCommandLineOption narrate(QStringLiteral("narrate"),
        QStringLiteral("Speak each step's line in an MP4 (a step whose line is longer waits for "
                       "the voice)."));
    const QCommandLineOption language(QStringLiteral("lang"),
        QStringLiteral("The language of the slides, texts, captions and voice: en, de, es or fr "
                       "(default: the user's language, as the tutorial takes it from the locale)."),
        QStringLiteral("CODE"));
    const QCommandLineOption scorm(QStringLiteral("scorm"),
        QStringLiteral("The SCORM edition of a package (.zip): 1.2 (the default) or 2004 (4th "
                       "edition)."),
        QStringLiteral("EDITION"));
    const QCommandLineOption quiet(
        QStringLiteral("quiet"), QStringLiteral("Print nothing but errors."));
    // Help and version are ordinary options here, so parse() merely records them and the code
    // below decides what to return.
    const QCommandLineOption help(QStringLiteral("help"), QStringLiteral("Show this help."));
    const QCommandLineOption version(
        QStringLiteral("version"), QStringLiteral("Show the version."));
    parser.addOptions(
        { fps, scale, quality, hold, captions, narrate, language, scorm, quiet, help, version });
    // parse() skips the first entry as the program's name, so one is put in front to keep the
    // first real argument. Unlike process(), it neither prints nor exits on an error but returns
    // false.
    if (!parser.parse(QStringList(QStringLiteral("folvane-lesson-export")) + arguments))
        return ExportUsageError { parser.errorText() };
    // Asked before the positional arguments, so that --help works without a LESSON and an OUTPUT.
    // An unknown option beside it is still an error, as parse() has failed by then. Help wins when
    // --version is given too.
    if (parser.isSet(help)) {
        // Without an application object yet (the options decide how it is made), Qt's help
        // has no name for the program.
        return ExportInfo { parser.helpText().replace(
            QStringLiteral("<executable_name>"), QStringLiteral("folvane-lesson-export")) };
    }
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
    // The names in this message and in the help text of LESSON are written out by hand, so both
    // must follow when a lesson is added or renamed.
    if (!findExportLesson(options.lesson)) {
        return ExportUsageError { QStringLiteral(
            "unknown lesson \"%1\": choose essentials, printer-properties or "
            "printing-preferences")
                                      .arg(options.lesson) };
    }
    // The ending alone decides, whatever may already exist at that path: "frames/" is a folder,
    // "frames" is refused, and "Lesson.MP4" counts as an MP4.
    if (options.output.endsWith(u'/'))
        options.format = ExportOptions::Format::PngFolder;
    else if (options.output.endsWith(QStringLiteral(".webp"), Qt::CaseInsensitive))
        options.format = ExportOptions::Format::WebP;
    else if (options.output.endsWith(QStringLiteral(".mp4"), Qt::CaseInsensitive))
        options.format = ExportOptions::Format::Mp4;
    else if (options.output.endsWith(QStringLiteral(".html"), Qt::CaseInsensitive))
        options.format = ExportOptions::Format::Page;
    else if (options.output.endsWith(QStringLiteral(".zip"), Qt::CaseInsensitive))
        options.format = ExportOptions::Format::ScormPackage;
    else {
        return ExportUsageError { QStringLiteral(
            "OUTPUT \"%1\" must end in .webp, .mp4, .html, .zip or / (a folder of PNG frames)")
                                      .arg(options.output) };
    }

    if (parser.isSet(fps)) {
        // A page shows every change at its own millisecond, as the browser's frames come.
        if (options.isPage())
            return ExportUsageError { QStringLiteral("--fps does not apply to a web page") };
        // 0 is refused although ExportOptions uses it for "no cap": the user gets that by leaving
        // the option out.
        const std::optional<int> value = wholeNumber(parser.value(fps), 1, 1000);
        if (!value)
            return ExportUsageError { QStringLiteral("--fps takes a whole number from 1 to 1000") };
        options.fps = *value;
    } else if (options.format == ExportOptions::Format::Mp4) {
        // A video at a constant rate needs a real number here, while the 0 left in place for the
        // other formats means no cap.
        options.fps = defaultMp4Fps;
    }
    if (parser.isSet(scale)) {
        const std::optional<int> value = wholeNumber(parser.value(scale), 1, 4);
        if (!value)
            return ExportUsageError { QStringLiteral("--scale takes a whole number from 1 to 4") };
        // A scale the user gives also holds for an MP4, so --scale 1 there overrides its default
        // of 2.
        options.scale = *value;
    } else if (options.format == ExportOptions::Format::Mp4) {
        options.scale = defaultMp4Scale;
    }
    if (parser.isSet(quality)) {
        // An option that does not fit the format is an error rather than ignored, so the user
        // learns that it would have had no effect.
        if (options.format != ExportOptions::Format::WebP)
            return ExportUsageError { QStringLiteral("--quality applies to WebP output only") };
        // An empty value normally stands for lossless. Here the option was given, so empty can
        // only mean a bad number, and the return below keeps the two apart.
        options.quality = wholeNumber(parser.value(quality), 0, 100);
        if (!options.quality)
            return ExportUsageError { QStringLiteral(
                "--quality takes a whole number from 0 to 100") };
    }
    if (parser.isSet(hold)) {
        const std::optional<int> value = milliseconds(parser.value(hold));
        // The pattern in milliseconds() lets "0" and "60.001" through as 0 and 60001, so the range
        // is checked here; "0.001" and "60" are the smallest and largest values taken.
        if (!value || *value <= 0 || *value > 60000)
            return ExportUsageError { QStringLiteral(
                "--hold takes seconds above 0 and at most 60, to the millisecond") };
        options.holdMs = *value;
    }
    // Captions are accepted for every format, so unlike narration they need no check.
    options.captions = parser.isSet(captions);
    options.narrate = parser.isSet(narrate);
    if (options.narrate && options.format != ExportOptions::Format::Mp4)
        return ExportUsageError { QStringLiteral("--narrate applies to MP4 output only") };
    if (parser.isSet(language)) {
        // A language's code names its files: letters, and a region after an underscore.
        static const QRegularExpression code(QStringLiteral("^[a-z]{2,3}(_[A-Z]{2})?$"));
        options.language = parser.value(language);
        // This checks the form alone: "de" and "pt_BR" pass, "DE" and "de-DE" do not. Whether the
        // exporter has that language is not decided here. Without --lang the code stays empty,
        // which stands for the user's language.
        if (!code.match(options.language).hasMatch())
            return ExportUsageError { QStringLiteral(
                "--lang takes a language's code, such as de") };
    }
    if (parser.isSet(scorm)) {
        if (options.format != ExportOptions::Format::ScormPackage)
            return ExportUsageError { QStringLiteral(
                "--scorm applies to a SCORM package (OUTPUT ending in .zip) only") };
        const QString edition = parser.value(scorm);
        // The value is compared as text, so "1.20" is refused. "1.2" needs no assignment because
        // it is the default already.
        if (edition == QStringLiteral("2004"))
            options.scorm = ScormEdition::Scorm2004;
        else if (edition != QStringLiteral("1.2"))
            return ExportUsageError { QStringLiteral("--scorm takes 1.2 or 2004") };
    }
    options.quiet = parser.isSet(quiet);
    return options;
}
