/*
 * Sends customer calls to CoreApi and turns the answers into client models. Searches fill a wire
 * body field by field, while creates, updates and extensions let the client model build its own
 * body with toZaduCore. The call is then awaited inside mapFailures, and the answer goes through
 * fromZaduCore; deletes and the card print have no answer to convert. The methods share nothing
 * but the API reference, so none of them depends on an earlier one here.
 */
#include "data/repository/customer_repository.h"

#include "data/models/model_support.h"
#include "data/repository/handle_exception.h"

QCoro::Task<CustomerListResponse> CustomerRepository::searchCustomers(bool exactMatch,
    QString query, QString tenantUid, std::optional<int> pageNumber, std::optional<int> pageSize,
    std::optional<QString> sortBy, std::optional<QString> customerParentUid,
    std::optional<QList<CustomerTypeENUM>> customerTypes)
{
    // Search text and filters travel in the body, while page, page size and sort key are separate
    // arguments of the API call.
    wire::CustomerSearchSchema body;
    body.exactMatch = exactMatch;
    body.query = std::move(query);
    // An absent list leaves the field untouched. A list that is present but empty is still
    // converted and assigned, so the two cases take different paths.
    if (customerTypes)
        body.customerTypes = toWireEnums<wire::CustomerTypeENUM>(*customerTypes);
    // Needs no test, as an absent parent can be assigned as it is.
    body.customerParentUid = std::move(customerParentUid);
    auto answer = co_await mapFailures(
        m_api.searchCustomers(std::move(body), tenantUid, pageNumber, pageSize, std::move(sortBy)));
    co_return CustomerListResponse::fromZaduCore(answer);
}

QCoro::Task<CustomerExternalListResponse> CustomerRepository::searchCustomersExternal(
    bool exactMatch, int pageNumber, QString query, std::optional<QString> sortBy,
    QString tenantUid)
{
    // Only match mode and text are set; this method takes no parent or type filter, so those
    // fields keep the state of a new body.
    wire::CustomerSearchSchema body;
    body.exactMatch = exactMatch;
    body.query = std::move(query);
    // No page size is passed, unlike in searchCustomers.
    auto answer = co_await mapFailures(
        m_api.searchCustomersExternal(std::move(body), tenantUid, pageNumber, std::move(sortBy)));
    co_return CustomerExternalListResponse::fromZaduCore(answer);
}

QCoro::Task<Customer> CustomerRepository::getCustomer(QString customerUid, QString tenantUid)
{
    // The API takes the tenant before the customer, the reverse of this method. Both are QString,
    // so a swap would compile and ask for the wrong record.
    auto answer = co_await mapFailures(m_api.getCustomer(tenantUid, customerUid));
    co_return Customer::fromZaduCore(answer);
}

QCoro::Task<Customer> CustomerRepository::createCustomer(CustomerCreate create, QString tenantUid)
{
    wire::CustomerCreateSchema body = create.toZaduCore();
    auto answer = co_await mapFailures(m_api.createCustomer(std::move(body), tenantUid));
    co_return Customer::fromZaduCore(answer);
}

QCoro::Task<Customer> CustomerRepository::updateCustomer(
    CustomerUpdate update, QString customerUid, QString tenantUid)
{
    wire::CustomerUpdateSchema body = update.toZaduCore();
    // The body leads in the API call, followed by the uids from the tenant inwards.
    auto answer
        = co_await mapFailures(m_api.updateCustomer(std::move(body), tenantUid, customerUid));
    // Built from the answer, not from the update, so the caller sees the customer as the backend
    // returned it.
    co_return Customer::fromZaduCore(answer);
}

QCoro::Task<void> CustomerRepository::deleteCustomer(QString customerUid, QString tenantUid)
{
    co_await mapFailures(m_api.deleteCustomer(tenantUid, customerUid));
}

QCoro::Task<CustomerLoyaltyPoints> CustomerRepository::getCustomerLoyaltyPoints(
    QString customerUid, QString tenantUid)
{
    // Points are fetched by their own call and come back as their own model, apart from
    // getCustomer.
    auto answer = co_await mapFailures(m_api.getCustomerLoyaltyPoints(tenantUid, customerUid));
    co_return CustomerLoyaltyPoints::fromZaduCore(answer);
}

QCoro::Task<CustomerAddress> CustomerRepository::createCustomerAddress(
    CustomerAddressCreate create, QString customerUid, QString tenantUid)
{
    wire::CustomerAddressCreateRequestSchema body = create.toZaduCore();
    // A new address has no uid to pass yet, so the customer is the innermost record named here.
    auto answer = co_await mapFailures(
        m_api.createCustomerAddress(std::move(body), tenantUid, customerUid));
    co_return CustomerAddress::fromZaduCore(answer);
}

