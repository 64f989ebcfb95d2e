/*
 * Opens the serial-number dialog for the sale and turns its outcome into a result or a follow-up
 * action. While an item is being added, openWithExtras runs the dialog with two additional ways
 * out, a deliver-later button and a barcode check; both reject the dialog and leave their reason
 * in a shared SerialExtras that is read after it closes. onOpenProductSerialnumberInputDialog
 * repeats that step around a product search. Editing an existing order line does without the
 * extras and writes the entered values to the sale in a flow of its own.
 */
#include "features/sale/add_product/sale_serialnumbers.h"

#include "data/support/flows/start_flow.h"
#include "data/support/text/text_extensions.h"
#include "features/sale/add_product/add_product_flow.h"
#include "features/sale/add_product/sale_flow_repositories.h"
#include "features/sale/sale_cubit/sale_cubit.h"
#include "features/shared/serialnumbers/serialnumber_input_dialog.h"
#include "l10n/localizations.h"
#include "ui/keys/keyboard_traversal.h"
#include "ui/widgets/global_button.h"

#include <QDialog>

#include <memory>

namespace {

// What the dialog's extras left behind once it closed.
struct SerialExtras {
    // The button closes the dialog with Rejected, just as the barcode search does, so without this
    // flag a press would look like a plain cancel.
    bool deliverLater = false;
    std::optional<QString> barcode = {};
};

// Answers true only after the cashier confirmed the search. Text that is not in EAN format, or a
// declined question, gives false and leaves extras untouched.
QCoro::Task<bool> handlePossiblyMistypedEanNumber(
    std::shared_ptr<SerialExtras> extras, QPointer<QDialog> dialog, QString text)
{
    const QString cleaned = StringX::trimAll(text);
    if (!StringX::isEanNumberFormat(cleaned))
        co_return false;
    const bool search = co_await onOpenMistypedEanNumberEnteredConfirmSearchForProductInsteadDialog(
        dialog.data(), cleaned, t().serialnumber());
    if (!search)
        co_return false;
    // Has to be stored before the dialog closes, since openWithExtras reads it as soon as its
    // await on the dialog ends.
    extras->barcode = cleaned;
    // The confirmation was awaited, so the dialog may have been destroyed meanwhile; the QPointer
    // is then null and done() is skipped.
    if (dialog)
        dialog->done(QDialog::Rejected);
    co_return true;
}

QCoro::Task<std::optional<SerialnumberInputDialogResult>> openWithExtras(
    QPointer<QWidget> context, ProductSerialnumberInputArgs args)
{
    const SaleFlowRepositories &r = saleFlowRepositories();
    if (!context || !r.warehouses || !r.stock)
        co_return std::nullopt;
    // Shared because the callbacks and the barcode coroutine hold it besides this frame; whichever
    // of them ends last frees it.
    auto extras = std::make_shared<SerialExtras>();
    SerialnumberInputDialogArgs dialog;
    // Zero counts as a delivery: quantities 1 and 0 give deliver, -1 gives receive.
    dialog.availabilityType
        = args.quantity >= 0 ? AvailabilityTypeENUM::deliver : AvailabilityTypeENUM::receive;
    // Numbers only required on sale are taken as typed: only a number that
    // is received has to be checked against the stock.
    dialog.validation
        = args.requiredOnReceive ? ValidationENUM::whenNotEmpty : ValidationENUM::none;
    dialog.productName = args.productName;
    dialog.productUid = args.productUid;
    dialog.warehouseUid = args.warehouseUid;
    dialog.unavailableSerialnumbers = args.unavailableSerialnumbers;
    dialog.onSubmittedAndMaybeCancelSerialnumber = [extras](QDialog *open, QString text) {
        return handlePossiblyMistypedEanNumber(extras, QPointer<QDialog>(open), std::move(text));
    };
    dialog.bottomBuilder = [extras](QDialog *open) -> QWidget * {
        const QPointer<QDialog> self(open);
        auto *later = new GlobalButtonSecondary(
            { .label = t().serialNumberInputDialogDeliverLaterButton(), .expandWidth = true },
            [extras, self] {
                extras->deliverLater = true;
                if (self)
                    self->done(QDialog::Rejected);
            });
        later->setObjectName(QStringLiteral("serialDeliverLaterButton"));
        return new GlobalKeyboardTraversalWidget(later, {});
    };
    const auto entered = co_await SerialnumberInputDialog::open(
        context, { *r.warehouses, *r.stock }, std::move(dialog));
    // Tested before entered, because the barcode way out rejects the dialog and would otherwise be
    // taken for a cancel.
    if (extras->barcode)
        co_return SerialnumberInputDialogResult { .reserveStock = false,
            .eanNumber = extras->barcode };
    if (!entered) {
        if (extras->deliverLater)
            co_return SerialnumberInputDialogResult { .reserveStock = true };
        co_return std::nullopt;
    }
    co_return SerialnumberInputDialogResult { .serialnumber = entered->serialnumber,
        .reserveStock = false };
}

} // namespace

