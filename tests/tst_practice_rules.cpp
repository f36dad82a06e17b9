#include "lessons/LessonPlan.h"
#include "platform/Application.h"
#include "support/ClockedDesktop.h"
#include "support/Fixtures.h"

#include <QtTest>

using namespace std::chrono_literals;
using Clock = SystemDesktop::Clock;

namespace {

// Where the slide's (0, 0) lies in the window.
constexpr QPoint slideOrigin(3, 2);

const Lesson &lessonNamed(const char *name)
{
    return *lessonByName(name);
}

std::chrono::milliseconds ms(Clock::duration duration)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(duration);
}

} // namespace

// The practice's rules, played on the system desktop's own rules for waits and timelines, on a
// clock that the test moves: the learner's clicks and keys come at chosen moments in the middle of
// the lesson's waits, as a learner's do.
class TestPracticeRules : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void hintAndOutlineFromTheAsk_data();
    void hintAndOutlineFromTheAsk();
    void clickAnsweredAtOnce();
    void clickAfterAStepGoneTo_data();
    void clickAfterAStepGoneTo();
    void lastStepGoneTo_data();
    void lastStepGoneTo();
    void windowMovedDuringAStep_data();
    void windowMovedDuringAStep();

private:
    // Plays `lesson`'s demonstration; returns when its practice, started next, begins on the
    // clock.
    Clock::time_point demonstrate(const Lesson &lesson);
    // Starts the practice played last and returns when it has ended.
    void practise();
    // From `from` on, H at every ask, once it has lasted `after`: the rest of the practice shown.
    void showTheRest(Clock::time_point from);
    // The learner's click at a window point; the key on the window.
    void clickAt(QPoint windowPoint, Qt::MouseButton button);
    void press(Qt::Key key) { QTest::keyClick(m_form->focusWidget(), key); }
    // The moment the practice begun at `start` asks for the lesson's click `index`, when the
    // learner has taken no time before it.
    Clock::time_point askOf(const Lesson &lesson, Clock::time_point start, int index) const
    {
        return start + planOf(lesson).clickEnds[index].at;
    }
    QLabel *label(const char *name) const { return m_form->findChild<QLabel *>(name); }
    QString result() const { return label("PracticeResult")->text(); }
    const LessonPlayer &player() const { return FormProbe(*m_form).player(); }

    std::unique_ptr<ClockedDesktop> m_desktop;
    std::unique_ptr<TForm1> m_form;
};

void TestPracticeRules::initTestCase()
{
    Application::initialize(QStringLiteral("Folvane Tutorial"));
    writeFixtureSlides();
}

void TestPracticeRules::init()
{
    m_desktop = std::make_unique<ClockedDesktop>();
    m_form = std::make_unique<TForm1>(*m_desktop);
    m_form->move(20, 30);
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
}

void TestPracticeRules::cleanup()
{
    m_form.reset();
    m_desktop.reset();
}

Clock::time_point TestPracticeRules::demonstrate(const Lesson &lesson)
{
    m_form->buttonOf(lesson)->click();
    m_desktop->placements.clear();
    return m_desktop->at;
}

void TestPracticeRules::practise()
{
    m_form->findChild<QPushButton *>(QStringLiteral("TryItYourself"))->click();
}

void TestPracticeRules::showTheRest(Clock::time_point from)
{
    m_desktop->schedule(from, [this, from] {
        if (player().asking())
            press(Qt::Key_H);
        if (player().playing())
            showTheRest(from + 1s);
    });
}

void TestPracticeRules::clickAt(QPoint windowPoint, Qt::MouseButton button)
{
    QTest::mouseClick(m_form->Image1, button, {}, windowPoint - m_form->Image1->pos());
}

void TestPracticeRules::hintAndOutlineFromTheAsk_data()
{
    QTest::addColumn<int>("wrongAt"); // ms from the ask; none when negative beyond the glide
    QTest::addColumn<int>("hintAt"); // ms from the ask
    QTest::newRow("left alone: the hint at 10 s") << -100000 << 10000;
    QTest::newRow("a click beside the target at 1 s") << 1000 << 1000;
    QTest::newRow("a click beside it at 9.9 s") << 9900 << 9900;
    QTest::newRow("a click beside it after the hint changes nothing") << 12000 << 10000;
    QTest::newRow("a click beside it before the ask: the hint at the ask") << -300 << 0;
}

