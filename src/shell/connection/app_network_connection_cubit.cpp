/*
 * Merges NetworkManager's state changes and refused requests into one emitted state that starts
 * from what the manager holds at construction. A pause stops both the manager's listener and this
 * object's own forwarding, and a resume undoes both and then reads the state again.
 */
#include "shell/connection/app_network_connection_cubit.h"

AppNetworkConnectionCubit::AppNetworkConnectionCubit(QObject *parent)
    : Cubit(AppNetworkConnectionState { NetworkManager::instance().currentState() }, parent)
{
    auto &manager = NetworkManager::instance();
    m_stateConnection = connect(&manager, &NetworkManager::networkStateChanged, this,
        [this](const NetworkState &networkState) {
            // A change that still arrives during a pause is dropped, so the emitted state keeps
            // its last network reading.
            if (!m_paused)
                emitState(state().copyWith(networkState));
        });
    // The false emission makes the true one a change even when the last
    // state already had the flag, so every refused request is seen.
    m_failedConnection = connect(&manager, &NetworkManager::failedHttpRequest, this, [this] {
        emitState(state().copyWith(std::nullopt, false, false));
        emitState(state().copyWith(std::nullopt, false, true));
    });
}

void AppNetworkConnectionCubit::onPauseSubscription()
{
    NetworkManager::instance().pauseNetworkListener();
    m_paused = true;
    emitState(state().copyWith(std::nullopt, true));
}

QCoro::Task<> AppNetworkConnectionCubit::onResumeSubscription()
{
    auto &manager = NetworkManager::instance();
    manager.resumeNetworkListener();
    m_paused = false;
    // Nothing dropped during the pause is replayed, so the state is fetched here.
    const NetworkState fresh = manager.getNetworkState();
    emitState(state().copyWith(fresh, false));
    co_return;
}

void AppNetworkConnectionCubit::onClose()
{
    disconnect(m_stateConnection);
    disconnect(m_failedConnection);
}
