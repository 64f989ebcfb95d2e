#include "wire/catalogue/campaign_schemas.h"

#include "wire/core/fields.h"

namespace wire {

WIRE_DEFINE_RECORD(CampaignProductGroupSchema,
    field<Required>(u"productGroupUid", &Self::productGroupUid),
    field<Required>(u"name", &Self::name))

WIRE_DEFINE_RECORD(CampaignBrandSchema, field<Required>(u"brandUid", &Self::brandUid),
    field<Required>(u"name", &Self::name))

WIRE_DEFINE_RECORD(CampaignCategorySchema, field<Required>(u"categoryUid", &Self::categoryUid),
    field<Required>(u"name", &Self::name))

WIRE_DEFINE_RECORD(CampaignProductSchema, field<Required>(u"productUid", &Self::productUid),
    field<Required>(u"name", &Self::name), field<Required>(u"sku", &Self::sku))

WIRE_DEFINE_RECORD(CampaignStoreSchema, field<Required>(u"storeUid", &Self::storeUid),
    field<Required>(u"name", &Self::name))

WIRE_DEFINE_RECORD(CampaignCustomerGroupSchema,
    field<Required>(u"customerGroupUid", &Self::customerGroupUid),
    field<Required>(u"name", &Self::name))

WIRE_DEFINE_RECORD(CampaignPricelistSchema, field<Required>(u"pricelistUid", &Self::pricelistUid),
    field<Required>(u"name", &Self::name))

WIRE_DEFINE_RECORD(CampaignProductSelectionResponseSchema,
    field<List>(u"productGroups:", &Self::productGroups), field<List>(u"brands", &Self::brands),
    field<List>(u"categories", &Self::categories), field<List>(u"products", &Self::products))

WIRE_DEFINE_RECORD(CampaignSelectionResponseSchema, field<Required>(u"include", &Self::include),
    field<Required>(u"exclude", &Self::exclude))

WIRE_DEFINE_RECORD(CampaignResponseSchema, field<Required>(u"name", &Self::name),
    field<Fallback>(u"status", &Self::status), field<Required>(u"displayName", &Self::displayName),
    field<Required>(u"validFrom", &Self::validFrom), field<Required>(u"validTo", &Self::validTo),
    field<Fallback>(u"type", &Self::type), field<Fallback>(u"discountType", &Self::discountType),
    field<Required>(u"selection", &Self::selection),
    field<Required>(u"quantityThreshold", &Self::quantityThreshold),
    field<Required>(u"amountThreshold", &Self::amountThreshold),
    field<Required>(u"discountAmount", &Self::discountAmount),
    field<Required>(u"discountPercent", &Self::discountPercent),
    field<Required>(u"maxUsage", &Self::maxUsage), field<Required>(u"priority", &Self::priority),
    field<Required>(u"pricelist", &Self::pricelist), field<List>(u"stores", &Self::stores),
    field<Required>(u"campaignUid", &Self::campaignUid),
    field<Required>(u"campaignCode", &Self::campaignCode),
    field<Required>(u"preventCombinations", &Self::preventCombinations),
    field<Optional>(u"customerGroup", &Self::customerGroup))

WIRE_DEFINE_PAGED_LIST(CampaignListResponse)

WIRE_DEFINE_REQUEST(CampaignSearchRequestSchema, field<Optional>(u"query", &Self::query),
    field<Optional>(u"campaignCode", &Self::campaignCode),
    field<Optional>(u"discountType", &Self::discountType),
    field<Optional>(u"displayName", &Self::displayName), field<Optional>(u"name", &Self::name),
    field<Optional>(u"type", &Self::type), field<Optional>(u"validFrom", &Self::validFrom),
    field<Optional>(u"validTo", &Self::validTo), field<Optional>(u"storeUids", &Self::storeUids),
    field<Optional>(u"statuses", &Self::statuses))

WIRE_DEFINE_REQUEST(CampaignCreateRequestSchema, field<Optional>(u"name", &Self::name),
    field<Optional>(u"displayName", &Self::displayName),
    field<Required>(u"validFrom", &Self::validFrom), field<Required>(u"validTo", &Self::validTo),
    field<Fallback>(u"type", &Self::type), field<Fallback>(u"discountType", &Self::discountType),
    field<Optional>(u"storeUids", &Self::storeUids),
    field<Optional>(u"quantityThreshold", &Self::quantityThreshold),
    field<Optional>(u"amountThreshold", &Self::amountThreshold),
    field<Optional>(u"discountAmount", &Self::discountAmount),
    field<Optional>(u"discountPercent", &Self::discountPercent),
    field<Optional>(u"maxUsage", &Self::maxUsage),
    field<Optional>(u"pricelistUid", &Self::pricelistUid),
    field<Optional>(u"priority", &Self::priority),
    field<Optional>(u"campaignUid", &Self::campaignUid),
    field<Optional>(u"campaignCode", &Self::campaignCode),
    field<Optional>(u"preventCombinations", &Self::preventCombinations),
    field<Optional>(u"customerGroupUid", &Self::customerGroupUid))

WIRE_DEFINE_REQUEST(CampaignUpdateRequestSchema, field<Optional>(u"name", &Self::name),
    field<Optional>(u"displayName", &Self::displayName), field<Optional>(u"status", &Self::status),
    field<Optional>(u"validFrom", &Self::validFrom), field<Optional>(u"validTo", &Self::validTo),
    field<Optional>(u"storeUids", &Self::storeUids),
    field<Optional>(u"quantityThreshold", &Self::quantityThreshold),
    field<Optional>(u"amountThreshold", &Self::amountThreshold),
    field<Optional>(u"discountAmount", &Self::discountAmount),
    field<Optional>(u"discountPercent", &Self::discountPercent),
    field<Optional>(u"maxUsage", &Self::maxUsage), field<Optional>(u"priority", &Self::priority),
    field<Optional>(u"pricelistUid", &Self::pricelistUid),
    field<Optional>(u"campaignCode", &Self::campaignCode),
    field<Optional>(u"discountType", &Self::discountType),
    field<Optional>(u"preventCombinations", &Self::preventCombinations),
    field<Optional>(u"customerGroupUid", &Self::customerGroupUid))

WIRE_DEFINE_REQUEST(CampaignProductSelectionSchema,
    field<Optional>(u"productGroupUids", &Self::productGroupUids),
    field<Optional>(u"brandUids", &Self::brandUids),
    field<Optional>(u"categoryUids", &Self::categoryUids),
    field<Optional>(u"productUids", &Self::productUids))

WIRE_DEFINE_REQUEST(CampaignProductSelectionRequestSchema,
    field<Optional>(u"include", &Self::include), field<Optional>(u"exclude", &Self::exclude))

WIRE_DEFINE_REQUEST(CampaignSelectionRequestSchema, field<Optional>(u"create", &Self::create),
    field<Optional>(u"delete", &Self::delete_))

} // namespace wire
