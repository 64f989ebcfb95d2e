#include "data/repository/price_repository.h"

#include "data/repository/handle_exception.h"

QCoro::Task<PricelistListResponse> PriceRepository::listPricelists(QString tenantUid,
    std::optional<int> pageNumber, std::optional<int> pageSize,
    std::optional<QString> pricelistName, std::optional<QString> sortBy)
{
    try {
        auto answer = co_await m_api.listPricelists(
            tenantUid, std::move(pricelistName), pageNumber, pageSize, std::move(sortBy));
        co_return PricelistListResponse::fromZaduCore(answer);
    } catch (...) {
        handleException(std::current_exception());
    }
}

QCoro::Task<Pricelist> PriceRepository::getPricelist(QString pricelistUid, QString tenantUid)
{
    try {
        auto answer = co_await m_api.getPricelist(tenantUid, pricelistUid);
        co_return Pricelist::fromZaduCore(answer);
    } catch (...) {
        handleException(std::current_exception());
    }
}

QCoro::Task<Pricelist> PriceRepository::createPricelist(PricelistCreate create, QString tenantUid)
{
    try {
        wire::PricelistCreateRequestSchema body = create.toZaduCore();
        auto answer = co_await m_api.createPricelist(std::move(body), tenantUid);
        co_return Pricelist::fromZaduCore(answer);
    } catch (...) {
        handleException(std::current_exception());
    }
}

QCoro::Task<Pricelist> PriceRepository::updatePricelist(
    QString pricelistUid, PricelistUpdate update, QString tenantUid)
{
    try {
        wire::PricelistUpdateRequestSchema body = update.toZaduCore();
        auto answer = co_await m_api.updatePricelist(std::move(body), tenantUid, pricelistUid);
        co_return Pricelist::fromZaduCore(answer);
    } catch (...) {
        handleException(std::current_exception());
    }
}

QCoro::Task<void> PriceRepository::deletePricelist(QString pricelistUid, QString tenantUid)
{
    try {
        co_await m_api.deletePricelist(tenantUid, pricelistUid);
    } catch (...) {
        handleException(std::current_exception());
    }
}

QCoro::Task<PricelistPriceListResponse> PriceRepository::listPrices(
    QString pricelistUid, QString tenantUid)
{
    try {
        // The price list screen edits the whole list: a list longer than one
        // page must not lose its tail. Read on until the total is reached or
        // a page brings only prices already read: a backend that does not
        // know the page number answers the first page again. Each price is
        // kept once.
        auto fetch = [&](int page) {
            // The first page is asked for as the backend always was.
            const std::optional<int> pageNumber
                = page == 1 ? std::nullopt : std::optional<int>(page);
            return m_api.listPrice(tenantUid, pricelistUid, pageNumber);
        };
        auto priceUid = [](const wire::PriceResponseSchema &price) { return price.priceUid; };
        auto pages = co_await coreapi::readAllPages<wire::PriceListResponse>(
            std::move(fetch), std::move(priceUid));
        co_return PricelistPriceListResponse::fromZaduCore(coreapi::wholeList(std::move(pages)));
    } catch (...) {
        handleException(std::current_exception());
    }
}

QCoro::Task<PricelistPriceListResponse> PriceRepository::searchPrices(int pageNumber,
    PricelistPriceSearch search, QString pricelistUid, std::optional<QString> sortBy,
    QString tenantUid)
{
    try {
        wire::PriceSearchRequest body = search.toZaduCore();
        coreapi::WireText direction = QStringLiteral("DESC");
        auto answer = co_await m_api.searchForPrices(std::move(body), tenantUid, pricelistUid,
            pageNumber, std::move(sortBy), std::move(direction));
        co_return PricelistPriceListResponse::fromZaduCore(answer);
    } catch (...) {
        handleException(std::current_exception());
    }
}

QCoro::Task<PricelistPrice> PriceRepository::createPricelistPrice(
    PricelistPriceCreate create, QString pricelistUid, QString tenantUid)
{
    try {
        wire::PriceCreateSchema body = create.toZaduCore();
        auto answer = co_await m_api.createPrice(std::move(body), tenantUid, pricelistUid);
        co_return PricelistPrice::fromZaduCore(answer);
    } catch (...) {
        handleException(std::current_exception());
    }
}

QCoro::Task<void> PriceRepository::batchCreatePrices(
    PriceBatchCreate batch, QString pricelistUid, QString tenantUid)
{
    try {
        wire::PriceBatchRequestSchema body = batch.toZaduCore();
        co_await m_api.batchCreatePrices(std::move(body), tenantUid, pricelistUid);
    } catch (...) {
        handleException(std::current_exception());
    }
}
