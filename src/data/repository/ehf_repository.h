#pragma once
// A receipt sent as an EHF e-invoice, and its delivery status.

#include "api/core_api_receipts.h"
#include "data/models/settlements/settlement_model.h"

#include <QCoroTask>
#include <QString>

class EhfRepository {
public:
    explicit EhfRepository(CoreApi &api)
        : m_api(api)
    {
    }

    QCoro::Task<EhfInvoiceResponse> getEhfInvoiceStatus(
        QString receiptUid, QString storeUid, QString tenantUid);
    QCoro::Task<EhfInvoiceResponse> sendEhfInvoice(
        QString receiptUid, QString storeUid, QString tenantUid);

private:
    CoreApi &m_api;
};
