#pragma once
// Where the main menu's search hands over a phone number or customer
// number typed into it: the customer search dialog, which the customers
// screens install. Until one is installed the hand-over opens nothing.
//
//   setCustomerSearchOpener([](QWidget *context, QString title, QString text) -> QCoro::Task<> {
//       co_await CustomerSearchDialog::open(context, title, text);
//   });

#include <QCoroTask>
#include <QString>

#include <functional>

class QWidget;

using CustomerSearchOpener
    = std::function<QCoro::Task<>(QWidget *context, QString title, QString initialSearch)>;

// An empty opener takes the installed one away.
void setCustomerSearchOpener(CustomerSearchOpener opener);
bool hasCustomerSearchOpener();
// Completes when the customer search has closed (at once without one).
QCoro::Task<> openCustomerSearchDialog(QWidget *context, QString title, QString initialSearch);
