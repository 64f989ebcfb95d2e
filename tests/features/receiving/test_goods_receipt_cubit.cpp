// The goods-receipt state holder against the demo tenant: loading a new
// receipt and a confirmed delivery, changing lines, the requests a save
// sends in their order, the reservations it promises and releases,
// deleting a confirmation, and the faults a failure part-way used to cause
// (a second receipt on retry, a stale table, an empty receipt left empty,
// a save without a warehouse).

#include "demo_goods_receipts.h"
#include "features/purchasing/purchasing_test_support.h"
#include "features/receiving/goods_receipt/purchase_order_receivement_cubit.h"
#include "serialnumber_answerer.h"
#include "test_registry.h"

#include <QJsonArray>

using namespace testing;

namespace {

using ReceiptCubit = PurchaseOrderReceivementCubit;

} // namespace

// Drives the receipt cubit through loading, line edits, submitting and deleting, and checks its
// state together with the requests the demo backend recorded. A test gets its cubit from loaded(),
// awaits its edits, often clears the request log, submits, and compares trace() with an exact
// sequence. bodies() looks into the JSON that was sent, while backendLine() and receiptsOfOrder()
// tell what the backend holds afterwards. On lines with serial numbers a quantity of 100 is one
// unit, so 300 needs three numbers and becomes three items.
class TestGoodsReceiptCubit : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<PurchasingHarness> h;
    // Supplies the identifiers of the demo order, its lines and its waiting delivery. The tests
    // only read it, so it is not rebuilt with the harness.
    standin::GoodsReceiptDemo demo;

    PurchaseOrderReceivementRepositories repositories()
    {
        return { h->orders, h->purchases, h->receivements, h->warehouses };
    }
    // Without an existing uid the cubit starts a new receipt; with one it loads that receipt for
    // editing. Waiting ends on an error as well as on success, so a failed load comes back to the
    // test at once instead of running into the timeout.
    std::unique_ptr<ReceiptCubit> loaded(
        ReceivementModeENUM mode, std::optional<QString> existing = {})
    {
        auto cubit = std::make_unique<ReceiptCubit>(
            existing, mode, demo.purchaseOrderUid, DemoTenant::store(), repositories());
        const ReceiptCubit *c = cubit.get();
        // QTRY_VERIFY returns without a value when it fails, which does not compile in a function
        // returning a pointer. The lambda gives it a void function to leave. A timeout is
        // therefore recorded as a failure, but this function still goes on and returns the cubit.
        [&] {
            QTRY_VERIFY(c->state().initStatus.isComplete() || c->state().initStatus.isError());
        }();
        return cubit;
    }
    // Reads the order through the repository, which is a request like the cubit's own. Compare
    // trace() before calling this or backendLine(), or the extra read joins the sequence.
    PurchaseOrder backendOrder()
    {
        return await(h->purchases.getPurchaseOrder(
            demo.purchaseOrderUid, DemoTenant::store(), DemoTenant::tenant()));
    }
    PurchaseOrderItem backendLine(const QString &uid)
    {
        // The loop binds to a member of the returned temporary, which keeps the whole order alive
        // until the loop ends. An accessor function returning a reference in its place would not
        // extend that lifetime before C++23.
        for (const PurchaseOrderItem &line : backendOrder().items)
            if (line.purchaseOrderItemUid == uid)
                return line;
        return {};
    }
    // Asks the demo backend's own data and not a repository, so a count taken here does not depend
    // on what the cubit believes it has saved.
    QList<wire::ReceivementResponseSchema> receiptsOfOrder() const
    {
        QList<wire::ReceivementResponseSchema> out;
        for (const auto &r : standin::demoReceivements(h->backend()))
            if (r.purchaseOrderUid == demo.purchaseOrderUid)
                out << r;
        return out;
    }
    // The receipt's requests as "VERB what", in the order the stand-in saw them.
    QStringList trace() const
    {
        QStringList out;
        // The order of the branches matters. An item's path also contains "/receivements", so it
        // must be tested before the receipt, or each item request would be listed as a receipt.
        // Requests that fit no branch, such as reading the warehouses, are left out.
        for (const auto &r : h->backend().requests()) {
            const QString verb = QString::fromLatin1(r.method);
            if (r.path.endsWith(QStringLiteral("/orders/reservations"))) {
                const QJsonObject body = PurchasingHarness::bodyOf(r);
                QStringList lines;
                for (const QJsonValue &v : body.value(u"orders").toArray())
                    lines << v.toObject().value(u"orderUid").toString();
                // Reservations are written with their type, the uid they are attached to and their
                // orders. Two orders A and B moved to line L in one request would read "reserve
                // PURCHASEORDER L A+B".
                out << QStringLiteral("reserve %1 %2 %3")
                           .arg(body.value(u"reservationType").toString(),
                               body.value(u"uid").toString(), lines.join(u'+'));
            } else if (r.path.contains(QStringLiteral("/items"))
                && r.path.contains(QStringLiteral("/receivements/"))) {
                out << verb + QStringLiteral(" item");
            } else if (r.path.contains(QStringLiteral("/receivements"))) {
                // Reading one receipt and reading the list of receipts both come out as "GET
                // receipt".
                out << verb + QStringLiteral(" receipt");
            } else if (r.path.endsWith(
                           QStringLiteral("/purchase-orders/") + demo.purchaseOrderUid)) {
                // The path must end with the order's uid, so requests to something below the order
                // are not counted as reading it.
                out << verb + QStringLiteral(" order");
            }
        }
        return out;
    }
    // The part may stand anywhere in the path. A search for "/receivements" therefore also finds
    // requests for a receipt's items, whose paths continue from the receipt's.
    QList<QJsonObject> bodies(const QByteArray &method, const QString &part) const
    {
        QList<QJsonObject> out;
        for (const auto &r : h->backend().requests())
            if (r.method == method && r.path.contains(part))
                out << PurchasingHarness::bodyOf(r);
        return out;
    }
    // The line must be one of the cubit's loaded rows, because the row is used without a check. An
    // order that has no reservation on it gives a default-constructed one.
    OrderItemReservation reservationOf(
        const ReceiptCubit &cubit, const QString &line, const QString &order)
    {
        const auto row = cubit.state().getItem(line);
        for (const auto &r : row->item.reservations)
            if (r.orderUid == order)
                return r;
        return {};
    }
    // A receipt of the demo order made straight through the repository.
    Receivement existingReceipt(ReceivementStatusENUM status, QList<ReceivementItemCreate> items)
    {
        ReceivementCreate create;
        create.purchaseOrderUid = demo.purchaseOrderUid;
        create.status = status;
        create.warehouseUid = QStringLiteral("demo-warehouse");
        create.items = std::move(items);
        return await(
            h->receivements.createReceivement(create, DemoTenant::store(), DemoTenant::tenant()));
    }

    // The next `times` requests to the pattern answered with the status.
    void answer(const QByteArray &method, const QString &pattern, int status, int times,
        std::optional<QByteArray> body = {})
    {
        // With a count of 1 the override is used up by the first matching request, so a retry in
        // the same test reaches the demo backend's normal handling again.
        h->backend().setOverride(
            method, h->demo.path(pattern), { .status = status, .body = body, .times = times });
    }

