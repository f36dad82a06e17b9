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

QRgb fixtureColor(const QString &name)
{
    const int index = static_cast<int>(slideNames().indexOf(name));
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

void appendLittleEndian(QByteArray &bytes, quint32 value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes.append(char((value >> (8 * i)) & 0xFF));
}

} // namespace

QByteArray compressedBitmap(const QImage &picture, int bitCount)
{
    const QImage indexed = picture.convertToFormat(QImage::Format_Indexed8, Qt::AvoidDither);
    QByteArray runs;
    for (int y = indexed.height() - 1; y >= 0; --y) { // rows from the bottom up
        const uchar *row = indexed.constScanLine(y);
        for (int x = 0; x < indexed.width();) {
            int length = 1;
            while (x + length < indexed.width() && length < 255 && row[x + length] == row[x])
                ++length;
            runs.append(char(length));
            runs.append(char(bitCount == 8 ? row[x] : row[x] << 4 | row[x]));
            x += length;
        }
        runs.append(2, '\0');
    }
    runs.append('\0').append('\1');

    const QList<QRgb> colours = indexed.colorTable();
    const quint32 offset = 14 + 40 + 4 * quint32(colours.size());
    QByteArray bytes("BM");
    appendLittleEndian(bytes, offset + quint32(runs.size()), 4);
    appendLittleEndian(bytes, 0, 4);
    appendLittleEndian(bytes, offset, 4);
    appendLittleEndian(bytes, 40, 4);
    appendLittleEndian(bytes, quint32(indexed.width()), 4);
    appendLittleEndian(bytes, quint32(indexed.height()), 4);
    appendLittleEndian(bytes, 1, 2); // planes
    appendLittleEndian(bytes, quint32(bitCount), 2);
    appendLittleEndian(bytes, bitCount == 8 ? 1 : 2, 4); // the encoding
    appendLittleEndian(bytes, quint32(runs.size()), 4);
    appendLittleEndian(bytes, 3780, 4); // 96 pixels per inch
    appendLittleEndian(bytes, 3780, 4);
    appendLittleEndian(bytes, quint32(colours.size()), 4);
    appendLittleEndian(bytes, 0, 4);
    for (QRgb colour : colours)
        appendLittleEndian(bytes, colour & 0xFFFFFF, 4); // blue, green, red, 0
    return bytes + runs;
}

QImage onScreen(QWidget *window)
{
    return window->screen()
        ->grabWindow(window->winId())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

std::optional<QString> reportedError(const std::function<void()> &action)
{
    std::optional<QString> reported;
    const Application::ScopedErrorSink record([&](const QString &message) { reported = message; });
    action();
    return reported;
}

int runEventLoop(std::chrono::milliseconds limit)
{
    QTimer watchdog;
    watchdog.setSingleShot(true);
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
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').first().toLong();
    }
    return 0;
}

std::unique_ptr<TForm1> shownWindow(RecordingDesktop &desktop, QPoint position)
{
    auto form = std::make_unique<TForm1>(desktop);
    form->move(position);
    form->show();
    if (!QTest::qWaitForWindowExposed(form.get()))
        return nullptr;
    desktop.events.clear();
    return form;
}

QPushButton *lessonButton(TForm1 &form, const QString &lesson)
{
    if (lesson == QStringLiteral("Essentials"))
        return form.Button4;
    if (lesson == QStringLiteral("Printer Properties"))
        return form.Button6;
    if (lesson == QStringLiteral("Printing Preferences"))
        return form.Button5;
    qFatal("No lesson is named %s", qPrintable(lesson));
}
