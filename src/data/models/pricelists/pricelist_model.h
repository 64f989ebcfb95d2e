#pragma once
// Price lists of the tenant and their dated product prices, with the
// requests that search prices, create and rename a price list, add a price
// and change or delete prices in a batch. Prices are hundredths.

#include "data/models/model_support.h"
#include "data/support/money/price_references.h"
#include "wire/catalogue/price_schemas.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>

#include <optional>
#include <tuple>

struct Pricelist {
    QDateTime createdAt;
    QString externalId;
    QDateTime lastModifiedAt;
    QString name;
    QString pricelistUid;

    static Pricelist fromZaduCore(const wire::PricelistResponseSchema &wire);

    auto props() const
    {
        return std::tie(createdAt, externalId, lastModifiedAt, name, pricelistUid);
    }
    bool operator==(const Pricelist &) const = default;
    MODEL_HASH(Pricelist)
};

MODEL_LIST_RESPONSE(PricelistListResponse, Pricelist, wire::PricelistListResponse)

// One price of a price list; its dates are local times.
struct PricelistPrice {
    QDateTime createdAt;
    QDateTime fromDate; // the first moment the price applies
    QDateTime lastModifiedAt;
    qint64 price = 0;
    QString priceUid;
    QString pricelistUid;
    QString productExternalId;
    QString productUid;
    QString productName;
    std::optional<qint64> productRecommendedDizevaPrice;
    QString productSku;
    PriceBrand brand;
    PriceProductGroup productGroup;

    // Each of an answer's instants in local time, turned once: a conversion
    // looks the system's zone up again (a file read), and an answer's
    // prices share theirs (a list's start, a price never changed since it
    // was made). Kept for one answer only, so that a change of the
    // device's zone shows in the next.
    class LocalTimes {
    public:
        QDateTime of(const wire::DateTime &value);

    private:
        QHash<wire::DateTime, QDateTime> m_turned;
    };

    static PricelistPrice fromZaduCore(const wire::PriceResponseSchema &wire);
    static PricelistPrice fromZaduCore(const wire::PriceResponseSchema &wire, LocalTimes &times);

    auto props() const
    {
        return std::tie(createdAt, fromDate, lastModifiedAt, price, priceUid, pricelistUid,
            productExternalId, productUid, productName, productRecommendedDizevaPrice, productSku,
            brand, productGroup);
    }
    bool operator==(const PricelistPrice &) const = default;
    friend size_t qHash(const PricelistPrice &record, size_t seed = 0) noexcept
    {
        return models::hashProps(
            std::tie(record.createdAt, record.fromDate, record.lastModifiedAt, record.price,
                record.priceUid, record.pricelistUid, record.productExternalId, record.productUid,
                record.productName, record.productRecommendedDizevaPrice, record.productSku,
                record.brand.brandUid, record.brand.name, record.productGroup.productGroupUid,
                record.productGroup.name, record.productGroup.path),
            seed);
    }
};

// A page or the whole list of prices; its instants turned to local time
// once for the answer.
struct PricelistPriceListResponse : BaseListResponse<PricelistPrice> {
    static PricelistPriceListResponse fromZaduCore(const wire::PriceListResponse &wire);
    MODEL_IDENTITY_EQUALITY(PricelistPriceListResponse)
};

// The price search in one price list; an empty query is still sent.
struct PricelistPriceSearch {
    std::optional<QString> query;

    wire::PriceSearchRequest toZaduCore() const;

    auto props() const { return std::tie(query); }
    bool operator==(const PricelistPriceSearch &) const = default;
    MODEL_HASH(PricelistPriceSearch)
};

struct PricelistCreate {
    QString externalId;
    QString name;

    wire::PricelistCreateRequestSchema toZaduCore() const;

    auto props() const { return std::tie(externalId, name); }
    bool operator==(const PricelistCreate &) const = default;
    MODEL_HASH(PricelistCreate)
};

// Renames a price list.
struct PricelistUpdate {
    QString name;

    wire::PricelistUpdateRequestSchema toZaduCore() const;

    auto props() const { return std::tie(name); }
    bool operator==(const PricelistUpdate &) const = default;
    MODEL_HASH(PricelistUpdate)
};

// A new price from the chosen date and time on; sent as that moment in UTC.
struct PricelistPriceCreate {
    QDateTime fromDate;
    qint64 price = 0;
    QString productUid;

    wire::PriceCreateSchema toZaduCore() const;

    auto props() const { return std::tie(fromDate, price, productUid); }
    bool operator==(const PricelistPriceCreate &) const = default;
    MODEL_HASH(PricelistPriceCreate)
};

// A change of one existing price; its builder gives the date in UTC.
struct PriceUpdateBatch {
    QString priceUid;
    QDateTime fromDate;
    qint64 price = 0;

    wire::PriceUpdateBatchSchema toZaduCore() const;

    auto props() const { return std::tie(priceUid, fromDate, price); }
    bool operator==(const PriceUpdateBatch &) const = default;
    MODEL_HASH(PriceUpdateBatch)
};

struct PriceDeleteBatch {
    QString priceUid;

    wire::PriceDeleteBatchSchema toZaduCore() const;

    auto props() const { return std::tie(priceUid); }
    bool operator==(const PriceDeleteBatch &) const = default;
    MODEL_HASH(PriceDeleteBatch)
};

// Saving edited prices and deleting prices both go through one batch.
struct PriceBatchCreate {
    std::optional<QList<PriceUpdateBatch>> update;
    std::optional<QList<PriceDeleteBatch>> delete_;

    wire::PriceBatchRequestSchema toZaduCore() const;

    auto props() const { return std::tie(update, delete_); }
    bool operator==(const PriceBatchCreate &) const = default;
    MODEL_HASH(PriceBatchCreate)
};

// What the backend refused of a batch, per price; the rest was applied.
struct PriceBatchFailure {
    QString priceUid;
    QString errorCode;
    QString message;

    auto props() const { return std::tie(priceUid, errorCode, message); }
    bool operator==(const PriceBatchFailure &) const = default;
};

struct PriceBatchResult {
    QList<PriceBatchFailure> updateFailures;
    QList<PriceBatchFailure> deleteFailures;

    static PriceBatchResult fromZaduCore(const wire::PriceBatchResponseSchema &wire);

    bool operator==(const PriceBatchResult &) const = default;
};
