/*
 * Reads and changes a customer's accounting configuration through CoreApi. Each method awaits its
 * call inside mapFailures and converts the wire answer to a client model, so wire types stay
 * inside the method bodies.
 */
#include "data/repository/accounting_repository.h"

#include "data/repository/handle_exception.h"

QCoro::Task<AccountingConfigs> AccountingRepository::getAccountingConfigCustomer(
    QString customerUid, QString storeUid, QString tenantUid)
{
    // The API wants tenant, store, customer, the reverse of this method's order; all three are
    // QString, so a swap would compile unnoticed.
    auto answer
        = co_await mapFailures(m_api.getAccountingConfigCustomer(tenantUid, storeUid, customerUid));
    co_return AccountingConfigs::fromZaduCore(answer);
}

QCoro::Task<AccountingConfigsFullCustomerResponse>
AccountingRepository::getAccountingConfigCustomerFull(
    QString customerUid, QString storeUid, QString tenantUid)
{
    auto answer = co_await mapFailures(
        m_api.getAccountingConfigCustomerFull(tenantUid, storeUid, customerUid));
    co_return AccountingConfigsFullCustomerResponse::fromZaduCore(answer);
}

QCoro::Task<AccountingConfigs> AccountingRepository::updateAccountingConfigCustomer(
    AccountingConfigs request, QString customerUid, QString storeUid, QString tenantUid)
{
    wire::AccountingConfigsCustomerSchema body = request.toZaduCore();
    auto answer = co_await mapFailures(
        m_api.updateAccountingConfigCustomer(std::move(body), tenantUid, storeUid, customerUid));
    co_return AccountingConfigs::fromZaduCore(answer);
}
