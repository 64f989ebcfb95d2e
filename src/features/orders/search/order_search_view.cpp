/*
 * Shows a searchable, paged list of orders with a header above and a total below. The constructor
 * creates the search cubit, hands its ownership to the paging list and keeps a plain pointer to
 * it. The list calls back into row() and header(), which both derive their default columns from
 * the cubit's current filter, so titles and cells match. Enter in the search field starts
 * submitSearch, which tries the text as an order number and falls back to an ordinary query. The
 * coroutines hold the view through a QPointer and test it again after a wait, because the widget
 * can be destroyed meanwhile.
 */
#include "features/orders/search/order_search_view.h"

#include "data/repository/order_repository.h"
#include "data/support/money/price.h"
#include "features/orders/order_details_open/order_details_open_dialog.h"
#include "features/orders/search/order_search_cubit.h"
#include "features/paging/infinite_pagination_list_view.h"
#include "features/shared/device_context.h"
#include "l10n/formatting.h"
#include "l10n/localizations.h"
#include "ui/banner/global_banner.h"
#include "ui/display/rich_text_builder.h"
#include "ui/lists/list_header_title.h"
#include "ui/lists/order_list_bodies.h"
#include "ui/lists/painted_list_body.h"
#include "ui/overlay/global_loading_overlay_widget.h"

#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

#include <algorithm>

// An empty order type or order state set means "not restricted" for the type and status columns,
// but the settled and valid-until columns need their state named in the filter. Example: states
// open and parked, no delivery states, one store and a lifespan of 14 days give status and valid
// until, but no settled date, store or delivery state.
OrderBodyFlags OrderSearchView::columnFlags(
    const OrderSearchFilter &f, bool showReservationInfo, qint64 lifespanDays)
{
    const auto &states = f.orderStates.value;
    OrderBodyFlags flags;
    flags.showOrderType
        = f.orderTypes.value.isEmpty() || f.orderTypes.value.contains(OrderTypeENUM::offer);
    // Filtering by any delivery state drops the status column and, further down, brings in the
    // delivery column instead.
    flags.showOrderState = f.deliveryStates.value.isEmpty()
        && (states.isEmpty() || states.contains(OrderOrderStateENUM::open));
    flags.showSettledAt = states.contains(OrderOrderStateENUM::complete);
    flags.showValidUntil = lifespanDays > 0 && states.contains(OrderOrderStateENUM::parked);
    // Only a filter on exactly one store makes the column redundant; with no store chosen, hits
    // may come from several.
    flags.showStoreName = f.storeUids.value.size() != 1;
    flags.showDeliveryState
        = states.contains(OrderOrderStateENUM::complete) || !f.deliveryStates.value.isEmpty();
    flags.showReservationInfo = showReservationInfo;
    flags.showCustomer = true;
    flags.showTotal = true;
    return flags;
}

namespace {

// Read from the device info at each call; zero or less turns the valid-until column off in
// columnFlags.
qint64 lifespanDays()
{
    return shared_device::info().tenant.appSettings.defaultParkedOrderLifespanDays;
}

QWidget *searchHeading(const QString &text)
{
    return listHeaderTitle(text);
}

QCoro::Task<> openDetailsThenRefresh(
    QPointer<OrderSearchView> view, OrderRepositories repositories, Order order)
{
    auto open = onOpenOrderDetailsDialog(view, order, repositories);
    const auto changed = co_await std::move(open);
    // A dialog that ends without a result counts as "nothing changed", so the list is left as it
    // is.
    if (view && changed.value_or(false))
        view->cubit()->onRefreshResults();
}

// Blank text is ignored, but other text is passed on untrimmed, so spaces around a number take
// part in the lookup.
QCoro::Task<> submitSearch(QPointer<OrderSearchView> view, QString text)
{
    if (!view || text.trimmed().isEmpty())
        co_return;
    const OrderRepositories repositories = view->repositories();
    auto lookup = onSearchForOrderExactMatch(view, &repositories.orders, text);
    const auto found = co_await std::move(lookup);
    if (!view)
        co_return;
    // A hit opens the order and leaves the list's query alone. A miss or a failed lookup has
    // already shown its banner and goes on as a normal search: a customer name typed here matches
    // no order number and then filters the list.
    if (found) {
        co_await openDetailsThenRefresh(view, repositories, *found);
        co_return;
    }
    view->cubit()->onQueryChanged(text);
}

} // namespace

