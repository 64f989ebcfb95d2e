/*
 * Carries out the service order work of one store against the backend: orders, their events, hours
 * and items, the report and the resulting sales order. Requests follow one path, from client model
 * to wire body, through the API call wrapped in mapFailures, and back to a client model. Nothing
 * is cached between calls, so a caller that needs fresh data after a change must use the returned
 * model or ask again. The uids go to the API from the outside in (tenant, store, order, then entry
 * or item), which is the reverse of how the methods here list them.
 */
#include "data/repository/service_repository.h"

#include "data/repository/handle_exception.h"
#include "data/repository/sort_direction.h"

// The search criteria travel in the body, while store, paging and direction are separate
// arguments. Both paging values are plain ints, so the caller must always choose them; there is no
// default here.
QCoro::Task<ServiceOrderListResponse> ServiceRepository::searchForServiceOrders(
    ServiceOrderSearch search, int pageNumber, int pageSize, QString storeUid, QString tenantUid)
{
    wire::ServiceOrderSearchRequestSchema body = search.toZaduCore();
    // The direction is fixed to descending rather than offered to the caller; wireSortDirection
    // turns it into "DESC".
    coreapi::WireText direction = wireSortDirection(SortDirectionENUM::desc);
    auto answer = co_await mapFailures(m_api.searchForServiceOrders(
        std::move(body), tenantUid, storeUid, pageNumber, pageSize, std::move(direction)));
    co_return ServiceOrderListResponse::fromZaduCore(answer);
}

QCoro::Task<ServiceOrder> ServiceRepository::getServiceOrder(
    QString serviceOrderUid, QString storeUid, QString tenantUid)
{
    auto answer = co_await mapFailures(m_api.getServiceOrder(tenantUid, storeUid, serviceOrderUid));
    co_return ServiceOrder::fromZaduCore(answer);
}

QCoro::Task<ServiceOrder> ServiceRepository::createServiceOrder(
    ServiceOrderCreate create, QString storeUid, QString tenantUid)
{
    wire::ServiceOrderCreateRequestSchema body = create.toZaduCore();
    auto answer
        = co_await mapFailures(m_api.createServiceOrder(std::move(body), tenantUid, storeUid));
    co_return ServiceOrder::fromZaduCore(answer);
}

// Takes the same ServiceOrderCreate as createServiceOrder and sends the same wire schema; only the
// extra order uid makes it a change. A caller should therefore fill in the fields that are to stay
// as they are, not just the changed ones.
QCoro::Task<ServiceOrder> ServiceRepository::updateServiceOrder(
    QString serviceOrderUid, ServiceOrderCreate create, QString storeUid, QString tenantUid)
{
    wire::ServiceOrderCreateRequestSchema body = create.toZaduCore();
    auto answer = co_await mapFailures(
        m_api.updateServiceOrder(std::move(body), tenantUid, storeUid, serviceOrderUid));
    co_return ServiceOrder::fromZaduCore(answer);
}

QCoro::Task<void> ServiceRepository::deleteServiceOrder(
    QString serviceOrderUid, QString storeUid, QString tenantUid)
{
    co_await mapFailures(m_api.deleteServiceOrder(tenantUid, storeUid, serviceOrderUid));
}

// The answer is a file wrapped in Base64EncodedFile, not raw bytes, so the caller has to go
// through that model to reach the content.
QCoro::Task<Base64EncodedFile> ServiceRepository::getServiceOrderReportAsPdf(
    QString serviceOrderUid, QString storeUid, QString tenantUid)
{
    auto answer = co_await mapFailures(
        m_api.getServiceOrderReportAsPdf(tenantUid, storeUid, serviceOrderUid));
    co_return Base64EncodedFile::fromZaduCore(answer);
}

// No paging arguments exist for this list; the order uid and the direction are all that narrows or
// arranges it.
QCoro::Task<ServiceEventListResponse> ServiceRepository::listServiceOrderEvents(
    QString serviceOrderUid, QString storeUid, QString tenantUid)
{
    coreapi::WireText direction = wireSortDirection(SortDirectionENUM::desc);
    auto answer = co_await mapFailures(
        m_api.listServiceOrderEvents(tenantUid, storeUid, serviceOrderUid, std::move(direction)));
    co_return ServiceEventListResponse::fromZaduCore(answer);
}

// Returns the created event alone. The service order itself is not part of the answer, so a caller
// that shows order data next to its events has to reload it with getServiceOrder.
QCoro::Task<ServiceEvent> ServiceRepository::createServiceOrderEvent(
    ServiceEventCreate create, QString serviceOrderUid, QString storeUid, QString tenantUid)
{
    wire::ServiceEventCreateRequestSchema body = create.toZaduCore();
    auto answer = co_await mapFailures(
        m_api.createServiceOrderEvent(std::move(body), tenantUid, storeUid, serviceOrderUid));
    co_return ServiceEvent::fromZaduCore(answer);
}

// Works like listServiceOrderEvents, with the direction fixed to descending and no paging. The API
// method has a slightly different name, listServiceOrderHoursEntries.
QCoro::Task<ServiceHoursEntryListResponse> ServiceRepository::listServiceHoursEntries(
    QString serviceOrderUid, QString storeUid, QString tenantUid)
{
    coreapi::WireText direction = wireSortDirection(SortDirectionENUM::desc);
    auto answer = co_await mapFailures(m_api.listServiceOrderHoursEntries(
        tenantUid, storeUid, serviceOrderUid, std::move(direction)));
    co_return ServiceHoursEntryListResponse::fromZaduCore(answer);
}

