/*
 * Fills the link tables through which the sale, payment, product and order features open each
 * other's order dialogs, and supplies the order entries of the menu. The installed handlers that
 * need the session capture its handle, ask it for the session when called, and pass that with a
 * guarded widget to one of the functions below. Those check the widget, the session and what they
 * need from it before building a dialog's repositories, and end with an empty result when
 * something is missing. installOrderScreens() only stores handlers and reads nothing from the
 * session, so it does not depend on anyone being signed in.
 */
#include "shell/orders/order_screens.h"
#include "features/orders/order_links.h"
#include "features/payment/payment_links.h"
#include "features/products/product_links.h"
#include "shell/orders/delivery_screens.h"

#include "data/repository/customer_repository.h"
#include "data/repository/delivery_repository.h"
#include "data/repository/ehf_repository.h"
#include "data/repository/order_repository.h"
#include "data/repository/stock_repository.h"
#include "data/support/flows/start_flow.h"
#include "features/orders/customer_orders/customer_orders_dialog.h"
#include "features/orders/order_credit/order_credit_dialog.h"
#include "features/orders/order_delivery/order_delivery_dialog.h"
#include "features/orders/order_details_open/order_details_actions.h"
#include "features/orders/order_details_open/order_details_open_dialog.h"
#include "features/orders/order_handling_open/order_handling_open_dialog.h"
#include "features/orders/order_receipt_copy/order_receipt_copy_dialog.h"
#include "features/orders/order_receipt_copy/order_receipts/order_receipts_dialog.h"
#include "features/orders/pages/order_handling_sold_not_delivered_page.h"
#include "features/orders/search/order_search_cubit.h"
#include "features/orders/search/order_search_filter_dialog.h"
#include "features/orders/search/order_search_view.h"
#include "features/orders/ui_functions/order_search_entries.h"
#include "features/paging/infinite_pagination_list_view.h"
#include "features/payment/bridge/payex_repository.h"
#include "features/payment/dialog/payment_dialog.h"
#include "features/payment/dialog/payment_pages.h"
#include "features/payment/entry/payment_entry.h"
#include "features/products/product_info_dialog/product_info_dialog.h"
#include "features/purchasing/purchase_order_open/purchase_order_dialog.h"
#include "features/sale/order_line_actions.h"
#include "features/sale/sale_cubit/sale_cubit.h"
#include "features/sale/sale_links.h"
#include "features/shared/device_context.h"
#include "features/shared/shared_links.h"
#include "features/till/till_cubit.h"
#include "shell/app_repositories.h"
#include "shell/app_session.h"
#include "shell/auth/auth_cubit.h"
#include "shell/frame/app_page_widget.h"
#include "shell/frame/host_order_pdf_printer.h"
#include "shell/menu/page_not_available_dialog.h"
#include "shell/purchasing/purchasing_screens.h"
#include "ui/fields/global_text_field_search_widget.h"
#include "ui/keys/key_router.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>

// The list is positional: its order has to follow the fields of OrderRepositories.
OrderRepositories orderRepositories(AppRepositories &r)
{
    return { r.orderRepository(), r.stockRepository(), r.customerRepository(),
        r.deliveryRepository(), r.ehfRepository(), r.storeRepository(), r.tenantRepository(),
        r.productRepository(), r.tillRepository() };
}

