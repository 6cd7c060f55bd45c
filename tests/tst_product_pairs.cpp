#include "mixed_problem_generator.h"
#include "product_pairs.h"
#include "random_source.h"
#include "scripted_random.h"

#include <QTest>
#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

using namespace quiz;

Q_DECLARE_METATYPE(quiz::Operation)

namespace {

bool fits(int a, int b) {
    return checkedMul(static_cast<Int16>(a), static_cast<Int16>(b)).has_value();
}

std::uint32_t encode(int a, int b) {
    return static_cast<std::uint32_t>(a + 32768) << 16 | static_cast<std::uint32_t>(b + 32768);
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

    std::vector<std::uint32_t> named;
    for (std::uint32_t index = 0; index < pairs.indexCount(); ++index) {
        const auto pair = pairs.pairAt(index);
        if (!pair)
            continue;
        const auto [a, b] = *pair;
        if (a < low || a > high || b < low || b > high || !fits(a, b))
            QFAIL(qPrintable(QStringLiteral("%1 names %2, %3").arg(index).arg(a).arg(b)));
        named.push_back(encode(a, b));
    }
    std::sort(named.begin(), named.end());
    QVERIFY(std::adjacent_find(named.begin(), named.end()) == named.end());

    // For a fixed first operand the fitting partners are one run of consecutive values.
    const auto outside = [&](int a, int b) { return b < low || b > high || !fits(a, b); };
    const int nearestZero = low > 0 ? low : 0;
    auto it = named.begin();
    for (int a = low; a <= high; ++a) {
        const auto runEnd = std::find_if(it, named.end(), [&](std::uint32_t p) {
            return static_cast<int>(p >> 16) - 32768 != a;
        });
        if (it == runEnd) {
            QVERIFY2(!fits(a, nearestZero), qPrintable(QString::number(a)));
            continue;
        }
        const int first = static_cast<int>(*it & 0xFFFF) - 32768;
        const int last = static_cast<int>(*(runEnd - 1) & 0xFFFF) - 32768;
        QCOMPARE(runEnd - it, last - first + 1);
        QVERIFY2(outside(a, first - 1) && outside(a, last + 1), qPrintable(QString::number(a)));
        it = runEnd;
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

    std::map<std::pair<int, int>, double> expected;
    double meeting = 0;
    for (int a = low; a <= kHigh; ++a)
        for (int b = low; b <= kHigh; ++b)
            if (a != lastFirst && b != lastSecond && fits(a, b) &&
                !(op == Operation::Division && b == 0)) {
                ++expected[{magnitudeClass(a), magnitudeClass(b)}];
                ++meeting;
            }

    ClockRandomSource random(&test_support::stoppedClock);
    constexpr int kDraws = 100'000;
    std::map<std::pair<int, int>, int> observed;
    for (int i = 0; i < kDraws; ++i) {
        const MixedDraw draw = drawMixedProblem(random, op, {static_cast<Int16>(low), kHigh},
                                                static_cast<Int16>(lastFirst),
                                                static_cast<Int16>(lastSecond), entry, negatives);
        const std::pair cell(magnitudeClass(draw.first), magnitudeClass(draw.second));
        QVERIFY2(expected.contains(cell) && draw.first != lastFirst && draw.second != lastSecond,
                 qPrintable(draw.problem.text));
        ++observed[cell];
    }

    // Cells expecting fewer than 5 draws are pooled into one.
    double chiSquare = 0;
    double pooledExpected = 0;
    int pooledObserved = 0;
    int cells = 0;
    for (const auto& [cell, pairs] : expected) {
        const double wanted = pairs / meeting * kDraws;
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
