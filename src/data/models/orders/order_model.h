#pragma once
// One sales order (a sale at the till, an offer or an incoming payment) with
// its lines, settlements, discounts, totals, addresses and handlings, and the
// rules the screens ask of it instead of walking its parts themselves.

#include "data/models/orders/handling_model.h"
#include "data/models/orders/order_address_model.h"
#include "data/models/orders/order_discount_model.h"
#include "data/models/orders/order_item_model.h"
#include "data/models/sales/sales_record.h"
#include "data/models/settlements/settlement_model.h"
#include "wire/sales/order_list_schemas.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <memory>
#include <optional>

// A gift card or store-credit card that paid part of an order.
struct GiftcardMetaData {
    QString cardNumber = {}; // as the settlement recorded it
    ExtendedGiftcardExtensionCodeENUM extensionCode = ExtendedGiftcardExtensionCodeENUM::unknown;
    std::optional<QString> cvc = {}; // gift cards only

    auto props() const { return std::tie(cardNumber, extensionCode, cvc); }
    bool operator==(const GiftcardMetaData &) const = default;
    MODEL_HASH(GiftcardMetaData)
};

// The card system of a settlement code; unknown for every other code.
ExtendedGiftcardExtensionCodeENUM extendedGiftcardExtensionCode(SettlementCodeENUM code);

// A line with the lines of the same order that its links point to.
struct OrderItemWithLinkedOrderItems {
    OrderItem orderItem = {};
    QList<OrderItem> linkedOrderItems = {};

    auto props() const { return std::tie(orderItem, linkedOrderItems); }
    bool operator==(const OrderItemWithLinkedOrderItems &) const = default;
    MODEL_HASH(OrderItemWithLinkedOrderItems)
};

// The items of an order as mapped from an answer whose lines were read one
// by one, with that read's account (wire::OrderLinesRead). Every copy of the
// order holds it, and the next answer's mapping takes the items of the lines
// that came again from it: what is kept of a sale's items for its next
// answer lives exactly as long as some copy of the sale's order does.
struct OrderItemsMapped {
    quint64 read = 0;
    // The read whose items `places` name and from which the items of the
    // lines that came again were taken, each the very record; 0 when every
    // item was mapped afresh.
    quint64 takenFrom = 0;
    QList<qsizetype> places;
    QList<OrderItem> items; // as mapped; never changed
};

// Where each item of an order stood in the order mapped before it, when
// its line came again with the same bytes (-1 for a line new or changed).
// A hint for what is made of the items anew, which holds each item to the
// one it names before it takes what was made of that; no part of the
// order's value. `mapped` is the mapping's own account, set only by it.
struct OrderItemsPlaceBefore {
    QList<qsizetype> places;
    std::shared_ptr<const OrderItemsMapped> mapped;

    // The mapping's account when `items` are the very list it mapped (a
    // list changed since, as by Order::copyWith, is a list of its own).
    const OrderItemsMapped *vouchedFor(const QList<OrderItem> &items) const
    {
        return mapped && !items.isEmpty() && mapped->items.constData() == items.constData()
                && mapped->items.size() == items.size()
            ? mapped.get()
            : nullptr;
    }

    bool operator==(const OrderItemsPlaceBefore &) const { return true; }
};

struct Order {
    QString orderUid = {};
    QString storeUid = {};
    QString storeName = {};
    QString customerUid = {}; // empty when the order has no registered customer
    OrderCustomerContact customerContact = {};
    OrderAddress customerAddress = {};
    InvoiceAddress invoiceAddress = {};
    QString orderNumber = {};
    OrderTypeENUM type = OrderTypeENUM::unknown;
    OrderSettleStateENUM settleState = OrderSettleStateENUM::unknown;
    OrderDeliveryStateENUM deliveryState = OrderDeliveryStateENUM::unknown;
    OrderOrderStateENUM orderState = OrderOrderStateENUM::unknown;
    QString note = {};
    QString internalNote = {};
    QString tenantUserUid = {};
    QString tenantUserDisplayName = {};
    QString tillUid = {};
    QString voucherNumber = {};
    OrderTotals orderTotals = {};
    QList<OrderItem> items = {};
    QDateTime createdAtRaw = {}; // the backend's creation time
    QDateTime lastModifiedAt = {};
    std::optional<QDateTime> settledAt = {};
    std::optional<QDateTime> validUntil = {};
    std::optional<QDateTime> orderDate = {};
    OrderSettlementTotals settlementTotals = {};
    QList<Settlement> settlements = {};
    QList<OrderHandling> orderhandlings = {};
    HandlingStateENUM orderhandlingState = HandlingStateENUM::unknown;
    bool vatFree = false;
    QList<OrderDiscount> discounts = {};
    QList<AllowedOrderActionENUM> allowedActions = {};
    OrderItemsPlaceBefore itemsPlaceBefore = {};

    static Order fromZaduCore(const wire::OrderResponseSchema &wire);

    // The sale screen shows re-sorted lines before the backend answers.
    Order copyWith(QList<OrderItem> newItems) const;

    // The order's date for display: an order's orderDate when it has one,
    // else the creation time.
    QDateTime createdAt() const;

    // Customer.
    bool hasCustomer() const { return !customerUid.isEmpty(); }
    // A customer typed onto the order without a register entry.
    bool hasGuestCustomer() const;
    bool hasCustomerAny() const { return hasCustomer() || hasGuestCustomer(); }
    bool hasCustomerContact() const { return !customerContact.customerContactUid.isEmpty(); }
    // The contact's mobile, else the customer address's, else the invoice
    // address's; none when all are empty.
    std::optional<QString> _getNotificationMobile() const;

