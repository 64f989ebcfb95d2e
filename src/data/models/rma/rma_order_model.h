#pragma once
// Return-to-supplier (RMA) orders: goods a store returns to a supplier, with
// references, a reason, a status from new to complete, and the returned
// products with requested quantities and prices; the requests that create
// and change them. Quantities and amounts are hundredths.

#include "data/models/model_support.h"
#include "data/support/enums/catalogue_client_enums.h"
#include "data/support/money/price.h"
#include "wire/parties/rma_order_schemas.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>
#include <tuple>

struct RMAOrderItem {
    qint64 requestedQuantity = 0;
    QString productUid;
    QString sku;
    QString name;
    QString supplierSku;
    QString serialNumber;
    qint64 requestedUnitPrice = 0;
    qint64 requestedLinePrice = 0; // the line amount the backend reports
    QString note;
    QString warehouseUid; // the goods leave from here
    QDateTime createdAt;
    QDateTime lastModifiedAt;
    QString createdBy;
    QString lastModifiedBy;
    QString rmaOrderItemUid;

    static RMAOrderItem fromZaduCore(const wire::RMAOrderItemResponseSchema &wire);

    Price totalPrice() const { return Price::fromInt(requestedLinePrice); }

    auto props() const
    {
        return std::tie(requestedQuantity, productUid, sku, name, supplierSku, serialNumber,
            requestedUnitPrice, requestedLinePrice, note, warehouseUid, createdAt, lastModifiedAt,
            createdBy, lastModifiedBy, rmaOrderItemUid);
    }
    bool operator==(const RMAOrderItem &) const = default;
    MODEL_HASH(RMAOrderItem)
};

struct RMAOrder {
    QString note;
    QString storeUid;
    QString storeName;
    QString supplierUid;
    QString supplierName;
    QString supplierReference; // the supplier's reference
    QString ourReference; // the store's own
    QString reason;
    RMAOrderStatusResponseENUM status = RMAOrderStatusResponseENUM::unknown;
    QString rmaNumber;
    QList<RMAOrderItem> items;
    QDateTime createdAt;
    QDateTime lastModifiedAt;
    QString createdBy;
    QString lastModifiedBy;
    // When the order was sent, the backend's text as received.
    std::optional<QString> sentToSupplierAt;
    QString rmaOrderUid;

    static RMAOrder fromZaduCore(const wire::RMAOrderResponseSchema &wire);

    qint64 totalRequestedAmount() const;
    // The first line of the product, in line order.
    std::optional<RMAOrderItem> getItem(const QString &productUid) const;
    qint64 getQuantityRequestedOfItem(const QString &productUid) const;

    auto props() const
    {
        return std::tie(note, storeUid, storeName, supplierUid, supplierName, supplierReference,
            ourReference, reason, status, rmaNumber, items, createdAt, lastModifiedAt, createdBy,
            lastModifiedBy, sentToSupplierAt, rmaOrderUid);
    }
    bool operator==(const RMAOrder &) const = default;
    MODEL_HASH(RMAOrder)
};

MODEL_LIST_RESPONSE(RMAOrderListResponse, RMAOrder, wire::RMAOrderListResponse)

// A new order; its lines are added one by one afterwards.
struct RMAOrderCreate {
    QString storeUid;
    QString supplierUid;
    QString supplierReference;
    QString ourReference;
    QString reason;

    wire::RMAOrderCreateRequestSchema toZaduCore() const;

    auto props() const
    {
        return std::tie(storeUid, supplierUid, supplierReference, ourReference, reason);
    }
    bool operator==(const RMAOrderCreate &) const = default;
    MODEL_HASH(RMAOrderCreate)
};

struct RMAOrderItemCreate {
    qint64 requestedQuantity = 0;
    qint64 requestedUnitPrice = 0;
    QString productUid;
    std::optional<QString> serialNumber;
    std::optional<QString> note;
    std::optional<QString> warehouseUid;

    wire::RMAOrderItemCreateRequestSchema toZaduCore() const;

    auto props() const
    {
        return std::tie(
            requestedQuantity, requestedUnitPrice, productUid, serialNumber, note, warehouseUid);
    }
    bool operator==(const RMAOrderItemCreate &) const = default;
    MODEL_HASH(RMAOrderItemCreate)
};

struct RMAOrderItemUpdate {
    qint64 requestedQuantity = 0;
    qint64 requestedUnitPrice = 0;
    std::optional<QString> serialNumber;
    std::optional<QString> note;
    std::optional<QString> warehouseUid;

    wire::RMAOrderItemUpdateRequestSchema toZaduCore() const;

    auto props() const
    {
        return std::tie(requestedQuantity, requestedUnitPrice, serialNumber, note, warehouseUid);
    }
    bool operator==(const RMAOrderItemUpdate &) const = default;
    MODEL_HASH(RMAOrderItemUpdate)
};

// A change of an order's texts and, when given, its status.
struct RMAOrderUpdate {
    std::optional<QString> note;
    std::optional<QString> supplierReference;
    std::optional<QString> ourReference;
    std::optional<QString> reason;
    std::optional<RMAOrderStatusRequestENUM> status;

    wire::RMAOrderUpdateRequestSchema toZaduCore() const;

    auto props() const { return std::tie(note, supplierReference, ourReference, reason, status); }
    bool operator==(const RMAOrderUpdate &) const = default;
    MODEL_HASH(RMAOrderUpdate)
};
