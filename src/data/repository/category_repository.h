#pragma once
// The quick-sale categories of the touch till, with their products as the
// given store sells them.

#include "api/core_api_catalogue.h"
#include "data/models/products/catalogue_reference_model.h"

#include <QCoroTask>
#include <QString>

class CategoryRepository {
public:
    explicit CategoryRepository(CoreApi &api)
        : m_api(api)
    {
    }

    QCoro::Task<Category> getCategory(QString categoryUid, QString storeUid, QString tenantUid);

private:
    CoreApi &m_api;
};
