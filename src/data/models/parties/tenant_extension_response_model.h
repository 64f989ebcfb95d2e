/*
 * Carries the identity, state, messages and three parameter lists of one tenant extension as a
 * plain value, filled in one step by fromZaduCore and compared field by field.
 */
#pragma once
// The detail answer for one tenant extension, with its parameters; read at
// start-up for the central-warehouse extension.

#include "data/models/model_support.h"
#include "data/models/parties/tenant_extension_model.h"
#include "data/models/receipts/receipt_model.h"
#include "wire/parties/extension_schemas.h"

#include <QList>
#include <QString>

#include <tuple>

struct TenantExtensionResponse {
    QString tenantExtensionUid;
    QString name;
    bool active = false;
    // A default-constructed object is inactive and has the fallback code, so it looks like an
    // extension the client does not know.
    ExtensionCodeENUM extensionCode = ExtensionCodeENUM::unknowm;
    bool hasStoreExtensionSettings = false;
    QList<GeneralParameterResponse> tenantParameters;
    QList<QString> statusMessages;
    QList<AvailableExtensionParameter> availableTenantParameters;
    QList<GeneralParameterResponse> availableStoreParameters;

    static TenantExtensionResponse fromZaduCore(const wire::TenantExtensionResponseSchema &wire);

    auto props() const
    {
        return std::tie(tenantExtensionUid, name, active, extensionCode, hasStoreExtensionSettings,
            tenantParameters, statusMessages, availableTenantParameters, availableStoreParameters);
    }
    // List order counts: the same parameters or messages in another order make two answers
    // unequal.
    bool operator==(const TenantExtensionResponse &) const = default;
    MODEL_HASH(TenantExtensionResponse)
};