QCoro::Task<std::optional<SerialnumberInputDialogResult>> onOpenProductSerialnumberInputDialog(
    QPointer<QWidget> context, QPointer<SaleCubit> sale, ProductSerialnumberInputArgs args)
{
    // Each barcode the user chose to search for ends in a product search;
    // a search closed without a product asks for the serial number again.
    for (;;) {
        // args is copied, not moved, because a further round opens the dialog with the same
        // values.
        const auto result = co_await openWithExtras(context, args);
        // A cancel, a typed number and a deliver-later answer all leave here; only a barcode goes
        // on to the search. With the context gone the result is handed back as it is, barcode
        // included, so callers still have to check their own pointers.
        if (!result || !result->eanNumber || !context)
            co_return result;
        const auto chosen = co_await onOpenProductSearchDialog(context, *result->eanNumber);
        if (!context || !sale)
            co_return std::nullopt;
        if (chosen) {
            // Started as a flow of its own and not awaited: the caller gets no result and drops
            // the item it wanted a number for, while the found product goes through the whole
            // add-product flow.
            startFlow(
                context, onAddProductToOrder(context, sale, chosen->filter, chosen->product, 1));
            co_return std::nullopt;
        }
    }
}

QCoro::Task<> onOpenOrderItemEditSerialNumberDialog(
    QPointer<QWidget> context, QPointer<SaleCubit> sale, OrderItem item)
{
    const SaleFlowRepositories &r = saleFlowRepositories();
    if (!context || !sale || !r.warehouses || !r.stock)
        co_return;
    // The three purchase-order reservation types share one rule: the reserve option keeps its
    // default and the warehouse selection is hidden.
    const bool purchaseOrder = item.reservationType == SalesReservationTypeENUM::purchaseorder
        || item.reservationType == SalesReservationTypeENUM::purchaseOrderConfirmed
        || item.reservationType == SalesReservationTypeENUM::requestPurchaseorder;
    SerialnumberInputDialogArgs dialog;
    dialog.availabilityType
        = item.quantityOrdered >= 0 ? AvailabilityTypeENUM::deliver : AvailabilityTypeENUM::receive;
    dialog.validation = item.hasAllowedAction(AllowedActionENUM::serialnumberRequired)
        ? ValidationENUM::whenNotEmpty
        : ValidationENUM::none;
    dialog.productName = item.name;
    dialog.productUid = item.productUid;
    dialog.warehouseUid = item.warehouseUid;
    dialog.initialValue = item.serialnumber;
    if (!purchaseOrder)
        dialog.showReserveStockOption = isAny(item.reservationType);
    dialog.showWarehouseSelection = !purchaseOrder;
    const auto entered = co_await SerialnumberInputDialog::open(
        context, { *r.warehouses, *r.stock }, std::move(dialog));
    if (!entered || !context || !sale)
        co_return;
    // Three outcomes are kept apart: no reserveStock answer leaves this empty, true becomes
    // warehouse and false becomes the enum value none, which is not the same as an empty optional.
    std::optional<SalesReservationTypeENUM> reservation;
    if (entered->reserveStock)
        reservation = *entered->reserveStock ? SalesReservationTypeENUM::warehouse
                                             : SalesReservationTypeENUM::none;
    startFlow(sale,
        sale->onOrderItemSerialNumberChanged(
            item, reservation, entered->serialnumber, entered->warehouseUid));
}
