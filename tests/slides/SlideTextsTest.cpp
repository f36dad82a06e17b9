#include "lessons/LessonPlan.h"
#include "slidedata/SlideGeometry.h"
#include "slidedata/SlideWords.h"
#include "slides/Chrome.h"
#include "slides/Controls.h"
#include "slides/Look.h"
#include "slides/SlideText.h"
#include "slides/Slides.h"

#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QVBoxLayout>

#include <algorithm>
#include <map>
#include <stdexcept>

namespace {

// The controls of the fixtures, each in a place with room for the short text of its rows and not
// for the long one.
enum class Control {
    Label,
    Button,
    CheckBoxInGroup,
    HeldLabelInGroup,
    MenuItem,
    Tab,
    ListItem,
    TitleBar,
};

// Builds a scene with one control that shows `text`.
void buildFixture(Scene &scene, Control control, const QString &text)
{
    switch (control) {
    case Control::Label:
        scene.place(makeLabel(text), QRect(20, 20, 80, 16));
        break;
    case Control::Button:
        scene.place(makeButton(text), QRect(20, 20, 80, 24));
        break;
    case Control::CheckBoxInGroup: {
        // The group box's layout squeezes the check box to the group's width.
        auto *group = scene.place(new QGroupBox(QStringLiteral("Box")), QRect(20, 20, 120, 60));
        auto *layout = new QVBoxLayout(group);
        layout->addWidget(makeCheck(text, true));
        break;
    }
    case Control::HeldLabelInGroup: {
        // A label that keeps its text's width, as the labels of aligned forms do, reaches out of
        // the group box, which cuts it.
        auto *group = scene.place(new QGroupBox(QStringLiteral("Box")), QRect(20, 20, 120, 60));
        auto *layout = new QVBoxLayout(group);
        QLabel *label = makeLabel(text);
        label->setMinimumWidth(label->sizeHint().width());
        layout->addWidget(label);
        break;
    }
    case Control::MenuItem: {
        auto *menu = new QMenu(&scene);
        menu->addAction(QStringLiteral("Open"));
        menu->addAction(text);
        menu->setFixedWidth(140);
        scene.addPopup(menu, QPoint(20, 20));
        break;
    }
    case Control::Tab: {
        auto *tabs = scene.place(new FixedTabWidget({ 50, 50 }), QRect(20, 20, 200, 100));
        tabs->addTab(new QWidget, QStringLiteral("One"));
        tabs->addTab(new QWidget, text);
        break;
    }
    case Control::ListItem: {
        auto *list = scene.place(new QListWidget, QRect(20, 20, 90, 60));
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        list->addItems({ QStringLiteral("First"), text });
        break;
    }
    case Control::TitleBar:
        scene.addWindow(QRect(20, 20, 160, 100), text, Glyph::Printer, Scene::Focus::Active,
            Scene::Kind::Dialog);
        break;
    }
}

// Whether a text shown on a pseudo-language slide went through the translation: with each
// bracketed translation taken out, innermost first, no letters are left but those of the names
// that stay as they are in every language (the product's name alone, font names, standard paper
// sizes, file formats).
bool translated(QString text)
{
    static const QRegularExpression bracketed(QStringLiteral("\\[[^\\[\\]]*\\]"));
    for (qsizetype before = -1; before != text.size();) {
        before = text.size();
        text.remove(bracketed);
    }
    static const QStringList names = { QStringLiteral("Folvane"), QStringLiteral("Book Serif"),
        QStringLiteral("Book Serif Ornaments"), QStringLiteral("Classic Symbols"),
        QStringLiteral("Typewriter Dingbats"), QStringLiteral("A3"), QStringLiteral("A4"),
        QStringLiteral("A5"), QStringLiteral("JPEG"), QStringLiteral("PDF 1.7") };
    if (names.contains(text.trimmed()))
        return true;
    return std::none_of(text.cbegin(), text.cend(), [](QChar c) { return c.isLetter(); });
}

// A control's name as words name it: without its mnemonic, its closing colon or ellipsis.
QString asNamed(QString text)
{
    text.remove(u'&');
    text = text.trimmed();
    for (const QString &end :
        { QStringLiteral("..."), QStringLiteral("\u2026"), QStringLiteral(":") }) {
        if (text.endsWith(end))
            text.chop(end.size());
    }
    return text.trimmed();
}

// Whether `words` name `name` as a word of its own, whatever the case.
bool names(const QString &words, const QString &name)
{
    for (qsizetype at = words.indexOf(name, 0, Qt::CaseInsensitive); at >= 0;
         at = words.indexOf(name, at + 1, Qt::CaseInsensitive)) {
        const qsizetype end = at + name.size();
        if ((at == 0 || !words.at(at - 1).isLetter())
            && (end == words.size() || !words.at(end).isLetter()))
            return true;
    }
    return false;
}

// Each slide's texts, drawn in the language installed.
std::map<QString, QList<ShownText>> drawnTexts()
{
    std::map<QString, QList<ShownText>> texts;
    for (const SlideDrawing &slide : allSlides()) {
        Scene scene(slide.name);
        slide.build(scene);
        scene.picture();
        texts[slide.name] = scene.texts();
    }
    return texts;
}

// The texts that a click of a lesson ends on, or that lie on its target at `target`.
QList<ShownText> textsOn(const QList<ShownText> &texts, QPoint end, const QRect &target)
{
    QList<ShownText> on;
    for (const ShownText &shown : texts) {
        if (!shown.place.isEmpty() && (shown.place.contains(end) || target.contains(shown.place)))
            on.append(shown);
    }
    return on;
}

} // namespace

class SlideTextsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void textThatDoesNotFitIsNamed_data();
    void textThatDoesNotFitIsNamed();
    void everyTextOnThePseudoSlidesIsTranslated();
    void unreadableTranslationStopsTheDrawing();
    void controlsAreNamedAsTheSlidesShowThem_data();
    void controlsAreNamedAsTheSlidesShowThem();
    void menuOverWhatALessonPointsAtStopsTheDrawing();
};

void SlideTextsTest::initTestCase()
{
    Look::apply();
}

void SlideTextsTest::textThatDoesNotFitIsNamed_data()
{
    QTest::addColumn<Control>("control");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("fits");
    const auto rows = [](const char *name, Control control, const char *kind, const char *fitting,
                          const char *tooLong) {
        QTest::addRow("%s that fits", name)
            << control << QString::fromLatin1(kind) << QString::fromLatin1(fitting) << true;
        QTest::addRow("%s too long", name)
            << control << QString::fromLatin1(kind) << QString::fromLatin1(tooLong) << false;
    };
    rows("label", Control::Label, "label", "Location:", "Location of the printer:");
    rows("button", Control::Button, "button", "Cancel", "Cancel every document");
    rows("check box in a group box", Control::CheckBoxInGroup, "check box", "Collate",
        "Collate the copies of each page");
    rows("label of its text's width in a group box", Control::HeldLabelInGroup, "label",
        "Scale:", "Scale of the printed page:");
    rows("menu item", Control::MenuItem, "menu item", "Rename", "Rename the printer and its queue");
    rows("tab", Control::Tab, "tab", "Fonts", "Embedded fonts");
    rows("list item", Control::ListItem, "list item", "Letters", "Letters to the committee");
    rows("title bar", Control::TitleBar, "title bar", "Print", "Folvane Printing Preferences");
}

