// The order delivery state holder against the demo tenant: what loading
// preselects and fills in, the rules for saving and looking up, the
// handlers, the five saving steps request by request, a retry after a
// failed step that ends with one delivery and one line per service, and
// timeslot answers that arrive after the form moved on.

#include "order_delivery_test_support.h"
#include "test_registry.h"

#include <QJsonArray>

using namespace testing;

namespace {

// An unset method reads as an empty string, so the loading table can write "no method" as
// QString() and compare both cases with one QCOMPARE.
QString methodOf(const OrderDeliveryState &s)
{
    return s.formData.deliveryProviderMethodUid.value_or(QString());
}

// Fills only the two uids and the dynamic flag; the other fields keep their defaults. The rules
// table needs no more: the form stores just a method uid, and this list is what tells whether that
// method is dynamic.
DeliveryProviderWithMethod pair(const char *provider, const char *method, bool dynamic = false)
{
    DeliveryProviderWithMethod p;
    p.provider.deliveryProviderUid = QString::fromLatin1(provider);
    p.method.deliveryProviderMethodUid = QString::fromLatin1(method);
    p.method.dynamicOptions = dynamic;
    return p;
}

} // namespace

// Each test drives a real OrderDeliveryCubit, or in one case a hand-built state, and then checks
// two things: the state and the request log of the demo backend. Saving tests remember the log's
// length before onSubmitted() and look at what came after it.
class TestOrderDeliveryCubit : public QObject {
    Q_OBJECT

private:
    // Owns the backend, the seeded order and the settings of the running test. A cubit comes from
    // h->loaded(), so overrides and edits to the order or the settings are made on it first when
    // loading has to see them.
    std::unique_ptr<DeliveryHarness> h;

    // Picks the timeslot requests out of the whole log since the harness was built, not just since
    // the last step. With available true it keeps paths ending in "/available", with false the
    // other timeslot paths, so the two calls never count the same request twice.
    QList<standin::Request> timeslotRequests(bool available) const
    {
        QList<standin::Request> out;
        for (const auto &r : h->backend().requests()) {
            if (r.method == "GET" && r.path.contains(QStringLiteral("/timeslots"))
                && r.path.endsWith(QStringLiteral("/available")) == available)
                out << r;
        }
        return out;
    }

private Q_SLOTS:
    // Qt Test calls init() and cleanup() around each test function and each data row, so a
    // one-time override or an edited order from one row cannot reach the next.
    void init() { h = std::make_unique<DeliveryHarness>(); }
    void cleanup() { h.reset(); }

