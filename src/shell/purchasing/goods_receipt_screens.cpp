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
#include "shell/menu/app_menu_items.h"
#include "shell/orders/order_screens.h"

#include <QPointer>

namespace {

QCoro::Task<> showSalesOrder(QPointer<QWidget> context, Order order)
{
    AppSession *session = AppMenuItems::session();
    if (!context || !session || !session->repositories)
        co_return;
    co_await OrderDetailsOpenDialog::open(context, std::move(order),
        orderRepositories(*session->repositories), { .hideActions = true, .viewMode = true });
}

QCoro::Task<> notifyCustomers(QPointer<QWidget> context, PurchaseOrder order, Receivement saved)
{
    AppSession *session = AppMenuItems::session();
    if (!context || !session || !session->repositories)
        co_return;
    AppRepositories &r = *session->repositories;
    co_await PurchaseOrderReceivementNotifyCustomersDialog::open(context,
        { r.orderRepository(), r.notificationRepository(), r.templateRepository() },
        std::move(order), std::move(saved));
}

QCoro::Task<> openReceivementHistory(
    QPointer<QWidget> context, PurchaseOrder order, PurchaseOrderItem line)
{
    AppSession *session = AppMenuItems::session();
    if (!context || !session || !session->repositories)
        co_return;
    AppRepositories &r = *session->repositories;
    co_await PurchaseOrderReceivementHistoryDialog::open(context, std::move(order), std::move(line),
        r.receivementRepository(), r.warehouseRepository());
}

QCoro::Task<std::optional<PurchaseOrderReceivementOutcome>> openReceivement(
    QWidget *context, QString existingReceivementUid, ReceivementModeENUM mode, PurchaseOrder order)
{
    AppSession *session = AppMenuItems::session();
    if (!session || !session->repositories)
        co_return std::nullopt;
    AppRepositories &r = *session->repositories;
    GoodsReceiptServices services { { r.orderRepository(), r.purchaseRepository(),
                                        r.receivementRepository(), r.warehouseRepository() },
        r.stockRepository() };
    services.showOrder = [](QWidget *from, const Order &sales) {
        if (from)
            startFlow(from, showSalesOrder(from, sales));
    };
    services.notifyCustomers = [](QWidget *from, PurchaseOrder purchaseOrder, Receivement saved) {
        return notifyCustomers(from, std::move(purchaseOrder), std::move(saved));
    };
    std::optional<QString> existing;
    if (!existingReceivementUid.isEmpty())
        existing = existingReceivementUid;
    const auto result = co_await PurchaseOrderReceivementDialog::open(
        context, existing, mode, std::move(order), std::move(services));
    if (!result)
        co_return std::nullopt;
    PurchaseOrderReceivementOutcome outcome;
    if (result->receivement)
        outcome.receivement = std::make_shared<const Receivement>(*result->receivement);
    if (result->purchaseOrder)
        outcome.purchaseOrder = std::make_shared<const PurchaseOrder>(*result->purchaseOrder);
    co_return outcome;
}

QCoro::Task<std::optional<PurchaseOrderReceivementChoice>> openReceivementList(
    QWidget *context, QList<Receivement> receivements, ReceivementModeENUM mode)
{
    const auto picked
        = co_await PurchaseOrderReceivementListDialog::open(context, std::move(receivements), mode);
    if (!picked)
        co_return std::nullopt;
    PurchaseOrderReceivementChoice choice;
    choice.createNew = picked->isNew;
    if (picked->receivement)
        choice.receivementUid = picked->receivement->receivementUid;
    co_return choice;
}

// The label print dialog over the lines the order has received.
QCoro::Task<> printReceivedLabels(QPointer<QWidget> context, QList<LabelPrintProduct> labels)
{
    AppSession *session = AppMenuItems::session();
    if (!context || !session || !session->repositories)
        co_return;
    AppRepositories &r = *session->repositories;
    const LabelPrintDialogRepositories repositories { { r.configRepository(), r.zedovivIzudorevir(),
                                                          r.printerRepository(),
                                                          r.productRepository() },
        r.warehouseRepository(), r.stockRepository(), r.supplierRepository() };
    co_await ProductLabelPrintDialog::open(context, repositories, labels);
}

QCoro::Task<bool> openCreatedOptions(QWidget *context, QPointer<PurchaseOrderOpenCubit> cubit,
    PurchaseOrder order, Receivement receivement)
{
    AppSession *session = AppMenuItems::session();
    if (!session || !session->repositories)
        co_return false;
    ReceivementCreatedOptionsServices services { session->repositories->receivementRepository() };
    services.hasLabelPrinter = [] { return shared_device::info().hasLabelPrinter(); };
    services.printLabels = [order](QWidget *from) {
        QList<LabelPrintProduct> labels;
        for (const PurchaseOrderItem &line : order.items) {
            if (line.quantityReceived > 0)
                labels << LabelPrintProduct::fromPurchaseOrderItem(line);
        }
        return printReceivedLabels(from, labels);
    };
    const std::optional<bool> closeOrder
        = co_await PurchaseOrderReceivementCreatedOptionsDialog::open(
            context, cubit, std::move(order), std::move(receivement), std::move(services));
    co_return closeOrder.value_or(false);
}

} // namespace

void installReceivingScreens()
{
    screenLinks<PurchasingLinks>().openReceivement
        = [](QWidget *context, QString existingReceivementUid, ReceivementModeENUM mode,
              const PurchaseOrder &order) {
              return openReceivement(context, std::move(existingReceivementUid), mode, order);
          };
    screenLinks<PurchasingLinks>().openReceivementList
        = [](QWidget *context, const QList<Receivement> &receivements, ReceivementModeENUM mode) {
              return openReceivementList(context, receivements, mode);
          };
    screenLinks<PurchasingLinks>().openReceivementCreatedOptions
        = [](QWidget *context, PurchaseOrderOpenCubit *cubit, const PurchaseOrder &order,
              const Receivement &receivement) {
              return openCreatedOptions(context, cubit, order, receivement);
          };
    screenLinks<PurchasingLinks>().openReceivementHistory
        = [](QWidget *context, const PurchaseOrder &order, const PurchaseOrderItem &line) {
              return openReceivementHistory(context, order, line);
          };
    installCustomerReservationsScreens();
}
