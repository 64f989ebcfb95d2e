#pragma once
// Warehouses of a store, the warehouses the user may use in a role, the
// serial-numbered units of a product in a warehouse, and whether a serial
// number may move in or out.

#include "api/core_api_stock.h"
#include "data/models/stock/stock_model.h"
#include "data/models/stock/warehouse_model.h"
#include "data/support/enums/catalogue_client_enums.h"

#include <QCoroTask>
#include <QList>
#include <QString>

#include <optional>

class WarehouseRepository {
public:
    explicit WarehouseRepository(CoreApi &api)
        : m_api(api)
    {
    }

    QCoro::Task<WarehouseListResponse> listWarehouses(QString storeUid, QString tenantUid,
        std::optional<int> pageNumber = std::nullopt, std::optional<int> pageSize = std::nullopt);
    QCoro::Task<Warehouse> getWarehouse(QString storeUid, QString tenantUid, QString warehouseUid);
    // Without a role, the accesses of every role.
    QCoro::Task<WarehouseAccessListResponse> listWarehouseAccess(QString storeUid,
        QString tenantUid, std::optional<WarehouseAccessRoleENUM> role = std::nullopt);
    // 100 a page, by serial number.
    QCoro::Task<StockDetailListResponse> listSerialNumbersForProductInWarehouse(int pageNumber,
        QString productUid, QString storeUid, QString tenantUid, QString warehouseUid);
    // Every page of the above, until the total is reached or a page is empty.
    QCoro::Task<QList<StockDetail>> listAllSerialNumbersForProductInWarehouse(
        QString productUid, QString storeUid, QString tenantUid, QString warehouseUid);
    // Returns when the serial number is available; the backend's refusal
    // (with its code) is thrown otherwise.
    QCoro::Task<void> checkAvailableSerialnumber(AvailabilityTypeENUM availabilityType,
        QString productUid, QString serialnumber, QString storeUid, QString tenantUid,
        QString warehouseUid);

private:
    CoreApi &m_api;
};
