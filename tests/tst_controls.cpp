#include "lessons/LessonPlan.h"
#include "platform/Application.h"
#include "slidedata/SlideWords.h"
#include "support/Fixtures.h"
#include "support/RecordingDesktop.h"
#include "support/TimelineRecorder.h"

#include <QtTest>

using namespace std::chrono_literals;

namespace {

// The moments of `timeline` after `time`, and its end, moved `by` later.
Timeline after(
    const Timeline &timeline, std::chrono::milliseconds time, std::chrono::milliseconds by)
{
    Timeline moved;
    for (Moment moment : timeline) {
        if (moment.at > time || moment.kind == Moment::End) {
            moment.at += by;
            moved.append(moment);
        }
    }
    return moved;
}

// Where the lesson has put the pointer last at `time` of its timeline.
QPoint pointerAt(const Timeline &timeline, std::chrono::milliseconds time)
{
    QPoint pointer;
    for (const Moment &moment : timeline) {
        if (moment.at > time)
            break;
        if (moment.kind == Moment::Place)
            pointer = moment.point;
    }
    return pointer;
}

bool hasRed(const QImage &picture)
{
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (picture.pixel(x, y) == qRgb(255, 0, 0))
                return true;
        }
    }
    return false;
}

} // namespace

// The learner's controls over a running lesson, played in virtual time: the keys arrive during
// the lesson's waits, as a learner's do.
class TestControls : public WindowTest
{
    Q_OBJECT
private slots:
    void stepsFollowTheLessons_data();
    void stepsFollowTheLessons();
    void pauseHoldsEverything_data();
    void pauseHoldsEverything();
    void stepKeysLandOnTheStepsStart_data();
    void stepKeysLandOnTheStepsStart();
    void escapeDuringABlinkReturnsToTheMenu();
    void exitWhilePausedEndsAtOnce();
    void returnLeavesTheLessonPlaying_data();
    void returnLeavesTheLessonPlaying();
    void keysDuringALesson_data();
    void keysDuringALesson();
    void windowGoneEndsTheLessonAtOnce();

private:
    // Presses `key` on the focused control, as the keyboard does.
    void press(Qt::Key key) { QTest::keyClick(m_form->focusWidget(), key); }
    QPoint pointer() const { return m_desktop->placements().last() - m_form->pos(); }
};

void TestControls::stepsFollowTheLessons_data()
{
    QTest::addColumn<QString>("lesson");
    for (const Lesson &lesson : lessons)
        QTest::newRow(lesson.title.data()) << LessonSteps::toQString(lesson.title);
}

