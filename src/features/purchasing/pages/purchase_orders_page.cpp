/*
 * One page class serves both kinds, and the kind picks the preset filter, the names, the main
 * button and the statuses of the filter dialog. The page itself only wires up a
 * PurchaseOrderSearchView: its callbacks start the coroutines at the top, which open a dialog and
 * then refresh the view where needed. The coroutines know the view but not the page, and hold it
 * by QPointer because it can be destroyed while a dialog is open.
 */
#include "features/purchasing/pages/purchase_orders_page.h"

#include "data/support/flows/start_flow.h"
#include "features/purchasing/purchase_order_flows.h"
#include "features/purchasing/search/purchase_order_search_filter_dialog.h"
#include "l10n/localizations.h"
#include "ui/keys/callback_shortcuts.h"
#include "ui/keys/key_router.h"
#include "ui/widgets/global_button.h"

#include <QPointer>
#include <QVBoxLayout>

namespace {

// The order is taken by value, so that it lives in the coroutine's frame and does not depend on
// the list row it came from.
QCoro::Task<> openOrder(QPointer<PurchaseOrderSearchView> view, PurchaseOrder order)
{
    if (!view)
        co_return;
    auto open = onOpenPurchaseOrderEditDialog(view, view->repositories(), std::move(order));
    const auto result = co_await std::move(open);
    // The list is left as it is when the dialog gives no result or its refresh flag is false.
    if (view && result && result->refresh)
        view->refreshResults();
}

QCoro::Task<> createOrder(QPointer<PurchaseOrderSearchView> view)
{
    if (!view)
        co_return;
    auto create = onOpenPurchaseOrderCreateDialog(view, view->repositories());
    co_await std::move(create);
    // The result is dropped on purpose of the flow: the refresh depends only on the view still
    // being there.
    if (view)
        view->refreshResults();
}

QCoro::Task<> openFilter(QPointer<PurchaseOrderSearchView> view, PurchaseOrdersPage::Kind kind)
{
    if (view)
        co_await PurchaseOrderSearchFilterDialog::open(view, PurchaseOrdersPage::statusesOf(kind));
}

} // namespace

QList<PurchaseOrderStatusENUM> PurchaseOrdersPage::statusesOf(Kind kind)
{
    return kind == Kind::purchases ? PurchaseOrderStatusENUMs::validPurchaseValues()
                                   : PurchaseOrderStatusENUMs::validReceivementValues();
}

PurchaseOrdersPage::PurchaseOrdersPage(
    PurchasingRepositories repositories, Kind kind, QWidget *parent)
    : QWidget(parent)
{
    const bool purchases = kind == Kind::purchases;
    setObjectName(purchases ? QStringLiteral("purchaseReceivementPurchasesPage")
                            : QStringLiteral("purchaseReceivementReceivementPage"));
    setAccessibleName(purchases ? t().purchase() : t().receivement());
    PurchaseOrderSearchView::Args args;
    // The preset and statusesOf() both follow the kind, one for the list and one for its filter
    // dialog, so a new kind needs an entry in each.
    args.filter = purchases ? PurchaseOrderSearchFilter::purchase()
                            : PurchaseOrderSearchFilter::receivement();
    args.onPurchaseOrderPressed = [](PurchaseOrderSearchView *view, const PurchaseOrder &order) {
        QPointer<PurchaseOrderSearchView> where(view);
        startFlow(view, openOrder(where, order));
    };
    args.onFilterPressed = [kind](PurchaseOrderSearchView *view) {
        QPointer<PurchaseOrderSearchView> where(view);
        startFlow(view, openFilter(where, kind));
    };
    // Captures nothing and gets its view as an argument, so the same function can serve the view's
    // create callback, the main button and, on the receivement page, the submit key.
    const auto create = [](PurchaseOrderSearchView *view) {
        QPointer<PurchaseOrderSearchView> where(view);
        startFlow(view, createOrder(where));
    };
    args.onCreatePressed = create;
    args.actionsBuilder = [purchases, create](PurchaseOrderSearchView *view) {
        QPointer<PurchaseOrderSearchView> where(view);
        // The button keeps this callback, so the view is guarded and checked at the press.
        const auto press = [where, create] {
            if (where)
                create(where);
        };
        // The casts give both branches of the conditional the same pointer type.
        QWidget *button = purchases
            ? static_cast<QWidget *>(GlobalButtonPrimary::createNew(t().createNew(), press))
            : static_cast<QWidget *>(
                GlobalButtonPrimary::submit(press, ButtonArgs { .label = t().directReceive() }));
        button->setObjectName(
            purchases ? QStringLiteral("createNewButton") : QStringLiteral("directReceiveButton"));
        return QList<QWidget *> { button };
    };
    args.compact = false;
    args.autofocus = true;
    args.padding = { 24, 24, 24, 24 };
    // The arguments are moved from here, so all of them must be set above this line. The page owns
    // the view as its parent.
    m_view = new PurchaseOrderSearchView(repositories, std::move(args), this);
    if (!purchases) {
        // The main button's key: the list binds only the create key itself.
        addKeyHandler(m_view,
            shortcutsHandler(ShortcutsHelper::createBindings(
                { ShortcutsHelper::defined().submit.bind([where = QPointer(m_view), create] {
                    if (where)
                        create(where);
                }) })));
    }
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_view);
}
