#include "exporter/Interruption.h"
#include "exporter/StagedOutput.h"
#include "platform/Application.h"
#include "support/FolderEntries.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <climits>
#include <csignal>
#include <optional>

#include <fcntl.h>
#include <ftw.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// An export's output on its own: written under a temporary name beside its final one and given
// that name once complete, and the export's private scratch folder. The names and modes they
// leave, what they refuse before any work, and what is left after a full disk, an output that
// is never completed, or a signal. Each case runs in a fresh folder, the current one; an output
// whose path ends in "/" is a folder, as on the exporter's command line.
class TestStagedOutput : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void namesKeepTheirBytes_data();
    void namesKeepTheirBytes();
    void outputsGetTheModeOfANewFile_data();
    void outputsGetTheModeOfANewFile();
    void outputsKeepTheGroupOfWhatTheyReplace_data();
    void outputsKeepTheGroupOfWhatTheyReplace();
    void outputsReplaceWhatLinksPointTo_data();
    void outputsReplaceWhatLinksPointTo();
    void unwritableOutputsAreRefusedAtOnce_data();
    void unwritableOutputsAreRefusedAtOnce();
    void outputsThatAreOneFileAreRefused_data();
    void outputsThatAreOneFileAreRefused();
    void fullDiskLeavesTheFolderAsItWas_data();
    void fullDiskLeavesTheFolderAsItWas();
    void unfinishedOutputsLeaveNothing_data();
    void unfinishedOutputsLeaveNothing();

private:
    std::optional<QTemporaryDir> m_work;
    QString m_previousFolder;
};

namespace {

using Kind = StagedOutput::Kind;

Kind kindOf(const QByteArray &path)
{
    return path.endsWith('/') ? Kind::Folder : Kind::File;
}

std::function<bool(QIODevice &)> writing(const QByteArray &bytes)
{
    return [bytes](QIODevice &file) { return writeWhole(file, bytes.constData(), bytes.size()); };
}

// Writes the file `name` into a folder output, as the frames are written.
void writeInto(int folder, const QByteArray &name, const QByteArray &bytes)
{
    const QString reason = writeFileAt(folder, name, true, writing(bytes));
    if (!reason.isEmpty())
        throw Exception(reason);
}

// An output's content: "the output" in a file, "a frame" in a folder's file "frame".
void fill(StagedOutput &output)
{
    if (output.folder() >= 0)
        writeInto(output.folder(), "frame", "a frame");
    else
        output.write(writing("the output"));
}

// The file's bytes, by its path in bytes.
QByteArray readFile(const QByteArray &path)
{
    QByteArray content;
    const int file = open(path.constData(), O_RDONLY | O_CLOEXEC);
    char buffer[4096];
    for (ssize_t got; file >= 0 && (got = read(file, buffer, sizeof buffer)) > 0;)
        content.append(buffer, got);
    if (file >= 0)
        close(file);
    return content;
}

// Makes each of `entries` in the current folder: "name/" a folder, "name -> target" a symbolic
// link, any other "name" a file holding its name.
bool make(const QStringList &entries)
{
    for (const QString &entry : entries) {
        const QStringList link = entry.split(QStringLiteral(" -> "));
        if (link.size() == 2) {
            if (symlink(
                    QFile::encodeName(link[1]).constData(), QFile::encodeName(link[0]).constData())
                != 0)
                return false;
        } else if (entry.endsWith(u'/')) {
            if (!QDir().mkpath(entry))
                return false;
        } else {
            QFile file(entry);
            if (!QDir().mkpath(QFileInfo(entry).path()) || !file.open(QIODevice::WriteOnly)
                || file.write(entry.toUtf8()) < 0)
                return false;
        }
    }
    return true;
}

// Everything under the current folder, sorted, a line each: "name/" for a folder, "name ->
// target" for a symbolic link, "name: content" for a file; with `modes`, each with its mode.
QStringList tree(bool modes = false)
{
    QStringList lines;
    QDirIterator each(QStringLiteral("."),
        QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
        QDirIterator::Subdirectories);
    while (each.hasNext()) {
        const QFileInfo entry(each.next());
        const QString name = QDir().relativeFilePath(entry.filePath());
        QString line;
        if (entry.isSymLink()) {
            char target[PATH_MAX];
            const ssize_t size
                = readlink(QFile::encodeName(name).constData(), target, sizeof target);
            line = name + QStringLiteral(" -> ") + QString::fromLocal8Bit(target, qMax(size, 0));
        } else if (entry.isDir()) {
            line = name + u'/';
        } else {
            line = name + QStringLiteral(": ")
                + QString::fromUtf8(readFile(QFile::encodeName(name)));
        }
        struct stat status;
        if (modes && lstat(QFile::encodeName(name).constData(), &status) == 0)
            line += QStringLiteral(" (%1)").arg(status.st_mode & 07777, 4, 8, QChar(u'0'));
        lines.append(line);
    }
    lines.sort();
    return lines;
}

// The message that `action` throws, empty when it throws none.
QString failure(const std::function<void()> &action)
{
    try {
        action();
    } catch (const Exception &error) {
        return error.message();
    }
    return {};
}

// Makes the output `path`, fills it and gives it its name; the message of a failure, else empty.
QString complete(const QByteArray &path)
{
    return failure([&] {
        StagedOutput output(path, QString::fromLatin1(path), kindOf(path));
        fill(output);
        output.commit();
    });
}

} // namespace

