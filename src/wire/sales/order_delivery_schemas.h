/*
 * Declares the answer types for an order's deliveries and the request types that act on them.
 * Address, timeslot and tracking data appear twice in an answer, directly on the delivery and
 * again inside its shipping record, and the create and update bodies have the same two places. In
 * the answers strings are mostly plain, while the requests wrap nearly everything in std::optional
 * so that an unset member differs from an empty string.
 */
#pragma once
// Deliveries of an order: the delivery answer with its address, timeslot,
// shipping and delivered lines, and the bodies that create and change a
// delivery, deliver a line, book a Profrakt shipment and fetch packing lists.

#include "wire/sales/order_item_schemas.h"

namespace wire {

// The order of the enumerators doesn't follow the course of a delivery: new_ and started come
// after delivered. Compare with named values, never with less-than or greater-than.
enum class DeliveryStateENUM {
    swaggerGeneratedUnknown,
    notDelivered,
    inTransit,
    delivered,
    // The underscore avoids the C++ keyword new; the wire string is NEW.
    new_,
    started
};
WIRE_ENUM(DeliveryStateENUM, deliveryStateENUM, WIRE_MEMBER(notDelivered, "NOT_DELIVERED"),
    WIRE_MEMBER(inTransit, "IN_TRANSIT"), WIRE_MEMBER(delivered, "DELIVERED"),
    WIRE_MEMBER_NAMED(new_, "$new", "NEW"), WIRE_MEMBER(started, "STARTED"))

struct DeprecatedDeliveryAddressResponseSchema {
    QString displayName;
    QString customerAddressUid;
    QString address;
    QString city;
    QString companyName;
    QString countryCode;
    QString email;
    QString mobile;
    QString firstname;
    QString lastname;
    QString postalCode;

    WIRE_RECORD(DeprecatedDeliveryAddressResponseSchema)
};

// Has the same members as DeprecatedDeliveryAddressResponseSchema but is a separate type, so one
// can't be assigned to the other. This one is used by the shipping record and by the delivery
// search.
struct DeliveryAddressResponseSchema {
    QString displayName;
    QString customerAddressUid;
    QString address;
    QString city;
    QString companyName;
    QString countryCode;
    QString email;
    QString mobile;
    QString firstname;
    QString lastname;
    QString postalCode;

    WIRE_RECORD(DeliveryAddressResponseSchema)
};

// Used for the timeslot directly on a delivery; the shipping record uses the type below, which has
// the same three members.
struct DeprecatedOrderDeliveryTimeslotResponseSchema {
    QString name;
    QString fromTime;
    QString toTime;

    WIRE_RECORD(DeprecatedOrderDeliveryTimeslotResponseSchema)
};

struct OrderDeliveryTimeslotResponseSchema {
    QString name;
    QString fromTime;
    QString toTime;

    WIRE_RECORD(OrderDeliveryTimeslotResponseSchema)
};

struct OrderDeliveryPickupPointResponseSchema {
    QString pickupPointId;
    QString pickupPointType;
    QString name;
    QString address;
    QString postalCode;
    QString city;
    QString countryCode;

    WIRE_RECORD(OrderDeliveryPickupPointResponseSchema)
};

// The address and the pickup point are both plain members, so both exist in every value. Whether
// one applies has to be judged from its contents, such as an empty pickupPointId.
struct OrderDeliveryShippingResponseSchema {
    QString deliveryCustomerAddressUid;
    DeliveryAddressResponseSchema deliveryAddress;
    OrderDeliveryPickupPointResponseSchema pickupPoint;
    QString trackingNumber;
    QString deliveryProviderUid;
    QString deliveryProviderMethodUid;
    QString deliveryProviderMethodTimeslotUid;
    OrderDeliveryTimeslotResponseSchema timeslot;
    QString deliveryProviderProcessIndicator;
    QString freightOrderItemUid;
    // Unlike the uids around it, this is a number and may be unset; test it before use, as 0 is
    // not the same as no shipment id.
    std::optional<qint64> shippingId;

    WIRE_RECORD(OrderDeliveryShippingResponseSchema)
};

struct OrderItemDeliverResponseSchema {
    QString deliveryItemUid;
    qint64 quantityDelivered = 0;
    // Unset when the delivered line has no serial number to report; sku works the same way.
    std::optional<QString> serialnumber;
    std::optional<QString> sku;
    QString warehouseUid;
    QString warehouseName;
    QString tenantUserUid;
    QString tenantUserDisplayName;

    WIRE_RECORD(OrderItemDeliverResponseSchema)
};

struct OrderDeliveryResponseSchema {
    ::wire::DateTime createdAt;
    QString createdBy;
    QString deliveryUid;
    ::wire::DateTime lastModifiedAt;
    QString lastModifiedBy;
    QString signature;
    QString note;
    // The deprecated address type; the current one is in shipping.deliveryAddress. Code that
    // handles both needs an overload or a conversion.
    DeprecatedDeliveryAddressResponseSchema deliveryAddress;
    DeliveryStateENUM deliveryState = DeliveryStateENUM::swaggerGeneratedUnknown;
    std::optional<::wire::DateTime> deliveryDate;
    QString externalDeliveryReference;
    QString trackingNumber;
    QString deliveryProviderUid;
    QString deliveryProviderMethodUid;
    std::optional<QString> warehouseUid;
    // What was delivered, with quantity, warehouse and user per entry; orderItems below holds the
    // lines in the order's own type.
    QList<OrderItemDeliverResponseSchema> items;
    QList<OrderItemResponseSchema> orderItems;
    QString freightOrderItemUid;
    QString deliveryProviderMethodTimeslotUid;
    // A second, optional place for the timeslot's name, next to timeslot.name, which is a plain
    // string.
    std::optional<QString> timeslotName;
    DeprecatedOrderDeliveryTimeslotResponseSchema timeslot;
    OrderDeliveryShippingResponseSchema shipping;

