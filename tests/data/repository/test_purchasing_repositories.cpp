// The purchasing repositories against the stand-in backend: where each
// operation goes with which query and body, what comes back as client
// records, and how the status filters and failures travel.

#include "data/repository/internal_purchase_repository.h"
#include "data/repository/purchase_repository.h"
#include "data/repository/receivement_repository.h"

#include "repository_test_support.h"
#include "test_registry.h"
#include "time_zone.h"

#include <QJsonDocument>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

using testing::bodyOf;
using testing::localTime;

// Holds the three repositories under test, built on one CoreApi, so that a table row can reach
// whichever it needs through a single argument. The fixture and the call type are both
// instantiated with this struct; another repository would need a member and an initializer here.
struct PurchaseRepo {
    explicit PurchaseRepo(CoreApi &api)
        : purchase(api)
        , receivement(api)
        , internal(api)
    {
    }
    PurchaseRepository purchase;
    ReceivementRepository receivement;
    InternalPurchaseRepository internal;
};

using PurchasingCall = testing::RepositoryCall<PurchaseRepo>;

// These three identifiers also stand spelled out in the expected paths of
// operationsReachTheirEndpoint_data, so a changed value must be changed there too. As
// namespace-scope constants they can be used in the row lambdas without a capture.
const QString Tp = u"demo-tenant"_s;
const QString Sp = u"demo-store"_s;
const QString O = u"org-oslo"_s;

// Builds the same record on each call. The search rows use it twice, once as the argument and once
// through bodyOf for the expected body, so the two sides cannot drift apart when a field is added
// here. The other builders below work the same way.
PurchaseOrderTenantSearch orderSearch()
{
    PurchaseOrderTenantSearch search;
    search.supplierUid = u"sup-nordic"_s;
    search.query = u"PO-10"_s;
    search.storeUids = { Sp };
    return search;
}

// Filled by position: organization, store, supplier, order state. The first three are given as
// strings, so a changed field order in the record could go unnoticed by the compiler.
ListPurchaseRequestsBody requestsBody()
{
    return { { O }, { Sp }, { u"sup-nordic"_s }, { OrderOrderStateENUM::open } };
}

PurchaseOrderCreate orderCreate()
{
    PurchaseOrderCreate create;
    create.deliveryName = u"Sport Oslo Sentrum"_s;
    create.deliveryAddress = u"Karl Johans gate 1"_s;
    create.deliveryPostalCode = u"0154"_s;
    create.deliveryCity = u"Oslo"_s;
    create.supplierUid = u"sup-nordic"_s;
    create.currency = u"NOK"_s;
    return create;
}

// Sets only a note, a status and the supplier. The refusal table further down sends it as well,
// where its content does not matter because the backend turns the call away.
PurchaseOrderUpdate orderUpdate()
{
    PurchaseOrderUpdate update;
    update.note = u"Levering bakdør"_s;
    update.status = PurchaseOrderStatusENUM::sentToSupplier;
    update.supplierUid = u"sup-nordic"_s;
    return update;
}

PurchaseOrderItemCreate orderItemCreate()
{
    PurchaseOrderItemCreate create;
    create.productUid = u"prod-ski"_s;
    create.quantityOrdered = 1200;
    create.unitPrice = 249900;
    return create;
}

PurchaseOrderItemUpdate orderItemUpdate()
{
    PurchaseOrderItemUpdate update;
    update.quantityOrdered = 300;
    update.note = u"Restordre"_s;
    return update;
}

// Used in three places: as the single line inside receiptCreate, alone as the body of the "create
// receipt line" row, and in lineOperationsAnswerTheSingleLine, whose prepared answer repeats its
// order line, quantity 100 and serial number. Keep those values in step.
ReceivementItemCreate receiptItemCreate()
{
    ReceivementItemCreate create;
    create.purchaseOrderItemUid = u"poi-1"_s;
    create.quantity = 100;
    create.serialnumber = u"SN-0042"_s;
    create.unitCost = 149900;
    return create;
}

// Nests the line from receiptItemCreate, so the "create receipt" row covers a body with a record
// inside a list, not just flat fields.
ReceivementCreate receiptCreate()
{
    ReceivementCreate create;
    create.items = { receiptItemCreate() };
    create.purchaseOrderUid = u"po-1"_s;
    create.status = ReceivementStatusENUM::received;
    create.warehouseUid = u"demo-warehouse"_s;
    create.packingList = u"PL-778"_s;
    return create;
}

