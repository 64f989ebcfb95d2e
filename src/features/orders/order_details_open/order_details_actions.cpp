/*
 * Works out which action buttons an order offers, builds them as a column of widgets, and runs the
 * flow behind each press. The list comes from plain state and device information, so it can be
 * made without any widget; a press goes through one dispatcher to a small coroutine for its
 * action. The coroutines hold the dialog and the till in QPointer and test them again after a
 * wait, because either may be destroyed while another dialog is open. Repositories and the till
 * are reached through the OrderLinks slots, and a flow whose slot is unset ends quietly. Flows
 * that change the order hand the result to the dialog's state holder.
 */
#include "features/orders/order_details_open/order_details_actions.h"
#include "features/orders/order_links.h"

#include "data/repository/handle_exception.h"
#include "data/support/flows/start_flow.h"
#include "features/orders/order_credit/order_credit_dialog.h"
#include "features/orders/order_deliver/order_deliver_dialog.h"
#include "features/orders/order_details_open/ehf_invoice_section/ehf_invoice_section.h"
#include "features/orders/order_details_open/invoice_payments/invoice_payments_dialogs.h"
#include "features/orders/order_details_open/order_details_open_dialog.h"
#include "features/orders/order_open_already_open/order_open_already_open_dialog.h"
#include "features/orders/order_pickup_label/order_pickup_label_dialog.h"
#include "features/orders/order_receipt_copy/order_receipt_copy_dialog.h"
#include "features/orders/order_receipt_copy/order_receipts/order_receipts_dialog.h"
#include "features/sale/sale_actions.h"
#include "features/sale/sale_cubit/sale_cubit.h"
#include "features/shared/device_context.h"
#include "features/shared/exchange_note/exchange_note_print_dialog.h"
#include "features/shared/notifications/create_sms_notification_dialog.h"
#include "features/shared/notifications/notification_search.h"
#include "l10n/localizations.h"
#include "ui/banner/global_banner.h"
#include "ui/dialogs/global_confirm_dialog.h"
#include "ui/theme/app_theme.h"
#include "ui/widgets/global_button.h"

#include <QLabel>
#include <QVBoxLayout>

#include <memory>

namespace {

// An unset slot gives a default-made struct, so callers test the pointer they need before they
// dereference it.
OrderFollowUpRepositories followUp()
{
    const auto &read = screenLinks<OrderLinks>().repositories;
    return read ? read() : OrderFollowUpRepositories {};
}

// The count goes in brackets after the translated word, so a count of 3 ends the text with " (3)".
QString receiptsText(qsizetype count)
{
    return t().receipts() + QStringLiteral(" (") + QString::number(count) + QStringLiteral(")");
}

} // namespace

