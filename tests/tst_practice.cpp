#include "lessons/LessonPlan.h"
#include "platform/Application.h"
#include "slidedata/PracticeMenus.h"
#include "slidedata/SlideControls.h"
#include "support/Fixtures.h"
#include "support/RecordingDesktop.h"
#include "support/TimelineRecorder.h"

#include <QtTest>

using namespace std::chrono_literals;
using PracticeTargets::Click;

namespace {

QString text(std::string_view words)
{
    return LessonSteps::toQString(words);
}

// Where the slide's (0, 0) lies in the window.
constexpr QPoint slideOrigin(3, 2);

QRect windowRect(const PracticeTargets::Target &target)
{
    return target.rect.translated(slideOrigin);
}

Qt::MouseButton buttonFor(const PracticeTargets::Target &target)
{
    return target.click == Click::Right ? Qt::RightButton : Qt::LeftButton;
}

bool anyRed(const QImage &picture)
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

// The practice mode, played in virtual time: the learner's clicks, Enter and the waits arrive in
// the lesson's waits, as a learner's do.
class TestPractice : public WindowTest
{
    Q_OBJECT
private slots:
    void clicksEndInsideTheirTargets_data();
    void clicksEndInsideTheirTargets();
    void edgesOfEveryTarget_data();
    void edgesOfEveryTarget();
    void withoutAMouse_data();
    void withoutAMouse();
    void slideKeysFollowTheirRules_data();
    void slideKeysFollowTheirRules();
    void menuItemHighlightedUnderTheLearner_data();
    void menuItemHighlightedUnderTheLearner();
    void wayShownWhenAskedAlongTheLessonsMotion();
    void askedWayIsShownAtOnce();
    void tryItYourselfAfterALesson();
    void tipOverTryItYourselfStandsForTheResult();
    void exitEndsAtOnce_data();
    void exitEndsAtOnce();

private:
    // Plays the lesson's demonstration, then "Try it yourself": `onAsk` is called at every wait
    // while the practice waits for a click, with the click step asked for.
    void practise(
        const QString &lesson, const std::function<void(const PracticeSteps::ClickStep &)> &onAsk);
    const PracticeSteps::ClickStep *asked(const QString &lesson) const;
    // A click on the slide at a window point.
    void clickAt(QPoint windowPoint, Qt::MouseButton button)
    {
        QTest::mouseClick(m_form->Image1, button, {}, windowPoint - slideOrigin);
    }
    QLabel *hint() const { return m_form->findChild<QLabel *>(QStringLiteral("Hint")); }
    QPushButton *tryItYourself() const
    {
        return m_form->findChild<QPushButton *>(QStringLiteral("TryItYourself"));
    }
    QLabel *tip() const { return m_form->findChild<QLabel *>(QStringLiteral("TryItYourselfTip")); }
    QLabel *result() const { return m_form->findChild<QLabel *>(QStringLiteral("PracticeResult")); }
    // The learner's pointer moved over the slide to a slide point.
    void moveOnSlide(QPoint slidePoint)
    {
        QMouseEvent move(QEvent::MouseMove, slidePoint, m_form->Image1->mapToGlobal(slidePoint),
            Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(m_form->Image1, &move);
    }
    void hoverTryItYourself()
    {
        QMouseEvent move(QEvent::MouseMove, QPointF(5, 5),
            tryItYourself()->mapToGlobal(QPointF(5, 5)), Qt::NoButton, Qt::NoButton,
            Qt::NoModifier);
        QApplication::sendEvent(tryItYourself(), &move);
    }
};

const PracticeSteps::ClickStep *TestPractice::asked(const QString &lesson) const
{
    const FormProbe probe(*m_form);
    if (!probe.player().asking())
        return nullptr;
    for (const PracticeSteps::ClickStep &click : lessonByTitle(lesson.toStdString())->clicks) {
        if (click.step == probe.player().step())
            return &click;
    }
    return nullptr;
}

void TestPractice::practise(
    const QString &lesson, const std::function<void(const PracticeSteps::ClickStep &)> &onAsk)
{
    QTest::mouseClick(lessonButton(*m_form, lesson), Qt::LeftButton);
    m_desktop->events.clear();
    m_desktop->now = 0ms;
    m_desktop->onSleep = [=, this] {
        if (const PracticeSteps::ClickStep *click = asked(lesson))
            onAsk(*click);
    };
    QTest::keyClick(m_form.get(), Qt::Key_T);
    m_desktop->onSleep = nullptr;
}

void TestPractice::clicksEndInsideTheirTargets_data()
{
    QTest::addColumn<QString>("lesson");
    for (const Lesson &lesson : lessons)
        QTest::newRow(lesson.title.data()) << text(lesson.title);
}

// Each click step's last motion, as the lesson plays it in the window, ends where its plan says,
// inside the target's control.
void TestPractice::clicksEndInsideTheirTargets()
{
    QFETCH(QString, lesson);
    const Lesson &practice = *lessonByTitle(lesson.toStdString());
    const LessonPlan &plan = planOf(practice);
    const auto &steps = practice.steps;
    TimelineRecorder recorder(*m_form, *m_desktop);
    QTest::mouseClick(lessonButton(*m_form, lesson), Qt::LeftButton);
    const Timeline played = recorder.timeline();
    // Where each step's slide comes in the timeline, and the timeline's end.
    QList<qsizetype> opens;
    for (std::size_t step = 0; step < steps.size(); ++step) {
        const auto opening = std::find_if(played.begin(), played.end(), [&](const Moment &m) {
            return m.kind == Moment::Show && m.at == plan.stepStarts[qsizetype(step)]
                && m.slide == text(steps[step].slide);
        });
        QVERIFY(opening != played.end());
        opens.append(opening - played.begin());
    }
    opens.append(played.size());
    for (std::size_t step = 0; step < steps.size(); ++step) {
        std::optional<QPoint> last;
        for (qsizetype i = opens[qsizetype(step)]; i < opens[qsizetype(step) + 1]; ++i) {
            if (played[i].kind == Moment::Place)
                last = played[i].point;
        }
        const auto click = std::find_if(practice.clicks.begin(), practice.clicks.end(),
            [&](const PracticeSteps::ClickStep &c) { return std::size_t(c.step) == step; });
        const QString where
            = QStringLiteral("step %1 (%2)").arg(step + 1).arg(text(steps[step].slide));
        if (click == practice.clicks.end())
            continue;
        QVERIFY2(last, qPrintable(where + QStringLiteral(" moves no pointer")));
        QCOMPARE(*last, plan.clickEnds[click - practice.clicks.begin()].point);
        QVERIFY2(windowRect(*click->target).contains(*last),
            qPrintable(where + QStringLiteral(" ends outside ") + text(click->target->name)));
    }
}

void TestPractice::edgesOfEveryTarget_data()
{
    QTest::addColumn<QString>("lesson");
    QTest::addColumn<QPoint>("inward"); // from the edge into the control
    for (const Lesson &lesson : lessons) {
        for (auto [edge, inward] : { std::pair { "left", QPoint(1, 0) }, { "right", QPoint(-1, 0) },
                 { "top", QPoint(0, 1) }, { "bottom", QPoint(0, -1) } })
            QTest::addRow("%s: %s edge", lesson.title.data(), edge) << text(lesson.title) << inward;
        // No way inward: the wrong click is the other button, in the control's middle.
        QTest::addRow("%s: other button", lesson.title.data()) << text(lesson.title) << QPoint();
    }
}

// At every click of the lesson: the click one pixel outside the control's edge, or with the other
// button on the control, leaves the lesson waiting, blinks the outline and hints the words; the
// click on the control's edge pixel goes on.
// The lesson moves no pointer, and every step counts as the learner's.
void TestPractice::edgesOfEveryTarget()
{
    QFETCH(QString, lesson);
    QFETCH(QPoint, inward);
    const PracticeSteps::ClickStep *outside = nullptr; // clicked outside, awaiting its check
    QList<const PracticeSteps::ClickStep *> done;
    QStringList wrong;
    practise(lesson, [&](const PracticeSteps::ClickStep &click) {
        const PracticeTargets::Target &target = *click.target;
        const QRect rect = windowRect(target);
        const QPoint middle = rect.center();
        const QPoint edge = inward.isNull() ? middle
            : inward.x() > 0                ? QPoint(rect.left(), middle.y())
            : inward.x() < 0                ? QPoint(rect.right(), middle.y())
            : inward.y() > 0                ? QPoint(middle.x(), rect.top())
                                            : QPoint(middle.x(), rect.bottom());
        const QString name = text(target.name);
        if (done.contains(&click)) {
            wrong.append(name + QStringLiteral(": asked again after its click"));
            return;
        }
        if (!outside) {
            QCOMPARE(m_form->Image1->accessibleDescription(), text(target.words));
            if (!hint()->isVisible() || hint()->text() != text(target.words))
                wrong.append(name + QStringLiteral(": the words not on the strip at the ask"));
            if (anyRed(m_form->Image1->picture()) || hint()->font().bold())
                wrong.append(name + QStringLiteral(": hinted before any click"));
            outside = &click;
            if (inward.isNull())
                clickAt(
                    middle, buttonFor(target) == Qt::LeftButton ? Qt::RightButton : Qt::LeftButton);
            else
                clickAt(edge - inward, buttonFor(target));
            return;
        }
        if (!outlined(m_form->Image1->picture(), target))
            wrong.append(name + QStringLiteral(": no outline after a click outside"));
        if (!hint()->isVisible() || !hint()->font().bold()
            || !hint()->text().startsWith(text(target.words) + u'\n'))
            wrong.append(name + QStringLiteral(": no hint after a click outside"));
        outside = nullptr;
        done.append(&click);
        clickAt(edge, buttonFor(target));
    });
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u'\n')));
    QCOMPARE(done.size(), lessonByTitle(lesson.toStdString())->clicks.size());
    QCOMPARE(m_desktop->count(RecordingDesktop::Event::Place), 0);
    QVERIFY(!anyRed(m_form->Image1->picture()));
    QVERIFY(!hint()->isVisible());
    QVERIFY(m_form->Button1->isVisible());
    auto *result = m_form->findChild<QLabel *>(QStringLiteral("PracticeResult"));
    QVERIFY(result->isVisible());
    QCOMPARE(
        result->text(), QStringLiteral("You did %1 of %1 steps by yourself.").arg(done.size()));
    QVERIFY2(!result->autoFillBackground(), "the result is plain text, not a box");
}