ReceivementUpdate receiptUpdate()
{
    ReceivementUpdate update;
    update.status = ReceivementStatusENUM::confirmed;
    update.supplierOrderReference = u"ORD-5521"_s;
    return update;
}

ReceivementItemUpdate receiptItemUpdate()
{
    ReceivementItemUpdate update;
    update.purchaseOrderItemUid = u"poi-1"_s;
    update.quantity = 200;
    update.unitCost = 139900;
    return update;
}

// A goods receipt is mailed with recipients, subject and text chosen by the caller, unlike the
// purchase order mail, which passes on nothing but an address.
EmailNotificationRequest receiptEmail()
{
    EmailNotificationRequest request;
    request.recipients = { u"lager@sportoslo.no"_s };
    request.subject = u"Varemottak PO-1001"_s;
    request.body = u"Se vedlegg."_s;
    return request;
}

InternalPurchaseOrderCreate transferCreate()
{
    return { u"store-bergen"_s, Sp, Sp };
}

// Positional again: the text first, then the status, then the second text. The enum in the middle
// keeps the two strings apart.
InternalPurchaseOrderUpdate transferUpdate()
{
    return { u"Pall 2 av 3"_s, InternalPurchaseOrderStatusENUM::inTransit, u"370123456789"_s };
}

// Quantity 200, the two serial numbers and the warehouse return in the answer that
// lineOperationsAnswerTheSingleLine prepares for the send call, so that test reads as one
// consistent exchange.
InternalPurchaseOrderItemSend transferSend()
{
    return { 200, QList<QString> { u"SN-1"_s, u"SN-2"_s }, u"demo-warehouse"_s };
}

InternalPurchaseOrderItemReceive transferReceive()
{
    return { 200, u"wh-bergen"_s };
}

} // namespace

// Lets QTest carry the call as a value in a data column. The macro specializes a Qt template and
// therefore has to stand at global scope, after the anonymous namespace has closed and before the
// test class uses the type.
Q_DECLARE_METATYPE(PurchasingCall)

