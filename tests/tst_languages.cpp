#include "lessons/LessonPlan.h"
#include "platform/Application.h"
#include "shell/Language.h"
#include "shell/WindowTexts.h"
#include "slidedata/PracticeTargets.h"
#include "slidedata/SlideGeometry.h"
#include "slidedata/SlideWords.h"
#include "support/Fixtures.h"
#include "support/RecordingDesktop.h"

#include <QDir>
#include <QRegularExpression>
#include <QtTest>

using namespace std::chrono_literals;

namespace {

const QString translations = QStringLiteral(FOLVANE_TRANSLATIONS);
const QString pseudo = QStringLiteral("en_XA");

// What is left of a text once every bracketed part is taken out, innermost first (a lesson's name
// goes bracketed into a bracketed sentence): nothing but spaces and full stops when all of it was
// translated into the pseudo-language.
QString untranslatedPart(QString text)
{
    static const QRegularExpression bracketed(QStringLiteral("\\[[^\\[\\]]*\\]"));
    for (qsizetype before = -1; before != text.size();) {
        before = text.size();
        text.remove(bracketed);
    }
    text.remove(QRegularExpression(QStringLiteral("[\\s.]")));
    return text;
}

// Where the window's texts do not fit in the language in use, and why.
QStringList textsThatDoNotFit()
{
    RecordingDesktop desktop;
    TForm1 form(desktop);
    QStringList problems;
    for (const WindowTexts::Text &text : WindowTexts::of(form)) {
        if (!text.problem.isEmpty())
            problems.append(text.where + QStringLiteral(": ") + text.problem);
    }
    return problems;
}

} // namespace

// The tutorial in the learner's language: which one it speaks, that its texts fit in each, that
// none is left untranslated, and where a language's slides come from.
class TestLanguages : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();

    void choosesTheUsersLanguage_data();
    void choosesTheUsersLanguage();
    void everyLanguageIsBuilt();
    void damagedTranslationIsPassedOver_data();
    void damagedTranslationIsPassedOver();
    void windowTextsFit_data();
    void windowTextsFit();
    void longerTextsDoNotFit();
    void stepLinesCanBeSaidInTime_data();
    void stepLinesCanBeSaidInTime();
    void pseudoLanguageLeavesNothingUntranslated();
    void lessonsTellEverythingTranslated();
    void slidesComeFromTheLanguagesFolder();
    void practiceTakesTheLanguagesControl_data();
    void practiceTakesTheLanguagesControl();
    void desktopFilesNameTheTutorialAsItsWindowDoes_data();
    void desktopFilesNameTheTutorialAsItsWindowDoes();
};

void TestLanguages::initTestCase()
{
    Application::initialize(QStringLiteral("Folvane Tutorial"));
}

void TestLanguages::cleanup()
{
    Language::use(QStringLiteral("en"), translations);
    QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/de")).removeRecursively();
}

void TestLanguages::choosesTheUsersLanguage_data()
{
    QTest::addColumn<QStringList>("preferred");
    QTest::addColumn<QStringList>("available");
    QTest::addColumn<QString>("chosen");
    const QStringList ours { "de", "es", "fr" };
    QTest::newRow("German") << QStringList { "de", "de-Latn-DE", "de-DE" } << ours << "de";
    QTest::newRow("a region spoken as its language")
        << QStringList { "de-CH", "de-Latn-CH" } << ours << "de";
    QTest::newRow("a region with its own translation")
        << QStringList { "fr-CA" } << QStringList { "fr", "fr_CA" } << "fr_CA";
    QTest::newRow("the first spoken of several")
        << QStringList { "pt-BR", "pt", "es", "es-ES" } << ours << "es";
    QTest::newRow("English before another") << QStringList { "en-GB", "de" } << ours << "en";
    QTest::newRow("none spoken") << QStringList { "pt-BR", "ja" } << ours << "en";
    QTest::newRow("the C locale") << QStringList { "C" } << ours << "en";
    QTest::newRow("no preference") << QStringList {} << ours << "en";
    QTest::newRow("the pseudo-language when it is there")
        << QStringList { "en-XA", "en" } << QStringList { "de", "en_XA" } << "en_XA";
    QTest::newRow("English when it is not") << QStringList { "en-XA", "en" } << ours << "en";
}

