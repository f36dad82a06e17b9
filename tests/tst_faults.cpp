#include "platform/Application.h"
#include "support/Fixtures.h"
#include "support/RecordingDesktop.h"
#include "support/TimelineRecorder.h"

#include <QtTest>

#include <atomic>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <stop_token>
#include <thread>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using namespace std::chrono_literals;

// Every slide load of every lesson, with its slide missing and with it damaged, and one load with
// every kind of file that is no bitmap: the lesson stops exactly there, at once, says why, keeps
// the previous picture, and leaves only Exit, which still works.
class TestFaults : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void everyLoadFails_data();
    void everyLoadFails();
    void badSlideStopsTheLesson_data();
    void badSlideStopsTheLesson();
    void cleanupTestCase();

private:
    struct Run
    {
        Timeline shows; // the slides shown, at their virtual times
        std::optional<QString> error; // what the lesson reported
        std::chrono::milliseconds end { 0 };
        QRgb shown = 0; // what the image shows afterwards
        bool onlyExitLeft = false;
        bool exitEnds = false;
        bool waitedForAWriter = false;
    };
    // Plays `lesson` in a new window, breaking the slide of its load number `failing` (from 0) as
    // `damage` says, once the loads before it have happened: at the start when it has none.
    Run play(const QString &lesson, int failing, const QString &damage);
};

namespace {

const QStringList lessonTitles { "Essentials", "Printer Properties", "Printing Preferences" };

// The slides a lesson shows, in order, at the times its script gives.
Timeline expectedShows(const QString &lesson)
{
    Timeline shows = expectedTimeline(lesson);
    shows.removeIf([](const Moment &moment) { return moment.kind != Moment::Show; });
    return shows;
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile::remove(path);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

// Opens a named pipe for writing after a while, should the program wait for a writer to come:
// the test then fails instead of waiting for ever.
class PipeWatchdog
{
public:
    explicit PipeWatchdog(const QString &pipe)
        : m_thread([this, path = QFile::encodeName(pipe)](std::stop_token stop) {
            std::mutex mutex;
            std::unique_lock lock(mutex);
            std::condition_variable_any().wait_for(lock, stop, 30s, [] { return false; });
            if (stop.stop_requested())
                return;
            const int fd = ::open(path.constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) {
                fired = true;
                ::close(fd);
            }
        })
    { }
    std::atomic<bool> fired = false;

private:
    std::jthread m_thread;
};

// Replaces the slide at `path` as `damage` says.
void spoil(const QString &path, const QString &damage)
{
    const QString slide = QFileInfo(path).fileName();
    if (damage == u"missing") {
        QFile::remove(path);
    } else if (damage == u"cut short") { // in the middle of its pixel rows
        QFile(path).resize(QFileInfo(path).size() / 2);
    } else if (damage.startsWith(u"compressed")) {
        const int bitCount = damage.contains(u"4 bits") ? 4 : 8;
        const QByteArray whole = compressedBitmap(fixtureSlide(slide), bitCount);
        qsizetype keep = whole.size();
        if (damage.endsWith(u"cut after its headers"))
            keep = 54 + 4; // and the one colour of a plain slide
        else if (damage.endsWith(u"cut short"))
            keep = whole.size() / 2;
        else if (damage.endsWith(u"without its end-of-bitmap mark"))
            keep = whole.size() - 2;
        else if (damage.endsWith(u"missing its last byte"))
            keep = whole.size() - 1;
        writeFile(path, whole.left(keep));
    } else {
        QFile::remove(path);
        if (damage == u"named pipe") {
            ::mkfifo(QFile::encodeName(path).constData(), 0600);
        } else if (damage == u"endless device") {
            QFile::link(QStringLiteral("/dev/zero"), path);
        } else if (damage == u"empty device") {
            QFile::link(QStringLiteral("/dev/null"), path);
        } else if (damage == u"socket") {
            sockaddr_un address {};
            address.sun_family = AF_UNIX;
            std::strncpy(
                address.sun_path, QFile::encodeName(path).constData(), sizeof address.sun_path - 1);
            const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            ::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address);
            ::close(fd);
        }
    }
}

} // namespace

void TestFaults::initTestCase()
{
    Application::initialize(QStringLiteral("Folvane Tutorial"));
}

