/*
 * Declares the plain value types that service orders travel in. Types marked WIRE_RECORD are
 * answers and types marked WIRE_REQUEST are bodies to send. An order holds its totals, items and
 * attached files by value, so a copy of the order carries them all, and ServiceOrderListResponse
 * pages whole orders. In the bodies std::optional keeps a field nobody set apart from an empty
 * text, a zero or false; the few members without it have no such third state and need more care.
 */
#pragma once
// Service orders: a repair or service job with its type and status,
// priority, estimate, ready-at dates, items, totals and attached files, and
// the bodies that create, change, fill and search them. Money and
// quantities are in hundredths.

#include "wire/core/paging.h"
#include "wire/parties/service_event_schemas.h"

namespace wire {

// The first value has no wire text in the table below and is what a fresh member starts with. The
// value none is a real priority, sent as NONE, and must not be used to mean that nothing was
// chosen. The numbers run against the urgency: highest is 1, low is 3.
enum class PriorityENUM { swaggerGeneratedUnknown, highest, high, low, none };
WIRE_ENUM(PriorityENUM, priorityENUM, WIRE_MEMBER(highest, "HIGHEST"), WIRE_MEMBER(high, "HIGH"),
    WIRE_MEMBER(low, "LOW"), WIRE_MEMBER(none, "NONE"))

struct ServiceOrderItemResponseSchema {
    QString serviceOrderItemUid;
    QString serviceOrderUid;
    QString warehouseUid;
    QString tenantUserUid;
    QString productUid;
    QString salesOrderUid;
    // In hundredths of a piece, so 250 is two and a half pieces.
    qint64 quantity = 0;
    QString name;
    QString sku;
    qint64 price = 0;
    qint64 costPrice = 0;
    qint64 originalPrice = 0;
    // Held as received; nothing here derives it. A product of price and quantity carries the
    // factor of 100 twice, so it must be divided by 100 once: 200 (two pieces) times 5000 (50.00)
    // is 1000000, and 10000 (100.00) after the division.
    qint64 totalPrice = 0;
    qint64 totalCostPrice = 0;
    QString serialNumber;
    QString note;
    QString tenantUserDisplayName;
    DateTime createdAt;
    QString createdBy;
    DateTime lastModifiedAt;
    QString lastModifiedBy;

    WIRE_RECORD(ServiceOrderItemResponseSchema)
};

// Three separate figures: nothing here keeps the grand total equal to the sum of the other two.
struct ServiceOrderTotalsSchema {
    qint64 grandTotal = 0;
    qint64 partsTotal = 0;
    qint64 workTotal = 0;

    WIRE_RECORD(ServiceOrderTotalsSchema)
};

struct ServiceOrderAssetResponse {
    QString assetUid;
    QString name;
    QString description;
    bool isPublic = false;
    QString publicUrl;
    QString mimeType;

    WIRE_RECORD(ServiceOrderAssetResponse)
};

struct ServiceOrderResponseSchema {
    QString serviceOrderUid;
    QString tenantUid;
    QString storeUid;
    QString orderProductLineUid;
    QString orderUid;
    QString customerUid;
    QString createdFromStoreUid;
    QString assignedUserUid;
    QString assignedUserDisplayName;
    QString serviceTypeUid;
    QString serviceTypeName;
    QString serviceStatusUid;
    QString serviceStatusName;
    ServiceStateENUM serviceState = ServiceStateENUM::swaggerGeneratedUnknown;
    QString title;
    QString serviceNumber;
    QString externalServiceNumber;
    QString description;
    QString locationLabel;
    PriorityENUM priority = PriorityENUM::swaggerGeneratedUnknown;
    bool requiresPriceEstimate = false;
    // A plain number, so an estimate of zero looks the same as none at all. The create body has
    // the same field as an optional and can tell the two apart.
    qint64 estimatedPrice = 0;
    qint64 maxPrice = 0;
    DateTime readyAtEstimate;
    DateTime readyAtNeeded;
    QString publicPageHash;
    bool warranty = false;
    DateTime createdAt;
    QString createdBy;
    DateTime lastModifiedAt;
    QString lastModifiedBy;
    ServiceOrderTotalsSchema totals;
    QList<ServiceOrderItemResponseSchema> items;
    QList<ServiceOrderAssetResponse> assets;
    QString rmaOrderItemUid;
    QString rmaOrderUid;

