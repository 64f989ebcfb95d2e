/*
 * Declares the request bodies as plain structs that a caller fills, with the enums that may be
 * sent. Members without std::optional or ::wire::Any are the ones the tables mark Required, apart
 * from the list of orders in a reservation update. The required enums start as
 * swaggerGeneratedUnknown, which is a start value and not a choice, so set them before sending.
 * Creating and updating use separate structs, and the same key can differ between them:
 * quantityOrdered is plain in OrderItemCreateSchema and optional in OrderItemUpdateSchema.
 */
#pragma once
// The request bodies that change an order: head, lines, reservations,
// discounts, handlings, consent, status, and the order as a PDF, on a printer
// or by e-mail. They are only sent.

#include "wire/sales/order_list_schemas.h"

namespace wire {

enum class OrderChangeStatusENUM { swaggerGeneratedUnknown, parked, open, confirmed };
// Numbered apart from OrderStatusENUM: open is 1 there, and 1 here is parked, so a cast would park
// an order meant to be opened. confirmed has no counterpart there at all.
WIRE_ENUM(OrderChangeStatusENUM, orderChangeStatusENUM, WIRE_MEMBER(parked, "PARKED"),
    WIRE_MEMBER(open, "OPEN"), WIRE_MEMBER(confirmed, "CONFIRMED"))

enum class OrderLinkTypeRequestENUM {
    swaggerGeneratedUnknown,
    credit,
    insurance,
    service,
    freightService
};
WIRE_ENUM(OrderLinkTypeRequestENUM, orderLinkTypeRequestENUM, WIRE_MEMBER(credit, "CREDIT"),
    WIRE_MEMBER(insurance, "INSURANCE"), WIRE_MEMBER(service, "SERVICE"),
    WIRE_MEMBER(freightService, "FREIGHT_SERVICE"))

enum class OrderItemsReservationUpdateSchemaReservationType {
    swaggerGeneratedUnknown,
    warehouse,
    purchaseorder,
    purchaseorderConfirmed
};
// Lacks none and requestPurchaseorder of SalesReservationTypeENUM, so code that converts has to
// decide what becomes of those two. The numbers differ as well: warehouse is 2 there, and 2 here
// is purchaseorder.
WIRE_ENUM(OrderItemsReservationUpdateSchemaReservationType,
    orderItemsReservationUpdateSchemaReservationType, WIRE_MEMBER(warehouse, "WAREHOUSE"),
    WIRE_MEMBER(purchaseorder, "PURCHASEORDER"),
    WIRE_MEMBER(purchaseorderConfirmed, "PURCHASEORDER_CONFIRMED"))

enum class OrderPdfTypeENUM { swaggerGeneratedUnknown, receipt };
WIRE_ENUM(OrderPdfTypeENUM, orderPdfTypeENUM, WIRE_MEMBER(receipt, "RECEIPT"))

enum class OrderPrintTypeENUM { swaggerGeneratedUnknown, receipt, exchangenote, giftcard, pickup };
WIRE_ENUM(OrderPrintTypeENUM, orderPrintTypeENUM, WIRE_MEMBER(receipt, "RECEIPT"),
    WIRE_MEMBER(exchangenote, "EXCHANGENOTE"), WIRE_MEMBER(giftcard, "GIFTCARD"),
    WIRE_MEMBER(pickup, "PICKUP"))

enum class OrderEmailTypeENUM { swaggerGeneratedUnknown, receipt, giftcard };
// The PDF, print and e-mail types are separate enums because the choices differ: only printing has
// exchangenote and pickup, and a PDF has receipt alone. giftcard is 2 here but 3 for printing,
// where 2 is exchangenote.
WIRE_ENUM(OrderEmailTypeENUM, orderEmailTypeENUM, WIRE_MEMBER(receipt, "RECEIPT"),
    WIRE_MEMBER(giftcard, "GIFTCARD"))

struct OrderAddressSchema {
    std::optional<QString> vatNumber;
    std::optional<QString> address;
    std::optional<QString> city;
    std::optional<QString> companyName;
    std::optional<QString> countryCode;
    std::optional<QString> email;
    std::optional<QString> mobile;
    std::optional<QString> firstname;
    std::optional<QString> lastname;
    std::optional<QString> postalCode;

