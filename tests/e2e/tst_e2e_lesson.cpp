#include "Harness.h"
#include "SlideNames.h"
#include "support/LessonTimeline.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QtTest>

using namespace std::chrono_literals;

// The Printer Properties lesson played by the real program: the real pointer's path, the blinking
// outlines and slides as they reach the screen, Back at the end, and Exit during the lesson.
class TestE2eLesson : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();

    void printerPropertiesPlaysThrough();
    void exitDuringTheLessonWaitsForItsEnd();
    void exitBeforeAFailureWaitsForTheErrorBox();
    void spacePausesAndTheLearnerHasThePointer();
    void rightShowsTheNextSlideAndEscapeReturns();
    void exitWhilePausedEndsAtOnce();
    void windowDestroyedEndsTheLessonAtOnce();

private:
    bool startLesson();
    bool key(const QString &name) const
    {
        return m_server.xdotool({ QStringLiteral("key"), name });
    }

    XServer m_server;
    QTemporaryDir m_folder;
    std::unique_ptr<Tutorial> m_tutorial;
};

namespace {

// Plain slides, each in a light colour of its own: never white, pure red or dark.
QRgb slideColor(qsizetype index)
{
    return qRgb(40 + int(index) * 9, 200 - int(index) * 5, 120 + int(index) * 37 % 100);
}

const QRgb red = qRgb(255, 0, 0);
// Window points: the slide figures moved by the image's place, (3, 2).
const QRect ellipse(QPoint(153, 92), QPoint(462, 161));
const QRect rectangle(QPoint(33, 182), QPoint(452, 233));
// A pixel of the slide that neither a figure nor the pointer ever covers: it names the slide.
const QPoint slidePixel(600, 20);
// The Paused marker's text on the strip, right-aligned left of Exit.
const QRect pausedMarker(300, 539, 274, 25);
const QRect watched = ellipse.adjusted(-4, -4, 4, 4) | rectangle.adjusted(-4, -4, 4, 4)
    | QRect(slidePixel, QSize(1, 1));

// Where the lesson places the pointer, in window points, and when: three glides, each ending on
// its target, and a run of steps.
const Timeline expectedMoves = [] {
    Timeline moves = expectedTimeline(QStringLiteral("Printer Properties"));
    moves.removeIf([](const Moment &moment) { return moment.kind != Moment::Place; });
    return moves;
}();
const QList<QPoint> expectedPath = placements(expectedMoves);

// The placements the pointer then rests on for 500 ms or more: no sampling may miss them.
QList<qsizetype> restingPlacements()
{
    QList<qsizetype> rests;
    for (qsizetype i = 0; i < expectedMoves.size(); ++i) {
        if (i + 1 == expectedMoves.size() || expectedMoves[i + 1].at - expectedMoves[i].at >= 500ms)
            rests.append(i);
    }
    return rests;
}

// What the screen shows, frame by frame: the slide, named by its colour ("1" for "1.bmp"), with
// "*" while the ellipse is on it and "#" while the rectangle is, "!" for red anywhere else.
const QStringList expectedFrames = { "1", "1*", "1", "1*", "1", "1*", "1", "3", "4", "5#", "5",
    "5#", "5", "5#", "5", "1", "0", "1", "0", "1", "0" };

enum class Outline { Off, On, Elsewhere };

struct Frame
{
    qint64 ms = 0; // since the watch began, just before the lesson's button was clicked
    QPoint pointer;
    bool shown = false;
    QString slide;
    Outline ellipse = Outline::Off;
    Outline rectangle = Outline::Off;
    bool back = false;

    QString token() const
    {
        if (!shown)
            return QStringLiteral("(no window)");
        QString token = slide;
        if (ellipse == Outline::On)
            token += u'*';
        if (rectangle == Outline::On)
            token += u'#';
        if (ellipse == Outline::Elsewhere || rectangle == Outline::Elsewhere)
            token += u'!';
        return token;
    }
};

QString slideShown(QRgb pixel)
{
    pixel &= 0xFFFFFF;
    if (pixel == 0xFFFFFF)
        return QStringLiteral("welcome");
    for (qsizetype i = 0; i < slideNames().size(); ++i) {
        if (pixel == (slideColor(i) & 0xFFFFFF))
            return slideNames()[i].chopped(4);
    }
    return QStringLiteral("#%1").arg(pixel, 6, 16, QLatin1Char('0'));
}

// Red exactly on the figure's box is the figure; red that does not fill it lies elsewhere.
Outline outline(const QImage &shot, const QRect &figure)
{
    QRect bounds;
    const QRect around = figure.adjusted(-4, -4, 4, 4);
    const int count = countColor(shot.copy(around.translated(-watched.topLeft())), red, &bounds);
    if (count == 0)
        return Outline::Off;
    return bounds.translated(around.topLeft()) == figure && count > 300 ? Outline::On
                                                                        : Outline::Elsewhere;
}

// Watches the program: samples the real pointer as often as it can and the screen every 20 ms.
class Watch
{
public:
    explicit Watch(Tutorial &tutorial)
        : m_tutorial(tutorial)
    {
        m_clock.start();
    }

