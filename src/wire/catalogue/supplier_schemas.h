#pragma once
// Suppliers and their offers of single products, with the requests that
// create and update them.

#include "wire/core/paging.h"
#include "wire/parties/bank_info_schemas.h"

namespace wire {

struct SupplierResponseSchema {
    QString address;
    QString city;
    QString contactEmail;
    QString contactName;
    QString countryCode;
    DateTime createdAt;
    QString email;
    QString externalId;
    DateTime lastModifiedAt;
    QString name;
    QString phone;
    QString postalCode;
    QString supplierUid;
    QString vatNumber;
    bool active = false;
    BankInfoResponseSchema bankInfo;
    qint64 fixedDiscountRate = 0;
    QString currency; // a currency code
    qint64 freightPercentage = 0;

    WIRE_RECORD(SupplierResponseSchema)
};

struct SupplierProductResponseSchema {
    DateTime createdAt;
    DateTime lastModifiedAt;
    QString productUid;
    QString supplierUid;
    qint64 purchasePrice = 0;
    QString supplierProductUid;
    QString supplierSku;

    WIRE_RECORD(SupplierProductResponseSchema)
};

WIRE_PAGED_LIST(SupplierListResponse, SupplierResponseSchema)
WIRE_PAGED_LIST(SupplierProductListResponse, SupplierProductResponseSchema)

// The client never fills "supplierUid", "contactEmail", "contactName",
// "active" or "bankInfo"; "bankInfo" always goes out as null.
struct SupplierCreateRequestSchema {
    std::optional<QString> supplierUid;
    std::optional<QString> countryCode;
    std::optional<QString> name;
    std::optional<QString> address;
    std::optional<QString> city;
    std::optional<QString> contactEmail;
    std::optional<QString> contactName;
    std::optional<QString> email;
    std::optional<QString> externalId;
    std::optional<QString> phone;
    std::optional<QString> postalCode;
    std::optional<QString> vatNumber;
    std::optional<bool> active;
    std::optional<BankInfoResponseSchema> bankInfo;
    std::optional<qint64> fixedDiscountRate;
    std::optional<QString> currency;
    std::optional<qint64> freightPercentage;

    WIRE_REQUEST(SupplierCreateRequestSchema)
};

// The uid travels in the path; the keys stand in another order than in the
// creation request.
struct SupplierUpdateRequestSchema {
    std::optional<QString> address;
    std::optional<QString> city;
    std::optional<QString> contactEmail;
    std::optional<QString> contactName;
    std::optional<QString> countryCode;
    std::optional<QString> email;
    std::optional<QString> externalId;
    std::optional<QString> name;
    std::optional<QString> phone;
    std::optional<QString> postalCode;
    std::optional<QString> vatNumber;
    std::optional<bool> active;
    std::optional<BankInfoResponseSchema> bankInfo;
    std::optional<qint64> fixedDiscountRate;
    std::optional<QString> currency;
    std::optional<qint64> freightPercentage;

    WIRE_REQUEST(SupplierUpdateRequestSchema)
};

struct SupplierProductUpdateRequestSchema {
    qint64 purchasePrice = 0;
    std::optional<QString> supplierSku;

    WIRE_REQUEST(SupplierProductUpdateRequestSchema)
};

} // namespace wire
