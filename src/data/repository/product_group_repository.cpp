/*
 * Reads the tenant's product groups and converts them one by one, keeping their order; a failed
 * read ends before a list is built.
 */
#include "data/repository/product_group_repository.h"

#include "data/repository/handle_exception.h"

QCoro::Task<QList<ProductGroup>> ProductGroupRepository::listAllProductGroups(QString tenantUid)
{
    const auto answer = co_await mapFailures(m_api.listAllProductGroups(tenantUid));
    QList<ProductGroup> groups;
    groups.reserve(answer.size());
    for (const auto &group : answer)
        groups.append(ProductGroup::fromZaduCore(group));
    co_return groups;
}
