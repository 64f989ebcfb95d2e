#pragma once
// What the payment reaches of other domains' screens, as slots of the
// registry (see features/shared/screen_links.h): the questions asked
// before a payment, and the copies of an order's documents offered after
// one.
//
//   const auto ask = screenLinks<PaymentLinks>().entryChecks.customerConsent;

#include "data/models/orders/order_item_model.h"
#include "data/models/orders/order_model.h"
#include "features/shared/screen_links.h"

#include <QCoroTask>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

struct PaymentDialogRepositories;
struct PaymentInputRepositories;
class QWidget;

struct PaymentLinks {
    // The questions of other domains asked before a payment. Where a
    // question is due and its slot is empty, the payment stops: money is
    // never taken past a check that could not be made.
    struct EntryChecks {
        // The customer information the lines need is missing; true when the
        // cashier chose to add a customer.
        std::function<QCoro::Task<bool>(QWidget *context, QList<OrderItem> items, bool prePayment)>
            customerRequirementsMissing = {};
        // Lines from the central warehouse on an order without a customer;
        // true when a customer was added.
        std::function<QCoro::Task<bool>(QWidget *context)> customerForCentralWarehouse = {};
        // True when the customer gave the recurring-payment consent.
        std::function<QCoro::Task<bool>(QWidget *context, Order order)> customerConsent = {};
        // The order an offer became, or none when the cashier declined.
        std::function<QCoro::Task<std::optional<Order>>(QWidget *context, Order offer)>
            changeOfferToOrder = {};
    } entryChecks = {};

    // The copies of an order's documents offered after a payment. Each
    // empty slot falls back to the payment's own: the receipt on the
    // device's receipt printer (for a payment of selected lines, the
    // receipt the settlement was made on), e-mailed to an address the
    // cashier confirms; the order follow-up screens fill them with their
    // copy views. The order as an A4 document is always the payment's own,
    // through the dialog's PDF printer.
    struct ReceiptCopies {
        std::function<QCoro::Task<>(QWidget *context, PaymentDialogRepositories repositories,
            Order order, std::optional<QString> receiptUid)>
            printReceipt = {};
        std::function<QCoro::Task<>(
            QWidget *context, PaymentDialogRepositories repositories, Order order)>
            sendReceipt = {};
        // The order's delivered gift cards, printed on the store's label
        // printer or e-mailed to an address the cashier confirms.
        std::function<QCoro::Task<>(
            QWidget *context, PaymentDialogRepositories repositories, Order order)>
            printGiftcards = {};
        std::function<QCoro::Task<>(
            QWidget *context, PaymentDialogRepositories repositories, Order order)>
            sendGiftcards = {};
    } receiptCopies = {};
    // The lookups of every payment dialog's input steps (gift cards,
    // currencies): the session's, or a test's own.
    std::function<PaymentInputRepositories()> inputRepositories = {};

    void forEachSlot(const ScreenSlotVisitor &visit) const;
};
