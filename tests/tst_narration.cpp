#include "lessons/Lessons.h"
#include "platform/Application.h"
#include "slidedata/PracticeMenus.h"
#include "slidedata/SlideWords.h"
#include "support/Fixtures.h"
#include "support/RecordingDesktop.h"

#include <QAccessible>
#include <QtTest>

#include <set>

using namespace std::chrono_literals;

namespace {

// A recording desktop that also notes, for every pointer placement, the slide on screen and the
// slide point the pointer lands on.
class PlacesDesktop : public RecordingDesktop
{
public:
    struct Place
    {
        QString slide;
        QPoint point;
    };

    void placePointer(QPoint screenPos) override
    {
        RecordingDesktop::placePointer(screenPos);
        places.append({ image->pictureName(), screenPos - image->mapToGlobal(QPoint(0, 0)) });
    }

    TImage *image = nullptr;
    QList<Place> places; // one per Place event, in order
};

using Said = QList<QString>;

QString slideText(const char *name)
{
    return SlideWords::slideText(QString::fromLatin1(name));
}

} // namespace

// What the tutorial tells assistive technology: the words of every slide and every step, and
// what a lesson publishes as the picture's description, wait by wait.
class TestNarration : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void everySlideTextReadsWell();
    void everyPlaceTheLessonsPointAtHasItsWords();
    void lessonIsToldStepByStep_data();
    void lessonIsToldStepByStep();
    void controlsHaveNamesAndDescriptions();
    void welcomeIsToldAgainAfterBack();
    void hiddenLessonButtonTellsNothing();

private:
    // Clicks the lesson's button and returns the image's descriptions as published, in order.
    Said play(const QString &lesson);

    std::unique_ptr<PlacesDesktop> m_desktop;
    std::unique_ptr<TForm1> m_form;
};

void TestNarration::initTestCase()
{
    Application::initialize(QStringLiteral("Folvane Tutorial"));
}

void TestNarration::init()
{
    writeFixtureSlides();
    m_desktop = std::make_unique<PlacesDesktop>();
    m_form = shownWindow(*m_desktop, QPoint(20, 30));
    QVERIFY(m_form);
    m_desktop->image = m_form->Image1;
}

void TestNarration::cleanup()
{
    m_form.reset();
}

Said TestNarration::play(const QString &lesson)
{
    Said said;
    QString last = m_form->Image1->accessibleDescription();
    const auto note = [&] {
        const QString description = m_form->Image1->accessibleDescription();
        if (description != last)
            said.append(description);
        last = description;
    };
    m_desktop->onSleep = note;
    m_desktop->onPump = note;
    QTest::mouseClick(lessonButton(*m_form, lesson), Qt::LeftButton);
    QCoreApplication::processEvents(); // the event loop publishes what the lesson's end said
    note();
    m_desktop->onSleep = nullptr;
    m_desktop->onPump = nullptr;
    return said;
}

// That every slide of the list has its text is checked as SlideWords.h compiles; here, that each
// text can be listened to.
void TestNarration::everySlideTextReadsWell()
{
    for (const QString &name : slideNames()) {
        const QString text = SlideWords::slideText(name);
        QVERIFY2(text.endsWith(u'.'), qPrintable(name + ": " + text));
        QVERIFY2(text.size() <= 150, qPrintable(name + " has a text too long to listen to"));
    }
}

