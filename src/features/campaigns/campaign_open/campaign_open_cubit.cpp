/*
 * Holds the state of one opened campaign and runs the requests that change it. Loading reads the
 * campaign, the product groups and the stores together; later actions build an update or a
 * selection request and pass it to run(), which tracks progress in the operation's own state
 * field. On success the campaign returned by the repository replaces the held one, so the lists
 * and permissions derived from it follow without being stored separately. Marked rows are kept
 * beside the campaign and are cleared when a removal succeeds.
 */
#include "features/campaigns/campaign_open/campaign_open_cubit.h"

#include "data/repository/campaign_repository.h"
#include "data/repository/product_group_repository.h"
#include "data/repository/store_repository.h"
#include "data/support/flows/start_flow.h"
#include "features/shared/device_context.h"
#include "l10n/formatting.h"
#include "l10n/localizations.h"

#include <algorithm>

// The switch has no default, so a compiler can warn when a new type lacks a label. A value outside
// the listed ones gives an empty text.
QString label(CampaignSelectionItemTypeENUM type)
{
    switch (type) {
    case CampaignSelectionItemTypeENUM::product:
        return t().product();
    case CampaignSelectionItemTypeENUM::productGroup:
        return t().productGroup();
    case CampaignSelectionItemTypeENUM::brand:
        return t().brand();
    }
    return {};
}

namespace {

using Inclusion = CampaignSelectionItemInclusionENUM;
using ItemType = CampaignSelectionItemTypeENUM;

// Keeps the order of the items and any duplicates; uid is a callable that picks the identifier out
// of one item.
template <class T, class F> QList<QString> uidsOf(const QList<T> &items, F uid)
{
    QList<QString> out;
    for (const T &item : items)
        out << uid(item);
    return out;
}

QList<QString> productUids(const CampaignProductSelection &s)
{
    return uidsOf(s.products, [](const CampaignProduct &p) { return p.productUid; });
}
QList<QString> brandUids(const CampaignProductSelection &s)
{
    return uidsOf(s.brands, [](const CampaignBrand &b) { return b.brandUid; });
}
QList<QString> groupUids(const CampaignProductSelection &s)
{
    return uidsOf(s.productGroups, [](const CampaignProductGroup &g) { return g.productGroupUid; });
}

// The part of one inclusion holding these uids under the list of their type.
CampaignProductSelectionRequest partOf(ItemType type, QList<QString> uids)
{
    // Only the list of the given type is set. The other two stay unset, which differs from the
    // empty lists sent by onDeleteSelectedItemsFromSelection().
    CampaignProductSelectionRequest part;
    switch (type) {
    case ItemType::product:
        part.productUids = std::move(uids);
        break;
    case ItemType::brand:
        part.brandUids = std::move(uids);
        break;
    case ItemType::productGroup:
        part.productGroupUids = std::move(uids);
        break;
    }
    return part;
}

} // namespace

// Copies the state with the given changes, under two rules. Data and marked rows carry over when
// not given, while the five operation states are taken from the changes as they are and so fall
// back to their defaults. After a failed status update, marking a row therefore yields a state
// without the old error, and listeners do not see it twice. A new field must be added here too, or
// each copy would lose it.
CampaignOpenState CampaignOpenState::copyWith(Changes c) const
{
    CampaignOpenState out;
    out.campaignData = c.campaignData ? std::move(*c.campaignData) : campaignData;
    out.productGroupsData
        = c.productGroupsData ? std::move(*c.productGroupsData) : productGroupsData;
    out.storesData = c.storesData ? std::move(*c.storesData) : storesData;
    out.productCreateSelectionState = std::move(c.productCreateSelectionState);
    out.productDeleteIncludeSelectionState = std::move(c.productDeleteIncludeSelectionState);
    out.campaignDetailsUpdateState = std::move(c.campaignDetailsUpdateState);
    out.campaignDeleteState = std::move(c.campaignDeleteState);
    out.campaignUpdateStatusState = std::move(c.campaignUpdateStatusState);
    // The optional keeps "not given" apart from "given but empty": an empty list clears the marks,
    // a missing one leaves them.
    out.selectedCampaignSelectionItems = c.selectedCampaignSelectionItems
        ? std::move(*c.selectedCampaignSelectionItems)
        : selectedCampaignSelectionItems;
    return out;
}

