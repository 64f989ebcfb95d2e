#pragma once
// What the receiving screens open of other domains, as slots of the
// registry (see features/shared/screen_links.h): the order details dialog,
// which lives with the order screens (empty: the order does not open).

#include "data/models/orders/order_model.h"
#include "features/shared/screen_links.h"

#include <QCoroTask>

#include <functional>

class QWidget;

struct ReceivingLinks {
    std::function<QCoro::Task<>(QWidget *context, Order order, bool viewMode, bool hideActions)>
        openOrderDetails = {};

    void forEachSlot(const ScreenSlotVisitor &visit) const;
};
