// The internal purchase order dialog's state holder against the demo tenant:
// what it derives from the order, each line operation as the stand-in sees
// it, the status path with receiving, and saving and printing the PDF.

#include "features/purchasing/internal_purchase_orders/internal_purchase_order_open_cubit.h"
#include "internal_purchase_orders_test_support.h"
#include "pdf_file_print_dialog.h"
#include "recording_file_save_dialog.h"
#include "test_registry.h"

#include <QJsonArray>
#include <QTemporaryDir>

using namespace testing;

// QTest carries table values by their metatype, and the serials column of
// sendDetailsGoOutOnlyWhenChanged uses this type. The declaration has to stand at global scope,
// ahead of the first use of the type in a column.
Q_DECLARE_METATYPE(std::optional<QStringList>)

namespace {

using S = InternalPurchaseOrderStatusENUM;

// Fills in just the two fields the stock lookup is tested on. An empty shipFrom makes a line
// without a warehouse of its own, which the lookup then resolves through the sending store.
InternalPurchaseOrderItem stockLine(const QString &product, const QString &shipFrom = {})
{
    InternalPurchaseOrderItem line;
    line.product.productUid = product;
    line.shipFromWarehouseUid = shipFrom;
    return line;
}

} // namespace

// QTest calls init and cleanup around every data row as well as every plain test, so each row
// starts with its own harness. Orders made and requests recorded in one row therefore cannot
// change the counts in the next.
class TestInternalPurchaseOrderOpen : public QObject {
    Q_OBJECT

private:
    // The cubits are built on this harness's repositories, so they must go first. They are locals
    // of the test functions, which end before cleanup resets the harness.
    std::unique_ptr<InternalOrdersHarness> h;

    // Gives a cubit that has not loaded anything yet, for the tests that have to watch the load
    // itself: a load that fails, and a load whose requests are counted.
    std::unique_ptr<InternalPurchaseOrderOpenFormCubit> made()
    {
        return std::make_unique<InternalPurchaseOrderOpenFormCubit>(h->internalRepositories(),
            InternalOrdersHarness::organization(), UserManager::instance().user());
    }
    // Loads the order and hands the cubit over with an empty request log. An override set before
    // this call hits the load, one set after it hits what the test does next, so its place in a
    // test matters. The two stores can be replaced because their names go into the PDF's file
    // name.
    std::unique_ptr<InternalPurchaseOrderOpenFormCubit> opened(const QString &uid,
        Store from = InternalOrdersHarness::trondheimStore(),
        Store to = InternalOrdersHarness::bergenStore())
    {
        auto cubit = made();
        await(cubit->onInit(std::move(from), uid, std::move(to)));
        // Without this the requests of the load, and those the test made to prepare its order,
        // would count among the ones the tested action sends.
        h->backend().clearRequests();
        return cubit;
    }
    QList<standin::Request> receives() const { return h->sent("PUT", QStringLiteral("/receive")); }
    // Asks for the order's own path, so the PUTs to its lines, such as the receives, are not
    // counted as status changes.
    QList<standin::Request> statusChanges(const QString &uid) const
    {
        return h->backend().requests("PUT", h->demo.path(h->orderPath(uid)));
    }

private Q_SLOTS:
    void init() { h = std::make_unique<InternalOrdersHarness>(); }
    void cleanup()
    {
        FileSaveDialog::setInstance(nullptr);
        PrintDialog::setInstance(nullptr);
        h.reset();
    }

    // An action state that the copy does not name falls back to idle, while loaded data stays.
    // Here the copy names deleteItemState alone, so the failed addItemState is gone and its error
    // "x" is not told a second time with the next state; the order is still there.
    void theCopyRuleKeepsDataAndIdlesOutcomes()
    {
        InternalPurchaseOrderOpenFormState s;
        s.order = AsyncData<InternalPurchaseOrder>::complete({});
        s.addItemState = AsyncState<>::failed(QStringLiteral("x"));
        const auto next = s.copyWith({ .deleteItemState = AsyncState<>::inProgress() });
        QVERIFY(next.order.isComplete());
        QVERIFY(next.addItemState.isIdle());
        QVERIFY(next.deleteItemState.isInProgress());
        QCOMPARE(s.actionError().value_or(QString()), QStringLiteral("x"));
        QVERIFY(!next.actionError());
    }

