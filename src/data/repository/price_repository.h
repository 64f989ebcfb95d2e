#pragma once
// Price lists and their dated prices.

#include "api/core_api_prices.h"
#include "data/models/pricelists/pricelist_model.h"

#include <QCoroTask>
#include <QString>

#include <optional>

class PriceRepository {
public:
    explicit PriceRepository(CoreApi &api)
        : m_api(api)
    {
    }

    QCoro::Task<PricelistListResponse> listPricelists(QString tenantUid,
        std::optional<int> pageNumber = std::nullopt, std::optional<int> pageSize = std::nullopt,
        std::optional<QString> pricelistName = std::nullopt,
        std::optional<QString> sortBy = std::nullopt);
    QCoro::Task<Pricelist> getPricelist(QString pricelistUid, QString tenantUid);
    QCoro::Task<Pricelist> createPricelist(PricelistCreate create, QString tenantUid);
    QCoro::Task<Pricelist> updatePricelist(
        QString pricelistUid, PricelistUpdate update, QString tenantUid);
    QCoro::Task<void> deletePricelist(QString pricelistUid, QString tenantUid);
    // Every price of the list, read in pages of up to 9999 until the total is
    // reached; the answer holds all of them as one page.
    QCoro::Task<PricelistPriceListResponse> listPrices(QString pricelistUid, QString tenantUid);
    // 20 a page, newest first by the sort key.
    QCoro::Task<PricelistPriceListResponse> searchPrices(int pageNumber,
        PricelistPriceSearch search, QString pricelistUid, std::optional<QString> sortBy,
        QString tenantUid);
    QCoro::Task<PricelistPrice> createPricelistPrice(
        PricelistPriceCreate create, QString pricelistUid, QString tenantUid);
    // Succeeds once the backend accepts the batch; the prices it refused
    // one by one come back in the answer, the rest were applied.
    QCoro::Task<PriceBatchResult> batchCreatePrices(
        PriceBatchCreate batch, QString pricelistUid, QString tenantUid);

private:
    CoreApi &m_api;
};
