/*
 * Checks the date and time texts made by shortDateText and longTimeText. A few locales are
 * compared with exact strings. Then every locale Qt knows, taken from QLocale::matchingLocales, is
 * swept to check two things: the long time form loses its zone and nothing else, and the short
 * date form always has a four-digit year. The sweeps need no new rows when the locale list grows.
 */
#include "records/clock_text.h"

#include <QTest>

using namespace records;

class ClockTextTest : public QObject {
    Q_OBJECT

private slots:
    void formsOfSomeLocales_data();
    void formsOfSomeLocales();
    void everyLocaleDropsTheZoneWhole();
    void everyLocaleWritesFourDigitYears();
};

// Each row is 9 March 2024 at 16:05:12; day and month differ and are single digits, so their order
// and any padding show, as "3/9/2024" against "09.03.2024".
void ClockTextTest::formsOfSomeLocales_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("time");

    // 16:05 in a twelve-hour locale must come out as 4:05:12 PM.
    QTest::newRow("United States") << "en_US"
                                   << "3/9/2024"
                                   << "4:05:12 PM";
    QTest::newRow("Germany") << "de_DE"
                             << "09.03.2024"
                             << "16:05:12";
    // Zones in brackets, after a comma, before the time and after a quoted unit.
    QTest::newRow("Catalan") << "ca_ES"
                             << "9/3/2024"
                             << "16:05:12";
    QTest::newRow("Belarusian") << "be_BY"
                                << "9.03.2024"
                                << "16:05:12";
    // The suffixes after the date and the time stay; only the zone is taken away.
    QTest::newRow("Bulgarian") << "bg_BG"
                               << "9.03.2024 \u0433."
                               << "16:05:12 \u0447.";
    QTest::newRow("Korean") << "ko_KR"
                            << "2024. 3. 9."
                            << "\uC624\uD6C4 4\uC2DC 5\uBD84 12\uCD08";
    QTest::newRow("Canadian French") << "fr_CA"
                                     << "2024-03-09"
                                     << "16 h 05 min 12 s";
}

void ClockTextTest::formsOfSomeLocales() {
    QFETCH(QString, locale);
    QFETCH(QString, date);
    QFETCH(QString, time);
    // Each test builds its QLocale from the row's name.
    QCOMPARE(shortDateText(QDate(2024, 3, 9), QLocale(locale)), date);
    QCOMPARE(longTimeText(QTime(16, 5, 12), QLocale(locale)), time);
}

void ClockTextTest::everyLocaleDropsTheZoneWhole() {
    const QTime time(16, 5, 12);
    const auto locales =
        QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
    QVERIFY(locales.size() > 100);
    for (const QLocale& locale : locales) {
        const QString format = longTimeFormat(locale);
        const QString text = longTimeText(time, locale);
        const QString where = locale.name() + QStringLiteral(": ") + text;
        // Each locale must write some zone text for this time, so that its absence below is a real
        // check.
        QVERIFY2(!locale.toString(time, QStringLiteral("t")).isEmpty(), qPrintable(where));
        QVERIFY2(!text.contains(locale.toString(time, QStringLiteral("t"))), qPrintable(where));
        // Taking out the zone must leave no stray space, comma or empty bracket pair at either end
        // or in between.
        QVERIFY2(text == text.trimmed(), qPrintable(where));
        for (const QChar c : {u',', u'(', u')', u'[', u']'}) {
            QVERIFY2(!text.startsWith(c) && !text.endsWith(c), qPrintable(where));
        }
        QVERIFY2(!text.contains(QStringLiteral("()")) && !text.contains(QStringLiteral("[]")),
                 qPrintable(where));
        // The seconds are still there, and nothing but the zone went.
        QVERIFY2(format.contains(QStringLiteral("ss")) || format.contains(u's'), qPrintable(where));
        // The seconds are looked for as this locale writes the number 12, so locales with other
        // digits pass too.
        QVERIFY2(text.contains(locale.toString(12)), qPrintable(where));
        // The full long form with its zone must be longer, so something really was dropped.
        const QString withZone = locale.toString(time, locale.timeFormat(QLocale::LongFormat));
        QVERIFY2(withZone.size() > text.size(), qPrintable(where));
    }
}

void ClockTextTest::everyLocaleWritesFourDigitYears() {
    const auto locales =
        QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
    // The locale is copied, not taken by reference, because its number options are changed below.
    for (QLocale locale : locales) {
        const QString format = shortDateFormat(locale);
        QVERIFY2(format.contains(QStringLiteral("yyyy")), qPrintable(locale.name() + format));
        // Without this, a locale such as en_US writes 2024 as "2,024", which no date text
        // contains.
        locale.setNumberOptions(QLocale::OmitGroupSeparator);
        const QString text = shortDateText(QDate(2024, 3, 9), locale);
        QVERIFY2(text.contains(locale.toString(2024)), qPrintable(locale.name() + text));
    }
}

QTEST_GUILESS_MAIN(ClockTextTest)
#include "tst_clock_text.moc"
