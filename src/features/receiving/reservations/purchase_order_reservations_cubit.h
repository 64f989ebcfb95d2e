#pragma once
// The customer reservations waiting on one purchase order, and the three
// things staff do with them once the goods are in: set them as ready to be
// delivered out (into a warehouse of the store), text the customers and
// print pickup labels. Rows are grouped by sales order in the order the
// orders first appear on the purchase order's lines.
//
// A submission runs the chosen actions in the order ready, notify, print;
// each catches its own failure. What succeeded is remembered per row, so a
// submission after a partial failure runs only what is left: no customer is
// texted twice and no label printed twice.
//
//   auto *cubit = new PurchaseOrderReservationsCubit(order, {}, repositories);
//   cubit->onActionTypeToggled(PurchaseOrderReservationsActionTypeENUM::notifyCustomer);

#include "data/models/orders/order_model.h"
#include "data/models/purchasing/purchase_order_model.h"
#include "data/models/purchasing/purchase_order_work_model.h"
#include "data/models/stock/warehouse_model.h"
#include "data/support/async/async_data.h"
#include "ui/items_action/global_items_action_dialog_cubit.h"

#include <QCoroTask>
#include <QList>
#include <QMap>
#include <QString>

#include <optional>
#include <utility>

class GlobalShortcutHintTextWidget;
class NotificationRepository;
class OrderRepository;
class PurchaseRepository;
class StockRepository;
class WarehouseRepository;

enum class PurchaseOrderReservationsActionTypeENUM {
    notifyCustomer,
    printPickupLabels,
    readyToBeDeliveredOut,
};
QString label(PurchaseOrderReservationsActionTypeENUM type);
QString successText(PurchaseOrderReservationsActionTypeENUM type);

struct PurchaseOrderItemReservationActionInputDetails {
    bool isSelected = false;
    bool operator==(const PurchaseOrderItemReservationActionInputDetails &) const = default;
};

struct PurchaseOrderReservationActionItem
    : GlobalItemsActionItem<PurchaseOrderReservationActionItem, PurchaseOrderReservationItemEntity,
          PurchaseOrderItemReservationActionInputDetails> {
    // The purchase-order line's uid followed by the sales line's.
    QString itemUid() const
    {
        return item.purchaseOrderItem.purchaseOrderItemUid + item.reservation.orderItemUid;
    }
    // Already set as ready to be delivered out.
    bool isHandled() const
    {
        return item.reservation.reservationType == SalesReservationTypeENUM::warehouse;
    }
    bool isAllowed() const { return true; }
    bool isFinished() const { return false; }
    bool isSelected() const { return inputDetails.isSelected; }
    bool isFullySelected() const { return inputDetails.isSelected; }
    // The activator with I: the row's sales order.
    QList<GlobalShortcutHintTextWidget *> additionalShortcutHints() const;

    bool operator==(const PurchaseOrderReservationActionItem &) const = default;
};

// The actions attempted, in the order they ran; no text is success.
struct PurchaseOrderReservationActionSubmissionResult {
    QList<std::pair<PurchaseOrderReservationsActionTypeENUM, std::optional<QString>>> results;
    bool operator==(const PurchaseOrderReservationActionSubmissionResult &) const = default;
};

struct PurchaseOrderReservationsState
    : GlobalItemsActionDialogState<PurchaseOrderReservationActionItem> {
    using Type = PurchaseOrderReservationsActionTypeENUM;
    using Row = PurchaseOrderReservationActionItem;

    AsyncData<PurchaseOrder> purchaseOrder = {};
    QList<Type> selectedActionTypes = {};
    QList<WarehouseAccess> warehouses = {};
    std::optional<WarehouseAccess> selectedWarehouse = {};
    AsyncState<PurchaseOrderReservationActionSubmissionResult> actionSubmissionState = {};
    // The actions that already succeeded for a row (by itemUid) in this
    // dialog; later submissions leave them out.
    QMap<QString, QList<Type>> completedActions = {};
    // Read from the device when the dialog opens.
    bool hasLabelPrinter = false;

    bool operator==(const PurchaseOrderReservationsState &) const = default;

    // Notify always, print with a label printer, ready while a selected row
    // is not handled; in that order.
    QList<Type> enabledActions() const;
    bool isActionTypeSelected(Type type) const;
    // The distinct sales orders of the selected rows, by first selected row.
    QList<Order> selectedItemsOrders() const;
    // The sales order whose group starts at that row, or none.
    std::optional<Order> getReservationOrderDetails(qsizetype index) const;
    bool salesOrderHasReservationsOnOtherOrderItems(const Row &row) const;
    qint64 getTotalReceivedQuantity(const QString &productUid) const;
    qint64 getTotalNeededQuantity(const QString &productUid) const;
    bool hasCompleted(const Row &row, Type type) const;
};

struct PurchaseOrderReservationsRepositories {
    NotificationRepository &notifications;
    OrderRepository &orders;
    PurchaseRepository &purchases;
    WarehouseRepository &warehouses;
    StockRepository &stock; // for the dialog frame's warehouse questions
};

class PurchaseOrderReservationsCubit final
    : public GlobalItemsActionDialogCubit<PurchaseOrderReservationActionItem,
          PurchaseOrderItemReservationUpdate, PurchaseOrderReservationsState> {
public:
    using Type = PurchaseOrderReservationsActionTypeENUM;

    // Starts loading at once.
    PurchaseOrderReservationsCubit(PurchaseOrder purchaseOrder, QList<Type> initialActionTypes,
        PurchaseOrderReservationsRepositories repositories, QObject *parent = nullptr);
    // Starts from the given state and loads nothing: for previews.
    PurchaseOrderReservationsCubit(PurchaseOrderReservationsState shown,
        PurchaseOrderReservationsRepositories repositories, QObject *parent = nullptr);

    QCoro::Task<> onInit() override;
    QCoro::Task<> onSubmitted() override;
    QCoro::Task<std::optional<PurchaseOrderReservationActionItem>> updateItem(
        PurchaseOrderReservationActionItem row, PurchaseOrderItemReservationUpdate update) override;
    PurchaseOrderItemReservationUpdate getToggleOnUpdate(
        const PurchaseOrderReservationActionItem &row) const override;
    PurchaseOrderItemReservationUpdate toggleOffUpdate() const override;

    void onWarehouseChanged(WarehouseAccess access);
    void onActionTypeToggled(Type type);

    // The SMS the customer gets; not translated, the customers read it in
    // the store's language.
    static QString createMessage(
        const OrderAddress &customerAddress, const QString &storeName, const QStringList &lines);

protected:
    void selectionChangedPostExtras() override;

private:
    // A copy that is no longer the result of a submission.
    PurchaseOrderReservationsState changed() const;
    QCoro::Task<QList<QString>> setReadyToBeDeliveredOut(
        QList<PurchaseOrderReservationActionItem> rows, QString warehouseUid, QString tenantUid);
    QCoro::Task<> notifyCustomers(QList<PurchaseOrderReservationActionItem> rows,
        QList<Order> orders, QString tenantUid, QMap<QString, QList<Type>> *completed);
    QCoro::Task<> printPickupLabels(QList<PurchaseOrderReservationActionItem> rows,
        QList<Order> orders, QString tenantUid, QMap<QString, QList<Type>> *completed);

    QString m_purchaseOrderUid;
    QString m_storeUid;
    PurchaseOrderReservationsRepositories m_repositories;
    bool m_submitting = false;
};
