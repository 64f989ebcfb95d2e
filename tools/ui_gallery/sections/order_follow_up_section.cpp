// The order details' follow-up screens over the section's own orders (the
// gallery reaches no backend): the action column of a settled order with
// its invoice block and e-invoice status and of one not settled, the
// register-payment dialog with a refused amount, the copy dialog's menu,
// the e-invoice section in each state, the payments list, the print and
// e-mail views in each state, the receipts list, and the pickup label
// dialog with none, one and two rows chosen.

#include "gallery_sections.h"

#include "api/api_clients.h"
#include "data/repository/customer_repository.h"
#include "data/repository/order_repository.h"
#include "data/repository/receipt_repository.h"
#include "data/repository/stock_repository.h"
#include "data/repository/warehouse_repository.h"
#include "data/support/flows/start_flow.h"
#include "features/orders/order_details_open/ehf_invoice_section/ehf_invoice_section.h"
#include "features/orders/order_details_open/invoice_payments/invoice_payments_dialogs.h"
#include "features/orders/order_details_open/order_details_actions.h"
#include "features/orders/order_details_open/order_details_open_cubit.h"
#include "features/orders/order_pickup_label/order_pickup_label_dialog.h"
#include "features/orders/order_receipt_copy/order_receipt_copy_dialog.h"
#include "features/orders/order_receipt_copy/order_receipts/order_receipts_dialog.h"
#include "ui/fields/global_amount_text_field_widget.h"

#include <QDateTime>
#include <QVBoxLayout>