// The selection can be changed only while the campaign is new; before loading the answer is false,
// and the campaign is not read.
bool CampaignOpenState::canEditCampaignSelectionItems() const
{
    return isLoaded() && campaign().status == CampaignStatusENUM::new_;
}

// An active campaign can continue whatever it holds. A new one needs at least one selection item,
// unless it is a price list, which may go on without any. Other statuses, and a campaign not yet
// loaded, cannot.
bool CampaignOpenState::canContinue() const
{
    if (!isLoaded())
        return false;
    switch (campaign().status) {
    case CampaignStatusENUM::active:
        return true;
    case CampaignStatusENUM::new_:
        return campaign().type == CampaignTypeENUM::pricelist || hasCampaginSelectionItems();
    default:
        return false;
    }
}

// Flattens the six lists of the selection into rows for display. The order is fixed: products,
// then brands, then product groups, with included before excluded in each. The rows are built anew
// on each call, so they match the campaign as it is now.
QList<CampaignSelectionItemModel> CampaignOpenState::campaignSelectionItems() const
{
    QList<CampaignSelectionItemModel> rows;
    if (!isLoaded())
        return rows;
    const CampaignSelection &s = campaign().selection;
    // Only included products carry their SKU; the other rows leave it unset.
    for (const auto &p : s.include.products)
        rows << CampaignSelectionItemModel { p.name, p.sku, p.productUid, ItemType::product,
            Inclusion::include };
    for (const auto &p : s.exclude.products)
        rows << CampaignSelectionItemModel { p.name, std::nullopt, p.productUid, ItemType::product,
            Inclusion::exclude };
    for (const auto &b : s.include.brands)
        rows << CampaignSelectionItemModel { b.name, std::nullopt, b.brandUid, ItemType::brand,
            Inclusion::include };
    for (const auto &b : s.exclude.brands)
        rows << CampaignSelectionItemModel { b.name, std::nullopt, b.brandUid, ItemType::brand,
            Inclusion::exclude };
    for (const auto &g : s.include.productGroups)
        rows << CampaignSelectionItemModel { g.name, std::nullopt, g.productGroupUid,
            ItemType::productGroup, Inclusion::include };
    for (const auto &g : s.exclude.productGroups)
        rows << CampaignSelectionItemModel { g.name, std::nullopt, g.productGroupUid,
            ItemType::productGroup, Inclusion::exclude };
    return rows;
}

// This and the five getters after it give an empty list until the campaign is loaded, so callers
// can use them without testing isLoaded() first.
QList<QString> CampaignOpenState::includedProductUids() const
{
    return isLoaded() ? productUids(campaign().selection.include) : QList<QString> {};
}
QList<QString> CampaignOpenState::excludedProductUids() const
{
    return isLoaded() ? productUids(campaign().selection.exclude) : QList<QString> {};
}
QList<QString> CampaignOpenState::includedBrandUids() const
{
    return isLoaded() ? brandUids(campaign().selection.include) : QList<QString> {};
}
QList<QString> CampaignOpenState::excludedBrandUids() const
{
    return isLoaded() ? brandUids(campaign().selection.exclude) : QList<QString> {};
}
QList<QString> CampaignOpenState::includedProductGroupUids() const
{
    return isLoaded() ? groupUids(campaign().selection.include) : QList<QString> {};
}
QList<QString> CampaignOpenState::excludedProductGroupUids() const
{
    return isLoaded() ? groupUids(campaign().selection.exclude) : QList<QString> {};
}
bool CampaignOpenState::isProductUidIncluded(const QString &uid) const
{
    return includedProductUids().contains(uid);
}
bool CampaignOpenState::isProductUidExcluded(const QString &uid) const
{
    return excludedProductUids().contains(uid);
}
bool CampaignOpenState::isBrandUidIncluded(const QString &uid) const
{
    return includedBrandUids().contains(uid);
}
bool CampaignOpenState::isBrandUidExcluded(const QString &uid) const
{
    return excludedBrandUids().contains(uid);
}

