#pragma once
// The ways an open purchase order moves on: the continue dialog's choice,
// the confirmation of sending it to the supplier (with or without the
// e-mail), and the e-mail of the order on its own.
//
//   const auto choice = co_await PurchaseOrderActiveContinueDialog::open(this, actions, 2);
//   const auto sent = co_await SendToSupplierDialog::open(this, order, supplier);

#include "data/models/purchasing/purchase_order_model.h"
#include "data/models/purchasing/supplier_model.h"
#include "data/support/async/async_data.h"
#include "data/support/cubit/cubit.h"
#include "features/purchasing/purchase_order_open/purchase_order_open_state.h"
#include "ui/dialogs/global_dialog.h"

#include <QCoroTask>

class GlobalCheckboxListTileWidget;
class GlobalTextFieldWidget;
class PurchaseRepository;

// A tile's caption: the receive tile names the confirmed deliveries on a
// second line when there are any.
QString purchaseOrderActiveActionLabel(PurchaseOrderActiveActionENUM action, int confirmedCount);

class PurchaseOrderActiveContinueDialog final : public GlobalDialog {
    Q_OBJECT
public:
    PurchaseOrderActiveContinueDialog(QList<PurchaseOrderActiveActionENUM> actions,
        int confirmedReceivementCount, QWidget *parent = nullptr);
    static QCoro::Task<std::optional<PurchaseOrderActiveActionENUM>> open(QWidget *context,
        QList<PurchaseOrderActiveActionENUM> actions, int confirmedReceivementCount);
};

struct SendToSupplierDialogResult {
    bool confirmed = false;
    bool sendEmail = false;
    QString email = {}; // trimmed
    bool operator==(const SendToSupplierDialogResult &) const = default;
};

class SendToSupplierDialog final : public GlobalDialog {
    Q_OBJECT
public:
    SendToSupplierDialog(const PurchaseOrder &order, const std::optional<Supplier> &supplier,
        QWidget *parent = nullptr);
    static QCoro::Task<std::optional<SendToSupplierDialogResult>> open(
        QWidget *context, PurchaseOrder order, std::optional<Supplier> supplier);

    GlobalTextFieldWidget *emailField() const { return m_email; }

private:
    void submit();
    void renderEmail();

    GlobalCheckboxListTileWidget *m_sendBox;
    GlobalTextFieldWidget *m_email;
    bool m_send = true;
};

struct SendToEmailState {
    QString email = {};
    AsyncState<> sendEmailState = {};
    bool operator==(const SendToEmailState &) const = default;
};

// The e-mail of a purchase order on its own; the address is trimmed before
// it is checked and sent, and one sending runs at a time.
class SendToEmailCubit final : public Cubit<SendToEmailState> {
    Q_OBJECT
public:
    SendToEmailCubit(QString email, PurchaseOrder order, PurchaseRepository &purchases,
        QString tenantUid, QObject *parent = nullptr);
    QCoro::Task<> onSendEmail(QString email);
    const PurchaseOrder &purchaseOrder() const { return m_order; }

private:
    PurchaseOrder m_order;
    PurchaseRepository &m_purchases;
    QString m_tenantUid;
};

class PurchaseOrderSendToEmailDialog final : public GlobalDialog {
    Q_OBJECT
public:
    PurchaseOrderSendToEmailDialog(SendToEmailCubit *cubit, QWidget *parent = nullptr);
    // Completes when the dialog has closed: after the e-mail was sent, or
    // when it was closed unsent.
    static QCoro::Task<> open(QWidget *context, QString email, PurchaseOrder order,
        PurchaseRepository &purchases, QString tenantUid);

    SendToEmailCubit *cubit() const { return m_cubit; }
    GlobalTextFieldWidget *emailField() const { return m_email; }

private:
    void submit();

    SendToEmailCubit *m_cubit;
    GlobalTextFieldWidget *m_email;
};
