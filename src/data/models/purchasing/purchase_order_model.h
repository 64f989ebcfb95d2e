#pragma once
// A purchase order of a store to a supplier with its lines, what has been
// received against each line, the customer reservations waiting for it, and
// the rules the purchasing, goods-receipt and reservation screens ask.
// Quantities are hundredths of a unit (1 is 100); amounts hundredths of the
// order's currency unless named local.

#include "data/models/model_support.h"
#include "data/models/purchasing/sales_reservation_model.h"
#include "data/models/sales/shared_client_enums.h"
#include "data/support/enums/catalogue_client_enums.h"
#include "data/support/money/price.h"
#include "wire/catalogue/purchase_order_schemas.h"

#include <QDateTime>
#include <QList>
#include <QSet>
#include <QString>

#include <optional>
#include <tuple>

struct StoreAddress;

enum class PurchaseOrderLinkTypeResponseENUM { unknown, package, packageComponent };
ZADU_ENUM_NAMES(PurchaseOrderLinkTypeResponseENUM, "unknown", "package", "packageComponent")

// The column a goods-receipt list is sorted by.
enum class PurchaseOrderReceivementSortColumnENUM { productName, productSku };
ZADU_ENUM_NAMES(PurchaseOrderReceivementSortColumnENUM, "productName", "productSku")

// Whether chosen request lines go to a new purchase order or an existing one.
enum class PurchaseOrderFromSelectedItemsAction { create, addExisting };
ZADU_ENUM_NAMES(PurchaseOrderFromSelectedItemsAction, "create", "addExisting")

struct PurchaseOrderCurrency {
    QString code;
    qint64 exchangeRate = 0;

    static PurchaseOrderCurrency fromZaduCore(const wire::PurchaseOrderCurrencySchema &wire);

    auto props() const { return std::tie(code, exchangeRate); }
    bool operator==(const PurchaseOrderCurrency &) const = default;
    MODEL_HASH(PurchaseOrderCurrency)
};

// Named like its wire twin.
struct PurchaseOrderInvoiceAddress {
    QString companyName;
    QString address;
    QString postalCode;
    QString city;
    QString countryCode;
    QString vatNumber;
    QString email;

    static PurchaseOrderInvoiceAddress fromZaduCore(const wire::PurchaseOrderInvoiceAddress &wire);
    // The store address's fields; without an address every field is empty.
    static PurchaseOrderInvoiceAddress fromStoreAddress(const StoreAddress *address);

    auto props() const
    {
        return std::tie(address, city, companyName, countryCode, email, vatNumber, postalCode);
    }
    MODEL_PROPS_EQUALITY(PurchaseOrderInvoiceAddress)
};

// A line's amounts in the store's own currency.
struct PurchaseOrderItemCurrency {
    qint64 unitPrice = 0;
    qint64 discountAmount = 0;
    qint64 freightAmount = 0;
    qint64 unitCost = 0;
    qint64 totalLinePrice = 0;

    static PurchaseOrderItemCurrency fromZaduCore(
        const wire::PurchaseOrderItemCurrencySchema &wire);

    auto props() const
    {
        return std::tie(unitPrice, discountAmount, freightAmount, unitCost, totalLinePrice);
    }
    bool operator==(const PurchaseOrderItemCurrency &) const = default;
    MODEL_HASH(PurchaseOrderItemCurrency)
};

// A package link: of type package it points from a component line to its
// package line; of type packageComponent it sits on the package line.
struct PurchaseOrderItemLink {
    QString purchaseOrderItemUid;
    PurchaseOrderLinkTypeResponseENUM type = PurchaseOrderLinkTypeResponseENUM::unknown;

    static PurchaseOrderItemLink fromZaduCore(const wire::PurchaseOrderItemLinkSchema &wire);

    auto props() const { return std::tie(purchaseOrderItemUid, type); }
    bool operator==(const PurchaseOrderItemLink &) const = default;
    MODEL_HASH(PurchaseOrderItemLink)
};

