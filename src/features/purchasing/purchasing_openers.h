#pragma once
// The dialogs of goods receipt, customer reservations and return-to-supplier
// orders as the purchase order dialog reaches them. Those features build on
// purchasing, so purchasing cannot include them: the shell points these
// slots at them when it starts. An empty slot opens nothing and answers as
// a cancelled dialog would.
//
//   if (const auto &open = purchasingOpeners().openReservations)
//       co_await open(this, order, {});

#include <QCoroTask>
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class PurchaseOrderOpenCubit;
class QWidget;
struct PurchaseOrder;
struct PurchaseOrderItem;
struct Receivement;
enum class ReceivementModeENUM;

// What the goods receipt dialog answers when it registered or confirmed goods.
struct PurchaseOrderReceivementOutcome {
    // The created or updated goods receipt.
    std::shared_ptr<const Receivement> receivement = {};
    // The purchase order as the backend returned it; empty when it sent none.
    std::shared_ptr<const PurchaseOrder> purchaseOrder = {};
};

// The pick of the receipt list: an existing receipt, or a new one.
struct PurchaseOrderReceivementChoice {
    // Empty when no existing receipt was chosen.
    QString receivementUid = {};
    bool createNew = false;
};

// The follow-ups ticked when the reservations dialog opens.
struct PurchaseOrderReservationsPreselection {
    bool notifyCustomer = false;
    bool printPickupLabels = false;
    bool readyToBeDeliveredOut = false;
};

struct PurchasingOpeners {
    // Register (receive) or confirm goods against the order; an empty uid
    // starts a new receipt. Nothing when cancelled.
    std::function<QCoro::Task<std::optional<PurchaseOrderReceivementOutcome>>(QWidget *context,
        QString existingReceivementUid, ReceivementModeENUM mode, const PurchaseOrder &order)>
        openReceivement = {};
    // The order's existing receipts to pick from; nothing when closed.
    std::function<QCoro::Task<std::optional<PurchaseOrderReceivementChoice>>(
        QWidget *context, const QList<Receivement> &receivements, ReceivementModeENUM mode)>
        openReceivementList = {};
    // After a receipt: true when the purchase order dialog is to close too.
    // The dialog works on the open order's state holder.
    std::function<QCoro::Task<bool>(QWidget *context, PurchaseOrderOpenCubit *cubit,
        const PurchaseOrder &order, const Receivement &receivement)>
        openReceivementCreatedOptions = {};
    // One line's receipt history.
    std::function<QCoro::Task<>(
        QWidget *context, const PurchaseOrder &order, const PurchaseOrderItem &item)>
        openReceivementHistory = {};
    // The customer reservations on the order's lines; answers the updated
    // order, or none.
    std::function<QCoro::Task<std::shared_ptr<const PurchaseOrder>>(QWidget *context,
        const PurchaseOrder &order, PurchaseOrderReservationsPreselection preselected)>
        openReservations = {};
    // Pick received products of the order, create a return-to-supplier order
    // of them and show it; the purchase order dialog stays open.
    std::function<QCoro::Task<>(QWidget *context, const PurchaseOrder &order)>
        createRmaFromPurchaseOrder = {};
};

// The one table of the process.
PurchasingOpeners &purchasingOpeners();
