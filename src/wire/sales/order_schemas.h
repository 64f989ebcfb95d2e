#pragma once
// The backend's full view of one sales order, the records nested in it and
// the wire enums of the order head.

#include "wire/sales/order_item_schemas.h"
#include "wire/sales/settlement_schemas.h"

namespace wire {

enum class OrderTypeENUM { swaggerGeneratedUnknown, offer, order, payment };
WIRE_ENUM(OrderTypeENUM, orderTypeENUM, WIRE_MEMBER(offer, "OFFER"), WIRE_MEMBER(order, "ORDER"),
    WIRE_MEMBER(payment, "PAYMENT"))

enum class OrderOrderStateENUM {
    swaggerGeneratedUnknown,
    open,
    parked,
    canceled,
    complete,
    confirmed
};
WIRE_ENUM(OrderOrderStateENUM, orderOrderStateENUM, WIRE_MEMBER(open, "OPEN"),
    WIRE_MEMBER(parked, "PARKED"), WIRE_MEMBER(canceled, "CANCELED"),
    WIRE_MEMBER(complete, "COMPLETE"), WIRE_MEMBER(confirmed, "CONFIRMED"))

enum class OrderSettleStateENUM { swaggerGeneratedUnknown, notStarted, inProgress, complete };
WIRE_ENUM(OrderSettleStateENUM, orderSettleStateENUM, WIRE_MEMBER(notStarted, "NOT_STARTED"),
    WIRE_MEMBER(inProgress, "IN_PROGRESS"), WIRE_MEMBER(complete, "COMPLETE"))

enum class OrderDeliveryStateENUM { swaggerGeneratedUnknown, notStarted, inProgress, complete };
WIRE_ENUM(OrderDeliveryStateENUM, orderDeliveryStateENUM, WIRE_MEMBER(notStarted, "NOT_STARTED"),
    WIRE_MEMBER(inProgress, "IN_PROGRESS"), WIRE_MEMBER(complete, "COMPLETE"))

enum class HandlingStateENUM { swaggerGeneratedUnknown, notStarted, inProgress, onHold, complete };
WIRE_ENUM(HandlingStateENUM, handlingStateENUM, WIRE_MEMBER(notStarted, "NOT_STARTED"),
    WIRE_MEMBER(inProgress, "IN_PROGRESS"), WIRE_MEMBER(onHold, "ON_HOLD"),
    WIRE_MEMBER(complete, "COMPLETE"))

enum class VatPrintENUM { swaggerGeneratedUnknown, sum, separate };
WIRE_ENUM(VatPrintENUM, vatPrintENUM, WIRE_MEMBER(sum, "SUM"), WIRE_MEMBER(separate, "SEPARATE"))

enum class AllowedOrderActionENUM { swaggerGeneratedUnknown, delete_, offer, loyaltyPoints };
WIRE_ENUM(AllowedOrderActionENUM, allowedOrderActionENUM,
    WIRE_MEMBER_NAMED(delete_, "delete", "DELETE"), WIRE_MEMBER(offer, "OFFER"),
    WIRE_MEMBER(loyaltyPoints, "LOYALTY_POINTS"))

enum class DiscountTypeENUM { swaggerGeneratedUnknown, percentage, amount };
WIRE_ENUM(DiscountTypeENUM, discountTypeENUM, WIRE_MEMBER(percentage, "PERCENTAGE"),
    WIRE_MEMBER(amount, "AMOUNT"))

enum class DiscountOriginENUM {
    swaggerGeneratedUnknown,
    loyalty,
    manual,
    pricereduction,
    campaign
};
WIRE_ENUM(DiscountOriginENUM, discountOriginENUM, WIRE_MEMBER(loyalty, "LOYALTY"),
    WIRE_MEMBER(manual, "MANUAL"), WIRE_MEMBER(pricereduction, "PRICEREDUCTION"),
    WIRE_MEMBER(campaign, "CAMPAIGN"))

enum class DiscountScopeENUM {
    swaggerGeneratedUnknown,
    wholeOrder,
    specificLine,
    productList,
    specificLineList
};
WIRE_ENUM(DiscountScopeENUM, discountScopeENUM, WIRE_MEMBER(wholeOrder, "WHOLE_ORDER"),
    WIRE_MEMBER(specificLine, "SPECIFIC_LINE"), WIRE_MEMBER(productList, "PRODUCT_LIST"),
    WIRE_MEMBER(specificLineList, "SPECIFIC_LINE_LIST"))

struct OrderAddressResponseSchema {
    QString address;
    QString city;
    QString companyName;
    QString countryCode;
    QString email;
    QString firstname;
    QString lastname;
    QString mobile;
    QString postalCode;
    std::optional<QString> vatNumber;
    QString displayName;

    WIRE_RECORD(OrderAddressResponseSchema)
};

struct InvoiceAddressResponseSchema {
    QString displayName;
    QString customerAddressUid;
    QString address;
    QString city;
    QString companyName;
    QString countryCode;
    QString email;
    QString mobile;
    QString firstname;
    QString lastname;
    QString postalCode;

    WIRE_RECORD(InvoiceAddressResponseSchema)
};

struct OrderCustomerContactResponseSchema {
    QString customerContactUid;
    QString firstname;
    QString lastname;
    QString email;
    QString mobile;
    QString displayName;

    WIRE_RECORD(OrderCustomerContactResponseSchema)
};

struct OrderTotalsVatSpecificationSchema {
    qint64 vatAmount = 0;
    QString vatDescription;
    qint64 vatRate = 0;

