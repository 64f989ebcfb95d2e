/*
 * Lists consents and records a customer's consent change, converting between client and wire
 * models around the CoreApi calls.
 */
#include "data/repository/consent_repository.h"

#include "data/repository/handle_exception.h"

QCoro::Task<ConsentListResponse> ConsentRepository::listConsents(QString tenantUid)
{
    auto answer = co_await mapFailures(m_api.listConsents(tenantUid));
    co_return ConsentListResponse::fromZaduCore(answer);
}

QCoro::Task<CustomerConsentStatus> ConsentRepository::addConsentChangeForCustomer(
    CustomerConsentChangeSchema request, QString consentUid, QString customerUid, QString tenantUid)
{
    // The wire:: prefix matters: the parameter's type has the same name without it, but is the
    // client model.
    wire::CustomerConsentChangeSchema body = request.toZaduCore();
    auto answer = co_await mapFailures(
        m_api.addConsentChangeForCustomer(std::move(body), tenantUid, customerUid, consentUid));
    co_return CustomerConsentStatus::fromZaduCore(answer);
}
