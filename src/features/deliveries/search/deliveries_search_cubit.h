#pragma once
// The deliveries list's search: the filter's request, sorted by delivery
// date and always ascending, 20 per page; a delivery is known by its uid.
//
// Marks follow the delivery, not its old values: when a search brings a
// marked delivery back changed (a new date or method), the mark takes the
// new values, so a later bulk change never sends what the delivery was.

#include "data/models/deliveries/delivery_search_model.h"
#include "data/support/search/infinite_pagination_search_cubit.h"
#include "features/deliveries/search/deliveries_search_filter.h"

#include <QList>
#include <QString>

class DeliveryRepository;
struct DeliveryDataUpdate;

class DeliveriesInfinitePaginationSearchCubit final
    : public InfinitePaginationSearchCubit<OrderDeliverySearchResponse,
          OrderDeliverySearchListResponse, DeliveriesSearchFilter> {
    Q_OBJECT
public:
    static inline const QString kSortField = QStringLiteral("deliveryDate");

    DeliveriesInfinitePaginationSearchCubit(QList<DeliveryProviderWithMethod> providers,
        DeliveryRepository &deliveries, QObject *parent = nullptr);
    // Answers every search with these, asking the backend nothing: for previews.
    DeliveriesInfinitePaginationSearchCubit(QList<DeliveryProviderWithMethod> providers,
        DeliveryRepository &deliveries, QList<OrderDeliverySearchResponse> shown,
        QObject *parent = nullptr);

    const QList<DeliveryProviderWithMethod> &deliveryProvidersWithMethod() const
    {
        return m_providers;
    }

    void onDeliveryProviderFilterToggled(const QString &providerUid);
    // The carrier's own choice does not change.
    void onDeliveryProviderMethodFilterToggled(const QString &methodUid);
    void onOnlyPaidOrdersFilterToggled();
    void onOrderOrderStateFilterToggled(OrderOrderStateENUM state);
    void onDeliveryStateFilterToggled(DeliveryStateENUM state);
    void onStoreFilterToggled(const QString &storeUid);
    void onStoreFilterChanged(QList<QString> storeUids);
    void onDeliveryDateRangeChanged(std::optional<DateRange> range);

    // The marked deliveries in marking order.
    QList<QString> mapSelectedItemsToDeliveryUids() const;
    QList<DeliveryDataUpdate> mapSelectedItemsToDeliveryDataUpdate() const;

protected:
    QCoro::Task<OrderDeliverySearchListResponse> fetchQuery(
        int pageNumber, std::optional<QString> query) override;

private:
    QString providerUidOfMethod(const QString &methodUid) const;
    // Marked deliveries that the page holds in a newer form take that form.
    void followMarkedDeliveries(const QList<OrderDeliverySearchResponse> &loadedItems);

    QList<DeliveryProviderWithMethod> m_providers;
    DeliveryRepository &m_deliveries;
    std::optional<QList<OrderDeliverySearchResponse>> m_shown;
};
