// The purchase order dialog's state holder against the demo tenant: the
// displayed order of lines, the currency and delete rules, the freight the
// supplier's percentage asks for, and each operation as the stand-in sees
// it (one request per delete, a refused move put back, dates on all lines,
// order-level changes that leave the invoice address alone).

#include "features/purchasing/purchase_order_open/purchase_order_open_cubit.h"
#include "features/purchasing/purchasing_links.h"
#include "purchasing_test_support.h"
#include "test_registry.h"

#include <QJsonArray>

using namespace testing;

namespace {

// Builds a line with just the fields these tests read. Quantities are in hundredths, so 100 means
// one unit. Passing a parent uid makes it a child of that package. createdDay is a day in January
// 2026, so it has to stay within 1 to 31 to give a valid date.
PurchaseOrderItem line(const QString &uid, const QString &name, qint64 quantity, qint64 sortOrder,
    std::optional<QString> parent = std::nullopt, int createdDay = 1)
{
    PurchaseOrderItem item;
    item.purchaseOrderItemUid = uid;
    item.productName = name;
    item.productSku = name.toUpper();
    item.quantityOrdered = quantity;
    item.sortOrder = sortOrder;
    // A fixed date in UTC keeps the date ordering independent of the clock and time zone of the
    // machine.
    item.createdAt = QDateTime(QDate(2026, 1, createdDay), QTime(8, 0), Qt::UTC);
    if (parent)
        item.purchaseOrderItemLinks
            << PurchaseOrderItemLink { *parent, PurchaseOrderLinkTypeResponseENUM::package };
    return item;
}

// Reduces lines to their uids in order, so that a failed comparison prints a short readable list
// and lines need no equality operator.
QStringList uidsOf(const QList<PurchaseOrderItem> &items)
{
    QStringList out;
    for (const auto &i : items)
        out << i.purchaseOrderItemUid;
    return out;
}

using Sorting = PurchaseOrderItemSortingSetting;

} // namespace

// Qt Test stores data columns by meta-type, so addColumn and QFETCH need both types declared. The
// macro specialises a Qt template and therefore has to stand outside the anonymous namespace.
Q_DECLARE_METATYPE(QList<PurchaseOrderItem>)
Q_DECLARE_METATYPE(PurchaseOrderItemSortingSetting)

class TestPurchaseOrderOpen : public QObject {
    Q_OBJECT

private:
    // Rebuilt before every test and every data row. The cubits are locals of the test functions,
    // so they are gone before cleanup() resets it.
    std::unique_ptr<PurchasingHarness> h;
    // The role the signedInUser hook reports. It is read at each call, so a test may change it
    // after init() has installed the hook.
    TenantRoleENUM m_role = TenantRoleENUM::admin;

    // Returns a cubit whose onInit has finished. The requests of the opening are recorded by the
    // harness too, so a test that counts requests either filters by path or clears the record
    // first.
    std::unique_ptr<PurchaseOrderOpenCubit> opened(const QString &orderUid)
    {
        auto cubit = std::make_unique<PurchaseOrderOpenCubit>(h->repositories());
        await(cubit->onInit(orderUid, DemoTenant::store()));
        return cubit;
    }
    // Needs a loaded order, since it dereferences the data unchecked. The list is returned by
    // value, so a caller can keep it as a snapshot while the cubit moves on to new states.
    static QList<PurchaseOrderItem> orderLines(const PurchaseOrderOpenCubit &c)
    {
        return c.state().purchaseOrder.data->items;
    }

private Q_SLOTS:
    // Qt Test runs this before each test function and again before each data row, so no request,
    // override or role carries over from one to the next.
    void init()
    {
        h = std::make_unique<PurchasingHarness>();
        m_role = TenantRoleENUM::admin;
        // The hook captures this and outlives a single test, which is why cleanup() has to empty
        // it again.
        screenLinks<PurchasingLinks>().signedInUser = [this]() -> std::optional<TenantUser> {
            TenantUser user;
            user.tenantRole = m_role;
            return user;
        };
    }
    void cleanup()
    {
        screenLinks<PurchasingLinks>().signedInUser = {};
        h.reset();
    }

