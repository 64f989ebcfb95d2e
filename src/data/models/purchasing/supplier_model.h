#pragma once
// Suppliers, a product's terms at one supplier, and the requests that create
// and change them. Amounts are hundredths.

#include "data/models/model_support.h"
#include "wire/catalogue/supplier_schemas.h"

#include <QDateTime>
#include <QString>

#include <optional>
#include <tuple>

struct Supplier {
    QString address;
    QString city;
    QString contactEmail;
    QString contactName;
    QString countryCode;
    QDateTime createdAt;
    QString email;
    QString externalId;
    QDateTime lastModifiedAt;
    QString name;
    QString phone;
    QString postalCode;
    QString supplierUid;
    QString vatNumber;
    qint64 fixedDiscountRate = 0;
    QString currency; // the supplier's currency code
    qint64 freightPercentage = 0;

    // The active flag and bank details are not taken.
    static Supplier fromZaduCore(const wire::SupplierResponseSchema &wire);

    auto props() const
    {
        return std::tie(address, city, contactEmail, contactName, countryCode, createdAt, email,
            externalId, lastModifiedAt, name, phone, postalCode, supplierUid, vatNumber,
            fixedDiscountRate, currency, freightPercentage);
    }
    bool operator==(const Supplier &) const = default;
    MODEL_HASH(Supplier)
};

MODEL_LIST_RESPONSE(SupplierListResponse, Supplier, wire::SupplierListResponse)

struct SupplierProduct {
    QDateTime createdAt;
    QDateTime lastModifiedAt;
    QString productUid;
    QString supplierUid;
    qint64 purchasePrice = 0; // for one unit
    QString supplierProductUid;
    QString supplierSku;

    static SupplierProduct fromZaduCore(const wire::SupplierProductResponseSchema &wire);

    auto props() const
    {
        return std::tie(createdAt, lastModifiedAt, productUid, supplierUid, purchasePrice,
            supplierProductUid, supplierSku);
    }
    bool operator==(const SupplierProduct &) const = default;
    MODEL_HASH(SupplierProduct)
};

MODEL_LIST_RESPONSE(SupplierProductListResponse, SupplierProduct, wire::SupplierProductListResponse)

struct SupplierProductUpdate {
    qint64 purchasePrice = 0;
    QString supplierSku;

    wire::SupplierProductUpdateRequestSchema toZaduCore() const;

    auto props() const { return std::tie(purchasePrice, supplierSku); }
    bool operator==(const SupplierProductUpdate &) const = default;
    MODEL_HASH(SupplierProductUpdate)
};

// What the supplier requests carry. A text left as none is not sent; an
// empty text is sent as empty (a cleared field). Neither request sends the
// contact, the active flag or bank details; the backend assigns a new
// supplier's uid.
struct SupplierRequestFields {
    std::optional<QString> address;
    std::optional<QString> city;
    QString countryCode;
    std::optional<QString> email;
    std::optional<QString> externalId;
    QString name;
    std::optional<QString> phone;
    std::optional<QString> postalCode;
    std::optional<QString> vatNumber;
    std::optional<qint64> fixedDiscountRate;
    std::optional<QString> currency;
    std::optional<qint64> freightPercentage;

    auto props() const
    {
        return std::tie(address, city, countryCode, email, externalId, name, phone, postalCode,
            vatNumber, fixedDiscountRate, currency, freightPercentage);
    }
    bool operator==(const SupplierRequestFields &) const = default;
};

struct SupplierCreate : SupplierRequestFields {
    wire::SupplierCreateRequestSchema toZaduCore() const;
    MODEL_HASH(SupplierCreate)
};

struct SupplierUpdate : SupplierRequestFields {
    wire::SupplierUpdateRequestSchema toZaduCore() const;
    MODEL_HASH(SupplierUpdate)
};
