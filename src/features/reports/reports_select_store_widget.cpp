#include "features/reports/reports_select_store_widget.h"

#include "data/repository/store_repository.h"
#include "data/support/session/user_manager.h"
#include "features/paging/list_search_page_layout.h"
#include "features/shared/stores/store_selection.h"
#include "l10n/localizations.h"

#include <QVBoxLayout>

bool mayReadStoreReports(const std::optional<TenantUser> &tenantUser, const QString &storeUid)
{
    if (!tenantUser)
        return false;
    if (tenantUser->tenantRole == TenantRoleENUM::admin)
        return true;
    for (const TenantUserStoreAccess &access : tenantUser->storeAccess) {
        if (access.storeUid == storeUid
            && (access.storeRole == StoreRoleENUM::admin
                || access.storeRole == StoreRoleENUM::backoffice))
            return true;
    }
    return false;
}

// The organisation's stores, a page at a time, without those the user's
// roles do not reach (the backend would refuse their reports).
class ReportStorePaginationCubit : public StorePaginationCubit {
public:
    ReportStorePaginationCubit(
        StoreRepository &repository, std::optional<TenantUser> tenantUser, QObject *parent)
        : StorePaginationCubit(repository, parent)
        , m_tenantUser(std::move(tenantUser))
    {
    }

protected:
    QCoro::Task<StoreListResponse> fetchQuery(
        int pageNumber, std::optional<QString> query) override
    {
        // The holder may be gone when the page arrives: nothing of it is
        // read after the await.
        const std::optional<TenantUser> user = m_tenantUser;
        StoreListResponse page = co_await StorePaginationCubit::fetchQuery(pageNumber, query);
        page.items.removeIf(
            [&user](const Store &store) { return !mayReadStoreReports(user, store.storeUid); });
        co_return page;
    }

private:
    std::optional<TenantUser> m_tenantUser;
};

ReportsSelectStoreWidget::ReportsSelectStoreWidget(StoreRepository &repository,
    std::optional<TenantUser> tenantUser, std::function<void(const Store &)> onStoreSelected,
    QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("reportsSelectStore"));
    m_cubit = new ReportStorePaginationCubit(repository, std::move(tenantUser), this);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    ListSearchPageLayoutArgs args;
    args.autofocusFirstRow = true;
    args.header = new GlobalTableHeaderWidget(
        { { .flex = 1, .child = new GlobalTableHeaderTextWidget(t().store()) } });
    ReportStorePaginationCubit *cubit = m_cubit;
    m_list = makeListSearchPageLayout(
        m_cubit, std::move(args),
        [](const Store &store) {
            return QList<GlobalTableCell> { { .flex = 1,
                .child = new GlobalCellTextWidget(store.name) } };
        },
        [cubit, onStoreSelected](int row) {
            const auto &data = cubit->state().itemList.data;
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
