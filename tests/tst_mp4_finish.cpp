#include "exporter/Mp4Writer.h"
#include "platform/Application.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace std::chrono_literals;

// How ffmpeg's end is waited for once the last frame is in, with a limit of 1 s instead of a
// minute: a stop (Ctrl+Z, SIGSTOP) of ffmpeg, or of ffmpeg and the exporter together, is not time
// without progress; an ffmpeg that runs and does nothing is.
class TestMp4Finish : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void stopsAreNotCounted_data();
    void stopsAreNotCounted();

private:
    QTemporaryDir m_programs;
};

namespace {

constexpr auto limit = 1s;

// The real ffmpeg, then `after` in the same shell, before it ends with ffmpeg's status.
QByteArray ffmpegThen(const QByteArray &after)
{
    return "/usr/bin/ffmpeg \"$@\"; status=$?\n" + after + "\nexit $status\n";
}

} // namespace

void TestMp4Finish::initTestCase()
{
    QVERIFY(m_programs.isValid());
    QVERIFY(QFile::exists(QStringLiteral("/usr/bin/ffmpeg")));
    qputenv("PATH", QFile::encodeName(m_programs.path()) + ":/usr/bin:/bin");
}

void TestMp4Finish::stopsAreNotCounted_data()
{
    QTest::addColumn<QByteArray>("after");
    QTest::addColumn<QString>("failure"); // empty: the video is written
    // Stopped three times the limit, then continued by a helper of its own.
    QTest::newRow("ffmpeg stopped")
        << ffmpegThen("(sleep 3; kill -CONT $$) >/dev/null 2>&1 &\nkill -STOP $$") << QString();
    // As Ctrl+Z stops both: the exporter's own wait sleeps through the stop.
    QTest::newRow("ffmpeg and the exporter stopped")
        << ffmpegThen("(sleep 3; kill -CONT $PPID $$) >/dev/null 2>&1 &\nkill -STOP $PPID $$")
        << QString();
    QTest::newRow("ffmpeg busy for three times the limit")
        << ffmpegThen("end=$(($(date +%s) + 3)); while [ $(date +%s) -lt $end ]; do :; done")
        << QString();
    QTest::newRow("ffmpeg idle") << ffmpegThen("exec sleep 600")
                                 << "cannot write \"lesson.mp4\": ffmpeg made no progress for 1 s "
                                    "after its last frame";
}

void TestMp4Finish::stopsAreNotCounted()
{
    QFETCH(QByteArray, after);
    QFETCH(QString, failure);
    QFile program(QDir(m_programs.path()).filePath(QStringLiteral("ffmpeg")));
    QVERIFY(program.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QVERIFY(program.write("#!/bin/sh\n" + after) > 0);
    program.close();
    QVERIFY(program.setPermissions(
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));

    QTemporaryDir output;
    const QString path = QDir(output.path()).filePath(QStringLiteral("lesson.mp4"));
    QString failed;
    QElapsedTimer clock;
    clock.start();
    try {
        Mp4Writer writer(QFile::encodeName(path), QStringLiteral("lesson.mp4"), 10, limit);
        QImage frame(64, 48, QImage::Format_RGB32);
        for (int i = 0; i < 3; ++i) {
            frame.fill(QColor::fromHsv(i * 100, 255, 255));
            writer.add(frame, i * 100);
        }
        writer.finish(300);
    } catch (const Exception &error) {
        failed = error.message();
    }
    QCOMPARE(failed, failure);
    QCOMPARE(QFileInfo::exists(path), failure.isEmpty());
    // Failing, it gave up after the limit without progress, not at once.
    if (!failure.isEmpty())
        QVERIFY(clock.elapsed() >= std::chrono::milliseconds(limit).count());
}

QTEST_GUILESS_MAIN(TestMp4Finish)
#include "tst_mp4_finish.moc"
