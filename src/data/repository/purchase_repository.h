#pragma once
// Purchase orders with their lines, PDF and e-mail, and the purchase
// requests that sales orders raise. Line changes answer with the whole
// order, which replaces the caller's copy.

#include "api/core_api_purchasing.h"
#include "data/models/notification_requests/notification_request_model.h"
#include "data/models/purchasing/purchase_order_model.h"
#include "data/models/purchasing/purchase_order_request_model.h"
#include "data/models/purchasing/purchase_request_model.h"
#include "data/support/enums/client_enums.h"

#include <QCoroTask>
#include <QString>

#include <optional>

class PurchaseRepository {
public:
    explicit PurchaseRepository(CoreApi &api)
        : m_api(api)
    {
    }

    QCoro::Task<PurchaseOrderListResponse> searchForPurchaseOrders(PurchaseOrderTenantSearch search,
        QString tenantUid, std::optional<int> pageNumber = std::nullopt,
        std::optional<int> pageSize = std::nullopt, std::optional<QString> sortBy = std::nullopt,
        std::optional<SortDirectionENUM> sortDirection = std::nullopt);
    // Both request lists are read 20 to a page.
    QCoro::Task<PurchaseRequestListResponse> listPurchaseRequests(
        ListPurchaseRequestsBody body, int pageNumber, QString tenantUid);
    QCoro::Task<PurchaseRequestOrdersListResponse> listPurchaseRequestsByOrders(
        ListPurchaseRequestsBody body, int pageNumber, QString tenantUid);

    QCoro::Task<PurchaseOrder> getPurchaseOrder(
        QString purchaseOrderUid, QString storeUid, QString tenantUid);
    QCoro::Task<PurchaseOrder> createPurchaseOrder(
        PurchaseOrderCreate create, QString storeUid, QString tenantUid);
    QCoro::Task<PurchaseOrder> updatePurchaseOrder(
        QString purchaseOrderUid, PurchaseOrderUpdate update, QString storeUid, QString tenantUid);
    QCoro::Task<void> deletePurchaseOrder(
        QString purchaseOrderUid, QString storeUid, QString tenantUid);

    QCoro::Task<PurchaseOrder> addPurchaseOrderItem(PurchaseOrderItemCreate create,
        QString purchaseOrderUid, QString storeUid, QString tenantUid);
    // The same line added without reading the order it answers with.
    QCoro::Task<void> addPurchaseOrderItemUnread(PurchaseOrderItemCreate create,
        QString purchaseOrderUid, QString storeUid, QString tenantUid);
    QCoro::Task<PurchaseOrder> updatePurchaseOrderItem(QString purchaseOrderItemUid,
        PurchaseOrderItemUpdate update, QString purchaseOrderUid, QString storeUid,
        QString tenantUid);
    QCoro::Task<PurchaseOrder> removePurchaseOrderItem(QString purchaseOrderItemUid,
        QString purchaseOrderUid, QString storeUid, QString tenantUid);

    QCoro::Task<Base64EncodedFile> getPurchaseOrderAsPdf(
        QString purchaseOrderUid, QString storeUid, QString tenantUid);
    // The backend writes the e-mail itself; only the address is sent.
    QCoro::Task<void> sendPurchaseOrderEmail(
        QString email, QString purchaseOrderUid, QString storeUid, QString tenantUid);

private:
    CoreApi &m_api;
};
