/*
 * Answers questions about a store's warehouses and their serial-numbered units, converting wire
 * answers into models. Most methods make a single CoreApi request;
 * listAllSerialNumbersForProductInWarehouse instead drives listSerialNumbersForProductInWarehouse
 * page by page and hands back the joined items.
 */
#include "data/repository/warehouse_repository.h"

#include "data/models/model_support.h"
#include "data/repository/handle_exception.h"

QCoro::Task<WarehouseListResponse> WarehouseRepository::listWarehouses(
    QString storeUid, QString tenantUid, std::optional<int> pageNumber, std::optional<int> pageSize)
{
    auto answer
        = co_await mapFailures(m_api.listWarehouses(tenantUid, storeUid, pageNumber, pageSize));
    co_return WarehouseListResponse::fromZaduCore(answer);
}

QCoro::Task<Warehouse> WarehouseRepository::getWarehouse(
    QString storeUid, QString tenantUid, QString warehouseUid)
{
    auto answer = co_await mapFailures(m_api.getWarehouse(tenantUid, storeUid, warehouseUid));
    co_return Warehouse::fromZaduCore(answer);
}

QCoro::Task<WarehouseAccessListResponse> WarehouseRepository::listWarehouseAccess(
    QString storeUid, QString tenantUid, std::optional<WarehouseAccessRoleENUM> role)
{
    // The optional role goes in whole, so the case without a role is handled by toWireEnum and not
    // by a branch here.
    coreapi::WireText wireRole = toWireEnum<wire::WarehouseAccessRoleENUM>(role);
    auto answer
        = co_await mapFailures(m_api.listWarehouseAccess(tenantUid, storeUid, std::move(wireRole)));
    co_return WarehouseAccessListResponse::fromZaduCore(answer);
}

QCoro::Task<StockDetailListResponse> WarehouseRepository::listSerialNumbersForProductInWarehouse(
    int pageNumber, QString productUid, QString storeUid, QString tenantUid, QString warehouseUid)
{
    // The same ascending order on every call keeps successive pages consistent; if it varied, the
    // joined pages could repeat or miss units.
    coreapi::WireText direction = QStringLiteral("ASC");
    auto answer = co_await mapFailures(m_api.listSerialNumbersForProductInWarehouse(
        tenantUid, storeUid, warehouseUid, productUid, pageNumber, std::move(direction)));
    co_return StockDetailListResponse::fromZaduCore(answer);
}

QCoro::Task<QList<StockDetail>> WarehouseRepository::listAllSerialNumbersForProductInWarehouse(
    QString productUid, QString storeUid, QString tenantUid, QString warehouseUid)
{
    // Each page maps its own failure; nothing collected survives one.
    auto fetch = [&](int page) {
        // Hands back the task without awaiting it. The captured references point at this
        // coroutine's parameters, which stay alive in its frame while the co_await below is
        // pending.
        return listSerialNumbersForProductInWarehouse(
            page, productUid, storeUid, tenantUid, warehouseUid);
    };
    auto all = co_await coreapi::readAllPages<StockDetailListResponse>(std::move(fetch));
    // items is a member of a local, not a local itself, so without std::move the co_return would
    // copy it.
    co_return std::move(all.items);
}

QCoro::Task<void> WarehouseRepository::checkAvailableSerialnumber(
    AvailabilityTypeENUM availabilityType, QString productUid, QString serialnumber,
    QString storeUid, QString tenantUid, QString warehouseUid)
{
    // The wire spells the types in capitals: "DELIVER", "RECEIVE".
    coreapi::WireText type = enumName(availabilityType).toUpper();
    co_await mapFailures(m_api.checkAvailableSerial(
        tenantUid, storeUid, warehouseUid, productUid, serialnumber, std::move(type)));
}
