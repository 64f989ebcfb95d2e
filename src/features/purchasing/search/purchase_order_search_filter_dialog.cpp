/*
 * Builds a dialog whose sections share one object, the search cubit of the given view. A change in
 * a section calls the cubit straight away, and the cubit's stateChanged signal then refreshes the
 * store section, the product section and the result count from the new state. The status boxes and
 * the period are given lambdas that read the state again on demand, while the supplier dropdown
 * has no such link and is rebuilt by hand on reset. open() is build() followed by showing the
 * result, so a caller can also take the dialog from build() alone.
 */
#include "features/purchasing/search/purchase_order_search_filter_dialog.h"

#include "features/orders/search/order_search_filter_dialog.h"
#include "features/paging/backed_filter_sections.h"
#include "features/paging/date_range_filter_list_item.h"
#include "features/paging/filter_sections.h"
#include "features/paging/global_filter_dialog.h"
#include "features/paging/single_pick_filter_sections.h"
#include "features/purchasing/search/purchase_order_search_cubit.h"
#include "features/purchasing/search/purchase_order_search_view.h"
#include "features/shared/device_context.h"
#include "l10n/localizations.h"
#include "ui/dropdowns/future_dropdowns.h"
#include "ui/widgets/choices/global_checkbox_list_tile_widget.h"

#include <QPointer>
#include <QVBoxLayout>

namespace {

using SearchCubit = PurchaseOrderInfinitePaginationSearchCubit;

// The statuses come from the caller and the ticks from the filter, so a status in the filter that
// the caller did not offer gets no box.
QWidget *statusSection(SearchCubit *cubit, const QList<PurchaseOrderStatusENUM> &statuses)
{
    QList<QWidget *> boxes;
    for (const PurchaseOrderStatusENUM status : statuses) {
        // The box's own new value is dropped: the cubit is told just which status was toggled, and
        // the tick is read back from filter.status. That keeps the filter the one source of truth.
        boxes << FilterSections::followingBox(
            cubit, label(status),
            [cubit, status] { return cubit->state().filter.status.value.contains(status); },
            [cubit, status](bool) { cubit->onStatusFilterToggled(status); });
    }
    return FilterSections::boxGroup(t().status(), QStringLiteral("statusSection"), boxes);
}

// "All" is the blank entry (no value).
QWidget *confirmedSection(SearchCubit *cubit)
{
    // The choice has three outcomes: true, false, or an empty optional for no restriction. The
    // empty one is passed on as it is and must not be turned into false, which would ask for
    // unconfirmed orders.
    auto *dropdown = new GlobalDropDownButtonWidget<bool>(
        { .items = { true, false },
            .itemLabel =
                [](const bool &confirmed) {
                    return confirmed ? t().orderStateConfirmed() : t().notConfirmedReceivements();
                },
            .value = cubit->state().filter.hasConfirmedReceivements.value.value,
            .onChanged
            = [cubit](
                  const std::optional<bool> &v) { cubit->onHasConfirmedReceivementsChanged(v); } },
        { .labelText = t().hasConfirmedReceivementsDropdownLabel(),
            .hintText = t().all(),
            .variant = DropdownVariant::outlined });
    dropdown->setObjectName(QStringLiteral("confirmedSection"));
    dropdown->setAccessibleName(t().hasConfirmedReceivementsDropdownLabel());
    return dropdown;
}

// Rebuilt after every reset, so its face shows the preset's supplier.
class SupplierSection final : public QWidget {
public:
    SupplierSection(SearchCubit *cubit, SupplierRepository &suppliers)
        : m_cubit(cubit)
        , m_suppliers(suppliers)
    {
        // The name is set before rebuild() and belongs to the section, not to the dropdown inside
        // it, so it survives the replacement of the dropdown.
        setObjectName(QStringLiteral("supplierSection"));
        m_layout = new QVBoxLayout(this);
        m_layout->setContentsMargins(0, 0, 0, 0);
        rebuild();
    }
    void rebuild()
    {
        // On the first call the pointer is null and the delete does nothing. Later it destroys the
        // old dropdown at once, which also takes it out of the layout. For that reason rebuild()
        // must not be called from within the dropdown's own onChanged.
        delete m_dropdown;
        const auto &chosen = m_cubit->state().filter.supplier.value.value;
        // A local copy lets the lambda capture the cubit alone and not this section.
        SearchCubit *cubit = m_cubit;
        m_dropdown = new FutureSupplierDropdownWidget(m_suppliers,
            { .selectedUid = chosen ? std::optional<QString>(chosen->supplierUid) : std::nullopt,
                .onChanged
                = [cubit](const std::optional<Supplier> &s) { cubit->onSupplierChanged(s); } });
        m_dropdown->setAccessibleName(t().supplier());
        m_layout->addWidget(m_dropdown);
    }

private:
    SearchCubit *m_cubit;
    SupplierRepository &m_suppliers;
    QVBoxLayout *m_layout;
    QPointer<QWidget> m_dropdown;
};

// The arguments are copied into the coroutine's frame and stay valid while the picker is open. A
// lambda that was itself a coroutine would read its captures from the closure object, which may be
// gone after the first suspension.
QCoro::Task<std::optional<Product>> pickProduct(QWidget *context, ProductRepository *products)
{
    co_return co_await onSelectProductFilter(context, products);
}

} // namespace

