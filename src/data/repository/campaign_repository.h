#pragma once
// Campaigns: search, read, create, change (status, name, dates, stores and
// discount rules all through one update), product selection and delete.

#include "api/core_api_prices.h"
#include "data/models/campaigns/campaign_model.h"

#include <QCoroTask>
#include <QString>

class CampaignRepository {
public:
    explicit CampaignRepository(CoreApi &api)
        : m_api(api)
    {
    }

    QCoro::Task<CampaignListResponse> searchForCampaigns(CampaignSearch search, QString tenantUid);
    QCoro::Task<Campaign> getCampaign(QString campaignUid, QString tenantUid);
    QCoro::Task<Campaign> createCampaign(CampaignCreate create, QString tenantUid);
    QCoro::Task<Campaign> updateCampaign(
        QString campaignUid, QString tenantUid, CampaignUpdate update);
    QCoro::Task<Campaign> setSelectionsOnCampaign(
        QString campaignUid, CampaignSetSelectionRequest request, QString tenantUid);
    QCoro::Task<void> deleteCampaign(QString campaignUid, QString tenantUid);

private:
    CoreApi &m_api;
};
