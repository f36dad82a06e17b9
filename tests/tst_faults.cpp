#include "platform/Application.h"
#include "support/Fixtures.h"
#include "support/RecordingDesktop.h"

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
    struct Load
    {
        QString slide;
        std::chrono::milliseconds at; // virtual time of the load
    };
    struct Run
    {
        QList<Load> loads;
        ErrorBox box;
        std::chrono::milliseconds end { 0 };
        QRgb shown = 0; // what the image shows afterwards
        bool onlyExitLeft = false;
        bool exitEnds = false;
    };
    // Plays `lesson` in a new window; when `failing` is a load's index, breaks that load.
    Run play(const QString &lesson, int failing = -1, bool damaged = false);

    QMap<QString, QList<Load>> m_reference;
    int m_cases = 0;
};

namespace {

const QStringList lessons { "Essentials", "Printer Properties", "Printing Preferences" };

} // namespace

void TestFaults::initTestCase()
{
    Application::initialize(QStringLiteral("Folvane Tutorial"));
    writeFixtureSlides();
    for (const QString &lesson : lessons) {
        const Run run = play(lesson);
        QVERIFY(!run.box.shown);
        m_reference[lesson] = run.loads;
    }
    QCOMPARE(m_reference["Essentials"].size(), 25);
    QCOMPARE(m_reference["Printer Properties"].size(), 16);
    QCOMPARE(m_reference["Printing Preferences"].size(), 13);
}

TestFaults::Run TestFaults::play(const QString &lesson, int failing, bool damaged)
{
    RecordingDesktop desktop;
    TForm1 form(desktop);
    form.show();
    Run run;
    SlideReads reads;
    const QList<Load> reference = m_reference.value(lesson);
    // Breaks the failing load's slide once its earlier loads have happened: at the start when it
    // has none. The kernel merges repeated reads of one file while they are unread, so the reads
    // are collected at every wait and pump; two loads of one slide always have a wait between.
    const QString slide = failing >= 0 ? reference[failing].slide : QString();
    const qint64 fixtureBytes = QFileInfo(slidePath(QStringLiteral("1.bmp"))).size();
    const auto earlierLoads = [&](const QList<Load> &loads, qsizetype end) {
        return std::count_if(
            loads.begin(), loads.begin() + end, [&](const Load &l) { return l.slide == slide; });
    };
    const qsizetype breakAfter = failing >= 0 ? earlierLoads(reference, failing) : -1;
    const auto observe = [&] {
        for (const QString &name : reads.take())
            run.loads.append({ name, desktop.now });
        if (breakAfter >= 0 && failing >= 0
            && earlierLoads(run.loads, run.loads.size()) == breakAfter) {
            if (damaged) // cut in the middle of its pixel rows
                QFile(slidePath(slide)).resize(fixtureBytes / 2);
            else
                removeSlide(slide);
            failing = -1;
        }
    };
    desktop.onSleep = observe;
    desktop.onPump = observe;
    observe();
    run.box = catchErrorBox([&] { QTest::mouseClick(lessonButton(form, lesson), Qt::LeftButton); });
    observe();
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
        for (int load = 0; load < m_reference[lesson].size(); ++load) {
            const QString slide = m_reference[lesson][load].slide;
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
    const QList<Load> reference = m_reference[lesson];
    const QString slide = reference[load].slide;

    const Run run = play(lesson, load, damaged);
    ++m_cases;

    QVERIFY(run.box.shown);
    QVERIFY(run.box.critical);
    QCOMPARE(run.box.caption, QStringLiteral("Folvane Tutorial"));
    if (damaged)
        QCOMPARE(run.box.text, QStringLiteral("Bitmap image is not valid."));
    else
        QCOMPARE(run.box.text,
            QString("Cannot open file \"%1\". No such file or directory.").arg(slidePath(slide)));
    // It stopped exactly there: the loads before it happened, in order, and nothing was waited
    // after.
    QCOMPARE(run.loads.size(), damaged ? load + 1 : load);
    for (int i = 0; i < load; ++i)
        QCOMPARE(run.loads[i].slide, reference[i].slide);
    QCOMPARE(run.end, reference[load].at);
    QCOMPARE(run.shown, load == 0 ? qRgb(255, 255, 255) : fixtureColor(reference[load - 1].slide));
    QVERIFY(run.onlyExitLeft);
    QVERIFY(run.exitEnds);
}

void TestFaults::cleanupTestCase()
{
    qInfo("%d fault cases ran", m_cases);
    writeFixtureSlides();
}

QTEST_MAIN(TestFaults)
#include "tst_faults.moc"