    // The first six columns set the scene and the last seven are what loading must produce. Values
    // are streamed by position, so a new column needs a value at the same place in each row.
    void loading_data()
    {
        QTest::addColumn<bool>("editing");
        QTest::addColumn<QString>("fromLine"); // a key of the seeded order, or empty
        QTest::addColumn<bool>("central");
        QTest::addColumn<bool>("defaultWarehouse");
        QTest::addColumn<bool>("singlePair");
        QTest::addColumn<bool>("emptyAddress");
        QTest::addColumn<QStringList>("preselected");
        QTest::addColumn<bool>("sameWarehouse");
        QTest::addColumn<QString>("commonWarehouse");
        QTest::addColumn<bool>("hasAddress");
        QTest::addColumn<QString>("method");
        QTest::addColumn<bool>("windowKept");
        // Timeslot requests of both kinds together: 2 for an existing delivery, one for each list,
        // and 0 for a new one, even where a method is preselected.
        QTest::addColumn<int>("requests");

        const QString home = QString::fromLatin1(standin::kDemoMethodHome);
        const QString demoWarehouse = QStringLiteral("demo-warehouse");
        QTest::newRow("new, from the order")
            << false << QString() << false << true << false << false << QStringList {} << true
            << demoWarehouse << true << QString() << false << 0;
        QTest::newRow("new, from a line")
            << false << QStringLiteral("first") << false << true << false << false
            << QStringList { "first" } << true << demoWarehouse << true << QString() << false << 0;
        // Without a default warehouse the switch starts off and there is no common warehouse, so
        // the preselected line is expected to keep the warehouse it has on the order.
        QTest::newRow("new, no default delivery warehouse")
            << false << QStringLiteral("first") << false << false << false << false
            << QStringList { "first" } << false << QString() << true << QString() << false << 0;
        // With a single provider and method pair to choose from, loading picks it; the other new
        // deliveries start without a method.
        QTest::newRow("new, one provider pair")
            << false << QString() << false << true << true << false << QStringList {} << true
            << demoWarehouse << true << QString::fromLatin1(standin::kDemoMethodProfrakt) << false
            << 0;
        QTest::newRow("new, empty customer address")
            << false << QString() << false << true << false << true << QStringList {} << true
            << demoWarehouse << false << QString() << false << 0;
        QTest::newRow("existing") << true << QString() << false << true << false << false
                                  << QStringList { "onDelivery" } << true << demoWarehouse << true
                                  << home << true << 2;
        QTest::newRow("existing, central warehouse")
            << true << QString() << true << true << false << false << QStringList { "onDelivery" }
            << true << demoWarehouse << true << home << true << 2;
        // The line the form was opened from joins the line already on the delivery. That changes
        // what is delivered, so the saved window and timeslot are not kept, while the method is
        // and both timeslot lists are still asked for.
        QTest::newRow("existing, opened from a line of none")
            << true << QStringLiteral("first") << false << true << false << false
            << QStringList { "first", "onDelivery" } << true << demoWarehouse << true << home
            << false << 2;
    }
    void loading()
    {
        QFETCH(bool, editing);
        QFETCH(QString, fromLine);
        QFETCH(bool, central);
        QFETCH(bool, defaultWarehouse);
        QFETCH(bool, singlePair);
        QFETCH(bool, emptyAddress);
        QFETCH(QStringList, preselected);
        QFETCH(bool, sameWarehouse);
        QFETCH(QString, commonWarehouse);
        QFETCH(bool, hasAddress);
        QFETCH(QString, method);
        QFETCH(bool, windowKept);
        QFETCH(int, requests);

        const standin::DeliveryDemoOrder &o = h->seeded;
        // Used in both directions: value() turns the table's name into a uid, and key() turns a
        // selected uid back into a name. A selected line that is not in the map gives an empty
        // name, which makes the comparison below fail instead of passing unnoticed.
        const QHash<QString, QString> uids { { "first", o.first }, { "second", o.second },
            { "onDelivery", o.onDelivery }, { "service", o.service } };
        // The settings, the order and the override are all put in place before h->loaded(),
        // because loading is what reads them.
        if (central)
            h->setCentralWarehouse(QStringLiteral("demo-warehouse-central"));
        if (!defaultWarehouse)
            h->setDefaultDeliveryWarehouse(QString());
        if (emptyAddress)
            h->bookOrder().customerAddress = {};
        // Replaces the provider list with one entry; the methods of that provider still come from
        // the demo backend. The paging block says one item in all, matching the list.
        if (singlePair)
            h->backend().setOverride("GET",
                h->pathOf(QStringLiteral("/tenants/{t}/delivery-providers")),
                { .status = 200,
                    .body = QByteArray("{\"items\":[{\"name\":\"Profrakt\",\"externalId\":\"P\","
                                       "\"deliveryProviderUid\":\"demo-provider-profrakt\"}],"
                                       "\"paging\":{\"pageNumber\":1,\"pageSize\":100,"
                                       "\"totalCount\":1}}") });

        // A delivery uid opens an existing delivery and nullopt starts a new one. The second
        // argument is the line the form is opened from, also nullopt when the table leaves it
        // empty.
        auto cubit = h->loaded(editing ? std::optional<QString>(o.deliveryUid) : std::nullopt,
            fromLine.isEmpty() ? std::nullopt : std::optional<QString>(uids.value(fromLine)));
        const OrderDeliveryState &s = cubit->state();
        QVERIFY2(s.initStatus.isComplete(), qPrintable(s.initStatus.error.value_or(QString())));

        // The lists are compared in order, so this also fixes the order of the rows: "first" comes
        // before "onDelivery" when both are selected.
        QStringList selected;
        for (const auto &row : s.selectedItems())
            selected << uids.key(row.itemUid());
        QCOMPARE(selected, preselected);
        QCOMPARE(s.useSameWarehouseForSelectedItems, sameWarehouse);
        QCOMPARE(s.warehouseInfo ? s.warehouseInfo->warehouseUid : QString(), commonWarehouse);
        // A preselected line takes the common warehouse while the switch is on.
        const auto firstRow = s.getItem(o.first);
        const QString firstWarehouse = firstRow->inputDetails.warehouseInfo
            ? firstRow->inputDetails.warehouseInfo->warehouseUid
            : QString();
        // The conditional covers the whole "selected and switched on" test. In the row "existing"
        // the switch is on but the first line is not selected, so its own warehouse is expected;
        // in "new, no default delivery warehouse" it is selected but the switch is off, with the
        // same outcome.
        QCOMPARE(firstWarehouse,
            firstRow->isSelected() && sameWarehouse ? commonWarehouse
                                                    : firstRow->item.warehouseUid);
        QCOMPARE(s.formData.address.has_value(), hasAddress);
        if (hasAddress)
            QCOMPARE(s.formData.address->postalCode, QStringLiteral("0150"));
        QCOMPARE(methodOf(s), method);
        // The window and the timeslot uid stand or fall together: one table column serves both
        // checks.
        QCOMPARE(s.formData.deliveryFromTime.has_value(), windowKept);
        QCOMPARE(s.formData.hasTimeslot(), windowKept);
        if (editing) {
            QCOMPARE(s.formData.externalDeliveryReference, QStringLiteral("REF-77"));
            QCOMPARE(s.formData.deliveryDate->date(), DeliveryHarness::deliveryDay());
            // The carry-in line is the chosen service of the line it serves.
            QCOMPARE(s.formData.selectedServiceProducts.size(), 1);
            QCOMPARE(s.formData.selectedServiceProducts.first().orderItemUid, o.onDelivery);
            QCOMPARE(s.formData.selectedServiceProducts.first().type, ServiceTypeENUM::value);
        }
        // The requests leave asynchronously, so the count is polled until it matches. The cast
        // gives both sides the same type, which the comparison macro wants.
        QTRY_COMPARE(
            timeslotRequests(false).size() + timeslotRequests(true).size(), qsizetype(requests));
        // Two separate answers are awaited. The seeded delivery day has three available timeslots.
        if (editing) {
            QTRY_VERIFY(cubit->state().availableTimeslots.isComplete());
            QCOMPARE(cubit->state().availableTimeslots.data->size(), 3);
            QTRY_VERIFY(cubit->state().providerTimeslots.isComplete());
        }
        // Lines of other deliveries and lines that cannot be shipped are not listed.
        QVERIFY(!s.getItem(o.elsewhere)->canBeVisible());
        QVERIFY(!s.getItem(o.package)->canBeVisible());
        QVERIFY(!s.getItem(o.service)->canBeVisible());
    }

