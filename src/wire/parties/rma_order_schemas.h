/*
 * Models RMA orders in both directions: answers hold mostly plain members, request bodies mostly
 * std::optional ones. An order answer nests its lines, whereas lines are written through item
 * bodies of their own. The status has one enum for answers and another for updates; they are
 * distinct types, so a status that was read must be converted before it can be put into an update.
 */
#pragma once
// Return-to-supplier (RMA) orders: a header with supplier, references,
// reason and status, and item lines with the requested quantity and unit
// price.

#include "wire/core/paging.h"

namespace wire {

enum class RMAOrderStatusResponseENUM {
    // Has no wire text in the WIRE_ENUM list below; it marks a status that is not one of the five
    // listed.
    swaggerGeneratedUnknown,
    // The trailing underscore is needed because new is a C++ keyword.
    new_,
    waitingForApproval,
    declinedBySupplier,
    sentToSupplier,
    complete
};
// Only new_ takes the NAMED form, since the name given for it, "$new", differs from its C++
// identifier; on the wire it is "NEW".
WIRE_ENUM(RMAOrderStatusResponseENUM, rMAOrderStatusResponseENUM,
    WIRE_MEMBER_NAMED(new_, "$new", "NEW"), WIRE_MEMBER(waitingForApproval, "WAITING_FOR_APPROVAL"),
    WIRE_MEMBER(declinedBySupplier, "DECLINED_BY_SUPPLIER"),
    WIRE_MEMBER(sentToSupplier, "SENT_TO_SUPPLIER"), WIRE_MEMBER(complete, "COMPLETE"))

// The status an update asks for; only ever sent.
enum class RMAOrderStatusRequestENUM {
    // Also without a wire text; an update that has no status to give leaves its optional empty
    // instead.
    swaggerGeneratedUnknown,
    new_,
    waitingForApproval,
    declinedBySupplier,
    sentToSupplier,
    complete
};
// Members and texts match those of RMAOrderStatusResponseENUM, so a status added to one enum and
// its list usually belongs in the other too.
WIRE_ENUM(RMAOrderStatusRequestENUM, rMAOrderStatusRequestENUM,
    WIRE_MEMBER_NAMED(new_, "$new", "NEW"), WIRE_MEMBER(waitingForApproval, "WAITING_FOR_APPROVAL"),
    WIRE_MEMBER(declinedBySupplier, "DECLINED_BY_SUPPLIER"),
    WIRE_MEMBER(sentToSupplier, "SENT_TO_SUPPLIER"), WIRE_MEMBER(complete, "COMPLETE"))

struct RMAOrderItemResponseSchema {
    qint64 requestedQuantity = 0;
    QString productUid;
    QString sku;
    QString name;
    QString supplierSku;
    QString serialNumber;
    qint64 requestedUnitPrice = 0;
    // Taken from the answer, not computed here from quantity and unit price.
    qint64 requestedLinePrice = 0;
    QString note;
    QString warehouseUid;
    DateTime createdAt;
    DateTime lastModifiedAt;
    QString createdBy;
    QString lastModifiedBy;
    QString rmaOrderItemUid;
    QString serviceOrderUid;
    // Required here, optional on the order.
    QString originalPurchaseNumber;
    QString supplierReferenceNumber;

    WIRE_RECORD(RMAOrderItemResponseSchema)
};

struct RMAOrderResponseSchema {
    QString note;
    QString storeUid;
    QString storeName;
    QString supplierUid;
    QString supplierName;
    std::optional<QString> originalPurchaseNumber;
    QString supplierReference;
    QString ourReference;
    QString reason;
    // Starts as unknown so that a freshly built record does not pass for a "NEW" order.
    RMAOrderStatusResponseENUM status = RMAOrderStatusResponseENUM::swaggerGeneratedUnknown;
    QString rmaNumber;
    QList<RMAOrderItemResponseSchema> items;
    DateTime createdAt;
    DateTime lastModifiedAt;
    QString createdBy;
    QString lastModifiedBy;
    // A text as the backend sends it, never parsed.
    std::optional<QString> sentToSupplierAt;
    QString rmaOrderUid;

    WIRE_RECORD(RMAOrderResponseSchema)
};

WIRE_PAGED_LIST(RMAOrderListResponse, RMAOrderResponseSchema)

// The items are added one by one afterwards.
struct RMAOrderCreateRequestSchema {
    std::optional<QString> storeUid;
    std::optional<QString> supplierUid;
    std::optional<QString> note;
    std::optional<QString> supplierReference;
    std::optional<QString> ourReference;
    std::optional<QString> reason;
    std::optional<QString> rmaOrderUid;

    WIRE_REQUEST(RMAOrderCreateRequestSchema)
};

struct RMAOrderItemCreateRequestSchema {
    // Quantity and unit price are plain numbers, so leaving one unset cannot be told from 0.
    qint64 requestedQuantity = 0;
    qint64 requestedUnitPrice = 0;
    std::optional<QString> productUid;
    std::optional<QString> serialNumber;
    std::optional<QString> note;
    std::optional<QString> warehouseUid;
    std::optional<QString> rmaOrderItemUid;
    std::optional<QString> originalPurchaseNumber;
    std::optional<QString> supplierReferenceNumber;

    WIRE_REQUEST(RMAOrderItemCreateRequestSchema)
};

struct RMAOrderItemUpdateRequestSchema {
    // To change only the note, a caller must still fill in the line's current quantity and unit
    // price, or the body holds 0 for both.
    qint64 requestedQuantity = 0;
    qint64 requestedUnitPrice = 0;
    std::optional<QString> serialNumber;
    std::optional<QString> note;
    std::optional<QString> warehouseUid;
    std::optional<QString> originalPurchaseNumber;
    std::optional<QString> supplierReferenceNumber;

    WIRE_REQUEST(RMAOrderItemUpdateRequestSchema)
};

struct RMAOrderUpdateRequestSchema {
    // Store and supplier are missing from this body; only the create body carries them.
    std::optional<QString> note;
    std::optional<QString> supplierReference;
    std::optional<QString> ourReference;
    std::optional<QString> reason;
    std::optional<RMAOrderStatusRequestENUM> status;

    WIRE_REQUEST(RMAOrderUpdateRequestSchema)
};

} // namespace wire
