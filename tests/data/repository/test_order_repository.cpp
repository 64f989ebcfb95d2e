// The order repository against the demo tenant: the request each operation
// sends, what the demo orders read back after changes, the search by order
// number, the add-on link type, and how reservations reach purchase-order
// lines.

#include "data/repository/order_repository.h"
#include "demo_tills_state.h"
#include "repository_test_support.h"
#include "test_registry.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

using testing::DemoTenant;
using testing::discard;
using testing::sortedQuery;

// The ids of a fresh order of the demo store with one line, one discount and
// one open card settlement; a pre-payment and a delivery only for the rows
// that need them.
struct Ids {
    // The uids come from the backend's answers in freshOrder and replace the placeholders of the
    // same names in a row's path or body.
    QString order;
    QString item;
    QString discount;
    QString settlement;
    // Stays empty unless the row asks for Needs::prePayment.
    QString prePayment;
    // Filled for Needs::delivery and Needs::bookedDelivery, otherwise empty.
    QString delivery;
};

// What a row's call needs on the order beyond its line, discount and card
// payment: the backend refuses a refund above what was pre-paid, a booking
// for a delivery it does not know, and a label for a delivery not booked.
enum class Needs { nothing, prePayment, delivery, bookedDelivery };

using Call = std::function<QCoro::Task<void>(OrderRepository &, const Ids &)>;

// One row of the request table: the call to make, the request it must produce, and what the order
// needs beforehand. A new repository operation is covered by adding a row; the test function
// itself stays as it is.
struct Case {
    const char *name;
    // Gets its uids as an argument when the row runs, because the order does not exist yet when
    // the table is built.
    Call call;
    QByteArray method;
    // {delivery} is replaced in the path as well, and is useful only in rows whose needs create a
    // delivery.
    QString path; // below /tenants/demo-tenant; {order}, {item}, {discount}, {settlement}
    QString query; // sorted "key=value" pairs
    // No other placeholder is replaced in the body, so other generated uids have to be written out
    // there.
    QByteArray body; // the exact JSON body; "" for none; {prePayment}
    Needs needs = Needs::nothing;
};

// With static storage these two can be used inside the lambdas below without being captured.
const QString T = DemoTenant::tenant();
const QString S = DemoTenant::store();

