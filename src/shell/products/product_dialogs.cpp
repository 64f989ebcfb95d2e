/*
 * Connects the product dialogs to the process's repositories and hooks them into the links through
 * which the sale and the product card open them. installProductScreens stores lambdas and one
 * ShellTypeaheadDialogs; their calls run the coroutines here, which await a dialog and turn its
 * outcome into a value. A product pick travels through a shared note: the add action fills it and
 * closes the picker, then the waiting coroutine reads it. The sale's last pick also stays in a
 * static that the variant search consults. The repositories have to outlive the installed links.
 */
#include "shell/products/product_dialogs.h"
#include "features/products/product_links.h"

#include "data/repository/order_repository.h"
#include "data/repository/product_package_repository.h"
#include "data/repository/product_repository.h"
#include "data/repository/purchase_repository.h"
#include "data/repository/stock_repository.h"
#include "data/repository/supplier_repository.h"
#include "data/repository/warehouse_repository.h"
#include "data/support/flows/start_flow.h"
#include "features/products/product_info_dialog/product_info_dialog.h"
#include "features/products/product_package/product_package_slots.h"
#include "features/products/search/filters/store_product_search_filter_dialog.h"
#include "features/products/search/product_search_dialogs.h"
#include "features/products/search/store_product_search_cubit.h"
#include "features/sale/add_product/customer_scan.h"
#include "features/sale/add_product/sale_flow_repositories.h"
#include "features/sale/addon_actions.h"
#include "features/sale/sale_cubit/sale_cubit.h"
#include "features/sale/sale_links.h"
#include "features/shared/device_context.h"
#include "l10n/localizations.h"
#include "shell/app_repositories.h"
#include "shell/app_session.h"
#include "shell/customers/customer_dialogs.h"
#include "shell/menu/app_menu_items.h"

#include <memory>

ProductRepositories productRepositories(AppRepositories &r)
{
    // Matched by position, so the order here has to follow that of ProductRepositories.
    return { r.productRepository(), r.productPackageRepository(), r.stockRepository(),
        r.orderRepository(), r.purchaseRepository(), r.warehouseRepository() };
}

namespace {

// The callback keeps the raw repositories pointer, which therefore has to stay valid for as long
// as the search view can call it.
StoreProductSearchDialogOptions filterable(AppRepositories *repositories)
{
    StoreProductSearchDialogOptions options;
    options.onFilterPressed = [repositories](StoreProductSearchView *view) {
        // The handler is a plain callback that cannot await, so the dialog's task is handed to
        // startFlow, tied to the view.
        startFlow(view,
            StoreProductSearchFilterDialog::open(view, view->cubit(),
                { repositories->productRepository(), repositories->supplierRepository(),
                    repositories->warehouseRepository() }));
    };
    return options;
}

// The add action closes the picker with the product and notes the search
// it was found with.
struct NotedSearch {
    // Both stay empty when the product was picked outside a StoreProductSearchView. The typed text
    // goes into search only; filter keeps the choices as they were set.
    std::optional<StoreProductSearch> search;
    std::optional<StoreProductSearchFilter> filter;
};

// The note is shared between the row action and the coroutine that opened the picker; capturing
// the pointer by value keeps it alive for both.
StoreProductSearchView::ItemActionsBuilder addAction(std::shared_ptr<NotedSearch> noted)
{
    return [noted](QWidget *context, const StoreProduct &product) {
        return QList<GlobalListItemAction> { GlobalListItemAction::add([context, product, noted] {
            // With another kind of context the picker still closes with the product, and the note
            // stays empty.
            if (auto *view = qobject_cast<StoreProductSearchView *>(context)) {
                const auto &s = view->cubit()->state();
                noted->search = s.filter.toStoreProductSearch(s.searchText);
                noted->filter = s.filter;
            }
            // Comes after the note is filled, because the opener reads the note once the pick
            // completes.
            closeProductPicker(context, product);
        }) };
    };
}

} // namespace

