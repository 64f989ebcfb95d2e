/*
 * Shows purchase orders in a paged list, and offers the same list in a dialog that can answer with
 * one order. The constructor creates the search cubit, gives its ownership to the list and keeps a
 * plain pointer; row() and header() read the filter through it to choose matching columns. Enter
 * looks for a single hit, which goes to the press handler; failing that, the text becomes the
 * query of the list. In the dialog, a press handler can call closePurchaseOrderSearchDialog, which
 * finds the dialog by object name and hands it the order that openPurchaseOrderSearchDialog is
 * waiting for.
 */
#include "features/purchasing/search/purchase_order_search_view.h"

#include "data/repository/purchase_repository.h"
#include "data/support/flows/start_flow.h"
#include "features/paging/global_list_item.h"
#include "features/paging/infinite_pagination_list_view.h"
#include "features/purchasing/search/purchase_order_search_cubit.h"
#include "features/purchasing/widgets/purchase_order_status_chip.h"
#include "features/shared/device_context.h"
#include "l10n/formatting.h"
#include "l10n/localizations.h"
#include "ui/banner/global_banner.h"
#include "ui/dialogs/global_dialog.h"
#include "ui/display/global_chip_widget.h"
#include "ui/display/rich_text_builder.h"
#include "ui/display/small_displays.h"
#include "ui/icons/kit_icons.h"
#include "ui/lists/list_header_title.h"
#include "ui/lists/order_list_bodies.h"
#include "ui/overlay/global_loading_overlay_widget.h"
#include "ui/theme/color_theme.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QVBoxLayout>

namespace Cols = PurchaseOrderItemColumns;

namespace {

QWidget *text(const QString &value, SpanStyle style = {}, int lines = 2)
{
    return kitText(value, TextStyleRole::bodyMedium, style, lines, true);
}

QWidget *purchaseSearchHeading(const QString &value)
{
    return listHeaderTitle(value);
}

// With stretchBetween the free space goes before the last part: a name and a date end up at
// opposite edges. Without it the space goes after the last part, so the parts sit together at the
// start at their own width.
QWidget *inRow(const QList<QWidget *> &parts, int spacing, bool stretchBetween = false)
{
    auto *holder = new QWidget;
    auto *layout = new QHBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    for (int i = 0; i < parts.size(); ++i) {
        if (stretchBetween && i == parts.size() - 1)
            layout->addStretch(1);
        layout->addWidget(parts.at(i));
    }
    if (!stretchBetween)
        layout->addStretch(1);
    return holder;
}

QWidget *stacked(const QList<QWidget *> &parts, int spacing)
{
    auto *holder = new QWidget;
    auto *layout = new QVBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    for (QWidget *part : parts)
        layout->addWidget(part);
    return holder;
}

// The device's currency code, in which row() shows its totals. It also stands in for an order that
// carries no code.
QString searchCurrency()
{
    return shared_device::info().currencyCode();
}

QCoro::Task<> submitSearch(QPointer<PurchaseOrderSearchView> view, QString text)
{
    // Trimming serves just to detect blank input; the text is searched for as typed.
    if (!view || text.trimmed().isEmpty())
        co_return;
    PurchaseRepository *purchases = &view->repositories().purchases;
    auto lookup = onSearchForPurchaseOrderExactMatch(view, purchases, text);
    const auto found = co_await std::move(lookup);
    // The view may have been destroyed during the lookup, and the QPointer is null then. This
    // check must stay ahead of every use of view after the wait.
    if (!view)
        co_return;
    if (found && view->args().onPurchaseOrderPressed) {
        view->args().onPurchaseOrderPressed(view, *found);
        co_return;
    }
    // Reached with no hit, with several hits, after a failed lookup, or when there is no press
    // handler to take the single hit.
    view->cubit()->onQueryChanged(text);
}

} // namespace

