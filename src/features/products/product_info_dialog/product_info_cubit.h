#pragma once
// The product card's state holder: the product as the signed-in user's
// store sees it, the tabs it shows, the data of every visible tab (loaded
// one request after another), the serial numbers on the first visit of
// their tab, and the purchase-order and reservation counts again after a
// change made from the card.
//
// A count still running, or one that failed, is not shown as 0 (which
// reads as "none"): the tab shows no number while counting and a failure
// mark after a failure.

#include "data/models/orders/order_model.h"
#include "data/models/parties/store_model.h"
#include "data/models/products/product_addon_model.h"
#include "data/models/products/store_product_model.h"
#include "data/models/purchasing/purchase_order_model.h"
#include "data/models/stock/stock_model.h"
#include "data/models/stock/warehouse_model.h"
#include "data/support/async/async_data.h"
#include "data/support/cubit/cubit.h"
#include "data/support/session/vivo_dudu.h"
#include "features/products/product_repositories.h"

#include <QList>
#include <QString>

#include <optional>

enum class ProductInfoTabENUM {
    overview,
    media,
    properties,
    description,
    packageComponents,
    warehouse,
    insurance,
    accessories,
    spareParts,
    service,
    alternatives,
    reservations,
    purchases,
    serialNumbers,
    soa,
};
QString label(ProductInfoTabENUM tab);

// A store's rows of the product's stock.
using StoreStock = StoreStockInfo<Stock>;

// What a tab shows beside its label.
struct ProductInfoTabCount {
    enum class Kind { none, number, counting, failed };
    Kind kind = Kind::none;
    int value = 0;
    bool operator==(const ProductInfoTabCount &) const = default;
    static ProductInfoTabCount number(int n) { return { Kind::number, n }; }
};

struct ProductInfoState {
    AsyncData<StoreProduct> product = {};
    AsyncData<QList<StoreStock>> stockList = {};
    AsyncData<ProductAddonListResponse> insuranceList = {};
    AsyncData<ProductMediaListResponse> media = {};
    AsyncData<ProductAddonListResponse> accessoryList = {};
    AsyncData<ProductAddonListResponse> sparePartsList = {};
    AsyncData<ProductAddonListResponse> serviceList = {};
    AsyncData<ProductAddonListResponse> alternativesList = {};
    AsyncData<OrderListResponse> reservations = {};
    AsyncData<PurchaseOrderListResponse> purchaseOrders = {};
    AsyncData<ProductPackageSlotListResponse> packageSlots = {};
    AsyncData<QList<WarehouseSerialNumbers>> serialNumbers = {};
    QList<ProductInfoTabENUM> visibleTabs = {};

    bool operator==(const ProductInfoState &) const = default;

    ProductInfoTabENUM getTabByIndex(int index) const { return visibleTabs.value(index); }
    QList<ProductProperty> allProductProperties() const;
    ProductInfoTabCount getTabContentQuantity(ProductInfoTabENUM tab) const;
    int productStockCount() const;
    int productMediaCount() const;
    int productPackageSlotsCount() const;
    int getProductLinkTypeCount(ProductLinkTypeENUM linkType) const;
    int productSOACount() const;
    // The add-ons loaded for a link tab; none for other tabs.
    const AsyncData<ProductAddonListResponse> *addons(ProductLinkTypeENUM linkType) const;
};

class ProductInfoCubit final : public Cubit<ProductInfoState> {
public:
    // From the empty state, or from one already loaded (a card shown again).
    ProductInfoCubit(ProductRepositories repositories, QString productUid, VivoDudu user,
        ProductInfoState initial = {}, QObject *parent = nullptr);

    const QString &productUid() const { return m_productUid; }
    const VivoDudu &user() const { return m_user; }

    // The tabs a product shows, in the card's order.
    static QList<ProductInfoTabENUM> visibleTabsFor(const StoreProduct &product);
    // The stock rows grouped by store: the user's store first, then by name.
    static QList<StoreStock> groupStock(const QList<Stock> &rows, const QString &ownStoreUid);
    // The default warehouse first, each part by warehouse name.
    static QList<WarehouseAccess> sortWarehouseAccessByStorePreference(
        QList<WarehouseAccess> accesses, const QString &defaultWarehouseUid);

    QCoro::Task<> onFetchProductInfo();
    QCoro::Task<> onSerialNumbersTabSelected();
    QCoro::Task<> updatePurchaseOrderData();
    QCoro::Task<> updateReservationData();

    QCoro::Task<QList<StoreStock>> fetchStoreStockInfo();
    QCoro::Task<OrderListResponse> fetchReservations();
    QCoro::Task<PurchaseOrderListResponse> fetchPurchaseOrders();

private:
    ProductRepositories m_repositories;
    QString m_productUid;
    VivoDudu m_user;
};