// Each step begins where its lesson, played in the window, changes to the step's slide, and the
// lesson lasts as long as its plan says; every step line can be said in its step's time at 180
// words a minute, its time taken from the lesson as it plays.
void TestControls::stepsFollowTheLessons()
{
    QFETCH(QString, lesson);
    const Lesson &steps = *lessonByTitle(lesson.toStdString());
    const LessonPlan &plan = planOf(steps);
    QVERIFY2(plan.problems.isEmpty(), qPrintable(plan.problems.join(u'\n')));
    TimelineRecorder recorder(*m_form, *m_desktop);
    QTest::mouseClick(lessonButton(*m_form, lesson), Qt::LeftButton);
    const Timeline played = recorder.timeline();
    QCOMPARE(played.last().at, plan.length);

    QList<std::chrono::milliseconds> starts;
    QString shown;
    for (qsizetype i = 0; i < played.size(); ++i) {
        const Moment &moment = played[i];
        if (moment.kind != Moment::Show || moment.slide == shown)
            continue;
        shown = moment.slide;
        const bool atOnceReplaced = i + 1 < played.size() && played[i + 1].kind == Moment::Show
            && played[i + 1].at == moment.at;
        if (!atOnceReplaced && (starts.isEmpty() || starts.last() != moment.at))
            starts.append(moment.at);
    }
    const QList<std::chrono::milliseconds> &tableStarts = plan.stepStarts;
    QCOMPARE(tableStarts.size(), qsizetype(steps.steps.size()));
    for (qsizetype i = 0; i < tableStarts.size(); ++i) {
        const LessonSteps::Step &step = steps.steps[std::size_t(i)];
        const QString opening = [&] {
            for (const Moment &moment : played)
                if (moment.kind == Moment::Show && moment.at == tableStarts[i])
                    return moment.slide;
            return QString();
        }();
        QCOMPARE(opening, LessonSteps::toQString(step.slide));
    }
    for (std::chrono::milliseconds start : tableStarts)
        QVERIFY2(starts.contains(start), qPrintable(QString::number(start.count())));

    for (std::size_t i = 0; i < steps.steps.size(); ++i) {
        const QString line = LessonSteps::toQString(steps.steps[i].line);
        const bool last = i + 1 == steps.steps.size();
        const auto end = last ? played.last().at : tableStarts[qsizetype(i) + 1];
        const auto onScreen = end - tableStarts[qsizetype(i)];
        const qsizetype words = line.split(u' ', Qt::SkipEmptyParts).size();
        // 180 words a minute: three a second, to the nearest word; the last step stays on screen.
        const qsizetype fits = (onScreen.count() * 3 + 500) / 1000;
        QVERIFY2(!line.isEmpty() && (last || words <= fits),
            qPrintable(QStringLiteral("%1 step %2, %3 ms: \"%4\" has %5 words, %6 fit")
                           .arg(lesson)
                           .arg(i + 1)
                           .arg(onScreen.count())
                           .arg(line)
                           .arg(words)
                           .arg(fits)));
    }
}

void TestControls::pauseHoldsEverything_data()
{
    QTest::addColumn<QString>("lesson");
    QTest::addColumn<int>("at"); // ms: the wait that begins then is where the learner pauses
    QTest::addColumn<int>("held"); // ms
    QTest::addColumn<QPoint>("moved"); // the window, while paused
    QTest::newRow("inside the first glide") << "Essentials" << 500 << 2000 << QPoint();
    QTest::newRow("an outline of the blink on screen")
        << "Printer Properties" << 950 << 3000 << QPoint();
    QTest::newRow("the slide clean between two outlines")
        << "Printer Properties" << 1450 << 700 << QPoint();
    QTest::newRow("inside a step run") << "Printing Preferences" << 10200 << 1000 << QPoint();
    QTest::newRow("the caption in yellow") << "Essentials" << 29850 << 5000 << QPoint();
    QTest::newRow("inside the first glide, the window moved")
        << "Essentials" << 500 << 2000 << QPoint(175, 40);
    QTest::newRow("inside a step run, the window moved")
        << "Printing Preferences" << 10200 << 1000 << QPoint(-15, 60);
}

// Space pauses at once: nothing is placed, shown or pumped, the picture keeps its outline or
// caption, and the marker says "Paused"; Space again goes on. The pointer goes back where it was
// in the window, also in a window moved meanwhile, and the rest is the lesson's own timeline in the
// window, later by the pause.
void TestControls::pauseHoldsEverything()
{
    QFETCH(QString, lesson);
    QFETCH(int, at);
    QFETCH(int, held);
    QFETCH(QPoint, moved);
    const auto pauseAt = std::chrono::milliseconds(at);
    const auto resumeAt = pauseAt + std::chrono::milliseconds(held);
    auto *marker = m_form->findChild<QLabel *>(QStringLiteral("Paused"));
    QVERIFY(marker);
    bool exitPressed = false;
    connect(m_form->Button3, &QPushButton::clicked, this, [&] { exitPressed = true; });
    enum { Playing, Paused, Resumed } phase = Playing;
    qint64 pictureWhenPaused = 0;
    bool changedWhilePaused = false;
    bool markerShown = true;
    bool windowMoved = false;
    m_desktop->onSleep = [&] {
        if (phase == Playing && m_desktop->now == pauseAt) {
            phase = Paused;
            press(Qt::Key_Space);
            pictureWhenPaused = m_form->Image1->picture().cacheKey();
        } else if (phase == Paused) {
            changedWhilePaused |= m_form->Image1->picture().cacheKey() != pictureWhenPaused;
            markerShown &= marker->isVisible();
            if (!windowMoved) {
                m_form->move(m_form->pos() + moved);
                windowMoved = true;
            }
            if (m_desktop->now == resumeAt) {
                phase = Resumed;
                press(Qt::Key_Space);
            }
        }
    };
    TimelineRecorder recorder(*m_form, *m_desktop);
    QTest::mouseClick(lessonButton(*m_form, lesson), Qt::LeftButton);
    const Timeline played = recorder.timeline();

    QCOMPARE(phase, Resumed);
    QVERIFY(!exitPressed);
    QVERIFY(!changedWhilePaused);
    QVERIFY(markerShown);
    QVERIFY(!marker->isVisible());
    const Timeline expected = expectedTimeline(lesson);
    // Read in the window where it now is, the moves before the pause lie off by the move.
    Timeline shifted;
    for (Moment moment : expected) {
        if (moment.at > pauseAt)
            continue;
        if (moment.kind == Moment::Place)
            moment.point -= moved;
        shifted.append(moment);
    }
    shifted.append({ Moment::Place, resumeAt, {}, pointerAt(expected, pauseAt) });
    shifted.append(after(expected, pauseAt, resumeAt - pauseAt));
    QCOMPARE(played, shifted);
    QVERIFY(m_form->Button1->isVisible());
}