namespace {

// Builds ready-made widgets from fixed sample data and hands them out through one list of
// builders. The builders start from galleryOrder(), which returns a fresh order by value, so a
// builder can change its copy without touching another page. States that would normally come from
// a request are written straight into the state objects or state holders before the widget is
// built. The repositories are shared by the pages and created at first use through
// followUpRepositories().
struct FollowUpGalleryRepositories {
    // Has to stay the first member: members are initialised in the order they are declared, and
    // each repository below is built from *clients->coreApi.
    std::unique_ptr<ApiClients> clients = ApiClients::build();
    OrderRepository orders { *clients->coreApi };
    ReceiptRepository receipts { *clients->coreApi };
    CustomerRepository customers { *clients->coreApi };
    WarehouseRepository warehouses { *clients->coreApi };
    StockRepository stock { *clients->coreApi };
};

FollowUpGalleryRepositories &followUpRepositories()
{
    // Created at the first call and not deleted, so references to the repositories that widgets or
    // state holders keep stay valid until the process ends, whatever the order of teardown.
    static auto *all = new FollowUpGalleryRepositories;
    return *all;
}

// The uid doubles as the source of the sku, so "l-1" gives "L-1". Callers that pick lines later,
// such as pickup(), refer to them by this uid. Without a fourth argument the line belongs to
// receipt "r-1".
OrderItem followUpLine(const QString &uid, const QString &name, qint64 ordered, qint64 delivered,
    const QString &receipt = QStringLiteral("r-1"))
{
    OrderItem item;
    item.orderItemUid = uid;
    item.sku = uid.toUpper();
    item.name = name;
    item.productType = ProductTypeENUM::stock;
    item.quantityOrdered = ordered;
    item.quantityDelivered = delivered;
    item.orderReceiptUid = receipt;
    item.warehouseName = QStringLiteral("Hovedlager");
    return item;
}

// The order number, customer and lines are the same in both variants; the flag changes the two
// states and adds the invoice. With false the settlements list stays empty, so a caller that takes
// settlements.first() must ask for the settled order.
Order galleryOrder(bool settled)
{
    Order o;
    o.orderUid = QStringLiteral("gallery-follow-up");
    o.orderNumber = QStringLiteral("100042");
    o.voucherNumber = QStringLiteral("K-2231");
    o.type = OrderTypeENUM::order;
    o.orderState = settled ? OrderOrderStateENUM::complete : OrderOrderStateENUM::parked;
    o.settleState = settled ? OrderSettleStateENUM::complete : OrderSettleStateENUM::notStarted;
    o.deliveryState = OrderDeliveryStateENUM::notStarted;
    o.customerUid = QStringLiteral("c-1");
    o.customerAddress.displayName = QStringLiteral("Kari Nordmann");
    // Two kinds of line are needed: l-1 and l-2 have nothing delivered, while l-3 has 100 of 100
    // delivered. receiptsList() also relies on this order when it takes lines by index.
    o.items = { followUpLine(QStringLiteral("l-1"), QStringLiteral("Kaffekopp hvit"), 200, 0),
        followUpLine(QStringLiteral("l-2"), QStringLiteral("Termokanne 1 l"), 100, 0),
        followUpLine(QStringLiteral("l-3"), QStringLiteral("Kaffe Friele 250 g"), 100, 100) };
    if (settled) {
        Settlement invoice;
        invoice.settlementUid = QStringLiteral("s-1");
        invoice.settlementCode = SettlementCodeENUM::invoice;
        invoice.state = SettlementStateENUM::complete;
        // A partly paid invoice: 50000 of 149000 is paid in one payment, which leaves 99000.
        invoice.amount = 149000;
        invoice.paymentAmount = 50000;
        invoice.paymentCount = 1;
        invoice.createdAt = QDateTime(QDate(2026, 11, 2), QTime(10, 15));
        o.settlements = { invoice };
    }
    return o;
}

// Takes the e-invoice status as a finished AsyncData, so the caller decides whether the column
// sees a loaded result or an empty one, and no request has to run first.
QWidget *column(bool settled, AsyncData<EhfInvoiceResponse> ehf)
{
    const Order order = galleryOrder(settled);
    OrderDetailsOpenState state;
    Customer customer;
    // Switched on for both columns, so the difference between them comes from the order and the
    // status passed in, not from the customer.
    customer.ehf.enabled = true;
    state.orderData = AsyncData<OrderDetailsOpenData>::complete({ order, customer });
    state.ehfInvoice = std::move(ehf);
    auto *box = new QWidget;
    box->resize(320, 900);
    auto *layout = new QVBoxLayout(box);
    layout->addWidget(orderDetailsActionColumn(nullptr, order, state));
    return box;
}

QWidget *settledColumn()
{
    // The load itself succeeds here and it is the loaded answer that says no, with a time and a
    // message. That is a different case from ehfSection(1), where the status could not be loaded
    // at all.
    EhfInvoiceResponse status;
    status.statusOk = false;
    status.statusAt = QDateTime(QDate(2026, 11, 3), QTime(8, 30));
    status.statusMessage = QStringLiteral("Mottakeren finnes ikke i ELMA-registeret");
    return column(true, AsyncData<EhfInvoiceResponse>::complete(status));
}

QWidget *notSettledColumn()
{
    // The braces give a default-constructed status. This order has no settlement, so there is no
    // invoice whose status could be given.
    return column(false, {});
}

// The e-invoice part alone, as the column shows it under the invoice block.
QWidget *ehfSection(int shown)
{
    // Loading is the starting value and the two checks below replace it: 1 gives a failed load, 2
    // a delivered invoice. 0, or a number not handled here, stays at loading.
    AsyncData<EhfInvoiceResponse> status = AsyncData<EhfInvoiceResponse>::inProgress();
    if (shown == 1)
        status = AsyncData<EhfInvoiceResponse>::failed(QStringLiteral("Tidsavbrudd"));
    if (shown == 2) {
        EhfInvoiceResponse ok;
        ok.statusOk = true;
        ok.statusAt = QDateTime(QDate(2026, 11, 3), QTime(8, 30));
        ok.statusMessage = QStringLiteral("Levert");
        status = AsyncData<EhfInvoiceResponse>::complete(ok);
    }
    auto *box = new QWidget;
    auto *layout = new QVBoxLayout(box);
    // Both callbacks are empty, so activating them from the section does nothing. The status is
    // moved, so it must not be read after this call.
    layout->addWidget(new EhfInvoiceSection(
        std::move(status), false, [] {}, [] {}));
    // Takes up the height that is left over, which keeps the section at the top of the box instead
    // of spread over its 240 pixels.
    layout->addStretch();
    box->resize(360, 240);
    return box;
}

// The payments are passed to the state holder when it is constructed, so the list has its rows
// without asking the repository for them first.
QWidget *paymentsList()
{
    const Order order = galleryOrder(true);
    SettlementPayment first;
    first.paymentUid = QStringLiteral("p-1");
    first.amount = 50000;
    first.paidAt = QDateTime(QDate(2026, 11, 10), QTime(12, 0));
    first.createdAt = QDateTime(QDate(2026, 11, 11), QTime(9, 5));
    first.createdBy = QStringLiteral("Ola Hansen");
    first.externalReference = QStringLiteral("Bank 7781");
    // Copied and then changed, so createdAt and createdBy are the same in both rows. A field added
    // to the first payment shows up in the second too, unless it is overwritten below.
    SettlementPayment second = first;
    second.paymentUid = QStringLiteral("p-2");
    second.amount = 25050;
    second.paidAt = QDateTime(QDate(2026, 11, 24), QTime(12, 0));
    // Without this the copy would keep the first payment's reference. Clearing it gives the list
    // one row with a reference and one without.
    second.externalReference.clear();
    auto *cubit = new PaymentsListCubit(
        order, followUpRepositories().orders, order.settlements.first(), { first, second });
    auto *dialog = new PaymentsListDialog(cubit);
    dialog->resize(1100, 560);
    return dialog;
}

// Splits the sample order over two receipts: l-1 and l-2 on the first for 99000, l-3 on the second
// for 50000. Together they make 149000, the amount of the invoice in galleryOrder(), so change
// these figures together.
QWidget *receiptsList()
{
    const Order order = galleryOrder(true);
    ReceiptResponse first;
    first.storeUid = QStringLiteral("demo-store");
    first.orderReceiptUid = QStringLiteral("r-1");
    first.voucherNumber = QStringLiteral("K-2231");
    first.sellerDisplayName = QStringLiteral("Ola Hansen");
    first.settledAt = QDateTime(QDate(2026, 11, 2), QTime(10, 15));
    first.grandTotal = 99000;
    first.items = { order.items[0], order.items[1] };
    Settlement card;
    card.settlementName = QStringLiteral("Bankkort");
    card.state = SettlementStateENUM::complete;
    card.amount = 99000;
    first.settlements = { card };
    // Starts as a full copy, so whatever should differ has to be set again below, including the
    // lines and settlements. The store uid is the one value meant to carry over untouched.
    ReceiptResponse second = first;
    second.orderReceiptUid = QStringLiteral("r-2");
    second.voucherNumber = QStringLiteral("K-2240");
    second.sellerDisplayName = QStringLiteral("Kari Berg");
    second.settledAt = QDateTime(QDate(2026, 11, 5), QTime(16, 40));
    second.grandTotal = 50000;
    second.items = { order.items[2] };
    // The first receipt already holds its own copy of this settlement, so the same variable can be
    // changed and used again. Its complete state carries over to the second receipt.
    card.amount = 50000;
    card.settlementName = QStringLiteral("Kontant");
    second.settlements = { card };
    auto *cubit = new OrderReceiptsCubit(order, followUpRepositories().receipts, { first, second });
    auto *dialog = new OrderReceiptsDialog(cubit);
    dialog->resize(1100, 640);
    return dialog;
}

// A copy state holder fixed in one state: closed once set, so the view's
// own request at showing changes nothing.
class FixedCopyCubit final : public OrderReceiptCopyCubit {
public:
    // Fields missing from the changes keep the value the base class gave them, since copyWith()
    // starts from the current state. The order of the two calls matters: the state must be emitted
    // while the holder is still open, and close() comes last.
    FixedCopyCubit(const Order &order, OrderReceiptCopyState::Changes changes)
        : OrderReceiptCopyCubit(order,
            { followUpRepositories().orders, followUpRepositories().receipts,
                followUpRepositories().customers },
            QStringLiteral("kari.nordmann@example.no"))
    {
        emitState(state().copyWith(std::move(changes)));
        close();
    }
};

// Chooses which of the two views copyView() builds around the same kind of state holder.
enum class CopyView { print, mail };

// Shows one of the copy views in a single frozen state. Empty changes leave the state as the base
// class set it up, which is how the plain e-mail form is made.
QWidget *copyView(CopyView which, OrderReceiptCopyState::Changes changes)
{
    Order order = galleryOrder(true);
    // Changes this function's own copy from invoice to cash; the other pages still get an invoice
    // from galleryOrder(). Needs the settled order, as first() requires a list that is not empty.
    order.settlements.first().settlementCode = SettlementCodeENUM::cash;
    auto *box = new QWidget;
    auto *cubit = new FixedCopyCubit(order, std::move(changes));
    // The box owns the state holder, so the holder lives as long as the view placed in the same
    // box and is deleted along with it.
    cubit->setParent(box);
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(24, 24, 24, 24);
    if (which == CopyView::print)
        layout->addWidget(
            new OrderReceiptPrintOrderView(cubit, OrderPrintTypeENUM::receipt, nullptr));
    else
        layout->addWidget(
            new OrderReceiptSendReceiptToEmailView(cubit, OrderEmailTypeENUM::receipt, nullptr));
    box->resize(560, 260);
    return box;
}

// Builds the dialog for the invoice of the settled order, then fills in the amount field from
// outside, as the dialog is not given a starting amount here.
QWidget *registerPayment()
{
    const Order order = galleryOrder(true);
    auto *dialog = new RegisterPaymentDialog(
        order, order.settlements.first(), followUpRepositories().orders);
    // findChild() searches the whole widget tree and returns null when there is no such field; the
    // dialog is then shown as it was built.
    if (auto *amount = dialog->findChild<GlobalAmountTextFieldWidget *>()) {
        amount->setText(QStringLiteral("0"));
        // Asks for the error of the zero just entered, so the text has to be set first. The
        // returned text is not used here.
        amount->errorText();
    }
    dialog->resize(640, 520);
    return dialog;
}

QWidget *copyMenu()
{
    auto &r = followUpRepositories();
    // The repositories are given by position, so their order must match the fields of the type the
    // dialog expects.
    auto *dialog = new OrderReceiptCopyDialog({ r.orders, r.receipts, r.customers }, std::nullopt,
        galleryOrder(true), OrderEmailTypeENUM::receipt);
    dialog->resize(560, 420);
    return dialog;
}

// The number of rows to choose, from 0 to 2. It is used as an index limit for the two uids below,
// so a higher number would read past the end of the list.
QWidget *pickup(int chosen)
{
    auto &r = followUpRepositories();
    auto *cubit = new OrderPickupLabelCubit(galleryOrder(true), r.orders);
    const QStringList uids { QStringLiteral("l-1"), QStringLiteral("l-2") };
    // Selects through the state holder's own flow instead of writing its state. With 1 the loop
    // toggles l-1, with 2 also l-2. The uids must match lines in galleryOrder(), and the flows are
    // started before the dialog is built.
    for (int i = 0; i < chosen; ++i)
        startFlow(cubit, cubit->onItemSelectionToggled(uids[i]));
    auto *dialog = new OrderPickupLabelDialog(cubit, { r.orders, r.warehouses, r.stock });
    dialog->resize(1100, 640);
    return dialog;
}

} // namespace