    void theLinesShowInDisplayOrder_data()
    {
        QTest::addColumn<QList<PurchaseOrderItem>>("lines");
        QTest::addColumn<PurchaseOrderItemSortingSetting>("setting");
        QTest::addColumn<QStringList>("shown");
        // Listed out of order on purpose: c300 stands before c200, and x has sort order 150,
        // between the package at 100 and its children at 200 and 300.
        const QList<PurchaseOrderItem> package { line("pkg", "bundle", 100, 100),
            line("c300", "zeta", 100, 300, QStringLiteral("pkg")), line("x", "apple", 500, 150),
            line("c200", "alpha", 100, 200, QStringLiteral("pkg")) };
        // The children follow their package directly, by their own sort order. A flat sort would
        // give pkg, x, c200, c300, because 150 comes before 200.
        QTest::newRow("package children by sort order, manual")
            << package << Sorting::manual << QStringList { "pkg", "c200", "c300", "x" };
        // "apple" sorts before "bundle", so x leads. The child named "alpha" would come first in a
        // flat sort by name, but it stays behind its package.
        QTest::newRow("package children by sort order, by name")
            << package << Sorting::productName << QStringList { "x", "pkg", "c200", "c300" };
        // x has 500 against 100 for the package, so it comes first, and the children still travel
        // with the package.
        QTest::newRow("package children by sort order, by quantity")
            << package << Sorting::quantityOrdered << QStringList { "x", "pkg", "c200", "c300" };
        // The link names a uid that is not in the list. The line must not disappear with its
        // package: it is placed as an ordinary line, here by 200 after 100.
        QTest::newRow("a child whose package was deleted") << QList {
            line("a", "a", 100, 100), line("orphan", "o", 100, 200, QStringLiteral("gone"))
        } << Sorting::manual << QStringList { "a", "orphan" };
        // "apple" and "Apple" count as equal and keep their input order. A case-sensitive
        // comparison would give a2, b, a1, since capitals sort before small letters.
        QTest::newRow("names lower-cased, ties kept")
            << QList { line("b", "Banana", 100, 100), line("a1", "apple", 100, 200),
                   line("a2", "Apple", 100, 300) }
            << Sorting::productName << QStringList { "a1", "a2", "b" };
        // q1 and q3 tie at 200 and keep their input order behind q2, so the sort has to be stable.
        QTest::newRow("largest quantity first, ties kept") << QList {
            line("q1", "a", 200, 100), line("q2", "b", 500, 200), line("q3", "c", 200, 300)
        } << Sorting::quantityOrdered << QStringList { "q2", "q1", "q3" };
        // Both input order and sort order put "new" first, so it is the creation date, 2 January
        // before 9 January, that turns them round.
        QTest::newRow("oldest first") << QList { line("new", "a", 100, 100, std::nullopt, 9),
            line("old", "b", 100, 200, std::nullopt, 2) }
                                      << Sorting::dateAdded << QStringList { "old", "new" };
        QTest::newRow("no lines") << QList<PurchaseOrderItem> {} << Sorting::manual
                                  << QStringList {};
    }
    void theLinesShowInDisplayOrder()
    {
        QFETCH(QList<PurchaseOrderItem>, lines);
        QFETCH(PurchaseOrderItemSortingSetting, setting);
        QFETCH(QStringList, shown);
        QCOMPARE(uidsOf(displayedPurchaseOrderItems(lines, setting)), shown);
    }

    void theCurrencyFallsBackToTheDevice()
    {
        PurchaseOrderOpenState state;
        // No order is loaded at this point, so the getter has to cope with absent data.
        QCOMPARE(state.currencyCode(), QStringLiteral("NOK"));
        PurchaseOrder order;
        // The order is now loaded but carries no currency of its own, which must give the same
        // fallback and count as the default.
        state.purchaseOrder = AsyncData<PurchaseOrder>::complete(order);
        QCOMPARE(state.currencyCode(), QStringLiteral("NOK"));
        QVERIFY(state.isCurrencyDefault());
        // The second value is the exchange rate as a scaled integer, read back unchanged by
        // currencyExchangeRate() below.
        order.currency = { QStringLiteral("EUR"), 1150 };
        state.purchaseOrder = AsyncData<PurchaseOrder>::complete(order);
        QCOMPARE(state.currencyCode(), QStringLiteral("EUR"));
        QVERIFY(!state.isCurrencyDefault());
        QCOMPARE(state.currencyExchangeRate(), 1150);
    }

