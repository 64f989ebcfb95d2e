/*
 * Carries out receipt and settlement calls as single CoreApi requests. Request models become wire
 * schemas before the call, mapFailures wraps each request, and answers become models again;
 * deleting and printing return nothing. No receipt is kept between calls, so each read goes to the
 * API.
 */
#include "data/repository/receipt_repository.h"

#include "data/repository/handle_exception.h"

QCoro::Task<ReceiptResponse> ReceiptRepository::createReceiptOnOrder(
    ReceiptCreateRequest request, QString storeUid, QString tenantUid)
{
    wire::ReceiptCreateRequestSchema body = request.toZaduCore();
    auto answer
        = co_await mapFailures(m_api.createReceiptOnOrder(std::move(body), tenantUid, storeUid));
    co_return ReceiptResponse::fromZaduCore(answer);
}

QCoro::Task<ReceiptResponse> ReceiptRepository::getReceipt(
    QString receiptUid, QString storeUid, QString tenantUid)
{
    // The uids are passed as tenant, store, receipt, the reverse of this signature. They share one
    // type, so the compiler does not catch a mix-up.
    auto answer = co_await mapFailures(m_api.getReceipt(tenantUid, storeUid, receiptUid));
    co_return ReceiptResponse::fromZaduCore(answer);
}

QCoro::Task<void> ReceiptRepository::deleteReceipt(
    QString receiptUid, QString storeUid, QString tenantUid)
{
    co_await mapFailures(m_api.deleteReceipt(tenantUid, storeUid, receiptUid));
}

QCoro::Task<ReceiptListResponse> ReceiptRepository::searchForReceiptsInAllStoresOnTenant(
    ReceiptTenantSearchRequest request, QString tenantUid)
{
    wire::TenantOrderReceiptSearchSchema body = request.toZaduCore();
    auto answer = co_await mapFailures(
        m_api.searchForOrderReceiptsInAllStoresOnTenant(std::move(body), tenantUid));
    co_return ReceiptListResponse::fromZaduCore(answer);
}

QCoro::Task<void> ReceiptRepository::printReceipt(
    OrderPrintRequest request, QString receiptUid, QString storeUid, QString tenantUid)
{
    wire::OrderPrintSchema body = request.toZaduCore();
    // The body holds the print options and the uid picks the receipt; nothing comes back to the
    // caller but completion.
    co_await mapFailures(m_api.printOrderReceipt(std::move(body), tenantUid, storeUid, receiptUid));
}

QCoro::Task<Settlement> ReceiptRepository::createSettlementOnReceipt(
    SettlementCreate request, QString receiptUid, QString storeUid, QString tenantUid)
{
    wire::SettlementCreateRequestSchema body = request.toZaduCore();
    // A settlement belongs to a receipt, so the receipt uid travels beside the body, not in it.
    auto answer = co_await mapFailures(
        m_api.createSettlementOnReceipt(std::move(body), tenantUid, storeUid, receiptUid));
    co_return Settlement::fromZaduCore(answer);
}

QCoro::Task<Settlement> ReceiptRepository::getSettlementOnReceipt(std::optional<bool> checkStatus,
    QString receiptUid, QString settlementUid, QString storeUid, QString tenantUid)
{
    // checkStatus leads this signature but ends the API call, and it is passed on without a
    // default.
    auto answer = co_await mapFailures(
        m_api.getSettlementOnReceipt(tenantUid, storeUid, receiptUid, settlementUid, checkStatus));
    co_return Settlement::fromZaduCore(answer);
}

QCoro::Task<void> ReceiptRepository::deleteSettlementOnReceipt(QString receiptUid,
    QString settlementUid, QString storeUid, QString tenantUid, std::optional<bool> forceDelete)
{
    // Unlike checkStatus above, this flag always goes out with a value: none becomes false, while
    // true and false stay as they are. It remains an optional because that is what is handed to
    // the API.
    std::optional<bool> force = forceDelete.value_or(false);
    co_await mapFailures(
        m_api.deleteSettlementOnReceipt(tenantUid, storeUid, receiptUid, settlementUid, force));
}