    // An empty methods list leaves the method saved on the delivery without a matching pair.
    // Loading then ends in an error with no rows at all, not in a form that is half filled.
    void anExistingDeliveryWhoseMethodIsUnknownFailsToLoad()
    {
        h->bookOrder();
        h->backend().setOverride("GET",
            h->pathOf(QStringLiteral("/tenants/{t}/delivery-providers/{p}/methods")),
            { .status = 200,
                .body = QByteArray("{\"items\":[],\"paging\":{\"pageNumber\":1,\"pageSize\":100,"
                                   "\"totalCount\":0}}") });
        auto cubit = h->loaded(h->seeded.deliveryUid);
        QVERIFY(cubit->state().initStatus.isError());
        QVERIFY(cubit->state().allItems.isEmpty());
    }

    // Each row is a small state, followed by the three answers expected of it: mixed, canSubmit
    // and allowFind. "home" is an ordinary method and "lookup" a dynamic one, which needs a
    // looked-up freight product before it can be saved.
    void submitAndLookupRules_data()
    {
        QTest::addColumn<bool>("central");
        QTest::addColumn<QString>("method"); // "", "home", "lookup"
        QTest::addColumn<bool>("address");
        QTest::addColumn<QStringList>("selectedWarehouses");
        QTest::addColumn<bool>("freight");
        QTest::addColumn<bool>("mixed");
        QTest::addColumn<bool>("canSubmit");
        QTest::addColumn<bool>("allowFind");

        const QStringList one { "w-a" };
        QTest::newRow("complete") << false << "home" << true << one << false << false << true
                                  << true;
        // Saving needs a method but looking up does not, so this is one of two rows where only the
        // lookup is allowed.
        QTest::newRow("no method") << false << "" << true << one << false << false << false << true;
        // The address is needed for both saving and looking up.
        QTest::newRow("no address")
            << false << "home" << false << one << false << false << false << false;
        QTest::newRow("nothing selected")
            << false << "home" << true << QStringList {} << false << false << false << false;
        // The line's warehouse is called "central", but no central warehouse is set for this row,
        // so it counts as any other warehouse and nothing is mixed.
        QTest::newRow("no central warehouse: never mixed")
            << false << "home" << true << QStringList { "central", "w-a" } << false << false << true
            << true;
        QTest::newRow("central and other: mixed")
            << true << "home" << true << QStringList { "central", "w-a" } << false << true << false
            << false;
        // An empty entry leaves warehouseInfo unset. Such a line counts as lying outside the
        // central warehouse, so beside a central line it makes a mix, which blocks both saving and
        // looking up.
        QTest::newRow("a line without warehouse is not central")
            << true << "home" << true << QStringList { "central", "" } << false << true << false
            << false;
        QTest::newRow("all central")
            << true << "home" << true << QStringList { "central", "central" } << false << false
            << true << true;
        // Two different warehouses are no mix as long as neither is the central one.
        QTest::newRow("all other") << true << "home" << true << QStringList { "w-a", "w-b" }
                                   << false << false << true << true;
        // The same state as "complete" except for the dynamic method. Without a freight product it
        // cannot be saved, but the lookup that would supply one stays open; the next row adds the
        // product and may be saved.
        QTest::newRow("dynamic method without option")
            << false << "lookup" << true << one << false << false << false << true;
        QTest::newRow("dynamic method with option")
            << false << "lookup" << true << one << true << false << true << true;
    }
    void submitAndLookupRules()
    {
        QFETCH(bool, central);
        QFETCH(QString, method);
        QFETCH(bool, address);
        QFETCH(QStringList, selectedWarehouses);
        QFETCH(bool, freight);
        QFETCH(bool, mixed);
        QFETCH(bool, canSubmit);
        QFETCH(bool, allowFind);

        // The central warehouse is set through the harness and not on the state, which is built by
        // hand below without a cubit.
        if (central)
            h->setCentralWarehouse(QStringLiteral("central"));
        OrderDeliveryState s;
        // Both pairs are listed in each row. The form holds only the uid, so whether the chosen
        // method is dynamic has to be found through this list.
        s.deliveryProviders = AsyncData<QList<DeliveryProviderWithMethod>>::complete(
            { pair("p", "home"), pair("p", "lookup", true) });
        if (!method.isEmpty())
            s.formData.deliveryProviderMethodUid = method;
        if (address)
            s.formData.address = OrderDeliveryAddress { .postalCode = QStringLiteral("0150") };
        if (freight)
            s.formData.freightProductUid = QStringLiteral("freight");
        // Numbers the lines "line-1", "line-2" and so on, so two lines from the same warehouse, as
        // in "all central", still have different uids.
        int n = 0;
        for (const QString &warehouse : selectedWarehouses) {
            OrderDeliveryActionItem row;
            row.item.orderItemUid = QStringLiteral("line-%1").arg(++n);
            row.inputDetails.selected = true;
            // The initialiser is positional, name first and uid second; the same text serves as
            // both here.
            if (!warehouse.isEmpty())
                row.inputDetails.warehouseInfo = WarehouseInfo { warehouse, warehouse };
            s.allItems << row;
        }
        // An unselected line of the delivery alone never makes a submission.
        OrderDeliveryActionItem takenOff;
        // This line is on delivery "d" but not selected. In the row "nothing selected" it is the
        // only line, and saving must still be refused.
        takenOff.item.orderItemUid = QStringLiteral("line-off");
        takenOff.item.deliveryUid = QStringLiteral("d");
        s.allItems << takenOff;
        QCOMPARE(s.selectedItemsIsMixOfCentralAndNotCentralWarehouse(), mixed);
        QCOMPARE(s.canSubmit(), canSubmit);
        QCOMPARE(s.allowFindDeliveryOption(), allowFind);
        // True in each row because of the line added last, including rows where all lines from the
        // table are selected.
        QVERIFY(s.isAnyUnselected());
    }

