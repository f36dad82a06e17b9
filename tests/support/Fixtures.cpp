#include "support/Fixtures.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QScreen>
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

QImage onScreen(QWidget *window)
{
    return window->screen()
        ->grabWindow(window->winId())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

ErrorBox catchErrorBox(const std::function<void()> &action)
{
    ErrorBox box;
    QTimer poll;
    poll.setInterval(1);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *message = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!message)
            return;
        box.shown = true;
        box.caption = message->windowTitle();
        box.text = message->text();
        box.critical = message->icon() == QMessageBox::Critical;
        message->button(QMessageBox::Ok)->click();
    });
    poll.start();
    action();
    return box;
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