// Rows are matched by uid alone, not by type or inclusion. onSelectionItemSelectionToggled()
// removes marks by the same key, and the two must stay in step, or a row could look marked and not
// be unmarked.
bool CampaignOpenState::isCampaignSelectionItemSelected(
    const CampaignSelectionItemModel &item) const
{
    return std::any_of(selectedCampaignSelectionItems.cbegin(),
        selectedCampaignSelectionItems.cend(),
        [&item](const CampaignSelectionItemModel &m) { return m.uid == item.uid; });
}

bool CampaignOpenState::isAllCampaignSelectionItemsSelected() const
{
    // Needed for an empty selection: std::all_of is true for no rows, so a campaign without items
    // would otherwise count as fully selected.
    if (selectedCampaignSelectionItems.isEmpty())
        return false;
    const auto rows = campaignSelectionItems();
    return std::all_of(rows.cbegin(), rows.cend(), [this](const CampaignSelectionItemModel &row) {
        return isCampaignSelectionItemSelected(row);
    });
}

// The repositories are kept by reference and must outlive the cubit. A given initial state is
// taken as it is and nothing is loaded; without one, loading starts here, once the members that
// onInit() reads are set.
CampaignOpenCubit::CampaignOpenCubit(CampaignRepository &campaigns, QString campaignUid,
    ProductGroupRepository &productGroups, StoreRepository &stores,
    std::optional<CampaignOpenState> initialState, QObject *parent)
    : Cubit(initialState.value_or(CampaignOpenState {}), parent)
    , m_campaigns(campaigns)
    , m_productGroups(productGroups)
    , m_stores(stores)
    , m_campaignUid(std::move(campaignUid))
{
    if (!initialState)
        startFlow(this, onInit());
}

namespace {

// What the campaign screen reads as it opens.
struct CampaignOpenStart {
    Campaign campaign;
    QList<ProductGroup> groups;
    QList<Store> stores;
};

} // namespace

// Returns a callable that starts the request, not a request already running, so run() decides when
// it is sent. The uid, tenant and update are copied into it and it does not capture the cubit; the
// tenant is the one in force when the callable is made.
std::function<QCoro::Task<Campaign>()> CampaignOpenCubit::campaignUpdate(
    CampaignUpdate update) const
{
    return [campaigns = &m_campaigns, uid = m_campaignUid, tenant = shared_device::tenantUid(),
               update] { return campaigns->updateCampaign(uid, tenant, update); };
}

std::function<QCoro::Task<Campaign>()> CampaignOpenCubit::selectionChange(
    CampaignSetSelectionRequest request) const
{
    return [campaigns = &m_campaigns, uid = m_campaignUid, request,
               tenant = shared_device::tenantUid()] {
        return campaigns->setSelectionsOnCampaign(uid, request, tenant);
    };
}

// Loads all that the screen needs as one operation. The results are gathered in one struct and
// stored together at the end, so a state with the campaign but without its stores cannot come out
// of this.
QCoro::Task<> CampaignOpenCubit::onInit()
{
    // The captures live in the lambda object and not in the coroutine it starts, so the lambda
    // must last until the task ends; it is moved into run() for that reason.
    auto read = [campaigns = &m_campaigns, productGroups = &m_productGroups, stores = &m_stores,
                    uid = m_campaignUid,
                    tenant = shared_device::tenantUid()]() -> QCoro::Task<CampaignOpenStart> {
        CampaignOpenStart start;
        // The three reads run one after the other. If one throws, the later ones are not sent and
        // the results already read are dropped.
        start.campaign = co_await campaigns->getCampaign(uid, tenant);
        start.groups = co_await productGroups->listAllProductGroups(tenant);
        start.stores = (co_await stores->listStores(
                            tenant, std::nullopt, std::nullopt, QStringLiteral("name")))
                           .items;
        co_return start;
    };
    co_await run<AsyncState<>>(
        [](const CampaignOpenState &now, AsyncState<> read) {
            // Completion adds nothing here, because the last callback writes the three results.
            // Progress and errors are both shown through campaignData, so a failed read of the
            // stores also appears as a failed campaign.
            if (read.isComplete())
                return now.copyWith({});
            return now.copyWith(
                { .campaignData = read.isError() ? AsyncData<Campaign>::failed(*read.error)
                                                 : AsyncData<Campaign>::inProgress() });
        },
        std::move(read),
        [](CampaignOpenState &next, CampaignOpenStart &start) {
            next.campaignData = AsyncData<Campaign>::complete(std::move(start.campaign));
            next.productGroupsData
                = AsyncData<QList<ProductGroup>>::complete(std::move(start.groups));
            next.storesData = AsyncData<QList<Store>>::complete(std::move(start.stores));
        });
}

