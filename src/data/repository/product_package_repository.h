#pragma once
// The slots of a package product and the components each slot offers.

#include "api/core_api_catalogue.h"
#include "data/models/products/product_addon_model.h"

#include <QCoroTask>
#include <QString>

class ProductPackageRepository {
public:
    explicit ProductPackageRepository(CoreApi &api)
        : m_api(api)
    {
    }

    // By position, first slot first.
    QCoro::Task<ProductPackageSlotListResponse> listProductPackageSlots(
        QString productUid, QString tenantUid);

private:
    CoreApi &m_api;
};
