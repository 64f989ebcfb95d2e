/*
 * Declares the value records that decoding an order line fills, with the enums they use.
 * OrderItemResponseSchema is the root and holds its parts by value, so a copied line stands alone
 * and has no pointer back into its order. The smaller records come first, since a member held by
 * value or in std::optional needs a complete type. The WIRE_RECORD in a struct goes with a
 * WIRE_DEFINE_RECORD of the same name in the source file, and a new record needs both.
 */
#pragma once
// An order line as the backend shows it, with its actions, links, properties
// and reservation, and the order line's wire enums.

#include "wire/catalogue/product_schemas.h"

namespace wire {

enum class AllowedActionENUM {
    // The first enumerator, so its number is 0. It has no WIRE_MEMBER in the list below, so no
    // wire text stands for it.
    swaggerGeneratedUnknown,
    quantitySold,
    priceSale,
    discount,
    serialnumber,
    serialnumberRequired,
    credit,
    addon,
    customerRequired,
    insurance,
    customerMobileRequired,
    customerEmailRequired,
    deliveryPostalAddressRequired,
    // delete is a C++ keyword, hence the underscore. WIRE_MEMBER_NAMED below therefore takes the
    // plain name apart from the enumerator.
    delete_,
    deliver,
    purchase,
    costPrice,
    productName,
    payable,
    negativePrice
};
// Ties each enumerator to its text on the wire. A new enumerator needs an entry here too, or no
// text leads to it.
WIRE_ENUM(AllowedActionENUM, allowedActionENUM, WIRE_MEMBER(quantitySold, "QUANTITY_SOLD"),
    WIRE_MEMBER(priceSale, "PRICE_SALE"), WIRE_MEMBER(discount, "DISCOUNT"),
    WIRE_MEMBER(serialnumber, "SERIALNUMBER"),
    WIRE_MEMBER(serialnumberRequired, "SERIALNUMBER_REQUIRED"), WIRE_MEMBER(credit, "CREDIT"),
    WIRE_MEMBER(addon, "ADDON"), WIRE_MEMBER(customerRequired, "CUSTOMER_REQUIRED"),
    WIRE_MEMBER(insurance, "INSURANCE"),
    WIRE_MEMBER(customerMobileRequired, "CUSTOMER_MOBILE_REQUIRED"),
    WIRE_MEMBER(customerEmailRequired, "CUSTOMER_EMAIL_REQUIRED"),
    WIRE_MEMBER(deliveryPostalAddressRequired, "DELIVERY_POSTAL_ADDRESS_REQUIRED"),
    WIRE_MEMBER_NAMED(delete_, "delete", "DELETE"), WIRE_MEMBER(deliver, "DELIVER"),
    WIRE_MEMBER(purchase, "PURCHASE"), WIRE_MEMBER(costPrice, "COST_PRICE"),
    WIRE_MEMBER(productName, "PRODUCT_NAME"), WIRE_MEMBER(payable, "PAYABLE"),
    WIRE_MEMBER(negativePrice, "NEGATIVE_PRICE"))

enum class OrderLinkTypeResponseENUM {
    swaggerGeneratedUnknown,
    credit,
    insurance,
    insured,
    compensation,
    compensated,
    package,
    packageComponent,
    service,
    hasService,
    freightService,
    hasFreightService,
    autoAdd
};
// Wider than OrderLinkTypeRequestENUM, which has credit, insurance, service and freightService,
// and numbered differently: service is 8 here and 3 there, while 3 here is insured. Convert
// between the two by name and not by a cast.
WIRE_ENUM(OrderLinkTypeResponseENUM, orderLinkTypeResponseENUM, WIRE_MEMBER(credit, "CREDIT"),
    WIRE_MEMBER(insurance, "INSURANCE"), WIRE_MEMBER(insured, "INSURED"),
    WIRE_MEMBER(compensation, "COMPENSATION"), WIRE_MEMBER(compensated, "COMPENSATED"),
    WIRE_MEMBER(package, "PACKAGE"), WIRE_MEMBER(packageComponent, "PACKAGE_COMPONENT"),
    WIRE_MEMBER(service, "SERVICE"), WIRE_MEMBER(hasService, "HAS_SERVICE"),
    WIRE_MEMBER(freightService, "FREIGHT_SERVICE"),
    WIRE_MEMBER(hasFreightService, "HAS_FREIGHT_SERVICE"), WIRE_MEMBER(autoAdd, "AUTO_ADD"))

enum class SalesReservationTypeENUM {
    swaggerGeneratedUnknown,
    // A real answer with the wire text "NONE", apart from swaggerGeneratedUnknown, which is the
    // value before anything is read. Code that asks whether a line is reserved has to deal with
    // both.
    none,
    warehouse,
    purchaseorder,
    requestPurchaseorder,
    purchaseorderConfirmed
};
WIRE_ENUM(SalesReservationTypeENUM, salesReservationTypeENUM, WIRE_MEMBER(none, "NONE"),
    WIRE_MEMBER(warehouse, "WAREHOUSE"), WIRE_MEMBER(purchaseorder, "PURCHASEORDER"),
    WIRE_MEMBER(requestPurchaseorder, "REQUEST_PURCHASEORDER"),
    WIRE_MEMBER(purchaseorderConfirmed, "PURCHASEORDER_CONFIRMED"))

struct OrderItemActionResponseSchema {
    QString comment;
    ::wire::DateTime createdAt;
    QString createdBy;
    QString handlingActionUid;
    QString handlingActionName;
    QString handlingDescription;
    QString handlingUid;
    QString handlingName;
    ::wire::DateTime lastModifiedAt;
    QString lastModifiedBy;
    QString orderHandlingActionUid;

