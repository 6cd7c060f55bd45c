#include "records/grade_book_text.h"

#include <QTest>

using namespace records;

class GradeBookTextTest : public QObject {
    Q_OBJECT

private slots:
    void bytesBecomeLines_data();
    void bytesBecomeLines();
};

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

void GradeBookTextTest::bytesBecomeLines() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    QCOMPARE(gradeBookLines(bytes), lines);
}

QTEST_GUILESS_MAIN(GradeBookTextTest)
#include "tst_grade_book_text.moc"
