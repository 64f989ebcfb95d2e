/*
 * Sends the catalogue requests and converts their wire answers into the app's models, with
 * failures passing through mapFailures. Most calls are a single request; listBrands() reads page
 * after page and joins the result, and listAllProductGroups() hands over to the product group
 * repository. No state is kept between calls besides the API reference.
 */
#include "data/repository/product_repository.h"

#include "data/models/model_support.h"
#include "data/repository/handle_exception.h"
#include "data/repository/product_group_repository.h"

QCoro::Task<ProductListResponse> ProductRepository::searchProduct(bool hideVariants, int pageNumber,
    int pageSize, std::optional<QList<QString>> productUids, std::optional<QString> sortBy,
    QString tenantUid, std::optional<QString> searchString)
{
    // Built field by field from the parameters; a search text or uid list that was not given stays
    // unset in the body.
    wire::ProductSearchSchema body;
    body.exactMatch = false;
    body.query = std::move(searchString);
    body.productUids = std::move(productUids);
    body.hideVariants = hideVariants;
    auto answer = co_await mapFailures(
        m_api.searchProducts(std::move(body), tenantUid, pageNumber, pageSize, std::move(sortBy)));
    co_return ProductListResponse::fromZaduCore(answer);
}

QCoro::Task<StoreProductListResponse> ProductRepository::searchProductsForStore(
    StoreProductSearch search, int pageNumber, int pageSize, QString storeUid, QString tenantUid)
{
    wire::StoreProductSearchSchema body = search.toZaduCore();
    // Page number and size go through AppPaging::request here, while searchProduct() sends them as
    // they were given.
    const AppPaging paging = AppPaging::request(pageNumber, pageSize);
    auto answer = co_await mapFailures(m_api.searchProductsForStore(
        std::move(body), tenantUid, storeUid, paging.pageNumber, paging.pageSize));
    co_return StoreProductListResponse::fromZaduCore(answer);
}

QCoro::Task<StoreProduct> ProductRepository::getProductForStore(
    QString productUid, QString storeUid, QString tenantUid)
{
    // The API takes tenant, store, product: the reverse of this method's parameters. All three are
    // QStrings, so a mix-up is easy to miss.
    auto answer = co_await mapFailures(m_api.getProductForStore(tenantUid, storeUid, productUid));
    co_return StoreProduct::fromZaduCore(answer);
}

QCoro::Task<ProductAddonListResponse> ProductRepository::listProductAddons(
    ProductLinkTypeENUM linkType, QString productUid, QString tenantUid)
{
    // The wire's unknown member has no text, so the key is left out.
    coreapi::WireText type = toWireEnum<wire::ProductLinkTypeENUM>(linkType);
    auto answer
        = co_await mapFailures(m_api.listProductAddons(tenantUid, productUid, std::move(type)));
    co_return ProductAddonListResponse::fromZaduCore(answer);
}

QCoro::Task<ProductMediaListResponse> ProductRepository::listProductMedia(
    QString productUid, QString tenantUid)
{
    auto answer = co_await mapFailures(m_api.listProductMedia(tenantUid, productUid));
    co_return ProductMediaListResponse::fromZaduCore(answer);
}

QCoro::Task<BrandListResponse> ProductRepository::listBrands(QString tenantUid)
{
    // The brand pickers need every brand, but the backend pages its
    // answer: read on until the total is reached. An empty page ends it
    // too, as does the page bound, so a total the pages never reach
    // cannot keep us asking.
    auto fetch = [&](int page) {
        // Each page asks for the same order by name, so the joined pages form one sorted list.
        // Both texts are made anew per page because they are moved into the request.
        std::optional<QString> sortBy = QStringLiteral("name");
        coreapi::WireText direction = QStringLiteral("ASC");
        // The number is sent for page 1 too, unlike in the price repository's listPrices(). The
        // lambda reaches m_api through this object, which must therefore outlive the whole read.
        return m_api.listBrands(
            tenantUid, std::nullopt, page, std::nullopt, std::move(sortBy), std::move(direction));
    };
    auto pages
        = co_await mapFailures(coreapi::readAllPages<wire::BrandListResponse>(std::move(fetch)));
    co_return BrandListResponse::fromZaduCore(coreapi::wholeList(std::move(pages)));
}

QCoro::Task<QList<ProductGroup>> ProductRepository::listAllProductGroups(QString tenantUid)
{
    // The same read as the product group repository's, over the same API.
    ProductGroupRepository groups(m_api);
    // Awaited here instead of handing the inner task back, so that the local repository stays
    // alive in this coroutine's frame until the read is done.
    co_return co_await groups.listAllProductGroups(std::move(tenantUid));
}

QCoro::Task<void> ProductRepository::printLabelForProduct(
    ProductBarcodePrint print, QString productUid, QString tenantUid)
{
    wire::ProductBarcodePrintSchema body = print.toZaduCore();
    // Nothing comes back to convert; a failed request shows only as an exception.
    co_await mapFailures(m_api.printProducts(std::move(body), tenantUid, productUid));
}
