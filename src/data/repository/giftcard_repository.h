#pragma once
// Gift cards and store-credit cards: look one up and change it.

#include "api/core_api_checkout.h"
#include "data/models/sales/sales_enums.h"
#include "data/models/settlements/settlement_model.h"
#include "data/models/settlements/settlement_request_model.h"

#include <QCoroTask>
#include <QString>

#include <optional>

class GiftcardRepository {
public:
    explicit GiftcardRepository(CoreApi &api)
        : m_api(api)
    {
    }

    // An empty cvc is not sent; neither is an absent or unknown card system.
    QCoro::Task<GiftcardDetails> getGiftcardDetails(std::optional<QString> cvc,
        std::optional<ExtendedGiftcardExtensionCodeENUM> extensionCode, QString cardNumber,
        QString storeUid, QString tenantUid);
    QCoro::Task<GiftcardDetails> updateGiftcardDetails(
        GiftCardUpdate request, QString cardNumber, QString storeUid, QString tenantUid);

private:
    CoreApi &m_api;
};