// A goods-receipt line booked against a purchase-order line.
struct PurchaseReceivementItem {
    QString receivementUid;
    ReceivementStatusENUM receivementStatus = ReceivementStatusENUM::unknown;
    QDateTime createdAt;
    QString createdBy;
    QString externalId;
    QDateTime lastModifiedAt;
    QString lastModifiedBy;
    QString purchaseOrderItemUid;
    qint64 quantity = 0;
    std::optional<qint64> unitCost;
    QString receivementItemUid;
    std::optional<QString> serialnumber;
    QString status; // the line's own status, as the backend spells it
    QString note;
    QList<OrderItemReservation> reservations;

    static PurchaseReceivementItem fromZaduCore(
        const wire::PurchaseReceivementItemResponseSchema &wire);

    auto props() const
    {
        return std::tie(receivementUid, receivementStatus, createdAt, createdBy, externalId,
            lastModifiedAt, lastModifiedBy, purchaseOrderItemUid, quantity, unitCost,
            receivementItemUid, serialnumber, status, note, reservations);
    }
    bool operator==(const PurchaseReceivementItem &) const = default;
    MODEL_HASH(PurchaseReceivementItem)
};

struct PurchaseOrderItem {
    QDateTime createdAt;
    QString createdBy;
    std::optional<QDateTime> expectedDeliveryDate;
    QString externalId;
    QDateTime lastModifiedAt;
    QString lastModifiedBy;
    QString productUid;
    QString productName;
    SerialNoRequiredENUM productSerialNoRequired = SerialNoRequiredENUM::unknown;
    QString productSku;
    QString purchaseOrderItemUid;
    qint64 quantityOrdered = 0;
    qint64 quantityReceived = 0;
    QString supplierSku;
    qint64 unitPrice = 0;
    qint64 unitCost = 0;
    qint64 totalLinePrice = 0;
    QList<PurchaseReceivementItem> receivementItems;
    qint64 discountAmount = 0;
    qint64 freightAmount = 0;
    PurchaseOrderItemCurrency localCurrency;
    QList<OrderItemReservation> reservations;
    QString note;
    qint64 sortOrder = 0;
    QList<PurchaseOrderItemLink> purchaseOrderItemLinks;

    static PurchaseOrderItem fromZaduCore(const wire::PurchaseOrderItemResponseSchema &wire);

    PurchaseOrderItem copyWith(std::optional<qint64> newQuantityReceived = std::nullopt,
        std::optional<qint64> newSortOrder = std::nullopt) const;

    // The package line of a component line; none for other lines.
    std::optional<QString> packageParentPurchaseOrderItemUid() const;
    bool hasPackageParentLink() const { return packageParentPurchaseOrderItemUid().has_value(); }
    // A package whose components are other lines.
    bool isPackageProduct() const;

    bool hasReceivements() const { return !receivementItems.isEmpty(); }
    // The goods receipts whose lines for this line read as received.
    QSet<QString> receivedReceivementUids() const;
    qint64 quantityReserved() const;
    bool hasReservations() const;
    // Goods have arrived and customer reservations wait on the order.
    bool hasUnhandledReservations() const;
    bool isSerialnumberRequiredOnReceive() const
    {
        return productSerialNoRequired == SerialNoRequiredENUM::onReceive;
    }

    // Exact to the hundredth: fractional quantities are not dropped.
    Price totalCostBeforeFreightAndDiscount() const;
    Price totalFreightAmount() const;
    Price totalDiscountAmount() const;
    Price totalCostWithFreightWithoutDiscount() const;

    auto props() const
    {
        return std::tie(createdAt, createdBy, expectedDeliveryDate, externalId, lastModifiedAt,
            lastModifiedBy, productUid, productName, productSerialNoRequired, productSku,
            purchaseOrderItemUid, quantityOrdered, quantityReceived, supplierSku, unitPrice,
            unitCost, receivementItems, totalLinePrice, discountAmount, freightAmount,
            localCurrency, reservations, note, sortOrder, purchaseOrderItemLinks);
    }
    bool operator==(const PurchaseOrderItem &) const = default;
    MODEL_HASH(PurchaseOrderItem)
};

