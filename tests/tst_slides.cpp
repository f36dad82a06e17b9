/*
 * Drives a real window through FormProbe's ShowSlide and checks the result in the widget's
 * geometry, its picture and the pixels grabbed from the screen. Before each case or data row,
 * init() writes the fixture slides and builds a new desktop and window, and cleanup() drops the
 * window, so no picture carries over. Cases put altered files beside the fixtures and expect
 * either the new picture or an Exception carrying an exact message. One case goes through
 * Application::dispatch instead, where the failure must appear as a message box.
 */
#include "platform/Application.h"
#include "support/Fixtures.h"
#include "support/RecordingDesktop.h"

#include <QBuffer>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

#include <cstdio>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

// Showing a slide: read anew from the program's folder, on screen before returning, and every
// kind of bad file refused with a clear message while the old picture stays.
class TestSlides : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void slideIsOnScreenWhenShowSlideReturns();
    void reloadReadsTheFileAgain();
    void imageTakesThePictureSize_data();
    void imageTakesThePictureSize();
    void badFilesAreRefusedAndThePictureStays_data();
    void badFilesAreRefusedAndThePictureStays();
    void errorBoxFromAHandler();
    void slidesFollowTheProgramsFolder_data();
    void slidesFollowTheProgramsFolder();

private:
    // Declared before m_form, which is made from it, so that the window is destroyed first.
    std::unique_ptr<RecordingDesktop> m_desktop;
    std::unique_ptr<TForm1> m_form;
};

namespace {

QByteArray bmpBytes(const QImage &picture)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "BMP");
    return bytes;
}

// Stores value lowest byte first, the byte order of BMP header fields: 100000 is 0x000186A0 and
// becomes A0 86 01 00. The bytes from offset to offset + 3 must already exist.
void putLe32(QByteArray &bytes, int offset, qint32 value)
{
    for (int i = 0; i < 4; ++i)
        bytes[offset + i] = char((quint32(value) >> (8 * i)) & 0xFF);
}

const QString invalid = QStringLiteral("Bitmap image is not valid");

} // namespace

void TestSlides::initTestCase()
{
    // The error box's caption is compared with this same title in errorBoxFromAHandler.
    Application::initialize(QStringLiteral("Folvane Tutorial"));
}

void TestSlides::init()
{
    // Written anew each time because cases change the slides: reloadReadsTheFileAgain, for one,
    // leaves another picture under 1.bmp.
    writeFixtureSlides();
    m_desktop = std::make_unique<RecordingDesktop>();
    m_form = shownWindow(*m_desktop);
    QVERIFY(m_form);
}

void TestSlides::cleanup()
{
    m_form.reset();
    // errorBoxFromAHandler makes this folder. Removing it here also covers a run where a failed
    // check returned early.
    QDir(slidePath(QStringLiteral("folder.bmp"))).removeRecursively();
}

void TestSlides::slideIsOnScreenWhenShowSlideReturns()
{
    FormProbe(*m_form).ShowSlide(QStringLiteral("3.bmp"));
    // No event has been handled since: what the screen shows is the synchronous repaint.
    const QImage screen = onScreen(m_form.get());
    // The image lies at (3, 2) and measures 668 x 533, so its last pixel is (3 + 667, 2 + 532) =
    // (670, 534), and (2, 2) is one column to its left.
    QCOMPARE(screen.pixel(3, 2), fixtureColor("3.bmp"));
    QCOMPARE(screen.pixel(670, 534), fixtureColor("3.bmp"));
    QCOMPARE(screen.pixel(2, 2), qRgb(218, 234, 253)); // the gradient around it
}

void TestSlides::reloadReadsTheFileAgain()
{
    FormProbe probe(*m_form);
    probe.ShowSlide(QStringLiteral("1.bmp"));
    // Same name, other content: a picture kept in memory by name would still show the first
    // colour.
    writeSlide(QStringLiteral("1.bmp"), fixtureSlide(QStringLiteral("2.bmp")));
    probe.ShowSlide(QStringLiteral("1.bmp"));
    QCOMPARE(onScreen(m_form.get()).pixel(100, 100), fixtureColor("2.bmp"));
}

