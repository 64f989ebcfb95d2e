/*
 * Translates campaigns between the wire schemas and the app's models. Answers come in through the
 * fromZaduCore functions, nested from Campaign down through its selection to single products,
 * brands, categories and groups. Requests go out through the toZaduCore methods, which fill a
 * fresh schema field by field. Enums and times are converted on the way, while ids, names and
 * numbers are assigned as they are. The functions share no state, so their order of calls doesn't
 * matter.
 */
#include "data/models/campaigns/campaign_model.h"

using models::fromWire;
using models::fromZaduCoreList;
using models::toWire;

namespace {
// None for absent and for unknown, which has no wire text.
template <class W, class C> std::optional<W> knownOrNone(const std::optional<C> &value)
{
    // The check for a value has to come first, since reading *value from an empty optional is
    // undefined behaviour.
    if (!value || *value == C::unknown)
        return std::nullopt;
    return toWireEnum<W>(*value);
}
} // namespace

CampaignProduct CampaignProduct::fromZaduCore(const wire::CampaignProductSchema &wire)
{
    return { wire.productUid, wire.name, wire.sku };
}

CampaignCategory CampaignCategory::fromZaduCore(const wire::CampaignCategorySchema &wire)
{
    return { wire.categoryUid, wire.name };
}

CampaignBrand CampaignBrand::fromZaduCore(const wire::CampaignBrandSchema &wire)
{
    return { wire.brandUid, wire.name };
}

CampaignProductGroup CampaignProductGroup::fromZaduCore(
    const wire::CampaignProductGroupSchema &wire)
{
    return { wire.productGroupUid, wire.name };
}

CampaignStore CampaignStore::fromZaduCore(const wire::CampaignStoreSchema &wire)
{
    return { wire.storeUid, wire.name };
}

CampaignPriceList CampaignPriceList::fromZaduCore(const wire::CampaignPricelistSchema &wire)
{
    return { wire.pricelistUid, wire.name };
}

CampaignProductSelection CampaignProductSelection::fromZaduCore(
    const wire::CampaignProductSelectionResponseSchema &wire)
{
    // Filled by position, so the order must be the declared one: groups, brands, categories,
    // products.
    return { fromZaduCoreList<CampaignProductGroup>(wire.productGroups),
        fromZaduCoreList<CampaignBrand>(wire.brands),
        fromZaduCoreList<CampaignCategory>(wire.categories),
        fromZaduCoreList<CampaignProduct>(wire.products) };
}

CampaignSelection CampaignSelection::fromZaduCore(const wire::CampaignSelectionResponseSchema &wire)
{
    // Both sides have the same type, so swapping them would still compile and turn exclusions into
    // inclusions.
    return { CampaignProductSelection::fromZaduCore(wire.include),
        CampaignProductSelection::fromZaduCore(wire.exclude) };
}

Campaign Campaign::fromZaduCore(const wire::CampaignResponseSchema &wire)
{
    // Designated initializers must follow the declaration order of Campaign, or the code doesn't
    // compile. The validity times move to local time with their instant unchanged: 22:00 UTC reads
    // 00:00 the next day at UTC+2. A missing customer group becomes an empty uid, which
    // hasCustomerGroup() then reports as none.
    return {
        .name = wire.name,
        .status = fromWireEnum<CampaignStatusENUM>(wire.status),
        .displayName = wire.displayName,
        .validFrom = fromWire(wire.validFrom).toLocalTime(),
        .validTo = fromWire(wire.validTo).toLocalTime(),
        .type = fromWireEnum<CampaignTypeENUM>(wire.type),
        .discountType = fromWireEnum<CampaignDiscountTypeENUM>(wire.discountType),
        .selection = CampaignSelection::fromZaduCore(wire.selection),
        .quantityThreshold = wire.quantityThreshold,
        .amountThreshold = wire.amountThreshold,
        .discountAmount = wire.discountAmount,
        .discountPercent = wire.discountPercent,
        .maxUsage = wire.maxUsage,
        .priority = wire.priority,
        .pricelist = CampaignPriceList::fromZaduCore(wire.pricelist),
        .stores = fromZaduCoreList<CampaignStore>(wire.stores),
        .campaignUid = wire.campaignUid,
        .campaignCode = wire.campaignCode,
        .customerGroupUid = wire.customerGroup ? wire.customerGroup->customerGroupUid : QString(),
        .preventCombinations = wire.preventCombinations,
    };
}