    // Two separate rules are checked: a receipt blocks its own line while the order is still open,
    // and a closed order blocks even a line without receipts.
    void aLineWithReceiptsOrOfAClosedOrderCannotBeDeleted()
    {
        PurchaseOrderOpenState state;
        PurchaseOrder order;
        order.status = PurchaseOrderStatusENUM::partiallyReceived;
        PurchaseOrderItem plain = line("a", "a", 100, 100);
        PurchaseOrderItem received = line("b", "b", 100, 200);
        // An empty receipt entry is enough. The rule looks at whether the line has entries, not at
        // how much was received.
        received.receivementItems << PurchaseReceivementItem {};
        state.purchaseOrder = AsyncData<PurchaseOrder>::complete(order);
        QVERIFY(state.canDeleteItem(plain));
        QVERIFY(!state.canDeleteItem(received));
        order.status = PurchaseOrderStatusENUM::closed;
        state.purchaseOrder = AsyncData<PurchaseOrder>::complete(order);
        QVERIFY(!state.canDeleteItem(plain));
    }

    void theFreightSuggestionFollowsTheSupplierPercentage()
    {
        PurchaseOrderOpenState state;
        PurchaseOrder order;
        order.status = PurchaseOrderStatusENUM::new_;
        PurchaseOrderItem item = line("a", "a", 100, 100);
        item.totalLinePrice = 100000; // 1 000,00 with no freight
        order.items << item;
        Supplier supplier;
        // The percentage is in hundredths of a percent, so 250 is 2.5 %. On 100000 that gives
        // 100000 * 250 / 10000 = 2500.
        supplier.freightPercentage = 250;
        state.purchaseOrder = AsyncData<PurchaseOrder>::complete(order);
        state.supplier = AsyncData<Supplier>::complete(supplier);
        QCOMPARE(state.freightCostCalculatedFromSupplierFreightPercentage(), 2500);
        QVERIFY(state.canRecalculateFreightFromSupplierFreightPercentage());
        order.freight = 2500;
        // The line total now includes the freight. The base is 102500 - 2500 = 100000, which again
        // gives 2500, equal to the freight already set, so there is nothing to recalculate. Taking
        // the percentage of 102500 would give about 2562 and offer a change for ever.
        order.items.first().totalLinePrice = 102500;
        state.purchaseOrder = AsyncData<PurchaseOrder>::complete(order);
        QVERIFY(!state.canRecalculateFreightFromSupplierFreightPercentage());
        // With no percentage there is no suggestion, even though the order's freight of 2500
        // differs from zero.
        supplier.freightPercentage = 0;
        state.supplier = AsyncData<Supplier>::complete(supplier);
        QVERIFY(!state.canRecalculateFreightFromSupplierFreightPercentage());
    }

    // An operation's outcome lives for one state: a copy that does not name it resets it to idle,
    // so an old error is not reported again. Lasting values such as the last delivery date are
    // carried over.
    void aCopyReturnsEveryOutcomeToIdle()
    {
        PurchaseOrderOpenState state;
        state = state.copyWith({ .deleteItemState = AsyncState<>::failed(QStringLiteral("x")),
            .lastSetExpectedDeliveryDate = QDate(2027, 1, 5) });
        QVERIFY(state.deleteItemState.isError());
        // Changes an unrelated field, which is enough to drop the failed delete.
        state = state.copyWith({ .showDetailedAmounts = true });
        QVERIFY(state.deleteItemState.isIdle());
        QCOMPARE(state.lastSetExpectedDeliveryDate, std::optional(QDate(2027, 1, 5)));
        QVERIFY(state.showDetailedAmounts);
    }

    void openingLoadsTheOrderSupplierWarehouseAndConfirmedReceipts()
    {
        auto cubit = opened(QStringLiteral("demo-po-partial"));
        const auto &s = cubit->state();
        QVERIFY(s.purchaseOrder.isComplete());
        QCOMPARE(s.supplier.data->name, QStringLiteral("Nordic Wholesale"));
        QCOMPARE(s.warehouseUidToReceiveAt.value,
            std::optional<QString>(QStringLiteral("demo-warehouse")));
        // The demo order has one confirmed receipt, and the two entries checked next are the
        // receipt lines gathered for the order.
        QCOMPARE(s.confirmedReceivements.size(), 1);
        QCOMPARE(s.receivementItems.size(), 2);
    }

