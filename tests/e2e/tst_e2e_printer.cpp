/*
 * Runs a private CUPS scheduler and an X server for the whole class, then starts the tutorial
 * against them in the tests and looks at what it leaves in the user's lpoptions file. client()
 * runs the CUPS commands against that scheduler, and useServer() points the program at the same
 * socket; it has to come before the program starts. Print queues outlive a test, so the
 * data-driven test puts the queue into the state it needs first.
 */
#include "Harness.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include <unistd.h>

using namespace std::chrono_literals;

// At start-up the program makes "Folvane" the user's default printer through the print system's
// own command, and starts normally when it cannot.
class TestE2ePrinter : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void makesFolvaneTheUserDefault();
    void startsWithoutThePrinter_data();
    void startsWithoutThePrinter();

private:
    // Runs a print system client against the private server, for a user whose home is `home`.
    QString client(const QString &command, const QStringList &arguments, const QString &home = {},
        int *exitCode = nullptr);
    void useServer(Tutorial &tutorial) const;

    // Members are destroyed in reverse order: the program goes first, then the cupsd process, the
    // folder holding its socket and files, and last the X server.
    XServer m_server;
    QTemporaryDir m_root;
    QProcess m_cupsd;
    std::unique_ptr<Tutorial> m_tutorial;
};

void TestE2ePrinter::initTestCase()
{
    // A skip here also skips the test functions, so none of them runs without the private
    // scheduler.
    if (geteuid() != 0)
        QSKIP("the private print server (cupsd) runs only as root");

    // A print server of our own: configuration, spool, state and logs all in a private folder,
    // reached through its own socket.
    QVERIFY(m_root.isValid());
    const QDir root(m_root.path());
    for (const char *folder : { "conf", "spool/tmp", "cache", "state", "log", "client-home" })
        QVERIFY(root.mkpath(QString::fromLatin1(folder)));
    // arg() replaces every %1, so all these paths land under the private root. FileDevice Yes
    // permits file: device URIs, the kind the queues here use.
    const QString files = QStringLiteral("ServerRoot %1/conf\n"
                                         "RequestRoot %1/spool\n"
                                         "TempDir %1/spool/tmp\n"
                                         "CacheDir %1/cache\n"
                                         "StateDir %1/state\n"
                                         "AccessLog %1/log/access_log\n"
                                         "ErrorLog %1/log/error_log\n"
                                         "PageLog %1/log/page_log\n"
                                         "Printcap %1/printcap\n"
                                         "FileDevice Yes\n"
                                         "User lp\n"
                                         "Group lp\n"
                                         "SystemGroup root\n")
                              .arg(root.path());
    // The only Listen line is a socket in the private folder, so no network port is taken from a
    // scheduler already running on the machine. The open policy lets lpadmin add and delete queues
    // without a password prompt.
    const QString server = QStringLiteral("Listen %1/cups.sock\n"
                                          "Browsing No\n"
                                          "DefaultAuthType None\n"
                                          "WebInterface No\n"
                                          "<Location />\n  Order allow,deny\n  Allow all\n"
                                          "</Location>\n"
                                          "<Policy default>\n  <Limit All>\n"
                                          "    Order allow,deny\n    Allow all\n"
                                          "  </Limit>\n</Policy>\n")
                               .arg(root.path());
    // Each QFile closes at the end of its pass, so both configurations are written out before
    // cupsd reads them.
    for (const auto &[name, text] :
        { std::pair { "conf/cups-files.conf", files }, std::pair { "conf/cupsd.conf", server } }) {
        QFile file(root.filePath(QString::fromLatin1(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text.toUtf8());
    }

    m_cupsd.setProcessChannelMode(QProcess::MergedChannels);
    // With -f cupsd stays in the foreground and remains this QProcess's child; if it went to the
    // background, stopProcess() would have nothing left to stop.
    m_cupsd.start(QStringLiteral("cupsd"),
        { QStringLiteral("-f"), QStringLiteral("-c"), root.filePath("conf/cupsd.conf"),
            QStringLiteral("-s"), root.filePath("conf/cups-files.conf") });
    QVERIFY2(m_cupsd.waitForStarted(10000), qPrintable(m_cupsd.errorString()));
    // A started process is not yet a listening one, so lpstat is repeated until the scheduler
    // answers on its socket.
    QVERIFY2(
        waitFor([&] { return client("lpstat", { "-r" }).contains("scheduler is running"); }, 30s),
        qPrintable(QString::fromLocal8Bit(m_cupsd.readAll())));

    QString error;
    QVERIFY2(m_server.start(&error), qPrintable(error));
}

void TestE2ePrinter::cleanupTestCase()
{
    stopProcess(m_cupsd);
}

// Runs after each test function and each data row, failed ones too, so no program is left on the
// shared X server for the next one.
void TestE2ePrinter::cleanup()
{
    m_tutorial.reset();
}

QString TestE2ePrinter::client(
    const QString &command, const QStringList &arguments, const QString &home, int *exitCode)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("CUPS_SERVER"), m_root.filePath("cups.sock"));
    // Without a given home the client gets an otherwise unused one, so its answers show the
    // server's state and not some user's lpoptions.
    environment.insert(
        QStringLiteral("HOME"), home.isEmpty() ? m_root.filePath("client-home") : home);
    // Either would override the default printer being looked at.
    environment.remove(QStringLiteral("LPDEST"));
    environment.remove(QStringLiteral("PRINTER"));
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(command, arguments);
    // A client that hangs is killed after 30 seconds; the second wait collects the ended process
    // before its exit code and output are read. Error text is in the result too, as the channels
    // are merged.
    if (!process.waitForFinished(30000))
        process.kill();
    process.waitForFinished();
    if (exitCode)
        *exitCode = process.exitCode();
    return QString::fromLocal8Bit(process.readAll());
}

