#pragma once
// Receipts of orders: create, read, search, print and delete them, and the
// settlements paid on a receipt.

#include "api/core_api_receipts.h"
#include "data/models/orders/order_request_model.h"
#include "data/models/receipts/receipt_model.h"
#include "data/models/settlements/settlement_model.h"
#include "data/models/settlements/settlement_request_model.h"

#include <QCoroTask>
#include <QString>

#include <optional>

class ReceiptRepository {
public:
    explicit ReceiptRepository(CoreApi &api)
        : m_api(api)
    {
    }

    QCoro::Task<ReceiptResponse> createReceiptOnOrder(
        ReceiptCreateRequest request, QString storeUid, QString tenantUid);
    QCoro::Task<ReceiptResponse> getReceipt(
        QString receiptUid, QString storeUid, QString tenantUid);
    QCoro::Task<void> deleteReceipt(QString receiptUid, QString storeUid, QString tenantUid);
    // Unpaged: every receipt that matches.
    QCoro::Task<ReceiptListResponse> searchForReceiptsInAllStoresOnTenant(
        ReceiptTenantSearchRequest request, QString tenantUid);
    QCoro::Task<void> printReceipt(
        OrderPrintRequest request, QString receiptUid, QString storeUid, QString tenantUid);
    QCoro::Task<Settlement> createSettlementOnReceipt(
        SettlementCreate request, QString receiptUid, QString storeUid, QString tenantUid);
    // checkStatus none leaves the key out.
    QCoro::Task<Settlement> getSettlementOnReceipt(std::optional<bool> checkStatus,
        QString receiptUid, QString settlementUid, QString storeUid, QString tenantUid);
    // forceDelete none counts as false.
    QCoro::Task<void> deleteSettlementOnReceipt(QString receiptUid, QString settlementUid,
        QString storeUid, QString tenantUid, std::optional<bool> forceDelete = std::nullopt);

private:
    CoreApi &m_api;
};
