#pragma once
// The handlings attached to an order: attaching one, moving it through its
// states and removing it.

#include "api/core_api_checkout.h"
#include "data/models/orders/handling_model.h"

#include <QCoroTask>
#include <QString>

class OrderHandlingRepository {
public:
    explicit OrderHandlingRepository(CoreApi &api)
        : m_api(api)
    {
    }

    QCoro::Task<OrderHandling> createOrderHandling(
        OrderHandlingCreate create, QString orderUid, QString storeUid, QString tenantUid);
    QCoro::Task<OrderHandling> updateOrderHandling(OrderHandlingUpdateRequest request,
        QString orderHandlingUid, QString orderUid, QString storeUid, QString tenantUid);
    QCoro::Task<void> deleteOrderHandling(
        QString orderHandlingUid, QString orderUid, QString storeUid, QString tenantUid);

private:
    CoreApi &m_api;
};