void TestPractice::withoutAMouse_data()
{
    QTest::addColumn<QString>("lesson");
    QTest::addColumn<bool>("keyboard"); // else assistive technology's actions
    for (const Lesson &lesson : lessons) {
        QTest::addRow("%s, by Tab and Enter or Shift+F10", lesson.title.data())
            << text(lesson.title) << true;
        QTest::addRow("%s, by assistive technology", lesson.title.data())
            << text(lesson.title) << false;
    }
}

// Every step made without a mouse, as the learner's own: by keyboard, Tab from the slide's first
// control to the target (its focus mark drawn around it), then Enter, or Shift+F10 for a right
// click; by assistive technology, the picture's child named as the target, pressed or its menu
// opened.
void TestPractice::withoutAMouse()
{
    QFETCH(QString, lesson);
    QFETCH(bool, keyboard);
    QStringList wrong;
    int marked = 0;
    const PracticeSteps::ClickStep *last = nullptr;
    practise(lesson, [&](const PracticeSteps::ClickStep &click) {
        const PracticeTargets::Target &target = *click.target;
        if (last == &click) { // not answered: shown the way, so that the practice goes on
            wrong.append(text(target.name) + QStringLiteral(": not answered"));
            QTest::keyClick(m_form->focusWidget(), Qt::Key_H);
            return;
        }
        last = &click;
        const bool right = target.click == Click::Right;
        if (keyboard) {
            QWidget *picture = m_form->Image1;
            if (!picture->hasFocus())
                wrong.append(text(target.name) + QStringLiteral(": the picture has no focus"));
            for (int tabs = 0; tabs < 10; ++tabs) {
                QTest::keyClick(m_form->focusWidget(), Qt::Key_Tab);
                const int focused = m_form->Image1->focusedPart();
                if (focused >= 0 && m_form->Image1->parts()[focused].rect == target.rect)
                    break;
            }
            const QImage shown = m_form->Image1->grab().toImage();
            const QRect mark = target.rect.adjusted(-3, -3, 3, 3);
            if (shown.pixel(mark.center().x(), mark.top()) == qRgb(0x00, 0x47, 0xc2))
                ++marked;
            if (right)
                QTest::keyClick(m_form->focusWidget(), Qt::Key_F10, Qt::ShiftModifier);
            else
                QTest::keyClick(m_form->focusWidget(), Qt::Key_Return);
            return;
        }
        // The client knows the control by what the slide shows on it, and its role.
        const SlideControls::Control *control = nullptr;
        for (const SlideControls::Control &candidate : SlideControls::controls) {
            if (SlideControls::shows(candidate, target.slide) && candidate.rect == target.rect)
                control = &candidate;
        }
        QAccessibleInterface *picture = QAccessible::queryAccessibleInterface(m_form->Image1);
        QList<QAccessibleInterface *> named;
        for (int i = 0; i < picture->childCount(); ++i) {
            QAccessibleInterface *child = picture->child(i);
            if (child->text(QAccessible::Name) == SlideControls::nameOf(*control)
                && child->role() != QAccessible::NoRole)
                named.append(child);
        }
        if (named.size() != 1) {
            wrong.append(
                text(target.name) + QStringLiteral(": %1 children so named").arg(named.size()));
            return;
        }
        named.first()->actionInterface()->doAction(right
                ? QAccessibleActionInterface::showMenuAction()
                : QAccessibleActionInterface::pressAction());
    });
    QCOMPARE(wrong, QStringList());
    const auto clicks = lessonByTitle(lesson.toStdString())->clicks.size();
    QCOMPARE(m_form->findChild<QLabel *>(QStringLiteral("PracticeResult"))->text(),
        QStringLiteral("You did %1 of %1 steps by yourself.").arg(clicks));
    if (keyboard)
        QCOMPARE(marked, int(clicks));
}

