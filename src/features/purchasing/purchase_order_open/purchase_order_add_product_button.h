#pragma once
// The main action of an open purchase order: "Add products" with search,
// scan and "From spreadsheet". A product passes the internal-information
// and variant checks first; one already on the order asks whether its line
// is to be edited (unless that line has a note). The scan never asks.

#include <QCoroTask>
#include <QPointer>
#include <QWidget>

#include <QList>

class GlobalDialog;
class PurchaseOrderOpenCubit;
struct ParsedPurchaseOrderItemTableData;
struct PurchaseOrder;
struct StoreProduct;

QWidget *purchaseOrderAddProductButton(PurchaseOrderOpenCubit *cubit, bool autofocus);

// The chips of a search row: "3x on order" when whole units of the product
// are on the order already, "Purchase not allowed" for a product that may
// not be bought. Object names "purchaseOrderOnOrderChip" and
// "purchaseNotAllowedChip".
QList<QWidget *> purchaseOrderProductChips(const PurchaseOrder &order, const StoreProduct &product);

// The checks and the question of a product chosen for the order, then its
// form; asksAboutExisting false for a scanned product.
QCoro::Task<> addProductToPurchaseOrder(QPointer<QWidget> context,
    QPointer<PurchaseOrderOpenCubit> cubit, StoreProduct product, bool asksAboutExisting);

// The pasted rows of the spreadsheet dialog onto the order; after a failure
// the rows not added are offered again, alone.
QCoro::Task<> pasteIntoPurchaseOrder(
    QPointer<QWidget> context, QPointer<PurchaseOrderOpenCubit> cubit);
// The window of a run of pasted rows: "Adding lines: n of N" and the stop
// button (object names "pastedRowsProgressDialog", "pastedRowsProgress",
// "pastedRowsStop"); it closes itself when the cubit's run has ended.
GlobalDialog *pastedRowsProgressDialog(PurchaseOrderOpenCubit *cubit, QWidget *parent);
// The rows onto the order behind a window that counts them ("n of N") and
// stops the run on its button or Esc; it closes when the run has ended.
QCoro::Task<> addPastedRowsToPurchaseOrder(QPointer<QWidget> context,
    QPointer<PurchaseOrderOpenCubit> cubit, QList<ParsedPurchaseOrderItemTableData> rows);
QCoro::Task<> offerPastedRowsNotAdded(
    QPointer<QWidget> context, QPointer<PurchaseOrderOpenCubit> cubit);
