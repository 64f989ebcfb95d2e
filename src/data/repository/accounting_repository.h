/*
 * Offers coroutine reads and an update of a customer's accounting configuration on a borrowed
 * CoreApi.
 */
#pragma once
// A customer's ledger number in the store's accounting.

#include "api/core_api_checkout.h"
#include "data/models/orders/order_consent_model.h"

#include <QCoroTask>
#include <QString>

class AccountingRepository {
public:
    // Only a reference is stored, so api must outlive this object and its running tasks.
    explicit AccountingRepository(CoreApi &api)
        : m_api(api)
    {
    }

    QCoro::Task<AccountingConfigs> getAccountingConfigCustomer(
        QString customerUid, QString storeUid, QString tenantUid);
    // With the customer record.
    QCoro::Task<AccountingConfigsFullCustomerResponse> getAccountingConfigCustomerFull(
        QString customerUid, QString storeUid, QString tenantUid);
    // Answers with the configuration the backend returns, not with the request passed in.
    QCoro::Task<AccountingConfigs> updateAccountingConfigCustomer(
        AccountingConfigs request, QString customerUid, QString storeUid, QString tenantUid);

private:
    CoreApi &m_api;
};
