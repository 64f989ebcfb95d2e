/*
 * Connects the payment screens to the sale screens by filling their shared link tables with
 * functions. Installation makes no payment: each function looks up the session when it is called,
 * and the helpers above then gather the sale, till and repositories and open the dialog in
 * question. Where the widget or the session data a helper needs is missing, it ends early with
 * false or no value. Widgets and the sale are mostly held in guarded pointers, since either can go
 * away while a dialog is awaited.
 */
#include "shell/startup/payment_screens.h"
#include "features/payment/payment_links.h"

#include "data/repository/customer_repository.h"
#include "data/repository/order_repository.h"
#include "data/repository/receipt_repository.h"
#include "data/support/flows/start_flow.h"
#include "features/payment/bridge/payex_repository.h"
#include "features/payment/entry/customer_consent_dialog.h"
#include "features/payment/entry/customer_requirements_missing_info.h"
#include "features/payment/entry/payment_entry.h"
#include "features/payment/input/payment_input_cubit.h"
#include "features/sale/customer_actions.h"
#include "features/sale/dialogs/offers/offer_dialogs.h"
#include "features/sale/sale_cubit/sale_cubit.h"
#include "features/sale/sale_links.h"
#include "features/till/till_cubit.h"
#include "shell/app_repositories.h"
#include "shell/app_session.h"
#include "shell/frame/host_order_pdf_printer.h"

#include <QPointer>

namespace {

QCoro::Task<> addCustomerToSale(QPointer<QWidget> context, QPointer<SaleCubit> sale)
{
    const auto &search = screenLinks<SaleLinks>().customers.searchCustomer;
    if (!context || !sale || !search)
        co_return;
    // The search starts with an empty text and gives no value when no customer comes of it. The
    // sale is tested again afterwards, as it may have gone while the search was open.
    const std::optional<Customer> customer = co_await search(context, QString());
    if (customer && sale)
        co_await sale->onCustomerAdded(*customer);
}

HostOrderPdfPrinter &pdfPrinter()
{
    // One printer for the whole process, so the pointer handed out in the payment context stays
    // valid.
    static HostOrderPdfPrinter printer;
    return printer;
}

// The payment's context over the session; none before sign-in.
std::optional<PaymentEntryContext> paymentEntry(AppSession *session)
{
    // A sale is required here; the till is passed on as it is, even when null.
    if (!session || !session->repositories || !session->sale)
        return std::nullopt;
    AppRepositories &r = *session->repositories;
    // The context borrows the repositories by pointer, so they have to outlive the payment that
    // uses it.
    return PaymentEntryContext { .sale = session->sale,
        .till = session->till,
        .repositories = { .orders = &r.orderRepository(),
            .receipts = &r.receiptRepository(),
            .customers = &r.customerRepository(),
            .payex = &r.payexRepository(),
            .pdfPrinter = &pdfPrinter() } };
}

std::function<void()> addCustomerWhenRequired(AppSession *session, QPointer<QWidget> context)
{
    // The sale is picked now, not when the callback runs. With no session, or once that sale is
    // gone, the returned function does nothing.
    const QPointer<SaleCubit> sale = session ? session->sale : nullptr;
    return [context, sale] {
        if (sale)
            startFlow(sale.data(), addCustomerToSale(context, sale));
    };
}

QCoro::Task<std::optional<bool>> payFeatured(AppSession *session, QPointer<QWidget> context,
    OrderPaymentMethod method, QList<OrderItem> items)
{
    auto entry = paymentEntry(session);
    auto onCustomerRequired = addCustomerWhenRequired(session, context);
    // No value means that the payment never started, which a caller can tell apart from a false
    // result.
    if (!context || !entry)
        co_return std::nullopt;
    co_return co_await onFeaturedPaymentMethodSelected(context, std::move(*entry),
        std::move(method), std::move(items), std::move(onCustomerRequired));
}

QCoro::Task<std::optional<bool>> payWith(
    AppSession *session, QPointer<QWidget> context, PaymentDialogOptions options)
{
    auto entry = paymentEntry(session);
    if (!context || !entry)
        co_return std::nullopt;
    co_return co_await onOpenPaymentDialog(context, std::move(*entry), std::move(options));
}

// `items`: only these lines of the open order; `onCustomerRequired`: the
// caller's way of adding a customer (none: the customer search).
QCoro::Task<bool> openPayment(AppSession *session, QPointer<QWidget> context, PaymentTypeENUM type,
    QList<OrderItem> items = {}, std::function<void()> onCustomerRequired = {})
{
    auto found = paymentEntry(session);
    if (!context || !found)
        co_return false;
    PaymentEntryContext entry = std::move(*found);
    // Taken before entry is moved into the dialog call.
    const QPointer<SaleCubit> sale = entry.sale;
    PaymentDialogOptions options;
    options.type = type;
    // An empty function counts as none given, and the customer search takes its place.
    options.onCustomerRequired = onCustomerRequired ? std::move(onCustomerRequired)
                                                    : addCustomerWhenRequired(session, context);
    // An empty list leaves orderItems untouched instead of asking for a payment of no lines.
    if (!items.isEmpty())
        options.orderItems = std::move(items);
    // Only a prepayment gets the open order as a copy in its options, and only if the sale has
    // one.
    if (type == PaymentTypeENUM::prePayment && sale && sale->state().openOrder())
        options.order = *sale->state().openOrder();
    const std::optional<bool> paid
        = co_await onOpenPaymentDialog(context, std::move(entry), std::move(options));
    // Both a closed dialog without a result and an explicit false come back as false.
    co_return paid.value_or(false);
}

QCoro::Task<bool> askForCustomerConsent(AppSession *session, QWidget *context, Order order)
{
    if (!context || !session || !session->repositories)
        co_return false;
    // Closed, timed out or failed: the payment does not go on.
    const std::optional<bool> given = co_await CustomerConsentDialog::open(
        context, std::move(order), session->repositories->orderRepository());
    co_return given.value_or(false);
}

QCoro::Task<bool> askForMissingCustomerInfo(
    AppSession *session, QWidget *context, QList<OrderItem> items, bool prePayment)
{
    if (!context || !session)
        co_return false;
    const auto answer = co_await openCustomerRequirementsMissingInfoDialog(
        context, session->sale, std::move(items), prePayment);
    // Only the answer to add a customer gives true; any other way out of the dialog gives false.
    co_return answer == CustomerMissingDialogResultENUM::addCustomer;
}

// The offer becomes an order before it is paid; the sale shows the order.
QCoro::Task<std::optional<Order>> changeOfferToOrder(
    AppSession *session, QWidget *context, Order offer)
{
    if (!context || !session || !session->repositories)
        co_return std::nullopt;
    // Remembers the sale the offer was opened from, so a later change of the session's sale does
    // not redirect the update.
    const QPointer<SaleCubit> sale = session->sale;
    const std::optional<Order> order = co_await openChangeOfferToOrderDialog(
        context, session->repositories->orderRepository(), std::move(offer));
    // The open order is read after the dialog closes, because the sale may have moved on. If order
    // A was converted while B is now open, the uids differ and the sale is left alone; the
    // converted order is returned either way.
    if (order && sale && sale->state().openOrder()
        && sale->state().openOrder()->orderUid == order->orderUid)
        co_await sale->onUpdateOrder(*order);
    co_return order;
}

} // namespace

