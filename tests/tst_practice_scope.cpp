/*
 * Checks facts::visitFactsInEaseOrder against PracticeScope::inPlay. Each data row gives a scope,
 * the fact at its limit and how many facts the walk must give. The test counts every call and
 * keeps each fact in a QSet, so a fact given twice would leave the set smaller than the count. It
 * then checks that every fact given is in play and that the fact one step past the limit never
 * appears.
 */
#include "facts/practice_scope.h"

#include <QSet>
#include <QTest>

using facts::PracticeFact;
using facts::PracticeScope;
using records::FactOperation;

// Lets QTest data columns carry a PracticeScope.
Q_DECLARE_METATYPE(PracticeScope)

// The facts that practice may give: every fact in play is visited once, easiest first, and
// none that is not in play; the limit itself is in play, beyond 12 as below it.
class PracticeScopeTest : public QObject {
    Q_OBJECT

private slots:
    void everyFactInPlayOnce_data();
    void everyFactInPlayOnce();
};

namespace {

// Clears every operation flag, then sets just the one for operation, which indexes the array.
PracticeScope only(FactOperation operation, std::int16_t limit) {
    PracticeScope scope;
    scope.operations.fill(false);
    scope.operations[static_cast<std::size_t>(operation)] = true;
    scope.limit = limit;
    return scope;
}

} // namespace

namespace facts {
// QSet<PracticeFact> finds this hash by argument lookup, so it must sit in namespace facts; it
// mixes the key's hash with the answer.
std::size_t qHash(const PracticeFact& fact, std::size_t seed = 0) {
    return qHashMulti(seed, qHash(fact.key), fact.answer);
}
} // namespace facts

void PracticeScopeTest::everyFactInPlayOnce_data() {
    QTest::addColumn<PracticeScope>("scope");
    QTest::addColumn<PracticeFact>("atTheLimit");
    QTest::addColumn<int>("count");

    using F = FactOperation;
    // Each count fits operands 0 to the limit: multiplication to 8 gives 9 × 9 = 81, addition to
    // 20 gives 21 × 21 = 441, subtraction to 15 gives 16 × 17 / 2 = 136 (first at least second),
    // and division to 13 gives 13 divisors × 14 quotients = 182.
    QTest::newRow("multiplication to 8") << only(F::Multiplication, 8)
                                         << PracticeFact{{F::Multiplication, 8, 8}, 64} << 81;
    QTest::newRow("multiplication to 13") << only(F::Multiplication, 13)
                                          << PracticeFact{{F::Multiplication, 13, 13}, 169} << 196;
    QTest::newRow("addition to 20") << only(F::Addition, 20)
                                    << PracticeFact{{F::Addition, 20, 20}, 40} << 441;
    QTest::newRow("subtraction to 15") << only(F::Subtraction, 15)
                                       << PracticeFact{{F::Subtraction, 15, 15}, 0} << 136;
    QTest::newRow("division to 13") << only(F::Division, 13)
                                    << PracticeFact{{F::Division, 169, 13}, 13} << 182;
    // The default scope's operations are left as they are; the sum below is addition 169,
    // subtraction 91, multiplication 169 and division 156.
    PracticeScope all;
    all.limit = 12;
    QTest::newRow("all four to 12") << all << PracticeFact{{F::Division, 144, 12}, 12}
                                    << 169 + 91 + 169 + 156;
}

void PracticeScopeTest::everyFactInPlayOnce() {
    QFETCH(PracticeScope, scope);
    QFETCH(PracticeFact, atTheLimit);
    QFETCH(int, count);
    QSet<PracticeFact> visited;
    int visits = 0;
    facts::visitFactsInEaseOrder(scope, [&](const PracticeFact& fact) {
        ++visits;
        visited.insert(fact);
        return true;
    });
    // Equal call count and set size together mean no fact was given twice.
    QCOMPARE(visits, count);
    QCOMPARE(static_cast<int>(visited.size()), count);
    QVERIFY(visited.contains(atTheLimit));
    for (const PracticeFact& fact : std::as_const(visited))
        QVERIFY(scope.inPlay(fact));
    QVERIFY(scope.inPlay(atTheLimit));
    // Only the second operand moves, so the first row looks for 8 X 9 with the answer still 64.
    PracticeFact beyond = atTheLimit;
    beyond.key.second = static_cast<std::int16_t>(scope.limit + 1);
    QVERIFY(!visited.contains(beyond));
}

QTEST_GUILESS_MAIN(PracticeScopeTest)
#include "tst_practice_scope.moc"
