/*
 * Checks TerminationSignals against three earlier actions a process may already have: the system
 * default, ignore, or a handler with its own flags. Each row installs that action with sigaction,
 * saving the test runner's action and putting it back through a scope guard. While a
 * TerminationSignals object lives, a raised signal must reach the received signal with its number,
 * and an ignored one must stay ignored. After the object is destroyed, the earlier handler and its
 * SA_NODEFER flag must be in place again.
 */
#include "app/termination_signals.h"

#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <csignal>

namespace {

// The three kinds of action a signal may have before watching starts.
enum class Earlier { SystemDefault, Ignored, OwnHandler };

// An empty handler with C linkage; only its address is compared.
extern "C" void earlierHandler(int) {}

} // namespace

// Lets Earlier be used as a QTest data column.
Q_DECLARE_METATYPE(Earlier)

// SIGTERM, SIGHUP and SIGINT reach the event loop while the program watches for them, and
// whatever each did before is back once it stops: a signal started ignored (nohup) stays
// ignored throughout.
class TerminationSignalsTest : public QObject {
    Q_OBJECT

private slots:
    void earlierActionsComeBack_data();
    void earlierActionsComeBack();
};

void TerminationSignalsTest::earlierActionsComeBack_data() {
    QTest::addColumn<int>("signalNumber");
    QTest::addColumn<Earlier>("earlier");
    QTest::newRow("SIGTERM, the system's action") << SIGTERM << Earlier::SystemDefault;
    QTest::newRow("SIGHUP, ignored under nohup") << SIGHUP << Earlier::Ignored;
    QTest::newRow("SIGINT, a handler of the caller's") << SIGINT << Earlier::OwnHandler;
}

void TerminationSignalsTest::earlierActionsComeBack() {
    QFETCH(int, signalNumber);
    QFETCH(Earlier, earlier);
    struct sigaction before {};
    sigemptyset(&before.sa_mask);
    before.sa_handler = earlier == Earlier::Ignored      ? SIG_IGN
                        : earlier == Earlier::OwnHandler ? earlierHandler
                                                         : SIG_DFL;
    // Flags of the caller's own, to be seen back too.
    before.sa_flags = earlier == Earlier::OwnHandler ? SA_NODEFER : 0;
    struct sigaction testRunners {};
    // Installs the earlier action and keeps the runner's action to restore.
    QCOMPARE(::sigaction(signalNumber, &before, &testRunners), 0);
    // Runs even when a failed check returns early, so later rows start from the runner's action.
    const auto putBack = qScopeGuard([&] { ::sigaction(signalNumber, &testRunners, nullptr); });

    {
        // The inner scope destroys the watcher before the action is read back.
        TerminationSignals watch;
        QSignalSpy received(&watch, &TerminationSignals::received);
        struct sigaction during {};
        QCOMPARE(::sigaction(signalNumber, nullptr, &during), 0);
        if (earlier == Earlier::Ignored) {
            QVERIFY2(during.sa_handler == SIG_IGN, "an ignored signal was caught");
        } else {
            // A caught signal must have a different handler from the earlier one.
            QVERIFY2(during.sa_handler != before.sa_handler, "the signal was not caught");
            QCOMPARE(::raise(signalNumber), 0);
            // Spins the event loop until the spy sees one emission or the timeout ends.
            QTRY_COMPARE(received.count(), 1);
            QCOMPARE(received.at(0).at(0).toInt(), signalNumber);
        }
    }

    struct sigaction after {};
    QCOMPARE(::sigaction(signalNumber, nullptr, &after), 0);
    QVERIFY2(after.sa_handler == before.sa_handler, "the earlier action is not back");
    // Only the SA_NODEFER bit is compared.
    QCOMPARE(after.sa_flags & SA_NODEFER, before.sa_flags & SA_NODEFER);
}

QTEST_GUILESS_MAIN(TerminationSignalsTest)
#include "tst_termination_signals.moc"
