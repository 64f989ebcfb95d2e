/*
 * Lists, reads, creates, changes and deletes customer groups and handles their members, all
 * through CoreApi inside mapFailures. Changes become wire requests first, and answers come back as
 * client models. A member change yields no data, so a caller that shows members has to list them
 * again.
 */
#include "data/repository/customer_group_repository.h"

#include "data/repository/handle_exception.h"
#include "data/repository/sort_direction.h"

QCoro::Task<CustomerGroupListResponse> CustomerGroupRepository::listCustomerGroups(
    QString tenantUid, std::optional<int> pageNumber, std::optional<int> pageSize,
    std::optional<QString> sortBy, std::optional<SortDirectionENUM> sortDirection)
{
    // The API takes the direction as wire text, so the optional enum is converted before the call.
    coreapi::WireText direction = wireSortDirection(sortDirection);
    auto answer = co_await mapFailures(m_api.listCustomerGroups(
        tenantUid, pageNumber, pageSize, std::move(sortBy), std::move(direction)));
    co_return CustomerGroupListResponse::fromZaduCore(answer);
}

QCoro::Task<CustomerListResponse> CustomerGroupRepository::listCustomerGroupCustomers(
    QString customerGroupUid, int pageSize, QString tenantUid, std::optional<int> pageNumber,
    std::optional<QString> sortBy)
{
    // This call has no sort direction, and the page size is a plain int, so the caller has to
    // choose one.
    auto answer = co_await mapFailures(m_api.listCustomerGroupCustomers(
        tenantUid, customerGroupUid, pageNumber, pageSize, std::move(sortBy)));
    co_return CustomerListResponse::fromZaduCore(answer);
}

QCoro::Task<CustomerGroup> CustomerGroupRepository::getCustomerGroup(
    QString customerGroupUid, QString tenantUid)
{
    // Tenant first, then group: the reverse of this method's order, and the compiler can't tell
    // the two strings apart.
    auto answer = co_await mapFailures(m_api.getCustomerGroup(tenantUid, customerGroupUid));
    co_return CustomerGroup::fromZaduCore(answer);
}

QCoro::Task<CustomerGroup> CustomerGroupRepository::createCustomerGroup(
    CustomerGroupCreate create, QString tenantUid)
{
    wire::CustomerGroupCreateRequest body = create.toZaduCore();
    auto answer = co_await mapFailures(m_api.createCustomerGroup(std::move(body), tenantUid));
    co_return CustomerGroup::fromZaduCore(answer);
}

QCoro::Task<CustomerGroup> CustomerGroupRepository::updateCustomerGroup(
    QString customerGroupUid, CustomerGroupUpdate update, QString tenantUid)
{
    wire::CustomerGroupUpdateRequest body = update.toZaduCore();
    // The API wants the body first, then tenant and group, while this method starts with the
    // group.
    auto answer = co_await mapFailures(
        m_api.updateCustomerGroup(std::move(body), tenantUid, customerGroupUid));
    co_return CustomerGroup::fromZaduCore(answer);
}

QCoro::Task<void> CustomerGroupRepository::updateCustomerGroupCustomers(
    CustomerGroupCustomersUpdate update, QString customerGroupUid, QString tenantUid)
{
    // Both the additions and the removals travel in this one body, so there is no second request
    // that could fail on its own.
    wire::CustomerGroupCustomersUpdateRequest body = update.toZaduCore();
    co_await mapFailures(
        m_api.updateCustomerGroupCustomers(std::move(body), tenantUid, customerGroupUid));
}

QCoro::Task<void> CustomerGroupRepository::deleteCustomerGroup(
    QString customerGroupUid, QString tenantUid)
{
    co_await mapFailures(m_api.deleteCustomerGroup(tenantUid, customerGroupUid));
}