    // The struct declares no functions of its own. Those for JSON, such as the static fromJson
    // that the order's decoder calls on OrderItemResponseSchema, come with this macro.
    WIRE_RECORD(OrderItemActionResponseSchema)
};

struct OrderLinkTypeSchema {
    QString orderUid;
    QString orderItemUid;
    QString orderNumber;
    QString storeUid;
    OrderLinkTypeResponseENUM type = OrderLinkTypeResponseENUM::swaggerGeneratedUnknown;

    WIRE_RECORD(OrderLinkTypeSchema)
};

struct OrderProductLinePropertyResponseSchema {
    QString uid;
    QString key;
    QString value;

    WIRE_RECORD(OrderProductLinePropertyResponseSchema)
};

struct SalesReservationWarehouseSchema {
    QString warehouseName;

    WIRE_RECORD(SalesReservationWarehouseSchema)
};

struct SalesReservationPurchaseOrderSchema {
    QString purchaseOrderUid;
    QString purchaseOrderItemUid;
    // May be empty, so test it before reading: dereferencing an empty std::optional is undefined
    // behaviour.
    std::optional<::wire::DateTime> expectedDeliveryDate;
    QString purchaseOrderNumber;
    qint64 quantityOrdered = 0;
    std::optional<QString> externalId;

    WIRE_RECORD(SalesReservationPurchaseOrderSchema)
};

struct SalesReservationReceivementSchema {
    QString receivementUid;
    QString receivementItemUid;
    ::wire::DateTime expectedArrival;
    std::optional<::wire::DateTime> expectedDispatch;
    qint64 quantity = 0;
    QString supplierOrderReference;
    std::optional<::wire::DateTime> receivedAt;

    WIRE_RECORD(SalesReservationReceivementSchema)
};

struct SalesReservationDetailsSchema {
    // The three parts are independent optionals. The type allows none, one or several to be set
    // and does not tie them to the line's reservationType, so check the part itself before use.
    std::optional<SalesReservationWarehouseSchema> warehouse;
    std::optional<SalesReservationPurchaseOrderSchema> purchaseOrder;
    std::optional<SalesReservationReceivementSchema> receivement;

