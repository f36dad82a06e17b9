/*
 * Feeds the manifest writer and the zip writer awkward input and reads the results back with
 * independent readers: Qt's XML reader for the manifest, unzip and Python's zipfile for the
 * archive. The archive is written to a temporary folder that goes away with the test, and both
 * tools have to be installed.
 */
#include "exporter/ScormPackage.h"
#include "exporter/ZipArchive.h"

#include <QCryptographicHash>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

// The package's two parts made by hand: the manifest and the zip archive, checked by the tools that
// read them (Python's zipfile, unzip) with contents that the lessons' packages do not have.
class TestScormPackage : public QObject
{
    Q_OBJECT

private slots:
    void manifestTitlesAreEscaped_data();
    void manifestTitlesAreEscaped();
    void zipArchiveReadsBack();
};

void TestScormPackage::manifestTitlesAreEscaped_data()
{
    QTest::addColumn<ScormEdition>("edition");
    QTest::newRow("1.2") << ScormEdition::Scorm12;
    QTest::newRow("2004") << ScormEdition::Scorm2004;
}

void TestScormPackage::manifestTitlesAreEscaped()
{
    QFETCH(ScormEdition, edition);
    // Holds the characters XML reserves, the sequence that ends a CDATA section and a letter
    // outside ASCII.
    const QString title = QStringLiteral("Fish & <Chips> \"to go\" 'now' ]]> Übung");
    QXmlStreamReader xml(scormManifest(edition, { QStringLiteral("essentials"), title }));
    QStringList titles;
    // atEnd() is also true after a parse error, so a malformed manifest ends the loop and shows up
    // in hasError() below.
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"title")
            titles.append(xml.readElementText());
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    // The reader has undone the escaping, so both title elements must equal the raw title.
    QCOMPARE(titles, QStringList({ title, title }));
}

void TestScormPackage::zipArchiveReadsBack()
{
    // Text that deflate shrinks, noise that it cannot (stored as it is), an empty file and a name
    // outside ASCII in a folder.
    QByteArray noise(65536, Qt::Uninitialized);
    // A fixed seed gives the same noise on each run.
    QRandomGenerator generator(28);
    // The count is in 32-bit words: 65536 bytes are 16384 of them.
    generator.fillRange(reinterpret_cast<quint32 *>(noise.data()), noise.size() / 4);
    const QList<ZipEntry> entries
        = { { QStringLiteral("imsmanifest.xml"), QByteArray("<manifest/>\n").repeated(1000) },
              { QStringLiteral("noise.bin"), noise }, { QStringLiteral("empty.txt"), {} },
              { QStringLiteral("Übung/étape 1.html"), QByteArray("<p>Schritt</p>") } };
    // Zip times count in steps of two seconds, so the even 6 reads back exactly.
    const QByteArray archive = zipArchive(entries, QDateTime(QDate(2026, 12, 18), QTime(4, 5, 6)));
    // The manifest text is 12 × 1000 = 12000 bytes; left uncompressed beside the noise it would
    // make at least 77536, well over the limit of 67536.
    QVERIFY(archive.size() < noise.size() + 2000);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("package.zip"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(archive) == archive.size());
    // Flushes the archive to disk before other programs open it.
    file.close();

    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), { QStringLiteral("-t"), path });
    QVERIFY(unzip.waitForFinished());
    QVERIFY2(unzip.exitCode() == 0, unzip.readAllStandardOutput().constData());

    // Each file's name, date and SHA-1 as Python's zipfile reads them.
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
        { QStringLiteral("-c"),
            QStringLiteral("import hashlib, sys, zipfile\n"
                           "with zipfile.ZipFile(sys.argv[1]) as z:\n"
                           "    assert z.testzip() is None\n"
                           "    for i in z.infolist():\n"
                           "        print(i.filename, i.date_time, "
                           "hashlib.sha1(z.read(i)).hexdigest(), sep='|')\n"),
            path });
    QVERIFY(python.waitForFinished());
    QVERIFY2(python.exitCode() == 0, python.readAllStandardError().constData());
    QStringList expected;
    for (const ZipEntry &entry : entries) {
        // Spelled as Python prints a tuple, without leading zeros.
        expected.append(
            QStringLiteral("%1|(2026, 12, 18, 4, 5, 6)|%2")
                .arg(entry.name,
                    QCryptographicHash::hash(entry.bytes, QCryptographicHash::Sha1).toHex()));
    }
    // The output ends with a line break, whose empty last part is skipped; the order of the
    // entries is compared too.
    QCOMPARE(QString::fromUtf8(python.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts),
        expected);
}

QTEST_GUILESS_MAIN(TestScormPackage)
#include "tst_scorm_package.moc"