    void aProviderChangeClearsTheTimeslotButKeepsDateAndWindow()
    {
        auto cubit = h->loaded(h->seeded.deliveryUid);
        QTRY_VERIFY(cubit->state().availableTimeslots.isComplete());
        // A copy, not a reference: the cubit changes its form below and the old values are needed
        // for the comparison.
        const auto before = cubit->state().formData;
        QVERIFY(before.hasTimeslot());
        // The list is copied as well, so the iterator found in it stays valid while the handler
        // changes the state.
        const auto pairs = *cubit->state().deliveryProviders.data;
        const auto lookup = std::find_if(pairs.begin(), pairs.end(), [](const auto &p) {
            return p.method.deliveryProviderMethodUid
                == QLatin1StringView(standin::kDemoMethodLookup);
        });
        cubit->onDeliveryProviderChanged(*lookup);
        const auto &form = cubit->state().formData;
        // The uid becomes an empty string and is not unset: an optional without a value would not
        // compare equal to QString(). The saving tests see the same empty text in the request.
        QCOMPARE(form.deliveryProviderMethodTimeslotUid, QString());
        QCOMPARE(form.deliveryDate, before.deliveryDate);
        QCOMPARE(form.deliveryFromTime, before.deliveryFromTime);
        QCOMPARE(form.deliveryToTime, before.deliveryToTime);
        QVERIFY(cubit->state().useDeliveryOptionsLookup());
        // The looked-up method has no timeslots: both lists end empty.
        QTRY_VERIFY(cubit->state().availableTimeslots.isComplete()
            && cubit->state().providerTimeslots.isComplete());
        QVERIFY(!cubit->state().hasAvailableTimeslots());
        QVERIFY(!cubit->state().hasProviderTimeslots());
    }

    // A looked-up option was priced for the lines selected at that time. Changing them removes the
    // freight product, the price, the window and the timeslot, so an option that no longer fits
    // cannot be saved; the date that came with the option stays.
    void aSelectionChangeWithAMethodDropsTheLookedUpOption()
    {
        auto cubit = h->loaded(h->seeded.deliveryUid);
        OrderDeliveryOptionsLookupResult result;
        result.freightProductUid = QStringLiteral("demo-freight-pickup");
        result.freightProductName = QStringLiteral("Hentested");
        result.price = 7900;
        result.deliveryDate = QDateTime(QDate(2026, 3, 20), QTime(0, 0));
        // Puts a pickup option dated 20 March into the form, and the check after it makes sure
        // there is something to drop.
        cubit->onOrderDeliveryOptionsLookupResultChanged(result);
        QCOMPARE(cubit->state().formData.freightProductUid, QStringLiteral("demo-freight-pickup"));
        await(cubit->onItemSelectionToggled(h->seeded.first));
        const auto &form = cubit->state().formData;
        QVERIFY(!form.freightProductUid);
        QVERIFY(!form.price);
        QVERIFY(!form.deliveryFromTime);
        QVERIFY(!form.hasTimeslot());
        QCOMPARE(form.deliveryDate->date(), QDate(2026, 3, 20));
        QVERIFY(cubit->state().getItem(h->seeded.first)->isSelected());
    }

    // The counterpart of the test above: with no method chosen there is nothing that depends on
    // the lines, so even selecting all of them leaves the form equal to the copy taken before.
    void aSelectionChangeWithoutAMethodKeepsTheForm()
    {
        auto cubit = h->loaded();
        QVERIFY(!cubit->state().formData.deliveryProviderMethodUid);
        const auto before = cubit->state().formData;
        await(cubit->onItemSelectionToggledAll());
        QCOMPARE(cubit->state().formData, before);
        QVERIFY(cubit->state().isAllSelected());
    }

    void aClearedDateClearsTheTimeslotAndRequestsNothing()
    {
        auto cubit = h->loaded(h->seeded.deliveryUid);
        QTRY_VERIFY(cubit->state().availableTimeslots.isComplete());
        // Counted only after the list from loading has arrived, so that request is already in the
        // number.
        const qsizetype asked = timeslotRequests(true).size();
        cubit->onDeliveryDateChanged(std::nullopt);
        QVERIFY(!cubit->state().formData.deliveryDate);
        QCOMPARE(cubit->state().formData.deliveryProviderMethodTimeslotUid, QString());
        // Lets requests on their way reach the log first; counting straight after the handler
        // could miss one that was sent by mistake.
        QVERIFY(waitForSentRequests(h->backend()));
        QCOMPARE(timeslotRequests(true).size(), asked);
    }

