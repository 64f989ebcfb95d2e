/*
 * Feeds the paged customer lists from two repository searches, one for the own register and one
 * for the external registry. The base cubit calls fetchQuery for a page; both overrides turn the
 * text into a CustomerQuery and hand it on with the tenant and the current sort order. The key
 * functions given to the base tell one item from another.
 */
#include "features/customers/search/customer_search_cubits.h"

#include "data/repository/customer_repository.h"
#include "features/shared/device_context.h"

namespace {
const QString kSortBy = QStringLiteral("displayName");
}

CustomerQuery CustomerQuery::of(const QString &query)
{
    const QString trimmed = query.trimmed();
    // For example, "  cust#12ab " gives { true, "CUST#12AB" }, while " Nova " comes back as {
    // false, " Nova " } with its blanks kept.
    if (trimmed.toLower().startsWith(QStringLiteral("cust#")))
        return { true, trimmed.toUpper() };
    return { false, query };
}

CustomerInfinitePaginationCubit::CustomerInfinitePaginationCubit(CustomerRepository &repository,
    QString initialSearchText, std::optional<QString> customerParentUid,
    std::optional<QList<CustomerTypeENUM>> customerTypes)
    : InfinitePaginationSearchCubit([](const Customer &c) { return c.customerUid; }, NoFilter {},
        std::move(initialSearchText), kSortBy)
    , m_repository(repository)
    , m_customerParentUid(std::move(customerParentUid))
    , m_customerTypes(std::move(customerTypes))
{
}

QCoro::Task<CustomerListResponse> CustomerInfinitePaginationCubit::fetchQuery(
    int pageNumber, std::optional<QString> query)
{
    // A missing query falls back to the search text in the state; a present but empty one is used
    // as it is.
    const CustomerQuery q = CustomerQuery::of(query.value_or(state().searchText));
    auto page = m_repository.searchCustomers(q.exactMatch, q.query, shared_device::tenantUid(),
        pageNumber, kPageSize, state().sortBy, m_customerParentUid, m_customerTypes);
    co_return co_await std::move(page);
}

CustomerExternalInfinitePaginationCubit::CustomerExternalInfinitePaginationCubit(
    CustomerRepository &repository, QString initialSearchText)
    : InfinitePaginationSearchCubit(
        // A registry hit has no uid of ours: it is told apart by what it is.
        [](const CustomerExternal &c) {
            // The separators keep neighbouring values apart: "12" and "3" give 12|3, "1" and "23"
            // give 1|23.
            return c.customerUid.isEmpty() ? c.origin + u'|' + c.externalId + u'|' + c.vatNumber
                    + u'|' + c.mobile + u'|' + c.displayName()
                                           : c.customerUid;
        },
        NoFilter {}, std::move(initialSearchText), kSortBy)
    , m_repository(repository)
{
}

QCoro::Task<CustomerExternalListResponse> CustomerExternalInfinitePaginationCubit::fetchQuery(
    int pageNumber, std::optional<QString> query)
{
    const CustomerQuery q = CustomerQuery::of(query.value_or(state().searchText));
    auto page = m_repository.searchCustomersExternal(
        q.exactMatch, pageNumber, q.query, state().sortBy, shared_device::tenantUid());
    co_return co_await std::move(page);
}
