#include "lessons/LessonPlan.h"
#include "platform/PointerSprite.h"
#include "support/FolderEntries.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <csignal>
#include <cstdlib>

#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

// How the exporter is started besides its arguments.
struct Launch
{
    QString program = QStringLiteral(FOLVANE_EXPORTER_PROGRAM);
    QString folder; // the working folder; the scratch folder when empty
    QHash<QString, QString> environment; // set, or unset by a null value
    std::function<void()> inChild; // after fork, before exec
};

// The lesson exporter, run as a person runs it, with the slides the build draws beside it. The
// frames are read back with Qt's own image readers and compared with the slide files, the
// lessons' moments and their pointer targets.
class TestExport : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    void webpLastsTheLessonAndEndsOnBack_data();
    void webpLastsTheLessonAndEndsOnBack();
    void firstBlinkShowsTheOutlineAndThePointer();
    void secondRunGivesTheSameBytes();
    void fpsCapsTheFrames();
    void scaleTwoDrawsEveryPixelTwice();
    void pngFolderHoldsTheSameFrames();
    void mp4LastsTheLesson();
    void mp4KeepsTheOutlineRed();
    void mp4CaptionsLeaveThePictureClear();
    void holdLastsInEveryFormat_data();
    void holdLastsInEveryFormat();
    void captionsFollowTheSteps_data();
    void captionsFollowTheSteps();
    void mp4CaptionsAreTheSameCues();
    void frenchShowsTheFrenchSlidesAndLines();
    void narrationSpeaksEachLineWithItsStep();
    void narrationWaitsForALongLine();
    void missingVoiceLeavesNothing_data();
    void missingVoiceLeavesNothing();
    void damagedVoiceLeavesNothing_data();
    void damagedVoiceLeavesNothing();
    void missingFfmpegIsNamed();
    void missingSlideStopsTheExport();
    void drawsOffscreenWhateverTheSessionNames();
    void badCommandLines_data();
    void badCommandLines();
    void outputsThatAreOneFileAreRefused_data();
    void outputsThatAreOneFileAreRefused();
    void temporaryFolders_data();
    void temporaryFolders();
    void damagedTranslationIsPassedOver();
    void fullDiskLeavesNothing_data();
    void fullDiskLeavesNothing();
    void ffmpegFailuresLeaveNothing_data();
    void ffmpegFailuresLeaveNothing();
    void ffmpegErrorFloodTakesNoMemory();
    void interruptionsLeaveNothing_data();
    void interruptionsLeaveNothing();
    void outputsGetTheirNameAndANewFilesMode_data();
    void outputsGetTheirNameAndANewFilesMode();
    void desktopSettingsLeaveTheFrames_data();
    void desktopSettingsLeaveTheFrames();
    void lostSummaryIsAnError_data();
    void lostSummaryIsAnError();
    void qualityMakesLossyFrames();
    void progressCountsUpOnATerminal();
    void progressPlaysTheLessonOnce();
    void helpAndVersion();
    void pageInEveryLanguage_data();
    void pageInEveryLanguage();

private:
    struct Run
    {
        int status = -1;
        QString out;
        QString err;
    };
    struct Frame
    {
        QImage image;
        int start; // ms
        int duration; // ms
    };

    Run run(const QStringList &arguments, const Launch &launch = {});
    void start(QProcess &process, const QStringList &arguments, const Launch &launch);
    QList<Frame> exported(const QString &lesson, const QStringList &options = {});
    static QList<Frame> readWebP(const QString &path);
    static const Frame &at(const QList<Frame> &frames, int ms);
    QImage slide(const QString &name) const;
    // ffprobe's or ffmpeg's standard output for `arguments`.
    static QByteArray ffTool(const QString &name, const QStringList &arguments);
    // The captions in an MP4's first subtitle track, as ffmpeg converts them to WebVTT.
    static QByteArray mp4Captions(const QString &path);
    // The MP4's picture at `seconds`, decoded by ffmpeg through the filters `filters` (none when
    // empty), run in the MP4's folder.
    static QImage mp4Frame(
        const QString &path, const QString &seconds, const QString &filters = {});
    // Runs the exporter in a fresh folder (holding the folders "taken.webp/inside" and "taken.vtt"
    // and a read-only "readonly.webp") and expects it to end with `status` and one line that begins
    // with the pattern `message`, the folder untouched.
    void expectFailure(
        const QStringList &arguments, int status, const QString &message, Launch launch = {});
    // A pseudo-terminal's controlling side, the other side given to the exporter that `launch`
    // starts as its standard error; -1 when none opens.
    static int openTerminal(Launch &launch);

    QTemporaryDir m_scratch;
    QTemporaryDir m_runtime;
    QHash<QString, QList<Frame>> m_exports;
};

namespace {

constexpr QPoint slideOrigin(3, 2); // where the slide's (0, 0) lies in the window
const QRect backButton(406, 539, 75, 25);
const QRgb red = qRgb(255, 0, 0);

// The extreme points of the first outline of every lesson, the ellipse in the box
// (150, 90)-(460, 160) of the slide: it covers columns 150..459 and rows 90..159.
const QList<QPoint> ellipseExtremes = { { 150, 124 }, { 459, 124 }, { 304, 90 }, { 304, 159 } };

bool redNear(const QImage &frame, QPoint slidePoint)
{
    const QPoint centre = slidePoint + slideOrigin;
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            if (frame.pixel(centre + QPoint(dx, dy)) == red)
                return true;
        }
    }
    return false;
}

bool isDark(QRgb pixel)
{
    return qGray(pixel) < 64;
}

// `frame` with the clean slide put back under the pointer's bounds and the pointer painted anew.
QImage repainted(const QImage &frame, const QImage &slide, PointerShape shape, QPoint hotSpot)
{
    QImage expected = frame.copy();
    QPainter painter(&expected);
    const QRect bounds = pointerBounds(shape, hotSpot);
    painter.drawImage(bounds.topLeft(), slide, bounds.translated(-slideOrigin));
    paintPointer(painter, shape, hotSpot);
    return expected;
}

// A cue of a WebVTT file.
struct ParsedCue
{
    int start; // ms
    int end;
    QString text;
    bool operator==(const ParsedCue &) const = default;
};

char *toString(const ParsedCue &cue)
{
    return qstrdup(
        qPrintable(QStringLiteral("%1 --> %2 %3").arg(cue.start).arg(cue.end).arg(cue.text)));
}

// Reads a WebVTT file strictly: the header line alone, a blank line, then cues, each a timing
// line ("hh:mm:ss.mmm --> hh:mm:ss.mmm", the hours left out only where `hoursOptional`) and its
// text lines, separated by one blank line. Sets `error` and returns nothing where the file breaks
// these rules.
std::optional<QList<ParsedCue>> parseWebVtt(
    const QByteArray &file, bool hoursOptional, QString &error)
{
    const QString time = hoursOptional
        ? QStringLiteral("(?:(\\d{2}):)?(\\d{2}):(\\d{2})\\.(\\d{3})")
        : QStringLiteral("(\\d{2}):(\\d{2}):(\\d{2})\\.(\\d{3})");
    const QRegularExpression timing(QStringLiteral("^%1 --> %1$").arg(time));
    const auto ms = [](const QRegularExpressionMatch &match, int first) {
        const int minutes = match.captured(first + 1).toInt();
        const int seconds = match.captured(first + 2).toInt();
        if (minutes > 59 || seconds > 59)
            return -1;
        return ((match.captured(first).toInt() * 60 + minutes) * 60 + seconds) * 1000
            + match.captured(first + 3).toInt();
    };
    QStringList lines = QString::fromUtf8(file).split(u'\n');
    if (lines.size() < 2 || lines[0] != QStringLiteral("WEBVTT") || !lines[1].isEmpty()) {
        error = QStringLiteral("no WEBVTT header and blank line");
        return std::nullopt;
    }
    QList<ParsedCue> cues;
    qsizetype i = 2;
    while (i < lines.size() && !(i + 1 == lines.size() && lines[i].isEmpty())) {
        const QRegularExpressionMatch match = timing.match(lines[i]);
        if (!match.hasMatch()) {
            error = QStringLiteral("line %1 is no cue timing: \"%2\"").arg(i + 1).arg(lines[i]);
            return std::nullopt;
        }
        ParsedCue cue { ms(match, 1), ms(match, 5), {} };
        if (cue.start < 0 || cue.end < 0) {
            error = QStringLiteral("line %1: minutes or seconds past 59").arg(i + 1);
            return std::nullopt;
        }
        QStringList text;
        for (++i; i < lines.size() && !lines[i].isEmpty(); ++i)
            text.append(lines[i]);
        if (text.isEmpty()) {
            error = QStringLiteral("a cue at line %1 without text").arg(i);
            return std::nullopt;
        }
        cue.text = text.join(u'\n');
        cues.append(cue);
        ++i; // the blank line after the cue
    }
    return cues;
}

// The root mean square of the samples from `fromMs` to `toMs` (16-bit mono at `rate`).
double rms(const QByteArray &samples, int rate, int fromMs, int toMs)
{
    const auto *data = reinterpret_cast<const qint16 *>(samples.constData());
    const qsizetype count = samples.size() / 2;
    const qsizetype from = qBound<qsizetype>(0, qint64(fromMs) * rate / 1000, count);
    const qsizetype to = qBound<qsizetype>(from, qint64(toMs) * rate / 1000, count);
    double sum = 0;
    for (qsizetype i = from; i < to; ++i)
        sum += double(data[i]) * data[i];
    return to > from ? std::sqrt(sum / double(to - from)) : 0;
}

} // namespace

void TestExport::initTestCase()
{
    QVERIFY(m_scratch.isValid());
    QVERIFY(m_runtime.isValid());
    QVERIFY2(QFileInfo::exists(QStringLiteral(FOLVANE_EXPORTER_PROGRAM)), FOLVANE_EXPORTER_PROGRAM);
}

void TestExport::start(QProcess &process, const QStringList &arguments, const Launch &launch)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
    // In English, whatever language the machine speaks, unless the launch asks for another.
    for (const char *variable : { "LANGUAGE", "LC_ALL", "LC_MESSAGES" })
        environment.remove(QString::fromLatin1(variable));
    environment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    for (auto setting = launch.environment.cbegin(); setting != launch.environment.cend();
         ++setting) {
        if (setting.value().isNull())
            environment.remove(setting.key());
        else
            environment.insert(setting.key(), setting.value());
    }
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(launch.folder.isEmpty() ? m_scratch.path() : launch.folder);
    if (launch.inChild)
        process.setChildProcessModifier(launch.inChild);
    process.start(launch.program, arguments);
}

TestExport::Run TestExport::run(const QStringList &arguments, const Launch &launch)
{
    QProcess process;
    start(process, arguments, launch);
    Run result;
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit)
        return result;
    result.status = process.exitCode();
    result.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    result.err = QString::fromLocal8Bit(process.readAllStandardError());
    return result;
}

QList<TestExport::Frame> TestExport::readWebP(const QString &path)
{
    QImageReader reader(path, "webp");
    QList<Frame> frames;
    int start = 0;
    for (QImage image = reader.read(); !image.isNull(); image = reader.read()) {
        const int duration = reader.nextImageDelay();
        frames.append({ image.convertToFormat(QImage::Format_RGB32), start, duration });
        start += duration;
    }
    return frames;
}

