/*
 * Declares the extension codes, two separate sets of parameter types and the records built on
 * them. A GeneralParameterResponseSchema carries a value, while an
 * AvailableExtensionParameterSchema only describes a parameter by key, type and whether it is
 * required. TenantExtensionResponseSchema brings both together for one extension. Records that can
 * hold a parameter value have masked debug output, so a new record that nests parameters needs the
 * same.
 */
#pragma once
// Tenant extensions (the codes that switch features on, the short entry of
// the tenant answer and the detailed answer) and the general parameter, a
// named setting with a text value that devices, printers and extensions use.

#include "wire/core/record.h"
#include "wire/core/secret_text.h"

namespace wire {

enum class ExtensionCodeENUM {
    swaggerGeneratedUnknown,
    vexagiftcard,
    payexGiftcard,
    adyenPos,
    payexPos,
    vipps,
    externalCustomerSearch,
    storeCredit,
    sms,
    stripe,
    nets,
    verifone,
    serviceWorkshop,
    twoInvoice,
    omnium,
    diller,
    arts,
    campaign,
    b2b,
    peopleCounterKundetelling,
    compensation,
    swish,
    dintero,
    kid,
    ehf,
    mynorvo,
    ostrel,
    softpay,
    centralWarehouse,
    profrakt,
    loyaltyPoints,
    subscription,
    norvoDirect,
    poster,
    paymentGateway,
    klaviyo,
    companyRegistry,
    digitalProduct
};
// A new code needs a member above and its text here. The text cannot be derived from the member
// name by rule: storeCredit has an underscore in "STORE_CREDIT", while the first gift card code
// has none.
WIRE_ENUM(ExtensionCodeENUM, extensionCodeENUM, WIRE_MEMBER(vexagiftcard, "VEXAGIFTCARD"),
    WIRE_MEMBER(payexGiftcard, "PAYEX_GIFTCARD"), WIRE_MEMBER(adyenPos, "ADYEN_POS"),
    WIRE_MEMBER(payexPos, "PAYEX_POS"), WIRE_MEMBER(vipps, "VIPPS"),
    WIRE_MEMBER(externalCustomerSearch, "EXTERNAL_CUSTOMER_SEARCH"),
    WIRE_MEMBER(storeCredit, "STORE_CREDIT"), WIRE_MEMBER(sms, "SMS"),
    WIRE_MEMBER(stripe, "STRIPE"), WIRE_MEMBER(nets, "NETS"), WIRE_MEMBER(verifone, "VERIFONE"),
    WIRE_MEMBER(serviceWorkshop, "SERVICE_WORKSHOP"), WIRE_MEMBER(twoInvoice, "TWO_INVOICE"),
    WIRE_MEMBER(omnium, "OMNIUM"), WIRE_MEMBER(diller, "DILLER"), WIRE_MEMBER(arts, "ARTS"),
    WIRE_MEMBER(campaign, "CAMPAIGN"), WIRE_MEMBER(b2b, "B2B"),
    WIRE_MEMBER(peopleCounterKundetelling, "PEOPLE_COUNTER_KUNDETELLING"),
    WIRE_MEMBER(compensation, "COMPENSATION"), WIRE_MEMBER(swish, "SWISH"),
    WIRE_MEMBER(dintero, "DINTERO"), WIRE_MEMBER(kid, "KID"), WIRE_MEMBER(ehf, "EHF"),
    WIRE_MEMBER(mynorvo, "MYNORVO"), WIRE_MEMBER(ostrel, "OSTREL"), WIRE_MEMBER(softpay, "SOFTPAY"),
    WIRE_MEMBER(centralWarehouse, "CENTRAL_WAREHOUSE"), WIRE_MEMBER(profrakt, "PROFRAKT"),
    WIRE_MEMBER(loyaltyPoints, "LOYALTY_POINTS"), WIRE_MEMBER(subscription, "SUBSCRIPTION"),
    WIRE_MEMBER(norvoDirect, "NORVO_DIRECT"), WIRE_MEMBER(poster, "POSTER"),
    WIRE_MEMBER(paymentGateway, "PAYMENT_GATEWAY"), WIRE_MEMBER(klaviyo, "KLAVIYO"),
    WIRE_MEMBER(companyRegistry, "COMPANY_REGISTRY"),
    WIRE_MEMBER(digitalProduct, "DIGITAL_PRODUCT"))

enum class ExtensionParameterDataTypeENUM {
    swaggerGeneratedUnknown,
    string,
    integer,
    decimal,
    boolean,
    jsonStringArray
};
WIRE_ENUM(ExtensionParameterDataTypeENUM, extensionParameterDataTypeENUM,
    WIRE_MEMBER(string, "STRING"), WIRE_MEMBER(integer, "INTEGER"), WIRE_MEMBER(decimal, "DECIMAL"),
    WIRE_MEMBER(boolean, "BOOLEAN"), WIRE_MEMBER(jsonStringArray, "JSON_STRING_ARRAY"))

// "BOOL" here, "BOOLEAN" in the extension parameter types.
enum class GeneralParameterTypeENUM {
    swaggerGeneratedUnknown,
    string,
    // Decides whether a value is masked. Without this member, a "PASSWORD" parameter could no
    // longer be recognised as one.
    password,
    integer,
    decimal,
    bool_,
    enum_
};
// bool and enum are C++ keywords, so their members end in an underscore, and WIRE_MEMBER_NAMED
// gives the name separately from the wire text.
WIRE_ENUM(GeneralParameterTypeENUM, generalParameterTypeENUM, WIRE_MEMBER(string, "STRING"),
    WIRE_MEMBER(password, "PASSWORD"), WIRE_MEMBER(integer, "INTEGER"),
    WIRE_MEMBER(decimal, "DECIMAL"), WIRE_MEMBER_NAMED(bool_, "bool", "BOOL"),
    WIRE_MEMBER_NAMED(enum_, "$enum", "ENUM"))

struct TenantExtensionSchema {
    // Different unknown extensions all share swaggerGeneratedUnknown, so do not use the code as a
    // unique key; tenantExtensionUid tells them apart.
    ExtensionCodeENUM extensionCode = ExtensionCodeENUM::swaggerGeneratedUnknown;
    QString name;
    bool active = false;
    QString tenantExtensionUid;