    void aFailingReceiptListLeavesTheDialogWorking()
    {
        // Has to be set before opened(), because onInit is what asks for the receipts.
        h->demo.refuse("GET", QStringLiteral("/tenants/{t}/stores/{s}/receivements"), 500,
            QStringLiteral("ErrInternal"), QStringLiteral("Varemottak utilgjengelig"));
        auto cubit = opened(QStringLiteral("demo-po-partial"));
        QVERIFY(cubit->state().purchaseOrder.isComplete());
        QVERIFY(cubit->state().confirmedReceivements.isEmpty());
    }

    void addingAPackageSendsNoPriceAndNeverPrompts()
    {
        auto cubit = opened(QStringLiteral("demo-po-1"));
        QList<SupplierProductPurchasePriceUpdatePrompt> prompts;
        // A completed prompt is idle again in the following state, so reading the state after the
        // await would miss it. The listener sees each state as it passes.
        cubit->listen(
            this, [&prompts](const PurchaseOrderOpenState &, const PurchaseOrderOpenState &now) {
                if (now.promptUpdateSupplierProductPurchasePriceState.isComplete())
                    prompts << *now.promptUpdateSupplierProductPurchasePriceState.data;
            });
        StoreProduct package;
        package.productUid = QStringLiteral("demo-order-product-kaffe");
        package.productType = ProductTypeENUM::packageFixed;
        // A unit price is given on purpose, to show that it is left out for a package. The
        // quantity is in whole units here and goes out in hundredths: 2.5 becomes 250.
        await(cubit->onNewAddItem({ .storeProduct = package, .quantity = 2.5, .unitPrice = 1000 }));
        const auto adds = h->sent("POST", QStringLiteral("/purchase-order-items"));
        QCOMPARE(adds.size(), 1);
        const QJsonObject body = PurchasingHarness::bodyOf(adds.first());
        // A missing key and an explicit null are both accepted as no price.
        QVERIFY(!body.contains("unitPrice") || body.value("unitPrice").isNull());
        QCOMPARE(body.value("quantityOrdered").toInt(), 250);
        QVERIFY(cubit->state().purchaseOrder.isComplete());
        QVERIFY(prompts.isEmpty());
        // The record has not been cleared since the opening, so neither opening the order nor
        // adding the package may read this list.
        QVERIFY(h->sent("GET", QStringLiteral("/suppliers")).isEmpty());
    }

