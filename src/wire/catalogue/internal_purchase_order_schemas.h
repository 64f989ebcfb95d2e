#pragma once
// Internal purchase orders that move goods between two stores of a tenant,
// with the requests that create them, change them and send and receive
// their lines. Quantities and amounts are hundredths.

#include "wire/catalogue/product_schemas.h"

namespace wire {

enum class InternalPurchaseOrderStatusENUM {
    swaggerGeneratedUnknown,
    new_,
    readyForConfirmation,
    preparingForShipment,
    inTransit,
    arrived,
    complete,
    cancelled
};
WIRE_ENUM(InternalPurchaseOrderStatusENUM, internalPurchaseOrderStatusENUM,
    WIRE_MEMBER_NAMED(new_, "$new", "NEW"),
    WIRE_MEMBER(readyForConfirmation, "READY_FOR_CONFIRMATION"),
    WIRE_MEMBER(preparingForShipment, "PREPARING_FOR_SHIPMENT"),
    WIRE_MEMBER(inTransit, "IN_TRANSIT"), WIRE_MEMBER(arrived, "ARRIVED"),
    WIRE_MEMBER(complete, "COMPLETE"), WIRE_MEMBER(cancelled, "CANCELLED"))

struct InternalPurchaseOrderItemProductResponseSchema {
    QString productUid;
    QString productName;
    QString productSku;
    CoverImageSchema coverImage;
    SerialNoRequiredENUM serialNoRequired = SerialNoRequiredENUM::swaggerGeneratedUnknown;

    WIRE_RECORD(InternalPurchaseOrderItemProductResponseSchema)
};

struct InternalPurchaseOrderItemResponseSchema {
    DateTime createdAt;
    QString createdBy;
    DateTime lastModifiedAt;
    QString lastModifiedBy;
    InternalPurchaseOrderItemProductResponseSchema product;
    QList<QString> serialnumbers;
    qint64 quantityOrdered = 0;
    QString shipFromWarehouseUid;
    qint64 quantitySent = 0;
    qint64 quantityReceived = 0;
    QString receiveToWarehouseUid;
    qint64 costPrice = 0;
    QString internalPurchaseOrderItemUid;

    WIRE_RECORD(InternalPurchaseOrderItemResponseSchema)
};

// "allowedStatuses" are the statuses the backend allows next.
struct InternalPurchaseOrderResponseSchema {
    DateTime createdAt;
    QString createdBy;
    DateTime lastModifiedAt;
    QString lastModifiedBy;
    std::optional<DateTime> shippedAt;
    std::optional<QString> shippedBy;
    std::optional<DateTime> receivedAt;
    std::optional<QString> receivedBy;
    QString sendingStoreUid;
    QString receivingStoreUid;
    QString note;
    InternalPurchaseOrderStatusENUM status
        = InternalPurchaseOrderStatusENUM::swaggerGeneratedUnknown;
    std::optional<QString> trackingNumber;
    QList<InternalPurchaseOrderItemResponseSchema> items;
    QString internalPurchaseOrderUid;
    QList<InternalPurchaseOrderStatusENUM> allowedStatuses;
    QString internalPurchaseOrderNumber;
    QString creatingStoreUid;

    WIRE_RECORD(InternalPurchaseOrderResponseSchema)
};

WIRE_PAGED_LIST(InternalPurchaseOrderListResponse, InternalPurchaseOrderResponseSchema)

// A new order without lines; "items", "status" and "autoOrderProposal"
// always go out as null.
struct InternalPurchaseOrderCreateSchema {
    std::optional<QString> sendingStoreUid;
    std::optional<QString> receivingStoreUid;
    std::optional<QString> internalPurchaseOrderUid;
    Any items;
    std::optional<QString> note;
    Any status;
    std::optional<QString> creatingStoreUid;
    Any autoOrderProposal;

    WIRE_REQUEST(InternalPurchaseOrderCreateSchema)
};

struct InternalPurchaseOrderUpdateSchema {
    std::optional<QString> note;
    std::optional<InternalPurchaseOrderStatusENUM> status;
    std::optional<QString> trackingNumber;

    WIRE_REQUEST(InternalPurchaseOrderUpdateSchema)
};

struct InternalPurchaseOrderItemCreateSchema {
    qint64 quantityOrdered = 0;
    qint64 costPrice = 0;
    std::optional<QString> internalPurchaseOrderItemUid;
    std::optional<QString> productUid;

    WIRE_REQUEST(InternalPurchaseOrderItemCreateSchema)
};

struct InternalPurchaseOrderItemUpdateSchema {
    std::optional<QString> productUid;
    qint64 quantityOrdered = 0;
    std::optional<QList<QString>> serialnumbers;
    std::optional<qint64> costPrice;

    WIRE_REQUEST(InternalPurchaseOrderItemUpdateSchema)
};

struct InternalPurchaseOrderItemSendSchema {
    qint64 quantitySent = 0;
    std::optional<QList<QString>> serialnumbers;
    std::optional<QString> shipFromWarehouseUid;

    WIRE_REQUEST(InternalPurchaseOrderItemSendSchema)
};

struct InternalPurchaseOrderItemReceiveSchema {
    qint64 quantityReceived = 0;
    std::optional<QString> receiveToWarehouseUid;

    WIRE_REQUEST(InternalPurchaseOrderItemReceiveSchema)
};

} // namespace wire
