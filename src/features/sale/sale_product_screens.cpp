/*
 * Holds the product screens the sale can open and wraps each in a coroutine that copies the
 * opener, checks it and the context, then awaits it. A missing opener or null context ends the
 * call at once with the empty answer of its type: nullopt, false or plain completion. The setter
 * replaces the whole set, so it has to be given all five openers together.
 */
#include "features/sale/sale_product_screens.h"

#include <QWidget>

namespace {

SaleProductScreens &installedProductScreens()
{
    static SaleProductScreens screens;
    return screens;
}

} // namespace

void setSaleProductScreens(SaleProductScreens screens)
{
    installedProductScreens() = std::move(screens);
}

// One empty member is enough for false: with four of the five set, the check still fails.
bool hasSaleProductScreens()
{
    const SaleProductScreens &s = installedProductScreens();
    return s.productSearch && s.variantSearch && s.productCard && s.packageSlots && s.productFilter;
}

// Each takes a copy of its opener: it may be replaced while its screen is open.

QCoro::Task<std::optional<ChosenStoreProduct>> openSaleProductSearch(
    QWidget *context, QString initialSearch)
{
    const auto opener = installedProductScreens().productSearch;
    if (!opener || !context)
        co_return std::nullopt;
    co_return co_await opener(context, std::move(initialSearch));
}

QCoro::Task<std::optional<ChosenStoreProduct>> openSaleVariantSearch(
    QWidget *context, StoreProduct parent, std::optional<StoreProductSearch> foundWith)
{
    const auto opener = installedProductScreens().variantSearch;
    if (!opener || !context)
        co_return std::nullopt;
    co_return co_await opener(context, std::move(parent), std::move(foundWith));
}

QCoro::Task<> openSaleProductCard(
    QWidget *context, QString productUid, std::optional<OrderItem> parentLine)
{
    const auto opener = installedProductScreens().productCard;
    if (!opener || !context)
        co_return;
    co_await opener(context, std::move(productUid), std::move(parentLine));
}

// False also covers a screen that could not be opened, so the caller cannot tell that from a
// seller who did not add the package.
QCoro::Task<bool> openSalePackageSlots(QWidget *context, StoreProduct package)
{
    const auto opener = installedProductScreens().packageSlots;
    if (!opener || !context)
        co_return false;
    co_return co_await opener(context, std::move(package));
}

// The search is passed on as a plain pointer whose lifetime is not tracked here; a null one ends
// the call like a missing opener.
QCoro::Task<> openSaleProductFilter(
    QWidget *context, StoreProductInfinitePaginationSearchCubit *search)
{
    const auto opener = installedProductScreens().productFilter;
    if (!opener || !context || !search)
        co_return;
    co_await opener(context, search);
}