// A text wider than its place is told in one line naming the slide, the control and the text; a
// text that fits is measured all the same and told of nowhere.
void SlideTextsTest::textThatDoesNotFitIsNamed()
{
    QFETCH(Control, control);
    QFETCH(QString, kind);
    QFETCH(QString, text);
    QFETCH(bool, fits);
    Scene scene(QStringLiteral("fixture.bmp"));
    buildFixture(scene, control, text);
    scene.picture();
    const auto shown = std::find_if(scene.texts().cbegin(), scene.texts().cend(),
        [&](const ShownText &shown) { return shown.text == text; });
    QVERIFY2(shown != scene.texts().cend(), "the text is not measured");
    QCOMPARE(shown->control, kind);
    const QStringList tooLong = scene.textsThatDoNotFit();
    if (fits) {
        QVERIFY2(tooLong.isEmpty(), qPrintable(tooLong.join(u'\n')));
        return;
    }
    QCOMPARE(tooLong.size(), 1);
    const QString named = QStringLiteral("fixture.bmp: %1 \"%2\" does not fit").arg(kind, text);
    QVERIFY2(tooLong.first().startsWith(named), qPrintable(tooLong.first()));
}

// Drawn in the pseudo-language, whose every translation is bracketed, every text on every slide
// is a translation, but for the names that stay as they are.
void SlideTextsTest::everyTextOnThePseudoSlidesIsTranslated()
{
    QTranslator pseudo;
    QVERIFY(pseudo.load(QDir(QStringLiteral(TRANSLATIONS_DIR))
                            .filePath(QStringLiteral("folvane_" PSEUDO_LANGUAGE ".qm"))));
    QCoreApplication::installTranslator(&pseudo);
    QStringList untranslated;
    for (const SlideDrawing &slide : allSlides()) {
        Scene scene(slide.name);
        slide.build(scene);
        scene.picture();
        QVERIFY2(scene.texts().size() > 1, qPrintable(slide.name + " shows no texts"));
        for (const ShownText &shown : scene.texts()) {
            if (!translated(shown.text))
                untranslated.append(
                    QStringLiteral("%1: %2 \"%3\"").arg(slide.name, shown.control, shown.text));
        }
    }
    QCoreApplication::removeTranslator(&pseudo);
    untranslated.removeDuplicates();
    QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(u'\n')));
}

// A language whose translation cannot be read draws no slides, and says which file it missed.
void SlideTextsTest::unreadableTranslationStopsTheDrawing()
{
    QTemporaryDir work;
    QVERIFY(work.isValid());
    const QString output = work.filePath(QStringLiteral("slides"));
    QProcess generator;
    generator.start(QStringLiteral(SLIDE_GENERATOR),
        { QStringLiteral("--language"), QStringLiteral("xx"), QStringLiteral("--translations"),
            work.path(), output });
    QVERIFY(generator.waitForFinished(60000));
    QCOMPARE(generator.exitStatus(), QProcess::NormalExit);
    QCOMPARE(generator.exitCode(), 1);
    const QStringList lines
        = QString::fromLocal8Bit(generator.readAllStandardError()).split(u'\n', Qt::SkipEmptyParts);
    const QString line = QStringLiteral("folvane-slides: cannot read the translation %1")
                             .arg(QDir(work.path()).filePath(QStringLiteral("folvane_xx.qm")));
    QVERIFY2(lines.contains(line), qPrintable(lines.join(u'\n')));
    QVERIFY(!QDir(output).exists());
}

void SlideTextsTest::controlsAreNamedAsTheSlidesShowThem_data()
{
    QTest::addColumn<QString>("language");
    for (const char *code : { "de", "fr", "es" })
        QTest::newRow(code) << QString::fromLatin1(code);
}