// The data function makes the rows from this list and the test function looks a row up by index,
// so both must see the same list in the same order. The static local is built once, on the first
// call, and the references to its rows stay valid.
const QList<Case> &cases()
{
    static const QList<Case> all = {
        { "getOrder", [](auto &r, const Ids &i) { return discard(r.getOrder(i.order, S, T)); },
            "GET", "/stores/demo-store/orders/{order}", "", "" },
        { "getOrderByOrderUid",
            [](auto &r, const Ids &i) { return discard(r.getOrderByOrderUid(i.order, T)); }, "GET",
            "/orders/{order}", "", "" },
        { "updateOrder",
            [](auto &r, const Ids &i) {
                // Only the note is set, and the expected body holds only the note: fields left
                // unset are not sent, so an update does not touch them by accident.
                OrderCreate change;
                change.note = QStringLiteral("Levering på døra");
                return discard(r.updateOrder(std::move(change), i.order, S, T));
            },
            "PUT", "/stores/demo-store/orders/{order}", "", R"({"note":"Levering på døra"})" },
        { "changeOrderStatus",
            [](auto &r, const Ids &i) {
                return discard(r.changeOrderStatus(i.order, OrderChangeStatusENUM::parked, S, T));
            },
            "PUT", "/stores/demo-store/orders/{order}/status", "", R"({"status":"PARKED"})" },
        { "deleteOrder", [](auto &r, const Ids &i) { return r.deleteOrder(i.order, S, T); },
            "DELETE", "/stores/demo-store/orders/{order}", "", "" },
        { "getOrderStatus",
            [](auto &r, const Ids &i) { return discard(r.getOrderStatus(i.order, S, T)); }, "GET",
            "/stores/demo-store/orders/{order}/status", "", "" },
        { "getCountsOfOrders",
            [](auto &r, const Ids &) {
                // Unlike the updates above, this body does send what was not set: the state and
                // type lists nobody filled go out as empty arrays.
                OrderCountsRequest request;
                OrderCountRequest parked;
                parked.queryKey = QStringLiteral("parked");
                parked.query.orderStates = QList { OrderOrderStateENUM::parked };
                request.queries = { parked };
                return discard(r.getCountsOfOrders(std::move(request), T));
            },
            "POST", "/orders/search/counts", "",
            R"({"queries":[{"queryKey":"parked","query":{"orderStates":["PARKED"],"settleStates":[],)"
            R"("deliveryStates":[],"orderStatuses":[],"orderTypes":[],"orderHandlingStates":[],)"
            R"("reservationTypes":[]}}]})" },
        { "listOrderAdditionalNotes",
            [](auto &r, const Ids &i) {
                return discard(r.listOrderAdditionalNotes(i.order, S, T));
            },
            "GET", "/stores/demo-store/orders/{order}/additional-notes", "", "" },
        { "getLoyaltyProgramMemberBalanceForCustomerForOrder",
            [](auto &r, const Ids &i) {
                return discard(r.getLoyaltyProgramMemberBalanceForCustomerForOrder(i.order, T));
            },
            "GET", "/orders/{order}/loyalty", "", "" },
        { "updateOrderItem",
            [](auto &r, const Ids &i) {
                OrderItemUpdate change;
                // Quantities are in hundredths, so 300 means three pieces.
                change.quantityOrdered = 300;
                return discard(r.updateOrderItem(std::move(change), i.item, i.order, S, T));
            },
            "PUT", "/stores/demo-store/orders/{order}/items/{item}", "",
            R"({"quantityOrdered":300})" },
        { "deleteOrderItem",
            [](auto &r, const Ids &i) { return discard(r.deleteOrderItem(i.item, i.order, S, T)); },
            "DELETE", "/stores/demo-store/orders/{order}/items/{item}", "", "" },
        { "deliverOrderItem",
            [](auto &r, const Ids &i) {
                OrderItemDeliverRequest deliver;
                // The row creates no delivery. The fixed uid has only to come out unchanged in the
                // body, together with the quantity of 100, one piece.
                deliver.deliveryUid = QStringLiteral("delivery-1");
                deliver.quantityDelivered = 100;
                return discard(r.deliverOrderItem(std::move(deliver), i.item, i.order, S, T));
            },
            "POST", "/stores/demo-store/orders/{order}/items/{item}/deliveries", "",
            QByteArray(R"({"deliveryUid":"delivery-1","quantityDelivered":100})") },
        { "listOrderItemAddOns without a link type",
            [](auto &r, const Ids &i) {
                return discard(r.listOrderItemAddOns(i.item, i.order, S, T));
            },
            "GET", "/stores/demo-store/orders/{order}/items/{item}/addons", "", "" },
        { "listOrderItemAddOns with a link type",
            [](auto &r, const Ids &i) {
                // The link type goes into the query under its wire name, so sparePart becomes
                // SPARE_PART.
                return discard(
                    r.listOrderItemAddOns(i.item, i.order, S, T, ProductLinkTypeENUM::sparePart));
            },
            "GET", "/stores/demo-store/orders/{order}/items/{item}/addons",
            "productLinkType=SPARE_PART", "" },
        { "listOrderItemAddOns with the unknown link type",
            [](auto &r, const Ids &i) {
                // The unknown value has no place on the wire. It is left out, which gives the same
                // request as the row without a link type.
                return discard(
                    r.listOrderItemAddOns(i.item, i.order, S, T, ProductLinkTypeENUM::unknown));
            },
            "GET", "/stores/demo-store/orders/{order}/items/{item}/addons", "", "" },
        { "updateSalesOrderReservations",
            [](auto &r, const Ids &i) {
                // The expected body spells out demo-order-13 and demo-orderitem-14, the uids the
                // backend gives to the order and line made by freshOrder. Creating something else
                // before them, or seeding different demo data, can shift these numbers and fail
                // this row alone.
                OrderItemsReservationUpdate update;
                update.uid = QStringLiteral("warehouse-line");
                update.reservationType = OrderItemsReservationUpdateReservationTypeENUM::warehouse;
                update.orders = { { i.order, i.item } };
                return r.updateSalesOrderReservations(std::move(update), T);
            },
            "POST", "/orders/reservations", "",
            QByteArray(
                R"({"uid":"warehouse-line","reservationType":"WAREHOUSE","orders":[{"orderUid":"demo-order-13","orderItemUid":"demo-orderitem-14"}]})") },
        { "updateOrderDiscount",
            [](auto &r, const Ids &i) {
                OrderDiscountUpdate change;
                change.type = DiscountTypeENUM::amount;
                // Amounts of money are in hundredths too: 2000 is 20,00.
                change.amount = 2000;
                change.origin = DiscountOriginENUM::manual;
                return discard(r.updateOrderDiscount(std::move(change), i.discount, i.order, S, T));
            },
            "PUT", "/stores/demo-store/orders/{order}/discounts/{discount}", "",
            QByteArray(R"({"type":"AMOUNT","amount":2000,"origin":"MANUAL"})") },
        { "deleteOrderDiscount",
            [](auto &r, const Ids &i) { return r.deleteOrderDiscount(i.discount, i.order, S, T); },
            "DELETE", "/stores/demo-store/orders/{order}/discounts/{discount}", "", "" },
        { "getAvailablePaymentMethodsForOrder",
            [](auto &r, const Ids &i) {
                return discard(r.getAvailablePaymentMethodsForOrder(i.order, S, T));
            },
            "GET", "/stores/demo-store/orders/{order}/payment-methods", "", "" },
        { "getOrderSettlement without checkStatus",
            [](auto &r, const Ids &i) {
                // checkStatus has three states. With no value the parameter is missing from the
                // query, while includeDisplayMessages=true is sent in all three of these rows
                // without the caller asking for it.
                return discard(r.getOrderSettlement(std::nullopt, i.order, i.settlement, S, T));
            },
            "GET", "/stores/demo-store/orders/{order}/settlements/{settlement}",
            "includeDisplayMessages=true", "" },
        { "getOrderSettlement with checkStatus true",
            [](auto &r, const Ids &i) {
                return discard(r.getOrderSettlement(true, i.order, i.settlement, S, T));
            },
            "GET", "/stores/demo-store/orders/{order}/settlements/{settlement}",
            "checkStatus=true&includeDisplayMessages=true", "" },
        { "getOrderSettlement with checkStatus false",
            [](auto &r, const Ids &i) {
                // An explicit false is sent, so it is not the same request as passing no value.
                return discard(r.getOrderSettlement(false, i.order, i.settlement, S, T));
            },
            "GET", "/stores/demo-store/orders/{order}/settlements/{settlement}",
            "checkStatus=false&includeDisplayMessages=true", "" },
        { "updateOrderSettlement",
            [](auto &r, const Ids &i) {
                SettlementUpdate change;
                // The pair goes out as an object with the fields key and value inside an array.
                change.parameters = { { QStringLiteral("REFERENCE"), QStringLiteral("A-17") } };
                return discard(
                    r.updateOrderSettlement(std::move(change), i.order, i.settlement, S, T));
            },
            "PUT", "/stores/demo-store/orders/{order}/settlements/{settlement}", "",
            R"({"parameters":[{"key":"REFERENCE","value":"A-17"}]})" },
        { "deleteOrderSettlement without forceDelete",
            [](auto &r, const Ids &i) {
                // The argument left out here means false, and that false is written into the query
                // rather than omitted.
                return r.deleteOrderSettlement(i.order, i.settlement, S, T);
            },
            "DELETE", "/stores/demo-store/orders/{order}/settlements/{settlement}",
            "forceDelete=false", "" },
        { "deleteOrderSettlement with forceDelete",
            [](auto &r, const Ids &i) {
                return r.deleteOrderSettlement(i.order, i.settlement, S, T, true);
            },
            "DELETE", "/stores/demo-store/orders/{order}/settlements/{settlement}",
            "forceDelete=true", "" },
        { "createOrderPrePaymentSettlement",
            [](auto &r, const Ids &i) {
                // A pre-payment names its method by settlement code, where the ordinary
                // settlements in this file use a store payment method uid.
                SettlementCreate create;
                create.amount = 10000;
                create.settlementCode = QStringLiteral("CASH");
                return discard(r.createOrderPrePaymentSettlement(std::move(create), i.order, S, T));
            },
            "POST", "/stores/demo-store/orders/{order}/pre-payments", "",
            R"({"amount":10000,"settlementCode":"CASH"})" },
        { "createOrderPrePaymentRefundSettlement",
            [](auto &r, const Ids &i) {
                SettlementRefundCreate refund;
                // 3000 stays below the 5000 that freshOrder pays in advance for this row; a larger
                // refund than the pre-payment would be refused.
                refund.amount = 3000;
                refund.settlementCode = QStringLiteral("CASH");
                // This uid is known only after the pre-payment is made, hence the placeholder in
                // the body.
                refund.referencingSettlementUid = i.prePayment;
                return discard(
                    r.createOrderPrePaymentRefundSettlement(std::move(refund), i.order, S, T));
            },
            "POST", "/stores/demo-store/orders/{order}/pre-payments/refund", "",
            QByteArray(
                R"({"amount":3000,"settlementCode":"CASH","referencingSettlementUid":"{prePayment}"})"),
            Needs::prePayment },
        { "listDeliveriesForAnOrder",
            [](auto &r, const Ids &i) {
                return discard(r.listDeliveriesForAnOrder(i.order, S, T));
            },
            "GET", "/stores/demo-store/orders/{order}/deliveries", "", "" },
        { "createOrderDelivery",
            [](auto &r, const Ids &i) {
                // An empty create request is still sent as the JSON object {}, not as a request
                // without a body.
                return discard(r.createOrderDelivery(OrderDeliveryCreate(), i.order, S, T));
            },
            "POST", "/stores/demo-store/orders/{order}/deliveries", "", QByteArray(R"({})") },
        { "updateOrderDelivery",
            [](auto &r, const Ids &i) {
                // The delivery uid appears in the path alone; with nothing to change the body is
                // {} again.
                return discard(r.updateOrderDelivery(
                    OrderDeliveryUpdate(), QStringLiteral("delivery-1"), i.order, S, T));
            },
            "PUT", "/stores/demo-store/orders/{order}/deliveries/delivery-1", "",
            QByteArray(R"({})") },
        { "deleteOrderDelivery",
            [](auto &r, const Ids &i) {
                return r.deleteOrderDelivery(QStringLiteral("delivery-1"), i.order, S, T);
            },
            "DELETE", "/stores/demo-store/orders/{order}/deliveries/delivery-1", "", "" },
        { "createProfraktDeliveryForOrder",
            [](auto &r, const Ids &i) {
                // The call has no argument for printing: the repository adds autoPrint with the
                // value true itself. The backend must know the delivery, which is why the row
                // needs one.
                return discard(r.createProfraktDeliveryForOrder(i.delivery, i.order, S, T));
            },
            "POST", "/stores/demo-store/orders/{order}/deliveries/{delivery}/profrakt", "",
            R"({"autoPrint":true})", Needs::delivery },
        { "printProfraktLabelForOrder",
            [](auto &r, const Ids &i) {
                // A label exists only for a booked delivery, so freshOrder has to create the
                // delivery and book it before this call. The request has no body.
                return r.printProfraktLabelForOrder(i.delivery, i.order, S, T);
            },
            "POST", "/stores/demo-store/orders/{order}/deliveries/{delivery}/profrakt/print-label",
            "", "", Needs::bookedDelivery },
        { "getOrderConsentForOrder",
            [](auto &r, const Ids &i) { return discard(r.getOrderConsentForOrder(i.order, S, T)); },
            "GET", "/stores/demo-store/orders/{order}/consents", "orderConsentType=SUBSCRIPTION",
            "" },
        { "askForSubscriptionCustomerConsentOnOrder",
            [](auto &r, const Ids &i) {
                // The caller does not name the kind of consent; the repository puts SUBSCRIPTION
                // in the body here and in the query of the row above.
                return r.askForSubscriptionCustomerConsentOnOrder(i.order, S, T);
            },
            "POST", "/stores/demo-store/orders/{order}/consents", "",
            R"({"type":"SUBSCRIPTION"})" },
        { "printOrder",
            [](auto &r, const Ids &i) {
                OrderPrintRequest print;
                print.type = OrderPrintTypeENUM::receipt;
                print.printerUid = QStringLiteral("demo-printer-receipt");
                return r.printOrder(std::move(print), i.order, S, T);
            },
            "POST", "/stores/demo-store/orders/{order}/print", "",
            R"({"type":"RECEIPT","printerUid":"demo-printer-receipt"})" },
        { "sendOrderReceipt",
            [](auto &r, const Ids &i) {
                // The address comes first in the call, but the type comes first in the body, and
                // the bodies are compared as written.
                return r.sendOrderReceipt(
                    QStringLiteral("kari@example.no"), i.order, OrderEmailTypeENUM::giftcard, S, T);
            },
            "POST", "/stores/demo-store/orders/{order}/email", "",
            R"({"type":"GIFTCARD","email":"kari@example.no"})" },
        { "downloadOrderPdf",
            [](auto &r, const Ids &i) { return discard(r.downloadOrderPdf(i.order, S, T)); },
            "POST", "/stores/demo-store/orders/{order}/pdf", "", R"({"type":"RECEIPT"})" },
    };
    return all;
}

