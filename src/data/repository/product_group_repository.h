#pragma once
// The tenant's product groups, for the group pickers and filters.

#include "api/core_api_catalogue.h"
#include "data/models/products/catalogue_reference_model.h"

#include <QCoroTask>
#include <QList>
#include <QString>

class ProductGroupRepository {
public:
    explicit ProductGroupRepository(CoreApi &api)
        : m_api(api)
    {
    }

    // Every group, in the order the backend lists them; fails as a whole
    // when any page fails.
    QCoro::Task<QList<ProductGroup>> listAllProductGroups(QString tenantUid);

private:
    CoreApi &m_api;
};
