/*
 * Fetches one category and converts it to the client model.
 */
#include "data/repository/category_repository.h"

#include "data/repository/handle_exception.h"

QCoro::Task<Category> CategoryRepository::getCategory(
    QString categoryUid, QString storeUid, QString tenantUid)
{
    // The store comes last in the API call, after the category.
    auto answer = co_await mapFailures(m_api.getCategory(tenantUid, categoryUid, storeUid));
    co_return Category::fromZaduCore(answer);
}