// A purchase-request product for one product, its orders' lines given as
// (order, line, quantity, note).
struct RequestLine {
    // The orders are given flat, one entry per order line; requestProduct groups them.
    QString orderUid;
    QString orderItemUid;
    qint64 quantity = 0;
    // Empty means a line without a note, which the reservation rules treat differently from a
    // noted one.
    QString note;
};

// Builds the nested form the repository takes: product, orders, order lines. The entries (o1, l1,
// 100), (o1, l2, 100) and (o2, l3, 200) become two orders, o1 with two lines and o2 with one, and
// a total quantity of 400. Orders keep the sequence in which they first appear.
PurchaseRequestProduct requestProduct(const QString &productUid, const QList<RequestLine> &lines)
{
    PurchaseRequestProduct product;
    product.productUid = productUid;
    for (const RequestLine &line : lines) {
        // An order that has been seen already gets the further line, so one order uid never ends
        // up as two orders of the product.
        auto order = std::find_if(product.orders.begin(), product.orders.end(),
            [&line](const PurchaseRequestOrder &o) { return o.orderUid == line.orderUid; });
        if (order == product.orders.end()) {
            PurchaseRequestOrder added;
            added.orderUid = line.orderUid;
            product.orders.append(added);
            // Appending can move the list's storage and invalidate the iterator, so it is taken
            // anew and points at the order just added.
            order = product.orders.end() - 1;
        }
        PurchaseRequestOrderItem item;
        item.orderItemUid = line.orderItemUid;
        item.quantityOrdered = line.quantity;
        item.note = line.note;
        order->items.append(item);
        // The total is kept in step with the lines here, because the reservation of a product
        // without notes is expected to weigh its whole quantity against a purchase line.
        product.totalQuantityOrdered += line.quantity;
    }
    return product;
}

