/*
 * Holds campaign data as plain value types for two directions. Answer types are built by a static
 * fromZaduCore, and request types are turned into wire schemas by toZaduCore. The order of fields
 * matters, because several types are filled by position in braces; adding a constructor would end
 * that way of filling them. Optional fields in the requests separate "not given" from a given
 * empty text, zero or false. Equality is by value over the declared fields.
 */
#pragma once
// Campaigns: time-limited price rules of the tenant with their thresholds,
// scope of included and excluded groups, brands, categories and products,
// stores, price list, code and customer group; the search of the campaign
// list and the requests that create, change and re-scope a campaign.

#include "data/models/model_support.h"
#include "data/support/enums/catalogue_client_enums.h"
#include "wire/catalogue/campaign_schemas.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>
#include <tuple>

// Filled by position as { productUid, name, sku }. The three fields share one type, so reordering
// them would compile and put values in the wrong place.
struct CampaignProduct {
    QString productUid;
    QString name;
    QString sku;

    static CampaignProduct fromZaduCore(const wire::CampaignProductSchema &wire);

    // std::tie gives references to the members, not copies, so the tuple must not outlive the
    // object. A new field has to be added here by hand, while the defaulted == picks it up by
    // itself.
    auto props() const { return std::tie(productUid, name, sku); }
    bool operator==(const CampaignProduct &) const = default;
    MODEL_HASH(CampaignProduct)
};

struct CampaignCategory {
    QString categoryUid;
    QString name;

    static CampaignCategory fromZaduCore(const wire::CampaignCategorySchema &wire);

    auto props() const { return std::tie(categoryUid, name); }
    bool operator==(const CampaignCategory &) const = default;
    MODEL_HASH(CampaignCategory)
};

// Has the same shape as its neighbours but is a type of its own, so a list of brands can't be
// assigned to a list of categories by mistake.
struct CampaignBrand {
    QString brandUid;
    QString name;

    static CampaignBrand fromZaduCore(const wire::CampaignBrandSchema &wire);

    auto props() const { return std::tie(brandUid, name); }
    bool operator==(const CampaignBrand &) const = default;
    MODEL_HASH(CampaignBrand)
};

struct CampaignProductGroup {
    QString productGroupUid;
    QString name;

    static CampaignProductGroup fromZaduCore(const wire::CampaignProductGroupSchema &wire);

    auto props() const { return std::tie(productGroupUid, name); }
    bool operator==(const CampaignProductGroup &) const = default;
    MODEL_HASH(CampaignProductGroup)
};

struct CampaignStore {
    QString storeUid;
    QString name;

    static CampaignStore fromZaduCore(const wire::CampaignStoreSchema &wire);

    auto props() const { return std::tie(storeUid, name); }
    bool operator==(const CampaignStore &) const = default;
    MODEL_HASH(CampaignStore)
};

struct CampaignPriceList {
    QString pricelistUid;
    QString name;

    static CampaignPriceList fromZaduCore(const wire::CampaignPricelistSchema &wire);

    auto props() const { return std::tie(pricelistUid, name); }
    bool operator==(const CampaignPriceList &) const = default;
    MODEL_HASH(CampaignPriceList)
};

struct CampaignProductSelection {
    QList<CampaignProductGroup> productGroups;
    QList<CampaignBrand> brands;
    // Found in answers only: CampaignProductSelectionRequest has no categories, so a change of the
    // selection can't name one.
    QList<CampaignCategory> categories;
    QList<CampaignProduct> products;

    static CampaignProductSelection fromZaduCore(
        const wire::CampaignProductSelectionResponseSchema &wire);

    auto props() const { return std::tie(productGroups, brands, categories, products); }
    bool operator==(const CampaignProductSelection &) const = default;
    MODEL_HASH(CampaignProductSelection)
};

// What the campaign includes and excludes.
struct CampaignSelection {
    CampaignProductSelection include;
    CampaignProductSelection exclude;

    static CampaignSelection fromZaduCore(const wire::CampaignSelectionResponseSchema &wire);

    auto props() const { return std::tie(include, exclude); }
    bool operator==(const CampaignSelection &) const = default;
    MODEL_HASH(CampaignSelection)
};

struct Campaign {
    QString name;
    // Starts as unknown so that a default-built campaign doesn't pass for one with a real status;
    // type and discountType below do the same.
    CampaignStatusENUM status = CampaignStatusENUM::unknown;
    QString displayName;
    QDateTime validFrom; // local time
    QDateTime validTo; // local time
    CampaignTypeENUM type = CampaignTypeENUM::unknown;
    CampaignDiscountTypeENUM discountType = CampaignDiscountTypeENUM::unknown;
    CampaignSelection selection;
    // This and the amounts and limits below start at 0, so a default-built campaign reads the same
    // as one whose answer carried zeros.
    qint64 quantityThreshold = 0;
    qint64 amountThreshold = 0;
    qint64 discountAmount = 0;
    qint64 discountPercent = 0;
    qint64 maxUsage = 0;
    qint64 priority = 0;
    CampaignPriceList pricelist;
    QList<CampaignStore> stores;
    QString campaignUid;
    QString campaignCode; // empty when none
    QString customerGroupUid; // empty when the campaign has no customer group
    bool preventCombinations = false;

    static Campaign fromZaduCore(const wire::CampaignResponseSchema &wire);

    // isEmpty() is true for a null QString as well as for "", so both forms of "none" are covered.
    bool hasCustomerGroup() const { return !customerGroupUid.isEmpty(); }
    bool hasCampaignCode() const { return !campaignCode.isEmpty(); }

