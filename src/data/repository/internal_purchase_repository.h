/*
 * Declares the client's access to internal purchase orders, from listing and creating them to
 * sending and receiving their lines. Each operation is a coroutine that takes its arguments by
 * value, so they stay valid while it waits for the backend. Failures arrive as exceptions when the
 * task is awaited. Nothing is cached: after a line change, a caller that needs the whole order has
 * to fetch it again.
 */
#pragma once
// Internal purchase orders that move goods between two stores, under the
// tenant and an organization. Line changes answer with the single line.

#include "api/core_api_purchasing.h"
#include "data/models/notification_requests/notification_request_model.h"
#include "data/models/purchasing/internal_purchase_order_model.h"
#include "data/support/enums/catalogue_client_enums.h"

#include <QCoroTask>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

class InternalPurchaseRepository {
public:
    // Keeps a reference only, so the API object must outlive the repository.
    explicit InternalPurchaseRepository(CoreApi &api)
        : m_api(api)
    {
    }

    // Newest first, 20 to a page. No status list, or one without a status
    // the backend knows, filters none.
    QCoro::Task<InternalPurchaseOrderListResponse> listInternalPurchaseOrders(
        std::optional<QDateTime> fromDate,
        std::optional<QList<InternalPurchaseOrderStatusENUM>> statuses,
        std::optional<QDateTime> toDate, QString organizationUid, int pageNumber,
        std::optional<QString> receivingStoreUid, std::optional<QString> sendingStoreUid,
        QString tenantUid);
    QCoro::Task<InternalPurchaseOrder> getInternalPurchaseOrderDetails(
        QString internalPurchaseOrderUid, QString organizationUid, QString tenantUid);
    // The uid of the new order is taken from the returned model.
    QCoro::Task<InternalPurchaseOrder> createInternalPurchaseOrder(
        InternalPurchaseOrderCreate create, QString organizationUid, QString tenantUid);
    QCoro::Task<InternalPurchaseOrder> updateInternalPurchaseOrderDetails(
        InternalPurchaseOrderUpdate update, QString internalPurchaseOrderUid,
        QString organizationUid, QString tenantUid);
    // The task yields no value; a refusal shows only as an exception.
    QCoro::Task<void> deleteInternalPurchaseOrder(
        QString internalPurchaseOrderUid, QString organizationUid, QString tenantUid);
    QCoro::Task<Base64EncodedFile> downloadInternalPurchaseOrderPDF(
        QString internalPurchaseOrderUid, QString organizationUid, QString tenantUid);

    // Line operations name the order as well as the line, since the API addresses a line beneath
    // its order.
    QCoro::Task<InternalPurchaseOrderItem> createInternalPurchaseOrderItem(
        InternalPurchaseOrderItemCreate create, QString internalPurchaseOrderUid,
        QString organizationUid, QString tenantUid);
    QCoro::Task<InternalPurchaseOrderItem> updateInternalPurchaseOrderItemDetails(
        InternalPurchaseOrderItemUpdate update, QString internalPurchaseOrderItemUid,
        QString internalPurchaseOrderUid, QString organizationUid, QString tenantUid);
    // Sending and receiving are separate steps with separate request types, so each side reports
    // its own quantity.
    QCoro::Task<InternalPurchaseOrderItem> sendInternalPurchaseOrderItem(
        InternalPurchaseOrderItemSend send, QString internalPurchaseOrderItemUid,
        QString internalPurchaseOrderUid, QString organizationUid, QString tenantUid);
    QCoro::Task<InternalPurchaseOrderItem> receiveInternalPurchaseOrderItem(
        InternalPurchaseOrderItemReceive receive, QString internalPurchaseOrderItemUid,
        QString internalPurchaseOrderUid, QString organizationUid, QString tenantUid);
    QCoro::Task<void> deleteInternalPurchaseOrderItem(QString internalPurchaseOrderItemUid,
        QString internalPurchaseOrderUid, QString organizationUid, QString tenantUid);

private:
    // Not owned. The reference also rules out assignment, while a copied repository would share
    // the same API object.
    CoreApi &m_api;
};
