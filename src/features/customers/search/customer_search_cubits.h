#pragma once
// The two sources of the customer search, 20 customers a page sorted by
// display name: the tenant's own register (optionally the children of one
// customer, or some customer types only) and the external registry the
// tenant subscribes to.
//
// Query rule of both: a trimmed query that begins with "cust#" in any
// letter case is a customer card, sent upper-cased as an exact match; any
// other query goes as received, not exact.

#include "data/models/customers/customer_model.h"
#include "data/support/search/base_filter.h"
#include "data/support/search/infinite_pagination_search_cubit.h"

#include <optional>

class CustomerRepository;

struct CustomerQuery {
    bool exactMatch = false;
    QString query;
    bool operator==(const CustomerQuery &) const = default;

    static CustomerQuery of(const QString &query);
};

class CustomerInfinitePaginationCubit final
    : public InfinitePaginationSearchCubit<Customer, CustomerListResponse, NoFilter> {
public:
    static constexpr int kPageSize = 20;

    CustomerInfinitePaginationCubit(CustomerRepository &repository, QString initialSearchText,
        std::optional<QString> customerParentUid = std::nullopt,
        std::optional<QList<CustomerTypeENUM>> customerTypes = std::nullopt);

protected:
    QCoro::Task<CustomerListResponse> fetchQuery(
        int pageNumber, std::optional<QString> query) override;

private:
    CustomerRepository &m_repository;
    std::optional<QString> m_customerParentUid;
    std::optional<QList<CustomerTypeENUM>> m_customerTypes;
};

class CustomerExternalInfinitePaginationCubit final
    : public InfinitePaginationSearchCubit<CustomerExternal, CustomerExternalListResponse,
          NoFilter> {
public:
    CustomerExternalInfinitePaginationCubit(
        CustomerRepository &repository, QString initialSearchText);

protected:
    QCoro::Task<CustomerExternalListResponse> fetchQuery(
        int pageNumber, std::optional<QString> query) override;

private:
    CustomerRepository &m_repository;
};
