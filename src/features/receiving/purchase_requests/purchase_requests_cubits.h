#pragma once
// Purchase requests (sales-order lines waiting for goods to be bought),
// paged 20 at a time by product or by sales order, with the filter both
// lists share. No search text: the filter alone drives the query.
//
//   auto cubit = std::make_unique<PurchaseRequestsByOrderInfinitePaginationCubit>(purchases);
//   cubit->onOrderSelectionToggled(orderUid); // every loaded line of that order

#include "data/models/purchasing/purchase_request_model.h"
#include "data/support/search/base_filter.h"
#include "data/support/search/infinite_pagination_search_cubit.h"
// The filter prints its order states as the order search prints them.
#include "features/orders/search/order_search_filter.h"

#include <QList>
#include <QString>

class PurchaseRepository;

struct PurchaseRequestsFilter : BaseFilter {
    ListFilterValue<QString> organizationUids = {};
    ListFilterValue<QString> storeUids = {};
    ListFilterValue<QString> supplierUids = {};
    ListFilterValue<OrderOrderStateENUM> orderStates = {};

    QList<FilterEntry> filterValues() const override
    {
        return { organizationUids, storeUids, supplierUids, orderStates };
    }
    bool operator==(const PurchaseRequestsFilter &) const = default;

    // This device's organisation and store, every supplier, the parked,
    // confirmed and complete orders.
    static PurchaseRequestsFilter initial();
    struct Changes {
        std::optional<QList<OrderOrderStateENUM>> orderStates = {};
        std::optional<QList<QString>> storeUids = {};
        std::optional<QList<QString>> supplierUids = {};
    };
    // The organisation never changes.
    PurchaseRequestsFilter copyWith(Changes changes) const;
    ListPurchaseRequestsBody toListPurchaseRequestsBody() const;
};

// The filter operations both lists share.
template <class T, class R>
class PurchaseRequestsPaginationCubit
    : public InfinitePaginationSearchCubit<T, R, PurchaseRequestsFilter> {
public:
    static constexpr int kPageSize = 20;

    void onOrderStateFilterChanged(QList<OrderOrderStateENUM> states)
    {
        this->onFilterChanged(this->state().filter.copyWith({ .orderStates = std::move(states) }));
    }
    void onSupplierFilterChanged(QList<QString> uids)
    {
        this->onFilterChanged(this->state().filter.copyWith({ .supplierUids = std::move(uids) }));
    }
    void onStoreFilterChanged(QList<QString> uids)
    {
        this->onFilterChanged(this->state().filter.copyWith({ .storeUids = std::move(uids) }));
    }
    void onOrderStateFilterPressed(OrderOrderStateENUM state)
    {
        onOrderStateFilterChanged(toggled(this->state().filter.orderStates.value, state));
    }
    void onToggleSupplierFilter(const QString &uid)
    {
        onSupplierFilterChanged(toggled(this->state().filter.supplierUids.value, uid));
    }
    void onToggleStoreFilter(const QString &uid)
    {
        onStoreFilterChanged(toggled(this->state().filter.storeUids.value, uid));
    }

protected:
    PurchaseRequestsPaginationCubit(
        std::function<QString(const T &)> itemId, PurchaseRepository &purchases, QObject *parent)
        : InfinitePaginationSearchCubit<T, R, PurchaseRequestsFilter>(
            std::move(itemId), PurchaseRequestsFilter::initial(), QString(), std::nullopt, parent)
        , m_purchases(purchases)
    {
    }

    // Present: every copy goes; absent: appended at the end.
    template <class V> static QList<V> toggled(QList<V> list, const V &value)
    {
        if (list.contains(value))
            list.removeAll(value);
        else
            list << value;
        return list;
    }

    PurchaseRepository &m_purchases;
};

class PurchaseRequestsInfinitePaginationCubit final
    : public PurchaseRequestsPaginationCubit<PurchaseRequestProductExtended,
          PurchaseRequestProductExtendedListResponse> {
    Q_OBJECT
public:
    explicit PurchaseRequestsInfinitePaginationCubit(
        PurchaseRepository &purchases, QObject *parent = nullptr);
    PurchaseRepository &purchases() const { return m_purchases; }

protected:
    // The page, with the open purchase orders of its products looked up
    // once for the whole page (none when the page is empty).
    QCoro::Task<PurchaseRequestProductExtendedListResponse> fetchQuery(
        int pageNumber, std::optional<QString> query) override;
};

class PurchaseRequestsByOrderInfinitePaginationCubit final
    : public PurchaseRequestsPaginationCubit<PurchaseRequestOrderLine,
          PurchaseRequestOrderLineListResponse> {
    Q_OBJECT
public:
    explicit PurchaseRequestsByOrderInfinitePaginationCubit(
        PurchaseRepository &purchases, QObject *parent = nullptr);
    PurchaseRepository &purchases() const { return m_purchases; }

    // Marks every loaded line of the order, or unmarks them all when each
    // is marked already.
    void onOrderSelectionToggled(const QString &orderUid);
    // The marked lines, in list order.
    QList<PurchaseRequestOrderLine> selectedOrderLines() const;
    // The lines of the page, each order's by sort order then uid; the
    // total counts lines loaded, plus one while the backend has more
    // orders (it pages by order).
    static PurchaseRequestOrderLineListResponse linesOfPage(
        const PurchaseRequestOrdersListResponse &page, int linesLoadedBefore);

protected:
    QCoro::Task<PurchaseRequestOrderLineListResponse> fetchQuery(
        int pageNumber, std::optional<QString> query) override;
};