// From the ask the words stand on the strip; from the hint on they say how to be shown the way
// and the target's outline blinks, 500 ms on, 500 ms off, however the hint came. No time shows
// the way: it comes at 30 s, when H asks for it, and not a moment before.
void TestPracticeRules::hintAndOutlineFromTheAsk()
{
    QFETCH(int, wrongAt);
    QFETCH(int, hintAt);
    const Lesson &lesson = lessonNamed("printer-properties");
    const PracticeTargets::Target &target = *lesson.clicks[0].target;
    const Clock::time_point start = demonstrate(lesson);
    const Clock::time_point ask = askOf(lesson, start, 0);
    const QRect onTarget = target.rect.translated(slideOrigin);
    if (wrongAt > -100000)
        m_desktop->schedule(ask + std::chrono::milliseconds(wrongAt),
            [&] { clickAt(onTarget.bottomRight() + QPoint(20, 20), Qt::RightButton); });
    QStringList wrong;
    for (auto t = 50ms; t < 30s; t += 100ms) {
        m_desktop->schedule(ask + t, [&, t] {
            const bool hinted = t.count() >= hintAt;
            const bool blinkOn = hinted && (t.count() - hintAt) % 1000 < 500;
            const QLabel *words = label("Hint");
            const QString asked = PracticeTargets::tr(target.words);
            if (!player().asking() || !words->isVisible() || !words->text().startsWith(asked))
                wrong.append(QStringLiteral("%1 ms: the words not on the strip").arg(t.count()));
            else if (words->text().contains(QStringLiteral("Show me")) != hinted
                || words->font().bold() != hinted)
                wrong.append(QStringLiteral("%1 ms: hinted %2").arg(t.count()).arg(!hinted));
            if (outlined(m_form->Image1->picture(), target) != blinkOn)
                wrong.append(QStringLiteral("%1 ms: outline %2").arg(t.count()).arg(!blinkOn));
        });
    }
    m_desktop->schedule(ask + 30s, [&] { press(Qt::Key_H); });
    showTheRest(ask + 31s);
    practise();
    QCOMPARE(wrong, QStringList());
    QVERIFY(!m_desktop->placements.isEmpty());
    QCOMPARE(ms(m_desktop->placements.first().first - ask), 30000ms);
    QCOMPARE(result(), QStringLiteral("You did 0 of 4 steps by yourself."));
}

// The printer's right click opens its menu at once: the demonstration's outline around the
// printer, and its pause, are not played after the learner's click.
void TestPracticeRules::clickAnsweredAtOnce()
{
    const Lesson &lesson = lessonNamed("printer-properties");
    const Clock::time_point start = demonstrate(lesson);
    const Clock::time_point ask = askOf(lesson, start, 0);
    const QPoint printer = lesson.clicks[0].target->rect.translated(slideOrigin).center();
    QRgb shown = 0;
    m_desktop->schedule(ask + 1s, [&] { clickAt(printer, Qt::RightButton); });
    m_desktop->schedule(ask + 1s + 1ms, [&] { shown = m_form->Image1->picture().pixel(5, 5); });
    showTheRest(ask + 2s);
    practise();
    // The printer's menu of 3.bmp, shown with no item highlighted in practice.
    QCOMPARE(shown, fixtureColor(QStringLiteral("printer-menu.bmp")));
    QCOMPARE(result(), QStringLiteral("You did 1 of 4 steps by yourself."));
}

void TestPracticeRules::clickAfterAStepGoneTo_data()
{
    QTest::addColumn<QList<int>>("keys"); // pressed 100 ms apart from the practice's start
    QTest::addColumn<QString>("clicked"); // the target's name
    QTest::addColumn<QString>("result");
    const QList<int> right3 { Qt::Key_Right, Qt::Key_Right, Qt::Key_Right };
    QTest::newRow("Right to the Fonts step, the Images tab clicked: the step before's")
        << right3 << "Images tab"
        << "You did 0 of 9 steps by yourself.";
    QTest::newRow("Right to the Fonts step, the Fonts tab clicked")
        << right3 << "Fonts tab"
        << "You did 1 of 9 steps by yourself.";
    QTest::newRow("Left back to the Fonts step, the Images tab clicked")
        << (right3 + QList<int> { Qt::Key_Right, Qt::Key_Left }) << "Images tab"
        << "You did 0 of 9 steps by yourself.";
}

