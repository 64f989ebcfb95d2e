#include "data/repository/customer_repository.h"

#include "data/models/model_support.h"
#include "data/repository/handle_exception.h"

QCoro::Task<CustomerListResponse> CustomerRepository::searchCustomers(bool exactMatch,
    QString query, QString tenantUid, std::optional<int> pageNumber, std::optional<int> pageSize,
    std::optional<QString> sortBy, std::optional<QString> customerParentUid,
    std::optional<QList<CustomerTypeENUM>> customerTypes)
{
    try {
        wire::CustomerSearchSchema body;
        body.exactMatch = exactMatch;
        body.query = std::move(query);
        if (customerTypes)
            body.customerTypes = models::toWireEnums<wire::CustomerTypeENUM>(*customerTypes);
        body.customerParentUid = std::move(customerParentUid);
        auto answer = co_await m_api.searchCustomers(
            std::move(body), tenantUid, pageNumber, pageSize, std::move(sortBy));
        co_return CustomerListResponse::fromZaduCore(answer);
    } catch (...) {
        handleException(std::current_exception());
    }
}

QCoro::Task<CustomerExternalListResponse> CustomerRepository::searchCustomersExternal(
    bool exactMatch, int pageNumber, QString query, std::optional<QString> sortBy,
    QString tenantUid)
{
    try {
        wire::CustomerSearchSchema body;
        body.exactMatch = exactMatch;
        body.query = std::move(query);
        auto answer = co_await m_api.searchCustomersExternal(
            std::move(body), tenantUid, pageNumber, std::move(sortBy));
        co_return CustomerExternalListResponse::fromZaduCore(answer);
    } catch (...) {
        handleException(std::current_exception());
    }
}

QCoro::Task<Customer> CustomerRepository::getCustomer(QString customerUid, QString tenantUid)
{
    try {
        auto answer = co_await m_api.getCustomer(tenantUid, customerUid);
        co_return Customer::fromZaduCore(answer);
    } catch (...) {
        handleException(std::current_exception());
    }
}

QCoro::Task<Customer> CustomerRepository::createCustomer(CustomerCreate create, QString tenantUid)
{
    try {
        wire::CustomerCreateSchema body = create.toZaduCore();
        auto answer = co_await m_api.createCustomer(std::move(body), tenantUid);
        co_return Customer::fromZaduCore(answer);
    } catch (...) {
        handleException(std::current_exception());
    }
}

QCoro::Task<Customer> CustomerRepository::updateCustomer(
    CustomerUpdate update, QString customerUid, QString tenantUid)
{
    try {
        wire::CustomerUpdateSchema body = update.toZaduCore();
        auto answer = co_await m_api.updateCustomer(std::move(body), tenantUid, customerUid);
        co_return Customer::fromZaduCore(answer);
    } catch (...) {
        handleException(std::current_exception());
    }
}

QCoro::Task<void> CustomerRepository::deleteCustomer(QString customerUid, QString tenantUid)
{
    try {
        co_await m_api.deleteCustomer(tenantUid, customerUid);
    } catch (...) {
        handleException(std::current_exception());
    }
}

QCoro::Task<CustomerLoyaltyPoints> CustomerRepository::getCustomerLoyaltyPoints(
    QString customerUid, QString tenantUid)
{
    try {
        auto answer = co_await m_api.getCustomerLoyaltyPoints(tenantUid, customerUid);
        co_return CustomerLoyaltyPoints::fromZaduCore(answer);
    } catch (...) {
        handleException(std::current_exception());
    }
}

QCoro::Task<CustomerAddress> CustomerRepository::createCustomerAddress(
    CustomerAddressCreate create, QString customerUid, QString tenantUid)
{
    try {
        wire::CustomerAddressCreateRequestSchema body = create.toZaduCore();
        auto answer = co_await m_api.createCustomerAddress(std::move(body), tenantUid, customerUid);
        co_return CustomerAddress::fromZaduCore(answer);
    } catch (...) {
        handleException(std::current_exception());
    }
}

QCoro::Task<CustomerAddress> CustomerRepository::updateCustomerAddress(CustomerAddressUpdate update,
    QString customerAddressUid, QString customerUid, QString tenantUid)
{
    try {
        wire::CustomerAddressUpdateRequestSchema body = update.toZaduCore();
        auto answer = co_await m_api.updateCustomerAddress(
            std::move(body), tenantUid, customerUid, customerAddressUid);
        co_return CustomerAddress::fromZaduCore(answer);
    } catch (...) {
        handleException(std::current_exception());
    }
}

