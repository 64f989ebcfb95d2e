/*
 * Declares a search request made of optional filters and lists, and an answer whose deliveries
 * each carry a short form of their order. Address, delivered lines, order lines and states are
 * reused from the order headers, so a change to those types also changes this answer.
 */
#pragma once
// Deliveries searched across the tenant's stores: the search body and the
// page of deliveries with their orders and timeslots.

#include "wire/sales/order_delivery_schemas.h"
#include "wire/sales/order_schemas.h"

namespace wire {

struct DeliveryProviderSearchSchema {
    std::optional<QString> uid;
    // Methods are listed under their provider, so filtering on methods of two providers takes two
    // entries in deliveryProviders.
    QList<QString> deliveryProviderMethodUids;

    WIRE_REQUEST(DeliveryProviderSearchSchema)
};

struct DeliverySearchRequestSchema {
    std::optional<::wire::DateTime> fromDateTime;
    std::optional<::wire::DateTime> toDateTime;
    QList<DeliveryStateENUM> deliveryStates;
    // Unset and empty are two different values here, whereas deliveryStates can only be empty.
    // Leave it unset when no store filter is meant; the two optional state lists below work the
    // same way.
    std::optional<QList<QString>> storeUids;
    std::optional<QString> query;
    QList<DeliveryProviderSearchSchema> deliveryProviders;
    std::optional<QList<OrderSettleStateENUM>> orderSettleStates;
    std::optional<QList<OrderOrderStateENUM>> orderOrderStates;

    WIRE_REQUEST(DeliverySearchRequestSchema)
};

struct AssociatedOrderSchema {
    QString orderUid;
    QString orderNumber;
    OrderSettleStateENUM settleState = OrderSettleStateENUM::swaggerGeneratedUnknown;
    QString voucherNumber;
    QString storeUid;
    QString storeName;
    QList<OrderItemResponseSchema> orderItems;

    WIRE_RECORD(AssociatedOrderSchema)
};

struct AssociatedTimeslotSchema {
    QString deliveryProviderMethodTimeslotUid;
    QString name;

    WIRE_RECORD(AssociatedTimeslotSchema)
};

struct DeliverySearchResponseSchema {
    ::wire::DateTime createdAt;
    QString createdBy;
    QString deliveryUid;
    ::wire::DateTime lastModifiedAt;
    QString lastModifiedBy;
    QString signature;
    QString note;
    DeliveryAddressResponseSchema deliveryAddress;
    DeliveryStateENUM deliveryState = DeliveryStateENUM::swaggerGeneratedUnknown;
    // May be unset, so sorting or grouping by day needs a place for deliveries without a date.
    std::optional<::wire::DateTime> deliveryDate;
    QString externalDeliveryReference;
    QString trackingNumber;
    QString deliveryProviderUid;
    QString deliveryProviderMethodUid;
    // The delivered lines; the order's own lines are in order.orderItems.
    QList<OrderItemDeliverResponseSchema> items;
    AssociatedOrderSchema order;
    AssociatedTimeslotSchema timeslot;

    WIRE_RECORD(DeliverySearchResponseSchema)
};

WIRE_PAGED_LIST(DeliverySearchListResponse, DeliverySearchResponseSchema)

} // namespace wire
