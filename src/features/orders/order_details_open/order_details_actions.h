#pragma once
// The column of actions beside the order details: which buttons an order
// offers (by its settle state, type, delivery state, receipts and invoice
// settlements, the device's printers, the tenant's extensions and the
// dialog's view mode), and what each opens.
//
//   const OrderDetailsActionList list = orderDetailsActions(order, state, { .viewMode = false });
//   column->addWidget(orderDetailsActionColumn(dialog, order, state));
//
// The till (for Open and crediting), the invoice payment and the exchange
// note live in features that include this one: they are OrderLinks' slots.

#include "data/models/orders/order_model.h"
#include "data/models/settlements/settlement_model.h"
#include "features/orders/order_links.h"

#include <QCoroTask>
#include <QList>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

class AuthRepository;
class NotificationRepository;
class OrderDetailsOpenDialog;
class OrderPdfPrinter;
class ReasonsRepository;
class CountryRepository;
class ReceiptRepository;
class WarehouseRepository;
class SaleCubit;
struct OrderDetailsOpenState;
class QWidget;

enum class OrderDetailsAction {
    open,
    deliverOut,
    printOrDownload,
    pickupLabel,
    giftcard,
    sendSms,
    messageHistory,
    returnOrExchange,
    receipts,
    exchangeNote,
    payInvoice,
    registerPayment,
    showPayments,
};

struct OrderDetailsActionButton {
    OrderDetailsAction action = OrderDetailsAction::open;
    QString text = {};
    bool enabled = true;
    bool autofocus = false; // the first marked button that can take the focus gets it

    bool operator==(const OrderDetailsActionButton &) const = default;
};

struct OrderDetailsActionList {
    QList<OrderDetailsActionButton> buttons = {};
    // Under the "Invoice" heading; empty without a completed invoice settlement.
    QList<OrderDetailsActionButton> invoice = {};
    bool ehfSection = false;

    bool operator==(const OrderDetailsActionList &) const = default;
};

struct OrderDetailsActionContext {
    bool viewMode = false;
    bool openAtTill = false; // this order is the one open at the till
};

// Reads the device information (printers, extensions) of DeviceManager.
OrderDetailsActionList orderDetailsActions(
    const Order &order, const OrderDetailsOpenState &state, OrderDetailsActionContext context);

// The column for the dialog's loaded order; its buttons run the procedures
// below. Without a dialog (a preview) the buttons do nothing.
QWidget *orderDetailsActionColumn(
    OrderDetailsOpenDialog *dialog, const Order &order, const OrderDetailsOpenState &state);

// Return / Exchange: the till's open order is parked, confirmed or deleted
// first, then the credit dialog; the credit order made opens at the till in
// return mode without a second PIN. The credit dialog opens only once the
// till no longer holds that open order.
QCoro::Task<> onOpenOrderCreditProcedure(QPointer<OrderDetailsOpenDialog> dialog, Order order);

// The completed invoice settlements of the order (only those with a balance
// when onlyUnpaid): none gives nothing, one is taken as it is, two or more
// are offered in a choice dialog.
QCoro::Task<std::optional<Settlement>> selectInvoiceSettlement(
    QWidget *context, Order order, bool onlyUnpaid = false);
