/*
 * Checks which printer names may stand between the double quotes of a parameter string: each row
 * pairs a name with the exact string expected, and one function compares it with what
 * defaultPrinterParameters returns. Nothing here needs an application object, so the program runs
 * without one.
 */
#include "platform/PrinterCommand.h"

#include <QtTest>

// The printer's name as the system's printer-settings entry receives it: between double quotes,
// or not at all when quotes could not hold it.
class TestPrinterCommand : public QObject
{
    Q_OBJECT
private slots:
    void quotesTheName_data();
    void quotesTheName();
};

void TestPrinterCommand::quotesTheName_data()
{
    QTest::addColumn<QString>("printer");
    QTest::addColumn<QString>("parameters"); // empty: refused
    const QString entry = QStringLiteral("printui.dll,PrintUIEntry /y /n ");
    QTest::newRow("plain name") << "Folvane" << entry + "\"Folvane\"";
    QTest::newRow("spaces and punctuation stay inside the quotes")
        << "Folvane PDF (copy 2), A&B" << entry + "\"Folvane PDF (copy 2), A&B\"";
    // Source escaping doubles each backslash: the name is \\server\Folvane, and its inner
    // backslashes must come through unchanged.
    QTest::newRow("a shared printer's backslashes")
        << "\\\\server\\Folvane" << entry + "\"\\\\server\\Folvane\"";
    QTest::newRow("letters beyond Latin") << "Folvane Ü 打印" << entry + "\"Folvane Ü 打印\"";
    // Put in as it is, this name would close its quotes after Fol and leave /x standing outside
    // them as a switch.
    QTest::newRow("a double quote would end the name early") << "Fol\" /x \"vane"
                                                             << "";
    QTest::newRow("a trailing backslash would escape the closing quote") << "Folvane\\"
                                                                         << "";
    QTest::newRow("a line break") << "Folvane\nPDF"
                                  << "";
    QTest::newRow("a tab") << "Folvane\tPDF"
                           << "";
    QTest::newRow("no name") << ""
                             << "";
}

void TestPrinterCommand::quotesTheName()
{
    QFETCH(QString, printer);
    QFETCH(QString, parameters);
    const std::optional<std::u16string> made = defaultPrinterParameters(printer.toStdU16String());
    // A refusal has to be an empty optional; an empty string would have a value and fail here.
    QCOMPARE(made.has_value(), !parameters.isEmpty());
    if (made)
        QCOMPARE(QString::fromStdU16String(*made), parameters);
}

QTEST_APPLESS_MAIN(TestPrinterCommand)
#include "tst_printer_command.moc"
