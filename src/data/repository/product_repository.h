#pragma once
// The tenant's catalogue as the screens read it: tenant products, store
// products, add-ons, media, brands, product groups and label printing.

#include "api/core_api_catalogue.h"
#include "data/models/products/catalogue_reference_model.h"
#include "data/models/products/product_addon_model.h"
#include "data/models/products/product_model.h"
#include "data/models/products/store_product_model.h"

#include <QCoroTask>
#include <QList>
#include <QString>

#include <optional>

class ProductRepository {
public:
    explicit ProductRepository(CoreApi &api)
        : m_api(api)
    {
    }

    // The tenant-wide product search; never an exact match.
    QCoro::Task<ProductListResponse> searchProduct(bool hideVariants, int pageNumber, int pageSize,
        std::optional<QList<QString>> productUids, std::optional<QString> sortBy, QString tenantUid,
        std::optional<QString> searchString = std::nullopt);
    QCoro::Task<StoreProductListResponse> searchProductsForStore(StoreProductSearch search,
        int pageNumber, int pageSize, QString storeUid, QString tenantUid);
    QCoro::Task<StoreProduct> getProductForStore(
        QString productUid, QString storeUid, QString tenantUid);
    // An unknown link type sends no link type at all.
    QCoro::Task<ProductAddonListResponse> listProductAddons(
        ProductLinkTypeENUM linkType, QString productUid, QString tenantUid);
    QCoro::Task<ProductMediaListResponse> listProductMedia(QString productUid, QString tenantUid);
    // Every brand by name, read page after page in the backend's page size.
    // The answer holds all of them as one page.
    QCoro::Task<BrandListResponse> listBrands(QString tenantUid);
    // Every group, in the order the backend lists them.
    QCoro::Task<QList<ProductGroup>> listAllProductGroups(QString tenantUid);
    QCoro::Task<void> printLabelForProduct(
        ProductBarcodePrint print, QString productUid, QString tenantUid);

private:
    CoreApi &m_api;
};
