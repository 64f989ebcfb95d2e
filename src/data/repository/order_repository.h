#pragma once
// The sales orders of the backend: orders and their lines, discounts,
// settlements and their payments, deliveries and delivery options,
// reservations, consents, status, counts, printing, e-mail, the order PDF and
// the loyalty balance. Callers pass every id; only getOrderByOrderNumber takes
// the tenant from the device information.

#include "api/core_api_orders.h"
#include "data/models/deliveries/delivery_option_model.h"
#include "data/models/deliveries/delivery_service_model.h"
#include "data/models/deliveries/order_delivery_model.h"
#include "data/models/notification_requests/notification_request_model.h"
#include "data/models/orders/order_consent_model.h"
#include "data/models/orders/order_discount_model.h"
#include "data/models/orders/order_item_model.h"
#include "data/models/orders/order_model.h"
#include "data/models/orders/order_note_model.h"
#include "data/models/orders/order_request_model.h"
#include "data/models/orders/order_search_model.h"
#include "data/models/purchasing/purchase_order_model.h"
#include "data/models/purchasing/purchase_request_model.h"
#include "data/models/settlements/payment_method_model.h"
#include "data/models/settlements/settlement_model.h"
#include "data/models/settlements/settlement_request_model.h"
#include "data/support/enums/client_enums.h"

#include <QCoroTask>
#include <QList>
#include <QString>

#include <optional>

// One reservation call of updateReservationsToPurchaseOrder: the
// purchase-order line and the sales lines it takes.
struct PurchaseOrderLineReservation {
    QString purchaseOrderItemUid = {};
    QList<OrderItemReservationUpdate> orders = {};

    bool operator==(const PurchaseOrderLineReservation &) const = default;
};

// Which sales lines of the purchase-request products each purchase-order
// line takes, in purchase-order line order. Every sales line is given to at
// most one purchase-order line:
// - a product without noted lines goes whole (all its lines) to the first
//   line of the product with room for its total quantity;
// - a product with noted lines is split: each noted line goes to the first
//   line of the product with an equal note and an equal ordered quantity,
//   and its lines without a note go together to the first line of the
//   product with room for their quantity (the line made for the rest).
// A purchase-order line takes at most one such group; lines that take none
// are left out.
QList<PurchaseOrderLineReservation> purchaseOrderLineReservations(
    const PurchaseOrder &purchaseOrder, const QList<PurchaseRequestProduct> &products);

class OrderRepository {
public:
    explicit OrderRepository(CoreApi &api)
        : m_api(api)
    {
    }

    // Orders.
    QCoro::Task<Order> getOrder(QString orderUid, QString storeUid, QString tenantUid);
    QCoro::Task<Order> getOrderByOrderUid(QString orderUid, QString tenantUid);
    // The most recently changed order with the number in any store of the
    // device's tenant; none when no order has it. The order search with the
    // number as its only criterion, page 1 of size 1, newest change first.
    QCoro::Task<std::optional<Order>> getOrderByOrderNumber(QString orderNumber);
    // Sorted by sortBy ("lastModifiedAt" when none) and sortDirection
    // (descending when none).
    QCoro::Task<OrderListResponse> orderSearchInAllStores(OrderTenantSearch search, int pageNumber,
        int pageSize, QString tenantUid, std::optional<QString> sortBy = std::nullopt,
        std::optional<SortDirectionENUM> sortDirection = std::nullopt);
    QCoro::Task<Order> createOrder(OrderCreate request, QString storeUid, QString tenantUid);
    QCoro::Task<Order> updateOrder(
        OrderCreate request, QString orderUid, QString storeUid, QString tenantUid);
    QCoro::Task<Order> changeOrderStatus(
        QString orderUid, OrderChangeStatusENUM status, QString storeUid, QString tenantUid);
    QCoro::Task<void> deleteOrder(QString orderUid, QString storeUid, QString tenantUid);
    QCoro::Task<OrderStatus> getOrderStatus(QString orderUid, QString storeUid, QString tenantUid);
    QCoro::Task<OrderCounts> getCountsOfOrders(OrderCountsRequest request, QString tenantUid);
    QCoro::Task<OrderAdditionalNotesListResponse> listOrderAdditionalNotes(
        QString orderUid, QString storeUid, QString tenantUid);
    QCoro::Task<qint64> getLoyaltyProgramMemberBalanceForCustomerForOrder(
        QString orderUid, QString tenantUid);

    // Order lines; each change answers with the whole order.
    QCoro::Task<Order> createOrderItem(
        OrderItemCreate request, QString orderUid, QString storeUid, QString tenantUid);
    QCoro::Task<Order> updateOrderItem(OrderItemUpdate request, QString orderItemUid,
        QString orderUid, QString storeUid, QString tenantUid);
    QCoro::Task<Order> deleteOrderItem(
        QString orderItemUid, QString orderUid, QString storeUid, QString tenantUid);
    QCoro::Task<Order> deliverOrderItem(OrderItemDeliverRequest request, QString orderItemUid,
        QString orderUid, QString storeUid, QString tenantUid);
    // Without a link type every add-on of the line.
    QCoro::Task<QList<OrderItemAddon>> listOrderItemAddOns(QString orderItemUid, QString orderUid,
        QString storeUid, QString tenantUid,
        std::optional<ProductLinkTypeENUM> productLinkType = std::nullopt);
    QCoro::Task<void> updateSalesOrderReservations(
        OrderItemsReservationUpdate request, QString tenantUid);
    // Reserves the sales lines that asked for the purchase against the
    // purchase order made for them, one call per purchase-order line that
    // takes lines (see purchaseOrderLineReservations), one after the other.
    // A failure stops there; the lines already sent stay reserved.
    QCoro::Task<void> updateReservationsToPurchaseOrder(
        PurchaseOrder purchaseOrder, QList<PurchaseRequestProduct> products, QString tenantUid);

