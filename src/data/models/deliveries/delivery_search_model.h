/*
 * Holds the criteria and the hits of a delivery search as values that can be compared. A caller
 * fills OrderDeliverySearchRequest, whose toZaduCore() yields the wire request, and the wire
 * response comes back as OrderDeliverySearchResponse objects. A hit contains its order and
 * timeslot by value, so it can be shown without a further lookup of either.
 */
#pragma once
// The tenant-wide delivery search: its criteria and its paged hits, each a
// delivery with a short view of its order and its timeslot.

#include "data/models/deliveries/order_delivery_model.h"
#include "data/models/orders/order_item_model.h"
#include "data/models/sales/sales_record.h"
#include "wire/sales/delivery_search_schemas.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// One provider to search in, optionally narrowed to some of its methods.
struct DeliveryProviderSearchRequest {
    QString uid = {};
    // Unset means the provider is searched in whole. Unset and an empty list are different values
    // to operator==, so use one of them consistently if requests are compared.
    std::optional<QList<QString>> deliveryProviderMethodUids = {};

    wire::DeliveryProviderSearchSchema toZaduCore() const;

    auto props() const { return std::tie(uid, deliveryProviderMethodUids); }
    bool operator==(const DeliveryProviderSearchRequest &) const = default;
    MODEL_HASH(DeliveryProviderSearchRequest)
};

// A default request has no dates, no query and empty lists; fields are copied out as they stand,
// with no check here that fromDateTime comes before toDateTime.
struct OrderDeliverySearchRequest {
    std::optional<QDateTime> fromDateTime = {};
    std::optional<QDateTime> toDateTime = {};
    QList<DeliveryStateENUM> deliveryStates = {};
    QList<QString> storeUids = {};
    QList<DeliveryProviderSearchRequest> deliveryProviders = {};
    std::optional<QString> query = {};
    QList<OrderOrderStateENUM> orderOrderStates = {};
    // Optional, unlike orderOrderStates above, so code reading it must test for a value before
    // using the list.
    std::optional<QList<OrderSettleStateENUM>> orderSettleStates = {};

    wire::DeliverySearchRequestSchema toZaduCore() const;

    auto props() const
    {
        return std::tie(fromDateTime, toDateTime, deliveryStates, storeUids, deliveryProviders,
            query, orderOrderStates, orderSettleStates);
    }
    bool operator==(const OrderDeliverySearchRequest &) const = default;
    MODEL_HASH(OrderDeliverySearchRequest)
};

// The order a delivery belongs to.
struct AssociatedOrder {
    QString orderUid = {};
    QString orderNumber = {};
    // Stays unknown until fromZaduCore sets it, so a default order does not pass for one in a real
    // settle state.
    OrderSettleStateENUM settleState = OrderSettleStateENUM::unknown;
    QString voucherNumber = {};
    QString storeUid = {};
    QString storeName = {};
    QList<OrderItem> orderItems = {};

    static AssociatedOrder fromZaduCore(const wire::AssociatedOrderSchema &wire);

    auto props() const
    {
        return std::tie(
            orderUid, orderNumber, settleState, voucherNumber, storeUid, storeName, orderItems);
    }
    bool operator==(const AssociatedOrder &) const = default;
    MODEL_HASH(AssociatedOrder)
};

// Just the uid and name of the timeslot; its times and weekdays are not carried in a hit.
struct AssociatedTimeslot {
    QString deliveryProviderMethodTimeslotUid = {};
    QString name = {};

    static AssociatedTimeslot fromZaduCore(const wire::AssociatedTimeslotSchema &wire);

    auto props() const { return std::tie(deliveryProviderMethodTimeslotUid, name); }
    bool operator==(const AssociatedTimeslot &) const = default;
    MODEL_HASH(AssociatedTimeslot)
};

// One hit.
struct OrderDeliverySearchResponse {
    QDateTime createdAt = {};
    QString createdBy = {};
    QString deliveryUid = {};
    QDateTime lastModifiedAt = {};
    QString lastModifiedBy = {};
    QString signature = {};
    OrderDeliveryAddress deliveryAddress = {};
    DeliveryStateENUM deliveryState = DeliveryStateENUM::unknown;
    // Test it before dereferencing: a delivery without a date is an ordinary case, and reading an
    // empty optional with * is undefined behaviour.
    std::optional<QDateTime> deliveryDate = {}; // the backend's minimum date is none
    QString externalDeliveryReference = {};
    QString trackingNumber = {};
    QString deliveryProviderUid = {};
    QString deliveryProviderMethodUid = {};
    QList<OrderItemDeliver> items = {};
    AssociatedOrder order = {};
    QString note = {};
    // Held by value, so there is no separate state here for a delivery without a timeslot.
    AssociatedTimeslot timeslot = {};

    static OrderDeliverySearchResponse fromZaduCore(const wire::DeliverySearchResponseSchema &wire);

    auto props() const
    {
        return std::tie(createdAt, createdBy, deliveryUid, lastModifiedAt, lastModifiedBy,
            signature, deliveryAddress, deliveryState, deliveryDate, externalDeliveryReference,
            trackingNumber, deliveryProviderUid, deliveryProviderMethodUid, items, order, note,
            timeslot);
    }
    // Covers the nested order, items and timeslot as well as the change stamps: two hits for one
    // deliveryUid whose lastModifiedAt differs are unequal. To find the same delivery again,
    // compare deliveryUid instead.
    bool operator==(const OrderDeliverySearchResponse &) const = default;
    MODEL_HASH(OrderDeliverySearchResponse)
};

MODEL_LIST_RESPONSE(
    OrderDeliverySearchListResponse, OrderDeliverySearchResponse, wire::DeliverySearchListResponse)
