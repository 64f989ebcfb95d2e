#include "features/reports/reports_select_store_widget.h"

#include "api/all_pages.h"
#include "data/repository/store_repository.h"
#include "data/support/session/user_manager.h"
#include "features/paging/list_search_page_layout.h"
#include "features/shared/stores/store_selection.h"
#include "l10n/localizations.h"

#include <QPointer>
#include <QVBoxLayout>

#include <algorithm>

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

ReportStorePaginationCubit::ReportStorePaginationCubit(
    StoreRepository &repository, std::optional<TenantUser> tenantUser, QObject *parent)
    : StorePaginationCubit(repository, parent)
    , m_tenantUser(std::move(tenantUser))
{
}

// Dropping the unreadable stores from the backend's pages left pages short
// while the pager counted the backend's pages: the whole list is read when
// the first page is asked for, and the pages and their count are the
// readable stores'.
QCoro::Task<StoreListResponse> ReportStorePaginationCubit::fetchQuery(
    int pageNumber, std::optional<QString> query)
{
    const auto alive = lifeGuard();
    if (pageNumber <= 1 || !m_readable) {
        // Each page is asked for after the previous answer, when this list
        // may have gone.
        auto readPage = [self = QPointer<ReportStorePaginationCubit>(this), query](int page) {
            if (!self)
                throw AppException(QStringLiteral("The store list was closed"));
            return self->StorePaginationCubit::fetchQuery(page, query);
        };
        auto keyOf = [](const Store &store) { return store.storeUid; };
        auto all = co_await coreapi::readAllPages<StoreListResponse>(readPage, keyOf);
        if (!alive)
            co_return StoreListResponse {};
        all.items.removeIf([this](const Store &store) {
            return !mayReadStoreReports(m_tenantUser, store.storeUid);
        });
        m_readable = std::move(all.items);
    }
    const int size = std::max(1, state().pageSize);
    const int page = std::max(1, pageNumber);
    StoreListResponse answer;
    answer.items = m_readable->mid(qsizetype(page - 1) * size, size);
    answer.paging = { int(m_readable->size()), size, page };
    co_return answer;
}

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
