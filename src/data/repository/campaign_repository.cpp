#include "data/repository/campaign_repository.h"

#include "data/repository/handle_exception.h"

QCoro::Task<CampaignListResponse> CampaignRepository::searchForCampaigns(
    CampaignSearch search, QString tenantUid)
{
    try {
        wire::CampaignSearchRequestSchema body = search.toZaduCore();
        auto answer = co_await m_api.searchForCampaigns(std::move(body), tenantUid);
        co_return CampaignListResponse::fromZaduCore(answer);
    } catch (...) {
        handleException(std::current_exception());
    }
}

QCoro::Task<Campaign> CampaignRepository::getCampaign(QString campaignUid, QString tenantUid)
{
    try {
        auto answer = co_await m_api.getCampaign(tenantUid, campaignUid);
        co_return Campaign::fromZaduCore(answer);
    } catch (...) {
        handleException(std::current_exception());
    }
}

QCoro::Task<Campaign> CampaignRepository::createCampaign(CampaignCreate create, QString tenantUid)
{
    try {
        wire::CampaignCreateRequestSchema body = create.toZaduCore();
        auto answer = co_await m_api.createCampaign(std::move(body), tenantUid);
        co_return Campaign::fromZaduCore(answer);
    } catch (...) {
        handleException(std::current_exception());
    }
}

QCoro::Task<Campaign> CampaignRepository::updateCampaign(
    QString campaignUid, QString tenantUid, CampaignUpdate update)
{
    try {
        wire::CampaignUpdateRequestSchema body = update.toZaduCore();
        auto answer = co_await m_api.updateCampaign(std::move(body), tenantUid, campaignUid);
        co_return Campaign::fromZaduCore(answer);
    } catch (...) {
        handleException(std::current_exception());
    }
}

QCoro::Task<Campaign> CampaignRepository::setSelectionsOnCampaign(
    QString campaignUid, CampaignSetSelectionRequest request, QString tenantUid)
{
    try {
        wire::CampaignSelectionRequestSchema body = request.toZaduCore();
        auto answer
            = co_await m_api.setSelectionsOnCampaign(std::move(body), tenantUid, campaignUid);
        co_return Campaign::fromZaduCore(answer);
    } catch (...) {
        handleException(std::current_exception());
    }
}

QCoro::Task<void> CampaignRepository::deleteCampaign(QString campaignUid, QString tenantUid)
{
    try {
        co_await m_api.deleteCampaign(tenantUid, campaignUid);
    } catch (...) {
        handleException(std::current_exception());
    }
}
