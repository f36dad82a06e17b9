#include "Harness.h"
#include "SlideNames.h"
#include "support/LessonTimeline.h"

#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QTranslator>
#include <QtTest>

using namespace std::chrono_literals;

namespace {

// Plain slides in colours of their own: the English ones beside the program, the German ones,
// in other colours, in its folder de/.
QRgb englishColor(qsizetype index)
{
    return qRgb(40 + int(index) * 9, 200 - int(index) * 5, 120);
}

QRgb germanColor(qsizetype index)
{
    return qRgb(230 - int(index) * 7, 150, 60 + int(index) * 8);
}

// A pixel of the slide that neither a figure nor the pointer ever covers: it names the slide.
const QPoint slidePixel(600, 20);

// The lesson buttons and Exit, with their English captions, in window points.
struct Button
{
    const char *caption;
    QRect place;
};
const Button buttons[] = {
    { "Folvane Essentials", QRect(173, 248, 273, 25) },
    { "Folvane Printer Properties", QRect(173, 328, 273, 25) },
    { "Folvane Printing Preferences", QRect(173, 408, 273, 25) },
    { "E&xit", QRect(582, 539, 75, 25) },
};

QString withoutAccessKey(QString caption)
{
    return caption.remove(u'&');
}

} // namespace

// The tutorial in German, as a German user starts it (LANGUAGE=de): the menu's captions in
// German, and a lesson that shows the German slides with the pointer on the same targets as in
// English.
class TestE2eLanguage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();

    void germanMenu();
    void germanLessonOnTheSameTargets();

private:
    std::unique_ptr<Tutorial> start(const QString &language);

    XServer m_server;
    QTemporaryDir m_folder;
    QTranslator m_german;
    std::unique_ptr<Tutorial> m_tutorial;
};

void TestE2eLanguage::initTestCase()
{
    QVERIFY(m_folder.isValid());
    const QDir folder(m_folder.path());
    QVERIFY(QFile::copy(program, folder.filePath(QStringLiteral("folvane-tutorial"))));
    QVERIFY(folder.mkpath(QStringLiteral("translations")) && folder.mkpath(QStringLiteral("de")));
    const QString german = QStringLiteral(FOLVANE_TRANSLATIONS "/folvane_de.qm");
    QVERIFY(QFile::copy(german, folder.filePath(QStringLiteral("translations/folvane_de.qm"))));
    QVERIFY(m_german.load(german));
    for (qsizetype i = 0; i < slideNames().size(); ++i) {
        QImage slide(668, 533, QImage::Format_RGB32);
        slide.fill(englishColor(i));
        QVERIFY(slide.save(folder.filePath(slideNames()[i]), "BMP"));
        slide.fill(germanColor(i));
        QVERIFY(slide.save(folder.filePath(QStringLiteral("de/") + slideNames()[i]), "BMP"));
    }
    QString error;
    QVERIFY2(m_server.start(&error), qPrintable(error));
}

void TestE2eLanguage::cleanup()
{
    m_tutorial.reset();
}

std::unique_ptr<Tutorial> TestE2eLanguage::start(const QString &language)
{
    auto tutorial = std::make_unique<Tutorial>(
        m_server, QDir(m_folder.path()).filePath(QStringLiteral("folvane-tutorial")));
    tutorial->environment().insert(QStringLiteral("LANGUAGE"), language);
    if (language == QLatin1String("de"))
        tutorial->setTitle(m_german.translate("TForm1", "Folvane Tutorial"));
    if (!tutorial->start())
        return nullptr;
    return tutorial;
}