// The lesson exported to WebP once per set of options, then read back.
QList<TestExport::Frame> TestExport::exported(const QString &lesson, const QStringList &options)
{
    const QString key = (options + QStringList(lesson)).join(u' ');
    if (!m_exports.contains(key)) {
        const QString file = QStringLiteral("%1.webp").arg(m_exports.size());
        const Run result = run(options + QStringList { QStringLiteral("--quiet"), lesson, file });
        if (result.status != 0)
            qWarning() << result.err;
        m_exports.insert(key, readWebP(QDir(m_scratch.path()).filePath(file)));
    }
    return m_exports.value(key);
}

const TestExport::Frame &TestExport::at(const QList<Frame> &frames, int ms)
{
    for (const Frame &frame : frames) {
        if (frame.start <= ms && ms < frame.start + frame.duration)
            return frame;
    }
    return frames.last();
}

// The slide file as the build drew it beside the exporter.
QImage TestExport::slide(const QString &name) const
{
    return QImage(QFileInfo(QStringLiteral(FOLVANE_EXPORTER_PROGRAM)).dir().filePath(name))
        .convertToFormat(QImage::Format_RGB32);
}

void TestExport::webpLastsTheLessonAndEndsOnBack_data()
{
    QTest::addColumn<QString>("lesson");
    QTest::addColumn<int>("waits");
    QTest::addColumn<QString>("lastSlide");
    QTest::addColumn<QPoint>("lastPointer"); // window point
    QTest::newRow("Essentials") << "essentials" << 39850 << "18.bmp" << QPoint(510, 370);
    QTest::newRow("Printer Properties")
        << "printer-properties" << 15850 << "0.bmp" << QPoint(420, 510);
    QTest::newRow("Printing Preferences")
        << "printing-preferences" << 33650 << "1.bmp" << QPoint(400, 510);
}

void TestExport::webpLastsTheLessonAndEndsOnBack()
{
    QFETCH(QString, lesson);
    QFETCH(int, waits);
    QFETCH(QString, lastSlide);
    QFETCH(QPoint, lastPointer);
    const QList<Frame> frames = exported(lesson);
    QVERIFY(frames.size() > 2);

    int total = 0;
    for (const Frame &frame : frames) {
        QCOMPARE(frame.image.size(), QSize(674, 566));
        total += frame.duration;
    }
    // The lesson, then its last picture for the default hold of 3 s.
    QCOMPARE(total, waits + 3000);

    // The lesson's last picture stays once it is over: the final slide, the pointer on its last
    // target, and Back, which no earlier frame shows.
    const Frame &last = frames.last();
    QCOMPARE(last.duration, 3000);
    const QImage expected = slide(lastSlide);
    QVERIFY(!expected.isNull());
    const QRect pointer = pointerBounds(PointerShape::Hand, lastPointer);
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            if (!pointer.contains(QPoint(x, y) + slideOrigin))
                QCOMPARE(last.image.pixel(QPoint(x, y) + slideOrigin), expected.pixel(x, y));
        }
    }
    QVERIFY(isDark(last.image.pixel(lastPointer)));
    const QImage backArea = last.image.copy(backButton);
    QVERIFY(backArea != frames.first().image.copy(backButton));
    for (qsizetype i = 0; i + 1 < frames.size(); ++i)
        QCOMPARE(frames[i].image.copy(backButton), frames.first().image.copy(backButton));
}

void TestExport::firstBlinkShowsTheOutlineAndThePointer()
{
    const QList<Frame> frames = exported(QStringLiteral("printer-properties"));
    // The glide's 19 steps of 50 ms end at 950 ms on (350, 135); three blinks follow, the
    // outline on for 500 ms and off for 500 ms.
    const QPoint target(350, 135);
    const QImage on = at(frames, 1000).image;
    const QImage off = at(frames, 1500).image;
    const QImage clean = slide(QStringLiteral("1.bmp"));
    QVERIFY(!isDark(clean.pixel(target - slideOrigin)));
    for (const QPoint &extreme : ellipseExtremes) {
        QVERIFY2(redNear(on, extreme),
            qPrintable(QStringLiteral("no outline at %1, %2").arg(extreme.x()).arg(extreme.y())));
        QVERIFY(!redNear(off, extreme));
    }
    // The arrow while gliding (step 11 of 20 at 500 ms, the target scaled by 11/20), the hand
    // from the moment it has reached the target.
    const QImage gliding = at(frames, 500).image;
    QCOMPARE(gliding, repainted(gliding, clean, PointerShape::Arrow, QPoint(192, 74)));
    QCOMPARE(off, repainted(off, clean, PointerShape::Hand, target));
    QCOMPARE(at(frames, 950).image, on);
    QVERIFY(isDark(on.pixel(target)));
    QVERIFY(!redNear(at(frames, 949).image, ellipseExtremes.first()));
    QVERIFY(redNear(at(frames, 1950).image, ellipseExtremes.first()));
}

// Also: off a terminal, no progress, and one line at the end.
void TestExport::secondRunGivesTheSameBytes()
{
    QList<QByteArray> contents;
    for (const QString &file : { QStringLiteral("first.webp"), QStringLiteral("second.webp") }) {
        const Run result = run({ QStringLiteral("printer-properties"), file });
        QCOMPARE(result.status, 0);
        QFile written(QDir(m_scratch.path()).filePath(file));
        QVERIFY(written.open(QIODevice::ReadOnly));
        contents.append(written.readAll());
        QCOMPARE(result.out,
            QStringLiteral("%1: 18.850 s, %2 MB\n")
                .arg(file, QString::number(written.size() / 1e6, 'f', 2)));
        QVERIFY(result.err.isEmpty());
    }
    QVERIFY(contents.first().size() > 1000);
    QVERIFY(contents.first() == contents.last());
}

void TestExport::fpsCapsTheFrames()
{
    const QList<Frame> frames
        = exported(QStringLiteral("printer-properties"), { QStringLiteral("--fps"), "10" });
    int total = 0;
    for (qsizetype i = 0; i + 1 < frames.size(); ++i) {
        QCOMPARE(frames[i].start % 100, 0);
        QVERIFY(frames[i].duration >= 100);
        total += frames[i].duration;
    }
    QCOMPARE(total + frames.last().duration, 15850 + 3000);
    QVERIFY(frames.size() < exported(QStringLiteral("printer-properties")).size());
    QVERIFY(redNear(at(frames, 1000).image, ellipseExtremes.first()));
}

void TestExport::scaleTwoDrawsEveryPixelTwice()
{
    const QList<Frame> single = exported(QStringLiteral("printer-properties"));
    const QList<Frame> twice
        = exported(QStringLiteral("printer-properties"), { QStringLiteral("--scale"), "2" });
    QCOMPARE(twice.size(), single.size());
    const QPoint target(350, 135);
    const QImage one = at(single, 1000).image;
    const QImage two = at(twice, 1000).image;
    QCOMPARE(two.size(), QSize(1348, 1132));
    // The slide and its outline: each pixel becomes two by two of the same colour.
    const QRect pointer = pointerBounds(PointerShape::Hand, target);
    for (int y = slideOrigin.y(); y < 535; ++y) {
        for (int x = slideOrigin.x(); x < 671; ++x) {
            if (pointer.contains(x, y))
                continue;
            const QRgb pixel = one.pixel(x, y);
            if (two.pixel(2 * x, 2 * y) != pixel || two.pixel(2 * x + 1, 2 * y + 1) != pixel)
                QFAIL(qPrintable(QStringLiteral("pixel %1, %2 differs").arg(x).arg(y)));
        }
    }
    // The pointer is drawn at the finer size, not enlarged: its hot spot is one device pixel.
    QVERIFY(isDark(two.pixel(target * 2)));
    QImage enlarged = one.copy(pointer).scaled(pointer.size() * 2);
    QVERIFY(two.copy(QRect(pointer.topLeft() * 2, pointer.size() * 2)) != enlarged);
}

void TestExport::pngFolderHoldsTheSameFrames()
{
    QCOMPARE(run({ QStringLiteral("--quiet"), QStringLiteral("printer-properties"),
                     QStringLiteral("frames/") })
                 .status,
        0);
    const QDir folder(QDir(m_scratch.path()).filePath(QStringLiteral("frames")));
    QFile timing(folder.filePath(QStringLiteral("timing.txt")));
    QVERIFY(timing.open(QIODevice::ReadOnly | QIODevice::Text));
    const QList<Frame> webp = exported(QStringLiteral("printer-properties"));
    QList<QByteArray> lines = timing.readAll().split('\n');
    QVERIFY(lines.takeFirst().startsWith('#'));
    lines.removeAll(QByteArray());
    QCOMPARE(lines.size(), webp.size());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QList<QByteArray> fields = lines[i].split(' ');
        QCOMPARE(fields.size(), 3);
        QCOMPARE(fields[1].toInt(), webp[i].start);
        QCOMPARE(fields[2].toInt(), webp[i].duration);
        const QImage png(folder.filePath(QString::fromLatin1(fields[0])));
        QVERIFY(png.convertToFormat(QImage::Format_RGB32) == webp[i].image);
    }
    QCOMPARE(folder.entryList(QDir::Files).size(), lines.size() + 1);
}

void TestExport::mp4LastsTheLesson()
{
    const QString ffprobe = QStandardPaths::findExecutable(QStringLiteral("ffprobe"));
    QVERIFY2(!ffprobe.isEmpty(), "ffprobe is not installed (scripts/install-deps.sh --tests)");
    QCOMPARE(run({ QStringLiteral("--quiet"), QStringLiteral("printer-properties"),
                     QStringLiteral("lesson.mp4") })
                 .status,
        0);
    QProcess probe;
    probe.start(ffprobe,
        { QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-select_streams"),
            QStringLiteral("v:0"), QStringLiteral("-show_entries"),
            QStringLiteral("stream=codec_name,width,height,nb_frames:format=duration"),
            QStringLiteral("-of"), QStringLiteral("default=noprint_wrappers=1"),
            QDir(m_scratch.path()).filePath(QStringLiteral("lesson.mp4")) });
    QVERIFY(probe.waitForFinished(30000));
    const QString facts = QString::fromUtf8(probe.readAllStandardOutput());
    QVERIFY2(facts.contains(QStringLiteral("codec_name=h264")), qPrintable(facts));
    // At the default scale of 2.
    QVERIFY2(facts.contains(QStringLiteral("width=1348")), qPrintable(facts));
    QVERIFY2(facts.contains(QStringLiteral("height=1132")), qPrintable(facts));
    // 20 frames a second: the 15.85 s of the lesson and the hold of 3 s are 377 frames.
    QVERIFY2(facts.contains(QStringLiteral("nb_frames=377")), qPrintable(facts));
    QVERIFY2(facts.contains(QStringLiteral("duration=18.85")), qPrintable(facts));
}