    qint64 elapsed() const { return m_clock.elapsed(); }
    // Samples until `done` holds for a frame, the program ends or `timeout` passes; true when
    // it stopped for `done`.
    bool until(const std::function<bool(const Frame &)> &done, std::chrono::milliseconds timeout)
    {
        qint64 lastFrame = -1000;
        while (m_clock.elapsed() < timeout.count() && m_tutorial.isRunning()) {
            if (m_clock.elapsed() - lastFrame >= 20) {
                lastFrame = m_clock.elapsed();
                frames.append(frame());
                follow(frames.last().pointer);
                if (done(frames.last()))
                    return true;
            } else {
                follow(m_tutorial.pointer());
            }
            m_tutorial.waitBriefly(2ms);
        }
        return false;
    }

    QList<QPoint> path; // the distinct positions of the pointer, in order
    QList<Frame> frames;

private:
    void follow(QPoint pointer)
    {
        if (path.isEmpty() || path.last() != pointer)
            path.append(pointer);
    }

    // The screen first, then the pointer: a drawing on the screen was made after the placement
    // that came before it, so the pointer read afterwards is never older than the picture.
    Frame frame()
    {
        Frame frame;
        frame.ms = m_clock.elapsed();
        frame.shown = m_tutorial.isShown();
        const QImage shot = m_tutorial.grab(watched);
        frame.pointer = m_tutorial.pointer();
        // A window that went during the grab left the bare screen in the picture.
        frame.shown = frame.shown && m_tutorial.isShown();
        if (shot.size() != watched.size())
            return frame;
        frame.slide = slideShown(shot.pixel(slidePixel - watched.topLeft()));
        frame.ellipse = outline(shot, ellipse);
        frame.rectangle = outline(shot, rectangle);
        frame.back = countDark(m_tutorial.grab(backButton)) > 10;
        return frame;
    }

    Tutorial &m_tutorial;
    QElapsedTimer m_clock;
};

// Clicks where the pointer is (on the lesson's button) and watches until the lesson's first
// outline is on screen.
bool clickUntilTheOutline(Tutorial &tutorial, Watch &watch)
{
    return finishedWell(*tutorial.startClick())
        && watch.until([](const Frame &frame) { return frame.ellipse == Outline::On; }, 60s);
}

// The distinct frames, from the first frame of the lesson on.
QStringList lessonFrames(const QList<Frame> &frames)
{
    QStringList tokens;
    for (const Frame &frame : frames) {
        const QString token = frame.token();
        if ((tokens.isEmpty() && token == u"welcome")
            || (!tokens.isEmpty() && tokens.last() == token))
            continue;
        tokens.append(token);
    }
    return tokens;
}

// "5" lasts only until the rectangle is first drawn on it: sampling may miss it.
bool matchesLesson(const QStringList &frames)
{
    QStringList withPlainSlide = expectedFrames;
    withPlainSlide.insert(expectedFrames.indexOf(QStringLiteral("5#")), QStringLiteral("5"));
    return frames == expectedFrames || frames == withPlainSlide;
}

QString describe(const QList<QPoint> &points)
{
    QStringList texts;
    for (const QPoint &point : points)
        texts.append(QStringLiteral("(%1, %2)").arg(point.x()).arg(point.y()));
    return texts.join(u' ');
}

} // namespace

void TestE2eLesson::initTestCase()
{
    // The program looks for its slides beside its own file: a copy of it in a folder with
    // plain slides whose colours tell them apart on the screen.
    QVERIFY(m_folder.isValid());
    const QString copy = m_folder.filePath(QStringLiteral("folvane-tutorial"));
    QVERIFY(QFile::copy(program, copy));
    for (qsizetype i = 0; i < slideNames().size(); ++i) {
        QImage slide(668, 533, QImage::Format_RGB32);
        slide.fill(slideColor(i));
        QVERIFY(slide.save(m_folder.filePath(slideNames()[i]), "BMP"));
    }
    QString error;
    QVERIFY2(m_server.start(&error), qPrintable(error));
}

