/*
 * Holds stores and their addresses as plain values, built from wire records by static fromZaduCore
 * functions. A store carries its settings, bank details and available extensions by value and
 * answers extension questions from its own list. The record structs tie their fields in props
 * beside a defaulted operator==. The address list response differs: it compares by identity and
 * picks out invoice or delivery addresses when asked.
 */
#pragma once
// A store of the tenant with its numbers, defaults, messages, extensions and
// bank details, and the store's purchase-invoice and delivery addresses.

#include "data/models/model_support.h"
#include "data/models/parties/tenant_extension_model.h"
#include "wire/parties/store_address_schemas.h"
#include "wire/parties/store_schemas.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <tuple>

struct StoreAppSettings {
    bool enableUnlinkedPayments = false;

    static StoreAppSettings fromZaduCore(const wire::StoreAppSettingResponseSchema &wire);

    auto props() const { return std::tie(enableUnlinkedPayments); }
    bool operator==(const StoreAppSettings &) const = default;
    MODEL_HASH(StoreAppSettings)
};

struct BankInfo {
    QString accountNumber;
    QString bankName;
    QString iban;
    QString swift;

    static BankInfo fromZaduCore(const wire::BankInfoResponseSchema &wire);

    // The tuple holds references into this object and must not outlive it; keeping the props of a
    // temporary BankInfo would leave them dangling.
    auto props() const { return std::tie(accountNumber, bankName, iban, swift); }
    bool operator==(const BankInfo &) const = default;
    MODEL_HASH(BankInfo)
};

struct Store {
    QString address;
    QString city;
    QString countryCode;
    QString defaultReturnWarehouseUid;
    QString defaultDeliveryWarehouseUid;
    QString defaultWarehouseUid;
    QString email;
    QString externalId;
    bool isActive = false;
    // Both coordinates start at 0, so a store that was not filled reads as position 0, 0 and not
    // as having no position.
    double latitude = 0;
    double longitude = 0;
    QString name;
    QString postalCode;
    QString phone;
    QString purchaseNumberSeriesUid;
    QString quicksaleCategoryUid;
    QString receiptMessage;
    QString emailReceiptMessage;
    QString exchangenoteMessage;
    qint64 exchangenoteValidDays = 0;
    QString salesPriceUid;
    StoreAppSettings appSettings;
    QString storeUid;
    QString vatNumber;
    QString voucherNumberSeriesUid;
    bool hasWorkShop = false;
    QString organizationUid;
    BankInfo bankInfo;
    bool enableStoreCashReconciliation = false;
    QList<AvailableExtension> availableExtensions;

    static Store fromZaduCore(const wire::StoreResponseSchema &wire);

    // False for an empty list, and so for a default-constructed store. Being listed is enough,
    // since the entries have no active flag to test.
    bool hasTwoInvoiceExtension() const
    {
        return hasAvailableExtension(availableExtensions, ExtensionCodeENUM::twoInvoice);
    }

    auto props() const
    {
        // A new field has to be added to this list by hand; the defaulted operator== picks it up
        // by itself, props does not.
        return std::tie(address, city, countryCode, defaultReturnWarehouseUid,
            defaultDeliveryWarehouseUid, defaultWarehouseUid, email, externalId, isActive, latitude,
            longitude, name, postalCode, phone, purchaseNumberSeriesUid, quicksaleCategoryUid,
            receiptMessage, emailReceiptMessage, exchangenoteMessage, exchangenoteValidDays,
            salesPriceUid, appSettings, storeUid, vatNumber, voucherNumberSeriesUid, hasWorkShop,
            organizationUid, bankInfo, enableStoreCashReconciliation, availableExtensions);
    }
    // Latitude and longitude are compared exactly as doubles, so the smallest difference in either
    // makes two stores unequal.
    bool operator==(const Store &) const = default;
    MODEL_HASH(Store)
};

MODEL_LIST_RESPONSE(StoreListResponse, Store, wire::StoreListResponse)

struct StoreAddress {
    QString storeAddressUid;
    QString companyName;
    QString vatNumber;
    QString address;
    QString postalCode;
    QString city;
    QString countryCode;
    QString email;
    QString phone;
    StoreAddressTypeENUM type = StoreAddressTypeENUM::unknown;
    bool isDefault = false;
    QString createdBy;
    QDateTime createdAt;
    QString lastModifiedBy;
    QDateTime lastModifiedAt;

    static StoreAddress fromZaduCore(const wire::StoreAddressResponseSchema &wire);

    auto props() const
    {
        return std::tie(storeAddressUid, companyName, vatNumber, address, postalCode, city,
            countryCode, email, phone, type, isDefault, createdBy, createdAt, lastModifiedBy,
            lastModifiedAt);
    }
    // The modification time and user count as well, so two readings of an address can be unequal
    // although its postal and contact fields are the same.
    bool operator==(const StoreAddress &) const = default;
    MODEL_HASH(StoreAddress)
};

struct StoreAddressListResponse : BaseListResponse<StoreAddress> {
    static StoreAddressListResponse fromZaduCore(const wire::StoreAddressListResponse &wire)
    {
        // The base's conversion is given the derived type, so the caller gets a
        // StoreAddressListResponse, with its two filters, and not the bare base.
        return BaseListResponse<StoreAddress>::fromWireList<StoreAddressListResponse>(wire);
    }

    // The purchase-invoice addresses, in the answer's order.
    QList<StoreAddress> invoiceAddresses() const;
    // The delivery addresses, in the answer's order.
    QList<StoreAddress> deliveryAddresses() const;

    // Identity, not content, decides: two answers holding the same addresses do not compare equal.
    MODEL_IDENTITY_EQUALITY(StoreAddressListResponse)
};

// A store's stock rows, for the stock per store of the product card.
template <class StockRow> struct StoreStockInfo {
    QString storeUid;
    QString storeName;
    QList<StockRow> stocks;

    // Rows are compared in order, so the same rows in another sequence are unequal. Using the
    // comparison needs a StockRow that can itself be compared.
    bool operator==(const StoreStockInfo &) const = default;
};
