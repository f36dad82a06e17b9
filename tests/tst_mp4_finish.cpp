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
// without progress; an ffmpeg that runs and does nothing is. The ffmpeg here takes the frames and
// writes a video that the real one made of them, at once, then does what the case says.
class TestMp4Finish : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void stopsAreNotCounted_data();
    void stopsAreNotCounted();

private:
    QTemporaryDir m_programs;
    QString m_video; // the real ffmpeg's
};

namespace {

constexpr auto limit = 1s;

// Three frames of a lesson, to `path`; the failure's message, empty when the video is written.
QString writeVideo(const QString &path)
{
    try {
        Mp4Writer writer(QFile::encodeName(path), QFileInfo(path).fileName(), 10, limit);
        QImage frame(64, 48, QImage::Format_RGB32);
        for (int i = 0; i < 3; ++i) {
            frame.fill(QColor::fromHsv(i * 100, 255, 255));
            writer.add(frame, i * 100);
        }
        writer.finish(300);
    } catch (const Exception &error) {
        return error.message();
    }
    return {};
}

} // namespace

void TestMp4Finish::initTestCase()
{
    QVERIFY(m_programs.isValid());
    m_video = QDir(m_programs.path()).filePath(QStringLiteral("real.mp4"));
    QCOMPARE(writeVideo(m_video), QString());
    qputenv("PATH", QFile::encodeName(m_programs.path()) + ":/usr/bin:/bin");
}

void TestMp4Finish::stopsAreNotCounted_data()
{
    QTest::addColumn<QByteArray>("after");
    QTest::addColumn<QString>("failure"); // empty: the video is written
    // Stopped three times the limit, then continued by a helper of its own.
    QTest::newRow("ffmpeg stopped")
        << QByteArray("(sleep 3; kill -CONT $$) >/dev/null 2>&1 &\nkill -STOP $$") << QString();
    // As Ctrl+Z stops both: the exporter's own wait sleeps through the stop.
    QTest::newRow("ffmpeg and the exporter stopped")
        << QByteArray("(sleep 3; kill -CONT $PPID $$) >/dev/null 2>&1 &\nkill -STOP $PPID $$")
        << QString();
    QTest::newRow("ffmpeg busy for three times the limit")
        << QByteArray("end=$((SECONDS + 3)); while [ $SECONDS -lt $end ]; do :; done") << QString();
    QTest::newRow("ffmpeg idle") << QByteArray("exec sleep 600")
                                 << "cannot write \"lesson.mp4\": ffmpeg made no progress for 1 s "
                                    "after its last frame";
}

void TestMp4Finish::stopsAreNotCounted()
{
    QFETCH(QByteArray, after);
    QFETCH(QString, failure);
    QFile program(QDir(m_programs.path()).filePath(QStringLiteral("ffmpeg")));
    QVERIFY(program.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QVERIFY(
        program.write("#!/bin/bash\neval \"out=\\${$#}\"; out=${out#file:}\ncat > /dev/null\ncp "
            + QFile::encodeName(m_video) + " \"$out\" || exit 1\n" + after + "\n")
        > 0);
    program.close();
    QVERIFY(program.setPermissions(
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));

    QTemporaryDir output;
    const QString path = QDir(output.path()).filePath(QStringLiteral("lesson.mp4"));
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(writeVideo(path), failure);
    QCOMPARE(QFileInfo::exists(path), failure.isEmpty());
    // Failing, it gave up after the limit without progress, not at once.
    if (!failure.isEmpty())
        QVERIFY(clock.elapsed() >= std::chrono::milliseconds(limit).count());
}

QTEST_GUILESS_MAIN(TestMp4Finish)
#include "tst_mp4_finish.moc"
