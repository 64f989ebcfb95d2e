#pragma once
// The sale at the till: the one open order with what was loaded for it, one
// status per operation of SaleCubit, the marked lines and the mode flags, and
// the read-only rules the sale screens ask before they offer an action.
//
// Data fields keep their value in copyWith when not named; operation statuses
// fall back to idle (a listener sees each completion once), except initState,
// printOrderAsPdfState and the purchase-order pair. receiptWithSettlementsInProgress
// and orderWasSettled describe the transition that made the state: empty and
// false unless named.

#include "data/models/customers/customer_model.h"
#include "data/models/deliveries/delivery_provider_model.h"
#include "data/models/deliveries/order_delivery_model.h"
#include "data/models/device/device_info_model.h"
#include "data/models/orders/handling_model.h"
#include "data/models/orders/order_line_model.h"
#include "data/models/orders/order_model.h"
#include "data/models/orders/order_note_model.h"
#include "data/models/orders/product_add_result_model.h"
#include "data/models/purchasing/purchase_order_model.h"
#include "data/models/receipts/receipt_model.h"
#include "data/models/settlements/payment_method_model.h"
#include "data/support/async/async_data.h"
#include "data/support/async/wrapped.h"

#include <QDebug>
#include <QList>
#include <QString>

#include <memory>
#include <optional>

// The value of a completed line update.
struct OrderLineUpdateResultData {
    OrderItem orderItem = {}; // as passed to the operation, before the change
    bool reservationChangedToRequestPurchaseOrder = false;
    bool reservationChangedToPurchaseOrder = false;

    bool operator==(const OrderLineUpdateResultData &) const = default;
};

enum class SelectedOrderItemActionENUM { pay, purchase, remove };

struct SaleStateChange;

// The sale lines derived from an order's items, discounts and deliveries,
// kept with the inputs they came from.
struct SaleDerivedLines {
    QList<OrderItem> items;
    QList<OrderDiscount> discounts;
    std::optional<QList<OrderDeliveryWithDetails>> deliveries;
    QList<OrderLine> lines;
    // For each item that links no other, where its own lines begin in
    // `lines`; -1 for an item with links, whose lines depend on others.
    QList<qsizetype> firstLineOfItem;
    // The read whose mapped items `items` are, each the very record the
    // order's mapping made (OrderItemsPlaceBefore::vouchedFor); 0 when the
    // order did not vouch for them.
    quint64 itemsRead = 0;
    // This derivation's number among all, the number of the derivation it
    // took lines from (0 for none), and for each of `lines` where it stood
    // there (-1 for a line made anew): a view of the lines before compares
    // again only the lines that were not taken.
    quint64 number = 0;
    quint64 linesFrom = 0;
    QList<qsizetype> lineBefore;
};

// What a state derived for itself: copies share it, it is no part of the
// state's value, and it is used only while its inputs equal the state's.
struct SaleDerivedLinesCache {
    std::shared_ptr<const SaleDerivedLines> flat;
    std::shared_ptr<const SaleDerivedLines> packed;

    bool operator==(const SaleDerivedLinesCache &) const { return true; }
};

struct SaleState {
    AsyncState<> initState = {};
    AsyncData<DeviceInfo> deviceInfo = {};
    AsyncData<Order> order = {};
    AsyncData<QList<OrderDeliveryWithDetails>> deliveries = {};
    AsyncData<QList<DeliveryProviderWithMethod>> deliveryProviders = {};
    AsyncData<QList<OrderPaymentMethod>> paymentMethods = {};
    std::optional<Customer> selectedCustomer = {};
    std::optional<CustomerContact> selectedCustomerContact = {};
    AsyncData<CustomerLoyaltyPoints> customerLoyaltyPoints = {};
    AsyncData<QList<OrderAdditionalNote>> additionalNotes = {};
    AsyncState<ProductAddResultData, ProductAddResultError> productAddState = {};
    AsyncState<> orderItemRemoveState = {};
    AsyncState<OrderLineUpdateResultData> orderItemUpdateState = {};
    AsyncState<> customerAddState = {};
    AsyncState<> customerRemoveState = {};
    AsyncState<> orderAddressesUpdateState = {};
    AsyncState<> customerContactAddState = {};
    AsyncState<> customerContactRemoveState = {};
    AsyncState<QString> orderDeleteState = {}; // the deleted order's number
    AsyncState<Order> orderParkState = {};
    AsyncState<Order> orderConfirmState = {};
    AsyncState<QString> orderChangeTypeToOrderState = {};
    AsyncState<> orderNoteUpdateState = {};
    AsyncState<QString> orderSendToEmailState = {};
    AsyncState<QString> offerValidUntilDateUpdateState = {};
    AsyncState<> orderItemAddonsFetchState = {};
    AsyncState<QString> orderDeliveryDeleteState = {};
    AsyncState<> setCustomerAddressAsDeliveryAddressState = {};
    AsyncState<> batchUpdateReservationTypeOnItemsToRequestPurchaseState = {};
    AsyncState<> printOrderAsPdfState = {};
    AsyncState<PurchaseOrder> purchaseOrderFromSelectedItemsState = {};
    int purchaseOrderFromSelectedItemsFailedItemCount = 0;
    std::optional<ReceiptResponse> receiptWithSettlementsInProgress = {};
    bool displayGrossProfit = false;
    bool orderWasSettled = false;
    bool returnMode = false;
    bool createNextAsVatFree = false;
    QList<QString> selectedOrderItemUids = {};
    AsyncData<QList<Handling>> handlings = {};
    AsyncState<> orderHandlingUpdateState = {};
    std::optional<OrderOrderStateENUM> originalOrderState = {};