void TestLanguages::choosesTheUsersLanguage()
{
    QFETCH(QStringList, preferred);
    QFETCH(QStringList, available);
    QFETCH(QString, chosen);
    QCOMPARE(Language::choose(preferred, available), chosen);
}

void TestLanguages::damagedTranslationIsPassedOver_data()
{
    QTest::addColumn<QStringList>("preferred");
    QTest::addColumn<QString>("spoken");
    QTest::newRow("the next language") << QStringList { "de", "fr" } << "fr";
    QTest::newRow("the next after a region") << QStringList { "de-CH", "es-ES" } << "es";
    QTest::newRow("English after none readable") << QStringList { "de" } << "en";
}

// A translation file that cannot be read (cut short, here a few bytes of nothing) is passed over
// for the next of the user's languages.
void TestLanguages::damagedTranslationIsPassedOver()
{
    QFETCH(QStringList, preferred);
    QFETCH(QString, spoken);
    QTemporaryDir folder;
    for (const QString &code : Language::available(translations)) {
        const QString file = QStringLiteral("folvane_%1.qm").arg(code);
        QVERIFY(QFile::copy(QDir(translations).filePath(file), folder.filePath(file)));
    }
    QFile damaged(folder.filePath(QStringLiteral("folvane_de.qm")));
    QVERIFY(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QVERIFY(damaged.write("\x3c\xb8\x64\x18") == 4);
    damaged.close();
    QCOMPARE(Language::useFirst(preferred, folder.path()), spoken);
    QCOMPARE(Language::current(), spoken);
}

// The build makes a translation of each language beside the programs, each readable.
void TestLanguages::everyLanguageIsBuilt()
{
    QCOMPARE(Language::available(translations), (QStringList { "de", "en_XA", "es", "fr" }));
    for (const QString &code : Language::available(translations)) {
        QVERIFY2(Language::use(code, translations), qPrintable(code));
        QCOMPARE(Language::current(), code);
    }
    QVERIFY(!Language::use(QStringLiteral("xx"), translations));
    QCOMPARE(Language::current(), QStringLiteral("en"));
}

void TestLanguages::windowTextsFit_data()
{
    QTest::addColumn<QString>("language");
    for (const char *code : { "en", "de", "fr", "es" })
        QTest::newRow(code) << QString::fromLatin1(code);
}

// What the build checks, with the window's own fonts: no text of the window overflows its place.
void TestLanguages::windowTextsFit()
{
    QFETCH(QString, language);
    QVERIFY(Language::use(language, translations));
    QCOMPARE(textsThatDoNotFit(), QStringList());
}

// The check finds texts that overflow: the pseudo-language's descriptions are a third longer than
// the English lines, which already fill most of the window's width, and so is the caption.
void TestLanguages::longerTextsDoNotFit()
{
    QVERIFY(Language::use(pseudo, translations));
    const QString overflowing = textsThatDoNotFit().join(u'\n');
    for (const char *where : { "Label1 over Button4:", "Label1 over Button5:", "caption:" })
        QVERIFY2(overflowing.contains(QLatin1String(where)), where);
    QVERIFY(!overflowing.contains(QStringLiteral("Button3:")));
}

void TestLanguages::stepLinesCanBeSaidInTime_data()
{
    windowTextsFit_data();
}

// As in English, each step's line can be said in its step's time on screen at 180 words a
// minute, three a second to the nearest word; the last step stays on screen after the lesson.
void TestLanguages::stepLinesCanBeSaidInTime()
{
    QFETCH(QString, language);
    QVERIFY(Language::use(language, translations));
    QStringList tooLong;
    for (const Lesson &lesson : lessons) {
        for (std::size_t i = 0; i + 1 < lesson.steps.size(); ++i) {
            const QString line = LessonSteps::tr(lesson.steps[i].line);
            const qsizetype words = line.split(u' ', Qt::SkipEmptyParts).size();
            const qsizetype fits = (planOf(lesson).stepTime(qsizetype(i)).count() * 3 + 500) / 1000;
            if (words > fits)
                tooLong.append(QStringLiteral("%1 step %2: \"%3\" has %4 words, %5 fit")
                                   .arg(LessonSteps::toQString(lesson.title))
                                   .arg(i + 1)
                                   .arg(line)
                                   .arg(words)
                                   .arg(fits));
        }
    }
    QCOMPARE(tooLong, QStringList());
}

// In the pseudo-language every text that the window shows or tells, and every word of the slides,
// steps and practice targets, is translated: a text left in English stands out.
void TestLanguages::pseudoLanguageLeavesNothingUntranslated()
{
    QVERIFY(Language::use(pseudo, translations));
    RecordingDesktop desktop;
    TForm1 form(desktop);
    QStringList untranslated;
    const auto check = [&](const QString &where, const QString &text) {
        if (text.isEmpty() || !untranslatedPart(text).isEmpty())
            untranslated.append(where + QStringLiteral(": ") + text);
    };
    for (const WindowTexts::Text &text : WindowTexts::of(form))
        check(text.where, text.text);
    for (const SlideWords::Slide &slide : SlideWords::slides)
        check(QStringLiteral("slide words"), SlideWords::tr(slide.text));
    for (const SlideWords::Target &target : SlideWords::targets)
        check(QStringLiteral("target words"), SlideWords::tr(target.words));
    for (const SlideWords::Outline &outline : SlideWords::outlines)
        check(QStringLiteral("outline words"), SlideWords::tr(outline.words));
    for (const Lesson &lesson : lessons) {
        for (const LessonSteps::Step &step : lesson.steps)
            check(QStringLiteral("step line"), LessonSteps::tr(step.line));
    }
    for (const PracticeTargets::Target *target : PracticeTargets::targets)
        check(QStringLiteral("practice words"), PracticeTargets::tr(target->words));
    QCOMPARE(untranslated, QStringList());
}

// What a lesson and its practice tell assistive technology as they play, start to end, in the
// pseudo-language: all of it translated.
void TestLanguages::lessonsTellEverythingTranslated()
{
    QVERIFY(Language::use(pseudo, translations));
    writeFixtureSlides();
    RecordingDesktop desktop;
    const std::unique_ptr<TForm1> form = shownWindow(desktop);
    QVERIFY(form);
    QStringList told;
    const auto note = [&] {
        const QString description = form->Image1->accessibleDescription();
        if (told.isEmpty() || told.last() != description)
            told.append(description);
    };
    desktop.onPump = note;
    QTest::mouseClick(lessonButton(*form, QStringLiteral("Printer Properties")), Qt::LeftButton);
    QCoreApplication::processEvents();
    note();
    // The practice plays in virtual time: each click waits for its hint, and is then shown the
    // way.
    const FormProbe probe(*form);
    desktop.onSleep = [&] {
        note();
        if (probe.player().asking()
            && form->findChild<QLabel *>(QStringLiteral("Hint"))->font().bold())
            QTest::keyClick(form->focusWidget(), Qt::Key_H);
    };
    QTest::keyClick(form.get(), Qt::Key_T);
    QCoreApplication::processEvents();
    note();
    QVERIFY(told.size() > 10);
    QStringList untranslated;
    for (const QString &text : std::as_const(told)) {
        if (!untranslatedPart(text).isEmpty())
            untranslated.append(text);
    }
    QCOMPARE(untranslated, QStringList());
    QVERIFY(form->findChild<QLabel *>(QStringLiteral("PracticeResult"))->isVisible());
}

// A language's slides are read from its folder beside the program; without that folder, the
// English ones are; a folder that lacks a slide is refused like the English one.
void TestLanguages::slidesComeFromTheLanguagesFolder()
{
    writeFixtureSlides();
    QVERIFY(Language::use(QStringLiteral("de"), translations));
    RecordingDesktop desktop;
    TForm1 form(desktop);
    FormProbe probe(form);
    const QString slide = QStringLiteral("1.bmp");

    probe.ShowSlide(slide);
    QCOMPARE(form.Image1->picture().pixel(10, 10), fixtureColor(slide));

    const QDir folder(QCoreApplication::applicationDirPath());
    QVERIFY(folder.mkpath(QStringLiteral("de")));
    QImage german(fixtureSlide(slide));
    german.fill(QColor(0x20, 0x40, 0x60));
    QVERIFY(german.save(folder.filePath(QStringLiteral("de/1.bmp")), "BMP"));
    probe.ShowSlide(slide);
    QCOMPARE(form.Image1->picture().pixel(10, 10), german.pixel(10, 10));

    const std::optional<QString> error = reportedError(
        [&] { Application::dispatch([&] { probe.ShowSlide(QStringLiteral("2.bmp")); }); });
    QVERIFY(error);
    QVERIFY2(error->contains(QDir::toNativeSeparators(folder.filePath(QStringLiteral("de/2.bmp")))),
        qPrintable(*error));
    QCOMPARE(form.Image1->picture().pixel(10, 10), german.pixel(10, 10));

    QVERIFY(Language::use(QStringLiteral("en"), translations));
    probe.ShowSlide(slide);
    QCOMPARE(form.Image1->picture().pixel(10, 10), fixtureColor(slide));
}

void TestLanguages::practiceTakesTheLanguagesControl_data()
{
    QTest::addColumn<bool>("germanSlides");
    QTest::addColumn<int>("byLearner");
    QTest::newRow("German slides") << true << 1;
    QTest::newRow("no German slides: the English ones") << false << 0;
}

// In practice a click goes to the control as the slide on show draws it: in German the File
// menu's title is wider than in English, and a click on its part beyond the English title is the
// click asked for where the German slides are shown, and a click beside the title where the
// English ones stand in for them.
void TestLanguages::practiceTakesTheLanguagesControl()
{
    QFETCH(bool, germanSlides);
    QFETCH(int, byLearner);
    QVERIFY(Language::use(QStringLiteral("de"), translations));
    writeFixtureSlides();
    if (germanSlides) {
        const QDir program(QCoreApplication::applicationDirPath());
        QVERIFY(program.mkpath(QStringLiteral("de")));
        for (const QString &name : slideNames())
            QVERIFY(QFile::copy(
                program.filePath(name), program.filePath(QStringLiteral("de/") + name)));
    }
    RecordingDesktop desktop;
    const std::unique_ptr<TForm1> form = shownWindow(desktop, QPoint(20, 30));
    QVERIFY(form);
    QTest::mouseClick(lessonButton(*form, QStringLiteral("Essentials")), Qt::LeftButton);
    const QRect german = SlideGeometry::inLanguage(SlideGeometry::Writer::fileMenuTitle, "de");
    QVERIFY(german.right() > SlideGeometry::Writer::fileMenuTitle.right() + 4);
    const QPoint beyondEnglish(
        SlideGeometry::Writer::fileMenuTitle.right() + 4, german.center().y());
    const FormProbe probe(*form);
    const QString asked = PracticeTargets::tr(PracticeTargets::fileMenu.words);
    int clicked = 0;
    desktop.onSleep = [&] {
        if (clicked == 0 && probe.player().asking()
            && form->Image1->accessibleDescription().contains(asked)) {
            ++clicked;
            QTest::mouseClick(form->Image1, Qt::LeftButton, {}, beyondEnglish);
        } else if (probe.player().asking()) {
            QTest::keyClick(form->focusWidget(), Qt::Key_H);
        }
    };
    form->findChild<QPushButton *>(QStringLiteral("TryItYourself"))->click();
    desktop.onSleep = nullptr;
    QCOMPARE(clicked, 1);
    QCOMPARE(probe.player().clicksByLearner(), byLearner);
}

void TestLanguages::desktopFilesNameTheTutorialAsItsWindowDoes_data()
{
    QTest::addColumn<QString>("language");
    for (const char *code : { "de", "fr", "es" })
        QTest::newRow(code) << QString::fromLatin1(code);
}

// The desktop's menu and software centre name the tutorial in each language as its window title
// does.
void TestLanguages::desktopFilesNameTheTutorialAsItsWindowDoes()
{
    QFETCH(QString, language);
    QVERIFY(Language::use(language, translations));
    const QString title = TForm1::tr("Folvane Tutorial");
    QVERIFY(title != QLatin1String("Folvane Tutorial"));

    QFile entry(QStringLiteral(FOLVANE_SOURCE_DIR "/data/org.folvane.Tutorial.desktop"));
    QVERIFY(entry.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList lines = QString::fromUtf8(entry.readAll()).split(u'\n');
    QVERIFY(lines.contains(QStringLiteral("Name[%1]=%2").arg(language, title)));

    QFile metainfo(QStringLiteral(FOLVANE_SOURCE_DIR "/data/org.folvane.Tutorial.metainfo.xml"));
    QVERIFY(metainfo.open(QIODevice::ReadOnly | QIODevice::Text));
    const QString expected
        = QStringLiteral("<name xml:lang=\"%1\">%2</name>").arg(language, title.toHtmlEscaped());
    QVERIFY2(QString::fromUtf8(metainfo.readAll()).contains(expected), qPrintable(expected));
}

QTEST_MAIN(TestLanguages)
#include "tst_languages.moc"
