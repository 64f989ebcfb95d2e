#pragma once
// Everything the service order dialog shows: the order, what is loaded
// around it, one operation state per action and the compact-layout flag.
// The loaded fields keep their value until a fetch or an operation replaces
// them; an operation state not passed to copyWith goes back to idle, so a
// listener sees each completion or error in exactly one state.

#include "data/models/customers/customer_model.h"
#include "data/models/orders/order_model.h"
#include "data/models/parties/store_model.h"
#include "data/models/purchasing/purchase_order_model.h"
#include "data/models/rma/rma_order_model.h"
#include "data/models/service/service_order_model.h"
#include "data/support/async/async_data.h"
#include "features/service/service_order_open/service_order_event_model.h"

#include <QList>
#include <QString>

#include <optional>

struct ServiceOrderOpenState {
    // Loaded data.
    AsyncData<ServiceOrder> serviceOrder = {};
    AsyncData<QList<ServiceOrderItemSalesOrderRef>> serviceItemSalesOrderRefs = {};
    AsyncData<QList<ServiceOrderHoursSalesOrderRef>> serviceHoursSalesOrderRefs = {};
    AsyncData<QList<ServiceOrderEventModel>> events = {}; // newest first
    AsyncData<QList<ServiceStatusWithPosition>> serviceStatuses = {};
    AsyncData<QList<ServiceHoursEntry>> serviceHoursEntries = {};
    AsyncData<Customer> customer = {};
    AsyncData<Order> salesOrder = {};
    AsyncData<OrderItem> salesOrderItem = {};
    AsyncData<Store> store = {};
    AsyncData<PurchaseOrder> purchaseOrder = {};
    AsyncData<RMAOrder> rmaOrder = {};
    // Operations.
    AsyncState<> updateServiceOrderTitleState = {};
    AsyncState<> updateServiceOrderDescriptionState = {};
    AsyncState<> updateServiceOrderDetailsState = {};
    AsyncState<ServiceStateENUM> updateServiceStatusState = {};
    AsyncState<QString> updateServiceTypeState = {}; // complete: the new type's name
    AsyncState<> customerUpdateState = {};
    AsyncState<> updateAssignedUserState = {};
    AsyncState<> updateSalesOrderItemState = {};
    AsyncState<> updateSalesProductState = {};
    AsyncState<> addSalesProductState = {};
    AsyncState<> addServiceHourEntryState = {};
    AsyncState<> updateServiceHourEntryState = {};
    AsyncState<ServiceStateENUM> createServiceEventState = {};
    AsyncState<> createRMAOrderState = {};
    AsyncState<Order> createServiceSalesOrderState = {};
    AsyncState<QString> downloadReportPdfState = {}; // complete: the file name used
    AsyncState<> printReportPdfState = {};
    AsyncState<> deleteServiceOrderState = {};
    bool isCompactView = false;
    // An RMA order made for this service order whose link failed: a retry
    // links this one instead of making another.
    std::optional<QString> unlinkedRMAOrderUid = {};

    bool operator==(const ServiceOrderOpenState &) const = default;

    struct Changes {
        std::optional<AsyncData<ServiceOrder>> serviceOrder = {};
        std::optional<AsyncData<QList<ServiceOrderItemSalesOrderRef>>> serviceItemSalesOrderRefs
            = {};
        std::optional<AsyncData<QList<ServiceOrderHoursSalesOrderRef>>> serviceHoursSalesOrderRefs
            = {};
        std::optional<AsyncData<QList<ServiceOrderEventModel>>> events = {};
        std::optional<AsyncData<QList<ServiceStatusWithPosition>>> serviceStatuses = {};
        std::optional<AsyncData<QList<ServiceHoursEntry>>> serviceHoursEntries = {};
        std::optional<AsyncData<Customer>> customer = {};
        std::optional<AsyncData<Order>> salesOrder = {};
        std::optional<AsyncData<OrderItem>> salesOrderItem = {};
        std::optional<AsyncData<Store>> store = {};
        std::optional<AsyncData<PurchaseOrder>> purchaseOrder = {};
        std::optional<AsyncData<RMAOrder>> rmaOrder = {};
        std::optional<AsyncState<>> updateServiceOrderTitleState = {};
        std::optional<AsyncState<>> updateServiceOrderDescriptionState = {};
        std::optional<AsyncState<>> updateServiceOrderDetailsState = {};
        std::optional<AsyncState<ServiceStateENUM>> updateServiceStatusState = {};
        std::optional<AsyncState<QString>> updateServiceTypeState = {};
        std::optional<AsyncState<>> customerUpdateState = {};
        std::optional<AsyncState<>> updateAssignedUserState = {};
        std::optional<AsyncState<>> updateSalesOrderItemState = {};
        std::optional<AsyncState<>> updateSalesProductState = {};
        std::optional<AsyncState<>> addSalesProductState = {};
        std::optional<AsyncState<>> addServiceHourEntryState = {};
        std::optional<AsyncState<>> updateServiceHourEntryState = {};
        std::optional<AsyncState<ServiceStateENUM>> createServiceEventState = {};
        std::optional<AsyncState<>> createRMAOrderState = {};
        std::optional<AsyncState<Order>> createServiceSalesOrderState = {};
        std::optional<AsyncState<QString>> downloadReportPdfState = {};
        std::optional<AsyncState<>> printReportPdfState = {};
        std::optional<AsyncState<>> deleteServiceOrderState = {};
        std::optional<bool> isCompactView = {};
        std::optional<std::optional<QString>> unlinkedRMAOrderUid = {};
    };
    ServiceOrderOpenState copyWith(Changes changes) const;

    // The held order is not started or in progress (false without one, and
    // for an unknown state).
    bool isServiceStateNotComplete() const;
    // The held order's assignee is the signed-in tenant user; also true when
    // neither is there.
    bool isAssignedToSignedInUser(const std::optional<QString> &signedInTenantUserUid) const;
    // What is left to pay, in hundredths: the unsold items' line totals and
    // the unsold hours entries' prices; 0 without an order.
    qint64 salesProductsGrandTotal() const;
    // The held order's item of that uid; none without the order or the item.
    const ServiceOrderItem *getServiceOrderItem(const QString &serviceOrderItemUid) const;
    // The order an item or an hours entry was sold on; none when it was not
    // or the orders are not loaded.
    const ServiceOrderItemSalesOrderRef *getServiceItemSalesOrderRef(
        const QString &serviceOrderItemUid) const;
    const ServiceOrderHoursSalesOrderRef *getServiceHoursSalesOrderRef(
        const QString &serviceHoursUid) const;
    // The held order, also one kept through a failed refresh.
    const ServiceOrder *heldServiceOrder() const
    {
        return serviceOrder.data ? &*serviceOrder.data : nullptr;
    }
};
