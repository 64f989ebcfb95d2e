/*
 * Gives the field tables for extensions and their parameters. The two masked ones hold parameter
 * values, directly or in nested lists; the other two hold none.
 */
#include "wire/parties/extension_schemas.h"

#include "wire/parties/secret_record.h"

namespace wire {

// With an unknown code falling back, tenantExtensionUid and name still tell which extension is
// meant.
WIRE_DEFINE_RECORD(TenantExtensionSchema, (Fallback, extensionCode), (Required, name),
    (Required, active), (Required, tenantExtensionUid))

WIRE_DEFINE_RECORD(
    AvailableExtensionParameterSchema, (Required, key), (Fallback, type), (Required, required))

WIRE_DEFINE_MASKED_RECORD(GeneralParameterResponseSchema, (Required, key), (Required, value),
    (Fallback, type), (List, allowedValues), (Required, validationRegex), (Required, name),
    (Required, required))

WIRE_DEFINE_MASKED_RECORD(TenantExtensionResponseSchema, (Required, tenantExtensionUid),
    (Required, name), (Required, active), (Fallback, extensionCode),
    (Required, hasStoreExtensionSettings), (List, tenantParameters), (List, statusMessages),
    (List, availableTenantParameters), (List, availableStoreParameters))

} // namespace wire
