/*
 * Holds the process's connectivity state and tells listeners about it. A checker's signal says
 * only that something changed, so the manager asks it for its status, stores the answer and emits
 * it through handleStatus(). The checker comes with init() and goes with dispose(); outside that
 * span getNetworkState() returns the last stored state. Pausing delays the checker's signals but
 * not direct questions.
 */
#include "device/network_manager.h"

#include <QLoggingCategory>
#include <QNetworkInformation>

#include <array>
#include <stdexcept>

Q_LOGGING_CATEGORY(lcNetworkManager, "zadu.device.network", QtInfoMsg)

namespace {

// instance() and reset() share this slot. After reset() the next instance() builds a new manager,
// so a reference kept from before is dangling.
std::unique_ptr<NetworkManager> &networkManagerSlot()
{
    static std::unique_ptr<NetworkManager> instance;
    return instance;
}

} // namespace

QString connectivityResultName(ConnectivityResult result)
{
    // The names stand in the order of the enumerators, since the value is the index: wifi is 1 and
    // gives kNames[1]. A new enumerator needs its name at the same position.
    static constexpr std::array<const char *, 7> kNames
        = { "none", "wifi", "ethernet", "mobile", "vpn", "bluetooth", "other" };
    return QString::fromLatin1(kNames[size_t(result)]);
}

QString NetworkState::toString() const
{
    return QStringLiteral("NetworkState(hasInternetConnection: %1, connectivityResult: %2)")
        .arg(hasInternetConnection ? QStringLiteral("true") : QStringLiteral("false"),
            connectivityResultName(connectivityResult));
}

HostReachabilityChecker::HostReachabilityChecker()
{
    // Without a default backend, one that at least reports reachability will do. If neither loads,
    // nothing is connected and statusChanged is not emitted from here.
    if (QNetworkInformation::loadDefaultBackend()
        || QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability)) {
        auto *info = QNetworkInformation::instance();
        connect(info, &QNetworkInformation::reachabilityChanged, this,
            &ReachabilityChecker::statusChanged);
        connect(info, &QNetworkInformation::transportMediumChanged, this,
            &ReachabilityChecker::statusChanged);
    }
}

ReachabilityChecker::Status HostReachabilityChecker::currentStatus()
{
    const auto *info = QNetworkInformation::instance();
    if (!info)
        return { true, ConnectivityResult::other };
    const auto reachability = info->reachability();
    if (reachability == QNetworkInformation::Reachability::Disconnected)
        return { false, ConnectivityResult::none };
    ConnectivityResult kind = ConnectivityResult::other;
    switch (info->transportMedium()) {
    case QNetworkInformation::TransportMedium::Ethernet:
        kind = ConnectivityResult::ethernet;
        break;
    case QNetworkInformation::TransportMedium::WiFi:
        kind = ConnectivityResult::wifi;
        break;
    case QNetworkInformation::TransportMedium::Cellular:
        kind = ConnectivityResult::mobile;
        break;
    case QNetworkInformation::TransportMedium::Bluetooth:
        kind = ConnectivityResult::bluetooth;
        break;
    default:
        break;
    }
    // Local and Site reachability count as offline, yet the link is still named: Wi-Fi that
    // reaches only the site gives { false, wifi }.
    const bool connected = reachability == QNetworkInformation::Reachability::Online
        || reachability == QNetworkInformation::Reachability::Unknown;
    return { connected, kind };
}

NetworkManager &NetworkManager::instance()
{
    auto &instance = networkManagerSlot();
    if (!instance)
        instance.reset(new NetworkManager());
    return *instance;
}

void NetworkManager::reset()
{
    networkManagerSlot().reset();
}

void NetworkManager::init(std::unique_ptr<ReachabilityChecker> checker)
{
    if (m_checker)
        throw std::logic_error("NetworkManager::init() runs once");
    m_checker = checker ? std::move(checker) : std::make_unique<HostReachabilityChecker>();
    // The first status is emitted from within init(), so listeners connected earlier receive it
    // too.
    handleStatus(m_checker->currentStatus());
    connect(m_checker.get(), &ReachabilityChecker::statusChanged, this,
        &NetworkManager::onCheckerChanged);
}

void NetworkManager::onCheckerChanged()
{
    if (m_paused) {
        // One flag is enough for several changes, because resuming asks for the status afresh:
        // three changes during a pause lead to one emission.
        m_heldBack = true;
        return;
    }
    handleStatus(m_checker->currentStatus());
}

void NetworkManager::handleStatus(ReachabilityChecker::Status status)
{
    // Stored before emitting, so that a slot calling currentState() sees the new value. An
    // unchanged state is emitted again as well.
    m_state = NetworkState { status.connected, status.kind };
    Q_EMIT networkStateChanged(m_state);
    qCDebug(lcNetworkManager).noquote()
        << QStringLiteral("Network state changed: ") + m_state.toString();
}

NetworkState NetworkManager::getNetworkState()
{
    if (m_checker)
        handleStatus(m_checker->currentStatus());
    return m_state;
}

void NetworkManager::pauseNetworkListener()
{
    qCDebug(lcNetworkManager) << "Pausing network listener";
    m_paused = true;
}

void NetworkManager::resumeNetworkListener()
{
    qCDebug(lcNetworkManager) << "Resuming network listener";
    m_paused = false;
    // The checker may have been disposed of during the pause, hence the second test.
    if (std::exchange(m_heldBack, false) && m_checker)
        handleStatus(m_checker->currentStatus());
}

void NetworkManager::notifyFailedHttpRequest()
{
    Q_EMIT failedHttpRequest();
}

void NetworkManager::notifyBackendAnswered(bool answered)
{
    // Only a flip is emitted. The flag starts as true, so a first success is silent and a first
    // failure is not.
    if (m_backendAnswering == answered)
        return;
    m_backendAnswering = answered;
    Q_EMIT backendAnsweringChanged(answered);
}

void NetworkManager::dispose()
{
    if (m_checker)
        disconnect(m_checker.get(), nullptr, this, nullptr);
    m_checker.reset();
}
