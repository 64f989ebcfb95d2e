#pragma once
// Suppliers of the tenant and what each supplier charges for a product.

#include "api/core_api_purchasing.h"
#include "data/models/purchasing/supplier_model.h"

#include <QCoroTask>
#include <QString>

#include <optional>

class SupplierRepository {
public:
    explicit SupplierRepository(CoreApi &api)
        : m_api(api)
    {
    }

    // An empty name query filters nothing, like none.
    QCoro::Task<SupplierListResponse> listSuppliers(QString tenantUid,
        std::optional<int> pageNumber = std::nullopt, std::optional<int> pageSize = std::nullopt,
        std::optional<QString> sortBy = std::nullopt,
        std::optional<QString> supplierNameQuery = std::nullopt);
    QCoro::Task<Supplier> getSupplier(QString supplierUid, QString tenantUid);
    QCoro::Task<Supplier> createSupplier(SupplierCreate create, QString tenantUid);
    QCoro::Task<Supplier> updateSupplier(
        QString supplierUid, SupplierUpdate update, QString tenantUid);
    QCoro::Task<void> deleteSupplier(QString supplierUid, QString tenantUid);

    // Every supplier's terms for the product.
    QCoro::Task<SupplierProductListResponse> listSupplierProductsForProduct(
        QString productUid, QString tenantUid);
    QCoro::Task<SupplierProduct> updateSupplierProduct(
        QString productUid, SupplierProductUpdate update, QString supplierUid, QString tenantUid);

private:
    CoreApi &m_api;
};
