#include "data/repository/customer_group_repository.h"

#include "data/repository/handle_exception.h"
#include "data/repository/sort_direction.h"

QCoro::Task<CustomerGroupListResponse> CustomerGroupRepository::listCustomerGroups(
    QString tenantUid, std::optional<int> pageNumber, std::optional<int> pageSize,
    std::optional<QString> sortBy, std::optional<SortDirectionENUM> sortDirection)
{
    try {
        coreapi::WireText direction = wireSortDirection(sortDirection);
        auto answer = co_await m_api.listCustomerGroups(
            tenantUid, pageNumber, pageSize, std::move(sortBy), std::move(direction));
        co_return CustomerGroupListResponse::fromZaduCore(answer);
    } catch (...) {
        handleException(std::current_exception());
    }
}

QCoro::Task<CustomerListResponse> CustomerGroupRepository::listCustomerGroupCustomers(
    QString customerGroupUid, int pageSize, QString tenantUid, std::optional<int> pageNumber,
    std::optional<QString> sortBy)
{
    try {
        auto answer = co_await m_api.listCustomerGroupCustomers(
            tenantUid, customerGroupUid, pageNumber, pageSize, std::move(sortBy));
        co_return CustomerListResponse::fromZaduCore(answer);
    } catch (...) {
        handleException(std::current_exception());
    }
}

QCoro::Task<CustomerGroup> CustomerGroupRepository::getCustomerGroup(
    QString customerGroupUid, QString tenantUid)
{
    try {
        auto answer = co_await m_api.getCustomerGroup(tenantUid, customerGroupUid);
        co_return CustomerGroup::fromZaduCore(answer);
    } catch (...) {
        handleException(std::current_exception());
    }
}

QCoro::Task<CustomerGroup> CustomerGroupRepository::createCustomerGroup(
    CustomerGroupCreate create, QString tenantUid)
{
    try {
        wire::CustomerGroupCreateRequest body = create.toZaduCore();
        auto answer = co_await m_api.createCustomerGroup(std::move(body), tenantUid);
        co_return CustomerGroup::fromZaduCore(answer);
    } catch (...) {
        handleException(std::current_exception());
    }
}

QCoro::Task<CustomerGroup> CustomerGroupRepository::updateCustomerGroup(
    QString customerGroupUid, CustomerGroupUpdate update, QString tenantUid)
{
    try {
        wire::CustomerGroupUpdateRequest body = update.toZaduCore();
        auto answer
            = co_await m_api.updateCustomerGroup(std::move(body), tenantUid, customerGroupUid);
        co_return CustomerGroup::fromZaduCore(answer);
    } catch (...) {
        handleException(std::current_exception());
    }
}

QCoro::Task<void> CustomerGroupRepository::updateCustomerGroupCustomers(
    CustomerGroupCustomersUpdate update, QString customerGroupUid, QString tenantUid)
{
    try {
        wire::CustomerGroupCustomersUpdateRequest body = update.toZaduCore();
        co_await m_api.updateCustomerGroupCustomers(std::move(body), tenantUid, customerGroupUid);
    } catch (...) {
        handleException(std::current_exception());
    }
}

QCoro::Task<void> CustomerGroupRepository::deleteCustomerGroup(
    QString customerGroupUid, QString tenantUid)
{
    try {
        co_await m_api.deleteCustomerGroup(tenantUid, customerGroupUid);
    } catch (...) {
        handleException(std::current_exception());
    }
}