class TestPurchasingRepositories : public QObject, testing::RepositoryFixture<PurchaseRepo> {
    Q_OBJECT
private Q_SLOTS:
    // A zone away from UTC is what gives the date filter row its meaning: under UTC a local clock
    // reading and a converted time would be the same text.
    void initTestCase() { pinTimeZone("Europe/Oslo"); }
    // Sets UTC outright after the last test; the zone that was in force before initTestCase is not
    // remembered.
    void cleanupTestCase() { pinTimeZone("UTC"); }
    // QTest calls init and cleanup around each test function, and around each row of a data-driven
    // one, so no row sees the fixture state of the row before it.
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    // QTest runs a _data function before init, so the repositories of the coming row do not exist
    // yet while the table is built. That is why a row stores a lambda that receives them as its
    // argument instead of using m_repos. A row then lists the HTTP method, the path, the query
    // and, where one is sent, the body.
    void operationsReachTheirEndpoint_data()
    {
        addRequestColumns();

        // Purchase orders and goods receipts hang below a store, internal purchase orders below an
        // organization. The rows append their identifiers to these bases, and the calls pass Sp or
        // O accordingly.
        const QString po = u"/tenants/demo-tenant/stores/demo-store/purchase-orders"_s;
        const QString rc = u"/tenants/demo-tenant/stores/demo-store/receivements"_s;
        const QString ipo
            = u"/tenants/demo-tenant/organizations/org-oslo/internal-purchase-orders"_s;

        // Purchase orders.
        addRequestRow(
            "search with every option",
            [](PurchaseRepo &r) {
                // Page 2 and size 50 come before the sort field and direction in the argument
                // list, the same order as in the query. The direction goes out in capitals, so
                // desc becomes DESC.
                testing::await(r.purchase.searchForPurchaseOrders(
                    orderSearch(), Tp, 2, 50, u"createdAt"_s, SortDirectionENUM::desc));
            },
            "POST", u"/tenants/demo-tenant/purchase-orders/search"_s,
            "pageNumber=2&pageSize=50&sortBy=createdAt&sortDirection=DESC", bodyOf(orderSearch()));
        // Options left out must not appear as keys with an empty value; the query as a whole stays
        // empty while the search body is unchanged.
        addRequestRow(
            "search without options",
            [](PurchaseRepo &r) {
                testing::await(r.purchase.searchForPurchaseOrders(orderSearch(), Tp));
            },
            "POST", u"/tenants/demo-tenant/purchase-orders/search"_s, "", bodyOf(orderSearch()));
        // A direction is sent even when no sort field goes with it, so the two options are
        // independent of each other.
        addRequestRow(
            "search ascending",
            [](PurchaseRepo &r) {
                testing::await(r.purchase.searchForPurchaseOrders(orderSearch(), Tp, std::nullopt,
                    std::nullopt, std::nullopt, SortDirectionENUM::asc));
            },
            "POST", u"/tenants/demo-tenant/purchase-orders/search"_s, "sortDirection=ASC",
            bodyOf(orderSearch()));
        // The caller chooses only the page, here 3; the page size of 20 is added by the
        // repository.
        addRequestRow(
            "purchase requests",
            [](PurchaseRepo &r) {
                testing::await(r.purchase.listPurchaseRequests(requestsBody(), 3, Tp));
            },
            "POST", u"/tenants/demo-tenant/purchase-orders/requests"_s, "pageNumber=3&pageSize=20",
            bodyOf(requestsBody()));
        // Takes the same body as the row before and differs in the last path segment, so the two
        // calls are easily confused. The page also differs, 1 instead of 3.
        addRequestRow(
            "purchase requests by orders",
            [](PurchaseRepo &r) {
                testing::await(r.purchase.listPurchaseRequestsByOrders(requestsBody(), 1, Tp));
            },
            "POST", u"/tenants/demo-tenant/purchase-orders/requests-by-orders"_s,
            "pageNumber=1&pageSize=20", bodyOf(requestsBody()));
        // Arguments run from the innermost identifier outwards, order, store, tenant, while the
        // path runs the other way. They are all strings, so a swapped pair would still compile;
        // the distinct values make it show in the path.
        addRequestRow(
            "get order",
            [](PurchaseRepo &r) { testing::await(r.purchase.getPurchaseOrder(u"po-1"_s, Sp, Tp)); },
            "GET", po + u"/po-1"_s, "");
        addRequestRow(
            "create order",
            [](PurchaseRepo &r) {
                testing::await(r.purchase.createPurchaseOrder(orderCreate(), Sp, Tp));
            },
            "POST", po, "", bodyOf(orderCreate()));
        // The identifier comes before the body here, while createPurchaseOrder starts with the
        // body.
        addRequestRow(
            "update order",
            [](PurchaseRepo &r) {
                testing::await(r.purchase.updatePurchaseOrder(u"po-1"_s, orderUpdate(), Sp, Tp));
            },
            "PUT", po + u"/po-1"_s, "", bodyOf(orderUpdate()));
        addRequestRow(
            "delete order",
            [](PurchaseRepo &r) {
                testing::await(r.purchase.deletePurchaseOrder(u"po-1"_s, Sp, Tp));
            },
            "DELETE", po + u"/po-1"_s, "");
        addRequestRow(
            "add line",
            [](PurchaseRepo &r) {
                testing::await(
                    r.purchase.addPurchaseOrderItem(orderItemCreate(), u"po-1"_s, Sp, Tp));
            },
            "POST", po + u"/po-1/purchase-order-items"_s, "", bodyOf(orderItemCreate()));
        // The line identifier comes first, then the body, then the order. With poi-7 and po-1 an
        // exchange of the two would turn up as /poi-7/purchase-order-items/po-1.
        addRequestRow(
            "update line",
            [](PurchaseRepo &r) {
                testing::await(r.purchase.updatePurchaseOrderItem(
                    u"poi-7"_s, orderItemUpdate(), u"po-1"_s, Sp, Tp));
            },
            "PUT", po + u"/po-1/purchase-order-items/poi-7"_s, "", bodyOf(orderItemUpdate()));
        addRequestRow(
            "remove line",
            [](PurchaseRepo &r) {
                testing::await(r.purchase.removePurchaseOrderItem(u"poi-7"_s, u"po-1"_s, Sp, Tp));
            },
            "DELETE", po + u"/po-1/purchase-order-items/poi-7"_s, "");
        // The document is fetched with POST, not GET, and shares its path with the e-mail row
        // below. What tells the two requests apart is the body: none is listed here, an address
        // there.
        addRequestRow(
            "order pdf",
            [](PurchaseRepo &r) {
                testing::await(r.purchase.getPurchaseOrderAsPdf(u"po-1"_s, Sp, Tp));
            },
            "POST", po + u"/po-1/receipt"_s, "");
        // The backend writes the mail itself: the address is the only key.
        addRequestRow(
            "order e-mail",
            [](PurchaseRepo &r) {
                // The expected body is written out as text because the method takes a bare address
                // and there is no request record to hand to bodyOf.
                testing::await(r.purchase.sendPurchaseOrderEmail(
                    u"ordre@nordicsport.no"_s, u"po-1"_s, Sp, Tp));
            },
            "POST", po + u"/po-1/receipt"_s, "", R"({"email":"ordre@nordicsport.no"})");

        // Goods receipts.
        addRequestRow(
            "receipts with every option",
            [](PurchaseRepo &r) {
                // Two statuses are joined with a comma into one status key, and the comma is
                // percent-encoded: RECEIVED,CONFIRMED travels as RECEIVED%2CCONFIRMED. The product
                // is an argument after the paging but comes first in the query.
                testing::await(r.receivement.listReceivements(u"po-1"_s,
                    { ReceivementStatusENUM::received, ReceivementStatusENUM::confirmed }, Sp, Tp,
                    1, 25, u"prod-ski"_s, u"createdAt"_s, SortDirectionENUM::asc));
            },
            "GET", rc,
            "receivementProductUid=prod-ski&receivementPurchaseOrderUid=po-1"
            "&status=RECEIVED%2CCONFIRMED&pageNumber=1&pageSize=25&sortBy=createdAt"
            "&sortDirection=ASC");
        // An empty status list means no filter, so the key is left out. The purchase order is
        // still sent, as it is a required argument.
        addRequestRow(
            "receipts without a status",
            [](PurchaseRepo &r) {
                testing::await(r.receivement.listReceivements(u"po-1"_s, {}, Sp, Tp));
            },
            "GET", rc, "receivementPurchaseOrderUid=po-1");
        // The client value unknown has no place in a request. Once it is dropped the list is
        // empty, and the query must equal that of the row above instead of carrying an empty
        // status.
        addRequestRow(
            "receipts with only an unknown status",
            [](PurchaseRepo &r) {
                testing::await(r.receivement.listReceivements(
                    u"po-1"_s, { ReceivementStatusENUM::unknown }, Sp, Tp));
            },
            "GET", rc, "receivementPurchaseOrderUid=po-1");
        // Only the unknown entry is dropped and the rest of the filter survives: unknown and
        // pending become status=PENDING, with no comma left over in front.
        addRequestRow(
            "receipts with an unknown status among others",
            [](PurchaseRepo &r) {
                testing::await(r.receivement.listReceivements(u"po-1"_s,
                    { ReceivementStatusENUM::unknown, ReceivementStatusENUM::pending }, Sp, Tp));
            },
            "GET", rc, "receivementPurchaseOrderUid=po-1&status=PENDING");
        addRequestRow(
            "get receipt",
            [](PurchaseRepo &r) {
                testing::await(r.receivement.getReceivement(u"rc-1"_s, Sp, Tp));
            },
            "GET", rc + u"/rc-1"_s, "");
        addRequestRow(
            "create receipt",
            [](PurchaseRepo &r) {
                testing::await(r.receivement.createReceivement(receiptCreate(), Sp, Tp));
            },
            "POST", rc, "", bodyOf(receiptCreate()));
        addRequestRow(
            "update receipt",
            [](PurchaseRepo &r) {
                testing::await(r.receivement.updateReceivement(u"rc-1"_s, receiptUpdate(), Sp, Tp));
            },
            "PUT", rc + u"/rc-1"_s, "", bodyOf(receiptUpdate()));
        addRequestRow(
            "delete receipt",
            [](PurchaseRepo &r) {
                testing::await(r.receivement.deleteReceivement(u"rc-1"_s, Sp, Tp));
            },
            "DELETE", rc + u"/rc-1"_s, "");
        addRequestRow(
            "create receipt line",
            [](PurchaseRepo &r) {
                testing::await(
                    r.receivement.createReceivementItem(receiptItemCreate(), u"rc-1"_s, Sp, Tp));
            },
            "POST", rc + u"/rc-1/items"_s, "", bodyOf(receiptItemCreate()));
        // For receipt lines the body comes first, then line, then receipt. updatePurchaseOrderItem
        // puts the line before the body, so calls cannot be copied from one repository to the
        // other unchanged.
        addRequestRow(
            "update receipt line",
            [](PurchaseRepo &r) {
                testing::await(r.receivement.updateReceivementItem(
                    receiptItemUpdate(), u"rci-3"_s, u"rc-1"_s, Sp, Tp));
            },
            "PUT", rc + u"/rc-1/items/rci-3"_s, "", bodyOf(receiptItemUpdate()));
        addRequestRow(
            "delete receipt line",
            [](PurchaseRepo &r) {
                testing::await(r.receivement.deleteReceivementItem(u"rci-3"_s, u"rc-1"_s, Sp, Tp));
            },
            "DELETE", rc + u"/rc-1/items/rci-3"_s, "");
        addRequestRow(
            "receipt e-mail",
            [](PurchaseRepo &r) {
                testing::await(
                    r.receivement.sendReceivementToEmail(receiptEmail(), u"rc-1"_s, Sp, Tp));
            },
            "POST", rc + u"/rc-1/email"_s, "", bodyOf(receiptEmail()));

        // Internal purchase orders: always newest first.
        addRequestRow(
            "transfers without filters",
            [](PurchaseRepo &r) {
                // The page is the only filter-like value given; the size of 20 and the descending
                // direction are added by the repository. No sort field is sent along with the
                // direction.
                testing::await(r.internal.listInternalPurchaseOrders(std::nullopt, std::nullopt,
                    std::nullopt, O, 1, std::nullopt, std::nullopt, Tp));
            },
            "GET", ipo, "pageNumber=1&pageSize=20&sortDirection=DESC");
        // An empty list must give the same query as an absent one. The optional is set here, so
        // checking it for a value alone would not be enough to leave the key out.
        addRequestRow(
            "transfers with an empty status list",
            [](PurchaseRepo &r) {
                testing::await(r.internal.listInternalPurchaseOrders(std::nullopt,
                    QList<InternalPurchaseOrderStatusENUM> {}, std::nullopt, O, 1, std::nullopt,
                    std::nullopt, Tp));
            },
            "GET", ipo, "pageNumber=1&pageSize=20&sortDirection=DESC");
        // The list holds one entry when it is passed in and none after unknown is removed. The
        // decision to send the key therefore has to look at the list after filtering, not before.
        addRequestRow(
            "transfers with a list that becomes empty",
            [](PurchaseRepo &r) {
                testing::await(r.internal.listInternalPurchaseOrders(std::nullopt,
                    QList { InternalPurchaseOrderStatusENUM::unknown }, std::nullopt, O, 1,
                    std::nullopt, std::nullopt, Tp));
            },
            "GET", ipo, "pageNumber=1&pageSize=20&sortDirection=DESC");
        // Dates go out as the local clock reading, whatever the zone.
        addRequestRow(
            "transfers with every filter",
            [](PurchaseRepo &r) {
                // The two dates lie on either side of the change to summer time in Oslo on 31
                // March 2024. Converted to UTC they would read 2024-02-29T23:00:00 and
                // 2024-03-31T21:59:59, one and two hours back. The expected query keeps 00:00:00
                // and 23:59:59 and puts the Z after the unconverted reading. Of the two stores,
                // the receiving one is passed first.
                testing::await(r.internal.listInternalPurchaseOrders(localTime(2024, 3, 1, 0, 0, 0),
                    QList { InternalPurchaseOrderStatusENUM::new_,
                        InternalPurchaseOrderStatusENUM::inTransit },
                    localTime(2024, 3, 31, 23, 59, 59), O, 2, u"store-bergen"_s, Sp, Tp));
            },
            "GET", ipo,
            "internalPurchasingOrderStatuses=NEW%2CIN_TRANSIT"
            "&internalPurchasingOrderFromDate=2024-03-01T00%3A00%3A00.000Z"
            "&internalPurchasingOrderToDate=2024-03-31T23%3A59%3A59.000Z"
            "&receivingStoreUid=store-bergen&sendingStoreUid=demo-store"
            "&pageNumber=2&pageSize=20&sortDirection=DESC");
        addRequestRow(
            "get transfer",
            [](PurchaseRepo &r) {
                testing::await(r.internal.getInternalPurchaseOrderDetails(u"ipo-1"_s, O, Tp));
            },
            "GET", ipo + u"/ipo-1"_s, "");
        addRequestRow(
            "create transfer",
            [](PurchaseRepo &r) {
                testing::await(r.internal.createInternalPurchaseOrder(transferCreate(), O, Tp));
            },
            "POST", ipo, "", bodyOf(transferCreate()));
        addRequestRow(
            "update transfer",
            [](PurchaseRepo &r) {
                testing::await(r.internal.updateInternalPurchaseOrderDetails(
                    transferUpdate(), u"ipo-1"_s, O, Tp));
            },
            "PUT", ipo + u"/ipo-1"_s, "", bodyOf(transferUpdate()));
        addRequestRow(
            "delete transfer",
            [](PurchaseRepo &r) {
                testing::await(r.internal.deleteInternalPurchaseOrder(u"ipo-1"_s, O, Tp));
            },
            "DELETE", ipo + u"/ipo-1"_s, "");
        // Here the document is a plain GET on /download, unlike the purchase order document, which
        // is a POST on /receipt.
        addRequestRow(
            "transfer pdf",
            [](PurchaseRepo &r) {
                testing::await(r.internal.downloadInternalPurchaseOrderPDF(u"ipo-1"_s, O, Tp));
            },
            "GET", ipo + u"/ipo-1/download"_s, "");
        // The braces in the call take their type from the parameter. In the expected body the type
        // has to be named, and the values must be kept equal by hand since no builder is shared.
        addRequestRow(
            "create transfer line",
            [](PurchaseRepo &r) {
                testing::await(r.internal.createInternalPurchaseOrderItem(
                    { u"prod-ski"_s, 400 }, u"ipo-1"_s, O, Tp));
            },
            "POST", ipo + u"/ipo-1/items"_s, "",
            bodyOf(InternalPurchaseOrderItemCreate { u"prod-ski"_s, 400 }));
        addRequestRow(
            "update transfer line",
            [](PurchaseRepo &r) {
                testing::await(r.internal.updateInternalPurchaseOrderItemDetails(
                    { 600 }, u"ipoi-2"_s, u"ipo-1"_s, O, Tp));
            },
            "PUT", ipo + u"/ipo-1/items/ipoi-2"_s, "",
            bodyOf(InternalPurchaseOrderItemUpdate { 600 }));
        // Sending and receiving are separate PUT endpoints below the line, not variants of the
        // plain line update. A missing suffix would hit the address of the update row above.
        addRequestRow(
            "send transfer line",
            [](PurchaseRepo &r) {
                testing::await(r.internal.sendInternalPurchaseOrderItem(
                    transferSend(), u"ipoi-2"_s, u"ipo-1"_s, O, Tp));
            },
            "PUT", ipo + u"/ipo-1/items/ipoi-2/send"_s, "", bodyOf(transferSend()));
        addRequestRow(
            "receive transfer line",
            [](PurchaseRepo &r) {
                testing::await(r.internal.receiveInternalPurchaseOrderItem(
                    transferReceive(), u"ipoi-2"_s, u"ipo-1"_s, O, Tp));
            },
            "PUT", ipo + u"/ipo-1/items/ipoi-2/receive"_s, "", bodyOf(transferReceive()));
        addRequestRow(
            "delete transfer line",
            [](PurchaseRepo &r) {
                testing::await(
                    r.internal.deleteInternalPurchaseOrderItem(u"ipoi-2"_s, u"ipo-1"_s, O, Tp));
            },
            "DELETE", ipo + u"/ipo-1/items/ipoi-2"_s, "");
    }

