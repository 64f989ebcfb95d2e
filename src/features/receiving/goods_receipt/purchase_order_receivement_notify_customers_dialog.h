#pragma once
// "Send SMS" after a delivery confirmation: one tile per waiting sales order
// with its mobile number and the goods it waits for; ticked orders get the
// delivery-confirmation SMS (several: after a preview of the template; one:
// in the SMS editor, filled from the template). A sent order gets a green
// mark; the dialog stays open until closed.
//
//   co_await PurchaseOrderReceivementNotifyCustomersDialog::open(
//       context, repositories, purchaseOrder, savedReceivement);

#include "features/receiving/goods_receipt/purchase_order_receivement_notify_customers_cubit.h"
#include "ui/dialogs/global_dialog.h"

#include <QCoroTask>
#include <QList>

class GlobalButtonBody;
class GlobalListTileWidget;
class KitIconWidget;
class QCheckBox;
class QVBoxLayout;

class PurchaseOrderReceivementNotifyCustomersDialog final : public GlobalDialog {
    Q_OBJECT
public:
    PurchaseOrderReceivementNotifyCustomersDialog(NotifyCustomersRepositories repositories,
        PurchaseOrder purchaseOrder, Receivement receivement, QWidget *parent = nullptr);

    static QCoro::Task<> open(QWidget *context, NotifyCustomersRepositories repositories,
        PurchaseOrder purchaseOrder, Receivement receivement);

    PurchaseOrderReceivementNotifyCustomersCubit *cubit() const { return m_cubit; }
    QList<GlobalListTileWidget *> tiles() const { return m_tiles; }
    GlobalButtonBody *notifyButton() const { return m_notify; }
    // The tile's order is marked as told.
    bool isMarked(int tile) const;

    // Step by the number of ticked orders: the editor for one, the preview
    // and the bulk send for more.
    void onNotifyPressed();

private:
    void render(const PurchaseOrderReceivementNotifyCustomersState &state);
    void buildBody(const PurchaseOrderReceivementNotifyCustomersState &state);
    void onState(const PurchaseOrderReceivementNotifyCustomersState &previous,
        const PurchaseOrderReceivementNotifyCustomersState &now);

    PurchaseOrderReceivementNotifyCustomersCubit *m_cubit = nullptr;
    QVBoxLayout *m_column = nullptr;
    QWidget *m_body = nullptr;
    // What the body was built for: loading, failed, empty or the list.
    int m_bodyKind = -1;
    QList<GlobalListTileWidget *> m_tiles;
    QList<QCheckBox *> m_boxes;
    QList<KitIconWidget *> m_marks;
    GlobalButtonBody *m_notify = nullptr;
};

// The delivery-confirmation template as the customers will get it, with
// its placeholders in bold; Send (focused) or Cancel.
class PurchaseOrderReceivementTemplatePreviewDialog final : public GlobalDialog {
    Q_OBJECT
public:
    PurchaseOrderReceivementTemplatePreviewDialog(
        int count, QList<ReceivementSmsTemplate::Part> parts, QWidget *parent = nullptr);

    // True to send, false on Cancel; none when closed otherwise.
    static QCoro::Task<std::optional<bool>> open(
        QWidget *context, int count, QList<ReceivementSmsTemplate::Part> parts);

    GlobalButtonBody *sendButton() const { return m_send; }
    GlobalButtonBody *cancelButton() const { return m_cancel; }

private:
    GlobalButtonBody *m_send = nullptr;
    GlobalButtonBody *m_cancel = nullptr;
};