// Makes a purchase line with a given amount of room left: the quantity less what is already
// reserved. 300 with 250 reserved leaves 50.
PurchaseOrderItem purchaseLine(const QString &uid, const QString &productUid, qint64 quantity,
    const QString &note = {}, qint64 alreadyReserved = 0)
{
    PurchaseOrderItem line;
    line.purchaseOrderItemUid = uid;
    line.productUid = productUid;
    line.quantityOrdered = quantity;
    line.note = note;
    // With 0 the line has no reservation at all, rather than one of quantity 0.
    if (alreadyReserved > 0) {
        OrderItemReservation reservation;
        // The earlier order appears in none of the requested products, so this reservation does
        // nothing but take up room.
        reservation.orderUid = QStringLiteral("earlier-order");
        reservation.orderItemUid = QStringLiteral("earlier-line");
        reservation.quantity = alreadyReserved;
        reservation.reservationType = SalesReservationTypeENUM::purchaseorder;
        line.reservations = { reservation };
    }
    return line;
}

// The reservation calls as "purchase line: order/line, ..." in the order sent.
QStringList reservationCalls(const QList<standin::Request> &requests)
{
    QStringList calls;
    for (const auto &request : requests) {
        const QJsonObject body = request.json().toObject();
        QStringList lines;
        for (const QJsonValue &value : body.value(u"orders").toArray()) {
            const QJsonObject line = value.toObject();
            lines << line.value(u"orderUid").toString() + u'/'
                    + line.value(u"orderItemUid").toString();
        }
        calls << body.value(u"uid").toString() + QStringLiteral(": ")
                + lines.join(QStringLiteral(", "));
        // A wrong type is added to the text itself. No expected text contains this, so the
        // comparison fails and its output tells why.
        if (body.value(u"reservationType").toString() != u"PURCHASEORDER")
            calls.last() += QStringLiteral(" (not a purchase-order reservation)");
    }
    return calls;
}

} // namespace

// Lets the two types be columns of a data table, which QtTest stores by meta type. The macro
// specialises a Qt template and so has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(PurchaseOrder)
Q_DECLARE_METATYPE(QList<PurchaseRequestProduct>)

class TestOrderRepository : public QObject, testing::RepositoryFixture<OrderRepository> {
    Q_OBJECT
private Q_SLOTS:
    // Runs before each data row as well, so the changes one row makes to its order do not reach
    // the next row.
    void init()
    {
        // Has to come first: the line below already uses the backend of m_demo.
        setUp();
        // The orders of these cases are paid, some in cash, at an open till.
        standin::tills::openTheDeviceTill(m_demo->backend());
    }
    void cleanup() { tearDown(); }

    // The rows carry an index into cases() rather than the case itself, since a Case holds a
    // std::function and is simpler to look up than to store in a column.
    void operationsSendTheirRequest_data() { addCaseRows(cases()); }
    void operationsSendTheirRequest()
    {
        QFETCH(int, index);
        const Case &c = cases()[index];
        // Building the order sends several requests of its own. The record is cleared right after
        // it, so that the request of the row's call is the only one left to compare.
        const Ids ids = freshOrder(c.needs);
        m_demo->backend().clearRequests();

        testing::await(c.call(*m_repos, ids));

        // The table's texts are shared by later calls, so the placeholders are replaced in copies.
        // Needs that were not asked for leave their uid empty, which does no harm where the path
        // has no such placeholder.
        QString path = c.path;
        path.replace(QStringLiteral("{order}"), ids.order)
            .replace(QStringLiteral("{item}"), ids.item)
            .replace(QStringLiteral("{discount}"), ids.discount)
            .replace(QStringLiteral("{settlement}"), ids.settlement)
            .replace(QStringLiteral("{delivery}"), ids.delivery);
        QByteArray body = c.body;
        // The body is compared as bytes, so the uid is converted to UTF-8 like the rest of the
        // JSON.
        body.replace("{prePayment}", ids.prePayment.toUtf8());
        expectOnlyRequest(c.method, QStringLiteral("/tenants/demo-tenant") + path, c.query, body);
    }