    // Stock is counted in hundredths of a unit and the answer is in whole units: 250 gives 2, with
    // the remaining 50 dropped, and 700 gives 7. The rows after that take away one condition at a
    // time, the warehouse, the product or the stock itself, and each gives 0 rather than an error.
    void theAvailableQuantityIsWholeUnitsOnHand_data()
    {
        QTest::addColumn<bool>("stockRead");
        QTest::addColumn<qint64>("quantityStock");
        QTest::addColumn<QString>("lineWarehouse");
        QTest::addColumn<QString>("product");
        QTest::addColumn<qint64>("available");
        QTest::newRow("remainder dropped") << true << qint64(250) << "w1"
                                           << "p" << qint64(2);
        QTest::newRow("empty warehouse is the store's default") << true << qint64(700) << ""
                                                                << "p" << qint64(7);
        QTest::newRow("another warehouse has none") << true << qint64(700) << "w2"
                                                    << "p" << qint64(0);
        QTest::newRow("another product has none") << true << qint64(700) << "w1"
                                                  << "q" << qint64(0);
        QTest::newRow("no stock read") << false << qint64(700) << "w1"
                                       << "p" << qint64(0);
    }
    void theAvailableQuantityIsWholeUnitsOnHand()
    {
        QFETCH(bool, stockRead);
        QFETCH(qint64, quantityStock);
        QFETCH(QString, lineWarehouse);
        QFETCH(QString, product);
        QFETCH(qint64, available);
        InternalPurchaseOrderOpenFormState s;
        Store from;
        from.defaultWarehouseUid = QStringLiteral("w1");
        // A line with an empty warehouse is looked up under this store's default, "w1". That is
        // why the second row finds the 700 although its line names no warehouse.
        s.fromStore = AsyncData<Store>::complete(from);
        // When no stock was read the field keeps its initial state and holds no data, which the
        // lookup has to bear and answer with 0.
        if (stockRead) {
            ProductSearchStockDetails details;
            details.productUid = QStringLiteral("p");
            WarehouseStockDetails w;
            w.warehouseUid = QStringLiteral("w1");
            w.quantityStock = quantityStock;
            details.warehouseStockDetails << w;
            s.productStockInfo = AsyncData<QList<ProductSearchStockDetails>>::complete({ details });
        }
        QCOMPARE(s.getMaxQuantityToSend(stockLine(product, lineWarehouse)), available);
    }

    void openingReadsTheOrderBothWarehouseListsAndTheSendersStock()
    {
        const InternalPurchaseOrder order = h->orderIn(S::new_, { 2, 3 });
        auto cubit = opened(order.internalPurchaseOrderUid);
        const auto &s = cubit->state();
        QVERIFY(s.order.isComplete());
        QVERIFY(s.toStore.isComplete());
        QCOMPARE(s.fromStoreWarehouses.data->size(), 2);
        QCOMPARE(s.toStoreWarehouses.data->size(), 1);
        // The state shows the lines in reverse: the last of the order's lines comes first. The
        // receiving test relies on the same order.
        QCOMPARE(s.items().first().internalPurchaseOrderItemUid,
            order.items.last().internalPurchaseOrderItemUid);
        // 500 of every product in Trondheim's main warehouse, its default.
        QCOMPARE(s.getMaxQuantityToSend(s.items().first()), qint64(5));

        const InternalPurchaseOrder empty = h->orderIn(S::new_, {});
        auto none = made();
        // This load is started from made() because opened() would clear the log that the last
        // check reads. The stock request of the first cubit is already out of the log, so any
        // found there would come from this load. An order without lines has no products to ask
        // about, and its stock stays idle.
        await(none->onInit(InternalOrdersHarness::trondheimStore(), empty.internalPurchaseOrderUid,
            InternalOrdersHarness::bergenStore()));
        QVERIFY(none->state().productStockInfo.isIdle());
        QVERIFY(h->sent("POST", QStringLiteral("/products/stock")).isEmpty());
    }