QCoro::Task<ServiceHoursEntry> ServiceRepository::createServiceHoursEntry(
    ServiceHoursEntryCreate create, QString serviceOrderUid, QString storeUid, QString tenantUid)
{
    wire::ServiceHoursCreateRequestSchema body = create.toZaduCore();
    auto answer = co_await mapFailures(
        m_api.createServiceOrderHoursEntry(std::move(body), tenantUid, storeUid, serviceOrderUid));
    co_return ServiceHoursEntry::fromZaduCore(answer);
}

// Needs both the hours uid and the uid of the order it belongs to, since the request addresses the
// entry through its order. It returns the changed entry, not the order.
QCoro::Task<ServiceHoursEntry> ServiceRepository::updateServiceHoursEntry(
    ServiceHoursEntryUpdate update, QString serviceHoursUid, QString serviceOrderUid,
    QString storeUid, QString tenantUid)
{
    wire::ServiceHoursUpdateRequestSchema body = update.toZaduCore();
    auto answer = co_await mapFailures(m_api.updateServiceOrderHoursEntry(
        std::move(body), tenantUid, storeUid, serviceOrderUid, serviceHoursUid));
    co_return ServiceHoursEntry::fromZaduCore(answer);
}

// Gives nothing back; a list of hours held by the caller has to drop the entry itself or be loaded
// again.
QCoro::Task<void> ServiceRepository::deleteServiceHoursEntry(
    QString serviceHoursUid, QString serviceOrderUid, QString storeUid, QString tenantUid)
{
    co_await mapFailures(
        m_api.deleteServiceOrderHoursEntry(tenantUid, storeUid, serviceOrderUid, serviceHoursUid));
}

// Answers with the whole order, so the caller can replace its copy instead of merging in a single
// line. The hours methods above differ in this and return just the entry.
QCoro::Task<ServiceOrder> ServiceRepository::addServiceOrderItem(
    ServiceOrderItemCreate create, QString serviceOrderUid, QString storeUid, QString tenantUid)
{
    wire::ServiceOrderItemCreateRequestSchema body = create.toZaduCore();
    auto answer = co_await mapFailures(
        m_api.addServiceOrderItem(std::move(body), tenantUid, storeUid, serviceOrderUid));
    co_return ServiceOrder::fromZaduCore(answer);
}

QCoro::Task<ServiceOrder> ServiceRepository::updateServiceOrderItem(QString serviceOrderItemUid,
    ServiceOrderItemUpdate update, QString serviceOrderUid, QString storeUid, QString tenantUid)
{
    wire::ServiceOrderItemUpdateRequestSchema body = update.toZaduCore();
    // The item uid comes last in the API call although it is the first parameter here. All four
    // uids are QString, so a mix-up would compile.
    auto answer = co_await mapFailures(m_api.updateServiceOrderItem(
        std::move(body), tenantUid, storeUid, serviceOrderUid, serviceOrderItemUid));
    co_return ServiceOrder::fromZaduCore(answer);
}

QCoro::Task<void> ServiceRepository::deleteServiceOrderItem(
    QString serviceOrderItemUid, QString serviceOrderUid, QString storeUid, QString tenantUid)
{
    co_await mapFailures(
        m_api.deleteServiceOrderItem(tenantUid, storeUid, serviceOrderUid, serviceOrderItemUid));
}

// The result is an Order, the sales order model, and not a ServiceOrder. A caller that also wants
// the service order as it stands afterwards has to read it with getServiceOrder.
QCoro::Task<Order> ServiceRepository::createSalesOrderForServiceOrder(
    ServiceOrderSalesOrderCreate create, QString serviceOrderUid, QString storeUid,
    QString tenantUid)
{
    wire::ServiceOrderSalesOrderRequest body = create.toZaduCore();
    auto answer = co_await mapFailures(m_api.createSalesOrderForServiceOrder(
        std::move(body), tenantUid, storeUid, serviceOrderUid));
    co_return Order::fromZaduCore(answer);
}

// Service types are addressed by tenant alone, so no store uid is asked for here or in
// listServiceTypes.
QCoro::Task<ServiceType> ServiceRepository::getServiceType(
    QString serviceTypeUid, QString tenantUid)
{
    auto answer = co_await mapFailures(m_api.getServiceOrderType(tenantUid, serviceTypeUid));
    co_return ServiceType::fromZaduCore(answer);
}

QCoro::Task<ServiceTypeListResponse> ServiceRepository::listServiceTypes(
    QString tenantUid, std::optional<SortDirectionENUM> sortDirection)
{
    // Here the caller decides the direction: asc becomes "ASC", desc becomes "DESC", and nullopt
    // stays nullopt, which leaves the ordering to the backend.
    coreapi::WireText direction = wireSortDirection(sortDirection);
    auto answer = co_await mapFailures(m_api.listServiceTypes(tenantUid, std::move(direction)));
    co_return ServiceTypeListResponse::fromZaduCore(answer);
}
