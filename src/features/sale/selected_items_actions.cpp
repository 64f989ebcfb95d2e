/*
 * Carries out the actions on the marked lines of the open order: remove, purchase and pay.
 * onSelectedOrderItemAction() checks that the action is enabled and hands over to the cubit or to
 * one of the flows here. The purchase flow filters the lines, asks in a dialog for a new or an
 * existing purchase order, lets the purchasing screen supply that order and has the cubit tie the
 * lines to it. Widget and cubit are held as QPointer, because either can be destroyed while a
 * dialog is awaited.
 */
#include "features/sale/selected_items_actions.h"

#include "data/support/flows/start_flow.h"
#include "features/sale/customer_actions.h"
#include "features/sale/sale_cubit/sale_cubit.h"
#include "features/sale/sale_links.h"
#include "l10n/localizations.h"
#include "ui/status/global_status_widgets.h"
#include "ui/theme/app_theme.h"
#include "ui/widgets/choices/global_checkbox_widget.h"
#include "ui/widgets/global_button.h"

#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

QString selectedOrderItemActionLabel(SelectedOrderItemActionENUM action)
{
    switch (action) {
    case SelectedOrderItemActionENUM::pay:
        return t().pay();
    case SelectedOrderItemActionENUM::purchase:
        return t().purchase();
    case SelectedOrderItemActionENUM::remove:
        return t().remove();
    }
    return {};
}

// Builds the dialog without showing it; open() awaits its answer. Both buttons close it through
// the same closure, so the chosen action and the state of the notes box travel in one result.
GlobalDialog *PurchaseOrderFromSelectedItemsDialog::create(QWidget *context)
{
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(14);
    column->addWidget(new GlobalInfoWidget(
        GlobalInfoWidgetTypeENUM::info, t().purchaseOrderStockOnlyItemsNote()));
    auto *dialog = new GlobalDialog({ .title = t().purchase(), .content = content }, context);
    dialog->setObjectName(QStringLiteral("purchaseOrderFromSelectedItemsDialog"));
    // The box shows what it is given: its change sets it.
    auto holder = std::make_shared<QPointer<GlobalCheckboxWidget>>();
    // The callback is written before the checkbox exists, so it captures a shared slot that is
    // filled right afterwards. The slot holds a QPointer, so the checkbox and its own callback do
    // not keep each other alive.
    auto *notes = new GlobalCheckboxWidget({
        .label = t().purchaseOrderIncludeOrderLineNotesCheckboxLabel(),
        .value = true,
        .onChanged =
            [holder](bool value) {
                if (*holder)
                    (*holder)->setValue(value);
            },
    });
    *holder = notes;
    notes->setObjectName(QStringLiteral("includeOrderLineNotes"));
    const QPointer<GlobalCheckboxWidget> box(notes);
    column->addWidget(notes);
    const QPointer<GlobalDialog> self(dialog);
    // The box is read at the moment of the click; if it is already gone, the notes count as not
    // wanted.
    auto closeWith = [self, box](PurchaseOrderFromSelectedItemsAction action) {
        if (self)
            self->closeWith(PurchaseOrderFromSelectedItemsResult { action, box && box->value() });
    };
    auto *create = new GlobalButtonSecondary(
        { .label = t().customerReservationsPurchaseOrderCreateButtonLabel(),
            .autofocus = true,
            .expandWidth = true },
        [closeWith] { closeWith(PurchaseOrderFromSelectedItemsAction::create); });
    create->setObjectName(QStringLiteral("purchaseOrderCreate"));
    auto *existing = new GlobalButtonSecondary(
        { .label = t().customerReservationsAddToExistingPurchaseOrderButtonLabel(),
            .expandWidth = true },
        [closeWith] { closeWith(PurchaseOrderFromSelectedItemsAction::addExisting); });
    existing->setObjectName(QStringLiteral("purchaseOrderAddExisting"));
    column->addWidget(create);
    column->addWidget(existing);
    return dialog;
}

QCoro::Task<std::optional<PurchaseOrderFromSelectedItemsResult>>
PurchaseOrderFromSelectedItemsDialog::open(QWidget *context)
{
    co_return co_await GlobalDialog::awaitResult<PurchaseOrderFromSelectedItemsResult>(
        create(context));
}

// Marked uids with no line in the order drop out, and the order in which lines were marked has no
// effect.
QList<OrderItem> selected_items::inSortOrder(const Order &order, const QList<QString> &selectedUids)
{
    QList<OrderItem> out;
    for (const OrderItem &item : order.items)
        if (selectedUids.contains(item.orderItemUid))
            out << item;
    // Stable, so lines with equal sortOrder keep their place in the order: A(3), B(1), C(1) come
    // out as B, C, A.
    std::stable_sort(out.begin(), out.end(),
        [](const OrderItem &a, const OrderItem &b) { return a.sortOrder < b.sortOrder; });
    return out;
}