// Shared by activation, deactivation and closing. A date that is not given stays unset in the
// update.
QCoro::Task<> CampaignOpenCubit::updateStatus(
    CampaignStatusENUM status, std::optional<QDateTime> validFrom, std::optional<QDateTime> validTo)
{
    CampaignUpdate update;
    update.status = status;
    // Dates go out in UTC: 10:00 in a zone two hours ahead is sent as 08:00.
    if (validFrom)
        update.validFrom = validFrom->toUTC();
    if (validTo)
        update.validTo = validTo->toUTC();
    // The member pointer tells run() which operation state to report progress and errors in, so a
    // status change does not disturb the indicators of the other operations.
    co_await run(&CampaignOpenState::Changes::campaignUpdateStatusState, campaignUpdate(update),
        [status](CampaignOpenState &next, Campaign &changed) {
            // The returned campaign and the finished status are set in the same new state, so a
            // listener that sees the completion also sees the campaign it led to.
            next.campaignData = AsyncData<Campaign>::complete(std::move(changed));
            next.campaignUpdateStatusState = AsyncState<CampaignStatusENUM>::complete(status);
        });
}

QCoro::Task<> CampaignOpenCubit::onCampaignActivated(
    std::optional<QDateTime> validFrom, std::optional<QDateTime> validTo)
{
    // Sending "ACTIVE" again would restart a running campaign's prices, and
    // a closed one must stay closed.
    if (!state().isLoaded() || state().campaign().status != CampaignStatusENUM::new_) {
        // A campaign that is not loaded has no status to name, so unknown stands in for the
        // message.
        const CampaignStatusENUM now
            = state().isLoaded() ? state().campaign().status : CampaignStatusENUM::unknown;
        // The refusal is emitted as a failed status update, the same form a failed request takes,
        // so listeners need no separate path. No request is sent.
        emitState(state().copyWith(
            { .campaignUpdateStatusState = AsyncState<CampaignStatusENUM>::failed(
                  t().campaignDiscountAndRulesEditDisabledLabelText(label(now))) }));
        co_return;
    }
    co_await updateStatus(CampaignStatusENUM::active, std::move(validFrom), std::move(validTo));
}

// Goes back to new_, the status in which the selection and the discount rules can be edited.
QCoro::Task<> CampaignOpenCubit::onCampaignDeactivated()
{
    co_await updateStatus(CampaignStatusENUM::new_);
}

// After this, onCampaignActivated() refuses the campaign, as it accepts only new_.
QCoro::Task<> CampaignOpenCubit::onCampaignClosed()
{
    co_await updateStatus(CampaignStatusENUM::closed);
}

// Common path for the name, the dates and the stores. They share campaignDetailsUpdateState, so a
// listener sees that a detail is being saved but not which one.
QCoro::Task<> CampaignOpenCubit::updateDetails(CampaignUpdate update)
{
    co_await run(&CampaignOpenState::Changes::campaignDetailsUpdateState, campaignUpdate(update),
        [](CampaignOpenState &next, Campaign &changed) {
            next.campaignData = AsyncData<Campaign>::complete(std::move(changed));
        });
}

// The display name comes first and the name second. Both are QStrings, so swapped arguments would
// compile without notice.
QCoro::Task<> CampaignOpenCubit::onCampaignNameUpdated(QString displayName, QString name)
{
    CampaignUpdate update;
    update.name = std::move(name);
    update.displayName = std::move(displayName);
    co_await updateDetails(std::move(update));
}

