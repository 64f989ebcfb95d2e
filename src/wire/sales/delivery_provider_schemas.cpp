/*
 * Holds the field tables for providers, methods, timeslots, delivery options and delivery
 * services. Answers are defined with WIRE_DEFINE_RECORD and the bodies the client sends with
 * WIRE_DEFINE_REQUEST, matching WIRE_RECORD and WIRE_REQUEST in the header. DateOnly is added to
 * every DateTime member in these tables, because they stand for a calendar day and not a moment.
 * The times of day and excludedDates are text members and carry no such mark.
 */
#include "wire/sales/delivery_provider_schemas.h"

#include "wire/core/fields.h"

namespace wire {

// A mark has to suit the member's type in the header: List goes with QList, whether it holds
// strings, enums or nested records, and Optional goes with std::optional. Changing a type there,
// say from QString to std::optional<QString>, means changing the mark here as well. A new DateTime
// member needs a decision on DateOnly, since the struct itself doesn't show whether a value is a
// day or a full timestamp.
WIRE_DEFINE_RECORD(DeliveryProviderResponseSchema, (Required, name), (Required, externalId),
    (Required, deliveryProviderUid))

WIRE_DEFINE_PAGED_LIST(DeliveryProviderListResponse)

WIRE_DEFINE_RECORD(DeliveryProviderMethodMappingResponseSchema,
    (Required, deliveryProviderMethodMappingUid), (Fallback, systemCode), (Required, externalId))

WIRE_DEFINE_RECORD(DeliveryProviderMethodResponseSchema, (Required, name), (Required, externalId),
    (Required, deliveryProviderMethodUid), (Required, freightProductUid),
    (List, externalSystemMappings), (Required, dynamicOptions))

WIRE_DEFINE_PAGED_LIST(DeliveryProviderMethodListResponse)

WIRE_DEFINE_RECORD(DeliveryProviderMethodTimeslotResponseSchema,
    (Required, deliveryProviderMethodTimeslotUid), (Required, name), (Required, startTime),
    (Required, endTime), (List, applicableDays), (List, excludedDates), (Required, deliveryCount))

WIRE_DEFINE_PAGED_LIST(DeliveryProviderMethodTimeslotListResponse)

WIRE_DEFINE_RECORD(DeliveryProviderMethodTimeslotAvailableResponseSchema,
    (Required, date, DateOnly), (List, timeslots))

WIRE_DEFINE_PAGED_LIST(DeliveryProviderMethodTimeslotAvailableListResponse)

WIRE_DEFINE_REQUEST(DeliveryOptionProductSchema, (Optional, productUid), (Required, quantity),
    (List, freightServiceProductUids), (List, serviceProductUids))

WIRE_DEFINE_REQUEST(DeliveryOptionRequestSchema, (Optional, startDate, DateOnly),
    (Optional, endDate, DateOnly), (Optional, postalCode), (List, products))

WIRE_DEFINE_RECORD(DeliveryOptionPickupPointSchema, (Required, pickupPointType),
    (Required, pickupPointId), (Required, name), (Required, latitude), (Required, longitude),
    (Required, address), (Required, postalCode), (Required, city), (Required, countryCode),
    (Required, description), (Required, price), (Required, deliveryDate, DateOnly))

WIRE_DEFINE_RECORD(DeliveryOptionAddressSchema, (Required, deliveryDate, DateOnly),
    (Required, startTime), (Required, endTime), (Required, price))

WIRE_DEFINE_RECORD(
    DeliveryOptionParcelSchema, (Required, deliveryDate, DateOnly), (Required, price))

WIRE_DEFINE_RECORD(DeliveryOptionSchema, (Required, freightProductUid),
    (Required, freightProductName), (Required, deliveryProviderProcessIndicator),
    (List, pickupDelivery), (List, addressDelivery), (List, parcelDelivery))

WIRE_DEFINE_RECORD(
    DeliveryOptionResponseSchema, (List, deliveryOptions), (List, information), (List, errors))

WIRE_DEFINE_REQUEST(DeliveryServiceRequestSchema, (Optional, postalCode), (List, productUids))

WIRE_DEFINE_RECORD(DeliveryServiceResponseSchema, (Required, productUid), (List, serviceProducts),
    (List, freightServiceProducts))

WIRE_DEFINE_RECORD(DeliveryServiceListResponse, (List, items), (List, information), (List, errors))

} // namespace wire
