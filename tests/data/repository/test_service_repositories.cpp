// The service, return-to-supplier, supplier and hourly-rate repositories
// against the stand-in backend: where each operation goes with which query
// and body, what comes back as client records, and how failures travel.

#include "data/repository/hourly_rate_repository.h"
#include "data/repository/rma_order_repository.h"
#include "data/repository/service_repository.h"
#include "data/repository/supplier_repository.h"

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

// RepositoryFixture and RepositoryCall are both instantiated with this struct, so each row's
// lambda takes a single ServiceRepos & and picks the repository it needs from it.
struct ServiceRepos {
    // All four repositories are built on the same CoreApi. Members are initialised in the order
    // they are declared below, not in the order of this list, so a new repository belongs at the
    // same place in both.
    explicit ServiceRepos(CoreApi &api)
        : service(api)
        , rma(api)
        , supplier(api)
        , hourlyRate(api)
    {
    }
    ServiceRepository service;
    RMAOrderRepository rma;
    SupplierRepository supplier;
    HourlyRateRepository hourlyRate;
};

using ServiceCall = testing::RepositoryCall<ServiceRepos>;

// The expected paths and the rmaOrderStoreUid filter in the request table spell these two values
// out as literals, so a change here has to be repeated there.
const QString Ts = u"demo-tenant"_s;
const QString Ss = u"demo-store"_s;

// A builder such as this runs twice for a row, once in the lambda that sends and once inside
// bodyOf for the expected body. It must therefore return the same values each time; a current time
// or a fresh identifier would make the two bodies differ.
ServiceOrderSearch serviceSearch()
{
    ServiceOrderSearch search;
    search.query = u"sykkel"_s;
    search.priorities = QList { PriorityENUM::high };
    search.serviceStates = QList { ServiceStateENUM::inProgress };
    return search;
}

// Serves the creation, the update and the refused update alike, because updateServiceOrder takes
// the same record as createServiceOrder.
ServiceOrderCreate serviceCreate()
{
    ServiceOrderCreate create;
    create.customerUid = u"cust-kari"_s;
    create.serviceTypeUid = u"st-bike"_s;
    create.title = u"Service på terrengsykkel"_s;
    create.description = u"Bremser og gir"_s;
    create.priority = PriorityENUM::high;
    create.estimatedPrice = 89900;
    // Noon on 17 May 2024 by the local clock. The value depends on the time zone, which
    // initTestCase has pinned before the table or a lambda builds it.
    create.readyAtNeeded = localTime(2024, 5, 17, 12, 0, 0);
    return create;
}

ServiceEventCreate eventCreate()
{
    ServiceEventCreate create;
    create.note = u"Deler bestilt"_s;
    create.serviceStatusUid = u"status-waiting"_s;
    // The trailing underscore is there because public is a C++ keyword and cannot name an
    // enumerator.
    create.visibility = VisibilityENUM::public_;
    create.notifications = QList { MessageTypeENUM::sms };
    return create;
}

ServiceHoursEntryCreate hoursCreate()
{
    ServiceHoursEntryCreate create;
    create.hourlyRateUid = u"rate-workshop"_s;
    create.serviceDate = localTime(2024, 5, 14, 9, 30, 0);
    // Used and billed minutes differ, 90 against 60, so the two can be told apart in the body.
    create.usedMinutes = 90;
    create.billedMinutes = 60;
    create.note = u"Justering"_s;
    return create;
}

// Sets no note, unlike hoursCreate, so its body is that of an update whose note was left at its
// default.
ServiceHoursEntryUpdate hoursUpdate()
{
    ServiceHoursEntryUpdate update;
    update.hourlyRateUid = u"rate-workshop"_s;
    update.serviceDate = localTime(2024, 5, 14, 9, 30, 0);
    update.usedMinutes = 120;
    update.billedMinutes = 90;
    return update;
}

ServiceOrderItemCreate serviceItemCreate()
{
    // Filled by position: product, warehouse, price, and an optional left empty. The first two are
    // both strings, so swapping them would still compile.
    return { u"prod-chain"_s, u"demo-warehouse"_s, 34900, std::nullopt };
}

