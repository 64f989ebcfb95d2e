#include "shell/session/log_out_cubit.h"

#include "data/repository/order_repository.h"
#include "device/device_manager.h"

namespace {

// The whole state is the one operation's outcome; its completed value is
// the device link to switch to.
LogOutState nextLogOutState(const LogOutState &, LogOutState value)
{
    return value;
}

} // namespace

LogOutCubit::LogOutCubit(OrderRepository &orders, QObject *parent)
    : Cubit(LogOutState::idle(), parent)
    , m_orders(orders)
{
}

QCoro::Task<> LogOutCubit::onParkOrConfirmOrder(
    std::optional<QString> loginToOnboardingUid, QString orderUid, bool confirm)
{
    auto settle = [orders = &m_orders, loginToOnboardingUid, orderUid,
                      confirm]() -> QCoro::Task<std::optional<QString>> {
        auto &device = DeviceManager::instance();
        co_await orders->changeOrderStatus(orderUid,
            confirm ? OrderChangeStatusENUM::confirmed : OrderChangeStatusENUM::parked,
            device.storeUid(), device.tenantUid());
        // Parked or confirmed, it is no longer the order open at the till.
        device.keepOpenOrderUid({});
        co_return loginToOnboardingUid;
    };
    co_await run<LogOutState>(nextLogOutState, std::move(settle));
}

QCoro::Task<> LogOutCubit::onDeleteOrder(
    QString orderUid, std::optional<QString> loginToOnboardingUid)
{
    auto remove = [orders = &m_orders, orderUid,
                      loginToOnboardingUid]() -> QCoro::Task<std::optional<QString>> {
        auto &device = DeviceManager::instance();
        co_await orders->deleteOrder(orderUid, device.storeUid(), device.tenantUid());
        device.keepOpenOrderUid({});
        co_return loginToOnboardingUid;
    };
    co_await run<LogOutState>(nextLogOutState, std::move(remove));
}
