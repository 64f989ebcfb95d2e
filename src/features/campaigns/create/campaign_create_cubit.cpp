/*
 * Keeps the state behind the campaign creation form and turns it into one create request. The
 * constructor emits the default dates and the device's store, then onInit fills in the stores and
 * the customer groups. The change handlers go through editForm, which copies the state, alters the
 * form in the copy and emits it. onSubmitted resolves dates the user left alone, converts them to
 * UTC and either refuses the form or sends it, with the outcome in createCampaignState.
 */
#include "features/campaigns/create/campaign_create_cubit.h"

#include "data/repository/campaign_repository.h"
#include "data/repository/customer_group_repository.h"
#include "data/repository/store_repository.h"
#include "data/support/flows/start_flow.h"
#include "features/shared/device_context.h"
#include "foundation/clock.h"
#include "l10n/formatting.h"
#include "l10n/localizations.h"

std::optional<CampaignCreate> CampaignCreateFormData::toCampaignCreate() const
{
    // An unknown type counts as no type. The dates must be filled in before the call: onSubmitted
    // puts the defaults in first, so an untouched date does not end here.
    if (!campaignType || *campaignType == CampaignTypeENUM::unknown || !validFromDate
        || !validToDate)
        return std::nullopt;
    CampaignCreate create;
    create.name = name;
    create.displayName = displayName;
    create.validFrom = *validFromDate;
    create.validTo = *validToDate;
    create.type = *campaignType;
    // A form without a discount type, such as a price-list campaign whose type field never asked
    // for one, goes out with qualifiedProduct.
    create.discountType = discountType.value_or(CampaignDiscountTypeENUM::qualifiedProduct);
    create.storeUids = storeUids;
    create.pricelistUid = pricelistUid;
    create.campaignCode = campaignCode;
    create.customerGroupUid = customerGroupUid;
    return create;
}

bool CampaignCreateState::isPricelistMissing() const
{
    // An optional without a value is unequal to pricelist, so a form without a type gives false
    // here; toCampaignCreate refuses that one.
    return formData.campaignType == CampaignTypeENUM::pricelist
        && (!formData.pricelistUid || formData.pricelistUid->isEmpty());
}

QDateTime CampaignCreateCubit::defaultValidFrom(const QDateTime &now)
{
    // The day is taken after the conversion to local time: 22:30 UTC at UTC+2 is already 00:30 of
    // the next day, and that next day is the start.
    return QDateTime(now.toLocalTime().date(), QTime(0, 0), Qt::LocalTime);
}

QDateTime CampaignCreateCubit::defaultValidTo(const QDateTime &now)
{
    // 2592000 seconds are 30 times 86400: 10 March 15:00 leads to 9 April, and the time of day is
    // then replaced by 23:59:59.
    return QDateTime(now.toLocalTime().addSecs(2592000).date(), QTime(23, 59, 59), Qt::LocalTime);
}

CampaignCreateCubit::CampaignCreateCubit(CampaignRepository &campaigns,
    CustomerGroupRepository &customerGroups, StoreRepository &stores, bool startInit,
    QObject *parent)
    : Cubit(CampaignCreateState {}, parent)
    , m_campaigns(campaigns)
    , m_customerGroups(customerGroups)
    , m_stores(stores)
{
    // At every opening: a dialog opened on a later day proposes that day.
    const QDateTime now = Clock::currentDateTime();
    CampaignCreateState s;
    // Both defaults come from the one clock reading above, so midnight cannot fall between them.
    s.defaultValidFrom = defaultValidFrom(now);
    s.defaultValidTo = defaultValidTo(now);
    s.formData.storeUids = { shared_device::store().storeUid };
    // Emitted before the loading starts: s has empty lists, and emitting it later could overwrite
    // stores that had already arrived.
    emitState(std::move(s));
    if (startInit)
        startFlow(this, onInit());
}

// By hand: its progress shows per step (the stores shown before the customer groups).
QCoro::Task<> CampaignCreateCubit::onInit()
{
    // Checked after each wait, since the cubit may be gone by then; no member may be touched
    // before that check.
    const auto alive = lifeGuard();
    const QString tenant = shared_device::tenantUid();
    // Both asked at once; the stores are applied first.
    auto stores = m_stores.listStores(tenant, std::nullopt, std::nullopt, QStringLiteral("name"));
    auto groups = m_customerGroups.listCustomerGroups(
        tenant, std::nullopt, std::nullopt, QStringLiteral("name"));
    try {
        StoreListResponse storeList = co_await std::move(stores);
        if (!alive)
            co_return;
        auto next = state();
        next.storesData = AsyncData<QList<Store>>::complete(storeList.items);
        next.createCampaignState = {};
        emitState(next);
        CustomerGroupListResponse groupList = co_await std::move(groups);
        if (!alive)
            co_return;
        // Read again instead of reusing the earlier copy, which would undo edits made while the
        // customer groups were still loading.
        next = state();
        next.customerGroupsData = AsyncData<QList<CustomerGroup>>::complete(groupList.items);
        next.createCampaignState = {};
        emitState(next);
    } catch (...) {
        if (!alive)
            co_return;
        const QString message = exceptionMessage(std::current_exception());
        auto next = state();
        // Either request failing marks both lists as failed, even when the stores had already been
        // shown, so a retry loads the two together.
        next.storesData = AsyncData<QList<Store>>::failed(message);
        next.customerGroupsData = AsyncData<QList<CustomerGroup>>::failed(message);
        next.createCampaignState = {};
        emitState(next);
    }
}

