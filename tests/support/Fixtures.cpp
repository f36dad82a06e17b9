/*
 * Prepares what the window tests stand on and reads back what they cause. Slides are drawn in
 * colours derived from their names and saved beside the executable before shownWindow() builds a
 * form on a recording desktop. WindowTest repeats this for each test function. The other helpers
 * inspect the outcome: pixels of a picture or the screen, a reported error, the event loop's exit
 * code or the process's memory.
 */
#include "support/Fixtures.h"

#include "platform/Application.h"
#include "support/RecordingDesktop.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <QtEndian>

QRgb fixtureColor(const QString &name)
{
    const int index = static_cast<int>(slideNames().indexOf(name));
    // Steps of 17 degrees give neighbouring slides clearly different hues, and the low saturation
    // keeps them pale. Index 4 gets hue 68 and brightness 220.
    return QColor::fromHsv((index * 17) % 360, 60, 200 + index % 3 * 20).rgb();
}

QImage fixtureSlide(const QString &name)
{
    QImage picture(668, 533, QImage::Format_RGB32);
    picture.fill(fixtureColor(name));
    return picture;
}

QString slidePath(const QString &name)
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(name);
}

void writeSlide(const QString &name, const QImage &picture)
{
    QFile::remove(slidePath(name));
    if (!picture.save(slidePath(name), "BMP"))
        qFatal("Cannot write the fixture slide %s", qPrintable(slidePath(name)));
}

void writeFixtureSlides()
{
    for (const QString &name : slideNames())
        writeSlide(name, fixtureSlide(name));
}

void removeSlide(const QString &name)
{
    QFile::remove(slidePath(name));
}

namespace {

template <typename T> void appendLittleEndian(QByteArray &bytes, T value)
{
    const qsizetype at = bytes.size();
    bytes.resize(at + qsizetype(sizeof(T)));
    qToLittleEndian(value, bytes.data() + at);
}

} // namespace

QByteArray compressedBitmap(const QImage &picture, int bitCount)
{
    // Dithering would scatter colours that are not in the picture and break up the runs.
    const QImage indexed = picture.convertToFormat(QImage::Format_Indexed8, Qt::AvoidDither);
    QByteArray runs;
    for (int y = indexed.height() - 1; y >= 0; --y) { // rows from the bottom up
        const uchar *row = indexed.constScanLine(y);
        for (int x = 0; x < indexed.width();) {
            // A run is two bytes, its length and its colour, so it stops at 255 pixels: a plain
            // row of 668 becomes runs of 255, 255 and 158.
            int length = 1;
            while (x + length < indexed.width() && length < 255 && row[x + length] == row[x])
                ++length;
            runs.append(char(length));
            // With 4 bits the byte holds two pixels, so the colour index fills both halves: index
            // 3 gives 0x33.
            runs.append(char(bitCount == 8 ? row[x] : row[x] << 4 | row[x]));
            x += length;
        }
        runs.append(2, '\0');
    }
    runs.append('\0').append('\1');

    const QList<QRgb> colours = indexed.colorTable();
    // The pixel data follows the 14-byte file header, the 40-byte info header and four bytes per
    // colour: two colours put it at 62.
    const quint32 offset = 14 + 40 + 4 * quint32(colours.size());
    QByteArray bytes("BM");
    appendLittleEndian<quint32>(bytes, offset + quint32(runs.size()));
    appendLittleEndian<quint32>(bytes, 0);
    appendLittleEndian<quint32>(bytes, offset);
    appendLittleEndian<quint32>(bytes, 40);
    appendLittleEndian<quint32>(bytes, quint32(indexed.width()));
    appendLittleEndian<quint32>(bytes, quint32(indexed.height()));
    appendLittleEndian<quint16>(bytes, 1); // planes
    appendLittleEndian<quint16>(bytes, quint16(bitCount));
    appendLittleEndian<quint32>(bytes, bitCount == 8 ? 1 : 2); // the encoding
    appendLittleEndian<quint32>(bytes, quint32(runs.size()));
    appendLittleEndian<quint32>(bytes, 3780); // 96 pixels per inch
    appendLittleEndian<quint32>(bytes, 3780);
    appendLittleEndian<quint32>(bytes, quint32(colours.size()));
    appendLittleEndian<quint32>(bytes, 0);
    for (QRgb colour : colours)
        appendLittleEndian<quint32>(bytes, colour & 0xFFFFFF); // blue, green, red, 0
    return bytes + runs;
}

bool outlined(const QImage &picture, const PracticeTargets::Target &target)
{
    const auto isRed
        = [&](QPoint slidePoint) { return picture.pixel(slidePoint) == qRgb(255, 0, 0); };
    // QRect's right and bottom are its last pixels, so a 30 x 10 control at (10, 20) gives a box
    // from (9, 19) to (40, 30).
    const QRect box = target.rect.adjusted(-1, -1, 1, 1);
    const QPoint middle = box.center();
    return isRed({ box.left(), middle.y() }) && isRed({ box.right(), middle.y() })
        && isRed({ middle.x(), box.top() }) && isRed({ middle.x(), box.bottom() });
}

QImage onScreen(QWidget *window)
{
    // RGB32 is also the format of fixtureSlide(), and images of different formats do not compare
    // equal.
    return window->screen()
        ->grabWindow(window->winId())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

std::optional<QString> reportedError(const std::function<void()> &action)
{
    std::optional<QString> reported;
    // Must stay alive while the action runs. If several handlers fail, the last message is the one
    // returned.
    const Application::ScopedErrorSink record([&](const QString &message) { reported = message; });
    action();
    return reported;
}

int runEventLoop(std::chrono::milliseconds limit)
{
    QTimer watchdog;
    watchdog.setSingleShot(true);
    // Tells a timeout apart from an ordinary exit, whatever code exec() returns.
    bool expired = false;
    QObject::connect(&watchdog, &QTimer::timeout, [&] {
        expired = true;
        QCoreApplication::exit(-1);
    });
    watchdog.start(limit);
    const int code = QCoreApplication::exec();
    return expired ? -1 : code;
}

long memoryStatusKiB(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray prefix = QByteArray(field) + ':';
    for (const QByteArray &line : status.readAll().split('\n')) {
        // The colon in the prefix makes the whole field name match. From "VmRSS:   1234 kB" the
        // trimmed rest splits at the space, leaving 1234.
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').first().toLong();
    }
    return 0;
}

std::unique_ptr<TForm1> shownWindow(RecordingDesktop &desktop, QPoint position)
{
    auto form = std::make_unique<TForm1>(desktop);
    desktop.watch(*form->Image1);
    form->move(position);
    form->show();
    if (!QTest::qWaitForWindowExposed(form.get()))
        return nullptr;
    // Watching starts before the window is shown, so the record is emptied last, once the window
    // is exposed.
    desktop.events.clear();
    return form;
}

void WindowTest::initTestCase()
{
    Application::initialize(QStringLiteral("Folvane Tutorial"));
}

void WindowTest::init()
{
    // Rewritten each time, so a slide that one test function replaced or removed is back for the
    // next.
    writeFixtureSlides();
    m_desktop = std::make_unique<RecordingDesktop>();
    m_form = shownWindow(*m_desktop, m_position);
    QVERIFY(m_form);
}

void WindowTest::cleanup()
{
    // The window goes before the desktop it was built on, which the next init() replaces.
    m_form.reset();
}

QPushButton *lessonButton(TForm1 &form, const QString &lesson)
{
    const Lesson *found = lessonByTitle(lesson.toStdString());
    if (!found)
        qFatal("No lesson is named %s", qPrintable(lesson));
    return form.buttonOf(*found);
}
