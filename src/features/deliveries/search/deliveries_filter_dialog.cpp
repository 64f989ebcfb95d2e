/*
 * Lays out the filter sections in one column and binds each control to the list's search cubit. A
 * control reads its value from the search's current filter and reports a click to one of the
 * cubit's toggle or change handlers; the state that follows comes back through stateChanged and
 * refreshes the controls and the result count. The carrier boxes also depend on the page's carrier
 * cubit, which supplies the names and uids. The callbacks hold plain pointers to both cubits, so
 * these have to outlive the dialog.
 */
#include "features/deliveries/search/deliveries_filter_dialog.h"

#include "data/models/orders/order_model.h"
#include "data/support/enums/client_enums.h"
#include "features/deliveries/search/deliveries_search_cubit.h"
#include "features/deliveries/update_deliveries/update_deliveries_cubit.h"
#include "features/paging/backed_filter_sections.h"
#include "features/paging/date_range_filter_list_item.h"
#include "features/paging/filter_sections.h"
#include "features/paging/global_filter_dialog.h"
#include "features/shared/device_context.h"
#include "l10n/localizations.h"
#include "ui/widgets/choices/global_checkbox_list_tile_widget.h"

#include <QPointer>
#include <QVBoxLayout>

namespace {

using Search = DeliveriesInfinitePaginationSearchCubit;

// Ties a plain box to the filter: read is asked again on the current state, not on the filter the
// dialog was opened with. The new value that a click brings is dropped, because the cubit's
// handlers work out the toggle from the filter itself.
GlobalCheckboxListTileWidget *box(Search *search, const QString &title,
    std::function<bool(const DeliveriesSearchFilter &)> read, std::function<void()> onChanged)
{
    return FilterSections::followingBox(
        search, title, [search, read] { return read(search->state().filter); },
        [onChanged](bool) { onChanged(); });
}

// One box per carrier with its methods nested under it; the carriers and
// methods come from the page's holder and are built again when it changes.
QWidget *carrierSection(Search *search, UpdateDeliveriesCubit *updates)
{
    // The holder stays in the dialog's column for as long as the dialog lives, and only its
    // contents are exchanged, so a rebuild does not move the section.
    auto *holder = new QWidget;
    holder->setObjectName(QStringLiteral("deliveryMethodSection"));
    auto *column = new QVBoxLayout(holder);
    column->setContentsMargins(0, 0, 0, 0);
    auto build = [search, updates, holder, column] {
        // Finds nothing on the first run. Later, deleteLater() keeps the old group alive until
        // control is back in the event loop, so it is hidden first; otherwise the old and the new
        // group would stand in the column together for a moment.
        for (QWidget *old : holder->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            old->hide();
            old->deleteLater();
        }
        QList<QWidget *> boxes;
        const UpdateDeliveriesState &s = updates->state();
        for (const DeliveryProvider &provider : s.deliveryProviders()) {
            QList<GlobalCheckboxListTileWidget *> methods;
            for (const DeliveryProviderMethod &method :
                s.deliveryProviderMethods(provider.deliveryProviderUid)) {
                // A copy, because the callbacks below run long after this loop, when the state
                // that method belongs to may have been replaced.
                const QString uid = method.deliveryProviderMethodUid;
                auto *m = box(
                    search, method.name,
                    [uid](const DeliveriesSearchFilter &f) {
                        return f.isDeliveryProviderMethodActive(uid);
                    },
                    [search, uid] { search->onDeliveryProviderMethodFilterToggled(uid); });
                m->setObjectName(QStringLiteral("deliveryMethodFilter"));
                methods << m;
            }
            const QString uid = provider.deliveryProviderUid;
            // Made directly and not with box(), since the carrier's tile takes its method boxes as
            // children. It therefore has to set its first value and follow the search on its own.
            // Reading the value from the filter also means that a rebuild shows the user's choice
            // and does not start over.
            auto *tile = new GlobalCheckboxListTileWidget({ .title = provider.name,
                .value = search->state().filter.isDeliveryProviderActive(uid),
                .onChanged = [search, uid](bool) { search->onDeliveryProviderFilterToggled(uid); },
                .dense = true,
                .children = methods });
            tile->setObjectName(QStringLiteral("deliveryProviderFilter"));
            // The tile is the context of the connection, so the connection ends when a rebuild
            // deletes the tile, and the captured pointer is not used after that.
            QObject::connect(search, &CubitBase::stateChanged, tile, [tile, search, uid] {
                tile->setValue(search->state().filter.isDeliveryProviderActive(uid));
            });
            boxes << tile;
        }
        column->addWidget(FilterSections::boxGroup(
            t().deliveryMethod(), QStringLiteral("deliveryMethodGroup"), boxes));
    };
    build();
    // Compares the carrier lists before and after the change, so other changes of this cubit's
    // state leave the boxes standing. The lambda holds its own copy of build, which is why build
    // may go out of scope when the function returns.
    QObject::connect(updates, &CubitBase::stateChanged, holder, [updates, build] {
        if (updates->state().deliveryProvidersWithMethod
            != updates->previousState().deliveryProvidersWithMethod)
            build();
    });
    return holder;
}

} // namespace

