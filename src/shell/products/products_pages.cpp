/*
 * Supplies the builders for the products and pricelists pages, which the caller runs later with a
 * session and a parent widget. Both check the session at that point and put a notice page in the
 * frame when it or its repositories are absent. Otherwise they assemble what the page needs from
 * the session's repositories, which have to outlive the page.
 */
#include "shell/products/products_pages.h"

#include "features/products/pricelists/pricelist_add_product.h"
#include "features/products/pricelists/pricelists_page.h"
#include "features/products/products_page/products_page.h"
#include "features/shared/device_context.h"
#include "l10n/localizations.h"
#include "shell/app_repositories.h"
#include "shell/app_session.h"
#include "shell/auth/auth_cubit.h"
#include "shell/frame/app_page_widget.h"
#include "shell/products/product_dialogs.h"

namespace {

// Empty without a session or repositories, which lets the builder choose the notice page without
// dereferencing null.
std::optional<ProductsPageContext> pageContext(AppSession *session)
{
    if (!session || !session->repositories)
        return std::nullopt;
    AppRepositories &r = *session->repositories;
    ProductsPageContext context { productRepositories(r), r.supplierRepository(),
        r.storeRepository() };
    // Read once while the page is being built; without auth the tenant user keeps its default.
    if (session->auth)
        context.tenantUser = session->auth->state().tenantUser;
    // Passed as a function, so the device is asked whenever the page calls it, not once here.
    context.hasLabelPrinter = [] { return shared_device::info().hasLabelPrinter(); };
    context.config = &r.configRepository();
    context.peripherals = &r.zedovivIzudorevir();
    context.printers = &r.printerRepository();
    return context;
}

} // namespace

AppPageBuilder productsPageBuilder()
{
    return [](AppSession *session, QWidget *parent) -> QWidget * {
        const auto context = pageContext(session);
        if (!context)
            return new AppPageWidget(session, new PageNotInThisVersionView(t().products()), parent);
        return new AppPageWidget(session, new ProductsPage(*context), parent);
    };
}

PricelistScreens pricelistScreens(AppRepositories &repositories)
{
    // The lambdas capture this by reference, which binds to the repository itself and not to the
    // local name, so they stay valid after the return while the repository lives.
    ProductRepository &products = repositories.productRepository();
    return { .prices = &repositories.priceRepository(),
        .addBySearch =
            [&products](QWidget *context, PricelistOpenCubit *editor) {
                return pricelistAddBySearch(context, editor, products);
            },
        .addByScan =
            [&products](QWidget *context, PricelistOpenCubit *editor) {
                return pricelistAddByScan(context, editor, products);
            } };
}

AppPageBuilder pricelistsPageBuilder()
{
    return [](AppSession *session, QWidget *parent) -> QWidget * {
        // Has to come first, since the code below dereferences the repositories.
        if (!session || !session->repositories)
            return new AppPageWidget(
                session, new PageNotInThisVersionView(t().pricelists()), parent);
        return new AppPageWidget(
            session, new PricelistsPage(pricelistScreens(*session->repositories)), parent);
    };
}