void installPaymentScreens(AppRepositories &repositories, const AppSessionHandle &session)
{
    // The address is captured, so the repositories must live for as long as this link can be
    // called.
    screenLinks<PaymentLinks>().inputRepositories = [r = &repositories] {
        return PaymentInputRepositories { .giftcards = &r->giftcardRepository(),
            .currencies = &r->currencyRepository(),
            .config = &r->configRepository() };
    };
    // The checks are copied, changed and written back, so members not set here keep what they held
    // before.
    PaymentLinks::EntryChecks checks = screenLinks<PaymentLinks>().entryChecks;
    // The handle is captured, not the session, and get() is called on every use. The links can
    // thus be installed before sign-in; a null session is caught in the helpers.
    checks.customerConsent = [session](QWidget *context, Order order) {
        return askForCustomerConsent(session.get(), context, std::move(order));
    };
    checks.customerRequirementsMissing = [session](QWidget *context, QList<OrderItem> items,
                                             bool prePayment) {
        return askForMissingCustomerInfo(session.get(), context, std::move(items), prePayment);
    };
    checks.customerForCentralWarehouse = [session](QWidget *context) {
        // This check takes a sale pointer directly, so the null session is handled here.
        AppSession *signedIn = session.get();
        return onCheckCustomerRequiredForCentralWarehouse(
            context, signedIn ? signedIn->sale : nullptr);
    };
    checks.changeOfferToOrder = [session](QWidget *context, Order offer) {
        return changeOfferToOrder(session.get(), context, std::move(offer));
    };
    screenLinks<PaymentLinks>().entryChecks = std::move(checks);
    // Copied and written back like the entry checks, to keep links for selected lines that were
    // set elsewhere.
    SaleLinks::SelectedLines lines = screenLinks<SaleLinks>().selectedLines;
    // The lambda is no coroutine itself: it passes its values on to openPayment, whose frame keeps
    // them while the dialog is open.
    lines.payLines = [session](QWidget *context, QList<OrderItem> items,
                         std::function<void()> onCustomerRequired) {
        return openPayment(session.get(), QPointer<QWidget>(context), PaymentTypeENUM::openOrder,
            std::move(items), std::move(onCustomerRequired));
    };
    screenLinks<SaleLinks>().selectedLines = std::move(lines);
    // No lines and no callback are given, so the payment is not limited to certain lines and uses
    // the customer search.
    screenLinks<SaleLinks>().neighbour(SaleNeighbour::payment) = [session](QWidget *context) {
        return openPayment(session.get(), QPointer<QWidget>(context), PaymentTypeENUM::openOrder);
    };
    screenLinks<SaleLinks>().neighbour(SaleNeighbour::prePayment) = [session](QWidget *context) {
        return openPayment(session.get(), QPointer<QWidget>(context), PaymentTypeENUM::prePayment);
    };
    // Unlike the links above, this assigns the whole payment member at once, so nothing set in it
    // earlier remains.
    screenLinks<SaleLinks>().payment
        = { .featured =
                  [session](QWidget *context, OrderPaymentMethod method, QList<OrderItem> items) {
                      return payFeatured(session.get(), QPointer<QWidget>(context),
                          std::move(method), std::move(items));
                  },
              .pay =
                  [session](QWidget *context, PaymentDialogOptions options) {
                      return payWith(session.get(), QPointer<QWidget>(context), std::move(options));
                  } };
}