    void aFailedLoadCanBeRetried()
    {
        const InternalPurchaseOrder order = h->orderIn(S::new_, { 1 });
        // The 1 limits the failure to a single answer, so the retry gets the real order.
        // onRetryInit takes no arguments: the cubit has to keep the stores and the order's uid
        // from the onInit that failed.
        h->backend().setOverride("GET", h->demo.path(h->orderPath(order.internalPurchaseOrderUid)),
            answerWith(500, {}, 1));
        auto cubit = made();
        await(cubit->onInit(InternalOrdersHarness::trondheimStore(), order.internalPurchaseOrderUid,
            InternalOrdersHarness::bergenStore()));
        QVERIFY(cubit->state().order.isError());
        await(cubit->onRetryInit());
        QVERIFY(cubit->state().order.isComplete());
    }

    void aFailedStockReadOpensTheOrderWithoutStock()
    {
        const InternalPurchaseOrder order = h->orderIn(S::new_, { 1 });
        // Set before opened(), since the stock is read during the load. The failure ends as a
        // completed read with an empty list, so the order still opens and each line has 0 to send
        // instead of the 5 it would have with the demo stock.
        h->backend().setOverride("POST",
            h->demo.path(QStringLiteral("/tenants/demo-tenant/products/stock")), answerWith(500));
        auto cubit = opened(order.internalPurchaseOrderUid);
        QVERIFY(cubit->state().order.isComplete());
        QCOMPARE(cubit->state().productStockInfo.data->size(), 0);
        QCOMPARE(cubit->state().getMaxQuantityToSend(cubit->state().items().first()), qint64(0));
    }

    void addingALineSendsWholeUnitsTimesAHundred()
    {
        const InternalPurchaseOrder order = h->orderIn(S::new_, {});
        auto cubit = opened(order.internalPurchaseOrderUid);
        StoreProduct product;
        product.productUid = QStringLiteral("demo-product-swix-v40");
        // The caller gives whole units and the cubit turns them into hundredths, so 3 goes out as
        // 300. The new line shows in the state afterwards without the test asking for a reload.
        await(cubit->onAddItem({ .storeProduct = { product }, .quantity = 3 }));
        QVERIFY(cubit->state().addItemState.isComplete());
        const auto adds = h->sent("POST", QStringLiteral("/items"));
        QCOMPARE(adds.size(), 1);
        const QJsonObject body = InternalOrdersHarness::bodyOf(adds.first());
        QCOMPARE(body.value(u"quantityOrdered").toInteger(), 300);
        QCOMPARE(body.value(u"costPrice").toInteger(), 0);
        QCOMPARE(cubit->state().items().size(), 1);
    }

    // Before the mend the change was reported as failed with the old order
    // shown, and a retry added the line a second time.
    void aSavedChangeThatCannotBeReadBackIsToldAsSaved()
    {
        const InternalPurchaseOrder order = h->orderIn(S::new_, {});
        auto cubit = opened(order.internalPurchaseOrderUid);
        // Set after opened(), so the load passes and the one failing answer hits the read that
        // follows the add. The POST itself succeeds, which is the case in question: the line is
        // saved but the order cannot be fetched at first.
        h->backend().setOverride("GET", h->demo.path(h->orderPath(order.internalPurchaseOrderUid)),
            answerWith(500, {}, 1));
        // Each state is kept because the last one may not tell: an action state goes back to idle
        // in the next copy that does not name it. A completed add, or a wrong error, could have
        // come and gone by the time onAddItem returns.
        QList<InternalPurchaseOrderOpenFormState> seen;
        connect(cubit.get(), &CubitBase::stateChanged, this,
            [&seen, c = cubit.get()] { seen << c->state(); });
        StoreProduct product;
        product.productUid = QStringLiteral("demo-product-swix-v40");
        await(cubit->onAddItem({ .storeProduct = { product }, .quantity = 1 }));
        QVERIFY(std::none_of(
            seen.cbegin(), seen.cend(), [](const auto &s) { return s.addItemState.isError(); }));
        QVERIFY(std::any_of(
            seen.cbegin(), seen.cend(), [](const auto &s) { return s.addItemState.isComplete(); }));
        // Read once more: the line shows.
        QCOMPARE(cubit->state().items().size(), 1);
        QCOMPARE(h->sent("POST", QStringLiteral("/items")).size(), 1);
    }

