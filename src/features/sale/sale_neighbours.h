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

#include "data/models/customers/customer_model.h"
#include "data/models/orders/order_address_model.h"
#include "data/models/orders/order_model.h"
#include "data/models/purchasing/purchase_order_model.h"
#include "features/shared/address/address_form_data.h"

#include <QCoroTask>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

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
    orderCustomer, // the order's customer, contact and addresses
    createOffer, // the last: allSaleNeighbours() runs up to it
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

// The customer dialogs the sale opens, which the customer screens install
// (empty until then). Each answers the customer chosen or saved, or none.
struct SaleCustomerDialogs {
    // The customer search ("Add customer"): the customer added from a row or
    // created there.
    std::function<QCoro::Task<std::optional<Customer>>(QWidget *context, QString initialSearch)>
        searchCustomer = {};
    // The customer form for a customer, or for a new one from an order's
    // address (neither: a new customer).
    std::function<QCoro::Task<std::optional<Customer>>(
        QWidget *context, std::optional<Customer> customer, std::optional<OrderAddress> address)>
        editCustomer = {};
    // Saves an address edited for the order into the customer at once.
    std::function<QCoro::Task<std::optional<Customer>>(
        QWidget *context, AddressFormData address, Customer customer)>
        updateCustomer = {};
    // The customer card; true when it changed the customer.
    std::function<QCoro::Task<bool>(QWidget *context, QString customerUid)> openCustomerCard = {};
    // The contact picker for a company: the chosen contact, or none when the
    // button named `dismissLabel` was chosen.
    std::function<QCoro::Task<std::optional<CustomerContact>>(
        QWidget *context, QString dismissLabel, Customer customer, bool sendTwoInvoiceActivation)>
        selectCustomerContact = {};
    // Signs a company's contact up for the Two invoice service: the contact
    // as activated, or none.
    std::function<QCoro::Task<std::optional<CustomerContact>>(
        QWidget *context, CustomerContact contact, Customer customer)>
        addTwoInvoiceToContact = {};
};
void setSaleCustomerDialogs(SaleCustomerDialogs dialogs);
const SaleCustomerDialogs &saleCustomerDialogs();

// The dialogs over a sold order that the sale opens (the return shortcut,
// the receipts list), which the order screens install (empty until then).
struct SaleOrderDialogs {
    // The return / exchange dialog: the credit order made, or none. It has
    // asked for the PIN where the tenant wants one, so the caller opens the
    // credit order in return mode without asking again.
    std::function<QCoro::Task<std::optional<Order>>(QWidget *context, Order order)> openCredit = {};
    // The delivery dialog for a delivery of the order (none: a new one),
    // opened from a line or from the order: the order as saved, or none.
    std::function<QCoro::Task<std::optional<Order>>(QWidget *context,
        std::optional<QString> deliveryUid, std::optional<QString> orderItemUid, Order order)>
        openDelivery = {};
    // The receipts of the order across the tenant's stores, each printed
    // again in its own store; completes when the list closes.
    std::function<QCoro::Task<>(QWidget *context, Order order)> openReceipts = {};
};
void setSaleOrderDialogs(SaleOrderDialogs dialogs);
const SaleOrderDialogs &saleOrderDialogs();

// The purchasing and payment screens the marked lines go to, which those
// screens install (empty until then).
struct SaleSelectedLinesDialogs {
    // The purchase orders to add lines to, of which only those open for
    // reservation can be chosen: the one chosen, or none.
    std::function<QCoro::Task<std::optional<PurchaseOrder>>(QWidget *context)> choosePurchaseOrder
        = {};
    // A new purchase order, made without lines: the one created, or none.
    std::function<QCoro::Task<std::optional<PurchaseOrder>>(QWidget *context)> createPurchaseOrder
        = {};
    // Pays only these lines of the open order; true when the payment
    // completed. onCustomerRequired runs when the payment wants a customer.
    std::function<QCoro::Task<bool>(
        QWidget *context, QList<OrderItem> items, std::function<void()> onCustomerRequired)>
        payLines = {};
};
// The purchasing and the payment screens each install their members over
// what is there: copy, set, install.
void setSaleSelectedLinesDialogs(SaleSelectedLinesDialogs dialogs);
const SaleSelectedLinesDialogs &saleSelectedLinesDialogs();
