/*
 * Supplies the purchase order dialog with its goods-receipt dialogs: the receipt itself, the list
 * of receipts, the options after saving and the history. Lambdas stored in PurchasingLinks start
 * coroutines that collect the needed repositories, await a dialog and turn its result into the
 * link's own result type. The receipt and options dialogs can open further dialogs, so they are
 * given services whose callbacks hold the session handle rather than a raw session pointer. Those
 * callbacks ask the handle again on each call, and the coroutines they start repeat the checks for
 * null.
 */
#include "shell/purchasing/goods_receipt_screens.h"

#include "shell/purchasing/customer_reservations_screens.h"

#include "data/support/flows/start_flow.h"
#include "features/orders/order_details_open/order_details_open_dialog.h"
#include "features/products/label_print/product_label_print_dialog.h"
#include "features/purchasing/purchase_order_open/purchase_order_open_cubit.h"
#include "features/purchasing/purchasing_links.h"
#include "features/receiving/goods_receipt/purchase_order_receivement_created_options_dialog.h"
#include "features/receiving/goods_receipt/purchase_order_receivement_dialog.h"
#include "features/receiving/goods_receipt/purchase_order_receivement_history_dialog.h"
#include "features/receiving/goods_receipt/purchase_order_receivement_list_dialog.h"
#include "features/receiving/goods_receipt/purchase_order_receivement_notify_customers_dialog.h"
#include "features/shared/device_context.h"
#include "shell/app_repositories.h"
#include "shell/app_session.h"
#include "shell/orders/order_screens.h"

#include <QPointer>