// Asks the state about the invoice and the gift card, and those questions read the loaded order
// data without a check. For a settled order the state must therefore already hold its data.
OrderDetailsActionList orderDetailsActions(
    const Order &order, const OrderDetailsOpenState &state, OrderDetailsActionContext context)
{
    using A = OrderDetailsAction;
    const DeviceInfo device = shared_device::info();
    const bool isOrderType = order.type == OrderTypeENUM::order;
    const bool deliveryComplete = order.deliveryState == OrderDeliveryStateENUM::complete;
    // Governs only whether the button can be pressed. An order of the right type still shows the
    // pickup label button, greyed out, when everything is delivered or the device has no label
    // printer.
    const bool pickupEnabled = !order.hasNoUndeliveredItems() && device.hasLabelPrinter();
    OrderDetailsActionList list;
    auto &b = list.buttons;
    // An order not fully settled gets its own shorter list and returns early, so it has no gift
    // card, return, exchange note or invoice buttons and no EHF section.
    if (order.settleState != OrderSettleStateENUM::complete) {
        b << OrderDetailsActionButton { A::open, t().openAsVerb(),
            !context.openAtTill && order.orderState != OrderOrderStateENUM::canceled
                && !context.viewMode,
            true };
        // Here delivery is offered only when there are items ready to go out, while a settled
        // order offers it until its delivery state is complete.
        if (order.hasItemsReadyToBeDeliveredOut())
            b << OrderDetailsActionButton { A::deliverOut, t().extradition() };
        // Also marked for the focus when delivery is complete, but the open button stands first
        // and wins while it is enabled. With the order already open at the till that button is
        // disabled, and the focus falls to this one.
        b << OrderDetailsActionButton { A::printOrDownload, t().printOrDownload(), true,
            deliveryComplete };
        if (isOrderType)
            b << OrderDetailsActionButton { A::pickupLabel, t().pickupLabel(), pickupEnabled };
        if (device.tenantHasSMSExtension())
            b << OrderDetailsActionButton { A::sendSms, t().sendSms() };
        b << OrderDetailsActionButton { A::messageHistory, t().messageHistory() };
        const qsizetype receipts = order.uniqueReceiptUids().size();
        // Without receipts the button is left out here; the settled list keeps it and shows a
        // count of 0.
        if (receipts > 0)
            b << OrderDetailsActionButton { A::receipts, receiptsText(receipts) };
        return list;
    }
    // Exactly one of this button and the next is marked for the focus: delivery while something is
    // left to deliver, printing once it is complete.
    if (!deliveryComplete)
        b << OrderDetailsActionButton { A::deliverOut, t().extradition(), true, true };
    b << OrderDetailsActionButton { A::printOrDownload, t().printOrDownload(), true,
        deliveryComplete };
    if (isOrderType)
        b << OrderDetailsActionButton { A::pickupLabel, t().pickupLabel(), pickupEnabled };
    if (state.showGiftcardButton())
        b << OrderDetailsActionButton { A::giftcard, t().giftcard() };
    if (device.tenantHasSMSExtension())
        b << OrderDetailsActionButton { A::sendSms, t().sendSms() };
    b << OrderDetailsActionButton { A::messageHistory, t().messageHistory() };
    if (isOrderType)
        b << OrderDetailsActionButton { A::returnOrExchange, t().returnOrExchange(),
            !context.viewMode };
    b << OrderDetailsActionButton { A::receipts, receiptsText(order.uniqueReceiptUids().size()) };
    if (device.hasReceiptPrinter() && isOrderType)
        b << OrderDetailsActionButton { A::exchangeNote, t().exchangeNote() };
    if (order.invoiceSettlement()) {
        // One answer serves both paying and registering a payment, so the two buttons are enabled
        // and disabled together.
        const bool payable = !state.disableInvoicePayment();
        list.invoice << OrderDetailsActionButton { A::payInvoice,
            t().orderSettledDialogInvoicePayButtonLabel(), payable };
        if (state.showInvoiceRegisterManualPaymentButton()) {
            // Adds up the payments of all completed invoice settlements. Two settlements with 1
            // and 2 payments give 3 and an enabled button; a sum of 0 leaves the button visible
            // but disabled.
            qint64 payments = 0;
            for (const Settlement &s : order.completedInvoiceSettlements())
                payments += s.paymentCount;
            list.invoice << OrderDetailsActionButton { A::registerPayment,
                t().orderSettledDialogManualPaymentButtonLabel(), payable };
            list.invoice << OrderDetailsActionButton { A::showPayments,
                t().orderShowPaymentsButtonLabelText(int(payments)), payments > 0 };
        }
    }
    list.ehfSection = state.hasEhfInvoice();
    return list;
}

// The filter runs before the count. With balances of 0 and 250, onlyUnpaid leaves one settlement,
// which is returned with no dialog; without it both are offered. Nothing comes back both for an
// empty list and for a choice closed without an answer, so callers treat the two alike.
QCoro::Task<std::optional<Settlement>> selectInvoiceSettlement(
    QWidget *context, Order order, bool onlyUnpaid)
{
    QList<Settlement> settlements;
    for (const Settlement &s : order.completedInvoiceSettlements()) {
        if (!onlyUnpaid || s.balanceAmount() > 0)
            settlements << s;
    }
    if (settlements.isEmpty())
        co_return std::nullopt;
    if (settlements.size() == 1)
        co_return settlements.first();
    co_return co_await SelectInvoiceSettlementDialog::open(context, settlements);
}

