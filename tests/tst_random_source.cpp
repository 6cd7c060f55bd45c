/*
 * Checks ClockRandomSource and DrawInRange. Reseeding from a clock that never moves must still
 * give new sequences. next() must stay in [0, 1) and spread evenly. DrawInRange must reach both
 * ends of its range in even shares. Distinct clock readings, and the real clock read at two
 * moments, must give distinct draws. Most tests use a source on the stopped test clock, so their
 * results do not depend on when they run, and each reseeds before drawing.
 */
#include "quiz/draw_in_range.h"
#include "quiz/random_source.h"
#include "tests/support/scripted_random.h"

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
    void differentClockReadingsGiveDifferentDraws_data();
    void differentClockReadingsGiveDifferentDraws();
    void theRealClockMoves();
    void theDefaultClockIsTheRealOne();
};

// The clock reading is the same at every reseed, so 2000 distinct three-draw runs show that a
// reseed changes the state even when the reading repeats. Nine significant digits are enough to
// tell floats apart.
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
        // next() is below 1, so 4.0f × next() falls in [0, 4) and picks index 0..3. 400 draws
        // expect 100 each, and each must pass 60.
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
        // r is below 1, so r × 20 indexes buckets 0..19.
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
    // As many distinct values as the range is wide means every value appeared.
    QCOMPARE(static_cast<int>(counts.size()), high - low + 1);
    // For 2..8 that is 100,000 / 7, about 14,286 per value, with about 714 allowed either way.
    const double expected = double(kDraws) / (high - low + 1);
    for (const auto& [value, count] : counts)
        QVERIFY2(qAbs(count - expected) < expected * 0.05, qPrintable(QString::number(value)));
}

void RandomSourceTest::drawInRangeStaysInsideAtTheEdges() {
    // The largest value below 1 and 0 itself, over the widest range a limit allows.
    test_support::ScriptedRandom random({0.99999994f, 0.0f});
    // The script's two values come alternately here: the largest float below one must give high,
    // not high + 1, and zero must give low.
    QCOMPARE(DrawInRange(random, -32767, 32767), Int16{32767});
    QCOMPARE(DrawInRange(random, -32767, 32767), Int16{-32767});
    QCOMPARE(DrawInRange(random, 2, 5), Int16{5});
    QCOMPARE(DrawInRange(random, 2, 5), Int16{2});
}

void RandomSourceTest::differentClockReadingsGiveDifferentDraws_data() {
    QTest::addColumn<quint64>("first");
    QTest::addColumn<quint64>("second");
    QTest::newRow("one nanosecond apart") << quint64{42'000'000'000} << quint64{42'000'000'001};
    QTest::newRow("a second apart") << quint64{42'000'000'000} << quint64{43'000'000'000};
    // The two ends of a day counted in nanoseconds, 0 and 86,399,999,999,999.
    QTest::newRow("midnight and just before") << quint64{0} << quint64{86'400'000'000'000 - 1};
}

// Programs started at different times must not give the same problems.
void RandomSourceTest::differentClockReadingsGiveDifferentDraws() {
    QFETCH(quint64, first);
    QFETCH(quint64, second);
    // Each source gets a clock that always returns one fixed reading.
    ClockRandomSource one([first] { return first; });
    ClockRandomSource other([second] { return second; });
    one.reseedFromClock();
    other.reseedFromClock();
    QVERIFY(one.next() != other.next());
}

void RandomSourceTest::theRealClockMoves() {
    constexpr std::uint64_t kDay = 86'400'000'000'000;
    const std::uint64_t before = ClockRandomSource::nanosecondsOfDay();
    // A 20 ms sleep must show between 10 ms and 10 s elapsed.
    QTest::qSleep(20);
    const std::uint64_t after = ClockRandomSource::nanosecondsOfDay();
    QVERIFY(before < kDay && after < kDay);
    // Midnight may fall in between.
    const std::uint64_t elapsed = (after + kDay - before) % kDay;
    QVERIFY2(elapsed >= 10'000'000 && elapsed < 10'000'000'000,
             qPrintable(QString::number(elapsed)));
}

// Two sources made the same way differ only by when their clock was read.
void RandomSourceTest::theDefaultClockIsTheRealOne() {
    // Default-built sources use the real clock; reading it 2 ms apart must give different first
    // draws.
    ClockRandomSource early;
    early.reseedFromClock();
    QTest::qSleep(2);
    ClockRandomSource late;
    late.reseedFromClock();
    QVERIFY(early.next() != late.next());
}

QTEST_GUILESS_MAIN(RandomSourceTest)
#include "tst_random_source.moc"
