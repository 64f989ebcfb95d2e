#pragma once
// Parks, confirms or deletes the order open at the till before a sign-out.
// Its completed value is the device link to switch to after the sign-out
// (or none); the root's listener signs out on completion and shows the
// error text otherwise, leaving the user signed in.

#include "data/support/async/async_data.h"
#include "data/support/cubit/cubit.h"

#include <QCoroTask>

class OrderRepository;

using LogOutState = AsyncState<std::optional<QString>>;

class LogOutCubit : public Cubit<LogOutState> {
    Q_OBJECT
public:
    explicit LogOutCubit(OrderRepository &orders, QObject *parent = nullptr);

    QCoro::Task<> onParkOrConfirmOrder(
        std::optional<QString> loginToOnboardingUid, QString orderUid, bool confirm);
    QCoro::Task<> onDeleteOrder(QString orderUid, std::optional<QString> loginToOnboardingUid);

private:
    OrderRepository &m_orders;
};
