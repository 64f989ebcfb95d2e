#pragma once
// The organisation's internal purchase orders, newest first, 20 a page,
// filtered by creation date, receiving and sending store and status. The
// list starts on the five open statuses, so complete and cancelled orders
// show only once the user ticks them.
//
//   auto cubit = std::make_unique<InternalPurchaseOrdersCubit>(repository, organizationUid);
//   cubit->onStatusFilterToggled(InternalPurchaseOrderStatusENUM::complete);

#include "data/models/purchasing/internal_purchase_order_model.h"
#include "data/support/dates/date_range.h"
#include "data/support/enums/catalogue_client_enums.h"
#include "data/support/search/base_filter.h"
#include "data/support/search/infinite_pagination_search_cubit.h"

#include <QDebug>
#include <QList>
#include <QString>

#include <optional>

class InternalPurchaseRepository;

QDebug operator<<(QDebug debug, InternalPurchaseOrderStatusENUM value);
QDebug operator<<(QDebug debug, const DateRange &range);

struct InternalPurchaseOrderFilter : BaseFilter {
    NullableFilterValue<DateRange> dateCreatedRange = {};
    NullableFilterValue<QString> receivingStoreUid = {};
    NullableFilterValue<QString> sendingStoreUid = {};
    ListFilterValue<InternalPurchaseOrderStatusENUM> statusFilter = {};

    QList<FilterEntry> filterValues() const override
    {
        return { dateCreatedRange, receivingStoreUid, sendingStoreUid, statusFilter };
    }
    bool operator==(const InternalPurchaseOrderFilter &) const = default;

    struct Changes {
        std::optional<Wrapped<DateRange>> dateCreatedRange = {};
        std::optional<Wrapped<QString>> receivingStoreUid = {};
        std::optional<Wrapped<QString>> sendingStoreUid = {};
        std::optional<QList<InternalPurchaseOrderStatusENUM>> statusFilter = {};
    };
    InternalPurchaseOrderFilter copyWith(Changes changes) const;

    bool isStatusFilterActive(InternalPurchaseOrderStatusENUM status) const
    {
        return statusFilter.value.contains(status);
    }

    // No range, no stores, the five open statuses; every value shown.
    static InternalPurchaseOrderFilter initial();
};

// What one page asks of the backend. A store filter holding the empty text
// is no filter; an empty status list asks for every status.
struct InternalPurchaseOrderListQuery {
    std::optional<QDateTime> fromDate;
    std::optional<QList<InternalPurchaseOrderStatusENUM>> statuses;
    std::optional<QDateTime> toDate;
    std::optional<QString> receivingStoreUid;
    std::optional<QString> sendingStoreUid;

    static InternalPurchaseOrderListQuery of(const InternalPurchaseOrderFilter &filter);
};

class InternalPurchaseOrdersCubit final
    : public InfinitePaginationSearchCubit<InternalPurchaseOrder, InternalPurchaseOrderListResponse,
          InternalPurchaseOrderFilter> {
    Q_OBJECT
public:
    static inline const QString kSortKey = QStringLiteral("createdAt");

    InternalPurchaseOrdersCubit(
        InternalPurchaseRepository &repository, QString organizationUid, QObject *parent = nullptr);

    // Present: removed; absent: appended at the end.
    void onStatusFilterToggled(InternalPurchaseOrderStatusENUM status);
    void onDateCreatedRangeChanged(std::optional<DateRange> range);
    void onReceivingStoreChanged(std::optional<QString> storeUid);
    void onSendingStoreChanged(std::optional<QString> storeUid);

protected:
    QCoro::Task<InternalPurchaseOrderListResponse> fetchQuery(
        int pageNumber, std::optional<QString> query) override;

private:
    InternalPurchaseRepository &m_repository;
    QString m_organizationUid;
};
