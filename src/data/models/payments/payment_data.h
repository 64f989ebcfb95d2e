#pragma once
// What one payment dialog works on: the request that opened it and the
// snapshot of the order (or receipt, invoice settlement or pre-payment)
// being paid, with the money rules every step of the dialog applies. All
// amounts are signed hundredths; nothing here rounds, the backend's
// remaining-rounded amount is taken as it comes.

#include "data/models/customers/customer_model.h"
#include "data/models/orders/order_consent_model.h"
#include "data/models/orders/order_item_model.h"
#include "data/models/orders/order_model.h"
#include "data/models/receipts/receipt_model.h"
#include "data/models/settlements/payment_method_model.h"
#include "data/models/settlements/settlement_model.h"

#include <QCoroTask>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

class QWidget;

enum class PaymentTypeENUM {
    openOrder,
    invoicePayment,
    prePayment,
    prePaymentRefund,
    unlinkedPayment
};

// An incoming payment that belongs to no sale: the reference the cashier
// typed and the paying customer.
struct UnlinkedPaymentInfo {
    QString reference = {};
    Customer customer = {};
    std::optional<CustomerContact> customerContact = {};

    bool operator==(const UnlinkedPaymentInfo &) const = default;
};

struct PaymentDialogOptions {
    PaymentTypeENUM type = PaymentTypeENUM::openOrder;
    std::optional<Settlement> settlement = {}; // the invoice settlement to pay
    std::optional<OrderPaymentMethod> paymentMethod = {}; // chosen before the dialog
    // Run when a check needs a customer and the cashier chose to add one.
    std::function<void()> onCustomerRequired = {};
    // Run when a method's checks put a customer on the order: the sale
    // offers that customer's address for its deliveries.
    std::function<QCoro::Task<>(QWidget *context)> offerCustomerAddressForDeliveries = {};
    std::optional<Order> order = {};
    std::optional<QList<OrderItem>> orderItems = {}; // absent or empty: the whole order
    std::optional<ReceiptResponse> orderReceipt = {}; // a receipt whose payment goes on
    std::optional<Settlement> refundSettlement = {}; // the pre-payment paid back
    std::optional<UnlinkedPaymentInfo> unlinkedPaymentInfo = {};

    // The callbacks take no part: two requests for the same payment are equal.
    bool operator==(const PaymentDialogOptions &other) const
    {
        return type == other.type && settlement == other.settlement
            && paymentMethod == other.paymentMethod && order == other.order
            && orderItems == other.orderItems && orderReceipt == other.orderReceipt
            && refundSettlement == other.refundSettlement
            && unlinkedPaymentInfo == other.unlinkedPaymentInfo;
    }
};

// The flag the payment dialog closes with: the order (or the lines, the
// invoice settlement, the pre-payment) was settled.
struct OrderPaymentModalResult {
    bool isOrderSettleStateComplete = false;
    bool operator==(const OrderPaymentModalResult &) const = default;
};

struct PaymentDataChanges;

class PaymentData {
public:
    explicit PaymentData(PaymentDialogOptions options = {})
        : m_options(std::move(options))
    {
    }

    const PaymentDialogOptions &options() const { return m_options; }
    const std::optional<Order> &order() const { return m_order; }
    const std::optional<OrderStatus> &orderStatus() const { return m_orderStatus; }
    const std::optional<ReceiptResponse> &orderReceipt() const { return m_orderReceipt; }
    const std::optional<OrderPaymentMethodListResponse> &paymentMethods() const
    {
        return m_paymentMethods;
    }
    const std::optional<Customer> &customer() const { return m_customer; }
    const std::optional<CustomerContact> &customerContact() const { return m_customerContact; }
    qint64 loyaltyPointsBalanceOnOrder() const { return m_loyaltyPointsBalanceOnOrder; }
    bool isSettlementInProgress() const { return m_isSettlementInProgress; }

    // A value not given keeps the old one: no field is cleared this way.
    PaymentData copyWith(PaymentDataChanges changes) const;

    OrderSettleStateENUM settleState() const;
    qint64 grandTotal() const; // negative for a refund
    // The amount this method is offered to settle; negative when money is
    // due back.
    qint64 getTotalRemainingAmount(const OrderPaymentMethod &method) const;
    // The amount typed may not exceed the remaining amount.
    bool hasMaxAmountToSettle(const OrderPaymentMethod &method) const;
    bool allowZeroAmount(const OrderPaymentMethod &method) const;
    // The method's own minimum is met by what it paid already, in any state.
    bool minimumPaymentAmountIsSettled(const OrderPaymentMethod &method) const;
    // Whether the session offers this method at all.
    bool passesPaymentMethodFilter(const OrderPaymentMethod &method) const;

    bool isOrderItemsPayment() const
    {
        return m_options.orderItems && !m_options.orderItems->isEmpty();
    }
    bool isPrePaymentAny() const
    {
        return m_options.type == PaymentTypeENUM::prePayment
            || m_options.type == PaymentTypeENUM::prePaymentRefund;
    }
    bool hasRemainingPrePaymentAmountToSettle() const;
    bool hasLoyaltyPointsProgram() const { return m_order && m_order->hasLoyaltyPointsProgram(); }
    bool hasInvoiceSettlementToPay() const { return m_options.settlement.has_value(); }

    bool operator==(const PaymentData &) const = default;

private:
    // The totals of the receipt being paid, else of the order.
    const OrderSettlementTotals &settlementTotals() const;
    const QList<Settlement> &settlements() const;
    const Order &loadedOrder() const;

    PaymentDialogOptions m_options;
    std::optional<Order> m_order = {};
    std::optional<OrderStatus> m_orderStatus = {};
    std::optional<ReceiptResponse> m_orderReceipt = {};
    std::optional<OrderPaymentMethodListResponse> m_paymentMethods = {};
    std::optional<Customer> m_customer = {};
    std::optional<CustomerContact> m_customerContact = {};
    bool m_isSettlementInProgress = false;
    qint64 m_loyaltyPointsBalanceOnOrder = 0;
};

struct PaymentDataChanges {
    std::optional<Customer> customer = {};
    std::optional<CustomerContact> customerContact = {};
    std::optional<bool> isSettlementInProgress = {};
    std::optional<qint64> loyaltyPointsBalanceOnOrder = {};
    std::optional<Order> order = {};
    std::optional<ReceiptResponse> orderReceipt = {};
    std::optional<OrderStatus> orderStatus = {};
    std::optional<OrderPaymentMethodListResponse> paymentMethods = {};
};
