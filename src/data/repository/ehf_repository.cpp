/*
 * Reads or sends the EHF invoice of one receipt, each with a single API call whose answer becomes
 * the same response model.
 */
#include "data/repository/ehf_repository.h"

#include "data/repository/handle_exception.h"

QCoro::Task<EhfInvoiceResponse> EhfRepository::getEhfInvoiceStatus(
    QString receiptUid, QString storeUid, QString tenantUid)
{
    auto answer = co_await mapFailures(m_api.getEhfInvoiceStatus(tenantUid, storeUid, receiptUid));
    co_return EhfInvoiceResponse::fromZaduCore(answer);
}

QCoro::Task<EhfInvoiceResponse> EhfRepository::sendEhfInvoice(
    QString receiptUid, QString storeUid, QString tenantUid)
{
    // After an unanswered failure the invoice may still have gone out.
    auto answer = co_await mapFailures(m_api.sendEhfInvoice(tenantUid, storeUid, receiptUid));
    co_return EhfInvoiceResponse::fromZaduCore(answer);
}