// Every glide and step run of the three lessons ends on a place that has its words, and every
// outline marks one; no words are left for a place that no lesson points at.
void TestNarration::everyPlaceTheLessonsPointAtHasItsWords()
{
    std::set<std::pair<QString, std::pair<int, int>>> targets;
    std::set<std::pair<QString, std::array<int, 4>>> outlines;
    connect(m_form->Image1, &TImage::figureDrawn, this, [&](const QRect &box) {
        const QString slide = m_form->Image1->pictureName();
        QVERIFY2(!SlideWords::outlineWords(slide, box).isEmpty(), qPrintable(slide));
        outlines.insert({ slide, { box.left(), box.top(), box.right(), box.bottom() } });
    });
    for (const char *lesson : { "Essentials", "Printer Properties", "Printing Preferences" }) {
        m_desktop->events.clear();
        m_desktop->places.clear();
        play(QString::fromLatin1(lesson));
        m_form->Button1->click(); // Back
        // A run of placements goes on while the next comes after a glide's or a step run's
        // wait, on the same slide; its last placement is where it ends.
        const auto &events = m_desktop->events;
        int place = -1;
        for (qsizetype i = 0; i < events.size(); ++i) {
            if (events[i].kind != RecordingDesktop::Event::Place)
                continue;
            ++place;
            const bool runGoesOn = i + 2 < events.size()
                && events[i + 1].kind == RecordingDesktop::Event::Sleep
                && (events[i + 1].duration == 50ms || events[i + 1].duration == 150ms)
                && events[i + 2].kind == RecordingDesktop::Event::Place
                && m_desktop->places[place + 1].slide == m_desktop->places[place].slide;
            if (runGoesOn)
                continue;
            const PlacesDesktop::Place &end = m_desktop->places[place];
            QVERIFY2(!SlideWords::targetWords(end.slide, end.point).isEmpty(),
                qPrintable(QStringLiteral("%1: %2 at (%3, %4)")
                               .arg(QLatin1String(lesson), end.slide)
                               .arg(end.point.x())
                               .arg(end.point.y())));
            targets.insert({ end.slide, { end.point.x(), end.point.y() } });
        }
    }
    // The lessons point at every place with words but on the menus that practice alone shows,
    // whose places are those of the lessons' menu slides, with the same words: practice shows the
    // way there.
    std::size_t onPracticeMenus = 0;
    for (const SlideWords::Target &target : SlideWords::targets) {
        if (std::none_of(std::begin(PracticeMenus::plainSlides),
                std::end(PracticeMenus::plainSlides),
                [&](const PracticeMenus::Plain &menu) { return menu.plain == target.slide; }))
            continue;
        ++onPracticeMenus;
        const bool asOnTheLessonSlide = std::any_of(SlideWords::targets.begin(),
            SlideWords::targets.end(), [&](const SlideWords::Target &lesson) {
                return lesson.slide != target.slide
                    && PracticeMenus::inPractice(lesson.slide) == target.slide
                    && lesson.point == target.point && lesson.words == target.words;
            });
        QVERIFY2(asOnTheLessonSlide, target.slide.data());
    }
    QCOMPARE(targets.size() + onPracticeMenus, SlideWords::targets.size());
    QCOMPARE(outlines.size(), SlideWords::outlines.size());
}

void TestNarration::lessonIsToldStepByStep_data()
{
    QTest::addColumn<QString>("lesson");
    QTest::addColumn<Said>("expected");
    const QString finished = QStringLiteral("Lesson finished. Back returns to the lesson menu.");
    const QString keys = QStringLiteral(" Space pauses and goes on; the right and left arrows go "
                                        "to the next and the previous step; Escape leaves the "
                                        "lesson. ");
    // What is said between two waits is published as one: the start and the first slide, a
    // slide and the outline blinked on it at once, a glide's end and the slide that follows it;
    // each step's place and line at its first wait.
    const auto step = [](const char *lesson, std::size_t index) {
        const auto &steps = lessonByTitle(lesson)->steps;
        return QStringLiteral(" Step %1 of %2. ").arg(index + 1).arg(steps.size())
            + LessonSteps::toQString(steps[index].line);
    };
    const char *pp = "Printer Properties";
    QTest::newRow(pp) << pp
                      << Said { "Folvane Printer Properties lesson started." + keys
                                 + slideText("1.bmp") + step(pp, 0),
                             "The Folvane printer.", slideText("3.bmp") + step(pp, 1),
                             "Properties in the printer's menu.", slideText("4.bmp") + step(pp, 2),
                             "The Sharing tab.",
                             slideText("5.bmp")
                                 + " Share this printer, with the share name Folvane."
                                 + step(pp, 3),
                             "The OK button.", slideText("1.bmp") + step(pp, 4), slideText("0.bmp"),
                             finished };
    const char *pr = "Printing Preferences";
    QTest::newRow(pr)
        << pr
        << Said { "Folvane Printing Preferences lesson started." + keys + slideText("1.bmp")
                   + step(pr, 0),
               "The Folvane printer.", slideText("2.bmp") + step(pr, 1),
               "Printing Preferences… in the printer's menu.", slideText("A.bmp") + step(pr, 2),
               "The Images tab.", slideText("B.bmp") + step(pr, 3), "The Fonts tab.",
               slideText("C.bmp") + step(pr, 4), "The Color tab.", slideText("D.bmp") + step(pr, 5),
               "The Security tab.", slideText("E.bmp") + step(pr, 6), "The Output tab.",
               slideText("F.bmp") + step(pr, 7), "The About tab.", slideText("G.bmp") + step(pr, 8),
               "The OK button. " + slideText("1.bmp") + step(pr, 9) + " " + finished };
    const char *es = "Essentials";
    QTest::newRow(es)
        << es
        << Said { "Folvane Essentials lesson started." + keys + slideText("1.bmp") + step(es, 0),
               "The Folvane printer.", slideText("10.bmp") + step(es, 1),
               "The File menu. " + slideText("11.bmp") + step(es, 2), "Print… in the File menu.",
               slideText("12.bmp") + step(es, 3), "The Folvane printer in the list of printers.",
               "The Preferences… button.", slideText("A.bmp") + step(es, 4), "The Images tab.",
               slideText("B.bmp") + step(es, 5), "The Fonts tab.", slideText("C.bmp") + step(es, 6),
               "The Color tab.", slideText("D.bmp") + step(es, 7), "The Security tab.",
               slideText("E.bmp") + step(es, 8), "The Output tab.",
               slideText("F.bmp") + step(es, 9), "The About tab.",
               slideText("G.bmp") + step(es, 10), "The OK button.",
               slideText("12.bmp") + step(es, 11), "The Print button.",
               slideText("14.bmp") + step(es, 12), "The Folder box.",
               slideText("15.bmp") + step(es, 13), "The folder Reports.", step(es, 14).trimmed(),
               "The Save button.",
               slideText("10.bmp") + " Conversion from DOC to PDF in progress ..." + step(es, 15),
               slideText("16.bmp") + step(es, 16),
               slideText("17.bmp") + " " + slideText("18.bmp") + step(es, 17) + " " + finished };
}