QImage TestExport::mp4Frame(const QString &path, const QString &seconds, const QString &filters)
{
    QProcess ffmpeg;
    ffmpeg.setWorkingDirectory(QFileInfo(path).absolutePath());
    QStringList arguments { QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-i"),
        QFileInfo(path).fileName() };
    if (!filters.isEmpty())
        arguments << QStringLiteral("-vf") << filters;
    arguments << QStringLiteral("-ss") << seconds << QStringLiteral("-frames:v")
              << QStringLiteral("1") << QStringLiteral("-f") << QStringLiteral("image2pipe")
              << QStringLiteral("-vcodec") << QStringLiteral("png") << QStringLiteral("-");
    ffmpeg.start(QStandardPaths::findExecutable(QStringLiteral("ffmpeg")), arguments);
    if (!ffmpeg.waitForFinished(60000) || ffmpeg.exitCode() != 0)
        return {};
    return QImage::fromData(ffmpeg.readAllStandardOutput(), "PNG")
        .convertToFormat(QImage::Format_RGB32);
}

// The outlines keep the lessons' red in an MP4 made at its default settings: where the first
// ellipse crosses the top of its box (Printer Properties at 1.2 s), its reddest pixel is red.
void TestExport::mp4KeepsTheOutlineRed()
{
    QCOMPARE(run({ QStringLiteral("--quiet"), QStringLiteral("printer-properties"),
                     QStringLiteral("red.mp4") })
                 .status,
        0);
    const QImage frame = mp4Frame(
        QDir(m_scratch.path()).filePath(QStringLiteral("red.mp4")), QStringLiteral("1.2"));
    QVERIFY(!frame.isNull());
    const int scale = frame.width() / 674;
    const QPoint top = (slideOrigin + QPoint(304, 90)) * scale;
    QRgb reddest = qRgb(255, 255, 255);
    const auto redness
        = [](QRgb pixel) { return qRed(pixel) - std::max(qGreen(pixel), qBlue(pixel)); };
    for (int y = top.y() - 3 * scale; y <= top.y() + 3 * scale; ++y) {
        for (int x = top.x() - 2 * scale; x <= top.x() + 2 * scale; ++x) {
            if (redness(frame.pixel(x, y)) > redness(reddest))
                reddest = frame.pixel(x, y);
        }
    }
    const QString found = QStringLiteral("(%1, %2, %3)")
                              .arg(qRed(reddest))
                              .arg(qGreen(reddest))
                              .arg(qBlue(reddest));
    QVERIFY2(
        qRed(reddest) >= 215 && qGreen(reddest) <= 30 && qBlue(reddest) <= 30, qPrintable(found));
}

// Captions drawn by ffmpeg's subtitles filter in their default style (libass's, as players draw
// them) cover none of the window: the picture is the same with them as without, and they show in
// the band below it. At 8.5 s of Essentials over Print and Preferences, at 16.3 s over OK and
// Cancel, at its end over Back.
void TestExport::mp4CaptionsLeaveThePictureClear()
{
    const QString video = QDir(m_scratch.path()).filePath(QStringLiteral("clear.mp4"));
    QCOMPARE(
        run({ QStringLiteral("--quiet"), QStringLiteral("--captions"), QStringLiteral("--scale"),
                QStringLiteral("1"), QStringLiteral("essentials"), video })
            .status,
        0);
    for (const char *seconds : { "8.5", "16.3", "41" }) {
        const QImage plain = mp4Frame(video, QString::fromLatin1(seconds));
        const QImage captioned
            = mp4Frame(video, QString::fromLatin1(seconds), QStringLiteral("subtitles=clear.mp4"));
        QVERIFY(!plain.isNull() && plain.size() == captioned.size());
        const QRect picture(0, 0, 674, 566);
        QCOMPARE(captioned.copy(picture), plain.copy(picture));
        QVERIFY2(plain.height() > 566, "no room below the picture");
        const QRect band(0, 566, 674, plain.height() - 566);
        QVERIFY2(captioned.copy(band) != plain.copy(band), seconds);
    }
}

QByteArray TestExport::ffTool(const QString &name, const QStringList &arguments)
{
    const QString program = QStandardPaths::findExecutable(name);
    if (program.isEmpty())
        return {};
    QProcess tool;
    tool.start(program, QStringList { QStringLiteral("-v"), QStringLiteral("error") } + arguments);
    if (!tool.waitForFinished(60000) || tool.exitCode() != 0)
        return {};
    return tool.readAllStandardOutput();
}

QByteArray TestExport::mp4Captions(const QString &path)
{
    return ffTool(QStringLiteral("ffmpeg"),
        { QStringLiteral("-i"), path, QStringLiteral("-map"), QStringLiteral("0:s:0"),
            QStringLiteral("-f"), QStringLiteral("webvtt"), QStringLiteral("-") });
}

void TestExport::holdLastsInEveryFormat_data()
{
    QTest::addColumn<QString>("output");
    QTest::newRow("WebP") << "hold.webp";
    QTest::newRow("PNG folder") << "hold/";
    QTest::newRow("MP4") << "hold.mp4";
}