namespace {

using DetailsDialog = QPointer<OrderDetailsOpenDialog>;

// The order as the state holder holds it at the moment of the press.
std::optional<Order> loadedOrder(const DetailsDialog &dialog)
{
    if (!dialog)
        return std::nullopt;
    const auto &data = dialog->cubit()->state().orderData;
    return data.data ? std::optional<Order>(data.data->order) : std::nullopt;
}

// Nothing can mean that the dialog is gone, that its order is not loaded, or that the order has no
// customer that could be read.
std::optional<Customer> loadedCustomer(const DetailsDialog &dialog)
{
    if (!dialog)
        return std::nullopt;
    const auto &data = dialog->cubit()->state().orderData;
    return data.data ? data.data->customer : std::nullopt;
}

// Needs both the dialog and a till. An order in the open state first raises a question, since it
// may be in use elsewhere; other states go straight to the till.
QCoro::Task<> openAtTill(DetailsDialog dialog, Order order)
{
    const auto &sale = screenLinks<OrderLinks>().sale;
    QPointer<SaleCubit> till = sale ? sale() : nullptr;
    if (!dialog || !till)
        co_return;
    if (order.orderState == OrderOrderStateENUM::open) {
        auto ask = OrderOpenAlreadyOpenDialog::open(dialog, order, dialog->repositories().tills);
        const std::optional<bool> goOn = co_await std::move(ask);
        // Closing the question gives no value, and that stops the flow just as an explicit no
        // does.
        if (!dialog || goOn != std::optional<bool>(true))
            co_return;
    }
    co_await onOpenOrder(dialog.data(), till, std::move(order));
}

// The order that comes back from the delivery dialog goes straight into the state holder, which
// shows it and reads the deliveries again without a full reload.
QCoro::Task<> deliverOut(DetailsDialog dialog, Order order)
{
    if (!dialog || !followUp().warehouses)
        co_return;
    const OrderRepositories r = dialog->repositories();
    auto open = OrderDeliverDialog::open(
        dialog, std::move(order), { r.orders, *followUp().warehouses, r.stock });
    const std::optional<Order> updated = co_await std::move(open);
    if (dialog && updated)
        co_await dialog->cubit()->onOrderUpdated(*updated);
}

// Serves both the receipt and the gift card, told apart by the type. It takes the order from the
// state holder and not from the button, so a change made since the button was built is included.
QCoro::Task<> receiptCopy(DetailsDialog dialog, OrderEmailTypeENUM type)
{
    const std::optional<Order> order = loadedOrder(dialog);
    if (!order || !followUp().receipts)
        co_return;
    const OrderRepositories r = dialog->repositories();
    co_await OrderReceiptCopyDialog::open(dialog,
        { r.orders, *followUp().receipts, r.customers, screenLinks<OrderLinks>().printer() },
        loadedCustomer(dialog), *order, type);
}

// Reads the order at the press for the same reason, and gives up when none is loaded or the
// warehouses are not linked.
QCoro::Task<> pickupLabel(DetailsDialog dialog)
{
    const std::optional<Order> order = loadedOrder(dialog);
    if (!order || !followUp().warehouses)
        co_return;
    const OrderRepositories r = dialog->repositories();
    co_await OrderPickupLabelDialog::open(
        dialog, *order, { r.orders, *followUp().warehouses, r.stock });
}

QCoro::Task<> sendSms(DetailsDialog dialog, Order order)
{
    if (!dialog || !followUp().notifications)
        co_return;
    CreateSmsNotificationDialogArgs args;
    args.orderUid = order.orderUid;
    // The customer is set only when the order names one, so an order without a customer leaves the
    // argument at its default and does not pass an empty uid.
    if (!order.customerUid.isEmpty())
        args.customerUid = order.customerUid;
    args.recipientName = order.customerAddress.displayName;
    args.recipientMobileNumber = order.customerAddress.mobile;
    co_await CreateSmsNotificationDialog::open(dialog, *followUp().notifications, args);
}

// The search opens with a filter on this order's uid, while the title carries the order number
// that people know.
QCoro::Task<> messageHistory(DetailsDialog dialog)
{
    const std::optional<Order> order = loadedOrder(dialog);
    if (!order || !followUp().notifications)
        co_return;
    co_await openNotificationSearchDialog(dialog,
        { *followUp().notifications, dialog->repositories().stores },
        t().orderMessageHistoryDialogTitle(order->orderNumber),
        NotificationSearchFilter::order(order->orderUid));
}

QCoro::Task<> receipts(DetailsDialog dialog, Order order)
{
    if (!dialog || !followUp().receipts)
        co_return;
    co_await OrderReceiptsDialog::open(dialog, std::move(order), *followUp().receipts);
}

// Notes for the order's lines, printed with no receipt named.
QCoro::Task<> exchangeNote(DetailsDialog dialog, Order order)
{
    if (!dialog || !followUp().receipts)
        co_return;
    co_await ExchangeNotePrintDialog::open(
        dialog, std::move(order), dialog->repositories().orders, *followUp().receipts);
}

// Only settlements with a balance above zero can be chosen. The payment itself runs through a
// linked slot, and the dialog is reloaded only after an explicit true: a false or a closed payment
// leaves everything as it was.
QCoro::Task<> payInvoice(DetailsDialog dialog, Order order)
{
    const std::optional<Settlement> settlement
        = co_await selectInvoiceSettlement(dialog, order, true);
    const auto &pay = screenLinks<OrderLinks>().payInvoice;
    if (!dialog || !settlement || !pay)
        co_return;
    const std::optional<bool> paid = co_await pay(dialog, order, *settlement);
    if (!dialog || paid != std::optional<bool>(true))
        co_return;
    GlobalBanner::showSuccessBanner(t().paymentCompleted());
    // A full reload, since the payment changes the settlements and balances that decide which
    // buttons are enabled.
    co_await dialog->cubit()->onInit();
}

// The registered payment is used only as a sign that something changed; the order is then read
// again to get the new balances.
QCoro::Task<> registerPayment(DetailsDialog dialog, Order order)
{
    const std::optional<Settlement> settlement
        = co_await selectInvoiceSettlement(dialog, order, true);
    if (!dialog || !settlement)
        co_return;
    auto open
        = RegisterPaymentDialog::open(dialog, order, *settlement, dialog->repositories().orders);
    const std::optional<SettlementPayment> registered = co_await std::move(open);
    if (dialog && registered)
        co_await dialog->cubit()->onInit();
}

QCoro::Task<> showPayments(DetailsDialog dialog, Order order)
{
    // Asks without the unpaid filter, so a fully paid invoice can still show its payments.
    const std::optional<Settlement> settlement = co_await selectInvoiceSettlement(dialog, order);
    if (dialog && settlement)
        co_await PaymentsListDialog::open(
            dialog, order, *settlement, dialog->repositories().orders);
}

// Takes its arguments by value, because the coroutine can outlive the button that started it. Some
// actions use the order given by the button; those called with the dialog alone read the loaded
// order themselves. A new action needs a case here as well as a button in the list.
QCoro::Task<> run(DetailsDialog dialog, OrderDetailsAction action, Order order)
{
    using A = OrderDetailsAction;
    switch (action) {
    case A::open:
        co_await openAtTill(dialog, std::move(order));
        break;
    case A::deliverOut:
        co_await deliverOut(dialog, std::move(order));
        break;
    case A::printOrDownload:
        co_await receiptCopy(dialog, OrderEmailTypeENUM::receipt);
        break;
    case A::giftcard:
        co_await receiptCopy(dialog, OrderEmailTypeENUM::giftcard);
        break;
    case A::pickupLabel:
        co_await pickupLabel(dialog);
        break;
    case A::sendSms:
        co_await sendSms(dialog, std::move(order));
        break;
    case A::messageHistory:
        co_await messageHistory(dialog);
        break;
    case A::returnOrExchange:
        co_await onOpenOrderCreditProcedure(dialog, std::move(order));
        break;
    case A::receipts:
        co_await receipts(dialog, std::move(order));
        break;
    case A::exchangeNote:
        co_await exchangeNote(dialog, std::move(order));
        break;
    case A::payInvoice:
        co_await payInvoice(dialog, std::move(order));
        break;
    case A::registerPayment:
        co_await registerPayment(dialog, std::move(order));
        break;
    case A::showPayments:
        co_await showPayments(dialog, std::move(order));
        break;
    }
}

// Keeps its own copy of the order for the press, and a guarded pointer to the dialog so that a
// late press does nothing. focusTaken is shared by all calls for one column, so the order of the
// calls decides who gets the focus.
QWidget *button(OrderDetailsOpenDialog *dialog, const Order &order,
    const OrderDetailsActionButton &spec, bool &focusTaken)
{
    // Only the first marked button that can take the focus is given it.
    const bool autofocus = spec.autofocus && spec.enabled && !focusTaken;
    focusTaken = focusTaken || autofocus;
    const DetailsDialog self(dialog);
    auto *widget = new GlobalButtonSecondary(ButtonArgs { .label = spec.text,
                                                 .autofocus = autofocus,
                                                 .expandWidth = true,
                                                 .disabled = !spec.enabled },
        [self, action = spec.action, order] {
            if (self)
                startFlow(self.data(), run(self, action, order));
        });
    widget->setAccessibleName(spec.text);
    // Records the mark from the list, also on a button that was disabled or came too late to be
    // given the focus.
    widget->setProperty("autofocusMark", spec.autofocus);
    return widget;
}

QLabel *actionHeading(const QString &text)
{
    auto *label = new QLabel(text);
    // Plain text keeps any markup characters in a translation from being read as rich text.
    label->setTextFormat(Qt::PlainText);
    setTextStyle(label, TextStyleRole::titleMedium);
    return label;
}

} // namespace