void TestPractice::slideKeysFollowTheirRules_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("effect"); // right click, left click; empty: none

    const auto none = Qt::KeyboardModifiers();
    const auto shift = Qt::KeyboardModifiers(Qt::ShiftModifier);
    const auto control = Qt::KeyboardModifiers(Qt::ControlModifier);
    QTest::newRow("Shift+F10: a right click") << int(Qt::Key_F10) << shift << "right click";
    QTest::newRow("the Menu key: a right click") << int(Qt::Key_Menu) << none << "right click";
    QTest::newRow("F10 alone: nothing") << int(Qt::Key_F10) << none << "";
    QTest::newRow("Ctrl+Shift+F10: nothing") << int(Qt::Key_F10) << (control | shift) << "";
    QTest::newRow("Shift+Menu: nothing") << int(Qt::Key_Menu) << shift << "";
    QTest::newRow("Return: a left click") << int(Qt::Key_Return) << none << "left click";
    QTest::newRow("the keypad's Enter: a left click")
        << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier) << "left click";
    QTest::newRow("Shift+Return: nothing") << int(Qt::Key_Return) << shift << "";
    QTest::newRow("Ctrl+Return: nothing") << int(Qt::Key_Return) << control << "";
}

// The keys on the slide's control that has the focus, by their modifiers, at Printer Properties'
// first ask (a right click on the printer): a right click answers it as the learner's own, a left
// click is a wrong one and hints at once, any other key does neither.
void TestPractice::slideKeysFollowTheirRules()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, effect);
    const auto *hint = m_form->findChild<QLabel *>(QStringLiteral("Hint"));
    const PracticeSteps::ClickStep *first = nullptr;
    // At once, in the wait that follows the key at the moment of the key; the ask waits 10 s for
    // the hint otherwise.
    std::optional<bool> hinted;
    std::chrono::milliseconds keyAt { -1 };
    practise(QStringLiteral("Printer Properties"), [&](const PracticeSteps::ClickStep &click) {
        if (first) {
            if (!hinted)
                hinted
                    = hint->isVisible() && hint->text().contains(u'\n') && m_desktop->now == keyAt;
            QTest::keyClick(m_form->focusWidget(), Qt::Key_H);
            return;
        }
        first = &click;
        QCOMPARE(click.target->click, Click::Right);
        for (int tabs = 0; tabs < 10; ++tabs) {
            QTest::keyClick(m_form->focusWidget(), Qt::Key_Tab);
            const int focused = m_form->Image1->focusedPart();
            if (focused >= 0 && m_form->Image1->parts()[focused].rect == click.target->rect)
                break;
        }
        QTest::keyClick(m_form->focusWidget(), Qt::Key(key), modifiers);
        keyAt = m_desktop->now;
    });
    QVERIFY(first && hinted);
    const auto *result = m_form->findChild<QLabel *>(QStringLiteral("PracticeResult"));
    const bool own = result->text().startsWith(QStringLiteral("You did 1 of"));
    QCOMPARE(own      ? QStringLiteral("right click")
            : *hinted ? QStringLiteral("left click")
                      : QString(),
        effect);
}

