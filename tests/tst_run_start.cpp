#include "facts/run_start.h"

#include <QTest>

// A run's start as a number and back: the day and the time of day as written, before 1970
// as after it, where the number is negative.
class RunStartTest : public QObject {
    Q_OBJECT

private slots:
    void dayAndTimeComeBack_data();
    void dayAndTimeComeBack();
};

void RunStartTest::dayAndTimeComeBack_data() {
    QTest::addColumn<QDate>("day");
    QTest::addColumn<QTime>("time");

    QTest::newRow("a school day") << QDate(2024, 9, 2) << QTime(15, 30, 0);
    QTest::newRow("the first moment of 1970") << QDate(1970, 1, 1) << QTime(0, 0);
    QTest::newRow("the last moment before 1970") << QDate(1969, 12, 31) << QTime(23, 59, 59, 999);
    QTest::newRow("an afternoon before 1970") << QDate(1969, 12, 31) << QTime(15, 30, 0);
    QTest::newRow("midnight before 1970") << QDate(1969, 7, 20) << QTime(0, 0);
    QTest::newRow("long ago") << QDate(1901, 3, 1) << QTime(8, 5, 12);
}

void RunStartTest::dayAndTimeComeBack() {
    QFETCH(QDate, day);
    QFETCH(QTime, time);
    const qint64 start = facts::runStartAt(day, time);
    QCOMPARE(facts::runStartDay(start), day);
    QCOMPARE(facts::runStartTimeOfDay(start), time);
    // Numbers keep the order of the times they stand for, across 1970 too.
    QVERIFY(facts::runStartAt(day, time) < facts::runStartAt(day.addDays(1), QTime(0, 0)));
    QVERIFY(facts::runStartAt(day.addDays(-1), QTime(23, 59, 59, 999)) < start);
}

QTEST_GUILESS_MAIN(RunStartTest)
#include "tst_run_start.moc"