void TestStagedOutput::init()
{
    m_work.emplace();
    QVERIFY(m_work->isValid());
    m_previousFolder = QDir::currentPath();
    QVERIFY(QDir::setCurrent(m_work->path()));
}

void TestStagedOutput::cleanup()
{
    QDir::setCurrent(m_previousFolder);
    // Removed by their bytes: QTemporaryDir cannot name what is not valid in the local encoding.
    nftw(
        QFile::encodeName(m_work->path()).constData(),
        [](const char *path, const struct stat *, int, FTW *at) {
            return at->level > 0 ? remove(path) : 0;
        },
        16, FTW_DEPTH | FTW_PHYS);
    m_work.reset();
}

void TestStagedOutput::namesKeepTheirBytes_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::newRow("not valid UTF-8") << QByteArray("caf\xe9 \xff.webp");
    QTest::newRow("not valid UTF-8, a folder") << QByteArray("frames-\xfe/");
    QTest::newRow("255 bytes") << QByteArray(250, 'a') + ".webp";
    QTest::newRow("250 bytes, a folder") << QByteArray(250, 'f') + "/";
    QTest::newRow("255 bytes of two-byte characters") << QString(125, u'é').toUtf8() + ".webp";
    // Characters beyond the first 65536 are two QChars each, and cut whole: here the cut falls
    // between the two halves of the 60th.
    QTest::newRow("four-byte characters")
        << "abc" + QString(QStringLiteral("\U0001F5A8")).repeated(60).toUtf8() + ".webp";
}

// The output gets exactly the name asked for, whatever its bytes and however long it may be.
// Until then it lies beside it, alone, under a hidden name the system takes, that reads the same
// as a QString in the local encoding (ffmpeg is given it as one): the final name with a suffix,
// cut short by whole characters where the final name leaves the suffix no room.
void TestStagedOutput::namesKeepTheirBytes()
{
    QFETCH(QByteArray, name);
    QByteArray finalName = name;
    if (finalName.endsWith('/'))
        finalName.chop(1);
    {
        std::optional<StagedOutput> output;
        QCOMPARE(failure([&] { output.emplace(name, QFile::decodeName(name), kindOf(name)); }),
            QString());
        const QByteArray temporary = output->temporaryName();
        QCOMPARE(folderEntries("."), QByteArrayList { temporary });
        const QString readable = QFile::decodeName(temporary);
        QCOMPARE(QFile::encodeName(readable), temporary);
        const QRegularExpressionMatch parts
            = QRegularExpression(QStringLiteral("^\\.(.+)\\.part-[A-Za-z0-9]{6}$")).match(readable);
        QVERIFY2(parts.hasMatch(), temporary.constData());
        const QString wanted = QFile::decodeName(finalName);
        const QString kept = parts.captured(1);
        QVERIFY2(wanted.startsWith(kept), temporary.constData());
        // Cut short only as far as it must: one character more would not fit.
        if (kept != wanted)
            QVERIFY2(temporary.size() > NAME_MAX - 4, temporary.constData());
        QCOMPARE(failure([&] { fill(*output); }), QString());
        QCOMPARE(folderEntries("."), QByteArrayList { temporary });
        QCOMPARE(failure([&] { output->commit(); }), QString());
    }
    QCOMPARE(folderEntries("."), QByteArrayList { finalName });
    if (kindOf(name) == Kind::Folder)
        QCOMPARE(readFile(finalName + "/frame"), QByteArray("a frame"));
    else
        QCOMPARE(readFile(finalName), QByteArray("the output"));
}