void TestPractice::menuItemHighlightedUnderTheLearner_data()
{
    QTest::addColumn<QString>("lesson");
    QTest::addColumn<QString>("item");
    QTest::addColumn<bool>("hinted"); // the pointer stays on the item while the outline blinks
    for (const Lesson &lesson : lessons) {
        for (const PracticeSteps::ClickStep &click : lesson.clicks) {
            const PracticeTargets::Target &target = *click.target;
            if (PracticeMenus::inPractice(target.slide) == target.slide)
                continue;
            for (const bool hinted : { false, true })
                QTest::addRow(
                    "%s: %s%s", lesson.title.data(), target.name.data(), hinted ? ", hinted" : "")
                    << text(lesson.title) << text(target.name) << hinted;
        }
    }
}

// Where the lesson's slide shows a menu's item highlighted, practice asks for it on the menu with
// no item highlighted; the item under the learner's pointer, or focused by Tab, is highlighted (its
// pixels from the lesson's slide), and plain again once the pointer or the focus is off it; the
// hint's outline around it keeps to its own pixels.
void TestPractice::menuItemHighlightedUnderTheLearner()
{
    QFETCH(QString, lesson);
    QFETCH(QString, item);
    QFETCH(bool, hinted);
    QStringList wrong;
    bool asked = false;
    bool outlineSeen = false;
    bool outlineErased = false;
    practise(lesson, [&](const PracticeSteps::ClickStep &click) {
        const PracticeTargets::Target &target = *click.target;
        if (text(target.name) != item) {
            clickAt(windowRect(target).center(), buttonFor(target));
            return;
        }
        const QString slide = text(target.slide);
        const QString plain = text(PracticeMenus::inPractice(target.slide));
        const QImage plainPicture = fixtureSlide(plain);
        const QImage highlighted = fixtureSlide(slide).copy(target.rect);
        const auto shows = [&](const QImage &expected, const QString &when) {
            if (m_form->Image1->picture().copy(target.rect) != expected)
                wrong.append(item + QStringLiteral(": not as expected ") + when);
        };
        if (!asked) {
            asked = true;
            if (m_form->Image1->pictureName() != plain || m_form->Image1->picture() != plainPicture)
                wrong.append(item + QStringLiteral(": the ask shows ")
                    + m_form->Image1->pictureName() + QStringLiteral(", not the plain menu"));
            moveOnSlide(target.rect.center());
            shows(highlighted, QStringLiteral("under the pointer"));
            moveOnSlide(target.rect.bottomRight() + QPoint(1, 1));
            if (m_form->Image1->picture() != plainPicture)
                wrong.append(item + QStringLiteral(": not plain once the pointer left it"));

            m_form->Image1->setFocus(Qt::TabFocusReason);
            for (int tabs = 0; tabs < 10; ++tabs) {
                const int focused = m_form->Image1->focusedPart();
                if (focused >= 0 && m_form->Image1->parts()[focused].rect == target.rect)
                    break;
                QTest::keyClick(m_form->focusWidget(), Qt::Key_Tab);
            }
            shows(highlighted, QStringLiteral("focused by Tab"));
            QTest::keyClick(m_form->focusWidget(), Qt::Key_Tab);
            shows(plainPicture.copy(target.rect), QStringLiteral("once Tab went on"));
            if (!hinted) {
                clickAt(windowRect(target).center(), buttonFor(target));
                return;
            }
            moveOnSlide(target.rect.center());
            return;
        }
        // The outline around the item, as the hint blinks it: the pointer leaves the item inside
        // it, and the outline erased leaves it plain.
        const bool outline = outlined(m_form->Image1->picture(), target);
        if (!outlineSeen) {
            shows(highlighted,
                outline ? QStringLiteral("in its outline") : QStringLiteral("before its outline"));
            if (!outline)
                return;
            outlineSeen = true;
            moveOnSlide(target.rect.bottomRight() + QPoint(1, 1));
            shows(plainPicture.copy(target.rect), QStringLiteral("left in its outline"));
            if (!outlined(m_form->Image1->picture(), target))
                wrong.append(item + QStringLiteral(": the outline lost as the pointer left"));
            return;
        }
        if (outline)
            return;
        outlineErased = true;
        if (m_form->Image1->picture() != plainPicture)
            wrong.append(item + QStringLiteral(": not plain once its outline was erased"));
        clickAt(windowRect(target).center(), buttonFor(target));
    });
    QVERIFY(asked);
    QCOMPARE(outlineErased, hinted);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u'\n')));
}

