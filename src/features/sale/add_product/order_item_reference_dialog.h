#pragma once
// The reference a product demands on each of its order lines (a phone
// number, an e-mail address, a code of a kind and length): the dialog is
// titled after the rule, lets through only what the rule's kind allows,
// checks on submit and answers the trimmed text.
//
//   const auto entered = co_await OrderItemReferenceDialog::open(this, rule, product.name);
//   if (!entered) co_return;   // closed

#include "data/support/orders/order_item_reference_util.h"
#include "ui/dialogs/global_dialog.h"

#include <QCoroTask>

#include <optional>

class GlobalPhoneNumberInputWidget;
class GlobalTextFieldWidget;

namespace order_item_reference {
// "Numbers (4+ characters)", "telephone number", ...: what the title asks for.
QString displayName(const ParsedOrderItemReference &parsed);
// None when the text passes the rule.
std::optional<QString> errorText(const QString &text, const ParsedOrderItemReference &parsed);
} // namespace order_item_reference

class OrderItemReferenceDialog : public GlobalDialog {
    Q_OBJECT
public:
    OrderItemReferenceDialog(QString rule, QString productName, QWidget *parent = nullptr);

    static QCoro::Task<std::optional<QString>> open(
        QWidget *context, QString rule, QString productName);

    // The text field; for a phone rule the number field of the phone input.
    GlobalTextFieldWidget *field() const { return m_field; }
    // Only for a phone rule.
    GlobalPhoneNumberInputWidget *phoneInput() const { return m_phone; }
    void submit();

private:
    ParsedOrderItemReference m_parsed;
    GlobalTextFieldWidget *m_field = nullptr;
    GlobalPhoneNumberInputWidget *m_phone = nullptr;
};
