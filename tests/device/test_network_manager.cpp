// Connectivity: the watcher publishes every change (held back while
// paused), and the screen state pulses once per refused request.

#include "device/network_manager.h"
#include "device_test_support.h"
#include "manual_reachability_checker.h"
#include "shell/connection/app_network_connection_cubit.h"
#include "test_registry.h"

#include <QSignalSpy>

namespace {
using Status = ReachabilityChecker::Status;
}

// Drives the shared NetworkManager with a checker whose status the test sets by hand, so each
// change of connectivity happens at a known point. The first test watches the manager itself
// through its signal and current state. The second puts a cubit on top and follows the same
// changes, refused requests, pausing and closing through the cubit's state. Both must install the
// checker with init() before anything else can be observed.
class TestNetworkManager : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The manager is one instance for the whole process and a second init() throws, so without the
    // reset the next test could not install its own checker.
    void init() { NetworkManager::reset(); }
    void cleanup() { NetworkManager::reset(); }

    void publishesChangesAndHoldsThemBackWhilePaused()
    {
        auto &manager = NetworkManager::instance();
        QVERIFY(!manager.currentState().hasInternetConnection);
        auto checker = std::make_unique<ManualReachabilityChecker>(
            Status { true, ConnectivityResult::wifi });
        // Ownership moves to the manager in init(). The raw pointer is kept to change the status
        // afterwards and is good only while the manager keeps the checker.
        auto *raw = checker.get();
        QSignalSpy changes(&manager, &NetworkManager::networkStateChanged);
        manager.init(std::move(checker));
        // Installing the checker already publishes its status as the first change, so the counts
        // below start from one.
        QCOMPARE(changes.size(), 1);
        QCOMPARE(manager.currentState(), (NetworkState { true, ConnectivityResult::wifi }));
        QCOMPARE(manager.currentState().toString(),
            QStringLiteral("NetworkState(hasInternetConnection: true, connectivityResult: wifi)"));
        QVERIFY_THROWS_EXCEPTION(std::logic_error, manager.init());

        manager.pauseNetworkListener();
        raw->set({ false, ConnectivityResult::none });
        QCOMPARE(changes.size(), 1);
        QVERIFY(manager.currentState().hasInternetConnection);
        manager.resumeNetworkListener();
        QCOMPARE(changes.size(), 2);
        // Resuming brings the status that was set during the pause, with a single signal.
        QCOMPARE(manager.currentState(), (NetworkState { false, ConnectivityResult::none }));
        // The second callback is the one for no connection, hence 0.
        QCOMPARE(manager.currentState().map(
                     [](ConnectivityResult) { return 1; }, [](ConnectivityResult) { return 0; }),
            0);
    }

    void cubitFollowsTheWatcher()
    {
        auto &manager = NetworkManager::instance();
        auto checker = std::make_unique<ManualReachabilityChecker>(
            Status { true, ConnectivityResult::ethernet });
        auto *raw = checker.get();
        manager.init(std::move(checker));
        AppNetworkConnectionCubit cubit;
        QVERIFY(cubit.state().networkState.hasInternetConnection);

        QList<AppNetworkConnectionState> seen;
        cubit.listen(this, [&](const auto &, const auto &current) { seen << current; });

        // Two refused requests in a row: each is a change to httpRequestFailed.
        manager.notifyFailedHttpRequest();
        manager.notifyFailedHttpRequest();
        int pulses = 0;
        // The states are counted because the last one alone could not show that both requests were
        // reported.
        for (const auto &state : seen)
            pulses += state.httpRequestFailed ? 1 : 0;
        QCOMPARE(pulses, 2);

        // A network state clears the flags.
        raw->set({ false, ConnectivityResult::wifi });
        QCOMPARE(cubit.state(),
            (AppNetworkConnectionState { { false, ConnectivityResult::wifi }, false, false }));

        // Paused: no network states; resumed: the fresh state at once.
        cubit.onPauseSubscription();
        QVERIFY(cubit.state().isPaused);
        raw->set({ true, ConnectivityResult::wifi });
        // The cubit still shows the status from before the pause, although the checker has moved
        // on.
        QVERIFY(!cubit.state().networkState.hasInternetConnection);
        testing::await(cubit.onResumeSubscription());
        QCOMPARE(cubit.state(),
            (AppNetworkConnectionState { { true, ConnectivityResult::wifi }, false, false }));

        cubit.close();
        raw->set({ false, ConnectivityResult::none });
        // Still connected: after close() the cubit no longer takes over the manager's changes.
        QVERIFY(cubit.state().networkState.hasInternetConnection);
    }
};

ZADU_TEST(TestNetworkManager)
#include "test_network_manager.moc"
