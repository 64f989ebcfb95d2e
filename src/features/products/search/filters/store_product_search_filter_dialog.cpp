/*
 * Builds the filter dialog of a store product search on top of the search's cubit. The show flags,
 * read once while building, decide which sections exist; the values stay in the cubit's filter. A
 * tap calls the cubit, the cubit emits stateChanged, and each control then reads its value back
 * from the new state. Product groups are loaded by the cubit and redrawn when it reports a change,
 * while brands are fetched here by a coroutine. The callbacks hold the cubit as a plain pointer,
 * so it must outlive the dialog.
 */
#include "features/products/search/filters/store_product_search_filter_dialog.h"

#include "data/repository/product_repository.h"
#include "data/support/flows/start_flow.h"
#include "features/paging/backed_filter_sections.h"
#include "features/products/search/filters/store_product_filter_panels.h"
#include "features/products/search/store_product_search_cubit.h"
#include "features/shared/device_context.h"
#include "l10n/formatting.h"
#include "l10n/localizations.h"
#include "ui/dropdowns/future_dropdowns.h"
#include "ui/status/global_status_widgets.h"
#include "ui/widgets/choices/global_checkbox_list_tile_widget.h"
#include "ui/widgets/global_working_indicator_widget.h"

#include <QPointer>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace {

using Cubit_ = StoreProductInfinitePaginationSearchCubit;

// A section over a list that loads: its working indicator, its failure, or
// its panel, made again when the list changes.
class LoadingSection final : public QWidget {
public:
    explicit LoadingSection(const QString &objectName)
    {
        setObjectName(objectName);
        m_column = new QVBoxLayout(this);
        m_column->setContentsMargins(0, 0, 0, 0);
    }
    // Replaces the content and takes over the new widget. The old one goes by deleteLater()
    // because this can run inside one of its own handlers: the retry button of a failed load
    // starts the reload that leads back here.
    void show(QWidget *content)
    {
        if (m_content)
            m_content->deleteLater();
        m_content = content;
        m_column->addWidget(content);
    }
    QWidget *content() const { return m_content; }

private:
    QVBoxLayout *m_column;
    // Turns null if the content is destroyed elsewhere, so show() never schedules a dead widget
    // for deletion.
    QPointer<QWidget> m_content;
};

QString scopeLabel(ProductGroupScopeENUM scope)
{
    // Any scope other than service gets the sale label.
    return scope == ProductGroupScopeENUM::service ? t().productGroupScopeServiceLabel()
                                                   : t().productGroupScopeSaleLabel();
}

QWidget *working()
{
    auto *box = new QWidget;
    auto *row = new QHBoxLayout(box);
    row->addStretch();
    row->addWidget(new GlobalWorkingIndicatorWidget(50));
    row->addStretch();
    return box;
}

QWidget *groupSection(Cubit_ *cubit)
{
    auto *section = new LoadingSection(QStringLiteral("productGroupSection"));
    // Captures by value, since the connection below runs it long after this function has returned.
    auto render = [section, cubit] {
        const auto &groups = cubit->productGroups();
        if (groups.isComplete()) {
            // A change of the list makes a new panel, whose search text and open nodes start
            // afresh. A change of the filter alone goes through setSelected() on the panel already
            // there.
            auto *panel = new ProductGroupFilterWidget(
                { .title = t().storeProductSearchFilterLabelTextProductGroups(),
                    .groups = *groups.data,
                    .selected = cubit->state().filter.productGroups.value,
                    .onTap = [cubit](const ProductGroup &g) {
                        cubit->onTapProductGroupFilterCheckbox(g);
                    } });
            // The panel is the context object, so a replaced panel takes its connection with it
            // when it is deleted.
            QObject::connect(cubit, &CubitBase::stateChanged, panel,
                [panel, cubit] { panel->setSelected(cubit->state().filter.productGroups.value); });
            section->show(panel);
        } else if (groups.isError()) {
            section->show(GlobalErrorWidget::retry(
                [cubit] { startFlow(cubit, cubit->onReloadProductGroups()); },
                t().storeProductSearchFilterErrorCouldNotGetProductGroups(),
                { .subtitle = groups.error }));
        } else {
            section->show(working());
        }
    };
    // Tied to the section: closing the dialog ends the redrawing, even if a load finishes later.
    // The direct call that follows draws the present state, because the signal only tells of later
    // changes.
    QObject::connect(cubit, &Cubit_::productGroupsChanged, section, render);
    render();
    return section;
}