    void aSecondDeleteWhileOneRunsIsDropped()
    {
        const InternalPurchaseOrder order = h->orderIn(S::new_, { 1, 2 });
        auto cubit = opened(order.internalPurchaseOrderUid);
        const QString line = order.items.first().internalPurchaseOrderItemUid;
        // A held answer keeps the first delete running for as long as the test needs. With an
        // ordinary answer it could be finished before the second call starts, and the two would
        // never overlap.
        standin::Override held;
        held.held = true;
        const QString path = h->demo.path(
            h->orderPath(order.internalPurchaseOrderUid, QStringLiteral("/items/") + line));
        h->backend().setOverride("DELETE", path, held);
        auto first = cubit->onDeleteItem(line);
        // The call alone does not mean the request has arrived. Waiting for it here makes sure the
        // first delete is under way before the second is tried.
        QTRY_COMPARE(h->backend().requests("DELETE", path).size(), 1);
        // This returns while the first delete is still held, because the second call sends
        // nothing. Only then is the held answer let go, and the request count is still 1 at the
        // end.
        await(cubit->onDeleteItem(line));
        h->backend().releaseHeld();
        await(std::move(first));
        QCOMPARE(h->backend().requests("DELETE", path).size(), 1);
        QVERIFY(cubit->state().deleteItemState.isComplete());
        QCOMPARE(cubit->state().items().size(), 1);
    }

    // An empty optional means the caller did not give that detail, which differs from giving 0 or
    // the warehouse already in use. The last three columns are what the request should carry and
    // are not read when sent is false.
    void sendDetailsGoOutOnlyWhenChanged_data()
    {
        QTest::addColumn<std::optional<qint64>>("quantity");
        QTest::addColumn<std::optional<QStringList>>("serials");
        QTest::addColumn<std::optional<QString>>("warehouse");
        QTest::addColumn<bool>("sent");
        QTest::addColumn<qint64>("quantitySent");
        QTest::addColumn<QString>("shipFrom");
        QTest::addColumn<QStringList>("serialsSent");
        using Q = std::optional<qint64>;
        using L = std::optional<QStringList>;
        using W = std::optional<QString>;
        const QString main = InternalOrdersHarness::trondheimWarehouse();
        const QString display = QStringLiteral("demo-warehouse-trondheim-display");
        QTest::newRow("the same quantity sends nothing")
            << Q(0) << L() << W() << false << qint64(0) << QString() << QStringList();
        QTest::newRow("the default warehouse again sends nothing")
            << Q() << L() << W(main) << false << qint64(0) << QString() << QStringList();
        QTest::newRow("a new quantity from the default warehouse")
            << Q(300) << L() << W() << true << qint64(300) << main << QStringList();
        // The 300 given with the new warehouse is not passed on: the request names the display
        // warehouse with a quantity of 0.
        QTest::newRow("another warehouse starts at 0, whatever came with it")
            << Q(300) << L() << W(display) << true << qint64(0) << display << QStringList();
        // Two serial numbers stand for two units, so the quantity that goes with them is 200.
        QTest::newRow("serial numbers count a hundred each")
            << Q(200) << L(QStringList { "SN-9001", "SN-9002" }) << W() << true << qint64(200)
            << main << QStringList { "SN-9001", "SN-9002" };
    }
    void sendDetailsGoOutOnlyWhenChanged()
    {
        QFETCH(std::optional<qint64>, quantity);
        QFETCH(std::optional<QStringList>, serials);
        QFETCH(std::optional<QString>, warehouse);
        QFETCH(bool, sent);
        QFETCH(qint64, quantitySent);
        QFETCH(QString, shipFrom);
        QFETCH(QStringList, serialsSent);
        const InternalPurchaseOrder order = h->orderIn(S::preparingForShipment, { 4 });
        auto cubit = opened(order.internalPurchaseOrderUid);
        // Counted from after the load. A call that changes nothing must be silent altogether: no
        // request and no new state either, not even one that says the update is running.
        int emitted = 0;
        connect(cubit.get(), &CubitBase::stateChanged, this, [&emitted] { ++emitted; });
        // Built only when the row has serial numbers, so a detail that was not given stays absent
        // and does not turn into an empty list, which would be a change of its own.
        std::optional<QList<QString>> serialList;
        if (serials)
            serialList = QList<QString>(serials->cbegin(), serials->cend());
        await(cubit->onUpdateItemSendQuantity(order.items.first().internalPurchaseOrderItemUid,
            { .quantitySent = quantity, .serialnumbers = serialList, .warehouseUid = warehouse }));
        const auto sends = h->sent("PUT", QStringLiteral("/send"));
        QCOMPARE(sends.size(), sent ? 1 : 0);
        // The rows that send nothing end here, as there is no first request to read the body from.
        if (!sent) {
            QCOMPARE(emitted, 0);
            return;
        }
        const QJsonObject body = InternalOrdersHarness::bodyOf(sends.first());
        QCOMPARE(body.value(u"quantitySent").toInteger(), quantitySent);
        QCOMPARE(body.value(u"shipFromWarehouseUid").toString(), shipFrom);
        QStringList serialsOut;
        for (const auto &v : body.value(u"serialnumbers").toArray())
            serialsOut << v.toString();
        QCOMPARE(serialsOut, serialsSent);
        QVERIFY(cubit->state().updateItemState.isComplete());
    }

