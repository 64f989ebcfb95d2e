#pragma once
// The state of the internal purchase order dialog: the order, both stores
// and their warehouses, the sending store's stock of the order's products,
// one outcome per operation, and what the screens derive from them.
//
// Copy rule: copyWith keeps every data field not named and returns every
// operation outcome not named to idle, so a completed or failed operation
// lives in exactly one emitted state and listeners react to it once.

#include "data/models/parties/store_model.h"
#include "data/models/products/store_product_model.h"
#include "data/models/purchasing/internal_purchase_order_model.h"
#include "data/models/stock/stock_model.h"
#include "data/models/stock/warehouse_model.h"
#include "data/support/async/async_data.h"
#include "data/support/async/wrapped.h"
#include "data/support/enums/catalogue_client_enums.h"

#include <QList>
#include <QString>

#include <optional>

// The add-product row's line: a product, whole units, and a cost price
// that is always 0 here.
struct AddProductFormData {
    Wrapped<StoreProduct> storeProduct = {};
    qint64 quantity = 1;
    qint64 costPrice = 0;
    bool operator==(const AddProductFormData &) const = default;
};

struct InternalPurchaseOrderOpenFormState {
    AsyncData<InternalPurchaseOrder> order = {};
    AsyncData<Store> fromStore = {};
    AsyncData<Store> toStore = {};
    AsyncData<QList<Warehouse>> fromStoreWarehouses = {};
    AsyncData<QList<Warehouse>> toStoreWarehouses = {};
    AsyncData<QList<ProductSearchStockDetails>> productStockInfo = {};
    AsyncState<InternalPurchaseOrderStatusENUM> updateStatusState = {};
    AsyncState<> updateGeneralDataState = {};
    AsyncState<> deleteOrderState = {};
    AsyncState<> addItemState = {};
    AsyncState<> updateItemState = {};
    AsyncState<> deleteItemState = {};
    AsyncState<QString> downloadOrderAsPdfState = {};
    AsyncState<> printOrderAsPdfState = {};

    bool operator==(const InternalPurchaseOrderOpenFormState &) const = default;

    struct Changes {
        std::optional<AsyncData<InternalPurchaseOrder>> order = {};
        std::optional<AsyncData<Store>> fromStore = {};
        std::optional<AsyncData<Store>> toStore = {};
        std::optional<AsyncData<QList<Warehouse>>> fromStoreWarehouses = {};
        std::optional<AsyncData<QList<Warehouse>>> toStoreWarehouses = {};
        std::optional<AsyncData<QList<ProductSearchStockDetails>>> productStockInfo = {};
        std::optional<AsyncState<InternalPurchaseOrderStatusENUM>> updateStatusState = {};
        std::optional<AsyncState<>> updateGeneralDataState = {};
        std::optional<AsyncState<>> deleteOrderState = {};
        std::optional<AsyncState<>> addItemState = {};
        std::optional<AsyncState<>> updateItemState = {};
        std::optional<AsyncState<>> deleteItemState = {};
        std::optional<AsyncState<QString>> downloadOrderAsPdfState = {};
        std::optional<AsyncState<>> printOrderAsPdfState = {};
    };
    InternalPurchaseOrderOpenFormState copyWith(Changes changes) const;

    // The status of the loaded order; unknown before it is loaded.
    InternalPurchaseOrderStatusENUM status() const;
    // Newest first.
    QList<InternalPurchaseOrderItem> items() const;
    // In the order's own order, those with a quantity sent above 0.
    QList<InternalPurchaseOrderItem> itemsWithSendQuantity() const;
    bool canEditItems() const;
    bool canDeleteOrderItem() const;

    // The line's own warehouse, else its store's default one.
    QString getItemShipFromWarehouseUid(const InternalPurchaseOrderItem &item) const;
    std::optional<Warehouse> itemShipFromWarehouse(const InternalPurchaseOrderItem &item) const;
    QString getItemReceiveToWarehouseUid(const InternalPurchaseOrderItem &item) const;
    std::optional<Warehouse> itemReceiveToWarehouse(const InternalPurchaseOrderItem &item) const;
    // Whole units on hand, the remainder dropped; 0 without a stock entry.
    qint64 getQuantityAvailable(const QString &warehouseUid, const QString &productUid) const;
    qint64 getMaxQuantityToSend(const InternalPurchaseOrderItem &item) const;

    // The error text of the first operation in error, in the listener's order.
    std::optional<QString> actionError() const;
};
