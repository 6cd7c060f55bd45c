/*
 * Checks ClockTextReader, which reads a locale's short date and long time texts back into a QDate
 * and a QTime. Fixed strings of a few locales must read to 9 March 2024 at 16:05:12. Every locale
 * must read back what shortDateText and longTimeText write for it, which ties the reader to the
 * writer. Texts of the wrong locale, impossible values, trailing text or nothing must give invalid
 * results.
 */
#include "records/clock_text.h"
#include "records/clock_text_reader.h"

#include <QTest>

using namespace records;

class ClockTextReaderTest : public QObject {
    Q_OBJECT

private slots:
    void readsTheFormsOfSomeLocales_data();
    void readsTheFormsOfSomeLocales();
    void everyLocaleReadsBackWhatItWrites();
    void otherFormsDoNotRead_data();
    void otherFormsDoNotRead();
};

void ClockTextReaderTest::readsTheFormsOfSomeLocales_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("time");

    QTest::newRow("United States") << "en_US"
                                   << "3/9/2024"
                                   << "4:05:12 PM";
    QTest::newRow("Germany") << "de_DE"
                             << "09.03.2024"
                             << "16:05:12";
    QTest::newRow("Bulgarian") << "bg_BG"
                               << "9.03.2024 \u0433."
                               << "16:05:12 \u0447.";
    QTest::newRow("Korean") << "ko_KR"
                            << "2024. 3. 9."
                            << "\uC624\uD6C4 4\uC2DC 5\uBD84 12\uCD08";
    QTest::newRow("Canadian French") << "fr_CA"
                                     << "2024-03-09"
                                     << "16 h 05 min 12 s";
    // The C locale writes the month as a short name, so the reader must match month names as well
    // as numbers.
    QTest::newRow("C") << "C"
                       << "9 Mar 2024"
                       << "16:05:12";
}

void ClockTextReaderTest::readsTheFormsOfSomeLocales() {
    QFETCH(QString, locale);
    QFETCH(QString, date);
    QFETCH(QString, time);
    // One reader per locale serves both reads.
    ClockTextReader reader{QLocale(locale)};
    QCOMPARE(reader.readShortDate(date), QDate(2024, 3, 9));
    QCOMPARE(reader.readLongTime(time), QTime(16, 5, 12));
}

// The writer's forms of every locale, read back by the same locale's reader: noon and
// midnight catch twelve-hour slips, single digits catch padding slips.
void ClockTextReaderTest::everyLocaleReadsBackWhatItWrites() {
    // 1 January 2000 has single-digit day and month; 31 December 2099 has two digits in both.
    const QList<QDate> dates{QDate(2024, 3, 9), QDate(2000, 1, 1), QDate(2099, 12, 31)};
    // 0:05:09 and 12:59:59 sit at the edges of the twelve-hour hour, where 0 must read back as 12
    // AM and 12 as PM.
    const QList<QTime> times{QTime(0, 0, 0),    QTime(0, 5, 9),   QTime(12, 0, 0),
                             QTime(12, 59, 59), QTime(16, 5, 12), QTime(23, 59, 59)};
    const auto locales =
        QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
    QVERIFY(locales.size() > 100);
    for (const QLocale& locale : locales) {
        ClockTextReader reader(locale);
        for (const QDate& date : dates) {
            const QString text = shortDateText(date, locale);
            // A failure message names the locale and the text that did not read back.
            QVERIFY2(reader.readShortDate(text) == date, qPrintable(locale.name() + ' ' + text));
        }
        for (const QTime& time : times) {
            const QString text = longTimeText(time, locale);
            QVERIFY2(reader.readLongTime(text) == time, qPrintable(locale.name() + ' ' + text));
        }
    }
}

void ClockTextReaderTest::otherFormsDoNotRead_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("time");
    // Dots where en_US expects slashes, and a 24-hour time with no AM or PM, must not read.
    QTest::newRow("German in the United States") << "en_US"
                                                 << "09.03.2024"
                                                 << "16:05:12";
    // Slashes and a PM marker, neither of which the German forms use, must not read.
    QTest::newRow("United States in Germany") << "de_DE"
                                              << "3/9/2024"
                                              << "4:05:12 PM";
    // February 2024 has 29 days, and 13 is beyond a twelve-hour clock, so both fields fail even
    // though the form fits.
    QTest::newRow("impossible values") << "en_US"
                                       << "2/30/2024"
                                       << "13:05:12 PM";
    // The reader must use up the whole text; one extra character or word after a valid date or
    // time makes it fail.
    QTest::newRow("trailing text") << "de_DE"
                                   << "09.03.2024x"
                                   << "16:05:12 Uhr";
    QTest::newRow("empty") << "en_US"
                           << ""
                           << "";
}

void ClockTextReaderTest::otherFormsDoNotRead() {
    QFETCH(QString, locale);
    QFETCH(QString, date);
    QFETCH(QString, time);
    ClockTextReader reader{QLocale(locale)};
    // An invalid QDate or QTime is the reader's only sign of failure.
    QVERIFY(!reader.readShortDate(date).isValid());
    QVERIFY(!reader.readLongTime(time).isValid());
}

QTEST_GUILESS_MAIN(ClockTextReaderTest)
#include "tst_clock_text_reader.moc"
