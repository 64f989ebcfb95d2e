#pragma once
// Crediting in the demo tenant: a line added with a CREDIT link to a line of
// another order links both lines (the credited line counts the quantity as
// credited), the tenant's return reasons, and the backend's half of the PIN
// gate: with the PIN asked for crediting, a credit line is refused (403)
// unless its user token was minted within the PIN window, that is by a
// sign-in just made with the user's code and PIN.

#include "standin_backend.h"

#include <QString>

#include <memory>

namespace standin {

class OrderBook;

// The order book of a running backend (null once it is gone).
std::shared_ptr<OrderBook> demoOrderBook(const Backend &backend);

struct OrderCreditSettings {
    bool pinRequiredForCredit = false;
    qint64 pinWindowSeconds = 30;
};
// The settings of a running backend, for the tests to change.
OrderCreditSettings &orderCreditSettings(const Backend &backend);

void registerOrderCreditDemo(Backend &backend);

// Sold orders to credit, made in the book on request (other tests count the
// book's orders). Lines of the Oslo order, in order: 3 cups, delivered
// ("creditable"); 1 coffee already credited ("finished"); a jug the backend
// does not let be credited ("unallowed"); a serial-numbered kettle,
// delivered, "SN-1001" ("serial"); a reserved cup ("reserved"). The Bergen
// order has one creditable line.
struct CreditDemoOrders {
    QString osloOrderUid;
    QString osloOrderNumber;
    QString bergenOrderUid;
    QString creditable, finished, unallowed, serial, reserved, bergenLine;
};
CreditDemoOrders seedCreditDemoOrders(Backend &backend);

} // namespace standin
