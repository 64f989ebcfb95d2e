#pragma once
// Purchase orders to suppliers with their lines, the goods-receipt lines
// booked against them and the customer lines reserved on them, and the
// requests that create, change, search and e-mail them. Quantities, amounts
// and exchange rates are hundredths.

#include "wire/catalogue/product_schemas.h"
#include "wire/sales/order_item_schemas.h"

namespace wire {

enum class PurchaseOrderStatusENUM {
    swaggerGeneratedUnknown,
    new_,
    partiallyReceived,
    received,
    sentToSupplier,
    inTransit,
    closed,
    cancelledBySupplier
};
WIRE_ENUM(PurchaseOrderStatusENUM, purchaseOrderStatusENUM, WIRE_MEMBER_NAMED(new_, "$new", "NEW"),
    WIRE_MEMBER(partiallyReceived, "PARTIALLY_RECEIVED"), WIRE_MEMBER(received, "RECEIVED"),
    WIRE_MEMBER(sentToSupplier, "SENT_TO_SUPPLIER"), WIRE_MEMBER(inTransit, "IN_TRANSIT"),
    WIRE_MEMBER(closed, "CLOSED"), WIRE_MEMBER(cancelledBySupplier, "CANCELLED_BY_SUPPLIER"))

enum class PurchaseOrderLinkTypeResponseENUM { swaggerGeneratedUnknown, package, packageComponent };
WIRE_ENUM(PurchaseOrderLinkTypeResponseENUM, purchaseOrderLinkTypeResponseENUM,
    WIRE_MEMBER(package, "PACKAGE"), WIRE_MEMBER(packageComponent, "PACKAGE_COMPONENT"))

// The status of a goods receipt.
enum class ReceivementStatusENUM {
    swaggerGeneratedUnknown,
    received,
    pending,
    updating,
    confirmed
};
WIRE_ENUM(ReceivementStatusENUM, receivementStatusENUM, WIRE_MEMBER(received, "RECEIVED"),
    WIRE_MEMBER(pending, "PENDING"), WIRE_MEMBER(updating, "UPDATING"),
    WIRE_MEMBER(confirmed, "CONFIRMED"))

struct ReceivementItemProductResponseSchema {
    QString productUid;
    QString name;
    QString sku;

    WIRE_RECORD(ReceivementItemProductResponseSchema)
};

// The 17 keys of a goods-receipt line, which a purchase-order line repeats
// for each receipt booked against it. "status" is the line's own status as
// plain text, kept as it is.
struct ReceivementItemFieldGroup {
    DateTime createdAt;
    QString createdBy;
    QString externalId;
    DateTime lastModifiedAt;
    QString lastModifiedBy;
    ReceivementItemProductResponseSchema product;
    QString purchaseOrderItemUid;
    qint64 quantity = 0;
    std::optional<qint64> unitPrice;
    std::optional<qint64> unitCost;
    QString receivementItemUid;
    std::optional<QString> serialnumber;
    QString status;
    QString note;
    QString tenantUserUid;
    QString tenantUserDisplayName;
    QList<OrderItemReservationSchema> reservations;

    WIRE_FIELD_GROUP(ReceivementItemFieldGroup)
};

// A goods-receipt line as a purchase-order line holds it: the receipt and
// its status first.
struct PurchaseReceivementItemResponseSchema : ReceivementItemFieldGroup {
    QString receivementUid;
    ReceivementStatusENUM receivementStatus = ReceivementStatusENUM::swaggerGeneratedUnknown;

    WIRE_RECORD(PurchaseReceivementItemResponseSchema)
};

struct PurchaseOrderItemLinkSchema {
    QString purchaseOrderItemUid;
    PurchaseOrderLinkTypeResponseENUM type
        = PurchaseOrderLinkTypeResponseENUM::swaggerGeneratedUnknown;

    WIRE_RECORD(PurchaseOrderItemLinkSchema)
};

struct PurchaseOrderCurrencySchema {
    QString code;
    qint64 exchangeRate = 0;

    WIRE_RECORD(PurchaseOrderCurrencySchema)
};

// A line's prices in the local currency.
struct PurchaseOrderItemCurrencySchema {
    qint64 unitPrice = 0;
    qint64 discountAmount = 0;
    qint64 freightAmount = 0;
    qint64 unitCost = 0;
    qint64 totalLinePrice = 0;