    // Follows one order from creation to fully paid. Each step relies on the totals left by the
    // one before, so a changed amount early on changes the expected numbers further down.
    void anOrderIsBuiltAndPaidThroughTheRepository()
    {
        auto &r = *m_repos;
        OrderCreate create;
        create.note = QStringLiteral("Til Kari");
        // The address is optional; it needs a value before its name fields can be set through the
        // arrow.
        create.customerAddress = OrderAddressCreate::empty();
        create.customerAddress->firstname = QStringLiteral("Kari");
        create.customerAddress->lastname = QStringLiteral("Nordmann");
        Order order = testing::await(r.createOrder(std::move(create), S, T));
        QVERIFY(!order.orderUid.isEmpty());
        QCOMPARE(order.orderState, OrderOrderStateENUM::open);
        QCOMPARE(order.note, QStringLiteral("Til Kari"));
        QCOMPARE(order.customerAddress.displayName, QStringLiteral("Kari Nordmann"));

        // Two cups at 149,00 with 25 % VAT.
        OrderItemCreate cups;
        cups.productUid = QStringLiteral("demo-order-product-kopp");
        cups.quantityOrdered = 200;
        // Adding or changing a line answers with the whole order, so the new totals can be checked
        // without another read.
        order = testing::await(r.createOrderItem(std::move(cups), order.orderUid, S, T));
        QCOMPARE(order.items.size(), 1);
        QCOMPARE(order.items.first().name, QStringLiteral("Kaffekopp hvit"));
        QCOMPARE(order.orderTotals.grandTotal, 29800);
        // Cost 2 x 52,00 from 298,00 less 25 % VAT (59,60).
        QCOMPARE(order.orderTotals.costTotal, 10400);
        // 29800 - 5960 leaves 23840 without VAT, and 23840 - 10400 gives 13440.
        QCOMPARE(order.orderTotals.grossProfitAmount, 13440);

        OrderItemUpdate three;
        three.quantityOrdered = 300;
        order = testing::await(r.updateOrderItem(
            std::move(three), order.items.first().orderItemUid, order.orderUid, S, T));
        // Three pieces at 14900 each.
        QCOMPARE(order.orderTotals.grandTotal, 44700);

        OrderDiscountCreate tenPercent;
        tenPercent.type = DiscountTypeENUM::percentage;
        // Percentages are in hundredths as well: 1000 is 10 %.
        tenPercent.amount = 1000;
        tenPercent.origin = DiscountOriginENUM::manual;
        const OrderDiscount discount
            = testing::await(r.addDiscountToOrder(std::move(tenPercent), order.orderUid, S, T));
        QVERIFY(!discount.orderDiscountUid.isEmpty());
        // Adding a discount answers with the discount alone, so the order is read again to see its
        // new totals.
        order = testing::await(r.getOrder(order.orderUid, S, T));
        QCOMPARE(order.discounts.size(), 1);
        // 10 % of 44700 is 4470, and 44700 - 4470 = 40230. Nothing has been paid yet, so the same
        // amount remains.
        QCOMPARE(order.orderTotals.grandTotal, 40230);
        QCOMPARE(order.settlementTotals.remaining, 40230);

        // A card payment is under way until it is checked.
        OrderSettlementCreate card;
        card.amount = 20000;
        card.storePaymentMethodUid = QStringLiteral("demo-payment-card");
        const Settlement pending
            = testing::await(r.createOrderSettlement(std::move(card), order.orderUid, S, T));
        QCOMPARE(pending.state, SettlementStateENUM::inProgress);
        // The true asks for a status check, and it is this read that takes the card payment from
        // in progress to complete.
        const Settlement checked = testing::await(
            r.getOrderSettlement(true, order.orderUid, pending.settlementUid, S, T));
        QCOMPARE(checked.state, SettlementStateENUM::complete);
        QCOMPARE(checked.settlementName, QStringLiteral("Bankkort"));

        // A completed payment stays unless forced away.
        const auto refused = testing::failureOf(
            r.deleteOrderSettlement(order.orderUid, pending.settlementUid, S, T));
        testing::expectRefusal(refused, QStringLiteral("ErrSettlementCompleted"));

        OrderSettlementCreate cash;
        // Exactly what the card left open: 40230 - 20000 = 20230.
        cash.amount = 20230;
        cash.storePaymentMethodUid = QStringLiteral("demo-payment-cash");
        testing::await(r.createOrderSettlement(std::move(cash), order.orderUid, S, T));
        order = testing::await(r.getOrderByOrderUid(order.orderUid, T));
        // Both payments are still there, which also shows that the refused deletion removed
        // nothing.
        QCOMPARE(order.settlements.size(), 2);
        QCOMPARE(order.settlementTotals.remaining, 0);
        QCOMPARE(order.settleState, OrderSettleStateENUM::complete);
        // Nobody sets this state: the order becomes complete by being fully paid.
        QCOMPARE(order.orderState, OrderOrderStateENUM::complete);
        QVERIFY(order.settledAt.has_value());

        // The new order is the newest change in the tenant.
        OrderTenantSearch all;
        // No sort order is given, so the newest change comes first. The page size of 2 is kept
        // below the number of orders to tell the page from the total.
        const OrderListResponse page
            = testing::await(r.orderSearchInAllStores(std::move(all), 1, 2, T));
        QCOMPARE(page.items.size(), 2);
        QCOMPARE(page.items.first().orderUid, order.orderUid);
        // A lower bound, so more demo orders can be added without touching this test.
        QVERIFY(page.paging.totalCount >= 4);
        // On a page with items the count is the total, not the 2 items on this page.
        QCOMPARE(page.itemCount(), page.paging.totalCount);
    }

    // Takes apart what freshOrder builds, one piece at a time, and reads the order back to see
    // that the totals follow.
    void linesAndDiscountsComeAndGo()
    {
        auto &r = *m_repos;
        const Ids ids = freshOrder();
        Order order = testing::await(r.getOrder(ids.order, S, T));
        // Makes sure there is an amount to lose, as the later comparison with 0 would otherwise
        // prove nothing.
        QVERIFY(order.orderTotals.grandTotal > 0);

        testing::await(r.deleteOrderDiscount(ids.discount, ids.order, S, T));
        order = testing::await(r.getOrder(ids.order, S, T));
        QVERIFY(order.discounts.isEmpty());
        QCOMPARE(order.orderTotals.totalDiscount, 0);

        // This deletion answers with the remaining order, while deleting a discount answers with
        // nothing and needs a read afterwards.
        order = testing::await(r.deleteOrderItem(ids.item, ids.order, S, T));
        QVERIFY(order.items.isEmpty());
        QCOMPARE(order.orderTotals.grandTotal, 0);

        // The open card payment can go; then the order itself.
        testing::await(r.deleteOrderSettlement(ids.order, ids.settlement, S, T));
        testing::await(r.deleteOrder(ids.order, S, T));
        const auto gone = testing::failureOf(r.getOrder(ids.order, S, T));
        const auto *error = testing::thrownAs<VadiVoruDovAviviruvi>(gone);
        QVERIFY(error);
        // The read itself is what must fail, with both the HTTP status and the backend's code for
        // a missing order.
        QCOMPARE(error->apiException().statusCode(), 404);
        QCOMPARE(error->errorCode().value_or(QString()), QStringLiteral("ErrOrderNotFound"));
    }