    WIRE_RECORD(OrderDeliveryResponseSchema)
};

WIRE_PAGED_LIST(OrderDeliveryListResponse, OrderDeliveryResponseSchema)

struct DeliveryAddressRequestSchema {
    std::optional<QString> address;
    std::optional<QString> city;
    std::optional<QString> companyName;
    std::optional<QString> countryCode;
    std::optional<QString> email;
    std::optional<QString> mobile;
    std::optional<QString> firstname;
    std::optional<QString> lastname;
    std::optional<QString> postalCode;

    WIRE_REQUEST(DeliveryAddressRequestSchema)
};

// No name here, unlike the timeslot in an answer: a request gives only the two times, as text.
struct OrderDeliveryTimeslotRequestSchema {
    std::optional<QString> fromTime;
    std::optional<QString> toTime;

    WIRE_REQUEST(OrderDeliveryTimeslotRequestSchema)
};

struct OrderDeliveryPickupPointRequestSchema {
    std::optional<QString> pickupPointId;
    std::optional<QString> pickupPointType;
    std::optional<QString> name;
    std::optional<QString> address;
    std::optional<QString> postalCode;
    std::optional<QString> city;
    std::optional<QString> countryCode;

    WIRE_REQUEST(OrderDeliveryPickupPointRequestSchema)
};

// Not a mirror of the shipping answer: freight is given here as a product uid and a price, while
// the answer refers to it by freightOrderItemUid. An answer therefore can't be copied back member
// by member.
struct OrderDeliveryShippingRequestSchema {
    std::optional<QString> deliveryCustomerAddressUid;
    std::optional<DeliveryAddressRequestSchema> deliveryAddress;
    std::optional<OrderDeliveryPickupPointRequestSchema> pickupPoint;
    std::optional<QString> trackingNumber;
    std::optional<QString> deliveryProviderUid;
    std::optional<QString> deliveryProviderMethodUid;
    std::optional<QString> deliveryProviderMethodTimeslotUid;
    std::optional<OrderDeliveryTimeslotRequestSchema> timeslot;
    std::optional<QString> deliveryProviderProcessIndicator;
    std::optional<QString> freightProductUid;
    // Unset and 0 are different values: 0 states a price of zero, unset states none.
    std::optional<qint64> freightPrice;

    WIRE_REQUEST(OrderDeliveryShippingRequestSchema)
};

// Address, timeslot and tracking number can be set here or inside shipping, and nothing in the
// type keeps the two places equal, so a caller filling both has to do so itself.
struct OrderDeliveryUpdateRequestSchema {
    std::optional<QString> signature;
    std::optional<QString> deliveryCustomerAddressUid;
    std::optional<DeliveryAddressRequestSchema> deliveryAddress;
    // Leave this unset to name no state; swaggerGeneratedUnknown inside the optional would still
    // count as a value.
    std::optional<DeliveryStateENUM> deliveryState;
    std::optional<::wire::DateTime> deliveryDate;
    std::optional<QString> externalDeliveryReference;
    std::optional<QString> note;
    std::optional<QString> trackingNumber;
    std::optional<QString> warehouseUid;
    std::optional<OrderDeliveryTimeslotRequestSchema> timeslot;
    std::optional<OrderDeliveryShippingRequestSchema> shipping;

    WIRE_REQUEST(OrderDeliveryUpdateRequestSchema)
};

// Close to the update body but not the same: it adds deliveryUid and autoPrint and has no
// signature.
struct OrderDeliveryCreateRequestSchema {
    std::optional<QString> deliveryCustomerAddressUid;
    std::optional<DeliveryAddressRequestSchema> deliveryAddress;
    std::optional<DeliveryStateENUM> deliveryState;
    std::optional<::wire::DateTime> deliveryDate;
    std::optional<QString> externalDeliveryReference;
    std::optional<QString> note;
    std::optional<QString> trackingNumber;
    std::optional<QString> warehouseUid;
    std::optional<QString> deliveryUid;
    // Three states: unset, false and true. OrderProfraktDeliveryRequestSchema uses a plain bool,
    // where a value left alone is false.
    std::optional<bool> autoPrint;
    std::optional<OrderDeliveryTimeslotRequestSchema> timeslot;
    std::optional<OrderDeliveryShippingRequestSchema> shipping;

    WIRE_REQUEST(OrderDeliveryCreateRequestSchema)
};

// quantityDelivered is the only Required entry and starts at 0, so set it for each call.
// deliveryItemUid is a wire::Any and not an optional string, and its table entry is marked Null.
struct OrderItemDeliverRequestSchema {
    std::optional<QString> deliveryUid;
    qint64 quantityDelivered = 0;
    std::optional<QString> serialnumber;
    std::optional<QString> sku;
    std::optional<QString> warehouseUid;
    ::wire::Any deliveryItemUid;

    WIRE_REQUEST(OrderItemDeliverRequestSchema)
};

struct OrderProfraktDeliveryRequestSchema {
    bool autoPrint = false;

    WIRE_REQUEST(OrderProfraktDeliveryRequestSchema)
};

// Takes uids of several deliveries, so one call covers them all; the list starts empty and the
// caller has to fill it.
struct PostRequestCombinedDeliveriesPackingList {
    QList<QString> deliveryUids;

    WIRE_REQUEST(PostRequestCombinedDeliveriesPackingList)
};

} // namespace wire
