/*
 * Turns each price list call into one request on the API and converts the answer into the app's
 * models. Create, update, search and batch calls first build a wire body, and the calls go through
 * mapFailures before a result is converted. The class keeps no state besides the API reference, so
 * calls do not depend on each other; only listPrices() may send several requests for one call.
 */
#include "data/repository/price_repository.h"

#include "data/repository/handle_exception.h"

QCoro::Task<PricelistListResponse> PriceRepository::listPricelists(QString tenantUid,
    std::optional<int> pageNumber, std::optional<int> pageSize,
    std::optional<QString> pricelistName, std::optional<QString> sortBy)
{
    // The API takes the name ahead of the page numbers, unlike this method's own parameters.
    auto answer = co_await mapFailures(m_api.listPricelists(
        tenantUid, std::move(pricelistName), pageNumber, pageSize, std::move(sortBy)));
    co_return PricelistListResponse::fromZaduCore(answer);
}

QCoro::Task<Pricelist> PriceRepository::getPricelist(QString pricelistUid, QString tenantUid)
{
    auto answer = co_await mapFailures(m_api.getPricelist(tenantUid, pricelistUid));
    co_return Pricelist::fromZaduCore(answer);
}

QCoro::Task<Pricelist> PriceRepository::createPricelist(PricelistCreate create, QString tenantUid)
{
    wire::PricelistCreateRequestSchema body = create.toZaduCore();
    auto answer = co_await mapFailures(m_api.createPricelist(std::move(body), tenantUid));
    co_return Pricelist::fromZaduCore(answer);
}

// The result is built from the backend's answer, not from the update passed in, so callers should
// go on with the returned list.
QCoro::Task<Pricelist> PriceRepository::updatePricelist(
    QString pricelistUid, PricelistUpdate update, QString tenantUid)
{
    wire::PricelistUpdateRequestSchema body = update.toZaduCore();
    // The API wants the tenant before the price list. Both are QStrings here, so take care not to
    // swap them.
    auto answer
        = co_await mapFailures(m_api.updatePricelist(std::move(body), tenantUid, pricelistUid));
    co_return Pricelist::fromZaduCore(answer);
}

QCoro::Task<void> PriceRepository::deletePricelist(QString pricelistUid, QString tenantUid)
{
    // There is no answer to convert: finishing without an exception is the only sign of success.
    co_await mapFailures(m_api.deletePricelist(tenantUid, pricelistUid));
}

QCoro::Task<PricelistPriceListResponse> PriceRepository::listPrices(
    QString pricelistUid, QString tenantUid)
{
    // The price list screen edits the whole list: a list longer than one
    // page must not lose its tail. Read on until the total is reached or a
    // page brings only prices already read: a backend that does not know the
    // page number answers the first page again. Each price is kept once.
    auto fetch = [&](int page) {
        // The first page is asked for as the backend always was.
        const std::optional<int> pageNumber = page == 1 ? std::nullopt : std::optional<int>(page);
        // Page 1 is sent as no number at all, page 2 as 2. The lambda uses the parameters and
        // m_api by reference for each page, so the repository must stay alive until the last page
        // is in.
        return m_api.listPrice(tenantUid, pricelistUid, pageNumber);
    };
    // Tells a repeated price from a new one by its uid, which is how a first page sent again is
    // noticed.
    auto priceUid = [](const wire::PriceResponseSchema &price) { return price.priceUid; };
    auto pages = co_await mapFailures(
        coreapi::readAllPages<wire::PriceListResponse>(std::move(fetch), std::move(priceUid)));
    // Joined before the conversion, so callers see one list and need no paging.
    co_return PricelistPriceListResponse::fromZaduCore(coreapi::wholeList(std::move(pages)));
}

QCoro::Task<PricelistPriceListResponse> PriceRepository::searchPrices(int pageNumber,
    PricelistPriceSearch search, QString pricelistUid, std::optional<QString> sortBy,
    QString tenantUid)
{
    wire::PriceSearchRequest body = search.toZaduCore();
    // The direction is fixed; callers choose only the sort key. The page number is passed on as
    // given, including page 1.
    coreapi::WireText direction = QStringLiteral("DESC");
    auto answer = co_await mapFailures(m_api.searchForPrices(std::move(body), tenantUid,
        pricelistUid, pageNumber, std::move(sortBy), std::move(direction)));
    co_return PricelistPriceListResponse::fromZaduCore(answer);
}

QCoro::Task<PricelistPrice> PriceRepository::createPricelistPrice(
    PricelistPriceCreate create, QString pricelistUid, QString tenantUid)
{
    wire::PriceCreateSchema body = create.toZaduCore();
    auto answer = co_await mapFailures(m_api.createPrice(std::move(body), tenantUid, pricelistUid));
    co_return PricelistPrice::fromZaduCore(answer);
}

QCoro::Task<PriceBatchResult> PriceRepository::batchCreatePrices(
    PriceBatchCreate batch, QString pricelistUid, QString tenantUid)
{
    wire::PriceBatchRequestSchema body = batch.toZaduCore();
    auto answer
        = co_await mapFailures(m_api.batchCreatePrices(std::move(body), tenantUid, pricelistUid));
    // A normal return does not mean that each price was applied, so callers must look through the
    // result for refused ones.
    co_return PriceBatchResult::fromZaduCore(answer);
}