QCoro::Task<> CampaignOpenCubit::onValidDateRangeChanged(QDateTime validFrom, QDateTime validTo)
{
    CampaignUpdate update;
    update.validFrom = validFrom.toUTC();
    update.validTo = validTo.toUTC();
    co_await updateDetails(std::move(update));
}

// The list is sent whole, not as a difference, so the caller must pass all the stores the campaign
// should have.
QCoro::Task<> CampaignOpenCubit::onStoreUidsChanged(QList<QString> storeUids)
{
    CampaignUpdate update;
    update.storeUids = std::move(storeUids);
    co_await updateDetails(std::move(update));
}

QCoro::Task<> CampaignOpenCubit::onCampaignDeleted()
{
    auto remove
        = [campaigns = &m_campaigns, uid = m_campaignUid, tenant = shared_device::tenantUid()] {
              return campaigns->deleteCampaign(uid, tenant);
          };
    // No callback is given for success: the campaign stays in the state, and only
    // campaignDeleteState tells that it was deleted.
    co_await run(&CampaignOpenState::Changes::campaignDeleteState, std::move(remove));
}

// Takes over a campaign that was saved elsewhere, such as in the discount dialog, without sending
// a request. Marked rows are kept.
void CampaignOpenCubit::onCampaignUpdated(Campaign campaign)
{
    emitState(
        state().copyWith({ .campaignData = AsyncData<Campaign>::complete(std::move(campaign)) }));
}

// Works on a copy of the marks and emits a new state, so the current state is not altered in
// place.
void CampaignOpenCubit::onSelectionItemSelectionToggled(const CampaignSelectionItemModel &item)
{
    auto marked = state().selectedCampaignSelectionItems;
    if (state().isCampaignSelectionItemSelected(item))
        marked.removeIf([&item](const CampaignSelectionItemModel &m) { return m.uid == item.uid; });
    else
        marked << item;
    emitState(state().copyWith({ .selectedCampaignSelectionItems = std::move(marked) }));
}

// Unmarks everything only when all rows are marked; otherwise it marks them all. With three rows
// and one marked, the first call marks three and the second none.
void CampaignOpenCubit::onSelectionItemSelectionAllToggled()
{
    if (state().isAllCampaignSelectionItemsSelected())
        emitState(state().copyWith(
            { .selectedCampaignSelectionItems = QList<CampaignSelectionItemModel> {} }));
    else
        emitState(state().copyWith(
            { .selectedCampaignSelectionItems = state().campaignSelectionItems() }));
}

// Adds items to the selection and returns whether that succeeded, which
// onAddItemsToCampaignSelection() needs before it removes anything. Mind the order: the parameters
// are exclude, include, while CampaignSelectionRequest is filled as include, exclude.
QCoro::Task<bool> CampaignOpenCubit::updateSelectionCreate(
    std::optional<CampaignProductSelectionRequest> exclude,
    std::optional<CampaignProductSelectionRequest> include)
{
    CampaignSetSelectionRequest request;
    request.create = CampaignSelectionRequest { std::move(include), std::move(exclude) };
    co_return co_await run(&CampaignOpenState::Changes::productCreateSelectionState,
        selectionChange(request), [](CampaignOpenState &next, Campaign &changed) {
            next.campaignData = AsyncData<Campaign>::complete(std::move(changed));
        });
}

QCoro::Task<> CampaignOpenCubit::updateSelectionDelete(
    std::optional<CampaignProductSelectionRequest> exclude,
    std::optional<CampaignProductSelectionRequest> include)
{
    CampaignSetSelectionRequest request;
    request.delete_ = CampaignSelectionRequest { std::move(include), std::move(exclude) };
    co_await run(&CampaignOpenState::Changes::productDeleteIncludeSelectionState,
        selectionChange(request), [](CampaignOpenState &next, Campaign &changed) {
            next.campaignData = AsyncData<Campaign>::complete(std::move(changed));
            // The marks may point at rows that are now gone, so they are dropped along with the
            // successful removal. After a failure they stay, and the user can try again.
            next.selectedCampaignSelectionItems = {};
        });
}