    // Runs once per row of the table above; the shared fixture makes the call and compares the
    // request.
    void operationsReachTheirEndpoint() { checkRowsRequest(); }

    // Line changes of a purchase order answer with the whole order.
    void lineChangesAnswerTheWholeOrder()
    {
        // The answer is built from wire types and the result is read as client types, so the
        // conversion between the two is what this test covers. The line removed by the call is
        // poi-7 while the answer holds poi-8, so the checks can only pass on what the backend
        // returned.
        wire::PurchaseOrderItemResponseSchema line;
        line.purchaseOrderItemUid = u"poi-8"_s;
        line.productUid = u"prod-boots"_s;
        line.productName = u"Fjellstøvel"_s;
        line.quantityOrdered = 500;
        wire::PurchaseOrderResponseSchema order;
        order.purchaseOrderUid = u"po-1"_s;
        order.purchaseNumber = u"1001"_s;
        order.status = wire::PurchaseOrderStatusENUM::sentToSupplier;
        order.supplierName = u"Nordic Sport AS"_s;
        order.items = { line };
        // The names in braces are placeholders for path segments, so the answer applies whatever
        // identifiers the call uses. It has to be in place before the call is made.
        answer("DELETE", u"/tenants/{t}/stores/{s}/purchase-orders/{po}/purchase-order-items/{i}"_s,
            order);

        const PurchaseOrder result = testing::await(
            m_repos->purchase.removePurchaseOrderItem(u"poi-7"_s, u"po-1"_s, Sp, Tp));
        QCOMPARE(result.purchaseOrderUid, u"po-1"_s);
        QCOMPARE(result.purchaseNumber, u"1001"_s);
        // Wire and client each have their own enum of this name, so this checks a translated
        // value.
        QCOMPARE(result.status, PurchaseOrderStatusENUM::sentToSupplier);
        QCOMPARE(result.supplierName, u"Nordic Sport AS"_s);
        QCOMPARE(result.items.size(), 1);
        QCOMPARE(result.items.first().purchaseOrderItemUid, u"poi-8"_s);
        QCOMPARE(result.items.first().quantityOrdered, 500);
    }