    // The delivery opened here already has a window, so the rows that expect none also show that a
    // result without usable times clears the old window instead of leaving it.
    void lookupResultMapping_data()
    {
        QTest::addColumn<bool>("pickup");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<bool>("window");
        QTest::newRow("address option with a window") << false << "17:00"
                                                      << "21:00" << true;
        QTest::newRow("pickup point, no times") << true << QString() << QString() << false;
        // Text that is not a time is no error: both ends of the window are left unset, just as
        // when the result carries no times.
        QTest::newRow("unreadable times") << false << "evening"
                                          << "late" << false;
    }
    void lookupResultMapping()
    {
        QFETCH(bool, pickup);
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(bool, window);
        auto cubit = h->loaded(h->seeded.deliveryUid);
        OrderDeliveryOptionsLookupResult result;
        result.freightProductUid = QStringLiteral("f");
        result.freightProductName = QStringLiteral("Frakt");
        result.deliveryProviderProcessIndicator = QStringLiteral("IND");
        result.price = 12345;
        // Leaves the optionals unset for the pickup row, which is a different input from the
        // unreadable text in the last row.
        if (!start.isEmpty()) {
            result.startTime = start;
            result.endTime = end;
        }
        if (pickup) {
            DeliveryOptionPickupPoint point;
            point.pickupPointId = QStringLiteral("PP-1");
            point.name = QStringLiteral("Kiosk");
            result.pickupPoint = point;
        }
        // Positional: the order line served, its product, the quantity, then the service's uid,
        // name and type. The quantity 100 stands for one piece.
        result.selectedServiceProducts
            = { ServiceProduct { h->seeded.onDelivery, QStringLiteral("p"), 100,
                QStringLiteral("s"), QStringLiteral("S"), ServiceTypeENUM::freight } };
        // Copied before the handler runs. A lookup result carries no timeslot uid, so the one in
        // the form has to come through unchanged.
        const QString timeslotBefore = *cubit->state().formData.deliveryProviderMethodTimeslotUid;
        cubit->onOrderDeliveryOptionsLookupResultChanged(result);
        const auto &form = cubit->state().formData;
        QCOMPARE(form.deliveryFromTime.has_value(), window);
        QCOMPARE(form.deliveryToTime.has_value(), window);
        QCOMPARE(form.pickupPoint.has_value(), pickup);
        if (pickup)
            QCOMPARE(form.pickupPoint->pickupPointId, QStringLiteral("PP-1"));
        QCOMPARE(form.price, std::optional<qint64>(12345));
        QCOMPARE(form.freightProductName, QStringLiteral("Frakt"));
        QCOMPARE(form.deliveryProviderProcessIndicator, QStringLiteral("IND"));
        // The result has no date, and the form takes that over: the seeded delivery's date is
        // cleared, not kept.
        QVERIFY(!form.deliveryDate);
        QCOMPARE(form.selectedServiceProducts, result.selectedServiceProducts);
        QCOMPARE(*form.deliveryProviderMethodTimeslotUid, timeslotBefore);
        QCOMPARE(cubit->state().orderDeliveryOptionsLookupResult, result);
    }

    // Giving one row its own warehouse contradicts "the same for all", so the switch goes off by
    // itself.
    void aRowWarehouseSwitchesTheCommonWarehouseOff()
    {
        auto cubit = h->loaded(std::nullopt, h->seeded.first);
        QVERIFY(cubit->state().useSameWarehouseForSelectedItems);
        await(cubit->onItemChanged(h->seeded.first,
            { std::nullopt,
                WarehouseInfo {
                    QStringLiteral("Bak"), QStringLiteral("demo-warehouse-backroom") } }));
        QVERIFY(!cubit->state().useSameWarehouseForSelectedItems);
        // Selected while the switch is off, so the step below has two lines to move: the first
        // from the backroom and this one from whatever it had.
        await(cubit->onItemSelectionToggled(h->seeded.second));
        // Switched on again, every selected line moves to the common warehouse.
        cubit->onSetSameWarehouseForSelectedItemsToggled();
        QCOMPARE(cubit->state().getItem(h->seeded.first)->inputDetails.warehouseInfo->warehouseUid,
            QStringLiteral("demo-warehouse"));
        QCOMPARE(cubit->state().getItem(h->seeded.second)->inputDetails.warehouseInfo->warehouseUid,
            QStringLiteral("demo-warehouse"));
    }

