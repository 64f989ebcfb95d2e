#pragma once
// The body of one order line on the touch sale screen: image, name, SKU,
// where the line is delivered from, its note, credit link, serial number,
// reference and settlement, and at the right its prices with the quantity
// controls, or its margin while the sale shows margins. What the sale allows
// and does comes in from the sale screen, which reads its state holder.

#include "data/models/settlements/settlement_model.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

struct OrderItem;
struct OrderLine;
enum class OrderItemWarehouseTransaction;
enum class ProductTypeENUM;
class QAbstractButton;

struct OrderLineSaleContext {
    bool displayGrossProfit = false;
    bool canEditQuantity = false;
    bool canIncreaseQuantity = false;
    bool canDecreaseQuantity = false;
    std::function<void()> onIncrease = {};
    std::function<void()> onDecrease = {};
    std::function<void()> onChangeQuantity = {}; // the touch quantity dialog
};

// The label of a line's warehouse transaction by its product kind.
QString transactionLabel(OrderItemWarehouseTransaction transaction, bool noStockProduct);
// "- 12,50%" for a percentage (no decimals when whole), "- 25,00" for an amount.
QString discountChipText(qint64 totalDiscountAmount, qint64 discountPercentage);

class GlobalListItemBodyOrderItem : public QWidget {
    Q_OBJECT
public:
    GlobalListItemBodyOrderItem(const OrderLine &line, const std::optional<Settlement> &settlement,
        OrderLineSaleContext sale, QWidget *parent = nullptr);

    QAbstractButton *plusButton() const { return m_plus; }
    QAbstractButton *minusButton() const { return m_minus; }
    QWidget *prices() const { return m_prices; }
    // The detail lines shown below the SKU, by kind: "note", "credit", "serial", "reference".
    QStringList details() const { return m_details; }

private:
    QAbstractButton *m_plus = nullptr;
    QAbstractButton *m_minus = nullptr;
    QWidget *m_prices = nullptr;
    QStringList m_details;
};