QCoro::Task<std::optional<Order>> onSearchForOrderExactMatch(
    QWidget *context, OrderRepository *orders, QString text)
{
    QPointer<QWidget> guard(context);
    auto &overlay = GlobalLoadingOverlayWidget::of(context);
    overlay.show();
    std::optional<Order> found;
    // The exception ends here, so the overlay is also taken down after a failure, and the caller
    // gets the same empty result as for an unknown number.
    try {
        auto read = orders->getOrderByOrderNumber(text);
        found = co_await std::move(read);
        if (!found)
            GlobalBanner::showErrorBanner(t().getOrderByOrderNumberErrorText(text));
    } catch (...) {
        GlobalBanner::showErrorBanner(exceptionMessage(std::current_exception()));
    }
    // The overlay is looked up again instead of reusing the reference from before the wait, which
    // may have gone along with the context. If the context is gone, the application's overlay is
    // hidden, provided there is one.
    if (guard)
        GlobalLoadingOverlayWidget::of(guard).hide();
    else if (auto *app = GlobalLoadingOverlayWidget::application())
        app->state().hide();
    co_return found;
}

// Fills one list item from the opener's callbacks, with defaults where they are unset. The flags
// come from the same columnFlags call as in header(); changing one call alone would shift cells
// against their titles.
GlobalListItem *OrderSearchView::row(const Order &order, int index)
{
    const auto flags
        = columnFlags(m_cubit->state().filter, m_args.showReservationInfo, lifespanDays());
    GlobalListItem::Args args;
    if (m_args.itemBodyBuilder)
        args.body = m_args.itemBodyBuilder(this, order);
    // Reached both without a body builder and when the builder returned nullptr for this order.
    if (!args.body)
        args.paintedBody = paintedOrderListBody(order, flags);
    QPointer<OrderSearchView> self(this);
    if (m_args.onItemPressed) {
        auto pressed = m_args.onItemPressed;
        // The order is captured by value, so the tap does not depend on the result list still
        // holding it after a reload.
        args.onTap = [self, pressed, order] {
            if (self)
                pressed(self, order);
        };
    } else {
        args.onTap = [] {};
    }
    args.copyText = order.orderNumber;
    args.copyLabel = t().orderNumber();
    if (m_args.actionsBuilder)
        args.actions = m_args.actionsBuilder(this, order);
    args.actionSpacing = m_args.actionsBodySpacing;
    args.autofocus = false;
    // The first row hands the focus that enters the list to its first
    // action. A row with no press of its own is worked through that action
    // on every row, as the first one is: Return on a later customer order
    // opens its menu there, where it did nothing.
    args.forwardFocus = index == 0 || !m_args.onItemPressed;
    return new GlobalListItem(std::move(args));
}

// The opener's own columns win over the default ones, and the filter flags then play no part. The
// actions passed along are those of the first hit; an empty result gives the header none.
QWidget *OrderSearchView::header()
{
    QList<GlobalListItemAction> actions;
    const auto &items = m_cubit->state().result.items;
    if (m_args.actionsBuilder && !items.isEmpty())
        actions = m_args.actionsBuilder(this, items.first());
    if (m_args.listHeaderColumns)
        return new GlobalListHeaderWidget({ .columns = m_args.listHeaderColumns(),
            .actions = actions,
            .actionSpacing = m_args.actionsHeaderSpacing });
    const auto flags
        = columnFlags(m_cubit->state().filter, m_args.showReservationInfo, lifespanDays());
    auto *cells = new ListBodyColumns;
    if (flags.showOrderType)
        cells->add(searchHeading(t().type()), OrderColumns::orderType);
    if (flags.showOrderState)
        cells->add(searchHeading(t().status()), OrderColumns::orderState);
    cells->add(searchHeading(t().orderNumber()), OrderColumns::orderNumber);
    cells->add(searchHeading(t().createdBy()), OrderColumns::createdBy);
    if (flags.showSettledAt)
        cells->add(searchHeading(t().settled()), OrderColumns::settledDate);
    if (flags.showValidUntil) {
        // The press and the shown sort state must use the same field key, or the title would
        // display the state of another column.
        QPointer<OrderInfinitePaginationSearchCubit> cubit(m_cubit);
        auto *sort = new GlobalHeaderSortWidget(
            t().validUntilDate(),
            [cubit] {
                if (cubit)
                    cubit->onSortChanged(QStringLiteral("validUntil"));
            },
            m_cubit->state().sortStateForField(QStringLiteral("validUntil")));
        sort->setObjectName(QStringLiteral("validUntilSort"));
        cells->add(sort, OrderColumns::validUntilDate);
    }
    cells->add(searchHeading(t().customer()), OrderColumns::customer);
    if (flags.showStoreName)
        cells->add(searchHeading(t().store()), OrderColumns::store);
    if (flags.showReservationInfo)
        cells->add(searchHeading(t().reservations()), OrderColumns::reservationInfo);
    // An empty widget keeps the column's place without a title, so the total after it still lines
    // up with the rows.
    if (flags.showDeliveryState)
        cells->add(new QWidget, OrderColumns::deliveryState);
    cells->add(searchHeading(t().total()), OrderColumns::total);
    return new GlobalListHeaderWidget(
        { .columns = cells, .actions = actions, .actionSpacing = m_args.actionsHeaderSpacing });
}