    // The five steps make seven requests: create the delivery, write each of the two lines, read
    // the order again, add each of the two services, and update the order.
    void aNewDeliveryIsSavedInFiveSteps()
    {
        const standin::DeliveryDemoOrder &o = h->seeded;
        // The second line is not reserved: it goes out reserved from its warehouse.
        for (auto &item : h->bookOrder().items) {
            // Changed before the order is loaded, since the cubit decides from the loaded line
            // whether to send a reservation. The first line stays reserved and must go out without
            // the key.
            if (item.orderItemUid == o.second)
                item.reservationType = wire::SalesReservationTypeENUM::none;
        }
        auto cubit = lookupDelivery();
        // The index of the first request the submission will make. From here all[from + n] belongs
        // to expected[n]: the first line is at from + 1 and the first service at from + 4.
        const qsizetype from = h->backend().requests().size();
        await(cubit->onSubmitted());
        QVERIFY2(cubit->state().deliverySubmissionState.isComplete(),
            qPrintable(cubit->state().deliverySubmissionState.error.value_or(QString())));
        const QStringList expected { "POST /deliveries", "PUT /items/" + o.first,
            "PUT /items/" + o.second, "GET ", "POST /items", "POST /items", "PUT " };
        // Compared before any body is read, because the fixed offsets below are right only for
        // exactly this sequence.
        QCOMPARE(h->sequenceSince(from), expected);

        const auto &all = h->backend().requests();
        const QJsonObject created = OrdersHarness::bodyOf(all[from]);
        QCOMPARE(created.value("deliveryDate").toString(), QStringLiteral("2026-03-20"));
        QCOMPARE(created.value("externalDeliveryReference").toString(), QStringLiteral("REF-1"));
        const QJsonObject shipping = created.value("shipping").toObject();
        QCOMPARE(shipping.value("freightPrice").toInt(), 7900);
        QCOMPARE(shipping.value("freightProductUid").toString(),
            QString::fromLatin1(standin::kDemoFreightParcel));
        QCOMPARE(shipping.value("deliveryProviderMethodTimeslotUid").toString(), QString());
        QVERIFY(!shipping.contains("timeslot"));
        // No pickup point was chosen, yet the object is sent with all seven keys holding empty
        // text.
        const QJsonObject point = shipping.value("pickupPoint").toObject();
        QCOMPARE(point.size(), 7);
        for (const QString &key : point.keys())
            QCOMPARE(point.value(key).toString(), QString());
        QVERIFY(!shipping.contains("deliveryCustomerAddressUid"));

        // The uid given by the backend, taken from the state. The lines and services written after
        // the create must carry it.
        const QString made = cubit->state().delivery.data->deliveryUid;
        const QJsonObject firstLine = OrdersHarness::bodyOf(all[from + 1]);
        QCOMPARE(firstLine.value("deliveryUid").toString(), made);
        QCOMPARE(firstLine.value("warehouseUid").toString(), QStringLiteral("demo-warehouse"));
        QVERIFY(!firstLine.contains("reservationType"));
        QCOMPARE(OrdersHarness::bodyOf(all[from + 2]).value("reservationType").toString(),
            QStringLiteral("WAREHOUSE"));
        // The services go out in the order of the lookup result, so the return pickup for the
        // first line comes first and the carrying in second.
        const QJsonObject freight = OrdersHarness::bodyOf(all[from + 4]);
        QCOMPARE(freight.value("productUid").toString(),
            QString::fromLatin1(standin::kDemoServiceReturnPickup));
        QCOMPARE(freight.value("orderItemLink").toObject().value("linkType").toString(),
            QStringLiteral("FREIGHT_SERVICE"));
        QCOMPARE(
            freight.value("orderItemLink").toObject().value("orderItemUid").toString(), o.first);
        // Quantities are in hundredths of a piece: 200 is the two pieces of the first line, and
        // 100 below is the single piece of the second.
        QCOMPARE(freight.value("quantityOrdered").toInt(), 200);
        QCOMPARE(freight.value("reservationType").toString(), QStringLiteral("WAREHOUSE"));
        QCOMPARE(freight.value("deliveryUid").toString(), made);
        const QJsonObject value = OrdersHarness::bodyOf(all[from + 5]);
        QCOMPARE(value.value("orderItemLink").toObject().value("linkType").toString(),
            QStringLiteral("SERVICE"));
        QCOMPARE(value.value("quantityOrdered").toInt(), 100);
        // No customer chosen here: the order update carries nothing.
        QVERIFY(OrdersHarness::bodyOf(all[from + 6]).value("customerUid").isUndefined());
    }

    // Swaps the lines of an existing delivery. The line taken off has a service line of its own,
    // which must leave with it or it would stay on a delivery that no longer has the line it
    // serves.
    void aDeselectedLineLeavesWithItsServices()
    {
        const standin::DeliveryDemoOrder &o = h->seeded;
        auto cubit = h->loaded(o.deliveryUid);
        // Waits for the timeslot answers of the opening, so none of that traffic falls into the
        // part of the log compared below.
        DeliveryHarness::timeslotsAnswered(*cubit);
        await(cubit->onItemSelectionToggled(o.onDelivery));
        await(cubit->onItemSelectionToggled(o.first));
        const qsizetype from = h->backend().requests().size();
        await(cubit->onSubmitted());
        QVERIFY(cubit->state().deliverySubmissionState.isComplete());
        // The delivery is updated, not created. The line that joins is written before the two that
        // leave.
        const QStringList expected { "PUT /deliveries/" + o.deliveryUid, "PUT /items/" + o.first,
            "PUT /items/" + o.onDelivery, "PUT /items/" + o.service, "GET ", "PUT " };
        QCOMPARE(h->sequenceSince(from), expected);
        const auto &all = h->backend().requests();
        // Offsets 2 and 3 are the deselected line and its service. Both lose the delivery but
        // still name a warehouse.
        for (int i : { 2, 3 }) {
            const QJsonObject out = OrdersHarness::bodyOf(all[from + i]);
            QCOMPARE(out.value("deliveryUid").toString(), QString());
            QCOMPARE(out.value("warehouseUid").toString(), QStringLiteral("demo-warehouse"));
        }
        // Changing the lines dropped the window chosen for the old ones.
        const QJsonObject update = OrdersHarness::bodyOf(all[from]);
        QVERIFY(!update.value("shipping").toObject().contains("timeslot"));
        // Compared as a JSON value and not as text: a missing key would be undefined and fail
        // here, so the update has to send an empty string to clear the timeslot.
        QCOMPARE(update.value("shipping").toObject().value("deliveryProviderMethodTimeslotUid"),
            QJsonValue(QString()));
    }

    // The served line stays selected while its service is dropped. The service line is deleted,
    // and no PUT for it may follow, since that would address a line that is gone.
    void aServiceLineDeletedIsNotMovedAfterwards()
    {
        const standin::DeliveryDemoOrder &o = h->seeded;
        auto cubit = h->loaded(o.deliveryUid);
        DeliveryHarness::timeslotsAnswered(*cubit);
        // The lookup hands back no service: the carry-in line is no longer wanted.
        OrderDeliveryOptionsLookupResult result;
        // The date is handed back as it was, because a result without one would clear it.
        result.deliveryDate = cubit->state().formData.deliveryDate;
        result.startTime = QStringLiteral("17:00");
        result.endTime = QStringLiteral("21:00");
        cubit->onOrderDeliveryOptionsLookupResultChanged(result);
        const qsizetype from = h->backend().requests().size();
        await(cubit->onSubmitted());
        QVERIFY(cubit->state().deliverySubmissionState.isComplete());
        const QStringList expected { "PUT /deliveries/" + o.deliveryUid,
            "DELETE /items/" + o.service, "PUT /items/" + o.onDelivery, "PUT " };
        QCOMPARE(h->sequenceSince(from), expected);
    }