    WIRE_RECORD(SalesReservationDetailsSchema)
};

// The order's decoder keeps copies of these between answers and hands them out again. Qt's strings
// and lists are shared until written to, which keeps such copies cheap. Members have to own what
// they hold, as a kept line outlives the JSON text it was read from.
struct OrderItemResponseSchema {
    QList<OrderItemActionResponseSchema> actions;
    QList<AllowedActionENUM> allowedActions;
    ::wire::DateTime createdAt;
    QString discountReasonCode;
    QString externalId;
    qint64 itemCost = 0;
    qint64 itemDiscountAmount = 0;
    // A whole number like the amounts around it, so arithmetic between them is integer arithmetic:
    // 50 / 200 gives 0, while 50 * 100 / 200 gives 25.
    qint64 itemDiscountPercentage = 0;
    qint64 itemGrossProfitAmount = 0;
    qint64 itemGrossProfitPercentage = 0;
    qint64 itemPrice = 0;
    qint64 itemVatAmount = 0;
    ::wire::DateTime lastModifiedAt;
    QString ledgerNumber;
    QString name;
    QString note;
    // The order's decoder finds a kept line by this uid, which it looks up in the raw JSON under
    // the literal key "orderItemUid"; a renamed key must change there too. A line with an empty
    // uid is not kept by uid and is decoded afresh on that path.
    QString orderItemUid;
    QList<OrderLinkTypeSchema> orderLinks;
    qint64 originalItemPrice = 0;
    QString productUid;
    ProductTypeENUM productType = ProductTypeENUM::swaggerGeneratedUnknown;
    QList<OrderProductLinePropertyResponseSchema> properties;
    qint64 quantityCredited = 0;
    qint64 quantityDelivered = 0;
    qint64 quantityOrdered = 0;
    qint64 quantityReserved = 0;
    QString returnReasonCode;
    QString serialnumber;
    QString sku;
    qint64 sortOrder = 0;
    QString tenantUserDisplayName;
    QString tenantUserUid;
    // The totals are read from the answer just as the item figures are. Nothing here derives one
    // from the other, so changing quantityOrdered in memory leaves them as they were.
    qint64 totalCost = 0;
    qint64 totalDiscountAmount = 0;
    qint64 totalGrossProfitAmount = 0;
    qint64 totalPrice = 0;
    qint64 totalVatAmount = 0;
    QString vatCodeUid;
    QString warehouseUid;
    QString warehouseName;
    QString internalInfo;
    QList<ProductPropertyResponseSchema> productProperties;
    CoverImageSchema coverImage;
    QString deliveryUid;
    QString compensationReasonCode;
    QString orderReceiptUid;
    AllowDeliveryENUM allowDelivery = AllowDeliveryENUM::swaggerGeneratedUnknown;
    std::optional<::wire::DateTime> allowDeliveryFromDate;
    SalesReservationTypeENUM reservationType = SalesReservationTypeENUM::swaggerGeneratedUnknown;
    // A plain member, so it exists for a line without a reservation too; look at the optionals
    // inside it to see whether there is anything to show.
    SalesReservationDetailsSchema reservationDetails;
    QList<ProductGtinSchema> gtins;

    WIRE_RECORD(OrderItemResponseSchema)
};

// Names a line by its uids instead of holding it, and has the kind of reservation without its
// details. The warehouse or purchase order has to come from the line's OrderItemResponseSchema.
struct OrderItemReservationSchema {
    QString orderUid;
    QString orderItemUid;
    QString orderNumber;
    qint64 quantity = 0;
    SalesReservationTypeENUM reservationType = SalesReservationTypeENUM::swaggerGeneratedUnknown;

    WIRE_RECORD(OrderItemReservationSchema)
};

} // namespace wire