    void inTransitWithoutATrackingNumberSendsAnEmptyOne()
    {
        const InternalPurchaseOrder order = h->orderIn(S::preparingForShipment, { 1 }, { 100 });
        // The line is sent through the repository, past the cubit, so that the order is prepared
        // before the dialog's state opens. That request is cleared from the log by opened().
        InternalPurchaseOrderItemSend send;
        send.quantitySent = 100;
        send.serialnumbers = QList<QString> {};
        send.shipFromWarehouseUid = InternalOrdersHarness::trondheimWarehouse();
        await(h->internalPurchases.sendInternalPurchaseOrderItem(send,
            order.items.first().internalPurchaseOrderItemUid, order.internalPurchaseOrderUid,
            InternalOrdersHarness::organization(), DemoTenant::tenant()));
        auto cubit = opened(order.internalPurchaseOrderUid);
        await(cubit->onSetStatusToInTransit(QString()));
        const auto changes = statusChanges(order.internalPurchaseOrderUid);
        QCOMPARE(changes.size(), 1);
        const QJsonObject body = InternalOrdersHarness::bodyOf(changes.first());
        QCOMPARE(body.value(u"status").toString(), QStringLiteral("IN_TRANSIT"));
        // Needed beside the comparison below it: a missing key also reads as an empty string, so
        // the comparison alone could not tell an empty tracking number from none.
        QVERIFY(body.contains(u"trackingNumber"));
        QCOMPARE(body.value(u"trackingNumber").toString(), QString());
        QCOMPARE(cubit->state().updateStatusState.data.value_or(S::unknown), S::inTransit);
    }

    void aStatusTheBackendDoesNotAllowIsAnError()
    {
        const InternalPurchaseOrder order = h->orderIn(S::new_, { 1 });
        auto cubit = opened(order.internalPurchaseOrderUid);
        // A new order cannot go straight to arrived. The refusal ends up in updateStatusState
        // alone, and the order keeps the status the backend still has, not the one that was asked
        // for.
        await(cubit->onSetStatusToArrived());
        QVERIFY(cubit->state().updateStatusState.isError());
        QCOMPARE(cubit->state().status(), S::new_);
    }