wire::CampaignSearchRequestSchema CampaignSearch::toZaduCore() const
{
    wire::CampaignSearchRequestSchema out;
    out.query = query;
    // Here and for the type, `unknown` is treated like an absent filter, so the search isn't
    // narrowed by a value the wire can't name.
    out.discountType = knownOrNone<wire::CampaignDiscountTypeENUM>(discountType);
    out.type = knownOrNone<wire::CampaignTypeENUM>(type);
    out.validFrom = toWire(validFrom);
    out.validTo = toWire(validTo);
    out.statuses = toWireEnums<wire::CampaignStatusENUM>(statuses);
    return out;
}

wire::CampaignCreateRequestSchema CampaignCreate::toZaduCore() const
{
    wire::CampaignCreateRequestSchema out;
    out.name = name;
    out.displayName = displayName;
    out.validFrom = toWire(validFrom);
    out.validTo = toWire(validTo);
    // Type and discount type are plain values in a create request, so they are converted directly,
    // without knownOrNone.
    out.type = toWireEnum<wire::CampaignTypeENUM>(type);
    out.discountType = toWireEnum<wire::CampaignDiscountTypeENUM>(discountType);
    out.storeUids = storeUids;
    out.quantityThreshold = quantityThreshold;
    out.amountThreshold = amountThreshold;
    out.pricelistUid = pricelistUid;
    out.campaignCode = campaignCode;
    out.customerGroupUid = customerGroupUid;
    return out;
}

wire::CampaignUpdateRequestSchema CampaignUpdate::toZaduCore() const
{
    wire::CampaignUpdateRequestSchema out;
    out.name = name;
    out.displayName = displayName;
    // The optional itself is passed on, not its content, so an absent status is never dereferenced
    // here.
    out.status = toWireEnum<wire::CampaignStatusENUM>(status);
    out.validFrom = toWire(validFrom);
    out.validTo = toWire(validTo);
    out.storeUids = storeUids;
    out.quantityThreshold = quantityThreshold;
    out.amountThreshold = amountThreshold;
    out.discountAmount = discountAmount;
    out.discountPercent = discountPercent;
    out.maxUsage = maxUsage;
    out.priority = priority;
    out.campaignCode = campaignCode;
    out.customerGroupUid = customerGroupUid;
    out.discountType = toWireEnum<wire::CampaignDiscountTypeENUM>(discountType);
    out.preventCombinations = preventCombinations;
    return out;
}

wire::CampaignProductSelectionSchema CampaignProductSelectionRequest::toZaduCore() const
{
    wire::CampaignProductSelectionSchema out;
    out.productGroupUids = productGroupUids;
    out.brandUids = brandUids;
    out.productUids = productUids;
    return out;
}

wire::CampaignProductSelectionRequestSchema CampaignSelectionRequest::toZaduCore() const
{
    wire::CampaignProductSelectionRequestSchema out;
    // toZaduCore is a member of the contained struct, so the side must exist before the call. A
    // side that isn't given leaves the schema's field at its default.
    if (include)
        out.include = include->toZaduCore();
    if (exclude)
        out.exclude = exclude->toZaduCore();
    return out;
}

wire::CampaignSelectionRequestSchema CampaignSetSelectionRequest::toZaduCore() const
{
    wire::CampaignSelectionRequestSchema out;
    // Additions and removals are independent: either, both or neither may be given.
    if (create)
        out.create = create->toZaduCore();
    if (delete_)
        out.delete_ = delete_->toZaduCore();
    return out;
}
