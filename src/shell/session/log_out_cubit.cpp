#include "shell/session/log_out_cubit.h"

#include "data/repository/order_repository.h"
#include "device/device_manager.h"
#include "l10n/formatting.h"

LogOutCubit::LogOutCubit(OrderRepository &orders, QObject *parent)
    : Cubit(LogOutState::idle(), parent)
    , m_orders(orders)
{
}

QCoro::Task<> LogOutCubit::onParkOrConfirmOrder(
    std::optional<QString> loginToOnboardingUid, QString orderUid, bool confirm)
{
    const auto alive = lifeGuard();
    emitState(LogOutState::inProgress());
    try {
        auto &device = DeviceManager::instance();
        co_await m_orders.changeOrderStatus(orderUid,
            confirm ? OrderChangeStatusENUM::confirmed : OrderChangeStatusENUM::parked,
            device.storeUid(), device.tenantUid());
        // Parked or confirmed, it is no longer the order open at the till.
        device.keepOpenOrderUid({});
        if (alive)
            emitState(LogOutState::complete(loginToOnboardingUid));
    } catch (...) {
        if (alive)
            emitState(LogOutState::failed(exceptionMessage(std::current_exception())));
    }
}

QCoro::Task<> LogOutCubit::onDeleteOrder(
    QString orderUid, std::optional<QString> loginToOnboardingUid)
{
    const auto alive = lifeGuard();
    emitState(LogOutState::inProgress());
    try {
        auto &device = DeviceManager::instance();
        co_await m_orders.deleteOrder(orderUid, device.storeUid(), device.tenantUid());
        device.keepOpenOrderUid({});
        if (alive)
            emitState(LogOutState::complete(loginToOnboardingUid));
    } catch (...) {
        if (alive)
            emitState(LogOutState::failed(exceptionMessage(std::current_exception())));
    }
}
