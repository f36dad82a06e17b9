#include "platform/Application.h"
#include "support/Fixtures.h"
#include "support/RecordingDesktop.h"

#include <QtTest>

namespace {

const Lesson &printerProperties = *lessonByName("printer-properties");

// What a learner does with a lesson, in a row's list of plays: a lesson played to its end, one
// left with Escape, one whose window is lost, or a practice (after the lesson played to its end)
// with that many of its click steps made by the learner, the others shown by Enter.
constexpr int watched = -1;
constexpr int leftWithEscape = -2;
constexpr int windowLost = -3;

void moveOver(QWidget *widget)
{
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), widget->mapToGlobal(QPointF(5, 5)),
        Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

QStringList setAsideFiles(const QString &folder)
{
    return QDir(folder).entryList({ QStringLiteral("progress.json.damaged-*") },
        QDir::AllEntries | QDir::Hidden | QDir::System, QDir::Name);
}

QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void write(const QString &path, const QByteArray &contents)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(contents), contents.size());
}

} // namespace

// What the learner has done, kept per user in the state folder and told at the end of the
// lessons' descriptions; lessons played in virtual time.
class TestRecord : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void userFileFollowsTheEnvironment_data();
    void userFileFollowsTheEnvironment();
    void lessonEndsAreKept_data();
    void lessonEndsAreKept();
    void fileIsReadOrSetAside_data();
    void fileIsReadOrSetAside();
    void earlierSetAsideFileIsKept();
    void unwritableFolderCostsOnlyTheRecord();

private:
    // A fresh window, keeping the user's record as the program does.
    void openWindow();
    void play(const Lesson &lesson, int how);
    // What the lesson's descriptions end with beyond its description without a record, as the
    // label shows it over the lesson's button; the accessible description must end with the same.
    QString ending(const Lesson &lesson);
    QString folder() const { return QFileInfo(LearnerRecord::userFile()).absolutePath(); }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<RecordingDesktop> m_desktop;
    std::unique_ptr<TForm1> m_form;
    // Each lesson's descriptions without a record: the label's and the accessible one.
    QHash<const Lesson *, std::pair<QString, QString>> m_plain;
};

void TestRecord::initTestCase()
{
    Application::initialize(QStringLiteral("Folvane Tutorial"));
    writeFixtureSlides();
    // A window that keeps no record shows the descriptions as they always were.
    RecordingDesktop desktop;
    const std::unique_ptr<TForm1> form = shownWindow(desktop);
    QVERIFY(form);
    for (const Lesson &lesson : lessons) {
        moveOver(form->buttonOf(lesson));
        m_plain.insert(
            &lesson, { form->Label1->text(), form->buttonOf(lesson)->accessibleDescription() });
    }
}

void TestRecord::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    qputenv("HOME", QFile::encodeName(m_dir->filePath(QStringLiteral("home"))));
    qputenv("XDG_STATE_HOME", QFile::encodeName(m_dir->filePath(QStringLiteral("state"))));
    m_desktop = std::make_unique<RecordingDesktop>();
}

void TestRecord::cleanup()
{
    m_form.reset();
    m_dir.reset();
}

void TestRecord::openWindow()
{
    m_form.reset();
    m_form = shownWindow(*m_desktop);
    QVERIFY(m_form);
    m_form->keepRecord(LearnerRecord::userFile());
}

void TestRecord::play(const Lesson &lesson, int how)
{
    const FormProbe probe(*m_form);
    if (how >= 0) {
        // The practice: the first `how` click steps asked for are made on their targets.
        int asked = 0;
        int lastStep = -1;
        m_desktop->onSleep = [&] {
            if (!probe.player().asking() || probe.player().step() == lastStep)
                return;
            lastStep = probe.player().step();
            if (asked++ >= how) {
                QTest::keyClick(m_form->focusWidget(), Qt::Key_H);
                return;
            }
            for (const PracticeSteps::ClickStep &click : lesson.clicks) {
                if (click.step == lastStep) {
                    QTest::mouseClick(m_form->Image1,
                        click.target->click == PracticeTargets::Click::Right ? Qt::RightButton
                                                                             : Qt::LeftButton,
                        {}, click.target->rect.center());
                }
            }
        };
        QTest::keyClick(m_form.get(), Qt::Key_T);
    } else {
        m_desktop->onSleep = [&] {
            if (how == leftWithEscape)
                QTest::keyClick(m_form->focusWidget(), Qt::Key_Escape);
            else if (how == windowLost)
                m_form->windowGone();
        };
        QTest::mouseClick(m_form->buttonOf(lesson), Qt::LeftButton);
    }
    m_desktop->onSleep = nullptr;
}