void TestE2eLesson::cleanup()
{
    m_tutorial.reset();
}

// Starts the program, checks the menu is up, and hovers the lesson's button until its
// description shows that the program follows the pointer; the click is left to the caller.
bool TestE2eLesson::startLesson()
{
    m_tutorial = std::make_unique<Tutorial>(m_server, m_folder.filePath("folvane-tutorial"));
    if (!m_tutorial->start() || !m_tutorial->moveTo(printerPropertiesButton))
        return false;
    return waitFor([&] { return countDark(m_tutorial->grab(descriptionArea)) > 100; }, 30s)
        && countDark(m_tutorial->grab(backButton)) == 0;
}

void TestE2eLesson::printerPropertiesPlaysThrough()
{
    QVERIFY(startLesson());
    // The clock starts before the click, so the lesson's time is never overestimated, and the
    // pointer is sampled while the click is still being made.
    Watch watch(*m_tutorial);
    const auto click = m_tutorial->startClick();
    QVERIFY2(watch.until([](const Frame &frame) { return frame.back; }, 90s),
        qPrintable(
            QStringLiteral("no Back button; frames: ") + lessonFrames(watch.frames).join(u' ')));
    const qint64 lessonTime = watch.elapsed();
    QVERIFY(finishedWell(*click));

    // The slides and outlines in their order, each outline on and off again three times.
    const QStringList frames = lessonFrames(watch.frames);
    QVERIFY2(matchesLesson(frames), qPrintable(frames.join(u' ')));

    // While the ellipse blinks, the pointer rests inside it.
    for (const Frame &frame : std::as_const(watch.frames)) {
        if (frame.ellipse == Outline::On)
            QCOMPARE(frame.pointer, QPoint(350, 135));
    }

    // The pointer's path: what was sampled lies on the expected path in order, nothing missing
    // where the pointer rests, and some of the way between seen. How much of the way a busy
    // machine lets the sampler see is not for this test to say; the placements themselves are
    // pinned in virtual time.
    QList<QPoint> path = watch.path;
    while (!path.isEmpty() && path.first() == printerPropertiesButton)
        path.removeFirst();
    QList<qsizetype> matched; // indices into the expected path
    qsizetype next = 0;
    for (const QPoint &point : std::as_const(path)) {
        while (next < expectedPath.size() && expectedPath[next] != point)
            ++next;
        QVERIFY2(next < expectedPath.size(),
            qPrintable(QStringLiteral("(%1, %2) off the path or out of order; sampled: %3")
                           .arg(point.x())
                           .arg(point.y())
                           .arg(describe(path))));
        matched.append(next++);
    }
    qsizetype lastRest = -1;
    for (qsizetype rest : restingPlacements()) {
        const QPoint point = expectedPath[rest];
        QVERIFY2(matched.contains(rest),
            qPrintable(QStringLiteral("(%1, %2) never seen; sampled: %3")
                           .arg(point.x())
                           .arg(point.y())
                           .arg(describe(path))));
        QVERIFY2(std::any_of(matched.begin(), matched.end(),
                     [&](qsizetype seen) { return seen > lastRest && seen < rest; }),
            qPrintable(QStringLiteral("no step of the way to (%1, %2) seen; sampled: %3")
                           .arg(point.x())
                           .arg(point.y())
                           .arg(describe(path))));
        lastRest = rest;
    }
    qInfo() << "frames" << frames.join(' ') << "matched" << matched.size() << "of"
            << expectedPath.size() << "time" << lessonTime << "nframes" << watch.frames.size();
    QCOMPARE(path.last(), QPoint(420, 510));

    // The sum of the lesson's waits is a lower bound, whatever the load.
    QVERIFY2(lessonTime >= 15850, qPrintable(QString::number(lessonTime)));
}

