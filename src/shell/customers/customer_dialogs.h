#pragma once
// The customer screens as the rest of the client reaches them: the main
// menu's hand-over of a phone number, the customer type-ahead, the
// customers page of the main menu and the sale's customer dialogs, over the
// process's repositories and the signed-in session. Installed at start-up.

#include "features/customers/customer_screens.h"
#include "shell/menu/app_menu_items.h"

class AppRepositories;
class AppSessionHandle;

// What the customer screens work with now: the repositories, the sale and
// the signed-in user of the session (when there is one).
CustomerScreens customerScreens(AppRepositories &repositories, const AppSessionHandle &session);

// The customer domain's installer of the registry: the customer card, the
// sale's customer dialogs, and the main menu's customer search.
void installCustomerScreens(AppRepositories &repositories, const AppSessionHandle &session);
void removeCustomerScreens();

// The customer part of the type-ahead fields' dialogs: "Add customer".
struct ShellCustomerTypeahead {
    static QCoro::Task<std::optional<Customer>> onOpenSelectCustomerDialog(
        QWidget *context, QString initialSearch);
};

// The Customers entry of the main menu: the customers page in the page frame.
AppPageBuilder customersPageBuilder();
// The main menu's customer groups page.
AppPageBuilder customerGroupsPageBuilder();
