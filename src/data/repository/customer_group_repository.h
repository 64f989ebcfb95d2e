/*
 * Offers customer group calls as coroutines on a borrowed CoreApi. Nothing is cached, so a list
 * read before a change stays as it was until the caller reads again.
 */
#pragma once
// Customer groups and their members.

#include "api/core_api_customers.h"
#include "data/models/customers/customer_model.h"
#include "data/models/customers/customer_request_model.h"
#include "data/support/enums/client_enums.h"

#include <QCoroTask>
#include <QString>

#include <optional>

class CustomerGroupRepository {
public:
    // Only a reference is kept; api must outlive this object and its running tasks.
    explicit CustomerGroupRepository(CoreApi &api)
        : m_api(api)
    {
    }

    // With the tenant alone, paging and sorting are passed on as absent.
    QCoro::Task<CustomerGroupListResponse> listCustomerGroups(QString tenantUid,
        std::optional<int> pageNumber = std::nullopt, std::optional<int> pageSize = std::nullopt,
        std::optional<QString> sortBy = std::nullopt,
        std::optional<SortDirectionENUM> sortDirection = std::nullopt);
    // Yields customers, not groups. Unlike in listCustomerGroups, the page size is required.
    QCoro::Task<CustomerListResponse> listCustomerGroupCustomers(QString customerGroupUid,
        int pageSize, QString tenantUid, std::optional<int> pageNumber = std::nullopt,
        std::optional<QString> sortBy = std::nullopt);
    QCoro::Task<CustomerGroup> getCustomerGroup(QString customerGroupUid, QString tenantUid);
    QCoro::Task<CustomerGroup> createCustomerGroup(CustomerGroupCreate create, QString tenantUid);
    // Returns the group from the backend's answer.
    QCoro::Task<CustomerGroup> updateCustomerGroup(
        QString customerGroupUid, CustomerGroupUpdate update, QString tenantUid);
    // Adds and removes members in one request.
    QCoro::Task<void> updateCustomerGroupCustomers(
        CustomerGroupCustomersUpdate update, QString customerGroupUid, QString tenantUid);
    QCoro::Task<void> deleteCustomerGroup(QString customerGroupUid, QString tenantUid);

private:
    CoreApi &m_api;
};
