#pragma once
// Stock of products in warehouses: reading it, setting and moving it, its
// history, and the stock of every warehouse the user may use in a role,
// ordered for the warehouse pickers.

#include "api/core_api_stock.h"
#include "data/models/stock/stock_log_model.h"
#include "data/models/stock/stock_model.h"
#include "data/models/stock/warehouse_model.h"
#include "data/support/enums/catalogue_client_enums.h"

#include <QCoroTask>
#include <QList>
#include <QMap>
#include <QString>

#include <optional>

class StockRepository {
public:
    explicit StockRepository(CoreApi &api)
        : m_api(api)
    {
    }

    QCoro::Task<ProductSearchStockListResponse> getStockListForProductsAndLocations(
        ProductSearchStockRequest request, QString tenantUid);
    // For each product the answer mentions: a line per warehouse the user
    // may use in the role (those without stock with zero), ordered for
    // display. Fails as a whole when either request fails.
    QCoro::Task<QMap<QString, QList<WarehouseStockDetails>>> getWarehouseStockDetailsForProducts(
        WarehouseAccessRoleENUM role, QList<QString> productUids, QString storeUid,
        QString tenantUid);
    QCoro::Task<StockListResponse> listAvailableStockForStore(QString productUid, QString storeUid,
        QString tenantUid, std::optional<QString> warehouseUid = std::nullopt);
    QCoro::Task<Stock> getStockForProductInWarehouse(
        QString productUid, QString storeUid, QString tenantUid, QString warehouseUid);
    QCoro::Task<Stock> setStockForProductOnWarehouse(AdjustStockRequest request, QString productUid,
        QString storeUid, QString tenantUid, QString warehouseUid);
    // Out of `warehouseUid` into the request's warehouse.
    QCoro::Task<Stock> moveProductWarehouseStock(MoveStockRequest request, QString productUid,
        QString storeUid, QString tenantUid, QString warehouseUid);
    // Newest first.
    QCoro::Task<WarehouseStockLogListResponse> listWarehouseStockHistory(
        WarehouseStockLogSearch search, int pageNumber, int pageSize, QString storeUid,
        QString tenantUid);
    QCoro::Task<WarehouseProductStockLogListResponse> listProductStockHistory(
        WarehouseProductStockLogSearch search, int pageNumber, int pageSize, QString productUid,
        QString storeUid, QString tenantUid, QString warehouseUid);

    // The store's default return warehouse for the role return, its default
    // warehouse for every other role (from the device's store); empty when
    // the device information is not loaded.
    static QString preferredWarehouseUid(WarehouseAccessRoleENUM role);
    // Grouped by store name (groups in order of first appearance), the
    // preferred warehouse first in its group, the others by name.
    static QList<WarehouseStockDetails> orderForDisplay(
        QList<WarehouseStockDetails> lines, const QString &preferredWarehouseUid);
    static QList<WarehouseStockDetails> orderForDisplay(
        QList<WarehouseStockDetails> lines, WarehouseAccessRoleENUM role)
    {
        return orderForDisplay(std::move(lines), preferredWarehouseUid(role));
    }

private:
    CoreApi &m_api;
};