QCoro::Task<CustomerAddress> CustomerRepository::updateCustomerAddress(CustomerAddressUpdate update,
    QString customerAddressUid, QString customerUid, QString tenantUid)
{
    wire::CustomerAddressUpdateRequestSchema body = update.toZaduCore();
    // The API runs from the outermost record inwards, tenant, customer, address, and this method
    // the other way round. Keep that reversal when adding a parameter, since the uids share one
    // type.
    auto answer = co_await mapFailures(
        m_api.updateCustomerAddress(std::move(body), tenantUid, customerUid, customerAddressUid));
    co_return CustomerAddress::fromZaduCore(answer);
}

QCoro::Task<void> CustomerRepository::deleteCustomerAddress(
    QString customerAddressUid, QString customerUid, QString tenantUid)
{
    // The customer's uid is needed as well; the address uid alone isn't enough for this call.
    co_await mapFailures(m_api.deleteCustomerAddress(tenantUid, customerUid, customerAddressUid));
}

QCoro::Task<CustomerContactListResponse> CustomerRepository::listCustomerContacts(
    QString customerUid, QString tenantUid)
{
    // The API method's name is singular, but its answer is converted as a list.
    auto answer = co_await mapFailures(m_api.listCustomerContact(tenantUid, customerUid));
    co_return CustomerContactListResponse::fromZaduCore(answer);
}

QCoro::Task<CustomerContact> CustomerRepository::getCustomerContact(
    QString customerContactUid, QString customerUid, QString tenantUid)
{
    // Same reversal as for addresses: tenant, customer, then the contact.
    auto answer = co_await mapFailures(
        m_api.getCustomerContact(tenantUid, customerUid, customerContactUid));
    co_return CustomerContact::fromZaduCore(answer);
}

QCoro::Task<CustomerContact> CustomerRepository::createCustomerContact(
    CustomerContactCreate create, QString customerUid, QString tenantUid)
{
    wire::CustomerContactCreateRequestSchema body = create.toZaduCore();
    auto answer = co_await mapFailures(
        m_api.createCustomerContact(std::move(body), tenantUid, customerUid));
    co_return CustomerContact::fromZaduCore(answer);
}

QCoro::Task<CustomerContact> CustomerRepository::updateCustomerContact(CustomerContactUpdate update,
    QString customerContactUid, QString customerUid, QString tenantUid)
{
    wire::CustomerContactUpdateRequestSchema body = update.toZaduCore();
    // The contact to change is named by the last uid, not by the body's place in the call.
    auto answer = co_await mapFailures(
        m_api.updateCustomerContact(std::move(body), tenantUid, customerUid, customerContactUid));
    co_return CustomerContact::fromZaduCore(answer);
}

QCoro::Task<void> CustomerRepository::deleteCustomerContact(
    QString customerContactUid, QString customerUid, QString tenantUid)
{
    co_await mapFailures(m_api.deleteCustomerContact(tenantUid, customerUid, customerContactUid));
}

QCoro::Task<Customer> CustomerRepository::createCustomerExtension(
    CustomerExtensionCreate create, QString customerUid, QString tenantUid)
{
    // Only the extension is sent, but the answer is a whole Customer, so a caller can replace the
    // record it holds.
    wire::CustomerExtensionRequestSchema body = create.toZaduCore();
    auto answer = co_await mapFailures(
        m_api.createCustomerExtension(std::move(body), tenantUid, customerUid));
    co_return Customer::fromZaduCore(answer);
}

QCoro::Task<CustomerContact> CustomerRepository::createCustomerContactExtension(
    CustomerContactExtensionCreate create, QString customerContactUid, QString customerUid,
    QString tenantUid)
{
    wire::CustomerContactExtensionRequestSchema body = create.toZaduCore();
    // An extension of a contact needs both uids, the customer's before the contact's; the answer
    // is converted as the contact.
    auto answer = co_await mapFailures(m_api.createCustomerContactExtension(
        std::move(body), tenantUid, customerUid, customerContactUid));
    co_return CustomerContact::fromZaduCore(answer);
}

QCoro::Task<void> CustomerRepository::printCustomerMembershipCard(
    QString customerUid, QString tenantUid)
{
    // No card data comes back, so the caller learns only that the request succeeded or failed.
    co_await mapFailures(m_api.printCustomerMembershipCard(tenantUid, customerUid));
}

QCoro::Task<CustomerListResponse> CustomerRepository::companyRegistryLookup(
    CompanyRegistryLookup lookup, QString tenantUid)
{
    wire::CompanyRegistryLookupSchema body = lookup.toZaduCore();
    auto answer = co_await mapFailures(m_api.companyRegistryLookup(std::move(body), tenantUid));
    // Registry matches use the same list conversion as searchCustomers, so callers can treat both
    // lists alike.
    co_return CustomerListResponse::fromZaduCore(answer);
}
