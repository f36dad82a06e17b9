#include "Harness.h"
#include "SlideNames.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QRegularExpression>
#include <QtTest>

#include <filesystem>

using namespace std::chrono_literals;

// The Debian package made from this build tree: its fields and files, the desktop files as the
// desktop's own tools read them, and the program it installs, started through its link in bin/.
class TestE2eInstall : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();

    void controlFields();
    void contents();
    void linkAndDesktopEntry();
    void desktopFilesValidate_data();
    void desktopFilesValidate();
    void installedProgramShowsItsSlides();
    void installedExporterRendersALesson();

private:
    QTemporaryDir m_dir;
    QString m_package;
    QString m_root;
    XServer m_server;
    std::unique_ptr<Tutorial> m_tutorial;
};

namespace {

const QString appDir = QStringLiteral("usr/libexec/folvane-tutorial");
const QString binLink = QStringLiteral("usr/bin/folvane-tutorial");
const QString exporterLink = QStringLiteral("usr/bin/folvane-lesson-export");
const QString desktopEntry = QStringLiteral("usr/share/applications/org.folvane.Tutorial.desktop");
const QString metainfo = QStringLiteral("usr/share/metainfo/org.folvane.Tutorial.metainfo.xml");

// The icon in each size of the hicolor theme, by the name desktop entries give it.
QStringList icons(const QString &name)
{
    QStringList files
        = { QStringLiteral("usr/share/icons/hicolor/scalable/apps/%1.svg").arg(name) };
    for (int size : { 48, 64, 128, 256 })
        files.append(
            QStringLiteral("usr/share/icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(name));
    return files;
}

// The package names a Depends field lists, without versions, alternatives included.
QStringList packageNames(const QString &depends)
{
    QStringList names;
    for (const QString &item : depends.split(QRegularExpression(QStringLiteral("[,|]")))) {
        const QString name
            = item.trimmed().section(QRegularExpression(QStringLiteral("[ (]")), 0, 0);
        if (!name.isEmpty())
            names.append(name);
    }
    return names;
}

// The value on the line "key=value" of a desktop entry, or "key: value" of control fields.
QString fieldValue(const QString &text, const QString &key, QStringView separator)
{
    const QRegularExpression line(
        QStringLiteral("^%1%2(.*)$")
            .arg(QRegularExpression::escape(key), QRegularExpression::escape(separator)),
        QRegularExpression::MultilineOption);
    return line.match(text).captured(1).trimmed();
}

// Runs `command` and returns what it wrote; `succeeded` tells whether it ended with success.
QString tool(const QString &command, const QStringList &arguments, bool *succeeded)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(command, arguments);
    // Packaging brings the build tree up to date first: on a loaded machine that takes a while.
    if (!process.waitForFinished(300000))
        process.kill();
    process.waitForFinished();
    *succeeded = process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    return QString::fromLocal8Bit(process.readAll());
}

} // namespace

void TestE2eInstall::initTestCase()
{
    QVERIFY(m_dir.isValid());
    const QString packages = m_dir.filePath(QStringLiteral("packages"));
    bool succeeded = false;
    const QString made = tool(QStringLiteral("cpack"),
        { QStringLiteral("--config"), QStringLiteral(FOLVANE_BUILD_DIR "/CPackConfig.cmake"),
            QStringLiteral("-B"), packages },
        &succeeded);
    QVERIFY2(succeeded, qPrintable(made));
    const QStringList debs = QDir(packages).entryList({ QStringLiteral("*.deb") }, QDir::Files);
    QVERIFY2(debs.size() == 1, qPrintable(debs.join(u' ') + u'\n' + made));
    m_package = QDir(packages).filePath(debs.first());

    m_root = m_dir.filePath(QStringLiteral("root"));
    const QString extracted
        = tool(QStringLiteral("dpkg-deb"), { QStringLiteral("-x"), m_package, m_root }, &succeeded);
    QVERIFY2(succeeded, qPrintable(extracted));

    QString error;
    QVERIFY2(m_server.start(&error), qPrintable(error));
}

void TestE2eInstall::cleanup()
{
    m_tutorial.reset();
}

void TestE2eInstall::controlFields()
{
    bool succeeded = false;
    const QString fields = tool(QStringLiteral("dpkg-deb"),
        { QStringLiteral("-f"), m_package, QStringLiteral("Package"), QStringLiteral("Depends"),
            QStringLiteral("Recommends") },
        &succeeded);
    QVERIFY2(succeeded, qPrintable(fields));
    QCOMPARE(
        fieldValue(fields, QStringLiteral("Package"), u":"), QStringLiteral("folvane-tutorial"));
    // What the program runs and the fonts its layout needs, and what its binary links to.
    const QStringList depends = packageNames(fieldValue(fields, QStringLiteral("Depends"), u":"));
    for (const char *needed : { "cups-client", "fonts-liberation", "libqt6widgets6" })
        QVERIFY2(depends.contains(QLatin1String(needed)), qPrintable(fields));
    // Qt's Wayland platform, where a Wayland session has no X server, and Qt's own texts (the
    // error box's button) in the learner's language.
    QCOMPARE(packageNames(fieldValue(fields, QStringLiteral("Recommends"), u":")),
        (QStringList { QStringLiteral("qt6-wayland"), QStringLiteral("qt6-translations-l10n") }));
}

void TestE2eInstall::contents()
{
    bool succeeded = false;
    const QString listing
        = tool(QStringLiteral("dpkg-deb"), { QStringLiteral("-c"), m_package }, &succeeded);
    QVERIFY2(succeeded, qPrintable(listing));

    // "-rwxr-xr-x root/root 123 2025-01-01 00:00 ./usr/bin/x -> ../y": mode, name and target.
    QMap<QString, QString> entries;
    for (const QString &line : listing.split(u'\n', Qt::SkipEmptyParts)) {
        const QStringList fields = line.split(u' ', Qt::SkipEmptyParts);
        QVERIFY2(fields.size() >= 6, qPrintable(line));
        QString path = fields[5];
        if (path.startsWith(QLatin1String("./")))
            path.remove(0, 2);
        if (path.endsWith(u'/'))
            path.chop(1);
        entries.insert(path, fields[0].left(1) + fields.mid(6).join(u' '));
    }

    // The programs and exactly their slides and translations, together in their own folder: each
    // language's slides in its folder, the pseudo-language for testing nowhere.
    QStringList appFiles;
    for (auto entry = entries.cbegin(); entry != entries.cend(); ++entry) {
        if (entry.key().startsWith(appDir + u'/') && entry.value().startsWith(u'-'))
            appFiles.append(entry.key().mid(appDir.size() + 1));
    }
    QStringList expected = slideNames();
    for (const QString &language : QStringLiteral(FOLVANE_LANGUAGES).split(u' ')) {
        expected.append(QStringLiteral("translations/folvane_%1.qm").arg(language));
        for (const QString &slide : slideNames())
            expected.append(language + u'/' + slide);
    }
    expected.append(QStringLiteral("folvane-tutorial"));
    expected.append(QStringLiteral("folvane-lesson-export"));
    appFiles.sort();
    expected.sort();
    QCOMPARE(appFiles, expected);

    for (const QString &link : { binLink, exporterLink })
        QVERIFY2(entries.value(link).startsWith(QLatin1String("l->")), qPrintable(link));
    for (const QString &file :
        QStringList { desktopEntry, metainfo } + icons(QStringLiteral("org.folvane.Tutorial")))
        QVERIFY2(entries.value(file).startsWith(u'-'), qPrintable(file));
}

void TestE2eInstall::linkAndDesktopEntry()
{
    const QDir root(m_root);
    const std::filesystem::path linkPath = root.filePath(binLink).toStdString();
    QVERIFY(std::filesystem::is_symlink(linkPath));
    QVERIFY2(std::filesystem::read_symlink(linkPath).is_relative(),
        std::filesystem::read_symlink(linkPath).c_str());
    QCOMPARE(QFileInfo(root.filePath(binLink)).canonicalFilePath(),
        QFileInfo(root.filePath(appDir + QStringLiteral("/folvane-tutorial"))).canonicalFilePath());

    QFile file(root.filePath(desktopEntry));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString entry = QString::fromUtf8(file.readAll());
    // The menu starts the program by the name bin/ gives it.
    QCOMPARE(fieldValue(entry, QStringLiteral("Exec"), u"=").section(u' ', 0, 0),
        QStringLiteral("folvane-tutorial"));
    const QString icon = fieldValue(entry, QStringLiteral("Icon"), u"=");
    QVERIFY(!icon.isEmpty());
    for (const QString &installed : icons(icon))
        QVERIFY2(QFileInfo(root.filePath(installed)).isFile(), qPrintable(installed));
}

void TestE2eInstall::desktopFilesValidate_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("desktop entry")
        << QStringLiteral("desktop-file-validate") << QStringList { desktopEntry };
    QTest::newRow("metainfo") << QStringLiteral("appstreamcli")
                              << QStringList { QStringLiteral("validate"),
                                     QStringLiteral("--no-net"), metainfo };
}