void TestStagedOutput::outputsGetTheModeOfANewFile_data()
{
    QTest::addColumn<QByteArray>("output");
    QTest::addColumn<int>("existingMode"); // -1: none
    QTest::addColumn<int>("mask");
    QTest::addColumn<int>("mode");
    QTest::newRow("new file") << QByteArray("out.webp") << -1 << 022 << 0644;
    QTest::newRow("new file, the group's umask") << QByteArray("out.webp") << -1 << 002 << 0664;
    QTest::newRow("new file, a private umask") << QByteArray("out.webp") << -1 << 077 << 0600;
    QTest::newRow("new folder") << QByteArray("out/") << -1 << 022 << 0755;
    QTest::newRow("new folder, a private umask") << QByteArray("out/") << -1 << 077 << 0700;
    QTest::newRow("over a file of the group") << QByteArray("out.webp") << 0660 << 022 << 0660;
    QTest::newRow("over a file of everyone's, a private umask")
        << QByteArray("out.webp") << 0666 << 077 << 0666;
    QTest::newRow("into an empty folder of the owner's")
        << QByteArray("out/") << 0700 << 022 << 0700;
    QTest::newRow("into an empty folder of everyone's, a private umask")
        << QByteArray("out/") << 0777 << 077 << 0777;
}

// The output is not left with its temporary file's private mode: a new one gets what the umask
// gives, and what it replaces keeps its mode.
void TestStagedOutput::outputsGetTheModeOfANewFile()
{
    QFETCH(QByteArray, output);
    QFETCH(int, existingMode);
    QFETCH(int, mask);
    QFETCH(int, mode);
    QByteArray path = output;
    if (path.endsWith('/'))
        path.chop(1);
    if (existingMode >= 0) {
        QVERIFY(make({ QString::fromLatin1(output) }));
        QVERIFY(chmod(path.constData(), mode_t(existingMode)) == 0);
    }
    const mode_t previousMask = umask(mode_t(mask));
    const auto restoreMask = qScopeGuard([previousMask] { umask(previousMask); });
    QCOMPARE(complete(output), QString());
    struct stat status;
    QVERIFY(stat(path.constData(), &status) == 0);
    QCOMPARE(int(status.st_mode & 07777), mode);
}

void TestStagedOutput::outputsKeepTheGroupOfWhatTheyReplace_data()
{
    QTest::addColumn<QByteArray>("output");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("kept");
    QTest::newRow("a file") << QByteArray("out.webp") << 0640 << 0640;
    QTest::newRow("a file, set-group-ID") << QByteArray("out.webp") << 02750 << 0750;
    QTest::newRow("an empty folder") << QByteArray("out/") << 0750 << 0750;
    QTest::newRow("an empty folder, set-group-ID and sticky")
        << QByteArray("out/") << 03770 << 03770;
}