void TestE2eLesson::exitDuringTheLessonWaitsForItsEnd()
{
    QVERIFY(startLesson());
    Watch watch(*m_tutorial);
    QVERIFY(finishedWell(*m_tutorial->startClick()));
    QVERIFY2(watch.until([](const Frame &frame) { return frame.ellipse == Outline::On; }, 60s),
        "the ellipse never showed");

    const qint64 blink = watch.elapsed();
    QVERIFY(m_tutorial->clickAt(exitButton));
    const qint64 clicked = watch.elapsed();
    QVERIFY(!watch.until([](const Frame &) { return false; }, 90s));
    QVERIFY2(m_tutorial->waitForExit(10s), "the program did not end after its lesson");
    const qint64 ended = watch.elapsed();
    QVERIFY(m_tutorial->exitedNormally());
    QCOMPARE(m_tutorial->exitCode(), 0);

    // The window goes as the program ends, which can take a while on a loaded machine; before
    // that it stayed on the screen and the lesson played to its last slide.
    QList<Frame> frames = watch.frames;
    while (!frames.isEmpty() && !frames.last().shown)
        frames.removeLast();
    QVERIFY(!frames.isEmpty());
    const QStringList shown = lessonFrames(frames);
    QVERIFY2(matchesLesson(shown), qPrintable(shown.join(u' ')));
    qInfo() << shown.join(' ') << blink << clicked << ended << frames.last().ms
            << watch.frames.size() - frames.size();
    // Whichever pump took the click, at least the waits after the lesson's last pump, 5950 ms,
    // lay between the click and the program's end.
    QVERIFY2(ended - clicked >= 5950,
        qPrintable(QStringLiteral("ended %1 ms after the click").arg(ended - clicked)));
    // The click was made while the ellipse still blinked, so a message pump took it.
    const auto nextSlide = std::find_if(
        frames.cbegin(), frames.cend(), [](const Frame &frame) { return frame.slide == u"3"; });
    QVERIFY(nextSlide != frames.cend() && clicked < nextSlide->ms);
}

// Space holds the lesson: the outline stays, the learner moves the pointer for 2 s and it stays
// where they put it; Space again puts the pointer back and the lesson ends no sooner than its
// waits and the pause.
void TestE2eLesson::spacePausesAndTheLearnerHasThePointer()
{
    QVERIFY(startLesson());
    const auto watch = std::make_unique<Watch>(*m_tutorial);
    QVERIFY(clickUntilTheOutline(*m_tutorial, *watch));
    QCOMPARE(countDark(m_tutorial->grab(pausedMarker)), 0);
    QVERIFY(key(QStringLiteral("space")));
    const qint64 paused = watch->elapsed();
    // The learner takes the pointer once the strip says the lesson holds: a busy program may take
    // the key after its blink has ended and the next glide has begun.
    QVERIFY2(
        watch->until(
            [&](const Frame &) { return countDark(m_tutorial->grab(pausedMarker)) > 50; }, 30s),
        "no Paused marker");
    const QPoint learners(600, 420);
    QVERIFY(m_tutorial->moveTo(learners));
    const qint64 moved = watch->elapsed();
    QVERIFY(watch->until([&](const Frame &) { return watch->elapsed() - moved >= 2000; }, 60s));
    QList<Frame> held = watch->frames;
    held.removeIf([&](const Frame &frame) { return frame.ms < moved; });
    QVERIFY(!held.isEmpty());
    for (const Frame &frame : std::as_const(held)) {
        QCOMPARE(frame.pointer, learners);
        QCOMPARE(frame.token(), held.first().token());
    }
    QVERIFY(key(QStringLiteral("space")));
    const qint64 resumed = watch->elapsed();
    QVERIFY2(watch->until([](const Frame &frame) { return frame.back; }, 90s),
        qPrintable(lessonFrames(watch->frames).join(u' ')));
    const QStringList frames = lessonFrames(watch->frames);
    QVERIFY2(matchesLesson(frames), qPrintable(frames.join(u' ')));
    QVERIFY2(watch->elapsed() >= 15850 + (resumed - paused) - 100,
        qPrintable(QStringLiteral("ended at %1 ms, paused %2 ms")
                       .arg(watch->elapsed())
                       .arg(resumed - paused)));
    QCOMPARE(m_tutorial->pointer(), QPoint(420, 510));
}

