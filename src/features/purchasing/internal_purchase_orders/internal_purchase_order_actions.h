#pragma once
// Everything done to an internal purchase order as a whole goes through one
// list of actions: the actions dialog, opened when the user leaves the
// order dialog (its close control, Esc, F1), from the info row's
// "Continue", and by Enter in the empty product search. Each entry shows
// only while the order allows it; the chosen one is carried out on the
// state as it was when the dialog opened, some after a small dialog of
// their own (confirmation, tracking number, note, receiving warehouse).

#include "data/models/parties/store_model.h"
#include "data/models/purchasing/internal_purchase_order_model.h"
#include "data/models/stock/warehouse_model.h"

#include <QCoroTask>
#include <QList>
#include <QPair>
#include <QPointer>
#include <QString>

#include <optional>

class GlobalDialog;
class InternalPurchaseOrderOpenDialog;
class InternalPurchaseOrderOpenFormCubit;
class StockRepository;
class WarehouseRepository;
class QWidget;
struct InternalPurchaseOrderOpenFormState;

enum class InternalPurchaseOrderOpenActionENUM {
    saveAndClose,
    readyForConfirmation,
    confirmFromStore,
    readyToSend,
    confirmArrivalAtStore,
    receiveItemsToWarehouse,
    addNote,
    editNote,
    downloadPdf,
    printPdf,
    printLabels,
    cancel,
    delete_,
};
QString label(InternalPurchaseOrderOpenActionENUM action);

// One entry of the actions dialog.
struct InternalPurchaseOrderActionEntry {
    InternalPurchaseOrderOpenActionENUM action = InternalPurchaseOrderOpenActionENUM::saveAndClose;
    bool disabled = false;
    QString disabledText = {};
    bool operator==(const InternalPurchaseOrderActionEntry &) const = default;
};

// The entries for the order as it is, in the dialog's order.
QList<InternalPurchaseOrderActionEntry> internalPurchaseOrderActions(
    const InternalPurchaseOrder &order, bool hasLabelPrinter);

namespace InternalPurchaseOrderDialogs {

// Each dialog made over the context, not yet shown, and its opener.
GlobalDialog *buildExitDialog(QWidget *context, InternalPurchaseOrder order, bool hasLabelPrinter);
GlobalDialog *buildReadyForConfirmation(
    QWidget *context, Store fromStore, InternalPurchaseOrder order, Store toStore);
GlobalDialog *buildSetInTransit(
    QWidget *context, QList<QPair<InternalPurchaseOrderItem, std::optional<Warehouse>>> lines);
GlobalDialog *buildNote(QWidget *context, QString note);
GlobalDialog *buildSelectReceiveWarehouse(
    QWidget *context, WarehouseRepository &warehouses, StockRepository &stock, Store toStore);

// The actions dialog; none when dismissed.
QCoro::Task<std::optional<InternalPurchaseOrderOpenActionENUM>> openExitDialog(
    QWidget *context, InternalPurchaseOrder order, bool hasLabelPrinter);
// Whether the user confirmed sending the order for confirmation.
QCoro::Task<std::optional<bool>> openReadyForConfirmation(
    QWidget *context, Store fromStore, InternalPurchaseOrder order, Store toStore);
// The tracking number typed (empty when none); none when cancelled.
QCoro::Task<std::optional<QString>> openSetInTransit(
    QWidget *context, QList<QPair<InternalPurchaseOrderItem, std::optional<Warehouse>>> lines);
// The new note; none when cancelled.
QCoro::Task<std::optional<QString>> openNote(QWidget *context, QString note);
// The receiving warehouse's uid; none when cancelled.
QCoro::Task<std::optional<QString>> openSelectReceiveWarehouse(
    QWidget *context, WarehouseRepository &warehouses, StockRepository &stock, Store toStore);

} // namespace InternalPurchaseOrderDialogs

// Opens the actions dialog over the order dialog and carries out the choice.
QCoro::Task<> openInternalPurchaseOrderOpenExitDialog(
    QPointer<InternalPurchaseOrderOpenDialog> dialog);