// The last picture keeps the hold asked for: the WebP's last frame lasts it, timing.txt gives it to
// the last frame, and the MP4's video stream lasts the lesson and the hold.
void TestExport::holdLastsInEveryFormat()
{
    QFETCH(QString, output);
    QTemporaryDir work;
    Launch launch;
    launch.folder = work.path();
    const Run result = run({ QStringLiteral("--hold"), QStringLiteral("1.25"),
                               QStringLiteral("printer-properties"), output },
        launch);
    QVERIFY2(result.status == 0, qPrintable(result.err));
    QVERIFY2(
        result.out.startsWith(output + QStringLiteral(": 17.100 s, ")), qPrintable(result.out));
    const QString path = QDir(work.path()).filePath(output);
    if (output.endsWith(QStringLiteral(".webp"))) {
        const QList<Frame> frames = readWebP(path);
        QVERIFY(frames.size() > 2);
        QCOMPARE(frames.last().start, 15850);
        QCOMPARE(frames.last().duration, 1250);
    } else if (output.endsWith(u'/')) {
        QFile timing(QDir(path).filePath(QStringLiteral("timing.txt")));
        QVERIFY(timing.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = timing.readAll().trimmed().split('\n');
        QVERIFY(lines.size() > 2);
        QCOMPARE(lines.last().split(' ').mid(1), QList<QByteArray>({ "15850", "1250" }));
    } else {
        const QByteArray facts = ffTool(QStringLiteral("ffprobe"),
            { QStringLiteral("-select_streams"), QStringLiteral("v:0"),
                QStringLiteral("-show_entries"), QStringLiteral("stream=duration,nb_frames"),
                QStringLiteral("-of"), QStringLiteral("default=noprint_wrappers=1"), path });
        // 20 frames a second: 317 for the lesson, 25 for the hold.
        QCOMPARE(facts, QByteArray("duration=17.100000\nnb_frames=342\n"));
    }
}

void TestExport::captionsFollowTheSteps_data()
{
    QTest::addColumn<QString>("lesson");
    QTest::addColumn<QString>("title");
    for (const Lesson &lesson : lessons) {
        QTest::newRow(lesson.title.data())
            << LessonSteps::toQString(lesson.name) << LessonSteps::toQString(lesson.title);
    }
}

// A lesson's caption file, beside its WebP, is strict WebVTT: one cue for each step's line, or for
// a run of steps too short to read one by one, from the moment the picture changes to the step
// until the next cue at the latest, in order, none over another, all within the file.
void TestExport::captionsFollowTheSteps()
{
    QFETCH(QString, lesson);
    QFETCH(QString, title);
    QTemporaryDir work;
    Launch launch;
    launch.folder = work.path();
    const Run result = run({ QStringLiteral("--quiet"), QStringLiteral("--captions"), lesson,
                               QStringLiteral("captioned.webp") },
        launch);
    QVERIFY2(result.status == 0, qPrintable(result.err));
    QFile file(QDir(work.path()).filePath(QStringLiteral("captioned.vtt")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QString error;
    const auto cues = parseWebVtt(file.readAll(), false, error);
    QVERIFY2(cues, qPrintable(error));
    const QList<Frame> frames
        = readWebP(QDir(work.path()).filePath(QStringLiteral("captioned.webp")));
    const int fileEnd = frames.last().start + frames.last().duration;

    const Lesson &steps = *lessonByTitle(title.toStdString());
    // Essentials' tour of the tabs has steps too short to read one by one: one cue carries it.
    const qsizetype carried = title == QLatin1String("Essentials") ? 5 : 0;
    QCOMPARE(cues->size(), qsizetype(steps.steps.size()) - carried);
    std::size_t step = 0;
    for (qsizetype i = 0; i < cues->size(); ++i, ++step) {
        const ParsedCue &cue = cues->at(i);
        const std::size_t first = step;
        for (const LessonSteps::CaptionRun &run : LessonSteps::captionRuns) {
            if (LessonSteps::toQString(run.lesson) == title && run.firstStep == first) {
                QCOMPARE(cue.text, LessonSteps::toQString(run.line));
                step = run.lastStep;
            }
        }
        if (step == first)
            QCOMPARE(cue.text, LessonSteps::toQString(steps.steps[step].line));
        QCOMPARE(cue.start, int(planOf(steps).stepStarts[qsizetype(first)].count()));
        QVERIFY(cue.end > cue.start);
        QVERIFY(cue.end <= (i + 1 < cues->size() ? cues->at(i + 1).start : fileEnd));
        // The picture changes where the step begins.
        if (i > 0)
            QVERIFY2(at(frames, cue.start - 1).image != at(frames, cue.start).image,
                qPrintable(QStringLiteral("no change at %1 ms").arg(cue.start)));
    }
}

// An MP4 with captions has one subtitle track, labelled English, with the cues a WebP's caption
// file has.
void TestExport::mp4CaptionsAreTheSameCues()
{
    QTemporaryDir work;
    Launch launch;
    launch.folder = work.path();
    for (const QString &output : { QStringLiteral("cues.webp"), QStringLiteral("cues.mp4") }) {
        const Run result = run({ QStringLiteral("--quiet"), QStringLiteral("--captions"),
                                   QStringLiteral("printer-properties"), output },
            launch);
        QVERIFY2(result.status == 0, qPrintable(result.err));
    }
    const QDir folder(work.path());
    QCOMPARE(folder.entryList(QDir::Files | QDir::Hidden),
        QStringList({ QStringLiteral("cues.mp4"), QStringLiteral("cues.vtt"),
            QStringLiteral("cues.webp") }));
    const QString video = folder.filePath(QStringLiteral("cues.mp4"));
    const QByteArray streams = ffTool(QStringLiteral("ffprobe"),
        { QStringLiteral("-show_entries"),
            QStringLiteral("stream=codec_type,codec_name:stream_tags=language"),
            QStringLiteral("-of"), QStringLiteral("csv=p=0"), video });
    QCOMPARE(streams, QByteArray("h264,video,und\nmov_text,subtitle,eng\n"));

    QFile file(folder.filePath(QStringLiteral("cues.vtt")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QString error;
    const auto written = parseWebVtt(file.readAll(), false, error);
    QVERIFY2(written, qPrintable(error));
    const auto inVideo = parseWebVtt(mp4Captions(video), true, error);
    QVERIFY2(inVideo, qPrintable(error));
    QCOMPARE(*inVideo, *written);
}

// In French, asked for or as the user's language: the frames show the French slides where the
// English ones show, and the captions are the French step lines; the subtitle track says French.
void TestExport::frenchShowsTheFrenchSlidesAndLines()
{
    QTranslator french;
    QVERIFY(french.load(QStringLiteral(FOLVANE_TRANSLATIONS "/folvane_fr.qm")));
    QTemporaryDir work;
    Launch launch;
    launch.folder = work.path();
    const Run asked = run(
        { QStringLiteral("--quiet"), QStringLiteral("--captions"), QStringLiteral("--lang"),
            QStringLiteral("fr"), QStringLiteral("printer-properties"), QStringLiteral("fr.webp") },
        launch);
    QVERIFY2(asked.status == 0, qPrintable(asked.err));
    const QList<Frame> english = exported(QStringLiteral("printer-properties"));
    launch.environment.insert(QStringLiteral("LANGUAGE"), QStringLiteral("fr_FR:en"));
    const Run local = run({ QStringLiteral("--quiet"), QStringLiteral("--captions"),
                              QStringLiteral("printer-properties"), QStringLiteral("local.mp4") },
        launch);
    QVERIFY2(local.status == 0, qPrintable(local.err));
    const QDir folder(work.path());

    // Where each step opens its slide, the frame shows the French picture, which differs from the
    // English one, with what the lesson draws over it (the pointer, an outline) as in English.
    const QList<Frame> frames = readWebP(folder.filePath(QStringLiteral("fr.webp")));
    const Lesson &steps = *lessonByTitle("Printer Properties");
    const QDir programFolder = QFileInfo(QStringLiteral(FOLVANE_EXPORTER_PROGRAM)).dir();
    const auto differing = [](const QImage &a, const QImage &b) {
        int count = 0;
        for (int y = 0; y < b.height(); ++y)
            for (int x = 0; x < b.width(); ++x)
                count += a.pixel(x, y) != b.pixel(x, y);
        return count;
    };
    for (std::size_t i = 0; i < steps.steps.size(); ++i) {
        const QString name = LessonSteps::toQString(steps.steps[i].slide);
        const int startMs = int(planOf(steps).stepStarts[qsizetype(i)].count());
        const QImage shown = at(frames, startMs).image.copy(QRect(slideOrigin, QSize(668, 533)));
        const QImage frenchSlide = QImage(programFolder.filePath(QStringLiteral("fr/") + name))
                                       .convertToFormat(QImage::Format_RGB32);
        QVERIFY2(!frenchSlide.isNull(), qPrintable(name));
        const int offFrench = differing(shown, frenchSlide);
        const int offEnglish = differing(shown, slide(name));
        const int drawnOver = differing(
            at(english, startMs).image.copy(QRect(slideOrigin, QSize(668, 533))), slide(name));
        // The pointer's smoothed edges blend with the picture beneath.
        QVERIFY2(offFrench <= drawnOver + 50 && offEnglish > drawnOver + 1000,
            qPrintable(QStringLiteral("%1 at %2 ms: %3 pixels off the French slide, %4 off the "
                                      "English one, %5 drawn over the English one")
                           .arg(name)
                           .arg(startMs)
                           .arg(offFrench)
                           .arg(offEnglish)
                           .arg(drawnOver)));
    }

    // The captions, beside the WebP and in the MP4 of the French user, are the French lines.
    QFile file(folder.filePath(QStringLiteral("fr.vtt")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QString error;
    const auto cues = parseWebVtt(file.readAll(), false, error);
    QVERIFY2(cues, qPrintable(error));
    QCOMPARE(cues->size(), qsizetype(steps.steps.size()));
    for (qsizetype i = 0; i < cues->size(); ++i) {
        const QString english = LessonSteps::toQString(steps.steps[std::size_t(i)].line);
        const QString line = french.translate("LessonSteps", english.toUtf8().constData());
        QVERIFY2(!line.isEmpty() && line != english, qPrintable(english));
        QCOMPARE(cues->at(i).text, line);
    }
    const QString video = folder.filePath(QStringLiteral("local.mp4"));
    const auto inVideo = parseWebVtt(mp4Captions(video), true, error);
    QVERIFY2(inVideo, qPrintable(error));
    QCOMPARE(*inVideo, *cues);
    const QByteArray streams = ffTool(QStringLiteral("ffprobe"),
        { QStringLiteral("-show_entries"), QStringLiteral("stream=codec_type:stream_tags=language"),
            QStringLiteral("-of"), QStringLiteral("csv=p=0"), video });
    QCOMPARE(streams, QByteArray("video,und\nsubtitle,fra\n"));
}

// A narrated MP4 has one English AAC track as long as its video. Each line sounds from its step's
// start; after a line has been said (its caption then ends), nothing sounds until the next one.
void TestExport::narrationSpeaksEachLineWithItsStep()
{
    QTemporaryDir work;
    Launch launch;
    launch.folder = work.path();
    const Run result = run({ QStringLiteral("--captions"), QStringLiteral("--narrate"),
                               QStringLiteral("printer-properties"), QStringLiteral("spoken.mp4") },
        launch);
    QVERIFY2(result.status == 0, qPrintable(result.err));
    // Every line fits its step here.
    const QRegularExpression summary(QStringLiteral(
        "^spoken\\.mp4: 18\\.850 s, \\d+\\.\\d\\d MB\nNo step lengthened for the voice\\.\n$"));
    QVERIFY2(summary.match(result.out).hasMatch(), qPrintable(result.out));
    const QString video = QDir(work.path()).filePath(QStringLiteral("spoken.mp4"));
    const QList<QByteArray> streams = ffTool(QStringLiteral("ffprobe"),
        { QStringLiteral("-show_entries"),
            QStringLiteral("stream=codec_type,codec_name,duration:stream_tags=language"),
            QStringLiteral("-of"), QStringLiteral("csv=p=0"), video })
                                          .trimmed()
                                          .split('\n');
    QCOMPARE(streams.size(), 3);
    QCOMPARE(streams[0], QByteArray("h264,video,18.850000,und"));
    QVERIFY2(streams[1].startsWith("aac,audio,18.8") && streams[1].endsWith(",eng"),
        streams[1].constData());
    const double audioLength = streams[1].split(',')[2].toDouble();
    QVERIFY2(qAbs(audioLength - 18.85) <= 0.05, streams[1].constData());
    QVERIFY(streams[2].startsWith("mov_text,subtitle,"));

    QString error;
    const auto cues = parseWebVtt(mp4Captions(video), true, error);
    QVERIFY2(cues, qPrintable(error));
    QCOMPARE(cues->size(), 5);
    constexpr int rate = 22050;
    const QByteArray samples = ffTool(QStringLiteral("ffmpeg"),
        { QStringLiteral("-i"), video, QStringLiteral("-map"), QStringLiteral("0:a:0"),
            QStringLiteral("-ac"), QStringLiteral("1"), QStringLiteral("-ar"),
            QString::number(rate), QStringLiteral("-f"), QStringLiteral("s16le"),
            QStringLiteral("-") });
    QVERIFY(qAbs(samples.size() / 2 - 18850 * rate / 1000) < rate / 10);
    for (qsizetype i = 0; i < cues->size(); ++i) {
        const ParsedCue &cue = cues->at(i);
        const double start = rms(samples, rate, cue.start, cue.start + 250);
        QVERIFY2(start > 500,
            qPrintable(QStringLiteral("line %1 starts at %2 RMS").arg(i + 1).arg(start)));
        const int next = i + 1 < cues->size() ? cues->at(i + 1).start : 18850;
        if (next - cue.end >= 150) {
            const double between = rms(samples, rate, cue.end + 50, next - 20);
            QVERIFY2(between < 30,
                qPrintable(QStringLiteral("after line %1: %2 RMS").arg(i + 1).arg(between)));
        }
    }
}

// Where a line is longer than its step, the step's last picture stays until the voice has said
// it: every later step, its caption and its line come that much later, and the last line of the
// output tells by how much. At 4 frames a second, each step falls on a frame.
void TestExport::narrationWaitsForALongLine()
{
    QTemporaryDir work;
    Launch launch;
    launch.folder = work.path();
    const Run result = run(
        { QStringLiteral("--fps"), QStringLiteral("4"), QStringLiteral("--captions"),
            QStringLiteral("--narrate"), QStringLiteral("essentials"), QStringLiteral("long.mp4") },
        launch);
    QVERIFY2(result.status == 0, qPrintable(result.err));
    const QStringList lines = result.out.trimmed().split(u'\n');
    QCOMPARE(lines.size(), 2);
    const QRegularExpression told(QStringLiteral("^Lengthened for the voice: (.*)\\.$"));
    const QRegularExpressionMatch match = told.match(lines[1]);
    QVERIFY2(match.hasMatch(), qPrintable(lines[1]));
    QMap<int, int> lengthened; // step (from 1), ms
    const QRegularExpression each(QStringLiteral("^step (\\d+) by (\\d+)\\.(\\d{3}) s$"));
    for (const QString &part : match.captured(1).split(QStringLiteral(", "))) {
        const QRegularExpressionMatch step = each.match(part);
        QVERIFY2(step.hasMatch(), qPrintable(part));
        lengthened.insert(
            step.captured(1).toInt(), step.captured(2).toInt() * 1000 + step.captured(3).toInt());
    }
    // "Security tab." cannot be said in its 0.6 s.
    QVERIFY(lengthened.contains(9));

    const QString video = QDir(work.path()).filePath(QStringLiteral("long.mp4"));
    QString error;
    const auto cues = parseWebVtt(mp4Captions(video), true, error);
    QVERIFY2(cues, qPrintable(error));
    const QList<std::chrono::milliseconds> &starts = planOf(*lessonByName("essentials")).stepStarts;
    QCOMPARE(cues->size(), starts.size());
    int later = 0;
    for (qsizetype i = 0; i < cues->size(); ++i) {
        const int onFrame = int(starts[i].count() + 249) / 250 * 250;
        QCOMPARE(cues->at(i).start, onFrame + later);
        later += lengthened.value(int(i) + 1);
    }
    // 39.85 s of lesson on 4 frames a second end at 40 s; the hold and the lengthenings follow.
    const QByteArray length = ffTool(QStringLiteral("ffprobe"),
        { QStringLiteral("-select_streams"), QStringLiteral("v:0"), QStringLiteral("-show_entries"),
            QStringLiteral("stream=duration"), QStringLiteral("-of"), QStringLiteral("csv=p=0"),
            video });
    QCOMPARE(qRound(length.trimmed().toDouble() * 1000), 43000 + later);
}

void TestExport::missingVoiceLeavesNothing_data()
{
    QTest::addColumn<bool>("withSoundData");
    QTest::addColumn<QString>("reason");
    QTest::newRow("no synthesizer data") << false << "No such file or directory";
    QTest::newRow("no English voice") << true << "The specified espeak-ng voice does not exist";
}

// A synthesizer without the export's voice: one line, status 1, and nothing left behind, also
// none of the files that wait for ffmpeg.
void TestExport::missingVoiceLeavesNothing()
{
    QFETCH(bool, withSoundData);
    QFETCH(QString, reason);
    QTemporaryDir data;
    QTemporaryDir temporary;
    if (withSoundData) {
        // The synthesizer's sounds without its voices and dictionaries.
        const QDir installed(QStringLiteral("/usr/lib/%1/espeak-ng-data")
                                 .arg(QDir(QStringLiteral("/usr/lib"))
                                          .entryList({ QStringLiteral("*-linux-gnu") })
                                          .value(0)));
        QVERIFY2(installed.exists(QStringLiteral("phontab")), qPrintable(installed.path()));
        QVERIFY(QDir(data.path()).mkdir(QStringLiteral("espeak-ng-data")));
        for (const QString &name : installed.entryList(
                 { QStringLiteral("phon*"), QStringLiteral("intonations") }, QDir::Files))
            QVERIFY(QFile::copy(installed.filePath(name),
                QDir(data.path()).filePath(QStringLiteral("espeak-ng-data/") + name)));
    }
    Launch launch;
    launch.environment.insert(QStringLiteral("ESPEAK_DATA_PATH"), data.path());
    launch.environment.insert(QStringLiteral("TMPDIR"), temporary.path());
    expectFailure({ QStringLiteral("--captions"), QStringLiteral("--narrate"),
                      QStringLiteral("printer-properties"), QStringLiteral("voice.mp4") },
        1,
        QRegularExpression::escape(
            QStringLiteral("cannot narrate: the speech synthesizer has no English voice (en): ")
            + reason + u'\n'),
        launch);
    QVERIFY(QDir(temporary.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
}

namespace {

// The synthesizer's data as installed.
QDir installedSpeechData()
{
    return QDir(QStringLiteral("/usr/lib/%1/espeak-ng-data")
                    .arg(QDir(QStringLiteral("/usr/lib"))
                             .entryList({ QStringLiteral("*-linux-gnu") })
                             .value(0)));
}

} // namespace

void TestExport::damagedVoiceLeavesNothing_data()
{
    QTest::addColumn<QString>("file"); // of the synthesizer's data
    QTest::addColumn<int>("keptPart"); // of it, in tenths; -1: none
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("mayFinish");
    const QString silent = QStringLiteral(
        "cannot narrate \"[^\"]+\": the speech synthesizer's English voice \\(en\\) says "
        "nothing \\(the synthesizer said: Can't read dictionary file: '[^']+/en_dict'\\)\n");
    QTest::newRow("no English dictionary") << "en_dict" << -1 << silent << false;
    QTest::newRow("an empty English dictionary") << "en_dict" << 0 << silent << false;
    // The synthesizer reads a file cut short past its end, so what it does depends on what lies
    // there: mostly it crashes, sometimes it speaks garbled words. Either way, one line of ours and
    // nothing left, or a whole video.
    for (const char *file : { "phondata", "phonindex", "phontab" }) {
        QTest::addRow("%s cut to a tenth", file)
            << file << 1 << QStringLiteral("cannot narrate[^\n]*\n") << true;
    }
}

// A synthesizer whose data is damaged: the export fails with one line of its own, which carries
// what the synthesizer printed (none of it printed besides, even with --quiet), and leaves
// nothing, in the output's folder nor in the temporary one.
void TestExport::damagedVoiceLeavesNothing()
{
    QFETCH(QString, file);
    QFETCH(int, keptPart);
    QFETCH(QString, message);
    QFETCH(bool, mayFinish);
    QTemporaryDir data;
    QTemporaryDir temporary;
    QTemporaryDir work;
    const QDir installed = installedSpeechData();
    QVERIFY2(installed.exists(file), qPrintable(installed.filePath(file)));
    const QDir copy(data.filePath(QStringLiteral("espeak-ng-data")));
    QVERIFY(QProcess::execute(
                QStringLiteral("cp"), { QStringLiteral("-r"), installed.path(), copy.path() })
        == 0);
    QFile damaged(copy.filePath(file));
    if (keptPart < 0) {
        QVERIFY(damaged.remove());
    } else {
        QVERIFY(damaged.resize(damaged.size() * keptPart / 10));
    }
    Launch launch;
    launch.folder = work.path();
    launch.environment.insert(QStringLiteral("ESPEAK_DATA_PATH"), data.path());
    launch.environment.insert(QStringLiteral("TMPDIR"), temporary.path());
    // Without a session's runtime folder the synthesizer's sound system makes one of its own in
    // the export's scratch folder.
    launch.environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), QString());
    const Run voice = run({ QStringLiteral("--quiet"), QStringLiteral("--narrate"),
                              QStringLiteral("--fps"), QStringLiteral("1"),
                              QStringLiteral("printer-properties"), QStringLiteral("voice.mp4") },
        launch);
    const QStringList left
        = QDir(work.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    if (mayFinish && voice.status == 0) {
        QVERIFY2(voice.err.isEmpty(), qPrintable(voice.err));
        QCOMPARE(left, QStringList { QStringLiteral("voice.mp4") });
        const QByteArray streams = ffTool(QStringLiteral("ffprobe"),
            { QStringLiteral("-show_entries"), QStringLiteral("stream=codec_type"),
                QStringLiteral("-of"), QStringLiteral("csv=p=0"),
                work.filePath(QStringLiteral("voice.mp4")) });
        QCOMPARE(streams, QByteArray("video\naudio\n"));
    } else {
        QCOMPARE(voice.status, 1);
        QCOMPARE(voice.err.count(u'\n'), 1);
        const QRegularExpression line(QStringLiteral("^folvane-lesson-export: ") + message);
        QVERIFY2(line.match(voice.err).hasMatch(), qPrintable(voice.err));
        QVERIFY(voice.out.isEmpty());
        QVERIFY2(left.isEmpty(), qPrintable(left.join(u' ')));
    }
    QVERIFY(QDir(temporary.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
}

void TestExport::missingFfmpegIsNamed()
{
    QTemporaryDir emptyPath;
    QTemporaryDir output;
    Launch launch;
    launch.environment.insert(QStringLiteral("PATH"), emptyPath.path());
    const Run result
        = run({ QStringLiteral("essentials"), QDir(output.path()).filePath("lesson.mp4") }, launch);
    QCOMPARE(result.status, 1);
    QCOMPARE(result.err.count(u'\n'), 1);
    QVERIFY2(
        result.err.contains(QStringLiteral("\"ffmpeg\" is not installed")), qPrintable(result.err));
    QVERIFY(QDir(output.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
}

// Without its slides beside it, the exporter reports the lesson's own error and writes nothing.
void TestExport::missingSlideStopsTheExport()
{
    QTemporaryDir alone;
    const QString program = QDir(alone.path()).filePath(QStringLiteral("folvane-lesson-export"));
    QVERIFY(QFile::copy(QStringLiteral(FOLVANE_EXPORTER_PROGRAM), program));
    Launch launch;
    launch.program = program;
    const Run result = run({ QStringLiteral("essentials"),
                               QDir(alone.path()).filePath(QStringLiteral("lesson.webp")) },
        launch);
    QCOMPARE(result.status, 1);
    QCOMPARE(result.err.count(u'\n'), 1);
    QVERIFY2(result.err.contains(QStringLiteral("Cannot open file")), qPrintable(result.err));
    QCOMPARE(QDir(alone.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
        QStringList(QStringLiteral("folvane-lesson-export")));
}

// A session that names a display platform for every Qt program does not put the lesson on its
// screen (nor take over its pointer): here that display does not even exist.
void TestExport::drawsOffscreenWhateverTheSessionNames()
{
    const QList<Frame> reference = exported(QStringLiteral("printer-properties"));
    QVERIFY(!reference.isEmpty());
    const auto restore = [](const char *name, const QByteArray &value, bool wasSet) {
        if (wasSet)
            qputenv(name, value);
        else
            qunsetenv(name);
    };
    const bool platformSet = qEnvironmentVariableIsSet("QT_QPA_PLATFORM");
    const bool displaySet = qEnvironmentVariableIsSet("DISPLAY");
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM"), display = qgetenv("DISPLAY");
    qputenv("QT_QPA_PLATFORM", "xcb");
    qputenv("DISPLAY", ":4095");
    QTemporaryDir output;
    const QString file = QDir(output.path()).filePath(QStringLiteral("lesson.webp"));
    const Run result
        = run({ QStringLiteral("--quiet"), QStringLiteral("printer-properties"), file });
    restore("QT_QPA_PLATFORM", platform, platformSet);
    restore("DISPLAY", display, displaySet);
    QVERIFY2(result.status == 0, qPrintable(result.err));
    QCOMPARE(readWebP(file).size(), reference.size());
}

void TestExport::badCommandLines_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");
    QTest::newRow("nothing") << QStringList() << 2 << "expected a LESSON and an OUTPUT";
    QTest::newRow("no output") << QStringList { "essentials" } << 2
                               << "expected a LESSON and an OUTPUT";
    QTest::newRow("unknown lesson")
        << QStringList { "basics", "out.webp" } << 2 << "unknown lesson \"basics\"";
    QTest::newRow("unknown format") << QStringList { "essentials",
        "out.gif" } << 2 << "OUTPUT \"out.gif\" must end in .webp, .mp4, .html, .zip or /";
    QTest::newRow("unknown option") << QStringList { "--speed", "2", "essentials", "out.webp" } << 2
                                    << "Unknown option 'speed'";
    QTest::newRow("no frame rate") << QStringList { "--fps", "0", "essentials", "out.webp" } << 2
                                   << "--fps takes a whole number from 1 to 1000";
    QTest::newRow("fractional scale") << QStringList { "--scale", "1.5", "essentials", "out.webp" }
                                      << 2 << "--scale takes a whole number from 1 to 4";
    QTest::newRow("quality above 100") << QStringList { "--quality", "101", "essentials",
        "out.webp" } << 2 << "--quality takes a whole number from 0 to 100";
    QTest::newRow("quality of PNG frames") << QStringList { "--quality", "80", "essentials",
        "out/" } << 2 << "--quality applies to WebP output only";
    for (const char *hold : { "0", "0.0", "-1", "60.001", "1,5", "1.2345", "a" }) {
        QTest::addRow("hold of %s", hold) << QStringList { "--hold", hold, "essentials",
            "out.webp" } << 2 << "--hold takes seconds above 0 and at most 60, to the millisecond";
    }
    QTest::newRow("unknown language") << QStringList { "--lang", "xx", "essentials", "out.webp" }
                                      << 2 << "no language \"xx\" here: choose one of en de";
    QTest::newRow("a path for a language") << QStringList { "--lang", "../de", "essentials",
        "out.webp" } << 2 << "--lang takes a language's code, such as de";
    QTest::newRow("narrated WebP") << QStringList { "--narrate", "essentials", "out.webp" } << 2
                                   << "--narrate applies to MP4 output only";
    QTest::newRow("narrated PNG frames") << QStringList { "--narrate", "essentials", "out/" } << 2
                                         << "--narrate applies to MP4 output only";
    QTest::newRow("narrated web page") << QStringList { "--narrate", "essentials", "out.html" } << 2
                                       << "--narrate applies to MP4 output only";
    QTest::newRow("frame rate of a web page") << QStringList { "--fps", "20", "essentials",
        "out.html" } << 2 << "--fps does not apply to a web page";
    QTest::newRow("SCORM edition of a web page") << QStringList { "--scorm", "2004", "essentials",
        "out.html" } << 2 << "--scorm applies to a SCORM package (OUTPUT ending in .zip) only";
    for (const char *edition : { "2", "1.3", "2004.4", "" }) {
        QTest::addRow("SCORM edition \"%s\"", edition) << QStringList { "--scorm", edition,
            "essentials", "out.zip" } << 2 << "--scorm takes 1.2 or 2004";
    }
    QTest::newRow("frame rate of a SCORM package") << QStringList { "--fps", "20", "essentials",
        "out.zip" } << 2 << "--fps does not apply to a web page";
    // An output that cannot be written, in each format, fails before the lesson plays (the
    // checks themselves, case by case: tst_staged_output).
    QTest::newRow("web page into a folder that does not exist") << QStringList { "essentials",
        "missing/out.html" } << 1 << "cannot write \"missing/out.html\": No such file or directory";
    QTest::newRow("captions over a folder") << QStringList { "--captions", "essentials", "taken/" }
                                            << 1 << "cannot write \"taken.vtt\": it is a folder";
    QTest::newRow("folder that does not exist") << QStringList { "essentials",
        "missing/out.webp" } << 1 << "cannot write \"missing/out.webp\": No such file or directory";
    QTest::newRow("frames into a full folder") << QStringList { "essentials",
        "taken.webp/" } << 1 << "cannot write \"taken.webp/\": the folder exists and is not empty";
    QTest::newRow("video into a folder that does not exist") << QStringList { "essentials",
        "missing/out.mp4" } << 1 << "cannot write \"missing/out.mp4\": No such file or directory";
}

void TestExport::badCommandLines()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, message);
    expectFailure(arguments, status, QRegularExpression::escape(message));
}

void TestExport::outputsThatAreOneFileAreRefused_data()
{
    QTest::addColumn<QString>("output");
    QTest::addColumn<QStringList>("files"); // each "name" (a file with its name for content)
                                            // or "name -> target" (a symbolic link)
    QTest::addColumn<QString>("message");
    const QString same = QStringLiteral("cannot write \"lesson.vtt\": it is the same file as "
                                        "\"lesson.webp\"");
    // The other ways, and the frames' folder that nothing can lie in: tst_staged_output.
    QTest::newRow("captions linked to the video")
        << "lesson.webp" << QStringList { "lesson.webp", "lesson.vtt -> lesson.webp" } << same;
}

// An export whose two outputs would be one file, so that the captions would replace the video
// or the video the captions, is refused before the lesson plays, both files as they were.
void TestExport::outputsThatAreOneFileAreRefused()
{
    QFETCH(QString, output);
    QFETCH(QStringList, files);
    QFETCH(QString, message);
    QTemporaryDir work;
    const QDir folder(work.path());
    for (const QString &entry : files) {
        const QStringList link = entry.split(QStringLiteral(" -> "));
        folder.mkpath(QFileInfo(entry).path());
        if (link.size() == 2) {
            QVERIFY(QFile::link(link[1], folder.filePath(link[0])));
        } else {
            QFile file(folder.filePath(entry));
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(entry.toUtf8()) > 0);
        }
    }
    const auto contents = [&] {
        QStringList entries;
        QDirIterator each(work.path(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
            QDirIterator::Subdirectories);
        while (each.hasNext()) {
            const QFileInfo entry(each.next());
            QFile file(entry.filePath());
            const QByteArray content
                = entry.isFile() && file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
            entries.append(folder.relativeFilePath(entry.filePath()) + u' ' + entry.symLinkTarget()
                + u' ' + QString::fromUtf8(content));
        }
        entries.sort();
        return entries;
    };
    const QStringList before = contents();
    Launch launch;
    launch.folder = work.path();
    const Run result = run({ QStringLiteral("--captions"), QStringLiteral("--fps"),
                               QStringLiteral("1"), QStringLiteral("printer-properties"), output },
        launch);
    QCOMPARE(result.status, 1);
    QCOMPARE(result.err, QStringLiteral("folvane-lesson-export: %1\n").arg(message));
    QCOMPARE(result.out, QString());
    QCOMPARE(contents(), before);
}

void TestExport::temporaryFolders_data()
{
    QTest::addColumn<QString>("folder"); // TMPDIR; "%1" stands for the working folder
    QTest::addColumn<bool>("runtimeFolder"); // XDG_RUNTIME_DIR set
    QTest::addColumn<QString>("message"); // the one line of a failure; empty: none
    QTest::newRow("empty: the system's") << "" << true << "";
    // With the session's runtime folder, the tracks go to ffmpeg without one.
    QTest::newRow("relative and missing, not needed") << "missing" << true << "";
    QTest::newRow("no runtime folder: the export's own, removed") << "%1/scratch" << false << "";
    QTest::newRow("no runtime folder, relative: from the working folder")
        << "scratch" << false << "";
    QTest::newRow("no runtime folder, relative and missing")
        << "missing" << false
        << "cannot make a temporary folder in \"%1/missing\": No such file or directory";
    QTest::newRow("no runtime folder, and a file for a temporary folder")
        << "%1/file" << false << "cannot make a temporary folder in \"%1/file\": Not a directory";
}

// The temporary folder as the system names it ($TMPDIR, /tmp when it is empty), taken from the
// working folder where it is relative and named from the root, stands in for a runtime folder the
// session does not have; the export leaves nothing in it, and needs none otherwise, even for a
// captioned MP4's tracks. With --quiet, a failure is its one line alone.
void TestExport::temporaryFolders()
{
    QFETCH(QString, folder);
    QFETCH(bool, runtimeFolder);
    QFETCH(QString, message);
    QTemporaryDir work;
    const QDir working(work.path());
    QVERIFY(working.mkdir(QStringLiteral("scratch")) && working.mkdir(QStringLiteral("out")));
    QFile file(working.filePath(QStringLiteral("file")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    Launch launch;
    launch.folder = work.path();
    launch.environment.insert(QStringLiteral("TMPDIR"),
        folder.contains(QStringLiteral("%1")) ? folder.arg(work.path()) : folder);
    if (!runtimeFolder)
        launch.environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), QString());
    const Run result
        = run({ QStringLiteral("--quiet"), QStringLiteral("--captions"), QStringLiteral("--fps"),
                  QStringLiteral("1"), QStringLiteral("printer-properties"),
                  QStringLiteral("out/lesson.mp4") },
            launch);
    if (message.isEmpty()) {
        QVERIFY2(result.status == 0, qPrintable(result.err));
        QCOMPARE(result.err, QString());
        QVERIFY(QFileInfo(working.filePath(QStringLiteral("out/lesson.mp4"))).size() > 0);
    } else {
        QCOMPARE(result.status, 1);
        QCOMPARE(result.err,
            QStringLiteral("folvane-lesson-export: %1\n").arg(message.arg(work.path())));
        QVERIFY(QDir(working.filePath(QStringLiteral("out"))).isEmpty());
    }
    QCOMPARE(QDir(working.filePath(QStringLiteral("scratch")))
                 .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
        QStringList());
}

// Without --lang, a language whose translation cannot be read is passed over for the next one
// the user speaks, as the tutorial does: here German, cut short, for French.
void TestExport::damagedTranslationIsPassedOver()
{
    QTemporaryDir work;
    const QDir copy(work.path());
    const QDir built = QFileInfo(QStringLiteral(FOLVANE_EXPORTER_PROGRAM)).dir();
    const QString program = copy.filePath(QStringLiteral("folvane-lesson-export"));
    QVERIFY(QFile::copy(QStringLiteral(FOLVANE_EXPORTER_PROGRAM), program));
    for (const QString &entry : built.entryList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        if (entry != QLatin1String("folvane-lesson-export")
            && entry != QLatin1String("translations"))
            QVERIFY(QFile::link(built.filePath(entry), copy.filePath(entry)));
    }
    QVERIFY(copy.mkdir(QStringLiteral("translations")));
    for (const QString &code : { QStringLiteral("de"), QStringLiteral("fr") }) {
        const QString name = QStringLiteral("translations/folvane_%1.qm").arg(code);
        QVERIFY(QFile::copy(built.filePath(name), copy.filePath(name)));
    }
    QFile german(copy.filePath(QStringLiteral("translations/folvane_de.qm")));
    QVERIFY(german.resize(8));

    Launch launch;
    launch.program = program;
    launch.folder = work.path();
    launch.environment.insert(QStringLiteral("LANGUAGE"), QStringLiteral("de:fr"));
    const Run result
        = run({ QStringLiteral("--quiet"), QStringLiteral("--captions"), QStringLiteral("--fps"),
                  QStringLiteral("1"), QStringLiteral("printer-properties"),
                  QStringLiteral("lesson.webp") },
            launch);
    QVERIFY2(result.status == 0, qPrintable(result.err));
    QFile captions(copy.filePath(QStringLiteral("lesson.vtt")));
    QVERIFY(captions.open(QIODevice::ReadOnly));
    QString error;
    const auto cues = parseWebVtt(captions.readAll(), false, error);
    QVERIFY2(cues && !cues->isEmpty(), qPrintable(error));
    QTranslator french;
    QVERIFY(french.load(QStringLiteral(FOLVANE_TRANSLATIONS "/folvane_fr.qm")));
    const Lesson &steps = *lessonByTitle("Printer Properties");
    QCOMPARE(cues->first().text,
        french.translate(
            "LessonSteps", LessonSteps::toQString(steps.steps.front().line).toUtf8().constData()));
}

void TestExport::fullDiskLeavesNothing_data()
{
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("message");
    QTest::newRow("WebP") << "out.webp"
                          << "cannot write \"out\\.webp\": File too large\n";
    // Frames are written side by side: the first to fail may be any of them.
    QTest::newRow("PNG folder") << "out/"
                                << "cannot write \"out/frame-\\d{5}\\.png\": File too large\n";
    QTest::newRow("web page") << "out.html"
                              << "cannot write \"out\\.html\": File too large\n";
}

// A disk that fills up while the frames are written: the system's reason, and no half-written
// output under the output's name nor beside it.
void TestExport::fullDiskLeavesNothing()
{
    QFETCH(QString, output);
    QFETCH(QString, message);
    Launch launch;
    launch.inChild = [] {
        constexpr rlim_t fileSizeLimit = 16 * 1024;
        const rlimit limit { fileSizeLimit, fileSizeLimit };
        setrlimit(RLIMIT_FSIZE, &limit);
        // A write past the limit fails with EFBIG, as on a full disk, instead of a signal.
        signal(SIGXFSZ, SIG_IGN);
    };
    expectFailure({ QStringLiteral("printer-properties"), output }, 1, message, launch);
}

namespace {

// A program named ffmpeg in a fresh folder, running `script` with sh; the folder, for PATH
// before the system's.
QString fakeFfmpeg(const QTemporaryDir &folder, const QByteArray &script)
{
    QFile program(QDir(folder.path()).filePath(QStringLiteral("ffmpeg")));
    if (!program.open(QIODevice::WriteOnly) || program.write("#!/bin/sh\n" + script + "\n") < 0)
        return {};
    program.close();
    program.setPermissions(
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return folder.path() + QStringLiteral(":/usr/bin:/bin");
}

// The process `pid` has ended (a zombie waiting for its parent counts as ended).
bool ended(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return true;
    const QByteArray line = status.readAll();
    return line.mid(line.lastIndexOf(')') + 2, 1) == "Z";
}

} // namespace

void TestExport::ffmpegFailuresLeaveNothing_data()
{
    QTest::addColumn<QByteArray>("script");
    QTest::addColumn<QString>("message");
    const QByteArray output = R"sh(eval "out=\${$#}"; out=${out#file:}; )sh";
    QTest::newRow("writes nothing, ends well")
        << QByteArray("cat > /dev/null; exit 0")
        << "cannot write \"lesson.mp4\": ffmpeg ended without a whole video \\(0 bytes";
    QTest::newRow("index cut short, ends well")
        << output
            + R"sh(cat > /dev/null; printf '\000\000\000\030ftypisom\000\000\002\000isommp41\000\000\020\000mdat' > "$out")sh"
        << "cannot write \"lesson.mp4\": ffmpeg ended without a whole video \\(32 bytes";
    QTest::newRow("fewer frames than given") << QByteArray(
        R"sh(eval "out=\${$#}"; n=$(($# - 1)); i=0; for a; do i=$((i + 1)); [ $i -le $n ] && set -- "$@" "$a"; done; shift $(($n + 1)); exec /usr/bin/ffmpeg "$@" -vf "select=lt(n\,5)" "$out")sh")
                                             << "cannot write \"lesson.mp4\": ffmpeg's video holds "
                                                "5 of the 19 frames\n";
    QTest::newRow("fails midway") << QByteArray(
        R"sh(head -c 3000000 > /dev/null; echo 'a first line' >&2; echo 'Error writing trailer: No space left on device' >&2; exit 1)sh")
                                  << "cannot write \"lesson.mp4\": Error writing trailer: No space "
                                     "left on device\n";
    QTest::newRow("floods its error output, then fails") << QByteArray(
        R"sh(cat > /dev/null; yes 'a line of noise' | head -n 300000 >&2; echo 'the last words' >&2; exit 1)sh")
                                                         << "cannot write \"lesson.mp4\": the last "
                                                            "words\n";
    QTest::newRow("crashes midway") << QByteArray("head -c 3000000 > /dev/null; kill -SEGV $$")
                                    << "cannot write \"lesson.mp4\": ffmpeg crashed\n";
}

// However ffmpeg fails, also with status 0, the export fails with one line and leaves nothing.
void TestExport::ffmpegFailuresLeaveNothing()
{
    QFETCH(QByteArray, script);
    QFETCH(QString, message);
    QTemporaryDir programs;
    Launch launch;
    launch.environment.insert(QStringLiteral("PATH"), fakeFfmpeg(programs, script));
    expectFailure({ QStringLiteral("--fps"), QStringLiteral("1"),
                      QStringLiteral("printer-properties"), QStringLiteral("lesson.mp4") },
        1, message, launch);
}

// ffmpeg's error output is read as it comes and only its end kept: 200 MB of it leave the
// exporter's peak memory where one line leaves it. The last line tells that peak.
void TestExport::ffmpegErrorFloodTakesNoMemory()
{
#ifdef __SANITIZE_ADDRESS__
    QSKIP(
        "The address sanitizer keeps freed memory aside, so a peak tells nothing of what is held");
#endif
    QList<qint64> peaks;
    for (const QByteArray &noise : { QByteArray("1"), QByteArray("200000000") }) {
        QTemporaryDir programs;
        Launch launch;
        launch.environment.insert(QStringLiteral("PATH"),
            fakeFfmpeg(programs,
                "cat > /dev/null; yes 'a line of noise' | head -c " + noise
                    + " >&2; echo >&2; grep VmHWM /proc/$PPID/status >&2; exit 1"));
        const Run result
            = run({ QStringLiteral("--fps"), QStringLiteral("1"),
                      QStringLiteral("printer-properties"), QStringLiteral("flood.mp4") },
                launch);
        QCOMPARE(result.status, 1);
        const QRegularExpressionMatch peak
            = QRegularExpression(QStringLiteral(": VmHWM:\\s+(\\d+) kB\n$")).match(result.err);
        QVERIFY2(peak.hasMatch(), qPrintable(result.err));
        peaks.append(peak.captured(1).toLongLong());
    }
    QVERIFY2(peaks.last() < peaks.first() + 20000,
        qPrintable(QStringLiteral("%1 kB against %2 kB").arg(peaks.last()).arg(peaks.first())));
}

void TestExport::interruptionsLeaveNothing_data()
{
    QTest::addColumn<int>("signal");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QStringList>("options");
    // A row per format, each signal once (every signal with every kind of output, and the
    // scratch folder: tst_staged_output).
    QTest::newRow("SIGHUP during an MP4") << int(SIGHUP) << "lesson.mp4" << QStringList();
    // Also the caption file beside the frames, and the files of the tracks that wait for ffmpeg.
    QTest::newRow("SIGINT during captioned PNG frames")
        << SIGINT << "frames/" << QStringList { "--captions" };
    QTest::newRow("SIGTERM during a captioned, narrated MP4")
        << SIGTERM << "lesson.mp4" << QStringList { "--captions", "--narrate" };
}

// An export ended by a signal removes its partial output and its temporary files and ends
// ffmpeg, here one that takes no frames and never ends by itself.
void TestExport::interruptionsLeaveNothing()
{
    QFETCH(int, signal);
    QFETCH(QString, output);
    QFETCH(QStringList, options);
    QTemporaryDir work;
    QTemporaryDir programs;
    QTemporaryDir temporary;
    const QString pidFile = QDir(programs.path()).filePath(QStringLiteral("pid"));
    Launch launch;
    launch.folder = work.path();
    launch.environment.insert(QStringLiteral("PATH"),
        fakeFfmpeg(programs, "echo $$ > " + QFile::encodeName(pidFile) + "; exec sleep 600"));
    launch.environment.insert(QStringLiteral("TMPDIR"), temporary.path());
    QProcess process;
    start(process, options + QStringList { QStringLiteral("essentials"), output }, launch);
    QVERIFY(process.waitForStarted());
    // Under way: the partial output holds a frame, or ffmpeg runs.
    const QDir folder(work.path());
    const auto underWay = [&] {
        if (!output.endsWith(u'/'))
            return QFileInfo(pidFile).size() > 0;
        const QStringList partial
            = folder.entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
        return partial.size() == 1 && !QDir(folder.filePath(partial.first())).isEmpty();
    };
    QTRY_VERIFY_WITH_TIMEOUT(underWay(), 60000);
    qint64 ffmpeg = 0;
    if (QFile pid(pidFile); pid.open(QIODevice::ReadOnly))
        ffmpeg = pid.readAll().trimmed().toLongLong();
    // Ended here as well when the exporter fails to end it.
    const auto endFfmpeg = qScopeGuard([ffmpeg] {
        if (ffmpeg != 0 && !ended(ffmpeg))
            ::kill(pid_t(ffmpeg), SIGKILL);
    });
    ::kill(pid_t(process.processId()), signal);
    QVERIFY(process.waitForFinished(30000));
    QCOMPARE(process.exitStatus(), QProcess::CrashExit);
    QCOMPARE(
        folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
    QCOMPARE(
        QDir(temporary.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList());
    if (ffmpeg != 0)
        QTRY_VERIFY_WITH_TIMEOUT(ended(ffmpeg), 10000);
}

void TestExport::outputsGetTheirNameAndANewFilesMode_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<int>("mode");
    QTest::newRow("not valid UTF-8") << QByteArray("caf\xe9 \xff.webp") << 0640;
    QTest::newRow("not valid UTF-8, PNG frames") << QByteArray("frames-\xfe/") << 0750;
    QTest::newRow("255 bytes, MP4") << QByteArray(251, 'a') + ".mp4" << 0640;
}

// The output gets exactly the name asked for, whatever its bytes and however long it may be, and
// the mode that the umask (here 027) gives a new file: a WebP, PNG frames and an MP4 (the names
// and modes themselves, case by case: tst_staged_output).
void TestExport::outputsGetTheirNameAndANewFilesMode()
{
    QFETCH(QByteArray, name);
    QFETCH(int, mode);
    QTemporaryDir work;
    // The name reaches the exporter as bytes, beyond what a QString argument carries.
    const QByteArray program = FOLVANE_EXPORTER_PROGRAM;
    const QByteArrayList arguments
        = { program, "--quiet", "--fps", "1", "printer-properties", name };
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
    QByteArrayList settings;
    for (const QString &setting : environment.toStringList())
        settings.append(setting.toLocal8Bit());
    const auto pointers = [](const QByteArrayList &texts) {
        std::vector<char *> list;
        for (const QByteArray &text : texts)
            list.push_back(const_cast<char *>(text.constData()));
        list.push_back(nullptr);
        return list;
    };
    const std::vector<char *> argv = pointers(arguments), envp = pointers(settings);
    Launch launch;
    launch.folder = work.path();
    launch.inChild = [&] {
        umask(027);
        execve(argv.front(), argv.data(), envp.data());
        _exit(127);
    };
    const Run result = run({}, launch);
    QVERIFY2(result.status == 0, qPrintable(result.err));
    // Listed in bytes: QDir passes over names that are not valid in the local encoding.
    const QByteArray folder = QFile::encodeName(work.path());
    QByteArray finalName = name;
    if (finalName.endsWith('/'))
        finalName.chop(1);
    QCOMPARE(folderEntries(folder), QByteArrayList { finalName });
    const QByteArray path = folder + '/' + finalName;
    struct stat status;
    QVERIFY(::stat(path.constData(), &status) == 0);
    QCOMPARE(int(status.st_mode & 07777), mode);
    if (name.endsWith('/')) {
        QVERIFY(folderEntries(path).contains("timing.txt"));
        for (const QByteArray &file : folderEntries(path))
            QVERIFY(::unlink((path + '/' + file).constData()) == 0);
        QVERIFY(::rmdir(path.constData()) == 0);
    } else {
        QVERIFY(status.st_size > 0);
        QVERIFY(::unlink(path.constData()) == 0);
    }
}

void TestExport::desktopSettingsLeaveTheFrames_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("scale");
    QTest::newRow("font DPI") << "QT_FONT_DPI"
                              << "144" << 1;
    QTest::newRow("physical DPI") << "QT_USE_PHYSICAL_DPI"
                                  << "1" << 1;
    QTest::newRow("screen scale factors") << "QT_SCREEN_SCALE_FACTORS"
                                          << "1.5" << 1;
    QTest::newRow("scaling switched off") << "QT_ENABLE_HIGHDPI_SCALING"
                                          << "0" << 2;
    QTest::newRow("a scale factor") << "QT_SCALE_FACTOR"
                                    << "3" << 1;
    // Qt's "no limit" on a picture read: every slide still loads.
    QTest::newRow("no image limit") << "QT_IMAGEIO_MAXALLOC"
                                    << "0" << 1;
    // Qt's warning about a missing runtime folder is not an error: --quiet leaves it out.
    QTest::newRow("no runtime folder") << "XDG_RUNTIME_DIR" << QString() << 1;
}

// Settings for every Qt program of a desktop change neither the frames' size, which --scale
// alone sets, nor the silence of --quiet.
void TestExport::desktopSettingsLeaveTheFrames()
{
    QFETCH(QString, setting);
    QFETCH(QString, value);
    QFETCH(int, scale);
    Launch launch;
    launch.environment.insert(setting, value);
    const QString file = QStringLiteral("settings-%1.webp").arg(QTest::currentDataTag());
    const Run result = run({ QStringLiteral("--quiet"), QStringLiteral("--fps"),
                               QStringLiteral("1"), QStringLiteral("--scale"),
                               QString::number(scale), QStringLiteral("printer-properties"), file },
        launch);
    QCOMPARE(result.status, 0);
    QCOMPARE(result.err, QString());
    QCOMPARE(result.out, QString());
    const QList<Frame> frames = readWebP(QDir(m_scratch.path()).filePath(file));
    QVERIFY(!frames.isEmpty());
    for (const Frame &frame : frames)
        QCOMPARE(frame.image.size(), QSize(674, 566) * scale);
}

void TestExport::lostSummaryIsAnError_data()
{
    QTest::addColumn<bool>("closed");
    QTest::addColumn<QString>("reason");
    QTest::newRow("full") << false << "No space left on device";
    QTest::newRow("closed") << true << "Bad file descriptor";
}

// The file is written, but a summary that cannot be printed is reported and fails the run.
void TestExport::lostSummaryIsAnError()
{
    QFETCH(bool, closed);
    QFETCH(QString, reason);
    Launch launch;
    launch.inChild = [closed] {
        if (closed) {
            close(STDOUT_FILENO);
        } else {
            const int full = open("/dev/full", O_WRONLY);
            dup2(full, STDOUT_FILENO);
        }
    };
    const Run result
        = run({ QStringLiteral("--fps"), QStringLiteral("1"), QStringLiteral("printer-properties"),
                  QStringLiteral("summary.webp") },
            launch);
    QCOMPARE(result.status, 1);
    QCOMPARE(result.err,
        QStringLiteral("folvane-lesson-export: cannot print the summary: %1\n").arg(reason));
    QVERIFY(!readWebP(QDir(m_scratch.path()).filePath(QStringLiteral("summary.webp"))).isEmpty());
}

// --quality gives lossy frames, smaller the lower it is.
void TestExport::qualityMakesLossyFrames()
{
    QList<qint64> sizes;
    for (const QString &quality : { QStringLiteral("5"), QStringLiteral("95") }) {
        const QString file = QStringLiteral("quality-%1.webp").arg(quality);
        QCOMPARE(run({ QStringLiteral("--quiet"), QStringLiteral("--quality"), quality,
                         QStringLiteral("printer-properties"), file })
                     .status,
            0);
        sizes.append(QFileInfo(QDir(m_scratch.path()).filePath(file)).size());
    }
    QVERIFY2(sizes.first() < sizes.last(),
        qPrintable(QStringLiteral("%1 >= %2").arg(sizes.first()).arg(sizes.last())));
    const QList<Frame> lossless = exported(QStringLiteral("printer-properties"));
    const QList<Frame> lossy
        = readWebP(QDir(m_scratch.path()).filePath(QStringLiteral("quality-5.webp")));
    QCOMPARE(lossy.size(), lossless.size());
    QVERIFY(lossy.first().image != lossless.first().image);
}

int TestExport::openTerminal(Launch &launch)
{
    const int terminal = posix_openpt(O_RDWR | O_NOCTTY);
    if (terminal < 0)
        return -1;
    if (grantpt(terminal) != 0 || unlockpt(terminal) != 0) {
        close(terminal);
        return -1;
    }
    const QByteArray side = ptsname(terminal);
    fcntl(terminal, F_SETFL, O_NONBLOCK);
    launch.inChild = [side] {
        const int errors = open(side.constData(), O_RDWR | O_NOCTTY);
        dup2(errors, STDERR_FILENO);
    };
    return terminal;
}

// On a terminal the progress line counts the lesson's time up to its total, on one line, and is
// wiped before the summary.
void TestExport::progressCountsUpOnATerminal()
{
    Launch launch;
    const int terminal = openTerminal(launch);
    QVERIFY(terminal >= 0);
    const auto closeTerminal = qScopeGuard([terminal] { close(terminal); });
    QProcess process;
    start(process,
        { QStringLiteral("--fps"), QStringLiteral("4"), QStringLiteral("printer-properties"),
            QStringLiteral("progress.webp") },
        launch);
    QByteArray shown;
    const auto readTerminal = [&] {
        char buffer[4096];
        for (ssize_t count; (count = read(terminal, buffer, sizeof buffer)) > 0;)
            shown.append(buffer, count);
    };
    QElapsedTimer clock;
    clock.start();
    while (!process.waitForFinished(20) && clock.elapsed() < 120000)
        readTerminal();
    readTerminal();
    QCOMPARE(process.exitCode(), 0);
    QVERIFY2(shown.endsWith("\r\033[K"), shown.right(80).constData());
    QVERIFY(!shown.contains('\n'));
    QList<QByteArray> updates = shown.chopped(4).split('\r');
    QVERIFY(updates.takeFirst().isEmpty());
    QVERIFY(updates.size() > 10);
    double before = -1;
    const QRegularExpression update(
        QStringLiteral("^printer-properties: (\\d+\\.\\d{3}) s of 15\\.850 s$"));
    for (const QByteArray &text : updates) {
        const QRegularExpressionMatch match = update.match(QString::fromLatin1(text));
        QVERIFY2(match.hasMatch(), text.constData());
        const double done = match.captured(1).toDouble();
        QVERIFY(done >= before);
        before = done;
    }
    QCOMPARE(before, 15.85);
    QVERIFY(QString::fromLocal8Bit(process.readAllStandardOutput())
                .startsWith(QStringLiteral("progress.webp: 18.850 s, ")));
}

// The progress line's total is the length that the steps give: on a terminal the lesson plays
// once, as off one, each slide read as often.
void TestExport::progressPlaysTheLessonOnce()
{
    QTemporaryDir alone;
    const QDir folder(alone.path());
    const QString program = folder.filePath(QStringLiteral("folvane-lesson-export"));
    QVERIFY(QFile::copy(QStringLiteral(FOLVANE_EXPORTER_PROGRAM), program));
    const QDir built = QFileInfo(QStringLiteral(FOLVANE_EXPORTER_PROGRAM)).dir();
    for (const QString &slide : built.entryList({ QStringLiteral("*.bmp") }, QDir::Files))
        QVERIFY(QFile::copy(built.filePath(slide), folder.filePath(slide)));
    const auto slideReads = [&](Launch launch) {
        const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        const auto closeWatch = qScopeGuard([watch] { close(watch); });
        if (watch < 0 || inotify_add_watch(watch, QFile::encodeName(alone.path()), IN_OPEN) < 0)
            return -1;
        launch.program = program;
        const Run result = run({ QStringLiteral("printer-properties"),
                                   folder.filePath(QStringLiteral("lesson.webp")) },
            launch);
        if (result.status != 0)
            return -1;
        int reads = 0;
        alignas(inotify_event) char buffer[4096];
        for (ssize_t size; (size = read(watch, buffer, sizeof buffer)) > 0;) {
            for (const char *at = buffer; at < buffer + size;) {
                const auto *event = reinterpret_cast<const inotify_event *>(at);
                if (event->len > 0 && QByteArray(event->name).endsWith(".bmp"))
                    ++reads;
                at += sizeof(inotify_event) + event->len;
            }
        }
        return reads;
    };
    const int offTerminal = slideReads({});
    QVERIFY(offTerminal > 0);
    Launch onTerminal;
    const int terminal = openTerminal(onTerminal);
    QVERIFY(terminal >= 0);
    const auto closeTerminal = qScopeGuard([terminal] { close(terminal); });
    QCOMPARE(slideReads(onTerminal), offTerminal);
}

void TestExport::expectFailure(
    const QStringList &arguments, int status, const QString &message, Launch launch)
{
    QTemporaryDir work;
    QDir(work.path()).mkpath(QStringLiteral("taken.webp/inside"));
    QDir(work.path()).mkpath(QStringLiteral("taken.vtt"));
    const QString readOnly = QDir(work.path()).filePath(QStringLiteral("readonly.webp"));
    QVERIFY(QFile(readOnly).open(QIODevice::WriteOnly));
    QVERIFY(QFile::setPermissions(readOnly, QFileDevice::ReadOwner | QFileDevice::ReadOther));
    const auto contents = [&] {
        QStringList entries;
        QDirIterator each(work.path(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
            QDirIterator::Subdirectories);
        while (each.hasNext()) {
            const QFileInfo entry(each.next());
            entries.append(QStringLiteral("%1 %2 %3")
                               .arg(entry.filePath())
                               .arg(entry.size())
                               .arg(int(entry.permissions())));
        }
        entries.sort();
        return entries;
    };
    const QStringList before = contents();

    launch.folder = work.path();
    QProcess process;
    start(process, arguments, launch);
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), status);
    const QString err = QString::fromLocal8Bit(process.readAllStandardError());
    QCOMPARE(err.count(u'\n'), 1);
    const QRegularExpression line(QStringLiteral("^folvane-lesson-export: ") + message);
    QVERIFY2(line.match(err).hasMatch(), qPrintable(err));
    QVERIFY(process.readAllStandardOutput().isEmpty());
    QCOMPARE(contents(), before);
}

// Qt's own help, with a line of description for every option.
void TestExport::helpAndVersion()
{
    const Run help = run({ QStringLiteral("--help") });
    QCOMPARE(help.status, 0);
    QVERIFY2(help.out.startsWith(
                 QStringLiteral("Usage: folvane-lesson-export [options] LESSON OUTPUT\n")),
        qPrintable(help.out));
    for (const char *option : { "--fps <N>", "--scale <S>", "--quality <Q>", "--hold <SECONDS>",
             "--captions", "--narrate", "--scorm <EDITION>", "--quiet", "--help", "--version" }) {
        const QRegularExpression described(
            QStringLiteral("\n  %1 +\\S").arg(QRegularExpression::escape(QLatin1String(option))));
        QVERIFY2(described.match(help.out).hasMatch(), option);
    }
    QVERIFY(help.err.isEmpty());
    const Run version = run({ QStringLiteral("--version") });
    QCOMPARE(version.status, 0);
    QVERIFY(version.out.startsWith(QStringLiteral("folvane-lesson-export ")));
    QCOMPARE(version.out.count(u'\n'), 1);
}

void TestExport::pageInEveryLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("title");
    QTest::newRow("English") << "en"
                             << "Folvane Essentials";
    QTest::newRow("German") << "de"
                            << "Folvane-Grundlagen";
    QTest::newRow("French") << "fr"
                            << "L'essentiel de Folvane";
    QTest::newRow("Spanish") << "es"
                             << "Fundamentos de Folvane";
}

// Essentials as a web page, the longest lesson, stays within 2 MB in every language, and says its
// language and its name in that language.
void TestExport::pageInEveryLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, title);
    const QString file = m_scratch.filePath(QStringLiteral("essentials-%1.html").arg(language));
    const Run result = run({ QStringLiteral("--quiet"), QStringLiteral("--lang"), language,
        QStringLiteral("essentials"), file });
    QVERIFY2(result.status == 0, qPrintable(result.err));
    QFile page(file);
    QVERIFY(page.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(page.readAll());
    QVERIFY2(page.size() <= 2'000'000, qPrintable(QString::number(page.size())));
    QVERIFY(html.contains(QStringLiteral("<html lang=\"%1\">").arg(language)));
    QVERIFY(html.contains(QStringLiteral("<title>%1</title>").arg(title)));
}

// A widgets application: the lessons' plans are found by playing them on a window never shown.
QTEST_MAIN(TestExport)
#include "tst_export.moc"
