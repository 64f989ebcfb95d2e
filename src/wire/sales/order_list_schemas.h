/*
 * Declares the order search filter and the answers that accompany an order. A
 * TenantOrderSearchSchema is used alone or, paired with a key, inside an OrderCountRequestSchema.
 * Line messages and consents do not hold the line they concern but name it by orderItemUid, so the
 * caller joins them to the lines of the order it has.
 */
#pragma once
// The records around the order: the order search and its counts, status
// messages, additional notes, consents and the add-ons offered for a line.

#include "wire/parties/notification_schemas.h"
#include "wire/sales/order_schemas.h"

namespace wire {

enum class OrderStatusENUM {
    swaggerGeneratedUnknown,
    open,
    parked,
    canceled,
    readyForDelivery,
    delivered,
    unpaid
};
WIRE_ENUM(OrderStatusENUM, orderStatusENUM, WIRE_MEMBER(open, "OPEN"),
    WIRE_MEMBER(parked, "PARKED"), WIRE_MEMBER(canceled, "CANCELED"),
    WIRE_MEMBER(readyForDelivery, "READY_FOR_DELIVERY"), WIRE_MEMBER(delivered, "DELIVERED"),
    WIRE_MEMBER(unpaid, "UNPAID"))

enum class SeverityENUM { swaggerGeneratedUnknown, warning, error };
// The numbers are 0 for unknown, 1 for warning and 2 for error. A comparison by number thus ranks
// a severity left at its start value below a warning.
WIRE_ENUM(SeverityENUM, severityENUM, WIRE_MEMBER(warning, "WARNING"), WIRE_MEMBER(error, "ERROR"))

enum class OrderConsentENUM { swaggerGeneratedUnknown, subscription };
WIRE_ENUM(OrderConsentENUM, orderConsentENUM, WIRE_MEMBER(subscription, "SUBSCRIPTION"))

enum class OrderConsentResponseTypeENUM { swaggerGeneratedUnknown, accept, reject, pending };
WIRE_ENUM(OrderConsentResponseTypeENUM, orderConsentResponseTypeENUM, WIRE_MEMBER(accept, "ACCEPT"),
    WIRE_MEMBER(reject, "REJECT"), WIRE_MEMBER(pending, "PENDING"))

WIRE_PAGED_LIST(OrderListResponse, OrderResponseSchema)

struct TenantOrderSearchSchema {
    // An unset optional and a set one that holds an empty list are different values. Take care
    // which of them a cleared choice in the filter produces.
    std::optional<QList<QString>> storeUids;
    std::optional<QList<QString>> organizationUids;
    ::wire::Any customerQuery;
    std::optional<QString> customerUid;
    ::wire::Any fromDateTime;
    // A range is two separate optionals, so it can be left open at either end.
    std::optional<::wire::DateTime> createdAtFrom;
    std::optional<::wire::DateTime> settledAtFrom;
    ::wire::Any lastModifiedAtFrom;
    std::optional<QString> orderNumber;
    ::wire::Any externalOrderNumber;
    ::wire::Any externalVoucherNumber;
    ::wire::Any productSku;
    ::wire::Any toDateTime;
    std::optional<::wire::DateTime> createdAtTo;
    std::optional<::wire::DateTime> settledAtTo;
    ::wire::Any lastModifiedAtTo;
    std::optional<QList<QString>> tenantUserUids;
    std::optional<QList<OrderOrderStateENUM>> orderStates;
    std::optional<QList<OrderSettleStateENUM>> settleStates;
    std::optional<QList<OrderDeliveryStateENUM>> deliveryStates;
    // The states, settle states, delivery states and statuses are filters of their own, each with
    // its own enum class. As these do not convert implicitly, a value put in the wrong list does
    // not compile.
    std::optional<QList<OrderStatusENUM>> orderStatuses;
    std::optional<QList<OrderTypeENUM>> orderTypes;
    std::optional<QList<HandlingStateENUM>> orderHandlingStates;
    std::optional<QList<QString>> orderHandlingUids;
    std::optional<QList<QString>> deliverFromStoreUids;
    std::optional<QString> query;
    std::optional<QList<QString>> productUids;
    ::wire::Any tenantPaymentMethodUids;
    std::optional<QList<SalesReservationTypeENUM>> reservationTypes;
    // Three states: unset, true and false. A bare test of the optional asks whether it is set, so
    // it succeeds for a filter set to false; use value_or or compare with the value.
    std::optional<bool> isCustomerOrder;
    std::optional<bool> hasReservedLines;
    ::wire::Any amountRange;
    ::wire::Any orderDateFrom;
    ::wire::Any orderDateTo;

