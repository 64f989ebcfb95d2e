/*
 * Runs the print, PDF and e-mail operations on one order and publishes their progress and outcome
 * as state. The plain requests are packed into closures and handed to run, while the two PDF
 * actions emit their own steps because a dialog of the host follows the download. New states are
 * built with copyWith, which drops the outcome of operations not named, so starting one operation
 * clears what another left behind. The customer update is the exception: it carries the send's
 * outcome along. The free functions at the end choose the prefilled address and the wording for
 * callers that build a dialog.
 */
#include "features/orders/order_receipt_copy/order_receipt_copy_cubit.h"

#include "data/models/customers/customer_request_model.h"
#include "data/models/orders/order_request_model.h"
#include "data/repository/customer_repository.h"
#include "data/repository/order_repository.h"
#include "data/repository/receipt_repository.h"
#include "data/support/files/file_download.h"
#include "features/sale/sale_cubit/sale_seams.h"
#include "features/shared/device_context.h"
#include "l10n/formatting.h"
#include "l10n/localizations.h"

namespace {

// An absent address and a blank one both become the empty string, so they compare as equal; "ABC "
// and "abc" do too.
QString normalized(const std::optional<QString> &email)
{
    return email.value_or(QString()).trimmed().toLower();
}

// The failure's own words, for the PDF actions (a file that could not be
// written says why), unless they are words we have our own for: the
// backend's refusal, no contact, an answer that could not be read.
QString failureText(const std::exception_ptr &failure)
{
    // Rethrowing is the way to read the text of a stored exception. Something not derived from
    // std::exception, or one with an empty text, falls back to exceptionMessage.
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception &e) {
        const QString what = QString::fromUtf8(e.what());
        return what.isEmpty() || hasOwnMessage(e) ? exceptionMessage(failure) : what;
    } catch (...) {
        return exceptionMessage(failure);
    }
}

} // namespace

bool OrderReceiptCopyState::showPrintReceiptButton() const
{
    if (order.settleState != OrderSettleStateENUM::complete)
        return false;
    // Looks at the settlement's code and not at its state, so with an order paid partly in cash
    // and partly by invoice, the one invoice part is enough to hide the button.
    for (const Settlement &s : order.settlements) {
        if (s.settlementCode == SettlementCodeENUM::invoice
            || s.settlementCode == SettlementCodeENUM::twoInvoice)
            return false;
    }
    return shared_device::info().hasReceiptPrinter();
}

bool OrderReceiptCopyState::showSendGiftcardButton() const
{
    return order.settleState == OrderSettleStateENUM::complete && order.hasDeliveredZaduGiftcard();
}

bool OrderReceiptCopyState::showPrintGiftcardButton() const
{
    // Builds on the send rule, so gift cards that may not be sent may not be printed either. The
    // device needs a label printer here, not the receipt printer.
    return showSendGiftcardButton() && shared_device::info().hasLabelPrinter();
}

bool OrderReceiptCopyState::shouldPromptUpdateCustomerEmail() const
{
    // Without a customer on the order there is no record to change. With one, a prefilled "Abc"
    // against a typed "abc " gives no question, while no prefilled address against a typed one
    // does.
    return !order.customerUid.isEmpty() && normalized(email) != normalized(customerEmail);
}

OrderReceiptCopyState OrderReceiptCopyState::copyWith(Changes c) const
{
    OrderReceiptCopyState next = *this;
    if (c.email)
        next.email = *c.email;
    if (c.updateCustomerAfterSend)
        next.updateCustomerAfterSend = *c.updateCustomerAfterSend;
    // From here on an absent value means a reset, not "keep". So emitChanges({}) puts all five
    // operations back to idle, and typing in the address field clears a failed send.
    next.sendState = c.sendState.value_or(AsyncState<> {});
    next.printState = c.printState.value_or(AsyncState<> {});
    next.downloadPdfState = c.downloadPdfState.value_or(AsyncState<QString> {});
    next.printAsPdfState = c.printAsPdfState.value_or(AsyncState<> {});
    next.updateCustomerState = c.updateCustomerState.value_or(AsyncData<Customer> {});
    return next;
}

