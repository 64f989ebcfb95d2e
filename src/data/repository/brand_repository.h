#pragma once
// Brands page by page, for the brand search list and filters.

#include "api/core_api_catalogue.h"
#include "data/models/products/catalogue_reference_model.h"

#include <QCoroTask>
#include <QString>

#include <optional>

class BrandRepository {
public:
    explicit BrandRepository(CoreApi &api)
        : m_api(api)
    {
    }

    // 20 brands a page, ascending by the sort key.
    QCoro::Task<BrandListResponse> listBrands(std::optional<QString> brandName,
        std::optional<int> pageNumber, std::optional<QString> sortBy, QString tenantUid);

    static constexpr int kPageSize = 20;

private:
    CoreApi &m_api;
};