// Products and brands are simply added. For product groups, uids is the full set wanted on that
// side, so groups missing from it are removed. With A and B present and B, C, C given, C is added
// once and A is removed.
QCoro::Task<> CampaignOpenCubit::onAddItemsToCampaignSelection(
    Inclusion inclusion, ItemType type, QList<QString> uids)
{
    const bool include = inclusion == Inclusion::include;
    // Puts the part on the chosen side and leaves the other unset. The pair is ordered exclude,
    // include, like the parameters of the two update methods.
    const auto sides = [include](CampaignProductSelectionRequest part) {
        return include
            ? std::pair { std::optional<CampaignProductSelectionRequest> {},
                  std::optional<CampaignProductSelectionRequest> { std::move(part) } }
            : std::pair { std::optional<CampaignProductSelectionRequest> { std::move(part) },
                  std::optional<CampaignProductSelectionRequest> {} };
    };
    if (type != ItemType::productGroup) {
        auto [exclude, includePart] = sides(partOf(type, std::move(uids)));
        co_await updateSelectionCreate(std::move(exclude), std::move(includePart));
        co_return;
    }
    // Taken before the first wait, so additions and removals are both worked out against the same
    // starting selection.
    const QList<QString> current
        = include ? state().includedProductGroupUids() : state().excludedProductGroupUids();
    QList<QString> added;
    for (const QString &uid : std::as_const(uids)) {
        // The second test drops duplicates within uids itself.
        if (!current.contains(uid) && !added.contains(uid))
            added << uid;
    }
    QList<QString> dropped;
    for (const QString &uid : current) {
        if (!uids.contains(uid))
            dropped << uid;
    }
    // Must be taken before waiting: the cubit can be destroyed during the request, and the guard
    // then tells that its methods can no longer be called.
    const auto alive = lifeGuard();
    if (!added.isEmpty()) {
        auto [exclude, includePart] = sides(partOf(ItemType::productGroup, added));
        const bool taken
            = co_await updateSelectionCreate(std::move(exclude), std::move(includePart));
        // The removal waits for the addition: two changes in flight could
        // land in either order, and a failed addition leaves the groups as
        // the user last saw them.
        if (!alive || !taken)
            co_return;
    }
    if (!dropped.isEmpty()) {
        auto [exclude, includePart] = sides(partOf(ItemType::productGroup, dropped));
        co_await updateSelectionDelete(std::move(exclude), std::move(includePart));
    }
}

// Handles excluded items as well as included ones: the item's type picks the list and its
// inclusion picks the side. The item is taken by value, as a reference might not last through the
// wait.
QCoro::Task<> CampaignOpenCubit::onDeleteItemFromIncludedSelection(CampaignSelectionItemModel item)
{
    auto part = partOf(item.type, { item.uid });
    if (item.inclusion == Inclusion::include)
        co_await updateSelectionDelete(std::nullopt, std::move(part));
    else
        co_await updateSelectionDelete(std::move(part), std::nullopt);
}

QCoro::Task<> CampaignOpenCubit::onDeleteSelectedItemsFromSelection()
{
    const auto partFor = [this](Inclusion inclusion) {
        CampaignProductSelectionRequest part;
        // The three lists are set even if they stay empty, because append() goes through the
        // optional and needs a value there.
        part.productGroupUids = QList<QString> {};
        part.brandUids = QList<QString> {};
        part.productUids = QList<QString> {};
        for (const auto &m : state().selectedCampaignSelectionItems) {
            if (m.inclusion != inclusion)
                continue;
            if (m.type == ItemType::productGroup)
                part.productGroupUids->append(m.uid);
            else if (m.type == ItemType::brand)
                part.brandUids->append(m.uid);
            else
                part.productUids->append(m.uid);
        }
        return part;
    };
    // Both sides go out in a single request, the unused one with empty lists. With one included
    // brand and one excluded product marked, each lands on its own side and they are removed
    // together.
    co_await updateSelectionDelete(partFor(Inclusion::exclude), partFor(Inclusion::include));
}
