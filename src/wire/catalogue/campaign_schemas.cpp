/*
 * Lists, for each campaign record and request declared in the header, the members that take part
 * in the wire format and the presence rule of each. An entry names its member directly, so
 * renaming, adding or removing a member in the header means changing its entry here too. The
 * entries stand in the order of the struct's members, which is why pricelistUid comes before
 * priority in the create request and after it in the update.
 */
#include "wire/catalogue/campaign_schemas.h"

#include "wire/core/fields.h"

namespace wire {

// The rule goes with the member's type: Optional marks std::optional members, List marks the plain
// lists of the answers, and Fallback marks enums that start as swaggerGeneratedUnknown; the
// remaining members are Required. A Key is given only where the wire spelling differs from the
// member's name: "productGroups:" holds a colon, which no C++ name can, and delete_ stands for
// "delete", a reserved word.
WIRE_DEFINE_RECORD(CampaignProductGroupSchema, (Required, productGroupUid), (Required, name))

WIRE_DEFINE_RECORD(CampaignBrandSchema, (Required, brandUid), (Required, name))

WIRE_DEFINE_RECORD(CampaignCategorySchema, (Required, categoryUid), (Required, name))

WIRE_DEFINE_RECORD(CampaignProductSchema, (Required, productUid), (Required, name), (Required, sku))

WIRE_DEFINE_RECORD(CampaignStoreSchema, (Required, storeUid), (Required, name))

WIRE_DEFINE_RECORD(CampaignCustomerGroupSchema, (Required, customerGroupUid), (Required, name))

WIRE_DEFINE_RECORD(CampaignPricelistSchema, (Required, pricelistUid), (Required, name))

WIRE_DEFINE_RECORD(CampaignProductSelectionResponseSchema,
    (List, productGroups, Key(u"productGroups:")), (List, brands), (List, categories),
    (List, products))

WIRE_DEFINE_RECORD(CampaignSelectionResponseSchema, (Required, include), (Required, exclude))

WIRE_DEFINE_RECORD(CampaignResponseSchema, (Required, name), (Fallback, status),
    (Required, displayName), (Required, validFrom), (Required, validTo), (Fallback, type),
    (Fallback, discountType), (Required, selection), (Required, quantityThreshold),
    (Required, amountThreshold), (Required, discountAmount), (Required, discountPercent),
    (Required, maxUsage), (Required, priority), (Required, pricelist), (List, stores),
    (Required, campaignUid), (Required, campaignCode), (Required, preventCombinations),
    (Optional, customerGroup))

WIRE_DEFINE_PAGED_LIST(CampaignListResponse)

WIRE_DEFINE_REQUEST(CampaignSearchRequestSchema, (Optional, query), (Optional, campaignCode),
    (Optional, discountType), (Optional, displayName), (Optional, name), (Optional, type),
    (Optional, validFrom), (Optional, validTo), (Optional, storeUids), (Optional, statuses))

WIRE_DEFINE_REQUEST(CampaignCreateRequestSchema, (Optional, name), (Optional, displayName),
    (Required, validFrom), (Required, validTo), (Fallback, type), (Fallback, discountType),
    (Optional, storeUids), (Optional, quantityThreshold), (Optional, amountThreshold),
    (Optional, discountAmount), (Optional, discountPercent), (Optional, maxUsage),
    (Optional, pricelistUid), (Optional, priority), (Optional, campaignUid),
    (Optional, campaignCode), (Optional, preventCombinations), (Optional, customerGroupUid))

WIRE_DEFINE_REQUEST(CampaignUpdateRequestSchema, (Optional, name), (Optional, displayName),
    (Optional, status), (Optional, validFrom), (Optional, validTo), (Optional, storeUids),
    (Optional, quantityThreshold), (Optional, amountThreshold), (Optional, discountAmount),
    (Optional, discountPercent), (Optional, maxUsage), (Optional, priority),
    (Optional, pricelistUid), (Optional, campaignCode), (Optional, discountType),
    (Optional, preventCombinations), (Optional, customerGroupUid))

WIRE_DEFINE_REQUEST(CampaignProductSelectionSchema, (Optional, productGroupUids),
    (Optional, brandUids), (Optional, categoryUids), (Optional, productUids))

WIRE_DEFINE_REQUEST(CampaignProductSelectionRequestSchema, (Optional, include), (Optional, exclude))

WIRE_DEFINE_REQUEST(
    CampaignSelectionRequestSchema, (Optional, create), (Optional, delete_, Key(u"delete")))

} // namespace wire
