/*
 * Checks lessons by clicking their buttons in a test window while a recording desktop stands in
 * for pointer, clock and event pumps. A lesson runs to its end inside the click, so tests install
 * an onPump hook first to look at or disturb it midway, then compare the returned timeline,
 * sampled screen pixels, button visibility and last pointer position. The _data slots feed the
 * rows of the slots they are named after. Other cases remove slides, press buttons mid-lesson, or
 * repeat plays to compare pointer paths and memory.
 */
#include "platform/Application.h"
#include "support/Fixtures.h"
#include "support/RecordingDesktop.h"
#include "support/TimelineRecorder.h"

#include <QtTest>

using namespace std::chrono_literals;

// The three lessons played in virtual time: what the viewer sees, when, and where the pointer is.
class TestLessons : public WindowTest
{
    Q_OBJECT
private slots:
    void followsItsScript_data();
    void followsItsScript();
    void hiddenButtonsStayUnpressed();
    void missingSlideStopsTheLesson_data();
    void missingSlideStopsTheLesson();
    void failedReloadKeepsThePumpedOutline();
    void exitDuringABlinkEndsAfterTheLastStep();
    void lessonsReplayIdenticallyInAnyOrder();
    void hundredPlaysHoldNoMoreMemory();

private:
    // Clicks the lesson's button and returns what it did, as it did it.
    Timeline play(const QString &lesson);
    // Needs at least one recorded placement, since last() must not be called on an empty list.
    // Subtracting the form's position makes the result window-relative.
    QPoint pointer() const { return m_desktop->placements().last() - m_form->pos(); }
    // One pixel just inside the picture, whose corner is taken to be at (3, 2) in the window, is
    // enough to tell slides apart by their fixture colour.
    QRgb slideOnScreen() const { return onScreen(m_form.get()).pixel(3 + 1, 2 + 1); }
};

Timeline TestLessons::play(const QString &lesson)
{
    // The recorder has to exist before the click, because the whole lesson has already happened
    // when mouseClick returns.
    TimelineRecorder recorder(*m_form, *m_desktop);
    QTest::mouseClick(lessonButton(*m_form, lesson), Qt::LeftButton);
    return recorder.timeline();
}

// The whole timeline of each lesson: every slide, placement and pump at its time. The sums of
// waits, pumps and slide loads are those the lessons are known by, as a check of the reference.
void TestLessons::followsItsScript_data()
{
    QTest::addColumn<QString>("lesson");
    QTest::addColumn<Timeline>("expected");
    QTest::addColumn<int>("waits");
    QTest::addColumn<int>("pumps");
    QTest::addColumn<int>("loads");
    for (const auto &[lesson, waits, pumps, loads] : {
             std::tuple { "Essentials", 39850, 24, 25 },
             std::tuple { "Printer Properties", 15850, 6, 16 },
             std::tuple { "Printing Preferences", 33650, 3, 13 },
         }) {
        QTest::newRow(lesson) << QString(lesson) << expectedTimeline(lesson) << waits << pumps
                              << loads;
    }
}

void TestLessons::followsItsScript()
{
    QFETCH(QString, lesson);
    QFETCH(Timeline, expected);
    QFETCH(int, waits);
    QFETCH(int, pumps);
    QFETCH(int, loads);
    bool menuSeenDuringLesson = false;
    m_desktop->onPump = [&] {
        // Sampled at each pump and latched with |=, so a menu control that shows up only briefly
        // still fails the test.
        menuSeenDuringLesson |= m_form->Button4->isVisible() || m_form->Button5->isVisible()
            || m_form->Button6->isVisible() || m_form->Button1->isVisible()
            || m_form->Label1->isVisible();
    };

    const Timeline played = play(lesson);

    QCOMPARE(played, expected);
    const auto count = [&](Moment::Kind kind) {
        return std::count_if(played.begin(), played.end(),
            [kind](const Moment &moment) { return moment.kind == kind; });
    };
    // The last moment falls exactly at the sum of the waits, in milliseconds, so pumps and slide
    // loads add no virtual time.
    QCOMPARE(played.last().at, std::chrono::milliseconds(waits));
    QCOMPARE(count(Moment::Pump), pumps);
    QCOMPARE(count(Moment::Show), loads);
    QVERIFY(!menuSeenDuringLesson);
    // Searching from the end gives the slide that must remain on screen. The load count checked
    // above is never zero, so the iterator can be dereferenced.
    const auto lastShow = std::find_if(expected.rbegin(), expected.rend(),
        [](const Moment &moment) { return moment.kind == Moment::Show; });
    QCOMPARE(slideOnScreen(), fixtureColor(lastShow->slide));
    QCOMPARE(m_form->cursor().shape(), Qt::PointingHandCursor);
    QVERIFY(m_form->Button1->isVisible());
    QCOMPARE(m_form->Button1->text(), QStringLiteral("&Back"));
    QVERIFY(m_form->Button3->isVisible());
    for (QWidget *hidden :
        { static_cast<QWidget *>(m_form->Button4), static_cast<QWidget *>(m_form->Button5),
            static_cast<QWidget *>(m_form->Button6), static_cast<QWidget *>(m_form->Label1) })
        QVERIFY(!hidden->isVisible());
}