    bool operator==(const SaleState &) const = default;

    SaleState copyWith(SaleStateChange change) const;

    // Order and mode.
    const Order *openOrder() const { return order.data ? &*order.data : nullptr; }
    bool hasOpenOrder() const;
    bool getIsThisOrderOpen(const QString &orderUid) const;
    QString orderTypeLabel() const;
    bool orderShouldBeConfirmedNotParked() const;
    bool canPark() const { return hasOrderLines(); }
    bool hasOrderLines() const;
    bool isOrderDiscountAvailable() const;
    bool isCustomerLoyaltyPointsAvailable() const;
    std::optional<Handling> selectedHandling() const;

    // Order lines and items.
    QList<OrderLine> getOrderLines(bool packComponentsInsideParent = false) const;
    // The same with what they were derived from; none without an open order.
    std::shared_ptr<const SaleDerivedLines> derivedOrderLines(
        bool packComponentsInsideParent = false) const;
    std::optional<OrderItem> getOrderItem(const QString &orderItemUid) const;
    std::optional<OrderItem> getInsuranceOrderItem(const OrderItem &item) const;
    std::optional<OrderItem> getInsuredOrderItem(const OrderItem &item) const;
    QList<QString> serialnumbersOnOrder() const;
    QList<OrderItem> orderItemsMissingSerialnumber(const QList<QString> &orderItemUids) const;
    bool hasItemsWithRequestPurchaseOrder() const;

    // Rules for one line.
    bool orderLineCanEditPrice(const OrderLine &line) const;
    bool orderLineCanEditDiscount(const OrderLine &line) const;
    bool orderLineQuantityLimitedToOne(const OrderLine &line) const;
    bool orderLineCanIncreaseQuantity(const OrderLine &line) const;
    bool orderLineCanDecreaseQuantity(const OrderLine &line) const;
    bool orderLineCanEditQuantity(const OrderLine &line) const;
    bool orderLineCanHaveSerialNumber(const OrderLine &line) const;
    bool orderItemCanDelete(const OrderItem &item) const;
    bool orderItemIsFreight(const OrderItem &item) const;

    // Marked lines.
    bool isOrderLineSelected(const OrderLine &line) const;
    bool isAnyOrderItemSelected() const { return !selectedOrderItemUids.isEmpty(); }
    QList<OrderItem> selectedOrderItems() const;
    QList<OrderItem> selectedDeletableOrderItems() const;
    bool areAllSelectedItemsDeletable() const;
    bool hasSelectedPurchaseOrderEligibleItems() const;
    bool isSelectedOrderItemActionDisabled(SelectedOrderItemActionENUM action) const;
    bool isAnySelectedOrderItemActionEnabled() const;
    std::optional<SelectedOrderItemActionENUM> firstEnabledSelectedOrderItemAction() const;

    // Deliveries.
    std::optional<OrderDeliveryWithDetails> getDelivery(const QString &deliveryUid) const;
    QList<OrderItem> getOrderItemsOnDelivery(const QString &deliveryUid) const;
    bool isOnlyItemOnDelivery(const OrderItem &item) const;
    QList<OrderDeliveryWithDetails> deliveriesWithDeliveryAddress() const;
    bool hasDeliveries() const { return !deliveriesWithDeliveryAddress().isEmpty(); }
    QList<OrderItem> deliverableItems() const;
    QList<OrderItem> deliverableItemsNotRequestedPurchaseOrder() const;

    // Customer.
    bool hasGuestCustomer() const;
    bool hasCustomerAny() const { return selectedCustomer.has_value() || hasGuestCustomer(); }
    CustomerTypeENUM customerType() const;
    std::optional<QString> customerDisplayName() const;
    QList<MissingCustomerInfo> getMissingCustomerInfo(const QList<OrderItem> &items) const;
    bool hasRequiredCustomerInfo(const QList<OrderItem> &items) const
    {
        return getMissingCustomerInfo(items).isEmpty();
    }