namespace DeliveriesFilterDialog {

GlobalFilterDialog *build(
    QWidget *context, Search *search, UpdateDeliveriesCubit *updates, StoreRepository &stores)
{
    // A reference into the search's present state, good for reading while the dialog is being
    // built. The callbacks must not capture it: they ask search->state() again, because a later
    // state replaces this one.
    const DeliveriesSearchFilter &filter = search->state().filter;
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    // No spacing from the layout itself: each section adds its own gap after it, so a section that
    // is left out leaves no double gap behind.
    column->setSpacing(0);
    const auto gap = [column] { column->addSpacing(16); };

    // Guarded, because the reset callback below keeps this pointer and checks it before use.
    // Whether the period takes the focus is decided once, from the filter at building time, while
    // the last lambda lets the shown period follow later changes such as a reset.
    QPointer<DateRangeFilterListItem> period
        = FilterSections::followingPeriod(search, QStringLiteral("deliveryDateSection"),
            { .autofocus = FilterSections::periodMayTakeFirstFocus(
                  filter.deliveryDateRange.show, filter.deliveryDateRange.value.value),
                .title = t().deliveryDate(),
                .onChanged
                = [search](
                      const std::optional<DateRange> &r) { search->onDeliveryDateRangeChanged(r); },
                .options = DateRangeIntervalTypes::currentAndFutureDates() },
            [search] { return search->state().filter.deliveryDateRange.value.value; });
    column->addWidget(period);
    gap();

    // The choices come from the store repository, while what is selected comes from the filter.
    // onAll hands over a whole list of uids that replaces the chosen stores; onToggle changes a
    // single one.
    auto *storeSection = new StoreFilterListItem(stores,
        { .count = filter.storeUids.activeCount(),
            .defaultStoreUid = shared_device::store().storeUid,
            .onAll = [search](const QStringList &uids) { search->onStoreFilterChanged(uids); },
            .isSelected
            = [search](
                  const FilterChoice &c) { return search->state().filter.isStoreActive(c.key); },
            .onToggle = [search](const FilterChoice &c) { search->onStoreFilterToggled(c.key); } });
    storeSection->setObjectName(QStringLiteral("storeSection"));
    // The count was passed by value above and would stay at its first number without this refresh.
    QObject::connect(search, &CubitBase::stateChanged, storeSection, [storeSection, search] {
        storeSection->refresh(search->state().filter.storeUids.activeCount());
    });
    column->addWidget(storeSection);
    gap();

    // show is read once, here: a section left out now does not appear later in the same dialog.
    // The order states and the paid switch below work the same way.
    if (filter.deliveryStates.show) {
        QList<QWidget *> boxes;
        for (DeliveryStateENUM state : DeliveryStateENUMs::validValues())
            boxes << box(
                search, label(state),
                [state](const DeliveriesSearchFilter &f) { return f.isDeliveryStateActive(state); },
                [search, state] { search->onDeliveryStateFilterToggled(state); });
        column->addWidget(
            FilterSections::boxGroup(t().status(), QStringLiteral("deliveryStateSection"), boxes));
        gap();
    }
    if (filter.orderOrderStates.show) {
        QList<QWidget *> boxes;
        for (OrderOrderStateENUM state : OrderOrderStateENUMs::deliverySearchFilterValues())
            boxes << box(
                search, label(state),
                [state](
                    const DeliveriesSearchFilter &f) { return f.isOrderOrderStateActive(state); },
                [search, state] { search->onOrderOrderStateFilterToggled(state); });
        column->addWidget(FilterSections::boxGroup(
            t().orderOrderState(), QStringLiteral("orderStateSection"), boxes));
        gap();
    }
    // With the filter that initial() makes, show is false here, so the dialog goes from the order
    // states straight to the carriers.
    if (filter.onlyPaidOrders.show) {
        column->addWidget(FilterSections::boxGroup(t().orderSearchFilterPaymentLabelText(),
            QStringLiteral("paidSection"),
            { box(
                search, t().paid(),
                [](const DeliveriesSearchFilter &f) { return f.onlyPaidOrders.value; },
                [search] { search->onOnlyPaidOrdersFilterToggled(); }) }));
        gap();
    }
    // The carriers have no show check and are added in every case.
    column->addWidget(carrierSection(search, updates));
    // Takes up the spare height, so the sections keep together at the top of a tall dialog.
    column->addStretch(1);

    auto *dialog = new GlobalFilterDialog({ .count = search->state().totalCount,
                                              .onSubmit = [] {},
                                              .onReset =
                                                  [search, period] {
                                                      search->onFilterReset();
                                                      if (period)
                                                          period->focusFirstField();
                                                  },
                                              .content = content },
        context);
    dialog->setObjectName(QStringLiteral("deliveriesFilterDialog"));
    dialog->setAccessibleName(t().filter());
    // Each change reaches the search at once, so the total moves while the dialog is open; this
    // keeps the number shown in step with it.
    QObject::connect(search, &CubitBase::stateChanged, dialog,
        [dialog, search] { dialog->setCount(search->state().totalCount); });
    return dialog;
}

// Finishes when the dialog's own open() does. There is no result to hand back, as the choices are
// already in the search by then.
QCoro::Task<> open(
    QWidget *context, Search *search, UpdateDeliveriesCubit *updates, StoreRepository &stores)
{
    GlobalFilterDialog *dialog = build(context, search, updates, stores);
    co_await GlobalFilterDialog::open(dialog);
}

} // namespace DeliveriesFilterDialog
