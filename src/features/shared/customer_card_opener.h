#pragma once
// The customer card for screens that sit beside the customer screens (the
// order details): a slot the shell fills at start-up, so those screens
// include none of the customer screens. Empty until installed: callers then
// show the customer as plain text.
//
//   if (const auto &open = customerCardOpener()) startFlow(this, open(this, uid));

#include <QCoroTask>
#include <QString>

#include <functional>

class QWidget;

// True when the card changed the customer.
using CustomerCardOpener = std::function<QCoro::Task<bool>(QWidget *context, QString customerUid)>;
void setCustomerCardOpener(CustomerCardOpener opener);
const CustomerCardOpener &customerCardOpener();
