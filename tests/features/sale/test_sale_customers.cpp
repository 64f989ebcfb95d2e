// The sale's customer operations against the demo tenant: putting a
// customer on the order (creating the order first), taking customer and
// contact off, setting a contact, the exact-match lookup, the order's
// addresses and copying the customer address into deliveries. Each sends
// only the keys it changes, and a refusal leaves the order and the selection
// as they were.

#include "sale_test_support.h"
#include "test_registry.h"

#include "l10n/localizations.h"

#include <QJsonArray>

using namespace testing;

namespace {

// The tests lean on what the demo data holds for these three: Kari has a loyalty id, so her points
// can be read; Ola is the one found by the card text CUST#10002; Fjellsport has at least one
// contact.
const QString kSaleKari = QStringLiteral("demo-customer-10001");
const QString kSaleOla = QStringLiteral("demo-customer-10002");
const QString kSaleFjellsport = QStringLiteral("demo-customer-10011"); // a company with contacts

// The route with its placeholder, for refusing the update of whichever order is open. Looking up
// updates already sent takes the real uid instead, as in orderUpdates.
const QString kOrderPattern = QStringLiteral("/stores/demo-store/orders/{orderUid}");

// Fetches through the repository, not the cubit, so the sale's state is not involved, but the
// request still reaches the backend's log. Tests that count requests therefore call this before
// clearRequests(), or count a path this fetch does not touch.
Customer customer(SaleHarness &sale, const QString &uid)
{
    return await(sale.repos.customers.getCustomer(uid, tenant()));
}

// first() needs a non-empty list, so pass only a customer known to have contacts; here that is
// kSaleFjellsport.
CustomerContact firstContact(SaleHarness &sale, const QString &customerUid)
{
    return await(sale.repos.customers.listCustomerContacts(customerUid, tenant())).items.first();
}

// The order updates sent for the open order, as JSON objects.
QList<QJsonObject> orderUpdates(SaleHarness &sale, const QString &orderUid)
{
    // One entry per PUT, so the size of the list is the number of updates sent. A body that is not
    // a JSON object comes out as an empty object: it still counts, but fails the comparison of its
    // keys.
    QList<QJsonObject> out;
    for (const auto &request : sale.sent("PUT", QStringLiteral("/orders/") + orderUid))
        out << request.json().toObject();
    return out;
}

// The address as the backend gets it when it is cleared: every key present with an empty text,
// none left out and none null. Tests compare it as a whole, so a missing or an extra key fails;
// the order of insertion does not matter, because QJsonObject sorts its keys.
QJsonObject emptyAddress()
{
    QJsonObject address;
    for (const char *key : { "address", "city", "companyName", "countryCode", "email", "firstname",
             "lastname", "mobile", "postalCode", "vatNumber" })
        address.insert(QLatin1String(key), QString());
    return address;
}

} // namespace