QCoro::Task<std::optional<PurchaseOrder>> onSearchForPurchaseOrderExactMatch(
    QWidget *context, PurchaseRepository *purchases, QString text)
{
    // Remembers whether the context outlives the request, as the raw pointer must not be touched
    // after the wait without this check.
    QPointer<QWidget> guard(context);
    GlobalLoadingOverlayWidget::of(context).show();
    std::optional<PurchaseOrder> found;
    try {
        PurchaseOrderTenantSearch search;
        search.query = text;
        // Just the text and the organisation are set. Store and status are left out on purpose of
        // the search, so an order hidden by the list's filter can still be found.
        search.organizationUids = { shared_device::store().organizationUid };
        auto read
            = purchases->searchForPurchaseOrders(std::move(search), shared_device::tenantUid());
        const PurchaseOrderListResponse page = co_await std::move(read);
        // One item counts as exact; 0 or 2 items leave found empty. The comparison of text and
        // order is left to the search itself.
        if (page.items.size() == 1)
            found = page.items.first();
    } catch (...) {
        // The exception is swallowed after the banner, so callers see a failure as an empty result
        // and control still reaches the hiding of the overlay below.
        GlobalBanner::showErrorBanner(exceptionMessage(std::current_exception()));
    }
    // The overlay was shown before the request and has to be hidden on success and failure alike.
    // If the context is gone, it can no longer be looked up from there, so the application's
    // overlay is used, if there is one.
    if (guard)
        GlobalLoadingOverlayWidget::of(guard).hide();
    else if (auto *app = GlobalLoadingOverlayWidget::application())
        app->state().hide();
    co_return found;
}