QCoro::Task<> loadBrands(
    QPointer<LoadingSection> section, Cubit_ *cubit, ProductRepository *repository)
{
    // Taken before the first suspension, while the cubit is still sure to exist; the raw pointer
    // cannot show later whether it does.
    const QPointer<Cubit_> alive(cubit);
    std::optional<QList<Brand>> brands;
    QString failure;
    try {
        auto read = repository->listBrands(shared_device::tenantUid());
        brands = (co_await std::move(read)).items;
    } catch (...) {
        // Only the message is kept here. The error widget is made further down, after the check
        // that there is still a section to put it in.
        failure = exceptionMessage(std::current_exception());
    }
    // The dialog may have been closed, or the cubit destroyed, during the wait. This has to come
    // before any use of either one.
    if (!section || !alive)
        co_return;
    // Unset only after a failure. A tenant without brands gives a set but empty list, which shows
    // the panel and not the error.
    if (!brands) {
        section->show(new GlobalErrorWidget(
            t().storeProductSearchFilterErrorCouldNotGetBrands(), failure, {}, true));
        co_return;
    }
    // The chosen uids are read after the wait, so a filter changed while the brands were loading
    // is shown correctly from the start.
    auto *panel = new BrandFilterDropdownSearchWidget({ .brands = *brands,
        .title = t().storeProductSearchFilterLabelTextBrands(),
        .onTap = [cubit](const Brand &b) { cubit->onTapBrandFilterCheckbox(b); },
        .chosenUids = cubit->state().filter.brandUids.value });
    QObject::connect(cubit, &CubitBase::stateChanged, panel,
        [panel, cubit] { panel->setChosen(cubit->state().filter.brandUids.value); });
    section->show(panel);
}

GlobalCheckboxListTileWidget *checkbox(const QString &title, bool value, bool autofocus,
    std::function<void()> onChanged, QWidget *owner, Cubit_ *cubit,
    std::function<bool(const StoreProductSearchFilter &)> read)
{
    // The value the box reports is dropped: onChanged tells the cubit to toggle, and the box is
    // then set from the filter through read. The filter thus has the last word on what is checked.
    auto *box = new GlobalCheckboxListTileWidget({ .title = title,
        .value = value,
        .onChanged = [onChanged](bool) { onChanged(); },
        .dense = true,
        .autofocus = autofocus });
    // The connection lives as long as its context object. An owner passed in must not outlive the
    // box, since the handler writes to the box without checking it.
    QObject::connect(cubit, &CubitBase::stateChanged, owner ? owner : box,
        [box, cubit, read] { box->setValue(read(cubit->state().filter)); });
    return box;
}

} // namespace