RMAOrderCreate rmaCreate()
{
    // Five strings filled by position, the store first. The compiler cannot notice two of them
    // changing places, so this line has to follow the field order of RMAOrderCreate.
    return { Ss, u"sup-nordic"_s, u"RET-2024-17"_s, u"Vår ref 88"_s, u"Produksjonsfeil"_s };
}

RMAOrderUpdate rmaUpdate()
{
    RMAOrderUpdate update;
    update.note = u"Hentes fredag"_s;
    // The status sent with an update has an enum of its own for requests,
    // RMAOrderStatusRequestENUM.
    update.status = RMAOrderStatusRequestENUM::sentToSupplier;
    return update;
}

RMAOrderItemCreate rmaItemCreate()
{
    RMAOrderItemCreate create;
    create.requestedQuantity = 100;
    create.requestedUnitPrice = 149900;
    create.productUid = u"prod-ski"_s;
    create.serialNumber = u"SN-0042"_s;
    create.warehouseUid = u"demo-warehouse"_s;
    return create;
}

// Leaves out the product, serial number and warehouse that rmaItemCreate names; the line to change
// is identified by the uid in the path instead.
RMAOrderItemUpdate rmaItemUpdate()
{
    RMAOrderItemUpdate update;
    update.requestedQuantity = 200;
    update.requestedUnitPrice = 139900;
    // Norwegian for two pieces, matching the requested quantity of 200 above, that is, a hundred
    // to the piece.
    update.note = u"To stk"_s;
    return update;
}

EmailNotificationRequest rmaEmail()
{
    EmailNotificationRequest request;
    // The recipients form a list, so even a single address goes in braces.
    request.recipients = { u"retur@nordicsport.no"_s };
    request.subject = u"Returordre RMA-17"_s;
    request.body = u"Se vedlagt returordre."_s;
    return request;
}

// Sets no phone number. supplierUpdate starts from this record and adds one, so a field changed
// here changes the bodies of both the create and the update row.
SupplierCreate supplierCreate()
{
    SupplierCreate create;
    create.name = u"Nordic Sport AS"_s;
    create.address = u"Storgata 5"_s;
    create.postalCode = u"0155"_s;
    create.city = u"Oslo"_s;
    create.countryCode = u"NO"_s;
    create.email = u"post@nordicsport.no"_s;
    create.vatNumber = u"NO987654321MVA"_s;
    create.currency = u"NOK"_s;
    return create;
}

SupplierUpdate supplierUpdate()
{
    SupplierUpdate update;
    // The cast makes the shared SupplierRequestFields part the target of the assignment, so only
    // those fields are copied. Assigning to update directly would need a conversion from
    // SupplierCreate to SupplierUpdate.
    static_cast<SupplierRequestFields &>(update) = supplierCreate();
    update.phone = u"+4722334455"_s;
    return update;
}

} // namespace

// Lets Qt Test carry a ServiceCall in a data column. The macro specialises a Qt template, so it
// has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(ServiceCall)