// Right goes on to the next slide at once, long before the blink would have ended; Escape
// returns to the menu.
void TestE2eLesson::rightShowsTheNextSlideAndEscapeReturns()
{
    QVERIFY(startLesson());
    const auto watch = std::make_unique<Watch>(*m_tutorial);
    QVERIFY(clickUntilTheOutline(*m_tutorial, *watch));
    QVERIFY(key(QStringLiteral("Right")));
    const qint64 pressed = watch->elapsed();
    QVERIFY2(watch->until([](const Frame &frame) { return frame.slide == u"3"; }, 60s),
        qPrintable(lessonFrames(watch->frames).join(u' ')));
    // The blink alone has 2 s of waits left after its first outline.
    QVERIFY2(watch->elapsed() - pressed < 1500,
        qPrintable(QStringLiteral("%1 ms").arg(watch->elapsed() - pressed)));
    QVERIFY(key(QStringLiteral("Escape")));
    QVERIFY2(watch->until([](const Frame &frame) { return frame.slide == u"welcome"; }, 60s),
        qPrintable(lessonFrames(watch->frames).join(u' ')));
    QVERIFY(
        waitFor([&] { return countDark(m_tutorial->grab(QRect(173, 328, 273, 25))) > 50; }, 30s));
    QVERIFY(m_tutorial->isRunning());
}

void TestE2eLesson::exitWhilePausedEndsAtOnce()
{
    QVERIFY(startLesson());
    const auto watch = std::make_unique<Watch>(*m_tutorial);
    QVERIFY(clickUntilTheOutline(*m_tutorial, *watch));
    QVERIFY(key(QStringLiteral("p")));
    QVERIFY(m_tutorial->clickAt(exitButton));
    QVERIFY2(m_tutorial->waitForExit(30s), "the program did not end");
    QVERIFY(m_tutorial->exitedNormally());
    QCOMPARE(m_tutorial->exitCode(), 0);
    const QStringList frames = lessonFrames(watch->frames);
    QVERIFY2(!frames.contains(QStringLiteral("3")), qPrintable(frames.join(u' ')));
}

// The window destroyed by another client while its outline blinks: the lesson ends at once, the
// pointer stays where it rested, and the program ends.
void TestE2eLesson::windowDestroyedEndsTheLessonAtOnce()
{
    QVERIFY(startLesson());
    const auto watch = std::make_unique<Watch>(*m_tutorial);
    QVERIFY(clickUntilTheOutline(*m_tutorial, *watch));
    const QPoint resting = m_server.pointer();
    m_server.destroyWindow(m_tutorial->window());
    QVERIFY2(m_tutorial->waitForExit(30s), "still running without its window");
    QVERIFY(m_tutorial->exitedNormally());
    QCOMPARE(m_server.pointer(), resting);
}

// Exit in the first blink, and the lesson's next slide missing: the error box still comes, over
// the window, and the program ends once it is closed.
void TestE2eLesson::exitBeforeAFailureWaitsForTheErrorBox()
{
    const QString slide = m_folder.filePath(QStringLiteral("3.bmp"));
    const QString aside = m_folder.filePath(QStringLiteral("3.bmp.aside"));
    QVERIFY(QFile::rename(slide, aside));
    const auto restore = qScopeGuard([&] { QFile::rename(aside, slide); });
    QVERIFY(startLesson());
    Watch watch(*m_tutorial);
    QVERIFY(finishedWell(*m_tutorial->startClick()));
    QVERIFY2(watch.until([](const Frame &frame) { return frame.ellipse == Outline::On; }, 60s),
        "the ellipse never showed");
    QVERIFY(m_tutorial->clickAt(exitButton));

    QList<unsigned long> windows;
    QVERIFY2(waitFor(
                 [&] {
                     windows = m_server.findWindows(windowTitle);
                     return windows.size() == 2 || !m_tutorial->isRunning();
                 },
                 90s),
        "no error box");
    QVERIFY2(m_tutorial->isRunning(), "the program ended without showing the error");
    QCOMPARE(windows.size(), 2);
    QVERIFY(m_tutorial->isShown());
    // The box lies over the window, with the keyboard where the pointer is: Return is its OK. A
    // box on the screen may not take keys yet, so Return is pressed again until the program ends.
    const QRect box = m_server.geometry(windows.last());
    QVERIFY(m_server.xdotool({ QStringLiteral("mousemove"), QString::number(box.center().x()),
        QString::number(box.center().y()) }));
    QVERIFY2(waitFor(
                 [&] {
                     m_server.xdotool({ QStringLiteral("key"), QStringLiteral("Return") });
                     m_tutorial->waitBriefly(500ms);
                     return !m_tutorial->isRunning();
                 },
                 30s),
        "the program did not end after its error box");
    QVERIFY(m_tutorial->exitedNormally());
    QCOMPARE(m_tutorial->exitCode(), 0);
}

QTEST_GUILESS_MAIN(TestE2eLesson)
#include "tst_e2e_lesson.moc"