// Accepts a null dialog: view mode then counts as off, the buttons find no dialog when pressed,
// and the EHF section gets a null state holder.
QWidget *orderDetailsActionColumn(
    OrderDetailsOpenDialog *dialog, const Order &order, const OrderDetailsOpenState &state)
{
    const auto &sale = screenLinks<OrderLinks>().sale;
    const SaleCubit *till = sale ? sale() : nullptr;
    const OrderDetailsActionList list = orderDetailsActions(order, state,
        { .viewMode = dialog && dialog->viewMode(),
            .openAtTill = till && till->state().getIsThisOrderOpen(order.orderUid) });
    auto *column = new QWidget;
    column->setObjectName(QStringLiteral("orderDetailsActions"));
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(20);
    // Carried from the main buttons on to the invoice block, so at most one button in the whole
    // column is given the focus.
    bool focusTaken = false;
    for (const auto &spec : list.buttons)
        layout->addWidget(button(dialog, order, spec, focusTaken));
    if (!list.invoice.isEmpty()) {
        layout->addSpacing(16);
        auto *block = new QWidget;
        block->setObjectName(QStringLiteral("orderDetailsInvoiceBlock"));
        auto *inner = new QVBoxLayout(block);
        inner->setContentsMargins(0, 0, 0, 0);
        inner->setSpacing(20);
        inner->addWidget(actionHeading(t().invoice()));
        // The negative space takes 12 back from the layout's spacing of 20, which brings the first
        // button closer to its heading.
        inner->addSpacing(-12);
        for (const auto &spec : list.invoice)
            inner->addWidget(button(dialog, order, spec, focusTaken));
        layout->addWidget(block);
    }
    if (list.ehfSection) {
        layout->addSpacing(16);
        // The section's callbacks watch the state holder itself and do nothing once it is gone.
        const QPointer<OrderDetailsOpenCubit> cubit(dialog ? dialog->cubit() : nullptr);
        layout->addWidget(new EhfInvoiceSection(
            state.ehfInvoice, state.sendEhfInvoiceState.isInProgress(),
            [cubit] {
                if (cubit)
                    startFlow(cubit.data(), cubit->onRefreshEhfStatus());
            },
            [cubit] {
                if (cubit)
                    startFlow(cubit.data(), cubit->onSendEhfInvoice());
            }));
    }
    // Takes up the height left over, so the buttons stay together at the top.
    layout->addStretch();
    return column;
}