// Each caption is the German one: its text as wide on screen as the German caption is in the
// window's font, centred in the button, which keeps its place; and it differs from English.
void TestE2eLanguage::germanMenu()
{
    m_tutorial = start(QStringLiteral("en"));
    QVERIFY(m_tutorial);
    QList<QImage> english;
    for (const Button &button : buttons)
        english.append(m_tutorial->grab(button.place));
    m_tutorial.reset();

    m_tutorial = start(QStringLiteral("de"));
    QVERIFY(m_tutorial);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(11);
    const QFontMetrics metrics(font);
    for (qsizetype i = 0; i < qsizetype(std::size(buttons)); ++i) {
        const Button &button = buttons[i];
        const QString caption = m_german.translate("TForm1", button.caption);
        QVERIFY2(!caption.isEmpty() && caption != QLatin1String(button.caption), button.caption);
        const QImage shown = m_tutorial->grab(button.place);
        QVERIFY2(shown != english[i], qPrintable(caption));
        QRect text;
        // The caption's dark pixels, inside the button's border.
        QVERIFY(
            countDark(shown.copy(3, 3, button.place.width() - 6, button.place.height() - 6), &text)
            > 20);
        const int width = metrics.horizontalAdvance(withoutAccessKey(caption));
        QVERIFY2(std::abs(text.width() - width) <= 3,
            qPrintable(QStringLiteral("\"%1\": %2 px on screen, %3 px in the font")
                           .arg(caption)
                           .arg(text.width())
                           .arg(width)));
        const int left = text.left() + 3;
        const int right = button.place.width() - 1 - (text.right() + 3);
        QVERIFY2(std::abs(left - right) <= 2,
            qPrintable(QStringLiteral("\"%1\" is not centred: %2 px left, %3 px right")
                           .arg(caption)
                           .arg(left)
                           .arg(right)));
    }
}

// Printer Properties in German: wherever the pointer rests, it rests where it does in English,
// over the German picture of the slide that English shows there; Back comes at the end.
void TestE2eLanguage::germanLessonOnTheSameTargets()
{
    m_tutorial = start(QStringLiteral("de"));
    QVERIFY(m_tutorial);
    QVERIFY(m_tutorial->moveTo(printerPropertiesButton));
    QVERIFY(waitFor([&] { return countDark(m_tutorial->grab(descriptionArea)) > 100; }, 30s));
    QVERIFY(m_tutorial->clickAt(printerPropertiesButton));

    // The places where the lesson rests the pointer, 500 ms or more, with the slide then shown.
    struct Rest
    {
        Moment moment;
        QString slide;
    };
    QList<Rest> rests;
    const Timeline timeline = expectedTimeline(QStringLiteral("Printer Properties"));
    QString slide;
    for (qsizetype i = 0; i < timeline.size(); ++i) {
        const Moment &moment = timeline[i];
        if (moment.kind == Moment::Show)
            slide = moment.slide;
        if (moment.kind == Moment::Place
            && (i + 1 == timeline.size() || timeline[i + 1].at - moment.at >= 500ms))
            rests.append({ moment, slide });
    }
    // Each rest is waited for until the pointer is there over its German slide, or rests at a
    // later one: a machine busy elsewhere may look too late for a short one, which then counts as
    // missed, never as seen.
    QStringList missed;
    for (qsizetype r = 0; r < rests.size(); ++r) {
        const Rest &rest = rests[r];
        const QRgb german = germanColor(slideNames().indexOf(rest.slide)) & 0xFFFFFF;
        QRgb shown = 0;
        bool passed = false;
        const bool seen = waitFor(
            [&] {
                shown = m_tutorial->grab(QRect(slidePixel, QSize(1, 1))).pixel(0, 0) & 0xFFFFFF;
                const QPoint pointer = m_tutorial->pointer();
                for (qsizetype later = r + 1; later < rests.size(); ++later)
                    passed |= pointer == rests[later].moment.point
                        && rests[later].moment.point != rest.moment.point;
                return passed || (pointer == rest.moment.point && shown == german);
            },
            30s);
        QVERIFY2(seen,
            qPrintable(QStringLiteral("%1: the pointer at (%2, %3), the slide's pixel #%4; "
                                      "expected (%5, %6) over the German %7 (#%8)")
                           .arg(describe(rest.moment))
                           .arg(m_tutorial->pointer().x())
                           .arg(m_tutorial->pointer().y())
                           .arg(shown, 6, 16, QLatin1Char('0'))
                           .arg(rest.moment.point.x())
                           .arg(rest.moment.point.y())
                           .arg(rest.slide)
                           .arg(german, 6, 16, QLatin1Char('0'))));
        if (passed)
            missed.append(describe(rest.moment));
    }
    QVERIFY2(missed.size() * 2 < rests.size(), qPrintable(missed.join(u'\n')));
    QVERIFY(waitFor([&] { return countDark(m_tutorial->grab(backButton)) > 10; }, 60s));
}

QTEST_MAIN(TestE2eLanguage)
#include "tst_e2e_language.moc"
