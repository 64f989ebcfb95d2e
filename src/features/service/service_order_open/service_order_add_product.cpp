/*
 * Puts a product on the open service order by way of the store's product search.
 * onAddServiceProduct() opens the search and gives each found product an add action; pressing it
 * starts addChosen() as a flow of its own, over the search. That flow asks for the warehouse, then
 * for a serial number where the product needs one, hands the unit to the cubit and closes the
 * picker. The picker and the cubit can go away while a dialog is open, so both are held in
 * QPointers and tested after each wait.
 */
#include "features/service/service_order_open/service_order_add_product.h"

#include "data/support/flows/start_flow.h"
#include "features/paging/global_list_item.h"
#include "features/products/search/filters/store_product_search_filter_dialog.h"
#include "features/products/search/product_search_dialogs.h"
#include "features/service/service_order_open/service_order_open_cubit.h"
#include "features/shared/serialnumbers/serialnumber_input_dialog.h"
#include "features/shared/warehouses/warehouse_dropdowns.h"
#include "l10n/localizations.h"

namespace {

// The arguments are taken by value: the action that starts this coroutine returns at its first
// suspension, and references would dangle.
QCoro::Task<> addChosen(QPointer<QWidget> picker, QPointer<ServiceOrderOpenCubit> cubit,
    ServiceProductRepositories repositories, StoreProduct product, Store store)
{
    // Dereferenced untested, as onAddServiceProduct() has already left when either is null.
    const WarehouseRepositories warehouses { *repositories.warehouses, *repositories.stock };
    const auto warehouse = co_await openSelectWarehouseForProductDialog(picker, warehouses,
        store.defaultWarehouseUid.isEmpty() ? std::nullopt
                                            : std::optional<QString>(store.defaultWarehouseUid),
        product.productUid, store.storeUid, t().addProduct());
    // No warehouse means the dialog was cancelled; the picker is left open.
    if (!picker || !cubit || !warehouse)
        co_return;
    std::optional<QString> serialNumber;
    if (product.serialNoRequired == SerialNoRequiredENUM::onReceive
        || product.serialNoRequired == SerialNoRequiredENUM::onSale) {
        const auto entered = co_await SerialnumberInputDialog::open(picker, warehouses,
            { .availabilityType = AvailabilityTypeENUM::deliver,
                .productName = product.name,
                .productUid = product.productUid,
                .warehouseUid = *warehouse });
        if (!picker || !cubit || !entered)
            co_return;
        serialNumber = entered->serialnumber;
    }
    // Not awaited, so the picker closes without waiting for the outcome.
    startFlow(cubit.data(),
        cubit->onSalesProductAdded(
            product.recommendedDizevaPrice, product.productUid, serialNumber, *warehouse));
    closeProductPicker(picker, product);
}

std::function<void(StoreProductSearchView *)> filterOpener(ServiceProductRepositories repositories)
{
    if (!repositories.suppliers)
        return {};
    return [repositories](StoreProductSearchView *view) {
        startFlow(view,
            StoreProductSearchFilterDialog::open(view, view->cubit(),
                { *repositories.products, *repositories.suppliers, *repositories.warehouses }));
    };
}

} // namespace

QCoro::Task<> onAddServiceProduct(QPointer<QWidget> context, ServiceOrderOpenCubit *cubit,
    ServiceProductRepositories repositories)
{
    const auto &store = cubit->state().store.data;
    if (!context || !store || !repositories.products || !repositories.warehouses
        || !repositories.stock)
        co_return;
    const QPointer<ServiceOrderOpenCubit> holder(cubit);
    // Copied before the wait, since store refers into the cubit's state, which can be replaced
    // while the search is open.
    const Store shop = *store;
    co_await openStoreProductSearchDialog(context, *repositories.products, t().addProduct(),
        StoreProductSearchFilter::service(shop.storeUid),
        [holder, repositories, shop](QWidget *picker, const StoreProduct &product) {
            const QPointer<QWidget> where(picker);
            return QList<GlobalListItemAction> { GlobalListItemAction::add(
                [where, holder, repositories, shop, product] {
                    if (where)
                        startFlow(
                            where.data(), addChosen(where, holder, repositories, product, shop));
                }) };
        },
        { .onFilterPressed = filterOpener(repositories) });
}
