/*
 * Makes the list's first filter from the known carriers, derives changed copies of it and
 * translates it into a search request. A filter is not altered in place: copyWith() returns a new
 * one. The chosen carriers and the method groups under them are two separate lists in one value,
 * and the request joins them again by the carrier's uid.
 */
#include "features/deliveries/search/deliveries_search_filter.h"

#include "data/support/enums/enum_traits.h"
#include "features/shared/device_context.h"

QDebug operator<<(QDebug debug, DeliveryStateENUM value)
{
    QDebugStateSaver saver(debug);
    debug.noquote() << enumName(value);
    return debug;
}

DeliveriesSearchFilter DeliveriesSearchFilter::initial(
    const QList<DeliveryProviderWithMethod> &providers)
{
    // The input has one entry for each pair of carrier and method, so a carrier can appear several
    // times. Entries c1/m1, c1/m2 and c2/m3 give the carriers c1 and c2, with the groups c1: m1,
    // m2 and c2: m3, in order of first appearance.
    QList<QString> providerUids;
    for (const auto &entry : providers) {
        if (!providerUids.contains(entry.provider.deliveryProviderUid))
            providerUids << entry.provider.deliveryProviderUid;
    }
    QList<ListFilterValue<QString>> groups;
    for (const QString &providerUid : providerUids) {
        QList<QString> methods;
        for (const auto &entry : providers) {
            if (entry.provider.deliveryProviderUid == providerUid
                && !methods.contains(entry.method.deliveryProviderMethodUid))
                methods << entry.method.deliveryProviderMethodUid;
        }
        // The carrier's uid is the group's key; copyWith() and methodUidsOf() find the group by
        // it.
        groups << ListFilterValue<QString> { methods, true, std::nullopt, providerUid };
    }
    DeliveriesSearchFilter f;
    // Shown but without a range, so the first request has no date limits.
    f.deliveryDateRange = NullableFilterValue<DateRange>::of(std::nullopt, true);
    f.deliveryStates = { { DeliveryStateENUM::notDelivered, DeliveryStateENUM::new_ }, true };
    f.storeUids = { { shared_device::store().storeUid }, true };
    f.deliveryProviderUids = { providerUids, true, groups };
    f.orderOrderStates = { { OrderOrderStateENUM::complete, OrderOrderStateENUM::parked }, true };
    f.onlyPaidOrders = { false, false };
    return f;
}

DeliveriesSearchFilter DeliveriesSearchFilter::copyWith(Changes c) const
{
    DeliveriesSearchFilter next = *this;
    next.deliveryDateRange = deliveryDateRange.copyWith(std::move(c.deliveryDateRange));
    next.deliveryStates = deliveryStates.copyWith(std::move(c.deliveryStates));
    next.storeUids = storeUids.copyWith(std::move(c.storeUids));
    next.orderOrderStates = orderOrderStates.copyWith(std::move(c.orderOrderStates));
    next.onlyPaidOrders = onlyPaidOrders.copyWith(c.onlyPaidOrders);
    // Edited on a copy, as this filter stays unchanged. Only the group with the given key gets the
    // new methods; if no key matches, all groups stay as they were.
    auto children = deliveryProviderUids.children;
    if (c.deliveryProviderMethodUids && children) {
        for (auto &group : *children) {
            if (group.key == c.deliveryProviderMethodUids->first)
                group = group.copyWith(c.deliveryProviderMethodUids->second);
        }
    }
    // The groups are passed along even when only the carriers change, so a change of carriers does
    // not lose the chosen methods.
    next.deliveryProviderUids
        = deliveryProviderUids.copyWith(std::move(c.deliveryProviderUids), std::move(children));
    return next;
}

bool DeliveriesSearchFilter::isDeliveryProviderActive(const QString &providerUid) const
{
    return deliveryProviderUids.hasValue(providerUid);
}

bool DeliveriesSearchFilter::isDeliveryProviderMethodActive(const QString &methodUid) const
{
    return deliveryProviderUids.hasChildValue(methodUid);
}

bool DeliveriesSearchFilter::isDeliveryStateActive(DeliveryStateENUM state) const
{
    return deliveryStates.hasValue(state);
}

bool DeliveriesSearchFilter::isOrderOrderStateActive(OrderOrderStateENUM state) const
{
    return orderOrderStates.hasValue(state);
}

bool DeliveriesSearchFilter::isStoreActive(const QString &storeUid) const
{
    return storeUids.hasValue(storeUid);
}

QList<QString> DeliveriesSearchFilter::methodUidsOf(const QString &providerUid) const
{
    const auto group = deliveryProviderUids.childValue(providerUid);
    return group ? group->value : QList<QString> {};
}

OrderDeliverySearchRequest DeliveriesSearchFilter::toDeliverySearchRequest(
    std::optional<QString> query) const
{
    OrderDeliverySearchRequest request;
    if (const auto &range = deliveryDateRange.value.value) {
        request.fromDateTime = range->start;
        request.toDateTime = range->end;
    }
    request.deliveryStates = deliveryStates.value;
    request.storeUids = storeUids.value;
    // Walks the chosen carriers, not the groups. A chosen carrier whose methods are all off is
    // still sent, with an empty method list: carriers c1 with groups c1: none and c2: m3 give one
    // entry, c1 without methods.
    for (const QString &providerUid : deliveryProviderUids.value)
        request.deliveryProviders << DeliveryProviderSearchRequest { providerUid,
            methodUidsOf(providerUid) };
    request.query = std::move(query);
    request.orderOrderStates = orderOrderStates.value;
    // With the switch off, the settle states are left untouched, so the request does not ask for
    // unpaid orders in particular.
    if (onlyPaidOrders.value)
        request.orderSettleStates = QList { OrderSettleStateENUM::complete };
    return request;
}