    void receiptListsKeepTheBackendsOrderAndPaging()
    {
        wire::ReceivementListResponse page;
        // rc-2 is listed ahead of rc-1 on purpose for the checks below: sorting by identifier
        // would swap them. Both pairs must have exactly the same type for the braced list to be
        // iterated.
        for (const auto &[uid, status] :
            { std::pair { u"rc-2"_s, wire::ReceivementStatusENUM::confirmed },
                std::pair { u"rc-1"_s, wire::ReceivementStatusENUM::received } }) {
            wire::ReceivementResponseSchema receipt;
            receipt.receivementUid = uid;
            receipt.purchaseOrderUid = u"po-1"_s;
            receipt.status = status;
            page.items << receipt;
        }
        // The wire paging is page number, page size, total: page 1, size 2, 7 in all. AppPaging
        // lists the same values the other way round, which is why the check below expects 7, 2, 1.
        page.paging = { 1, 2, 7 };
        answer("GET", u"/tenants/{t}/stores/{s}/receivements"_s, page);

        const ReceivementListResponse list
            = testing::await(m_repos->receivement.listReceivements(u"po-1"_s, {}, Sp, Tp, 1, 2));
        QCOMPARE(list.items.size(), 2);
        QCOMPARE(list.items[0].receivementUid, u"rc-2"_s);
        QCOMPARE(list.items[0].status, ReceivementStatusENUM::confirmed);
        QCOMPARE(list.items[1].receivementUid, u"rc-1"_s);
        QCOMPARE(list.items[1].status, ReceivementStatusENUM::received);
        // The extra parentheses keep the commas inside the braces from being read as further macro
        // arguments.
        QCOMPARE(list.paging, (AppPaging { 7, 2, 1 }));
        // itemCount gives the total over all pages, 7, not the 2 items present in this one.
        QCOMPARE(list.itemCount(), 7);
    }

