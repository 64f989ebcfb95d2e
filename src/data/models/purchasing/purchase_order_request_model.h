#pragma once
// The client's side of purchase-order work: the search of the purchase-order
// lists and the requests that create an order, add and change a line and
// change an order's head. A field left unset is not sent.

#include "data/models/model_support.h"
#include "data/models/purchasing/purchase_order_model.h"
#include "data/support/enums/catalogue_client_enums.h"
#include "wire/catalogue/purchase_order_schemas.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>
#include <tuple>

struct StoreAddress;

// A plain request.
struct PurchaseOrderTenantSearch {
    std::optional<QString> supplierUid;
    QList<QString> productUids;
    std::optional<QDateTime> fromDateTime;
    std::optional<QDateTime> toDateTime;
    std::optional<QString> query;
    QList<QString> storeUids;
    QList<QString> organizationUids;
    std::optional<QList<PurchaseOrderStatusENUM>> orderStatuses;
    std::optional<bool> hasConfirmedReceivements;

    wire::TenantPurchaseOrderSearchSchema toZaduCore() const;
};

// A new line; the line's uid, external id and sort order are never sent.
struct PurchaseOrderItemCreate {
    std::optional<QDateTime> expectedDeliveryDate; // sent as a date
    QString productUid;
    qint64 quantityOrdered = 0; // hundredths
    std::optional<QString> supplierSku;
    std::optional<qint64> unitPrice;
    std::optional<QString> note;

    wire::PurchaseOrderItemCreateSchema toZaduCore() const;

    auto props() const
    {
        return std::tie(
            expectedDeliveryDate, productUid, quantityOrdered, supplierSku, unitPrice, note);
    }
    bool operator==(const PurchaseOrderItemCreate &) const = default;
    MODEL_HASH(PurchaseOrderItemCreate)
};

// A change of a line: only the values given are sent.
struct PurchaseOrderItemUpdate {
    std::optional<QDateTime> expectedDeliveryDate;
    std::optional<qint64> quantityOrdered;
    std::optional<QString> supplierSku;
    std::optional<qint64> unitPrice;
    std::optional<QString> note;
    std::optional<qint64> sortOrder;

    wire::PurchaseOrderItemUpdateSchema toZaduCore() const;

    auto props() const
    {
        return std::tie(
            expectedDeliveryDate, quantityOrdered, supplierSku, unitPrice, note, sortOrder);
    }
    bool operator==(const PurchaseOrderItemUpdate &) const = default;
    MODEL_HASH(PurchaseOrderItemUpdate)
};

struct PurchaseOrderCreateInvoiceAddress {
    std::optional<QString> companyName;
    std::optional<QString> address;
    std::optional<QString> postalCode;
    std::optional<QString> city;
    std::optional<QString> countryCode;
    std::optional<QString> vatNumber;
    std::optional<QString> email;

    // The store's purchase-invoice address as it is; none gives empty fields.
    static PurchaseOrderCreateInvoiceAddress fromStoreAddress(const StoreAddress *address);

    wire::PurchaseOrderInvoiceAddressCreateSchema toZaduCore() const;

    auto props() const
    {
        return std::tie(companyName, address, postalCode, city, countryCode, vatNumber, email);
    }
    bool operator==(const PurchaseOrderCreateInvoiceAddress &) const = default;
    MODEL_HASH(PurchaseOrderCreateInvoiceAddress)
};

struct PurchaseOrderUpdateInvoiceAddress {
    std::optional<QString> companyName;
    std::optional<QString> address;
    std::optional<QString> postalCode;
    std::optional<QString> city;
    std::optional<QString> countryCode;
    std::optional<QString> vatNumber;
    std::optional<QString> email;

    // An order's invoice address; without one every field is empty.
    static PurchaseOrderUpdateInvoiceAddress fromPurchaseOrderInvoiceAddress(
        const PurchaseOrderInvoiceAddress *address);

    wire::PurchaseOrderInvoiceAddressUpdateSchema toZaduCore() const;

    auto props() const
    {
        return std::tie(companyName, address, postalCode, city, countryCode, vatNumber, email);
    }
    bool operator==(const PurchaseOrderUpdateInvoiceAddress &) const = default;
    MODEL_HASH(PurchaseOrderUpdateInvoiceAddress)
};

// Asks the backend to propose the new order's lines from one warehouse's
// stock levels; trade units are always honoured.
struct PurchaseOrderCreateAutoOrderProposal {
    QString warehouseUid;
    bool countReservedItems = false;

    wire::PurchaseOrderCreateSchema_AutoOrderProposal toZaduCore() const;

    auto props() const { return std::tie(warehouseUid, countReservedItems); }
    bool operator==(const PurchaseOrderCreateAutoOrderProposal &) const = default;
    MODEL_HASH(PurchaseOrderCreateAutoOrderProposal)
};

struct PurchaseOrderCreate {
    QString deliveryName;
    QString deliveryAddress;
    QString deliveryPostalCode;
    QString deliveryCity;
    QString supplierUid;
    std::optional<QString> currency; // the currency code
    std::optional<qint64> exchangeRate;
    std::optional<QList<PurchaseOrderItemCreate>> items;
    std::optional<PurchaseOrderCreateAutoOrderProposal> autoOrderProposal;
    std::optional<PurchaseOrderCreateInvoiceAddress> invoiceAddress;

    wire::PurchaseOrderCreateSchema toZaduCore() const;

    auto props() const
    {
        return std::tie(deliveryName, deliveryAddress, deliveryPostalCode, deliveryCity,
            supplierUid, currency, exchangeRate, items, autoOrderProposal, invoiceAddress);
    }
    bool operator==(const PurchaseOrderCreate &) const = default;
    MODEL_HASH(PurchaseOrderCreate)
};

// A change of an order's head: callers fill only what they change (a status
// change: the status and the order's supplier).
struct PurchaseOrderUpdate {
    std::optional<QString> deliveryAddress;
    std::optional<QString> deliveryCity;
    std::optional<QString> deliveryCountryCode;
    std::optional<QString> deliveryName;
    std::optional<QString> deliveryPostalCode;
    std::optional<QString> note;
    std::optional<PurchaseOrderStatusENUM> status;
    std::optional<qint64> discountRate;
    std::optional<qint64> freight;
    std::optional<QString> supplierUid;
    std::optional<PurchaseOrderUpdateInvoiceAddress> invoiceAddress;
    std::optional<QDateTime> reserveAfter;

    wire::PurchaseOrderUpdateSchema toZaduCore() const;

    auto props() const
    {
        return std::tie(deliveryAddress, deliveryCity, deliveryCountryCode, deliveryName,
            deliveryPostalCode, note, status, supplierUid, discountRate, freight, invoiceAddress,
            reserveAfter);
    }
    MODEL_PROPS_EQUALITY(PurchaseOrderUpdate)
};
