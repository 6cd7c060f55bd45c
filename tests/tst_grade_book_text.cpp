#include "records/grade_book_text.h"

#include <QTest>

using namespace records;

class GradeBookTextTest : public QObject {
    Q_OBJECT

private slots:
    void bytesBecomeLines_data();
    void bytesBecomeLines();
    void longLinesKeepOnlyTheirStart_data();
    void longLinesKeepOnlyTheirStart();
};

namespace {

struct ReadLine {
    qint64 number = 0;
    QString text;
    qint64 bytes = 0;
    bool tooLong = false;
};

// The lines of `bytes` read in pieces of `piece` bytes, as a file is read in blocks.
QList<ReadLine> readInPieces(const QByteArray& bytes, qsizetype piece) {
    QList<ReadLine> lines;
    GradeBookTextReader reader([&lines](const GradeBookTextLine& line) {
        lines.append({line.number, line.text.toString(), line.bytes, line.tooLong});
    });
    for (qsizetype at = 0; at < bytes.size(); at += piece)
        reader.read(QByteArrayView(bytes).sliced(at, std::min(piece, bytes.size() - at)));
    reader.finish();
    return lines;
}

} // namespace

void GradeBookTextTest::bytesBecomeLines_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("nothing") << QByteArray() << QStringList{};
    QTest::newRow("CR LF") << QByteArray("one\r\ntwo\r\n") << QStringList{"one", "two"};
    QTest::newRow("LF") << QByteArray("one\ntwo\n") << QStringList{"one", "two"};
    QTest::newRow("mixed, no break at the end")
        << QByteArray("one\ntwo\r\nthree") << QStringList{"one", "two", "three"};
    QTest::newRow("empty lines stay")
        << QByteArray("one\r\n\r\n\ntwo\r\n") << QStringList{"one", "", "", "two"};
    QTest::newRow("lone CR stays") << QByteArray("a\rb\r\n") << QStringList{"a\rb"};
    QTest::newRow("UTF-8 with a byte-order mark")
        << QByteArray("\xEF\xBB\xBFZo\xC3\xAB\r\n") << QStringList{QStringLiteral("Zo\u00EB")};
    QTest::newRow("8-bit") << QByteArray("Zo\xEB\r\nJos\xE9\r\n")
                           << QStringList{QStringLiteral("Zo\u00EB"), QStringLiteral("Jos\u00E9")};
    // A grade book written partly under one setting and partly under the other.
    QTest::newRow("8-bit line among UTF-8 lines")
        << QByteArray("Zo\xC3\xAB\r\nJos\xE9\r\n\xE2\x82\xAC\r\n")
        << QStringList{QStringLiteral("Zo\u00EB"), QStringLiteral("Jos\u00E9"),
                       QStringLiteral("\u20AC")};
}

// However the file is cut into blocks, at a line break, between CR and LF or inside a
// character, the lines are the same.
void GradeBookTextTest::bytesBecomeLines() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    for (const qsizetype piece : {qsizetype{1}, qsizetype{2}, qsizetype{3}, qsizetype{1} << 20}) {
        QStringList texts;
        qint64 number = 0;
        for (const ReadLine& line : readInPieces(bytes, piece)) {
            QCOMPARE(line.number, ++number);
            QVERIFY(!line.tooLong);
            texts << line.text;
        }
        QVERIFY2(
            texts == lines,
            qPrintable(QStringLiteral("pieces of %1 bytes: %2").arg(piece).arg(texts.join(u'|'))));
    }
}

void GradeBookTextTest::longLinesKeepOnlyTheirStart_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<qint64>("length"); // of the second line but for the first row
    QTest::addColumn<bool>("tooLong");
    constexpr qsizetype kLongest = kLongestGradeBookLine;
    const auto between = [](const QByteArray& line) { return "before\r\n" + line + "\r\nafter"; };
    QTest::newRow("the longest") << between(QByteArray(kLongest, 'a')) << qint64{kLongest} << false;
    QTest::newRow("one byte more")
        << between(QByteArray(kLongest + 1, 'a')) << qint64{kLongest + 1} << true;
    QTest::newRow("a byte-order mark does not count")
        << "\xEF\xBB\xBF" + QByteArray(kLongest, 'a') + "\r\nafter" << qint64{kLongest} << false;
    QTest::newRow("50 MB") << between(QByteArray(50 << 20, 'x')) << qint64{50 << 20} << true;
    QTest::newRow("long UTF-8") << between(QByteArray(kLongest, 'a').replace('a', "\xC3\xAB"))
                                << qint64{2 * kLongest} << true;
}

// A line longer than the longest is reported with its length, and only its start is kept
// and decoded, never half a character; the lines around it are read as ever.
void GradeBookTextTest::longLinesKeepOnlyTheirStart() {
    QFETCH(QByteArray, bytes);
    QFETCH(qint64, length);
    QFETCH(bool, tooLong);
    for (const qsizetype piece : {qsizetype{4096}, qsizetype{1} << 20}) {
        const QList<ReadLine> lines = readInPieces(bytes, piece);
        const ReadLine& long_ = lines.at(lines.size() - 2);
        QCOMPARE(long_.bytes, length);
        QCOMPARE(long_.tooLong, tooLong);
        if (tooLong) {
            QVERIFY(!long_.text.isEmpty() && long_.text.size() <= 1024);
            QVERIFY(!long_.text.contains(QChar::ReplacementCharacter));
            QCOMPARE(long_.text, QString(long_.text.size(), long_.text.front()));
        } else {
            QCOMPARE(long_.text, QString(kLongestGradeBookLine, u'a'));
        }
        QCOMPARE(lines.constLast().text, QStringLiteral("after"));
        QCOMPARE(lines.constLast().number, lines.size());
    }
}

QTEST_GUILESS_MAIN(GradeBookTextTest)
#include "tst_grade_book_text.moc"
