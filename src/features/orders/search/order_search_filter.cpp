/*
 * Makes the starting filter of each kind of order list and turns a filter plus a search text into
 * the tenant order search request. A preset starts from a blank filter, fills in its conditions
 * and marks the entries the user may change. copyWith then gives changed copies, and
 * toOrderTenantSearch reads the values without looking at the show flags. No method here alters an
 * existing filter, so an earlier filter can still be compared with a later one. The stream
 * operators print the enums and models that the entries hold.
 */
#include "features/orders/search/order_search_filter.h"

#include "data/support/enums/enum_traits.h"
#include "features/shared/device_context.h"

namespace {

// Copies of a QDebug write to one shared stream, so noquote would stay on for the caller's later
// output; the saver puts the caller's settings back on return.
template <class E> QDebug namedEnum(QDebug debug, E value)
{
    QDebugStateSaver saver(debug);
    debug.noquote() << enumName(value);
    return debug;
}

// The value comes first in a filter entry and the show flag second. The list is taken by copy and
// moved in, so a preset can pass its const store list as well as a temporary.
template <class T> ListFilterValue<T> shown(QList<T> value = {})
{
    return { std::move(value), true };
}
template <class T> ListFilterValue<T> hidden(QList<T> value = {})
{
    return { std::move(value), false };
}

// Every entry hidden and empty, as the presets start.
OrderSearchFilter blank()
{
    return OrderSearchFilter {};
}

} // namespace

QDebug operator<<(QDebug debug, OrderOrderStateENUM value)
{
    return namedEnum(debug, value);
}
QDebug operator<<(QDebug debug, OrderSettleStateENUM value)
{
    return namedEnum(debug, value);
}
QDebug operator<<(QDebug debug, OrderDeliveryStateENUM value)
{
    return namedEnum(debug, value);
}
QDebug operator<<(QDebug debug, OrderStatusENUM value)
{
    return namedEnum(debug, value);
}
QDebug operator<<(QDebug debug, OrderTypeENUM value)
{
    return namedEnum(debug, value);
}
QDebug operator<<(QDebug debug, HandlingStateENUM value)
{
    return namedEnum(debug, value);
}
QDebug operator<<(QDebug debug, SalesReservationTypeENUM value)
{
    return namedEnum(debug, value);
}
// Prints Product("p1") for the uid p1: nospace joins the parts, and the uid keeps the quotes Qt
// puts around a QString.
QDebug operator<<(QDebug debug, const Product &product)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "Product(" << product.productUid << ')';
    return debug;
}
QDebug operator<<(QDebug debug, const Handling &handling)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "Handling(" << handling.handlingUid << ')';
    return debug;
}

// Starts from a full copy, so entries outside Changes, such as deliverFromStoreUids, handlings and
// isCustomerOrder, carry over untouched. An entry added to Changes needs its own line here to take
// effect.
OrderSearchFilter OrderSearchFilter::copyWith(Changes c) const
{
    OrderSearchFilter next = *this;
    next.storeUids = storeUids.copyWith(std::move(c.storeUids));
    next.orderStates = orderStates.copyWith(std::move(c.orderStates));
    next.settleStates = settleStates.copyWith(std::move(c.settleStates));
    next.deliveryStates = deliveryStates.copyWith(std::move(c.deliveryStates));
    next.handlingStates = handlingStates.copyWith(std::move(c.handlingStates));
    next.orderTypes = orderTypes.copyWith(std::move(c.orderTypes));
    next.products = products.copyWith(std::move(c.products));
    // A period has two layers: an empty outer optional means no change, while a Wrapped without a
    // range clears the period. A plain optional could not tell the two apart.
    next.createdAt = createdAt.copyWith(std::move(c.createdAt));
    next.settledAt = settledAt.copyWith(std::move(c.settledAt));
    next.tenantUserUids = tenantUserUids.copyWith(std::move(c.tenantUserUids));
    next.onlyShowUnpaidOrders = onlyShowUnpaidOrders.copyWith(c.onlyShowUnpaidOrders);
    next.onlyShowCanceledOrders = onlyShowCanceledOrders.copyWith(c.onlyShowCanceledOrders);
    next.onlyShowUnconfirmedPurchaseOrders
        = onlyShowUnconfirmedPurchaseOrders.copyWith(c.onlyShowUnconfirmedPurchaseOrders);
    return next;
}

