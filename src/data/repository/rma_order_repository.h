#pragma once
// Return-to-supplier orders of the tenant and their lines, the e-mail to the
// supplier, the PDF and the completion. Line changes answer with the whole
// order.

#include "api/core_api_purchasing.h"
#include "data/models/notification_requests/notification_request_model.h"
#include "data/models/rma/rma_order_model.h"

#include <QByteArray>
#include <QCoroTask>
#include <QDateTime>
#include <QString>

#include <optional>

class RMAOrderRepository {
public:
    explicit RMAOrderRepository(CoreApi &api)
        : m_api(api)
    {
    }

    // A store's orders, newest first, 20 to a page.
    QCoro::Task<RMAOrderListResponse> listRMAOrders(int pageNumber,
        std::optional<QDateTime> fromDate, QString storeUid, std::optional<QString> supplierUid,
        std::optional<QDateTime> toDate, QString tenantUid);
    QCoro::Task<RMAOrder> getRMAOrder(QString rmaOrderUid, QString tenantUid);
    QCoro::Task<RMAOrder> createRMAOrder(RMAOrderCreate create, QString tenantUid);
    QCoro::Task<RMAOrder> updateRMAOrder(
        RMAOrderUpdate update, QString rmaOrderUid, QString tenantUid);
    QCoro::Task<void> deleteRMAOrder(QString rmaOrderUid, QString tenantUid);

    QCoro::Task<RMAOrder> createRMAOrderItem(
        RMAOrderItemCreate create, QString rmaOrderUid, QString tenantUid);
    QCoro::Task<RMAOrder> updateRMAOrderItem(
        RMAOrderItemUpdate update, QString rmaOrderItemUid, QString rmaOrderUid, QString tenantUid);
    QCoro::Task<void> deleteRMAOrderItem(
        QString rmaOrderItemUid, QString rmaOrderUid, QString tenantUid);

    // includePDF: whether the backend attaches the order's own PDF; not
    // sent when absent.
    QCoro::Task<void> sendRMAOrderToSupplierByEmail(EmailNotificationRequest request,
        QString rmaOrderUid, QString tenantUid, std::optional<bool> includePDF = std::nullopt);
    QCoro::Task<Base64EncodedFile> downloadRMAOrderPDF(QString rmaOrderUid, QString tenantUid);
    // Completes the order; the answer is the stock report as PDF bytes,
    // handed back as they came.
    QCoro::Task<QByteArray> finalizeRMAOrder(QString rmaOrderUid, QString tenantUid);

private:
    CoreApi &m_api;
};
