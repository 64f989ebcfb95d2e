/*
 * Declares the campaign data as plain structs, whose field tables are in the matching .cpp file.
 * An answer nests downwards: a campaign holds a selection, the selection an include and an exclude
 * part, and each part four lists of small records. The selection request mirrors this with bare
 * uids and adds a level on top for what to create and what to delete. Answers hold mostly plain
 * values with defaults, while requests use std::optional to tell an unset member from zero, false
 * or an empty text.
 */
#pragma once
// Campaigns: the campaign with its selection of included and excluded
// product groups, brands, categories and products, and the requests that
// search, create, update and reselect them.

#include "wire/core/paging.h"

namespace wire {

// The unknown value comes first, so a zero-initialised status is unknown and not a real one.
enum class CampaignStatusENUM { swaggerGeneratedUnknown, new_, active, closed };
// new is a reserved word, so the member is new_ and the named form also gives "$new" beside the
// wire text "NEW". The unknown value is not listed and therefore has no text of its own here.
WIRE_ENUM(CampaignStatusENUM, campaignStatusENUM, WIRE_MEMBER_NAMED(new_, "$new", "NEW"),
    WIRE_MEMBER(active, "ACTIVE"), WIRE_MEMBER(closed, "CLOSED"))

enum class CampaignTypeENUM { swaggerGeneratedUnknown, campaign, pricelist };
// The type can be given when a campaign is created, but the update request has no member for it.
WIRE_ENUM(CampaignTypeENUM, campaignTypeENUM, WIRE_MEMBER(campaign, "CAMPAIGN"),
    WIRE_MEMBER(pricelist, "PRICELIST"))

enum class CampaignDiscountTypeENUM {
    swaggerGeneratedUnknown,
    cheapestProduct,
    qualifiedProduct,
    orderDiscount
};
WIRE_ENUM(CampaignDiscountTypeENUM, campaignDiscountTypeENUM,
    WIRE_MEMBER(cheapestProduct, "CHEAPEST_PRODUCT"),
    WIRE_MEMBER(qualifiedProduct, "QUALIFIED_PRODUCT"),
    WIRE_MEMBER(orderDiscount, "ORDER_DISCOUNT"))

// What a campaign points to, each by uid and name.
struct CampaignProductGroupSchema {
    QString productGroupUid;
    QString name;

    WIRE_RECORD(CampaignProductGroupSchema)
};

struct CampaignBrandSchema {
    QString brandUid;
    QString name;

    WIRE_RECORD(CampaignBrandSchema)
};

struct CampaignCategorySchema {
    QString categoryUid;
    QString name;

    WIRE_RECORD(CampaignCategorySchema)
};

struct CampaignProductSchema {
    QString productUid;
    QString name;
    // Beyond uid and name, a product also brings its sku, which is Required as well.
    QString sku;

    WIRE_RECORD(CampaignProductSchema)
};

struct CampaignStoreSchema {
    QString storeUid;
    QString name;

    WIRE_RECORD(CampaignStoreSchema)
};

struct CampaignCustomerGroupSchema {
    QString customerGroupUid;
    QString name;

    WIRE_RECORD(CampaignCustomerGroupSchema)
};

struct CampaignPricelistSchema {
    QString pricelistUid;
    QString name;

    WIRE_RECORD(CampaignPricelistSchema)
};

// The backend spells the product-group key "productGroups:", colon included,
// in both directions.
struct CampaignProductSelectionResponseSchema {
    // The colon is added by the Key in the field table, so code uses the plain name.
    QList<CampaignProductGroupSchema> productGroups;
    QList<CampaignBrandSchema> brands;
    QList<CampaignCategorySchema> categories;
    QList<CampaignProductSchema> products;

    WIRE_RECORD(CampaignProductSelectionResponseSchema)
};

// Both sides have the same shape, so code that reads the included lists also works for the
// excluded ones.
struct CampaignSelectionResponseSchema {
    CampaignProductSelectionResponseSchema include;
    CampaignProductSelectionResponseSchema exclude;

    WIRE_RECORD(CampaignSelectionResponseSchema)
};

struct CampaignResponseSchema {
    QString name;
    // Starting as unknown keeps a record that was never filled from passing for a new campaign.
    CampaignStatusENUM status = CampaignStatusENUM::swaggerGeneratedUnknown;
    QString displayName;
    DateTime validFrom;
    DateTime validTo;
    CampaignTypeENUM type = CampaignTypeENUM::swaggerGeneratedUnknown;
    CampaignDiscountTypeENUM discountType = CampaignDiscountTypeENUM::swaggerGeneratedUnknown;
    CampaignSelectionResponseSchema selection;
    // This and the numbers below are whole, the percentage included: 12.5 cannot be stored as it
    // is.
    qint64 quantityThreshold = 0;
    qint64 amountThreshold = 0;
    qint64 discountAmount = 0;
    qint64 discountPercent = 0;
    qint64 maxUsage = 0;
    qint64 priority = 0;
    // Held by value and Required, unlike customerGroup, so there is no separate state for a
    // campaign without a price list.
    CampaignPricelistSchema pricelist;
    QList<CampaignStoreSchema> stores;
    QString campaignUid;
    QString campaignCode;
    bool preventCombinations = false;
    // Check it before use: an unset value means there is no group, which differs from a group
    // whose name is empty.
    std::optional<CampaignCustomerGroupSchema> customerGroup;

