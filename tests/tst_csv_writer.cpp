/*
 * Checks how report::CsvWriter spells cells and rows. textCell quotes a text that holds a comma, a
 * quote or a line break, or has blanks at either end, and doubles any inner quote. When the first
 * character after any leading blanks, tabs, CR, LF or no-break spaces is =, +, - or @, it adds an
 * apostrophe inside quotes. Cells are joined by commas, each row ends in CR LF, and text goes out
 * as UTF-8. Invalid dates and times become empty cells.
 */
#include "report/csv_writer.h"

#include <QTest>
#include <limits>

using namespace report;

class CsvWriterTest : public QObject {
    Q_OBJECT

private slots:
    void textCells_data();
    void textCells();
    void numbersDatesAndTimes();
};

void CsvWriterTest::textCells_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("cell");

    QTest::newRow("plain") << "Pat" << QByteArray("Pat");
    QTest::newRow("empty") << "" << QByteArray("");
    QTest::newRow("equals inside") << "Pat = 1" << QByteArray("Pat = 1");
    // What a spreadsheet would take for a formula is a text that shows as written.
    QTest::newRow("equals") << "=HYPERLINK(\"http://x\",\"Click\")"
                            << QByteArray("\"'=HYPERLINK(\"\"http://x\"\",\"\"Click\"\")\"");
    // Each guarded text is quoted as well as prefixed, so the apostrophe stays inside the cell.
    QTest::newRow("plus") << "+1+2" << QByteArray("\"'+1+2\"");
    QTest::newRow("minus") << "-3+4" << QByteArray("\"'-3+4\"");
    QTest::newRow("at") << "@SUM(A1:A2)" << QByteArray("\"'@SUM(A1:A2)\"");
    QTest::newRow("tab") << "\t=1" << QByteArray("\"'\t=1\"");
    QTest::newRow("carriage return") << "\r=1" << QByteArray("\"'\r=1\"");
    // A spreadsheet may trim the blanks before it looks.
    QTest::newRow("blanks, then equals") << "  =1+2" << QByteArray("\"'  =1+2\"");
    QTest::newRow("no-break space, then minus")
        << QStringLiteral("\u00A0-3+4") << QByteArray("\"'\xC2\xA0-3+4\"");
    QTest::newRow("line break, then at") << "\n@SUM(A1)" << QByteArray("\"'\n@SUM(A1)\"");
    // A comma alone forces quotes but no apostrophe, since the text does not start like a formula.
    QTest::newRow("comma") << "Lee, Jo" << QByteArray("\"Lee, Jo\"");
    QTest::newRow("quotes") << "Jo \"JJ\"" << QByteArray("\"Jo \"\"JJ\"\"\"");
    QTest::newRow("blanks at the start") << "  Add" << QByteArray("\"  Add\"");
    QTest::newRow("blank at the end") << "Pat " << QByteArray("\"Pat \"");
    QTest::newRow("line break") << "a\nb" << QByteArray("\"a\nb\"");
    // Text beyond ASCII alone needs no quotes.
    QTest::newRow("beyond ASCII") << QStringLiteral("Zo\u00EB") << QByteArray("Zo\xC3\xAB");
    QTest::newRow("beyond ASCII, guarded")
        << QStringLiteral("-Zo\u00EB") << QByteArray("\"'-Zo\xC3\xAB\"");
}

// Each text alone, and as the middle of three cells, of a row that ends in CR LF.
void CsvWriterTest::textCells() {
    QFETCH(QString, text);
    QFETCH(QByteArray, cell);
    // The cell alone must match the same cell written between two neighbours in a row.
    QCOMPARE(CsvWriter::textCell(text), cell);
    CsvWriter csv;
    csv.addNumber(1);
    csv.addText(text);
    csv.addText(QStringLiteral("end"));
    csv.endRow();
    QCOMPARE(csv.written().toByteArray(), "1," + cell + ",end\r\n");
}

void CsvWriterTest::numbersDatesAndTimes() {
    CsvWriter csv;
    csv.addNumber(-5);
    csv.addNumber(0);
    // The smallest qint64 has no positive counterpart, and it must still be written digit for
    // digit.
    csv.addNumber(std::numeric_limits<qint64>::min());
    csv.addDate(QDate(2024, 3, 9));
    // A year below 1000 is padded to four digits. A default QDate or QTime is invalid and gives an
    // empty cell, so the first row ends in ",\r\n".
    csv.addDate(QDate(987, 12, 31));
    csv.addDate(QDate());
    csv.addTime(QTime(16, 5, 12));
    csv.addTime(QTime(0, 0, 0));
    csv.addTime(QTime());
    csv.endRow();
    csv.addText(QStringLiteral("next"));
    csv.endRow();
    QCOMPARE(csv.written().toByteArray(),
             QByteArray("-5,0,-9223372036854775808,2024-03-09,0987-12-31,,16:05:12,00:00:00,\r\n"
                        "next\r\n"));
    // Clearing drops everything written so far, the finished rows included.
    csv.clearWritten();
    QVERIFY(csv.written().isEmpty());
}

QTEST_GUILESS_MAIN(CsvWriterTest)
#include "tst_csv_writer.moc"