// Left alone, each step hints at 10 s (the words in the hint's style, the outline blinking) and
// waits; asked with H at 30 s, it shows the way: the pointer goes along the lesson's own motion,
// 50 or 150 ms apart, to the target; the lesson then goes on, and no step counts as the learner's.
void TestPractice::wayShownWhenAskedAlongTheLessonsMotion()
{
    const QString lesson = QStringLiteral("Printer Properties");
    TimelineRecorder demo(*m_form, *m_desktop);
    QTest::mouseClick(lessonButton(*m_form, lesson), Qt::LeftButton);
    const Timeline demonstration = demo.timeline();
    m_desktop->events.clear();
    m_desktop->now = 0ms;

    struct Ask
    {
        const PracticeSteps::ClickStep *click;
        std::chrono::milliseconds at;
    };
    QList<Ask> asks;
    QStringList wrong;
    const auto since = [&] { return m_desktop->now - asks.last().at; };
    m_desktop->onSleep = [&] {
        const PracticeSteps::ClickStep *click = asked(lesson);
        if (!click)
            return;
        if (asks.isEmpty() || asks.last().click != click) {
            asks.append({ click, m_desktop->now });
            if (m_form->Image1->accessibleDescription() != text(click->target->words))
                wrong.append(QStringLiteral("not told: ") + text(click->target->words));
        }
        const bool outline = outlined(m_form->Image1->picture(), *click->target);
        const bool hinted = hint()->font().bold();
        const QString name = text(click->target->name);
        const bool blinkOn = since() >= 10s && (since() - 10s) % 1000ms < 500ms;
        if (hinted != (since() >= 10s))
            wrong.append(
                name + QStringLiteral(": hinted %1 at %2 ms").arg(hinted).arg(since().count()));
        if (outline != blinkOn)
            wrong.append(
                name + QStringLiteral(": outline %1 at %2 ms").arg(outline).arg(since().count()));
        if (since() == 30s)
            QTest::keyClick(m_form->focusWidget(), Qt::Key_H);
    };
    QTest::keyClick(m_form.get(), Qt::Key_T);
    QCOMPARE(wrong, QStringList());
    QCOMPARE(asks.size(), 4);

    // The pointer moves only to show the way, from H on, along the lesson's motion.
    const QList<std::chrono::milliseconds> &starts
        = planOf(*lessonByTitle(lesson.toStdString())).stepStarts;
    QList<RecordingDesktop::Event> places;
    for (const RecordingDesktop::Event &event : m_desktop->events) {
        if (event.kind == RecordingDesktop::Event::Place)
            places.append(event);
    }
    qsizetype next = 0;
    for (const Ask &ask : asks) {
        const auto start = starts[ask.click->step];
        const auto end = starts[ask.click->step + 1];
        QList<Moment> motion;
        for (const Moment &moment : demonstration) {
            if (moment.kind == Moment::Place && moment.at >= start && moment.at < end)
                motion.append(moment);
        }
        QVERIFY(!motion.isEmpty());
        for (const Moment &moment : motion) {
            QVERIFY(next < places.size());
            const RecordingDesktop::Event &place = places[next++];
            QCOMPARE(place.position - m_form->pos(), moment.point);
            // As far from the way's start as in the lesson from its motion's start.
            QCOMPARE(place.at - (ask.at + 30s), moment.at - motion.first().at);
        }
    }
    QCOMPARE(next, places.size());
    QCOMPARE(m_form->findChild<QLabel *>(QStringLiteral("PracticeResult"))->text(),
        QStringLiteral("You did 0 of 4 steps by yourself."));
    QVERIFY(!anyRed(m_form->Image1->picture()));
}

