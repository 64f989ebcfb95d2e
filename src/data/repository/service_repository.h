/*
 * Declares the asynchronous service order calls; each returns a QCoro task that the caller awaits
 * for the converted model, or for mere completion in the case of deletions. The object holds just
 * a reference to the API, so it is cheap to create.
 */
#pragma once
// Service orders of a store with their status events, work hours and
// products used, the report, the service types and the billing of a job as
// a sales order. Line changes answer with the whole service order.

#include "api/core_api_service.h"
#include "data/models/notification_requests/notification_request_model.h"
#include "data/models/orders/order_model.h"
#include "data/models/service/service_order_model.h"
#include "data/models/service/service_request_model.h"
#include "data/support/enums/client_enums.h"

#include <QCoroTask>
#include <QString>

#include <optional>

// Parameters are taken by value on purpose of lifetime: a coroutine keeps its own copies in its
// frame, whereas a reference to a caller's temporary could dangle once the task suspends.
class ServiceRepository {
public:
    // Being explicit, it keeps a CoreApi from turning into a repository by implicit conversion.
    explicit ServiceRepository(CoreApi &api)
        : m_api(api)
    {
    }

    // Newest first.
    QCoro::Task<ServiceOrderListResponse> searchForServiceOrders(ServiceOrderSearch search,
        int pageNumber, int pageSize, QString storeUid, QString tenantUid);
    QCoro::Task<ServiceOrder> getServiceOrder(
        QString serviceOrderUid, QString storeUid, QString tenantUid);
    QCoro::Task<ServiceOrder> createServiceOrder(
        ServiceOrderCreate create, QString storeUid, QString tenantUid);
    // A change sends the whole order, as its creation does.
    QCoro::Task<ServiceOrder> updateServiceOrder(
        QString serviceOrderUid, ServiceOrderCreate create, QString storeUid, QString tenantUid);
    // The order is named by its uid together with its store, as in getServiceOrder.
    QCoro::Task<void> deleteServiceOrder(
        QString serviceOrderUid, QString storeUid, QString tenantUid);
    QCoro::Task<Base64EncodedFile> getServiceOrderReportAsPdf(
        QString serviceOrderUid, QString storeUid, QString tenantUid);

    // Newest first.
    QCoro::Task<ServiceEventListResponse> listServiceOrderEvents(
        QString serviceOrderUid, QString storeUid, QString tenantUid);
    // Events can be added and listed through this class, but it offers no call to change or delete
    // one.
    QCoro::Task<ServiceEvent> createServiceOrderEvent(
        ServiceEventCreate create, QString serviceOrderUid, QString storeUid, QString tenantUid);

    // Newest first.
    QCoro::Task<ServiceHoursEntryListResponse> listServiceHoursEntries(
        QString serviceOrderUid, QString storeUid, QString tenantUid);
    QCoro::Task<ServiceHoursEntry> createServiceHoursEntry(ServiceHoursEntryCreate create,
        QString serviceOrderUid, QString storeUid, QString tenantUid);
    // Uses its own update model, unlike updateServiceOrder, which reuses the creation model.
    QCoro::Task<ServiceHoursEntry> updateServiceHoursEntry(ServiceHoursEntryUpdate update,
        QString serviceHoursUid, QString serviceOrderUid, QString storeUid, QString tenantUid);
    QCoro::Task<void> deleteServiceHoursEntry(
        QString serviceHoursUid, QString serviceOrderUid, QString storeUid, QString tenantUid);

    QCoro::Task<ServiceOrder> addServiceOrderItem(ServiceOrderItemCreate create,
        QString serviceOrderUid, QString storeUid, QString tenantUid);
    QCoro::Task<ServiceOrder> updateServiceOrderItem(QString serviceOrderItemUid,
        ServiceOrderItemUpdate update, QString serviceOrderUid, QString storeUid,
        QString tenantUid);
    // Yields no order, unlike adding or updating an item.
    QCoro::Task<void> deleteServiceOrderItem(
        QString serviceOrderItemUid, QString serviceOrderUid, QString storeUid, QString tenantUid);

    // The sales order that bills the job.
    QCoro::Task<Order> createSalesOrderForServiceOrder(ServiceOrderSalesOrderCreate create,
        QString serviceOrderUid, QString storeUid, QString tenantUid);

    QCoro::Task<ServiceType> getServiceType(QString serviceTypeUid, QString tenantUid);
    // Leaving out the direction sends none.
    QCoro::Task<ServiceTypeListResponse> listServiceTypes(
        QString tenantUid, std::optional<SortDirectionENUM> sortDirection = std::nullopt);

private:
    // Not owned: the API object must outlive this repository and its running tasks. The reference
    // member also makes the class non-assignable.
    CoreApi &m_api;
};
