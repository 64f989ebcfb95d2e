#pragma once
// The screens of other domains that the sale opens (order searches, the
// return and more dialogs, the till status, the payment, ...), reached
// through one table the shell fills at start-up, so the sale includes none
// of them and none of them closes a cycle back to the sale. Until a domain
// has its screen, the shell installs the not-in-this-version notice under
// that entry, which answers false: every flow then stops where the
// neighbour is missing.
//
//   setSaleNeighbour(SaleNeighbour::orderSearchParked,
//       [](QWidget *context) -> QCoro::Task<bool> { co_return co_await ...; });
//   const bool paid = co_await openSaleNeighbour(SaleNeighbour::payment, this);

#include <QCoroTask>
#include <QList>
#include <QString>

#include <functional>

class QWidget;

enum class SaleNeighbour {
    salePage, // makes the sale the active page and closes what is open above it
    orderSearchParked,
    orderSearchConfirmed,
    orderSearchSettled,
    returnExchange,
    more,
    till,
    payment, // the payment of the open order
    prePayment,
    discount,
    offerValidUntil,
    orderHandling,
    sendToEmail,
    deliveries,
    productAddons,
    createOffer,
    parkUntil, // parking with a chosen valid-until date
};

// Every entry, in the order above: for the start-up check that each is
// installed.
QList<SaleNeighbour> allSaleNeighbours();
// The entry's name as the user reads it, for its notice.
QString saleNeighbourTitle(SaleNeighbour neighbour);

// Opens the neighbour over the context's window; true when it ended with a
// result (a payment completed, an order opened, ...).
using SaleNeighbourOpener = std::function<QCoro::Task<bool>(QWidget *context)>;

// An empty opener takes the installed one away.
void setSaleNeighbour(SaleNeighbour neighbour, SaleNeighbourOpener opener);
bool hasSaleNeighbour(SaleNeighbour neighbour);
// False at once when none is installed.
QCoro::Task<bool> openSaleNeighbour(SaleNeighbour neighbour, QWidget *context);
