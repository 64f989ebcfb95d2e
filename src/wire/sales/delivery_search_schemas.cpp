#include "wire/sales/delivery_search_schemas.h"

#include "wire/core/fields.h"

namespace wire {

WIRE_DEFINE_REQUEST(DeliveryProviderSearchSchema, field<Optional>(u"uid", &Self::uid),
    field<List>(u"deliveryProviderMethodUids", &Self::deliveryProviderMethodUids))

WIRE_DEFINE_REQUEST(DeliverySearchRequestSchema,
    field<Optional>(u"fromDateTime", &Self::fromDateTime),
    field<Optional>(u"toDateTime", &Self::toDateTime),
    field<List>(u"deliveryStates", &Self::deliveryStates),
    field<Optional>(u"storeUids", &Self::storeUids), field<Optional>(u"query", &Self::query),
    field<List>(u"deliveryProviders", &Self::deliveryProviders),
    field<Optional>(u"orderSettleStates", &Self::orderSettleStates),
    field<Optional>(u"orderOrderStates", &Self::orderOrderStates))

WIRE_DEFINE_RECORD(AssociatedOrderSchema, field<Required>(u"orderUid", &Self::orderUid),
    field<Required>(u"orderNumber", &Self::orderNumber),
    field<Fallback>(u"settleState", &Self::settleState),
    field<Required>(u"voucherNumber", &Self::voucherNumber),
    field<Required>(u"storeUid", &Self::storeUid), field<Required>(u"storeName", &Self::storeName),
    field<List>(u"orderItems", &Self::orderItems))

WIRE_DEFINE_RECORD(AssociatedTimeslotSchema,
    field<Required>(u"deliveryProviderMethodTimeslotUid", &Self::deliveryProviderMethodTimeslotUid),
    field<Required>(u"name", &Self::name))

WIRE_DEFINE_RECORD(DeliverySearchResponseSchema, field<Required>(u"createdAt", &Self::createdAt),
    field<Required>(u"createdBy", &Self::createdBy),
    field<Required>(u"deliveryUid", &Self::deliveryUid),
    field<Required>(u"lastModifiedAt", &Self::lastModifiedAt),
    field<Required>(u"lastModifiedBy", &Self::lastModifiedBy),
    field<Required>(u"signature", &Self::signature), field<Required>(u"note", &Self::note),
    field<Required>(u"deliveryAddress", &Self::deliveryAddress),
    field<Fallback>(u"deliveryState", &Self::deliveryState),
    field<Optional, DateOnly>(u"deliveryDate", &Self::deliveryDate),
    field<Required>(u"externalDeliveryReference", &Self::externalDeliveryReference),
    field<Required>(u"trackingNumber", &Self::trackingNumber),
    field<Required>(u"deliveryProviderUid", &Self::deliveryProviderUid),
    field<Required>(u"deliveryProviderMethodUid", &Self::deliveryProviderMethodUid),
    field<List>(u"items", &Self::items), field<Required>(u"order", &Self::order),
    field<Required>(u"timeslot", &Self::timeslot))

WIRE_DEFINE_PAGED_LIST(DeliverySearchListResponse)

} // namespace wire