namespace {

// One opener for the three order searches of the sale. The widget comes as a QPointer, so one that
// has been destroyed reads as null instead of dangling.
QCoro::Task<bool> openSearch(AppSession *session, SaleNeighbour which, QPointer<QWidget> context)
{
    if (!context || !session || !session->repositories)
        co_return false;
    const OrderRepositories repositories = orderRepositories(*session->repositories);
    std::optional<Order> chosen;
    // Parked and confirmed are tested by name and also get the sale. Everything else falls through
    // to the settled search, so a further kind of search needs a branch of its own here.
    if (which == SaleNeighbour::orderSearchParked)
        chosen = co_await onOpenOrderSearchParked(context, repositories, session->sale);
    else if (which == SaleNeighbour::orderSearchConfirmed)
        chosen = co_await onOpenOrderSearchConfirmed(context, repositories, session->sale);
    else
        chosen = co_await onOpenOrderSearchSettled(context, repositories);
    // The caller learns only whether an order was chosen; the order itself is not passed on.
    co_return chosen.has_value();
}

// Gives back what the credit dialog returns, or nothing when the widget or the session is missing,
// so a caller can't tell a missing session from a dialog left without a result.
QCoro::Task<std::optional<Order>> openCredit(
    AppSession *session, QPointer<QWidget> context, Order order)
{
    if (!context || !session || !session->repositories)
        co_return std::nullopt;
    AppRepositories &r = *session->repositories;
    // Built here and copied into the callback below, which runs later, when the credit dialog asks
    // for the credited order to be shown. The callback thus needs no second look at the session.
    // It shows that order for viewing only, with its actions hidden.
    const OrderRepositories details = orderRepositories(r);
    co_return co_await OrderCreditDialog::open(context, std::move(order),
        { r.orderRepository(), r.warehouseRepository(), r.stockRepository(), r.reasonsRepository(),
            r.authRepository(), [details](QWidget *over, Order credited) {
                startFlow(over,
                    OrderDetailsOpenDialog::open(over, std::move(credited), details,
                        { .hideActions = true, .viewMode = true }));
            } });
}

QCoro::Task<> openReceipts(AppSession *session, QPointer<QWidget> context, Order order)
{
    if (!context || !session || !session->repositories)
        co_return;
    co_await OrderReceiptsDialog::open(
        context, std::move(order), session->repositories->receiptRepository());
}

// Both uids are optional and go to the dialog as they came; an empty one is not replaced by a
// default here.
QCoro::Task<std::optional<Order>> openDelivery(AppSession *session, QPointer<QWidget> context,
    std::optional<QString> deliveryUid, std::optional<QString> orderItemUid, Order order)
{
    if (!context || !session || !session->repositories)
        co_return std::nullopt;
    AppRepositories &r = *session->repositories;
    co_return co_await OrderDeliveryDialog::open(context, std::move(deliveryUid),
        std::move(orderItemUid), std::move(order),
        { r.orderRepository(), r.deliveryRepository(), r.warehouseRepository(),
            r.timeslotRepository(), r.stockRepository(), r.countryRepository() });
}

// The sale's delivery actions name no line: the one marked line stands for
// it when there is one.
QCoro::Task<bool> openSaleDelivery(AppSession *session, QPointer<QWidget> context)
{
    // This needs a sale with an open order and not the repositories, so the check differs from the
    // other openers. The session's sale is tested before its state is read.
    if (!context || !session || !session->sale || !session->sale->state().openOrder())
        co_return false;
    const QPointer<SaleCubit> sale = session->sale;
    std::optional<QString> line;
    // Exactly one marked line is passed on. With none or with two or more there is no single line
    // to stand for the delivery, so the uid stays empty and the order is opened as a whole.
    if (const QList<OrderItem> marked = sale->state().selectedOrderItems(); marked.size() == 1)
        line = marked.first().orderItemUid;
    co_return co_await onOpenDeliveries(context, sale, line);
}

// Runs the payment dialog for an invoice and not for the open sale: the order and the settlement
// given here travel in the options, while the sale and the till of the session go along in the
// entry.
QCoro::Task<std::optional<bool>> payInvoice(
    AppSession *session, QPointer<QWidget> context, Order order, Settlement settlement)
{
    if (!context || !session || !session->repositories)
        co_return std::nullopt;
    AppRepositories &r = *session->repositories;
    // The entry holds pointers into the session's repositories, so these must stay alive while the
    // dialog is open.
    PaymentEntryContext entry { .sale = session->sale,
        .till = session->till,
        .repositories = { .orders = &r.orderRepository(),
            .receipts = &r.receiptRepository(),
            .customers = &r.customerRepository(),
            .payex = &r.payexRepository() } };
    PaymentDialogOptions options;
    options.type = PaymentTypeENUM::invoicePayment;
    options.settlement = std::move(settlement);
    options.order = std::move(order);
    co_return co_await onOpenPaymentDialog(context, std::move(entry), std::move(options));
}

// Besides the order repositories the handling dialog takes four more, for handlings, templates,
// notifications and warehouses, again matched by position.
QCoro::Task<> openHandling(
    AppSession *session, QPointer<QWidget> context, Handling handling, Order order)
{
    if (!context || !session || !session->repositories)
        co_return;
    AppRepositories &r = *session->repositories;
    co_await OrderHandlingOpenDialog::open(context, std::move(handling), std::move(order),
        { orderRepositories(r), r.orderHandlingRepository(), r.templateRepository(),
            r.notificationRepository(), r.warehouseRepository() });
}

// The repositories are put together by the purchasing screens' own function, so this dialog gets
// the same set as when it is opened from there.
QCoro::Task<> openPurchaseOrder(
    AppSession *session, QPointer<QWidget> context, QString purchaseOrderUid, QString storeUid)
{
    if (!context || !session || !session->repositories)
        co_return;
    co_await PurchaseOrderDialog::open(context, purchasingRepositories(*session->repositories),
        std::move(purchaseOrderUid), std::move(storeUid));
}

// Opens the order search narrowed to one handling; the menu entry below starts it.
QCoro::Task<> openHandlingList(AppSession *session, QPointer<QWidget> context, Handling handling)
{
    if (!context || !session || !session->repositories)
        co_return;
    co_await onOpenOrderSearchWithHandling(
        context, orderRepositories(*session->repositories), std::move(handling));
}

QCoro::Task<> openCustomerOrderList(AppSession *session, QPointer<QWidget> context)
{
    if (!context || !session || !session->repositories)
        co_return;
    AppRepositories &r = *session->repositories;
    co_await onOpenCustomerOrderSearchDialog(
        context, orderRepositories(r), r.notificationRepository());
}

// An order that reserves the product, opened from the product card: a
// change refreshes the list and the tab's count.
QCoro::Task<> openReservingOrder(
    QPointer<OrderSearchView> view, Order order, std::function<void()> onChanged)
{
    // Checked before the repositories are read from the view on the next line.
    if (!view)
        co_return;
    auto open = onOpenOrderDetailsDialog(view, std::move(order), view->repositories());
    const std::optional<bool> changed = co_await std::move(open);
    // Comparing the optional with true lets both "closed without an answer" and "nothing changed"
    // end here. The view is checked again, because the card may have been closed while the order
    // was open.
    if (changed != true || !view)
        co_return;
    // The list is read again first, then the owner is told, which may have no callback set.
    view->cubit()->onRefreshResults();
    if (onChanged)
        onChanged();
}

// The product card's reservations tab: the orders of the device's store
// that reserve the product, newest change first, each row its state and
// customer. Left goes back to the card's tabs, from the search text only at
// its very start.
QWidget *productReservations(AppSession *session, const StoreProduct &product,
    std::function<void()> onRefocusTabBar, std::function<void()> onChanged)
{
    // Without a session there is no view at all, and the caller has to cope with null.
    if (!session || !session->repositories)
        return nullptr;
    OrderSearchView::Args args;
    // The filter takes lists, each with one entry here: the uid of the device's store and the
    // product, converted from its store form.
    args.filter = OrderSearchFilter::productReservations(
        { shared_device::store().storeUid }, { Product::fromStoreProduct(product) });
    args.sortBy = QStringLiteral("lastModifiedAt");
    args.itemBodyBuilder = [](OrderSearchView *, const Order &order) -> QWidget * {
        OrderBodyFlags flags;
        flags.showOrderState = true;
        flags.showCustomer = true;
        return new GlobalListItemBodyOrderWidget(order, flags);
    };
    // Both this handler and the flow it starts copy the callback, since rows can be pressed many
    // times and an order may still be open when the next one is pressed.
    args.onItemPressed = [onChanged](OrderSearchView *view, const Order &order) {
        startFlow(view, openReservingOrder(view, order, onChanged));
    };
    auto *view = new OrderSearchView(orderRepositories(*session->repositories), std::move(args));
    // Kept as a QPointer because the key handler outlasts this function and must notice when the
    // field is gone.
    const QPointer<QWidget> field(view->listView()->searchField());
    addKeyHandler(view, [field, onRefocusTabBar](const QKeyEvent &event) {
        // Only a plain Left counts. With Shift or Ctrl it keeps its meaning for selecting or
        // jumping in the text, and without a callback there is nowhere to go.
        if (event.key() != Qt::Key_Left || event.modifiers() != Qt::NoModifier || !onRefocusTabBar)
            return KeyResult::ignored;
        QWidget *focus = QApplication::focusWidget();
        // The focus may be on the field or on the line edit inside it, so both are accepted. With
        // the cursor after the "a" of "ab" the position is 1 and Left moves it to 0; the next Left
        // leaves for the tabs. With the focus on a row, Left leaves at once.
        if (field && focus && (focus == field || field->isAncestorOf(focus))) {
            const auto *line = qobject_cast<QLineEdit *>(focus);
            if (line && line->cursorPosition() > 0)
                return KeyResult::ignored;
        }
        // The key is reported as handled after the focus has moved, so it is not used a second
        // time.
        onRefocusTabBar();
        return KeyResult::handled;
    });
    return view;
}

// The payment dialog's repositories as the receipt copy views take them.
OrderReceiptCopyRepositories receiptCopyRepositories(const PaymentDialogRepositories &r)
{
    // The first three are dereferenced without a check, so the payment dialog must have been given
    // orders, receipts and customers; payInvoice() above sets all three. The printer is handed on
    // as it is.
    return { *r.orders, *r.receipts, *r.customers, r.pdfPrinter };
}

// The payment's completed views copy the order's documents through the
// order follow-up's own print and e-mail views; the A4 copy keeps the
// payment dialog's printer.
PaymentLinks::ReceiptCopies followUpReceiptCopies()
{
    // Two views serve four handlers: one prints and one sends e-mail, each told by a type whether
    // it is about the receipt or the gift cards. The handlers capture nothing and work only with
    // the repositories the payment dialog passes in, so they need no session handle.
    PaymentLinks::ReceiptCopies copies;
    // Only this handler takes a receipt uid. It is optional and goes through unchanged.
    copies.printReceipt = [](QWidget *context, PaymentDialogRepositories r, Order order,
                              std::optional<QString> receiptUid) {
        return OrderReceiptPrintOrderView::openAsDialog(context, receiptCopyRepositories(r),
            std::move(order), OrderPrintTypeENUM::receipt, std::move(receiptUid));
    };
    copies.sendReceipt = [](QWidget *context, PaymentDialogRepositories r, Order order) {
        return OrderReceiptSendReceiptToEmailView::openAsDialog(
            context, receiptCopyRepositories(r), std::move(order), OrderEmailTypeENUM::receipt);
    };
    copies.printGiftcards = [](QWidget *context, PaymentDialogRepositories r, Order order) {
        return OrderReceiptPrintOrderView::openAsDialog(
            context, receiptCopyRepositories(r), std::move(order), OrderPrintTypeENUM::giftcard);
    };
    copies.sendGiftcards = [](QWidget *context, PaymentDialogRepositories r, Order order) {
        return OrderReceiptSendReceiptToEmailView::openAsDialog(
            context, receiptCopyRepositories(r), std::move(order), OrderEmailTypeENUM::giftcard);
    };
    return copies;
}

} // namespace