// A screen reader can still press the buttons a lesson has hidden (their accessible "Press" action
// clicks them); inside the lesson's event pumps that must neither start a second lesson nor go
// Back.
void TestLessons::hiddenButtonsStayUnpressed()
{
    m_desktop->onPump = [&] {
        // QAbstractButton::click() ignores visibility and stops only at a disabled button, so
        // these presses do reach hidden buttons, at every pump.
        for (QPushButton *hidden :
            { m_form->Button1, m_form->Button4, m_form->Button5, m_form->Button6 })
            hidden->click();
    };
    // Comparing the whole timeline catches even one extra slide, pump or delay caused by the
    // presses.
    QCOMPARE(play(QStringLiteral("Printer Properties")), expectedTimeline("Printer Properties"));
    QVERIFY(m_form->Button1->isVisible());
    QVERIFY(!m_form->Button6->isVisible());
}

void TestLessons::missingSlideStopsTheLesson_data()
{
    // An empty leftOnScreen means that no slide was loaded and the welcome picture stays; a null
    // pointerAt means that the pointer is not checked.
    QTest::addColumn<QString>("lesson");
    QTest::addColumn<QString>("missing");
    QTest::addColumn<QString>("leftOnScreen");
    QTest::addColumn<QPoint>("pointerAt");
    QTest::newRow("Essentials without 11.bmp") << "Essentials"
                                               << "11.bmp"
                                               << "10.bmp" << QPoint(30, 45);
    QTest::newRow("Printer Properties without 3.bmp") << "Printer Properties"
                                                      << "3.bmp"
                                                      << "1.bmp" << QPoint(350, 135);
    QTest::newRow("Printing Preferences without C.bmp") << "Printing Preferences"
                                                        << "C.bmp"
                                                        << "B.bmp" << QPoint(120, 50);
    QTest::newRow("Essentials without its first slide") << "Essentials"
                                                        << "1.bmp"
                                                        << "" << QPoint();
}

void TestLessons::missingSlideStopsTheLesson()
{
    QFETCH(QString, lesson);
    QFETCH(QString, missing);
    QFETCH(QString, leftOnScreen);
    QFETCH(QPoint, pointerAt);
    removeSlide(missing);
    // The slide is removed before the click, so the error arises inside play() and its timeline is
    // not used.
    const std::optional<QString> error = reportedError([&] { play(lesson); });

    QCOMPARE(error,
        QString("Cannot open file \"%1\". No such file or directory").arg(slidePath(missing)));
    if (leftOnScreen.isEmpty())
        QCOMPARE(
            onScreen(m_form.get()).pixel(3 + 1, 2 + 1), qRgb(255, 255, 255)); // the welcome picture
    else
        QCOMPARE(slideOnScreen(), fixtureColor(leftOnScreen));
    // A null point is also (0, 0), so a row cannot expect the pointer there. The check keeps
    // pointer() from being called for a lesson that fails at its first slide.
    if (!pointerAt.isNull())
        QCOMPARE(pointer(), pointerAt);
    // Only Exit is left.
    for (QPushButton *button : m_form->findChildren<QPushButton *>())
        QCOMPARE(button->isVisible(), button == m_form->Button3);
    QVERIFY(!m_form->Label1->isVisible());
}

