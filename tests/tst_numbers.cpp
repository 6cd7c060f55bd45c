/*
 * Checks the 16-bit number helpers of the quiz without a GUI: addition, subtraction and
 * multiplication that report overflow with an empty optional, a count that stops at the largest
 * value, -1/0 flags, decimal text in both directions with rounding that depends on the locale, and
 * trimming of blanks. Each arithmetic row is checked against the same operation done in int.
 */
#include "quiz/int16.h"
#include "quiz/number_text.h"

#include <QTest>

using namespace quiz;

// Lets a column hold an optional Int16, with no value meaning the text was rejected.
Q_DECLARE_METATYPE(std::optional<quiz::Int16>)

class NumbersTest : public QObject {
    Q_OBJECT

private slots:
    void checkedArithmetic_data();
    void checkedArithmetic();
    void countsStopAtTheLargestValue();
    void flags();
    void numberToTextWritesPlainDecimal();
    void textToNumber_data();
    void textToNumber();
    void textToNumberReadsTheGivenLocale();
    void trimBlanksTakesSpacesOnly();
};

void NumbersTest::checkedArithmetic_data() {
    QTest::addColumn<char>("op");
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<bool>("fits");

    // 16383 + 16384 = 32767, the largest Int16; 16384 + 16384 = 32768 no longer fits.
    QTest::newRow("add within") << '+' << 16383 << 16384 << true;
    QTest::newRow("add past max") << '+' << 16384 << 16384 << false;
    QTest::newRow("add to min") << '+' << -16384 << -16384 << true;
    QTest::newRow("add past min") << '+' << -16384 << -16385 << false;
    // -1 - 32767 = -32768 fits; -2 - 32767 = -32769 and 0 - (-32768) = 32768 do not.
    QTest::newRow("sub within") << '-' << -1 << 32767 << true;
    QTest::newRow("sub past min") << '-' << -2 << 32767 << false;
    QTest::newRow("sub past max") << '-' << 0 << -32768 << false;
    // 181 × 181 = 32761 fits; 182 × 182 = 33124 does not; likewise 2730 × 12 = 32760 against 2731
    // × 12 = 32772.
    QTest::newRow("mul 181 squared") << '*' << 181 << 181 << true;
    QTest::newRow("mul 182 squared") << '*' << 182 << 182 << false;
    QTest::newRow("mul 2730 x 12") << '*' << 2730 << 12 << true;
    QTest::newRow("mul 2731 x 12") << '*' << 2731 << 12 << false;
    QTest::newRow("mul negative") << '*' << -181 << 181 << true;
    // -32768 × -1 = 32768, one past the largest value.
    QTest::newRow("mul min x -1") << '*' << -32768 << -1 << false;
}

void NumbersTest::checkedArithmetic() {
    QFETCH(char, op);
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(bool, fits);

    const auto x = static_cast<Int16>(a);
    const auto y = static_cast<Int16>(b);
    const std::optional<Int16> result = op == '+'   ? checkedAdd(x, y)
                                        : op == '-' ? checkedSub(x, y)
                                                    : checkedMul(x, y);
    // int holds any sum, difference or product of two 16-bit values, so this is the exact result
    // to compare with.
    const int exact = op == '+' ? a + b : op == '-' ? a - b : a * b;
    QCOMPARE(result.has_value(), fits);
    if (fits)
        QCOMPARE(int{*result}, exact);
}

void NumbersTest::countsStopAtTheLargestValue() {
    Int16 count = 32766;
    QVERIFY(incrementCount(count));
    QCOMPARE(count, Int16{32767});
    // At 32767 the increment reports failure and leaves the count unchanged.
    QVERIFY(!incrementCount(count));
    QCOMPARE(count, Int16{32767});
}

void NumbersTest::flags() {
    // True is -1 and false is 0.
    QCOMPARE(toFlag(true), Int16{-1});
    QCOMPARE(toFlag(false), Int16{0});
    QVERIFY(isSet(kFlagTrue));
    QVERIFY(!isSet(kFlagFalse));
}

void NumbersTest::numberToTextWritesPlainDecimal() {
    QCOMPARE(numberToText(0), QStringLiteral("0"));
    QCOMPARE(numberToText(-5), QStringLiteral("-5"));
    QCOMPARE(numberToText(32767), QStringLiteral("32767"));
    QCOMPARE(numberToText(-32768), QStringLiteral("-32768"));
}

void NumbersTest::textToNumber_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::optional<Int16>>("expected");

    const std::optional<Int16> fails;
    QTest::newRow("plain") << "56" << std::optional<Int16>(56);
    QTest::newRow("blanks around") << "  12  " << std::optional<Int16>(12);
    QTest::newRow("leading minus") << "-5" << std::optional<Int16>(-5);
    QTest::newRow("leading plus") << "+5" << std::optional<Int16>(5);
    // Halves round to the even neighbour: 7.5 becomes 8, 6.5 becomes 6, and -2.5 becomes -2.
    QTest::newRow("half rounds up to even") << "7.5" << std::optional<Int16>(8);
    QTest::newRow("half rounds down to even") << "6.5" << std::optional<Int16>(6);
    QTest::newRow("negative half to even") << "-2.5" << std::optional<Int16>(-2);
    QTest::newRow("fraction below half") << "6.4" << std::optional<Int16>(6);
    QTest::newRow("largest") << "32767" << std::optional<Int16>(32767);
    QTest::newRow("smallest") << "-32768" << std::optional<Int16>(-32768);
    // 32767.4 rounds down into range; 32767.5 rounds to the even 32768, which is out of range.
    QTest::newRow("rounds into range") << "32767.4" << std::optional<Int16>(32767);
    QTest::newRow("rounds out of range") << "32767.5" << fails;
    QTest::newRow("too large") << "40000" << fails;
    QTest::newRow("too small") << "-32769" << fails;
    QTest::newRow("empty") << "" << fails;
    QTest::newRow("blanks only") << "   " << fails;
    QTest::newRow("letters") << "abc" << fails;
    QTest::newRow("digits then letters") << "12a" << fails;
    // Only blanks around the number are removed, so a blank between two numbers is rejected.
    QTest::newRow("two numbers") << "1 2" << fails;
}

void NumbersTest::textToNumber() {
    QFETCH(QString, text);
    QFETCH(std::optional<Int16>, expected);
    // US English is given so "." is the decimal separator whatever the machine's locale.
    QCOMPARE(quiz::textToNumber(text, QLocale(QLocale::English, QLocale::UnitedStates)), expected);
}

void NumbersTest::textToNumberReadsTheGivenLocale() {
    const QLocale german(QLocale::German, QLocale::Germany);
    // In German the comma is the decimal separator, and the same halves-to-even rounding applies.
    QCOMPARE(quiz::textToNumber(QStringLiteral("7,5"), german), std::optional<Int16>(8));
    QCOMPARE(quiz::textToNumber(QStringLiteral("6,5"), german), std::optional<Int16>(6));
}

void NumbersTest::trimBlanksTakesSpacesOnly() {
    QCOMPARE(trimBlanks(QStringLiteral("  Pat Lee  ")), QStringLiteral("Pat Lee"));
    // Blanks only give a null string.
    QCOMPARE(trimBlanks(QStringLiteral("   ")), QString());
    // Tabs are not blanks here and stay on both ends.
    QCOMPARE(trimBlanks(QStringLiteral("\tPat\t")), QStringLiteral("\tPat\t"));
}

// A QCoreApplication is enough; nothing here needs widgets.
QTEST_GUILESS_MAIN(NumbersTest)
#include "tst_numbers.moc"