// Drops LPDEST and PRINTER as client() does, so values from the tester's own shell don't reach the
// program. A test that wants LPDEST must set it after this call.
void TestE2ePrinter::useServer(Tutorial &tutorial) const
{
    tutorial.environment().insert(QStringLiteral("CUPS_SERVER"), m_root.filePath("cups.sock"));
    tutorial.environment().remove(QStringLiteral("LPDEST"));
    tutorial.environment().remove(QStringLiteral("PRINTER"));
}

void TestE2ePrinter::makesFolvaneTheUserDefault()
{
    int exitCode = -1;
    const QString added
        = client("lpadmin", { "-p", "Folvane", "-E", "-v", "file:///dev/null" }, {}, &exitCode);
    QVERIFY2(exitCode == 0, qPrintable(added));

    m_tutorial = std::make_unique<Tutorial>(m_server);
    useServer(*m_tutorial);
    const QString settings = QDir(m_tutorial->home()).filePath(".cups/lpoptions");
    // Proves that the default found later was written during this run of the program.
    QVERIFY(!QFile::exists(settings));
    QVERIFY(m_tutorial->start());

    // A file that doesn't exist yet reads as empty, so the polling below simply goes on.
    const auto readSettings = [&] {
        QFile file(settings);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    };
    QVERIFY2(
        waitFor([&] { return readSettings().contains(QStringLiteral("Default Folvane")); }, 30s),
        qPrintable(readSettings()));

    // The print system agrees, for this user only: the server's own default is left alone.
    QCOMPARE(client("lpstat", { "-d" }, m_tutorial->home()).trimmed(),
        QStringLiteral("system default destination: Folvane"));
    // Holds only as long as no test sets a server-wide default, for instance with lpadmin -d.
    QCOMPARE(client("lpstat", { "-d" }).trimmed(), QStringLiteral("no system default destination"));
}

// "server" decides whether useServer() is called, "command" whether the program keeps its PATH,
// and "queue" whether Folvane exists on the scheduler. An empty "lpdest" leaves LPDEST alone.
void TestE2ePrinter::startsWithoutThePrinter_data()
{
    QTest::addColumn<bool>("server");
    QTest::addColumn<bool>("command");
    QTest::addColumn<bool>("queue");
    QTest::addColumn<QString>("lpdest");
    QTest::newRow("no such printer") << true << true << false << QString();
    QTest::newRow("no print server") << false << true << false << QString();
    QTest::newRow("no lpoptions") << true << false << false << QString();
    QTest::newRow("LPDEST names another printer")
        << true << true << true << QStringLiteral("Other");
}

void TestE2ePrinter::startsWithoutThePrinter()
{
    QFETCH(bool, server);
    QFETCH(bool, command);
    QFETCH(bool, queue);
    QFETCH(QString, lpdest);

    // Either branch works whatever ran before: the first row deletes the queue left by the
    // previous test, the next two try to delete one already gone, and the last adds it again. Exit
    // codes are ignored because the lpstat check below decides.
    if (queue)
        client("lpadmin", { "-p", "Folvane", "-E", "-v", "file:///dev/null" });
    else
        client("lpadmin", { "-x", "Folvane" });
    QCOMPARE(client("lpstat", { "-e" }).contains(QStringLiteral("Folvane")), queue);

    m_tutorial = std::make_unique<Tutorial>(m_server);
    if (server)
        useServer(*m_tutorial);
    if (!lpdest.isEmpty())
        m_tutorial->environment().insert(QStringLiteral("LPDEST"), lpdest);
    // An empty folder as the whole PATH means no command is found by name. Only the program's
    // environment changes, so client() still finds its own commands.
    if (!command) {
        const QString emptyFolder = m_tutorial->privatePath(QStringLiteral("bin"));
        QVERIFY(QDir().mkpath(emptyFolder));
        m_tutorial->environment().insert(QStringLiteral("PATH"), emptyFolder);
    }

    // The window comes with its first screen, and the program goes on as ever.
    QVERIFY2(m_tutorial->start(), "no window");
    QVERIFY(countColor(m_tutorial->grab(), qRgb(0, 128, 0)) > 300);
    // With the queue there the user's default is written, LPDEST or not: LPDEST overrides it only
    // where it is set.
    if (queue) {
        QFile settings(QDir(m_tutorial->home()).filePath(".cups/lpoptions"));
        QVERIFY2(waitFor(
                     [&] {
                         // Opening a QFile that is already open fails, so without this close every
                         // try after the first successful open would fail. Reopening also reads
                         // from the start again.
                         settings.close();
                         return settings.open(QIODevice::ReadOnly)
                             && settings.readAll().contains("Default Folvane");
                     },
                     30s),
            "no user default");
    }
    QVERIFY(m_tutorial->clickAt(exitButton));
    // The exit code means something only once the process has ended, so the wait comes before the
    // two checks on how it ended.
    QVERIFY2(m_tutorial->waitForExit(10s), "still running after Exit");
    QVERIFY(m_tutorial->exitedNormally());
    QCOMPARE(m_tutorial->exitCode(), 0);
}

// The test process needs no display of its own; only the program under test draws, on the private
// X server.
QTEST_GUILESS_MAIN(TestE2ePrinter)
#include "tst_e2e_printer.moc"