    WIRE_REQUEST(OrderAddressSchema)
};

struct OrderCreateRequestSchema {
    ::wire::Any orderUid;
    ::wire::Any systemOrigin;
    ::wire::Any compensationReasonUid;
    // Setting this to an OrderAddressSchema with no parts filled is not the same as leaving it
    // unset; reset the optional when there is no address.
    std::optional<OrderAddressSchema> customerAddress;
    std::optional<QString> customerUid;
    std::optional<QString> customerContactUid;
    std::optional<QString> deviceIdentifier;
    ::wire::Any externalOrderNumber;
    ::wire::Any externalVoucherNumber;
    ::wire::Any invoiceCustomerAddressUid;
    std::optional<OrderAddressSchema> invoiceAddress;
    std::optional<QString> note;
    std::optional<QString> internalNote;
    std::optional<OrderTypeENUM> type;
    std::optional<::wire::DateTime> validUntil;
    std::optional<bool> vatFree;
    ::wire::Any vatPrint;

    WIRE_REQUEST(OrderCreateRequestSchema)
};

struct OrderItemLinkSchema {
    OrderLinkTypeRequestENUM linkType = OrderLinkTypeRequestENUM::swaggerGeneratedUnknown;
    std::optional<QString> orderItemUid;

    WIRE_REQUEST(OrderItemLinkSchema)
};

struct OrderProductLinePropertySchema {
    std::optional<QString> key;
    std::optional<QString> value;

    WIRE_REQUEST(OrderProductLinePropertySchema)
};

struct OrderItemCreateSchema {
    std::optional<QString> discountReasonCode;
    ::wire::Any externalId;
    std::optional<qint64> itemDiscountAmount;
    std::optional<qint64> itemDiscountPercentage;
    std::optional<qint64> itemPrice;
    ::wire::Any note;
    // Room for one link, whereas an answered line has a list of them in orderLinks. Its type comes
    // from the narrower request enum, so a link read from an answer cannot be passed back as it
    // is.
    std::optional<OrderItemLinkSchema> orderItemLink;
    std::optional<QString> productUid;
    std::optional<QList<OrderProductLinePropertySchema>> properties;
    // The one member here that has no unset state. Left alone it stays 0, so the caller has to
    // give the quantity.
    qint64 quantityOrdered = 0;
    ::wire::Any reserveStock;
    std::optional<QString> deliveryUid;
    std::optional<QString> returnReasonCode;
    std::optional<QString> serialnumber;
    ::wire::Any sku;
    std::optional<QString> warehouseUid;
    ::wire::Any purchaseOrderItemUid;
    ::wire::Any orderItemUid;
    std::optional<SalesReservationTypeENUM> reservationType;
    ::wire::Any sortOrder;
    ::wire::Any itemCostPrice;
    ::wire::Any productName;

    WIRE_REQUEST(OrderItemCreateSchema)
};

struct OrderItemUpdateSchema {
    ::wire::Any discountReasonCode;
    ::wire::Any externalId;
    ::wire::Any itemDiscountAmount;
    ::wire::Any itemDiscountPercentage;
    // Typed, while the discount figures above it are ::wire::Any. In OrderItemCreateSchema those
    // are std::optional<qint64>, so code that fills one struct does not simply carry over to the
    // other.
    std::optional<qint64> itemPrice;
    std::optional<QString> note;
    ::wire::Any properties;
    // Unset means that no quantity is given; 0 is a quantity. A bare test of the optional succeeds
    // for a held 0.
    std::optional<qint64> quantityOrdered;
    std::optional<QString> deliveryUid;
    ::wire::Any returnReasonCode;
    std::optional<QString> serialnumber;
    std::optional<QString> warehouseUid;
    std::optional<SalesReservationTypeENUM> reservationType;
    std::optional<QString> purchaseOrderItemUid;
    std::optional<qint64> sortOrder;
    std::optional<qint64> itemCostPrice;
    std::optional<QString> productName;

    WIRE_REQUEST(OrderItemUpdateSchema)
};

struct OrderItemUpdateReservationSchema {
    std::optional<QString> orderUid;
    std::optional<QString> orderItemUid;