private Q_SLOTS:
    void init()
    {
        h = std::make_unique<PurchasingHarness>();
        // The list of questions belongs to the class and outlives each answerer and the harness.
        // Left uncleared, questions from an earlier test or data row would be counted in this one.
        SerialnumberAnswerer::asked().clear();
    }
    // The cubits are locals of the test functions and already destroyed here, so the repositories
    // they use outlive them.
    void cleanup() { h.reset(); }

    void aNewReceiptStartsEmptyWithTheDefaultWarehouse()
    {
        auto cubit = loaded(ReceivementModeENUM::receive);
        const auto &s = cubit->state();
        QVERIFY(s.initStatus.isComplete());
        // Idle and not complete: for a new receipt no existing one is looked up at all.
        QVERIFY(s.existingReceivement.isIdle());
        QStringList order;
        for (const auto &line : s.allItems) {
            order << line.itemUid();
            QCOMPARE(line.inputDetails, PurchaseOrderReceivementActionInputDetails::empty());
        }
        // Components under their package by the order's sortOrder.
        QCOMPARE(order,
            QStringList(
                { demo.phoneLine, demo.bundleLine, demo.matLine, demo.lampLine, demo.cableLine }));
        QVERIFY(s.selectedWarehouse);
        QCOMPARE(s.selectedWarehouse->warehouseUid, QStringLiteral("demo-warehouse"));
        QCOMPARE(s.selectedWarehouse->role, WarehouseAccessRoleENUM::return_);
        // The package row is listed but takes no input. Its components, the mat and the lamp, are
        // rows of their own and are what later tests receive.
        QVERIFY(!s.getItem(demo.bundleLine)->isAllowed());
        QVERIFY(s.showsSerialnumbers());
        // The phone line needs serial numbers, yet nothing is asked while its quantity is still
        // empty.
        QVERIFY(SerialnumberAnswerer::asked().isEmpty());
    }

    void aConfirmedDeliveryLoadsItsItemsOntoTheLines()
    {
        auto cubit = loaded(ReceivementModeENUM::confirm, demo.waitingReceivement);
        const auto &s = cubit->state();
        QVERIFY(s.isExistingReceivement());
        const auto cable = *s.getItem(demo.cableLine);
        QCOMPARE(cable.inputDetails.quantity, qint64(500));
        QCOMPARE(cable.inputDetails.selectedReservations.size(), 1);
        QCOMPARE(cable.inputDetails.selectedReservations.first().orderUid, demo.contactOrder);
        // This set remembers what was promised when the receipt was loaded, separately from the
        // current choice on the line. A later test drops this reservation from the line and
        // expects the save to release it.
        QCOMPARE(s.originalReservationOrderUids, QSet<QString> { demo.contactOrder });
        QCOMPARE(s.supplierOrderReference, std::optional(QStringLiteral("NW-CONF-3")));
        QVERIFY(s.expectedArrival);
        // The promised reservation and the one still waiting are both offered.
        QCOMPARE(reservationsThatReceivementCanUse(cable).size(), 2);
    }

    // Each row names a step, the serial numbers the answerer will give, and the outcome. A
    // quantity of -1 means the change is refused, and the last column counts how often serial
    // numbers were asked for.
    void aLineChange_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("step");
        QTest::addColumn<QList<QString>>("answer");
        QTest::addColumn<qint64>("quantity"); // -1: refused
        QTest::addColumn<int>("serialnumbers");
        QTest::addColumn<int>("asked");
        const int receive = int(ReceivementModeENUM::receive);
        const int confirm = int(ReceivementModeENUM::confirm);
        // Nothing has been received on the cable line yet, so selecting it fills in its whole open
        // quantity of 1000.
        QTest::newRow("select takes what remains")
            << receive << "select" << QList<QString> {} << qint64(1000) << 0 << 0;
        QTest::newRow("select again clears")
            << receive << "select twice" << QList<QString> {} << qint64(0) << 0 << 0;
        // The -1 here stands for the refused second change. The line itself stays at the 400
        // accepted before it, which the step checks on its own.
        QTest::newRow("below the reservations")
            << receive << "below reserved" << QList<QString> {} << qint64(-1) << 0 << 0;
        QTest::newRow("serial numbers given")
            << receive << "phone 200" << QList<QString> { "S1", "S2" } << qint64(200) << 2 << 1;
        // A quantity of 200 needs two numbers. One is not enough, so the line returns to its old
        // state and the single number is not kept, though the question was asked.
        QTest::newRow("too few serial numbers")
            << receive << "phone 200" << QList<QString> { "S1" } << qint64(-1) << 0 << 1;
        QTest::newRow("serial input abandoned")
            << receive << "phone 200" << QList<QString> {} << qint64(-1) << 0 << 1;
        // A confirmation only announces goods, so the numbers offered by the answerer must stay
        // unused: none asked, none stored.
        QTest::newRow("confirm asks none")
            << confirm << "phone 200" << QList<QString> { "S1", "S2" } << qint64(200) << 0 << 0;
    }
    void aLineChange()
    {
        QFETCH(int, mode);
        QFETCH(QString, step);
        QFETCH(QList<QString>, answer);
        QFETCH(qint64, quantity);
        QFETCH(int, serialnumbers);
        QFETCH(int, asked);
        // Created before the cubit, because loading a receipt can already ask for serial numbers.
        SerialnumberAnswerer answerer(answer);
        auto cubit = loaded(ReceivementModeENUM(mode));
        QString uid = demo.cableLine;
        // A copy of the state, not a reference to it, so it still holds the old lines after the
        // change.
        const auto before = cubit->state();
        if (step == u"select") {
            await(cubit->onItemSelectionToggled(uid));
        } else if (step == u"select twice") {
            await(cubit->onItemSelectionToggled(uid));
            await(cubit->onItemSelectionToggled(uid));
        } else if (step == u"below reserved") {
            // First 400 is accepted with the reservation chosen, then 200 is refused. The second
            // call passes nullopt for the reservations, which leaves the earlier choice standing,
            // and that choice is what 200 falls short of.
            const auto r = reservationOf(*cubit, uid, demo.addressOrder);
            await(cubit->onItemChanged(uid, { 400, {}, QString(), QList { r } }));
            QCOMPARE(cubit->state().getItem(uid)->inputDetails.quantity, qint64(400));
            await(cubit->onItemChanged(uid, { 200, {}, std::nullopt, std::nullopt }));
            QCOMPARE(cubit->state().getItem(uid)->inputDetails.quantity, qint64(400));
        } else {
            uid = demo.phoneLine;
            await(cubit->onItemChanged(uid, { 200, {}, std::nullopt, std::nullopt }));
        }
        const auto line = *cubit->state().getItem(uid);
        // A refused change must leave the whole line as it was, not just its quantity. The step
        // below the reservations is excepted, since its line was first moved to 400 and rightly
        // differs from the starting state.
        if (quantity < 0 && step != u"below reserved")
            QCOMPARE(line, *before.getItem(uid));
        else if (quantity >= 0)
            QCOMPARE(line.inputDetails.quantity, quantity);
        QCOMPARE(line.inputDetails.serialnumbers.size(), serialnumbers);
        QCOMPARE(SerialnumberAnswerer::asked().size(), asked);
        if (asked) {
            const SerialnumberItem &request = SerialnumberAnswerer::asked().first();
            // The question carries the line's quantity of 200 and not the number of units, so the
            // two numbers are counted against it at 100 each.
            QCOMPARE(request.expectedQuantity, std::optional<qint64>(200));
            QCOMPARE(request.warehouseUid, std::optional(QStringLiteral("demo-warehouse")));
            QCOMPARE(request.availabilityType, AvailabilityTypeENUM::receive);
        }
        // Compares all the input and not only the quantity, so that clearing leaves no reservation
        // or number behind.
        if (step == u"select twice")
            QCOMPARE(line.inputDetails, PurchaseOrderReceivementActionInputDetails::empty());
    }

    void sortingByNameTurnsAndCodeStartsAscending()
    {
        auto cubit = loaded(ReceivementModeENUM::confirm);
        // One toggle of the name column already gives descending, so a new cubit counts as sorted
        // by name ascending. Moving to another column starts again at ascending instead of
        // carrying the direction over.
        cubit->onSortToggled(PurchaseOrderReceivementSortColumnENUM::productName);
        QCOMPARE(cubit->state().sortDirection, SortDirectionENUM::desc);
        QCOMPARE(
            cubit->state().allItems.first().item.productName, QStringLiteral("USB-C cable 2 m"));
        cubit->onSortToggled(PurchaseOrderReceivementSortColumnENUM::productSku);
        QCOMPARE(cubit->state().sortDirection, SortDirectionENUM::asc);
        QStringList codes;
        for (const auto &line : cubit->state().allItems)
            codes << line.item.productSku;
        // Only the top rows are sorted: BND-1, CAB-200, PHN-X2. The components MAT-1 and LMP-1
        // stay under their package in the order's own sequence, where a plain sort would have put
        // LMP-1 first and CAB-200 between them and the package.
        QCOMPARE(codes, QStringList({ "BND-1", "MAT-1", "LMP-1", "CAB-200", "PHN-X2" }));
    }

    void aReceiptSplitsSerialLinesIntoUnitsAtTheLineCost()
    {
        // Three numbers for the quantity of 300 changed below; with fewer the change would be
        // refused and the receipt would hold only the cable.
        SerialnumberAnswerer answerer({ "X", "Y", "Z" });
        auto cubit = loaded(ReceivementModeENUM::receive);
        await(cubit->onItemChanged(demo.phoneLine, { 300, {}, std::nullopt, std::nullopt }));
        await(cubit->onItemChanged(demo.cableLine, { 250, {}, std::nullopt, std::nullopt }));
        cubit->onPackageSlipChanged(QStringLiteral("PS-77"));
        const qint64 phoneCost = cubit->state().getItem(demo.phoneLine)->item.unitCost;
        // A missing JSON value reads as 0, so a cost of 0 would let the comparison of the sent
        // unit costs pass with nothing sent.
        QVERIFY(phoneCost > 0);
        h->backend().clearRequests();
        await(cubit->onSubmitted());
        QVERIFY(cubit->state().createReceivementState.isComplete());
        // With no reservations chosen there is nothing to promise, so the receipt is not read
        // again and only the order is refreshed.
        QCOMPARE(trace(), QStringList({ "POST receipt", "GET order" }));
        const QJsonObject body = bodies("POST", QStringLiteral("/receivements")).first();
        QCOMPARE(body.value(u"status").toString(), QStringLiteral("RECEIVED"));
        QCOMPARE(body.value(u"packingList").toString(), QStringLiteral("PS-77"));
        QCOMPARE(body.value(u"warehouseUid").toString(), QStringLiteral("demo-warehouse"));
        const QJsonArray items = body.value(u"items").toArray();
        // Three phone items of 100 each and one cable item of 250. The phones come first because
        // the items follow the order of the rows.
        QCOMPARE(items.size(), 4);
        QStringList serials;
        for (int i = 0; i < 3; ++i) {
            const QJsonObject item = items[i].toObject();
            serials << item.value(u"serialnumber").toString();
            QCOMPARE(item.value(u"quantity").toInt(), 100);
            QCOMPARE(item.value(u"unitCost").toInteger(), phoneCost);
        }
        QCOMPARE(serials, QStringList({ "X", "Y", "Z" }));
        const QJsonObject cable = items[3].toObject();
        QCOMPARE(cable.value(u"quantity").toInt(), 250);
        // A cable has no serial number, and its cost is left to the backend. Leaving the field out
        // and sending null both count as not given.
        QVERIFY(
            cable.value(u"serialnumber").isNull() || cable.value(u"serialnumber").isUndefined());
        QVERIFY(cable.value(u"unitCost").isNull() || cable.value(u"unitCost").isUndefined());
        // The backend's order as the dialog hands it back.
        const PurchaseOrder &fresh = *cubit->state().purchaseOrder.data;
        // Only part of the order has arrived, 300 on the phone line and 250 of the cable's 1000,
        // so the order must not be closed.
        QCOMPARE(fresh.status, PurchaseOrderStatusENUM::partiallyReceived);
        QCOMPARE(backendLine(demo.phoneLine).quantityReceived, qint64(300));
        QCOMPARE(backendLine(demo.cableLine).quantityReceived, qint64(250));
        QVERIFY(!cubit->state().savedWithoutReadBack);
    }

    void aNewConfirmationPromisesTheChosenReservationsToItsFirstItem()
    {
        auto cubit = loaded(ReceivementModeENUM::confirm);
        const auto address = reservationOf(*cubit, demo.cableLine, demo.addressOrder);
        // The full list of chosen reservations is passed here, replacing whatever the line had.
        await(cubit->onItemChanged(demo.cableLine, { 500, {}, QString(), QList { address } }));
        cubit->onExpectedArrivalChanged(QDate(2027, 1, 15));
        h->backend().clearRequests();
        await(cubit->onSubmitted());
        const auto &s = cubit->state();
        QVERIFY(s.createReceivementState.isComplete());
        const Receivement saved = *s.createReceivementState.data;
        QCOMPARE(saved.status, ReceivementStatusENUM::confirmed);
        const QString item = saved.items.first().receivementItemUid;
        // The promise has to follow the POST, because it is attached to the receipt item, whose
        // uid exists only once the backend has made the receipt. The receipt is then read again,
        // since the answer to the POST was given before the promise.
        QCOMPARE(trace(),
            QStringList({ "POST receipt",
                QStringLiteral("reserve PURCHASEORDER_CONFIRMED %1 %2")
                    .arg(item, demo.addressOrder),
                "GET receipt", "GET order" }));
        // Read back: the item now holds the promise.
        QCOMPARE(saved.items.first().reservations.size(), 1);
        QVERIFY(s.shouldShowNotificationDialog(saved));
        // A confirmed delivery is announced but not received, so the order line's received
        // quantity does not move.
        QCOMPARE(backendLine(demo.cableLine).quantityReceived, qint64(0));
    }

    void anUpdateChangesOnlyWhatDiffersClearedLinesFirst()
    {
        // A confirmed delivery: cable in two items, the lamp, phones A, B, C.
        const Receivement made = existingReceipt(ReceivementStatusENUM::confirmed,
            { { demo.cableLine, 100, std::nullopt, std::nullopt, QString() },
                { demo.cableLine, 200, std::nullopt, std::nullopt, QString() },
                { demo.lampLine, 200, std::nullopt, std::nullopt, QString() },
                { demo.phoneLine, 100, QStringLiteral("A"), std::nullopt, QString() },
                { demo.phoneLine, 100, QStringLiteral("B"), std::nullopt, QString() },
                { demo.phoneLine, 100, QStringLiteral("C"), std::nullopt, QString() } });
        SerialnumberAnswerer answerer({ "A", "D" });
        auto cubit = loaded(ReceivementModeENUM::receive, made.receivementUid);
        // The line shows the sum of its items, 100 + 200. How the backend splits them matters
        // again only when saving.
        QCOMPARE(cubit->state().getItem(demo.cableLine)->inputDetails.quantity, qint64(300));
        // The phones come to 300 and already have three numbers, so opening the receipt to receive
        // it leaves nothing to ask.
        QVERIFY(SerialnumberAnswerer::asked().isEmpty());
        // The lamp already has a quantity, so toggling it clears the line. The save must then
        // delete its item.
        await(cubit->onItemSelectionToggled(demo.lampLine));
        // Going from three phones to two asks for the numbers anew. The answer A and D keeps A's
        // item untouched, turns B's item into D and leaves C's without a use.
        await(cubit->onItemChanged(demo.phoneLine, { 200, {}, std::nullopt, std::nullopt }));
        await(cubit->onItemChanged(demo.matLine, { 200, {}, std::nullopt, std::nullopt }));
        h->backend().clearRequests();
        await(cubit->onSubmitted());
        QVERIFY(cubit->state().updateReceivementState.isComplete());
        // After the cleared lamp the lines follow in row order: phone, mat, cable. An item that
        // can be reused is changed before the surplus one is deleted, so the cable's first item
        // becomes 300 and its second goes. The receipt itself is updated only after all its items.
        QCOMPARE(trace(),
            QStringList({ "DELETE item", // the lamp, before anything else
                "PUT item", "DELETE item", // phone B becomes D, C goes
                "POST item", // the mat had none
                "PUT item", "DELETE item", // cable: one item of 300
                "GET receipt", "PUT receipt", "GET receipt", "GET order" }));
        const auto puts = bodies("PUT", QStringLiteral("/items/"));
        QCOMPARE(puts[0].value(u"serialnumber").toString(), QStringLiteral("D"));
        QCOMPARE(puts[0].value(u"quantity").toInt(), 100);
        QCOMPARE(puts[1].value(u"quantity").toInt(), 300);
        const Receivement fresh = *cubit->state().updateReceivementState.data;
        QCOMPARE(fresh.status, ReceivementStatusENUM::received);
        // Phones A and D, the mat, and the single cable item. Of the six original items the lamp,
        // phone C and one cable item were deleted, and the mat was added.
        QCOMPARE(fresh.items.size(), 4);
        QCOMPARE(backendLine(demo.cableLine).quantityReceived, qint64(300));
        QCOMPARE(backendLine(demo.phoneLine).quantityReceived, qint64(200));
        QCOMPARE(backendLine(demo.lampLine).quantityReceived, qint64(0));
    }

    // A receipt opened again to receive asks the serial numbers its serial
    // lines still lack, once a line, and each answer lands on its own line
    // among lines that need none.
    void anOpenedReceiptAsksOnlyTheMissingSerialNumbers()
    {
        const Receivement made = existingReceipt(ReceivementStatusENUM::confirmed,
            { { demo.cableLine, 100, std::nullopt, std::nullopt, QString() },
                { demo.phoneLine, 200, std::nullopt, std::nullopt, QString() },
                { demo.lampLine, 200, std::nullopt, std::nullopt, QString() } });
        SerialnumberAnswerer answerer({ "S1", "S2" });
        auto cubit = loaded(ReceivementModeENUM::receive, made.receivementUid);
        // No line has been changed yet, so the question comes from loading itself. The cable and
        // the lamp also lack numbers but are not serial lines, so they must not raise a question.
        QCOMPARE(SerialnumberAnswerer::asked().size(), 1);
        QCOMPARE(SerialnumberAnswerer::asked().first().productUid,
            backendLine(demo.phoneLine).productUid);
        QCOMPARE(
            SerialnumberAnswerer::asked().first().expectedQuantity, std::optional<qint64>(200));
        const auto &s = cubit->state();
        QCOMPARE(s.getItem(demo.phoneLine)->inputDetails.serialnumbers,
            QList<QString>({ QStringLiteral("S1"), QStringLiteral("S2") }));
        QCOMPARE(s.getItem(demo.phoneLine)->inputDetails.quantity, qint64(200));
        for (const QString &other : { demo.cableLine, demo.lampLine }) {
            QVERIFY(s.getItem(other)->inputDetails.serialnumbers.isEmpty());
            // The other lines keep the quantities they were loaded with; the answer must not spill
            // over to a neighbour.
            QCOMPARE(s.getItem(other)->inputDetails.quantity,
                qint64(other == demo.cableLine ? 100 : 200));
        }
    }

    void aSerialLineWithoutNumbersGetsItsMissingUnitsCreated()
    {
        const Receivement made = existingReceipt(ReceivementStatusENUM::confirmed,
            { { demo.phoneLine, 100, std::nullopt, std::nullopt, QString() } });
        // Confirming asks for no serial numbers, so this test needs no answerer even though the
        // phone line changes.
        auto cubit = loaded(ReceivementModeENUM::confirm, made.receivementUid);
        await(cubit->onItemChanged(demo.phoneLine, { 300, {}, std::nullopt, std::nullopt }));
        h->backend().clearRequests();
        await(cubit->onSubmitted());
        QVERIFY(cubit->state().updateReceivementState.isComplete());
        const auto created = bodies("POST", QStringLiteral("/items"));
        // The line grows from 100 to 300 and one unit already has its item, so two are created.
        // They go out as separate items of 100 and not as one of 200, which leaves each unit free
        // to get its own number later.
        QCOMPARE(created.size(), 2);
        for (const QJsonObject &item : created) {
            QCOMPARE(item.value(u"quantity").toInt(), 100);
            QVERIFY(
                item.value(u"serialnumber").isNull() || item.value(u"serialnumber").isUndefined());
        }
    }

    void aReservationNoLongerChosenGoesBackToTheOrderLine()
    {
        auto cubit = loaded(ReceivementModeENUM::confirm, demo.waitingReceivement);
        // An empty list means that no reservation is chosen any more, while nullopt would leave
        // the present choice alone.
        await(cubit->onItemChanged(
            demo.cableLine, { 500, {}, QString(), QList<OrderItemReservation> {} }));
        h->backend().clearRequests();
        await(cubit->onSubmitted());
        QVERIFY(cubit->state().updateReceivementState.isComplete());
        // The quantity stays at 500, so no item request is sent. The reservation returns to type
        // PURCHASEORDER and is attached to the order line, where a promise is attached to the
        // receipt item.
        QCOMPARE(trace(),
            QStringList({ "PUT receipt",
                QStringLiteral("reserve PURCHASEORDER %1 %2")
                    .arg(demo.cableLine, demo.contactOrder),
                "GET receipt", "GET order" }));
        bool waiting = false;
        // Ask the backend for the result: the same customer order must be waiting on the order
        // line again, and with the unconfirmed type.
        for (const auto &r : backendLine(demo.cableLine).reservations)
            waiting |= r.orderUid == demo.contactOrder
                && r.reservationType == SalesReservationTypeENUM::purchaseorder;
        QVERIFY(waiting);
    }

    void deletingAConfirmationRevertsItsReservationsFirst()
    {
        auto receiving = loaded(ReceivementModeENUM::receive, demo.waitingReceivement);
        // Opened for receiving, the receipt cannot be deleted: the call ends with the state still
        // idle. The second cubit then loads the same receipt, which shows that it is still there.
        await(receiving->onDeleteReceivement());
        QVERIFY(receiving->state().deleteReceivementState.isIdle());
        auto cubit = loaded(ReceivementModeENUM::confirm, demo.waitingReceivement);
        h->backend().clearRequests();
        await(cubit->onDeleteReceivement());
        QVERIFY(cubit->state().deleteReceivementState.isComplete());
        // The reservation is moved to the order line while the receipt item holding it still
        // exists. In the opposite order the item would be gone before its promise was taken back.
        QCOMPARE(trace(),
            QStringList({ QStringLiteral("reserve PURCHASEORDER %1 %2")
                              .arg(demo.cableLine, demo.contactOrder),
                "DELETE receipt" }));
        QVERIFY(receiptsOfOrder().isEmpty());
    }

    // The fault: the promise failed after the receipt was made, and the
    // retry made a second receipt.
    void aCreateWhosePromiseFailedIsRetriedAsAnUpdateOfTheSameReceipt()
    {
        auto cubit = loaded(ReceivementModeENUM::confirm);
        const auto address = reservationOf(*cubit, demo.cableLine, demo.addressOrder);
        await(cubit->onItemChanged(demo.cableLine, { 500, {}, QString(), QList { address } }));
        cubit->onExpectedArrivalChanged(QDate(2027, 1, 10));
        // The demo order already has a waiting delivery, so the test compares with a count taken
        // beforehand and not with zero.
        const int before = receiptsOfOrder().size();
        // Only the first reservation request fails. The receipt's POST before it succeeds, and the
        // retry's own promise gets through.
        answer("POST", QStringLiteral("/tenants/{t}/orders/reservations"), 500, 1);
        await(cubit->onSubmitted());
        QVERIFY(cubit->state().createReceivementState.isError());
        // The save counts as failed, but the uid of the receipt already made is kept. That uid
        // turns the next submit into an update.
        QVERIFY(cubit->state().createdReceivementUid);
        // Read again before the next submit: the receipt is now the one edited.
        QVERIFY(cubit->state().isExistingReceivement());
        QCOMPARE(receiptsOfOrder().size(), before + 1);
        await(cubit->onSubmitted());
        // The retry works as an update, yet its outcome is reported in the create state, because
        // for the user it is still the same new receipt.
        QVERIFY(cubit->state().createReceivementState.isComplete());
        QCOMPARE(receiptsOfOrder().size(), before + 1);
        // The log is not cleared in this test, so one POST covers both submits. Item requests
        // would match this path too, so the retry has not added an item either.
        QCOMPARE(bodies("POST", QStringLiteral("/stores/demo-store/receivements")).size(), 1);
        const Receivement saved = *cubit->state().createReceivementState.data;
        QCOMPARE(saved.receivementUid, *cubit->state().createdReceivementUid);
        QCOMPARE(saved.items.size(), 1);
        QCOMPARE(saved.items.first().reservations.size(), 1);
        // Still a new confirmation for the customers.
        QVERIFY(cubit->state().shouldShowNotificationDialog(saved));
    }

    // A receipt whose create finds no backend is made by the next submit
    // once it is back; one whose create answer is lost is found at the
    // backend and taken as saved, at once or, when the backend could not be
    // asked then, by the next submit. Either way the goods are received once.
    void aReceiptWhoseCreateGotNoAnswerIsMadeOnce_data()
    {
        // The first column tells whether the backend made the receipt before contact was lost. The
        // second tells whether looking for it right afterwards fails as well.
        QTest::addColumn<bool>("answerLost");
        QTest::addColumn<bool>("lookFails");
        QTest::newRow("the backend gone") << false << false;
        QTest::newRow("the answer lost") << true << false;
        QTest::newRow("the answer lost, the backend gone after it") << true << true;
    }
    void aReceiptWhoseCreateGotNoAnswerIsMadeOnce()
    {
        QFETCH(bool, answerLost);
        QFETCH(bool, lookFails);
        auto cubit = loaded(ReceivementModeENUM::receive);
        await(cubit->onItemChanged(demo.cableLine, { 100, {}, std::nullopt, std::nullopt }));
        const int before = receiptsOfOrder().size();
        // Read before any failure is set up, because this goes through the repository and needs a
        // backend that answers.
        const qint64 received = backendLine(demo.cableLine).quantityReceived;
        const QString receipts
            = h->demo.path(QStringLiteral("/tenants/{t}/stores/{s}/receivements"));
        if (answerLost) {
            // Only the answer is dropped: the backend still makes the receipt. To the cubit this
            // looks like the case where nothing arrived, so it has to look before sending again.
            h->backend().setOverride("POST", receipts, { .dropConnection = true, .times = 1 });
            // After a lost answer the cubit looks for its receipt in the list at this same path.
            // Failing that read once ends the first submit in an error and leaves the search to
            // the second.
            if (lookFails)
                h->backend().setOverride(
                    "GET", receipts, { .status = 503, .dropConnection = true, .times = 1 });
        } else {
            h->backend().goAway();
        }
        await(cubit->onSubmitted());
        // Where the answer was lost but the backend can be asked, the first submit has already
        // settled the matter and a second is not needed. In the other rows no uid may be
        // remembered, since the cubit does not know whether a receipt exists.
        if (!answerLost || lookFails) {
            QVERIFY(cubit->state().createReceivementState.isError());
            QVERIFY(!cubit->state().createdReceivementUid);
            if (!answerLost) {
                QVERIFY(h->backend().comeBack());
                // Checked only for the absent backend. In the other row that gets here the receipt
                // has already been made, and the count would be one higher.
                QCOMPARE(receiptsOfOrder().size(), before);
            }
            await(cubit->onSubmitted());
        }
        QVERIFY(cubit->state().createReceivementState.isComplete());
        QCOMPARE(receiptsOfOrder().size(), before + 1);
        QCOMPARE(cubit->state().createReceivementState.data->receivementUid,
            receiptsOfOrder().last().receivementUid);
        // Exactly one quantity of 100 is added. Booking the goods twice would show 200 here even
        // if the receipts were counted correctly.
        QCOMPARE(backendLine(demo.cableLine).quantityReceived, received + 100);
        // One POST in every row, for different reasons: an absent backend never recorded the first
        // attempt, and after a lost answer the receipt is found instead of being sent again.
        QCOMPARE(bodies("POST", QStringLiteral("/stores/demo-store/receivements")).size(), 1);
    }

    void aReadBackThatFailsAfterTheSaveIsReportedAsSaved()
    {
        auto cubit = loaded(ReceivementModeENUM::receive);
        await(cubit->onItemChanged(demo.cableLine, { 100, {}, std::nullopt, std::nullopt }));
        // Set after loading, so that the one failure is spent on the read that follows the save.
        answer("GET",
            QStringLiteral("/tenants/{t}/stores/{s}/purchase-orders/") + demo.purchaseOrderUid, 500,
            1);
        await(cubit->onSubmitted());
        // The goods are booked once the POST has succeeded, so the save is complete even though
        // the order could not be refreshed. An error would invite another submit of goods already
        // received; the flag below reports the stale order instead.
        QVERIFY(cubit->state().createReceivementState.isComplete());
        QVERIFY(cubit->state().savedWithoutReadBack);
        QCOMPARE(bodies("POST", QStringLiteral("/stores/demo-store/receivements")).size(), 1);
        QCOMPARE(backendLine(demo.cableLine).quantityReceived, qint64(100));
    }

    void aFailedUpdateReadsTheReceiptAgainBeforeTheRetry()
    {
        const Receivement made = existingReceipt(ReceivementStatusENUM::confirmed,
            { { demo.cableLine, 100, std::nullopt, std::nullopt, QString() },
                { demo.cableLine, 200, std::nullopt, std::nullopt, QString() },
                { demo.matLine, 200, std::nullopt, std::nullopt, QString() } });
        auto cubit = loaded(ReceivementModeENUM::confirm, made.receivementUid);
        // The mat has a quantity, so this clears it. Cleared lines are saved first, which is why
        // its item is already deleted when the cable's change fails.
        await(cubit->onItemSelectionToggled(demo.matLine));
        // The mat's item goes, then the cable's change fails.
        answer("PUT", QStringLiteral("/tenants/{t}/stores/{s}/receivements/{r}/items/{i}"), 500, 1);
        await(cubit->onSubmitted());
        QVERIFY(cubit->state().updateReceivementState.isError());
        // The table compares with what the backend holds now.
        QVERIFY(itemsOfLine(cubit->state().originalReceivementItems, demo.matLine).isEmpty());
        // Both cable items are unchanged at the backend, so the line is again the sum of 100 and
        // 200.
        QCOMPARE(cubit->state().getItem(demo.cableLine)->inputDetails.quantity, qint64(300));
        h->backend().clearRequests();
        await(cubit->onSubmitted());
        QVERIFY(cubit->state().updateReceivementState.isComplete());
        // The retry sends no DELETE for the mat, whose item went in the first attempt. Comparing
        // with the items loaded at the start would try to delete it a second time.
        QCOMPARE(trace(),
            QStringList({ "PUT item", "DELETE item", "PUT receipt", "GET receipt", "GET order" }));
    }

    void anExistingReceiptWithoutItemsGetsTheChosenLines()
    {
        // The receipt exists but has no items, so every chosen line has to be created and there is
        // nothing to compare it with.
        const Receivement made = existingReceipt(ReceivementStatusENUM::confirmed, {});
        auto cubit = loaded(ReceivementModeENUM::confirm, made.receivementUid);
        await(cubit->onItemChanged(demo.matLine, { 200, {}, std::nullopt, std::nullopt }));
        h->backend().clearRequests();
        await(cubit->onSubmitted());
        QVERIFY(cubit->state().updateReceivementState.isComplete());
        QCOMPARE(cubit->state().updateReceivementState.data->items.size(), 1);
        QCOMPARE(bodies("POST", QStringLiteral("/items"))
                     .first()
                     .value(u"purchaseOrderItemUid")
                     .toString(),
            demo.matLine);
    }

    void withoutAWarehouseNothingIsAskedOrSaved()
    {
        // The empty list must be in place before the cubit is loaded, since loading picks the
        // default warehouse from it.
        answer("GET", QStringLiteral("/tenants/{t}/stores/{s}/warehouses/access"), 200, -1,
            QByteArrayLiteral(
                "{\"items\":[],\"paging\":{\"pageNumber\":1,\"pageSize\":0,\"totalCount\":0}}"));
        SerialnumberAnswerer answerer({ "S1" });
        auto cubit = loaded(ReceivementModeENUM::receive);
        QVERIFY(!cubit->state().selectedWarehouse);
        // The quantity is accepted, but the question for its number needs a warehouse and is held
        // back until there is one.
        await(cubit->onItemChanged(demo.phoneLine, { 100, {}, std::nullopt, std::nullopt }));
        QVERIFY(SerialnumberAnswerer::asked().isEmpty());
        QCOMPARE(cubit->submitRefusal(), std::optional(t().fieldIsRequired()));
        h->backend().clearRequests();
        await(cubit->onSubmitted());
        // Submitting is refused before anything is sent: not even a read of the receipt or the
        // order goes out.
        QVERIFY(trace().isEmpty());
        WarehouseAccess access;
        access.warehouseUid = QStringLiteral("demo-warehouse");
        access.storeUid = DemoTenant::store();
        access.role = WarehouseAccessRoleENUM::return_;
        // Choosing a warehouse brings up the question held back earlier. The quantity of 100 needs
        // one number, and with S1 given the submit is no longer refused.
        await(cubit->onWarehouseChanged(access));
        QCOMPARE(SerialnumberAnswerer::asked().size(), 1);
        QCOMPARE(cubit->state().getItem(demo.phoneLine)->inputDetails.serialnumbers,
            QList<QString> { QStringLiteral("S1") });
        QVERIFY(!cubit->submitRefusal());
    }

    void aSecondSubmitWhileOneRunsSendsNothing()
    {
        auto cubit = loaded(ReceivementModeENUM::receive);
        await(cubit->onItemChanged(demo.cableLine, { 100, {}, std::nullopt, std::nullopt }));
        // Holding the answer keeps the first submit running for as long as the test needs, so the
        // overlap does not depend on timing.
        h->backend().setOverride("POST",
            h->demo.path(QStringLiteral("/tenants/{t}/stores/{s}/receivements")),
            { .held = true, .times = 1 });
        auto first = cubit->onSubmitted();
        // Wait until the first POST has arrived, so that the second submit surely meets one in
        // progress.
        QTRY_COMPARE(bodies("POST", QStringLiteral("/stores/demo-store/receivements")).size(), 1);
        // This must return while the first is still held. If it waited for the first to finish,
        // the release below would not be reached.
        await(cubit->onSubmitted());
        h->backend().releaseHeld();
        await(std::move(first));
        QVERIFY(cubit->state().createReceivementState.isComplete());
        QCOMPARE(bodies("POST", QStringLiteral("/stores/demo-store/receivements")).size(), 1);
    }
};

// The class with Q_OBJECT is defined in this source file and not in a header, so its generated moc
// code has to be included after it.
ZADU_TEST(TestGoodsReceiptCubit)
#include "test_goods_receipt_cubit.moc"