    // Payment.
    QList<OrderPaymentMethod> featuredPaymentMethods() const;
    bool showFeaturedPaymentMethods() const;
    bool isFeaturedPaymentMethodButtonEnabled(const OrderPaymentMethod &method) const;
    bool isPrePaymentEnabled() const;
    bool hasPrePaymentPaymentMethod() const;

    // A summary for logs and error reports: statuses, the order's number and
    // lines; line properties whose key names a secret (a gift card's CVC)
    // are masked.
    QString toText() const;

    // Public so that the state stays an aggregate; read through getOrderLines.
    mutable SaleDerivedLinesCache derivedLinesCache = {};

private:
    // Into `derived`, whose inputs are set; `before`, derived for the same
    // discounts and deliveries, lends the lines of the items that came again.
    void deriveOrderLines(bool packComponentsInsideParent, SaleDerivedLines &derived,
        const SaleDerivedLines *before) const;
};

QDebug operator<<(QDebug debug, const SaleState &state);

// Every field of SaleState as an optional: absent keeps a data field and
// sets an operation status to idle (see SaleState). The four wrapped fields
// take a Wrapped, so that "set to none" and "leave alone" differ.
struct SaleStateChange {
    std::optional<AsyncState<>> initState = {};
    std::optional<AsyncData<DeviceInfo>> deviceInfo = {};
    std::optional<AsyncData<Order>> order = {};
    std::optional<AsyncData<QList<OrderDeliveryWithDetails>>> deliveries = {};
    std::optional<AsyncData<QList<DeliveryProviderWithMethod>>> deliveryProviders = {};
    std::optional<AsyncData<QList<OrderPaymentMethod>>> paymentMethods = {};
    std::optional<Wrapped<Customer>> selectedCustomer = {};
    std::optional<Wrapped<CustomerContact>> selectedCustomerContact = {};
    std::optional<AsyncData<CustomerLoyaltyPoints>> customerLoyaltyPoints = {};
    std::optional<AsyncData<QList<OrderAdditionalNote>>> additionalNotes = {};
    std::optional<AsyncState<ProductAddResultData, ProductAddResultError>> productAddState = {};
    std::optional<AsyncState<>> orderItemRemoveState = {};
    std::optional<AsyncState<OrderLineUpdateResultData>> orderItemUpdateState = {};
    std::optional<AsyncState<>> customerAddState = {};
    std::optional<AsyncState<>> customerRemoveState = {};
    std::optional<AsyncState<>> orderAddressesUpdateState = {};
    std::optional<AsyncState<>> customerContactAddState = {};
    std::optional<AsyncState<>> customerContactRemoveState = {};
    std::optional<AsyncState<QString>> orderDeleteState = {};
    std::optional<AsyncState<Order>> orderParkState = {};
    std::optional<AsyncState<Order>> orderConfirmState = {};
    std::optional<AsyncState<QString>> orderChangeTypeToOrderState = {};
    std::optional<AsyncState<>> orderNoteUpdateState = {};
    std::optional<AsyncState<QString>> orderSendToEmailState = {};
    std::optional<AsyncState<QString>> offerValidUntilDateUpdateState = {};
    std::optional<AsyncState<>> orderItemAddonsFetchState = {};
    std::optional<AsyncState<QString>> orderDeliveryDeleteState = {};
    std::optional<AsyncState<>> setCustomerAddressAsDeliveryAddressState = {};
    std::optional<AsyncState<>> batchUpdateReservationTypeOnItemsToRequestPurchaseState = {};
    std::optional<AsyncState<>> printOrderAsPdfState = {};
    std::optional<AsyncState<PurchaseOrder>> purchaseOrderFromSelectedItemsState = {};
    std::optional<int> purchaseOrderFromSelectedItemsFailedItemCount = {};
    std::optional<Wrapped<ReceiptResponse>> receiptWithSettlementsInProgress = {};
    std::optional<bool> displayGrossProfit = {};
    std::optional<bool> orderWasSettled = {};
    std::optional<bool> returnMode = {};
    std::optional<bool> createNextAsVatFree = {};
    std::optional<QList<QString>> selectedOrderItemUids = {};
    std::optional<AsyncData<QList<Handling>>> handlings = {};
    std::optional<AsyncState<>> orderHandlingUpdateState = {};
    std::optional<Wrapped<OrderOrderStateENUM>> originalOrderState = {};
};

// The text of the customer-requirements dialog for a getMissingCustomerInfo
// result.
QString missingCustomerInfoText(
    bool hasCustomer, bool moreThanOneItem, const QList<MissingCustomerInfo> &missing);