    void receivingTakesTheLinesNewestFirstThenSetsComplete()
    {
        // The last list holds what was sent of each line: 200, 0 and 100. Receiving goes through
        // the lines as the state shows them, so the requests carry 100, 0 and 200. The line of
        // which nothing was sent is received as well, with 0.
        const InternalPurchaseOrder order = h->orderIn(S::arrived, { 2, 1, 1 }, { 200, 0, 100 });
        auto cubit = opened(order.internalPurchaseOrderUid);
        await(cubit->onSetStatusToReceived(InternalOrdersHarness::bergenWarehouse()));
        QList<qint64> quantities;
        for (const auto &r : receives()) {
            const QJsonObject body = InternalOrdersHarness::bodyOf(r);
            quantities << body.value(u"quantityReceived").toInteger();
            QCOMPARE(body.value(u"receiveToWarehouseUid").toString(),
                InternalOrdersHarness::bergenWarehouse());
        }
        QCOMPARE(quantities, (QList<qint64> { 100, 0, 200 }));
        QCOMPARE(statusChanges(order.internalPurchaseOrderUid).size(), 1);
        QCOMPARE(cubit->state().status(), S::complete);
        QCOMPARE(cubit->state().updateStatusState.data.value_or(S::unknown), S::complete);
        QCOMPARE(h->ipo->stockOf(InternalOrdersHarness::bergenWarehouse(),
                     QStringLiteral("demo-product-bergans-letto-jakke")),
            qint64(200));
    }

    // Before the mend a retry received every line again, and the stock of
    // the lines received the first time went in twice.
    void aRetryAfterAFailedReceiveReceivesOnlyTheRest()
    {
        const InternalPurchaseOrder order = h->orderIn(S::arrived, { 1, 1, 1 }, { 100, 100, 100 });
        auto cubit = opened(order.internalPurchaseOrderUid);
        // With after at 1 the first receive passes and the second gets the 500, once. The path has
        // {line} in place of a uid, so the receives of all lines are counted together and it does
        // not matter which line is second.
        standin::Override second = answerWith(500, {}, 1);
        second.after = 1;
        h->backend().setOverride("PUT",
            h->demo.path(h->orderPath(
                order.internalPurchaseOrderUid, QStringLiteral("/items/{line}/receive"))),
            second);
        await(cubit->onSetStatusToReceived(InternalOrdersHarness::bergenWarehouse()));
        QVERIFY(cubit->state().updateStatusState.isError());
        // One receive was accepted and one refused. The third line is not tried after that, and
        // the status is left alone, so the order stays at arrived and can be received again.
        QCOMPARE(receives().size(), 2);
        QCOMPARE(statusChanges(order.internalPurchaseOrderUid).size(), 0);
        QCOMPARE(cubit->state().status(), S::arrived);

        await(cubit->onSetStatusToReceived(InternalOrdersHarness::bergenWarehouse()));
        QCOMPARE(cubit->state().status(), S::complete);
        QCOMPARE(receives().size(), 4);
        for (const auto &line : order.items)
            QCOMPARE(h->ipo->receivesAccepted.value(line.internalPurchaseOrderItemUid), 1);
    }

    // The order's data stays in the state after the delete, so what is shown does not turn empty
    // or into an error; the outcome is told by deleteOrderState alone.
    void deletingTheOrderCompletes()
    {
        const InternalPurchaseOrder order = h->orderIn(S::new_, { 1 });
        auto cubit = opened(order.internalPurchaseOrderUid);
        await(cubit->onDelete());
        QVERIFY(cubit->state().deleteOrderState.isComplete());
        QVERIFY(cubit->state().order.isComplete());
    }

