#pragma once
// The filter of the service order list: creation dates, assignee, states,
// service types, the stores the orders were created from and priorities.
// Every change searches the list at once while the dialog stays open;
// "View (n)" only closes it, n being the total of the latest completed
// search; "Reset" goes back to the jobs not yet done.

#include <QCoroTask>

class GlobalFilterDialog;
class ServiceOrdersCubit;
class QWidget;
struct ServiceScreens;

class ServiceOrdersFilterDialog {
public:
    // The dialog over the page's search, not yet shown.
    static GlobalFilterDialog *build(
        QWidget *context, ServiceOrdersCubit *cubit, const ServiceScreens &screens);
    static QCoro::Task<> open(
        QWidget *context, ServiceOrdersCubit *cubit, const ServiceScreens &screens);
};
