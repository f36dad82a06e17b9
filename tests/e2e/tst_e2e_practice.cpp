#include "Harness.h"
#include "SlideNames.h"
#include "lessons/LessonPlan.h"
#include "slidedata/PracticeMenus.h"
#include "slidedata/SlideGeometry.h"

#include <QApplication>

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

using namespace std::chrono_literals;

// The Printer Properties practice in the real program, with the real pointer: made by the
// learner's clicks, and finished with H alone.
class TestE2ePractice : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();

    void clicksAtTheTargetsFinishThePractice();
    void showMeFinishesThePracticeWithoutAMouse();

private:
    bool start();
    bool key(const QString &name) const
    {
        return m_server.xdotool({ QStringLiteral("key"), name });
    }
    // The slide on screen, named by its colour ("1" for "1.bmp").
    QString slide() const;
    bool backShown() const { return countDark(m_tutorial->grab(backButton)) > 10; }

    XServer m_server;
    QTemporaryDir m_folder;
    std::unique_ptr<Tutorial> m_tutorial;
};

namespace {

const Lesson &practice = *lessonByTitle("Printer Properties");
// A pixel of the slide that no outline and no pointer covers in this lesson: it names the slide.
const QPoint slidePixel(600, 20);
const QPoint tryItYourself(346, 551);
const QRgb red = qRgb(255, 0, 0);
// The end of the words that ask for a click, right-aligned left of "Show me" on the strip, and
// the ground they take as the hint.
const QRect askedWords(400, 539, 95, 25);
const QRgb hintGround = qRgb(0xff, 0xf1, 0xc7);

QRgb slideColor(qsizetype index)
{
    return qRgb(200 - int(index) * 7, 90 + int(index) * 6, 230 - int(index) * 3);
}

QString text(std::string_view words)
{
    return QString::fromUtf8(words.data(), qsizetype(words.size()));
}

// The rows and columns of the red outline one pixel outside the control.
QRect outlineBox(const PracticeTargets::Target &target)
{
    return target.rect.translated(SlideGeometry::slideOrigin).adjusted(-1, -1, 1, 1);
}

} // namespace

void TestE2ePractice::initTestCase()
{
    // Beside a copy of the program, plain slides whose colours tell them apart on the screen.
    QVERIFY(m_folder.isValid());
    const QString copy = m_folder.filePath(QStringLiteral("folvane-tutorial"));
    QVERIFY(QFile::copy(program, copy));
    for (qsizetype i = 0; i < slideNames().size(); ++i) {
        QImage picture(668, 533, QImage::Format_RGB32);
        picture.fill(slideColor(i));
        QVERIFY(picture.save(m_folder.filePath(slideNames()[i]), "BMP"));
    }
    QString error;
    QVERIFY2(m_server.start(&error), qPrintable(error));
}

void TestE2ePractice::cleanup()
{
    m_tutorial.reset();
}

QString TestE2ePractice::slide() const
{
    const QRgb pixel = m_tutorial->grab(QRect(slidePixel, QSize(1, 1))).pixel(0, 0) & 0xFFFFFF;
    for (qsizetype i = 0; i < slideNames().size(); ++i) {
        if (pixel == (slideColor(i) & 0xFFFFFF))
            return slideNames()[i].chopped(4);
    }
    return {};
}

// Starts the program and plays the lesson's demonstration, started by keys; at its end "Try it
// yourself" is on the strip. The pointer rests over the slide, where keys go.
bool TestE2ePractice::start()
{
    m_tutorial = std::make_unique<Tutorial>(m_server, m_folder.filePath("folvane-tutorial"));
    if (!m_tutorial->start() || !m_tutorial->moveTo(QPoint(600, 300)))
        return false;
    // Exit has the focus: Essentials, Printing Preferences, then Printer Properties.
    for (int i = 0; i < 3; ++i) {
        if (!key(QStringLiteral("Tab")))
            return false;
    }
    return key(QStringLiteral("Return")) && waitFor([&] { return slide() == u"1"; }, 30s)
        && waitFor([&] { return backShown(); }, 90s)
        && countDark(m_tutorial->grab(QRect(tryItYourself - QPoint(50, 8), QSize(100, 16)))) > 10;
}

