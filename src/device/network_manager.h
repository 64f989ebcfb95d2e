#pragma once
// Watches internet reachability for the whole process and publishes every
// change; also publishes each request that the connectivity guard refused
// while offline. The host's checker is a seam, so tests drive it by hand.

#include <QObject>
#include <QString>

#include <memory>
#include <optional>

// The kind of network link the host reports.
enum class ConnectivityResult { none, wifi, ethernet, mobile, vpn, bluetooth, other };
QString connectivityResultName(ConnectivityResult result);

struct NetworkState {
    bool hasInternetConnection = false;
    ConnectivityResult connectivityResult = ConnectivityResult::none;

    bool operator==(const NetworkState &) const = default;
    // "NetworkState(hasInternetConnection: true, connectivityResult: wifi)".
    QString toString() const;

    template <class Connected, class Disconnected>
    auto map(Connected connected, Disconnected disconnected) const
    {
        return hasInternetConnection ? connected(connectivityResult)
                                     : disconnected(connectivityResult);
    }
    template <class Callback> void when(Callback callback) const
    {
        if (hasInternetConnection)
            callback(connectivityResult);
    }
};

// The host's reachability checker.
class ReachabilityChecker : public QObject {
    Q_OBJECT
public:
    struct Status {
        bool connected = false;
        ConnectivityResult kind = ConnectivityResult::none;
        bool operator==(const Status &) const = default;
    };
    virtual Status currentStatus() = 0;

Q_SIGNALS:
    void statusChanged();
};

// Over QNetworkInformation. A host whose reachability is unknown (no backend
// for it) counts as connected: the requests themselves then tell.
class HostReachabilityChecker final : public ReachabilityChecker {
    Q_OBJECT
public:
    HostReachabilityChecker();
    Status currentStatus() override;
};

class NetworkManager : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(NetworkManager)
public:
    static NetworkManager &instance();
    static void reset();

    // Takes the checker (the host's when none is given), handles its current
    // status and follows its changes. A second call throws std::logic_error.
    void init(std::unique_ptr<ReachabilityChecker> checker = nullptr);
    bool isInitialized() const { return m_checker != nullptr; }

    const NetworkState &currentState() const { return m_state; }
    // Asks the checker now, handles the answer like a change and returns it.
    NetworkState getNetworkState();

    // While paused, status changes are held back and handled on resume.
    void pauseNetworkListener();
    void resumeNetworkListener();
    bool isPaused() const { return m_paused; }

    void notifyFailedHttpRequest();
    void dispose();

    // Whether the backend answers, as the last exchange of the API clients
    // told: no answer (no connection, a broken one, a time-out, a gateway's
    // 502 to 504) makes it false, any other answer true again. The host may
    // well be online meanwhile; screens show it while it is false.
    bool isBackendAnswering() const { return m_backendAnswering; }
    void notifyBackendAnswered(bool answered);

    ReachabilityChecker *checker() const { return m_checker.get(); }

Q_SIGNALS:
    void networkStateChanged(const NetworkState &state);
    void failedHttpRequest();
    void backendAnsweringChanged(bool answering);

private:
    NetworkManager() = default;
    void handleStatus(ReachabilityChecker::Status status);
    void onCheckerChanged();

    std::unique_ptr<ReachabilityChecker> m_checker;
    NetworkState m_state;
    bool m_paused = false;
    bool m_heldBack = false;
    bool m_backendAnswering = true;
};