namespace {

// Opened from within the receipt, so the order is shown in view mode with its actions hidden.
QCoro::Task<> showSalesOrder(AppSession *session, QPointer<QWidget> context, Order order)
{
    if (!context || !session || !session->repositories)
        co_return;
    co_await OrderDetailsOpenDialog::open(context, std::move(order),
        orderRepositories(*session->repositories), { .hideActions = true, .viewMode = true });
}

QCoro::Task<> notifyCustomers(
    AppSession *session, QPointer<QWidget> context, PurchaseOrder order, Receivement saved)
{
    if (!context || !session || !session->repositories)
        co_return;
    AppRepositories &r = *session->repositories;
    // The braced group is matched by position: orders, notifications, templates.
    co_await PurchaseOrderReceivementNotifyCustomersDialog::open(context,
        { r.orderRepository(), r.notificationRepository(), r.templateRepository() },
        std::move(order), std::move(saved));
}

QCoro::Task<> openReceivementHistory(
    AppSession *session, QPointer<QWidget> context, PurchaseOrder order, PurchaseOrderItem line)
{
    if (!context || !session || !session->repositories)
        co_return;
    AppRepositories &r = *session->repositories;
    co_await PurchaseOrderReceivementHistoryDialog::open(context, std::move(order), std::move(line),
        r.receivementRepository(), r.warehouseRepository());
}

// An empty optional means that nothing could be opened or that the dialog gave no result. The
// repositories are gathered before the wait, and the session is not touched after it.
QCoro::Task<std::optional<PurchaseOrderReceivementOutcome>> openReceivement(AppSession *session,
    QWidget *context, QString existingReceivementUid, ReceivementModeENUM mode, PurchaseOrder order)
{
    if (!session || !session->repositories)
        co_return std::nullopt;
    AppRepositories &r = *session->repositories;
    GoodsReceiptServices services { { r.orderRepository(), r.purchaseRepository(),
                                        r.receivementRepository(), r.warehouseRepository() },
        r.stockRepository() };
    // The dialog stays open while the user works, so the callback keeps the handle and fetches the
    // session at the moment of the click.
    services.showOrder = [handle = session->handle](QWidget *from, const Order &sales) {
        // The flow is started and not waited for, since this callback returns nothing. The null
        // check comes first because startFlow is given the widget.
        if (from)
            startFlow(from, showSalesOrder(handle.get(), from, sales));
    };
    services.notifyCustomers = [handle = session->handle](
                                   QWidget *from, PurchaseOrder purchaseOrder, Receivement saved) {
        // Unlike showOrder, this hands the task back, so the receipt dialog can wait until the
        // notification dialog is done.
        return notifyCustomers(handle.get(), from, std::move(purchaseOrder), std::move(saved));
    };
    // The link passes a plain string while the dialog takes an optional, so an empty uid is turned
    // into no uid at all.
    std::optional<QString> existing;
    if (!existingReceivementUid.isEmpty())
        existing = existingReceivementUid;
    const auto result = co_await PurchaseOrderReceivementDialog::open(
        context, existing, mode, std::move(order), std::move(services));
    if (!result)
        co_return std::nullopt;
    // The two parts are filled independently, so a result can carry a receivement without a
    // purchase order or the other way round. The part that is absent stays a null pointer.
    PurchaseOrderReceivementOutcome outcome;
    if (result->receivement)
        outcome.receivement = std::make_shared<const Receivement>(*result->receivement);
    if (result->purchaseOrder)
        outcome.purchaseOrder = std::make_shared<const PurchaseOrder>(*result->purchaseOrder);
    co_return outcome;
}

// Needs no session, because the receivements to choose from are passed in. An empty optional tells
// the caller that nothing was picked, which is different from a choice with createNew set.
QCoro::Task<std::optional<PurchaseOrderReceivementChoice>> openReceivementList(
    QWidget *context, QList<Receivement> receivements, ReceivementModeENUM mode)
{
    const auto picked
        = co_await PurchaseOrderReceivementListDialog::open(context, std::move(receivements), mode);
    if (!picked)
        co_return std::nullopt;
    PurchaseOrderReceivementChoice choice;
    choice.createNew = picked->isNew;
    // A pick without a receivement leaves receivementUid at its default, so callers should look at
    // createNew as well.
    if (picked->receivement)
        choice.receivementUid = picked->receivement->receivementUid;
    co_return choice;
}

// The label print dialog over the lines the order has received.
QCoro::Task<> printReceivedLabels(
    AppSession *session, QPointer<QWidget> context, QList<LabelPrintProduct> labels)
{
    if (!context || !session || !session->repositories)
        co_return;
    AppRepositories &r = *session->repositories;
    // The first four repositories form a nested group of their own and the other three follow it;
    // both are matched by position.
    const LabelPrintDialogRepositories repositories { { r.configRepository(), r.zedovivIzudorevir(),
                                                          r.printerRepository(),
                                                          r.productRepository() },
        r.warehouseRepository(), r.stockRepository(), r.supplierRepository() };
    co_await ProductLabelPrintDialog::open(context, repositories, labels);
}

// Tells the caller whether to close the purchase order.
QCoro::Task<bool> openCreatedOptions(AppSession *session, QWidget *context,
    QPointer<PurchaseOrderOpenCubit> cubit, PurchaseOrder order, Receivement receivement)
{
    if (!session || !session->repositories)
        co_return false;
    ReceivementCreatedOptionsServices services { session->repositories->receivementRepository() };
    services.hasLabelPrinter = [] { return shared_device::info().hasLabelPrinter(); };
    // The lambda copies the order here, before std::move(order) below hands the original to the
    // dialog. Capturing it by reference would leave the callback reading a moved-from order.
    services.printLabels = [order, handle = session->handle](QWidget *from) {
        QList<LabelPrintProduct> labels;
        // Lines without received goods are left out. Received quantities of 3, 0 and 1 give two
        // entries, for the first and the third line.
        for (const PurchaseOrderItem &line : order.items) {
            if (line.quantityReceived > 0)
                labels << LabelPrintProduct::fromPurchaseOrderItem(line);
        }
        return printReceivedLabels(handle.get(), from, labels);
    };
    const std::optional<bool> closeOrder
        = co_await PurchaseOrderReceivementCreatedOptionsDialog::open(
            context, cubit, std::move(order), std::move(receivement), std::move(services));
    // A dialog that ends without an answer counts as false, so the order is closed on an explicit
    // true only.
    co_return closeOrder.value_or(false);
}

} // namespace

void installReceivingScreens(const AppSessionHandle &session)
{
    screenLinks<PurchasingLinks>().openReceivement
        = [session](QWidget *context, QString existingReceivementUid, ReceivementModeENUM mode,
              const PurchaseOrder &order) {
              return openReceivement(
                  session.get(), context, std::move(existingReceivementUid), mode, order);
          };
    // No session is captured, as the list dialog uses no repositories.
    screenLinks<PurchasingLinks>().openReceivementList
        = [](QWidget *context, const QList<Receivement> &receivements, ReceivementModeENUM mode) {
              return openReceivementList(context, receivements, mode);
          };
    screenLinks<PurchasingLinks>().openReceivementCreatedOptions
        = [session](QWidget *context, PurchaseOrderOpenCubit *cubit, const PurchaseOrder &order,
              const Receivement &receivement) {
              // The raw cubit pointer becomes a QPointer in the call, which turns null if the
              // cubit is deleted while the dialog is open. The order and the receivement are
              // copied into the coroutine.
              return openCreatedOptions(session.get(), context, cubit, order, receivement);
          };
    screenLinks<PurchasingLinks>().openReceivementHistory
        = [session](QWidget *context, const PurchaseOrder &order, const PurchaseOrderItem &line) {
              return openReceivementHistory(session.get(), context, order, line);
          };
    // The customer reservation links are set from here too, so whoever calls this function need
    // not install them separately.
    installCustomerReservationsScreens(session);
}
