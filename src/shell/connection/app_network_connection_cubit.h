#pragma once
// One screen state out of NetworkManager's two channels: the last network
// state, whether watching is paused, and a pulse for each request refused
// while offline.

#include "data/support/cubit/cubit.h"
#include "device/network_manager.h"

#include <QCoroTask>

struct AppNetworkConnectionState {
    NetworkState networkState;
    bool isPaused = false;
    bool httpRequestFailed = false;

    bool operator==(const AppNetworkConnectionState &) const = default;

    // The two flags are never carried over: absent means false.
    AppNetworkConnectionState copyWith(std::optional<NetworkState> networkState = std::nullopt,
        bool isPaused = false, bool httpRequestFailed = false) const
    {
        return { networkState.value_or(this->networkState), isPaused, httpRequestFailed };
    }
};

class AppNetworkConnectionCubit : public Cubit<AppNetworkConnectionState> {
    Q_OBJECT
public:
    explicit AppNetworkConnectionCubit(QObject *parent = nullptr);

    void onPauseSubscription();
    QCoro::Task<> onResumeSubscription();

protected:
    void onClose() override;

private:
    QMetaObject::Connection m_stateConnection;
    QMetaObject::Connection m_failedConnection;
    bool m_paused = false;
};