    // Lines of goods receipts and internal purchase orders answer alone.
    void lineOperationsAnswerTheSingleLine()
    {
        wire::ReceivementItemResponseSchema receiptLine;
        receiptLine.receivementItemUid = u"rci-9"_s;
        receiptLine.purchaseOrderItemUid = u"poi-1"_s;
        receiptLine.quantity = 100;
        receiptLine.serialnumber = u"SN-0042"_s;
        answer("POST", u"/tenants/{t}/stores/{s}/receivements/{rc}/items"_s, receiptLine);
        const ReceivementItem created = testing::await(
            m_repos->receivement.createReceivementItem(receiptItemCreate(), u"rc-1"_s, Sp, Tp));
        QCOMPARE(created.receivementItemUid, u"rci-9"_s);
        QCOMPARE(created.quantity, 100);
        // The client field is an optional, so the comparison requires it to be set as well as to
        // hold the right text.
        QCOMPARE(created.serialnumber, std::optional(u"SN-0042"_s));

        wire::InternalPurchaseOrderItemResponseSchema transferLine;
        transferLine.internalPurchaseOrderItemUid = u"ipoi-2"_s;
        transferLine.quantityOrdered = 400;
        transferLine.quantitySent = 200;
        transferLine.serialnumbers = { u"SN-1"_s, u"SN-2"_s };
        transferLine.shipFromWarehouseUid = u"demo-warehouse"_s;
        // Prepared after the first call has finished. The method and path differ from the receipt
        // answer, so the two do not get in each other's way.
        answer("PUT",
            u"/tenants/{t}/organizations/{o}/internal-purchase-orders/{ipo}/items/{i}/send"_s,
            transferLine);
        const InternalPurchaseOrderItem sent
            = testing::await(m_repos->internal.sendInternalPurchaseOrderItem(
                transferSend(), u"ipoi-2"_s, u"ipo-1"_s, O, Tp));
        QCOMPARE(sent.internalPurchaseOrderItemUid, u"ipoi-2"_s);
        QCOMPARE(sent.quantitySent, 200);
        QCOMPARE(sent.serialnumbers, (QList<QString> { u"SN-1"_s, u"SN-2"_s }));
    }