    // Closing the save dialog is no error: the state ends idle. A file that cannot be written ends
    // as an error, and neither of the two may be announced as complete on the way.
    void thePdfIsAnnouncedOnlyOnceWritten_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("status");
        using A = RecordingFileSaveDialog::Answer;
        QTest::newRow("cancelled") << int(A::cancel) << int(AsyncStatus::idle);
        QTest::newRow("written") << int(A::write) << int(AsyncStatus::complete);
        QTest::newRow("not writable") << int(A::fail) << int(AsyncStatus::error);
    }
    void thePdfIsAnnouncedOnlyOnceWritten()
    {
        QFETCH(int, answer);
        QFETCH(int, status);
        QTemporaryDir folder;
        const auto record = RecordingFileSaveDialog::install(
            RecordingFileSaveDialog::Answer(answer), folder.path());
        const InternalPurchaseOrder order = h->orderIn(S::new_, { 1 });
        auto cubit = opened(order.internalPurchaseOrderUid);
        // The history is needed because a complete state that came too early, before the answer of
        // the dialog, would not show in the last one. The count below is 1 for the written file
        // and 0 for the other two rows.
        QList<AsyncState<QString>> seen;
        connect(cubit.get(), &CubitBase::stateChanged, this,
            [&seen, c = cubit.get()] { seen << c->state().downloadOrderAsPdfState; });
        await(cubit->onDownloadOrderAsPdf());
        QCOMPARE(record->requests.size(), 1);
        QCOMPARE(int(seen.last().status), status);
        QCOMPARE(
            std::count_if(seen.cbegin(), seen.cend(), [](const auto &s) { return s.isComplete(); }),
            status == int(AsyncStatus::complete) ? 1 : 0);
        // Only the complete state carries the file's name, so the data is read in that case alone.
        if (status == int(AsyncStatus::complete))
            QCOMPARE(*seen.last().data,
                QStringLiteral("Order %1 from Demo Store Trondheim to Demo Store Bergen.pdf")
                    .arg(order.internalPurchaseOrderNumber));
    }

    void theProposedFileNameCannotLeaveTheFolder()
    {
        // Cancelling is enough here: the proposed name is recorded when the dialog is asked, and
        // nothing has to be written.
        const auto record
            = RecordingFileSaveDialog::install(RecordingFileSaveDialog::Answer::cancel);
        const InternalPurchaseOrder order = h->orderIn(S::new_, { 1 });
        // The store names go into the proposed name as they are given to onInit. These two bring a
        // slash and double dots, at the start and at the end, and none of them may survive. The
        // order number in front has to stay readable all the same.
        auto cubit = opened(order.internalPurchaseOrderUid,
            InternalOrdersHarness::store(InternalOrdersHarness::trondheim(),
                QStringLiteral("../../etc"), InternalOrdersHarness::trondheimWarehouse()),
            InternalOrdersHarness::store(InternalOrdersHarness::bergen(),
                QStringLiteral("Nord/Lager.."), InternalOrdersHarness::bergenWarehouse()));
        await(cubit->onDownloadOrderAsPdf());
        QCOMPARE(record->requests.size(), 1);
        const QString name = record->requests.first().baseName;
        QVERIFY2(
            !name.contains(u'/') && !name.contains(u'\\') && !name.contains(QStringLiteral("..")),
            qPrintable(name));
        QVERIFY(name.startsWith(QStringLiteral("Order ") + order.internalPurchaseOrderNumber));
        QCOMPARE(record->requests.first().extension, QStringLiteral("pdf"));
    }

    void printing_data()
    {
        QTest::addColumn<bool>("chosen");
        QTest::addColumn<int>("status");
        QTest::newRow("the dialog closed without a print") << false << int(AsyncStatus::idle);
        QTest::newRow("printed") << true << int(AsyncStatus::complete);
    }
    void printing()
    {
        QFETCH(bool, chosen);
        QFETCH(int, status);
        QTemporaryDir folder;
        // An empty path makes the dialog close without printing. The bare pointer stays good for
        // asked() because the instance that owns the dialog is replaced only in cleanup.
        auto *dialog = new PdfFilePrintDialog(
            chosen ? folder.filePath(QStringLiteral("out.pdf")) : QString());
        PrintDialog::setInstance(std::unique_ptr<PrintDialog>(dialog));
        const InternalPurchaseOrder order = h->orderIn(S::new_, { 1 });
        auto cubit = opened(order.internalPurchaseOrderUid);
        QList<AsyncState<>> seen;
        connect(cubit.get(), &CubitBase::stateChanged, this,
            [&seen, c = cubit.get()] { seen << c->state().printOrderAsPdfState; });
        await(cubit->onPrintOrderAsPdf());
        QCOMPARE(dialog->asked(), 1);
        // Even the dialog closed without a print has to emit a state, which brings the action back
        // to idle; none of the states on the way may be an error.
        QCOMPARE(int(seen.last().status), status);
        QVERIFY(
            std::none_of(seen.cbegin(), seen.cend(), [](const auto &s) { return s.isError(); }));
    }
};

// The class with Q_OBJECT is declared in this source file and not in a header, so the moc output
// has to be included at the end, after the class is complete.
ZADU_TEST(TestInternalPurchaseOrderOpen)
#include "test_internal_purchase_order_open.moc"
