#include "wire/catalogue/receivement_schemas.h"

#include "wire/catalogue/receivement_item_field_group.h"

namespace wire {

WIRE_DEFINE_RECORD_WITH_GROUP(ReceivementItemResponseSchema, receivementItemFieldGroupTable())

WIRE_DEFINE_RECORD(ReceivementResponseSchema, field<Required>(u"createdAt", &Self::createdAt),
    field<Required>(u"createdBy", &Self::createdBy),
    field<Required>(u"externalId", &Self::externalId), field<List>(u"items", &Self::items),
    field<Required>(u"lastModifiedAt", &Self::lastModifiedAt),
    field<Required>(u"lastModifiedBy", &Self::lastModifiedBy),
    field<Required>(u"packingList", &Self::packingList),
    field<Required>(u"purchaseOrderUid", &Self::purchaseOrderUid),
    field<Required>(u"receivementUid", &Self::receivementUid),
    field<Fallback>(u"status", &Self::status),
    field<Required>(u"warehouseUid", &Self::warehouseUid),
    field<Required>(u"expectedArrival", &Self::expectedArrival),
    field<Required>(u"expectedDispatch", &Self::expectedDispatch),
    field<Required>(u"supplierOrderReference", &Self::supplierOrderReference),
    field<Optional>(u"receivedAt", &Self::receivedAt))

WIRE_DEFINE_PAGED_LIST(ReceivementListResponse)

WIRE_DEFINE_REQUEST(ReceivementItemCreateRequestSchema,
    field<Optional>(u"receivementItemUid", &Self::receivementItemUid),
    field<Optional>(u"externalId", &Self::externalId),
    field<Optional>(u"purchaseOrderItemUid", &Self::purchaseOrderItemUid),
    field<Required>(u"quantity", &Self::quantity),
    field<Optional>(u"serialnumber", &Self::serialnumber),
    field<Optional>(u"unitCost", &Self::unitCost), field<Optional>(u"note", &Self::note),
    field<Null>(u"reservations", &Self::reservations))

WIRE_DEFINE_REQUEST(ReceivementItemUpdateRequestSchema,
    field<Optional>(u"externalId", &Self::externalId),
    field<Optional>(u"purchaseOrderItemUid", &Self::purchaseOrderItemUid),
    field<Required>(u"quantity", &Self::quantity),
    field<Optional>(u"serialnumber", &Self::serialnumber),
    field<Required>(u"unitCost", &Self::unitCost), field<Optional>(u"note", &Self::note),
    field<Null>(u"reservations", &Self::reservations))

WIRE_DEFINE_REQUEST(ReceivementCreateRequestSchema,
    field<Optional>(u"receivementUid", &Self::receivementUid),
    field<Optional>(u"externalId", &Self::externalId), field<List>(u"items", &Self::items),
    field<Optional>(u"packingList", &Self::packingList),
    field<Optional>(u"purchaseOrderUid", &Self::purchaseOrderUid),
    field<Fallback>(u"status", &Self::status),
    field<Optional>(u"warehouseUid", &Self::warehouseUid),
    field<Optional>(u"expectedArrival", &Self::expectedArrival),
    field<Optional>(u"expectedDispatch", &Self::expectedDispatch),
    field<Optional>(u"supplierOrderReference", &Self::supplierOrderReference))

WIRE_DEFINE_REQUEST(ReceivementUpdateRequestSchema,
    field<Optional>(u"externalId", &Self::externalId),
    field<Optional>(u"packingList", &Self::packingList), field<Fallback>(u"status", &Self::status),
    field<Optional>(u"expectedArrival", &Self::expectedArrival),
    field<Optional>(u"expectedDispatch", &Self::expectedDispatch),
    field<Optional>(u"supplierOrderReference", &Self::supplierOrderReference))

} // namespace wire