// H, or "Show me" on the strip, shows the way at once, at every click.
void TestPractice::askedWayIsShownAtOnce()
{
    const QString lesson = QStringLiteral("Printing Preferences");
    QList<std::chrono::milliseconds> asks;
    qsizetype placesBefore = 0;
    QStringList wrong;
    auto *showMe = m_form->findChild<QPushButton *>(QStringLiteral("ShowMe"));
    practise(lesson, [&](const PracticeSteps::ClickStep &click) {
        if (!asks.isEmpty() && asks.last() == m_desktop->now) {
            wrong.append(text(click.target->name) + QStringLiteral(": still asked"));
            return;
        }
        asks.append(m_desktop->now);
        placesBefore = m_desktop->count(RecordingDesktop::Event::Place);
        if (asks.size() % 2)
            QTest::keyClick(m_form->focusWidget(), Qt::Key_H);
        else if (showMe->isVisible())
            QTest::mouseClick(showMe, Qt::LeftButton);
    });
    QCOMPARE(wrong, QStringList());
    QCOMPARE(asks.size(), 9);
    QVERIFY(placesBefore > 0);
    // The way shown from the moment it was asked for.
    for (std::chrono::milliseconds at : asks) {
        const auto first = std::find_if(m_desktop->events.begin(), m_desktop->events.end(),
            [&](const RecordingDesktop::Event &e) {
                return e.kind == RecordingDesktop::Event::Place && e.at >= at;
            });
        QVERIFY(first != m_desktop->events.end());
        QCOMPARE(first->at, at);
    }
    QVERIFY(m_form->Button1->isVisible());
    QVERIFY(!showMe->isVisible());
    QCOMPARE(m_form->findChild<QLabel *>(QStringLiteral("PracticeResult"))->text(),
        QStringLiteral("You did 0 of 9 steps by yourself."));
}

