/*
 * Runs scripted learner actions against a lesson's practice and compares the result line it ends
 * with. readScripts() parses the table, scripts_data() turns it into test rows, and scripts()
 * clicks the lesson's button, hooks the desktop's sleep and presses T. From then on the practice
 * drives the test: a wait that finds the player asking plays the next action of the current ask.
 * Problems met inside the hook are collected in a list and compared after the key press returns.
 */
#include "lessons/Lessons.h"
#include "platform/Application.h"
#include "support/Fixtures.h"
#include "support/RecordingDesktop.h"

#include <QtTest>

#include <functional>

using namespace std::chrono_literals;

namespace {

struct Script
{
    QString name;
    QString lesson; // the lesson's title
    QList<QStringList> asks; // the learner's actions at each ask
    QString result;
};

// The table of click scripts that the window and the web page are both held to.
QList<Script> readScripts()
{
    QList<Script> scripts;
    QFile file(QStringLiteral(FOLVANE_PRACTICE_SCRIPTS));
    // A table that can't be opened reads as an empty one, which scripts_data() reports as a
    // failure.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return scripts;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const QStringList fields = line.split(u'|');
        // value() gives an empty string for a field that isn't there, so a short line can't index
        // out of range.
        Script script { fields.value(0).trimmed(), {}, {}, fields.value(3).trimmed() };
        if (const Lesson *lesson = lessonByName(fields.value(1).trimmed().toStdString()))
            script.lesson = LessonSteps::toQString(lesson->title);
        // "show;off on" gives two asks, {show} and {off, on}. Empty parts between semicolons are
        // kept, so later asks stay in line with their clicks.
        for (const QString &ask : fields.value(2).split(u';'))
            script.asks.append(ask.split(u' ', Qt::SkipEmptyParts));
        scripts.append(script);
    }
    return scripts;
}

} // namespace

Q_DECLARE_METATYPE(QList<QStringList>)

// The practice's click scripts (tests/practice-scripts.txt) played in the window, in virtual time:
// each action comes at a wait of the lesson while it asks for a click, as a learner's does, and
// the practice ends with the script's result line. The web page's test plays the same table.
class TestPracticeScripts : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void scripts_data();
    void scripts();

private:
    bool tabTo(const std::function<bool(const QRect &)> &wanted);

    // Declared before the window, which is built on it and so must be destroyed first.
    std::unique_ptr<RecordingDesktop> m_desktop;
    std::unique_ptr<TForm1> m_form;
};

void TestPracticeScripts::initTestCase()
{
    Application::initialize(QStringLiteral("Folvane Tutorial"));
}

void TestPracticeScripts::init()
{
    writeFixtureSlides();
    m_desktop = std::make_unique<RecordingDesktop>();
    m_form = shownWindow(*m_desktop, QPoint(20, 30));
    QVERIFY(m_form);
}

void TestPracticeScripts::cleanup()
{
    m_form.reset();
}

// Tab, from wherever the focus is, until a part of the picture that `wanted` takes by its place
// has it; false when Tab goes round the window without reaching one.
bool TestPracticeScripts::tabTo(const std::function<bool(const QRect &)> &wanted)
{
    // The focus is tested before Tab is pressed, so a wanted part that already has it is taken
    // without moving. The bound ends the search when nothing matches.
    for (int presses = 0; presses < 40; ++presses) {
        const int focused = m_form->Image1->focusedPart();
        if (m_form->focusWidget() == m_form->Image1 && focused >= 0
            && wanted(m_form->Image1->parts()[focused].rect))
            return true;
        QTest::keyClick(m_form->focusWidget(), Qt::Key_Tab);
    }
    return false;
}

void TestPracticeScripts::scripts_data()
{
    QTest::addColumn<QString>("lesson");
    QTest::addColumn<QList<QStringList>>("asks");
    QTest::addColumn<QString>("result");
    const QList<Script> table = readScripts();
    QVERIFY2(!table.isEmpty(), "no scripts in " FOLVANE_PRACTICE_SCRIPTS);
    for (const Script &script : table) {
        QTest::newRow(qPrintable(script.name)) << script.lesson << script.asks << script.result;
    }
}