// The filter of the last product picked in the sale's search, for the
// variant search that may follow: the variants keep the choices made there.
// The chosen product carries only the request made from it.
static NotedSearch &lastSalePick()
{
    // One note for the whole process, empty until the first pick, so a variant search before that
    // starts from the fresh sale filter.
    static NotedSearch noted;
    return noted;
}

// Awaits the picker and pairs the product with the request it was found by. The text is taken by
// value because the coroutine is suspended while the dialog is open and a reference could dangle.
QCoro::Task<std::optional<ChosenStoreProduct>> openSaleStoreProductSearchDialog(
    AppRepositories *repositories, QWidget *context, QString initialSearch)
{
    auto noted = std::make_shared<NotedSearch>();
    auto options = filterable(repositories);
    options.initialSearchText = initialSearch;
    auto pick = openStoreProductSearchDialog(context, repositories->productRepository(),
        t().products(), StoreProductSearchFilter::sale(), addAction(noted), options);
    std::optional<StoreProduct> picked = co_await std::move(pick);
    if (!picked)
        co_return std::nullopt;
    // Reached only after a pick: a cancelled search leaves the earlier note in place.
    lastSalePick() = *noted;
    co_return ChosenStoreProduct { *picked, noted->search };
}

QCoro::Task<std::optional<ChosenStoreProduct>> openSaleVariantSearchDialog(
    AppRepositories *repositories, QWidget *context, StoreProduct parent,
    std::optional<StoreProductSearch> foundWith)
{
    const NotedSearch last = lastSalePick();
    // The request that came with the parent tells whether the note belongs to it. If the parent
    // was found with request A and the note still holds A, A's filter is reused; if a later pick
    // has replaced it with B, the requests differ and the plain sale filter applies. A parent
    // without a request gets the plain filter too.
    const StoreProductSearchFilter base = foundWith && last.filter && last.search == foundWith
        ? *last.filter
        : StoreProductSearchFilter::sale();
    // This note goes back with the variant but not into lastSalePick(), so searching the same
    // parent's variants again still finds the parent's filter.
    auto noted = std::make_shared<NotedSearch>();
    auto options = filterable(repositories);
    options.visibleProductVariantPropertyUids = parent.requiredVariantPropertyUids;
    auto variants = openStoreProductSearchDialog(context, repositories->productRepository(),
        t().selectVariant(),
        StoreProductSearchFilter::variants(
            base, parent.variantProductUids, shared_device::store().storeUid),
        addAction(noted), options);
    const std::optional<StoreProduct> picked = co_await std::move(variants);
    if (!picked)
        co_return std::nullopt;
    co_return ChosenStoreProduct { *picked, noted->search };
}

// Keeps a reference to the repositories, which have to outlive this object.
ShellTypeaheadDialogs::ShellTypeaheadDialogs(
    AppRepositories &repositories, AppSessionHandle session)
    : m_repositories(repositories)
    , m_session(std::move(session))
{
}

QCoro::Task<bool> ShellTypeaheadDialogs::onHandleCustomerScan(QWidget *context, QString text)
{
    AppSession *session = m_session.get();
    // The leading :: selects the free function; without it the name would resolve to this member.
    // With no session a null sale is passed on.
    co_return co_await ::onHandleCustomerScan(
        context, session ? session->sale : nullptr, std::move(text));
}

QCoro::Task<std::optional<ChosenStoreProduct>> ShellTypeaheadDialogs::openStoreProductSearchDialog(
    QWidget *context, QString initialSearch)
{
    // Takes the same path as the sale's own search, so a pick made here also becomes the last sale
    // pick.
    auto pick
        = openSaleStoreProductSearchDialog(&m_repositories, context, std::move(initialSearch));
    co_return co_await std::move(pick);
}

QCoro::Task<std::optional<Customer>> ShellTypeaheadDialogs::onOpenSelectCustomerDialog(
    QWidget *context, QString initialSearch)
{
    co_return co_await ShellCustomerTypeahead::onOpenSelectCustomerDialog(
        context, std::move(initialSearch));
}

