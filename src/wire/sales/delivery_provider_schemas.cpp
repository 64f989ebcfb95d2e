#include "wire/sales/delivery_provider_schemas.h"

#include "wire/core/fields.h"

namespace wire {

WIRE_DEFINE_RECORD(DeliveryProviderResponseSchema, field<Required>(u"name", &Self::name),
    field<Required>(u"externalId", &Self::externalId),
    field<Required>(u"deliveryProviderUid", &Self::deliveryProviderUid))

WIRE_DEFINE_PAGED_LIST(DeliveryProviderListResponse)

WIRE_DEFINE_RECORD(DeliveryProviderMethodMappingResponseSchema,
    field<Required>(u"deliveryProviderMethodMappingUid", &Self::deliveryProviderMethodMappingUid),
    field<Fallback>(u"systemCode", &Self::systemCode),
    field<Required>(u"externalId", &Self::externalId))

WIRE_DEFINE_RECORD(DeliveryProviderMethodResponseSchema, field<Required>(u"name", &Self::name),
    field<Required>(u"externalId", &Self::externalId),
    field<Required>(u"deliveryProviderMethodUid", &Self::deliveryProviderMethodUid),
    field<Required>(u"freightProductUid", &Self::freightProductUid),
    field<List>(u"externalSystemMappings", &Self::externalSystemMappings),
    field<Required>(u"dynamicOptions", &Self::dynamicOptions))

WIRE_DEFINE_PAGED_LIST(DeliveryProviderMethodListResponse)

WIRE_DEFINE_RECORD(DeliveryProviderMethodTimeslotResponseSchema,
    field<Required>(u"deliveryProviderMethodTimeslotUid", &Self::deliveryProviderMethodTimeslotUid),
    field<Required>(u"name", &Self::name), field<Required>(u"startTime", &Self::startTime),
    field<Required>(u"endTime", &Self::endTime),
    field<List>(u"applicableDays", &Self::applicableDays),
    field<List>(u"excludedDates", &Self::excludedDates),
    field<Required>(u"deliveryCount", &Self::deliveryCount))

WIRE_DEFINE_PAGED_LIST(DeliveryProviderMethodTimeslotListResponse)

WIRE_DEFINE_RECORD(DeliveryProviderMethodTimeslotAvailableResponseSchema,
    field<Required, DateOnly>(u"date", &Self::date), field<List>(u"timeslots", &Self::timeslots))

WIRE_DEFINE_PAGED_LIST(DeliveryProviderMethodTimeslotAvailableListResponse)

WIRE_DEFINE_REQUEST(DeliveryOptionProductSchema, field<Optional>(u"productUid", &Self::productUid),
    field<Required>(u"quantity", &Self::quantity),
    field<List>(u"freightServiceProductUids", &Self::freightServiceProductUids),
    field<List>(u"serviceProductUids", &Self::serviceProductUids))

WIRE_DEFINE_REQUEST(DeliveryOptionRequestSchema,
    field<Optional, DateOnly>(u"startDate", &Self::startDate),
    field<Optional, DateOnly>(u"endDate", &Self::endDate),
    field<Optional>(u"postalCode", &Self::postalCode), field<List>(u"products", &Self::products))

WIRE_DEFINE_RECORD(DeliveryOptionPickupPointSchema,
    field<Required>(u"pickupPointType", &Self::pickupPointType),
    field<Required>(u"pickupPointId", &Self::pickupPointId), field<Required>(u"name", &Self::name),
    field<Required>(u"latitude", &Self::latitude), field<Required>(u"longitude", &Self::longitude),
    field<Required>(u"address", &Self::address), field<Required>(u"postalCode", &Self::postalCode),
    field<Required>(u"city", &Self::city), field<Required>(u"countryCode", &Self::countryCode),
    field<Required>(u"description", &Self::description), field<Required>(u"price", &Self::price),
    field<Required, DateOnly>(u"deliveryDate", &Self::deliveryDate))

WIRE_DEFINE_RECORD(DeliveryOptionAddressSchema,
    field<Required, DateOnly>(u"deliveryDate", &Self::deliveryDate),
    field<Required>(u"startTime", &Self::startTime), field<Required>(u"endTime", &Self::endTime),
    field<Required>(u"price", &Self::price))

WIRE_DEFINE_RECORD(DeliveryOptionParcelSchema,
    field<Required, DateOnly>(u"deliveryDate", &Self::deliveryDate),
    field<Required>(u"price", &Self::price))

WIRE_DEFINE_RECORD(DeliveryOptionSchema,
    field<Required>(u"freightProductUid", &Self::freightProductUid),
    field<Required>(u"freightProductName", &Self::freightProductName),
    field<Required>(u"deliveryProviderProcessIndicator", &Self::deliveryProviderProcessIndicator),
    field<List>(u"pickupDelivery", &Self::pickupDelivery),
    field<List>(u"addressDelivery", &Self::addressDelivery),
    field<List>(u"parcelDelivery", &Self::parcelDelivery))

WIRE_DEFINE_RECORD(DeliveryOptionResponseSchema,
    field<List>(u"deliveryOptions", &Self::deliveryOptions),
    field<List>(u"information", &Self::information), field<List>(u"errors", &Self::errors))

WIRE_DEFINE_REQUEST(DeliveryServiceRequestSchema, field<Optional>(u"postalCode", &Self::postalCode),
    field<List>(u"productUids", &Self::productUids))

WIRE_DEFINE_RECORD(DeliveryServiceResponseSchema, field<Required>(u"productUid", &Self::productUid),
    field<List>(u"serviceProducts", &Self::serviceProducts),
    field<List>(u"freightServiceProducts", &Self::freightServiceProducts))

WIRE_DEFINE_RECORD(DeliveryServiceListResponse, field<List>(u"items", &Self::items),
    field<List>(u"information", &Self::information), field<List>(u"errors", &Self::errors))

} // namespace wire