namespace {

QString confirmText(const Order &open)
{
    return t().deleteOrderNumber(open.orderNumber);
}

// The delete option of the question: asks again, then deletes the till's
// order and closes the question.
QCoro::Task<> deleteOpenOrder(QPointer<QWidget> context, QPointer<SaleCubit> till,
    QPointer<GlobalConfirmDialog> question, std::shared_ptr<bool> deleted)
{
    if (!context || !till || !till->state().openOrder())
        co_return;
    // Copied, because the till's state may change while the second question is open.
    const Order open = *till->state().openOrder();
    // Placed over the first question while that still exists, otherwise over the details dialog.
    auto ask = GlobalConfirmDialog::open(
        question ? static_cast<QWidget *>(question.data()) : context.data(),
        GlobalConfirmDialogType::delete_, { .bodyText = confirmText(open) });
    const std::optional<bool> sure = co_await std::move(ask);
    if (!sure.value_or(false) || !till)
        co_return;
    *deleted = true;
    // The flag is already set at this point, so a question closed during the deletion still counts
    // as answered by deleting. Whether the order is really gone is not decided here: the waiting
    // procedure checks the till afterwards.
    co_await till->onOrderDeleted();
    if (question)
        question->closeWithoutResult();
}

// The till's own words for why its open order is still there.
QString tillError(const SaleState &state)
{
    // Parking and confirming are looked at before deleting, and an empty message is passed over,
    // so the general text is the last resort.
    for (const auto *op : { &state.orderParkState, &state.orderConfirmState }) {
        if (op->isError() && op->error && !op->error->isEmpty())
            return *op->error;
    }
    if (state.orderDeleteState.isError() && state.orderDeleteState.error)
        return *state.orderDeleteState.error;
    return t().somethingWentWrong();
}

} // namespace