void TestControls::stepKeysLandOnTheStepsStart_data()
{
    QTest::addColumn<QString>("lesson");
    QTest::addColumn<QList<int>>("keys");
    for (const Lesson &lesson : lessons) {
        const QString name = LessonSteps::toQString(lesson.title);
        const int count = int(lesson.steps.size());
        QTest::addRow("%s: Right through every step", lesson.title.data())
            << name << QList<int>(count - 1, Qt::Key_Right);
        // Keys go in waits: a last step that ends the lesson has none for a Left.
        QTest::addRow("%s: Left back through every step", lesson.title.data())
            << name
            << (QList<int>(count - 2, Qt::Key_Right) << QList<int>(count - 2, Qt::Key_Left));
        QTest::addRow("%s: Home from the middle", lesson.title.data())
            << name << (QList<int>(count / 2, Qt::Key_Right) << Qt::Key_Home);
        QTest::addRow("%s: Left at the start stays there", lesson.title.data())
            << name << QList<int> { Qt::Key_Left, Qt::Key_Right };
    }
}

// Each key goes to its step by playing the lesson again in virtual time: the picture and the
// pointer exactly as the lesson played straight has them when that step begins (its slide,
// without outline, or with the caption it draws at once), and from then on the rest of the
// lesson's own timeline, live.
void TestControls::stepKeysLandOnTheStepsStart()
{
    QFETCH(QString, lesson);
    QFETCH(QList<int>, keys);
    const Lesson &steps = *lessonByTitle(lesson.toStdString());
    const auto startOf = [&](int step) { return planOf(steps).stepStarts[step]; };
    const int count = int(steps.steps.size());
    struct Seen
    {
        QImage picture;
        QPoint pointer;
        bool operator==(const Seen &) const = default;
    };
    const auto seen = [&] { return Seen { m_form->Image1->picture(), pointer() }; };

    // The lesson played straight, as it is when each step begins.
    QList<Seen> straight;
    m_desktop->onSleep = [&] {
        while (straight.size() < count && m_desktop->now >= startOf(int(straight.size())))
            straight.append(seen());
    };
    QTest::mouseClick(lessonButton(*m_form, lesson), Qt::LeftButton);
    if (straight.size() < count)
        straight.append(seen());
    QCOMPARE(straight.size(), count);
    QTest::mouseClick(m_form->Button1, Qt::LeftButton);
    m_desktop->events.clear();
    m_desktop->now = 0ms;

    TimelineRecorder recorder(*m_form, *m_desktop);
    int step = 0;
    std::optional<int> landing; // the step the last key goes to
    QStringList wrong;
    qsizetype landedAt = -1;
    std::chrono::milliseconds landedTime { 0 };
    QStringList misspoken;
    const auto land = [&] {
        if (seen() != straight[*landing])
            wrong.append(
                QStringLiteral("step %1 at %2 ms").arg(*landing + 1).arg(m_desktop->now.count()));
        step = *landing;
        landing.reset();
        landedAt = recorder.timeline().size() - 1;
        landedTime = m_desktop->now;
    };
    m_desktop->onSleep = [&] {
        if (landing) {
            // Told at its first wait: the slide and the step, none of what the lesson said
            // while it was played again up to there.
            const LessonSteps::Step &reached = steps.steps[std::size_t(*landing)];
            const QString told = SlideWords::slideText(LessonSteps::toQString(reached.slide))
                + QStringLiteral(" Step %1 of %2. ").arg(*landing + 1).arg(count)
                + LessonSteps::toQString(reached.line);
            if (m_form->Image1->accessibleDescription() != told)
                misspoken.append(m_form->Image1->accessibleDescription());
            land();
        }
        if (keys.isEmpty())
            return;
        const int key = keys.takeFirst();
        landing = key == Qt::Key_Right ? std::min(step + 1, count - 1)
            : key == Qt::Key_Left      ? std::max(step - 1, 0)
                                       : 0;
        press(Qt::Key(key));
    };
    QTest::mouseClick(lessonButton(*m_form, lesson), Qt::LeftButton);
    if (landing) // the step ends the lesson
        land();

    QVERIFY(keys.isEmpty());
    QCOMPARE(wrong, QStringList());
    QCOMPARE(misspoken, QStringList());
    Timeline tail = after(expectedTimeline(lesson), startOf(step), landedTime - startOf(step));
    QCOMPARE(recorder.timeline().mid(landedAt), tail);
    QVERIFY(m_form->Button1->isVisible());
}