// What an output replaces keeps its group with its mode: a file or folder shared with a group
// stays the group's, and a folder goes on giving what is put in it to the group.
void TestStagedOutput::outputsKeepTheGroupOfWhatTheyReplace()
{
    QFETCH(QByteArray, output);
    QFETCH(int, mode);
    QFETCH(int, kept);
    // A group other than the user's own that the user may give: any for root, else another that
    // the user is in.
    std::optional<gid_t> group;
    if (geteuid() == 0) {
        group = getegid() + 1;
    } else {
        QList<gid_t> groups(getgroups(0, nullptr));
        groups.resize(getgroups(int(groups.size()), groups.data()));
        for (gid_t candidate : std::as_const(groups)) {
            if (candidate != getegid())
                group = candidate;
        }
    }
    if (!group)
        QSKIP("the user is in no group but its own");
    QByteArray path = output;
    if (path.endsWith('/'))
        path.chop(1);
    QVERIFY(make({ QString::fromLatin1(output) }));
    QVERIFY(chown(path.constData(), uid_t(-1), *group) == 0);
    QVERIFY(chmod(path.constData(), mode_t(mode)) == 0);
    QCOMPARE(complete(output), QString());
    struct stat status;
    QVERIFY(stat(path.constData(), &status) == 0);
    QCOMPARE(status.st_gid, *group);
    QCOMPARE(int(status.st_mode & 07777), kept);
}

void TestStagedOutput::outputsReplaceWhatLinksPointTo_data()
{
    QTest::addColumn<QStringList>("files"); // as make() takes them
    QTest::addColumn<QByteArray>("output");
    QTest::addColumn<QStringList>("after"); // as tree() gives them
    QTest::newRow("a file over a file") << QStringList { "out.webp" } << QByteArray("out.webp")
                                        << QStringList { "out.webp: the output" };
    QTest::newRow("a folder into an empty folder") << QStringList { "out/" } << QByteArray("out/")
                                                   << QStringList { "out/", "out/frame: a frame" };
    QTest::newRow("a link to a file")
        << QStringList { "old.webp", "link.webp -> old.webp" } << QByteArray("link.webp")
        << QStringList { "link.webp -> old.webp", "old.webp: the output" };
    QTest::newRow("a link to a file in another folder")
        << QStringList { "there/old.webp", "link.webp -> there/old.webp" }
        << QByteArray("link.webp")
        << QStringList { "link.webp -> there/old.webp", "there/", "there/old.webp: the output" };
    QTest::newRow("a link to an empty folder")
        << QStringList { "real/", "link -> real" } << QByteArray("link/")
        << QStringList { "link -> real", "real/", "real/frame: a frame" };
    QTest::newRow("a link to a link to an empty folder")
        << QStringList { "real/", "middle -> real", "link -> middle" } << QByteArray("link/")
        << QStringList { "link -> middle", "middle -> real", "real/", "real/frame: a frame" };
}

// A symbolic link stands for what it points to: the output replaces that, the link stays, and
// nothing else is left anywhere.
void TestStagedOutput::outputsReplaceWhatLinksPointTo()
{
    QFETCH(QStringList, files);
    QFETCH(QByteArray, output);
    QFETCH(QStringList, after);
    QVERIFY(make(files));
    QCOMPARE(complete(output), QString());
    QCOMPARE(tree(), after);
}

void TestStagedOutput::unwritableOutputsAreRefusedAtOnce_data()
{
    QTest::addColumn<QByteArray>("output");
    QTest::addColumn<QString>("reason");
    QTest::newRow("output is a folder") << QByteArray("taken.webp") << "it is a folder";
    QTest::newRow("frames into a full folder")
        << QByteArray("taken.webp/") << "the folder exists and is not empty";
    QTest::newRow("frames over a file") << QByteArray("taken.webp/inside/") << "it is a file";
    QTest::newRow("over a device") << QByteArray("/dev/null") << "it is not a regular file";
    const QString ownName = QStringLiteral("give the output a name of its own, not . or .. or /");
    QTest::newRow("frames into the current folder") << QByteArray("./") << ownName;
    QTest::newRow("frames into the folder above") << QByteArray("taken.webp/../") << ownName;
    QTest::newRow("frames into the root") << QByteArray("/") << ownName;
    QTest::newRow("over a read-only file")
        << QByteArray("readonly.webp") << "the file is read-only";
    QTest::newRow("frames into a read-only folder")
        << QByteArray("readonly/") << "the folder is read-only";
    QTest::newRow("name too long") << QByteArray(252, 'a') + ".webp"
                                   << "File name too long";
    QTest::newRow("folder that does not exist")
        << QByteArray("missing/out.webp") << "No such file or directory";
    QTest::newRow("under a file") << QByteArray("taken.webp/inside/out.webp") << "Not a directory";
    QTest::newRow("a link to nothing")
        << QByteArray("dangling.webp") << "No such file or directory";
    QTest::newRow("unwritable folder") << QByteArray("/sys/out.webp") << "Permission denied";
}

