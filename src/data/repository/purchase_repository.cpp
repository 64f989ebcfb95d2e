/*
 * Translates purchasing calls into requests on the shared CoreApi and turns the answers back into
 * app models. A call that carries a model first converts it to its wire schema with toZaduCore,
 * the request runs through mapFailures, and where a result is wanted fromZaduCore builds it from
 * the awaited answer. The repository holds no state besides the API reference, and nothing after a
 * co_await reads a member. Parameters are taken by value so that the coroutine frame owns them
 * while the request is under way.
 */
#include "data/repository/purchase_repository.h"

#include "data/repository/handle_exception.h"
#include "data/repository/sort_direction.h"

QCoro::Task<PurchaseOrderListResponse> PurchaseRepository::searchForPurchaseOrders(
    PurchaseOrderTenantSearch search, QString tenantUid, std::optional<int> pageNumber,
    std::optional<int> pageSize, std::optional<QString> sortBy,
    std::optional<SortDirectionENUM> sortDirection)
{
    wire::TenantPurchaseOrderSearchSchema body = search.toZaduCore();
    // Page number and page size go on as they came, none included, so no default is filled in
    // here. Only the sort direction needs converting, from the enum to wire text.
    coreapi::WireText direction = wireSortDirection(sortDirection);
    auto answer = co_await mapFailures(m_api.searchPurchaseOrders(
        std::move(body), tenantUid, pageNumber, pageSize, std::move(sortBy), std::move(direction)));
    co_return PurchaseOrderListResponse::fromZaduCore(answer);
}

QCoro::Task<PurchaseRequestListResponse> PurchaseRepository::listPurchaseRequests(
    ListPurchaseRequestsBody body, int pageNumber, QString tenantUid)
{
    wire::PurchaseRequestRequest request = body.toZaduCore();
    // The page is a plain int here, unlike in the order search, so the caller has to name one on
    // each call.
    auto answer = co_await mapFailures(
        m_api.listPurchaseRequests(std::move(request), tenantUid, pageNumber));
    co_return PurchaseRequestListResponse::fromZaduCore(answer);
}

QCoro::Task<PurchaseRequestOrdersListResponse> PurchaseRepository::listPurchaseRequestsByOrders(
    ListPurchaseRequestsBody body, int pageNumber, QString tenantUid)
{
    wire::PurchaseRequestRequest request = body.toZaduCore();
    // Takes the same body and page as listPurchaseRequests, but the answer is read into another
    // type, so the two results cannot be mixed up.
    auto answer = co_await mapFailures(
        m_api.listPurchaseRequestsByOrders(std::move(request), tenantUid, pageNumber));
    co_return PurchaseRequestOrdersListResponse::fromZaduCore(answer);
}

QCoro::Task<PurchaseOrder> PurchaseRepository::getPurchaseOrder(
    QString purchaseOrderUid, QString storeUid, QString tenantUid)
{
    // The API takes the uids from the outside in (tenant, store, order), the reverse of this
    // signature. All three are QString, so a swapped pair would still compile.
    auto answer
        = co_await mapFailures(m_api.getPurchaseOrder(tenantUid, storeUid, purchaseOrderUid));
    co_return PurchaseOrder::fromZaduCore(answer);
}

QCoro::Task<PurchaseOrder> PurchaseRepository::createPurchaseOrder(
    PurchaseOrderCreate create, QString storeUid, QString tenantUid)
{
    wire::PurchaseOrderCreateSchema body = create.toZaduCore();
    auto answer
        = co_await mapFailures(m_api.createPurchaseOrder(std::move(body), tenantUid, storeUid));
    // The result is built from the backend's answer, not from the values that were sent.
    co_return PurchaseOrder::fromZaduCore(answer);
}

