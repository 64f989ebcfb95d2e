#pragma once
// The order searches other screens open: the generic dialog over a preset,
// and the till's settled, confirmed and parked orders and the orders sold
// but not delivered. Each gives the order the dialog was closed with;
// none of their row actions closes it with one.

#include "features/orders/search/order_search_view.h"

#include <QCoroTask>

#include <optional>

class GlobalDialog;
class SaleCubit;

struct OrderSearchDialogOptions {
    QString initialSearchText = {};
    std::optional<QString> sortBy = {};
    std::function<void(OrderSearchView *)> onFilterPressed = {};
    std::function<void(OrderSearchView *, const Order &)> onItemPressed = {};
    bool showReservationInfo = false;
    bool withProductStockInfo = false;
    int actionsBodySpacing = 20;
    int actionsHeaderSpacing = 20;
};

// The dialog not yet shown (for the screens step and tests).
GlobalDialog *buildOrderSearchDialog(QWidget *context, OrderRepositories repositories,
    QString title, OrderSearchFilter filter,
    std::function<QList<GlobalListItemAction>(OrderSearchView *, const Order &)> actionsBuilder,
    OrderSearchDialogOptions options = {});

QCoro::Task<std::optional<Order>> openOrderSearchDialog(QWidget *context,
    OrderRepositories repositories, QString title, OrderSearchFilter filter,
    std::function<QList<GlobalListItemAction>(OrderSearchView *, const Order &)> actionsBuilder,
    OrderSearchDialogOptions options = {});

// Pressing a row opens the order's details; the list refreshes when they changed it.
void openOrderDetailsFromList(OrderSearchView *view, const Order &order);

QCoro::Task<std::optional<Order>> onOpenOrderSearchSettled(
    QWidget *context, OrderRepositories repositories, QString initialSearchText = {});
// Open hands the order to the till (disabled for the order open there and
// for complete, canceled and open orders); View shows its details.
QCoro::Task<std::optional<Order>> onOpenOrderSearchConfirmed(
    QWidget *context, OrderRepositories repositories, SaleCubit *sale);
QCoro::Task<std::optional<Order>> onOpenOrderSearchParked(
    QWidget *context, OrderRepositories repositories, SaleCubit *sale);
QCoro::Task<std::optional<Order>> onOpenOrderSearchSoldNotDelivered(
    QWidget *context, OrderRepositories repositories);

// The Open and View actions of a confirmed or parked order's row.
QList<GlobalListItemAction> openAndViewActions(
    OrderSearchView *view, const Order &order, SaleCubit *sale);