// Escape while an outline blinks: the menu as Back leaves it, with no outline anywhere, and the
// pointer never moves again.
void TestControls::escapeDuringABlinkReturnsToTheMenu()
{
    qsizetype placements = -1;
    m_desktop->onSleep = [&] {
        if (m_desktop->now == 950ms && placements < 0) {
            QVERIFY(hasRed(m_form->Image1->picture()));
            placements = m_desktop->placements().size();
            press(Qt::Key_Escape);
        }
    };
    QTest::mouseClick(m_form->Button6, Qt::LeftButton);
    QCOMPARE(m_desktop->placements().size(), placements);
    QTRY_VERIFY(!hasRed(onScreen(m_form.get()))); // once the window has repainted
    QVERIFY(!hasRed(m_form->Image1->picture()));
    for (QPushButton *shown :
        { m_form->Button3, m_form->Button4, m_form->Button5, m_form->Button6 })
        QVERIFY(shown->isVisible());
    QVERIFY(!m_form->Button1->isVisible());
    QCOMPARE(m_form->Button1->text(), QStringLiteral("&Back"));
    QVERIFY(m_form->Label1->isVisible());
    QCOMPARE(m_form->focusWidget(), m_form->Button6);
}

// Exit waits for a running lesson's end, but not for a learner who holds it.
void TestControls::exitWhilePausedEndsAtOnce()
{
    std::chrono::milliseconds exitAt { -1 };
    m_desktop->onSleep = [&] {
        if (m_desktop->now == 1950ms && exitAt < 0ms) {
            press(Qt::Key_P);
            exitAt = m_desktop->now + 300ms;
        } else if (m_desktop->now == exitAt) {
            QTest::mouseClick(m_form->Button3, Qt::LeftButton);
        }
    };
    QTimer::singleShot(
        0, m_form.get(), [&] { QTest::mouseClick(m_form->Button5, Qt::LeftButton); });
    QCOMPARE(runEventLoop(30s), 0);
    QCOMPARE(m_desktop->now, exitAt);
    QVERIFY(!m_form->Button1->isVisible());
}

void TestControls::returnLeavesTheLessonPlaying_data()
{
    QTest::addColumn<bool>("paused");
    QTest::newRow("while it plays") << false;
    QTest::newRow("while it is paused") << true;
}

