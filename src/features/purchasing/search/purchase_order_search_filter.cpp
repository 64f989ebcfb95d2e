/*
 * Builds the preset filters of the purchase-order lists, copies them with changes and flattens
 * them into the backend's search body. A preset pairs each criterion's value with a show flag;
 * copying replaces values, and the search body takes the values alone. The device's store enters
 * at two moments: its uid when a preset is built, its organization when the search is made.
 */
#include "features/purchasing/search/purchase_order_search_filter.h"

#include "data/support/enums/enum_traits.h"
#include "features/shared/device_context.h"

namespace {

template <class T> ListFilterValue<T> list(QList<T> value, bool show)
{
    return { std::move(value), show };
}

// No value means the criterion sets no condition; the flag still decides whether the dialog offers
// it.
template <class T> NullableFilterValue<T> none(bool show)
{
    return { {}, show };
}

QList<QString> thisStore()
{
    return { shared_device::store().storeUid };
}

} // namespace

QDebug operator<<(QDebug debug, PurchaseOrderStatusENUM value)
{
    // Restores the caller's quoting and spacing settings on return, so they don't leak into the
    // rest of the log line.
    QDebugStateSaver saver(debug);
    debug.noquote() << enumName(value);
    return debug;
}

QDebug operator<<(QDebug debug, const Supplier &supplier)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "Supplier(" << supplier.supplierUid << ')';
    return debug;
}

PurchaseOrderSearchFilter PurchaseOrderSearchFilter::copyWith(Changes c) const
{
    // Starting from a full copy keeps whatever is not named: purchase() changed with status
    // [received] still has this store, and its status entry stays shown.
    PurchaseOrderSearchFilter next = *this;
    next.storeUids = storeUids.copyWith(std::move(c.storeUids));
    next.status = status.copyWith(std::move(c.status));
    next.supplier = supplier.copyWith(std::move(c.supplier));
    next.product = product.copyWith(std::move(c.product));
    next.createdAt = createdAt.copyWith(std::move(c.createdAt));
    next.hasConfirmedReceivements
        = hasConfirmedReceivements.copyWith(std::move(c.hasConfirmedReceivements));
    return next;
}

PurchaseOrderTenantSearch PurchaseOrderSearchFilter::toTenantPurchaseOrderSearch(
    const QString &query) const
{
    PurchaseOrderTenantSearch s;
    // The first value is the entry's content, the second the optional inside it; when that is
    // empty the field keeps its default.
    if (const auto &chosen = supplier.value.value)
        s.supplierUid = chosen->supplierUid;
    if (const auto &chosen = product.value.value)
        s.productUids = { chosen->productUid };
    if (const auto &range = createdAt.value.value) {
        s.fromDateTime = range->start;
        s.toDateTime = range->end;
    }
    s.query = query;
    s.storeUids = storeUids.value;
    // Taken from the device's store, not from the chosen stores, so a filter without stores is
    // still bound to this organization.
    s.organizationUids = { shared_device::store().organizationUid };
    s.orderStatuses = status.value;
    // Copied without a test, so a chosen false reaches the body instead of being dropped as unset.
    s.hasConfirmedReceivements = hasConfirmedReceivements.value.value;
    return s;
}

PurchaseOrderSearchFilter PurchaseOrderSearchFilter::purchase()
{
    PurchaseOrderSearchFilter f;
    f.storeUids = list(thisStore(), true);
    f.status = list(QList { PurchaseOrderStatusENUM::new_ }, true);
    f.supplier = none<Supplier>(true);
    f.product = none<Product>(true);
    f.createdAt = none<DateRange>(true);
    f.hasConfirmedReceivements = none<bool>(false);
    return f;
}

PurchaseOrderSearchFilter PurchaseOrderSearchFilter::receivement()
{
    // Store, supplier, product and date entries come from purchase(), so a change there alters
    // this preset too.
    PurchaseOrderSearchFilter f = purchase();
    f.status = list(QList { PurchaseOrderStatusENUM::sentToSupplier,
                        PurchaseOrderStatusENUM::partiallyReceived },
        true);
    f.hasConfirmedReceivements = none<bool>(true);
    return f;
}

PurchaseOrderSearchFilter PurchaseOrderSearchFilter::forProduct(const Product &product)
{
    PurchaseOrderSearchFilter f;
    // Hidden, so it doesn't count as a store the user chose: wantsStoreColumn() is true here, but
    // false for purchase(), which shows its one store.
    f.storeUids = list(thisStore(), false);
    f.status = list(
        QList { PurchaseOrderStatusENUM::inTransit, PurchaseOrderStatusENUM::partiallyReceived,
            PurchaseOrderStatusENUM::new_, PurchaseOrderStatusENUM::sentToSupplier },
        false);
    f.supplier = none<Supplier>(true);
    f.product = NullableFilterValue<Product>::of(product, false);
    f.createdAt = none<DateRange>(true);
    f.hasConfirmedReceivements = none<bool>(false);
    return f;
}

PurchaseOrderSearchFilter PurchaseOrderSearchFilter::rma()
{
    PurchaseOrderSearchFilter f;
    // Starts with no store selected but offers the choice; the store column goes once exactly one
    // is picked.
    f.storeUids = list(QList<QString> {}, true);
    f.status = list(QList { PurchaseOrderStatusENUM::partiallyReceived,
                        PurchaseOrderStatusENUM::received, PurchaseOrderStatusENUM::closed },
        false);
    f.supplier = none<Supplier>(true);
    f.product = none<Product>(true);
    f.createdAt = none<DateRange>(true);
    f.hasConfirmedReceivements = none<bool>(false);
    return f;
}