void TestSlides::imageTakesThePictureSize_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("background"); // a window point the smaller slide leaves uncovered
    // At (3, 2) this slide ends at (302, 201), so (400, 300) lies outside it but inside the area a
    // 668 x 533 slide covers.
    QTest::newRow("smaller slide shrinks the image") << QSize(300, 200) << QPoint(400, 300);
    // A null point means there is no background to check.
    QTest::newRow("larger slide grows right and down") << QSize(700, 600) << QPoint();
}

void TestSlides::imageTakesThePictureSize()
{
    QFETCH(QSize, size);
    QFETCH(QPoint, background);
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(qRgb(10, 20, 30));
    writeSlide(QStringLiteral("odd.bmp"), picture);
    FormProbe(*m_form).ShowSlide(QStringLiteral("odd.bmp"));
    QCOMPARE(m_form->Image1->geometry(), QRect(QPoint(3, 2), size));
    const QImage screen = onScreen(m_form.get());
    QCOMPARE(screen.pixel(3, 2), qRgb(10, 20, 30));
    // Neither the slide's colour nor white may show here: the uncovered part must have been
    // painted with the window's background.
    if (!background.isNull())
        QVERIFY(screen.pixel(background) != qRgb(10, 20, 30)
            && screen.pixel(background) != qRgb(255, 255, 255));
    removeSlide(QStringLiteral("odd.bmp"));
}

void TestSlides::badFilesAreRefusedAndThePictureStays_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content"); // written as the file unless the row says otherwise
    QTest::addColumn<QString>("message");

    const QByteArray good = bmpBytes(fixtureSlide(QStringLiteral("2.bmp")));
    QByteArray hugeDimensions = good;
    // In the BMP header the width is at byte 18, the height at 22 and the bit count at 28. Each
    // variant is a copy of the valid file with only these fields changed, so nothing else can
    // cause the refusal.
    putLe32(hugeDimensions, 18, 100000);
    putLe32(hugeDimensions, 22, 100000);
    QByteArray zeroWidth = good;
    putLe32(zeroWidth, 18, 0);
    QByteArray badBitCount = good;
    badBitCount[28] = 7;
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    fixtureSlide(QStringLiteral("2.bmp")).save(&buffer, "PNG");

    const QString missingPath = QDir::toNativeSeparators(slidePath(QStringLiteral("11.bmp")));
    QTest::newRow("missing file")
        << "11.bmp" << QByteArray()
        << QString("Cannot open file \"%1\". No such file or directory").arg(missingPath);
    QTest::newRow("empty file") << "empty.bmp" << QByteArray("") << invalid;
    // Twenty bytes end in the middle of the width field, which takes up bytes 18 to 21.
    QTest::newRow("truncated header") << "short.bmp" << good.left(20) << invalid;
    QTest::newRow("truncated pixels") << "cut.bmp" << good.left(good.size() / 2) << invalid;
    QTest::newRow("absurd dimensions") << "huge.bmp" << hugeDimensions << invalid;
    QTest::newRow("zero width") << "zero.bmp" << zeroWidth << invalid;
    QTest::newRow("bit count 7") << "bits.bmp" << badBitCount << invalid;
    QTest::newRow("PNG under a .bmp name") << "png.bmp" << png << invalid;
    // Begins with the BMP signature "BM", so checking the signature alone would not refuse it.
    QTest::newRow("text") << "text.bmp" << QByteArray("BM not a bitmap at all") << invalid;
}

void TestSlides::badFilesAreRefusedAndThePictureStays()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(QString, message);
    FormProbe probe(*m_form);
    probe.ShowSlide(QStringLiteral("5.bmp"));
    removeSlide(QStringLiteral("11.bmp"));
    // Null, not merely empty: a default-constructed QByteArray means that no file is written,
    // while a non-null one of length zero still creates an empty file.
    if (!content.isNull()) {
        QFile file(slidePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
    }
    try {
        probe.ShowSlide(name);
        // QFAIL returns from the test, so the checks below run only after an exception was caught.
        QFAIL("the bad file was shown");
    } catch (const Exception &error) {
        QCOMPARE(error.message(), message);
    }
    QCOMPARE(m_form->Image1->geometry(), QRect(3, 2, 668, 533));
    QCOMPARE(m_form->Image1->picture().pixel(0, 0), fixtureColor("5.bmp"));
    removeSlide(name);
}