// Leaves out lines already reserved through a purchase order, so they are not ordered a second
// time from here.
bool selected_items::isPurchaseOrderEligible(const OrderItem &item)
{
    return item.productType == ProductTypeENUM::stock
        && item.reservationType != SalesReservationTypeENUM::purchaseorder;
}

// Makes one entry per line in the same sequence, so entry i belongs to items[i]. Two lines of the
// same product stay two entries; their quantities are not added up.
QList<PurchaseOrderItemCreate> selected_items::purchaseOrderItems(
    const QList<OrderItem> &items, bool includeNotes)
{
    QList<PurchaseOrderItemCreate> out;
    for (const OrderItem &item : items) {
        PurchaseOrderItemCreate create;
        create.productUid = item.productUid;
        create.quantityOrdered = item.quantityOrdered;
        if (includeNotes && !item.note.isEmpty())
            create.note = item.note;
        out << create;
    }
    return out;
}

// The lines are copied out before the first wait, and the order pointer is not used after it,
// since the cubit's state may change meanwhile. Changes made to the order while the dialogs are
// open therefore do not reach the copied lines.
QCoro::Task<> onOpenPurchaseOrderFromSelectedItems(
    QPointer<QWidget> context, QPointer<SaleCubit> sale)
{
    const Order *order = sale ? sale->state().openOrder() : nullptr;
    if (!context || !order)
        co_return;
    QList<OrderItem> items;
    for (const OrderItem &item :
        selected_items::inSortOrder(*order, sale->state().selectedOrderItemUids))
        if (selected_items::isPurchaseOrderEligible(item))
            items << item;
    // With no eligible line the flow ends without showing the dialog.
    if (items.isEmpty())
        co_return;
    const auto chosen = co_await PurchaseOrderFromSelectedItemsDialog::open(context);
    if (!chosen || !context || !sale)
        co_return;
    const QList<PurchaseOrderItemCreate> creates
        = selected_items::purchaseOrderItems(items, chosen->includeNotes);
    const SaleLinks::SelectedLines &dialogs = screenLinks<SaleLinks>().selectedLines;
    if (chosen->action == PurchaseOrderFromSelectedItemsAction::addExisting) {
        // Copied out of the shared links, so replacing them while the screen is open does not
        // destroy the function being awaited.
        const auto choose = dialogs.choosePurchaseOrder;
        if (!choose)
            co_return;
        const std::optional<PurchaseOrder> existing = co_await choose(context);
        // Checked again, because the wait for the purchase order may have outlasted the page or
        // the cubit.
        if (existing && context && sale)
            co_await sale->onAddSelectedOrderItemsToExistingPurchaseOrder(
                items, *existing, creates);
        co_return;
    }
    const auto create = dialogs.createPurchaseOrder;
    if (!create)
        co_return;
    const std::optional<PurchaseOrder> created = co_await create(context);
    if (created && context && sale)
        co_await sale->onLinkSelectedOrderItemsToPurchaseOrder(items, *created, creates);
}

namespace {

// Takes its pointers by value, so the coroutine keeps its own copies after the callback that
// started it has returned.
QCoro::Task<> addCustomer(QPointer<QWidget> context, QPointer<SaleCubit> sale)
{
    co_await onAddCustomer(context, sale);
}

// Unlike the purchase flow, this passes on the state's selected lines without the eligibility
// filter, and the payment's answer is not used here.
QCoro::Task<> payMarkedLines(QPointer<QWidget> context, QPointer<SaleCubit> sale)
{
    const auto pay = screenLinks<SaleLinks>().selectedLines.payLines;
    if (!context || !sale || !pay)
        co_return;
    // The callback returns void and cannot await, so the customer flow is started as a flow of its
    // own while the payment call may still be running.
    co_await pay(context, sale->state().selectedOrderItems(), [context, sale] {
        if (context)
            startFlow(context.data(), addCustomer(context, sale));
    });
}

} // namespace

QCoro::Task<> onSelectedOrderItemAction(
    QPointer<QWidget> context, QPointer<SaleCubit> sale, SelectedOrderItemActionENUM action)
{
    // The state has the last word on whether an action is allowed, so a disabled one stops here
    // whichever control asked for it.
    if (!context || !sale || sale->state().isSelectedOrderItemActionDisabled(action))
        co_return;
    switch (action) {
    case SelectedOrderItemActionENUM::remove:
        co_await sale->onDeleteSelectedOrderItems();
        co_return;
    case SelectedOrderItemActionENUM::purchase:
        co_await onOpenPurchaseOrderFromSelectedItems(context, sale);
        co_return;
    case SelectedOrderItemActionENUM::pay:
        co_await payMarkedLines(context, sale);
        co_return;
    }
}
