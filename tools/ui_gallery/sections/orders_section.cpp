// The order screens: the till's order searches, the sold-not-delivered page
// and the order details, over repositories that reach no backend (the lists
// and the details show their first state).

#include "gallery_order_repositories.h"
#include "gallery_sections.h"

#include "features/orders/order_details_open/order_details_open_dialog.h"
#include "features/orders/order_details_open/order_ticket/order_ticket_table.h"
#include "features/orders/order_open_already_open/order_open_already_open_dialog.h"
#include "features/orders/pages/order_handling_sold_not_delivered_page.h"
#include "features/orders/search/order_search_cubit.h"
#include "features/orders/search/order_search_filter_dialog.h"
#include "features/orders/ui_functions/order_search_entries.h"
#include "features/paging/global_filter_dialog.h"
#include "l10n/localizations.h"

namespace {

// Returns the gallery's order entries, pairing an id and a title with a function that builds a new
// widget when it is called. The builders take their repositories from one shared instance through
// this helper, so the entries work on the same set. The searches and filters differ in the
// arguments they pass, while the ticket and details entries first fill in an Order by hand and
// then hand it to the real widget. Nothing is built while the list itself is put together.
OrderRepositories orderRepositories()
{
    return OrderGalleryRepositories::instance().all();
}

// The kind of search is the one thing that differs between the three till entries; the first and
// last arguments are null for each of them.
QWidget *tillSearch(TillOrderSearch which)
{
    return buildTillOrderSearchDialog(nullptr, orderRepositories(), which, nullptr);
}

// The dialog reads its filter from a search cubit, so the cubit has to exist first. Both callers
// pass std::nullopt for the states.
QWidget *filterDialog(OrderSearchFilter filter, std::optional<QList<OrderOrderStateENUM>> states)
{
    auto *cubit = new OrderInfinitePaginationSearchCubit(
        std::move(filter), orderRepositories().orders, std::nullopt, orderRepositories().stock);
    GlobalFilterDialog *dialog
        = OrderSearchFilterDialog::build(nullptr, cubit, orderRepositories(), std::move(states));
    // The cubit is created without a parent because the dialog does not exist yet. Parenting it
    // here ties its lifetime to the dialog's; without this line nothing in this function would
    // hand the cubit an owner.
    cubit->setParent(dialog);
    return dialog;
}

// Just the state is set on the order; its other fields keep their defaults.
QWidget *alreadyOpen()
{
    Order order;
    order.orderState = OrderOrderStateENUM::open;
    return OrderOpenAlreadyOpenDialog::build(nullptr, order, orderRepositories().tills);
}

// A ticket with a line of each kind and a payment of each kind.
QWidget *ticket(bool revealed)
{
    Order order;
    order.orderNumber = QStringLiteral("300004");
    order.voucherNumber = QStringLiteral("R-1001");
    order.settleState = OrderSettleStateENUM::complete;
    order.customerUid = QStringLiteral("c-1");
    order.customerAddress.firstname = QStringLiteral("Kari");
    order.customerAddress.lastname = QStringLiteral("Nordmann");
    order.customerAddress.displayName = QStringLiteral("Kari Nordmann");
    order.note = QStringLiteral("Picks up on Monday");
    // Quantities count in hundredths, so 100 is one piece and the product is divided by 100: 150
    // at 89900 gives 150 * 89900 / 100 = 134850. Multiplying before dividing keeps the half piece,
    // which 150 / 100 in whole numbers would lose. The uid also makes the sku, "1" becoming
    // "SKU-1".
    const auto line = [](QString uid, QString name, qint64 quantity, qint64 price) {
        OrderItem item;
        item.orderItemUid = uid;
        item.orderReceiptUid = QStringLiteral("r-1");
        item.sku = QStringLiteral("SKU-") + uid;
        item.name = name;
        item.quantityOrdered = quantity;
        item.itemPrice = price;
        item.totalPrice = quantity * price / 100;
        item.totalGrossProfitAmount = item.totalPrice / 3;
        item.warehouseName = QStringLiteral("Main warehouse");
        item.productType = ProductTypeENUM::stock;
        item.reservationType = SalesReservationTypeENUM::none;
        item.tenantUserDisplayName = QStringLiteral("Ola Seller");
        return item;
    };
    auto jacket = line(QStringLiteral("1"), QStringLiteral("Shell jacket"), 100, 349900);
    jacket.serialnumber = QStringLiteral("SN-4711-0815");
    jacket.quantityDelivered = 100;
    jacket.gtins
        = { ProductGtin { QStringLiteral("7070000000017"), true, QStringLiteral("EAN13") } };
    // One and a half pieces, 134850 before the discount. A discount of 13485 is a tenth of that,
    // which the percentage field holds as 1000, in hundredths of a percent. The helper knows
    // nothing of discounts, so the total is lowered here to 121365; change the three figures
    // together.
    auto pans = line(QStringLiteral("2"), QStringLiteral("Frying pan 28 cm"), 150, 89900);
    pans.quantityReserved = 150;
    pans.totalDiscountAmount = 13485;
    pans.totalPrice -= 13485;
    pans.itemDiscountPercentage = 1000;
    pans.note = QStringLiteral("Gift wrap");
    auto card = line(QStringLiteral("3"), QStringLiteral("Gift card"), 100, 50000);
    card.productType = ProductTypeENUM::vexagiftcard;
    // The card's number travels as a keyed property of the line, not as a field of its own.
    card.properties = { { QStringLiteral("p-1"), QStringLiteral("VEXAGIFTCARD_NUMBER"),
        QStringLiteral("6280001234567890") } };
    auto ordered = line(QStringLiteral("4"), QStringLiteral("Tent, 2 persons"), 100, 459900);
    ordered.reservationType = SalesReservationTypeENUM::purchaseorder;
    ordered.quantityReserved = 100;
    // The purchase order has to be given a value before its number can be set through the arrow on
    // the next line.
    ordered.reservationDetails.purchaseOrder = SalesReservationPurchaseOrder {};
    ordered.reservationDetails.purchaseOrder->purchaseOrderNumber = QStringLiteral("PO-77");
    // The lines are copied into the order, so they must be finished by now; a later change to
    // jacket or pans would not reach the ticket.
    order.items = { jacket, pans, card, ordered };
    // Summed from the lines so that the total follows when a line is changed: 349900 + 121365 +
    // 50000 + 459900 = 981165. The gross profit below is a third of it, 327055.
    order.orderTotals.grandTotal = 0;
    for (const auto &item : order.items)
        order.orderTotals.grandTotal += item.totalPrice;
    // The same figure as the discount on the frying pan, the one line that has any.
    order.orderTotals.totalDiscount = 13485;
    order.orderTotals.grossProfitAmount = order.orderTotals.grandTotal / 3;
    Settlement paid;
    paid.settlementUid = QStringLiteral("s-1");
    paid.settlementName = QStringLiteral("Card");
    paid.settlementCode = SettlementCodeENUM::payexCard;
    paid.state = SettlementStateENUM::complete;
    paid.amount = 50000;
    paid.orderReceiptUid = QStringLiteral("r-1");
    // The other three payments start as copies of the card payment, so whatever is not set again
    // carries over. This one keeps the name, the state and the receipt, and its negative amount
    // cancels the card payment: 50000 - 50000 = 0.
    Settlement pre = paid;
    pre.settlementUid = QStringLiteral("s-2");
    pre.settlementCode = SettlementCodeENUM::prePayment;
    pre.amount = -50000;
    Settlement invoice = paid;
    invoice.settlementUid = QStringLiteral("s-3");
    invoice.settlementName = QStringLiteral("Invoice");
    invoice.settlementCode = SettlementCodeENUM::invoice;
    // Needs the finished grand total: 981165 - 50000 = 931165. The invoice also stands on receipt
    // r-2, while the order lines and the card payment stand on r-1.
    invoice.amount = order.orderTotals.grandTotal - 50000;
    invoice.paymentAmount = 20000;
    invoice.orderReceiptUid = QStringLiteral("r-2");
    invoice.parameters = { { QStringLiteral("DUE_DATE"), QStringLiteral("2026-04-01T00:00:00Z"),
        QStringLiteral("Due date"), TenantPaymentMethodParameterTypeENUM::date } };
    Settlement failed = paid;
    failed.settlementUid = QStringLiteral("s-4");
    failed.state = SettlementStateENUM::terminated;
    // The receipt copied from the card payment is cleared, so the terminated payment belongs to
    // none.
    failed.orderReceiptUid = QString();
    order.settlements = { paid, pre, invoice, failed };
    OrderDetailsOpenState state;
    // The stock figures are handed over as already complete, with a single entry, so the ticket
    // does not start in a loading state for them.
    state.stockInfo = AsyncData<QList<ItemStockInfo>>::complete({ { {}, {}, 300 } });
    auto *widget = new OrderTicketTableWidget(order, state, {}, false);
    // One flag drives both, so the two ticket entries show the same order with profit and seller
    // names either hidden or shown together.
    widget->setGrossProfitRevealed(revealed);
    widget->setSellerNamesRevealed(revealed);
    widget->setMinimumWidth(900);
    return widget;
}

// The order carries just its uid and number, as when it is opened before its contents are read.
// With no backend to answer, the dialog stays at loading.
QWidget *details()
{
    Order order;
    order.orderUid = QStringLiteral("gallery-order");
    order.orderNumber = QStringLiteral("300002");
    return new OrderDetailsOpenDialog(nullptr, order, orderRepositories(), {});
}

} // namespace