    WIRE_RECORD(CampaignResponseSchema)
};

// Stands after CampaignResponseSchema because it names that struct as its item type;
// WIRE_DEFINE_PAGED_LIST in the .cpp file is its counterpart.
WIRE_PAGED_LIST(CampaignListResponse, CampaignResponseSchema)

// Absent statuses still go out as [].
struct CampaignSearchRequestSchema {
    std::optional<QString> query;
    std::optional<QString> campaignCode;
    std::optional<CampaignDiscountTypeENUM> discountType;
    std::optional<QString> displayName;
    std::optional<QString> name;
    std::optional<CampaignTypeENUM> type;
    std::optional<DateTime> validFrom;
    std::optional<DateTime> validTo;
    // Unset and set to an empty list are two different states of this member.
    std::optional<QList<QString>> storeUids;
    std::optional<QList<CampaignStatusENUM>> statuses;

    WIRE_REQUEST(CampaignSearchRequestSchema)
};

// Note the order: "pricelistUid" before "priority" here, after it in the
// update.
struct CampaignCreateRequestSchema {
    std::optional<QString> name;
    std::optional<QString> displayName;
    // The two dates, type and discountType are the only members here that are not optional. A
    // caller cannot leave them out, and whatever is not assigned keeps its default, which for both
    // enums is unknown.
    DateTime validFrom;
    DateTime validTo;
    CampaignTypeENUM type = CampaignTypeENUM::swaggerGeneratedUnknown;
    CampaignDiscountTypeENUM discountType = CampaignDiscountTypeENUM::swaggerGeneratedUnknown;
    std::optional<QList<QString>> storeUids;
    std::optional<qint64> quantityThreshold;
    std::optional<qint64> amountThreshold;
    std::optional<qint64> discountAmount;
    std::optional<qint64> discountPercent;
    std::optional<qint64> maxUsage;
    std::optional<QString> pricelistUid;
    std::optional<qint64> priority;
    // Only the create request has this member; the body of an update does not say which campaign
    // it changes.
    std::optional<QString> campaignUid;
    std::optional<QString> campaignCode;
    std::optional<bool> preventCombinations;
    std::optional<QString> customerGroupUid;

    WIRE_REQUEST(CampaignCreateRequestSchema)
};

// Carries only what changes; every other key goes out as null and is dropped.
struct CampaignUpdateRequestSchema {
    std::optional<QString> name;
    std::optional<QString> displayName;
    // The status can be changed here but not chosen in the create request.
    std::optional<CampaignStatusENUM> status;
    std::optional<DateTime> validFrom;
    std::optional<DateTime> validTo;
    std::optional<QList<QString>> storeUids;
    // Zero is a change and unset is not: setting this to 0 sends a threshold of 0, while
    // std::nullopt leaves the threshold out of the update.
    std::optional<qint64> quantityThreshold;
    std::optional<qint64> amountThreshold;
    std::optional<qint64> discountAmount;
    std::optional<qint64> discountPercent;
    std::optional<qint64> maxUsage;
    std::optional<qint64> priority;
    std::optional<QString> pricelistUid;
    std::optional<QString> campaignCode;
    std::optional<CampaignDiscountTypeENUM> discountType;
    std::optional<bool> preventCombinations;
    std::optional<QString> customerGroupUid;

    WIRE_REQUEST(CampaignUpdateRequestSchema)
};

// Names its targets by uid alone, where the answer's selection also carries their names.
struct CampaignProductSelectionSchema {
    std::optional<QList<QString>> productGroupUids;
    std::optional<QList<QString>> brandUids;
    std::optional<QList<QString>> categoryUids;
    std::optional<QList<QString>> productUids;

    WIRE_REQUEST(CampaignProductSelectionSchema)
};

struct CampaignProductSelectionRequestSchema {
    std::optional<CampaignProductSelectionSchema> include;
    std::optional<CampaignProductSelectionSchema> exclude;

    WIRE_REQUEST(CampaignProductSelectionRequestSchema)
};

// Selections to add ("create") and to remove ("delete").
struct CampaignSelectionRequestSchema {
    // Moving a brand from included to excluded takes both members: its uid goes into
    // delete_->include->brandUids and into create->exclude->brandUids.
    std::optional<CampaignProductSelectionRequestSchema> create;
    std::optional<CampaignProductSelectionRequestSchema> delete_;

    WIRE_REQUEST(CampaignSelectionRequestSchema)
};

} // namespace wire
