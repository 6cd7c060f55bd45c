#include "draw_in_range.h"
#include "random_source.h"
#include "scripted_random.h"

#include <QSet>
#include <QTest>
#include <array>
#include <map>

using namespace quiz;

namespace {
ClockRandomSource stoppedClockSource() {
    return ClockRandomSource(&test_support::stoppedClock);
}
} // namespace

class RandomSourceTest : public QObject {
    Q_OBJECT

private slots:
    void reseedWithAnUnchangedClockNeverReplays();
    void reseedWithAnUnchangedClockGivesFreshOperations();
    void valuesAreUniformInUnitInterval();
    void drawInRangeCoversTheRangeEvenly_data();
    void drawInRangeCoversTheRangeEvenly();
    void drawInRangeStaysInsideAtTheEdges();
};

void RandomSourceTest::reseedWithAnUnchangedClockNeverReplays() {
    auto random = stoppedClockSource();
    QSet<QString> runs;
    constexpr int kReseeds = 2000;
    for (int i = 0; i < kReseeds; ++i) {
        random.reseedFromClock();
        QString run;
        for (int draw = 0; draw < 3; ++draw)
            run += QString::number(random.next(), 'g', 9) + u' ';
        runs.insert(run);
    }
    QCOMPARE(runs.size(), kReseeds);
}

// The operation choice reseeds before each of its draws within one clock tick; the
// draws must still cover all four operations.
void RandomSourceTest::reseedWithAnUnchangedClockGivesFreshOperations() {
    auto random = stoppedClockSource();
    std::array<int, 4> seen{};
    for (int i = 0; i < 400; ++i) {
        random.reseedFromClock();
        ++seen[static_cast<std::size_t>(4.0f * random.next())];
    }
    for (int count : seen)
        QVERIFY2(count > 60, qPrintable(QString::number(count)));
}

void RandomSourceTest::valuesAreUniformInUnitInterval() {
    auto random = stoppedClockSource();
    random.reseedFromClock();
    constexpr int kBuckets = 20;
    constexpr int kDraws = 200'000;
    std::array<int, kBuckets> counts{};
    for (int i = 0; i < kDraws; ++i) {
        const float r = random.next();
        QVERIFY(r >= 0.0f && r < 1.0f);
        ++counts[static_cast<std::size_t>(r * kBuckets)];
    }
    // Each bucket expects 10,000 draws; its standard deviation is under 100.
    for (int count : counts)
        QVERIFY2(qAbs(count - kDraws / kBuckets) < 500, qPrintable(QString::number(count)));
}

void RandomSourceTest::drawInRangeCoversTheRangeEvenly_data() {
    QTest::addColumn<int>("low");
    QTest::addColumn<int>("high");
    QTest::newRow("default operands") << 2 << 8;
    QTest::newRow("negatives at limit 5") << -5 << 5;
    QTest::newRow("times-table factors") << 1 << 12;
}

void RandomSourceTest::drawInRangeCoversTheRangeEvenly() {
    QFETCH(int, low);
    QFETCH(int, high);
    auto random = stoppedClockSource();
    random.reseedFromClock();
    std::map<int, int> counts;
    constexpr int kDraws = 100'000;
    for (int i = 0; i < kDraws; ++i)
        ++counts[DrawInRange(random, static_cast<Int16>(low), static_cast<Int16>(high))];
    QCOMPARE(counts.begin()->first, low);
    QCOMPARE(counts.rbegin()->first, high);
    QCOMPARE(static_cast<int>(counts.size()), high - low + 1);
    const double expected = double(kDraws) / (high - low + 1);
    for (const auto& [value, count] : counts)
        QVERIFY2(qAbs(count - expected) < expected * 0.05, qPrintable(QString::number(value)));
}

void RandomSourceTest::drawInRangeStaysInsideAtTheEdges() {
    // The largest value below 1 and 0 itself, over the widest range a limit allows.
    test_support::ScriptedRandom random({0.99999994f, 0.0f});
    QCOMPARE(DrawInRange(random, -32767, 32767), Int16{32767});
    QCOMPARE(DrawInRange(random, -32767, 32767), Int16{-32767});
    QCOMPARE(DrawInRange(random, 2, 5), Int16{5});
    QCOMPARE(DrawInRange(random, 2, 5), Int16{2});
}

QTEST_GUILESS_MAIN(RandomSourceTest)
#include "tst_random_source.moc"
