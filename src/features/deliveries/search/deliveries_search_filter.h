#pragma once
// The filter of the deliveries list and the search request it makes.
//
// The carrier filter has two levels: its own value is the chosen carriers,
// its children one group per carrier (keyed by the carrier's uid) holding
// that carrier's chosen methods. A carrier taken off keeps its methods, so
// choosing it again brings back the same methods; only chosen carriers are
// sent. The count on the Filter button counts the chosen methods of every
// group, also of carriers taken off.

#include "data/models/deliveries/delivery_provider_model.h"
#include "data/models/deliveries/delivery_search_model.h"
#include "data/support/dates/date_range.h"
#include "data/support/search/base_filter.h"

#include <QDebug>
#include <QList>
#include <QPair>
#include <QString>

#include <optional>

QDebug operator<<(QDebug debug, DeliveryStateENUM value);
QDebug operator<<(QDebug debug, OrderOrderStateENUM value);
QDebug operator<<(QDebug debug, const DateRange &range);

struct DeliveriesSearchFilter : BaseFilter {
    NullableFilterValue<DateRange> deliveryDateRange = {};
    ListFilterValue<DeliveryStateENUM> deliveryStates = {};
    ListFilterValue<QString> storeUids = {};
    ListFilterValue<QString> deliveryProviderUids = {};
    ListFilterValue<OrderOrderStateENUM> orderOrderStates = {};
    BoolFilterValue onlyPaidOrders = {};

    QList<FilterEntry> filterValues() const override
    {
        return { deliveryDateRange, deliveryStates, storeUids, deliveryProviderUids,
            orderOrderStates, onlyPaidOrders };
    }
    bool operator==(const DeliveriesSearchFilter &) const = default;

    // Not yet delivered and new deliveries of complete and parked orders
    // of the device's store, by every carrier with every method; the paid
    // switch is hidden.
    static DeliveriesSearchFilter initial(const QList<DeliveryProviderWithMethod> &providers);

    struct Changes {
        std::optional<Wrapped<DateRange>> deliveryDateRange = {};
        // One carrier's methods, replacing that group's.
        std::optional<QPair<QString, QList<QString>>> deliveryProviderMethodUids = {};
        std::optional<QList<QString>> deliveryProviderUids = {};
        std::optional<QList<DeliveryStateENUM>> deliveryStates = {};
        std::optional<bool> onlyPaidOrders = {};
        std::optional<QList<OrderOrderStateENUM>> orderOrderStates = {};
        std::optional<QList<QString>> storeUids = {};
    };
    DeliveriesSearchFilter copyWith(Changes changes) const;

    bool isDeliveryProviderActive(const QString &providerUid) const;
    // Under whichever carrier.
    bool isDeliveryProviderMethodActive(const QString &methodUid) const;
    bool isDeliveryStateActive(DeliveryStateENUM state) const;
    bool isOrderOrderStateActive(OrderOrderStateENUM state) const;
    bool isStoreActive(const QString &storeUid) const;
    // A carrier's chosen methods (empty without a group).
    QList<QString> methodUidsOf(const QString &providerUid) const;

    OrderDeliverySearchRequest toDeliverySearchRequest(std::optional<QString> query) const;
};