class TestServiceRepositories : public QObject, testing::RepositoryFixture<ServiceRepos> {
    Q_OBJECT
private Q_SLOTS:
    // Runs once, before the _data functions, so dates in the table and in the lambdas are built in
    // the same zone. Oslo is never at UTC, so a conversion to UTC would show in the expected
    // dates.
    void initTestCase() { pinTimeZone("Europe/Oslo"); }
    // Leaves UTC rather than Oslo in force for whatever runs next in this process.
    void cleanupTestCase() { pinTimeZone("UTC"); }
    // Qt Test finds init and cleanup by name among the private slots, hence these wrappers around
    // the fixture's setUp and tearDown. They run around each data row, not once per test function.
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    // A row holds its name, the call, the method, the path, the query and, where one is expected,
    // the body. The GET and DELETE rows give no body, nor do the POSTs that download or finalize a
    // return order.
    void operationsReachTheirEndpoint_data()
    {
        // Qt Test needs the columns declared before the first row is added.
        addRequestColumns();

        // Service orders lie under a store, while return orders and suppliers lie directly under
        // the tenant. That is why the store appears in the path here but as a query filter in the
        // return order lists.
        const QString so = u"/tenants/demo-tenant/stores/demo-store/serviceorders"_s;
        const QString rma = u"/tenants/demo-tenant/rma-orders"_s;
        const QString sup = u"/tenants/demo-tenant/suppliers"_s;

        // Service orders: lists newest first.
        addRequestRow(
            "search service orders",
            [](ServiceRepos &r) {
                // Page 2 and size 25 travel in the query while the criteria travel in the body.
                // The caller passes no sorting, so the repository itself adds sortBy and
                // sortDirection.
                testing::await(r.service.searchForServiceOrders(serviceSearch(), 2, 25, Ss, Ts));
            },
            "POST", so + u"/search"_s,
            "pageNumber=2&pageSize=25&sortBy=createdAt&sortDirection=DESC",
            bodyOf(serviceSearch()));
        addRequestRow(
            "get service order",
            [](ServiceRepos &r) { testing::await(r.service.getServiceOrder(u"so-1"_s, Ss, Ts)); },
            "GET", so + u"/so-1"_s, "");
        addRequestRow(
            "create service order",
            [](ServiceRepos &r) {
                testing::await(r.service.createServiceOrder(serviceCreate(), Ss, Ts));
            },
            "POST", so, "", bodyOf(serviceCreate()));
        // A change sends the very body a creation sends.
        addRequestRow(
            "update service order",
            [](ServiceRepos &r) {
                testing::await(r.service.updateServiceOrder(u"so-1"_s, serviceCreate(), Ss, Ts));
            },
            "PUT", so + u"/so-1"_s, "", bodyOf(serviceCreate()));
        addRequestRow(
            "delete service order",
            [](ServiceRepos &r) {
                testing::await(r.service.deleteServiceOrder(u"so-1"_s, Ss, Ts));
            },
            "DELETE", so + u"/so-1"_s, "");
        addRequestRow(
            "service report",
            [](ServiceRepos &r) {
                testing::await(r.service.getServiceOrderReportAsPdf(u"so-1"_s, Ss, Ts));
            },
            "GET", so + u"/so-1/reports"_s, "");
        // The call names neither a page nor a sort order; the newest-first sorting in the expected
        // query comes from the repository.
        addRequestRow(
            "events",
            [](ServiceRepos &r) {
                testing::await(r.service.listServiceOrderEvents(u"so-1"_s, Ss, Ts));
            },
            "GET", so + u"/so-1/events"_s, "sortBy=createdAt&sortDirection=DESC");
        addRequestRow(
            "create event",
            [](ServiceRepos &r) {
                testing::await(r.service.createServiceOrderEvent(eventCreate(), u"so-1"_s, Ss, Ts));
            },
            "POST", so + u"/so-1/events"_s, "", bodyOf(eventCreate()));
        addRequestRow(
            "hours",
            [](ServiceRepos &r) {
                testing::await(r.service.listServiceHoursEntries(u"so-1"_s, Ss, Ts));
            },
            "GET", so + u"/so-1/hours"_s, "sortBy=createdAt&sortDirection=DESC");
        addRequestRow(
            "create hours",
            [](ServiceRepos &r) {
                testing::await(r.service.createServiceHoursEntry(hoursCreate(), u"so-1"_s, Ss, Ts));
            },
            "POST", so + u"/so-1/hours"_s, "", bodyOf(hoursCreate()));
        addRequestRow(
            "update hours",
            [](ServiceRepos &r) {
                // The entry's uid is passed before the order's, the reverse of the path. Both are
                // strings, so a mix-up compiles, but it would give /sh-4/hours/so-1 instead of
                // /so-1/hours/sh-4.
                testing::await(
                    r.service.updateServiceHoursEntry(hoursUpdate(), u"sh-4"_s, u"so-1"_s, Ss, Ts));
            },
            "PUT", so + u"/so-1/hours/sh-4"_s, "", bodyOf(hoursUpdate()));
        addRequestRow(
            "delete hours",
            [](ServiceRepos &r) {
                testing::await(r.service.deleteServiceHoursEntry(u"sh-4"_s, u"so-1"_s, Ss, Ts));
            },
            "DELETE", so + u"/so-1/hours/sh-4"_s, "");
        addRequestRow(
            "add product",
            [](ServiceRepos &r) {
                testing::await(
                    r.service.addServiceOrderItem(serviceItemCreate(), u"so-1"_s, Ss, Ts));
            },
            "POST", so + u"/so-1/items"_s, "", bodyOf(serviceItemCreate()));
        addRequestRow(
            "update product",
            [](ServiceRepos &r) {
                // Here the item's uid comes first, then the change, then the order's uid. The
                // braces fill a ServiceOrderItemUpdate by position; the expected body names the
                // type because bodyOf has no parameter type to deduce it from.
                testing::await(r.service.updateServiceOrderItem(
                    u"soi-2"_s, { 29900, 200 }, u"so-1"_s, Ss, Ts));
            },
            "PUT", so + u"/so-1/items/soi-2"_s, "", bodyOf(ServiceOrderItemUpdate { 29900, 200 }));
        addRequestRow(
            "delete product",
            [](ServiceRepos &r) {
                testing::await(r.service.deleteServiceOrderItem(u"soi-2"_s, u"so-1"_s, Ss, Ts));
            },
            "DELETE", so + u"/so-1/items/soi-2"_s, "");
        addRequestRow(
            "bill as sales order",
            [](ServiceRepos &r) {
                // The store is given twice: { Ss } becomes the ServiceOrderSalesOrderCreate in the
                // body, and the later Ss selects the store in the path.
                testing::await(
                    r.service.createSalesOrderForServiceOrder({ Ss }, u"so-1"_s, Ss, Ts));
            },
            "POST", so + u"/so-1/orders"_s, "", bodyOf(ServiceOrderSalesOrderCreate { Ss }));
        // Service types belong to the tenant, so the call takes no store and the path does not
        // start with so.
        addRequestRow(
            "service type",
            [](ServiceRepos &r) { testing::await(r.service.getServiceType(u"st-bike"_s, Ts)); },
            "GET", u"/tenants/demo-tenant/serviceorders/types/st-bike"_s, "");
        // Without a direction the query stays empty, so no default sorting is added, unlike the
        // events and hours lists.
        addRequestRow(
            "service types without a direction",
            [](ServiceRepos &r) { testing::await(r.service.listServiceTypes(Ts)); }, "GET",
            u"/tenants/demo-tenant/serviceorders/types"_s, "");
        // Only the direction is sent, with no sortBy beside it.
        addRequestRow(
            "service types ascending",
            [](ServiceRepos &r) {
                testing::await(r.service.listServiceTypes(Ts, SortDirectionENUM::asc));
            },
            "GET", u"/tenants/demo-tenant/serviceorders/types"_s, "sortDirection=ASC");

        // Return-to-supplier orders: newest first, 20 to a page.
        addRequestRow(
            "rma orders of a store",
            [](ServiceRepos &r) {
                // The arguments are page, start date, store, supplier and end date. The three left
                // empty add nothing to the query, and the page size of 20 comes from the
                // repository since the call cannot name it here.
                testing::await(
                    r.rma.listRMAOrders(1, std::nullopt, Ss, std::nullopt, std::nullopt, Ts));
            },
            "GET", rma,
            "pageNumber=1&pageSize=20&sortBy=createdAt&sortDirection=DESC"
            "&rmaOrderStoreUid=demo-store");
        // Dates go out as the local clock reading, whatever the zone.
        addRequestRow(
            "rma orders with every filter",
            [](ServiceRepos &r) {
                // Midnight on 1 June in Oslo is 22:00 UTC on 31 May, yet the query must say
                // 2024-06-01T00:00:00.000Z: the clock reading is kept and only the Z is attached.
                // The colons appear as %3A because the query is percent-encoded.
                testing::await(r.rma.listRMAOrders(3, localTime(2024, 6, 1, 0, 0, 0), Ss,
                    u"sup-nordic"_s, localTime(2024, 6, 30, 23, 59, 59), Ts));
            },
            "GET", rma,
            "pageNumber=3&pageSize=20&sortBy=createdAt&sortDirection=DESC"
            "&rmaOrderFromDate=2024-06-01T00%3A00%3A00.000Z"
            "&rmaOrderToDate=2024-06-30T23%3A59%3A59.000Z"
            "&rmaOrderStoreUid=demo-store&rmaOrderSupplierUid=sup-nordic");
        addRequestRow(
            "get rma order",
            [](ServiceRepos &r) { testing::await(r.rma.getRMAOrder(u"rma-1"_s, Ts)); }, "GET",
            rma + u"/rma-1"_s, "");
        addRequestRow(
            "create rma order",
            [](ServiceRepos &r) { testing::await(r.rma.createRMAOrder(rmaCreate(), Ts)); }, "POST",
            rma, "", bodyOf(rmaCreate()));
        addRequestRow(
            "update rma order",
            [](ServiceRepos &r) {
                testing::await(r.rma.updateRMAOrder(rmaUpdate(), u"rma-1"_s, Ts));
            },
            "PUT", rma + u"/rma-1"_s, "", bodyOf(rmaUpdate()));
        addRequestRow(
            "delete rma order",
            [](ServiceRepos &r) { testing::await(r.rma.deleteRMAOrder(u"rma-1"_s, Ts)); }, "DELETE",
            rma + u"/rma-1"_s, "");
        addRequestRow(
            "create rma line",
            [](ServiceRepos &r) {
                testing::await(r.rma.createRMAOrderItem(rmaItemCreate(), u"rma-1"_s, Ts));
            },
            "POST", rma + u"/rma-1/items"_s, "", bodyOf(rmaItemCreate()));
        addRequestRow(
            "update rma line",
            [](ServiceRepos &r) {
                // As with service hours, the line's uid is passed before the order's although the
                // path has them the other way round.
                testing::await(
                    r.rma.updateRMAOrderItem(rmaItemUpdate(), u"rmai-5"_s, u"rma-1"_s, Ts));
            },
            "PUT", rma + u"/rma-1/items/rmai-5"_s, "", bodyOf(rmaItemUpdate()));
        addRequestRow(
            "delete rma line",
            [](ServiceRepos &r) {
                testing::await(r.rma.deleteRMAOrderItem(u"rmai-5"_s, u"rma-1"_s, Ts));
            },
            "DELETE", rma + u"/rma-1/items/rmai-5"_s, "");
        addRequestRow(
            "rma e-mail",
            [](ServiceRepos &r) {
                testing::await(r.rma.sendRMAOrderToSupplierByEmail(rmaEmail(), u"rma-1"_s, Ts));
            },
            "POST", rma + u"/rma-1/email"_s, "", bodyOf(rmaEmail()));
        // A POST without an expected body, whereas the service order report above is fetched with
        // GET.
        addRequestRow(
            "rma pdf",
            [](ServiceRepos &r) { testing::await(r.rma.downloadRMAOrderPDF(u"rma-1"_s, Ts)); },
            "POST", rma + u"/rma-1/download"_s, "");
        // Finalizing goes to the endpoint named complete. What it answers is tested in
        // finalizingHandsBackThePdfBytesUnchanged.
        addRequestRow(
            "finalize rma order",
            [](ServiceRepos &r) { testing::await(r.rma.finalizeRMAOrder(u"rma-1"_s, Ts)); }, "POST",
            rma + u"/rma-1/complete"_s, "");

        // Suppliers.
        addRequestRow(
            "suppliers without options",
            [](ServiceRepos &r) { testing::await(r.supplier.listSuppliers(Ts)); }, "GET", sup, "");
        addRequestRow(
            "suppliers by name",
            [](ServiceRepos &r) {
                // The name filter is the last argument but stands first in the expected query. No
                // direction is passed, so sortBy goes out alone.
                testing::await(r.supplier.listSuppliers(Ts, 1, 100, u"name"_s, u"Nordic"_s));
            },
            "GET", sup, "supplierName=Nordic&pageNumber=1&pageSize=100&sortBy=name");
        addRequestRow(
            "suppliers with an empty name query",
            [](ServiceRepos &r) {
                // Expects the same bare request as the row without options: a name that is present
                // but empty must not add a supplierName item.
                testing::await(
                    r.supplier.listSuppliers(Ts, std::nullopt, std::nullopt, std::nullopt, u""_s));
            },
            "GET", sup, "");
        addRequestRow(
            "get supplier",
            [](ServiceRepos &r) { testing::await(r.supplier.getSupplier(u"sup-nordic"_s, Ts)); },
            "GET", sup + u"/sup-nordic"_s, "");
        addRequestRow(
            "create supplier",
            [](ServiceRepos &r) {
                testing::await(r.supplier.createSupplier(supplierCreate(), Ts));
            },
            "POST", sup, "", bodyOf(supplierCreate()));
        addRequestRow(
            "update supplier",
            [](ServiceRepos &r) {
                testing::await(r.supplier.updateSupplier(u"sup-nordic"_s, supplierUpdate(), Ts));
            },
            "PUT", sup + u"/sup-nordic"_s, "", bodyOf(supplierUpdate()));
        addRequestRow(
            "delete supplier",
            [](ServiceRepos &r) { testing::await(r.supplier.deleteSupplier(u"sup-nordic"_s, Ts)); },
            "DELETE", sup + u"/sup-nordic"_s, "");
        addRequestRow(
            "suppliers of a product",
            [](ServiceRepos &r) {
                // This list is reached from the product, so its path does not build on sup.
                testing::await(r.supplier.listSupplierProductsForProduct(u"prod-ski"_s, Ts));
            },
            "GET", u"/tenants/demo-tenant/products/prod-ski/suppliers"_s, "");
        addRequestRow(
            "update supplier product",
            [](ServiceRepos &r) {
                // The product's uid comes first and the supplier's last, while the path names the
                // supplier before the product. The braces fill a SupplierProductUpdate by
                // position, price and then the supplier's article number.
                testing::await(r.supplier.updateSupplierProduct(
                    u"prod-ski"_s, { 119900, u"NS-SKI-180"_s }, u"sup-nordic"_s, Ts));
            },
            "PUT", sup + u"/sup-nordic/products/prod-ski"_s, "",
            bodyOf(SupplierProductUpdate { 119900, u"NS-SKI-180"_s }));

        addRequestRow(
            "hourly rates",
            [](ServiceRepos &r) { testing::await(r.hourlyRate.listHourlyRates(Ts)); }, "GET",
            u"/tenants/demo-tenant/hourlyrates"_s, "");
    }

