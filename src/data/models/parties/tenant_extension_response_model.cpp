/*
 * Builds the detail model of one tenant extension from its wire answer, mapping the code to its
 * enum and converting the three parameter lists element by element.
 */
#include "data/models/parties/tenant_extension_response_model.h"

using models::fromZaduCoreList;

TenantExtensionResponse TenantExtensionResponse::fromZaduCore(
    const wire::TenantExtensionResponseSchema &wire)
{
    // The two available lists become different types: tenant parameters turn into
    // AvailableExtensionParameter, store parameters into GeneralParameterResponse. Status messages
    // are taken over as they are.
    return {
        .tenantExtensionUid = wire.tenantExtensionUid,
        .name = wire.name,
        .active = wire.active,
        .extensionCode = fromWireEnum<ExtensionCodeENUM>(wire.extensionCode),
        .hasStoreExtensionSettings = wire.hasStoreExtensionSettings,
        .tenantParameters = fromZaduCoreList<GeneralParameterResponse>(wire.tenantParameters),
        .statusMessages = wire.statusMessages,
        .availableTenantParameters
        = fromZaduCoreList<AvailableExtensionParameter>(wire.availableTenantParameters),
        .availableStoreParameters
        = fromZaduCoreList<GeneralParameterResponse>(wire.availableStoreParameters),
    };
}
