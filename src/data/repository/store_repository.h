#pragma once
// The tenant's stores and a store's addresses.

#include "api/core_api_setup.h"
#include "data/models/parties/store_model.h"

#include <QCoroTask>
#include <QString>

#include <optional>

class StoreRepository {
public:
    explicit StoreRepository(CoreApi &api)
        : m_api(api)
    {
    }

    QCoro::Task<Store> getStoreDetails(QString storeUid, QString tenantUid);
    // Each option goes out as the query key of its name, only when given.
    QCoro::Task<StoreListResponse> listStores(QString tenantUid,
        std::optional<int> pageNumber = std::nullopt, std::optional<int> pageSize = std::nullopt,
        std::optional<QString> sortBy = std::nullopt,
        std::optional<QString> storeOrganizationUid = std::nullopt);
    QCoro::Task<StoreAddressListResponse> listStoreAddresses(QString storeUid, QString tenantUid);

private:
    CoreApi &m_api;
};
