#pragma once
// The goods-receipt dialog over one purchase order: receive mode registers
// goods that came in, confirm mode the supplier's delivery confirmation.
// One line per order line with its quantity, note, reservations and, in
// receive mode, serial numbers (drawn from the lines' data; the line with
// the focus is worked in its own row of widgets); once a line is chosen,
// the receipt's own fields and the submit button.
//
//   auto result = co_await PurchaseOrderReceivementDialog::open(
//       context, existingUid, ReceivementModeENUM::receive, order, services);

#include "features/receiving/goods_receipt/purchase_order_receivement_cubit.h"
#include "features/shared/items_action/global_items_action_dialog.h"

#include <QCoroTask>
#include <QPointer>

#include <functional>
#include <memory>
#include <optional>

class PurchaseOrderReceivementLinesView;
class StockRepository;

struct PurchaseOrderReceivementDialogResult {
    std::optional<Receivement> receivement = {};
    // None after a delete, and when the order could not be read back.
    std::optional<PurchaseOrder> purchaseOrder = {};
};

// What the dialog reaches beyond its state holder.
struct GoodsReceiptServices {
    PurchaseOrderReceivementRepositories repositories;
    StockRepository &stock;
    // Opens a sales order for viewing (from the reservation choice).
    std::function<void(QWidget *context, const Order &order)> showOrder = {};
    // The customers' message after a confirmation; completes when it closes.
    std::function<QCoro::Task<>(QWidget *context, PurchaseOrder order, Receivement saved)>
        notifyCustomers = {};
};

class PurchaseOrderReceivementDialog final
    : public GlobalItemsActionDialog<PurchaseOrderReceivementCubit> {
public:
    PurchaseOrderReceivementDialog(std::optional<QString> existingReceivementUid,
        ReceivementModeENUM mode, const PurchaseOrder &order, GoodsReceiptServices services,
        QWidget *parent);
    // Over a state holder made elsewhere (a preview); the dialog takes it over.
    PurchaseOrderReceivementDialog(
        PurchaseOrderReceivementCubit *holder, GoodsReceiptServices services, QWidget *parent);

    static QCoro::Task<std::optional<PurchaseOrderReceivementDialogResult>> open(QWidget *context,
        std::optional<QString> existingReceivementUid, ReceivementModeENUM mode,
        PurchaseOrder order, GoodsReceiptServices services);

    const GoodsReceiptServices &services() const { return m_services; }
    // The lines' view, once the content shows.
    PurchaseOrderReceivementLinesView *linesView() const;
    void onCloseRequested();

private:
    PurchaseOrderReceivementDialog(PurchaseOrderReceivementCubit *holder,
        GoodsReceiptServices services, QWidget *parent,
        std::shared_ptr<QPointer<PurchaseOrderReceivementDialog>> self);
    void onCubitState(const PurchaseOrderReceivementState &previous,
        const PurchaseOrderReceivementState &current);

    GoodsReceiptServices m_services;
    bool m_completing = false;
};

// Opens the reservation choice for a line and applies what comes back;
// used by the quantity and reservation cells. quantity: the value the
// user wants for the line (hundredths).
QCoro::Task<bool> chooseReservationsForLine(QPointer<PurchaseOrderReceivementDialog> dialog,
    QString itemUid, qint64 quantity, bool applyQuantityWhenUnchanged);
