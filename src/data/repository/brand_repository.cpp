/*
 * Fetches one page of brands and converts it to the client list.
 */
#include "data/repository/brand_repository.h"

#include "data/repository/handle_exception.h"

QCoro::Task<BrandListResponse> BrandRepository::listBrands(std::optional<QString> brandName,
    std::optional<int> pageNumber, std::optional<QString> sortBy, QString tenantUid)
{
    // Direction and page size are fixed; name, page and sort key may be absent and go on as empty
    // optionals.
    coreapi::WireText direction = QStringLiteral("ASC");
    auto answer = co_await mapFailures(m_api.listBrands(tenantUid, std::move(brandName), pageNumber,
        kPageSize, std::move(sortBy), std::move(direction)));
    co_return BrandListResponse::fromZaduCore(answer);
}
