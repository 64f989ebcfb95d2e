#pragma once
// Stock: one product in one warehouse, the stock of products over the
// warehouses a user may use, serial-numbered units in stock, and the
// requests that ask for, set, adjust and move stock. Quantities are
// hundredths of a unit; costs and prices hundredths of the currency.

#include "data/models/model_support.h"
#include "data/support/enums/catalogue_client_enums.h"
#include "wire/catalogue/stock_schemas.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>
#include <tuple>

struct WarehouseAccess;

struct Stock {
    QString storeUid;
    QString storeName;
    qint64 averageCost = 0;
    QString locationLabel; // the product's place in the warehouse
    qint64 maxStockLevel = 0;
    qint64 minStockLevel = 0;
    qint64 price = 0;
    QString productUid;
    QString productName;
    QString productSku;
    qint64 quantityReserved = 0;
    qint64 quantityStock = 0;
    QString warehouseUid;
    QString warehouseName;

    static Stock fromZaduCore(const wire::StockResponseSchema &wire);
    // The answer of a stock change, which has no price and no product name:
    // price 0, product name empty.
    static Stock fromZaduCoreNullable(const wire::NullableStockResponseSchema &wire);

    auto props() const
    {
        return std::tie(storeUid, storeName, averageCost, locationLabel, maxStockLevel,
            minStockLevel, price, productUid, productName, productSku, quantityReserved,
            quantityStock, warehouseUid, warehouseName);
    }
    bool operator==(const Stock &) const = default;
    MODEL_HASH(Stock)
};

MODEL_LIST_RESPONSE(StockListResponse, Stock, wire::StockListResponse)

// Stock of a product in one warehouse, as the stock search and the warehouse
// pickers show it.
struct WarehouseStockDetails {
    QString storeUid;
    QString storeName;
    QString warehouseUid;
    QString warehouseName;
    qint64 quantityStock = 0;
    qint64 quantityReserved = 0;
    QString locationLabel;

    static WarehouseStockDetails fromZaduCore(
        const wire::WarehouseStockDetailsResponseSchema &wire);
    // An accessible warehouse that the stock answer did not mention: no stock,
    // no location label.
    static WarehouseStockDetails fromWarehouseAccess(const WarehouseAccess &access);

    auto props() const
    {
        return std::tie(storeUid, storeName, warehouseUid, warehouseName, quantityStock,
            quantityReserved, locationLabel);
    }
    bool operator==(const WarehouseStockDetails &) const = default;
    MODEL_HASH(WarehouseStockDetails)
};

// Stock of one product over warehouses.
struct ProductSearchStockDetails {
    QString productUid;
    QString productName;
    QString productSku;
    QList<WarehouseStockDetails> warehouseStockDetails;
    qint64 totalQuantityStock = 0;
    qint64 totalQuantityReserved = 0;

    static ProductSearchStockDetails fromZaduCore(
        const wire::ProductSearchStockDetailsSchema &wire);

    auto props() const
    {
        return std::tie(productUid, productName, productSku, warehouseStockDetails,
            totalQuantityStock, totalQuantityReserved);
    }
    bool operator==(const ProductSearchStockDetails &) const = default;
    MODEL_HASH(ProductSearchStockDetails)
};

MODEL_LIST_RESPONSE(
    ProductSearchStockListResponse, ProductSearchStockDetails, wire::ProductSearchStockResponse)

// The stock of several products in several stores and warehouses. The SKU
// list is never sent.
struct ProductSearchStockRequest {
    QList<QString> productUids;
    QList<QString> storeUids;
    QList<QString> warehouseUids;

    wire::ProductSearchStockRequestSchema toZaduCore() const;

    auto props() const { return std::tie(productUids, storeUids, warehouseUids); }
    bool operator==(const ProductSearchStockRequest &) const = default;
    MODEL_HASH(ProductSearchStockRequest)
};

// One serial-numbered unit in stock.
struct StockDetail {
    std::optional<qint64> costPrice;
    QDateTime createdAt;
    std::optional<QDateTime> deliveredAt; // when it left stock
    QDateTime lastModifiedAt;
    TransactionTypeENUM origin = TransactionTypeENUM::unknown;
    QDateTime receivedAt;
    QString serialnumber;

    static StockDetail fromZaduCore(const wire::StockDetailResponseSchema &wire);

    auto props() const
    {
        return std::tie(
            costPrice, createdAt, deliveredAt, lastModifiedAt, origin, receivedAt, serialnumber);
    }
    bool operator==(const StockDetail &) const = default;
    MODEL_HASH(StockDetail)
};

MODEL_LIST_RESPONSE(StockDetailListResponse, StockDetail, wire::StockDetailListResponse)

// The kinds of manual stock change.
enum class StockAdjustmentType {
    setNewQuantity,
    adjustQuantity,
    setCostPrice,
    moveBetweenWarehouses
};
ZADU_ENUM_NAMES(StockAdjustmentType, "setNewQuantity", "adjustQuantity", "setCostPrice",
    "moveBetweenWarehouses")

namespace StockAdjustmentTypes {
// As the stock adjustment dialog offers them.
QList<StockAdjustmentType> offered();
} // namespace StockAdjustmentTypes

// A change to one product's stock in one warehouse; which of the first three
// is set depends on the kind of change.
struct AdjustStockRequest {
    std::optional<qint64> averageCost;
    std::optional<qint64> quantity; // new absolute quantity
    std::optional<qint64> changeQuantity; // signed change
    std::optional<QString> reason;
    QList<QString> serialnumbers;

    wire::AdjustStockRequestSchema toZaduCore() const;

    auto props() const
    {
        return std::tie(averageCost, quantity, changeQuantity, reason, serialnumbers);
    }
    bool operator==(const AdjustStockRequest &) const = default;
    MODEL_HASH(AdjustStockRequest)
};

// Moves stock out of the warehouse in the path into `warehouseUid`.
struct MoveStockRequest {
    qint64 quantity = 0;
    QList<QString> serialnumbers;
    QString warehouseUid;

    wire::MoveStockRequestSchema toZaduCore() const;

    auto props() const { return std::tie(quantity, serialnumbers, warehouseUid); }
    bool operator==(const MoveStockRequest &) const = default;
    MODEL_HASH(MoveStockRequest)
};