    WIRE_RECORD(PurchaseOrderItemCurrencySchema)
};

// The older form of the line's figures, without the unit cost.
struct DeprecatedPurchaseOrderItemCurrencySchema {
    qint64 unitPrice = 0;
    qint64 discountAmount = 0;
    qint64 freightAmount = 0;
    qint64 totalLinePrice = 0;

    WIRE_RECORD(DeprecatedPurchaseOrderItemCurrencySchema)
};

struct PurchaseOrderInvoiceAddress {
    QString companyName;
    QString address;
    QString postalCode;
    QString city;
    QString countryCode;
    QString vatNumber;
    QString email;

    WIRE_RECORD(PurchaseOrderInvoiceAddress)
};

// "expectedDeliveryDate" is read like any date-time and written by its date
// alone. Prices are in the order's currency, "localCurrency" repeats them in
// the local one.
struct PurchaseOrderItemResponseSchema {
    DateTime createdAt;
    QString createdBy;
    DateTime expectedDeliveryDate;
    QString externalId;
    DateTime lastModifiedAt;
    QString lastModifiedBy;
    QString productUid;
    QString productName;
    SerialNoRequiredENUM productSerialNoRequired = SerialNoRequiredENUM::swaggerGeneratedUnknown;
    QString productSku;
    QString purchaseOrderItemUid;
    qint64 quantityOrdered = 0;
    qint64 quantityReceived = 0;
    qint64 quantityReserved = 0;
    QString supplierSku;
    qint64 unitPrice = 0;
    QList<PurchaseReceivementItemResponseSchema> receivementItems;
    qint64 discountAmount = 0;
    qint64 freightAmount = 0;
    qint64 unitCost = 0;
    qint64 totalLinePrice = 0;
    std::optional<DeprecatedPurchaseOrderItemCurrencySchema> currency;
    PurchaseOrderItemCurrencySchema localCurrency;
    QList<OrderItemReservationSchema> reservations;
    QString note;
    qint64 sortOrder = 0;
    QList<PurchaseOrderItemLinkSchema> purchaseOrderItemLinks;

    WIRE_RECORD(PurchaseOrderItemResponseSchema)
};

// A "reserveAfter" before the year 1000 stands for no date and is kept as
// read.
struct PurchaseOrderResponseSchema {
    DateTime createdAt;
    QString createdBy;
    QString deliveryAddress;
    QString deliveryCity;
    QString deliveryCountryCode;
    QString deliveryName;
    QString deliveryPostalCode;
    QString externalId;
    QList<PurchaseOrderItemResponseSchema> items;
    DateTime lastModifiedAt;
    QString lastModifiedBy;
    QString note;
    QString purchaseNumber;
    QString purchaseOrderUid;
    PurchaseOrderStatusENUM status = PurchaseOrderStatusENUM::swaggerGeneratedUnknown;
    QString storeUid;
    QString storeName;
    QString supplierUid;
    QString supplierName;
    qint64 discountRate = 0;
    qint64 freight = 0;
    PurchaseOrderCurrencySchema currency;
    QString supplierReferenceNumber;
    PurchaseOrderInvoiceAddress invoiceAddress;
    std::optional<DateTime> reserveAfter;
    bool hasConfirmedReceivements = false;

    WIRE_RECORD(PurchaseOrderResponseSchema)
};

WIRE_PAGED_LIST(PurchaseOrderListResponse, PurchaseOrderResponseSchema)

struct PurchaseOrderInvoiceAddressCreateSchema {
    std::optional<QString> companyName;
    std::optional<QString> address;
    std::optional<QString> postalCode;
    std::optional<QString> city;
    std::optional<QString> countryCode;
    std::optional<QString> vatNumber;
    std::optional<QString> email;

    WIRE_REQUEST(PurchaseOrderInvoiceAddressCreateSchema)
};

struct PurchaseOrderInvoiceAddressUpdateSchema {
    std::optional<QString> companyName;
    std::optional<QString> address;
    std::optional<QString> postalCode;
    std::optional<QString> city;
    std::optional<QString> countryCode;
    std::optional<QString> vatNumber;
    std::optional<QString> email;

    WIRE_REQUEST(PurchaseOrderInvoiceAddressUpdateSchema)
};

// A line of a new order, and the body that adds one line.
struct PurchaseOrderItemCreateSchema {
    std::optional<QString> purchaseOrderItemUid;
    std::optional<QString> productUid;
    qint64 quantityOrdered = 0;
    std::optional<DateTime> expectedDeliveryDate;
    std::optional<QString> externalId;
    std::optional<QString> supplierSku;
    std::optional<qint64> unitPrice;
    std::optional<QString> note;
    std::optional<qint64> sortOrder;