namespace {

// The card opens in sale context even when line is empty; there is then just no parent line for
// it.
QCoro::Task<> openSaleCard(AppRepositories *repositories, QWidget *context, QString productUid,
    std::optional<OrderItem> line)
{
    co_await ProductInfoDialog::open(context, std::move(productUid),
        productRepositories(*repositories),
        { .inSaleContext = true, .parentOrderItem = std::move(line) });
}

QCoro::Task<bool> openSalePackage(
    AppRepositories *repositories, QWidget *context, StoreProduct product)
{
    const std::optional<bool> added = co_await ProductPackageSlotsDialog::open(
        context, std::move(product), productRepositories(*repositories));
    // A dialog closed without an answer counts as nothing added.
    co_return added.value_or(false);
}

// Opens the same dialog as the callback in filterable(), but awaits it, so the caller resumes once
// the filter dialog is done.
QCoro::Task<> openSaleFilter(AppRepositories *repositories, QWidget *context,
    StoreProductInfinitePaginationSearchCubit *search)
{
    co_await StoreProductSearchFilterDialog::open(context, search,
        { repositories->productRepository(), repositories->supplierRepository(),
            repositories->warehouseRepository() });
}

QCoro::Task<> addFromCard(AppSession *session, QWidget *context, ProductLinkTypeENUM linkType,
    std::optional<OrderItem> parentLine, QString productUid)
{
    co_await onAddProductAddonFromInfo(context, session ? session->sale : nullptr, linkType,
        std::move(parentLine), std::move(productUid));
}

} // namespace

// Run this before anything uses the links. The lambdas hold a raw pointer to the repositories and
// a copy of the session handle.
void installProductScreens(AppRepositories &repositories, const AppSessionHandle &session)
{
    TypeaheadDialogs::setInstance(std::make_unique<ShellTypeaheadDialogs>(repositories, session));
    AppRepositories *r = &repositories;
    // Builds the set of pointers anew on each call; nothing is cached here.
    screenLinks<SaleLinks>().flowRepositories = [r]() -> SaleFlowRepositories {
        return { &r->productRepository(), &r->stockRepository(), &r->warehouseRepository(),
            &r->customerRepository(), &r->countryRepository(), &r->orderRepository(),
            &r->giftcardRepository() };
    };
    // Assigns the whole products table at once, so a member left out here falls back to its
    // default instead of keeping an earlier value. Designated initialisers also have to follow the
    // order of declaration.
    screenLinks<SaleLinks>().products = {
        .productSearch =
            [r](QWidget *context, QString text) {
                return openSaleStoreProductSearchDialog(r, context, std::move(text));
            },
        .variantSearch =
            [r](QWidget *context, StoreProduct parent,
                std::optional<StoreProductSearch> foundWith) {
                return openSaleVariantSearchDialog(
                    r, context, std::move(parent), std::move(foundWith));
            },
        .productCard =
            [r](QWidget *context, QString uid, std::optional<OrderItem> line) {
                return openSaleCard(r, context, std::move(uid), std::move(line));
            },
        .packageSlots
        = [r](QWidget *context,
              StoreProduct product) { return openSalePackage(r, context, std::move(product)); },
        .productFilter =
            [r](QWidget *context, StoreProductInfinitePaginationSearchCubit *search) {
                return openSaleFilter(r, context, search);
            },
    };
    // The purchase-order and reservation tabs are installed with the
    // purchasing and order screens.
    screenLinks<ProductLinks>().addAddon
        = [session](QWidget *context, ProductLinkTypeENUM linkType,
              std::optional<OrderItem> parentLine, QString productUid) {
              // The handle is asked at the time of the call, not at installation, so an add-on
              // goes to the sale of the session present at that moment.
              return addFromCard(
                  session.get(), context, linkType, std::move(parentLine), std::move(productUid));
          };
}