// Each handler copies the handle, so it does not depend on the caller's reference staying valid.
// Assigning a link replaces what was there, so a second call installs the same handlers again.
void installOrderScreens(const AppSessionHandle &session)
{
    screenLinks<PaymentLinks>().receiptCopies = followUpReceiptCopies();
    // Not a coroutine like most of the others: the view is built and returned at once, or null
    // without a session.
    screenLinks<ProductLinks>().reservationSearch
        = [session](const StoreProduct &product, std::function<void()> onRefocusTabBar,
              std::function<void()> onChanged) {
              return productReservations(
                  session.get(), product, std::move(onRefocusTabBar), std::move(onChanged));
          };
    screenLinks<OrderLinks>().openHandling
        = [session](QWidget *context, Handling handling, Order order) {
              return openHandling(
                  session.get(), QPointer<QWidget>(context), std::move(handling), std::move(order));
          };
    screenLinks<SharedLinks>().openPurchaseOrder
        = [session](QWidget *context, QString purchaseOrderUid, QString storeUid) {
              return openPurchaseOrder(session.get(), QPointer<QWidget>(context),
                  std::move(purchaseOrderUid), std::move(storeUid));
          };
    // The three openers are gathered first and then moved in as one, which replaces the whole set
    // of the sale's order dialogs.
    SaleLinks::Orders dialogs;
    dialogs.openCredit = [session](QWidget *context, Order order) {
        return openCredit(session.get(), QPointer<QWidget>(context), std::move(order));
    };
    dialogs.openDelivery = [session](QWidget *context, std::optional<QString> deliveryUid,
                               std::optional<QString> orderItemUid, Order order) {
        return openDelivery(session.get(), QPointer<QWidget>(context), std::move(deliveryUid),
            std::move(orderItemUid), std::move(order));
    };
    dialogs.openReceipts = [session](QWidget *context, Order order) {
        return openReceipts(session.get(), QPointer<QWidget>(context), std::move(order));
    };
    screenLinks<SaleLinks>().orders = std::move(dialogs);
    // The sale's own delivery action goes through openSaleDelivery(), which finds the order and
    // the line by itself, unlike the opener above, which is told both.
    screenLinks<SaleLinks>().neighbour(SaleNeighbour::deliveries) = [session](QWidget *context) {
        return openSaleDelivery(session.get(), QPointer<QWidget>(context));
    };
    // Static, because the links hand out its address and may do so long after this function has
    // returned. All callers share this one printer.
    static HostOrderPdfPrinter printer;
    OrderLinks &links = screenLinks<OrderLinks>();
    // The sale is looked up on each call, so callers see the current one and must expect null when
    // there is no session or no sale in it.
    links.sale = [session]() -> SaleCubit * {
        AppSession *signedIn = session.get();
        return signedIn ? signedIn->sale : nullptr;
    };
    links.payInvoice = [session](QWidget *context, Order order, Settlement settlement) {
        return payInvoice(
            session.get(), QPointer<QWidget>(context), std::move(order), std::move(settlement));
    };
    links.pdfPrinter = []() -> OrderPdfPrinter * { return &printer; };
    // Returns pointers, and an empty set without a session, so a caller has to check before using
    // one. The order again follows the fields.
    links.repositories = [session]() -> OrderFollowUpRepositories {
        AppSession *signedIn = session.get();
        if (!signedIn || !signedIn->repositories)
            return {};
        AppRepositories &r = *signedIn->repositories;
        return { &r.warehouseRepository(), &r.reasonsRepository(), &r.authRepository(),
            &r.notificationRepository(), &r.receiptRepository(), &r.countryRepository() };
    };
    // "Only show mine" and the seller choice start from the signed-in seller.
    screenLinks<OrderLinks>().signedInUser = [session]() -> std::optional<TenantUser> {
        // Read from the sign-in state at each call, so after a change of user the next search
        // starts from the new one.
        AppSession *signedIn = session.get();
        if (!signedIn || !signedIn->auth)
            return std::nullopt;
        return signedIn->auth->state().tenantUser;
    };
    // The delivery opener is installed from here, so whoever installs the order screens has it
    // too.
    installDeliveryScreens(session);
    // Three links differ only in the search they open. Each handler copies its own value of the
    // loop variable, which is gone once the loop ends.
    for (const SaleNeighbour which : { SaleNeighbour::orderSearchParked,
             SaleNeighbour::orderSearchConfirmed, SaleNeighbour::orderSearchSettled })
        screenLinks<SaleLinks>().neighbour(which) = [which, session](QWidget *context) {
            return openSearch(session.get(), which, QPointer<QWidget>(context));
        };
}

