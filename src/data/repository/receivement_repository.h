#pragma once
// Goods receipts of a purchase order and their lines. Line changes answer
// with the single line.

#include "api/core_api_purchasing.h"
#include "data/models/notification_requests/notification_request_model.h"
#include "data/models/purchasing/receivement_model.h"
#include "data/support/enums/catalogue_client_enums.h"
#include "data/support/enums/client_enums.h"

#include <QCoroTask>
#include <QList>
#include <QString>

#include <optional>

class ReceivementRepository {
public:
    explicit ReceivementRepository(CoreApi &api)
        : m_api(api)
    {
    }

    // The receipts of one purchase order; an empty status list filters none.
    QCoro::Task<ReceivementListResponse> listReceivements(QString purchaseOrderUid,
        QList<ReceivementStatusENUM> statuses, QString storeUid, QString tenantUid,
        std::optional<int> pageNumber = std::nullopt, std::optional<int> pageSize = std::nullopt,
        std::optional<QString> productUid = std::nullopt,
        std::optional<QString> sortBy = std::nullopt,
        std::optional<SortDirectionENUM> sortDirection = std::nullopt);
    QCoro::Task<Receivement> getReceivement(
        QString receivementUid, QString storeUid, QString tenantUid);
    QCoro::Task<Receivement> createReceivement(
        ReceivementCreate create, QString storeUid, QString tenantUid);
    QCoro::Task<Receivement> updateReceivement(
        QString receivementUid, ReceivementUpdate update, QString storeUid, QString tenantUid);
    QCoro::Task<void> deleteReceivement(
        QString receivementUid, QString storeUid, QString tenantUid);

    QCoro::Task<ReceivementItem> createReceivementItem(
        ReceivementItemCreate create, QString receivementUid, QString storeUid, QString tenantUid);
    QCoro::Task<ReceivementItem> updateReceivementItem(ReceivementItemUpdate update,
        QString receivementItemUid, QString receivementUid, QString storeUid, QString tenantUid);
    QCoro::Task<void> deleteReceivementItem(
        QString receivementItemUid, QString receivementUid, QString storeUid, QString tenantUid);

    // includePDF: whether the backend attaches its PDF of the receipt; none
    // leaves the key out.
    QCoro::Task<void> sendReceivementToEmail(EmailNotificationRequest request,
        QString receivementUid, QString storeUid, QString tenantUid,
        std::optional<bool> includePDF = std::nullopt);

private:
    CoreApi &m_api;
};
