/*
 * Turns the user's filter choices into search requests and cleans each answer before the list
 * takes it. A toggle handler copies the current filter with one field replaced and passes it to
 * onFilterChanged; fetchQuery reads the filter from the state, builds the request, waits for the
 * repository and drops repeated campaigns. The single-choice rule lives in the handlers, and the
 * request builder relies on it.
 */
#include "features/campaigns/search/campaign_search_cubit.h"

#include "data/repository/campaign_repository.h"
#include "features/shared/device_context.h"

#include <QSet>

QDebug operator<<(QDebug debug, CampaignStatusENUM value)
{
    return debug << enumName(value);
}
QDebug operator<<(QDebug debug, CampaignTypeENUM value)
{
    return debug << enumName(value);
}
QDebug operator<<(QDebug debug, CampaignDiscountTypeENUM value)
{
    return debug << enumName(value);
}

namespace {

// With [A] chosen, a click on B gives [B]; a second click on B gives an empty list, which the
// request builder treats as no restriction.
template <class T> QList<T> singleChoice(const QList<T> &current, T value)
{
    if (current.contains(value))
        return {};
    return { value };
}

// Works on its own copy of the list, so the list in the cubit's state stays as it was. With
// [active, new_], toggling active gives [new_], and toggling it again gives [new_, active].
template <class T> QList<T> toggled(QList<T> current, T value)
{
    if (current.contains(value))
        current.removeAll(value);
    else
        current << value;
    return current;
}

} // namespace

CampaignSearchFilter CampaignSearchFilter::active()
{
    CampaignSearchFilter f;
    f.validDateRange = NullableFilterValue<DateRange>::of(std::nullopt, true);
    f.discountTypes = { {}, true };
    f.campaignTypes = { {}, true };
    f.statuses = { { CampaignStatusENUM::active, CampaignStatusENUM::new_ }, true };
    return f;
}

// An argument left at nullopt keeps the field. The range is wrapped once more because it may
// itself be empty: the wrapper tells "clear the range" from "leave it alone".
CampaignSearchFilter CampaignSearchFilter::copyWith(std::optional<Wrapped<DateRange>> range,
    std::optional<QList<CampaignDiscountTypeENUM>> discounts,
    std::optional<QList<CampaignTypeENUM>> types,
    std::optional<QList<CampaignStatusENUM>> newStatuses) const
{
    CampaignSearchFilter out = *this;
    out.validDateRange = validDateRange.copyWith(std::move(range));
    out.discountTypes = discountTypes.copyWith(std::move(discounts));
    out.campaignTypes = campaignTypes.copyWith(std::move(types));
    out.statuses = statuses.copyWith(std::move(newStatuses));
    return out;
}

CampaignSearch CampaignSearchFilter::toCampaignSearch(const QString &query) const
{
    CampaignSearch search;
    search.query = query;
    // The request carries one discount type and one campaign type, so just the first entry is
    // sent; singleChoice() keeps these lists at one entry at most. An empty list leaves the field
    // unset.
    if (!discountTypes.value.isEmpty())
        search.discountType = discountTypes.value.first();
    if (!campaignTypes.value.isEmpty())
        search.type = campaignTypes.value.first();
    if (const auto &range = validDateRange.value.value) {
        search.validFrom = range->start;
        search.validTo = range->end;
    }
    if (!statuses.value.isEmpty())
        search.statuses = statuses.value;
    return search;
}

CampaignInfinitePaginationCubit::CampaignInfinitePaginationCubit(
    CampaignRepository &repository, CampaignSearchFilter filter, QObject *parent)
    : InfinitePaginationSearchCubit([](const Campaign &c) { return c.campaignUid; },
        std::move(filter), QString(), QStringLiteral("createdAt"), parent)
    , m_repository(repository)
{
}

QCoro::Task<CampaignListResponse> CampaignInfinitePaginationCubit::fetchQuery(
    int pageNumber, std::optional<QString> query)
{
    const QString text = query.value_or(state().searchText);
    CampaignSearch search = state().filter.toCampaignSearch(text);
    // What the list holds when the page was asked for: a first page
    // replaces it, a later one is appended to it.
    QSet<QString> held;
    int heldCount = 0;
    // For page 1 the set stays empty, because campaigns already shown may rightly come back in the
    // replacing page.
    if (pageNumber > 1) {
        for (const Campaign &c : state().result.items)
            held.insert(c.campaignUid);
        heldCount = int(state().result.items.size());
    }
    // Taken before the wait, because the cubit may be destroyed while the request runs. In that
    // case the page goes back as it arrived.
    const auto alive = lifeGuard();
    auto read = m_repository.searchForCampaigns(std::move(search), shared_device::tenantUid());
    CampaignListResponse page = co_await std::move(read);
    if (!alive)
        co_return page;
    QList<Campaign> fresh;
    for (const Campaign &c : std::as_const(page.items)) {
        if (held.contains(c.campaignUid))
            continue;
        // Recording the uid here also drops a campaign that occurs twice within the same page, on
        // page 1 as well.
        held.insert(c.campaignUid);
        fresh << c;
    }
    // Limited to later pages: an empty first page is a normal "nothing found" and keeps its own
    // total.
    const bool nothingNew = pageNumber > 1 && fresh.isEmpty();
    page.items = fresh;
    // Lowering the total to what the list already holds leaves nothing more to ask for. With 40
    // held, a reported total of 55 and a page 3 of repeats, the total becomes 40.
    if (nothingNew)
        page.paging.totalCount = heldCount;
    co_return page;
}

void CampaignInfinitePaginationCubit::onToggleCampaignDiscountTypeFilter(
    CampaignDiscountTypeENUM value)
{
    onFilterChanged(state().filter.copyWith(
        std::nullopt, singleChoice(state().filter.discountTypes.value, value)));
}

void CampaignInfinitePaginationCubit::onToggleCampaignTypeFilter(CampaignTypeENUM value)
{
    onFilterChanged(state().filter.copyWith(
        std::nullopt, std::nullopt, singleChoice(state().filter.campaignTypes.value, value)));
}

void CampaignInfinitePaginationCubit::onToggleCampaignStatusFilter(CampaignStatusENUM value)
{
    onFilterChanged(state().filter.copyWith(
        std::nullopt, std::nullopt, std::nullopt, toggled(state().filter.statuses.value, value)));
}

void CampaignInfinitePaginationCubit::onValidDateRangeFilterChanged(std::optional<DateRange> range)
{
    onFilterChanged(state().filter.copyWith(Wrapped<DateRange> { std::move(range) }));
}
