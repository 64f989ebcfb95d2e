/*
 * Turns client campaign models into wire requests, sends them through CoreApi inside mapFailures
 * and converts the answers back. Search yields a page of campaigns and deletion yields nothing;
 * the other calls yield the campaign as the backend answered it, so a caller can replace its copy
 * without a second read.
 */
#include "data/repository/campaign_repository.h"

#include "data/repository/handle_exception.h"

QCoro::Task<CampaignListResponse> CampaignRepository::searchForCampaigns(
    CampaignSearch search, QString tenantUid)
{
    wire::CampaignSearchRequestSchema body = search.toZaduCore();
    auto answer = co_await mapFailures(m_api.searchForCampaigns(std::move(body), tenantUid));
    co_return CampaignListResponse::fromZaduCore(answer);
}

QCoro::Task<Campaign> CampaignRepository::getCampaign(QString campaignUid, QString tenantUid)
{
    // The API takes the tenant first, the reverse of this method; both uids are QString, so the
    // compiler can't catch a swap.
    auto answer = co_await mapFailures(m_api.getCampaign(tenantUid, campaignUid));
    co_return Campaign::fromZaduCore(answer);
}

QCoro::Task<Campaign> CampaignRepository::createCampaign(CampaignCreate create, QString tenantUid)
{
    wire::CampaignCreateRequestSchema body = create.toZaduCore();
    auto answer = co_await mapFailures(m_api.createCampaign(std::move(body), tenantUid));
    co_return Campaign::fromZaduCore(answer);
}

QCoro::Task<Campaign> CampaignRepository::updateCampaign(
    QString campaignUid, QString tenantUid, CampaignUpdate update)
{
    // The body is spent once it is moved into the call below and must not be read after that.
    wire::CampaignUpdateRequestSchema body = update.toZaduCore();
    auto answer
        = co_await mapFailures(m_api.updateCampaign(std::move(body), tenantUid, campaignUid));
    co_return Campaign::fromZaduCore(answer);
}

// The request sits between the two uids here, while updateCampaign takes its update last.
QCoro::Task<Campaign> CampaignRepository::setSelectionsOnCampaign(
    QString campaignUid, CampaignSetSelectionRequest request, QString tenantUid)
{
    wire::CampaignSelectionRequestSchema body = request.toZaduCore();
    auto answer = co_await mapFailures(
        m_api.setSelectionsOnCampaign(std::move(body), tenantUid, campaignUid));
    co_return Campaign::fromZaduCore(answer);
}

QCoro::Task<void> CampaignRepository::deleteCampaign(QString campaignUid, QString tenantUid)
{
    co_await mapFailures(m_api.deleteCampaign(tenantUid, campaignUid));
}