// The reload of a blink fails after the outline was pumped on screen: the outline stays.
void TestLessons::failedReloadKeepsThePumpedOutline()
{
    int pumps = 0;
    m_desktop->onPump = [&] {
        // The slide is deleted inside the fourth pump, after it was first loaded, so only the
        // reload finds it missing.
        if (++pumps == 4)
            removeSlide(QStringLiteral("5.bmp"));
    };
    const std::optional<QString> error
        = reportedError([&] { play(QStringLiteral("Printer Properties")); });
    QVERIFY(error && error->contains(QStringLiteral("5.bmp")));
    // A full play pumps 6 times; stopping at 4 shows that nothing was pumped after the failed
    // reload.
    QCOMPARE(pumps, 4);
    const QImage screen = onScreen(m_form.get());
    // Point (30, 200) of the slide lies on the red outline, while (100, 200) lies off it and must
    // still show the slide's own colour.
    QCOMPARE(screen.pixel(3 + 30, 2 + 200), qRgb(255, 0, 0));
    QCOMPARE(screen.pixel(3 + 100, 2 + 200), fixtureColor("5.bmp"));
}

void TestLessons::exitDuringABlinkEndsAfterTheLastStep()
{
    int pumps = 0;
    m_desktop->onPump = [&] {
        if (++pumps == 2) // the second outline of the first blink is on its way to the screen
            QTest::mouseClick(m_form->Button3, Qt::LeftButton);
    };
    bool visibleWhenTheLessonReturned = false;
    std::chrono::milliseconds lessonTime { 0 };
    // Queued so that the lesson starts inside the event loop run below, the loop that Exit has to
    // end.
    QTimer::singleShot(0, m_form.get(), [&] {
        QTest::mouseClick(m_form->Button6, Qt::LeftButton);
        // Read as soon as the click returns: 15850 ms is the full length of Printer Properties, so
        // Exit did not cut the lesson short.
        lessonTime = m_desktop->now;
        visibleWhenTheLessonReturned = m_form->isVisible() && m_form->Button1->isVisible();
    });
    QCOMPARE(runEventLoop(10s), 0);
    QCOMPARE(lessonTime, 15850ms);
    QVERIFY(visibleWhenTheLessonReturned);
}

void TestLessons::lessonsReplayIdenticallyInAnyOrder()
{
    QList<QList<QPoint>> paths;
    for (const QString lesson :
        { "Printing Preferences", "Essentials", "Printing Preferences", "Printer Properties" }) {
        // Each recording starts empty, so paths[2] holds one play only and can equal paths[0],
        // although Essentials ran in between.
        m_desktop->events.clear();
        play(lesson);
        QVERIFY(m_form->Button1->isVisible());
        paths.append(m_desktop->placements());
        // Back brings the lesson buttons on screen again, which the next play() needs for its
        // click.
        QTest::mouseClick(m_form->Button1, Qt::LeftButton);
        QVERIFY(m_form->Button4->isVisible());
    }
    QCOMPARE(paths[2], paths[0]);
    // Guards the comparison above against passing merely because all paths are alike, for example
    // empty.
    QVERIFY(paths[1] != paths[0]);
}

// Pictures, canvases and recorded events die with their lesson. Under the address sanitizer its
// leak check at exit does this job, and its quarantine makes resident memory meaningless.
void TestLessons::hundredPlaysHoldNoMoreMemory()
{
#if !defined(Q_OS_LINUX) || defined(__SANITIZE_ADDRESS__)
    QSKIP("The process's memory figures are read on Linux, and mean nothing under the address "
          "sanitizer, whose leak check covers every test");
#endif
    const QStringList lessons { "Essentials", "Printer Properties", "Printing Preferences" };
    long settled = 0;
    for (int play = 0; play < 100; ++play) {
        // Without this the growing event list would itself count as held memory.
        m_desktop->events.clear();
        // The loop counter hides the method of the same name, hence this->.
        this->play(lessons[play % 3]);
        QVERIFY(m_form->Button1->isVisible());
        QTest::mouseClick(m_form->Button1, Qt::LeftButton);
        // The baseline is taken after ten plays, when each lesson has run at least three times and
        // one-time allocations are done.
        if (play == 9)
            settled = memoryStatusKiB("VmRSS");
    }
    // Allows 4 MiB of growth over the remaining 90 plays, about 45 KiB a play; the message gives
    // the growth in KiB.
    QVERIFY2(memoryStatusKiB("VmRSS") - settled < 4096,
        qPrintable(QString::number(memoryStatusKiB("VmRSS") - settled)));
}

// Widgets need a QApplication, which this macro creates. The moc output is included below because
// the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestLessons)
#include "tst_lessons.moc"