QList<GallerySection> ordersGallerySections()
{
    // The two filter entries capture this list by value, because their functions are called after
    // this one has returned.
    const QList<QString> store { QStringLiteral("demo-store") };
    return {
        { QStringLiteral("orders-search-settled"), QStringLiteral("Order search, settled"),
            [] { return tillSearch(TillOrderSearch::settled); } },
        { QStringLiteral("orders-search-confirmed"), QStringLiteral("Order search, confirmed"),
            [] { return tillSearch(TillOrderSearch::confirmed); } },
        { QStringLiteral("orders-search-parked"), QStringLiteral("Order search, parked"),
            [] { return tillSearch(TillOrderSearch::parked); } },
        { QStringLiteral("orders-search-handling"), QStringLiteral("Order search, one handling"),
            [] {
                Handling handling;
                handling.handlingUid = QStringLiteral("h-1");
                handling.name = QStringLiteral("Picking");
                return buildOrderSearchWithHandlingDialog(nullptr, orderRepositories(), handling);
            } },
        { QStringLiteral("orders-filter-settled"), QStringLiteral("Order filter, settled"),
            [store] {
                return filterDialog(OrderSearchFilter::settledOrders(store), std::nullopt);
            } },
        { QStringLiteral("orders-filter-handling"), QStringLiteral("Order filter, handling"),
            [store] {
                return filterDialog(OrderSearchFilter::orderHandlings(store, {}), std::nullopt);
            } },
        { QStringLiteral("orders-already-open"), QStringLiteral("Order already open"),
            alreadyOpen },
        { QStringLiteral("orders-ticket"), QStringLiteral("Order ticket"),
            [] { return ticket(false); } },
        { QStringLiteral("orders-ticket-revealed"), QStringLiteral("Order ticket, revealed"),
            [] { return ticket(true); } },
        { QStringLiteral("orders-sold-not-delivered"), QStringLiteral("Sold, not delivered"),
            [] { return new OrderHandlingSoldNotDeliveredPage(orderRepositories()); } },
        { QStringLiteral("orders-details-loading"), QStringLiteral("Order details, loading"),
            details },
    };
}