    WIRE_REQUEST(TenantOrderSearchSchema)
};

struct OrderCountRequestSchema {
    // The count that answers has a queryKey but not the query, so the key is what tells the counts
    // apart. Give each query in a list its own key.
    QString queryKey;
    // Held by value, so TenantOrderSearchSchema has to be declared above, and later changes to the
    // caller's search do not reach this copy.
    TenantOrderSearchSchema query;

    WIRE_REQUEST(OrderCountRequestSchema)
};

struct OrderCountRequestListSchema {
    QList<OrderCountRequestSchema> queries;

    WIRE_REQUEST(OrderCountRequestListSchema)
};

struct OrderCountResponseSchema {
    QString queryKey;
    // Zero is also the value before reading. Find the entry by its queryKey first, since a key
    // that is absent from the results is not a count of zero.
    qint64 count = 0;

    WIRE_RECORD(OrderCountResponseSchema)
};

struct OrderCountResponseListSchema {
    QList<OrderCountResponseSchema> results;

    WIRE_RECORD(OrderCountResponseListSchema)
};

struct OrderItemStatusSchema {
    SeverityENUM severity = SeverityENUM::swaggerGeneratedUnknown;
    QString message;
    QString orderItemUid;

    WIRE_RECORD(OrderItemStatusSchema)
};

struct OrderDeliveryStatusSchema {
    SeverityENUM severity = SeverityENUM::swaggerGeneratedUnknown;
    QString message;
    QString orderDeliveryUid;

    WIRE_RECORD(OrderDeliveryStatusSchema)
};

struct OrderStatusResponseSchema {
    // Entries here point at a line by orderItemUid, those in deliveries at a delivery by
    // orderDeliveryUid. Merging the lists would lose which kind of uid a message carries.
    QList<OrderItemStatusSchema> orderItems;
    QList<OrderDeliveryStatusSchema> deliveries;

    WIRE_RECORD(OrderStatusResponseSchema)
};

struct OrderAdditionalNoteResponseSchema {
    QString orderAdditionalNoteUid;
    QString note;
    QString tenantUserUid;
    QString tenantUserDisplayName;
    QList<ServiceEventNotificationResponseSchema> notifications;
    QString createdBy;
    ::wire::DateTime createdAt;
    QString lastModifiedBy;
    ::wire::DateTime lastModifiedAt;

    WIRE_RECORD(OrderAdditionalNoteResponseSchema)
};

WIRE_PAGED_LIST(OrderAdditionalNoteListResponse, OrderAdditionalNoteResponseSchema)

struct OrderConsentResponseSchema {
    QString orderItemUid;
    QString sku;
    OrderConsentENUM type = OrderConsentENUM::swaggerGeneratedUnknown;
    // The answer to the consent, where type says what it is for. pending is a value with a wire
    // text and so differs from unknown. OrderConsentRequestSchema sends a type but no status.
    OrderConsentResponseTypeENUM status = OrderConsentResponseTypeENUM::swaggerGeneratedUnknown;

    WIRE_RECORD(OrderConsentResponseSchema)
};

// The macro declares the list type itself, so there is no struct body to look for; the second name
// is its element, which has to be declared above.
WIRE_ITEMS_LIST(OrderConsentListResponse, OrderConsentResponseSchema)

struct OrderItemAddonResponseSchema {
    QString productUid;
    ProductLinkTypeENUM productLinkType = ProductLinkTypeENUM::swaggerGeneratedUnknown;
    QString sku;
    QString name;
    qint64 price = 0;
    ProductTypeENUM productType = ProductTypeENUM::swaggerGeneratedUnknown;
    SerialNoRequiredENUM serialNoRequired = SerialNoRequiredENUM::swaggerGeneratedUnknown;
    AllowSaleENUM allowSale = AllowSaleENUM::swaggerGeneratedUnknown;
    ::wire::DateTime allowSaleDate;
    CoverImageSchema coverImage;

    WIRE_RECORD(OrderItemAddonResponseSchema)
};

WIRE_ITEMS_LIST(OrderItemAddonListResponse, OrderItemAddonResponseSchema)

} // namespace wire