// Runs in three stages: free the till of its open order, let the user make the credit order, then
// open that order at the till. With no till, or nothing open on it, the first stage is skipped.
QCoro::Task<> onOpenOrderCreditProcedure(QPointer<OrderDetailsOpenDialog> dialog, Order order)
{
    const auto &sale = screenLinks<OrderLinks>().sale;
    QPointer<SaleCubit> till = sale ? sale() : nullptr;
    if (!dialog)
        co_return;
    if (till && till->state().openOrder()) {
        // The uid is copied before the wait, since the open order may be replaced or removed by
        // the time it is compared.
        const QString openUid = till->state().openOrder()->orderUid;
        auto deleted = std::make_shared<bool>(false);
        // The callbacks are built before the dialog they must close exists. They share this
        // holder, which is filled right after the dialog is made.
        auto self = std::make_shared<QPointer<GlobalConfirmDialog>>();
        GlobalConfirmDialogOptions options;
        options.bodyText = t().openOrderOnCreditDialogText();
        options.extraOption = GlobalConfirmDialogExtraOption::delete_;
        QPointer<QWidget> context(dialog.data());
        options.onExtraOptionPressed = [context, till, self, deleted] {
            if (*self)
                startFlow(self->data(), deleteOpenOrder(context, till, *self, deleted));
        };
        // The till decides whether its open order has to be confirmed or may be parked, and the
        // question is worded to match.
        const auto type = till->state().orderShouldBeConfirmedNotParked()
            ? GlobalConfirmDialogType::confirmOrder
            : GlobalConfirmDialogType::parkOrder;
        auto *question = new GlobalConfirmDialog(
            type, std::move(options),
            [self] {
                if (*self)
                    (*self)->closeWith(true);
            },
            [self] {
                if (*self)
                    (*self)->closeWith(false);
            },
            true, dialog);
        *self = question;
        const std::optional<bool> answer = co_await GlobalDialog::awaitResult<bool>(question);
        if (!dialog || !till)
            co_return;
        // A yes parks or confirms. Deleting closes the question without a result, so the flag is
        // what tells it apart from a plain dismissal: no answer with the flag set goes on, no
        // answer without it stops.
        if (answer.value_or(false))
            co_await onParkOrConfirmOrder(dialog.data(), till, {});
        else if (!*deleted)
            co_return;
        if (!dialog || !till)
            co_return;
        // Whatever parking, confirming or deleting gave: the credit order
        // must not take the place of an order the till still holds.
        const Order *still = till->state().openOrder();
        // Comparing uids catches a failed park, confirm or delete, but lets the flow go on if the
        // till now holds a different order or none.
        if (still && still->orderUid == openUid) {
            GlobalBanner::showErrorBanner(tillError(till->state()));
            co_return;
        }
    }
    if (!dialog || !followUp().warehouses || !followUp().reasons || !followUp().auth)
        co_return;
    // Prefers the order as now loaded and falls back on the one from the button when the state
    // holds none.
    const std::optional<Order> held = loadedOrder(dialog);
    const OrderRepositories r = dialog->repositories();
    // The callback carries its own copy of the repositories, as it may be called after this dialog
    // has gone. It shows the credited order for reading only, with no actions.
    auto open = OrderCreditDialog::open(dialog, held.value_or(order),
        { r.orders, *followUp().warehouses, r.stock, *followUp().reasons, *followUp().auth,
            [r](QWidget *context, Order credited) {
                startFlow(context,
                    OrderDetailsOpenDialog::open(context, std::move(credited), r,
                        { .hideActions = true, .viewMode = true }));
            } });
    const std::optional<Order> credit = co_await std::move(open);
    if (!dialog || !credit)
        co_return;
    // Asked for again, because the till may have changed while the credit dialog was open. Without
    // one the credit order is still made, just not opened.
    till = sale ? sale() : nullptr;
    if (till)
        co_await onOpenOrder(dialog.data(), till, *credit,
            { .forceReturnMode = true, .skipPasswordConfirmation = true });
}
