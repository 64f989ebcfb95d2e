/*
 * Declares plain value types that carry stock-log data between the wire schemas and the rest of
 * the app. Entries and references are made by their static fromZaduCore functions, while the
 * searches go the other way through toZaduCore. An entry holds a StockLogReference, which holds
 * the optional per-document references and the type that selects among them. Equality is defaulted
 * and follows the members by itself, but props() lists them by hand, so a new member must be added
 * there too.
 */
#pragma once
// The logs of stock movements: of a warehouse (the warehouse history) and of
// one product in one warehouse, each entry with the document that caused
// it, and the searches that ask for them.

#include "data/models/model_support.h"
#include "data/support/enums/catalogue_client_enums.h"
#include "wire/catalogue/stock_log_schemas.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>
#include <tuple>

// The member order is part of the contract: fromZaduCore fills the struct by position, so
// reordering members means reordering the values there.
struct StockLogSalesOrderReference {
    QString orderNumber;
    QString orderUid;
    QString storeUid;
    QString orderItemUid;

    static StockLogSalesOrderReference fromZaduCore(
        const wire::StockLogSalesOrderReferenceSchema &wire);

    // Returns a tuple of references to the members, not copies, so it must not outlive the object
    // it was called on.
    auto props() const { return std::tie(orderNumber, orderUid, storeUid, orderItemUid); }
    // Compares member by member in declaration order and does not go through props().
    bool operator==(const StockLogSalesOrderReference &) const = default;
    MODEL_HASH(StockLogSalesOrderReference)
};

struct StockLogRmaOrderReference {
    QString rmaNumber;
    QString storeUid;
    QString rmaOrderUid;
    QString rmaOrderItemUid;

    static StockLogRmaOrderReference fromZaduCore(
        const wire::StockLogRmaOrderReferenceSchema &wire);

    auto props() const { return std::tie(rmaNumber, storeUid, rmaOrderUid, rmaOrderItemUid); }
    bool operator==(const StockLogRmaOrderReference &) const = default;
    MODEL_HASH(StockLogRmaOrderReference)
};

// Identified by a name where the other references carry a number; toDisplayable returns that name.
struct StockLogStocktakingReference {
    QString name;
    QString storeUid;
    QString stocktakingUid;
    QString stocktakingItemUid;

    static StockLogStocktakingReference fromZaduCore(
        const wire::StockLogStocktakingReferenceSchema &wire);

    auto props() const { return std::tie(name, storeUid, stocktakingUid, stocktakingItemUid); }
    bool operator==(const StockLogStocktakingReference &) const = default;
    MODEL_HASH(StockLogStocktakingReference)
};

struct StockLogInternalPurchaseOrderReference {
    QString internalPurchaseNumber;
    QString storeUid;
    QString internalPurchaseOrderUid;
    QString internalPurchaseOrderItemUid;

    static StockLogInternalPurchaseOrderReference fromZaduCore(
        const wire::StockLogInternalPurchaseOrderReferenceSchema &wire);

    auto props() const
    {
        return std::tie(internalPurchaseNumber, storeUid, internalPurchaseOrderUid,
            internalPurchaseOrderItemUid);
    }
    bool operator==(const StockLogInternalPurchaseOrderReference &) const = default;
    MODEL_HASH(StockLogInternalPurchaseOrderReference)
};

struct StockLogServiceOrderReference {
    QString serviceOrderNumber;
    QString storeUid;
    QString serviceOrderUid;
    QString serviceOrderItemUid;

    static StockLogServiceOrderReference fromZaduCore(
        const wire::StockLogServiceOrderReferenceSchema &wire);

    auto props() const
    {
        return std::tie(serviceOrderNumber, storeUid, serviceOrderUid, serviceOrderItemUid);
    }
    bool operator==(const StockLogServiceOrderReference &) const = default;
    MODEL_HASH(StockLogServiceOrderReference)
};

