/*
 * Manages a tenant's suppliers and the terms under which they offer products, with one backend
 * request per call. Models are converted to wire bodies on the way out and answers back to models
 * on the way in, with mapFailures around each request. No result is kept between calls.
 */
#include "data/repository/supplier_repository.h"

#include "data/repository/handle_exception.h"

QCoro::Task<SupplierListResponse> SupplierRepository::listSuppliers(QString tenantUid,
    std::optional<int> pageNumber, std::optional<int> pageSize, std::optional<QString> sortBy,
    std::optional<QString> supplierNameQuery)
{
    // "supplierName=" would ask for suppliers without a name.
    std::optional<QString> supplierName = coreapi::nonEmpty(std::move(supplierNameQuery));
    // A search field that was cleared thus sends the same request as one never filled in. The name
    // filter precedes the paging values here, while it comes last in the signature.
    auto answer = co_await mapFailures(m_api.listSuppliers(
        tenantUid, std::move(supplierName), pageNumber, pageSize, std::move(sortBy)));
    co_return SupplierListResponse::fromZaduCore(answer);
}

QCoro::Task<Supplier> SupplierRepository::getSupplier(QString supplierUid, QString tenantUid)
{
    auto answer = co_await mapFailures(m_api.getSupplier(tenantUid, supplierUid));
    co_return Supplier::fromZaduCore(answer);
}

QCoro::Task<Supplier> SupplierRepository::createSupplier(SupplierCreate create, QString tenantUid)
{
    wire::SupplierCreateRequestSchema body = create.toZaduCore();
    auto answer = co_await mapFailures(m_api.createSupplier(std::move(body), tenantUid));
    co_return Supplier::fromZaduCore(answer);
}

QCoro::Task<Supplier> SupplierRepository::updateSupplier(
    QString supplierUid, SupplierUpdate update, QString tenantUid)
{
    wire::SupplierUpdateRequestSchema body = update.toZaduCore();
    auto answer
        = co_await mapFailures(m_api.updateSupplier(std::move(body), tenantUid, supplierUid));
    co_return Supplier::fromZaduCore(answer);
}

// Yields no value; lists of suppliers held by the caller stay as they were until reloaded.
QCoro::Task<void> SupplierRepository::deleteSupplier(QString supplierUid, QString tenantUid)
{
    co_await mapFailures(m_api.deleteSupplier(tenantUid, supplierUid));
}

// Looks from the product's side: no supplier uid is needed, and the result is not paged.
QCoro::Task<SupplierProductListResponse> SupplierRepository::listSupplierProductsForProduct(
    QString productUid, QString tenantUid)
{
    auto answer = co_await mapFailures(m_api.listSupplierProductsForProduct(tenantUid, productUid));
    co_return SupplierProductListResponse::fromZaduCore(answer);
}

QCoro::Task<SupplierProduct> SupplierRepository::updateSupplierProduct(
    QString productUid, SupplierProductUpdate update, QString supplierUid, QString tenantUid)
{
    wire::SupplierProductUpdateRequestSchema body = update.toZaduCore();
    // The terms are identified by supplier and product together. The API takes the supplier first,
    // this method the product first, and both are QString, so check the order when editing.
    auto answer = co_await mapFailures(
        m_api.updateSupplierProduct(std::move(body), tenantUid, supplierUid, productUid));
    co_return SupplierProduct::fromZaduCore(answer);
}