    void documentsComeBackAsFiles()
    {
        wire::Base64EncodedFileContentSchema file;
        // The text holds a non-ASCII letter, but its base64 form is pure ASCII, so reading it as
        // Latin-1 loses nothing.
        file.content = QString::fromLatin1(QByteArray("%PDF-1.7 innkjøp").toBase64());
        file.contentType = u"application/pdf"_s;
        file.filename = u"innkjop-1001.pdf"_s;
        answer("POST", u"/tenants/{t}/stores/{s}/purchase-orders/{po}/receipt"_s, file);
        answer("GET", u"/tenants/{t}/organizations/{o}/internal-purchase-orders/{ipo}/download"_s,
            file);

        // The expected content is the encoded text itself: the repositories hand the file over
        // still in base64, and decoding is left to the caller. Both endpoints return the same
        // file, so one expectation serves both.
        const Base64EncodedFile expected { file.content, file.contentType, file.filename };
        QCOMPARE(
            testing::await(m_repos->purchase.getPurchaseOrderAsPdf(u"po-1"_s, Sp, Tp)), expected);
        QCOMPARE(
            testing::await(m_repos->internal.downloadInternalPurchaseOrderPDF(u"ipo-1"_s, O, Tp)),
            expected);
    }

    // One row for each repository. The path is a pattern with placeholders, as it names the
    // endpoint that is to refuse, not a request to compare.
    void backendErrorsCarryTheirCodeAndMessage_data()
    {
        addRefusalColumns();

        QTest::newRow("purchase order") << PurchasingCall { [](PurchaseRepo &r) {
            testing::await(r.purchase.updatePurchaseOrder(u"po-1"_s, orderUpdate(), Sp, Tp));
        } } << QByteArray("PUT") << u"/tenants/{t}/stores/{s}/purchase-orders/{po}"_s;
        // A deletion has no record to hand back, so the failure has to reach the caller without
        // any result being converted.
        QTest::newRow("goods receipt, answering nothing") << PurchasingCall { [](PurchaseRepo &r) {
            testing::await(r.receivement.deleteReceivement(u"rc-1"_s, Sp, Tp));
        } } << QByteArray("DELETE") << u"/tenants/{t}/stores/{s}/receivements/{rc}"_s;
        QTest::newRow("internal purchase order list") << PurchasingCall { [](PurchaseRepo &r) {
            testing::await(r.internal.listInternalPurchaseOrders(
                std::nullopt, std::nullopt, std::nullopt, O, 1, std::nullopt, std::nullopt, Tp));
        } } << QByteArray("GET") << u"/tenants/{t}/organizations/{o}/internal-purchase-orders"_s;
    }

    void backendErrorsCarryTheirCodeAndMessage()
    {
        // The message contains non-ASCII letters, so it also has to come through the JSON round
        // trip with its encoding intact.
        checkRowIsRefused(u"ErrPurchaseOrderLocked"_s, u"Innkjøpsordren er låst"_s);
    }
};

// QTest finds the slots by name through the class's meta-object. As the class is defined in a
// source file, the generated moc code has to be included below it.
ZADU_TEST(TestPurchasingRepositories)

#include "test_purchasing_repositories.moc"
