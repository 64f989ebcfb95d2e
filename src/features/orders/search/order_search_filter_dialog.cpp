/*
 * Builds and opens the dialog in which the user changes the filter of an order list. Each section
 * is built when its filter entry has the show flag, and its controls call the list's cubit
 * straight away. The cubit's stateChanged signal then brings the new selection and hit count back
 * to the widgets, so the dialog keeps no filter of its own and has nothing left to apply on
 * submit. open builds the dialog from a search view's cubit and repositories and waits for it.
 */
#include "features/orders/search/order_search_filter_dialog.h"

#include "data/support/flows/start_flow.h"
#include "features/orders/order_links.h"
#include "features/orders/search/order_search_cubit.h"
#include "features/orders/search/order_search_view.h"
#include "features/paging/backed_filter_sections.h"
#include "features/paging/date_range_filter_list_item.h"
#include "features/paging/filter_sections.h"
#include "features/paging/global_filter_dialog.h"
#include "features/paging/single_pick_filter_sections.h"
#include "features/products/search/product_search_dialogs.h"
#include "features/shared/device_context.h"
#include "l10n/localizations.h"
#include "ui/widgets/choices/global_checkbox_list_tile_widget.h"

#include <QPointer>
#include <QVBoxLayout>

namespace {

using Cubit_ = OrderInfinitePaginationSearchCubit;

// Empty when no reader is linked or the reader knows no user. The link is tested before the call
// because it may be unset.
std::optional<TenantUser> signedInUser()
{
    const auto &reader = screenLinks<OrderLinks>().signedInUser;
    return reader ? reader() : std::nullopt;
}

// A check box over one value of the filter.
GlobalCheckboxListTileWidget *box(Cubit_ *cubit, const QString &title,
    std::function<bool(const OrderSearchFilter &)> read, std::function<void()> onChanged)
{
    // The box's new value is ignored: the handlers passed in flip the cubit's own value, and the
    // tick is read from the cubit's filter. A handler must therefore run once per press, as a
    // second run would flip the value back.
    return FilterSections::followingBox(
        cubit, title, [cubit, read] { return read(cubit->state().filter); },
        [onChanged](bool) { onChanged(); });
}

// One group of check boxes over a list entry, one box per member. The field pointer says which
// list decides the ticks and the method pointer which cubit call a press makes; sharing E ties
// both to the same enum, so a payment list cannot be paired with a delivery handler.
template <class E>
QWidget *stateGroup(Cubit_ *cubit, const QString &title, const QString &objectName,
    const QList<QPair<E, QString>> &members, ListFilterValue<E> OrderSearchFilter::*field,
    void (Cubit_::*pressed)(E))
{
    QList<QWidget *> boxes;
    for (const auto &[member, label] : members) {
        // The lambdas outlive this call, so they copy the member and the pointers; the members
        // list is often a temporary of the caller.
        boxes << box(
            cubit, label,
            [field, member](
                const OrderSearchFilter &f) { return (f.*field).value.contains(member); },
            [cubit, pressed, member] { (cubit->*pressed)(member); });
    }
    return FilterSections::boxGroup(title, objectName, boxes);
}

// Texts for the order state boxes. A state without a case here gets an empty text, so a new state
// that should be offered needs its own label.
QString orderStateLabel(OrderOrderStateENUM state)
{
    switch (state) {
    case OrderOrderStateENUM::open:
        return t().orderStateOpen();
    case OrderOrderStateENUM::parked:
        return t().orderStateParked();
    case OrderOrderStateENUM::confirmed:
        return t().orderStateConfirmed();
    case OrderOrderStateENUM::canceled:
        return t().orderStateCanceled();
    case OrderOrderStateENUM::complete:
        return t().orderStateCompleted();
    default:
        return {};
    }
}

// Unpacks a period entry for the shared rule, which needs to know whether the section is shown and
// which range it holds.
bool mayTakeFirstFocus(const NullableFilterValue<DateRange> &period)
{
    return FilterSections::periodMayTakeFirstFocus(period.show, period.value.value);
}

QCoro::Task<std::optional<Product>> pickProduct(QWidget *context, ProductRepository *products)
{
    co_return co_await onSelectProductFilter(context, products);
}

} // namespace

