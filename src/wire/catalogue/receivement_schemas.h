#pragma once
// Goods receipts: goods arriving at a warehouse against a purchase order,
// line by line, and the requests that create and change them.

#include "wire/catalogue/purchase_order_schemas.h"

namespace wire {

// One received line; its "status" is plain text, only the receipt itself
// carries a ReceivementStatusENUM.
struct ReceivementItemResponseSchema : ReceivementItemFieldGroup {
    WIRE_RECORD(ReceivementItemResponseSchema)
};

// A date before the year 1000 in "expectedArrival", "expectedDispatch" or
// "receivedAt" stands for no date and is kept as read.
struct ReceivementResponseSchema {
    DateTime createdAt;
    QString createdBy;
    QString externalId;
    QList<ReceivementItemResponseSchema> items;
    DateTime lastModifiedAt;
    QString lastModifiedBy;
    QString packingList;
    QString purchaseOrderUid;
    QString receivementUid;
    ReceivementStatusENUM status = ReceivementStatusENUM::swaggerGeneratedUnknown;
    QString warehouseUid;
    DateTime expectedArrival;
    DateTime expectedDispatch;
    QString supplierOrderReference;
    std::optional<DateTime> receivedAt;

    WIRE_RECORD(ReceivementResponseSchema)
};

WIRE_PAGED_LIST(ReceivementListResponse, ReceivementResponseSchema)

// A line of a new receipt, and the body that adds one line. "reservations"
// always goes out as null.
struct ReceivementItemCreateRequestSchema {
    std::optional<QString> receivementItemUid;
    std::optional<QString> externalId;
    std::optional<QString> purchaseOrderItemUid;
    qint64 quantity = 0;
    std::optional<QString> serialnumber;
    std::optional<qint64> unitCost;
    std::optional<QString> note;
    Any reservations;

    WIRE_REQUEST(ReceivementItemCreateRequestSchema)
};

struct ReceivementItemUpdateRequestSchema {
    std::optional<QString> externalId;
    std::optional<QString> purchaseOrderItemUid;
    qint64 quantity = 0;
    std::optional<QString> serialnumber;
    qint64 unitCost = 0;
    std::optional<QString> note;
    Any reservations;

    WIRE_REQUEST(ReceivementItemUpdateRequestSchema)
};

struct ReceivementCreateRequestSchema {
    std::optional<QString> receivementUid;
    std::optional<QString> externalId;
    QList<ReceivementItemCreateRequestSchema> items;
    std::optional<QString> packingList;
    std::optional<QString> purchaseOrderUid;
    ReceivementStatusENUM status = ReceivementStatusENUM::swaggerGeneratedUnknown;
    std::optional<QString> warehouseUid;
    std::optional<DateTime> expectedArrival;
    std::optional<DateTime> expectedDispatch;
    std::optional<QString> supplierOrderReference;

    WIRE_REQUEST(ReceivementCreateRequestSchema)
};

struct ReceivementUpdateRequestSchema {
    std::optional<QString> externalId;
    std::optional<QString> packingList;
    ReceivementStatusENUM status = ReceivementStatusENUM::swaggerGeneratedUnknown;
    std::optional<DateTime> expectedArrival;
    std::optional<DateTime> expectedDispatch;
    std::optional<QString> supplierOrderReference;

    WIRE_REQUEST(ReceivementUpdateRequestSchema)
};

} // namespace wire