QString TestRecord::ending(const Lesson &lesson)
{
    if (m_form->Button1->isVisible() && m_form->Button1->text() == QLatin1String("&Back"))
        QTest::mouseClick(m_form->Button1, Qt::LeftButton);
    QPushButton *button = m_form->buttonOf(lesson);
    moveOver(button);
    const auto &[label, accessible] = m_plain.value(&lesson);
    const QString shown = m_form->Label1->text();
    if (shown == label)
        return button->accessibleDescription() == accessible
            ? QString()
            : QStringLiteral("(only told: %1)").arg(button->accessibleDescription());
    const QString words = shown.mid(label.size() + 2);
    if (shown != label + QStringLiteral("\r\n") + words
        || button->accessibleDescription() != accessible + u' ' + words)
        return QStringLiteral("(shown: %1; told: %2)").arg(shown, button->accessibleDescription());
    return words;
}

void TestRecord::userFileFollowsTheEnvironment_data()
{
    QTest::addColumn<QByteArray>("stateHome");
    QTest::addColumn<QString>("file"); // under the test's folder
    QTest::newRow("state home") << QByteArray("/state") << "state/folvane-tutorial/progress.json";
    QTest::newRow("unset") << QByteArray() << "home/.local/state/folvane-tutorial/progress.json";
    QTest::newRow("empty") << QByteArray("") << "home/.local/state/folvane-tutorial/progress.json";
    QTest::newRow("relative") << QByteArray("state")
                              << "home/.local/state/folvane-tutorial/progress.json";
}

void TestRecord::userFileFollowsTheEnvironment()
{
    QFETCH(QByteArray, stateHome);
    QFETCH(QString, file);
    if (stateHome.isNull())
        qunsetenv("XDG_STATE_HOME");
    else if (stateHome.startsWith('/'))
        qputenv("XDG_STATE_HOME", QFile::encodeName(m_dir->path()) + stateHome);
    else
        qputenv("XDG_STATE_HOME", stateHome);
    QCOMPARE(LearnerRecord::userFile(), m_dir->filePath(file));
}

void TestRecord::lessonEndsAreKept_data()
{
    QTest::addColumn<QList<int>>("plays");
    QTest::addColumn<QString>("ending");
    QTest::newRow("left with Escape") << QList<int> { leftWithEscape } << QString();
    QTest::newRow("window lost") << QList<int> { windowLost } << QString();
    QTest::newRow("watched") << QList<int> { watched } << "Watched.";
    QTest::newRow("watched after leaving once")
        << QList<int> { leftWithEscape, watched } << "Watched.";
    QTest::newRow("practised") << QList<int> { watched, 3 }
                               << "Watched. Best practice: 3 of 4 by yourself.";
    QTest::newRow("none by the learner")
        << QList<int> { watched, 0 } << "Watched. Best practice: 0 of 4 by yourself.";
    QTest::newRow("best kept over a worse practice")
        << QList<int> { watched, 3, 1 } << "Watched. Best practice: 3 of 4 by yourself.";
    QTest::newRow("better practice taken")
        << QList<int> { watched, 1, 4 } << "Watched. Best practice: 4 of 4 by yourself.";
}

// What the learner did with Printer Properties ends its descriptions at once, and in a fresh
// window reading the file; the other lessons' descriptions stay as they were.
void TestRecord::lessonEndsAreKept()
{
    QFETCH(QList<int>, plays);
    QFETCH(QString, ending);
    openWindow();
    const std::optional<QString> error = reportedError([&] {
        for (int how : plays)
            play(printerProperties, how);
    });
    QVERIFY2(!error, qPrintable(error.value_or(QString())));
    QCOMPARE(this->ending(printerProperties), ending);
    QCOMPARE(QFileInfo::exists(LearnerRecord::userFile()), !ending.isEmpty());

    openWindow();
    for (const Lesson &lesson : lessons)
        QCOMPARE(this->ending(lesson), &lesson == &printerProperties ? ending : QString());
}