    WIRE_REQUEST(OrderItemUpdateReservationSchema)
};

struct OrderItemsReservationUpdateSchema {
    std::optional<QString> uid;
    // One kind of reservation for the whole list of orders below. Lines that need different kinds
    // need separate requests.
    OrderItemsReservationUpdateSchemaReservationType reservationType
        = OrderItemsReservationUpdateSchemaReservationType::swaggerGeneratedUnknown;
    // Unlike the optionals, a plain list has no unset state, just an empty one. Both uids of an
    // entry are optional, and an entry with neither set names no line.
    QList<OrderItemUpdateReservationSchema> orders;

    WIRE_REQUEST(OrderItemsReservationUpdateSchema)
};

struct OrderDiscountCreateRequest {
    std::optional<QString> discountCode;
    std::optional<DiscountTypeENUM> type;
    std::optional<qint64> amount;
    DiscountOriginENUM origin = DiscountOriginENUM::swaggerGeneratedUnknown;
    ::wire::Any name;
    ::wire::Any productSkus;
    ::wire::Any validTo;
    ::wire::Any maxUsage;
    std::optional<QString> orderItemUid;
    std::optional<QString> discountReasonCode;
    std::optional<QString> discountReference;
    ::wire::Any orderDiscountUid;
    ::wire::Any campaignUid;

    WIRE_REQUEST(OrderDiscountCreateRequest)
};

struct OrderDiscountUpdateRequest {
    ::wire::Any discountCode;
    // Plain here but optional in OrderDiscountCreateRequest: an update has to state the type even
    // when just the amount changes.
    DiscountTypeENUM type = DiscountTypeENUM::swaggerGeneratedUnknown;
    std::optional<qint64> amount;
    DiscountOriginENUM origin = DiscountOriginENUM::swaggerGeneratedUnknown;
    ::wire::Any name;
    ::wire::Any productSkus;
    ::wire::Any validTo;
    ::wire::Any maxUsage;
    std::optional<QString> orderItemUid;
    std::optional<QString> discountReasonCode;
    std::optional<QString> discountReference;

    WIRE_REQUEST(OrderDiscountUpdateRequest)
};

struct OrderHandlingCreateRequestSchema {
    std::optional<QString> handlingUid;
    ::wire::Any orderHandlingUid;

    WIRE_REQUEST(OrderHandlingCreateRequestSchema)
};

struct OrderHandlingUpdateRequestSchema {
    // Required next to the comment, so a request meant to change the comment alone still has to
    // carry the handling's state.
    HandlingStateENUM state = HandlingStateENUM::swaggerGeneratedUnknown;
    ::wire::Any comment;

    WIRE_REQUEST(OrderHandlingUpdateRequestSchema)
};

struct OrderConsentRequestSchema {
    OrderConsentENUM type = OrderConsentENUM::swaggerGeneratedUnknown;

    WIRE_REQUEST(OrderConsentRequestSchema)
};

struct OrderStatusChangeSchema {
    OrderChangeStatusENUM status = OrderChangeStatusENUM::swaggerGeneratedUnknown;

    WIRE_REQUEST(OrderStatusChangeSchema)
};

struct OrderPDFSchema {
    OrderPdfTypeENUM type = OrderPdfTypeENUM::swaggerGeneratedUnknown;

    WIRE_REQUEST(OrderPDFSchema)
};

struct OrderPrintSchema {
    OrderPrintTypeENUM type = OrderPrintTypeENUM::swaggerGeneratedUnknown;
    std::optional<QString> printerUid;
    std::optional<QList<QString>> orderItemUids;
    // Its table entry is marked DateOnly, so it is handled as a date although the member is a
    // DateTime. validUntil of OrderCreateRequestSchema has no such mark.
    std::optional<::wire::DateTime> exchangenoteValidUntil;

    WIRE_REQUEST(OrderPrintSchema)
};

struct OrderEmailSchema {
    OrderEmailTypeENUM type = OrderEmailTypeENUM::swaggerGeneratedUnknown;
    // The e-mail address is optional while the type is not, so a request without an address is a
    // valid value of this struct.
    std::optional<QString> email;
    ::wire::Any orderItemUids;

    WIRE_REQUEST(OrderEmailSchema)
};

} // namespace wire
