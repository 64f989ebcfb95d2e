#pragma once
// The price of one line, and where the line allows it its cost price and
// product name. "*" and a factor typed in the price or cost field and
// Enter put the factor times the line's cost price in that field. A price
// below the line's original price, on a device with discount reasons, is a
// reduction: the reason section shows, and the price is sent only with a
// reason (and its reference when the reason asks for one). The dialog
// closes itself once the price was set.
//
//   startFlow(this, OrderItemChangePriceDialog::changePrice(this, sale, item));

#include "data/models/orders/order_item_model.h"
#include "ui/dialogs/global_dialog.h"

#include <QCoroTask>
#include <QPointer>

class GlobalButtonPrimary;
class GlobalTextFieldWidget;
class PriceReductionSection;
class QLabel;
class SaleCubit;

class OrderItemChangePriceDialog : public GlobalDialog {
    Q_OBJECT
public:
    OrderItemChangePriceDialog(SaleCubit &sale, OrderItem item, QWidget *parent = nullptr);

    // Completes when the dialog has closed.
    static QCoro::Task<> changePrice(
        QPointer<QWidget> context, QPointer<SaleCubit> sale, OrderItem item);

    GlobalTextFieldWidget *priceField() const { return m_price; }
    GlobalTextFieldWidget *nameField() const { return m_name; }
    PriceReductionSection *reductionSection() const { return m_reduction; }
    bool isPriceReduction() const;
    void submit();

private:
    void onPriceTyped(const QString &text);
    void onFieldSubmitted(GlobalTextFieldWidget *field);
    void refresh();

    QPointer<SaleCubit> m_sale;
    OrderItem m_item;
    qint64 m_priceValue;
    GlobalTextFieldWidget *m_price = nullptr;
    QLabel *m_instruction = nullptr;
    GlobalTextFieldWidget *m_cost = nullptr;
    GlobalTextFieldWidget *m_name = nullptr;
    PriceReductionSection *m_reduction = nullptr;
    GlobalButtonPrimary *m_confirm = nullptr;
};
