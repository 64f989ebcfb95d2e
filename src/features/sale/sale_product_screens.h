#pragma once
// The product screens the sale opens, beside its other neighbours (see
// sale_neighbours.h): each passes what that screen needs and hands back its
// answer, which the plain neighbour openers cannot. The shell fills them at
// start-up; one that is missing answers no result at once, so a flow stops
// where it would have asked.
//
//   const auto chosen = co_await openSaleProductSearch(this, typed);
//   co_await openSaleProductCard(this, line.productUid, line);
//   if (!co_await openSalePackageSlots(this, product)) co_return;

#include "data/models/orders/order_item_model.h"
#include "ui/typeahead/typeahead_dialogs.h"

#include <QCoroTask>

#include <functional>
#include <optional>

class QWidget;
class StoreProductInfinitePaginationSearchCubit;

struct SaleProductScreens {
    // The sale filter; a configurable product comes back as it is, its
    // variant is the add-product flow's to ask for.
    std::function<QCoro::Task<std::optional<ChosenStoreProduct>>(
        QWidget *context, QString initialSearch)>
        productSearch;
    // The variants of a configurable product in this store, searched with
    // the other settings of the search it was found with (none: a fresh one).
    std::function<QCoro::Task<std::optional<ChosenStoreProduct>>(
        QWidget *context, StoreProduct parent, std::optional<StoreProductSearch> foundWith)>
        variantSearch;
    // The card in sale context; its add-ons go on as add-ons of parentLine.
    std::function<QCoro::Task<>(
        QWidget *context, QString productUid, std::optional<OrderItem> parentLine)>
        productCard;
    // A package's contents; true only when the seller chose Add.
    std::function<QCoro::Task<bool>(QWidget *context, StoreProduct package)> packageSlots;
    // The filter of a running store product search (the touch product grid).
    std::function<QCoro::Task<>(
        QWidget *context, StoreProductInfinitePaginationSearchCubit *search)>
        productFilter;
};

void setSaleProductScreens(SaleProductScreens screens);
// Every member installed: for the start-up check.
bool hasSaleProductScreens();

QCoro::Task<std::optional<ChosenStoreProduct>> openSaleProductSearch(
    QWidget *context, QString initialSearch);
QCoro::Task<std::optional<ChosenStoreProduct>> openSaleVariantSearch(
    QWidget *context, StoreProduct parent, std::optional<StoreProductSearch> foundWith);
QCoro::Task<> openSaleProductCard(
    QWidget *context, QString productUid, std::optional<OrderItem> parentLine);
QCoro::Task<bool> openSalePackageSlots(QWidget *context, StoreProduct package);
QCoro::Task<> openSaleProductFilter(
    QWidget *context, StoreProductInfinitePaginationSearchCubit *search);
