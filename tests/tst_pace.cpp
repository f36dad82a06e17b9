#include "platform/Desktop.h"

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

// The system desktop on a clock that only working and sleeping move.
class ClockedDesktop : public SystemDesktop
{
public:
    Clock::time_point at {};

protected:
    Clock::time_point now() const override { return at; }
    void sleepUntil(Clock::time_point due) override { at = std::max(at, due); }
};

} // namespace

// The pace of a lesson's waits: each ends on the timeline, whatever work came between them.
class TestPace : public QObject
{
    Q_OBJECT
private slots:
    void waitsEndOnTheTimeline_data();
    void waitsEndOnTheTimeline();
};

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

QTEST_APPLESS_MAIN(TestPace)
#include "tst_pace.moc"
