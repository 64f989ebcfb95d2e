#pragma once
// The quantity of one order line, stepped with the minus and plus buttons or
// typed. What a new quantity or a zero means is the caller's: it hands in
// the change and delete actions and closes the dialog when they worked. The
// dialog closes itself only when submitted unchanged.
//
//   auto *dialog = new OrderItemChangeQuantityDialog(item, {
//       .onQuantityChanged = [sale](QWidget *, const OrderItem &item, qint64 quantity) { ... },
//       .onDelete = [sale](QWidget *, const OrderItem &item) { ... },
//   }, context);
//   co_await GlobalDialog::showAndWait(dialog);

#include "data/models/orders/order_item_model.h"
#include "ui/dialogs/global_dialog.h"

#include <functional>
#include <optional>

class GlobalAmountTextFieldWidget;
class GlobalButtonBody;

struct OrderItemChangeQuantityActions {
    // The new quantity in hundredths, never 0.
    std::function<void(QWidget *context, const OrderItem &item, qint64 quantity)> onQuantityChanged
        = {};
    // The quantity was set to 0.
    std::function<void(QWidget *context, const OrderItem &item)> onDelete = {};
    // In pieces; the steps may go past them, a submit never does.
    std::optional<double> minimum = std::nullopt;
    std::optional<double> maximum = std::nullopt;
};

class OrderItemChangeQuantityDialog : public GlobalDialog {
    Q_OBJECT
public:
    enum class Step { decrease, increase };

    OrderItemChangeQuantityDialog(
        OrderItem item, OrderItemChangeQuantityActions actions, QWidget *parent = nullptr);

    // 150 hundredths as "1,5", 200 as "2", -100 as "-1".
    static QString quantityText(qint64 hundredths);
    // A step from the typed text: by 0,1 while it has a fraction, else by 1,
    // written with one decimal at most (1,9 goes up to 2). Unreadable text
    // steps from 0.
    static QString stepped(const QString &input, Step step);

    GlobalAmountTextFieldWidget *quantityField() const { return m_field; }
    GlobalButtonBody *increaseButton() const { return m_increase; }
    const OrderItem &item() const { return m_item; }
    void step(Step step);
    void submit();

private:
    OrderItem m_item;
    OrderItemChangeQuantityActions m_actions;
    QString m_initialQuantity;
    QString m_quantityInput;
    GlobalAmountTextFieldWidget *m_field = nullptr;
    GlobalButtonBody *m_decrease = nullptr;
    GlobalButtonBody *m_increase = nullptr;
};