OrderReceiptCopyCubit::OrderReceiptCopyCubit(Order order, OrderReceiptCopyRepositories repositories,
    std::optional<QString> customerEmail, std::optional<QString> receiptUid, QObject *parent)
    : Cubit(
        [&] {
            // This runs while the base class is being built, before the members exist, so it may
            // use the parameters but not m_repositories or m_receiptUid. The address goes in
            // twice: email follows the typing, customerEmail stays as the value to compare it
            // with.
            OrderReceiptCopyState s;
            s.email = customerEmail.value_or(QString());
            s.customerEmail = customerEmail;
            s.order = std::move(order);
            return s;
        }(),
        parent)
    , m_repositories(repositories)
    , m_receiptUid(std::move(receiptUid))
{
}

QCoro::Task<> OrderReceiptCopyCubit::onPrintOrder(OrderPrintTypeENUM type)
{
    OrderPrintRequest request;
    request.type = type;
    // The closure holds copies and the repositories' own addresses, not this, so the request reads
    // nothing from the cubit once it is made. The repositories are held by reference and must
    // outlive it.
    auto print = [orders = &m_repositories.orders, receipts = &m_repositories.receipts,
                     receiptUid = m_receiptUid, order = state().order, request,
                     tenant = shared_device::tenantUid()]() -> QCoro::Task<> {
        // A blank receipt uid counts as none: "  " prints the whole order.
        if (!receiptUid || receiptUid->trimmed().isEmpty())
            co_await orders->printOrder(request, order.orderUid, order.storeUid, tenant);
        else
            co_await receipts->printReceipt(request, *receiptUid, order.storeUid, tenant);
    };
    co_await run(&OrderReceiptCopyState::Changes::printState, std::move(print));
}

// By hand: its progress shows per step (the PDF read, then the host's print dialog, the user's).
QCoro::Task<> OrderReceiptCopyCubit::onPrintOrderAsPdf()
{
    // Tested after each wait, since the cubit may be gone by the time the download or the print
    // dialog returns. Nothing of the object may be touched before that test.
    const auto alive = lifeGuard();
    emitChanges({ .printAsPdfState = AsyncState<>::inProgress() });
    const Order order = state().order;
    std::exception_ptr failure;
    bool printed = false;
    try {
        // Thrown inside the try, so a missing printer ends in the same failed state as a download
        // error, and before anything is fetched.
        if (!m_repositories.printer)
            throw std::runtime_error("No print dialog");
        auto fetch = m_repositories.orders.downloadOrderPdf(
            order.orderUid, order.storeUid, shared_device::tenantUid());
        const Base64EncodedFile file = co_await std::move(fetch);
        if (!alive)
            co_return;
        // The download is done: the host's print dialog is the user's, not
        // a wait under the loading overlay.
        emitChanges({});
        auto print = m_repositories.printer->printPdf(
            QByteArray::fromBase64(file.content.toLatin1()), orderPdfName(order));
        printed = co_await std::move(print);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!alive)
        co_return;
    // Three endings: an error is shown, a finished print is complete, and a print dialog left
    // without printing goes back to idle with no message.
    if (failure)
        emitChanges({ .printAsPdfState = AsyncState<>::failed(failureText(failure)) });
    else if (printed)
        emitChanges({ .printAsPdfState = AsyncState<>::complete() });
    else
        emitChanges({});
}

// By hand: its progress shows per step (the PDF read, then the host's save dialog, the user's).
QCoro::Task<> OrderReceiptCopyCubit::onDownloadOrderAsPdf()
{
    const auto alive = lifeGuard();
    emitChanges({ .downloadPdfState = AsyncState<QString>::inProgress() });
    const Order order = state().order;
    // Made once, so the name offered for saving and the name reported afterwards are the same.
    const QString name = orderPdfName(order);
    std::exception_ptr failure;
    std::optional<QString> saved;
    try {
        auto fetch = m_repositories.orders.downloadOrderPdf(
            order.orderUid, order.storeUid, shared_device::tenantUid());
        const Base64EncodedFile file = co_await std::move(fetch);
        if (!alive)
            co_return;
        // Fetched: the host's save dialog is the user's, not a wait under
        // the loading overlay.
        emitChanges({});
        auto save = downloadFile(file, name);
        saved = co_await std::move(save);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!alive)
        co_return;
    // Reported once the file is written; a cancelled save says nothing.
    if (failure)
        emitChanges({ .downloadPdfState = AsyncState<QString>::failed(failureText(failure)) });
    else if (saved)
        emitChanges({ .downloadPdfState = AsyncState<QString>::complete(name) });
    else
        emitChanges({});
}

