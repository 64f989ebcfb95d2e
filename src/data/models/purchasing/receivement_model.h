#pragma once
// Goods receipts: goods that arrived in a warehouse against a purchase order,
// line by line, and the requests that create and change them.

#include "data/models/model_support.h"
#include "data/models/purchasing/purchase_order_model.h"
#include "data/models/purchasing/sales_reservation_model.h"
#include "data/support/enums/catalogue_client_enums.h"
#include "wire/catalogue/receivement_schemas.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>
#include <tuple>

struct ReceivementItem {
    QDateTime createdAt;
    QString createdBy;
    QString externalId;
    QDateTime lastModifiedAt;
    QString lastModifiedBy;
    QString purchaseOrderItemUid;
    qint64 quantity = 0;
    std::optional<qint64> unitCost;
    QString receivementItemUid;
    std::optional<QString> serialnumber;
    QString status; // the line's status code as the backend spells it
    QString note;
    QList<OrderItemReservation> reservations;

    static ReceivementItem fromZaduCore(const wire::ReceivementItemResponseSchema &wire);

    auto props() const
    {
        return std::tie(createdAt, createdBy, externalId, lastModifiedAt, lastModifiedBy,
            purchaseOrderItemUid, quantity, unitCost, receivementItemUid, serialnumber, status,
            note, reservations);
    }
    bool operator==(const ReceivementItem &) const = default;
    MODEL_HASH(ReceivementItem)
};

struct Receivement {
    QDateTime createdAt;
    QString createdBy;
    QString externalId;
    QList<ReceivementItem> items;
    QDateTime lastModifiedAt;
    QString lastModifiedBy;
    QString packingList;
    QString purchaseOrderUid;
    QString receivementUid;
    ReceivementStatusENUM status = ReceivementStatusENUM::unknown;
    QString warehouseUid; // the receiving warehouse
    // The backend's minimum date is none: a pending receipt has no receivedAt.
    std::optional<QDateTime> expectedArrival;
    std::optional<QDateTime> expectedDispatch;
    QString supplierOrderReference;
    std::optional<QDateTime> receivedAt;

    static Receivement fromZaduCore(const wire::ReceivementResponseSchema &wire);

    auto props() const
    {
        return std::tie(createdAt, createdBy, externalId, items, lastModifiedAt, lastModifiedBy,
            packingList, purchaseOrderUid, receivementUid, status, warehouseUid, expectedArrival,
            expectedDispatch, supplierOrderReference, receivedAt);
    }
    bool operator==(const Receivement &) const = default;
    MODEL_HASH(Receivement)
};

MODEL_LIST_RESPONSE(ReceivementListResponse, Receivement, wire::ReceivementListResponse)

// One receipt line. Reservations are never sent with a line.
struct ReceivementItemCreate {
    QString purchaseOrderItemUid;
    qint64 quantity = 0;
    std::optional<QString> serialnumber;
    std::optional<qint64> unitCost;
    std::optional<QString> note;

    wire::ReceivementItemCreateRequestSchema toZaduCore() const;

    auto props() const
    {
        return std::tie(purchaseOrderItemUid, quantity, serialnumber, unitCost, note);
    }
    bool operator==(const ReceivementItemCreate &) const = default;
    MODEL_HASH(ReceivementItemCreate)
};

// The receipt lines for one purchase-order line: without serial numbers one
// line of the quantity entered; with them one line of one unit (100) per
// serial number, in the order captured, each at the line's unit cost.
QList<ReceivementItemCreate> receivementItemCreates(const PurchaseOrderItem &purchaseOrderItem,
    qint64 quantity, const QList<QString> &serialnumbers, const std::optional<QString> &note);

struct ReceivementItemUpdate {
    QString purchaseOrderItemUid;
    qint64 quantity = 0;
    std::optional<QString> serialnumber;
    qint64 unitCost = 0;
    std::optional<QString> note;

    wire::ReceivementItemUpdateRequestSchema toZaduCore() const;

    auto props() const
    {
        return std::tie(purchaseOrderItemUid, quantity, serialnumber, unitCost, note);
    }
    bool operator==(const ReceivementItemUpdate &) const = default;
    MODEL_HASH(ReceivementItemUpdate)
};

struct ReceivementUpdate {
    std::optional<QString> packingList;
    ReceivementStatusENUM status = ReceivementStatusENUM::unknown;
    std::optional<QDateTime> expectedArrival;
    std::optional<QDateTime> expectedDispatch;
    std::optional<QString> supplierOrderReference;

    wire::ReceivementUpdateRequestSchema toZaduCore() const;

    auto props() const
    {
        return std::tie(
            packingList, status, expectedArrival, expectedDispatch, supplierOrderReference);
    }
    bool operator==(const ReceivementUpdate &) const = default;
    MODEL_HASH(ReceivementUpdate)
};

// A new receipt with its lines.
struct ReceivementCreate {
    QList<ReceivementItemCreate> items;
    std::optional<QString> packingList;
    QString purchaseOrderUid;
    ReceivementStatusENUM status = ReceivementStatusENUM::unknown;
    QString warehouseUid;
    std::optional<QDateTime> expectedArrival;
    std::optional<QDateTime> expectedDispatch;
    std::optional<QString> supplierOrderReference;

    wire::ReceivementCreateRequestSchema toZaduCore() const;

    auto props() const
    {
        return std::tie(items, packingList, purchaseOrderUid, status, warehouseUid, expectedArrival,
            expectedDispatch, supplierOrderReference);
    }
    bool operator==(const ReceivementCreate &) const = default;
    MODEL_HASH(ReceivementCreate)
};

// Whether the goods-receipt dialog books goods as received or as confirmed.
enum class ReceivementModeENUM { receive, confirm };
ZADU_ENUM_NAMES(ReceivementModeENUM, "receive", "confirm")
// The status a new receipt gets in the mode: confirmed or received.
ReceivementStatusENUM receivementStatus(ReceivementModeENUM mode);
