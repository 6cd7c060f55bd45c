#include "quiz/mixed_problem_generator.h"
#include "quiz/product_pairs.h"
#include "quiz/random_source.h"
#include "tests/support/scripted_random.h"

#include <QTest>
#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

using namespace quiz;

Q_DECLARE_METATYPE(quiz::Operation)

namespace {

bool fits(int a, int b) {
    return checkedMul(static_cast<Int16>(a), static_cast<Int16>(b)).has_value();
}

// Sign and bit length: 0, then 1, 2..3, 4..7, ... on either side.
int magnitudeClass(int value) {
    int bits = 0;
    for (int magnitude = std::abs(value); magnitude != 0; magnitude >>= 1)
        ++bits;
    return value < 0 ? -bits : bits;
}

} // namespace

class ProductPairsTest : public QObject {
    Q_OBJECT

private slots:
    void namesEveryFittingPairExactlyOnce_data();
    void namesEveryFittingPairExactlyOnce();
    void drawsIndicesFromEdgeToEdge_data();
    void drawsIndicesFromEdgeToEdge();
    void largeLimitProductsAreUniformAmongPairsMeetingEveryRule_data();
    void largeLimitProductsAreUniformAmongPairsMeetingEveryRule();
};

void ProductPairsTest::namesEveryFittingPairExactlyOnce_data() {
    QTest::addColumn<int>("low");
    QTest::addColumn<int>("high");
    for (int limit : {182, 1000, 32767}) {
        QTest::addRow("2..%d", limit) << 2 << limit;
        QTest::addRow("-%d..%d", limit, limit) << -limit << limit;
    }
}

// Checked against checkedMul alone: the pairs named are distinct, in range, fit, and for
// each first operand run through every partner whose product fits.
void ProductPairsTest::namesEveryFittingPairExactlyOnce() {
    QFETCH(int, low);
    QFETCH(int, high);
    const ProductPairs pairs(static_cast<Int16>(low), static_cast<Int16>(high));

    // A fitting pair has an operand within -181..181; that operand, its place and the other
    // operand make a key small enough for a bitmap of the pairs seen.
    constexpr int kSmall = 181;
    constexpr std::size_t kPerPlace = (2 * kSmall + 1) * std::size_t{65536};
    std::vector<bool> seen(2 * kPerPlace);
    std::vector<int> partners(65536, 0);
    std::vector<int> lowestPartner(65536, INT_MAX);
    std::vector<int> highestPartner(65536, INT_MIN);
    for (std::uint32_t index = 0; index < pairs.indexCount(); ++index) {
        const auto pair = pairs.pairAt(index);
        if (!pair)
            continue;
        const auto [a, b] = *pair;
        if (a < low || a > high || b < low || b > high || !fits(a, b))
            QFAIL(qPrintable(QStringLiteral("%1 names %2, %3").arg(index).arg(a).arg(b)));
        const bool firstSmall = std::abs(a) <= kSmall;
        const int small = firstSmall ? a : b;
        const int other = firstSmall ? b : a;
        const std::size_t key = (firstSmall ? 0 : kPerPlace) +
                                static_cast<std::size_t>(small + kSmall) * 65536 +
                                static_cast<std::size_t>(other + 32768);
        if (seen[key])
            QFAIL(qPrintable(QStringLiteral("%1, %2 named twice").arg(a).arg(b)));
        seen[key] = true;
        const auto slot = static_cast<std::size_t>(a + 32768);
        ++partners[slot];
        lowestPartner[slot] = std::min<int>(lowestPartner[slot], b);
        highestPartner[slot] = std::max<int>(highestPartner[slot], b);
    }

    // For a fixed first operand the fitting partners are one run of consecutive values:
    // distinct partners as many as the run is long fill it, and it cannot be extended.
    const auto outside = [&](int a, int b) { return b < low || b > high || !fits(a, b); };
    const int nearestZero = low > 0 ? low : 0;
    for (int a = low; a <= high; ++a) {
        const auto slot = static_cast<std::size_t>(a + 32768);
        if (partners[slot] == 0) {
            QVERIFY2(!fits(a, nearestZero), qPrintable(QString::number(a)));
            continue;
        }
        const int first = lowestPartner[slot];
        const int last = highestPartner[slot];
        QCOMPARE(partners[slot], last - first + 1);
        QVERIFY2(outside(a, first - 1) && outside(a, last + 1), qPrintable(QString::number(a)));
    }
}

void ProductPairsTest::drawsIndicesFromEdgeToEdge_data() {
    QTest::addColumn<float>("coarse");
    QTest::addColumn<float>("fine");
    QTest::addColumn<double>("fraction"); // of the index count
    const float belowOne = 0.99999994f;
    QTest::newRow("both zero") << 0.0f << 0.0f << 0.0;
    QTest::newRow("half") << 0.5f << 0.0f << 0.5;
    QTest::newRow("the fine value refines the coarse one") << 0.5f << belowOne << 0.5 + 0x1p-24;
    QTest::newRow("both below one") << belowOne << belowOne << 1.0;
}

