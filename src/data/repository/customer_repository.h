/*
 * Offers customer calls as coroutines on a borrowed CoreApi. Nothing is cached, so a read asks the
 * backend anew, and after a change the caller goes on with the returned record or reads again.
 * Addresses and contacts are reached through their customer, so their methods take the customer's
 * uid too.
 */
#pragma once
// Customers of the tenant's register with their addresses, contacts,
// extensions and loyalty points; the external customer registry and the
// company registry.

#include "api/core_api_customers.h"
#include "data/models/customers/customer_model.h"
#include "data/models/customers/customer_request_model.h"

#include <QCoroTask>
#include <QList>
#include <QString>

#include <optional>

class CustomerRepository {
public:
    // Only a reference is kept; api must outlive this object and its running tasks.
    explicit CustomerRepository(CoreApi &api)
        : m_api(api)
    {
    }

    // Arguments from pageNumber on may be left out. To give customerTypes, those before it have to
    // be written too, with std::nullopt for the ones without a value.
    QCoro::Task<CustomerListResponse> searchCustomers(bool exactMatch, QString query,
        QString tenantUid, std::optional<int> pageNumber = std::nullopt,
        std::optional<int> pageSize = std::nullopt, std::optional<QString> sortBy = std::nullopt,
        std::optional<QString> customerParentUid = std::nullopt,
        std::optional<QList<CustomerTypeENUM>> customerTypes = std::nullopt);
    // 20 a page.
    QCoro::Task<CustomerExternalListResponse> searchCustomersExternal(bool exactMatch,
        int pageNumber, QString query, std::optional<QString> sortBy, QString tenantUid);
    QCoro::Task<Customer> getCustomer(QString customerUid, QString tenantUid);
    // Use the returned customer for what follows; the passed create model isn't changed.
    QCoro::Task<Customer> createCustomer(CustomerCreate create, QString tenantUid);
    QCoro::Task<Customer> updateCustomer(
        CustomerUpdate update, QString customerUid, QString tenantUid);
    // Copies of the customer that the caller holds are not touched and have to be dropped there.
    QCoro::Task<void> deleteCustomer(QString customerUid, QString tenantUid);
    QCoro::Task<CustomerLoyaltyPoints> getCustomerLoyaltyPoints(
        QString customerUid, QString tenantUid);

    QCoro::Task<CustomerAddress> createCustomerAddress(
        CustomerAddressCreate create, QString customerUid, QString tenantUid);
    // The uids run from the innermost record outwards: address, customer, tenant. They share one
    // type, so check their order at the call.
    QCoro::Task<CustomerAddress> updateCustomerAddress(CustomerAddressUpdate update,
        QString customerAddressUid, QString customerUid, QString tenantUid);
    QCoro::Task<void> deleteCustomerAddress(
        QString customerAddressUid, QString customerUid, QString tenantUid);

    // Takes no paging arguments, unlike searchCustomers.
    QCoro::Task<CustomerContactListResponse> listCustomerContacts(
        QString customerUid, QString tenantUid);
    QCoro::Task<CustomerContact> getCustomerContact(
        QString customerContactUid, QString customerUid, QString tenantUid);
    QCoro::Task<CustomerContact> createCustomerContact(
        CustomerContactCreate create, QString customerUid, QString tenantUid);
    // Same order as for an address: update, contact, customer, tenant.
    QCoro::Task<CustomerContact> updateCustomerContact(CustomerContactUpdate update,
        QString customerContactUid, QString customerUid, QString tenantUid);
    QCoro::Task<void> deleteCustomerContact(
        QString customerContactUid, QString customerUid, QString tenantUid);

    // Signs the customer up for the Two invoice extension; the answer is the
    // customer with its extensions.
    QCoro::Task<Customer> createCustomerExtension(
        CustomerExtensionCreate create, QString customerUid, QString tenantUid);
    // Answers with the contact, where createCustomerExtension answers with the whole customer.
    QCoro::Task<CustomerContact> createCustomerContactExtension(
        CustomerContactExtensionCreate create, QString customerContactUid, QString customerUid,
        QString tenantUid);
    // No printer is named: the backend picks the store's.
    QCoro::Task<void> printCustomerMembershipCard(QString customerUid, QString tenantUid);
    // The registry's matches, as customers not yet in the register.
    QCoro::Task<CustomerListResponse> companyRegistryLookup(
        CompanyRegistryLookup lookup, QString tenantUid);

private:
    CoreApi &m_api;
};
