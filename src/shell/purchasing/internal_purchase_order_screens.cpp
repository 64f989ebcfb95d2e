/*
 * Opens internal purchase orders from the stock history, prints labels for their lines and builds
 * their main menu page. The installer stores two lambdas, one in ReportLinks and one in
 * PurchasingLinks, which copy their arguments into a coroutine and start it without waiting for
 * it. Page and order dialog get their repositories from the same function, so both work on the
 * same set.
 */
#include "shell/purchasing/internal_purchase_order_screens.h"

#include "data/support/flows/start_flow.h"
#include "features/products/label_print/product_label_print_dialog.h"
#include "features/purchasing/internal_purchase_orders/internal_purchase_order_dialog.h"
#include "features/purchasing/internal_purchase_orders/internal_purchase_orders_page.h"
#include "features/purchasing/purchasing_links.h"
#include "features/reports/report_links.h"
#include "l10n/localizations.h"
#include "shell/app_repositories.h"
#include "shell/app_session.h"
#include "shell/frame/app_page_widget.h"

#include <QPointer>

InternalPurchaseOrderRepositories internalPurchaseOrderRepositories(AppRepositories &r)
{
    // Matched by position, so a change in InternalPurchaseOrderRepositories has to be repeated
    // here in the same order.
    return { r.internalPurchaseRepository(), r.storeRepository(), r.warehouseRepository(),
        r.stockRepository(), r.productRepository() };
}

namespace {

// The stock history shows nothing to refresh.
QCoro::Task<> openFromStockHistory(AppSession *session, QPointer<QWidget> context, Store fromStore,
    InternalPurchaseOrder order, Store toStore)
{
    // The QPointer turns null once the widget is deleted, so a closed window ends the flow here
    // instead of becoming a dangling parent.
    if (!context || !session || !session->repositories)
        co_return;
    co_await InternalPurchaseOrderOpenDialog::open(context,
        internalPurchaseOrderRepositories(*session->repositories), std::move(fromStore),
        std::move(order), std::move(toStore));
}

QCoro::Task<> printLabels(
    AppSession *session, QPointer<QWidget> context, QList<InternalPurchaseOrderItem> lines)
{
    if (!context || !session || !session->repositories)
        co_return;
    AppRepositories &r = *session->repositories;
    const LabelPrintDialogRepositories repositories { { r.configRepository(), r.zedovivIzudorevir(),
                                                          r.printerRepository(),
                                                          r.productRepository() },
        r.warehouseRepository(), r.stockRepository(), r.supplierRepository() };
    // The labels count what came in: nothing before the goods are received.
    QList<LabelPrintProduct> products;
    // Each line becomes an entry, without the test for received goods that
    // goods_receipt_screens.cpp makes. Any count therefore has to come from
    // fromInternalPurchaseOrderItem.
    for (const InternalPurchaseOrderItem &line : lines)
        products << LabelPrintProduct::fromInternalPurchaseOrderItem(line);
    co_await ProductLabelPrintDialog::open(context, repositories, products);
}

} // namespace

void installInternalPurchaseOrderScreens(const AppSessionHandle &session)
{
    screenLinks<ReportLinks>().openInternalPurchaseOrder
        = [session](QWidget *context, const Store &fromStore, const InternalPurchaseOrder &order,
              const Store &toStore) {
              // The references are copied into the coroutine's value parameters, so the flow can
              // go on after the caller's objects are gone.
              startFlow(context,
                  openFromStockHistory(
                      session.get(), QPointer<QWidget>(context), fromStore, order, toStore));
          };
    screenLinks<PurchasingLinks>().printInternalOrderLabels
        = [session](QWidget *context, const QList<InternalPurchaseOrderItem> &lines) {
              startFlow(context, printLabels(session.get(), QPointer<QWidget>(context), lines));
          };
}

namespace MenuEntryActions {

AppPageBuilder internalPurchaseOrdersPage()
{
    // Without repositories the entry still yields a page: a placeholder that carries the internal
    // order title.
    return [](AppSession *session, QWidget *parent) -> QWidget * {
        if (!session || !session->repositories)
            return new AppPageWidget(
                session, new PageNotInThisVersionView(t().internalOrder()), parent);
        return new AppPageWidget(session,
            new InternalPurchaseOrdersPage(
                internalPurchaseOrderRepositories(*session->repositories)),
            parent);
    };
}

} // namespace MenuEntryActions