    void invoicePaymentsReadBack()
    {
        auto &r = *m_repos;
        const Ids ids = freshOrder();
        OrderSettlementCreate invoice;
        // The two payments below, 2000 and 3000, add up to exactly this amount, so the invoice
        // ends with a balance of 0.
        invoice.amount = 5000;
        invoice.storePaymentMethodUid = QStringLiteral("demo-payment-invoice");
        const Settlement settlement
            = testing::await(r.createOrderSettlement(std::move(invoice), ids.order, S, T));

        SettlementPaymentCreate manual;
        manual.amount = 2000;
        manual.externalReference = QStringLiteral("Bank 4711");
        // This call answers with the payment alone; the other way of paying, further down, answers
        // with the whole order.
        const SettlementPayment payment = testing::await(r.addPaymentForSettlement(
            std::move(manual), ids.order, settlement.settlementUid, S, T));
        QCOMPARE(payment.amount, 2000);

        OrderSettlementCreate rest;
        rest.amount = 3000;
        rest.storePaymentMethodUid = QStringLiteral("demo-payment-cash");
        const Order order = testing::await(r.createPaymentForSettlement(
            std::move(rest), ids.order, settlement.settlementUid, S, T));
        // The order also has the open card payment from freshOrder, so the invoice is looked up by
        // its uid and not by position.
        const auto paid = models::firstWhere(order.settlements,
            [&](const Settlement &s) { return s.settlementUid == settlement.settlementUid; });
        QVERIFY(paid);
        QCOMPARE(paid->paymentAmount, 5000);
        QCOMPARE(paid->balanceAmount(), 0);

        const QList<SettlementPayment> payments = testing::await(
            r.listPaymentsForSettlement(ids.order, settlement.settlementUid, S, T));
        // The payments are expected in the sequence in which they were made: the manual one, then
        // the cash one.
        QCOMPARE(payments.size(), 2);
        QCOMPARE(payments[0].externalReference, QStringLiteral("Bank 4711"));
        QCOMPARE(payments[1].amount, 3000);
        // The cash payment was made with a payment method of its own and refers to a settlement;
        // the manual one only has the external reference.
        QVERIFY(!payments[1].paymentSettlementUid.isEmpty());
    }

    void searchSortsByLastChangeUnlessAsked()
    {
        auto &r = *m_repos;
        // With no sort arguments the repository asks for the latest change first. Page 2 of 25
        // shows that the two numbers are not mixed up.
        testing::await(r.orderSearchInAllStores(OrderTenantSearch(), 2, 25, T));
        // Both sides are sorted, so the test does not depend on the sequence of the parameters.
        QCOMPARE(sortedQuery(m_demo->last().query),
            sortedQuery(QStringLiteral(
                "pageNumber=2&pageSize=25&sortBy=lastModifiedAt&sortDirection=DESC")));

        OrderTenantSearch oslo;
        oslo.storeUids = QList { S };
        // The store also holds the reservation and goods receipt demos' orders;
        // the number keeps the hits to the seeded pair.
        oslo.query = u"10004"_qs;
        // An explicit field and direction replace both defaults, and the direction goes out in
        // capitals.
        const OrderListResponse ascending = testing::await(r.orderSearchInAllStores(
            std::move(oslo), 1, 10, T, QStringLiteral("createdAt"), SortDirectionENUM::asc));
        QCOMPARE(sortedQuery(m_demo->last().query),
            sortedQuery(
                QStringLiteral("pageNumber=1&pageSize=10&sortBy=createdAt&sortDirection=ASC")));
        // The store filter travels in the body, while paging and sorting are in the query.
        QCOMPARE(m_demo->last().json()[u"storeUids"].toArray(), QJsonArray { u"demo-store"_qs });
        QCOMPARE(ascending.items.size(), 2); // the seeded orders of the Oslo store
        // Oldest first, so 100041 comes before 100042; a descending sort would swap them.
        QCOMPARE(ascending.items[0].orderNumber, QStringLiteral("100041"));
        QCOMPARE(ascending.items[1].orderNumber, QStringLiteral("100042"));
    }

    void getOrderByOrderNumberAsksForOneNewestOrder()
    {
        // The look-up by number takes no tenant argument. It uses the one held by DeviceManager,
        // which signIn has to fill first.
        signIn();
        const auto found = testing::await(m_repos->getOrderByOrderNumber(u"100042"_qs));
        const standin::Request &request = m_demo->last();
        QCOMPARE(request.method, QByteArray("POST"));
        QCOMPARE(request.path, m_demo->path(QStringLiteral("/tenants/demo-tenant/orders/search")));
        // Unlike the search test above, the query is compared as it was sent, so the sequence of
        // the parameters matters here. A page of one is enough, as the newest hit is the answer.
        QCOMPARE(request.query.toString(QUrl::FullyDecoded),
            QStringLiteral("pageNumber=1&pageSize=1&sortBy=lastModifiedAt&sortDirection=DESC"));
        // The unset filters are missing from the body rather than sent as empty lists.
        QCOMPARE(request.body, QByteArray(R"({"orderNumber":"100042"})"));
        QVERIFY(found.has_value());
        QCOMPARE(found->orderNumber, QStringLiteral("100042"));
        QCOMPARE(found->orderState, OrderOrderStateENUM::parked);
        QCOMPARE(found->note, QStringLiteral("Hentes fredag"));
    }

    void getOrderByOrderNumberWithoutHitIsNoOrder()
    {
        signIn();
        const auto found = testing::await(m_repos->getOrderByOrderNumber(u"999999"_qs));
        // An empty result list is an ordinary answer and gives an optional without a value, not an
        // exception.
        QVERIFY(!found.has_value());
        QCOMPARE(m_demo->last().body, QByteArray(R"({"orderNumber":"999999"})"));
    }

