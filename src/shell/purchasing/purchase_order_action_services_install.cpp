/*
 * Gives the purchase order's action row the functions it calls for messages, labels, product cards
 * and printing. Those that need repositories capture the session handle, fetch the session on each
 * call and hand it to a coroutine that checks it before opening a dialog. The printer question and
 * the PDF printing need no session and capture nothing. The dialog functions return their tasks,
 * so the action row can wait for them.
 */
#include "shell/purchasing/purchase_order_action_services_install.h"

#include "data/repository/store_repository.h"
#include "features/products/label_print/product_label_print_dialog.h"
#include "features/products/product_info_dialog/product_info_dialog.h"
#include "features/purchasing/purchasing_links.h"
#include "features/shared/device_context.h"
#include "features/shared/notifications/notification_search.h"
#include "shell/app_repositories.h"
#include "shell/app_session.h"
#include "shell/menu/app_menu_items.h"
#include "shell/products/product_dialogs.h"
#include "ui/pdf/pdf_printing.h"

#include <QPointer>

namespace {

QCoro::Task<> messageHistory(
    AppSession *session, QPointer<QWidget> context, QString title, QString purchaseOrderUid)
{
    if (!context || !session || !session->repositories)
        co_return;
    AppRepositories &r = *session->repositories;
    // The search is limited to this one purchase order by the filter, and the title is passed
    // through as received.
    co_await openNotificationSearchDialog(context,
        { r.notificationRepository(), r.storeRepository() }, title,
        NotificationSearchFilter::purchaseOrder(purchaseOrderUid));
}

QCoro::Task<> printLabels(
    AppSession *session, QPointer<QWidget> context, QList<PurchaseOrderOpenState::LabelLine> lines)
{
    if (!context || !session || !session->repositories)
        co_return;
    AppRepositories &r = *session->repositories;
    const LabelPrintDialogRepositories repositories { { r.configRepository(), r.zedovivIzudorevir(),
                                                          r.printerRepository(),
                                                          r.productRepository() },
        r.warehouseRepository(), r.stockRepository(), r.supplierRepository() };
    QList<LabelPrintProduct> products;
    // LabelLine already carries its quantity, so the fields are copied as they are and no line is
    // dropped here. A line with quantity 4 becomes one entry with the number 4, not four entries.
    for (const auto &line : lines)
        products << LabelPrintProduct { line.productUid, line.productName, line.productSku,
            line.quantity };
    co_await ProductLabelPrintDialog::open(context, repositories, products);
}

QCoro::Task<> productCard(AppSession *session, QPointer<QWidget> context, QString productUid)
{
    if (!context || !session || !session->repositories)
        co_return;
    co_await ProductInfoDialog::open(
        context, std::move(productUid), productRepositories(*session->repositories));
}

} // namespace

void installPurchaseOrderActionServices(const AppSessionHandle &session)
{
    // This is a reference to the registry's own struct, so each assignment takes effect at once. A
    // copy would have to be written back.
    PurchasingLinks::OrderActions &services = screenLinks<PurchasingLinks>().orderActions;
    services.openMessageHistory = [session](QWidget *context, QString title, QString uid) {
        return messageHistory(
            session.get(), QPointer<QWidget>(context), std::move(title), std::move(uid));
    };
    services.printLabels
        = [session](QWidget *context, QList<PurchaseOrderOpenState::LabelLine> lines) {
              return printLabels(session.get(), QPointer<QWidget>(context), std::move(lines));
          };
    // The device is asked on each call rather than once at installation, so the answer follows the
    // current device information.
    services.hasLabelPrinter = [] { return shared_device::info().hasLabelPrinter(); };
    services.openProductCard = [session](QWidget *context, QString productUid) {
        return productCard(session.get(), QPointer<QWidget>(context), std::move(productUid));
    };
    // The argument order differs between the two: the link takes the widget first, printPdfBytes
    // takes it last.
    services.printPdf = [](QWidget *context, QByteArray pdf, QString name) {
        return printPdfBytes(std::move(pdf), std::move(name), context);
    };
}