// What can be checked is checked as the output is made, before any work: it fails with the
// reason, naming the output as the user wrote it, and leaves the folder as it was. The folder
// holds a folder "taken.webp" with a file "inside", an empty "taken.vtt", a read-only file
// "readonly.webp", an empty read-only folder "readonly" and a link "dangling.webp" to nothing.
void TestStagedOutput::unwritableOutputsAreRefusedAtOnce()
{
    QFETCH(QByteArray, output);
    QFETCH(QString, reason);
    QVERIFY(make({ "taken.webp/inside", "taken.vtt/", "readonly.webp", "readonly/",
        "dangling.webp -> nowhere.webp" }));
    QVERIFY(chmod("readonly.webp", 0444) == 0 && chmod("readonly", 0555) == 0);
    const QStringList before = tree(true);
    const QString shown = QFile::decodeName(output);
    QCOMPARE(failure([&] { StagedOutput staged(output, shown, kindOf(output)); }),
        QStringLiteral("cannot write \"%1\": %2").arg(shown, reason));
    QCOMPARE(tree(true), before);
}

void TestStagedOutput::outputsThatAreOneFileAreRefused_data()
{
    QTest::addColumn<QStringList>("files"); // as make() takes them
    QTest::addColumn<QByteArray>("output");
    QTest::addColumn<QByteArray>("captions");
    QTest::addColumn<QString>("message"); // empty: none
    const QString same = QStringLiteral("cannot write \"lesson.vtt\": it is the same file as "
                                        "\"lesson.webp\"");
    QTest::newRow("captions linked to the video")
        << QStringList { "lesson.webp", "lesson.vtt -> lesson.webp" } << QByteArray("lesson.webp")
        << QByteArray("lesson.vtt") << same;
    QTest::newRow("the video linked to the captions")
        << QStringList { "lesson.vtt", "lesson.webp -> lesson.vtt" } << QByteArray("lesson.webp")
        << QByteArray("lesson.vtt") << same;
    QTest::newRow("both linked to a third file")
        << QStringList { "third", "lesson.webp -> third", "lesson.vtt -> third" }
        << QByteArray("lesson.webp") << QByteArray("lesson.vtt") << same;
    QTest::newRow("one name through a linked folder")
        << QStringList { "lesson.webp", "here -> ." } << QByteArray("lesson.webp")
        << QByteArray("here/lesson.webp")
        << "cannot write \"here/lesson.webp\": it is the same file as \"lesson.webp\"";
    // A folder output is empty: nothing can lie inside it.
    QTest::newRow("captions linked into the frames' folder")
        << QStringList { "frames/inside.vtt", "frames.vtt -> frames/inside.vtt" }
        << QByteArray("frames/") << QByteArray("frames.vtt")
        << "cannot write \"frames/\": the folder exists and is not empty";
    QTest::newRow("captions linked to the frames' folder")
        << QStringList { "frames/inside", "frames.vtt -> frames" } << QByteArray("frames/")
        << QByteArray("frames.vtt")
        << "cannot write \"frames/\": the folder exists and is not empty";
    QTest::newRow("two files") << QStringList {} << QByteArray("lesson.webp")
                               << QByteArray("lesson.vtt") << QString();
    QTest::newRow("one name in two folders")
        << QStringList { "other/" } << QByteArray("lesson.webp") << QByteArray("other/lesson.webp")
        << QString();
}

