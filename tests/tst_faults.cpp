#include "platform/Application.h"
#include "support/Fixtures.h"
#include "support/RecordingDesktop.h"
#include "support/TimelineRecorder.h"

#include <QtTest>

using namespace std::chrono_literals;

// Every slide load of every lesson, with its slide missing and with it damaged: the lesson stops
// exactly there, says why, keeps the previous picture, and leaves only Exit, which still works.
class TestFaults : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void everyLoadFails_data();
    void everyLoadFails();
    void cleanupTestCase();

private:
    struct Run
    {
        Timeline shows; // the slides shown, at their virtual times
        ErrorBox box;
        std::chrono::milliseconds end { 0 };
        QRgb shown = 0; // what the image shows afterwards
        bool onlyExitLeft = false;
        bool exitEnds = false;
    };
    // Plays `lesson` in a new window, breaking the slide of its load number `failing` (from 0)
    // once the loads before it have happened: at the start when it has none.
    Run play(const QString &lesson, int failing, bool damaged);
};

namespace {

const QStringList lessons { "Essentials", "Printer Properties", "Printing Preferences" };

// The slides a lesson shows, in order, at the times its script gives.
Timeline expectedShows(const QString &lesson)
{
    Timeline shows = expectedTimeline(lesson);
    shows.removeIf([](const Moment &moment) { return moment.kind != Moment::Show; });
    return shows;
}

} // namespace

void TestFaults::initTestCase()
{
    Application::initialize(QStringLiteral("Folvane Tutorial"));
}

TestFaults::Run TestFaults::play(const QString &lesson, int failing, bool damaged)
{
    RecordingDesktop desktop;
    TForm1 form(desktop);
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        qFatal("The window was never exposed");
    Run run;
    const QString slide = expectedShows(lesson)[failing].slide;
    const qint64 fixtureBytes = QFileInfo(slidePath(slide)).size();
    const auto breakAt = [&](qsizetype loads) {
        if (loads != failing)
            return;
        if (damaged) // cut in the middle of its pixel rows
            QFile(slidePath(slide)).resize(fixtureBytes / 2);
        else
            removeSlide(slide);
    };
    TimelineRecorder recorder(form, desktop);
    recorder.onShow = [&] { breakAt(recorder.shows().size()); };
    breakAt(0);
    run.box = catchErrorBox([&] { QTest::mouseClick(lessonButton(form, lesson), Qt::LeftButton); });
    run.shows = recorder.shows();
    run.end = desktop.now;

    run.shown = onScreen(&form).pixel(3 + 1, 2 + 1);
    run.onlyExitLeft = !form.Label1->isVisible();
    for (QPushButton *button : form.findChildren<QPushButton *>())
        run.onlyExitLeft &= button->isVisible() == (button == form.Button3);
    if (run.box.shown) {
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
    QTest::addColumn<bool>("damaged");
    for (const QString &lesson : lessons) {
        const Timeline shows = expectedShows(lesson);
        for (int load = 0; load < shows.size(); ++load) {
            const QString slide = shows[load].slide;
            for (bool damaged : { false, true }) {
                QTest::addRow("%s, load %d (%s) %s", qPrintable(lesson), load + 1,
                    qPrintable(slide), damaged ? "damaged" : "missing")
                    << lesson << load << damaged;
            }
        }
    }
}

void TestFaults::everyLoadFails()
{
    QFETCH(QString, lesson);
    QFETCH(int, load);
    QFETCH(bool, damaged);
    writeFixtureSlides();
    const Timeline reference = expectedShows(lesson);
    const QString slide = reference[load].slide;

    const Run run = play(lesson, load, damaged);

    QVERIFY(run.box.shown);
    QVERIFY(run.box.critical);
    QCOMPARE(run.box.caption, QStringLiteral("Folvane Tutorial"));
    if (damaged)
        QCOMPARE(run.box.text, QStringLiteral("Bitmap image is not valid."));
    else
        QCOMPARE(run.box.text,
            QString("Cannot open file \"%1\". No such file or directory.").arg(slidePath(slide)));
    // It stopped exactly there: the slides before it were shown, in order and on time, and
    // nothing was waited after.
    QCOMPARE(run.shows, reference.first(load));
    QCOMPARE(run.end, reference[load].at);
    QCOMPARE(run.shown, load == 0 ? qRgb(255, 255, 255) : fixtureColor(reference[load - 1].slide));
    QVERIFY(run.onlyExitLeft);
    QVERIFY(run.exitEnds);
}

void TestFaults::cleanupTestCase()
{
    writeFixtureSlides();
}

QTEST_MAIN(TestFaults)
#include "tst_faults.moc"
