#pragma once
// The faces of the receipt copies: the copy dialog of the order details
// (a short menu, then one print or e-mail view inside the same dialog), and
// the print and e-mail views the payment success views open on their own.
//
//   co_await OrderReceiptCopyDialog::open(this, repositories, customer, order,
//       OrderEmailTypeENUM::receipt);
//   co_await OrderReceiptPrintOrderView::openAsDialog(this, repositories, order,
//       OrderPrintTypeENUM::receipt);
//
// A view closes the dialog it sits in 2 seconds after its success, only
// while both are still shown: a dialog the user already closed, or another
// opened since, is left alone.

#include "features/orders/order_receipt_copy/order_receipt_copy_cubit.h"
#include "ui/dialogs/global_dialog.h"

#include <QCoroTask>
#include <QPointer>

#include <optional>

class GlobalTextFieldWidget;
class QStackedLayout;

// What a copy view shows of its operation: nothing yet (the form), the
// work under way, the outcome, or the customer's address being saved.
enum class ReceiptCopyFace { idle, busy, done, failed, updating };

class OrderReceiptPrintOrderView final : public QWidget {
    Q_OBJECT
public:
    // Prints as soon as it is shown.
    OrderReceiptPrintOrderView(OrderReceiptCopyCubit *cubit, OrderPrintTypeENUM type,
        GlobalDialog *closes, QWidget *parent = nullptr);

    static QCoro::Task<> openAsDialog(QWidget *context, OrderReceiptCopyRepositories repositories,
        Order order, OrderPrintTypeENUM type, std::optional<QString> receiptUid = std::nullopt);
    static QString title(const Order &order, OrderPrintTypeENUM type);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void render();

    OrderReceiptCopyCubit *m_cubit;
    OrderPrintTypeENUM m_type;
    QPointer<GlobalDialog> m_closes;
    QWidget *m_face = nullptr;
    std::optional<ReceiptCopyFace> m_faceKind;
    bool m_started = false;
};

class OrderReceiptSendReceiptToEmailView final : public QWidget {
    Q_OBJECT
public:
    OrderReceiptSendReceiptToEmailView(OrderReceiptCopyCubit *cubit, OrderEmailTypeENUM type,
        GlobalDialog *closes, QWidget *parent = nullptr);

    static QCoro::Task<> openAsDialog(QWidget *context, OrderReceiptCopyRepositories repositories,
        Order order, OrderEmailTypeENUM type);

    GlobalTextFieldWidget *emailField() const { return m_email; }
    // The button, Enter in the field and the activator with Enter.
    void submit();

private:
    void render();
    void onStateChanged(
        const OrderReceiptCopyState &previous, const OrderReceiptCopyState &current);

    OrderReceiptCopyCubit *m_cubit;
    OrderEmailTypeENUM m_type;
    QPointer<GlobalDialog> m_closes;
    QWidget *m_form = nullptr;
    GlobalTextFieldWidget *m_email = nullptr;
    QStackedLayout *m_layers = nullptr;
    QWidget *m_other = nullptr;
    std::optional<ReceiptCopyFace> m_otherKind;
};

class OrderReceiptCopyDialog final : public GlobalDialog {
    Q_OBJECT
public:
    OrderReceiptCopyDialog(OrderReceiptCopyRepositories repositories,
        std::optional<Customer> customer, Order order, OrderEmailTypeENUM type,
        QWidget *parent = nullptr);

    static QCoro::Task<> open(QWidget *context, OrderReceiptCopyRepositories repositories,
        std::optional<Customer> customer, Order order, OrderEmailTypeENUM type);

    OrderReceiptCopyCubit *cubit() const { return m_cubit; }
    enum class View { menu, sendReceipt, sendGiftcard, printReceipt, printGiftcard };
    View view() const { return m_view; }
    // A menu entry's choice; the dialog never goes back to the menu.
    void show(View view);
    QString currentTitle() const;

private:
    void render();
    QWidget *menu();
    bool canSendReceipt() const;

    OrderReceiptCopyCubit *m_cubit;
    std::optional<Customer> m_customer;
    OrderEmailTypeENUM m_type;
    View m_view = View::menu;
    QWidget *m_face = nullptr;
};
