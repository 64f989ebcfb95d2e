#pragma once
// What the discount dialog of the open order shows and sends: the lines the
// cashier selected, the kind of discount and the value typed, the reason,
// and every figure derived from them. All money is in hundredths, and the
// figures shown before Confirm are the ones the backend books for them.

#include "data/models/device/device_info_model.h"
#include "data/models/orders/order_model.h"
#include "data/support/async/async_data.h"
#include "data/support/async/wrapped.h"
#include "data/support/money/price.h"

#include <QHash>
#include <QList>
#include <QString>

#include <optional>

// The kind of manual discount, in the order the dialog offers them.
enum class DiscountType { amount, percentage, packagePrice };
QString discountTypeLabel(DiscountType type);
QList<DiscountType> allDiscountTypes();

// A typed value in hundredths ("12,5" and "12.5" are 1250), halves away
// from zero; none for a text that is empty or no number.
std::optional<qint64> discountInputHundredths(const QString &text);

// A line's total for a quantity in hundredths, cut toward zero as the
// backend books it (a return line's is negative).
qint64 lineTotal(qint64 perUnit, qint64 quantityOrdered);

// The package price spread as the discount per unit of each line, in the
// lines' order; none when the selection has no defined spread (a line of
// less than one whole unit, or lines that cost nothing or less), so that no
// package price is offered for it.
std::optional<QHash<QString, qint64>> spreadPackagePrice(
    qint64 packagePrice, const QList<OrderItem> &lines);
// Whether a package price can be spread over these lines at all.
bool canSpreadPackagePrice(const QList<OrderItem> &lines);

struct DiscountState {
    std::optional<Order> order = {};
    QList<QString> selectedItems = {};
    DiscountType type = DiscountType::percentage;
    QString discountInput = {};
    Wrapped<QString> reasonCode = {};
    Wrapped<QString> reasonReference = {};
    QHash<QString, qint64> packagePriceItemDiscounts = {};
    AsyncState<> orderDiscountUpdateState = {};
    AsyncState<> orderDiscountRemoveState = {};
    AsyncState<> orderCampaignCodeActivationState = {};
    AsyncState<> orderCampaignCodeRemoveState = {};
    // The device's discount reasons, read when the dialog opened.
    QList<DeviceReason> availableReasons = {};

    bool operator==(const DiscountState &) const = default;

    // Keeps what is not given, but the four operation states go back to
    // idle unless given: each is a one-shot signal for the listeners.
    struct Change {
        std::optional<std::optional<Order>> order = {};
        std::optional<QList<QString>> selectedItems = {};
        std::optional<DiscountType> type = {};
        std::optional<QString> discountInput = {};
        std::optional<Wrapped<QString>> reasonCode = {};
        std::optional<Wrapped<QString>> reasonReference = {};
        std::optional<QHash<QString, qint64>> packagePriceItemDiscounts = {};
        std::optional<AsyncState<>> orderDiscountUpdateState = {};
        std::optional<AsyncState<>> orderDiscountRemoveState = {};
        std::optional<AsyncState<>> orderCampaignCodeActivationState = {};
        std::optional<AsyncState<>> orderCampaignCodeRemoveState = {};
    };
    DiscountState copyWith(Change change) const;

    QList<OrderItem> selectableOrderItems() const;
    bool hasSelectableOrderItems() const { return !selectableOrderItems().isEmpty(); }
    QList<OrderItem> selectedOrderItems() const;
    bool isAllSelected() const;
    bool isItemSelected(const OrderItem &line) const;
    bool isItemSelectedWithDiscountInput(const OrderItem &line) const;
    bool showItemOriginalTotalPrice(const OrderItem &line) const;
    bool showItemDiscount(const OrderItem &line) const;

    Price getOriginalItemPriceWithoutDiscount(const OrderItem &line) const;
    Price getNewItemPrice(const OrderItem &line) const;
    Price getNewPriceAfterDiscount(const OrderItem &line) const;
    // Per unit, in hundredths.
    qint64 getNewDiscountAmount(const OrderItem &line) const;
    qint64 getPackagePriceDiscountAmount(const OrderItem &line) const;
    QString getNewItemDiscountDisplayable(const OrderItem &line) const;
    QString getOriginalItemDiscountDisplayable(const OrderItem &line) const;
    std::optional<OrderDiscount> getOrderItemCampaignDiscount(const OrderItem &line) const;
    QList<OrderDiscount> campaignCodeDiscounts() const;

    // The largest value the input takes, in hundredths.
    qint64 maxDiscountAmount() const;
    // The package price is refused for the selection (see spreadPackagePrice).
    bool packagePriceRefused() const;
    // Why, as the cashier reads it; empty while it is not refused.
    QString packagePriceRefusal() const;

    QList<DeviceReason> reasons() const { return availableReasons; }
    bool requireReasonReference() const;
    bool missingReasonCode() const;
    bool missingReasonReference() const;
    bool isConfirmAllowed() const;
    bool isDeleteAllowed() const;

    // The value sent for a line, in hundredths.
    qint64 valueFor(const OrderItem &line) const;
};

// A percentage in hundredths as the dialog shows it: "10" for 1000,
// "12,50" for 1250.
QString discountPercentageText(qint64 hundredths);