    // Qt Test pairs this with the table above through the _data suffix and runs it once for each
    // row.
    void operationsReachTheirEndpoint() { checkRowsRequest(); }

    // Adding or changing a line answers with the whole order.
    void lineChangesAnswerTheWholeOrder()
    {
        // The answer is built from wire types and the checks below read the client type
        // ServiceOrder, so the conversion between the two is tested along with the call.
        wire::ServiceOrderItemResponseSchema serviceLine;
        serviceLine.serviceOrderItemUid = u"soi-2"_s;
        serviceLine.productUid = u"prod-chain"_s;
        serviceLine.quantity = 100;
        serviceLine.price = 34900;
        wire::ServiceOrderResponseSchema serviceOrder;
        serviceOrder.serviceOrderUid = u"so-1"_s;
        serviceOrder.serviceNumber = u"S-1042"_s;
        serviceOrder.title = u"Service på terrengsykkel"_s;
        serviceOrder.items = { serviceLine };
        // The answer must be in place before the call is made. The names in braces take the place
        // of the actual uids, here demo-tenant, demo-store and so-1.
        answer("POST", u"/tenants/{t}/stores/{s}/serviceorders/{so}/items"_s, serviceOrder);
        const ServiceOrder service = testing::await(
            m_repos->service.addServiceOrderItem(serviceItemCreate(), u"so-1"_s, Ss, Ts));
        QCOMPARE(service.serviceOrderUid, u"so-1"_s);
        QCOMPARE(service.title, u"Service på terrengsykkel"_s);
        // Checked before first() is used: QCOMPARE leaves the function when it fails, so an empty
        // list is reported instead of being read from.
        QCOMPARE(service.items.size(), 1);
        QCOMPARE(service.items.first().serviceOrderItemUid, u"soi-2"_s);
        QCOMPARE(service.items.first().price, 34900);

        wire::RMAOrderItemResponseSchema rmaLine;
        rmaLine.rmaOrderItemUid = u"rmai-5"_s;
        rmaLine.productUid = u"prod-ski"_s;
        rmaLine.requestedQuantity = 200;
        wire::RMAOrderResponseSchema rmaOrder;
        rmaOrder.rmaOrderUid = u"rma-1"_s;
        rmaOrder.rmaNumber = u"RMA-17"_s;
        rmaOrder.supplierName = u"Nordic Sport AS"_s;
        rmaOrder.items = { rmaLine };
        // The service half of the test adds a line with POST; this half changes one with PUT, so
        // both kinds of line change are covered.
        answer("PUT", u"/tenants/{t}/rma-orders/{rma}/items/{i}"_s, rmaOrder);
        const RMAOrder returned = testing::await(
            m_repos->rma.updateRMAOrderItem(rmaItemUpdate(), u"rmai-5"_s, u"rma-1"_s, Ts));
        QCOMPARE(returned.rmaOrderUid, u"rma-1"_s);
        QCOMPARE(returned.rmaNumber, u"RMA-17"_s);
        QCOMPARE(returned.items.size(), 1);
        QCOMPARE(returned.items.first().rmaOrderItemUid, u"rmai-5"_s);
        QCOMPARE(returned.items.first().requestedQuantity, 200);
    }

