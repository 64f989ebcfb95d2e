#include "data/repository/supplier_repository.h"

#include "data/repository/handle_exception.h"

QCoro::Task<SupplierListResponse> SupplierRepository::listSuppliers(QString tenantUid,
    std::optional<int> pageNumber, std::optional<int> pageSize, std::optional<QString> sortBy,
    std::optional<QString> supplierNameQuery)
{
    try {
        // "supplierName=" would ask for suppliers without a name.
        std::optional<QString> supplierName = coreapi::nonEmpty(std::move(supplierNameQuery));
        auto answer = co_await m_api.listSuppliers(
            tenantUid, std::move(supplierName), pageNumber, pageSize, std::move(sortBy));
        co_return SupplierListResponse::fromZaduCore(answer);
    } catch (...) {
        handleException(std::current_exception());
    }
}

QCoro::Task<Supplier> SupplierRepository::getSupplier(QString supplierUid, QString tenantUid)
{
    try {
        auto answer = co_await m_api.getSupplier(tenantUid, supplierUid);
        co_return Supplier::fromZaduCore(answer);
    } catch (...) {
        handleException(std::current_exception());
    }
}

QCoro::Task<Supplier> SupplierRepository::createSupplier(SupplierCreate create, QString tenantUid)
{
    try {
        wire::SupplierCreateRequestSchema body = create.toZaduCore();
        auto answer = co_await m_api.createSupplier(std::move(body), tenantUid);
        co_return Supplier::fromZaduCore(answer);
    } catch (...) {
        handleException(std::current_exception());
    }
}

QCoro::Task<Supplier> SupplierRepository::updateSupplier(
    QString supplierUid, SupplierUpdate update, QString tenantUid)
{
    try {
        wire::SupplierUpdateRequestSchema body = update.toZaduCore();
        auto answer = co_await m_api.updateSupplier(std::move(body), tenantUid, supplierUid);
        co_return Supplier::fromZaduCore(answer);
    } catch (...) {
        handleException(std::current_exception());
    }
}

QCoro::Task<void> SupplierRepository::deleteSupplier(QString supplierUid, QString tenantUid)
{
    try {
        co_await m_api.deleteSupplier(tenantUid, supplierUid);
    } catch (...) {
        handleException(std::current_exception());
    }
}

QCoro::Task<SupplierProductListResponse> SupplierRepository::listSupplierProductsForProduct(
    QString productUid, QString tenantUid)
{
    try {
        auto answer = co_await m_api.listSupplierProductsForProduct(tenantUid, productUid);
        co_return SupplierProductListResponse::fromZaduCore(answer);
    } catch (...) {
        handleException(std::current_exception());
    }
}

QCoro::Task<SupplierProduct> SupplierRepository::updateSupplierProduct(
    QString productUid, SupplierProductUpdate update, QString supplierUid, QString tenantUid)
{
    try {
        wire::SupplierProductUpdateRequestSchema body = update.toZaduCore();
        auto answer = co_await m_api.updateSupplierProduct(
            std::move(body), tenantUid, supplierUid, productUid);
        co_return SupplierProduct::fromZaduCore(answer);
    } catch (...) {
        handleException(std::current_exception());
    }
}