bool OrderSearchFilter::isSingleTenantUserUidActive(const QString &tenantUserUid) const
{
    // The size test must come first, as first() needs a list that is not empty. For seller a, the
    // list {a} gives true, while {a, b} and {} give false.
    return tenantUserUids.value.size() == 1 && tenantUserUids.value.first() == tenantUserUid;
}

OrderTenantSearch OrderSearchFilter::toOrderTenantSearch(const QString &query) const
{
    OrderTenantSearch s;
    s.customerUid = customerUid.value.value;
    s.storeUids = storeUids.value;
    // The organization is no part of the filter: it is read from the device's store at each call.
    s.organizationUids = QList<QString> { shared_device::store().organizationUid };
    // Both ends are set together or not at all; without a range they stay as in a fresh request.
    if (const auto &range = createdAt.value.value) {
        s.createdAtFrom = range->start;
        s.createdAtTo = range->end;
    }
    if (const auto &range = settledAt.value.value) {
        s.settledAtFrom = range->start;
        s.settledAtTo = range->end;
    }
    s.tenantUserUids = tenantUserUids.value;
    // With the unpaid switch on, a customerOrders filter sends the status unpaid and none of its
    // three order states or two delivery states. Stores, periods, order types and handling states
    // still narrow the search.
    if (onlyShowCanceledOrders.value) {
        s.orderStatuses = QList { OrderStatusENUM::canceled };
    } else if (onlyShowUnpaidOrders.value) {
        s.orderStatuses = QList { OrderStatusENUM::unpaid };
    } else {
        s.orderStatuses = orderStatuses.value;
        s.orderStates = orderStates.value;
        s.settleStates = settleStates.value;
        s.deliveryStates = deliveryStates.value;
    }
    s.orderTypes = orderTypes.value;
    s.orderHandlingStates = handlingStates.value;
    // The filter keeps whole handlings, but the request takes their uids alone, in the same order;
    // the products below are treated alike.
    QList<QString> handlingUids;
    for (const Handling &h : handlings.value)
        handlingUids << h.handlingUid;
    s.orderHandlingUids = handlingUids;
    s.deliverFromStoreUids = deliverFromStoreUids.value;
    s.query = query;
    s.reservationTypes = onlyShowUnconfirmedPurchaseOrders.value
        ? QList { SalesReservationTypeENUM::purchaseorder }
        : reservationTypes.value;
    QList<QString> productUids;
    for (const Product &p : products.value)
        productUids << p.productUid;
    s.productUids = productUids;
    s.isCustomerOrder = isCustomerOrder.value;
    s.hasReservedLines = hasReservedLines.value.value;
    return s;
}

// Complete sales, with state and type fixed. Entries given just a show flag keep their blank
// value, so they narrow nothing the preset did not already narrow until the user changes them.
OrderSearchFilter OrderSearchFilter::settledOrders(const QList<QString> &stores)
{
    OrderSearchFilter f = blank();
    f.storeUids = shown(stores);
    f.orderStates = hidden(QList { OrderOrderStateENUM::complete });
    f.orderTypes = hidden(QList { OrderTypeENUM::order });
    f.customerUid.show = true;
    f.products.show = true;
    f.createdAt.show = true;
    f.settledAt.show = true;
    f.tenantUserUids.show = true;
    f.onlyShowUnpaidOrders.show = true;
    f.onlyShowCanceledOrders.show = true;
    return f;
}

// State and type are shown here, so the user may widen the list beyond confirmed orders.
OrderSearchFilter OrderSearchFilter::confirmedOrders(const QList<QString> &stores)
{
    OrderSearchFilter f = blank();
    f.storeUids = shown(stores);
    f.orderStates = shown(QList { OrderOrderStateENUM::confirmed });
    f.orderTypes = shown(QList { OrderTypeENUM::order });
    f.products.show = true;
    f.createdAt.show = true;
    f.tenantUserUids.show = true;
    return f;
}