// Each test, and each data row, builds its own SaleHarness, so no order or customer carries over.
// A slot named with _data fills the rows for the slot of the same name, which then runs once per
// row. The usual order is to set up, clear the request log, run one cubit operation, and then
// check the requests and the state.
class TestSaleCustomers : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { Localization::instance().setLanguageCode(QStringLiteral("en")); }
    // Sets a fixed language, not the one found at the start, so whatever runs later in the same
    // process begins with nb.
    void cleanupTestCase() { Localization::instance().setLanguageCode(QStringLiteral("nb")); }

    // Without an order the order is created and one update puts the
    // customer on it; the sale then shows the customer and no contact.
    void addingACustomerWithoutAnOrderCreatesIt()
    {
        SaleHarness sale;
        const Customer kari = customer(sale, kSaleKari);
        // Drops the fetch of Kari, so that what follows is the traffic of onCustomerAdded alone.
        sale.backend().clearRequests();
        // Recording starts before the operation, because outcome() is asked afterwards for the
        // status the operation ended with. Every outcome() in these tests has a record() ahead of
        // it.
        sale.record();
        await(sale.cubit->onCustomerAdded(kari));
        QCOMPARE(sale.count("POST", QStringLiteral("/stores/demo-store/orders")), 1);
        // The uid exists only once the order has been created, so it is taken from the state and
        // then used to find the update. One POST and one PUT make up the whole change.
        const Order order = *sale.state().openOrder();
        const auto updates = orderUpdates(sale, order.orderUid);
        QCOMPARE(updates.size(), 1);
        QCOMPARE(updates[0].value(u"customerUid"_qs).toString(), kSaleKari);
        // A missing key would also read as an empty text here; the comparison of the keys below is
        // what shows that the empty contact was really sent.
        QCOMPARE(updates[0].value(u"customerContactUid"_qs).toString(), QString());
        QCOMPARE(updates[0].value(u"customerAddress"_qs).toObject().value(u"firstname"_qs),
            QJsonValue(kari.firstname));
        // keys() comes back sorted, so the expected names must be in alphabetical order. An extra
        // key, such as invoiceAddress, would fail here.
        QCOMPARE(updates[0].keys(),
            (QStringList { "customerAddress", "customerContactUid", "customerUid" }));
        QVERIFY(sale.outcome(&SaleState::customerAddState).isComplete());
        QCOMPARE(order.customerUid, kSaleKari);
        QCOMPARE(sale.state().selectedCustomer->customerUid, kSaleKari);
        QVERIFY(!sale.state().selectedCustomerContact);
    }

    // Another customer on an order with a contact clears the contact on
    // the backend and in the sale.
    void anotherCustomerClearsTheContact()
    {
        SaleHarness sale;
        sale.openOrderWith({ kKaffe });
        await(sale.cubit->onCustomerAdded(customer(sale, kSaleFjellsport)));
        await(sale.cubit->onCustomerContactAdded(firstContact(sale, kSaleFjellsport)));
        // Shows that the contact is both in the selection and on the order. Without this the
        // checks after the change of customer could pass with no contact ever set.
        QVERIFY(sale.state().selectedCustomerContact);
        QVERIFY(!sale.state().openOrder()->customerContact.customerContactUid.isEmpty());

        await(sale.cubit->onCustomerAdded(customer(sale, kSaleKari)));
        QVERIFY(!sale.state().selectedCustomerContact);
        QCOMPARE(sale.state().selectedCustomer->customerUid, kSaleKari);
        // Read again from the backend, since the sale's own state could look right while the
        // stored order still had the old contact.
        const Order onBackend = await(sale.orders().getOrder(
            sale.state().openOrder()->orderUid, sale.state().openOrder()->storeUid, tenant()));
        QVERIFY(onBackend.customerContact.customerContactUid.isEmpty());
        QCOMPARE(onBackend.customerUid, kSaleKari);
    }

    void loyaltyPointsFollowTheCustomer_data()
    {
        QTest::addColumn<bool>("withLoyaltyId");
        QTest::newRow("a member's points are read") << true;
        QTest::newRow("a customer without a loyalty id has none") << false;
    }
    void loyaltyPointsFollowTheCustomer()
    {
        QFETCH(bool, withLoyaltyId);
        SaleHarness sale;
        sale.openOrderWith({ kKaffe });
        Customer kari = customer(sale, kSaleKari);
        // Only the local copy loses its loyalty id; the backend's Kari keeps hers. The row thus
        // shows that the customer handed in decides whether points are read.
        if (!withLoyaltyId)
            kari.loyaltyId.clear();
        sale.backend().clearRequests();
        await(sale.cubit->onCustomerAdded(kari));
        const int reads
            = sale.count("GET", QStringLiteral("/customers/") + kSaleKari + u"/loyalty/points"_qs);
        QCOMPARE(reads, withLoyaltyId ? 1 : 0);
        // Without a loyalty id the points stay idle, which is neither a failure nor a completed
        // read.
        QCOMPARE(sale.state().customerLoyaltyPoints.isComplete(), withLoyaltyId);
        QCOMPARE(sale.state().customerLoyaltyPoints.isIdle(), !withLoyaltyId);
    }

    // Taking the customer off clears customer and both addresses (all ten
    // keys, as empty texts), resets the points, and keeps the contact the
    // state holds.
    void removingTheCustomer()
    {
        SaleHarness sale;
        sale.openOrderWith({ kKaffe });
        await(sale.cubit->onCustomerAdded(customer(sale, kSaleKari)));
        // The points must be loaded first, or finding them idle at the end would not prove a
        // reset.
        QVERIFY(sale.state().customerLoyaltyPoints.isComplete());
        const QString orderUid = sale.state().openOrder()->orderUid;
        sale.backend().clearRequests();
        await(sale.cubit->onCustomerRemoved());
        const auto updates = orderUpdates(sale, orderUid);
        QCOMPARE(updates.size(), 1);
        // The whole object is compared, so customerContactUid must be absent. Putting a customer
        // on does send that key, as an empty text, and so clears the contact; taking the customer
        // off leaves it alone.
        QCOMPARE(updates[0],
            (QJsonObject { { u"customerUid"_qs, QString() },
                { u"customerAddress"_qs, emptyAddress() },
                { u"invoiceAddress"_qs, emptyAddress() } }));
        QVERIFY(sale.state().customerRemoveState.isComplete());
        QVERIFY(!sale.state().selectedCustomer);
        QVERIFY(sale.state().customerLoyaltyPoints.isIdle());
        QVERIFY(sale.state().openOrder()->customerUid.isEmpty());
    }

    void contacts_data()
    {
        QTest::addColumn<bool>("remove");
        QTest::newRow("set") << false;
        QTest::newRow("taken off") << true;
    }
    // Setting a contact sends only its uid and reads the order's customer;
    // taking it off sends the empty text.
    void contacts()
    {
        QFETCH(bool, remove);
        SaleHarness sale;
        sale.openOrderWith({ kKaffe });
        await(sale.cubit->onCustomerAdded(customer(sale, kSaleFjellsport)));
        const CustomerContact contact = firstContact(sale, kSaleFjellsport);
        const QString orderUid = sale.state().openOrder()->orderUid;
        // The row that takes the contact off needs one to be there. It is set before the log is
        // cleared, so its update is not counted as part of the removal.
        if (remove)
            await(sale.cubit->onCustomerContactAdded(contact));
        sale.backend().clearRequests();
        sale.record();
        if (remove)
            await(sale.cubit->onCustomerContactRemoved());
        else
            await(sale.cubit->onCustomerContactAdded(contact));
        // Serves both as the value expected in the update and as the uid expected on the order
        // afterwards: the contact's uid when set, an empty text when taken off.
        const QString sentUid = remove ? QString() : contact.customerContactUid;
        // Comparing the full list checks three things at once: there is one update, it has one
        // key, and the key has the right value.
        QCOMPARE(orderUpdates(sale, orderUid),
            (QList<QJsonObject> { QJsonObject { { u"customerContactUid"_qs, sentUid } } }));
        QCOMPARE(
            sale.count("GET", QStringLiteral("/customers/") + kSaleFjellsport), remove ? 0 : 1);
        QCOMPARE(sale.state().openOrder()->customerContact.customerContactUid, sentUid);
        QCOMPARE(sale.state().selectedCustomerContact.has_value(), !remove);
        if (!remove) {
            QVERIFY(sale.outcome(&SaleState::customerContactAddState).isComplete());
            QCOMPARE(sale.state().selectedCustomer->customerUid, kSaleFjellsport);
        } else {
            QVERIFY(sale.outcome(&SaleState::customerContactRemoveState).isComplete());
        }
    }

    // Each name selects a branch in the test. The last branch takes any name not matched before
    // it, so a new row needs its own branch ahead of that one.
    void refusedChangesLeaveTheSaleAsItWas_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::newRow("put a customer on") << "add";
        QTest::newRow("take the customer off") << "remove";
        QTest::newRow("set a contact") << "contact";
        QTest::newRow("take the contact off") << "removeContact";
        QTest::newRow("change the addresses") << "addresses";
    }
    // The backend refuses the order update: the operation's status carries
    // its message, the order and the selection stay, and no points are read
    // after it.
    void refusedChangesLeaveTheSaleAsItWas()
    {
        QFETCH(QString, operation);
        SaleHarness sale;
        sale.openOrderWith({ kKaffe });
        await(sale.cubit->onCustomerAdded(customer(sale, kSaleFjellsport)));
        const CustomerContact contact = firstContact(sale, kSaleFjellsport);
        await(sale.cubit->onCustomerContactAdded(contact));
        const SaleState before = sale.state();
        // The refusal starts only after the customer and the contact are on the order, since those
        // steps send order updates too and would be refused. The copy of the state above is taken
        // after them for the same reason.
        sale.refuse("PUT", kOrderPattern, QStringLiteral("Ordren er låst"));
        sale.backend().clearRequests();

        sale.record();
        // Points at the status field of the operation under test, so the checks below are written
        // once. Every branch must set it before outcome() uses it.
        AsyncState<> SaleState::*status = nullptr;
        if (operation == u"add") {
            // The fetch of Ola still works, as only the PUT on the order is refused.
            await(sale.cubit->onCustomerAdded(customer(sale, kSaleOla)));
            status = &SaleState::customerAddState;
        } else if (operation == u"remove") {
            await(sale.cubit->onCustomerRemoved());
            status = &SaleState::customerRemoveState;
        } else if (operation == u"contact") {
            await(sale.cubit->onCustomerContactAdded(contact));
            status = &SaleState::customerContactAddState;
        } else if (operation == u"removeContact") {
            await(sale.cubit->onCustomerContactRemoved());
            status = &SaleState::customerContactRemoveState;
        } else {
            // Starts from the order's present address and alters one field. An unchanged address
            // sends no update, so it would never meet the refusal.
            AddressFormData moved
                = AddressFormData::fromOrderAddress(before.openOrder()->customerAddress);
            moved.address = QStringLiteral("Kongens gate 2");
            await(sale.cubit->onOrderAddressesChanged(moved));
            status = &SaleState::orderAddressesUpdateState;
        }
        // QVERIFY leaves the test when there is no error, which keeps the next line from reading
        // an error that is not set.
        QVERIFY(sale.outcome(status).isError());
        QCOMPARE(*sale.outcome(status).error, QStringLiteral("Ordren er låst"));
        QCOMPARE(*sale.state().openOrder(), *before.openOrder());
        QCOMPARE(sale.state().selectedCustomer, before.selectedCustomer);
        QCOMPARE(sale.state().selectedCustomerContact, before.selectedCustomerContact);
        // Putting a customer on reads the points whatever the outcome; the
        // others skip them after a failure.
        const int pointReads = sale.count(
            "GET", QStringLiteral("/customers/") + kSaleFjellsport + u"/loyalty/points"_qs);
        // For "add" the read counted is for Fjellsport, although Ola was the one offered: after
        // the refusal Fjellsport is still the customer on the order.
        QCOMPARE(pointReads, operation == u"add" ? 1 : 0);
    }

    void exactMatch_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("found"); // empty for none
        QTest::newRow("a loyalty card") << "CUST#10002" << kSaleOla;
        QTest::newRow("nobody") << "CUST#99999" << QString();
    }
    // One search, exact, page 1 of size 1; the state does not change.
    void exactMatch()
    {
        QFETCH(QString, text);
        QFETCH(QString, found);
        SaleHarness sale;
        sale.backend().clearRequests();
        const SaleState before = sale.state();
        const auto match = await(sale.cubit->onFindCustomerExactMatch(text));
        // No match is turned into an empty text, so CUST#99999 compares empty with empty and both
        // rows share one check.
        QCOMPARE(match ? match->customerUid : QString(), found);
        const auto searches = sale.sent("POST", QStringLiteral("/customers/search"));
        QCOMPARE(searches.size(), 1);
        // The paging travels in the URL's query, while the text and the exact flag are in the JSON
        // body.
        QCOMPARE(searches[0].query.queryItemValue(u"pageNumber"_qs), u"1"_qs);
        QCOMPARE(searches[0].query.queryItemValue(u"pageSize"_qs), u"1"_qs);
        const QJsonObject body = searches[0].json().toObject();
        QCOMPARE(body.value(u"exactMatch"_qs), QJsonValue(true));
        QCOMPARE(body.value(u"query"_qs), QJsonValue(text));
        QCOMPARE(sale.state(), before);
    }

    void addresses_data()
    {
        QTest::addColumn<bool>("changeCustomerAddress");
        QTest::addColumn<bool>("giveInvoiceAddress");
        QTest::addColumn<int>("updates");
        QTest::newRow("the same address sends nothing") << false << false << 0;
        QTest::newRow("a new customer address") << true << false << 1;
        // Neither flag touches the customer address in this row, yet the update must carry it
        // along with the invoice address.
        QTest::newRow("only the invoice address sends both") << false << true << 1;
    }
    void addresses()
    {
        QFETCH(bool, changeCustomerAddress);
        QFETCH(bool, giveInvoiceAddress);
        QFETCH(int, updates);
        SaleHarness sale;
        sale.openOrderWith({ kKaffe });
        await(sale.cubit->onCustomerAdded(customer(sale, kSaleKari)));
        const Order order = *sale.state().openOrder();
        AddressFormData address = AddressFormData::fromOrderAddress(order.customerAddress);
        if (changeCustomerAddress)
            address.address = QStringLiteral("Kongens gate 2");
        // Left without a value unless the row gives one; the update must then have no
        // invoiceAddress key at all, rather than an empty address.
        std::optional<AddressFormData> invoice;
        if (giveInvoiceAddress) {
            invoice = AddressFormData {};
            invoice->companyName = QStringLiteral("Nordmann Regnskap");
            invoice->address = QStringLiteral("Postboks 12");
        }
        sale.backend().clearRequests();
        int emitted = 0;
        // Added after the setup, so it counts only the state changes of the address operation. For
        // an unchanged address that must be none, not even a passing in-progress state.
        sale.cubit->listen(this, [&emitted](const SaleState &, const SaleState &) { ++emitted; });
        sale.record();
        await(sale.cubit->onOrderAddressesChanged(address, invoice));
        const auto sent = orderUpdates(sale, order.orderUid);
        QCOMPARE(sent.size(), updates);
        if (updates == 0) {
            QCOMPARE(emitted, 0);
            // With no update sent, sent[0] below would be out of range and there is no status to
            // check.
            return;
        }
        QCOMPARE(sent[0].value(u"customerAddress"_qs).toObject().value(u"address"_qs).toString(),
            address.address.value_or(QString()));
        QCOMPARE(sent[0].contains(u"invoiceAddress"_qs), giveInvoiceAddress);
        QVERIFY(sale.outcome(&SaleState::orderAddressesUpdateState).isComplete());
        QCOMPARE(
            sale.state().openOrder()->customerAddress.address, address.address.value_or(QString()));
    }

    // Three deliveries get the customer address in the given order, each
    // update only its shipping address, then the deliveries are read once.
    void customerAddressToDeliveries()
    {
        SaleHarness sale;
        sale.openOrderWith({ kKaffe });
        await(sale.cubit->onCustomerAdded(customer(sale, kSaleKari)));
        const Order order = *sale.state().openOrder();
        QStringList deliveryUids;
        // Created through the repository, past the cubit, and kept in order of creation, so that
        // the list given below can differ from it.
        for (int i = 0; i < 3; ++i)
            deliveryUids << await(sale.orders().createOrderDelivery(OrderDeliveryCreate {},
                                      order.orderUid, order.storeUid, tenant()))
                                .deliveryUid;
        sale.backend().clearRequests();
        // The order 2, 0, 1 is neither that of creation nor its reverse, so the updates can match
        // it only by following the list given.
        await(sale.cubit->onSetCustomerAddressAsDeliveryAddress(
            { deliveryUids[2], deliveryUids[0], deliveryUids[1] }));
        QStringList updated;
        // Goes through the log in the order of sending, which is what the test compares. The uid
        // is the last part of the path: a path ending in /deliveries/abc gives abc.
        for (const auto &request : sale.demo.d.backend.requests()) {
            if (request.method == "PUT" && request.path.contains(u"/deliveries/"_qs)) {
                updated << request.path.section(u'/', -1);
                const QJsonObject body = request.json().toObject();
                QCOMPARE(body.keys(), QStringList { "shipping" });
                QCOMPARE(body.value(u"shipping"_qs)
                             .toObject()
                             .value(u"deliveryAddress"_qs)
                             .toObject()
                             .value(u"address"_qs)
                             .toString(),
                    order.customerAddress.address);
            }
        }
        // Also covers the case of no updates: the loop would then check nothing, but the empty
        // list fails here.
        QCOMPARE(updated, (QStringList { deliveryUids[2], deliveryUids[0], deliveryUids[1] }));
        // One read closes the whole operation, not one after each of the three updates.
        QCOMPARE(sale.count("GET", QStringLiteral("/deliveries")), 1);
        QVERIFY(sale.state().setCustomerAddressAsDeliveryAddressState.isComplete());
        QCOMPARE(sale.state().deliveries.data->size(), 3);
    }
};

ZADU_TEST(TestSaleCustomers)
#include "test_sale_customers.moc"
