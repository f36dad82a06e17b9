#include "exporter/StepTiming.h"
#include "exporter/WebVtt.h"

#include <QtTest>

// Where an export puts its steps, its captions and its end, from the steps' times, the hold, the
// frame rate and the length of each spoken line.
class TestStepTiming : public QObject
{
    Q_OBJECT
private slots:
    void stepsFallInTheFile_data();
    void stepsFallInTheFile();
    void momentsMoveWithTheStepsBeforeThem();
    void captionsEndWithTheirStepOrWhenRead();
    void oneCaptionCarriesARunTooShortToRead_data();
    void oneCaptionCarriesARunTooShortToRead();
    void webVttWritesTimesAndEscapesMarkup();
};

namespace {

using Ints = QList<int>;

// Three steps of 1 s, 2 s and 1 s: a lesson of 4 s.
QList<ExportStep> threeSteps()
{
    return { { 0, QStringLiteral("One.") }, { 1000, QStringLiteral("Two.") },
        { 3000, QStringLiteral("Three.") } };
}

QList<int> lengthenedSteps(const StepTiming &timing)
{
    QList<int> steps;
    for (const Lengthening &step : timing.lengthened())
        steps << step.step << step.byMs;
    return steps;
}

} // namespace

void TestStepTiming::stepsFallInTheFile_data()
{
    QTest::addColumn<int>("holdMs");
    QTest::addColumn<int>("fps");
    QTest::addColumn<Ints>("voiceMs");
    QTest::addColumn<Ints>("starts");
    QTest::addColumn<int>("end");
    QTest::addColumn<Ints>("lengthened"); // step, by ms, ...
    QTest::newRow("no voice: the lesson and the hold")
        << 3000 << 0 << Ints {} << Ints { 0, 1000, 3000 } << 7000 << Ints {};
    QTest::newRow("voices that fit their steps")
        << 3000 << 0 << Ints { 1000, 2000, 4000 } << Ints { 0, 1000, 3000 } << 7000 << Ints {};
    QTest::newRow("a long first line moves every later step")
        << 3000 << 0 << Ints { 1400, 500, 500 } << Ints { 0, 1400, 3400 } << 7400
        << Ints { 1, 400 };
    QTest::newRow("two long lines add up")
        << 1000 << 0 << Ints { 1100, 2300, 0 } << Ints { 0, 1100, 3400 } << 5400
        << Ints { 1, 100, 2, 300 };
    QTest::newRow("at 20 frames a second the wait ends on a frame")
        << 3000 << 20 << Ints { 1234, 0, 0 } << Ints { 0, 1250, 3250 } << 7250 << Ints { 1, 250 };
    QTest::newRow("the last line outlasts the hold")
        << 500 << 0 << Ints { 0, 0, 1800 } << Ints { 0, 1000, 3000 } << 4800 << Ints { 3, 300 };
    QTest::newRow("at 20 frames a second the last line ends where it ends")
        << 500 << 20 << Ints { 0, 0, 1810 } << Ints { 0, 1000, 3000 } << 4810 << Ints { 3, 310 };
}

void TestStepTiming::stepsFallInTheFile()
{
    QFETCH(int, holdMs);
    QFETCH(int, fps);
    QFETCH(Ints, voiceMs);
    QFETCH(Ints, starts);
    QFETCH(int, end);
    QFETCH(Ints, lengthened);
    const StepTiming timing(threeSteps(), 4000, holdMs, fps, voiceMs);
    QCOMPARE(timing.stepStarts(), starts);
    QCOMPARE(timing.endMs(), end);
    QCOMPARE(lengthenedSteps(timing), lengthened);
    // Each step's picture comes when the step begins in the file.
    for (qsizetype i = 0; i < starts.size(); ++i)
        QCOMPARE(timing.fileTime(threeSteps()[i].startMs), starts[i]);
}

// The last picture of a lengthened step stays: what comes before its end keeps its time, what
// comes from the next step on moves by the lengthening.
void TestStepTiming::momentsMoveWithTheStepsBeforeThem()
{
    const StepTiming timing(threeSteps(), 4000, 3000, 0, { 1400, 2500, 0 });
    QCOMPARE(timing.fileTime(999), 999);
    QCOMPARE(timing.fileTime(1000), 1400);
    QCOMPARE(timing.fileTime(2999), 3399);
    QCOMPARE(timing.fileTime(3000), 3900);
    QCOMPARE(timing.fileTime(4000), 4900);
    QCOMPARE(timing.endMs(), 7900);
}

