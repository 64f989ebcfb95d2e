/*
 * Declares the value types for three related exchanges: listing providers with their methods and
 * timeslots, asking for delivery options, and asking which service products suit given products.
 * The option and service exchanges each pair a request struct with an answer struct, while the
 * listings are paged lists around one item type. Nested records are held by value, so an inner
 * type is declared before the type that contains it.
 */
#pragma once
// Delivery providers, their methods and timeslots, the priced delivery
// options of an order and the service products that can go with its products.

#include "wire/catalogue/store_product_schemas.h"

namespace wire {

// The system an external id belongs to. A mapping whose code is swaggerGeneratedUnknown has no
// known owner for its externalId, so the id can't be matched to one of the named systems.
enum class ExternalSystemCodeENUM { swaggerGeneratedUnknown, omnium, orderImport, profrakt };
WIRE_ENUM(ExternalSystemCodeENUM, externalSystemCodeENUM, WIRE_MEMBER(omnium, "OMNIUM"),
    WIRE_MEMBER(orderImport, "ORDER_IMPORT"), WIRE_MEMBER(profrakt, "PROFRAKT"))

enum class WeekDayENUM {
    // Takes value 0, so monday is 1 and sunday is 7; code that converts to or from another weekday
    // numbering must allow for this.
    swaggerGeneratedUnknown,
    monday,
    tuesday,
    wednesday,
    thursday,
    friday,
    saturday,
    sunday
};
WIRE_ENUM(WeekDayENUM, weekDayENUM, WIRE_MEMBER(monday, "MONDAY"), WIRE_MEMBER(tuesday, "TUESDAY"),
    WIRE_MEMBER(wednesday, "WEDNESDAY"), WIRE_MEMBER(thursday, "THURSDAY"),
    WIRE_MEMBER(friday, "FRIDAY"), WIRE_MEMBER(saturday, "SATURDAY"), WIRE_MEMBER(sunday, "SUNDAY"))

struct DeliveryProviderResponseSchema {
    QString name;
    QString externalId;
    QString deliveryProviderUid;

    WIRE_RECORD(DeliveryProviderResponseSchema)
};

WIRE_PAGED_LIST(DeliveryProviderListResponse, DeliveryProviderResponseSchema)

struct DeliveryProviderMethodMappingResponseSchema {
    QString deliveryProviderMethodMappingUid;
    ExternalSystemCodeENUM systemCode = ExternalSystemCodeENUM::swaggerGeneratedUnknown;
    QString externalId;

    WIRE_RECORD(DeliveryProviderMethodMappingResponseSchema)
};

struct DeliveryProviderMethodResponseSchema {
    QString name;
    QString externalId;
    QString deliveryProviderMethodUid;
    QString freightProductUid;
    // One method can have several ids, one per mapping; each mapping pairs its own externalId with
    // a systemCode, apart from the method's own externalId above.
    QList<DeliveryProviderMethodMappingResponseSchema> externalSystemMappings;
    bool dynamicOptions = false;

    WIRE_RECORD(DeliveryProviderMethodResponseSchema)
};

WIRE_PAGED_LIST(DeliveryProviderMethodListResponse, DeliveryProviderMethodResponseSchema)

struct DeliveryProviderMethodTimeslotResponseSchema {
    QString deliveryProviderMethodTimeslotUid;
    QString name;
    // Start and end are kept as text, not as DateTime, so parse them before comparing or doing
    // arithmetic.
    QString startTime;
    QString endTime;
    QList<WeekDayENUM> applicableDays;
    // Days as plain strings, unlike the DateTime used for the date of an available timeslot;
    // comparing the two needs a conversion first.
    QList<QString> excludedDates;
    qint64 deliveryCount = 0;