    // A line added while the backend is gone is not shown as added; one
    // whose answer is lost after the backend added it shows as added, at
    // once or, when the order could not be read then, by the same line
    // added again (which used to add it a second time), so that it is not
    // added a second time.
    void aLineAddedThroughAnOutageIsOnTheOrderOnce_data()
    {
        QTest::addColumn<bool>("answerLost");
        // Has a meaning only together with answerLost; the test does not look at it in the other
        // case.
        QTest::addColumn<bool>("lookFails");
        QTest::newRow("the backend gone") << false << false;
        QTest::newRow("the answer lost") << true << false;
        QTest::newRow("the answer lost, the order not read after it") << true << true;
    }
    void aLineAddedThroughAnOutageIsOnTheOrderOnce()
    {
        QFETCH(bool, answerLost);
        QFETCH(bool, lookFails);
        auto cubit = opened(QStringLiteral("demo-po-1"));
        StoreProduct package;
        package.productUid = QStringLiteral("demo-order-product-kaffe");
        package.productType = ProductTypeENUM::packageFixed;
        // Counts by product, since the uid of a new line is not known beforehand. Comparing with
        // the count before the add also allows for lines of this product already on the order.
        const auto linesOfTheProduct = [](const PurchaseOrder &order) {
            return std::count_if(
                order.items.cbegin(), order.items.cend(), [](const PurchaseOrderItem &line) {
                    return line.productUid == u"demo-order-product-kaffe";
                });
        };
        const auto before = linesOfTheProduct(*cubit->state().purchaseOrder.data);
        if (answerLost) {
            // The line is stored but the caller sees a broken connection. It happens once, so a
            // second POST would get through and add a duplicate.
            h->demo.backend().setOverride("POST",
                h->demo.path(QStringLiteral(
                    "/tenants/{t}/stores/{s}/purchase-orders/{o}/purchase-order-items")),
                { .dropConnection = true, .times = 1 });
            // Also fails the one read of the order that follows the lost answer, so the cubit
            // cannot tell yet whether the line was added and has to report an error.
            if (lookFails)
                h->demo.backend().setOverride("GET",
                    h->demo.path(QStringLiteral("/tenants/{t}/stores/{s}/purchase-orders/{o}")),
                    { .status = 503, .times = 1 });
        } else {
            h->demo.backend().goAway();
        }
        // When just the answer is lost, this single call must already end as complete, because the
        // order read afterwards shows the line.
        await(cubit->onNewAddItem({ .storeProduct = package, .quantity = 2.5, .unitPrice = 1000 }));
        if (!answerLost || lookFails) {
            QVERIFY(cubit->state().addItemState.isError());
            QCOMPARE(linesOfTheProduct(*cubit->state().purchaseOrder.data), before);
            if (!answerLost)
                QVERIFY(h->demo.backend().comeBack());
            // The same add once more. After the backend was gone it really adds the line; after
            // the failed read it must find the line already stored and not add another.
            await(cubit->onNewAddItem(
                { .storeProduct = package, .quantity = 2.5, .unitPrice = 1000 }));
        }
        QVERIFY2(cubit->state().addItemState.isComplete(),
            qPrintable(cubit->state().addItemState.error.value_or(QString())));
        QCOMPARE(linesOfTheProduct(*cubit->state().purchaseOrder.data), before + 1);
        // Read past the cubit, straight from the repository, so that a duplicate stored in the
        // backend is caught even if the dialog does not show it.
        const PurchaseOrder stored = await(h->purchases.getPurchaseOrder(
            QStringLiteral("demo-po-1"), DemoTenant::store(), DemoTenant::tenant()));
        QCOMPARE(linesOfTheProduct(stored), before + 1);
    }

