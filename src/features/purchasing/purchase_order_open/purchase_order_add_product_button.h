#pragma once
// The main action of an open purchase order: "Add products" with search,
// scan and "From spreadsheet". A product passes the internal-information
// and variant checks first; one already on the order asks whether its line
// is to be edited (unless that line has a note). The scan never asks.

#include <QCoroTask>
#include <QPointer>
#include <QWidget>

#include <QList>

class PurchaseOrderOpenCubit;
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
QCoro::Task<> offerPastedRowsNotAdded(
    QPointer<QWidget> context, QPointer<PurchaseOrderOpenCubit> cubit);
