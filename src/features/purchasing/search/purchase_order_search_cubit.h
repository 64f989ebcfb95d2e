#pragma once
// The state holder of every purchase-order list: the tenant search of the
// filter's orders, 20 a page, newest first ("createdAt" descending), and the
// filter dialog's changes, each of which searches again after the filter
// pause (an equal filter changes nothing).

#include "data/models/purchasing/purchase_order_model.h"
#include "data/support/search/infinite_pagination_search_cubit.h"
#include "features/purchasing/search/purchase_order_search_filter.h"

class PurchaseRepository;

class PurchaseOrderInfinitePaginationSearchCubit final
    : public InfinitePaginationSearchCubit<PurchaseOrder, PurchaseOrderListResponse,
          PurchaseOrderSearchFilter> {
    Q_OBJECT
public:
    static constexpr int kPageSize = 20;
    static inline const QString kSortKey = QStringLiteral("createdAt");

    PurchaseOrderInfinitePaginationSearchCubit(
        PurchaseOrderSearchFilter filter, PurchaseRepository &purchases, QObject *parent = nullptr);

    PurchaseRepository &purchases() const { return m_purchases; }

    // One criterion each; none clears it.
    void onProductChanged(std::optional<Product> product);
    void onSupplierChanged(std::optional<Supplier> supplier);
    void onCreatedAtChanged(std::optional<DateRange> range);
    void onHasConfirmedReceivementsChanged(std::optional<bool> value);
    void onStoreFilterChanged(QList<QString> storeUids);
    void onStatusFilterChanged(QList<PurchaseOrderStatusENUM> statuses);
    // Present: every copy goes; absent: appended at the end.
    void onToggleStoreFilter(const QString &storeUid);
    void onStatusFilterToggled(PurchaseOrderStatusENUM status);

protected:
    QCoro::Task<PurchaseOrderListResponse> fetchQuery(
        int pageNumber, std::optional<QString> query) override;

private:
    PurchaseRepository &m_purchases;
};