    WIRE_RECORD(TenantExtensionSchema)
};

// Has no value field, so there is nothing to mask and the plain debug output is enough.
struct AvailableExtensionParameterSchema {
    QString key;
    ExtensionParameterDataTypeENUM type = ExtensionParameterDataTypeENUM::swaggerGeneratedUnknown;
    bool required = false;

    WIRE_RECORD(AvailableExtensionParameterSchema)
};

// Settings are looked up by their exact key. The value of a parameter of the
// type PASSWORD is masked in the text form.
struct GeneralParameterResponseSchema {
    QString key;
    // A text whatever the type says: an INTEGER of 5 is held as "5", and the reader has to convert
    // it.
    QString value;
    GeneralParameterTypeENUM type = GeneralParameterTypeENUM::swaggerGeneratedUnknown;
    // Texts like the value itself, so compare the two as texts, before any conversion.
    QList<QString> allowedValues;
    QString validationRegex;
    QString name;
    bool required = false;

    WIRE_RECORD(GeneralParameterResponseSchema)
};
// Goes with WIRE_DEFINE_MASKED_RECORD in the .cpp: that one covers the record's definition, this
// one its debug output. Keep both when changing either.
WIRE_MASKED_DEBUG(GeneralParameterResponseSchema)

struct TenantExtensionResponseSchema {
    QString tenantExtensionUid;
    QString name;
    bool active = false;
    ExtensionCodeENUM extensionCode = ExtensionCodeENUM::swaggerGeneratedUnknown;
    bool hasStoreExtensionSettings = false;
    QList<GeneralParameterResponseSchema> tenantParameters;
    QList<QString> statusMessages;
    // Descriptions only; the values are in tenantParameters, and the key is the field the two
    // types share.
    QList<AvailableExtensionParameterSchema> availableTenantParameters;
    // Uses the full parameter type, unlike availableTenantParameters, so its entries have a value
    // and can be of the type PASSWORD.
    QList<GeneralParameterResponseSchema> availableStoreParameters;

    WIRE_RECORD(TenantExtensionResponseSchema)
};
// Needed although this struct has no secret of its own: tenantParameters and
// availableStoreParameters can each hold a PASSWORD value that printing the extension would
// otherwise reach.
WIRE_MASKED_DEBUG(TenantExtensionResponseSchema)

} // namespace wire
