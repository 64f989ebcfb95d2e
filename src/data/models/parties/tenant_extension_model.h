#pragma once
// Tenant extensions: the backend's feature switches and integrations, as the
// tenant lists them and as a store lists those available to it.

#include "data/models/model_support.h"
#include "data/models/parties/party_enums.h"
#include "wire/parties/extension_schemas.h"
#include "wire/parties/store_schemas.h"

#include <QList>
#include <QString>

#include <tuple>

struct TenantExtension {
    QString name;
    bool active = false;
    ExtensionCodeENUM extensionCode = ExtensionCodeENUM::unknowm;
    QString tenantExtensionUid;

    static TenantExtension fromZaduCore(const wire::TenantExtensionSchema &wire);

    auto props() const { return std::tie(name, active, extensionCode, tenantExtensionUid); }
    bool operator==(const TenantExtension &) const = default;
    MODEL_HASH(TenantExtension)
};

// Being listed means available to the store; there is no active flag.
struct AvailableExtension {
    ExtensionCodeENUM extensionCode = ExtensionCodeENUM::unknowm;
    QString name;

    static AvailableExtension fromZaduCore(const wire::AvailableExtensionSchema &wire);

    auto props() const { return std::tie(extensionCode, name); }
    bool operator==(const AvailableExtension &) const = default;
    MODEL_HASH(AvailableExtension)
};

struct AvailableExtensionParameter {
    QString key;
    ExtensionParameterDataTypeENUM type = ExtensionParameterDataTypeENUM::unknown;
    bool required = false;

    static AvailableExtensionParameter fromZaduCore(
        const wire::AvailableExtensionParameterSchema &wire);

    auto props() const { return std::tie(key, type, required); }
    bool operator==(const AvailableExtensionParameter &) const = default;
    MODEL_HASH(AvailableExtensionParameter)
};

// The tenant's extension list holds an active entry of the code; inactive
// entries of it do not count, and their order does not matter.
bool hasActiveExtension(const QList<TenantExtension> &extensions, ExtensionCodeENUM code);
// The store's extension list holds the code.
bool hasAvailableExtension(const QList<AvailableExtension> &extensions, ExtensionCodeENUM code);
