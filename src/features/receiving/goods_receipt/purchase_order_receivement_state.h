#pragma once
// The records of the goods-receipt dialog: a purchase-order line with what
// the user entered for it, the change a cell asks for, and the dialog's
// state, with the ordering rules of its lines (package components always
// right under their package) and the reservations a receipt line may serve.
//
// Quantities are hundredths (100 is one unit).

#include "data/models/purchasing/purchase_order_model.h"
#include "data/models/purchasing/purchase_order_work_model.h"
#include "data/models/purchasing/receivement_model.h"
#include "data/models/stock/warehouse_model.h"
#include "data/support/enums/client_enums.h"
#include "ui/items_action/global_items_action_dialog_cubit.h"

#include <QDateTime>
#include <QList>
#include <QSet>
#include <QString>

#include <optional>

struct PurchaseOrderReceivementActionInputDetails {
    qint64 quantity = 0; // 0: the line is not chosen
    QList<QString> serialnumbers = {}; // one per unit
    QString note = {};
    QList<OrderItemReservation> selectedReservations = {};

    bool operator==(const PurchaseOrderReceivementActionInputDetails &) const = default;

    // The one value of a line that is not chosen.
    static const PurchaseOrderReceivementActionInputDetails &empty();
    PurchaseOrderReceivementActionInputDetails copyWith(QList<QString> newSerialnumbers,
        std::optional<qint64> newQuantity = {}, std::optional<QString> newNote = {},
        std::optional<QList<OrderItemReservation>> newReservations = {}) const;
};

struct PurchaseOrderReceivementActionItem
    : GlobalItemsActionItem<PurchaseOrderReceivementActionItem, PurchaseOrderItem,
          PurchaseOrderReceivementActionInputDetails> {
    QString itemUid() const { return item.purchaseOrderItemUid; }
    qint64 quantityUnfinished() const { return item.quantityOrdered - item.quantityReceived; }
    bool isFinished() const { return item.quantityReceived >= item.quantityOrdered; }
    // A package is received through its components, never itself.
    bool isAllowed() const
    {
        return item.quantityReceived < item.quantityOrdered && !isPackageParent();
    }
    bool isSelected() const { return inputDetails.quantity != 0; }
    bool isFullySelected() const { return inputDetails.quantity == quantityUnfinished(); }
    bool requiresAdditionalInformation() const { return item.isSerialnumberRequiredOnReceive(); }
    bool isPackageParent() const { return item.isPackageProduct(); }
    bool isPackageComponent() const { return item.hasPackageParentLink(); }

    bool operator==(const PurchaseOrderReceivementActionItem &) const = default;
};

// The change that deselects a line: no quantity (a toggle), and empty
// serial numbers, note and reservations.
PurchaseOrderItemReceivementUpdate receivementToggleOffUpdate();

// The existing receipt's items of one purchase-order line, in the receipt's
// order; the groups keep the order their first items had.
struct ReceivementItemGroup {
    QString purchaseOrderItemUid = {};
    QList<ReceivementItem> items = {};
    bool operator==(const ReceivementItemGroup &) const = default;
};
QList<ReceivementItemGroup> groupByPurchaseOrderItem(const QList<ReceivementItem> &items);
QList<ReceivementItem> itemsOfLine(const QList<ReceivementItemGroup> &groups, const QString &uid);

struct PurchaseOrderReceivementState
    : GlobalItemsActionDialogState<PurchaseOrderReceivementActionItem> {
    AsyncData<PurchaseOrder> purchaseOrder = {};
    AsyncState<Receivement> createReceivementState = {};
    AsyncState<Receivement> updateReceivementState = {};
    AsyncState<> deleteReceivementState = {};
    QList<WarehouseAccess> warehouses = {};
    std::optional<WarehouseAccess> selectedWarehouse = {};
    AsyncData<Receivement> existingReceivement = {};
    std::optional<QString> packageSlip = {};
    std::optional<QDateTime> expectedArrival = {}; // UTC
    std::optional<QDateTime> expectedDispatch = {}; // UTC
    std::optional<QString> supplierOrderReference = {};
    QList<ReceivementItemGroup> originalReceivementItems = {};
    PurchaseOrderReceivementSortColumnENUM sortBy
        = PurchaseOrderReceivementSortColumnENUM::productName;
    SortDirectionENUM sortDirection = SortDirectionENUM::asc;
    // The lines keep the purchase order's order until a column is chosen:
    // only then do they follow sortBy and sortDirection.
    bool sortedByColumn = false;
    ReceivementModeENUM mode = ReceivementModeENUM::receive;
    QSet<QString> originalReservationOrderUids = {};
    // The receipt this dialog created: once it exists a retry updates it,
    // so a failure after the create never leads to a second receipt.
    std::optional<QString> createdReceivementUid = {};
    // Saved, but the receipt or the purchase order could not be read back:
    // the opener reads the purchase order itself.
    bool savedWithoutReadBack = false;

    bool operator==(const PurchaseOrderReceivementState &) const = default;

    bool isExistingReceivement() const { return existingReceivement.data.has_value(); }
    // Whether the customers waiting for the goods are offered a message.
    bool shouldShowNotificationDialog(const Receivement &saved) const;
    // Whether the serial-number column shows.
    bool showsSerialnumbers() const;
};

// Every component right behind its package, in the order's sortOrder; a
// component whose package is not among the lines keeps its place.
QList<PurchaseOrderReceivementActionItem> groupPackageItems(
    const QList<PurchaseOrderReceivementActionItem> &lines);
QList<PurchaseOrderReceivementActionItem> sortedReceivementItems(
    QList<PurchaseOrderReceivementActionItem> lines, PurchaseOrderReceivementSortColumnENUM column,
    SortDirectionENUM direction);

// Reservations waiting on the purchase order, and those already promised
// to this line (by the line's chosen reservations unless given).
QList<OrderItemReservation> reservationsThatReceivementCanUse(
    const PurchaseOrderReceivementActionItem &line,
    std::optional<QSet<QString>> selectedOrderItemUids = std::nullopt);
qint64 reservationsQuantity(const QList<OrderItemReservation> &reservations);

// A line's input as the existing receipt holds it.
PurchaseOrderReceivementActionInputDetails inputDetailsFromReceivementItems(
    const QList<ReceivementItem> &items);

// The end of the chosen day in local time, as UTC.
QDateTime endOfLocalDayInUtc(const QDate &day);