// The set of sections is decided once, from the show flags at this moment. That is enough because
// filter changes keep those flags; only values and counts need to follow the state later. The
// lambdas hold the plain cubit pointer, so the cubit must outlive the dialog and its sections.
GlobalFilterDialog *OrderSearchFilterDialog::build(QWidget *context, Cubit_ *cubit,
    OrderRepositories repositories, std::optional<QList<OrderOrderStateENUM>> visibleOrderStates)
{
    // Used for the starting values while building; lambdas that run later go back to
    // cubit->state() for the current filter.
    const OrderSearchFilter &filter = cubit->state().filter;
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    const auto gap = [column] { column->addSpacing(16); };

    // These stay null when their section is not built, and turn null if the widget is destroyed,
    // which is what the reset handler tests.
    QPointer<DateRangeFilterListItem> created;
    QPointer<DateRangeFilterListItem> settled;
    const bool createdFirst = mayTakeFirstFocus(filter.createdAt);
    if (filter.createdAt.show) {
        created = FilterSections::followingPeriod(cubit, QStringLiteral("createdAtSection"),
            { .autofocus = createdFirst,
                .title = t().dateCreated(),
                .onChanged
                = [cubit](
                      const std::optional<DateRange> &r) { cubit->onCreatedAtFilterChanged(r); },
                .options = DateRangeIntervalTypes::currentAndPastDates() },
            [cubit] { return cubit->state().filter.createdAt.value.value; });
        column->addWidget(created);
        gap();
    }
    // The paid period may take the first focus only when there is no created section at all. A
    // created section that is shown but may not take the focus still keeps it from this one, so
    // the two never both ask for it.
    if (filter.settledAt.show) {
        settled = FilterSections::followingPeriod(cubit, QStringLiteral("settledAtSection"),
            { .autofocus = !filter.createdAt.show && mayTakeFirstFocus(filter.settledAt),
                .title = t().datePaid(),
                .onChanged
                = [cubit](
                      const std::optional<DateRange> &r) { cubit->onSettledAtFilterChanged(r); },
                .options = DateRangeIntervalTypes::currentAndPastDates() },
            [cubit] { return cubit->state().filter.settledAt.value.value; });
        column->addWidget(settled);
        gap();
    }
    if (filter.storeUids.show) {
        // The count is passed once here and then again with each state change. The all, toggle and
        // selected callbacks work on store uids, the key of each choice.
        auto *stores = new StoreFilterListItem(repositories.stores,
            { .count = int(filter.storeUids.value.size()),
                .defaultStoreUid = shared_device::store().storeUid,
                .onAll = [cubit](const QStringList &uids) { cubit->onStoreFilterChanged(uids); },
                .isSelected =
                    [cubit](const FilterChoice &c) {
                        return cubit->state().filter.storeUids.value.contains(c.key);
                    },
                .onToggle = [cubit](const FilterChoice &c) { cubit->onToggleStoreFilter(c.key); },
                .title = t().orderFilterCreatedInStoreLabelText() });
        stores->setObjectName(QStringLiteral("storeSection"));
        // The section is the context object of the connection, so the connection ends with the
        // section and the lambda never runs on a deleted widget. The sections below use the same
        // pattern.
        QObject::connect(cubit, &CubitBase::stateChanged, stores, [stores, cubit] {
            stores->refresh(int(cubit->state().filter.storeUids.value.size()));
        });
        column->addWidget(stores);
        gap();
    }
    // Among the presets, customerOrders alone shows this switch.
    if (filter.onlyShowUnconfirmedPurchaseOrders.show) {
        column->addWidget(
            FilterSections::boxGroup(t().reservations(), QStringLiteral("reservationSection"),
                { box(
                    cubit, t().orderSearchFilterOnlyShowUnconfirmedPurchaseOrdersToggleLabelText(),
                    [](const OrderSearchFilter &f) {
                        return f.onlyShowUnconfirmedPurchaseOrders.value;
                    },
                    [cubit] { cubit->onToggleOnlyShowUnconfirmedPurchaseOrders(); }) }));
        gap();
    }
    if (filter.tenantUserUids.show) {
        // Read once while building; a later change of user does not reach an open dialog.
        const auto user = signedInUser();
        const QString mine = user ? user->tenantUserUid : QString();
        auto *sellers = new TenantUserFilterListItem(repositories.tenants,
            { .count = int(filter.tenantUserUids.value.size()),
                .onAll
                = [cubit](const QStringList &uids) { cubit->onTenantUserFilterChanged(uids); },
                .isSelected =
                    [cubit](const FilterChoice &c) {
                        return cubit->state().filter.tenantUserUids.value.contains(c.key);
                    },
                .onToggle
                = [cubit](const FilterChoice &c) { cubit->onToggleTenantUserFilter(c.key); },
                .signedInUser = user });
        sellers->setObjectName(QStringLiteral("sellerSection"));
        QObject::connect(cubit, &CubitBase::stateChanged, sellers, [sellers, cubit] {
            sellers->refresh(int(cubit->state().filter.tenantUserUids.value.size()));
        });
        column->addWidget(sellers);
        // Has no value of its own: the tick comes from the same seller list as the section above,
        // so picking just yourself there ticks this box too.
        auto *onlyMine = box(
            cubit, t().filterToggleOnlyShowMineLabelText(),
            [mine](const OrderSearchFilter &f) { return f.isSingleTenantUserUidActive(mine); },
            [cubit, mine] { cubit->onToggleTenantUserFilter(mine); });
        onlyMine->setObjectName(QStringLiteral("onlyShowMine"));
        column->addWidget(onlyMine);
        gap();
    }
    // Of the presets, orderHandlings shows this section, and it opens with the first two boxes
    // ticked and the completed one clear.
    if (filter.handlingStates.show) {
        column->addWidget(stateGroup<HandlingStateENUM>(cubit,
            t().orderSearchFilterDialogTitleHandling(), QStringLiteral("handlingStateSection"),
            { { HandlingStateENUM::notStarted, t().new_() },
                { HandlingStateENUM::inProgress, t().inProgress() },
                { HandlingStateENUM::complete, t().completed() } },
            &OrderSearchFilter::handlingStates, &Cubit_::onOrderHandlingStateFilterPressed));
        gap();
    }
    if (filter.orderTypes.show) {
        // The types come from the shared list of types allowed in this filter. Offer has its own
        // label and every other type is labelled as an order.
        QList<QPair<OrderTypeENUM, QString>> types;
        for (OrderTypeENUM type : OrderTypeENUMs::validValuesUnSettledOrderFilter())
            types << qMakePair(type, type == OrderTypeENUM::offer ? t().offer() : t().order());
        column->addWidget(
            stateGroup<OrderTypeENUM>(cubit, t().type(), QStringLiteral("orderTypeSection"), types,
                &OrderSearchFilter::orderTypes, &Cubit_::onOrderTypeFilterPressed));
        gap();
    }
    if (filter.orderStates.show) {
        // visibleOrderStates limits the boxes, not the filter: with {open, parked} two boxes
        // appear in that order, yet a confirmed state already in the filter stays there and is
        // still sent. Without it, each valid state gets a box.
        QList<QPair<OrderOrderStateENUM, QString>> states;
        for (OrderOrderStateENUM state :
            visibleOrderStates.value_or(OrderOrderStateENUMs::validValues()))
            states << qMakePair(state, orderStateLabel(state));
        column->addWidget(stateGroup<OrderOrderStateENUM>(cubit, t().status(),
            QStringLiteral("orderStateSection"), states, &OrderSearchFilter::orderStates,
            &Cubit_::onOrderStateFilterPressed));
        gap();
    }
    // Payment states have three fixed boxes; ticking several keeps them all in the list, unlike
    // the unpaid switch further down, which is a single flag.
    if (filter.settleStates.show) {
        column->addWidget(stateGroup<OrderSettleStateENUM>(cubit,
            t().orderSearchFilterDialogTitlePayment(), QStringLiteral("settleStateSection"),
            { { OrderSettleStateENUM::notStarted, t().orderSettleStateNotStarted() },
                { OrderSettleStateENUM::inProgress, t().orderSettleStateInProgress() },
                { OrderSettleStateENUM::complete, t().orderSettleStateComplete() } },
            &OrderSearchFilter::settleStates, &Cubit_::onOrderSettleStateFilterPressed));
        gap();
    }
    // A customerOrders list opens with not started and in progress ticked and complete clear, as
    // its preset holds those two states.
    if (filter.deliveryStates.show) {
        column->addWidget(stateGroup<OrderDeliveryStateENUM>(cubit,
            t().orderSearchFilterDialogTitleDelivery(), QStringLiteral("deliveryStateSection"),
            { { OrderDeliveryStateENUM::notStarted, t().orderDeliveryStateNotStarted() },
                { OrderDeliveryStateENUM::inProgress, t().orderDeliveryStateInProgress() },
                { OrderDeliveryStateENUM::complete, t().orderDeliveryStateComplete() } },
            &OrderSearchFilter::deliveryStates, &Cubit_::onOrderDeliveryStateFilterPressed));
        gap();
    }
    // While this switch is on, the request leaves out the order, payment and delivery states,
    // though their values stay in the filter and apply again once it is off.
    if (filter.onlyShowUnpaidOrders.show) {
        column->addWidget(FilterSections::boxGroup(t().orderSearchFilterPaymentLabelText(),
            QStringLiteral("unpaidSection"),
            { box(
                cubit, t().orderSearchFilterOnlyShowUnpaidToggleLabelText(),
                [](const OrderSearchFilter &f) { return f.onlyShowUnpaidOrders.value; },
                [cubit] { cubit->onToggleOnlyShowUnpaidOrders(); }) }));
        gap();
    }
    // Takes precedence over the unpaid switch in the request. It shares its title with the order
    // state group, so the object names are what tells the two sections apart.
    if (filter.onlyShowCanceledOrders.show) {
        column->addWidget(FilterSections::boxGroup(t().status(), QStringLiteral("canceledSection"),
            { box(
                cubit, t().cancelled(),
                [](const OrderSearchFilter &f) { return f.onlyShowCanceledOrders.value; },
                [cubit] { cubit->onToggleOnlyShowCanceledOrders(); }) }));
        gap();
    }
    if (filter.products.show) {
        ProductRepository *products = &repositories.products;
        // The entry is a list but this section picks one product: the first is shown, none for an
        // empty list, and the count still gives the full size.
        const auto selected = [](const OrderSearchFilter &f) {
            return f.products.value.isEmpty() ? std::nullopt
                                              : std::optional<Product>(f.products.value.first());
        };
        auto *product = new SingleProductFilterListItem({ .count
            = int(filter.products.value.size()),
            .title = t().product(),
            .selected = selected(filter),
            .onChanged = [cubit](const std::optional<Product> &p) { cubit->onProductChanged(p); },
            .onSelect = [products](QWidget *context) { return pickProduct(context, products); } });
        product->setObjectName(QStringLiteral("productSection"));
        // Product and count are taken from the same state, so they cannot disagree, also after a
        // reset.
        QObject::connect(cubit, &CubitBase::stateChanged, product, [product, cubit, selected] {
            const auto &f = cubit->state().filter;
            product->setSelection(selected(f), int(f.products.value.size()));
        });
        column->addWidget(product);
        gap();
    }
    // Takes up the spare height, so the sections stay together at the top when few are shown.
    column->addStretch(1);

    // The submit handler is empty because each press has already changed the cubit's filter. Reset
    // goes through the cubit as well, then puts the focus in the created period or, without that
    // section, in the paid one; with neither, the focus is left alone.
    auto *dialog = new GlobalFilterDialog({ .count = cubit->state().totalCount,
                                              .onSubmit = [] {},
                                              .onReset =
                                                  [cubit, created, settled] {
                                                      cubit->onFilterReset();
                                                      if (created)
                                                          created->focusFirstField();
                                                      else if (settled)
                                                          settled->focusFirstField();
                                                  },
                                              .content = content },
        context);
    dialog->setObjectName(QStringLiteral("orderSearchFilterDialog"));
    dialog->setAccessibleName(t().filter());
    // Keeps the hit count current while the dialog is open, as every new search can change it.
    QObject::connect(cubit, &CubitBase::stateChanged, dialog,
        [dialog, cubit] { dialog->setCount(cubit->state().totalCount); });
    return dialog;
}

// The view is used only before the wait, for the parent widget, the cubit and the repositories.
QCoro::Task<> OrderSearchFilterDialog::open(
    OrderSearchView *view, std::optional<QList<OrderOrderStateENUM>> visibleOrderStates)
{
    GlobalFilterDialog *dialog
        = build(view, view->cubit(), view->repositories(), std::move(visibleOrderStates));
    co_await GlobalFilterDialog::open(dialog);
}

// Opens the product or variant search with the product picking title and hands its result on
// unchanged; the product section reaches it through pickProduct.
QCoro::Task<std::optional<Product>> onSelectProductFilter(
    QWidget *context, ProductRepository *products)
{
    co_return co_await openProductOrVariantSearch(context, products, t().selectProduct());
}