// A click after going to a step counts for that step alone: the steps before it are behind.
void TestPracticeRules::clickAfterAStepGoneTo()
{
    QFETCH(QList<int>, keys);
    QFETCH(QString, clicked);
    QFETCH(QString, result);
    const Lesson &lesson = lessonNamed("printing-preferences");
    const Clock::time_point start = demonstrate(lesson);
    for (qsizetype i = 0; i < keys.size(); ++i)
        m_desktop->schedule(
            start + (i + 1) * 100ms, [this, key = keys[i]] { press(Qt::Key(key)); });
    const PracticeSteps::ClickStep *target = nullptr;
    for (const PracticeSteps::ClickStep &click : lesson.clicks) {
        if (LessonSteps::toQString(click.target->name) == clicked)
            target = &click;
    }
    QVERIFY(target);
    int clickedIn = -1;
    m_desktop->schedule(start + 1s, [&] {
        clickedIn = player().step();
        clickAt(target->target->rect.translated(slideOrigin).center(), Qt::LeftButton);
    });
    showTheRest(start + 2s);
    practise();
    QCOMPARE(clickedIn, 3);
    QCOMPARE(this->result(), result);
}

void TestPracticeRules::lastStepGoneTo_data()
{
    QTest::addColumn<QString>("lesson");
    QTest::addColumn<bool>("practice");
    QTest::addColumn<QString>("said"); // besides the end's words
    for (const Lesson &lesson : lessons) {
        QTest::addRow("%s", lesson.name.data())
            << LessonSteps::toQString(lesson.name) << false << QString();
        QTest::addRow("%s, practised", lesson.name.data())
            << LessonSteps::toQString(lesson.name) << true
            << QStringLiteral("You did 0 of %1 steps by yourself.").arg(lesson.clicks.size());
    }
}

// Right onto the last step: the lesson ends there and says so, and a practice its result.
void TestPracticeRules::lastStepGoneTo()
{
    QFETCH(QString, lesson);
    QFETCH(bool, practice);
    QFETCH(QString, said);
    const Lesson &played = *lessonByName(lesson.toStdString());
    Clock::time_point start = m_desktop->at;
    if (practice)
        start = demonstrate(played);
    for (std::size_t i = 1; i < played.steps.size(); ++i)
        m_desktop->schedule(start + i * 100ms, [this] { press(Qt::Key_Right); });
    if (practice)
        practise();
    else
        m_form->buttonOf(played)->click();
    QCoreApplication::processEvents();
    const QString told = m_form->Image1->accessibleDescription();
    QVERIFY2(told.contains(QStringLiteral("Lesson finished.")), qPrintable(told));
    QVERIFY2(told.contains(said), qPrintable(told));
}

void TestPracticeRules::windowMovedDuringAStep_data()
{
    QTest::addColumn<int>("movedAt"); // ms from the ask
    QTest::newRow("as the glide begins") << -900;
    QTest::newRow("before its last point") << -30;
    QTest::newRow("at the ask") << 0;
    QTest::newRow("after the ask") << 500;
}

// A window moved in a step is followed: the click is asked for when the step's motion ends, and
// the learner's click where the window now shows the target counts for that step and no other.
void TestPracticeRules::windowMovedDuringAStep()
{
    QFETCH(int, movedAt);
    const Lesson &lesson = lessonNamed("printer-properties");
    const Clock::time_point start = demonstrate(lesson);
    const Clock::time_point ask = askOf(lesson, start, 0);
    const QPoint printer = lesson.clicks[0].target->rect.translated(slideOrigin).center();
    m_desktop->schedule(ask + std::chrono::milliseconds(movedAt),
        [this] { m_form->move(m_form->pos() + QPoint(175, 40)); });
    bool asked = false;
    m_desktop->schedule(ask + 1s, [&] {
        asked = player().asking() && player().step() == 0;
        clickAt(printer, Qt::RightButton);
    });
    showTheRest(ask + 2s);
    practise();
    QVERIFY(asked);
    QCOMPARE(result(), QStringLiteral("You did 1 of 4 steps by yourself."));
}

QTEST_MAIN(TestPracticeRules)
#include "tst_practice_rules.moc"
