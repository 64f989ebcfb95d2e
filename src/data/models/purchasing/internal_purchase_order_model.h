#pragma once
// Internal purchase orders move goods between two stores: the receiving
// store orders, the sending store ships from one of its warehouses, the
// receiving store receives into one of its own. Quantities and costs are
// hundredths.

#include "data/models/model_support.h"
#include "data/models/products/product_model.h"
#include "data/support/enums/catalogue_client_enums.h"
#include "wire/catalogue/internal_purchase_order_schemas.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>
#include <tuple>

struct InternalPurchaseOrderItemProduct {
    QString productUid;
    QString productName;
    QString productSku;
    ProductCoverImage coverImage;
    SerialNoRequiredENUM serialNoRequired = SerialNoRequiredENUM::unknown;

    static InternalPurchaseOrderItemProduct fromZaduCore(
        const wire::InternalPurchaseOrderItemProductResponseSchema &wire);

    auto props() const
    {
        return std::tie(productUid, productName, productSku, coverImage, serialNoRequired);
    }
    bool operator==(const InternalPurchaseOrderItemProduct &) const = default;
    MODEL_HASH(InternalPurchaseOrderItemProduct)
};

struct InternalPurchaseOrderItem {
    QDateTime createdAt;
    QString createdBy;
    QDateTime lastModifiedAt;
    QString lastModifiedBy;
    InternalPurchaseOrderItemProduct product;
    QList<QString> serialnumbers; // of the shipped units
    qint64 quantityOrdered = 0;
    QString shipFromWarehouseUid; // the sending store's warehouse
    qint64 quantitySent = 0;
    qint64 quantityReceived = 0;
    QString receiveToWarehouseUid; // the receiving store's warehouse
    qint64 costPrice = 0; // of one unit
    QString internalPurchaseOrderItemUid;

    static InternalPurchaseOrderItem fromZaduCore(
        const wire::InternalPurchaseOrderItemResponseSchema &wire);

    // The unit cost times the ordered quantity, to the hundredth: a line of
    // 2,5 units costs 2,5 unit costs.
    qint64 totalCostPrice() const;

    auto props() const
    {
        return std::tie(createdAt, createdBy, lastModifiedAt, lastModifiedBy, product,
            serialnumbers, quantityOrdered, shipFromWarehouseUid, quantitySent, quantityReceived,
            receiveToWarehouseUid, costPrice, internalPurchaseOrderItemUid);
    }
    bool operator==(const InternalPurchaseOrderItem &) const = default;
    MODEL_HASH(InternalPurchaseOrderItem)
};

struct InternalPurchaseOrder {
    QDateTime createdAt;
    QString createdBy;
    QDateTime lastModifiedAt;
    QString lastModifiedBy;
    std::optional<QDateTime> shippedAt;
    std::optional<QString> shippedBy;
    std::optional<QDateTime> receivedAt;
    std::optional<QString> receivedBy;
    QString receivingStoreUid;
    QString sendingStoreUid;
    QString note;
    InternalPurchaseOrderStatusENUM status = InternalPurchaseOrderStatusENUM::unknown;
    std::optional<QString> trackingNumber;
    QList<InternalPurchaseOrderItem> items;
    QString internalPurchaseOrderUid;
    // The statuses the order may be set to next.
    QList<InternalPurchaseOrderStatusENUM> allowedStatuses;
    QString internalPurchaseOrderNumber;

    static InternalPurchaseOrder fromZaduCore(
        const wire::InternalPurchaseOrderResponseSchema &wire);

    qint64 totalCost() const;

    auto props() const
    {
        return std::tie(createdAt, createdBy, lastModifiedAt, lastModifiedBy, shippedAt, shippedBy,
            receivedAt, receivedBy, receivingStoreUid, sendingStoreUid, note, status,
            trackingNumber, items, internalPurchaseOrderUid, allowedStatuses,
            internalPurchaseOrderNumber);
    }
    bool operator==(const InternalPurchaseOrder &) const = default;
    MODEL_HASH(InternalPurchaseOrder)
};

MODEL_LIST_RESPONSE(InternalPurchaseOrderListResponse, InternalPurchaseOrder,
    wire::InternalPurchaseOrderListResponse)

// A new order, without lines: they are added one by one afterwards.
struct InternalPurchaseOrderCreate {
    QString receivingStoreUid;
    QString sendingStoreUid;
    QString creatingStoreUid;

    wire::InternalPurchaseOrderCreateSchema toZaduCore() const;

    auto props() const { return std::tie(receivingStoreUid, sendingStoreUid, creatingStoreUid); }
    bool operator==(const InternalPurchaseOrderCreate &) const = default;
    MODEL_HASH(InternalPurchaseOrderCreate)
};

// A new line always asks for a cost price of 0.
struct InternalPurchaseOrderItemCreate {
    QString productUid;
    qint64 quantityOrdered = 0;

    wire::InternalPurchaseOrderItemCreateSchema toZaduCore() const;

    auto props() const { return std::tie(productUid, quantityOrdered); }
    bool operator==(const InternalPurchaseOrderItemCreate &) const = default;
    MODEL_HASH(InternalPurchaseOrderItemCreate)
};

// A line change only ever changes the ordered quantity.
struct InternalPurchaseOrderItemUpdate {
    qint64 quantityOrdered = 0;

    wire::InternalPurchaseOrderItemUpdateSchema toZaduCore() const;

    auto props() const { return std::tie(quantityOrdered); }
    bool operator==(const InternalPurchaseOrderItemUpdate &) const = default;
    MODEL_HASH(InternalPurchaseOrderItemUpdate)
};

struct InternalPurchaseOrderUpdate {
    QString note;
    std::optional<InternalPurchaseOrderStatusENUM> status;
    QString trackingNumber;

    wire::InternalPurchaseOrderUpdateSchema toZaduCore() const;

    auto props() const { return std::tie(note, status, trackingNumber); }
    bool operator==(const InternalPurchaseOrderUpdate &) const = default;
    MODEL_HASH(InternalPurchaseOrderUpdate)
};

// Ships a line from a warehouse of the sending store.
struct InternalPurchaseOrderItemSend {
    qint64 quantitySent = 0;
    std::optional<QList<QString>> serialnumbers;
    QString shipFromWarehouseUid;

    wire::InternalPurchaseOrderItemSendSchema toZaduCore() const;

    auto props() const { return std::tie(quantitySent, serialnumbers, shipFromWarehouseUid); }
    bool operator==(const InternalPurchaseOrderItemSend &) const = default;
    MODEL_HASH(InternalPurchaseOrderItemSend)
};

// Receives a line into a warehouse of the receiving store.
struct InternalPurchaseOrderItemReceive {
    qint64 quantityReceived = 0;
    QString receiveToWarehouseUid;

    wire::InternalPurchaseOrderItemReceiveSchema toZaduCore() const;

    auto props() const { return std::tie(quantityReceived, receiveToWarehouseUid); }
    bool operator==(const InternalPurchaseOrderItemReceive &) const = default;
    MODEL_HASH(InternalPurchaseOrderItemReceive)
};