// During a demonstration the lesson's picture has the focus: Return and the keypad's Enter press
// nothing, Exit least of all, and the lesson plays on to its end (once it goes on again, when
// paused). Exit is a Tab away.
void TestControls::returnLeavesTheLessonPlaying()
{
    QFETCH(bool, paused);
    bool exitPressed = false;
    connect(m_form->Button3, &QPushButton::clicked, this, [&] { exitPressed = true; });
    const auto pressAt = 1950ms, heldFor = 300ms;
    QWidget *tabbedTo = nullptr;
    const auto keys = [&] {
        press(Qt::Key_Return);
        QTest::keyClick(m_form->focusWidget(), Qt::Key_Enter, Qt::KeypadModifier);
        QWidget *lesson = m_form->focusWidget();
        press(Qt::Key_Tab);
        tabbedTo = m_form->focusWidget();
        lesson->setFocus();
    };
    enum { Before, Held, After } phase = Before;
    m_desktop->onSleep = [&] {
        if (phase == Before && m_desktop->now == pressAt) {
            if (paused) {
                press(Qt::Key_P);
                phase = Held;
            } else {
                keys();
                phase = After;
            }
        } else if (phase == Held) {
            QVERIFY(m_form->findChild<QLabel *>(QStringLiteral("Paused"))->isVisible());
            if (!tabbedTo)
                keys();
            if (m_desktop->now == pressAt + heldFor) {
                press(Qt::Key_P);
                phase = After;
            }
        }
    };
    QTest::mouseClick(m_form->Button5, Qt::LeftButton);
    QCOMPARE(phase, After);
    QVERIFY(!exitPressed);
    QCOMPARE(tabbedTo, m_form->Button3);
    QVERIFY(m_form->Button1->isVisible());
    QCOMPARE(m_desktop->now.count(),
        planOf(*lessonByTitle("Printing Preferences")).length.count()
            + (paused ? heldFor.count() : 0));
}

void TestControls::keysDuringALesson_data()
{
    QTest::addColumn<QString>("focus"); // Image1, where a lesson puts the focus, or a button
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("held"); // the key's repeat while it is held down
    QTest::addColumn<QString>("effect"); // pause, next step, leave, exit; empty: none

    const auto none = Qt::KeyboardModifiers();
    const auto keypad = Qt::KeyboardModifiers(Qt::KeypadModifier);
    const auto shift = Qt::KeyboardModifiers(Qt::ShiftModifier);
    const auto control = Qt::KeyboardModifiers(Qt::ControlModifier);
    const auto alt = Qt::KeyboardModifiers(Qt::AltModifier);
    QTest::newRow("Space pauses") << "Image1" << int(Qt::Key_Space) << none << false << "pause";
    QTest::newRow("P pauses") << "Image1" << int(Qt::Key_P) << none << false << "pause";
    // Held, a pause would hold and release in turn.
    QTest::newRow("Space held: its repeats do nothing")
        << "Image1" << int(Qt::Key_Space) << none << true << "";
    QTest::newRow("Shift+Space: nothing") << "Image1" << int(Qt::Key_Space) << shift << false << "";
    QTest::newRow("Right: the next step")
        << "Image1" << int(Qt::Key_Right) << none << false << "next step";
    QTest::newRow("Right held: a step at each repeat")
        << "Image1" << int(Qt::Key_Right) << none << true << "next step";
    QTest::newRow("the keypad's Right: the next step")
        << "Image1" << int(Qt::Key_Right) << keypad << false << "next step";
    QTest::newRow("Ctrl+Right: nothing")
        << "Image1" << int(Qt::Key_Right) << control << false << "";
    QTest::newRow("Alt+Right: nothing") << "Image1" << int(Qt::Key_Right) << alt << false << "";
    QTest::newRow("Escape leaves") << "Image1" << int(Qt::Key_Escape) << none << false << "leave";
    QTest::newRow("Shift+Escape: nothing")
        << "Image1" << int(Qt::Key_Escape) << shift << false << "";
    QTest::newRow("H while watching: nothing") << "Image1" << int(Qt::Key_H) << none << false << "";
    QTest::newRow("x presses Exit") << "Image1" << int(Qt::Key_X) << none << false << "exit";
    QTest::newRow("x held: nothing") << "Image1" << int(Qt::Key_X) << none << true << "";
    QTest::newRow("Ctrl+X: nothing") << "Image1" << int(Qt::Key_X) << control << false << "";
    // The lesson's keys from wherever the focus is in the window.
    QTest::newRow("Exit focused: Space pauses")
        << "Button3" << int(Qt::Key_Space) << none << false << "pause";
    QTest::newRow("Exit focused: Escape leaves")
        << "Button3" << int(Qt::Key_Escape) << none << false << "leave";
    QTest::newRow("Exit focused: Return presses it")
        << "Button3" << int(Qt::Key_Return) << none << false << "exit";
    QTest::newRow("Exit focused: Return held presses nothing")
        << "Button3" << int(Qt::Key_Return) << none << true << "";
    QTest::newRow("Exit focused: Shift+Return presses nothing")
        << "Button3" << int(Qt::Key_Return) << shift << false << "";
}