// After a lesson "Try it yourself" stands left of Back, which keeps its place, as does Exit; a
// line beside it says what it does while the pointer is over it; T starts the practice. Back
// returns to the menu without it.
void TestPractice::tryItYourselfAfterALesson()
{
    QVERIFY(!tryItYourself()->isVisible());
    QTest::mouseClick(m_form->Button6, Qt::LeftButton);
    QVERIFY(tryItYourself()->isVisible());
    QCOMPARE(tryItYourself()->text(), QStringLiteral("&Try it yourself"));
    QCOMPARE(m_form->Button1->geometry(), QRect(406, 539, 75, 25));
    QCOMPARE(m_form->Button3->geometry(), QRect(582, 539, 75, 25));
    QVERIFY(tryItYourself()->geometry().right() < m_form->Button1->geometry().left());
    QCOMPARE(tryItYourself()->geometry().top(), 539);
    QVERIFY(!m_form->findChild<QLabel *>(QStringLiteral("PracticeResult"))->isVisible());

    hoverTryItYourself();
    QVERIFY(tip()->isVisible());
    QCOMPARE(tip()->text(), QStringLiteral("Play it again and make the clicks yourself."));
    QVERIFY(!m_form->Label1->isVisible());

    // T starts the practice: the lesson waits for the first click.
    bool asking = false;
    m_desktop->onSleep = [&] {
        if (FormProbe(*m_form).player().asking() && !asking) {
            asking = true;
            QVERIFY(!tryItYourself()->isVisible());
            QVERIFY(!m_form->Label1->isVisible());
            QTest::keyClick(m_form->focusWidget(), Qt::Key_Escape);
        }
    };
    QTest::keyClick(m_form->Button1, Qt::Key_T);
    QVERIFY(asking);
    QVERIFY(m_form->Button6->isVisible()); // Escape: back at the menu
    QVERIFY(!tryItYourself()->isVisible());
}

