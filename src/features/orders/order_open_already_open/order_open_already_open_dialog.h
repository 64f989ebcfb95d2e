#pragma once
// The question before an order that is open at a till is taken over here:
// it names that till (read once when the question opens) and answers true
// to continue, false to cancel, nothing when it closed another way.

#include "data/models/device/device_info_model.h"
#include "data/models/orders/order_model.h"
#include "data/support/async/async_data.h"
#include "data/support/cubit/cubit.h"

#include <QCoroTask>

#include <optional>

class QWidget;
class TillRepository;

struct OrderOpenAlreadyOpenState {
    AsyncData<Till> till = {};
    bool operator==(const OrderOpenAlreadyOpenState &) const = default;
};

class OrderOpenAlreadyOpenCubit final : public Cubit<OrderOpenAlreadyOpenState> {
    Q_OBJECT
public:
    // Starts its one read at once; an order without a till stays idle.
    OrderOpenAlreadyOpenCubit(Order order, TillRepository &tills, QObject *parent = nullptr);
    QCoro::Task<> onInit();

private:
    Order m_order;
    TillRepository &m_tills;
};

class OrderOpenAlreadyOpenDialog final {
public:
    // The question not yet shown (for the screens step and tests).
    static QWidget *build(QWidget *context, Order order, TillRepository &tills);
    static QCoro::Task<std::optional<bool>> open(
        QWidget *context, Order order, TillRepository &tills);
};
