#include "platform/PointerSprite.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>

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
    void missingFfmpegIsNamed();
    void missingSlideStopsTheExport();
    void drawsOffscreenWhateverTheSessionNames();
    void badCommandLines_data();
    void badCommandLines();
    void fullDiskLeavesNothing_data();
    void fullDiskLeavesNothing();
    void helpAndVersion();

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

    Run run(const QStringList &arguments,
        const QString &program = QStringLiteral(FOLVANE_EXPORTER_PROGRAM),
        const QString &path = QString());
    QList<Frame> exported(const QString &lesson, const QStringList &options = {});
    static QList<Frame> readWebP(const QString &path);
    static const Frame &at(const QList<Frame> &frames, int ms);
    QImage slide(const QString &name) const;
    // Runs the exporter in a fresh folder, holding files to `fileSizeLimit` bytes when it is not
    // 0, and expects it to end with `status` and one line that begins with the pattern `message`,
    // the folder untouched.
    void expectFailure(
        const QStringList &arguments, int status, const QString &message, rlim_t fileSizeLimit = 0);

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

} // namespace

void TestExport::initTestCase()
{
    QVERIFY(m_scratch.isValid());
    QVERIFY(m_runtime.isValid());
    QVERIFY2(QFileInfo::exists(QStringLiteral(FOLVANE_EXPORTER_PROGRAM)), FOLVANE_EXPORTER_PROGRAM);
}

TestExport::Run TestExport::run(
    const QStringList &arguments, const QString &program, const QString &path)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
    if (!path.isNull())
        environment.insert(QStringLiteral("PATH"), path);
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(m_scratch.path());
    process.start(program, arguments);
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
    QCOMPARE(total, waits);

    // The lesson's last picture stays once it is over: the final slide, the pointer on its last
    // target, and Back, which no earlier frame shows.
    const Frame &last = frames.last();
    QCOMPARE(last.duration, 0);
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
            QStringLiteral("%1: 15.850 s, %2 MB\n")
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
    QCOMPARE(total + frames.last().duration, 15850);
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
    QVERIFY2(facts.contains(QStringLiteral("width=674")), qPrintable(facts));
    QVERIFY2(facts.contains(QStringLiteral("height=566")), qPrintable(facts));
    // 20 frames a second: the 15.85 s of the lesson are 317 frames.
    QVERIFY2(facts.contains(QStringLiteral("nb_frames=317")), qPrintable(facts));
    QVERIFY2(facts.contains(QStringLiteral("duration=15.85")), qPrintable(facts));
}

void TestExport::missingFfmpegIsNamed()
{
    QTemporaryDir emptyPath;
    QTemporaryDir output;
    const Run result
        = run({ QStringLiteral("essentials"), QDir(output.path()).filePath("lesson.mp4") },
            QStringLiteral(FOLVANE_EXPORTER_PROGRAM), emptyPath.path());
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
    const Run result = run({ QStringLiteral("essentials"),
                               QDir(alone.path()).filePath(QStringLiteral("lesson.webp")) },
        program);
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
    QTest::newRow("unknown format") << QStringList { "essentials", "out.gif" } << 2
                                    << "OUTPUT \"out.gif\" must end in .webp, .mp4 or /";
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
    QTest::newRow("unwritable folder") << QStringList { "essentials", "/sys/out.webp" } << 1
                                       << "cannot write \"/sys/out.webp\": Permission denied";
    QTest::newRow("folder that does not exist") << QStringList { "essentials",
        "missing/out.webp" } << 1 << "cannot write \"missing/out.webp\": No such file or directory";
    QTest::newRow("output is a folder") << QStringList { "essentials", "taken.webp" } << 1
                                        << "cannot write \"taken.webp\": it is a folder";
    QTest::newRow("frames into a full folder") << QStringList { "essentials",
        "taken.webp/" } << 1 << "cannot write \"taken.webp/\": the folder exists and is not empty";
}

void TestExport::badCommandLines()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, message);
    expectFailure(arguments, status, QRegularExpression::escape(message));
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
}

// A disk that fills up while the frames are written: the system's reason, and no half-written
// output under the output's name nor beside it.
void TestExport::fullDiskLeavesNothing()
{
    QFETCH(QString, output);
    QFETCH(QString, message);
    expectFailure({ QStringLiteral("essentials"), output }, 1, message, 16 * 1024);
}

void TestExport::expectFailure(
    const QStringList &arguments, int status, const QString &message, rlim_t fileSizeLimit)
{
    QTemporaryDir work;
    QDir(work.path()).mkpath(QStringLiteral("taken.webp/inside"));
    const QStringList before = QDir(work.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(work.path());
    if (fileSizeLimit != 0) {
        process.setChildProcessModifier([fileSizeLimit] {
            const rlimit limit { fileSizeLimit, fileSizeLimit };
            setrlimit(RLIMIT_FSIZE, &limit);
            // A write past the limit fails with EFBIG, as on a full disk, instead of a signal.
            signal(SIGXFSZ, SIG_IGN);
        });
    }
    process.start(QStringLiteral(FOLVANE_EXPORTER_PROGRAM), arguments);
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(process.exitCode(), status);
    const QString err = QString::fromLocal8Bit(process.readAllStandardError());
    QCOMPARE(err.count(u'\n'), 1);
    const QRegularExpression line(QStringLiteral("^folvane-lesson-export: ") + message);
    QVERIFY2(line.match(err).hasMatch(), qPrintable(err));
    QVERIFY(process.readAllStandardOutput().isEmpty());
    QCOMPARE(QDir(work.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
        before);
}

void TestExport::helpAndVersion()
{
    const Run help = run({ QStringLiteral("--help") });
    QCOMPARE(help.status, 0);
    QVERIFY(help.out.startsWith(QStringLiteral("Usage: folvane-lesson-export [--fps N] [--scale S] "
                                               "[--quality Q] [--quiet] LESSON OUTPUT")));
    QVERIFY(help.err.isEmpty());
    const Run version = run({ QStringLiteral("--version") });
    QCOMPARE(version.status, 0);
    QVERIFY(version.out.startsWith(QStringLiteral("folvane-lesson-export ")));
    QCOMPARE(version.out.count(u'\n'), 1);
}

QTEST_GUILESS_MAIN(TestExport)
#include "tst_export.moc"