    WIRE_RECORD(DeliveryProviderMethodTimeslotResponseSchema)
};

WIRE_PAGED_LIST(
    DeliveryProviderMethodTimeslotListResponse, DeliveryProviderMethodTimeslotResponseSchema)

struct DeliveryProviderMethodTimeslotAvailableResponseSchema {
    ::wire::DateTime date;
    // The full timeslot type is used again under each date, so the same timeslot uid can turn up
    // under several dates. Date and uid together identify a choice.
    QList<DeliveryProviderMethodTimeslotResponseSchema> timeslots;

    WIRE_RECORD(DeliveryProviderMethodTimeslotAvailableResponseSchema)
};

WIRE_PAGED_LIST(DeliveryProviderMethodTimeslotAvailableListResponse,
    DeliveryProviderMethodTimeslotAvailableResponseSchema)

struct DeliveryOptionProductSchema {
    std::optional<QString> productUid;
    // Not optional, so it can't be left unset: a caller who doesn't fill it in has a quantity of
    // 0.
    qint64 quantity = 0;
    QList<QString> freightServiceProductUids;
    QList<QString> serviceProductUids;

    WIRE_REQUEST(DeliveryOptionProductSchema)
};

struct DeliveryOptionRequestSchema {
    // Both ends of the period are optional and can be set separately. The field table marks them
    // DateOnly, so the time of day in the value is not meant to carry meaning.
    std::optional<::wire::DateTime> startDate;
    std::optional<::wire::DateTime> endDate;
    std::optional<QString> postalCode;
    QList<DeliveryOptionProductSchema> products;

    WIRE_REQUEST(DeliveryOptionRequestSchema)
};

struct DeliveryOptionPickupPointSchema {
    QString pickupPointType;
    QString pickupPointId;
    QString name;
    // Coordinates are text; convert them to numbers before working out a distance.
    QString latitude;
    QString longitude;
    QString address;
    QString postalCode;
    QString city;
    QString countryCode;
    QString description;
    qint64 price = 0;
    ::wire::DateTime deliveryDate;

    WIRE_RECORD(DeliveryOptionPickupPointSchema)
};

struct DeliveryOptionAddressSchema {
    ::wire::DateTime deliveryDate;
    QString startTime;
    QString endTime;
    qint64 price = 0;

    WIRE_RECORD(DeliveryOptionAddressSchema)
};

struct DeliveryOptionParcelSchema {
    ::wire::DateTime deliveryDate;
    qint64 price = 0;

    WIRE_RECORD(DeliveryOptionParcelSchema)
};

// One freight product with its offers grouped by way of delivery. Price and date sit on the
// entries of the three lists and not here, so one option can hold several prices; an empty list
// means no offer of that kind.
struct DeliveryOptionSchema {
    QString freightProductUid;
    QString freightProductName;
    QString deliveryProviderProcessIndicator;
    QList<DeliveryOptionPickupPointSchema> pickupDelivery;
    QList<DeliveryOptionAddressSchema> addressDelivery;
    QList<DeliveryOptionParcelSchema> parcelDelivery;

    WIRE_RECORD(DeliveryOptionSchema)
};

struct DeliveryOptionResponseSchema {
    QList<DeliveryOptionSchema> deliveryOptions;
    QList<QString> information;
    // Errors sit beside the options and don't replace them in the type, so read this list even
    // when deliveryOptions has entries.
    QList<QString> errors;

    WIRE_RECORD(DeliveryOptionResponseSchema)
};

struct DeliveryServiceRequestSchema {
    std::optional<QString> postalCode;
    QList<QString> productUids;

    WIRE_REQUEST(DeliveryServiceRequestSchema)
};

struct DeliveryServiceResponseSchema {
    QString productUid;
    QList<StoreProductResponseSchema> serviceProducts;
    QList<StoreProductResponseSchema> freightServiceProducts;

    WIRE_RECORD(DeliveryServiceResponseSchema)
};

// An ordinary record and not a paged list: it has its own items list and adds information and
// errors next to it.
struct DeliveryServiceListResponse {
    QList<DeliveryServiceResponseSchema> items;
    QList<QString> information;
    QList<QString> errors;

    WIRE_RECORD(DeliveryServiceListResponse)
};

} // namespace wire
