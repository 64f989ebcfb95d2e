/*
 * Turns ticked purchase requests into purchase order items. The page hands the search view
 * builders for buttons and shortcuts; each of these starts a coroutine that copies the selection
 * out of the cubit, waits for one or more dialogs and then has the list read again. Page and cubit
 * can be destroyed while a dialog is open, so they travel as QPointers and are tested again after
 * a wait before they are used.
 */
#include "features/receiving/purchase_requests/customer_reservations_page.h"

#include "data/support/flows/start_flow.h"
#include "features/purchasing/create_purchase_order/create_purchase_order_dialog.h"
#include "features/purchasing/purchase_order_flows.h"
#include "features/purchasing/search/purchase_order_search_view.h"
#include "features/receiving/reservations/add_to_existing_purchase_order_dialog.h"
#include "l10n/localizations.h"
#include "ui/banner/global_banner.h"
#include "ui/keys/shortcuts.h"
#include "ui/widgets/global_button.h"

#include <QVBoxLayout>

namespace {

using Page = PurchaseReceivementCustomerReservationsPage;

// Lets the user pick a purchase order in the search dialog. Choosing a row closes the dialog with
// that order, and the last callback answers for an order whether it can take reservations. An
// empty result means there is nothing to go on with, and the callers stop there.
QCoro::Task<std::optional<PurchaseOrder>> chooseExisting(QPointer<Page> page)
{
    if (!page)
        co_return std::nullopt;
    co_return co_await openPurchaseOrderSearchDialog(
        page, page->repositories(), t().purchaseOrdersSearchHintText(),
        PurchaseOrderSearchFilter::purchase(),
        [](PurchaseOrderSearchView *view, const PurchaseOrder &order) {
            closePurchaseOrderSearchDialog(view, order);
        },
        [](const PurchaseOrder &order) -> std::optional<bool> {
            return order.isAvailableForReservation();
        });
}

// The banner for lines that failed, the purchase order, then the list
// again with nothing ticked.
template <class C>
QCoro::Task<> finish(
    QPointer<Page> page, QPointer<C> cubit, AddToExistingPurchaseOrderResult result)
{
    // Comes before the page test because the banner needs no page, so failed lines are still
    // reported when the page is gone.
    if (result.failedCount > 0)
        GlobalBanner::showErrorBanner(t().purchaseOrderAddItemsFailedMessage(result.failedCount));
    if (!page)
        co_return;
    // Awaited before the refresh, so the list is read after the user is done with the purchase
    // order. The cubit is tested afterwards because the page may have been closed meanwhile.
    co_await onOpenPurchaseOrderEditDialog(page, page->repositories(), result.purchaseOrder);
    if (cubit)
        cubit->onRefreshResults(true);
}

// The last leg of both by-order flows, for a purchase order just created as well as for one
// picked. Order and lines are taken by value because the coroutine goes on using them after it has
// suspended. Without a result from the dialog neither the edit dialog nor the refresh follows.
QCoro::Task<> addLines(QPointer<Page> page,
    QPointer<PurchaseRequestsByOrderInfinitePaginationCubit> cubit, PurchaseOrder order,
    QList<PurchaseRequestOrderLine> lines)
{
    if (!page)
        co_return;
    const std::optional<AddToExistingPurchaseOrderResult> result
        = co_await AddToExistingPurchaseOrderDialog::open(page, order,
            page->repositories().purchases, page->repositories().orders,
            { .orderLinesToAdd = lines });
    if (!page || !result)
        co_return;
    co_await finish(page, cubit, *result);
}

} // namespace

// Products go straight into the create dialog, so this flow does not pass through finish. The list
// is read again only if the dialog came back with a purchase order; otherwise the ticks stay as
// they were.
QCoro::Task<> onCreatePurchaseFromProducts(
    QPointer<Page> page, QPointer<PurchaseRequestsInfinitePaginationCubit> cubit)
{
    if (!page || !cubit)
        co_return;
    QList<PurchaseRequestProduct> products;
    // Copied before the first wait: while a dialog is open the selection may change or the cubit
    // may disappear.
    for (const PurchaseRequestProductExtended &entry : cubit->state().selectedItems)
        products << entry.product;
    const std::optional<PurchaseOrderDialogResult> result
        = co_await onOpenPurchaseOrderCreateDialog(page, page->repositories(), products);
    if (cubit && result && result->purchaseOrder)
        cubit->onRefreshResults(true);
}

// Two dialogs in a row: first the purchase order is picked, then the products are added to it.
// Leaving either without a result ends the flow with the list and its ticks untouched.
QCoro::Task<> onAddProductsToExistingPurchase(
    QPointer<Page> page, QPointer<PurchaseRequestsInfinitePaginationCubit> cubit)
{
    if (!page || !cubit)
        co_return;
    QList<PurchaseRequestProduct> products;
    for (const PurchaseRequestProductExtended &entry : cubit->state().selectedItems)
        products << entry.product;
    const std::optional<PurchaseOrder> chosen = co_await chooseExisting(page);
    if (!page || !chosen)
        co_return;
    const std::optional<AddToExistingPurchaseOrderResult> result
        = co_await AddToExistingPurchaseOrderDialog::open(page, *chosen,
            page->repositories().purchases, page->repositories().orders,
            { .productsToAdd = products });
    if (!page || !result)
        co_return;
    co_await finish(page, cubit, *result);
}

