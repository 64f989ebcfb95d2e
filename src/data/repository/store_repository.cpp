/*
 * Reads stores and their addresses for a tenant; each method awaits one request through
 * mapFailures and converts the answer, and none changes backend data.
 */
#include "data/repository/store_repository.h"

#include "data/repository/handle_exception.h"

QCoro::Task<Store> StoreRepository::getStoreDetails(QString storeUid, QString tenantUid)
{
    auto answer = co_await mapFailures(m_api.getStore(tenantUid, storeUid));
    co_return Store::fromZaduCore(answer);
}

QCoro::Task<StoreListResponse> StoreRepository::listStores(QString tenantUid,
    std::optional<int> pageNumber, std::optional<int> pageSize, std::optional<QString> sortBy,
    std::optional<QString> storeOrganizationUid)
{
    // The API takes the organization uid second, ahead of paging, though it is the last parameter
    // here.
    auto answer = co_await mapFailures(
        m_api.listStores(tenantUid, storeOrganizationUid, pageNumber, pageSize, sortBy));
    co_return StoreListResponse::fromZaduCore(answer);
}

// Takes no paging or sorting options, unlike listStores.
QCoro::Task<StoreAddressListResponse> StoreRepository::listStoreAddresses(
    QString storeUid, QString tenantUid)
{
    auto answer = co_await mapFailures(m_api.listStoreAddresses(tenantUid, storeUid));
    co_return StoreAddressListResponse::fromZaduCore(answer);
}