// Runs on each state change and each change of the total. The total is either complete, failed or
// still being read, and its data and error are dereferenced only after the matching test.
void OrderSearchView::renderFooter()
{
    if (!m_cubit->footerTotalApplies()) {
        m_footer->hide();
        return;
    }
    const auto &total = m_cubit->footerTotal();
    QString text;
    if (total.isComplete())
        text = t().total() + QStringLiteral("  ") + toPrice(*total.data).displayable();
    else if (total.isError())
        text = t().orderSearchTotalFailed(*total.error);
    else
        text = t().total() + QStringLiteral("  ") + t().orderSearchTotalReading();
    m_footer->setText(text);
    m_footer->setAccessibleName(text);
    m_footer->show();
}

OrderSearchView::OrderSearchView(OrderRepositories repositories, Args args, QWidget *parent)
    : QWidget(parent)
    , m_repositories(repositories)
    , m_args(std::move(args))
{
    setObjectName(QStringLiteral("orderSearchView"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    // The initialiser list has already moved args into m_args, so everything from here on must
    // read m_args.
    auto owned = std::make_unique<OrderInfinitePaginationSearchCubit>(m_args.filter,
        repositories.orders, m_args.sortBy, repositories.stock,
        OrderSearchCubitOptions { m_args.initialSearchText, m_args.withProductStockInfo });
    // Taken before the list receives the unique_ptr, which is empty afterwards. The pointer is
    // valid only as long as the list keeps the cubit.
    m_cubit = owned.get();
    InfinitePaginationListViewArgs list;
    list.noResultsText = t().orderSearchNoResultsFoundWithFilterTip();
    list.hintText
        = m_args.searchHintText.isEmpty() ? t().orderSearchHintText() : m_args.searchHintText;
    list.autofocusSearch = m_args.autofocusSearch;
    QPointer<OrderSearchView> self(this);
    if (m_args.onFilterPressed) {
        auto pressed = m_args.onFilterPressed;
        list.onFilterPressed = [self, pressed] {
            if (self)
                pressed(self);
        };
    }
    list.onSubmitted = [self](const QString &text) { startFlow(self, submitSearch(self, text)); };
    // An order lists each reserved line under its reservations, so its
    // row is as tall as those lines: rows of one height would press a
    // second reservation over the first. The lines wrap at the column's
    // width, so a row with any is measured as it comes into view.
    const auto reserved = [self](int row) {
        // Does not test self; both callers do so first. An index outside the loaded hits counts as
        // having no reserved lines.
        const auto &items = self->m_cubit->state().result.items;
        return row >= 0 && row < items.size()
            ? GlobalListItemBodyOrderWidget::reservedItemCount(items[row])
            : 0;
    };
    // Without either option no row kind is set, as the default bodies do not vary in height by
    // order.
    if (m_args.itemKind || m_args.showReservationInfo) {
        list.rowKind = [self, reserved](int row) {
            if (!self)
                return 0;
            const auto &items = self->m_cubit->state().result.items;
            const int kind = self->m_args.itemKind && row >= 0 && row < items.size()
                ? self->m_args.itemKind(items[row])
                : 0;
            // Packs the opener's kind and the reserved line count into one number, so only rows
            // equal in both share a height. Kind 2 with 3 lines gives 2003; the cap at 999 keeps a
            // long order from reaching 3000, the range of kind 3.
            return self->m_args.showReservationInfo ? kind * 1000 + std::min(reserved(row), 999)
                                                    : kind;
        };
    }
    if (m_args.showReservationInfo)
        list.rowFollowsWidth = [self, reserved](int row) { return self && reserved(row) > 0; };
    std::function<QWidget *(bool, std::function<void()>)> headerBuilder;
    if (!m_args.itemBodyBuilder || m_args.listHeaderColumns)
        headerBuilder = [this](bool, std::function<void()>) { return header(); };
    m_list = makeInfinitePaginationListView(
        std::move(owned), std::move(list),
        [this](const InfinitePaginationItemBuilderData<Order> &r) { return row(r.item, r.index); },
        std::move(headerBuilder), this);
    column->addWidget(m_list, 1);
    // Created before the connections below, since renderFooter() uses it, and hidden until a
    // signal finds that a total applies.
    m_footer = new QLabel(this);
    m_footer->setObjectName(QStringLiteral("orderSearchFooterTotal"));
    // Keeps error text that happens to contain markup from being rendered as rich text.
    m_footer->setTextFormat(Qt::PlainText);
    m_footer->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setTextStyle(m_footer, TextStyleRole::titleMedium);
    m_footer->hide();
    column->addWidget(m_footer);
    connect(m_cubit, &CubitBase::stateChanged, this, [this] { renderFooter(); });
    connect(m_cubit, &OrderInfinitePaginationSearchCubit::footerTotalChanged, this,
        [this] { renderFooter(); });
}