// Two outputs that would be one file, so that committing the one would replace the other, are
// refused, naming both; the files stay as they were.
void TestStagedOutput::outputsThatAreOneFileAreRefused()
{
    QFETCH(QStringList, files);
    QFETCH(QByteArray, output);
    QFETCH(QByteArray, captions);
    QFETCH(QString, message);
    QVERIFY(make(files));
    const QStringList before = tree(true);
    QCOMPARE(failure([&] {
        StagedOutput first(output, QString::fromLatin1(output), kindOf(output));
        StagedOutput second(captions, QString::fromLatin1(captions), kindOf(captions));
        second.refuseOverlap(first);
    }),
        message);
    QCOMPARE(tree(true), before);
}

void TestStagedOutput::fullDiskLeavesTheFolderAsItWas_data()
{
    QTest::addColumn<QByteArray>("output"); // a trailing "/": a folder
    QTest::addColumn<QStringList>("files"); // as make() takes them
    QTest::addColumn<QString>("message");
    QTest::newRow("a file") << QByteArray("out.webp") << QStringList()
                            << "cannot write \"out.webp\": File too large";
    QTest::newRow("a file over a file") << QByteArray("out.webp") << QStringList { "out.webp" }
                                        << "cannot write \"out.webp\": File too large";
    // The folder's files are named by the caller, with the reason it is given.
    QTest::newRow("a folder's file") << QByteArray("out/") << QStringList() << "File too large";
}

// A disk that fills up while an output is written: the system's reason (not none, though the
// system first writes what fits), and the folder as it was once the output goes, a file it was
// to replace whole.
void TestStagedOutput::fullDiskLeavesTheFolderAsItWas()
{
    QFETCH(QByteArray, output);
    QFETCH(QStringList, files);
    QFETCH(QString, message);
    QVERIFY(make(files));
    const QStringList before = tree(true);
    const QByteArray bytes(64 * 1024, 'x');
    QString thrown;
    {
        rlimit previous;
        QVERIFY(getrlimit(RLIMIT_FSIZE, &previous) == 0);
        // A write past the limit fails with EFBIG, as on a full disk, instead of a signal.
        const auto previousHandler = signal(SIGXFSZ, SIG_IGN);
        const auto restore = qScopeGuard([&] {
            setrlimit(RLIMIT_FSIZE, &previous);
            signal(SIGXFSZ, previousHandler);
        });
        const rlimit limit { 16 * 1024, previous.rlim_max };
        QVERIFY(setrlimit(RLIMIT_FSIZE, &limit) == 0);
        thrown = failure([&] {
            StagedOutput staged(output, QString::fromLatin1(output), kindOf(output));
            if (staged.folder() >= 0)
                writeInto(staged.folder(), "frame", bytes);
            else
                staged.write(writing(bytes));
            staged.commit();
        });
    }
    QCOMPARE(thrown, message);
    QCOMPARE(tree(true), before);
}

void TestStagedOutput::unfinishedOutputsLeaveNothing_data()
{
    QTest::addColumn<int>("signal"); // 0: the output just goes
    QTest::addColumn<QByteArray>("output"); // "scratch": the scratch folder
    QTest::addColumn<QStringList>("files"); // as make() takes them
    QTest::addColumn<bool>("committed");
    QTest::newRow("a file, gone") << 0 << QByteArray("out.webp") << QStringList() << false;
    QTest::newRow("a file over a file, gone")
        << 0 << QByteArray("out.webp") << QStringList { "out.webp" } << false;
    QTest::newRow("a folder, gone") << 0 << QByteArray("out/") << QStringList() << false;
    QTest::newRow("scratch files, gone")
        << 0 << QByteArray("scratch") << QStringList { "tmp/" } << false;
    for (const auto &[name, number] : { std::pair("SIGINT", SIGINT), std::pair("SIGTERM", SIGTERM),
             std::pair("SIGHUP", SIGHUP) }) {
        QTest::addRow("%s, a file", name)
            << number << QByteArray("out.webp") << QStringList() << false;
        QTest::addRow("%s, a folder", name)
            << number << QByteArray("out/") << QStringList() << false;
        QTest::addRow("%s, scratch files", name)
            << number << QByteArray("scratch") << QStringList { "tmp/" } << false;
    }
    QTest::newRow("SIGTERM, a file over a file")
        << int(SIGTERM) << QByteArray("out.webp") << QStringList { "out.webp" } << false;
    QTest::newRow("SIGINT after the commit")
        << int(SIGINT) << QByteArray("out.webp") << QStringList { "out.webp" } << true;
}

