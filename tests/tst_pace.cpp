#include "platform/Application.h"
#include "platform/Desktop.h"
#include "support/ClockedDesktop.h"
#include "support/Fixtures.h"

#include <QtTest>

using namespace std::chrono_literals;

namespace {

// What happens before and in a lesson's waits: time spent working, the timeline started, a wait.
struct Step
{
    enum Kind { Work, Start, Wait } kind;
    int ms = 0;
};
Step work(int ms)
{
    return { Step::Work, ms };
}
Step wait(int ms)
{
    return { Step::Wait, ms };
}
const Step start { Step::Start };

} // namespace

// The pace of a lesson's waits: each ends on the timeline, whatever work came between them.
class TestPace : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void waitsEndOnTheTimeline_data();
    void waitsEndOnTheTimeline();
    void lessonLastsItsWaitsPlusItsLoads_data();
    void lessonLastsItsWaitsPlusItsLoads();
    void inputDuringWaitsKeepsTheSchedule();
};

void TestPace::initTestCase()
{
    Application::initialize(QStringLiteral("Folvane Tutorial"));
    writeFixtureSlides();
}

void TestPace::waitsEndOnTheTimeline_data()
{
    QTest::addColumn<QList<Step>>("steps");
    QTest::addColumn<QList<int>>("ends"); // ms after the clock's start at which each wait ends
    QTest::newRow("on time: the full waits")
        << QList { start, wait(50), wait(50), wait(500) } << QList { 50, 100, 600 };
    QTest::newRow("late by less than a wait: the wait is shortened")
        << QList { start, work(20), wait(50), work(49), wait(50) } << QList { 50, 100 };
    QTest::newRow("due as the wait begins: ends at once")
        << QList { start, work(50), wait(50), wait(50) } << QList { 50, 100 };
    QTest::newRow("overdue: ends at once, and the timeline starts again from there")
        << QList { start, wait(50), work(80), wait(50), wait(50), work(10), wait(50) }
        << QList { 50, 130, 180, 230 };
    QTest::newRow("a fresh timeline counts from its start, not from an earlier one")
        << QList { start, wait(50), work(300), start, work(20), wait(50) } << QList { 50, 400 };
    QTest::newRow("no timeline: every wait is whole, after the work")
        << QList { work(20), wait(50), work(20), wait(50) } << QList { 70, 140 };
}

void TestPace::waitsEndOnTheTimeline()
{
    QFETCH(QList<Step>, steps);
    QFETCH(QList<int>, ends);
    ClockedDesktop desktop;
    const auto origin = desktop.at;
    QList<int> ended;
    for (const Step &step : steps) {
        switch (step.kind) {
        case Step::Work:
            desktop.at += std::chrono::milliseconds(step.ms);
            break;
        case Step::Start:
            desktop.startTimeline();
            break;
        case Step::Wait:
            desktop.sleep(std::chrono::milliseconds(step.ms));
            ended.append(static_cast<int>((desktop.at - origin) / 1ms));
            break;
        }
    }
    QCOMPARE(ended, ends);
}

void TestPace::lessonLastsItsWaitsPlusItsLoads_data()
{
    QTest::addColumn<QString>("lesson");
    QTest::addColumn<int>("waits"); // ms, the sum of the lesson's waits
    QTest::addColumn<int>("loads"); // the slides it loads, reloads included
    // Glides whose target is followed by a slide with no wait between: the target's placement is
    // counted before the slide's load, on no wait's time.
    QTest::addColumn<int>("unwaited");
    QTest::newRow("Essentials") << QStringLiteral("Essentials") << 39850 << 25 << 1;
    QTest::newRow("Printer Properties") << QStringLiteral("Printer Properties") << 15850 << 16 << 0;
    QTest::newRow("Printing Preferences")
        << QStringLiteral("Printing Preferences") << 33650 << 13 << 1;
}

// A lesson whose every load takes 7 ms and every placement 1 ms: each wait after a load lasts
// its full time from the slide on screen, and the lesson its waits plus its loads; the time of
// placements followed by a wait is absorbed.
void TestPace::lessonLastsItsWaitsPlusItsLoads()
{
    QFETCH(QString, lesson);
    QFETCH(int, waits);
    QFETCH(int, loads);
    QFETCH(int, unwaited);
    constexpr auto load = 7ms;
    ClockedDesktop desktop;
    desktop.placing = 1ms;
    TForm1 form(desktop);
    int loaded = 0;
    std::optional<SystemDesktop::Clock::time_point> shownAt; // the last slide, until a wait
    connect(form.Image1, &TImage::pictureChanged, &form, [&] {
        desktop.at += load;
        ++loaded;
        shownAt = desktop.at;
    });
    // From the slide on screen to the end of the wait after it: that wait's whole time.
    QStringList shortened;
    desktop.onWait = [&](std::chrono::milliseconds asked) {
        if (shownAt && desktop.at - *shownAt != asked)
            shortened.append(QStringLiteral("%1 ms after load %2: %3 ms")
                                 .arg(asked.count())
                                 .arg(loaded)
                                 .arg(double((desktop.at - *shownAt) / 1us) / 1000));
        shownAt.reset();
    };
    const auto start = desktop.at;
    lessonButton(form, lesson)->click();
    QCOMPARE(shortened, QStringList());
    QCOMPARE(loaded, loads);
    QCOMPARE((desktop.at - start) / 1ms, waits + loads * load.count() + unwaited);
}

// Pointer movements over the window arrive during every wait of a lesson and take 3 ms each to
// handle: the waits take them at once (the hover handler clears the hidden label) and still end
// on their schedule, the lesson lasting what it lasts untouched; nothing of the menu shows.
void TestPace::inputDuringWaitsKeepsTheSchedule()
{
    constexpr auto load = 7ms;
    ClockedDesktop desktop;
    desktop.placing = 1ms;
    TForm1 form(desktop);
    connect(form.Image1, &TImage::pictureChanged, &form, [&] { desktop.at += load; });
    int handled = 0;
    int waits = 0;
    bool menuShown = false;
    struct Handling : QObject
    {
        std::function<void()> onMove;
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::MouseMove)
                onMove();
            return false;
        }
    } handling;
    handling.onMove = [&] {
        desktop.at += 3ms;
        ++handled;
    };
    form.installEventFilter(&handling);
    desktop.onWait = [&](std::chrono::milliseconds) {
        ++waits;
        menuShown |= form.Label1->isVisible() || form.Button4->isVisible();
        const QPoint at(600, 20);
        QCoreApplication::postEvent(&form,
            new QMouseEvent(QEvent::MouseMove, at, form.mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                Qt::NoModifier));
    };
    const auto start = desktop.at;
    lessonButton(form, QStringLiteral("Printer Properties"))->click();
    QCOMPARE((desktop.at - start) / 1ms, 15850 + 16 * load.count());
    QVERIFY(handled >= waits - 1);
    QVERIFY(!menuShown);
}

QTEST_MAIN(TestPace)
#include "tst_pace.moc"