    WIRE_RECORD(ServiceOrderResponseSchema)
};

WIRE_PAGED_LIST(ServiceOrderListResponse, ServiceOrderResponseSchema)

// The body of both creating and changing a service order.
struct ServiceOrderCreateRequestSchema {
    std::optional<QString> serviceOrderUid;
    std::optional<QString> customerUid;
    std::optional<QString> serviceTypeUid;
    std::optional<QString> orderProductLineUid;
    std::optional<QString> title;
    std::optional<QString> description;
    std::optional<QString> locationLabel;
    // Not optional, unlike its neighbours: a priority nobody chose is the unknown value here.
    PriorityENUM priority = PriorityENUM::swaggerGeneratedUnknown;
    // Three states: unset, false and true. Used as a condition the optional tells whether it is
    // set, not what it holds, so read the value explicitly.
    std::optional<bool> requiresPriceEstimate;
    std::optional<qint64> estimatedPrice;
    std::optional<qint64> maxPrice;
    std::optional<DateTime> readyAtEstimate;
    std::optional<DateTime> readyAtNeeded;
    std::optional<QString> assignedUserUid;
    std::optional<bool> warranty;
    std::optional<QString> rmaOrderItemUid;

    WIRE_REQUEST(ServiceOrderCreateRequestSchema)
};

struct ServiceOrderItemCreateRequestSchema {
    std::optional<QString> productUid;
    std::optional<QString> serviceOrderItemUid;
    std::optional<QString> warehouseUid;
    // Price and quantity are plain numbers that start at zero, so a caller that forgets one gets a
    // valid-looking item at no price or of no pieces.
    qint64 price = 0;
    // One piece is 100.
    qint64 quantity = 0;
    std::optional<QString> serialNumber;
    std::optional<QString> note;

    WIRE_REQUEST(ServiceOrderItemCreateRequestSchema)
};

struct ServiceOrderItemUpdateRequestSchema {
    // Optional here, though plain when an item is created: a change can leave the price unset.
    std::optional<qint64> price;
    // Not optional: a caller that changes just the note must still copy in the current quantity,
    // or the body holds 0.
    qint64 quantity = 0;
    std::optional<QString> serialNumber;
    std::optional<QString> note;

    WIRE_REQUEST(ServiceOrderItemUpdateRequestSchema)
};

// Answered with the new sales order.
struct ServiceOrderSalesOrderRequest {
    std::optional<QString> sellerStoreUid;
    std::optional<QString> salesOrderUid;

    WIRE_REQUEST(ServiceOrderSalesOrderRequest)
};

// The created-date bounds are sent as dates alone; absent state and
// priority lists as [].
struct ServiceOrderSearchRequestSchema {
    std::optional<QString> customerName;
    std::optional<QString> customerMobile;
    std::optional<QString> customerEmail;
    std::optional<QString> title;
    std::optional<QString> serviceNumber;
    std::optional<QString> query;
    // The time of day is lost on sending: a bound of 14:30 goes out as that whole day.
    std::optional<DateTime> fromCreatedDate;
    std::optional<DateTime> toCreatedDate;
    std::optional<QList<QString>> assignedUserUids;
    std::optional<QList<QString>> createdFromStoreUids;
    // Unset and empty lists differ in memory but both go out as [] for this field and for
    // serviceStates.
    std::optional<QList<PriorityENUM>> priorities;
    std::optional<QList<ServiceStateENUM>> serviceStates;
    std::optional<QList<QString>> serviceTypeUids;

    WIRE_REQUEST(ServiceOrderSearchRequestSchema)
};

} // namespace wire
