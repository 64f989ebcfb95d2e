#pragma once
// The order searches other screens open: the generic dialog over a preset,
// the till's settled, confirmed and parked orders, the orders sold but not
// delivered and the orders of one handling. Each gives the order the dialog
// was closed with; none of their row actions closes it with one.

#include "data/models/orders/handling_model.h"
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
    std::function<QWidget *(OrderSearchView *, const Order &)> itemBodyBuilder = {};
    std::function<int(const Order &)> itemKind = {};
    std::function<ListBodyColumns *()> listHeaderColumns = {};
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
// The filter button of a list that offers every order state.
void openOrderFilterFromList(OrderSearchView *view);

// The till's three searches, one row of a table each.
enum class TillOrderSearch { settled, confirmed, parked };
// The dialog of one of them, not yet shown; `sale` is the till (may be null).
GlobalDialog *buildTillOrderSearchDialog(QWidget *context, OrderRepositories repositories,
    TillOrderSearch which, SaleCubit *sale, QString initialSearchText = {});

QCoro::Task<std::optional<Order>> onOpenOrderSearchSettled(
    QWidget *context, OrderRepositories repositories, QString initialSearchText = {});
// Open hands the order to the till (disabled for the order open there and
// for complete and canceled orders; an order open at another till asks
// first); View shows its details.
QCoro::Task<std::optional<Order>> onOpenOrderSearchConfirmed(
    QWidget *context, OrderRepositories repositories, SaleCubit *sale);
QCoro::Task<std::optional<Order>> onOpenOrderSearchParked(
    QWidget *context, OrderRepositories repositories, SaleCubit *sale);
QCoro::Task<std::optional<Order>> onOpenOrderSearchSoldNotDelivered(
    QWidget *context, OrderRepositories repositories);

// The orders of one handling type in this device's store. A row opens the
// handling dialog through OrderLinks' openHandling, and the list refreshes
// when it has closed; while that is empty the rows offer View only.
GlobalDialog *buildOrderSearchWithHandlingDialog(
    QWidget *context, OrderRepositories repositories, Handling handling);
QCoro::Task<std::optional<Order>> onOpenOrderSearchWithHandling(
    QWidget *context, OrderRepositories repositories, Handling handling);

// The Open and View actions of a confirmed or parked order's row.
QList<GlobalListItemAction> openAndViewActions(
    OrderSearchView *view, const Order &order, SaleCubit *sale);
