#pragma once
// The filter of every purchase-order list, its presets by place of use, and
// the tenant purchase-order search it makes with a text.
//
//   auto filter = PurchaseOrderSearchFilter::purchase();
//   filter = filter.copyWith({ .status = QList { PurchaseOrderStatusENUM::received } });
//   PurchaseOrderTenantSearch body = filter.toTenantPurchaseOrderSearch(text);
//
// A hidden entry is a fixed condition of its preset: sent like a shown one,
// but not offered in the filter dialog and not counted on the Filter button.

#include "data/models/products/product_model.h"
#include "data/models/purchasing/purchase_order_request_model.h"
#include "data/models/purchasing/supplier_model.h"
#include "data/support/dates/date_range.h"
#include "data/support/enums/catalogue_client_enums.h"
#include "data/support/search/base_filter.h"
#include "features/orders/search/order_search_filter.h"

#include <QDebug>
#include <QList>
#include <QString>

#include <optional>

// Product and DateRange print as the order filter prints them.
QDebug operator<<(QDebug debug, PurchaseOrderStatusENUM value);
QDebug operator<<(QDebug debug, const Supplier &supplier);

struct PurchaseOrderSearchFilter : BaseFilter {
    ListFilterValue<QString> storeUids = {};
    ListFilterValue<PurchaseOrderStatusENUM> status = {};
    NullableFilterValue<Supplier> supplier = {};
    NullableFilterValue<Product> product = {};
    NullableFilterValue<DateRange> createdAt = {};
    NullableFilterValue<bool> hasConfirmedReceivements = {};

    QList<FilterEntry> filterValues() const override
    {
        return { storeUids, status, supplier, product, createdAt, hasConfirmedReceivements };
    }
    bool operator==(const PurchaseOrderSearchFilter &) const = default;

    // Exactly the named criteria are replaced; every show flag stays.
    struct Changes {
        std::optional<QList<QString>> storeUids = {};
        std::optional<QList<PurchaseOrderStatusENUM>> status = {};
        std::optional<Wrapped<Supplier>> supplier = {};
        std::optional<Wrapped<Product>> product = {};
        std::optional<Wrapped<DateRange>> createdAt = {};
        std::optional<Wrapped<bool>> hasConfirmedReceivements = {};
    };
    PurchaseOrderSearchFilter copyWith(Changes changes) const;

    // The backend's search body for one text; show flags play no part.
    PurchaseOrderTenantSearch toTenantPurchaseOrderSearch(const QString &query) const;

    // The store column is left out only when the list shows exactly one
    // store the user chose (a shown store entry with one store).
    bool wantsStoreColumn() const { return storeUids.activeCount() != 1; }

    // The presets, one per place of use; "this store" is the device's.
    static PurchaseOrderSearchFilter purchase();
    static PurchaseOrderSearchFilter receivement();
    static PurchaseOrderSearchFilter forProduct(const Product &product);
    static PurchaseOrderSearchFilter rma();
};