// Points at two documents, the purchase order and the receivement, each with its item. The text
// shown for it is the purchase number, as the receivement has only uids here.
struct StockLogReceivementReference {
    QString purchaseNumber;
    QString storeUid;
    QString purchaseOrderUid;
    QString purchaseOrderItemUid;
    QString receivementUid;
    QString receivementItemUid;

    static StockLogReceivementReference fromZaduCore(
        const wire::StockLogReceivementReferenceSchema &wire);

    auto props() const
    {
        return std::tie(purchaseNumber, storeUid, purchaseOrderUid, purchaseOrderItemUid,
            receivementUid, receivementItemUid);
    }
    bool operator==(const StockLogReceivementReference &) const = default;
    MODEL_HASH(StockLogReceivementReference)
};

// unknown comes first and so has the value 0, which makes a value-initialised variable unknown
// rather than a real kind of document.
enum class StockLogReferenceResponseTypeENUM {
    unknown,
    salesOrder,
    rmaOrder,
    stocktaking,
    internalPurchaseOrder,
    serviceOrder,
    receivement,
    noReference,
};
// One name for each enumerator, in the same order; keep the two lists in step.
ZADU_ENUM_NAMES(StockLogReferenceResponseTypeENUM, "unknown", "salesOrder", "rmaOrder",
    "stocktaking", "internalPurchaseOrder", "serviceOrder", "receivement", "noReference")
QString label(StockLogReferenceResponseTypeENUM value);

// The document behind a stock movement: one optional reference per kind of
// source and the kind that applies.
struct StockLogReference {
    // Nothing in the struct enforces that just one of these is set or that it fits responseType;
    // readers pick by the type and must allow for an empty optional.
    std::optional<StockLogSalesOrderReference> salesOrder;
    std::optional<StockLogRmaOrderReference> rmaOrder;
    std::optional<StockLogStocktakingReference> stocktaking;
    std::optional<StockLogInternalPurchaseOrderReference> internalPurchaseOrder;
    std::optional<StockLogServiceOrderReference> serviceOrder;
    std::optional<StockLogReceivementReference> receivement;
    // With this default, a reference that was never filled answers true to isUnknown and gives an
    // empty display text.
    StockLogReferenceResponseTypeENUM responseType = StockLogReferenceResponseTypeENUM::unknown;

    static StockLogReference fromZaduCore(const wire::StockLogReferenceSchema &wire);

    // A document the user can open: not a stock-taking, not "no reference".
    bool hasVisibleReference() const;
    // Not the opposite of hasVisibleReference: for a stock-taking both are false, since its source
    // is known but is not offered as a visible document.
    bool isUnknown() const
    {
        return responseType == StockLogReferenceResponseTypeENUM::noReference
            || responseType == StockLogReferenceResponseTypeENUM::unknown;
    }
    // The number or name of the document that the type selects; empty when
    // that reference is missing.
    QString toDisplayable() const;

    auto props() const
    {
        return std::tie(salesOrder, rmaOrder, stocktaking, internalPurchaseOrder, serviceOrder,
            receivement, responseType);
    }
    // Compares all the optionals, including those the type does not select, so two references with
    // the same display text can still be unequal.
    bool operator==(const StockLogReference &) const = default;
    MODEL_HASH(StockLogReference)
};

// One stock movement in a warehouse, for the warehouse history.
struct WarehouseStockLog {
    QString storeUid;
    QString storeName;
    QString warehouseUid;
    QString warehouseName;
    // The zero initialisers matter because fromZaduCore starts from a default-initialised object;
    // without them, an integer that is not copied would hold an indeterminate value.
    qint64 costDelta = 0;
    qint64 costNew = 0;
    qint64 costOrigin = 0;
    QDateTime createdAt;
    // The delta, new and origin values are copied as received; nothing here checks that origin
    // plus delta gives new.
    qint64 quantityDelta = 0;
    qint64 quantityNew = 0;
    qint64 quantityNotAvailable = 0;
    qint64 quantityOrigin = 0;
    // A plain integer copied beside referenceDetails; the display text and the visibility test do
    // not use it.
    qint64 reference = 0;
    StockLogReference referenceDetails;
    QString serialnumber;
    QString tenantUserUid; // who caused it
    QString tenantUserName;
    QString productUId; // spelled as the backend's key
    QString productName;
    QString productSku;
    TransactionTypeENUM transactionType = TransactionTypeENUM::unknown;

