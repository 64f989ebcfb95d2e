#pragma once
// What follows a registered goods receipt: mark the whole purchase order as
// received (offered, ticked, when every line is), print labels (only with a
// label printer), e-mail the supplier, and Close or Back. Marking goes
// through the open purchase order's state holder; the dialog closes once
// the backend confirmed it, and stays open when it failed.
//
//   const std::optional<bool> closeOrder = co_await
//       PurchaseOrderReceivementCreatedOptionsDialog::open(context, cubit, order, receipt,
//       services);

#include "data/models/purchasing/purchase_order_model.h"
#include "data/models/purchasing/receivement_model.h"
#include "ui/dialogs/global_dialog.h"

#include <QCoroTask>
#include <QPointer>

#include <functional>

class GlobalButtonBody;
class GlobalCheckboxListTileWidget;
class PurchaseOrderOpenCubit;
class ReceivementRepository;

struct ReceivementCreatedOptionsServices {
    ReceivementRepository &receivements;
    // The label print dialog over the order's received lines.
    std::function<QCoro::Task<>(QWidget *context)> printLabels = {};
    std::function<bool()> hasLabelPrinter = {};
};

class PurchaseOrderReceivementCreatedOptionsDialog final : public GlobalDialog {
    Q_OBJECT
public:
    PurchaseOrderReceivementCreatedOptionsDialog(PurchaseOrderOpenCubit *cubit, PurchaseOrder order,
        Receivement receivement, ReceivementCreatedOptionsServices services,
        QWidget *parent = nullptr);

    // True for Close, false for Back.
    static QCoro::Task<std::optional<bool>> open(QWidget *context, PurchaseOrderOpenCubit *cubit,
        PurchaseOrder order, Receivement receivement, ReceivementCreatedOptionsServices services);

    bool setAsReceived() const { return m_setAsReceived; }
    GlobalCheckboxListTileWidget *receivedCheckbox() const { return m_checkbox; }
    GlobalButtonBody *printLabelsButton() const { return m_print; }
    GlobalButtonBody *emailButton() const { return m_email; }
    GlobalButtonBody *closeButton() const { return m_close; }

    void onCloseDialog(bool result);
    void onPrintLabels();
    void onCreateEmail();

private:
    QPointer<PurchaseOrderOpenCubit> m_cubit;
    PurchaseOrder m_order;
    Receivement m_receivement;
    ReceivementCreatedOptionsServices m_services;
    bool m_setAsReceived = false;
    bool m_hasLabelPrinter = false;
    GlobalCheckboxListTileWidget *m_checkbox = nullptr;
    GlobalButtonBody *m_print = nullptr;
    GlobalButtonBody *m_email = nullptr;
    GlobalButtonBody *m_close = nullptr;
    GlobalButtonBody *m_back = nullptr;
};
