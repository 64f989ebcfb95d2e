// The demo tenant's sales orders: orders, their lines, discounts,
// settlements, the payments on invoice settlements, receipts, handlings and
// line reservations, kept in one OrderBook per backend so that what the
// client creates reads back.

#include "core_api_routes.h"
#include "demo_card_outcome.h"
#include "demo_domains.h"
#include "demo_order_lists.h"
#include "demo_orders_book.h"
#include "demo_orders_seed.h"
#include "demo_report_orders.h"
#include "demo_sale_products.h"
#include "demo_touch_sale.h"

#include <QJsonArray>
#include <QJsonObject>

#include <memory>

namespace standin {

namespace {

using BookHandler = std::function<Reply(OrderBook &, const Request &, const PathParams &)>;

// Signed-in users of the demo tenant only; the book's failures become the
// backend's error records.
Handler guarded(Backend &backend, std::shared_ptr<OrderBook> book, BookHandler handler)
{
    // Each route's handler holds its own shared pointer to the book, so the book lives as long as
    // a route that uses it. The backend is held by reference only. The checks run in a fixed
    // order: sign-in, tenant, then the handler itself.
    return [&backend, book, handler](const Request &request, const PathParams &params) {
        // A filled result is already the finished answer, so a request without a signed-in user
        // reaches neither the tenant check nor the book.
        if (auto refusal = backend.rejectUnlessUser(request))
            return *refusal;
        // Every route registered below starts with /tenants/{tenantUid}, so this one comparison
        // keeps all of them to the demo tenant.
        if (params.value(QStringLiteral("tenantUid")) != QLatin1String(kDemoTenant))
            return Reply::error(404, QStringLiteral("ErrTenantNotFound"),
                QStringLiteral("Ukjent kunde av systemet"));
        // The book refuses by throwing, which lets the handlers below call it in one line without
        // error branches. Other exception types pass through here uncaught.
        try {
            return handler(*book, request, params);
        } catch (const OrderBookError &error) {
            return Reply::error(error.status, error.code, error.message);
        }
    };
}

// A body that is not a JSON object becomes an empty object, which the book reads as a request with
// no fields sent.
QJsonObject bodyOf(const Request &request)
{
    return request.json().toObject();
}

// Receipts, handlings and reservations came to the demo after single-request
// tests were written against the bare operation table: an order, line or
// receipt the demo never made answers with the table's sample, as it did.
BookHandler orSample(BookHandler handler, Reply sample)
{
    // The sample is built once, when the route is registered, and copied into the lambda. Because
    // guarded wraps around this handler, sign-in and tenant are still checked before a sample can
    // be answered.
    return [handler, sample](OrderBook &b, const Request &r, const PathParams &p) {
        try {
            return handler(b, r, p);
        } catch (const OrderBookError &error) {
            static const QStringList unknown = { QStringLiteral("ErrOrderNotFound"),
                QStringLiteral("ErrReceiptNotFound"), QStringLiteral("ErrOrderItemNotFound") };
            // Both the status and the code must match. A 404 with ErrHandlingNotFound, or the 409
            // for a line already on a receipt, is a real answer and must not turn into a sample.
            if (error.status == 404 && unknown.contains(error.code))
                return sample;
            // Passes the same exception on to guarded, which turns it into the error reply.
            throw;
        }
    };
}

// Runs while the routes are being registered, not per request. The reply's status stays at its
// default.
Reply sampleOf(const char *record)
{
    Reply reply;
    reply.body = sampleAnswer(QString::fromLatin1(record));
    return reply;
}

// The book of each running backend, for the settings tests change.
QHash<const Backend *, std::weak_ptr<OrderBook>> &booksByBackend()
{
    // Holds weak pointers so that this table never keeps a book alive; the route handlers own it.
    // Returned by reference because registerOrderDemo inserts and removes entries.
    static QHash<const Backend *, std::weak_ptr<OrderBook>> books;
    return books;
}

} // namespace

// Without a registered book the lookup gives an empty weak pointer, lock() gives null and the call
// does nothing, so registerOrderDemo has to come first.
void setDemoCardOutcome(Backend &backend, OrderBook::CardOutcome outcome)
{
    if (const auto book = booksByBackend().value(&backend).lock())
        book->setCardOutcome(std::move(outcome));
}

void setDemoCardTerminalCommands(Backend &backend, std::function<void(const QByteArray &)> send)
{
    // The locked pointer keeps the book alive until the call is done, even if its routes went away
    // meanwhile.
    if (const auto book = booksByBackend().value(&backend).lock())
        book->setTerminalCommands(std::move(send));
}

// An order whose uid the book already holds replaces the older one, because the book inserts by
// orderUid.
void addDemoOrders(Backend &backend, const QList<wire::OrderResponseSchema> &orders)
{
    if (const auto book = booksByBackend().value(&backend).lock())
        book->insertOrders(orders);
}

// Null when the backend has no book. Otherwise the caller shares ownership, and the book stays
// usable for as long as the pointer is held.
std::shared_ptr<OrderBook> demoOrderBook(const Backend &backend)
{
    return booksByBackend().value(&backend).lock();
}

// Builds confirmed orders that each wait for one handling. They have no lines and no settlements,
// and insertOrders stores them without working out totals, so the states written here stay as they
// are. The backend must be registered first.
void seedHandlingDemoOrders(Backend &backend)
{
    QList<wire::OrderResponseSchema> waiting;
    // The pickup entry stands twice, which gives two orders waiting for the same handling and one
    // for mounting. The uids are the same as those OrderBook::handlings() offers.
    const QList<std::pair<QString, QString>> handlings = {
        { QStringLiteral("demo-handling-pickup"), QStringLiteral("Hentes i butikk") },
        { QStringLiteral("demo-handling-pickup"), QStringLiteral("Hentes i butikk") },
        { QStringLiteral("demo-handling-mount"), QStringLiteral("Montering") },
    };
    int n = 0;
    for (const auto &[uid, name] : handlings) {
        // Counts from 1, so the first order is handling-waiting-1 with number 400001.
        ++n;
        wire::OrderResponseSchema order;
        order.orderUid = QStringLiteral("handling-waiting-%1").arg(n);
        order.orderNumber = QString::number(400000 + n);
        order.type = wire::OrderTypeENUM::order;
        order.orderState = wire::OrderOrderStateENUM::confirmed;
        order.settleState = wire::OrderSettleStateENUM::complete;
        order.deliveryState = wire::OrderDeliveryStateENUM::notStarted;
        order.storeUid = QLatin1String(kDemoStore);
        order.tillUid = QLatin1String(kDemoTill);
        order.tenantUserDisplayName = QStringLiteral("Demo Seller");
        // Order n is n hours old: the first was made 3600 seconds ago and the third 10800, so no
        // two share a time.
        order.createdAt
            = wire::DateTime::fromQDateTime(QDateTime::currentDateTimeUtc().addSecs(-3600 * n));
        order.lastModifiedAt = order.createdAt;
        // The order's own handling state is set beside the state of its handling below; nothing
        // here derives one from the other, so they have to be kept alike by hand.
        order.orderhandlingState = wire::HandlingStateENUM::notStarted;
        wire::OrderHandlingResponseSchema handling;
        handling.orderHandlingUid = QStringLiteral("handling-waiting-oh-%1").arg(n);
        handling.handlingUid = uid;
        handling.name = name;
        handling.active = true;
        handling.state = wire::HandlingStateENUM::notStarted;
        order.orderhandlings << handling;
        waiting << order;
    }
    addDemoOrders(backend, waiting);
}

// Makes the backend's book and hangs every order route on it. The functions above look the book up
// by backend, so they find it only after this has run.
void registerOrderDemo(Backend &backend)
{
    // The constructor already loads the demo fixture, so the book has its orders before the first
    // route exists.
    auto book = std::make_shared<OrderBook>();
    booksByBackend().insert(&backend, book);
    // By the time destroyed is sent, only the QObject part of the backend is left, so the pointer
    // serves as a key and is not followed. Without the removal, a later backend at the same
    // address would meet the old entry.
    QObject::connect(
        &backend, &QObject::destroyed, [key = &backend] { booksByBackend().remove(key); });
    if (orderListsDemoSeeded())
        book->insertOrders(orderSearchDemoOrders());
    // The route patterns build on one another, and the names in braces are the keys the handlers
    // read with params.value, so a renamed placeholder must be renamed in the handlers too.
    const QString tenant = backend.baseUrl().path() + QStringLiteral("/tenants/{tenantUid}");
    const QString store = tenant + QStringLiteral("/stores/{storeUid}");
    const QString order = store + QStringLiteral("/orders/{orderUid}");
    const QString settlement = order + QStringLiteral("/settlements/{settlementUid}");
    // All routes below are registered through this lambda, so none can miss the checks in guarded.
    auto on = [&backend, book](const QByteArray &method, const QString &path, BookHandler handler) {
        backend.route(method, path, guarded(backend, book, std::move(handler)));
    };
    // The return type is spelled out because a lambda would otherwise return a copy, and changes
    // made to it would never reach the book. Throws a 404 for an unknown order and for one that
    // belongs to another store.
    auto theOrder = [](OrderBook &b, const PathParams &p) -> wire::OrderResponseSchema & {
        return b.order(p.value(QStringLiteral("orderUid")), p.value(QStringLiteral("storeUid")));
    };

    // Orders.
    on("POST", store + QStringLiteral("/orders"),
        [](OrderBook &b, const Request &r, const PathParams &p) {
            return recordReply(b.createOrder(p.value(QStringLiteral("storeUid")), bodyOf(r)));
        });
    // The report's orders are asked first and by order uid alone, so for such an uid the store in
    // the path is not compared.
    on("GET", order, [theOrder](OrderBook &b, const Request &, const PathParams &p) {
        // The turnover report's orders are made by its routes, not the book.
        if (auto reported = tills::reportDemoOrder(p.value(QStringLiteral("orderUid"))))
            return recordReply(*reported);
        return recordReply(theOrder(b, p));
    });
    on("PUT", order, [theOrder](OrderBook &b, const Request &r, const PathParams &p) {
        auto &found = theOrder(b, p);
        // Works on the stored order itself, so the reply below shows the recomputed totals.
        b.updateOrder(found, bodyOf(r));
        return recordReply(found);
    });
    on("DELETE", order, [](OrderBook &b, const Request &, const PathParams &p) {
        b.deleteOrder(p.value(QStringLiteral("orderUid")), p.value(QStringLiteral("storeUid")));
        return Reply::empty(204);
    });
    // The path names no store, so an order is found whichever store it belongs to.
    on("GET", tenant + QStringLiteral("/orders/{orderUid}"),
        [](OrderBook &b, const Request &, const PathParams &p) {
            return recordReply(b.order(p.value(QStringLiteral("orderUid"))));
        });
    // The filters come from the body, while paging and sorting come from the query string.
    on("POST", tenant + QStringLiteral("/orders/search"),
        [](OrderBook &b, const Request &r, const PathParams &) {
            return recordReply(b.search(bodyOf(r), r.query));
        });
    // One count per query, each as the search would find it.
    on("POST", tenant + QStringLiteral("/orders/search/counts"),
        [](OrderBook &b, const Request &r, const PathParams &) {
            wire::OrderCountResponseListSchema counts;
            // The total is counted before the page is cut, so a page of one is enough: with 5000
            // hits the search copies a single order and still reports 5000.
            QUrlQuery firstOnly;
            firstOnly.addQueryItem(QStringLiteral("pageSize"), QStringLiteral("1"));
            for (const auto &value : bodyOf(r).value(QStringLiteral("queries")).toArray()) {
                const QJsonObject query = value.toObject();
                wire::OrderCountResponseSchema count;
                // Echoed back so that the caller can tell which count answers which query.
                count.queryKey = query.value(QStringLiteral("queryKey")).toString();
                count.count = b.search(query.value(QStringLiteral("query")).toObject(), firstOnly)
                                  .paging.totalCount;
                counts.results << count;
            }
            return recordReply(counts);
        });
    on("PUT", order + QStringLiteral("/status"),
        [theOrder](OrderBook &b, const Request &r, const PathParams &p) {
            auto &found = theOrder(b, p);
            b.changeStatus(found, bodyOf(r));
            return recordReply(found);
        });
    on("GET", order + QStringLiteral("/status"),
        [theOrder](OrderBook &b, const Request &, const PathParams &p) {
            // Called for its 404 alone; the order found is not used.
            theOrder(b, p);
            // The demo's orders have no problems to report.
            return recordReply(wire::OrderStatusResponseSchema {});
        });

    // Receipts.
    const QString receipt = store + QStringLiteral("/receipts/{receiptUid}");
    on("POST", store + QStringLiteral("/receipts"),
        orSample(
            [](OrderBook &b, const Request &r, const PathParams &p) {
                // Only the 404 for an unknown line turns into the sample. An empty list of lines
                // (400) and a line already on a receipt (409) still answer as errors.
                return recordReply(b.createReceipt(p.value(QStringLiteral("storeUid")), bodyOf(r)));
            },
            sampleOf("ReceiptResponseSchema")));
    on("GET", receipt,
        orSample(
            [](OrderBook &b, const Request &, const PathParams &p) {
                return recordReply(b.receipt(
                    p.value(QStringLiteral("receiptUid")), p.value(QStringLiteral("storeUid"))));
            },
            sampleOf("ReceiptResponseSchema")));
    on("DELETE", receipt,
        orSample(
            [](OrderBook &b, const Request &, const PathParams &p) {
                // A receipt the book does not know answers 204 as well, so deleting twice
                // succeeds. A receipt with a payment on it is still refused with 409.
                b.deleteReceipt(
                    p.value(QStringLiteral("receiptUid")), p.value(QStringLiteral("storeUid")));
                return Reply::empty(204);
            },
            Reply::empty(204)));
    // Copies of the order's documents: the demo prints and mails nothing,
    // the requests are the record of what was asked.
    // Outside the demo's orders they answer as the operation samples do.
    on("POST", order + QStringLiteral("/print"),
        orSample(
            [theOrder](OrderBook &b, const Request &, const PathParams &p) {
                // The lookup changes nothing; a known order and an unknown one both end in 204.
                theOrder(b, p);
                return Reply::empty(204);
            },
            Reply::empty(204)));
    on("POST", order + QStringLiteral("/email"),
        orSample(
            [theOrder](OrderBook &b, const Request &, const PathParams &p) {
                theOrder(b, p);
                return Reply::empty(204);
            },
            Reply::empty(204)));
    // Not wrapped in orSample, unlike the receipt routes above: paying on an unknown receipt is
    // answered with the book's 404.
    on("POST", receipt + QStringLiteral("/settlements"),
        [](OrderBook &b, const Request &r, const PathParams &p) {
            return recordReply(b.createReceiptSettlement(p.value(QStringLiteral("receiptUid")),
                p.value(QStringLiteral("storeUid")), bodyOf(r)));
        });
    // This GET can change the order: for a card payment in progress the read is counted, and it
    // may be the one that ends the payment.
    on("GET", receipt + QStringLiteral("/settlements/{settlementUid}"),
        [](OrderBook &b, const Request &, const PathParams &p) {
            return recordReply(b.readReceiptSettlement(p.value(QStringLiteral("receiptUid")),
                p.value(QStringLiteral("storeUid")), p.value(QStringLiteral("settlementUid"))));
        });
    on("DELETE", receipt + QStringLiteral("/settlements/{settlementUid}"),
        [](OrderBook &b, const Request &r, const PathParams &p) {
            // Only the exact text "true" forces; "1" or "True" count as not forced.
            const bool force = r.query.queryItemValue(QStringLiteral("forceDelete")) == u"true";
            b.deleteReceiptSettlement(p.value(QStringLiteral("receiptUid")),
                p.value(QStringLiteral("storeUid")), p.value(QStringLiteral("settlementUid")),
                force);
            return Reply::empty(204);
        });
    on("POST", receipt + QStringLiteral("/print"),
        orSample(
            [](OrderBook &b, const Request &, const PathParams &p) {
                b.receipt(
                    p.value(QStringLiteral("receiptUid")), p.value(QStringLiteral("storeUid")));
                return Reply::empty(204);
            },
            Reply::empty(204)));
    on("POST", tenant + QStringLiteral("/receipts/search"),
        [](OrderBook &b, const Request &r, const PathParams &) {
            return recordReply(b.searchReceipts(bodyOf(r)));
        });

    // Reservations of order lines on purchase-order lines.
    on("POST", tenant + QStringLiteral("/orders/reservations"),
        orSample(
            [](OrderBook &b, const Request &r, const PathParams &) {
                // An unknown order or line ends in 204 through orSample, but a line on a finished
                // order still gets the book's 400.
                b.reserve(bodyOf(r));
                return Reply::empty(204);
            },
            Reply::empty(204)));

    // Handlings.
    on("GET", tenant + QStringLiteral("/handlings"),
        [](OrderBook &, const Request &r, const PathParams &) {
            // The handlings are a fixed list from a static function, the same for every book,
            // which is why the book goes unused.
            return recordReply(pageOf<wire::HandlingListResponse>(OrderBook::handlings(), r, 100));
        });
    on("POST", order + QStringLiteral("/handlings"),
        orSample(
            [theOrder](OrderBook &b, const Request &r, const PathParams &p) {
                // A handling uid that is not offered answers 404 here, since ErrHandlingNotFound
                // is not among the codes orSample swallows.
                return recordReply(b.addHandling(theOrder(b, p), bodyOf(r)), 201);
            },
            sampleOf("OrderHandlingResponseSchema")));
    on("DELETE", order + QStringLiteral("/handlings/{handlingUid}"),
        orSample(
            [theOrder](OrderBook &b, const Request &, const PathParams &p) {
                // The uid in the path is the one addHandling made for this order, not the uid of
                // the offered handling such as demo-handling-pickup.
                b.deleteHandling(theOrder(b, p), p.value(QStringLiteral("handlingUid")));
                return Reply::empty(204);
            },
            Reply::empty(204)));

    // Lines.
    on("POST", order + QStringLiteral("/items"),
        [theOrder](OrderBook &b, const Request &r, const PathParams &p) {
            auto &found = theOrder(b, p);
            b.addItem(found, bodyOf(r));
            // Line changes answer with the whole order, because they also move its totals, VAT and
            // what remains to pay.
            return recordReply(found);
        });
    on("PUT", order + QStringLiteral("/items/{orderItemUid}"),
        [theOrder](OrderBook &b, const Request &r, const PathParams &p) {
            auto &found = theOrder(b, p);
            b.updateItem(found, p.value(QStringLiteral("orderItemUid")), bodyOf(r));
            return recordReply(found);
        });
    // The add-ons offered for a line: those of the sale's demo products.
    on("GET", order + QStringLiteral("/items/{orderItemUid}/addons"),
        [theOrder](OrderBook &b, const Request &r, const PathParams &p) {
            const auto &found = theOrder(b, p);
            const QString uid = p.value(QStringLiteral("orderItemUid"));
            for (const auto &item : found.items) {
                if (item.orderItemUid == uid)
                    return recordReply(saleDemoAddons(item.productUid,
                        r.query.queryItemValue(QStringLiteral("productLinkType"))));
            }
            // Returned rather than thrown, because this lookup runs here and not in the book. The
            // code and text are the same as the book's own for a missing line.
            return Reply::error(404, QStringLiteral("ErrOrderItemNotFound"),
                QStringLiteral("Ordrelinjen finnes ikke"));
        });
    on("DELETE", order + QStringLiteral("/items/{orderItemUid}"),
        [theOrder](OrderBook &b, const Request &, const PathParams &p) {
            auto &found = theOrder(b, p);
            b.deleteItem(found, p.value(QStringLiteral("orderItemUid")));
            return recordReply(found);
        });

    // Discounts.
    on("POST", order + QStringLiteral("/discounts"),
        [theOrder](OrderBook &b, const Request &r, const PathParams &p) {
            // Answers with the discount alone, although the order's totals have changed too; they
            // are seen at the next read of the order.
            return recordReply(b.addDiscount(theOrder(b, p), bodyOf(r)));
        });
    on("PUT", order + QStringLiteral("/discounts/{discountUid}"),
        [theOrder](OrderBook &b, const Request &r, const PathParams &p) {
            return recordReply(b.updateDiscount(
                theOrder(b, p), p.value(QStringLiteral("discountUid")), bodyOf(r)));
        });
    on("DELETE", order + QStringLiteral("/discounts/{discountUid}"),
        [theOrder](OrderBook &b, const Request &, const PathParams &p) {
            b.deleteDiscount(theOrder(b, p), p.value(QStringLiteral("discountUid")));
            return Reply::empty(204);
        });

    // Settlements and their payments.
    on("GET", order + QStringLiteral("/payment-methods"),
        [theOrder](OrderBook &b, const Request &, const PathParams &p) {
            // Checks that the order exists; the methods themselves are the same for every order.
            theOrder(b, p);
            return recordReply(b.paymentMethods());
        });
    on("POST", order + QStringLiteral("/settlements"),
        [theOrder](OrderBook &b, const Request &r, const PathParams &p) {
            // A card payment may come back still in progress, and reading the settlement then
            // shows how it ended. Other methods come back complete.
            return recordReply(b.createSettlement(theOrder(b, p), bodyOf(r)));
        });
    on("POST", order + QStringLiteral("/pre-payments"),
        [theOrder](OrderBook &b, const Request &r, const PathParams &p) {
            // Answers with the settlement that paid, not with the negative pre-payment line the
            // book adds beside it.
            return recordReply(b.createPrePayment(theOrder(b, p), bodyOf(r)));
        });
    on("POST", order + QStringLiteral("/pre-payments/refund"),
        [theOrder](OrderBook &b, const Request &r, const PathParams &p) {
            // The settlement answered is the payout, so its amount is negative.
            return recordReply(b.refundPrePayment(theOrder(b, p), bodyOf(r)));
        });
    on("GET", settlement, [theOrder](OrderBook &b, const Request &, const PathParams &p) {
        return recordReply(
            b.readSettlement(theOrder(b, p), p.value(QStringLiteral("settlementUid"))));
    });
    on("PUT", settlement, [theOrder](OrderBook &b, const Request &r, const PathParams &p) {
        return recordReply(b.updateSettlement(
            theOrder(b, p), p.value(QStringLiteral("settlementUid")), bodyOf(r)));
    });
    on("DELETE", settlement, [theOrder](OrderBook &b, const Request &r, const PathParams &p) {
        // Force matters for a payment still in progress, which then ends as cancelledForce instead
        // of cancelledByMerchant. It does not open up a completed payment.
        const bool force = r.query.queryItemValue(QStringLiteral("forceDelete")) == u"true";
        b.deleteSettlement(theOrder(b, p), p.value(QStringLiteral("settlementUid")), force);
        return Reply::empty(204);
    });
    on("POST", settlement + QStringLiteral("/payments"),
        [theOrder](OrderBook &b, const Request &r, const PathParams &p) {
            return recordReply(
                b.addPayment(theOrder(b, p), p.value(QStringLiteral("settlementUid")), bodyOf(r)));
        });
    on("GET", settlement + QStringLiteral("/payments"),
        [theOrder](OrderBook &b, const Request &, const PathParams &p) {
            return recordReply(
                b.payments(theOrder(b, p), p.value(QStringLiteral("settlementUid"))));
        });
    on("POST", settlement + QStringLiteral("/payment-settlements"),
        [theOrder](OrderBook &b, const Request &r, const PathParams &p) {
            // The order is kept by reference because payWithSettlement returns nothing; the reply
            // shows the invoice with its new paid amount and count.
            auto &found = theOrder(b, p);
            b.payWithSettlement(found, p.value(QStringLiteral("settlementUid")), bodyOf(r));
            return recordReply(found);
        });
}

} // namespace standin
