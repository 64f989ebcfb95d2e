#pragma once
// The order screens as the rest of the client reaches them, over the
// process's repositories: the till's order searches in the sale's
// neighbour table, and the sold-not-delivered page of the main menu.

#include "data/models/orders/handling_model.h"
#include "features/orders/order_repositories.h"
#include "shell/menu/app_menu_items.h"

#include <QCoroTask>

class AppRepositories;
class AppSessionHandle;
struct AppSession;

OrderRepositories orderRepositories(AppRepositories &repositories);

// The parked, confirmed and settled searches as the sale's neighbours, the
// order handling dialog behind the handling lists, and the purchase order
// dialog behind the customer orders.
void installOrderScreens(const AppSessionHandle &session);

struct Handling;
class QWidget;
// The orders waiting for one handling in this store; completes when the
// search closes. Nothing opens without a signed-in session.
QCoro::Task<> openHandlingOrderSearch(AppSession *session, QWidget *context, Handling handling);

namespace MenuEntryActions {
AppPageBuilder soldNotDeliveredPage();
// The orders of one handling type; a row opens the order's handling.
AppMenuAction openOrderHandlingList(Handling handling);
AppMenuAction openCustomerOrders();
} // namespace MenuEntryActions
