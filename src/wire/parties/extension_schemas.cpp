#include "wire/parties/extension_schemas.h"

#include "wire/parties/secret_record.h"

namespace wire {

WIRE_DEFINE_RECORD(TenantExtensionSchema, field<Fallback>(u"extensionCode", &Self::extensionCode),
    field<Required>(u"name", &Self::name), field<Required>(u"active", &Self::active),
    field<Required>(u"tenantExtensionUid", &Self::tenantExtensionUid))

WIRE_DEFINE_RECORD(AvailableExtensionParameterSchema, field<Required>(u"key", &Self::key),
    field<Fallback>(u"type", &Self::type), field<Required>(u"required", &Self::required))

WIRE_DEFINE_MASKED_RECORD(GeneralParameterResponseSchema, field<Required>(u"key", &Self::key),
    field<Required>(u"value", &Self::value), field<Fallback>(u"type", &Self::type),
    field<List>(u"allowedValues", &Self::allowedValues),
    field<Required>(u"validationRegex", &Self::validationRegex),
    field<Required>(u"name", &Self::name), field<Required>(u"required", &Self::required))

WIRE_DEFINE_MASKED_RECORD(TenantExtensionResponseSchema,
    field<Required>(u"tenantExtensionUid", &Self::tenantExtensionUid),
    field<Required>(u"name", &Self::name), field<Required>(u"active", &Self::active),
    field<Fallback>(u"extensionCode", &Self::extensionCode),
    field<Required>(u"hasStoreExtensionSettings", &Self::hasStoreExtensionSettings),
    field<List>(u"tenantParameters", &Self::tenantParameters),
    field<List>(u"statusMessages", &Self::statusMessages),
    field<List>(u"availableTenantParameters", &Self::availableTenantParameters),
    field<List>(u"availableStoreParameters", &Self::availableStoreParameters))

} // namespace wire
