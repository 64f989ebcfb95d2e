#pragma once
// The open order, or offer, sent as a receipt e-mail to one address, which
// starts as the selected customer's. The address passes the e-mail check
// before anything is sent, and the dialog stays open while a send runs.
//
//   co_await OrderSendToEmailDialog::open(this, sale);

#include "ui/dialogs/global_dialog.h"

#include <QCoroTask>
#include <QPointer>

class GlobalButtonBody;
class GlobalTextFieldWidget;
class SaleCubit;
struct SaleState;

class OrderSendToEmailDialog : public GlobalDialog {
    Q_OBJECT
public:
    explicit OrderSendToEmailDialog(SaleCubit &sale, QWidget *parent = nullptr);
    ~OrderSendToEmailDialog() override;

    static QCoro::Task<> open(QPointer<QWidget> context, QPointer<SaleCubit> sale);

    GlobalTextFieldWidget *emailField() const { return m_email; }
    GlobalButtonBody *sendButton() const { return m_send; }
    void submit();
    void onCloseRequested();

private:
    OrderSendToEmailDialog(
        SaleCubit &sale, QWidget *parent, std::shared_ptr<QPointer<OrderSendToEmailDialog>> self);
    void render(const SaleState &previous, const SaleState &now);

    QPointer<SaleCubit> m_sale;
    QString m_value;
    GlobalTextFieldWidget *m_email = nullptr;
    GlobalButtonBody *m_send = nullptr;
};
