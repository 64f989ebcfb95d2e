#pragma once
// What the purchasing screens open of other domains, as slots of the
// registry (see features/shared/screen_links.h): the dialogs of goods
// receipt, customer reservations and return-to-supplier orders (those
// features build on purchasing, so purchasing cannot include them), what
// the purchase order's action row reaches outside purchasing, the
// internal order's label dialog and the signed-in user. An empty slot
// opens nothing and answers as a cancelled dialog would; an empty action
// leaves its menu entry doing nothing (and print labels hidden).
//
//   if (const auto open = screenLinks<PurchasingLinks>().openReservations)
//       co_await open(this, order, {});

#include "data/models/parties/tenant_user_model.h"
#include "features/purchasing/purchase_order_open/purchase_order_open_state.h"
#include "features/shared/screen_links.h"

#include <QByteArray>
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
struct InternalPurchaseOrderItem;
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

struct PurchasingLinks {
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

    // What the purchase order's action row reaches outside purchasing: the
    // message history and label dialogs (their repositories live with the
    // shell), the label printer question and the system print dialog.
    struct OrderActions {
        std::function<QCoro::Task<>(QWidget *context, QString title, QString purchaseOrderUid)>
            openMessageHistory = {};
        std::function<QCoro::Task<>(
            QWidget *context, QList<PurchaseOrderOpenState::LabelLine> lines)>
            printLabels = {};
        std::function<bool()> hasLabelPrinter = {};
        // The product card of a product found while adding lines.
        std::function<QCoro::Task<>(QWidget *context, QString productUid)> openProductCard = {};
        // True when it printed, false when cancelled.
        std::function<QCoro::Task<bool>(QWidget *context, QByteArray pdf, QString documentName)>
            printPdf = {};
    } orderActions = {};

    // The internal order's "Print labels": one label line per order line,
    // in the order's own line order, with the received quantity.
    std::function<void(QWidget *context, const QList<InternalPurchaseOrderItem> &lines)>
        printInternalOrderLabels = {};

    // The signed-in tenant user, whose role decides the purchase price
    // prompt.
    std::function<std::optional<TenantUser>()> signedInUser = {};

    void forEachSlot(const ScreenSlotVisitor &visit) const;
};
