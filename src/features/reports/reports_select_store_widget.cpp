/*
 * Shows the stores in a one-column list and hands the chosen one to a callback. The cubit created
 * here holds the current page; the list draws from it, and a chosen row number is turned back into
 * a Store through that same state.
 */
#include "features/reports/reports_select_store_widget.h"

#include "data/repository/store_repository.h"
#include "features/paging/list_search_page_layout.h"
#include "features/shared/stores/store_selection.h"
#include "l10n/localizations.h"

#include <QVBoxLayout>

ReportsSelectStoreWidget::ReportsSelectStoreWidget(StoreRepository &repository,
    std::function<void(const Store &)> onStoreSelected, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("reportsSelectStore"));
    m_cubit = new StorePaginationCubit(repository, this);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    ListSearchPageLayoutArgs args;
    args.autofocusFirstRow = true;
    args.header = new GlobalTableHeaderWidget(
        { { .flex = 1, .child = new GlobalTableHeaderTextWidget(t().store()) } });
    // Captured by value below, so the row callback needs no access to this widget's members.
    StorePaginationCubit *cubit = m_cubit;
    m_list = makeListSearchPageLayout(
        m_cubit, std::move(args),
        [](const Store &store) {
            return QList<GlobalTableCell> { { .flex = 1,
                .child = new GlobalCellTextWidget(store.name) } };
        },
        [cubit, onStoreSelected](int row) {
            const auto &data = cubit->state().itemList.data;
            // The row is checked against the page held now: without data, or past its last store,
            // the choice is ignored.
            if (data && row >= 0 && row < data->items.size() && onStoreSelected)
                onStoreSelected(data->items.at(row));
        });
    column->addWidget(m_list, 1);
}

QList<Store> ReportsSelectStoreWidget::shownStores() const
{
    const auto &data = m_cubit->state().itemList.data;
    return data ? data->items : QList<Store> {};
}
