#pragma once
// The one road by which a product found at the till becomes lines of the
// open order: the checks and dialogs its rules, the till's settings and the
// open order call for, in a fixed order, ending in one line, or one line
// per unit when serial numbers are taken. A dialog closed without an answer
// stops the run and nothing is added; the lines it posts are the sale state
// holder's to confirm (the run does not wait for them).
//
//   startFlow(this, onAddProductToOrder(this, sale, chosen.filter, chosen.product, quantity));
//
// Quantities are whole units; a negative one is a return.

#include "data/models/products/store_product_model.h"
#include "ui/typeahead/typeahead_dialogs.h"

#include <QCoroTask>
#include <QPointer>

#include <optional>

class QWidget;
class SaleCubit;

// `filter` is the search the product was found with (none: an exact
// lookup); it only seeds the variant search.
QCoro::Task<> onAddProductToOrder(QPointer<QWidget> context, QPointer<SaleCubit> sale,
    std::optional<StoreProductSearch> filter, StoreProduct product, int quantity = 1);

// The sale's product search; the product chosen with the search it was
// found with, or none.
QCoro::Task<std::optional<ChosenStoreProduct>> onOpenProductSearchDialog(
    QPointer<QWidget> context, QString initialSearch);

// A barcode typed into the field labelled `fieldLabel`: asks, searches and
// adds one of the product chosen; true only when a product was handed on.
QCoro::Task<bool> onMistypedEanNumberEntered(
    QPointer<QWidget> context, QPointer<SaleCubit> sale, QString fieldLabel, QString text);

// The yes/no question alone; true only for yes.
QCoro::Task<bool> onOpenMistypedEanNumberEnteredConfirmSearchForProductInsteadDialog(
    QPointer<QWidget> context, QString text, QString fieldLabel);

namespace add_product {

// Whether the rule forbids it now. A not-before rule without its date
// counts as a ban: nothing says from when the product may go.
bool saleNotAllowed(const StoreProduct &product, const QDateTime &now);
bool deliveryNotAllowed(const StoreProduct &product, const QDateTime &now);
// What the warehouse dialog says of why it opened; none when only the
// stop-at-delivery setting opened it.
std::optional<QString> subtitleText(
    bool inStock, bool deliveryNotAllowed, const StoreProduct &product);

} // namespace add_product
