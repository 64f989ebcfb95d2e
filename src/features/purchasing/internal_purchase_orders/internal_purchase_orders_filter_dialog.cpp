/*
 * Builds a dialog whose controls write straight to a cubit that already drives a list, so there is
 * no draft to apply and the submit callback is empty. The date section and the status boxes get a
 * function that reads the cubit's filter, while the store dropdowns take their selection only when
 * constructed and are therefore made again on reset. The cubit's state signal keeps the dialog's
 * count current. The cubit and the store repository are held by plain pointer and reference, so
 * both must outlive the dialog.
 */
#include "features/purchasing/internal_purchase_orders/internal_purchase_orders_filter_dialog.h"

#include "features/paging/filter_sections.h"
#include "features/paging/global_filter_dialog.h"
#include "features/purchasing/internal_purchase_orders/internal_purchase_orders_cubit.h"
#include "features/purchasing/purchase_order_open/purchase_order_open_cubit.h"
#include "l10n/localizations.h"
#include "ui/dropdowns/future_dropdowns.h"
#include "ui/widgets/choices/global_checkbox_list_tile_widget.h"

#include <QPointer>
#include <QVBoxLayout>

namespace {

using Cubit_ = InternalPurchaseOrdersCubit;

// Made again after a reset, so that the faces show the reset filter.
class StoresSection final : public QWidget {
public:
    StoresSection(Cubit_ *cubit, StoreRepository &stores)
        : m_cubit(cubit)
        , m_stores(stores)
    {
        setObjectName(QStringLiteral("storesSection"));
        m_layout = new QVBoxLayout(this);
        m_layout->setContentsMargins(0, 0, 0, 0);
        m_layout->setSpacing(12);
        rebuild();
    }
    void rebuild()
    {
        // Both pointers are null on the first call, and deleting null does nothing. Later,
        // deleting a dropdown also takes it out of the layout, so the pair added below is again
        // the layout's whole content.
        delete m_from;
        delete m_to;
        const auto &f = m_cubit->state().filter;
        // The callbacks capture this local pointer instead of the section, so they need nothing
        // from the section itself.
        Cubit_ *cubit = m_cubit;
        const auto user = purchasingSignedInUser();
        m_from = new FutureStoreDropdownWidget(m_stores,
            { .selectedUid = f.sendingStoreUid.value.value,
                .labelText = t().fromStore(),
                .searchHintText = t().storeSearchHintText(),
                .onChanged =
                    [cubit](const std::optional<Store> &s) {
                        // A cleared choice reaches the cubit as nullopt, not as an empty uid.
                        cubit->onSendingStoreChanged(
                            s ? std::optional<QString>(s->storeUid) : std::nullopt);
                    },
                .tenantUser = user });
        m_from->setObjectName(QStringLiteral("sendingStoreFilter"));
        m_from->setAccessibleName(t().fromStore());
        m_to = new FutureStoreDropdownWidget(m_stores,
            { .selectedUid = f.receivingStoreUid.value.value,
                .labelText = t().toStore(),
                .searchHintText = t().storeSearchHintText(),
                .onChanged =
                    [cubit](const std::optional<Store> &s) {
                        cubit->onReceivingStoreChanged(
                            s ? std::optional<QString>(s->storeUid) : std::nullopt);
                    },
                .tenantUser = user });
        m_to->setObjectName(QStringLiteral("receivingStoreFilter"));
        m_to->setAccessibleName(t().toStore());
        m_layout->addWidget(m_from);
        m_layout->addWidget(m_to);
    }

private:
    Cubit_ *m_cubit;
    StoreRepository &m_stores;
    QVBoxLayout *m_layout;
    QPointer<QWidget> m_from;
    QPointer<QWidget> m_to;
};

QList<DateRangeIntervalTypeENUM> dateChoices()
{
    using D = DateRangeIntervalTypeENUM;
    return { D::today, D::tomorrow, D::yesterday, D::thisWeek, D::nextWeek, D::previousWeek,
        D::next10Days, D::next20Days, D::custom };
}

} // namespace

namespace InternalPurchaseOrdersFilterDialog {

GlobalFilterDialog *build(
    QWidget *context, InternalPurchaseOrdersCubit *cubit, StoreRepository &stores)
{
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);

    QPointer<StoresSection> storeSection = new StoresSection(cubit, stores);
    column->addWidget(FilterSections::boxGroup(
        t().stores(), QStringLiteral("storesGroup"), { storeSection.data() }));

    // The last argument reads the range from the cubit at each call. Capturing the value here
    // would keep showing the range from before a reset.
    QPointer<DateRangeFilterListItem> created = FilterSections::followingPeriod(cubit,
        QStringLiteral("dateCreatedSection"),
        { .title = t().dateCreated(),
            .onChanged
            = [cubit](const std::optional<DateRange> &r) { cubit->onDateCreatedRangeChanged(r); },
            .options = dateChoices() },
        [cubit] { return cubit->state().filter.dateCreatedRange.value.value; });
    column->addWidget(created);

    QList<QWidget *> boxes;
    for (const InternalPurchaseOrderStatusENUM status :
        InternalPurchaseOrderStatusENUMs::validValues()) {
        // The bool from the box is ignored: the cubit flips its own entry, and the box reads the
        // result back through isStatusFilterActive(). The filter thus stays the one record of
        // which statuses are on.
        boxes << FilterSections::followingBox(
            cubit, label(status),
            [cubit, status] { return cubit->state().filter.isStatusFilterActive(status); },
            [cubit, status](bool) { cubit->onStatusFilterToggled(status); });
    }
    column->addWidget(
        FilterSections::boxGroup(t().status(), QStringLiteral("statusSection"), boxes));
    // Takes the spare height, so the sections stay together at the top.
    column->addStretch(1);

    // On reset the cubit goes first, because rebuild() reads the filter to preselect the stores;
    // in the other order the dropdowns would show the old choice. The section is guarded, since
    // the callback may outlast it.
    auto *dialog = new GlobalFilterDialog({ .count = cubit->state().totalCount,
                                              .onSubmit = [] {},
                                              .onReset =
                                                  [cubit, storeSection] {
                                                      cubit->onFilterReset();
                                                      if (storeSection)
                                                          storeSection->rebuild();
                                                  },
                                              .content = content },
        context);
    dialog->setObjectName(QStringLiteral("internalPurchaseOrdersFilterDialog"));
    dialog->setAccessibleName(t().filter());
    // The dialog is the connection's context object, so the connection ends with it and the lambda
    // cannot run on a deleted dialog.
    QObject::connect(cubit, &CubitBase::stateChanged, dialog,
        [dialog, cubit] { dialog->setCount(cubit->state().totalCount); });
    return dialog;
}

QCoro::Task<> open(QWidget *context, InternalPurchaseOrdersCubit *cubit, StoreRepository &stores)
{
    GlobalFilterDialog *dialog = build(context, cubit, stores);
    co_await GlobalFilterDialog::open(dialog);
}

} // namespace InternalPurchaseOrdersFilterDialog
