#pragma once
// The campaign list: its filter (validity period, discount type, campaign
// type and status; by default the campaigns that are not closed), the
// search request built from it, and the paged search, 20 a page.
//
// The list never shows a campaign twice: a later page drops the campaigns
// the list already holds, and a page that brings nothing new ends the list
// (a backend that ignored the page number would otherwise repeat page 1
// for ever).

#include "data/models/campaigns/campaign_model.h"
#include "data/support/dates/date_range.h"
#include "data/support/search/base_filter.h"
#include "data/support/search/infinite_pagination_search_cubit.h"

#include <optional>

class CampaignRepository;

// For the filter's developer log.
QDebug operator<<(QDebug debug, CampaignStatusENUM value);
QDebug operator<<(QDebug debug, CampaignTypeENUM value);
QDebug operator<<(QDebug debug, CampaignDiscountTypeENUM value);
QDebug operator<<(QDebug debug, const DateRange &range);

struct CampaignSearchFilter final : BaseFilter {
    NullableFilterValue<DateRange> validDateRange = {};
    ListFilterValue<CampaignDiscountTypeENUM> discountTypes = {};
    ListFilterValue<CampaignTypeENUM> campaignTypes = {};
    ListFilterValue<CampaignStatusENUM> statuses = {};

    // Every value shown; statuses active and new.
    static CampaignSearchFilter active();

    QList<FilterEntry> filterValues() const override
    {
        return { validDateRange, discountTypes, campaignTypes, statuses };
    }
    bool operator==(const CampaignSearchFilter &) const = default;

    CampaignSearchFilter copyWith(std::optional<Wrapped<DateRange>> validDateRange = std::nullopt,
        std::optional<QList<CampaignDiscountTypeENUM>> discountTypes = std::nullopt,
        std::optional<QList<CampaignTypeENUM>> campaignTypes = std::nullopt,
        std::optional<QList<CampaignStatusENUM>> statuses = std::nullopt) const;

    CampaignSearch toCampaignSearch(const QString &query) const;
};

class CampaignInfinitePaginationCubit final
    : public InfinitePaginationSearchCubit<Campaign, CampaignListResponse, CampaignSearchFilter> {
    Q_OBJECT
public:
    static constexpr int kPageSize = 20;

    CampaignInfinitePaginationCubit(CampaignRepository &repository,
        CampaignSearchFilter filter = CampaignSearchFilter::active(), QObject *parent = nullptr);

    // Discount type and campaign type are single choices (the chosen one
    // again clears it); statuses toggle one by one.
    void onToggleCampaignDiscountTypeFilter(CampaignDiscountTypeENUM value);
    void onToggleCampaignTypeFilter(CampaignTypeENUM value);
    void onToggleCampaignStatusFilter(CampaignStatusENUM value);
    void onValidDateRangeFilterChanged(std::optional<DateRange> range);

protected:
    QCoro::Task<CampaignListResponse> fetchQuery(
        int pageNumber, std::optional<QString> query) override;

private:
    CampaignRepository &m_repository;
};
