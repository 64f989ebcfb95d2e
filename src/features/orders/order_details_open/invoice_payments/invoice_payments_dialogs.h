#pragma once
// The dialogs over an order's invoice settlements: the choice of one, the
// registration of a payment made outside the till, and the payments list.
//
//   const auto settlement = co_await SelectInvoiceSettlementDialog::open(this, settlements);
//   const auto payment = co_await RegisterPaymentDialog::open(this, order, *settlement, orders);
//   co_await PaymentsListDialog::open(this, order, *settlement, orders);

#include "features/orders/order_details_open/invoice_payments/invoice_payments_cubits.h"
#include "ui/dialogs/global_dialog.h"

#include <QCoroTask>

#include <optional>

class GlobalAmountTextFieldWidget;
class GlobalButtonBody;
class GlobalDateFieldWidget;
class GlobalTextFieldWidget;

class SelectInvoiceSettlementDialog final : public GlobalDialog {
    Q_OBJECT
public:
    explicit SelectInvoiceSettlementDialog(
        QList<Settlement> settlements, QWidget *parent = nullptr);
    static QCoro::Task<std::optional<Settlement>> open(
        QWidget *context, QList<Settlement> settlements);
};

class RegisterPaymentDialog final : public GlobalDialog {
    Q_OBJECT
public:
    RegisterPaymentDialog(
        Order order, Settlement settlement, OrderRepository &orders, QWidget *parent = nullptr);
    // The registered payment, or nothing when closed without one.
    static QCoro::Task<std::optional<SettlementPayment>> open(
        QWidget *context, Order order, Settlement settlement, OrderRepository &orders);

    RegisterPaymentCubit *cubit() const { return m_cubit; }
    // The button and the activator with Enter: the form's checks, then the registration.
    void submit();

private:
    void render();

    RegisterPaymentCubit *m_cubit;
    GlobalAmountTextFieldWidget *m_amount = nullptr;
    GlobalDateFieldWidget *m_paidAt = nullptr;
    GlobalTextFieldWidget *m_reference = nullptr;
    GlobalButtonBody *m_register = nullptr;
};

class PaymentsListDialog final : public GlobalDialog {
    Q_OBJECT
public:
    PaymentsListDialog(
        Order order, Settlement settlement, OrderRepository &orders, QWidget *parent = nullptr);
    // Over a state holder made elsewhere (a preview); the dialog takes it over.
    explicit PaymentsListDialog(PaymentsListCubit *cubit, QWidget *parent = nullptr);
    static QCoro::Task<> open(
        QWidget *context, Order order, Settlement settlement, OrderRepository &orders);

    PaymentsListCubit *cubit() const { return m_cubit; }

private:
    void render();

    PaymentsListCubit *m_cubit;
    // What the list shows; none before the first drawing.
    enum class Face { loading, failed, shown };
    std::optional<Face> m_faceKind;
};