    void aRetryAfterAFailedStepEndsWithOneDeliveryAndOneLinePerService()
    {
        const standin::DeliveryDemoOrder &o = h->seeded;
        auto cubit = lookupDelivery();
        // Lets the first POST of an item through and fails only the next one, once. The freight
        // service is therefore stored and the carrying in is not, which leaves the order half done
        // for the retry.
        h->backend().setOverride("POST",
            h->pathOf(QStringLiteral("/tenants/{t}/stores/{s}/orders/{o}/items")),
            { .status = 500, .times = 1, .after = 1 });
        await(cubit->onSubmitted());
        const auto &failed = cubit->state().deliverySubmissionState;
        QVERIFY(failed.isError());
        // The banner says the delivery exists.
        QVERIFY(failed.error->startsWith(t().orderDeliveryCreateSuccess()));
        // Everything entered stays.
        QCOMPARE(cubit->state().selectedItems().size(), 2);
        QCOMPARE(cubit->state().formData.selectedServiceProducts.size(), 2);

        const qsizetype from = h->backend().requests().size();
        await(cubit->onSubmitted());
        QVERIFY(cubit->state().deliverySubmissionState.isComplete());
        const QString made = cubit->state().delivery.data->deliveryUid;
        const QStringList retry = h->sequenceSince(from);
        // The retry updates the delivery made in the first round. One POST of an item is left,
        // because the freight line was found to exist already.
        QCOMPARE(retry.first(), "PUT /deliveries/" + made);
        QCOMPARE(retry.count(QStringLiteral("POST /items")), 1);
        // Looks at the whole log, both submissions included, so a second create in the retry would
        // make it 2.
        QCOMPARE(
            h->sent("POST", QStringLiteral("/orders/") + o.orderUid + "/deliveries").size(), 1);
        const Order order = h->order();
        int freight = 0;
        int value = 0;
        for (const OrderItem &line : order.items) {
            // A bool adds 1 or 0. Freight lines are counted over the whole order, but the carry-in
            // lines only on the new delivery, because the seeded order already has one on its
            // existing delivery.
            freight += line.isFreightService();
            value += line.isService()
                && line.productUid == QLatin1StringView(standin::kDemoServiceCarryIn)
                && line.deliveryUid == made;
        }
        QCOMPARE(freight, 1);
        QCOMPARE(value, 1);
    }

    // A delivery whose create finds no backend is made by the next
    // submission; one whose create answer is lost is found among the order's
    // deliveries and carried on with, at once or, when the backend could not
    // be asked then, by the next submission. It used to be made again.
    void aDeliveryWhoseCreateGotNoAnswerIsMadeOnce_data()
    {
        QTest::addColumn<bool>("answerLost");
        QTest::addColumn<bool>("lookFails");
        QTest::addColumn<bool>("beforeUnread");
        QTest::newRow("the backend gone") << false << false << false;
        QTest::newRow("the answer lost") << true << false << false;
        QTest::newRow("the answer lost, the backend gone after it") << true << true << false;
        // They are read before the create: without them its delivery was
        // not told apart, and the retry made a second one.
        QTest::newRow("the answer lost, the deliveries not read at the opening")
            << true << false << true;
    }
    void aDeliveryWhoseCreateGotNoAnswerIsMadeOnce()
    {
        QFETCH(bool, answerLost);
        QFETCH(bool, lookFails);
        QFETCH(bool, beforeUnread);
        const standin::DeliveryDemoOrder &o = h->seeded;
        const QString deliveries
            = h->pathOf(QStringLiteral("/tenants/{t}/stores/{s}/orders/{o}/deliveries"));
        // Fails the list once, and the opening uses that up. The count taken further down then
        // gets a proper answer, while the cubit has begun without knowing the earlier deliveries.
        if (beforeUnread)
            h->backend().setOverride("GET", deliveries, { .status = 503, .times = 1 });
        auto cubit = lookupDelivery();
        const int before = int(await(h->orders.listDeliveriesForAnOrder(
                                         o.orderUid, DemoTenant::store(), DemoTenant::tenant()))
                                   .items.size());
        if (answerLost) {
            // The backend carries out the create but the connection drops before the answer, so
            // the delivery exists without the cubit being told its uid.
            h->backend().setOverride("POST", deliveries, { .dropConnection = true, .times = 1 });
            // Set only after the test has counted the deliveries itself; placed earlier, that
            // request would have used up the one failure.
            if (lookFails)
                h->backend().setOverride(
                    "GET", deliveries, { .status = 503, .dropConnection = true, .times = 1 });
        } else {
            h->backend().goAway();
        }
        await(cubit->onSubmitted());
        // The first submission may fail in two cases only: the create never arrived, or the search
        // for its delivery failed too. Otherwise the delivery is found within the same submission,
        // which then completes.
        if (!answerLost || lookFails) {
            QVERIFY(cubit->state().deliverySubmissionState.isError());
            // As long as the create is unconfirmed the state must not claim to have a delivery.
            QVERIFY(!cubit->state().delivery.data);
            if (!answerLost)
                QVERIFY(h->backend().comeBack());
            await(cubit->onSubmitted());
        }
        QVERIFY2(cubit->state().deliverySubmissionState.isComplete(),
            qPrintable(cubit->state().deliverySubmissionState.error.value_or(QString())));
        const QList<OrderDelivery> after = await(h->orders.listDeliveriesForAnOrder(o.orderUid,
                                                     DemoTenant::store(), DemoTenant::tenant()))
                                               .items;
        // One more than before, whichever way the answer was lost. If there were 2, for example,
        // there must now be 3, and the last one has to be the one the state holds.
        QCOMPARE(after.size(), before + 1);
        const QString made = cubit->state().delivery.data->deliveryUid;
        QCOMPARE(after.last().deliveryUid, made);
        // One create in the log for each row. With the backend gone the first attempt is not
        // logged, and after a lost answer no second one is sent.
        QCOMPARE(
            h->sent("POST", QStringLiteral("/orders/") + o.orderUid + "/deliveries").size(), 1);
        int freight = 0;
        for (const OrderItem &line : h->order().items)
            freight += line.isFreightService();
        QCOMPARE(freight, 1);
    }