void TestStepTiming::captionsEndWithTheirStepOrWhenRead()
{
    const QString longLine(60, u'x'); // 4 s to read at 15 characters a second
    const QList<ExportStep> steps
        = { { 0, longLine }, { 1000, QStringLiteral("Two.") }, { 3000, QStringLiteral("Three.") } };
    const QList<Cue> read = StepTiming(steps, 4000, 3000, 0).cues();
    QCOMPARE(read.size(), 3);
    // Cut by the next step; a short line shows for 1.5 s; the last one, within the hold.
    QCOMPARE(read[0].startMs, 0);
    QCOMPARE(read[0].endMs, 1000);
    QCOMPARE(read[0].text, longLine);
    QCOMPARE(read[1].startMs, 1000);
    QCOMPARE(read[1].endMs, 2500);
    QCOMPARE(read[2].startMs, 3000);
    QCOMPARE(read[2].endMs, 4500);
    // Said for longer than it is read: shown until the voice ends.
    const QList<Cue> said = StepTiming(steps, 4000, 3000, 0, { 0, 1900, 2600 }).cues();
    QCOMPARE(said[1].endMs, 2900);
    QCOMPARE(said[2].endMs, 5600);
    QCOMPARE(StepTiming(steps, 4000, 1000, 0, { 0, 0, 2600 }).cues()[2].endMs, 5600);
}

void TestStepTiming::oneCaptionCarriesARunTooShortToRead_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("captions");
    // Steps of 0.6 s after the first: 10 characters or more take longer to read.
    QTest::newRow("two in a row too short") << QStringList { "Start.", "Tab one.", "Security tab.",
        "Output tab.", "End." } << QStringList { "Start.", "Tabs: one, security, output.", "End." };
    QTest::newRow("none too short") << QStringList { "Start.", "One.", "Two.", "Three.", "End." }
                                    << QStringList { "Start.", "One.", "Two.", "Three.", "End." };
    QTest::newRow("too short, but not two in a row")
        << QStringList { "Start.", "Security tab.", "Two.", "Security tab.", "End." }
        << QStringList { "Start.", "Security tab.", "Two.", "Security tab.", "End." };
}

// Where two steps of a run in a row are each too short to read at 15 characters a second, one
// caption carries the run with its line, from the run's start to its end.
void TestStepTiming::oneCaptionCarriesARunTooShortToRead()
{
    QFETCH(QStringList, lines);
    QFETCH(QStringList, captions);
    QList<ExportStep> steps;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        ExportStep step { i == 0 ? 0 : 1400 + 600 * int(i - 1), lines[i], -1, {} };
        if (i >= 1 && i <= 3) {
            step.run = 1;
            step.runLine = QStringLiteral("Tabs: one, security, output.");
        }
        steps.append(step);
    }
    const QList<Cue> cues = StepTiming(steps, 4000, 3000, 0).cues();
    QStringList shown;
    for (const Cue &cue : cues)
        shown.append(cue.text);
    QCOMPARE(shown, captions);
    if (captions.size() == 3) {
        QCOMPARE(cues[1].startMs, 1400);
        QCOMPARE(cues[1].endMs, 3200);
        QCOMPARE(cues[2].startMs, 3200);
    }
}

void TestStepTiming::webVttWritesTimesAndEscapesMarkup()
{
    QCOMPARE(webVttTime(0), QStringLiteral("00:00:00.000"));
    QCOMPARE(webVttTime(3723004), QStringLiteral("01:02:03.004"));
    const QByteArray file = webVtt(
        { { 50, 1999, QStringLiteral("Save & <b>close</b> -->") }, { 2000, 2500, "OK." } });
    QCOMPARE(file,
        QByteArray("WEBVTT\n\n"
                   "00:00:00.050 --> 00:00:01.999\nSave &amp; &lt;b&gt;close&lt;/b&gt; --&gt;\n\n"
                   "00:00:02.000 --> 00:00:02.500\nOK.\n\n"));
}

QTEST_GUILESS_MAIN(TestStepTiming)
#include "tst_step_timing.moc"
