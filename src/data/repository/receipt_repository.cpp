#include "data/repository/receipt_repository.h"

#include "data/repository/handle_exception.h"

QCoro::Task<ReceiptResponse> ReceiptRepository::createReceiptOnOrder(
    ReceiptCreateRequest request, QString storeUid, QString tenantUid)
{
    try {
        wire::ReceiptCreateRequestSchema body = request.toZaduCore();
        auto answer = co_await m_api.createReceiptOnOrder(std::move(body), tenantUid, storeUid);
        co_return ReceiptResponse::fromZaduCore(answer);
    } catch (...) {
        handleException(std::current_exception());
    }
}

QCoro::Task<ReceiptResponse> ReceiptRepository::getReceipt(
    QString receiptUid, QString storeUid, QString tenantUid)
{
    try {
        auto answer = co_await m_api.getReceipt(tenantUid, storeUid, receiptUid);
        co_return ReceiptResponse::fromZaduCore(answer);
    } catch (...) {
        handleException(std::current_exception());
    }
}

QCoro::Task<void> ReceiptRepository::deleteReceipt(
    QString receiptUid, QString storeUid, QString tenantUid)
{
    try {
        co_await m_api.deleteReceipt(tenantUid, storeUid, receiptUid);
    } catch (...) {
        handleException(std::current_exception());
    }
}

QCoro::Task<ReceiptListResponse> ReceiptRepository::searchForReceiptsInAllStoresOnTenant(
    ReceiptTenantSearchRequest request, QString tenantUid)
{
    try {
        wire::TenantOrderReceiptSearchSchema body = request.toZaduCore();
        auto answer
            = co_await m_api.searchForOrderReceiptsInAllStoresOnTenant(std::move(body), tenantUid);
        co_return ReceiptListResponse::fromZaduCore(answer);
    } catch (...) {
        handleException(std::current_exception());
    }
}

QCoro::Task<void> ReceiptRepository::printReceipt(
    OrderPrintRequest request, QString receiptUid, QString storeUid, QString tenantUid)
{
    try {
        wire::OrderPrintSchema body = request.toZaduCore();
        co_await m_api.printOrderReceipt(std::move(body), tenantUid, storeUid, receiptUid);
    } catch (...) {
        handleException(std::current_exception());
    }
}

QCoro::Task<Settlement> ReceiptRepository::createSettlementOnReceipt(
    SettlementCreate request, QString receiptUid, QString storeUid, QString tenantUid)
{
    try {
        wire::SettlementCreateRequestSchema body = request.toZaduCore();
        auto answer = co_await m_api.createSettlementOnReceipt(
            std::move(body), tenantUid, storeUid, receiptUid);
        co_return Settlement::fromZaduCore(answer);
    } catch (...) {
        handleException(std::current_exception());
    }
}

QCoro::Task<Settlement> ReceiptRepository::getSettlementOnReceipt(std::optional<bool> checkStatus,
    QString receiptUid, QString settlementUid, QString storeUid, QString tenantUid)
{
    try {
        auto answer = co_await m_api.getSettlementOnReceipt(
            tenantUid, storeUid, receiptUid, settlementUid, checkStatus);
        co_return Settlement::fromZaduCore(answer);
    } catch (...) {
        handleException(std::current_exception());
    }
}

QCoro::Task<void> ReceiptRepository::deleteSettlementOnReceipt(QString receiptUid,
    QString settlementUid, QString storeUid, QString tenantUid, std::optional<bool> forceDelete)
{
    try {
        std::optional<bool> force = forceDelete.value_or(false);
        co_await m_api.deleteSettlementOnReceipt(
            tenantUid, storeUid, receiptUid, settlementUid, force);
    } catch (...) {
        handleException(std::current_exception());
    }
}