    void thePricePromptIsForAdminsWhenThePriceDiffers_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<qint64>("unitPrice");
        QTest::addColumn<bool>("prompted");
        // The Kaffe supplier sells it at 59,00.
        QTest::newRow("admin, a new price") << "1001" << qint64(6500) << true;
        QTest::newRow("admin, the supplier's price") << "1001" << qint64(5900) << false;
        QTest::newRow("store user, a new price") << "1002" << qint64(6500) << false;
    }
    void thePricePromptIsForAdminsWhenThePriceDiffers()
    {
        QFETCH(QString, user);
        QFETCH(qint64, unitPrice);
        QFETCH(bool, prompted);
        // The role the screen sees and the user signed in to the harness are set separately and
        // have to agree, both before the order is opened.
        m_role = user == u"1001" ? TenantRoleENUM::admin : TenantRoleENUM::access;
        h->signIn(user);
        auto cubit = opened(QStringLiteral("demo-po-1"));
        QList<SupplierProductPurchasePriceUpdatePrompt> prompts;
        cubit->listen(
            this, [&prompts](const PurchaseOrderOpenState &, const PurchaseOrderOpenState &now) {
                if (now.promptUpdateSupplierProductPurchasePriceState.isComplete())
                    prompts << *now.promptUpdateSupplierProductPurchasePriceState.data;
            });
        // Kept as a copy, because an update replaces the order in the state.
        const QString uid = orderLines(*cubit).first().purchaseOrderItemUid;
        await(cubit->updateItem(uid, { .unitPrice = unitPrice }));
        QCOMPARE(prompts.size(), prompted ? 1 : 0);
        if (prompted) {
            QCOMPARE(prompts.first().purchasePrice, 5900);
            QCOMPARE(prompts.first().unitPrice, unitPrice);
            // The supplier product's own uid, as the supplier book names it.
            QCOMPARE(prompts.first().supplierProductUid,
                QStringLiteral("sp-demo-supplier-kaffe-demo-order-product-kaffe"));
            // Shown once: the next state is idle again.
            QVERIFY(cubit->state().promptUpdateSupplierProductPurchasePriceState.isIdle());
        }
        // A quantity change never asks.
        prompts.clear();
        // In the first row the line's price, 6500, still differs from the supplier's 5900 at this
        // point. No prompt may follow, since this change does not touch the price.
        await(cubit->updateItem(uid, { .quantityOrdered = 1500 }));
        QVERIFY(prompts.isEmpty());
    }

    void aSecondDeleteWhileOneRunsIsDropped()
    {
        auto cubit = opened(QStringLiteral("demo-po-sent"));
        const QString uid = orderLines(*cubit).first().purchaseOrderItemUid;
        // Both calls are started before either is awaited, so the second arrives while the first
        // is under way. Awaiting in between would make them two ordinary deletes.
        auto first = cubit->onDeleteItem(uid);
        auto second = cubit->onDeleteItem(uid);
        await(std::move(first));
        await(std::move(second));
        QCOMPARE(h->sent("DELETE", QStringLiteral("/purchase-order-items/") + uid).size(), 1);
        // The order starts with two lines, so one left means a single line was removed.
        QCOMPARE(orderLines(*cubit).size(), 1);
    }

    void aLineWithReceiptsIsNotDeleted()
    {
        auto cubit = opened(QStringLiteral("demo-po-partial"));
        QList<QString> errors;
        cubit->listen(
            this, [&errors](const PurchaseOrderOpenState &, const PurchaseOrderOpenState &now) {
                if (now.deleteItemState.isError())
                    errors << *now.deleteItemState.error;
            });
        // The first line of this order has receipts. The refusal is made before anything is sent:
        // the listener gets one error with the translated text, and no DELETE is recorded.
        await(cubit->onDeleteItem(orderLines(*cubit).first().purchaseOrderItemUid));
        QCOMPARE(errors, QList<QString> { t().purchaseOrderItemDeleteWhenReceivementBannerText() });
        QVERIFY(h->sent("DELETE", QStringLiteral("/purchase-order-items/")).isEmpty());
    }

    void aRefusedMoveIsPutBack()
    {
        auto cubit = opened(QStringLiteral("demo-po-sent"));
        // The order before the move, used both to work out the expected swap and to check that it
        // is undone.
        const QList<PurchaseOrderItem> before = orderLines(*cubit);
        QStringList shownDuring;
        cubit->listen(this,
            [&shownDuring](const PurchaseOrderOpenState &, const PurchaseOrderOpenState &now) {
                // Records what is shown while the request runs. The move is displayed before the
                // backend has answered, and the final state alone would not reveal that.
                if (now.updateItemState.isInProgress())
                    shownDuring = uidsOf(now.purchaseOrder.data->items);
            });
        h->demo.refuse("PUT",
            QStringLiteral("/tenants/{t}/stores/{s}/purchase-orders/{p}/purchase-order-items/{i}"),
            500, QStringLiteral("ErrInternal"), QStringLiteral("Kunne ikke flytte linjen"));
        // 50 lies below the sort order of the other line, so the last line moves to the front
        // until the refusal arrives.
        await(cubit->onUpdateItemSortOrder(before.last(), 50));
        QCOMPARE(shownDuring,
            (QStringList {
                before.last().purchaseOrderItemUid, before.first().purchaseOrderItemUid }));
        QCOMPARE(uidsOf(orderLines(*cubit)), uidsOf(before));
        QVERIFY(cubit->state().updateItemState.isError());
        // The backend's own message reaches the state unchanged.
        QCOMPARE(*cubit->state().updateItemState.error, QStringLiteral("Kunne ikke flytte linjen"));
    }

    void datingAllLinesOfAnEmptyOrderOnlyReadsItAgain()
    {
        auto cubit = opened(QStringLiteral("demo-po-sent"));
        // The order has two lines. The first uid is looked up anew for the second delete, as the
        // earlier one is gone by then.
        await(cubit->onDeleteItem(orderLines(*cubit).first().purchaseOrderItemUid));
        await(cubit->onDeleteItem(orderLines(*cubit).first().purchaseOrderItemUid));
        QVERIFY(orderLines(*cubit).isEmpty());
        // Drops the requests of the opening and the two deletes, so the single GET counted below
        // belongs to the date change.
        h->backend().clearRequests();
        await(cubit->changeExpectedDeliveryDateOnAllPurchaseOrderLines(QDate(2027, 2, 1)));
        QVERIFY(h->lineChanges().isEmpty());
        QCOMPARE(h->sent("GET", QStringLiteral("/purchase-orders/demo-po-sent")).size(), 1);
        QVERIFY(cubit->state().updateItemState.isComplete());
        // The chosen date is remembered even though there was no line to put it on.
        QCOMPARE(cubit->state().lastSetExpectedDeliveryDate, std::optional(QDate(2027, 2, 1)));
    }

    // Each line is changed by its own PUT, four for this order, and the lines in the state must
    // carry the new date afterwards.
    void datingAllLinesSendsOneRequestPerLine()
    {
        auto cubit = opened(QStringLiteral("demo-po-package"));
        await(cubit->changeExpectedDeliveryDateOnAllPurchaseOrderLines(QDate(2027, 2, 1)));
        QCOMPARE(h->sent("PUT", QStringLiteral("")).size(), 4);
        for (const auto &l : orderLines(*cubit))
            QCOMPARE(l.expectedDeliveryDate->date(), QDate(2027, 2, 1));
    }

    void aDiscountChangeKeepsTheInvoiceAddress()
    {
        auto cubit = opened(QStringLiteral("demo-po-eur"));
        // Gives the order an address first, so that the later discount change has something it
        // could wrongly wipe.
        await(cubit->onGeneralDataUpdated(
            { .invoiceAddress = PurchaseOrderInvoiceAddress { QStringLiteral("Demo Retail AS"),
                  QStringLiteral("Postboks 12"), QStringLiteral("0101"), QStringLiteral("Oslo"),
                  QStringLiteral("NO"), QString(), QString() } }));
        QCOMPARE(cubit->state().purchaseOrder.data->invoiceAddress.companyName,
            QStringLiteral("Demo Retail AS"));
        h->backend().clearRequests();
        await(cubit->onGeneralDataUpdated({ .discountRate = 1000 }));
        const auto puts = h->sent("PUT", QStringLiteral("/purchase-orders/demo-po-eur"));
        QCOMPARE(puts.size(), 1);
        // The whole body is compared, so an extra key fails the test. The supplier uid goes along
        // with the change, while the address is absent rather than sent empty.
        QCOMPARE(PurchasingHarness::bodyOf(puts.first()),
            (QJsonObject { { "supplierUid", "demo-supplier-euro" }, { "discountRate", 1000 } }));
        const PurchaseOrder &after = *cubit->state().purchaseOrder.data;
        QCOMPARE(after.discountRate, 1000);
        QCOMPARE(after.invoiceAddress.companyName, QStringLiteral("Demo Retail AS"));
        QCOMPARE(after.invoiceAddress.city, QStringLiteral("Oslo"));
        QVERIFY(cubit->state().updateGeneralDataState.isComplete());
    }

    void settingAsReceivedCarriesTheFlag()
    {
        auto cubit = opened(QStringLiteral("demo-po-sent"));
        await(cubit->onSetAsReceived(true));
        const auto puts = h->sent("PUT", QStringLiteral("/purchase-orders/demo-po-sent"));
        // The flag passed as true is not part of the request. It comes back in the outcome
        // together with the new status, for whoever listens to the state.
        QCOMPARE(PurchasingHarness::bodyOf(puts.first()),
            (QJsonObject { { "status", "RECEIVED" }, { "supplierUid", "demo-supplier-nordic" } }));
        QCOMPARE(cubit->state().updateStatusState.data,
            std::optional(PurchaseOrderStatusChange { PurchaseOrderStatusENUM::received, true }));
    }

    void togglingTheDetailsTwiceReturns()
    {
        // Built without onInit, so the toggle has to work with no order loaded.
        PurchaseOrderOpenCubit cubit(h->repositories());
        cubit.onToggleShowDetailedAmounts();
        QVERIFY(cubit.state().showDetailedAmounts);
        cubit.onToggleShowDetailedAmounts();
        QVERIFY(!cubit.state().showDetailedAmounts);
    }
};

// The class has Q_OBJECT inside a .cpp file, so the generated .moc has to be included after its
// definition, as is done below; without it the meta-object code would be missing at link time.
ZADU_TEST(TestPurchaseOrderOpen)
#include "test_purchase_order_open.moc"