    void getOrderByOrderNumberPassesTheSearchFailure()
    {
        signIn();
        // The refusal must come out as a failure. Turning it into "no order" would make a search
        // that is down look like a number that does not exist.
        m_demo->refuse("POST", u"/tenants/demo-tenant/orders/search"_qs, 400,
            QStringLiteral("ErrSearchUnavailable"), QStringLiteral("Søket er nede"));
        const auto failure = testing::failureOf(m_repos->getOrderByOrderNumber(u"100042"_qs));
        testing::expectRefusal(
            failure, QStringLiteral("ErrSearchUnavailable"), QStringLiteral("Søket er nede"));
    }

    void backendErrorsBecomeVadiVoruDovAviviruvi()
    {
        // The path is given with its {order} placeholder, so the refusal applies to the made-up
        // uid o-1 and no such order has to exist.
        m_demo->refuse("GET", u"/tenants/demo-tenant/stores/demo-store/orders/{order}"_qs, 400,
            QStringLiteral("ErrTillNotFound"), QStringLiteral("Kassen finnes ikke"));
        const auto failure = testing::failureOf(m_repos->getOrder(u"o-1"_qs, S, T));
        testing::expectRefusal(
            failure, QStringLiteral("ErrTillNotFound"), QStringLiteral("Kassen finnes ikke"));
    }

    void addOnsConvertInTheAnswersOrder()
    {
        // The answer is built from the wire types and then serialised, so its field names come
        // from the schema and are not typed by hand.
        wire::OrderItemAddonResponseSchema insurance;
        insurance.productUid = QStringLiteral("p-2");
        insurance.productLinkType = wire::ProductLinkTypeENUM::insurance;
        insurance.name = QStringLiteral("Forsikring");
        wire::OrderItemAddonResponseSchema bag;
        bag.productUid = QStringLiteral("p-1");
        bag.productLinkType = wire::ProductLinkTypeENUM::accessory;
        bag.name = QStringLiteral("Veske");
        bag.price = 4900;
        wire::OrderItemAddonListResponse answer;
        // p-2 stands before p-1 on purpose of the check: a conversion that sorted by uid would
        // turn them round.
        answer.items = { insurance, bag };
        m_demo->backend().setOverride("GET",
            m_demo->path(u"/tenants/demo-tenant/stores/demo-store/orders/o-1/items/l-1/addons"_qs),
            testing::answerWith(200, answer.toJson().toText()));
        // The line's uid comes before the order's uid in the call, the reverse of their sequence
        // in the path.
        const QList<OrderItemAddon> addOns
            = testing::await(m_repos->listOrderItemAddOns(u"l-1"_qs, u"o-1"_qs, S, T));
        QCOMPARE(addOns.size(), 2);
        QCOMPARE(addOns[0].productUid, QStringLiteral("p-2"));
        QCOMPARE(addOns[0].productLinkType, ProductLinkTypeENUM::insurance);
        QCOMPARE(addOns[1].name, QStringLiteral("Veske"));
        QCOMPARE(addOns[1].productLinkType, ProductLinkTypeENUM::accessory);
        QCOMPARE(addOns[1].price, 4900);
    }

    // Each row gives a purchase order, the requested products, and the calls expected from
    // matching them. A line's room is its quantity less what is reserved on it already.
    void reservationsReachTheCoveringPurchaseOrderLine_data()
    {
        QTest::addColumn<PurchaseOrder>("purchaseOrder");
        QTest::addColumn<QList<PurchaseRequestProduct>>("products");
        QTest::addColumn<QStringList>("calls");

        const QString kanne = QStringLiteral("kanne");
        const QString kopp = QStringLiteral("kopp");
        // Only the lines are filled in; the rows differ in nothing else about the purchase order.
        auto order = [](QList<PurchaseOrderItem> items) {
            PurchaseOrder purchaseOrder;
            purchaseOrder.items = std::move(items);
            return purchaseOrder;
        };

        // 500 would be room enough, but the line is for another product. Without a match no
        // request is sent at all.
        QTest::newRow("no line matches a product")
            << order({ purchaseLine("po-1", kopp, 500) })
            << QList { requestProduct(kanne, { { "o1", "l1", 100, {} } }) } << QStringList {};
        // 300 - 250 leaves 50, which is less than the 100 asked for. The quantity is not split to
        // fill the room.
        QTest::newRow("too little room left on the line")
            << order({ purchaseLine("po-1", kanne, 300, {}, 250) })
            << QList { requestProduct(kanne, { { "o1", "l1", 100, {} } }) } << QStringList {};
        // The request is 100 + 200 = 300. po-1 has 150 - 100 = 50 left and is passed over, po-2
        // has exactly 300 and is taken, and po-3 would fit too but comes later. Both orders go in
        // one call.
        QTest::newRow("product without notes goes whole to its first line with room")
            << order({ purchaseLine("po-1", kanne, 150, {}, 100), purchaseLine("po-2", kanne, 300),
                   purchaseLine("po-3", kanne, 300) })
            << QList { requestProduct(kanne, { { "o1", "l1", 100, {} }, { "o2", "l2", 200, {} } }) }
            << QStringList { "po-2: o1/l1, o2/l2" };
        // The red 100 matches po-1 and the blue 200 matches po-2, by note and quantity. The two
        // lines without a note add up to 100 + 200 = 300, which po-3 can hold, and they share one
        // call.
        QTest::newRow("noted lines by note and quantity, the rest to the line without a note")
            << order({ purchaseLine("po-1", kanne, 100, "rød"),
                   purchaseLine("po-2", kanne, 200, "blå"), purchaseLine("po-3", kanne, 300) })
            << QList { requestProduct(kanne,
                   { { "o1", "l1", 100, "rød" }, { "o1", "l2", 100, {} },
                       { "o2", "l3", 200, "blå" }, { "o3", "l4", 200, {} } }) }
            << QStringList { "po-1: o1/l1", "po-2: o2/l3", "po-3: o1/l2, o3/l4" };
        // The notes agree but 150 is not 100, so l1 gets no reservation, not even on po-2. The
        // line without a note still goes to po-2, so one unmatched line does not hold back the
        // others.
        QTest::newRow("a noted line needs an equal quantity")
            << order({ purchaseLine("po-1", kanne, 150, "rød"), purchaseLine("po-2", kanne, 100) })
            << QList { requestProduct(
                   kanne, { { "o1", "l1", 100, "rød" }, { "o1", "l2", 100, {} } }) }
            << QStringList { "po-2: o1/l2" };
        // One noted line, the blue one, is enough to make the product a noted one. Its note
        // matches nothing, and l2 without a note may not use po-1 even though 500 would hold its
        // 100.
        QTest::newRow("the rest of a noted product never goes to a noted line")
            << order({ purchaseLine("po-1", kanne, 500, "rød") })
            << QList { requestProduct(
                   kanne, { { "o1", "l2", 100, {} }, { "o1", "l1", 100, "blå" } }) }
            << QStringList {};
        // The products are given as kanne, kopp, but the calls come in the sequence of the
        // purchase lines: po-1 with kopp first.
        QTest::newRow("two products, each to its own line")
            << order({ purchaseLine("po-1", kopp, 400), purchaseLine("po-2", kanne, 100) })
            << QList { requestProduct(kanne, { { "o1", "l1", 100, {} } }),
                   requestProduct(kopp, { { "o2", "l2", 400, {} } }) }
            << QStringList { "po-1: o2/l2", "po-2: o1/l1" };
    }
    void reservationsReachTheCoveringPurchaseOrderLine()
    {
        QFETCH(PurchaseOrder, purchaseOrder);
        QFETCH(QList<PurchaseRequestProduct>, products);
        QFETCH(QStringList, calls);
        m_demo->backend().clearRequests();
        testing::await(m_repos->updateReservationsToPurchaseOrder(purchaseOrder, products, T));
        // Compares the recorded bodies in the sequence sent, so a call to the right line at the
        // wrong time fails too.
        QCOMPARE(reservationCalls(m_demo->backend().requests(
                     "POST", m_demo->path(u"/tenants/demo-tenant/orders/reservations"_qs))),
            calls);
        // The comparison above sees only the reservation path. This one counts requests of all
        // kinds, so an extra read or a different path would be noticed.
        QCOMPARE(m_demo->backend().requests().size(), calls.size());
    }