    // Lines.
    bool hasDeliveries() const;
    bool itemsHasReceipts() const;
    bool hasReturns() const;
    bool hasNoUndeliveredItems() const;
    bool hasDeliveredZaduGiftcard() const;
    QList<OrderItem> deliverableItems() const;
    bool hasItemsReadyToBeDeliveredOut() const;
    // The product of every line, without repeats, in order of first appearance.
    QList<QString> uniqueProductUids() const;
    std::optional<OrderItem> getOrderItemCreditLinkedTo(const QString &orderItemUid) const;
    QList<OrderItemWithLinkedOrderItems> orderItemsWithLinkedOrderItems() const;
    bool hasMissingCustomerConsentForRecurringPayment() const;
    int numberCustomerConsentForRecurringPayment() const;
    // Some line is taken from the device's central warehouse.
    bool hasOrderItemsFromCentralWarehouse(const std::optional<QString> &centralWarehouseUid) const;
    bool hasOrderItemsFromCentralWarehouse() const; // the device's, from DeviceManager

    // State and allowed actions.
    bool isSoldNotDelivered() const;
    bool hasValidDeliveryState() const { return type == OrderTypeENUM::order; }
    bool isOfferAllowed() const { return allowedActions.contains(AllowedOrderActionENUM::offer); }
    bool isDeleteAllowed() const
    {
        return allowedActions.contains(AllowedOrderActionENUM::delete_);
    }
    bool hasLoyaltyPointsProgram() const
    {
        return allowedActions.contains(AllowedOrderActionENUM::loyaltyPoints);
    }
    // May the park dialog offer a valid-until date, given the tenant's
    // default lifespan of parked orders in days.
    bool orderCanBeParkedWithValidUntilDate(qint64 defaultParkedOrderLifespanDays) const;
    bool orderCanBeParkedWithValidUntilDate() const; // the tenant's, from DeviceManager

    // Discounts.
    std::optional<OrderDiscount> getOrderItemDiscount(const QString &orderItemUid) const;
    std::optional<OrderDiscount> getOrderItemCampaignDiscount(const QString &orderItemUid) const;

    // Receipts.
    QList<QString> uniqueReceiptUids() const;
    bool hasReceipts() const { return !uniqueReceiptUids().isEmpty(); }
    bool hasMultipleReceipts() const;
    // The settlement that last settled the receipt of the line.
    std::optional<Settlement> getLastOrderItemReceiptSettlement(const OrderItem &orderItem) const;

    // Settlements.
    std::optional<Settlement> invoiceSettlement() const; // the first completed invoice
    QList<Settlement> completedInvoiceSettlements() const;
    // The first invoice, in any state, that still owes something.
    std::optional<Settlement> unpaidInvoiceSettlement() const;
    bool hasPrePaymentSettlement() const;
    std::optional<Settlement> prePaymentSettlement() const;
    qint64 totalPrePaidAmount() const; // never negative
    // The pre-payments that no later refund cancelled.
    QList<Settlement> completedPrePaymentSettlements() const;
    bool hasSettlementsWithGiftcard() const;
    bool hasSettlementsWithStoreCredit() const;
    QList<GiftcardMetaData> settlementGiftcardAndStoreCreditCardsMetaData() const;
    bool hasSettlementsInProgress() const;
    bool hasCompletedSettlements() const;

    auto props() const
    {
        return std::tie(orderUid, storeUid, storeName, customerUid, customerContact,
            customerAddress, invoiceAddress, orderNumber, type, settleState, deliveryState,
            orderState, note, internalNote, tenantUserUid, tenantUserDisplayName, tillUid,
            voucherNumber, orderTotals, items, createdAtRaw, lastModifiedAt, settledAt, validUntil,
            orderDate, settlementTotals, settlements, orderhandlings, orderhandlingState, vatFree,
            discounts, allowedActions);
    }
    bool operator==(const Order &) const = default;
    MODEL_HASH(Order)
};

MODEL_LIST_RESPONSE(OrderListResponse, Order, wire::OrderListResponse)

// Lets go of what is kept of the open order for its next answer: its lines
// as read (the items mapped from them go with the order). For an order that
// leaves the till without an answer that closes it.
void forgetKeptOrderItems();

OrderOrderStateENUM orderOrderStateFromZaduCore(wire::OrderOrderStateENUM value);
OrderSettleStateENUM orderSettleStateFromZaduCore(wire::OrderSettleStateENUM value);
OrderDeliveryStateENUM orderDeliveryStateFromZaduCore(wire::OrderDeliveryStateENUM value);

namespace OrderSettleStateENUMs {
QList<OrderSettleStateENUM> validValues(); // notStarted, inProgress, complete
} // namespace OrderSettleStateENUMs

namespace OrderOrderStateENUMs {
// The order states a filter offers (order search and purchase requests).
QList<OrderOrderStateENUM> validValues(); // open, parked, confirmed, canceled, complete
// The order states the delivery search filter offers.
QList<OrderOrderStateENUM> deliverySearchFilterValues(); // open, parked, confirmed, complete
} // namespace OrderOrderStateENUMs

namespace OrderDeliveryStateENUMs {
QList<OrderDeliveryStateENUM> validValues(); // notStarted, inProgress, complete
} // namespace OrderDeliveryStateENUMs
