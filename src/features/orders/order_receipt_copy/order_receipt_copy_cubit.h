#pragma once
// Copies of a sold order's documents: the receipt or the gift cards printed
// on a store printer (the backend chooses it), the order as an A4 PDF
// printed or saved, and the receipt or gift cards e-mailed, with the
// customer's address changed afterwards when the user wants it.
//
//   auto *copy = new OrderReceiptCopyCubit(order, repositories, customerEmail);
//   if (copy->state().showPrintReceiptButton()) ...
//
// Every request on the order goes to the order's own store, so an order of
// another store can be downloaded and e-mailed as well as printed. A saved
// PDF is reported only once the file was written.

#include "data/models/customers/customer_model.h"
#include "data/models/orders/order_model.h"
#include "data/models/sales/sales_enums.h"
#include "data/support/async/async_data.h"
#include "data/support/cubit/cubit.h"

#include <QCoroTask>

#include <optional>

class CustomerRepository;
class OrderPdfPrinter;
class OrderRepository;
class ReceiptRepository;

struct OrderReceiptCopyRepositories {
    OrderRepository &orders;
    ReceiptRepository &receipts;
    CustomerRepository &customers;
    // The platform's print dialog for the PDF; none: the PDF cannot be printed.
    OrderPdfPrinter *printer = nullptr;
};

struct OrderReceiptCopyState {
    Order order = {};
    QString email = {};
    std::optional<QString> customerEmail = {};
    bool updateCustomerAfterSend = false;
    AsyncState<> sendState = {};
    AsyncState<> printState = {};
    AsyncState<QString> downloadPdfState = {}; // the saved file's name
    AsyncState<> printAsPdfState = {};
    AsyncData<Customer> updateCustomerState = {};

    bool operator==(const OrderReceiptCopyState &) const = default;

    // Settled, no invoice settlement in any state, and a receipt printer.
    bool showPrintReceiptButton() const;
    bool showPrintGiftcardButton() const;
    bool showSendGiftcardButton() const;
    // The order has a customer and the address differs from the prefilled
    // one (compared trimmed, in lower case).
    bool shouldPromptUpdateCustomerEmail() const;

    // The order, the customer address and the edit flag stay; every
    // operation not given goes back to idle.
    struct Changes {
        std::optional<QString> email = {};
        std::optional<bool> updateCustomerAfterSend = {};
        std::optional<AsyncState<>> sendState = {};
        std::optional<AsyncState<>> printState = {};
        std::optional<AsyncState<QString>> downloadPdfState = {};
        std::optional<AsyncState<>> printAsPdfState = {};
        std::optional<AsyncData<Customer>> updateCustomerState = {};
    };
    OrderReceiptCopyState copyWith(Changes changes) const;
};

class OrderReceiptCopyCubit : public Cubit<OrderReceiptCopyState> {
    Q_OBJECT
public:
    // receiptUid: print that one receipt of the order instead of the whole order.
    OrderReceiptCopyCubit(Order order, OrderReceiptCopyRepositories repositories,
        std::optional<QString> customerEmail = std::nullopt,
        std::optional<QString> receiptUid = std::nullopt, QObject *parent = nullptr);

    QCoro::Task<> onPrintOrder(OrderPrintTypeENUM type);
    QCoro::Task<> onPrintOrderAsPdf();
    QCoro::Task<> onDownloadOrderAsPdf();
    // updateCustomerAfterSend absent: the flag keeps its value.
    QCoro::Task<> onSendReceipt(
        OrderEmailTypeENUM type, std::optional<bool> updateCustomerAfterSend);
    void onEmailChanged(const QString &text);
    QCoro::Task<> onUpdateCustomerEmail();

private:
    void emitChanges(OrderReceiptCopyState::Changes changes)
    {
        emitState(state().copyWith(std::move(changes)));
    }

    OrderReceiptCopyRepositories m_repositories;
    std::optional<QString> m_receiptUid;
};

// The prefilled address: the invoice address's for a receipt of an order
// with a completed invoice settlement (when not blank), else the customer
// address's.
std::optional<QString> initialCustomerEmailFromOrderAndType(
    const Order &order, OrderEmailTypeENUM type);
// "Send invoice", "Send receipt" or "Send gift cards".
QString sendReceiptDialogTitle(const Order &order, OrderEmailTypeENUM type);
// "Order " and the number, the name the PDF is printed and saved under.
QString orderPdfName(const Order &order);