    WIRE_REQUEST(PurchaseOrderItemCreateSchema)
};

struct PurchaseOrderItemUpdateSchema {
    std::optional<DateTime> expectedDeliveryDate;
    std::optional<QString> externalId;
    std::optional<QString> productUid;
    std::optional<qint64> quantityOrdered;
    std::optional<QString> supplierSku;
    std::optional<qint64> unitPrice;
    std::optional<QString> note;
    std::optional<qint64> sortOrder;

    WIRE_REQUEST(PurchaseOrderItemUpdateSchema)
};

// Asks the backend to propose the new order's lines from the stock levels of
// one warehouse. (The backend names it PurchaseOrderCreateSchema$AutoOrderProposal.)
struct PurchaseOrderCreateSchema_AutoOrderProposal {
    std::optional<QString> warehouseUid;
    std::optional<bool> countReservedItems;
    std::optional<bool> honorTradeUnits;

    WIRE_REQUEST(PurchaseOrderCreateSchema_AutoOrderProposal)
};

// "status" and "reserveAfter" always go out as null; an absent "items" is
// null, not [].
struct PurchaseOrderCreateSchema {
    std::optional<QString> deliveryAddress;
    std::optional<QString> deliveryCity;
    std::optional<QString> deliveryCountryCode;
    std::optional<QString> deliveryName;
    std::optional<QString> deliveryPostalCode;
    std::optional<QString> externalId;
    std::optional<QString> note;
    std::optional<PurchaseOrderStatusENUM> status;
    std::optional<QString> supplierUid;
    std::optional<qint64> discountRate;
    std::optional<qint64> freight;
    std::optional<QString> currency; // the supplier currency's code
    std::optional<qint64> exchangeRate;
    std::optional<QString> purchaseOrderUid;
    std::optional<QList<PurchaseOrderItemCreateSchema>> items;
    std::optional<PurchaseOrderCreateSchema_AutoOrderProposal> autoOrderProposal;
    std::optional<QString> supplierReferenceNumber;
    std::optional<PurchaseOrderInvoiceAddressCreateSchema> invoiceAddress;
    std::optional<DateTime> reserveAfter;

    WIRE_REQUEST(PurchaseOrderCreateSchema)
};

// The editable head of an order; "items" always goes out as null.
struct PurchaseOrderUpdateSchema {
    std::optional<QString> deliveryAddress;
    std::optional<QString> deliveryCity;
    std::optional<QString> deliveryCountryCode;
    std::optional<QString> deliveryName;
    std::optional<QString> deliveryPostalCode;
    std::optional<QString> externalId;
    std::optional<QString> note;
    std::optional<PurchaseOrderStatusENUM> status;
    std::optional<QString> supplierUid;
    std::optional<qint64> discountRate;
    std::optional<qint64> freight;
    std::optional<QString> currency;
    std::optional<qint64> exchangeRate;
    Any items;
    std::optional<QString> supplierReferenceNumber;
    std::optional<PurchaseOrderInvoiceAddressUpdateSchema> invoiceAddress;
    std::optional<DateTime> reserveAfter;

    WIRE_REQUEST(PurchaseOrderUpdateSchema)
};

// The backend spells the key "recepients". "attachments" always goes out as
// null.
struct PurchaseOrderEmailNotificationRequestSchema {
    std::optional<QString> email;
    std::optional<QList<QString>> recepients;
    std::optional<QString> subject;
    std::optional<QString> body;
    std::optional<bool> includePDF;
    Any attachments;

    WIRE_REQUEST(PurchaseOrderEmailNotificationRequestSchema)
};

// Absent statuses still go out as [].
struct TenantPurchaseOrderSearchSchema {
    std::optional<DateTime> fromDateTime;
    std::optional<DateTime> toDateTime;
    std::optional<QList<PurchaseOrderStatusENUM>> orderStatuses;
    std::optional<QList<QString>> storeUids;
    std::optional<QList<QString>> organizationUids;
    std::optional<QString> supplierUid;
    std::optional<QString> query;
    std::optional<QList<QString>> productUids;
    std::optional<bool> hasConfirmedReceivements;

    WIRE_REQUEST(TenantPurchaseOrderSearchSchema)
};

} // namespace wire