void TestE2eInstall::desktopFilesValidate()
{
    QFETCH(QString, command);
    QFETCH(QStringList, arguments);
    arguments.last() = QDir(m_root).filePath(arguments.last());
    QVERIFY(QFile::exists(arguments.last()));
    bool succeeded = false;
    const QString report = tool(command, arguments, &succeeded);
    QVERIFY2(succeeded, qPrintable(report));
    QVERIFY2(!report.contains(QLatin1String("error"), Qt::CaseInsensitive)
            && !report.contains(QLatin1String("warning"), Qt::CaseInsensitive),
        qPrintable(report));
}

void TestE2eInstall::installedProgramShowsItsSlides()
{
    // The installed program, started by its link: it must find the slides beside its own file.
    const QDir root(m_root);
    m_tutorial = std::make_unique<Tutorial>(m_server, root.filePath(binLink));
    QVERIFY2(m_tutorial->start(), "no window");

    // The right end of the first slide's title, menu and tool bars: neither the pointer nor an
    // outline comes there. The image lies at window (3, 2).
    const QRect area(400, 4, 260, 60);
    QImage slide(root.filePath(appDir + QStringLiteral("/1.bmp")), "BMP");
    QVERIFY(!slide.isNull());
    slide = slide.copy(area.translated(-3, -2)).convertToFormat(QImage::Format_RGB32);
    QVERIFY(m_tutorial->grab(area) != slide);

    QVERIFY(m_tutorial->clickAt(printerPropertiesButton));
    QVERIFY2(waitFor([&] { return m_tutorial->grab(area) == slide; }, 30s),
        "the lesson's first slide never showed");

    QVERIFY(m_tutorial->clickAt(exitButton));
    QVERIFY2(m_tutorial->waitForExit(60s), "still running after Exit");
    QVERIFY(m_tutorial->exitedNormally());
    QCOMPARE(m_tutorial->exitCode(), 0);
}

void TestE2eInstall::installedExporterRendersALesson()
{
    // Started by its link, with no platform chosen for it: it draws offscreen by itself and finds
    // the slides beside its own file.
    const QDir root(m_root);
    const QString output = m_dir.filePath(QStringLiteral("lesson.webp"));
    QProcess exporter;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.remove(QStringLiteral("DISPLAY"));
    exporter.setProcessEnvironment(environment);
    exporter.start(root.filePath(exporterLink),
        { QStringLiteral("--quiet"), QStringLiteral("printer-properties"), output });
    QVERIFY(exporter.waitForFinished(120000));
    QVERIFY2(exporter.exitCode() == 0, exporter.readAllStandardError().constData());
    QImageReader reader(output, "webp");
    QCOMPARE(reader.size(), QSize(674, 566));
    QVERIFY(reader.imageCount() > 2);
}

QTEST_GUILESS_MAIN(TestE2eInstall)
#include "tst_e2e_install.moc"