GlobalFilterDialog *StoreProductSearchFilterDialog::build(QWidget *context, Cubit_ *cubit,
    StoreProductFilterRepositories repositories, std::optional<QString> overrideConfirmButtonLabel)
{
    // For use during this call only. The callbacks ask cubit->state() again each time, because a
    // reference captured here would not follow later states.
    const StoreProductSearchFilter &filter = cubit->state().filter;
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    const bool focusBoxes = !filter.warehouseUids.show;
    bool focusTaken = false;
    // Gives the focus to at most one check box, the first one built. If the warehouse list is
    // shown it takes the focus itself and every call returns false. With warehouses hidden and
    // only hasSoaAmounts and the scopes shown, the hasSoaAmounts box gets true and each scope box
    // false. It refers to a local variable, so it must not be kept in a callback.
    const auto takeFocus = [&focusTaken, focusBoxes] {
        const bool take = focusBoxes && !focusTaken;
        focusTaken = focusTaken || take;
        return take;
    };

    if (filter.warehouseUids.show) {
        auto *section = new QWidget;
        section->setObjectName(QStringLiteral("warehouseSection"));
        auto *inner = new QVBoxLayout(section);
        inner->setContentsMargins(0, 0, 0, 0);
        auto *warehouses = new WarehouseFilterListItem(repositories.warehouses,
            { .autofocus = true,
                .count = int(filter.warehouseUids.value.size()),
                .onAll =
                    [cubit](const QStringList &uids) {
                        // An empty list stands for all warehouses and becomes the flag. As a plain
                        // warehouse list it would put no warehouse condition into the request at
                        // all.
                        if (uids.isEmpty())
                            cubit->onEnableStockOnlyAllWarehouses();
                        else
                            cubit->onWarehouseFilterChanged(uids);
                    },
                .isSelected =
                    [cubit](const FilterChoice &c) {
                        return cubit->state().filter.warehouseUids.value.contains(c.key);
                    },
                .onToggle
                = [cubit](const FilterChoice &c) { cubit->onToggleWarehouseFilter(c.key); },
                .allOverride = filter.onlyInStockAllWarehouses.value });
        // The count and the flag are refreshed together, as the list shows both and the check box
        // below it changes the flag from outside.
        QObject::connect(cubit, &CubitBase::stateChanged, warehouses, [warehouses, cubit] {
            const auto &f = cubit->state().filter;
            warehouses->refresh(
                int(f.warehouseUids.value.size()), f.onlyInStockAllWarehouses.value);
        });
        inner->addWidget(warehouses);
        inner->addWidget(checkbox(
            t().allWarehousesWithStockFilterLabelText(), filter.onlyInStockAllWarehouses.value,
            false, [cubit] { cubit->onToggleStockOnlyAllWarehouses(); }, nullptr, cubit,
            [](const StoreProductSearchFilter &f) { return f.onlyInStockAllWarehouses.value; }));
        column->addWidget(section);
        column->addSpacing(16);
    }

    // With all three entries hidden the section is left out, so no heading stands over an empty
    // column.
    if (filter.hideVariants.show || filter.exactMatch.show || filter.hasSoaAmounts.show) {
        QList<QWidget *> boxes;
        if (filter.hideVariants.show)
            boxes << checkbox(
                t().storeProductSearchFilterLabelTextHideVariants(), filter.hideVariants.value,
                takeFocus(), [cubit] { cubit->onToggleHideVariants(); }, nullptr, cubit,
                [](const StoreProductSearchFilter &f) { return f.hideVariants.value; });
        if (filter.exactMatch.show)
            boxes << checkbox(
                t().storeProductSearchFilterLabelTextExactMatch(), filter.exactMatch.value,
                takeFocus(), [cubit] { cubit->onToggleExactMatch(); }, nullptr, cubit,
                [](const StoreProductSearchFilter &f) { return f.exactMatch.value; });
        if (filter.hasSoaAmounts.show)
            boxes << checkbox(
                t().storeProductSearchFilterLabelTextHasSoaAmounts(), filter.hasSoaAmounts.value,
                takeFocus(), [cubit] { cubit->onToggleHasSoaAmounts(); }, nullptr, cubit,
                [](const StoreProductSearchFilter &f) { return f.hasSoaAmounts.value; });
        auto *general = new GlobalFilterCheckboxColumnWidget(t().general(), boxes);
        general->setObjectName(QStringLiteral("generalSection"));
        column->addWidget(general);
        column->addSpacing(16);
    }

    if (filter.productGroups.show) {
        column->addWidget(groupSection(cubit));
        column->addSpacing(16);
    }

    if (filter.brandUids.show) {
        auto *section = new LoadingSection(QStringLiteral("brandSection"));
        // Has to come before the flow starts: if the load ended at once, the indicator would
        // otherwise replace the finished panel.
        section->show(working());
        // The section owns the flow and is also what loadBrands() checks after its wait.
        startFlow(section, loadBrands(section, cubit, &repositories.products));
        column->addWidget(section);
        column->addSpacing(16);
    }

    // Made with the supplier's dropdown only: a slot nobody holds is lost.
    QVBoxLayout *supplierSlot = nullptr;
    // makeSupplier runs again on a reset, after this function has returned. It therefore holds a
    // pointer to the repository and not a reference to the local parameter, and the repository
    // must outlive the dialog.
    SupplierRepository *suppliers = &repositories.suppliers;
    const auto makeSupplier = [cubit, suppliers] {
        auto *dropdown = new FutureSupplierDropdownWidget(*suppliers,
            { .selectedUid = cubit->state().filter.supplierUid.value.value,
                .onChanged =
                    [cubit](const std::optional<Supplier> &s) {
                        // A cleared dropdown is passed on as an empty optional, not as an empty
                        // uid.
                        cubit->onSupplierFilterChanged(
                            s ? std::optional<QString>(s->supplierUid) : std::nullopt);
                    },
                .variant = DropdownVariant::noBorder });
        dropdown->setObjectName(QStringLiteral("supplierSection"));
        return dropdown;
    };
    QPointer<QWidget> supplier;
    if (filter.supplierUid.show) {
        // A layout of its own keeps the dropdown's place: a replacement added straight to the
        // column would land at the end, below the scopes.
        supplierSlot = new QVBoxLayout;
        supplierSlot->setContentsMargins(0, 0, 0, 0);
        supplier = makeSupplier();
        supplierSlot->addWidget(supplier);
        column->addLayout(supplierSlot);
        column->addSpacing(16);
    }

    if (filter.productGroupScopes.show) {
        QList<QWidget *> boxes;
        for (ProductGroupScopeENUM scope : ProductGroupScopeENUMs::validValues()) {
            boxes << checkbox(
                scopeLabel(scope), filter.productGroupScopes.value.contains(scope), takeFocus(),
                [cubit, scope] { cubit->onProductGroupScopeFilterToggled(scope); }, nullptr, cubit,
                [scope](const StoreProductSearchFilter &f) {
                    return f.productGroupScopes.value.contains(scope);
                });
        }
        auto *scopes = new GlobalFilterCheckboxColumnWidget(
            t().storeProductSearchFilterLabelTextProductGroupScopes(), boxes);
        scopes->setObjectName(QStringLiteral("productGroupScopeSection"));
        column->addWidget(scopes);
    }
    column->addStretch(1);

    // Shared between the copies of the reset callback, so that each reset finds the dropdown the
    // last one made. It holds null if the supplier is hidden; the check in the callback then also
    // keeps the null supplierSlot from being used.
    auto holder = std::make_shared<QPointer<QWidget>>(supplier);
    // Submitting has nothing to do, because each tap has already reached the cubit.
    auto *dialog
        = new GlobalFilterDialog({ .count = cubit->state().totalCount,
                                     .onSubmit = [] {},
                                     .submitLabel = overrideConfirmButtonLabel.value_or(QString()),
                                     .onReset =
                                         [cubit, holder, supplierSlot, makeSupplier] {
                                             // Comes first because makeSupplier() reads the
                                             // supplier from the cubit's state. The check boxes
                                             // and panels need no rebuilding, as they follow
                                             // stateChanged.
                                             cubit->onFilterReset();
                                             // The dropdown is made anew so that it shows the reset
                                             // supplier.
                                             if (*holder) {
                                                 (*holder)->deleteLater();
                                                 *holder = makeSupplier();
                                                 supplierSlot->addWidget(*holder);
                                             }
                                         },
                                     .content = content },
            context);
    dialog->setObjectName(QStringLiteral("storeProductSearchFilterDialog"));
    // Keeps the number of hits in step with the search while the dialog is open.
    QObject::connect(cubit, &CubitBase::stateChanged, dialog,
        [dialog, cubit] { dialog->setCount(cubit->state().totalCount); });
    return dialog;
}

QCoro::Task<> StoreProductSearchFilterDialog::open(QWidget *context, Cubit_ *cubit,
    StoreProductFilterRepositories repositories, std::optional<QString> overrideConfirmButtonLabel)
{
    GlobalFilterDialog *dialog
        = build(context, cubit, repositories, std::move(overrideConfirmButtonLabel));
    // No result is handed back: the choices are already in the cubit when the wait ends, however
    // the dialog was closed.
    co_await GlobalFilterDialog::open(dialog);
}