// A folder of that name and a file without read permission are refused with the system's reason.
void TestSlides::errorBoxFromAHandler()
{
    QDir().mkpath(slidePath(QStringLiteral("folder.bmp")));
    FormProbe probe(*m_form);
    // The window's own sink: the box, read and dismissed from inside its event loop.
    struct
    {
        QString caption, text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
    } box;
    // Queued before the dispatch, which does not return until the box is closed; the timer fires
    // once the box's event loop runs.
    QTimer::singleShot(0, [&] {
        auto *shown = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(shown);
        box = { shown->windowTitle(), shown->text(), shown->icon() };
        shown->button(QMessageBox::Ok)->click();
    });
    Application::dispatch([&] { probe.ShowSlide(QStringLiteral("folder.bmp")); });
    QCOMPARE(box.icon, QMessageBox::Critical);
    QCOMPARE(box.caption, QStringLiteral("Folvane Tutorial"));
    // The box ends its text with a full stop, which the exception's own message in the
    // missing-file row does not have.
    QCOMPARE(
        box.text, QString("Cannot open file \"%1\". Is a directory.").arg(slidePath("folder.bmp")));

#ifdef Q_OS_UNIX // the owner's rights; the superuser reads regardless
    if (geteuid() != 0) {
        writeSlide(QStringLiteral("locked.bmp"), fixtureSlide(QStringLiteral("1.bmp")));
        // Write permission alone remains, so opening the file for reading fails.
        QFile::setPermissions(slidePath(QStringLiteral("locked.bmp")), QFileDevice::WriteOwner);
        try {
            probe.ShowSlide(QStringLiteral("locked.bmp"));
            QFAIL("an unreadable file was shown");
        } catch (const Exception &error) {
            QVERIFY(error.message().endsWith(QStringLiteral("Permission denied")));
        }
        removeSlide(QStringLiteral("locked.bmp"));
    }
#endif
}

void TestSlides::slidesFollowTheProgramsFolder_data()
{
    QTest::addColumn<QByteArray>("newName"); // appended to the folder's name
    QTest::newRow("renamed while the program runs") << QByteArray("-renamed");
    // The bytes FF and FE never occur in UTF-8, so such a name has to be handled as bytes, not as
    // a QString.
    QTest::newRow("renamed to a name that is no valid text") << QByteArray("-\xff\xfe");
}

// The program's folder is renamed while it runs, and slides of another colour lie where the
// folder was and in the current folder: the slide still comes from the program's folder.
void TestSlides::slidesFollowTheProgramsFolder()
{
    QFETCH(QByteArray, newName);
    FormProbe probe(*m_form);
    const QByteArray folder = QFile::encodeName(QCoreApplication::applicationDirPath());
    const QByteArray renamed = folder + newName;
    QCOMPARE(::rename(folder.constData(), renamed.constData()), 0);
    QImage decoy(668, 533, QImage::Format_RGB32);
    decoy.fill(qRgb(1, 2, 3));
    const QString besides = QDir::current().filePath(QStringLiteral("3.bmp"));
    // Set up straight after the rename so that a failed check also puts the folder back. The decoy
    // folder must go first, since rename cannot replace a folder that is not empty.
    const auto restore = qScopeGuard([&] {
        QFile::remove(besides);
        QDir(QFile::decodeName(folder)).removeRecursively();
        ::rename(renamed.constData(), folder.constData());
    });
    QVERIFY(QDir().mkpath(QFile::decodeName(folder)));
    QVERIFY(decoy.save(QFile::decodeName(folder) + QStringLiteral("/3.bmp"), "BMP"));
    QVERIFY(decoy.save(besides, "BMP"));

    probe.ShowSlide(QStringLiteral("3.bmp"));
    QCOMPARE(m_form->Image1->picture().pixel(0, 0), fixtureColor("3.bmp"));
}

// Creates the application object that the widgets need before any test runs.
QTEST_MAIN(TestSlides)
#include "tst_slides.moc"
