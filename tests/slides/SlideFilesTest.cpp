#include "platform/Application.h"
#include "platform/Image.h"
#include "slidedata/PracticeMenus.h"
#include "slidedata/SlideGeometry.h"
#include "slidedata/SlideWords.h"
#include "support/Fixtures.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <QtEndian>

using namespace SlideGeometry;

namespace {

// A slide as the tutorial finds it: `name` beside the program, or in the folder of a language,
// such as "de/1.bmp".
QString slideFile(const QString &name)
{
    return QDir(QStringLiteral(SLIDES_DIR)).filePath(name);
}

// The folders of the build's slides: the English ones beside the program, then one for each
// language and the pseudo-language.
QStringList slideFolders()
{
    return QStringList { QString() } + QStringLiteral(SLIDE_LANGUAGES).split(u',')
        + QStringList { QStringLiteral(PSEUDO_LANGUAGE) };
}

QString inFolder(const QString &folder, const QString &name)
{
    return folder.isEmpty() ? name : folder + u'/' + name;
}

QImage loadSlide(const QString &name)
{
    TImage image;
    image.loadFromFile(slideFile(name));
    return image.picture();
}

} // namespace

class SlideFilesTest : public QObject
{
    Q_OBJECT

private slots:
    void slideLoads_data();
    void slideLoads();
    void emptySpaceIsPlain_data();
    void emptySpaceIsPlain();
    void captionFallsOnThePlainBand();
    void pseudoLanguageShowsOnEverySlide_data();
    void pseudoLanguageShowsOnEverySlide();
    void plainMenuDiffersByTheHighlightAlone_data();
    void plainMenuDiffersByTheHighlightAlone();
};

void SlideFilesTest::slideLoads_data()
{
    QTest::addColumn<QString>("name");
    for (const QString &folder : slideFolders()) {
        for (const QString &name : slideNames())
            QTest::newRow(qPrintable(inFolder(folder, name))) << inFolder(folder, name);
    }
}

// Loaded as the tutorial loads its slides, and stored as a 24-bit bitmap without compression.
void SlideFilesTest::slideLoads()
{
    QFETCH(QString, name);
    try {
        QCOMPARE(loadSlide(name).size(), QSize(668, 533));
    } catch (const Exception &error) {
        QFAIL(qPrintable(error.message()));
    }
    QFile file(slideFile(name));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray header = file.read(54);
    QCOMPARE(header.size(), 54);
    QCOMPARE(header.left(2), QByteArray("BM"));
    QCOMPARE(qFromLittleEndian<quint16>(header.constData() + 28), quint16(24));
    QCOMPARE(qFromLittleEndian<quint32>(header.constData() + 30), quint32(0));
}

// In every language: the lessons rest the pointer and flash their caption there whatever the
// slides' language.
void SlideFilesTest::emptySpaceIsPlain_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("space");
    for (const QString &folder : slideFolders()) {
        const auto row = [&](const char *name, const char *space, const QRect &rect) {
            const QString file = inFolder(folder, QString::fromLatin1(name));
            QTest::addRow("%s: %s", qPrintable(file), space) << file << rect;
        };
        row("0.bmp", "below the printers", Printers::quietArea);
        row("1.bmp", "below the printers", Printers::quietArea);
        for (const char *name : { "10.bmp", "16.bmp", "18.bmp" }) {
            row(name, "band of the page", Page::quietBand);
            row(name, "where the pointer rests", Page::pointerRest);
        }
    }
}

void SlideFilesTest::emptySpaceIsPlain()
{
    QFETCH(QString, name);
    QFETCH(QRect, space);
    const QImage slide = loadSlide(name);
    const QRgb plain = slide.pixel(space.topLeft());
    for (int y = space.top(); y <= space.bottom(); ++y) {
        for (int x = space.left(); x <= space.right(); ++x) {
            if (slide.pixel(x, y) != plain)
                QFAIL(qPrintable(QStringLiteral("something is drawn at (%1, %2)").arg(x).arg(y)));
        }
    }
}

// The conversion caption, drawn as the Essentials lesson draws it on "10.bmp", stays on the
// page's plain band.
void SlideFilesTest::captionFallsOnThePlainBand()
{
    TImage image;
    image.loadFromFile(slideFile(QStringLiteral("10.bmp")));
    const QImage before = image.picture();
    TCanvas &canvas = image.canvas();
    canvas.setBrushStyle(TCanvas::BrushStyle::Clear);
    canvas.setFontName(QStringLiteral("Arial"));
    canvas.setFontSize(16);
    canvas.setFontColor(clRed);
    canvas.textOut(100, 345, QStringLiteral("Conversion from DOC to PDF in progress ..."));

    QRect drawn;
    for (int y = 0; y < before.height(); ++y) {
        for (int x = 0; x < before.width(); ++x) {
            if (image.picture().pixel(x, y) != before.pixel(x, y))
                drawn |= QRect(x, y, 1, 1);
        }
    }
    QVERIFY(drawn.width() > 300);
    QVERIFY2(Page::quietBand.contains(drawn),
        qPrintable(QStringLiteral("caption covers (%1, %2)-(%3, %4)")
                       .arg(drawn.left())
                       .arg(drawn.top())
                       .arg(drawn.right())
                       .arg(drawn.bottom())));
}

void SlideFilesTest::pseudoLanguageShowsOnEverySlide_data()
{
    QTest::addColumn<QString>("name");
    for (const QString &name : slideNames())
        QTest::newRow(qPrintable(name)) << name;
}

// The pseudo-language's slides are drawn with its texts, each of them unlike the English one.
void SlideFilesTest::pseudoLanguageShowsOnEverySlide()
{
    QFETCH(QString, name);
    const QImage english = loadSlide(name);
    const QImage pseudo = loadSlide(inFolder(QStringLiteral(PSEUDO_LANGUAGE), name));
    QCOMPARE(pseudo.size(), english.size());
    QVERIFY2(pseudo != english, "the same picture as the English slide");
}

QTEST_MAIN(SlideFilesTest)
void SlideFilesTest::plainMenuDiffersByTheHighlightAlone_data()
{
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QString>("highlighted");
    QTest::addColumn<QRect>("item");
    for (const QString &folder : slideFolders()) {
        const std::string language = folder.isEmpty() ? "en" : folder.toStdString();
        for (const PracticeMenus::Item &item : PracticeMenus::items) {
            const QString plain = inFolder(folder, SlideWords::toQString(item.plain));
            const QString highlighted = inFolder(folder, SlideWords::toQString(item.highlightedOn));
            QTest::addRow("%s, highlighted on %s", qPrintable(plain), qPrintable(highlighted))
                << plain << highlighted << inLanguage(item.rect, language);
        }
    }
}

// The menu that practice shows is its lesson's slide but for the highlighted item, which lies
// within the item's place: practice highlights it by that place's pixels.
void SlideFilesTest::plainMenuDiffersByTheHighlightAlone()
{
    QFETCH(QString, plain);
    QFETCH(QString, highlighted);
    QFETCH(QRect, item);
    const QImage without = loadSlide(plain);
    const QImage with = loadSlide(highlighted);
    int inside = 0;
    for (int y = 0; y < without.height(); ++y) {
        for (int x = 0; x < without.width(); ++x) {
            if (without.pixel(x, y) == with.pixel(x, y))
                continue;
            if (!item.contains(x, y))
                QFAIL(qPrintable(QStringLiteral("they differ at (%1, %2)").arg(x).arg(y)));
            ++inside;
        }
    }
    QVERIFY2(inside > item.width() * item.height() / 2, "the item is not highlighted");
}

#include "SlideFilesTest.moc"