void TestNarration::lessonIsToldStepByStep()
{
    QFETCH(QString, lesson);
    QFETCH(Said, expected);
    QCOMPARE(play(lesson), expected);
}

void TestNarration::controlsHaveNamesAndDescriptions()
{
    const auto text = [](QObject *control, QAccessible::Text which) {
        return QAccessible::queryAccessibleInterface(control)->text(which);
    };
    QAccessibleInterface *image = QAccessible::queryAccessibleInterface(m_form->Image1);
    QCOMPARE(image->role(), QAccessible::Graphic);
    QCOMPARE(image->text(QAccessible::Name), QStringLiteral("Slide"));
    QCOMPARE(QAccessible::queryAccessibleInterface(m_form.get())->role(), QAccessible::Window);
    QCOMPARE(text(m_form.get(), QAccessible::Name), QStringLiteral("Folvane Tutorial"));
    QVERIFY(!text(m_form.get(), QAccessible::Description).isEmpty());
    QCOMPARE(text(m_form->Button3, QAccessible::Name), QStringLiteral("Exit"));
    QCOMPARE(text(m_form->Button3, QAccessible::Description), QStringLiteral("Ends the tutorial."));
    QCOMPARE(text(m_form->Button1, QAccessible::Description),
        QStringLiteral("Returns to the lesson menu."));
    // A lesson button's description is its hover description, on one line.
    for (QPushButton *lesson : { m_form->Button4, m_form->Button5, m_form->Button6 }) {
        QTest::mouseMove(lesson, QPoint(5, 5));
        const QString hover = m_form->Label1->text();
        QVERIFY(hover.contains(QStringLiteral("\r\n")));
        QCOMPARE(text(lesson, QAccessible::Description),
            QString(hover).replace(QStringLiteral("\r\n"), QStringLiteral(" ")));
    }
}

void TestNarration::welcomeIsToldAgainAfterBack()
{
    QCoreApplication::processEvents();
    const QString welcome = QStringLiteral("Welcome to Folvane Live Demo");
    QCOMPARE(m_form->Image1->accessibleDescription(), welcome);
    play(QStringLiteral("Printer Properties"));
    m_form->Button1->click();
    QCoreApplication::processEvents();
    QCOMPARE(m_form->Image1->accessibleDescription(), welcome);
}

// Assistive technology can press a lesson button that the running lesson has hidden: no lesson
// starts, and none is told of.
void TestNarration::hiddenLessonButtonTellsNothing()
{
    QStringList said;
    bool pressed = false;
    m_desktop->onSleep = [&] { said.append(m_form->Image1->accessibleDescription()); };
    m_desktop->onPump = [&] {
        said.append(m_form->Image1->accessibleDescription());
        if (!std::exchange(pressed, true))
            m_form->Button4->click(); // what the button's accessible action Press does
    };
    QTest::mouseClick(m_form->Button6, Qt::LeftButton);
    QCoreApplication::processEvents();
    said.append(m_form->Image1->accessibleDescription());
    QVERIFY(pressed);
    QVERIFY(said.join(u' ').contains(QStringLiteral("Printer Properties lesson started")));
    QVERIFY2(!said.join(u' ').contains(QStringLiteral("Essentials lesson started")),
        qPrintable(said.join(u'\n')));
}

QTEST_MAIN(TestNarration)
#include "tst_narration.moc"