void TestPracticeScripts::scripts()
{
    QFETCH(QString, lesson);
    QFETCH(QList<QStringList>, asks);
    QFETCH(QString, result);
    const Lesson *practice = lessonByTitle(lesson.toStdString());
    QVERIFY(practice);
    // The hook uses one index for both lists, so they must be equally long.
    QCOMPARE(asks.size(), qsizetype(practice->clicks.size()));

    QTest::mouseClick(lessonButton(*m_form, lesson), Qt::LeftButton);
    int ask = -1;
    int step = -1;
    qsizetype action = 0;
    QStringList wrong;
    m_desktop->onSleep = [&] {
        const FormProbe probe(*m_form);
        if (!probe.player().asking())
            return;
        // A changed step number means a new ask, whose actions start from the first. With {off,
        // on} then {show}, two waits at the first step play off and on, and the next step's first
        // wait plays show.
        if (probe.player().step() != step) {
            step = probe.player().step();
            ++ask;
            action = 0;
        }
        if (ask >= asks.size())
            return;
        // Still asked after its last action: the script did not make the step.
        if (action >= asks[ask].size()) {
            // Escape is pressed because further waits at this step would only come back here.
            wrong.append(QStringLiteral("ask %1 still waits after its actions").arg(ask + 1));
            QTest::keyClick(m_form->focusWidget(), Qt::Key_Escape);
            return;
        }
        const PracticeTargets::Target &target = *practice->clicks[std::size_t(ask)].target;
        const QRect rect = PracticeTargets::placeIn(target, "en");
        const bool right = target.click == PracticeTargets::Click::Right;
        // Counted before it is played, so a wait that comes during the event already takes the
        // next action.
        const QString &what = asks[ask][action++];
        QPoint point(rect.x() + rect.width() / 2, rect.y() + rect.height() / 2);
        bool useRight = right;
        if (what == QStringLiteral("show")) {
            QTest::keyClick(m_form->focusWidget(), Qt::Key_H);
            return;
        } else if (what == QStringLiteral("tab-enter") || what == QStringLiteral("other-control")) {
            const bool onTarget = what == QStringLiteral("tab-enter");
            // tab-enter accepts only the target's own part, other-control only a part with another
            // place.
            if (!tabTo([&](const QRect &part) { return (part == rect) == onTarget; }))
                wrong.append(
                    QStringLiteral("Tab never reaches %1 at ask %2").arg(what).arg(ask + 1));
            else if (right && onTarget)
                QTest::keyClick(m_form->focusWidget(), Qt::Key_F10, Qt::ShiftModifier);
            else
                QTest::keyClick(m_form->focusWidget(), Qt::Key_Return);
            return;
        } else if (what == QStringLiteral("off")) {
            // A target at x 100, 50 wide, is missed at 170; one at x 600, 60 wide, would give 680,
            // so the click goes left of it, to 580.
            const int beside = rect.x() + rect.width() + 20;
            point.setX(beside < 668 ? beside : rect.x() - 20);
        } else if (what.startsWith(QStringLiteral("at:"))) {
            const QStringList xy = what.mid(3).split(u',');
            point = QPoint(xy.value(0).toInt(), xy.value(1).toInt());
        } else if (what == QStringLiteral("other-button")) {
            useRight = !right;
        } else if (what != QStringLiteral("on")) {
            wrong.append(QStringLiteral("unknown action ") + what);
            return;
        }
        QTest::mouseClick(m_form->Image1, useRight ? Qt::RightButton : Qt::LeftButton, {}, point);
    };
    QTest::keyClick(m_form.get(), Qt::Key_T);
    // The hook holds references to this function's locals and must not outlive them.
    m_desktop->onSleep = nullptr;
    QCOMPARE(wrong, QStringList());
    QCOMPARE(ask + 1, asks.size());
    auto *line = m_form->findChild<QLabel *>(QStringLiteral("PracticeResult"));
    QVERIFY(line->isVisible());
    QCOMPARE(line->text(), result);
}

QTEST_MAIN(TestPracticeScripts)
#include "tst_practice_scripts.moc"