    auto props() const
    {
        return std::tie(name, status, displayName, validFrom, validTo, type, discountType,
            selection, quantityThreshold, amountThreshold, discountAmount, discountPercent,
            maxUsage, priority, pricelist, stores, campaignUid, campaignCode, customerGroupUid,
            preventCombinations);
    }
    // QDateTime compares the instant, not the clock reading, so a validFrom in UTC equals the same
    // moment in local time.
    bool operator==(const Campaign &) const = default;
    MODEL_HASH(Campaign)
};

MODEL_LIST_RESPONSE(CampaignListResponse, Campaign, wire::CampaignListResponse)

// The filter of the campaign search. A type or discount type of `unknown`
// is not sent.
struct CampaignSearch {
    // The filters are independent of each other. An absent one differs from one that is present
    // but empty: statuses holding an empty list still has a value.
    std::optional<QString> query;
    std::optional<CampaignDiscountTypeENUM> discountType;
    std::optional<CampaignTypeENUM> type;
    std::optional<QDateTime> validFrom;
    std::optional<QDateTime> validTo;
    std::optional<QList<CampaignStatusENUM>> statuses;

    wire::CampaignSearchRequestSchema toZaduCore() const;

    auto props() const { return std::tie(query, discountType, type, validFrom, validTo, statuses); }
    bool operator==(const CampaignSearch &) const = default;
    MODEL_HASH(CampaignSearch)
};

// A new campaign; discounts, limits and priority come later with an update.
struct CampaignCreate {
    QString name;
    QString displayName;
    // Unlike in a search or an update, the times aren't optional. A default QDateTime is null and
    // invalid, so the caller has to set both.
    QDateTime validFrom;
    QDateTime validTo;
    // Both enums start at real members, not at unknown, so a request built without touching them
    // still names a type and a discount type.
    CampaignTypeENUM type = CampaignTypeENUM::campaign;
    CampaignDiscountTypeENUM discountType = CampaignDiscountTypeENUM::qualifiedProduct;
    QList<QString> storeUids;
    std::optional<qint64> quantityThreshold;
    std::optional<qint64> amountThreshold;
    std::optional<QString> pricelistUid; // a price-list campaign's price list
    std::optional<QString> campaignCode;
    std::optional<QString> customerGroupUid;

    wire::CampaignCreateRequestSchema toZaduCore() const;

    auto props() const
    {
        return std::tie(name, displayName, validFrom, validTo, type, discountType, storeUids,
            quantityThreshold, amountThreshold, pricelistUid, campaignCode, customerGroupUid);
    }
    bool operator==(const CampaignCreate &) const = default;
    MODEL_HASH(CampaignCreate)
};

// A change of a campaign: only the fields given are sent; the price list is
// never changed.
struct CampaignUpdate {
    std::optional<QString> name;
    std::optional<QString> displayName;
    std::optional<CampaignStatusENUM> status;
    std::optional<QDateTime> validFrom;
    std::optional<QDateTime> validTo;
    // None leaves the stores out of the change, while an empty list counts as given.
    std::optional<QList<QString>> storeUids;
    std::optional<qint64> quantityThreshold;
    std::optional<qint64> amountThreshold;
    std::optional<qint64> discountAmount;
    std::optional<qint64> discountPercent;
    std::optional<qint64> maxUsage;
    std::optional<qint64> priority;
    std::optional<QString> campaignCode;
    std::optional<QString> customerGroupUid;
    std::optional<CampaignDiscountTypeENUM> discountType;
    // Three states: none leaves the setting alone, true sets it and false clears it. Testing the
    // optional itself asks only whether it was given, so `if (preventCombinations)` also passes
    // when it holds false.
    std::optional<bool> preventCombinations;

    wire::CampaignUpdateRequestSchema toZaduCore() const;

    auto props() const
    {
        return std::tie(name, displayName, status, validFrom, validTo, storeUids, quantityThreshold,
            amountThreshold, discountAmount, discountPercent, maxUsage, priority, campaignCode,
            customerGroupUid, discountType, preventCombinations);
    }
    bool operator==(const CampaignUpdate &) const = default;
    MODEL_HASH(CampaignUpdate)
};

// One side (include or exclude) of a selection change.
struct CampaignProductSelectionRequest {
    std::optional<QList<QString>> productGroupUids;
    std::optional<QList<QString>> brandUids;
    std::optional<QList<QString>> productUids;

    wire::CampaignProductSelectionSchema toZaduCore() const;

    auto props() const { return std::tie(productGroupUids, brandUids, productUids); }
    bool operator==(const CampaignProductSelectionRequest &) const = default;
    MODEL_HASH(CampaignProductSelectionRequest)
};

// Both sides of one change. To name brand B1 for the excluded scope alone, set exclude with
// brandUids { B1 } and leave include without a value.
struct CampaignSelectionRequest {
    std::optional<CampaignProductSelectionRequest> include;
    std::optional<CampaignProductSelectionRequest> exclude;

    wire::CampaignProductSelectionRequestSchema toZaduCore() const;

    auto props() const { return std::tie(include, exclude); }
    bool operator==(const CampaignSelectionRequest &) const = default;
    MODEL_HASH(CampaignSelectionRequest)
};

// What to add to ("create") and remove from ("delete") a selection.
struct CampaignSetSelectionRequest {
    // Moving brand B1 from included to excluded takes both members: delete_ with B1 in
    // include.brandUids, and create with B1 in exclude.brandUids.
    std::optional<CampaignSelectionRequest> create;
    // The underscore is needed because delete is a C++ keyword.
    std::optional<CampaignSelectionRequest> delete_;

    wire::CampaignSelectionRequestSchema toZaduCore() const;

    auto props() const { return std::tie(create, delete_); }
    bool operator==(const CampaignSetSelectionRequest &) const = default;
    MODEL_HASH(CampaignSetSelectionRequest)
};