// The same search as openHandlingList(), for callers that hold a plain widget pointer. The pointer
// is checked before anything is awaited and then guarded for the call.
QCoro::Task<> openHandlingOrderSearch(AppSession *session, QWidget *context, Handling handling)
{
    if (!context || !session || !session->repositories)
        co_return;
    const QPointer<QWidget> over(context);
    co_await onOpenOrderSearchWithHandling(
        over, orderRepositories(*session->repositories), std::move(handling));
}

namespace MenuEntryActions {

// The handling is copied into the action and copied again on each run, not moved out, because a
// menu entry can be chosen more than once.
AppMenuAction openOrderHandlingList(Handling handling)
{
    return [handling](QWidget *context, AppSession &session) {
        startFlow(context, openHandlingList(&session, QPointer<QWidget>(context), handling));
    };
}

// Takes the session from the menu at the moment of the click, so nothing has to be captured.
AppMenuAction openCustomerOrders()
{
    return [](QWidget *context, AppSession &session) {
        startFlow(context, openCustomerOrderList(&session, QPointer<QWidget>(context)));
    };
}

AppPageBuilder soldNotDeliveredPage()
{
    // Runs each time the page is built, so the choice between the real page and the placeholder
    // follows the session of that moment. An already built placeholder does not change by itself.
    return [](AppSession *session, QWidget *parent) -> QWidget * {
        if (!session || !session->repositories)
            return new AppPageWidget(session, new PageNotInThisVersionView(QString()), parent);
        return new AppPageWidget(session,
            new OrderHandlingSoldNotDeliveredPage(orderRepositories(*session->repositories)),
            parent);
    };
}

} // namespace MenuEntryActions
