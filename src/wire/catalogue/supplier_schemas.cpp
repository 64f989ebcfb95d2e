#include "wire/catalogue/supplier_schemas.h"

#include "wire/core/fields.h"

namespace wire {

WIRE_DEFINE_RECORD(SupplierResponseSchema, (Required, address), (Required, city),
    (Required, contactEmail), (Required, contactName), (Required, countryCode),
    (Required, createdAt), (Required, email), (Required, externalId), (Required, lastModifiedAt),
    (Required, name), (Required, phone), (Required, postalCode), (Required, supplierUid),
    (Required, vatNumber), (Required, active), (Required, bankInfo), (Required, fixedDiscountRate),
    (Required, currency), (Required, freightPercentage))

WIRE_DEFINE_RECORD(SupplierProductResponseSchema, (Required, createdAt), (Required, lastModifiedAt),
    (Required, productUid), (Required, supplierUid), (Required, purchasePrice),
    (Required, supplierProductUid), (Required, supplierSku))

WIRE_DEFINE_PAGED_LIST(SupplierListResponse)
WIRE_DEFINE_PAGED_LIST(SupplierProductListResponse)

WIRE_DEFINE_REQUEST(SupplierCreateRequestSchema, (Optional, supplierUid), (Optional, countryCode),
    (Optional, name), (Optional, address), (Optional, city), (Optional, contactEmail),
    (Optional, contactName), (Optional, email), (Optional, externalId), (Optional, phone),
    (Optional, postalCode), (Optional, vatNumber), (Optional, active), (Null, bankInfo),
    (Optional, fixedDiscountRate), (Optional, currency), (Optional, freightPercentage))

WIRE_DEFINE_REQUEST(SupplierUpdateRequestSchema, (Optional, address), (Optional, city),
    (Optional, contactEmail), (Optional, contactName), (Optional, countryCode), (Optional, email),
    (Optional, externalId), (Optional, name), (Optional, phone), (Optional, postalCode),
    (Optional, vatNumber), (Optional, active), (Null, bankInfo), (Optional, fixedDiscountRate),
    (Optional, currency), (Optional, freightPercentage))

WIRE_DEFINE_REQUEST(
    SupplierProductUpdateRequestSchema, (Required, purchasePrice), (Optional, supplierSku))

} // namespace wire