    // Discounts.
    QCoro::Task<OrderDiscount> addDiscountToOrder(
        OrderDiscountCreate request, QString orderUid, QString storeUid, QString tenantUid);
    QCoro::Task<OrderDiscount> updateOrderDiscount(OrderDiscountUpdate request,
        QString orderDiscountUid, QString orderUid, QString storeUid, QString tenantUid);
    QCoro::Task<void> deleteOrderDiscount(
        QString orderDiscountUid, QString orderUid, QString storeUid, QString tenantUid);

    // Settlements and payments.
    QCoro::Task<OrderPaymentMethodListResponse> getAvailablePaymentMethodsForOrder(
        QString orderUid, QString storeUid, QString tenantUid);
    QCoro::Task<Settlement> createOrderSettlement(
        OrderSettlementCreate request, QString orderUid, QString storeUid, QString tenantUid);
    // checkStatus none leaves the key out; true asks the backend to check
    // with the payment provider.
    QCoro::Task<Settlement> getOrderSettlement(std::optional<bool> checkStatus, QString orderUid,
        QString settlementUid, QString storeUid, QString tenantUid);
    QCoro::Task<Settlement> updateOrderSettlement(SettlementUpdate request, QString orderUid,
        QString settlementUid, QString storeUid, QString tenantUid);
    // forceDelete none counts as false.
    QCoro::Task<void> deleteOrderSettlement(QString orderUid, QString settlementUid,
        QString storeUid, QString tenantUid, std::optional<bool> forceDelete = std::nullopt);
    QCoro::Task<Settlement> createOrderPrePaymentSettlement(
        SettlementCreate request, QString orderUid, QString storeUid, QString tenantUid);
    QCoro::Task<Settlement> createOrderPrePaymentRefundSettlement(
        SettlementRefundCreate request, QString orderUid, QString storeUid, QString tenantUid);
    // Pays an invoice settlement with another settlement.
    QCoro::Task<Order> createPaymentForSettlement(OrderSettlementCreate request, QString orderUid,
        QString settlementUid, QString storeUid, QString tenantUid);
    // A manual payment registered on an invoice settlement.
    QCoro::Task<SettlementPayment> addPaymentForSettlement(SettlementPaymentCreate request,
        QString orderUid, QString settlementUid, QString storeUid, QString tenantUid);
    QCoro::Task<QList<SettlementPayment>> listPaymentsForSettlement(
        QString orderUid, QString settlementUid, QString storeUid, QString tenantUid);

    // Deliveries.
    QCoro::Task<OrderDeliveryListResponse> listDeliveriesForAnOrder(
        QString orderUid, QString storeUid, QString tenantUid);
    QCoro::Task<OrderDelivery> createOrderDelivery(
        OrderDeliveryCreate request, QString orderUid, QString storeUid, QString tenantUid);
    QCoro::Task<OrderDelivery> updateOrderDelivery(OrderDeliveryUpdate request, QString deliveryUid,
        QString orderUid, QString storeUid, QString tenantUid);
    QCoro::Task<void> deleteOrderDelivery(
        QString deliveryUid, QString orderUid, QString storeUid, QString tenantUid);
    QCoro::Task<OrderDeliveryOptions> fetchDeliveryOptions(
        OrderDeliveryOptionsRequest request, QString orderUid, QString storeUid, QString tenantUid);
    QCoro::Task<OrderDeliveryServiceListResponse> fetchDeliveryServices(
        OrderDeliveryServiceRequest request, QString orderUid, QString storeUid, QString tenantUid);
    // Always with the label printed automatically.
    QCoro::Task<OrderDelivery> createProfraktDeliveryForOrder(
        QString deliveryUid, QString orderUid, QString storeUid, QString tenantUid);
    QCoro::Task<void> printProfraktLabelForOrder(
        QString deliveryUid, QString orderUid, QString storeUid, QString tenantUid);

    // Consents, printing, e-mail and documents.
    QCoro::Task<OrderConsentListResponse> getOrderConsentForOrder(
        QString orderUid, QString storeUid, QString tenantUid);
    QCoro::Task<void> askForSubscriptionCustomerConsentOnOrder(
        QString orderUid, QString storeUid, QString tenantUid);
    QCoro::Task<void> printOrder(
        OrderPrintRequest request, QString orderUid, QString storeUid, QString tenantUid);
    // The whole order's documents of the type to the address.
    QCoro::Task<void> sendOrderReceipt(QString email, QString orderUid, OrderEmailTypeENUM type,
        QString storeUid, QString tenantUid);
    // The receipt as a PDF.
    QCoro::Task<Base64EncodedFile> downloadOrderPdf(
        QString orderUid, QString storeUid, QString tenantUid);

private:
    CoreApi &m_api;
};