// The change runs before this returns, so callers may capture their arguments by reference.
// Clearing createCampaignState drops the outcome of an earlier attempt as soon as the form is
// edited.
void CampaignCreateCubit::editForm(const std::function<void(CampaignCreateFormData &)> &change)
{
    auto next = state();
    change(next.formData);
    next.createCampaignState = {};
    emitState(std::move(next));
}

void CampaignCreateCubit::onNameChanged(const QString &name)
{
    editForm([&](auto &f) { f.name = name; });
}
void CampaignCreateCubit::onDisplayNameChanged(const QString &displayName)
{
    editForm([&](auto &f) { f.displayName = displayName; });
}
// A price list or discount type chosen earlier stays in the form, so switching back finds it
// again.
void CampaignCreateCubit::onCampaignTypeChanged(CampaignTypeENUM type)
{
    editForm([&](auto &f) { f.campaignType = type; });
}
void CampaignCreateCubit::onDiscountTypeChanged(CampaignDiscountTypeENUM type)
{
    editForm([&](auto &f) { f.discountType = type; });
}
void CampaignCreateCubit::onPricelistChanged(const QString &pricelistUid)
{
    editForm([&](auto &f) { f.pricelistUid = pricelistUid; });
}
void CampaignCreateCubit::onCampaignCodeChanged(const QString &code)
{
    // " AB " is stored as "AB", and a code of blanks only becomes no code at all.
    const QString trimmed = code.trimmed();
    editForm([&](auto &f) {
        f.campaignCode = trimmed.isEmpty() ? std::nullopt : std::optional<QString>(trimmed);
    });
}
void CampaignCreateCubit::onCustomerGroupChanged(std::optional<CustomerGroup> group)
{
    editForm([&](auto &f) {
        f.customerGroupUid = group ? std::optional<QString>(group->customerGroupUid) : std::nullopt;
    });
}
void CampaignCreateCubit::onStoreUidsChanged(QList<QString> storeUids)
{
    editForm([&](auto &f) { f.storeUids = std::move(storeUids); });
}

void CampaignCreateCubit::onValidFromDateChanged(QDate date)
{
    // validFrom() gives the default while the field is untouched, so picking only a date keeps
    // 00:00 and makes the whole value explicit.
    const QTime keep = state().validFrom().time();
    editForm([&](auto &f) {
        f.validFromDate = QDateTime(date, QTime(keep.hour(), keep.minute()), Qt::LocalTime);
    });
}
void CampaignCreateCubit::onValidFromTimeOfDayChanged(QTime time)
{
    const QDate keep = state().validFrom().date();
    editForm([&](auto &f) {
        f.validFromDate = QDateTime(keep, QTime(time.hour(), time.minute()), Qt::LocalTime);
    });
}
void CampaignCreateCubit::onValidToDateChanged(QDate date)
{
    // Only hours and minutes are carried over: with the default end of 23:59:59, picking 12 May
    // stores 12 May 23:59:00.
    const QTime keep = state().validTo().time();
    editForm([&](auto &f) {
        f.validToDate = QDateTime(date, QTime(keep.hour(), keep.minute()), Qt::LocalTime);
    });
}
void CampaignCreateCubit::onValidToTimeOfDayChanged(QTime time)
{
    const QDate keep = state().validTo().date();
    editForm([&](auto &f) {
        f.validToDate = QDateTime(keep, QTime(time.hour(), time.minute()), Qt::LocalTime);
    });
}

QCoro::Task<> CampaignCreateCubit::onSubmitted()
{
    // The UTC values go into this copy only. The state keeps local times, because the date and
    // time handlers take their kept half from it.
    auto form = state().formData;
    // Untouched defaults and typed values alike: the UTC instant of the
    // local time.
    form.validFromDate = state().validFrom().toUTC();
    // At UTC+2, an end of 5 June 23:59:59 goes out as 21:59:59 UTC on the same day, while a start
    // of 5 June 00:00 becomes 4 June 22:00.
    form.validToDate = state().validTo().toUTC();
    const auto create = form.toCampaignCreate();
    if (!create || state().isPricelistMissing()) {
        // A refusal is reported through the same field as a failed request, so a listener needs to
        // watch only createCampaignState.
        auto refused = state();
        refused.createCampaignState = AsyncState<Campaign>::failed(t().fieldIsRequired());
        emitState(refused);
        co_return;
    }
    // The request and the tenant are captured by value and the repository by pointer, so the
    // callable depends neither on this function's locals nor on the cubit.
    auto send = [campaigns = &m_campaigns, create = *create, tenant = shared_device::tenantUid()] {
        return campaigns->createCampaign(create, tenant);
    };
    co_await run(&CampaignCreateState::createCampaignState, std::move(send));
}