TestFaults::Run TestFaults::play(const QString &lesson, int failing, const QString &damage)
{
    RecordingDesktop desktop;
    const auto window = shownWindow(desktop);
    if (!window)
        qFatal("The window was never exposed");
    TForm1 &form = *window;
    Run run;
    const QString slide = expectedShows(lesson)[failing].slide;
    std::unique_ptr<PipeWatchdog> watchdog;
    const auto breakAt = [&](qsizetype loads) {
        if (loads != failing)
            return;
        spoil(slidePath(slide), damage);
        if (damage == u"named pipe")
            watchdog = std::make_unique<PipeWatchdog>(slidePath(slide));
    };
    TimelineRecorder recorder(form, desktop);
    recorder.onShow = [&] { breakAt(recorder.shows().size()); };
    breakAt(0);
    run.error
        = reportedError([&] { QTest::mouseClick(lessonButton(form, lesson), Qt::LeftButton); });
    run.shows = recorder.shows();
    run.end = desktop.now;
    run.waitedForAWriter = watchdog && watchdog->fired;

    run.shown = onScreen(&form).pixel(3 + 1, 2 + 1);
    run.onlyExitLeft = !form.Label1->isVisible();
    for (QPushButton *button : form.findChildren<QPushButton *>())
        run.onlyExitLeft &= button->isVisible() == (button == form.Button3);
    if (run.error) {
        QTimer::singleShot(
            0, form.Button3, [&] { QTest::mouseClick(form.Button3, Qt::LeftButton); });
        run.exitEnds = runEventLoop(5s) == 0;
    }
    return run;
}

void TestFaults::everyLoadFails_data()
{
    QTest::addColumn<QString>("lesson");
    QTest::addColumn<int>("load");
    QTest::addColumn<QString>("damage");
    for (const QString &lesson : lessonTitles) {
        const Timeline shows = expectedShows(lesson);
        for (int load = 0; load < shows.size(); ++load) {
            const QString slide = shows[load].slide;
            for (const char *damage : { "missing", "cut short", "compressed, cut short" }) {
                QTest::addRow(
                    "%s, load %d (%s) %s", qPrintable(lesson), load + 1, qPrintable(slide), damage)
                    << lesson << load << QString::fromLatin1(damage);
            }
        }
    }
}

void TestFaults::everyLoadFails()
{
    QFETCH(QString, lesson);
    QFETCH(int, load);
    QFETCH(QString, damage);
    writeFixtureSlides();
    const Timeline reference = expectedShows(lesson);
    const QString slide = reference[load].slide;

    const Run run = play(lesson, load, damage);

    if (damage == u"missing")
        QCOMPARE(run.error,
            QString("Cannot open file \"%1\". No such file or directory").arg(slidePath(slide)));
    else
        QCOMPARE(run.error, QStringLiteral("Bitmap image is not valid"));
    // It stopped exactly there: the slides before it were shown, in order and on time, and
    // nothing was waited after.
    QCOMPARE(run.shows, reference.first(load));
    QCOMPARE(run.end, reference[load].at);
    QCOMPARE(run.shown, load == 0 ? qRgb(255, 255, 255) : fixtureColor(reference[load - 1].slide));
    QVERIFY(run.onlyExitLeft);
    QVERIFY(run.exitEnds);
}

// The first showing of "3.bmp" in Printer Properties, its fifth load, with files that are no
// bitmap or that a reader would fill up: refused at once, or shown when whole.
void TestFaults::badSlideStopsTheLesson_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<bool>("refused");
    for (const char *damage : { "named pipe", "endless device", "empty device", "socket" })
        QTest::newRow(damage) << damage << true;
    for (const char *bits : { "8 bits", "4 bits" }) {
        QTest::addRow("compressed in %s, whole", bits)
            << QStringLiteral("compressed in %1").arg(QLatin1String(bits)) << false;
        for (const char *cut : { "cut after its headers", "cut short",
                 "without its end-of-bitmap mark", "missing its last byte" }) {
            QTest::addRow("compressed in %s, %s", bits, cut)
                << QStringLiteral("compressed in %1, %2").arg(QLatin1String(bits), cut) << true;
        }
    }
}

void TestFaults::badSlideStopsTheLesson()
{
    QFETCH(QString, damage);
    QFETCH(bool, refused);
    writeFixtureSlides();
    const auto restore = qScopeGuard([] {
        removeSlide(QStringLiteral("3.bmp"));
        writeFixtureSlides();
    });
    const Timeline reference = expectedShows(QStringLiteral("Printer Properties"));
    const int load
        = int(std::find_if(reference.cbegin(), reference.cend(), [](const Moment &moment) {
              return moment.slide == u"3.bmp";
          }) - reference.cbegin());
    QCOMPARE(load, 4);

    const Run run = play(QStringLiteral("Printer Properties"), load, damage);

    QVERIFY(!run.waitedForAWriter);
    QCOMPARE(run.error.has_value(), refused);
    if (!refused) {
        QCOMPARE(run.shows, reference);
        return;
    }
    if (damage.startsWith(u"compressed"))
        QCOMPARE(run.error, QStringLiteral("Bitmap image is not valid"));
    else // which file, and why
        QCOMPARE(run.error,
            QString("Cannot open file \"%1\". It is not a regular file").arg(slidePath("3.bmp")));
    QCOMPARE(run.shows, reference.first(load));
    QCOMPARE(run.end, reference[load].at);
    QCOMPARE(run.shown, fixtureColor(reference[load - 1].slide));
    QVERIFY(run.onlyExitLeft);
    QVERIFY(run.exitEnds);
}

void TestFaults::cleanupTestCase()
{
    writeFixtureSlides();
}

QTEST_MAIN(TestFaults)
#include "tst_faults.moc"