void ProductPairsTest::drawsIndicesFromEdgeToEdge() {
    QFETCH(float, coarse);
    QFETCH(float, fine);
    QFETCH(double, fraction);
    const ProductPairs pairs(-32767, 32767);
    test_support::ScriptedRandom random({coarse, fine});
    const std::uint32_t count = pairs.indexCount();
    const auto expected = std::min(static_cast<std::uint32_t>(fraction * count), count - 1);
    QCOMPARE(pairs.drawIndex(random), expected);
}

void ProductPairsTest::largeLimitProductsAreUniformAmongPairsMeetingEveryRule_data() {
    QTest::addColumn<Operation>("op");
    QTest::addColumn<int>("low");
    QTest::addColumn<int>("lastFirst");
    QTest::addColumn<int>("lastSecond");
    QTest::newRow("multiplication 2..1000") << Operation::Multiplication << 2 << 2 << 5;
    QTest::newRow("multiplication -1000..1000") << Operation::Multiplication << -1000 << 0 << 1;
    QTest::newRow("division -1000..1000") << Operation::Division << -1000 << -7 << 3;
}

// Compares the drawn pairs with the exact counts of every pair that meets the rules, by
// the sign and size of each operand: a chi-square far beyond chance fails. The clock is
// stopped, so the draws are the same in every run.
void ProductPairsTest::largeLimitProductsAreUniformAmongPairsMeetingEveryRule() {
    QFETCH(Operation, op);
    QFETCH(int, low);
    QFETCH(int, lastFirst);
    QFETCH(int, lastSecond);
    constexpr int kHigh = 1000;
    const bool negatives = low < 0;
    const QString entry = QStringLiteral("Label1");

    // Cells by the class of each operand; operands within -1000..1000 have 21 classes.
    constexpr int kClasses = 21;
    const auto cellOf = [](int a, int b) {
        return (magnitudeClass(a) + kClasses / 2) * kClasses + magnitudeClass(b) + kClasses / 2;
    };
    std::vector<double> expected(kClasses * kClasses, 0.0);
    double meeting = 0;
    for (int a = low; a <= kHigh; ++a)
        for (int b = low; b <= kHigh; ++b)
            if (a != lastFirst && b != lastSecond && fits(a, b) &&
                !(op == Operation::Division && b == 0)) {
                ++expected[static_cast<std::size_t>(cellOf(a, b))];
                ++meeting;
            }

    ClockRandomSource random(&test_support::stoppedClock);
    constexpr int kDraws = 50'000;
    std::vector<int> observed(kClasses * kClasses, 0);
    for (int i = 0; i < kDraws; ++i) {
        const MixedDraw draw = drawMixedProblem(random, op, {static_cast<Int16>(low), kHigh},
                                                static_cast<Int16>(lastFirst),
                                                static_cast<Int16>(lastSecond), entry, negatives);
        const auto cell = static_cast<std::size_t>(cellOf(draw.first, draw.second));
        QVERIFY2(expected[cell] > 0 && draw.first != lastFirst && draw.second != lastSecond,
                 qPrintable(draw.problem.text));
        ++observed[cell];
    }

    // Cells expecting fewer than 5 draws are pooled into one.
    double chiSquare = 0;
    double pooledExpected = 0;
    int pooledObserved = 0;
    int cells = 0;
    for (std::size_t cell = 0; cell < expected.size(); ++cell) {
        if (expected[cell] == 0)
            continue;
        const double wanted = expected[cell] / meeting * kDraws;
        const int seen = observed[cell];
        if (wanted < 5) {
            pooledExpected += wanted;
            pooledObserved += seen;
            continue;
        }
        chiSquare += (seen - wanted) * (seen - wanted) / wanted;
        ++cells;
    }
    if (pooledExpected > 0) {
        chiSquare += (pooledObserved - pooledExpected) * (pooledObserved - pooledExpected) /
                     std::max(pooledExpected, 1.0);
        ++cells;
    }
    // Far beyond the 1-in-a-million level for these degrees of freedom.
    const int freedom = cells - 1;
    const double bound = freedom + 7.0 * std::sqrt(2.0 * freedom);
    QVERIFY2(chiSquare < bound,
             qPrintable(QStringLiteral("chi-square %1 with %2 degrees of freedom")
                            .arg(chiSquare)
                            .arg(freedom)));
}

QTEST_GUILESS_MAIN(ProductPairsTest)
#include "tst_product_pairs.moc"
