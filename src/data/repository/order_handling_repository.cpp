/*
 * Creates, changes and deletes the handlings of one order; each method makes one API call and
 * keeps nothing, so callers hold on to the returned model.
 */
#include "data/repository/order_handling_repository.h"

#include "data/repository/handle_exception.h"

QCoro::Task<OrderHandling> OrderHandlingRepository::createOrderHandling(
    OrderHandlingCreate create, QString orderUid, QString storeUid, QString tenantUid)
{
    wire::OrderHandlingCreateRequestSchema body = create.toZaduCore();
    // The new handling's uid is not known yet, so the order's uid closes the list.
    auto answer = co_await mapFailures(
        m_api.createOrderHandling(std::move(body), tenantUid, storeUid, orderUid));
    co_return OrderHandling::fromZaduCore(answer);
}

QCoro::Task<OrderHandling> OrderHandlingRepository::updateOrderHandling(
    OrderHandlingUpdateRequest request, QString orderHandlingUid, QString orderUid,
    QString storeUid, QString tenantUid)
{
    wire::OrderHandlingUpdateRequestSchema body = request.toZaduCore();
    // Here the handling's own uid follows the order's; swapped, the two strings would still
    // compile.
    auto answer = co_await mapFailures(m_api.updateOrderHandling(
        std::move(body), tenantUid, storeUid, orderUid, orderHandlingUid));
    co_return OrderHandling::fromZaduCore(answer);
}

QCoro::Task<void> OrderHandlingRepository::deleteOrderHandling(
    QString orderHandlingUid, QString orderUid, QString storeUid, QString tenantUid)
{
    // Returning without an exception means the backend accepted the removal.
    co_await mapFailures(
        m_api.deleteOrderHandling(tenantUid, storeUid, orderUid, orderHandlingUid));
}
