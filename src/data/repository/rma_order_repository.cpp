/*
 * Turns each repository call into one backend request and hands the result back as the client's
 * own model types. A method with a body converts it with toZaduCore, awaits the API call through
 * mapFailures and rebuilds the answer with fromZaduCore. Apart from the API reference the methods
 * share no state, so they can be called in any order the backend accepts.
 */
#include "data/repository/rma_order_repository.h"

#include "data/models/model_support.h"
#include "data/repository/handle_exception.h"
#include "data/repository/sort_direction.h"
#include "data/support/enums/client_enums.h"

#include <QJsonValue>

// Only the page number is passed on; no page size goes through this method. The date range and the
// supplier are optional filters, while the store is always part of the request.
QCoro::Task<RMAOrderListResponse> RMAOrderRepository::listRMAOrders(int pageNumber,
    std::optional<QDateTime> fromDate, QString storeUid, std::optional<QString> supplierUid,
    std::optional<QDateTime> toDate, QString tenantUid)
{
    std::optional<wire::DateTime> from = models::toWire(fromDate);
    std::optional<wire::DateTime> to = models::toWire(toDate);
    // The wire spells the direction in capitals.
    coreapi::WireText direction = wireSortDirection(SortDirectionENUM::desc);
    // The optional values are moved because they are not needed after this call. The API takes the
    // tenant before the page number, unlike the parameter list above.
    auto answer = co_await mapFailures(m_api.listRMAOrders(tenantUid, pageNumber,
        std::move(direction), std::move(from), std::move(to), storeUid, std::move(supplierUid)));
    co_return RMAOrderListResponse::fromZaduCore(answer);
}

QCoro::Task<RMAOrder> RMAOrderRepository::getRMAOrder(QString rmaOrderUid, QString tenantUid)
{
    auto answer = co_await mapFailures(m_api.getRMAOrder(tenantUid, rmaOrderUid));
    co_return RMAOrder::fromZaduCore(answer);
}

QCoro::Task<RMAOrder> RMAOrderRepository::createRMAOrder(RMAOrderCreate create, QString tenantUid)
{
    wire::RMAOrderCreateRequestSchema body = create.toZaduCore();
    auto answer = co_await mapFailures(m_api.createRMAOrder(std::move(body), tenantUid));
    co_return RMAOrder::fromZaduCore(answer);
}

QCoro::Task<RMAOrder> RMAOrderRepository::updateRMAOrder(
    RMAOrderUpdate update, QString rmaOrderUid, QString tenantUid)
{
    wire::RMAOrderUpdateRequestSchema body = update.toZaduCore();
    auto answer
        = co_await mapFailures(m_api.updateRMAOrder(std::move(body), tenantUid, rmaOrderUid));
    co_return RMAOrder::fromZaduCore(answer);
}

// Completes without a value, so a caller learns the outcome only from whether the awaited task
// succeeds.
QCoro::Task<void> RMAOrderRepository::deleteRMAOrder(QString rmaOrderUid, QString tenantUid)
{
    co_await mapFailures(m_api.deleteRMAOrder(tenantUid, rmaOrderUid));
}

QCoro::Task<RMAOrder> RMAOrderRepository::createRMAOrderItem(
    RMAOrderItemCreate create, QString rmaOrderUid, QString tenantUid)
{
    wire::RMAOrderItemCreateRequestSchema body = create.toZaduCore();
    auto answer
        = co_await mapFailures(m_api.createRMAOrderItem(std::move(body), tenantUid, rmaOrderUid));
    co_return RMAOrder::fromZaduCore(answer);
}

// The API wants the uids from the outside in: tenant, order, line. This signature lists them the
// other way round, and since all three are QString the compiler would accept a swapped pair.
QCoro::Task<RMAOrder> RMAOrderRepository::updateRMAOrderItem(
    RMAOrderItemUpdate update, QString rmaOrderItemUid, QString rmaOrderUid, QString tenantUid)
{
    wire::RMAOrderItemUpdateRequestSchema body = update.toZaduCore();
    auto answer = co_await mapFailures(
        m_api.updateRMAOrderItem(std::move(body), tenantUid, rmaOrderUid, rmaOrderItemUid));
    co_return RMAOrder::fromZaduCore(answer);
}

// Unlike the two line changes above, this returns no order; a caller that shows the remaining
// lines has to fetch them with getRMAOrder.
QCoro::Task<void> RMAOrderRepository::deleteRMAOrderItem(
    QString rmaOrderItemUid, QString rmaOrderUid, QString tenantUid)
{
    co_await mapFailures(m_api.deleteRMAOrderItem(tenantUid, rmaOrderUid, rmaOrderItemUid));
}

QCoro::Task<void> RMAOrderRepository::sendRMAOrderToSupplierByEmail(
    EmailNotificationRequest request, QString rmaOrderUid, QString tenantUid,
    std::optional<bool> includePDF)
{
    wire::EmailNotificationRequestSchema body = request.toZaduCore();
    // This tests presence, not the value: an argument of false is written into the body just as
    // true is. With nullopt the body stays as toZaduCore built it from the request.
    if (includePDF)
        body.includePDF = *includePDF;
    co_await mapFailures(
        m_api.sendRMAOrderToSupplierByEmail(std::move(body), tenantUid, rmaOrderUid));
}

QCoro::Task<Base64EncodedFile> RMAOrderRepository::downloadRMAOrderPDF(
    QString rmaOrderUid, QString tenantUid)
{
    auto answer = co_await mapFailures(m_api.downloadRMAOrder(tenantUid, rmaOrderUid));
    co_return Base64EncodedFile::fromZaduCore(answer);
}

QCoro::Task<QByteArray> RMAOrderRepository::finalizeRMAOrder(QString rmaOrderUid, QString tenantUid)
{
    // The answer is already a QByteArray, so no model conversion follows, unlike
    // downloadRMAOrderPDF, which wraps its file in Base64EncodedFile.
    QByteArray report = co_await mapFailures(m_api.finalizeRMAOrder(tenantUid, rmaOrderUid));
    co_return report;
}