// The line over "Try it yourself" stands on the strip where the practice's result does, which it
// hides while the pointer is over the button and which comes back when the pointer leaves; the
// line goes when the button does.
void TestPractice::tipOverTryItYourselfStandsForTheResult()
{
    practise(QStringLiteral("Printer Properties"), [&](const PracticeSteps::ClickStep &) {
        QTest::keyClick(m_form->focusWidget(), Qt::Key_H);
    });
    QVERIFY(result()->isVisible());
    const QRect resultPlace = result()->geometry();
    QVERIFY(resultPlace.left() >= 3);

    hoverTryItYourself();
    QVERIFY(tip()->isVisible());
    QVERIFY(!result()->isVisible());
    QCOMPARE(tip()->geometry().right(), resultPlace.right());
    QCOMPARE(tip()->geometry().center().y(), tryItYourself()->geometry().center().y());
    QVERIFY(tip()->geometry().left() >= 3);

    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(tryItYourself(), &leave);
    QVERIFY(!tip()->isVisible());
    QVERIFY(result()->isVisible());
    QCOMPARE(result()->geometry(), resultPlace);

    hoverTryItYourself();
    QTest::mouseClick(m_form->Button1, Qt::LeftButton); // Back
    QVERIFY(!tip()->isVisible());
    QVERIFY(!result()->isVisible());
}

void TestPractice::exitEndsAtOnce_data()
{
    QTest::addColumn<bool>("asking");
    QTest::newRow("while the practice waits for a click") << true;
    QTest::newRow("between two asks") << false;
}

// Exit in a practice ends the program at once, wherever the practice is, as while paused.
void TestPractice::exitEndsAtOnce()
{
    QFETCH(bool, asking);
    QTest::mouseClick(m_form->Button6, Qt::LeftButton);
    std::chrono::milliseconds exitAt { -1 };
    m_desktop->onSleep = [&] {
        const LessonPlayer &player = FormProbe(*m_form).player();
        if (player.practising() && player.asking() == asking && exitAt < 0ms) {
            exitAt = m_desktop->now;
            QTest::mouseClick(m_form->Button3, Qt::LeftButton);
        }
    };
    QTimer::singleShot(
        0, m_form.get(), [&] { QTest::mouseClick(tryItYourself(), Qt::LeftButton); });
    QCOMPARE(runEventLoop(30s), 0);
    QCOMPARE(m_desktop->now, exitAt);
    QVERIFY(!m_form->Button1->isVisible());
}

QTEST_MAIN(TestPractice)
#include "tst_practice.moc"