// Each step's target clicked at its centre once its slide shows (the right button for the
// printer), after a click beside the first target that brings its outline and the hint on screen
// (the words stood plain on the strip before it): the practice
// ends on the lesson's last slide, and the pointer never moved but by the learner: no step was
// shown the way. The user's record, in the home's state folder, has the lesson watched and every
// step made by the learner.
void TestE2ePractice::clicksAtTheTargetsFinishThePractice()
{
    QVERIFY(start());
    QVERIFY(m_tutorial->clickAt(tryItYourself));
    QList<QPoint> clicked { tryItYourself };
    QStringList strayPointer;
    const auto pointerStays = [&] {
        const QPoint pointer = m_tutorial->pointer();
        if (!clicked.contains(pointer)
            && !strayPointer.contains(QStringLiteral("(%1, %2)").arg(pointer.x()).arg(pointer.y())))
            strayPointer.append(QStringLiteral("(%1, %2)").arg(pointer.x()).arg(pointer.y()));
    };
    bool first = true;
    for (const PracticeSteps::ClickStep &step : practice.clicks) {
        const PracticeTargets::Target &target = *step.target;
        // An open menu shows in practice with no item highlighted.
        const QString slideName = text(PracticeMenus::inPractice(target.slide)).chopped(4);
        QVERIFY2(waitFor(
                     [&] {
                         pointerStays();
                         return slide() == slideName;
                     },
                     60s),
            qPrintable(QStringLiteral("no %1; %2").arg(slideName, slide())));
        const QPoint centre = target.rect.translated(SlideGeometry::slideOrigin).center();
        const QString button = target.click == PracticeTargets::Click::Right ? "3" : "1";
        if (first) {
            first = false;
            // The words ask from the first moment, plain; a click beside the target turns them
            // into the hint.
            QVERIFY2(waitFor([&] { return countDark(m_tutorial->grab(askedWords)) > 20; }, 30s),
                "no words on the strip at the ask");
            QCOMPARE(countColor(m_tutorial->grab(askedWords), hintGround), 0);
            // Beside the target, left of its outline: the outline comes on screen.
            const QPoint beside(outlineBox(target).left() - 20, centre.y());
            clicked.append(beside);
            QVERIFY(m_tutorial->clickAt(beside));
            const QRect around = outlineBox(target).adjusted(-2, -2, 2, 2);
            QRect bounds;
            QVERIFY2(waitFor(
                         [&] {
                             pointerStays();
                             return countColor(m_tutorial->grab(around), red, &bounds)
                                 > outlineBox(target).width();
                         },
                         30s),
                "no outline after a click beside the target");
            QCOMPARE(bounds.translated(around.topLeft()), outlineBox(target));
            QVERIFY2(
                waitFor([&] { return countColor(m_tutorial->grab(askedWords), hintGround) > 200; },
                    30s),
                "no hint on the strip after a click beside the target");
        }
        clicked.append(centre);
        QVERIFY(m_tutorial->moveTo(centre));
        // A menu's item under the pointer shows as the lesson's slide shows it.
        if (slideName != text(target.slide).chopped(4)) {
            const QRgb highlighted = slideColor(slideNames().indexOf(text(target.slide)));
            QVERIFY2(waitFor(
                         [&] {
                             const QImage item = m_tutorial->grab(QRect(centre, QSize(1, 1)));
                             return (item.pixel(0, 0) & 0xFFFFFF) == (highlighted & 0xFFFFFF);
                         },
                         30s),
                qPrintable(text(target.name) + QStringLiteral(" not highlighted")));
        }
        QVERIFY(m_server.xdotool({ QStringLiteral("click"), button }));
    }
    QVERIFY(waitFor(
        [&] {
            pointerStays();
            return backShown();
        },
        90s));
    QCOMPARE(slide(), QStringLiteral("0"));
    QVERIFY2(strayPointer.isEmpty(), qPrintable(strayPointer.join(u' ')));
    QVERIFY(m_tutorial->isRunning());

    const auto recorded = [&] {
        QFile file(
            m_tutorial->home() + QStringLiteral("/.local/state/folvane-tutorial/progress.json"));
        if (!file.open(QIODevice::ReadOnly))
            return QJsonObject();
        return QJsonDocument::fromJson(file.readAll())
            .object()
            .value(QStringLiteral("lessons"))
            .toObject()
            .value(text(practice.name))
            .toObject();
    };
    const QJsonObject practised { { QStringLiteral("watched"), true },
        { QStringLiteral("bestPractice"), int(practice.clicks.size()) } };
    QVERIFY2(waitFor([&] { return recorded() == practised; }, 10s),
        QJsonDocument(recorded()).toJson().constData());
}

// Started by keys, "Try it yourself" by T, every click shown by H as soon as its step's slide is
// on screen: the practice ends on the lesson's last slide, the pointer shown the way to each
// target.
void TestE2ePractice::showMeFinishesThePracticeWithoutAMouse()
{
    QVERIFY(start());
    QVERIFY(key(QStringLiteral("t")));
    const QList<LessonPlan::ClickEnd> &ends = planOf(practice).clickEnds;
    for (qsizetype i = 0; i < ends.size(); ++i) {
        const PracticeSteps::ClickStep &click = practice.clicks[std::size_t(i)];
        const QString slideName
            = text(PracticeMenus::inPractice(practice.steps[std::size_t(click.step)].slide))
                  .section(u'.', 0, 0);
        QVERIFY2(waitFor([&] { return slide() == slideName; }, 60s),
            qPrintable(QStringLiteral("no %1; %2").arg(slideName, slide())));
        QVERIFY(key(QStringLiteral("h")));
        QVERIFY2(waitFor([&] { return m_tutorial->pointer() == ends[i].point; }, 60s),
            qPrintable(text(click.target->name)));
    }
    QVERIFY(waitFor([&] { return backShown(); }, 60s));
    QCOMPARE(slide(), QStringLiteral("0"));
    QVERIFY(m_tutorial->isRunning());
}

// The lesson's plan is found by playing it on a window that is never shown: a widgets application,
// on no screen of its own (the tutorial under test runs on the X server, as the harness starts it).
int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    TestE2ePractice test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_e2e_practice.moc"
