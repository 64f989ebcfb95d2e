/*
 * Offers the consent calls as coroutines on a borrowed CoreApi.
 */
#pragma once
// The tenant's consent types and a customer's consent changes.

#include "api/core_api_checkout.h"
#include "data/models/customers/customer_model.h"
#include "data/models/orders/order_consent_model.h"

#include <QCoroTask>
#include <QString>

class ConsentRepository {
public:
    // api must outlive this object and its running tasks.
    explicit ConsentRepository(CoreApi &api)
        : m_api(api)
    {
    }

    QCoro::Task<ConsentListResponse> listConsents(QString tenantUid);
    // Consent and customer are named by uid beside the request; the answer is a consent status,
    // not the customer.
    QCoro::Task<CustomerConsentStatus> addConsentChangeForCustomer(
        CustomerConsentChangeSchema request, QString consentUid, QString customerUid,
        QString tenantUid);

private:
    CoreApi &m_api;
};