    // The list comes as the backend sorted it (newest first), with its paging.
    void eventsKeepTheBackendsOrder()
    {
        wire::ServiceEventListResponse events;
        // The uids run downwards on purpose. A client that sorted them itself in ascending order
        // would put ev-1 first and fail the checks on both ends of the list.
        for (const auto &uid : { u"ev-3"_s, u"ev-2"_s, u"ev-1"_s }) {
            wire::ServiceEventResponseSchema event;
            event.serviceEventUid = uid;
            event.serviceOrderUid = u"so-1"_s;
            events.items << event;
        }
        events.paging = { 1, 3, 3 };
        answer("GET", u"/tenants/{t}/stores/{s}/serviceorders/{so}/events"_s, events);

        const ServiceEventListResponse list
            = testing::await(m_repos->service.listServiceOrderEvents(u"so-1"_s, Ss, Ts));
        QCOMPARE(list.items.size(), 3);
        QCOMPARE(list.items[0].serviceEventUid, u"ev-3"_s);
        QCOMPARE(list.items[2].serviceEventUid, u"ev-1"_s);
        QCOMPARE(list.itemCount(), 3);
    }

    // Billing a service order returns an Order, not a ServiceOrder. The answer carries its own
    // uid, ord-77, so it cannot be confused with so-1, the order being billed.
    void billingAnswersTheSalesOrder()
    {
        wire::OrderResponseSchema order;
        order.orderUid = u"ord-77"_s;
        order.orderNumber = u"10077"_s;
        order.storeUid = Ss;
        answer("POST", u"/tenants/{t}/stores/{s}/serviceorders/{so}/orders"_s, order);

        const Order sale = testing::await(
            m_repos->service.createSalesOrderForServiceOrder({ Ss }, u"so-1"_s, Ss, Ts));
        QCOMPARE(sale.orderUid, u"ord-77"_s);
        QCOMPARE(sale.orderNumber, u"10077"_s);
    }