QCoro::Task<PurchaseOrder> PurchaseRepository::updatePurchaseOrder(
    QString purchaseOrderUid, PurchaseOrderUpdate update, QString storeUid, QString tenantUid)
{
    wire::PurchaseOrderUpdateSchema body = update.toZaduCore();
    // Where a request has a body, the body comes first and the uids follow in the order tenant,
    // store, purchase order.
    auto answer = co_await mapFailures(
        m_api.updatePurchaseOrder(std::move(body), tenantUid, storeUid, purchaseOrderUid));
    co_return PurchaseOrder::fromZaduCore(answer);
}

QCoro::Task<void> PurchaseRepository::deletePurchaseOrder(
    QString purchaseOrderUid, QString storeUid, QString tenantUid)
{
    co_await mapFailures(m_api.deletePurchaseOrder(tenantUid, storeUid, purchaseOrderUid));
}

QCoro::Task<PurchaseOrder> PurchaseRepository::addPurchaseOrderItem(
    PurchaseOrderItemCreate create, QString purchaseOrderUid, QString storeUid, QString tenantUid)
{
    wire::PurchaseOrderItemCreateSchema body = create.toZaduCore();
    auto answer = co_await mapFailures(
        m_api.addPurchaseOrderItem(std::move(body), tenantUid, storeUid, purchaseOrderUid));
    co_return PurchaseOrder::fromZaduCore(answer);
}

QCoro::Task<void> PurchaseRepository::addPurchaseOrderItemUnread(
    PurchaseOrderItemCreate create, QString purchaseOrderUid, QString storeUid, QString tenantUid)
{
    wire::PurchaseOrderItemCreateSchema body = create.toZaduCore();
    // No PurchaseOrder is built here, so a caller that needs the changed order must use
    // addPurchaseOrderItem or fetch it with getPurchaseOrder.
    co_await mapFailures(
        m_api.addPurchaseOrderItemUnread(std::move(body), tenantUid, storeUid, purchaseOrderUid));
}

QCoro::Task<PurchaseOrder> PurchaseRepository::updatePurchaseOrderItem(QString purchaseOrderItemUid,
    PurchaseOrderItemUpdate update, QString purchaseOrderUid, QString storeUid, QString tenantUid)
{
    wire::PurchaseOrderItemUpdateSchema body = update.toZaduCore();
    // A line is addressed through its order, so both uids are needed; the line's own goes last,
    // although it leads this signature.
    auto answer = co_await mapFailures(m_api.updatePurchaseOrderItem(
        std::move(body), tenantUid, storeUid, purchaseOrderUid, purchaseOrderItemUid));
    co_return PurchaseOrder::fromZaduCore(answer);
}

QCoro::Task<PurchaseOrder> PurchaseRepository::removePurchaseOrderItem(
    QString purchaseOrderItemUid, QString purchaseOrderUid, QString storeUid, QString tenantUid)
{
    auto answer = co_await mapFailures(
        m_api.removePurchaseOrderItem(tenantUid, storeUid, purchaseOrderUid, purchaseOrderItemUid));
    co_return PurchaseOrder::fromZaduCore(answer);
}

QCoro::Task<Base64EncodedFile> PurchaseRepository::getPurchaseOrderAsPdf(
    QString purchaseOrderUid, QString storeUid, QString tenantUid)
{
    auto answer
        = co_await mapFailures(m_api.getPurchaseOrderAsPdf(tenantUid, storeUid, purchaseOrderUid));
    co_return Base64EncodedFile::fromZaduCore(answer);
}

QCoro::Task<void> PurchaseRepository::sendPurchaseOrderEmail(
    QString email, QString purchaseOrderUid, QString storeUid, QString tenantUid)
{
    // There is no request model to convert, so the schema is filled by hand. The address goes on
    // as given, without a check here.
    wire::PurchaseOrderEmailNotificationRequestSchema body;
    body.email = email;
    co_await mapFailures(
        m_api.sendPurchaseOrderEmail(std::move(body), tenantUid, storeUid, purchaseOrderUid));
}