QCoro::Task<> OrderReceiptCopyCubit::onSendReceipt(
    OrderEmailTypeENUM type, std::optional<bool> updateCustomerAfterSend)
{
    // A snapshot with the address and the update choice of this very send. Leaving
    // updateCustomerAfterSend empty keeps the flag as it was.
    const OrderReceiptCopyState started
        = state().copyWith({ .updateCustomerAfterSend = updateCustomerAfterSend,
            .sendState = AsyncState<>::inProgress() });
    // Blanks around a typed or pasted address are no part of it.
    auto send = [orders = &m_repositories.orders, email = started.email.trimmed(),
                    order = started.order, type] {
        return orders->sendOrderReceipt(
            email, order.orderUid, type, order.storeUid, shared_device::tenantUid());
    };
    // The outcome shows on the state as it was when the send started.
    co_await run<AsyncState<>>(
        [started](const OrderReceiptCopyState &, AsyncState<> sending) {
            if (sending.isInProgress())
                return started;
            // Built from the snapshot and not from the current state, so a listener that reads the
            // address or the flag on completion gets those that belong to this send.
            return started.copyWith({ .sendState = std::move(sending) });
        },
        std::move(send));
}

void OrderReceiptCopyCubit::onEmailChanged(const QString &text)
{
    emitChanges({ .email = text });
}

QCoro::Task<> OrderReceiptCopyCubit::onUpdateCustomerEmail()
{
    const Order order = state().order;
    const QString email = state().email.trimmed();
    // Returns without touching the state: a blank address does not overwrite the customer's, and
    // an order without a customer has nothing to update.
    if (order.customerUid.isEmpty() || email.isEmpty())
        co_return;
    CustomerUpdate update;
    update.email = email;
    auto save = [customers = &m_repositories.customers, update, uid = order.customerUid] {
        return customers->updateCustomer(update, uid, shared_device::tenantUid());
    };
    // The send's outcome stays beside the update's.
    co_await run<AsyncData<Customer>>(
        [](const OrderReceiptCopyState &now, AsyncData<Customer> updating) {
            // copyWith would reset the send if it were not passed on here, and the e-mail view
            // would then fall back to its form once the update ended.
            OrderReceiptCopyState::Changes changes { .sendState = now.sendState,
                .updateCustomerState = std::move(updating) };
            // The choice is used up when the update starts. Left on, it would count again for a
            // later send that brings no answer of its own.
            if (changes.updateCustomerState->isInProgress())
                changes.updateCustomerAfterSend = false;
            return now.copyWith(std::move(changes));
        },
        std::move(save));
}

std::optional<QString> initialCustomerEmailFromOrderAndType(
    const Order &order, OrderEmailTypeENUM type)
{
    // Gift cards skip this branch and go to the customer address even on an invoiced order. A
    // blank invoice address falls through as well, and an empty customer address then gives no
    // value at all.
    if (type == OrderEmailTypeENUM::receipt && order.invoiceSettlement()
        && !order.invoiceAddress.email.trimmed().isEmpty())
        return order.invoiceAddress.email;
    if (order.customerAddress.email.isEmpty())
        return std::nullopt;
    return order.customerAddress.email;
}

QString sendReceiptDialogTitle(const Order &order, OrderEmailTypeENUM type)
{
    // Tested first, so gift cards keep their own title on an order settled by invoice.
    if (type == OrderEmailTypeENUM::giftcard)
        return t().sendGiftcard();
    return order.invoiceSettlement() ? t().sendInvoice() : t().sendReceipt();
}

QString orderPdfName(const Order &order)
{
    return t().downloadFileNameOrderPdf(order.orderNumber);
}