void TestRecord::fileIsReadOrSetAside_data()
{
    QTest::addColumn<QByteArray>("contents"); // null: a folder in the file's place
    QTest::addColumn<bool>("damaged");
    QTest::addColumn<QString>("ending"); // of Printer Properties, read from a sound file
    const auto entry = [](const char *json) {
        return QByteArray(R"({"lessons": {"printer-properties": )") + json + "}}";
    };
    QTest::newRow("not JSON") << QByteArray(R"({"lessons": {)") << true << QString();
    QTest::newRow("empty") << QByteArray("") << true << QString();
    QTest::newRow("not an object") << QByteArray("[1, 2]") << true << QString();
    QTest::newRow("lessons not an object") << QByteArray(R"({"lessons": 3})") << true << QString();
    QTest::newRow("entry not an object") << entry("true") << true << QString();
    QTest::newRow("watched not true or false")
        << entry(R"({"watched": "yes"})") << true << QString();
    QTest::newRow("best above the click steps")
        << entry(R"({"watched": true, "bestPractice": 5})") << true << QString();
    QTest::newRow("negative best") << entry(R"({"bestPractice": -1})") << true << QString();
    QTest::newRow("best not whole") << entry(R"({"bestPractice": 2.5})") << true << QString();
    QTest::newRow("best not a number") << entry(R"({"bestPractice": "4"})") << true << QString();
    QTest::newRow("far too large") << QByteArray(70000, ' ') + "{}" << true << QString();
    QTest::newRow("a folder") << QByteArray() << true << QString();

    QTest::newRow("sound") << entry(R"({"watched": true, "bestPractice": 4})") << false
                           << "Watched. Best practice: 4 of 4 by yourself.";
    QTest::newRow("watched only") << entry(R"({"watched": true})") << false << "Watched.";
    QTest::newRow("nothing recorded") << QByteArray("{}") << false << QString();
    QTest::newRow("what the program does not know")
        << QByteArray(R"({"lessons": {"printer-properties": {"watched": true, "colour": "blue"},)"
                      R"( "a-later-lesson": {"bestPractice": 99}}, "version": 7})")
        << false << "Watched.";
}

// A damaged or unreadable file is set aside under a new name, unchanged, and the tutorial starts
// afresh, saying nothing; a sound one is read, and what it holds that the program does not know
// stays in it when the program writes.
void TestRecord::fileIsReadOrSetAside()
{
    QFETCH(QByteArray, contents);
    QFETCH(bool, damaged);
    QFETCH(QString, ending);
    const QString file = LearnerRecord::userFile();
    if (contents.isNull())
        QVERIFY(QDir().mkpath(file));
    else
        write(file, contents);

    openWindow();
    QCOMPARE(this->ending(printerProperties), ending);
    const std::optional<QString> error
        = reportedError([&] { play(*lessonByName("essentials"), watched); });
    QVERIFY2(!error, qPrintable(error.value_or(QString())));
    const QStringList aside = setAsideFiles(folder());
    QCOMPARE(aside.size(), damaged ? 1 : 0);
    if (damaged && contents.isNull())
        QVERIFY(QFileInfo(QDir(folder()).filePath(aside.first())).isDir());
    else if (damaged)
        QCOMPARE(contentsOf(QDir(folder()).filePath(aside.first())), contents);

    // The record goes on in the file, from the sound file's contents or afresh.
    openWindow();
    QCOMPARE(this->ending(*lessonByName("essentials")), QStringLiteral("Watched."));
    QCOMPARE(this->ending(printerProperties), ending);
    const QByteArray written = contentsOf(file);
    if (!damaged && contents.contains("a-later-lesson")) {
        for (const char *kept : { "\"colour\"", "\"a-later-lesson\"", "\"version\"" })
            QVERIFY2(written.contains(kept), kept);
    }
}

// A second damaged file is set aside beside the first, which stays as it was.
void TestRecord::earlierSetAsideFileIsKept()
{
    const QString file = LearnerRecord::userFile();
    for (const QByteArray &contents : { QByteArray("first"), QByteArray("second") }) {
        write(file, contents);
        openWindow();
    }
    const QStringList aside = setAsideFiles(folder());
    QCOMPARE(aside.size(), 2);
    QByteArrayList kept;
    for (const QString &name : aside)
        kept.append(contentsOf(QDir(folder()).filePath(name)));
    std::sort(kept.begin(), kept.end());
    QCOMPARE(kept, (QByteArrayList { "first", "second" }));
    QVERIFY(!QFileInfo::exists(file));
}

// A state folder that cannot be made (its parent is a file, which stops root too) costs the
// record beyond the window's life and nothing else: the lesson ends as always, nothing is
// reported, and the window's descriptions still tell what was done in it.
void TestRecord::unwritableFolderCostsOnlyTheRecord()
{
    const QString blocker = m_dir->filePath(QStringLiteral("a-file"));
    write(blocker, "not a folder");
    qputenv("XDG_STATE_HOME", QFile::encodeName(blocker + QStringLiteral("/state")));
    openWindow();
    const std::optional<QString> error = reportedError([&] { play(printerProperties, watched); });
    QVERIFY2(!error, qPrintable(error.value_or(QString())));
    QVERIFY(m_form->Button1->isVisible());
    QVERIFY(m_form->findChild<QPushButton *>(QStringLiteral("TryItYourself"))->isVisible());
    QCOMPARE(ending(printerProperties), QStringLiteral("Watched."));
    QCOMPARE(contentsOf(blocker), QByteArray("not a folder"));

    openWindow();
    QCOMPARE(ending(printerProperties), QString());
}

QTEST_MAIN(TestRecord)
#include "tst_record.moc"