// Each entry is an identifier, a title and a builder. No widget is made while the list is put
// together; that happens when a builder is called. Builders that need an argument are wrapped in a
// lambda that captures nothing, so they can be called at any later time.
QList<GallerySection> orderFollowUpGallerySections()
{
    return {
        { QStringLiteral("orders-details-actions-settled"),
            QStringLiteral("Details actions, settled"), settledColumn },
        { QStringLiteral("orders-details-actions-open"),
            QStringLiteral("Details actions, not settled"), notSettledColumn },
        { QStringLiteral("orders-register-payment"), QStringLiteral("Register payment"),
            registerPayment },
        { QStringLiteral("orders-receipt-copy-menu"), QStringLiteral("Print / download"),
            copyMenu },
        { QStringLiteral("orders-details-ehf-loading"), QStringLiteral("E-invoice status loading"),
            [] { return ehfSection(0); } },
        { QStringLiteral("orders-details-ehf-failed"),
            QStringLiteral("E-invoice status not loaded"), [] { return ehfSection(1); } },
        { QStringLiteral("orders-details-ehf-delivered"), QStringLiteral("E-invoice delivered"),
            [] { return ehfSection(2); } },
        { QStringLiteral("orders-payments-list"), QStringLiteral("Invoice payments"),
            paymentsList },
        { QStringLiteral("orders-receipts-list"), QStringLiteral("Receipts"), receiptsList },
        { QStringLiteral("orders-receipt-print-busy"), QStringLiteral("Printing the receipt"),
            [] {
                // Names just the field that differs. The others stay unset in the changes and so
                // keep their starting value in FixedCopyCubit.
                return copyView(CopyView::print, { .printState = AsyncState<>::inProgress() });
            } },
        { QStringLiteral("orders-receipt-print-done"), QStringLiteral("Receipt printed"),
            [] { return copyView(CopyView::print, { .printState = AsyncState<>::complete() }); } },
        { QStringLiteral("orders-receipt-print-failed"), QStringLiteral("Receipt not printed"),
            [] {
                return copyView(CopyView::print,
                    { .printState
                        = AsyncState<>::failed(QStringLiteral("Skriveren svarer ikke")) });
            } },
        { QStringLiteral("orders-receipt-mail-form"), QStringLiteral("E-mail the receipt"),
            [] { return copyView(CopyView::mail, {}); } },
        { QStringLiteral("orders-receipt-mail-busy"), QStringLiteral("Sending the receipt"),
            [] { return copyView(CopyView::mail, { .sendState = AsyncState<>::inProgress() }); } },
        { QStringLiteral("orders-receipt-mail-done"), QStringLiteral("Receipt sent"),
            [] { return copyView(CopyView::mail, { .sendState = AsyncState<>::complete() }); } },
        { QStringLiteral("orders-receipt-mail-failed"), QStringLiteral("Receipt not sent"),
            [] {
                return copyView(CopyView::mail, { .sendState = AsyncState<>::failed(QString()) });
            } },
        { QStringLiteral("orders-receipt-mail-updating"), QStringLiteral("Updating the customer"),
            [] {
                // The sending is given as complete while the customer is still being saved, so
                // both fields are needed. Designated initialisers must follow the order in which
                // the fields are declared.
                return copyView(CopyView::mail,
                    { .sendState = AsyncState<>::complete(),
                        .updateCustomerState = AsyncData<Customer>::inProgress() });
            } },
        { QStringLiteral("orders-pickup-none"), QStringLiteral("Pickup label"),
            [] { return pickup(0); } },
        { QStringLiteral("orders-pickup-one"), QStringLiteral("Pickup label, one chosen"),
            [] { return pickup(1); } },
        { QStringLiteral("orders-pickup-two"), QStringLiteral("Pickup label, two chosen"),
            [] { return pickup(2); } },
    };
}