    static WarehouseStockLog fromZaduCore(const wire::WarehouseStockLogResponseSchema &wire);

    auto props() const
    {
        return std::tie(storeUid, storeName, warehouseUid, warehouseName, costDelta, costNew,
            costOrigin, createdAt, quantityDelta, quantityNew, quantityNotAvailable, quantityOrigin,
            reference, referenceDetails, serialnumber, tenantUserUid, tenantUserName, productUId,
            productName, productSku, transactionType);
    }
    bool operator==(const WarehouseStockLog &) const = default;
    MODEL_HASH(WarehouseStockLog)
};

// One stock movement of one product in one warehouse.
struct WarehouseProductStockLog {
    // These members must keep the same names as in WarehouseStockLog, because one template fills
    // both structs by name.
    qint64 costDelta = 0;
    qint64 costNew = 0;
    qint64 costOrigin = 0;
    QDateTime createdAt;
    qint64 quantityDelta = 0;
    qint64 quantityNew = 0;
    qint64 quantityNotAvailable = 0;
    qint64 quantityOrigin = 0;
    qint64 reference = 0;
    StockLogReference referenceDetails;
    QString serialnumber;
    QString tenantUserUid;
    QString tenantUserName;
    TransactionTypeENUM transactionType = TransactionTypeENUM::unknown;

    static WarehouseProductStockLog fromZaduCore(const wire::StockLogResponseSchema &wire);

    auto props() const
    {
        // The store, warehouse and product are not among the fields, so entries from different
        // products can compare equal; whoever holds them must remember what they belong to.
        return std::tie(costDelta, costNew, costOrigin, createdAt, quantityDelta, quantityNew,
            quantityNotAvailable, quantityOrigin, reference, referenceDetails, serialnumber,
            tenantUserUid, tenantUserName, transactionType);
    }
    bool operator==(const WarehouseProductStockLog &) const = default;
    MODEL_HASH(WarehouseProductStockLog)
};

MODEL_LIST_RESPONSE(
    WarehouseStockLogListResponse, WarehouseStockLog, wire::WarehouseStockLogListResponse)
MODEL_LIST_RESPONSE(
    WarehouseProductStockLogListResponse, WarehouseProductStockLog, wire::StockLogListResponse)

// The filter of the warehouse history.
struct WarehouseStockLogSearch {
    // A default-constructed QDateTime is invalid, not the current time. Nothing here checks that
    // both ends are set or that the start precedes the end.
    QDateTime fromDateTime;
    QDateTime toDateTime;
    // List equality depends on order: a search for warehouses A, B is unequal to one for B, A,
    // though both name the same warehouses.
    QList<QString> warehouseUids;
    QList<TransactionTypeENUM> transactionTypes;

    wire::WarehouseStockLogRequestSchema toZaduCore() const;

    auto props() const
    {
        return std::tie(fromDateTime, toDateTime, warehouseUids, transactionTypes);
    }
    bool operator==(const WarehouseStockLogSearch &) const = default;
    MODEL_HASH(WarehouseStockLogSearch)
};

// The filter of one product's history. The serial number and user keys are
// never sent.
struct WarehouseProductStockLogSearch {
    // The filter holds just the period; the product and warehouse are not part of it, so the
    // caller has to supply them separately.
    QDateTime fromDateTime;
    QDateTime toDateTime;

    wire::StockLogSearchRequestSchema toZaduCore() const;

    auto props() const { return std::tie(fromDateTime, toDateTime); }
    bool operator==(const WarehouseProductStockLogSearch &) const = default;
    MODEL_HASH(WarehouseProductStockLogSearch)
};