QCoro::Task<void> CustomerRepository::deleteCustomerAddress(
    QString customerAddressUid, QString customerUid, QString tenantUid)
{
    try {
        co_await m_api.deleteCustomerAddress(tenantUid, customerUid, customerAddressUid);
    } catch (...) {
        handleException(std::current_exception());
    }
}

QCoro::Task<CustomerContactListResponse> CustomerRepository::listCustomerContacts(
    QString customerUid, QString tenantUid)
{
    try {
        auto answer = co_await m_api.listCustomerContact(tenantUid, customerUid);
        co_return CustomerContactListResponse::fromZaduCore(answer);
    } catch (...) {
        handleException(std::current_exception());
    }
}

QCoro::Task<CustomerContact> CustomerRepository::getCustomerContact(
    QString customerContactUid, QString customerUid, QString tenantUid)
{
    try {
        auto answer = co_await m_api.getCustomerContact(tenantUid, customerUid, customerContactUid);
        co_return CustomerContact::fromZaduCore(answer);
    } catch (...) {
        handleException(std::current_exception());
    }
}

QCoro::Task<CustomerContact> CustomerRepository::createCustomerContact(
    CustomerContactCreate create, QString customerUid, QString tenantUid)
{
    try {
        wire::CustomerContactCreateRequestSchema body = create.toZaduCore();
        auto answer = co_await m_api.createCustomerContact(std::move(body), tenantUid, customerUid);
        co_return CustomerContact::fromZaduCore(answer);
    } catch (...) {
        handleException(std::current_exception());
    }
}

QCoro::Task<CustomerContact> CustomerRepository::updateCustomerContact(CustomerContactUpdate update,
    QString customerContactUid, QString customerUid, QString tenantUid)
{
    try {
        wire::CustomerContactUpdateRequestSchema body = update.toZaduCore();
        auto answer = co_await m_api.updateCustomerContact(
            std::move(body), tenantUid, customerUid, customerContactUid);
        co_return CustomerContact::fromZaduCore(answer);
    } catch (...) {
        handleException(std::current_exception());
    }
}

QCoro::Task<void> CustomerRepository::deleteCustomerContact(
    QString customerContactUid, QString customerUid, QString tenantUid)
{
    try {
        co_await m_api.deleteCustomerContact(tenantUid, customerUid, customerContactUid);
    } catch (...) {
        handleException(std::current_exception());
    }
}

QCoro::Task<Customer> CustomerRepository::createCustomerExtension(
    CustomerExtensionCreate create, QString customerUid, QString tenantUid)
{
    try {
        wire::CustomerExtensionRequestSchema body = create.toZaduCore();
        auto answer
            = co_await m_api.createCustomerExtension(std::move(body), tenantUid, customerUid);
        co_return Customer::fromZaduCore(answer);
    } catch (...) {
        handleException(std::current_exception());
    }
}

QCoro::Task<CustomerContact> CustomerRepository::createCustomerContactExtension(
    CustomerContactExtensionCreate create, QString customerContactUid, QString customerUid,
    QString tenantUid)
{
    try {
        wire::CustomerContactExtensionRequestSchema body = create.toZaduCore();
        auto answer = co_await m_api.createCustomerContactExtension(
            std::move(body), tenantUid, customerUid, customerContactUid);
        co_return CustomerContact::fromZaduCore(answer);
    } catch (...) {
        handleException(std::current_exception());
    }
}

QCoro::Task<void> CustomerRepository::printCustomerMembershipCard(
    QString customerUid, QString tenantUid)
{
    try {
        co_await m_api.printCustomerMembershipCard(tenantUid, customerUid);
    } catch (...) {
        handleException(std::current_exception());
    }
}

QCoro::Task<CustomerListResponse> CustomerRepository::companyRegistryLookup(
    CompanyRegistryLookup lookup, QString tenantUid)
{
    try {
        wire::CompanyRegistryLookupSchema body = lookup.toZaduCore();
        auto answer = co_await m_api.companyRegistryLookup(std::move(body), tenantUid);
        co_return CustomerListResponse::fromZaduCore(answer);
    } catch (...) {
        handleException(std::current_exception());
    }
}