GlobalFilterDialog *PurchaseOrderSearchFilterDialog::build(
    PurchaseOrderSearchView *view, QList<PurchaseOrderStatusENUM> statuses)
{
    SearchCubit *cubit = view->cubit();
    const PurchasingRepositories repositories = view->repositories();
    // This is a reference into the cubit's current state, good for the starting values read during
    // build. The callbacks below outlive it and so call cubit->state() again.
    const PurchaseOrderSearchFilter &filter = cubit->state().filter;
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);

    // The show flags of the filter decide whether the status and confirmed sections exist at all;
    // the sections further down are added in every case.
    if (filter.status.show)
        column->addWidget(statusSection(cubit, statuses));
    if (filter.hasConfirmedReceivements.show)
        column->addWidget(confirmedSection(cubit));

    const auto &period = filter.createdAt;
    // Worked out beforehand from whether the period is shown and whether it already has a value,
    // because the section takes its autofocus setting when it is created.
    const bool createdFirst
        = FilterSections::periodMayTakeFirstFocus(period.show, period.value.value);
    // Held in a QPointer because the reset callback uses it later and must notice if the section
    // has been destroyed by then.
    QPointer<DateRangeFilterListItem> created
        = FilterSections::followingPeriod(cubit, QStringLiteral("createdAtSection"),
            { .autofocus = createdFirst,
                .title = t().dateCreated(),
                .onChanged
                = [cubit](const std::optional<DateRange> &r) { cubit->onCreatedAtChanged(r); },
                .options = DateRangeIntervalTypes::currentAndPastDates() },
            [cubit] { return cubit->state().filter.createdAt.value.value; });
    column->addWidget(created);

    // The count is the number of chosen store uids, so with two stores in the filter it starts at
    // 2. Selection is tested by the choice's key, which is compared with those uids.
    auto *stores = new StoreFilterListItem(repositories.stores,
        { .count = int(filter.storeUids.value.size()),
            .defaultStoreUid = shared_device::store().storeUid,
            .onAll = [cubit](const QStringList &uids) { cubit->onStoreFilterChanged(uids); },
            .isSelected =
                [cubit](const FilterChoice &c) {
                    return cubit->state().filter.storeUids.value.contains(c.key);
                },
            .onToggle = [cubit](const FilterChoice &c) { cubit->onToggleStoreFilter(c.key); },
            .title = t().store() });
    stores->setObjectName(QStringLiteral("storeSection"));
    // Passing the section as the context object ends the connection when the section is destroyed,
    // so the raw pointer in the lambda is not used after that. The same holds for the product and
    // dialog connections below.
    QObject::connect(cubit, &CubitBase::stateChanged, stores,
        [stores, cubit] { stores->refresh(int(cubit->state().filter.storeUids.value.size())); });
    column->addWidget(stores);

    QPointer<SupplierSection> supplier = new SupplierSection(cubit, repositories.suppliers);
    column->addWidget(supplier);

    // repositories is a local copy, yet this pointer stays usable after build() returns, because
    // the member is a reference to a repository that lives elsewhere.
    ProductRepository *products = &repositories.products;
    auto *product = new SingleProductFilterListItem({ .count = filter.product.count(),
        .title = t().product(),
        .selected = filter.product.value.value,
        .onChanged = [cubit](const std::optional<Product> &p) { cubit->onProductChanged(p); },
        .onSelect = [products](QWidget *context) { return pickProduct(context, products); } });
    product->setObjectName(QStringLiteral("productSection"));
    // Selection and count are set together from the same state, so the section cannot show a
    // product from one state and a count from another.
    QObject::connect(cubit, &CubitBase::stateChanged, product, [product, cubit] {
        const auto &f = cubit->state().filter;
        product->setSelection(f.product.value.value, f.product.count());
    });
    column->addWidget(product);
    // Takes up the spare height, which keeps the sections together at the top.
    column->addStretch(1);

    // Submitting has nothing left to do, since the changes have already reached the cubit one by
    // one.
    auto *dialog = new GlobalFilterDialog({ .count = cubit->state().totalCount,
                                              .onSubmit = [] {},
                                              .onReset =
                                                  [cubit, created, supplier] {
                                                      // The order matters: the cubit must be reset first,
                                                      // because rebuild() reads the supplier from its
                                                      // state. Focus moves last, after the old dropdown
                                                      // has been deleted.
                                                      cubit->onFilterReset();
                                                      if (supplier)
                                                          supplier->rebuild();
                                                      if (created)
                                                          created->focusFirstField();
                                                  },
                                              .content = content },
        view);
    dialog->setObjectName(QStringLiteral("purchaseOrderSearchFilterDialog"));
    dialog->setAccessibleName(t().filter());
    // The count given at construction is a snapshot; this keeps it in step as searches triggered
    // from the open dialog change the total.
    QObject::connect(cubit, &CubitBase::stateChanged, dialog,
        [dialog, cubit] { dialog->setCount(cubit->state().totalCount); });
    return dialog;
}

QCoro::Task<> PurchaseOrderSearchFilterDialog::open(
    PurchaseOrderSearchView *view, QList<PurchaseOrderStatusENUM> statuses)
{
    // statuses is taken by value and moved on, so the coroutine holds no reference to the caller's
    // list.
    GlobalFilterDialog *dialog = build(view, std::move(statuses));
    co_await GlobalFilterDialog::open(dialog);
}