// Each control a lesson clicks is named in the language's practice words, step lines and slide
// words as the language's slide shows it: where the English words name a text on the control
// ("Click the Color tab.", "Color tab."), the language's words name the language's text there.
void SlideTextsTest::controlsAreNamedAsTheSlidesShowThem()
{
    QFETCH(QString, language);
    const std::map<QString, QList<ShownText>> english = drawnTexts();
    QTranslator translator;
    QVERIFY(translator.load(QDir(QStringLiteral(TRANSLATIONS_DIR))
                                .filePath(QStringLiteral("folvane_%1.qm").arg(language))));
    QCoreApplication::installTranslator(&translator);
    SlideText::language = language;
    const std::map<QString, QList<ShownText>> translated = drawnTexts();
    const auto restore = qScopeGuard([&] {
        QCoreApplication::removeTranslator(&translator);
        SlideText::language = QStringLiteral("en");
    });

    QStringList unlike;
    for (const Lesson &lesson : lessons) {
        const QList<LessonPlan::ClickEnd> &ends = planOf(lesson).clickEnds;
        for (qsizetype k = 0; k < ends.size(); ++k) {
            const PracticeSteps::ClickStep &click = lesson.clicks[std::size_t(k)];
            const QPoint end = ends[k].point - SlideGeometry::slideOrigin;
            const PracticeTargets::Target &target = *click.target;
            const QString slide = SlideWords::toQString(target.slide);
            const QList<ShownText> shown = textsOn(english.at(slide), end, target.rect);
            const QList<ShownText> there = textsOn(translated.at(slide), end,
                PracticeTargets::placeIn(target, language.toStdString()));
            if (shown.size() != there.size()) {
                unlike.append(QStringLiteral("%1: %2 texts on %3, %4 in English")
                                  .arg(slide)
                                  .arg(there.size())
                                  .arg(SlideWords::toQString(target.name))
                                  .arg(shown.size()));
                continue;
            }
            // The words that may name the control, in English and translated.
            QList<std::pair<QString, QString>> words { { SlideWords::toQString(target.words),
                PracticeTargets::tr(target.words) } };
            const auto steps = lesson.steps;
            for (const std::size_t step :
                { std::size_t(click.step), std::size_t(click.step) + 1 }) {
                if (step < steps.size())
                    words.append({ SlideWords::toQString(steps[step].line),
                        LessonSteps::tr(steps[step].line) });
            }
            for (const SlideWords::Target &told : SlideWords::targets) {
                if (told.slide == target.slide && told.point == end)
                    words.append({ SlideWords::toQString(told.words), SlideWords::tr(told.words) });
            }
            for (qsizetype i = 0; i < shown.size(); ++i) {
                const QString name = asNamed(shown[i].text);
                const QString translatedName = asNamed(there[i].text);
                for (const auto &[source, translation] : std::as_const(words)) {
                    if (!name.isEmpty() && names(source, name)
                        && !names(translation, translatedName))
                        unlike.append(
                            QStringLiteral("%1: %2 \"%3\" is not named in \"%4\"")
                                .arg(slide, there[i].control, there[i].text, translation));
                }
            }
        }
    }
    unlike.removeDuplicates();
    QVERIFY2(unlike.isEmpty(), qPrintable(unlike.join(u'\n')));
}

// A menu over a point where a lesson's pointer ends, or over an outline a lesson blinks, stops
// the drawing of its slide: a menu widened for its words must leave them clear.
void SlideTextsTest::menuOverWhatALessonPointsAtStopsTheDrawing()
{
    Scene scene(QStringLiteral("1.bmp"));
    auto *menu = new QMenu(&scene);
    for (const char *item : { "Open", "Pause Printing", "Sharing...", "Properties" })
        menu->addAction(QString::fromLatin1(item));
    menu->setFixedWidth(200);
    scene.addPopup(menu, QPoint(300, 100));
    try {
        scene.picture();
        QFAIL("the menu is drawn over the Folvane printer");
    } catch (const std::runtime_error &error) {
        const QString message = QString::fromStdString(error.what());
        QVERIFY2(message.contains(QStringLiteral("1.bmp: a popup covers (347, 133)")),
            qPrintable(message));
        QVERIFY2(message.contains(QStringLiteral("1.bmp: a popup covers the outline at (150, 90)")),
            qPrintable(message));
    }
}

QTEST_MAIN(SlideTextsTest)
#include "SlideTextsTest.moc"
