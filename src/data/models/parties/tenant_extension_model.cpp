/*
 * Converts extension records from the wire and answers whether a list holds a given extension.
 * Codes become enum members once, at conversion, so the lookups compare enums and not strings.
 * Both lookups refuse the fallback code before they search.
 */
#include "data/models/parties/tenant_extension_model.h"

using models::anyOf;

TenantExtension TenantExtension::fromZaduCore(const wire::TenantExtensionSchema &wire)
{
    return { wire.name, wire.active, fromWireEnum<ExtensionCodeENUM>(wire.extensionCode),
        wire.tenantExtensionUid };
}

AvailableExtension AvailableExtension::fromZaduCore(const wire::AvailableExtensionSchema &wire)
{
    return { fromWireEnum<ExtensionCodeENUM>(wire.extensionCode), wire.name };
}

AvailableExtensionParameter AvailableExtensionParameter::fromZaduCore(
    const wire::AvailableExtensionParameterSchema &wire)
{
    return { wire.key, fromWireEnum<ExtensionParameterDataTypeENUM>(wire.type), wire.required };
}

bool hasActiveExtension(const QList<TenantExtension> &extensions, ExtensionCodeENUM code)
{
    // The fallback stands for every extension the client does not know.
    if (code == ExtensionCodeENUM::unknowm)
        return false;
    // Flag and code must meet in one entry: an inactive twoInvoice beside an active vipps gives
    // false for twoInvoice.
    return anyOf(extensions, [code](const TenantExtension &extension) {
        return extension.active && extension.extensionCode == code;
    });
}

bool hasAvailableExtension(const QList<AvailableExtension> &extensions, ExtensionCodeENUM code)
{
    // Different extensions unknown to the client share this code, so without the early exit a
    // search for it would match any of them.
    if (code == ExtensionCodeENUM::unknowm)
        return false;
    return anyOf(extensions,
        [code](const AvailableExtension &extension) { return extension.extensionCode == code; });
}
