#pragma once
// The filter of every order list, its presets by place of use, and the
// tenant order search request it makes with a text.
//
//   auto filter = OrderSearchFilter::confirmedOrders({ storeUid });
//   filter = filter.copyWith({ .orderStates = QList { OrderOrderStateENUM::open } });
//   OrderTenantSearch body = filter.toOrderTenantSearch(text);
//
// A hidden entry is a fixed condition of its preset: it is sent like a
// shown one, but the filter dialog offers no section for it and it does not
// count on the Filter button.

#include "data/models/orders/handling_model.h"
#include "data/models/orders/order_model.h"
#include "data/models/orders/order_search_model.h"
#include "data/models/products/product_model.h"
#include "data/support/dates/date_range.h"
#include "data/support/search/base_filter.h"

#include <QDebug>
#include <QList>
#include <QString>

#include <optional>

QDebug operator<<(QDebug debug, OrderOrderStateENUM value);
QDebug operator<<(QDebug debug, OrderSettleStateENUM value);
QDebug operator<<(QDebug debug, OrderDeliveryStateENUM value);
QDebug operator<<(QDebug debug, OrderStatusENUM value);
QDebug operator<<(QDebug debug, OrderTypeENUM value);
QDebug operator<<(QDebug debug, HandlingStateENUM value);
QDebug operator<<(QDebug debug, SalesReservationTypeENUM value);
QDebug operator<<(QDebug debug, const Product &product);
QDebug operator<<(QDebug debug, const Handling &handling);
// Defined with the notification search, the first filter with a period.
QDebug operator<<(QDebug debug, const DateRange &range);

struct OrderSearchFilter : BaseFilter {
    ListFilterValue<QString> storeUids = {};
    ListFilterValue<QString> deliverFromStoreUids = {};
    ListFilterValue<OrderStatusENUM> orderStatuses = {};
    ListFilterValue<OrderOrderStateENUM> orderStates = {};
    ListFilterValue<OrderSettleStateENUM> settleStates = {};
    ListFilterValue<OrderDeliveryStateENUM> deliveryStates = {};
    ListFilterValue<HandlingStateENUM> handlingStates = {};
    ListFilterValue<OrderTypeENUM> orderTypes = {};
    NullableFilterValue<QString> customerUid = {};
    ListFilterValue<Product> products = {};
    ListFilterValue<Handling> handlings = {};
    NullableFilterValue<DateRange> createdAt = {};
    NullableFilterValue<DateRange> settledAt = {};
    ListFilterValue<QString> tenantUserUids = {};
    BoolFilterValue onlyShowUnpaidOrders = {};
    BoolFilterValue onlyShowCanceledOrders = {};
    BoolFilterValue onlyShowUnconfirmedPurchaseOrders = {};
    ListFilterValue<SalesReservationTypeENUM> reservationTypes = {};
    BoolFilterValue isCustomerOrder = {};
    NullableFilterValue<bool> hasReservedLines = {};

    QList<FilterEntry> filterValues() const override
    {
        return { storeUids, deliverFromStoreUids, orderStatuses, orderStates, settleStates,
            deliveryStates, handlingStates, orderTypes, customerUid, products, handlings, createdAt,
            settledAt, tenantUserUids, onlyShowUnpaidOrders, onlyShowCanceledOrders,
            onlyShowUnconfirmedPurchaseOrders, reservationTypes, isCustomerOrder,
            hasReservedLines };
    }
    bool operator==(const OrderSearchFilter &) const = default;

    // What the filter dialog may change; each entry keeps its show flag.
    // The other seven entries belong to the preset alone.
    struct Changes {
        std::optional<QList<QString>> storeUids = {};
        std::optional<QList<OrderOrderStateENUM>> orderStates = {};
        std::optional<QList<OrderSettleStateENUM>> settleStates = {};
        std::optional<QList<OrderDeliveryStateENUM>> deliveryStates = {};
        std::optional<QList<HandlingStateENUM>> handlingStates = {};
        std::optional<QList<OrderTypeENUM>> orderTypes = {};
        std::optional<QList<Product>> products = {};
        std::optional<Wrapped<DateRange>> createdAt = {};
        std::optional<Wrapped<DateRange>> settledAt = {};
        std::optional<QList<QString>> tenantUserUids = {};
        std::optional<bool> onlyShowUnpaidOrders = {};
        std::optional<bool> onlyShowCanceledOrders = {};
        std::optional<bool> onlyShowUnconfirmedPurchaseOrders = {};
    };
    OrderSearchFilter copyWith(Changes changes) const;

    // Exactly one seller, and it is this one ("Only show mine").
    bool isSingleTenantUserUidActive(const QString &tenantUserUid) const;

    // The backend's order search body for one text. The unpaid and
    // canceled switches replace the status and state lists (canceled wins);
    // the unconfirmed switch replaces the reservation types. Never carries
    // an order number: only the exact lookup sends one.
    OrderTenantSearch toOrderTenantSearch(const QString &query) const;

    // The presets, one per place of use.
    static OrderSearchFilter settledOrders(const QList<QString> &storeUids);
    static OrderSearchFilter confirmedOrders(const QList<QString> &storeUids);
    static OrderSearchFilter parkedOrders(const QList<QString> &storeUids);
    static OrderSearchFilter soldNotDelivered(const QList<QString> &storeUids);
    static OrderSearchFilter orderHandlings(
        const QList<QString> &storeUids, const QList<Handling> &handlings);
    static OrderSearchFilter customerOrders(const QList<QString> &storeUids);
    static OrderSearchFilter individualCustomer(const QString &customerUid);
    static OrderSearchFilter productReservations(
        const QList<QString> &storeUids, const QList<Product> &products);
};

// The list helper behind every "toggled" filter change: the member goes
// (every copy of it) when present, else it is appended at the end.
template <class T> QList<T> toggledMember(QList<T> list, const T &member)
{
    if (list.contains(member))
        list.removeAll(member);
    else
        list << member;
    return list;
}