    // Covers two shapes of answer: a list with paging, for the hourly rates, and a single record,
    // for a supplier's terms on one product.
    void ratesAndSupplierTermsAreConverted()
    {
        wire::HourlyRateResponseSchema rate;
        rate.hourlyRateUid = u"rate-workshop"_s;
        rate.name = u"Verksted"_s;
        rate.price = 95000;
        wire::HourlyRateListResponse rates;
        rates.items = { rate };
        rates.paging = { 1, 20, 1 };
        answer("GET", u"/tenants/{t}/hourlyrates"_s, rates);
        const HourlyRateListResponse rateList
            = testing::await(m_repos->hourlyRate.listHourlyRates(Ts));
        QCOMPARE(rateList.items.size(), 1);
        QCOMPARE(rateList.items.first().hourlyRateUid, u"rate-workshop"_s);
        QCOMPARE(rateList.items.first().name, u"Verksted"_s);

        wire::SupplierProductResponseSchema terms;
        terms.productUid = u"prod-ski"_s;
        terms.supplierUid = u"sup-nordic"_s;
        terms.supplierSku = u"NS-SKI-180"_s;
        terms.purchasePrice = 119900;
        answer("PUT", u"/tenants/{t}/suppliers/{sup}/products/{p}"_s, terms);
        // The terms sent equal the terms answered, but the checks read the returned
        // SupplierProduct, which is converted from the answer set up above.
        const SupplierProduct changed = testing::await(m_repos->supplier.updateSupplierProduct(
            u"prod-ski"_s, { 119900, u"NS-SKI-180"_s }, u"sup-nordic"_s, Ts));
        QCOMPARE(changed.supplierSku, u"NS-SKI-180"_s);
        QCOMPARE(changed.purchasePrice, 119900);
    }