    WIRE_RECORD(OrderTotalsVatSpecificationSchema)
};

struct OrderTotalsResponseSchema {
    qint64 costTotal = 0;
    qint64 grandTotal = 0;
    qint64 grossProfitAmount = 0;
    qint64 grossProfitPercentage = 0;
    QList<OrderTotalsVatSpecificationSchema> specifiedVat;
    qint64 subtotal = 0;
    qint64 totalDiscount = 0;
    qint64 totalVat = 0;

    WIRE_RECORD(OrderTotalsResponseSchema)
};

struct OrderSettlementTotalsSchema {
    qint64 change = 0;
    qint64 remaining = 0;
    qint64 remainingRounded = 0;
    qint64 totals = 0;
    qint64 remainingPrePayment = 0;
    qint64 remainingAuthorizedAmount = 0;

    WIRE_RECORD(OrderSettlementTotalsSchema)
};

struct OrderDiscountResponseSchema {
    QString orderDiscountUid;
    QString discountCode;
    DiscountTypeENUM type = DiscountTypeENUM::swaggerGeneratedUnknown;
    qint64 amount = 0;
    QString name;
    DiscountOriginENUM origin = DiscountOriginENUM::swaggerGeneratedUnknown;
    ::wire::DateTime validTo;
    qint64 maxUsage = 0;
    QList<QString> productSkus;
    QList<QString> orderItemUids;
    QString externalTransactionId;
    DiscountScopeENUM scope = DiscountScopeENUM::swaggerGeneratedUnknown;
    QString discountReasonCode;
    QString discountReference;
    ::wire::DateTime createdAt;
    QString createdBy;
    ::wire::DateTime lastModifiedAt;
    QString lastModifiedBy;
    QString campaignUid;

    WIRE_RECORD(OrderDiscountResponseSchema)
};

struct OrderHandlingResponseSchema {
    bool active = false;
    ::wire::DateTime createdAt;
    QString createdBy;
    QString description;
    QString handlingUid;
    ::wire::DateTime lastModifiedAt;
    QString lastModifiedBy;
    QString name;
    QString orderHandlingUid;
    HandlingStateENUM state = HandlingStateENUM::swaggerGeneratedUnknown;

    WIRE_RECORD(OrderHandlingResponseSchema)
};

struct OrderResponseSchema {
    ::wire::DateTime createdAt;
    OrderAddressResponseSchema customerAddress;
    QString customerUid;
    OrderCustomerContactResponseSchema customerContact;
    OrderDeliveryStateENUM deliveryState = OrderDeliveryStateENUM::swaggerGeneratedUnknown;
    QString externalOrderNumber;
    QString externalVoucherNumber;
    InvoiceAddressResponseSchema invoiceAddress;
    QList<OrderItemResponseSchema> items;
    ::wire::DateTime lastModifiedAt;
    QString note;
    QString internalNote;
    QString orderUid;
    QString orderNumber;
    std::optional<::wire::DateTime> orderDate;
    OrderOrderStateENUM orderState = OrderOrderStateENUM::swaggerGeneratedUnknown;
    OrderTotalsResponseSchema orderTotals;
    HandlingStateENUM orderhandlingState = HandlingStateENUM::swaggerGeneratedUnknown;
    QList<OrderHandlingResponseSchema> orderhandlings;
    OrderSettleStateENUM settleState = OrderSettleStateENUM::swaggerGeneratedUnknown;
    std::optional<::wire::DateTime> settledAt;
    OrderSettlementTotalsSchema settlementTotals;
    QList<SettlementResponseSchema> settlements;
    QString storeUid;
    QString storeName;
    QString systemOrigin;
    QString tenantUserDisplayName;
    QString tenantUserUid;
    QString tillUid;
    OrderTypeENUM type = OrderTypeENUM::swaggerGeneratedUnknown;
    std::optional<::wire::DateTime> validUntil;
    bool vatFree = false;
    VatPrintENUM vatPrint = VatPrintENUM::swaggerGeneratedUnknown;
    QString voucherNumber;
    ::wire::DateTime deliveryDate;
    QList<OrderDiscountResponseSchema> discounts;
    QString compensationReasonUid;
    QString lastModifiedBy;
    QList<AllowedOrderActionENUM> allowedActions;

    WIRE_RECORD(OrderResponseSchema)

    // The same record as fromJson of the parsed text, reading only the
    // lines whose text differs from the open order's lines read before: an
    // answer to a scan brings the whole order again, and its unchanged
    // lines cost a comparison of their bytes. None where the text is not
    // read so (not an object, no list of lines, a key written with escapes,
    // a part that does not parse or decode): the caller then parses it
    // whole and meets the failure where a whole parse meets it.
    static std::optional<OrderResponseSchema> fromAnswerText(QByteArrayView text);
};

// Which lines of an open order read from its text (fromAnswerText) came as
// the very bytes of a line of the text read before, by where that line
// stood there (-1 for a line new or changed), so that what was made of those
// lines may be taken again. `read` numbers the reads; `before` is the read
// the places are in (0 when none is).
struct OrderLinesRead {
    quint64 read = 0;
    quint64 before = 0;
    QList<qsizetype> placeBefore;
};

// The account of the last text read, once, for the order it made (or a
// copy of it, its lines untouched); none for any other order, or when it
// was taken already. Until then it holds that order's list of lines.
std::optional<OrderLinesRead> takeLinesRead(const OrderResponseSchema &order);

// Lets go of the open order's lines kept for the next answer's decode. An
// order that leaves the till without an answer that closes it (paid, or
// deleted) would otherwise leave every line of it held until the next
// order's first answer.
void forgetKeptOrderLines();

} // namespace wire
