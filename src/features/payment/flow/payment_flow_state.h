#pragma once
// The steps of the payment dialog's right half, as a stack: the last entry
// is the page shown, going back removes it, and a single exited entry closes
// the dialog with its flag.

#include "data/models/orders/order_consent_model.h"
#include "data/models/orders/order_model.h"
#include "data/models/settlements/payment_method_model.h"
#include "data/models/settlements/settlement_model.h"

#include <QList>
#include <QString>

#include <optional>
#include <utility>
#include <variant>

// What the input step hands to processing: each parameter's key with the
// text entered (empty for a method without parameters), and the amount
// (absent: the request's default, the whole remainder).
struct PaymentInputArgs {
    QList<std::pair<QString, QString>> parameterInputs = {};
    std::optional<qint64> amount = {};
    bool operator==(const PaymentInputArgs &) const = default;
};

struct PaymentFlowOrderStatusesState {
    OrderStatus orderStatus = {};
    bool operator==(const PaymentFlowOrderStatusesState &) const = default;
};
struct PaymentFlowUsePrePaymentsState {
    bool operator==(const PaymentFlowUsePrePaymentsState &) const = default;
};
struct PaymentFlowSelectPaymentMethodState {
    bool operator==(const PaymentFlowSelectPaymentMethodState &) const = default;
};
struct PaymentFlowPaymentMethodInputState {
    OrderPaymentMethod paymentMethod = {};
    bool operator==(const PaymentFlowPaymentMethodInputState &) const = default;
};
// A new payment (method and input), or a settlement already running.
struct PaymentFlowProcessPaymentState {
    std::optional<OrderPaymentMethod> paymentMethod = {};
    std::optional<PaymentInputArgs> inputArgs = {};
    std::optional<Settlement> settlement = {};
    bool operator==(const PaymentFlowProcessPaymentState &) const = default;
};
struct PaymentFlowSettlementCompletedState {
    Order order = {};
    Settlement settlement = {};
    bool operator==(const PaymentFlowSettlementCompletedState &) const = default;
};
struct PaymentFlowPrePaymentSettlementCompletedState {
    Order order = {};
    Settlement settlement = {};
    bool operator==(const PaymentFlowPrePaymentSettlementCompletedState &) const = default;
};
struct PaymentFlowExitedState {
    bool isOrderSettleStateComplete = false;
    bool operator==(const PaymentFlowExitedState &) const = default;
};

using PaymentFlowState = std::variant<PaymentFlowOrderStatusesState, PaymentFlowUsePrePaymentsState,
    PaymentFlowSelectPaymentMethodState, PaymentFlowPaymentMethodInputState,
    PaymentFlowProcessPaymentState, PaymentFlowSettlementCompletedState,
    PaymentFlowPrePaymentSettlementCompletedState, PaymentFlowExitedState>;

struct PaymentFlowStack {
    QList<PaymentFlowState> states = {};

    bool operator==(const PaymentFlowStack &) const = default;

    bool isEmpty() const { return states.isEmpty(); }
    const PaymentFlowState *top() const { return states.isEmpty() ? nullptr : &states.last(); }
    template <class T> const T *topAs() const
    {
        return states.isEmpty() ? nullptr : std::get_if<T>(&states.last());
    }
    // The flag the dialog closes with, once the flow has ended.
    std::optional<bool> exitedWith() const
    {
        if (states.isEmpty())
            return std::nullopt;
        if (const auto *exited = std::get_if<PaymentFlowExitedState>(&states.first()))
            return exited->isOrderSettleStateComplete;
        return std::nullopt;
    }
};