    // The stock report comes back byte for byte, asked for as a PDF.
    void finalizingHandsBackThePdfBytesUnchanged()
    {
        // The length is given because the data holds a zero byte, where a plain string conversion
        // would stop after 9 bytes. It adds up as 9 for the header line, 3 for the binary bytes, 2
        // for the line break and 5 for the end mark: 19. The bytes ff and fe are not valid UTF-8,
        // so a detour through text would change them.
        const QByteArray pdf = QByteArray("%PDF-1.4\n\x00\xff\xfe\r\n%%EOF", 19);
        // A raw reply is used instead of a wire record because the answer is not JSON; both the
        // bytes and the content type are set by hand.
        standin::Reply reply;
        reply.body = pdf;
        reply.contentType = "application/pdf";
        answer("POST", u"/tenants/{t}/rma-orders/{rma}/complete"_s, reply);

        QCOMPARE(testing::await(m_repos->rma.finalizeRMAOrder(u"rma-1"_s, Ts)), pdf);
        QCOMPARE(m_demo->last().header("Accept"), QByteArray("application/pdf"));
    }

    // Each of the four repositories has at least one row, and the calls differ in what they return
    // on success: a record, nothing, PDF bytes or a list.
    void backendErrorsCarryTheirCodeAndMessage_data()
    {
        addRefusalColumns();

        // A Qt Test row checks each streamed value against its column's type, so the lambda is
        // wrapped in ServiceCall. The method is wrapped in QByteArray because a bare literal would
        // be stored as a QString.
        QTest::newRow("service order") << ServiceCall { [](ServiceRepos &r) {
            testing::await(r.service.updateServiceOrder(u"so-1"_s, serviceCreate(), Ss, Ts));
        } } << QByteArray("PUT") << u"/tenants/{t}/stores/{s}/serviceorders/{so}"_s;
        // This call has no result to hand back, so the failure is the only thing that can tell the
        // caller the line was not deleted.
        QTest::newRow("service line, answering nothing") << ServiceCall { [](ServiceRepos &r) {
            testing::await(r.service.deleteServiceOrderItem(u"soi-2"_s, u"so-1"_s, Ss, Ts));
        } } << QByteArray("DELETE") << u"/tenants/{t}/stores/{s}/serviceorders/{so}/items/{i}"_s;
        // On success this call returns raw bytes; a refusal must come out as an error and not as
        // the contents of a PDF.
        QTest::newRow("rma completion") << ServiceCall { [](ServiceRepos &r) {
            testing::await(r.rma.finalizeRMAOrder(u"rma-1"_s, Ts));
        } } << QByteArray("POST") << u"/tenants/{t}/rma-orders/{rma}/complete"_s;
        QTest::newRow("supplier list")
            << ServiceCall { [](ServiceRepos &r) { testing::await(r.supplier.listSuppliers(Ts)); } }
            << QByteArray("GET") << u"/tenants/{t}/suppliers"_s;
        QTest::newRow("hourly rates") << ServiceCall { [](ServiceRepos &r) {
            testing::await(r.hourlyRate.listHourlyRates(Ts));
        } } << QByteArray("GET") << u"/tenants/{t}/hourlyrates"_s;
    }

    void backendErrorsCarryTheirCodeAndMessage()
    {
        // One code and one message serve all rows, so the outcome must not depend on which
        // repository or method made the call.
        checkRowIsRefused(u"ErrServiceOrderClosed"_s, u"Serviceordren er avsluttet"_s);
    }
};

// The class has Q_OBJECT in a .cpp file, so the .moc include has to follow it, after the class is
// complete.
ZADU_TEST(TestServiceRepositories)

#include "test_service_repositories.moc"