// The window's rules for a key during a demonstration, by its modifiers, whether it is a held
// key's repeat, and where the focus is: each key, pressed in a wait of the lesson, does what its
// row says at once and nothing else; a pause is let go again a moment later.
void TestControls::keysDuringALesson()
{
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, held);
    QFETCH(QString, effect);
    const Lesson &lesson = *lessonByTitle("Printing Preferences");
    QVERIFY(planOf(lesson).stepStarts[1] > 2450ms);
    bool exitPressed = false;
    connect(m_form->Button3, &QPushButton::clicked, this, [&] { exitPressed = true; });
    const FormProbe probe(*m_form);
    const auto pressAt = 1950ms;
    enum { Before, Pressed, Seen } phase = Before;
    QString seen;
    m_desktop->onSleep = [&] {
        if (phase == Before && m_desktop->now == pressAt) {
            QWidget *target = m_form->findChild<QWidget *>(focus);
            target->setFocus();
            QString text;
            if (key >= Qt::Key_A && key <= Qt::Key_Z)
                text = QChar(key).toLower();
            else if (key == Qt::Key_Space)
                text = QStringLiteral(" ");
            else if (key == Qt::Key_Return)
                text = QStringLiteral("\r");
            QKeyEvent press(QEvent::KeyPress, key, modifiers, text, held);
            QApplication::sendEvent(target, &press);
            phase = Pressed;
        } else if (phase == Pressed) {
            QStringList effects;
            if (probe.player().paused())
                effects.append(QStringLiteral("pause"));
            if (probe.player().step() != 0)
                effects.append(QStringLiteral("next step"));
            if (exitPressed)
                effects.append(QStringLiteral("exit"));
            seen = effects.join(u',');
            if (probe.player().paused())
                QTest::keyClick(m_form->focusWidget(), Qt::Key_Space);
            phase = Seen;
        }
    };
    QTest::mouseClick(m_form->Button5, Qt::LeftButton);
    QVERIFY(phase != Before);
    // Left, the lesson has no wait after the key: it is back at its menu before its end.
    if (m_desktop->now < planOf(lesson).length && m_form->Button4->isVisible())
        seen = QStringLiteral("leave");
    QCOMPARE(seen, effect);
}

// The window destroyed from outside mid-glide: the pointer's last move is the one before.
void TestControls::windowGoneEndsTheLessonAtOnce()
{
    qsizetype placements = -1;
    m_desktop->onSleep = [&] {
        if (m_desktop->now == 5000ms && placements < 0) {
            placements = m_desktop->placements().size();
            m_form->windowGone();
        }
    };
    QTest::mouseClick(m_form->Button4, Qt::LeftButton);
    QVERIFY(placements > 0);
    QCOMPARE(m_desktop->placements().size(), placements);
    QCOMPARE(m_desktop->now, 5000ms);
}

QTEST_MAIN(TestControls)
#include "tst_controls.moc"