// Built on confirmedOrders, so a change to that preset reaches this one too; the state list is the
// one difference.
OrderSearchFilter OrderSearchFilter::parkedOrders(const QList<QString> &stores)
{
    OrderSearchFilter f = confirmedOrders(stores);
    f.orderStates = shown(QList { OrderOrderStateENUM::parked });
    return f;
}

// The given stores are those that deliver. The stores where the order was created start empty and
// are left to the user.
OrderSearchFilter OrderSearchFilter::soldNotDelivered(const QList<QString> &stores)
{
    OrderSearchFilter f = blank();
    f.storeUids.show = true;
    f.deliverFromStoreUids = shown(stores);
    f.settleStates = hidden(QList { OrderSettleStateENUM::complete });
    f.deliveryStates
        = hidden(QList { OrderDeliveryStateENUM::notStarted, OrderDeliveryStateENUM::inProgress });
    f.orderTypes = hidden(QList { OrderTypeENUM::order });
    f.products.show = true;
    f.createdAt.show = true;
    f.settledAt.show = true;
    f.tenantUserUids.show = true;
    return f;
}

// Handling states start at the two unfinished ones, while order, payment and delivery states are
// offered with nothing picked.
OrderSearchFilter OrderSearchFilter::orderHandlings(
    const QList<QString> &stores, const QList<Handling> &handlingList)
{
    OrderSearchFilter f = blank();
    f.deliverFromStoreUids = hidden(stores);
    f.orderStates.show = true;
    f.settleStates.show = true;
    f.deliveryStates.show = true;
    f.handlingStates
        = shown(QList { HandlingStateENUM::notStarted, HandlingStateENUM::inProgress });
    f.orderTypes = hidden(QList { OrderTypeENUM::order });
    f.products.show = true;
    f.handlings = hidden(handlingList);
    f.createdAt.show = true;
    f.settledAt.show = true;
    return f;
}

// The stores go into two entries: the user can change where the order was created, but the
// delivering stores stay as given.
OrderSearchFilter OrderSearchFilter::customerOrders(const QList<QString> &stores)
{
    OrderSearchFilter f = blank();
    f.storeUids = shown(stores);
    f.deliverFromStoreUids = hidden(stores);
    f.orderStates = shown(QList { OrderOrderStateENUM::complete, OrderOrderStateENUM::confirmed,
        OrderOrderStateENUM::parked });
    f.deliveryStates
        = shown(QList { OrderDeliveryStateENUM::notStarted, OrderDeliveryStateENUM::inProgress });
    f.orderTypes = hidden(QList { OrderTypeENUM::order });
    f.products.show = true;
    f.createdAt.show = true;
    f.settledAt.show = true;
    f.tenantUserUids.show = true;
    f.onlyShowUnpaidOrders.show = true;
    f.onlyShowCanceledOrders.show = true;
    f.onlyShowUnconfirmedPurchaseOrders.show = true;
    // Value true, show flag false: a fixed condition.
    f.isCustomerOrder = { true, false };
    return f;
}

// No entry is shown and no store is set, so the customer, states and types are the conditions.
OrderSearchFilter OrderSearchFilter::individualCustomer(const QString &customer)
{
    OrderSearchFilter f = blank();
    f.orderStates = hidden(QList { OrderOrderStateENUM::complete, OrderOrderStateENUM::parked,
        OrderOrderStateENUM::confirmed });
    f.orderTypes
        = hidden(QList { OrderTypeENUM::order, OrderTypeENUM::offer, OrderTypeENUM::payment });
    f.customerUid = NullableFilterValue<QString>::of(customer, false);
    return f;
}

// Every condition is fixed here, including the products and the demand for reserved lines.
OrderSearchFilter OrderSearchFilter::productReservations(
    const QList<QString> &stores, const QList<Product> &productList)
{
    OrderSearchFilter f = blank();
    f.deliverFromStoreUids = hidden(stores);
    f.orderStates = hidden(QList { OrderOrderStateENUM::parked, OrderOrderStateENUM::confirmed,
        OrderOrderStateENUM::complete });
    f.orderTypes = hidden(QList { OrderTypeENUM::order });
    f.products = hidden(productList);
    f.hasReservedLines = NullableFilterValue<bool>::of(true, false);
    return f;
}