QCoro::Task<> onCreatePurchaseOrderFromSelectedOrderLines(
    QPointer<Page> page, QPointer<PurchaseRequestsByOrderInfinitePaginationCubit> cubit)
{
    if (!page || !cubit)
        co_return;
    // Lines in list order, not in the order they were ticked. With none ticked the flow ends
    // before a purchase order is created.
    const QList<PurchaseRequestOrderLine> lines = cubit->selectedOrderLines();
    if (lines.isEmpty())
        co_return;
    // The purchase order is created without items. The ticked lines follow in a second step
    // through addLines, the same way they reach an existing order.
    const std::optional<PurchaseOrder> created = co_await CreatePurchaseOrderDialog::open(
        page, page->repositories(), QList<PurchaseOrderItemCreate> {});
    if (!page || !created)
        co_return;
    co_await addLines(page, cubit, *created, lines);
}

QCoro::Task<> onAddSelectedOrderLinesToExistingPurchaseOrder(
    QPointer<Page> page, QPointer<PurchaseRequestsByOrderInfinitePaginationCubit> cubit)
{
    if (!page || !cubit)
        co_return;
    const QList<PurchaseRequestOrderLine> lines = cubit->selectedOrderLines();
    if (lines.isEmpty())
        co_return;
    const std::optional<PurchaseOrder> chosen = co_await chooseExisting(page);
    if (!page || !chosen)
        co_return;
    co_await addLines(page, cubit, *chosen, lines);
}

PurchaseReceivementCustomerReservationsPage::PurchaseReceivementCustomerReservationsPage(
    PurchasingRepositories repositories, QWidget *parent)
    : QWidget(parent)
    , m_repositories(repositories)
{
    setObjectName(QStringLiteral("customerReservationsPage"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    // The closures below are kept by the view and its buttons, so they hold the page weakly and do
    // nothing once it is gone.
    const QPointer<Page> self(this);
    using ProductCubit = PurchaseRequestsInfinitePaginationCubit;
    using OrderCubit = PurchaseRequestsByOrderInfinitePaginationCubit;
    PurchaseRequestsSearchView::Args args;
    // Called with the cubit of the list being shown, and builds new buttons on each call. The
    // cubit is wrapped at once because a button may be pressed after that list was replaced.
    args.productActions = [self](ProductCubit *cubit) {
        const QPointer<ProductCubit> guarded(cubit);
        auto *create = GlobalButtonSecondary::submit(
            t().customerReservationsPurchaseOrderCreateButtonLabel(), [self, guarded] {
                if (self)
                    startFlow(self, onCreatePurchaseFromProducts(self, guarded));
            });
        create->setObjectName(QStringLiteral("customerReservationsCreate"));
        auto *existing = new GlobalButtonSecondary(
            { .label = t().customerReservationsAddToExistingPurchaseOrderButtonLabel() },
            [self, guarded] {
                if (self)
                    startFlow(self, onAddProductsToExistingPurchase(self, guarded));
            });
        existing->setObjectName(QStringLiteral("customerReservationsAddToExisting"));
        return QList<QWidget *> { create, existing };
    };
    args.orderActions = [self](OrderCubit *cubit) {
        const QPointer<OrderCubit> guarded(cubit);
        auto *create = GlobalButtonSecondary::submit(
            t().customerReservationsPurchaseOrderCreateButtonLabel(), [self, guarded] {
                if (self)
                    startFlow(self, onCreatePurchaseOrderFromSelectedOrderLines(self, guarded));
            });
        // Same object names as the product buttons; the view keeps one list at a time, by product
        // or by order.
        create->setObjectName(QStringLiteral("customerReservationsCreate"));
        auto *existing = new GlobalButtonSecondary(
            { .label = t().customerReservationsAddToExistingPurchaseOrderButtonLabel() },
            [self, guarded] {
                if (self)
                    startFlow(self, onAddSelectedOrderLinesToExistingPurchaseOrder(self, guarded));
            });
        existing->setObjectName(QStringLiteral("customerReservationsAddToExisting"));
        return QList<QWidget *> { create, existing };
    };
    args.productShortcuts = [self](ProductCubit *cubit) {
        const QPointer<ProductCubit> guarded(cubit);
        // The submit shortcut runs the same flow as the create button.
        return QList<ShortcutBinding> { ShortcutsHelper::defined().submit.bind([self, guarded] {
            if (self)
                startFlow(self, onCreatePurchaseFromProducts(self, guarded));
        }) };
    };
    args.orderShortcuts = [self](OrderCubit *cubit) {
        const QPointer<OrderCubit> guarded(cubit);
        return QList<ShortcutBinding> { ShortcutsHelper::defined().submit.bind([self, guarded] {
            if (self)
                startFlow(self, onCreatePurchaseOrderFromSelectedOrderLines(self, guarded));
        }) };
    };
    // Must come after all four builders are set: the view builds its first list inside its
    // constructor and consults them there.
    m_view = new PurchaseRequestsSearchView(
        repositories.purchases, repositories.stores, repositories.suppliers, std::move(args));
    column->addWidget(m_view);
}