// An output that is not completed is removed when it goes, or when a signal ends the export
// (the process then ends by that signal), with whatever was written in it, a folder inside too;
// what it was to replace stays. A completed one stays. Played in a child process that the signal
// ends, with the signals taken as the exporter takes them.
void TestStagedOutput::unfinishedOutputsLeaveNothing()
{
    QFETCH(int, signal);
    QFETCH(QByteArray, output);
    QFETCH(QStringList, files);
    QFETCH(bool, committed);
    QVERIFY(make(files));
    const QStringList before = tree(true);
    const QByteArray temporary = QFile::encodeName(QDir::current().filePath(QStringLiteral("tmp")));
    int ready[2];
    QVERIFY(pipe2(ready, O_CLOEXEC) == 0);
    const pid_t child = fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        int status = 0;
        try {
            if (signal != 0)
                Interruption::watch();
            std::optional<ScratchFolder> scratch;
            std::optional<StagedOutput> staged;
            if (output == "scratch") {
                qputenv("TMPDIR", temporary);
                scratch.emplace();
                // A file and a folder that a library makes in it.
                const QByteArray library = scratch->path() + "/library";
                if (!make({ QFile::decodeName(scratch->path() + "/socket") })
                    || mkdir(library.constData(), 0700) != 0
                    || !make({ QFile::decodeName(library + "/cache") }))
                    throw Exception(QStringLiteral("no file or folder inside"));
            } else {
                staged.emplace(output, QString::fromLatin1(output), kindOf(output));
                fill(*staged);
                if (staged->folder() >= 0) {
                    const int inside = mkdirat(staged->folder(), "inside", 0777) == 0
                        ? openat(staged->folder(), "inside", O_PATH | O_DIRECTORY | O_CLOEXEC)
                        : -1;
                    writeInto(inside, "frame", "a frame");
                    close(inside);
                }
                if (committed)
                    staged->commit();
            }
            if (::write(ready[1], "r", 1) != 1)
                throw Exception(QStringLiteral("no word to the test"));
            if (signal != 0) {
                for (;;)
                    pause();
            }
        } catch (const Exception &) {
            status = 1;
        }
        _exit(status);
    }
    close(ready[1]);
    pollfd waiting { ready[0], POLLIN, 0 };
    char word = 0;
    const bool underWay = poll(&waiting, 1, 30000) == 1 && read(ready[0], &word, 1) == 1;
    close(ready[0]);
    if (underWay && signal != 0)
        kill(child, signal);
    int status = 0;
    QDeadlineTimer deadline(30000);
    pid_t ended = 0;
    while ((ended = waitpid(child, &status, WNOHANG)) == 0 && !deadline.hasExpired())
        QThread::msleep(10);
    if (ended == 0) {
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
    }
    QVERIFY(underWay);
    QVERIFY(ended == child);
    if (signal != 0) {
        QVERIFY(WIFSIGNALED(status));
        QCOMPARE(WTERMSIG(status), signal);
    } else {
        QVERIFY(WIFEXITED(status));
        QCOMPARE(WEXITSTATUS(status), 0);
    }
    if (committed)
        QCOMPARE(tree(), QStringList { "out.webp: the output" });
    else
        QCOMPARE(tree(true), before);
}

QTEST_GUILESS_MAIN(TestStagedOutput)
#include "tst_staged_output.moc"
