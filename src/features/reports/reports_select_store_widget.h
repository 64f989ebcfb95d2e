#pragma once
// The first page of a report that works per store: the stores of the
// device's store organisation as a page-numbered list, narrowed to those
// the signed-in user's back-office or administrator role reaches; choosing
// one hands it to the report.

#include "data/models/parties/store_model.h"
#include "data/models/parties/tenant_user_model.h"
#include "features/shared/stores/store_selection.h"

#include <QWidget>

#include <functional>
#include <optional>

class ListSearchPageLayoutWidget;
class StoreRepository;

// Whether the user's roles let them read that store's reports, as the
// backend decides it: a tenant administrator every store, anyone else the
// stores where they are administrator or back office.
bool mayReadStoreReports(const std::optional<TenantUser> &tenantUser, const QString &storeUid);

// The organisation's stores the user may read the reports of, a page at a
// time: the pages and their count are those of the readable stores.
class ReportStorePaginationCubit : public StorePaginationCubit {
public:
    ReportStorePaginationCubit(
        StoreRepository &repository, std::optional<TenantUser> tenantUser, QObject *parent);

protected:
    QCoro::Task<StoreListResponse> fetchQuery(
        int pageNumber, std::optional<QString> query) override;

private:
    std::optional<TenantUser> m_tenantUser;
    std::optional<QList<Store>> m_readable;
};

class ReportsSelectStoreWidget : public QWidget {
    Q_OBJECT
public:
    ReportsSelectStoreWidget(StoreRepository &repository, std::optional<TenantUser> tenantUser,
        std::function<void(const Store &)> onStoreSelected, QWidget *parent = nullptr);

    ReportStorePaginationCubit *cubit() const { return m_cubit; }
    ListSearchPageLayoutWidget *list() const { return m_list; }
    // The stores of the current page the user may choose, in page order.
    QList<Store> shownStores() const;

private:
    ReportStorePaginationCubit *m_cubit = nullptr;
    ListSearchPageLayoutWidget *m_list = nullptr;
};