    void aLateAnswerForAnEarlierDateDoesNotReplaceTheList()
    {
        auto cubit = h->loaded();
        const auto pairs = *cubit->state().deliveryProviders.data;
        const auto home = std::find_if(pairs.begin(), pairs.end(), [](const auto &p) {
            return p.method.deliveryProviderMethodUid
                == QLatin1StringView(standin::kDemoMethodHome);
        });
        // Chosen while there is no date yet, so no request for available timeslots goes out that
        // could take the hold set up next.
        cubit->onDeliveryProviderChanged(*home);
        // Holds back the first answer only; the request for the second date is answered at once
        // and so overtakes it.
        h->backend().setOverride("GET",
            h->pathOf(QStringLiteral(
                "/tenants/{t}/delivery-providers/{p}/methods/{m}/timeslots/available")),
            { .held = true, .times = 1 });
        // A Sunday, without timeslots, then the Monday after it.
        cubit->onDeliveryDateChanged(QDateTime(QDate(2026, 3, 15), QTime(0, 0)));
        // The first request must have reached the backend before the date changes, or the hold
        // could fall on the second one and the order under test would be turned round.
        QTRY_COMPARE(timeslotRequests(true).size(), qsizetype(1));
        cubit->onDeliveryDateChanged(QDateTime(QDate(2026, 3, 16), QTime(0, 0)));
        QTRY_VERIFY(cubit->state().availableTimeslots.isComplete());
        // Three timeslots belong to the Monday. The Sunday has none, so if its late answer were
        // taken over, the same check after releaseHeld() would find 0.
        QCOMPARE(cubit->state().availableTimeslots.data->size(), 3);
        h->backend().releaseHeld();
        QVERIFY(waitForSentRequests(h->backend()));
        QCOMPARE(cubit->state().availableTimeslots.data->size(), 3);
        QCOMPARE(cubit->state().formData.deliveryDate->date(), QDate(2026, 3, 16));
    }

private:
    // A new delivery of the first two lines by the looked-up method: the
    // parcel option dated 20 March, a return pickup for the first line
    // (two pieces) and carrying in for the second.
    std::unique_ptr<OrderDeliveryCubit> lookupDelivery()
    {
        const standin::DeliveryDemoOrder &o = h->seeded;
        auto cubit = h->loaded(std::nullopt, o.first);
        // The lines are chosen before the lookup result is applied, because a selection change
        // afterwards would drop the option again.
        await(cubit->onItemSelectionToggled(o.second));
        const auto pairs = *cubit->state().deliveryProviders.data;
        const auto lookup = std::find_if(pairs.begin(), pairs.end(), [](const auto &p) {
            return p.method.deliveryProviderMethodUid
                == QLatin1StringView(standin::kDemoMethodLookup);
        });
        cubit->onDeliveryProviderChanged(*lookup);
        cubit->onExternalDeliveryReferenceChanged(QStringLiteral("REF-1"));
        OrderDeliveryOptionsLookupResult result;
        result.freightProductUid = QString::fromLatin1(standin::kDemoFreightParcel);
        result.freightProductName = QStringLiteral("Pakke i postkassen");
        result.deliveryProviderProcessIndicator = QStringLiteral("PARCEL");
        result.deliveryDate = QDateTime(QDate(2026, 3, 20), QTime(0, 0));
        result.price = 7900;
        result.selectedServiceProducts = {
            ServiceProduct { o.first, QStringLiteral("demo-order-product-kopp"), 200,
                QString::fromLatin1(standin::kDemoServiceReturnPickup),
                QStringLiteral("Returhenting"), ServiceTypeENUM::freight },
            ServiceProduct { o.second, QStringLiteral("demo-order-product-kaffe"), 100,
                QString::fromLatin1(standin::kDemoServiceCarryIn), QStringLiteral("Innbæring"),
                ServiceTypeENUM::value },
        };
        cubit->onOrderDeliveryOptionsLookupResultChanged(result);
        const OrderDeliveryCubit *c = cubit.get();
        // QVERIFY returns without a value when it fails, which does not compile in a function that
        // returns a pointer, so the checks sit in a void lambda. A failure is recorded, but the
        // cubit is still handed back and the caller goes on.
        [&] {
            QVERIFY(c->state().canSubmit());
            // The method's timeslots asked for on the change have answered.
            QTRY_VERIFY(c->state().providerTimeslots.isComplete());
        }();
        return cubit;
    }
};

// The class has Q_OBJECT inside a .cpp file, so its moc output has to be included below, after the
// full class definition.
ZADU_TEST(TestOrderDeliveryCubit)
#include "test_order_delivery_cubit.moc"