PurchaseOrderSearchView::PurchaseOrderSearchView(
    PurchasingRepositories repositories, Args args, QWidget *parent)
    : QWidget(parent)
    , m_repositories(repositories)
    , m_args(std::move(args))
{
    // The body reads m_args because args has already been moved from in the initialiser list.
    setObjectName(QStringLiteral("purchaseOrderSearchView"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(m_args.padding);
    auto owned = std::make_unique<PurchaseOrderInfinitePaginationSearchCubit>(
        m_args.filter, repositories.purchases);
    // Taken before the unique_ptr is moved into the list below. From then on this pointer does not
    // own the cubit and must not be deleted here.
    m_cubit = owned.get();
    InfinitePaginationListViewArgs list;
    list.hintText = t().purchaseOrdersSearchHintText();
    list.autofocusSearch = m_args.autofocus;
    list.onArrowLeft = m_args.onArrowLeftFromSearch;
    QPointer<PurchaseOrderSearchView> self(this);
    // An unset handler leaves the list's callback unset too, so the list can tell that there is no
    // filter action.
    if (m_args.onFilterPressed) {
        auto pressed = m_args.onFilterPressed;
        list.onFilterPressed = [self, pressed] {
            if (self)
                pressed(self);
        };
    }
    // onSearchCanceled runs before the lookup starts, and also when the text is blank and
    // submitSearch returns at once. A query set by submitSearch therefore comes after it.
    list.onSubmitted = [self](const QString &text) {
        if (self)
            self->cubit()->onSearchCanceled();
        startFlow(self, submitSearch(self, text));
    };
    // The compact layout leaves the actions out even if a builder was given. Once the view is gone
    // the builder is skipped and the list gets no actions.
    if (!m_args.compact && m_args.actionsBuilder) {
        auto build = m_args.actionsBuilder;
        list.actions = [self, build] { return self ? build(self) : QList<QWidget *> {}; };
    }
    if (m_args.onCreatePressed) {
        auto create = m_args.onCreatePressed;
        list.extraShortcuts << ShortcutsHelper::defined().createNew.bind([self, create] {
            if (self)
                create(self);
        });
    }
    // row() and header() use m_cubit and m_args, which must both be set by now in case the list
    // calls them while it is being made. m_list is still null during this call.
    m_list = makeInfinitePaginationListView(
        std::move(owned), std::move(list),
        [this](const InfinitePaginationItemBuilderData<PurchaseOrder> &r) {
            return row(r.item, r.index);
        },
        [this](bool, std::function<void()>) { return header(); }, this);
    column->addWidget(m_list, 1);
}

// A missing predicate and a predicate without an answer both mean selectable; an explicit false is
// what disables an order.
bool PurchaseOrderSearchView::isSelectable(const PurchaseOrder &order) const
{
    if (!m_args.isPurchaseOrderSelectable)
        return true;
    return m_args.isPurchaseOrderSelectable(order).value_or(true);
}

void PurchaseOrderSearchView::refreshResults()
{
    m_list->refreshResults();
}

// Cells must be added in the same order and under the same conditions as in header(), or values
// end up beneath the wrong titles. The compact row drops the supplier reference, the currency and
// the creation time; the store column depends on the filter in both layouts.
GlobalListItem *PurchaseOrderSearchView::row(const PurchaseOrder &order, int index)
{
    const bool compact = m_args.compact;
    const bool selectable = isSelectable(order);
    // Left empty for a selectable order, so its texts keep their default colour.
    const std::optional<QColor> muted
        = selectable ? std::nullopt : std::optional<QColor>(themeColors().muted);
    const SpanStyle plain { .color = muted };
    auto *cells = new ListBodyColumns;

    // The external id, when present, becomes a second, bold line beneath the number rather than a
    // column of its own.
    QList<QWidget *> number { text(order.purchaseNumber, plain, 1) };
    if (!order.externalId.isEmpty())
        number << text(order.externalId, SpanStyle { .weight = 700, .color = muted }, 1);
    cells->add(stacked(number, 4), Cols::purchaseNumber(compact));
    if (!compact)
        cells->add(text(order.supplierReferenceNumber, plain), Cols::supplierReference());
    if (m_cubit->state().filter.wantsStoreColumn())
        cells->add(text(order.storeName, plain), Cols::store());
    // The key passed for the colour is the supplier's uid, not the name shown.
    auto *supplier = GlobalChipWidget::colorByNameHash(
        text(order.supplierName, SpanStyle { .color = QColor(Qt::white) }, 1), order.supplierUid,
        false, !selectable);
    supplier->setObjectName(QStringLiteral("supplierChip"));
    cells->add(inRow({ supplier }, 0), Cols::supplier(compact));
    QList<QWidget *> status { purchaseOrderStatusChip(order.status) };
    if (order.hasConfirmedReceivements) {
        auto *check = new KitIconWidget(KitIcon::checkCircle, 16);
        check->setObjectName(QStringLiteral("confirmedReceivementsIcon"));
        check->setColor(FixedColors::successGreen);
        status << check;
    }
    // The status cell uses the supplier column's settings, and header() does the same for its
    // title; change both together.
    cells->add(inRow(status, 4), Cols::supplier(compact));
    if (compact)
        cells->add(text(order.createdBy, plain), Cols::createdBy());
    else
        cells->add(
            inRow({ text(order.createdBy, plain), text(formatDateTime(order.createdAt), plain, 1) },
                8, true),
            Cols::createdBy());
    if (!compact) {
        const QString code = order.currency.code.isEmpty() ? searchCurrency() : order.currency.code;
        cells->add(text(code, plain, 1), Cols::currency());
    }
    // Both branches give an amount in the device's currency: an order already in it uses its own
    // total, any other its converted one.
    const qint64 total = order.isInLocalCurrency(searchCurrency())
        ? order.totalCost()
        : order.totalCostInLocalCurrency();
    // The total is in the store's currency whatever the order's: its code
    // stands beside it, so an order in euros does not read as a sum in euros.
    auto *amount = new GlobalAmountTextWidget(total, muted);
    amount->setObjectName(QStringLiteral("purchaseOrderTotal"));
    auto *totalCode = text(searchCurrency(), plain, 1);
    totalCode->setObjectName(QStringLiteral("purchaseOrderTotalCurrency"));
    auto *totalCell = inRow({ amount, totalCode }, 4);
    // Amount and code are two widgets, so they are joined here into one name that can be read out
    // as a whole.
    totalCell->setAccessibleName(amount->text() + u' ' + searchCurrency());
    cells->add(totalCell, Cols::totalCost(compact));

    GlobalListItem::Args args;
    args.body = cells;
    QPointer<PurchaseOrderSearchView> self(this);
    // Three cases: a selectable order with a handler calls it, one without a handler gets an empty
    // tap action, and an order that is not selectable gets no tap action. The order is captured by
    // copy, so the tap does not depend on the list's data still being there.
    if (selectable && m_args.onPurchaseOrderPressed) {
        auto pressed = m_args.onPurchaseOrderPressed;
        args.onTap = [self, pressed, order] {
            if (self)
                pressed(self, order);
        };
    } else if (selectable) {
        args.onTap = [] {};
    }
    args.greyed = !selectable;
    args.copyText = order.purchaseNumber;
    args.copyLabel = t().purchaseNumberAbbr();
    // Limited to the first row of a view built with autofocus, so that at most one row at a time
    // is marked for it.
    args.forwardFocus = index == 0 && m_args.autofocus;
    auto *item = new GlobalListItem(std::move(args));
    item->setAccessibleName(order.purchaseNumber + QStringLiteral(" ") + order.supplierName);
    return item;
}

// Uses the same compact flag and store condition as row(); a column added here needs its cell
// there.
QWidget *PurchaseOrderSearchView::header()
{
    const bool compact = m_args.compact;
    auto *cells = new ListBodyColumns;
    cells->add(purchaseSearchHeading(t().purchaseNumberAbbr()), Cols::purchaseNumber(compact));
    if (!compact)
        cells->add(
            purchaseSearchHeading(t().supplierReferenceNumberAbbr()), Cols::supplierReference());
    if (m_cubit->state().filter.wantsStoreColumn())
        cells->add(purchaseSearchHeading(t().store()), Cols::store());
    cells->add(purchaseSearchHeading(t().supplier()), Cols::supplier(compact));
    cells->add(purchaseSearchHeading(t().status()), Cols::supplier(compact));
    cells->add(purchaseSearchHeading(t().createdBy()), Cols::createdBy());
    if (!compact)
        cells->add(purchaseSearchHeading(t().currency()), Cols::currency());
    cells->add(purchaseSearchHeading(t().totalCost()), Cols::totalCost(compact));
    return new GlobalListHeaderWidget({ .columns = cells });
}

namespace {

// Climbs from the context itself through its parents and stops at the nearest widget with the
// dialog's object name. The result is null if there is none, or if that widget is not a
// GlobalDialog.
GlobalDialog *searchDialogAround(QWidget *context)
{
    for (QWidget *w = context; w; w = w->parentWidget()) {
        if (w->objectName() == QLatin1String("purchaseOrderSearchDialog"))
            return qobject_cast<GlobalDialog *>(w);
    }
    return nullptr;
}

} // namespace

// Outside such a dialog this does nothing, so a press handler can call it wherever its view is
// placed.
void closePurchaseOrderSearchDialog(QWidget *context, const PurchaseOrder &order)
{
    if (auto *dialog = searchDialogAround(context))
        dialog->closeWith(order);
}

GlobalDialog *buildPurchaseOrderSearchDialog(QWidget *context, PurchasingRepositories repositories,
    QString title, PurchaseOrderSearchFilter filter,
    PurchaseOrderSearchView::Pressed onPurchaseOrderPressed,
    std::function<std::optional<bool>(const PurchaseOrder &)> isPurchaseOrderSelectable,
    std::function<void(PurchaseOrderSearchView *)> onFilterPressed)
{
    PurchaseOrderSearchView::Args view;
    view.filter = std::move(filter);
    view.onPurchaseOrderPressed = std::move(onPurchaseOrderPressed);
    view.isPurchaseOrderSelectable = std::move(isPurchaseOrderSelectable);
    view.onFilterPressed = std::move(onFilterPressed);
    // The dialog brings its own padding of 20. With the view's default of 20 kept as well, the
    // content would sit 40 from the edge.
    view.padding = {};
    view.compact = false;
    view.autofocus = true;
    GlobalDialogArgs args;
    args.title = title;
    args.content = new PurchaseOrderSearchView(repositories, std::move(view));
    args.contentPadding = { 20, 20, 20, 20 };
    args.fullWidth = true;
    args.fullHeight = true;
    auto *dialog = new GlobalDialog(std::move(args), context);
    // closePurchaseOrderSearchDialog finds the dialog by this exact name, so the two strings must
    // stay the same.
    dialog->setObjectName(QStringLiteral("purchaseOrderSearchDialog"));
    dialog->setAccessibleName(title);
    return dialog;
}

QCoro::Task<std::optional<PurchaseOrder>> openPurchaseOrderSearchDialog(QWidget *context,
    PurchasingRepositories repositories, QString title, PurchaseOrderSearchFilter filter,
    PurchaseOrderSearchView::Pressed onPurchaseOrderPressed,
    std::function<std::optional<bool>(const PurchaseOrder &)> isPurchaseOrderSelectable,
    std::function<void(PurchaseOrderSearchView *)> onFilterPressed)
{
    // The result type has to match what closeWith() is given, a PurchaseOrder.
    co_return co_await GlobalDialog::awaitResult<PurchaseOrder>(
        buildPurchaseOrderSearchDialog(context, repositories, std::move(title), std::move(filter),
            std::move(onPurchaseOrderPressed), std::move(isPurchaseOrderSelectable),
            std::move(onFilterPressed)));
}