// A product with a quantity and unit cost: what a return-to-supplier order
// starts from.
struct ProductQuantityDetails {
    QString productUid;
    QString productName;
    QString productSku;
    qint64 quantity = 0; // hundredths
    qint64 unitCost = 0;

    // One unit at no cost, as a service order hands its product on.
    static ProductQuantityDetails fromServiceOrderProduct(
        const QString &productUid, const QString &productName, const QString &productSku)
    {
        return { productUid, productName, productSku, 100, 0 };
    }

    ProductQuantityDetails copyWith(qint64 newQuantity) const
    {
        return { productUid, productName, productSku, newQuantity, unitCost };
    }
};

struct PurchaseOrder {
    QDateTime createdAt;
    QString createdBy;
    QString deliveryAddress;
    QString deliveryCity;
    QString deliveryCountryCode;
    QString deliveryName;
    QString deliveryPostalCode;
    QString externalId;
    QList<PurchaseOrderItem> items;
    QDateTime lastModifiedAt;
    QString lastModifiedBy;
    QString note;
    QString purchaseNumber;
    QString purchaseOrderUid;
    PurchaseOrderStatusENUM status = PurchaseOrderStatusENUM::unknown;
    QString storeUid;
    QString storeName;
    QString supplierUid;
    QString supplierName;
    qint64 discountRate = 0;
    qint64 freight = 0;
    PurchaseOrderCurrency currency;
    QString supplierReferenceNumber;
    PurchaseOrderInvoiceAddress invoiceAddress;
    // Customer reservations on the order are possible only after it; the
    // backend's minimum date is none.
    std::optional<QDateTime> reserveAfter;
    bool hasConfirmedReceivements = false;

    static PurchaseOrder fromZaduCore(const wire::PurchaseOrderResponseSchema &wire);

    PurchaseOrder copyWith(QList<PurchaseOrderItem> newItems) const;

    bool hasItems() const { return !items.isEmpty(); }
    bool allItemsReceived() const;
    bool hasProduct(const QString &productUid) const;
    // The product's own line, not a package component line.
    std::optional<PurchaseOrderItem> getItem(const QString &productUid) const;
    qint64 getQuantityOrderedOfItem(const QString &productUid) const;
    qint64 getQuantityReservedOfItem(const QString &productUid) const;
    bool hasReservations() const;
    bool hasUnhandledReservations() const;
    int reservationsCount() const; // entries, not quantities
    // Each line with receipts and a received quantity: product, received
    // quantity and unit cost.
    QList<ProductQuantityDetails> getReceivedProductQuantityDetails() const;
    // No reserve-after date, or one before today (local dates).
    bool isAvailableForReservation() const;
    // No currency of its own, or the device's.
    bool isInLocalCurrency(const QString &deviceCurrencyCode) const;

    qint64 totalCost() const;
    qint64 totalCostWithoutFreight() const { return totalCost() - freight; }
    qint64 totalCostInLocalCurrency() const;

    auto props() const
    {
        return std::tie(createdAt, createdBy, deliveryAddress, deliveryCity, deliveryCountryCode,
            deliveryName, deliveryPostalCode, externalId, items, lastModifiedAt, lastModifiedBy,
            note, purchaseNumber, purchaseOrderUid, status, storeUid, storeName, supplierUid,
            supplierName, discountRate, freight, currency, supplierReferenceNumber, invoiceAddress,
            reserveAfter, hasConfirmedReceivements);
    }
    bool operator==(const PurchaseOrder &) const = default;
    MODEL_HASH(PurchaseOrder)
};

MODEL_LIST_RESPONSE(PurchaseOrderListResponse, PurchaseOrder, wire::PurchaseOrderListResponse)

// Reservations are possible when there is no reserve-after date or it lies
// before today's local date.
bool isAvailableForReservation(const std::optional<QDateTime> &reserveAfter);
