#include "data/repository/store_repository.h"

#include "data/repository/handle_exception.h"

QCoro::Task<Store> StoreRepository::getStoreDetails(QString storeUid, QString tenantUid)
{
    try {
        auto answer = co_await m_api.getStore(tenantUid, storeUid);
        co_return Store::fromZaduCore(answer);
    } catch (...) {
        handleException(std::current_exception());
    }
}

QCoro::Task<StoreListResponse> StoreRepository::listStores(QString tenantUid,
    std::optional<int> pageNumber, std::optional<int> pageSize, std::optional<QString> sortBy,
    std::optional<QString> storeOrganizationUid)
{
    try {
        auto answer = co_await m_api.listStores(
            tenantUid, storeOrganizationUid, pageNumber, pageSize, sortBy);
        co_return StoreListResponse::fromZaduCore(answer);
    } catch (...) {
        handleException(std::current_exception());
    }
}

QCoro::Task<StoreAddressListResponse> StoreRepository::listStoreAddresses(
    QString storeUid, QString tenantUid)
{
    try {
        auto answer = co_await m_api.listStoreAddresses(tenantUid, storeUid);
        co_return StoreAddressListResponse::fromZaduCore(answer);
    } catch (...) {
        handleException(std::current_exception());
    }
}