    void aReservationFailureStopsTheRest()
    {
        const QString path = m_demo->path(u"/tenants/demo-tenant/orders/reservations"_qs);
        m_demo->backend().setOverride("POST", path,
            testing::answerWith(400, R"({"code":"ErrReservation","message":"Ikke nok"})", 1));
        PurchaseOrder purchaseOrder;
        // Each of the two lines has a product that fits it exactly, so without the failure there
        // would be two calls.
        purchaseOrder.items
            = { purchaseLine("po-1", "kopp", 100), purchaseLine("po-2", "kanne", 100) };
        const QList products { requestProduct("kopp", { { "o1", "l1", 100, {} } }),
            requestProduct("kanne", { { "o2", "l2", 100, {} } }) };
        m_demo->backend().clearRequests();
        // The failed call's exception leaves updateReservationsToPurchaseOrder unchanged in code,
        // rather than being collected until the end.
        const auto failure = testing::failureOf(
            m_repos->updateReservationsToPurchaseOrder(purchaseOrder, products, T));
        testing::expectRefusal(failure, QStringLiteral("ErrReservation"));
        // One recorded call means that po-2 was never tried after po-1 had been refused.
        QCOMPARE(m_demo->backend().requests("POST", path).size(), 1);
    }

private:
    // A new order of the demo store: one line, a discount and an open card
    // payment, and what the row needs besides.
    Ids freshOrder(Needs needs = Needs::nothing)
    {
        auto &r = *m_repos;
        Ids ids;
        // The order has to exist first, since all later steps take its uid. The row with uids
        // written out in its body also counts on the order and its line being the first things
        // made here.
        ids.order = testing::await(r.createOrder(OrderCreate(), S, T)).orderUid;
        OrderItemCreate line;
        line.productUid = QStringLiteral("demo-order-product-kanne");
        line.quantityOrdered = 100;
        ids.item = testing::await(r.createOrderItem(std::move(line), ids.order, S, T))
                       .items.first()
                       .orderItemUid;
        OrderDiscountCreate discount;
        discount.type = DiscountTypeENUM::amount;
        // 50,00 off the order, given as an amount and not as a percentage.
        discount.amount = 5000;
        discount.origin = DiscountOriginENUM::manual;
        ids.discount = testing::await(r.addDiscountToOrder(std::move(discount), ids.order, S, T))
                           .orderDiscountUid;
        OrderSettlementCreate card;
        card.amount = 10000;
        card.storePaymentMethodUid = QStringLiteral("demo-payment-card");
        // The payment is created but its status is never checked, so it stays open. That is what
        // lets it be updated, or deleted without force.
        ids.settlement = testing::await(r.createOrderSettlement(std::move(card), ids.order, S, T))
                             .settlementUid;
        if (needs == Needs::prePayment) {
            SettlementCreate prePaid;
            // Leaves room for the refund of 3000 in the row that needs it.
            prePaid.amount = 5000;
            prePaid.settlementCode = QStringLiteral("CASH");
            ids.prePayment = testing::await(
                r.createOrderPrePaymentSettlement(std::move(prePaid), ids.order, S, T))
                                 .settlementUid;
        }
        // A booked delivery is first of all a delivery, so both needs create one; the booking
        // follows below and uses its uid.
        if (needs == Needs::delivery || needs == Needs::bookedDelivery)
            ids.delivery
                = testing::await(r.createOrderDelivery(OrderDeliveryCreate(), ids.order, S, T))
                      .deliveryUid;
        if (needs == Needs::bookedDelivery)
            testing::await(r.createProfraktDeliveryForOrder(ids.delivery, ids.order, S, T));
        return ids;
    }

    // The device information, whose tenant the order-number look-up uses.
    void signIn()
    {
        // The information comes from the demo backend itself, so the tenant that ends up in
        // DeviceManager is the one the requests are checked against.
        auto info = testing::await(m_demo->clients->deviceApi->getDeviceInfo());
        testing::await(DeviceManager::instance().setDeviceInfo(std::move(info)));
        // Confirms the tenant before it is used. A failure here marks the test as failed but
        // returns from this helper alone, so the calling test goes on to its next line.
        QCOMPARE(DeviceManager::instance().tenantUid(), T);
    }
};

ZADU_TEST(TestOrderRepository)
#include "test_order_repository.moc"
