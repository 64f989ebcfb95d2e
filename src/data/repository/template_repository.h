/*
 * Declares coroutine reads of transaction templates over a borrowed CoreApi.
 */
#pragma once
// The tenant's transaction templates (message texts and the like).

#include "api/core_api_checkout.h"
#include "data/models/orders/order_consent_model.h"

#include <QCoroTask>
#include <QString>

class TemplateRepository {
public:
    explicit TemplateRepository(CoreApi &api)
        : m_api(api)
    {
    }

    QCoro::Task<TransactionTemplateListResponse> listTransactionTemplates(QString tenantUid);
    QCoro::Task<TransactionTemplateResponse> getTransactionTemplate(
        QString templateUid, QString tenantUid);

private:
    // Not owned: the CoreApi must outlive this object, and the reference cannot be pointed at
    // another one later.
    CoreApi &m_api;
};
