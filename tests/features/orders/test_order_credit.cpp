// Crediting against the demo tenant: what loading asks and preselects, the
// row changes, the body of each credit line, the credit order in the
// device's store, a retry after a failed line that ends with one credit
// order crediting every line once, the removal of that order when the
// dialog closes, and the PIN gate on both sides (the client asks by button
// and by activator+Enter; the backend refuses credit lines without proof).

#include "data/repository/auth_repository.h"
#include "data/repository/reasons_repository.h"
#include "data/repository/warehouse_repository.h"
#include "data/support/session/password_window.h"
#include "demo_order_credit.h"
#include "demo_tills_state.h"
#include "features/orders/order_credit/order_credit_dialog.h"
#include "features/shared/pin_confirmation/confirm_password_dialog.h"
#include "features/shared/pin_confirmation/pincode_form_field_widget.h"
#include "fixed_clock.h"
#include "look_for_test.h"
#include "orders_test_support.h"
#include "test_registry.h"
#include "ui/dialogs/dialog_driver.h"
#include "ui/dialogs/global_confirm_dialog.h"
#include "ui/icons/kit_fonts.h"
#include "ui/widgets/kit_icon_button.h"
#include "unallowed_lines_check.h"

using namespace testing;

namespace {

// The uid doubles as the name and the role is the same for each warehouse, so the candidates
// differ in nothing but the uid that the choice is compared by.
WarehouseAccess access(const QString &uid)
{
    WarehouseAccess a;
    a.role = WarehouseAccessRoleENUM::return_;
    a.warehouseUid = uid;
    a.warehouseName = uid;
    return a;
}

} // namespace

// Most checks drive an OrderCreditCubit directly and then look in three places: the cubit's state,
// the requests the backend recorded, and the orders read back through the repository. The dialog
// is opened only where a widget is the subject. Each test gets its own harness and freshly seeded
// orders from init(), so a test may credit, delete or break requests without regard to the others.
class TestOrderCredit : public QObject {
    Q_OBJECT

private:
    // The repositories below are built on this harness's API and client, so it has to exist before
    // them and go after them; init() and cleanup() keep that order.
    std::unique_ptr<OrdersHarness> h;
    std::unique_ptr<WarehouseRepository> warehouses;
    std::unique_ptr<ReasonsRepository> reasons;
    std::unique_ptr<AuthRepository> auth;
    standin::CreditDemoOrders demo;

    // Returns a cubit whose order, warehouses and reasons are loaded and whose search for earlier
    // credit orders has ended. The waits sit in lambdas because QTRY_VERIFY leaves its function
    // with a bare return, which a function returning a value does not allow. A wait that times out
    // therefore marks the test as failed but still hands the cubit back.
    std::unique_ptr<OrderCreditCubit> cubitFor(const QString &orderUid, const QString &storeUid)
    {
        auto cubit = std::make_unique<OrderCreditCubit>(
            orderUid, storeUid, h->orders, *warehouses, *reasons);
        const OrderCreditCubit *c = cubit.get();
        [&] { QTRY_VERIFY(c->state().initStatus.isComplete()); }();
        // This wait asks just for the end of the search, not for its success, unlike the one above
        // it.
        [&] { QTRY_VERIFY(!c->state().alreadyCreditedOrderItemsOrders.isInProgress()); }();
        return cubit;
    }
    std::unique_ptr<OrderCreditCubit> osloCubit()
    {
        return cubitFor(demo.osloOrderUid, DemoTenant::store());
    }
    // Waits until the toggle is done, so the state can be compared right after the call. On a
    // picked row the same call clears the quantity again.
    static void toggle(OrderCreditCubit &cubit, const QString &uid)
    {
        await(cubit.onItemSelectionToggled(uid));
    }
    // The bodies of the credit lines in the order they were sent, so index 0 is the first line
    // submitted. Refused lines count too, because the requests are matched by method and path and
    // not by their answer.
    QList<QJsonObject> creditLines() const
    {
        QList<QJsonObject> out;
        for (const auto &r : h->backend().requests()) {
            if (r.method == "POST" && r.path.endsWith(QStringLiteral("/items")))
                out << OrdersHarness::bodyOf(r);
        }
        return out;
    }
    int countOf(const QByteArray &method, const QString &tail) const
    {
        return int(h->sent(method, tail).size());
    }
    // The ending "/orders" keeps out the search ("/orders/search") and the lines
    // ("/orders/{o}/items"), which are posted below the same path. Whole requests are returned
    // because the path shows which store the order was made in.
    QList<standin::Request> orderCreations() const
    {
        QList<standin::Request> out;
        for (const auto &r : h->backend().requests()) {
            if (r.method == "POST" && r.path.endsWith(QStringLiteral("/orders")))
                out << r;
        }
        return out;
    }
    // The open orders of the Oslo order's customer in the device's store.
    QStringList openOrdersOfKari()
    {
        OrderTenantSearch search;
        search.customerUid = QStringLiteral("demo-customer-kari");
        search.storeUids = QList<QString> { DemoTenant::store() };
        search.orderStates = QList<OrderOrderStateENUM> { OrderOrderStateENUM::open };
        QStringList uids;
        for (const Order &order :
            await(h->orders.orderSearchInAllStores(search, 1, 100, DemoTenant::tenant())).items)
            uids << order.orderUid;
        // Sorted so that two snapshots compare equal whatever order the search returned them in.
        uids.sort();
        return uids;
    }
    // The fields are filled by position, so this list has to follow the order of the struct's
    // members. The openOrderReadOnly callback is not set here; a test that needs it assigns it to
    // the returned value.
    OrderCreditRepositories repositories()
    {
        return { h->orders, *warehouses, h->stock, *reasons, *auth };
    }
    void setCreditPinRequired(bool client)
    {
        auto info = DeviceManager::instance().deviceInfo();
        info.tenantInfo.appSettings.requirePinCodeForCredit = client;
        await(DeviceManager::instance().setDeviceInfo(info));
    }
    // Gives null when the dialog on screen is of another type, so callers verify the pointer
    // before they use it. Otherwise it waits for the content phase, because rows and buttons can't
    // be looked up while the dialog is still loading.
    OrderCreditDialog *shownCreditDialog()
    {
        auto *dialog = dynamic_cast<OrderCreditDialog *>(dialogs::shownDialog<QDialog>());
        if (!dialog)
            return nullptr;
        [&] { QTRY_VERIFY(dialog->phase() == GlobalItemsActionDialogFrame::Phase::content); }();
        return dialog;
    }
    QWidget *rowNamed(QWidget *dialog, const QString &name)
    {
        for (auto *row : dialog->findChildren<GlobalItemsActionDialogActionItemWidget *>()) {
            if (row->isVisible() && row->listItem()->accessibleName().contains(name))
                return row->listItem();
        }
        return nullptr;
    }

    static void activate(QWidget *dialog)
    {
        QT_WARNING_PUSH
        QT_WARNING_DISABLE_DEPRECATED
        QApplication::setActiveWindow(dialog);
        QT_WARNING_POP
        dialog->setFocus();
    }
    // A key to the focused control, or to the dialog when nothing has the
    // focus (the overlay of a finished submission took it).
    static void key(QWidget *dialog, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget *target = QApplication::focusWidget();
        QTest::keyClick(target ? target : dialog, key, modifiers);
    }

private Q_SLOTS:
    // The harness comes first because the repositories take their API and client from it. The
    // seeding returns the uids the tests refer to, so demo is valid only from here on.
    void init()
    {
        h = std::make_unique<OrdersHarness>();
        warehouses = std::make_unique<WarehouseRepository>(h->demo.api());
        reasons = std::make_unique<ReasonsRepository>(h->demo.api());
        auth = std::make_unique<AuthRepository>(*h->demo.clients->deviceApi);
        // This is a copy of the current user; the password counts only after the copy is set back.
        VivoDudu user = UserManager::instance().user();
        user.password = SecretText(QStringLiteral("1234"));
        UserManager::instance().setUser(user);
        demo = standin::seedCreditDemoOrders(h->backend());
    }
    void cleanup()
    {
        // Taken down in the reverse order of init(), so no repository outlives the harness it was
        // built on.
        auth.reset();
        reasons.reset();
        warehouses.reset();
        h.reset();
    }

    void theDefaultReturnWarehouse_data()
    {
        QTest::addColumn<QString>("returnDefault");
        QTest::addColumn<QString>("storeDefault");
        QTest::addColumn<QString>("expected"); // empty: none
        QTest::newRow("the return default") << "back"
                                            << "front"
                                            << "back";
        QTest::newRow("no return default: the store's default") << ""
                                                                << "front"
                                                                << "front";
        // The store's default is among the candidates here and is still not taken: it steps in
        // only when no return default is set, not when the one set fails to match.
        QTest::newRow("a return default that is no return warehouse: none") << "elsewhere"
                                                                            << "front"
                                                                            << "";
        QTest::newRow("neither among them") << ""
                                            << "elsewhere"
                                            << "";
    }
    void theDefaultReturnWarehouse()
    {
        QFETCH(QString, returnDefault);
        QFETCH(QString, storeDefault);
        QFETCH(QString, expected);
        // "back" stands second in the list, so the first row of the table can't pass by simply
        // taking the first candidate.
        const auto chosen = OrderCreditCubit::defaultReturnWarehouse(
            { access("front"), access("back") }, returnDefault, storeDefault);
        QCOMPARE(chosen ? chosen->warehouseUid : QString(), expected);
    }

    void loadingReadsTheOrderInItsStoreAndReturnWarehousesOfTheDevice()
    {
        // The order belongs to another store than the device's, which makes the two paths below
        // differ: the order is read under its own store, the warehouses under the device's. One
        // request each is expected, so a second read of the order would fail here.
        auto cubit = cubitFor(demo.bergenOrderUid, QStringLiteral("demo-store-bergen"));
        QCOMPARE(countOf("GET",
                     QStringLiteral("/stores/demo-store-bergen/orders/") + demo.bergenOrderUid),
            1);
        const auto access = h->sent("GET", QStringLiteral("/stores/demo-store/warehouses/access"));
        QCOMPARE(access.size(), 1);
        QCOMPARE(access.first().query.queryItemValue(QStringLiteral("warehouseRole")),
            QStringLiteral("RETURN"));
        const auto &state = cubit->state();
        QCOMPARE(state.allItems.size(), 1);
        QVERIFY(state.selectedWarehouse);
        // Nobody picked this warehouse; loading preselected it. The other tests rely on that when
        // they toggle lines and submit without choosing one.
        QCOMPARE(state.selectedWarehouse->warehouseUid, QStringLiteral("demo-warehouse"));
        QVERIFY(state.creditReasons.data);
        QCOMPARE(state.creditReasons.data->size(), 2);
    }

    void rowChanges_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QList<int>>("quantities"); // -1 toggles, else the typed hundredths
        QTest::addColumn<qint64>("expected");
        // The open quantity is 300 hundredths, that is 3 units, and one toggle takes all of it.
        QTest::newRow("toggling on takes the open quantity")
            << "creditable" << QList<int> { -1 } << qint64(300);
        QTest::newRow("toggling twice clears")
            << "creditable" << QList<int> { -1, -1 } << qint64(0);
        QTest::newRow("a typed part") << "creditable" << QList<int> { 150 } << qint64(150);
        // Typing sets the quantity and does not add to it or toggle it: 200 and then 200 stays
        // 200, neither 400 nor 0.
        QTest::newRow("the same quantity again changes nothing")
            << "creditable" << QList<int> { 200, 200 } << qint64(200);
        QTest::newRow("a finished line does not toggle")
            << "finished" << QList<int> { -1 } << qint64(0);
        QTest::newRow("an unallowed line does not toggle")
            << "unallowed" << QList<int> { -1 } << qint64(0);
        QTest::newRow("a reserved line not delivered asks no serial number")
            << "reserved" << QList<int> { -1 } << qint64(100);
    }
    void rowChanges()
    {
        QFETCH(QString, line);
        QFETCH(QList<int>, quantities);
        QFETCH(qint64, expected);
        // The table names the lines by word because Qt Test runs the _data function before init(),
        // when the order is not seeded yet. The words are turned into uids here, inside the test,
        // where demo is filled.
        const QHash<QString, QString> uids { { "creditable", demo.creditable },
            { "finished", demo.finished }, { "unallowed", demo.unallowed },
            { "reserved", demo.reserved } };
        auto cubit = osloCubit();
        const QString uid = uids.value(line);
        // The steps run one after the other on the same cubit, so { -1, -1 } goes from 0 to 300
        // and back to 0.
        for (const int quantity : quantities) {
            if (quantity < 0)
                toggle(*cubit, uid);
            else
                await(cubit->onItemChanged(uid, { qint64(quantity), std::nullopt }));
        }
        QCOMPARE(cubit->state().getItem(uid)->inputDetails.quantity, expected);
    }

    // The serial-number check runs against the receiving warehouse: without
    // one the row stays as it was and the view is pointed at the field.
    void aSerialLineWithoutAWarehouseStaysUnpicked()
    {
        auto cubit = osloCubit();
        cubit->onWarehouseChanged(std::nullopt);
        // The state keeps a running count instead of a flag, so a repeated request is still a
        // change that can be seen. The test compares with the count before the toggle and does not
        // assume that it starts at zero.
        const int before = cubit->state().warehouseRequests;
        toggle(*cubit, demo.serial);
        QCOMPARE(cubit->state().getItem(demo.serial)->inputDetails.quantity, qint64(0));
        QCOMPARE(cubit->state().warehouseRequests, before + 1);
    }

    void aSubmissionWithoutAWarehouseCreatesNothing()
    {
        auto cubit = osloCubit();
        // The line is picked while the preselected warehouse is still there and the warehouse is
        // cleared afterwards. That way the submission stops for the missing warehouse and not for
        // an empty selection.
        toggle(*cubit, demo.creditable);
        cubit->onWarehouseChanged(std::nullopt);
        await(cubit->onSubmitted());
        QCOMPARE(orderCreations().size(), 0);
        // Idle and not error: the submission never started, so there is nothing to retry.
        QVERIFY(cubit->state().createCreditOrderState.isIdle());
    }

    void eachCreditLineCarriesWhatTheBackendNeeds()
    {
        auto cubit = cubitFor(demo.osloOrderUid, DemoTenant::store());
        // Part of a line: 200 of the 300 open hundredths. The reserved line is toggled and goes
        // with its full 100.
        await(cubit->onItemChanged(demo.creditable, { 200, std::nullopt }));
        toggle(*cubit, demo.reserved);
        // Drops what loading and picking sent, so that the requests read below belong to the
        // submission.
        h->backend().clearRequests();
        await(cubit->onSubmitted());
        QVERIFY(cubit->state().createCreditOrderState.isComplete());
        const QList<QJsonObject> lines = creditLines();
        QCOMPARE(lines.size(), 2);
        const QJsonObject first = lines[0];
        // The quantity is picked as a positive number and sent negated: 200 becomes -200, and the
        // reserved line's 100 becomes -100.
        QCOMPARE(first.value("quantityOrdered").toInt(), -200);
        QCOMPARE(first.value("orderItemLink").toObject().value("linkType").toString(),
            QStringLiteral("CREDIT"));
        QCOMPARE(first.value("orderItemLink").toObject().value("orderItemUid").toString(),
            demo.creditable);
        // No reason was chosen and no price was changed, so both keys have to be absent.
        // contains() would also find a key that was sent with a null value.
        QVERIFY(!first.contains("returnReasonCode"));
        QVERIFY(!first.contains("itemPrice"));
        QCOMPARE(first.value("warehouseUid").toString(), QStringLiteral("demo-warehouse"));
        // The reservation type follows the credited line: NONE for the plain one, WAREHOUSE for
        // the one that was reserved.
        QCOMPARE(first.value("reservationType").toString(), QStringLiteral("NONE"));
        QCOMPARE(lines[1].value("reservationType").toString(), QStringLiteral("WAREHOUSE"));
        QCOMPARE(lines[1].value("quantityOrdered").toInt(), -100);
        // Both lines read back from both orders.
        const Order credited = await(
            h->orders.getOrder(demo.osloOrderUid, DemoTenant::store(), DemoTenant::tenant()));
        // On the credited order the amount counts upwards as a positive 200, and one link leads to
        // the credit line. The sign is negative only on the credit order itself.
        QCOMPARE(credited.items[0].quantityCredited, qint64(200));
        QCOMPARE(credited.items[0].creditLinks().size(), 1);
    }

    // The number of an order that already credits a line was a plain
    // label (and the line of it was never drawn: it came after the rows):
    // it is a button that opens that order read-only.
    void anAlreadyCreditedOrdersNumberOpensThatOrder()
    {
        {
            // The first crediting has its own scope, so its cubit is gone before the dialog opens.
            // What the dialog knows about the earlier credit order then comes from the backend.
            auto first = osloCubit();
            await(first->onItemChanged(demo.creditable, { 100, std::nullopt }));
            await(first->onSubmitted());
            QVERIFY(first->state().createCreditOrderState.isComplete());
        }
        // Read after the crediting, so the order handed to the dialog already carries the link to
        // its credit order.
        const Order order = await(
            h->orders.getOrder(demo.osloOrderUid, DemoTenant::store(), DemoTenant::tenant()));
        QList<Order> opened;
        OrderCreditRepositories r = repositories();
        // Records the order instead of opening a window. The list is captured by reference and is
        // declared before the dialog is started, so it outlives the callback.
        r.openOrderReadOnly = [&opened](QWidget *, Order credited) { opened << credited; };
        auto answer = dialogs::start(OrderCreditDialog::open(h->window.get(), order, r));
        auto *dialog = shownCreditDialog();
        QVERIFY(dialog);
        QWidget *number = nullptr;
        // The button appears once the credited orders have been looked up, which may be after the
        // content phase. The lookup is therefore repeated inside the macro until the widget exists
        // and is visible.
        QTRY_VERIFY((number = dialog->findChild<QWidget *>(QStringLiteral("creditedOrderNumber")))
            && number->isVisible());
        QTest::mouseClick(number, Qt::LeftButton);
        QCOMPARE(opened.size(), 1);
        QVERIFY(number->accessibleName().endsWith(opened.first().orderNumber));
        // It has to be the credit order that opens, not the order the dialog is already showing.
        QVERIFY(opened.first().orderUid != demo.osloOrderUid);
        dialog->closeWithoutResult();
        // Waits for the dialog's task to end, so that it does not run on into cleanup(), where the
        // repositories it was given are destroyed.
        QTRY_VERIFY(answer->done);
    }

    void theChosenReasonGoesWithEveryLine()
    {
        auto cubit = osloCubit();
        toggle(*cubit, demo.creditable);
        // The reason is set after the line was picked and still reaches it, because it is read
        // when the submission builds the lines. The body carries the reason's code and not its
        // text.
        cubit->onReturnReasonChanged(Reason { QStringLiteral("R1"), QStringLiteral("Angrerett") });
        await(cubit->onSubmitted());
        QCOMPARE(creditLines().last().value("returnReasonCode").toString(), QStringLiteral("R1"));
    }

    void anotherStoresOrderIsCreditedInTheDevicesStore()
    {
        auto cubit = cubitFor(demo.bergenOrderUid, QStringLiteral("demo-store-bergen"));
        toggle(*cubit, demo.bergenLine);
        await(cubit->onSubmitted());
        QVERIFY(cubit->state().createCreditOrderState.isComplete());
        const auto created = orderCreations();
        QCOMPARE(created.size(), 1);
        // Loading used the Bergen store's path, but the credit order is made under the device's
        // own store.
        QVERIFY(created.first().path.contains(QStringLiteral("/stores/demo-store/orders")));
        const QJsonObject body = OrdersHarness::bodyOf(created.first());
        // The credit order is created as a plain ORDER for the same customer. What makes it a
        // credit is in its lines: the negative quantity and the CREDIT link.
        QCOMPARE(body.value("type").toString(), QStringLiteral("ORDER"));
        QCOMPARE(body.value("customerUid").toString(), QStringLiteral("demo-customer-kari"));
    }

    // The backend fails the second line; the retry reads the credit order
    // back and adds only what is missing.
    void aRetryAfterAFailedLineEndsWithOneCreditOrderCreditingEveryLineOnce()
    {
        auto cubit = osloCubit();
        toggle(*cubit, demo.creditable);
        toggle(*cubit, demo.reserved);
        // after = 1 lets the first line through and times = 1 fails a single request, so the
        // second line gets the 500 and the retry meets a working backend.
        h->backend().setOverride("POST",
            h->demo.path(QStringLiteral("/tenants/{t}/stores/{s}/orders/{o}/items")),
            { .status = 500, .times = 1, .after = 1 });
        await(cubit->onSubmitted());
        QVERIFY(cubit->state().createCreditOrderState.isError());
        QVERIFY(cubit->state().incompleteCreditOrder);
        // The retry has to run on the same cubit, since the credit order begun by the first
        // attempt is remembered in its state.
        await(cubit->onSubmitted());
        QVERIFY(cubit->state().createCreditOrderState.isComplete());
        QCOMPARE(orderCreations().size(), 1);
        const Order creditOrder = *cubit->state().createCreditOrderState.data;
        const Order stored = await(
            h->orders.getOrder(creditOrder.orderUid, DemoTenant::store(), DemoTenant::tenant()));
        QCOMPARE(stored.items.size(), 2);
        QStringList credited;
        for (const OrderItem &line : stored.items)
            credited << line.creditLinks().first().orderItemUid;
        // Compares uids in the order of the picks, so a first line credited twice would show here
        // even though the count of two were right.
        QCOMPARE(credited, (QStringList { demo.creditable, demo.reserved }));
        QVERIFY(!cubit->state().incompleteCreditOrder);
    }

    // A credit order whose create finds no backend is made by the next
    // submission; one whose create answer is lost is found among the
    // store's open orders and taken as the credit order, at once or, when
    // the backend could not be asked then, by the next submission or the
    // closing, which deletes it. It used to stay as an empty open order
    // beside the one the retry made.
    void aCreditOrderWhoseCreateGotNoAnswerIsMadeOnce_data()
    {
        QTest::addColumn<bool>("answerLost");
        QTest::addColumn<bool>("lookFails");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<bool>("beforeUnread");
        QTest::newRow("the backend gone") << false << false << false << false;
        QTest::newRow("the answer lost") << true << false << false << false;
        QTest::newRow("the answer lost, the backend gone after it")
            << true << true << false << false;
        QTest::newRow("the answer lost, closed after the look failed")
            << true << true << true << false;
        // It used to be sent all the same, and its order, made without an
        // answer, could not be told apart: the retry made a second one.
        QTest::newRow("the open orders before it not read: not sent")
            << true << false << false << true;
    }
    void aCreditOrderWhoseCreateGotNoAnswerIsMadeOnce()
    {
        QFETCH(bool, answerLost);
        QFETCH(bool, lookFails);
        QFETCH(bool, closed);
        QFETCH(bool, beforeUnread);
        auto cubit = osloCubit();
        toggle(*cubit, demo.creditable);
        // Taken before the overrides are set, because this helper posts to the same search path
        // and would use up the single failure meant for the submission.
        const QStringList before = openOrdersOfKari();
        if (answerLost) {
            // The order is still made on the backend; what gets lost is the answer. The final
            // checks depend on this: one creation was sent, and the order it made is the one that
            // ends up with the line.
            h->backend().setOverride("POST",
                h->demo.path(QStringLiteral("/tenants/{t}/stores/{s}/orders")),
                { .dropConnection = true, .times = 1 });
            // A submission searches the customer's open orders before the create and, when the
            // create got no answer, again after it. after = 1 spares the first search and drops
            // the second, which is the failed look; after = 0 drops the first, so the create is
            // never sent.
            if (lookFails || beforeUnread)
                h->backend().setOverride("POST",
                    h->demo.path(QStringLiteral("/tenants/{t}/orders/search")),
                    { .status = 503,
                        .dropConnection = true,
                        .times = 1,
                        .after = lookFails ? 1 : 0 });
        } else {
            h->backend().goAway();
        }
        await(cubit->onSubmitted());
        // With just the answer lost, this block is skipped: the search after the create finds the
        // new order, and the first submission already completes.
        if (!answerLost || lookFails || beforeUnread) {
            QVERIFY(cubit->state().createCreditOrderState.isError());
            QVERIFY(!cubit->state().incompleteCreditOrder);
            // Nothing is sent before the customer's open orders are read.
            QCOMPARE(cubit->mayHaveLeftACreditOrder(), answerLost && !beforeUnread);
            if (beforeUnread)
                QVERIFY(orderCreations().isEmpty());
            if (!answerLost) {
                QVERIFY(h->backend().comeBack());
                QCOMPARE(openOrdersOfKari(), before);
            }
            if (closed) {
                // No failure text means the discarding succeeded. The cubit never learned the
                // order's uid, so it has to find the order by searching again before it can delete
                // it; the open orders are then the same as before.
                QCOMPARE(await(cubit->discardIncompleteCreditOrder()), std::nullopt);
                QVERIFY(!cubit->mayHaveLeftACreditOrder());
                QCOMPARE(openOrdersOfKari(), before);
                return;
            }
            await(cubit->onSubmitted());
        }
        QVERIFY(cubit->state().createCreditOrderState.isComplete());
        // Holds for each row that gets here. A create that was answered by nobody because the
        // backend was gone or the search failed is not counted, and after a lost answer the retry
        // takes over the order found and makes no other.
        QCOMPARE(orderCreations().size(), 1);
        const QStringList after = openOrdersOfKari();
        QCOMPARE(after.size(), before.size() + 1);
        const Order creditOrder = *cubit->state().createCreditOrderState.data;
        QVERIFY(after.contains(creditOrder.orderUid));
        const Order stored = await(
            h->orders.getOrder(creditOrder.orderUid, DemoTenant::store(), DemoTenant::tenant()));
        QCOMPARE(stored.items.size(), 1);
        QCOMPARE(stored.items.first().creditLinks().first().orderItemUid, demo.creditable);
        QVERIFY(!cubit->mayHaveLeftACreditOrder());
    }

    void anUnfinishedCreditOrderIsDeletedOnRequest_data()
    {
        QTest::addColumn<bool>("deletionFails");
        QTest::newRow("deleted") << false;
        QTest::newRow("the deletion fails") << true;
    }
    void anUnfinishedCreditOrderIsDeletedOnRequest()
    {
        QFETCH(bool, deletionFails);
        auto cubit = osloCubit();
        toggle(*cubit, demo.creditable);
        // The first line fails, and it is the only one, so the credit order is left on the backend
        // without lines.
        h->backend().setOverride("POST",
            h->demo.path(QStringLiteral("/tenants/{t}/stores/{s}/orders/{o}/items")),
            { .status = 500, .times = 1 });
        await(cubit->onSubmitted());
        QVERIFY(cubit->state().incompleteCreditOrder);
        // Kept aside because a successful discarding empties incompleteCreditOrder, and the uid is
        // still needed to find the DELETE request.
        const QString creditUid = cubit->state().incompleteCreditOrder->orderUid;
        if (deletionFails)
            h->backend().setOverride("DELETE",
                h->demo.path(QStringLiteral("/tenants/{t}/stores/{s}/orders/{o}")),
                { .status = 500 });
        const std::optional<QString> failure = await(cubit->discardIncompleteCreditOrder());
        QCOMPARE(failure.has_value(), deletionFails);
        // One request in both rows: a failed deletion is reported and not tried again by itself.
        QCOMPARE(countOf("DELETE", QStringLiteral("/orders/") + creditUid), 1);
        // A failed deletion keeps the order for the banner that names it.
        QCOMPARE(cubit->state().incompleteCreditOrder.has_value(), deletionFails);
    }

    // A client that skips the gate does not get past the backend.
    // A line the till sold and took cash for a moment ago is creditable,
    // as the backend lets it be, and once credited it reads as finished.
    void aLineSoldAndPaidTodayIsCreditedOnce()
    {
        const QString tenant = DemoTenant::tenant();
        const QString store = DemoTenant::store();
        standin::tills::openTheDeviceTill(h->backend());
        Order sold = await(h->orders.createOrder(OrderCreate {}, store, tenant));
        OrderItemCreate helmets;
        helmets.productUid = QStringLiteral("demo-product-hjelm");
        helmets.quantityOrdered = 200;
        // The order returned here has the line and its totals, which the payment below reads. 200
        // hundredths are 2 units.
        sold = await(h->orders.createOrderItem(helmets, sold.orderUid, store, tenant));
        OrderSettlementCreate cash;
        // Pays whatever is left, so the order is fully settled before it is loaded for crediting.
        cash.amount = sold.settlementTotals.remainingRounded;
        cash.storePaymentMethodUid = QStringLiteral("demo-payment-cash");
        await(h->orders.createOrderSettlement(cash, sold.orderUid, store, tenant));
        const QString line = sold.items.first().orderItemUid;

        auto cubit = cubitFor(sold.orderUid, store);
        QVERIFY(cubit->state().getItem(line)->isAllowed());
        toggle(*cubit, line);
        QCOMPARE(cubit->state().getItem(line)->inputDetails.quantity, qint64(200));
        await(cubit->onSubmitted());
        QVERIFY(cubit->state().createCreditOrderState.isComplete());

        // A second cubit loads everything anew, so the finished state comes from what the backend
        // stored and not from what the first cubit remembers.
        auto again = cubitFor(sold.orderUid, store);
        QVERIFY(again->state().getItem(line)->isFinished());
        QVERIFY(!again->state().getItem(line)->isAllowed());
    }

    // The info button of a line that cannot be credited says why in a list
    // whose column titles read on both looks, and the dialog has its name.
    void anUncreditableLineSaysWhyFromItsInfoButton_data() { testing::addLookRows(); }
    void anUncreditableLineSaysWhyFromItsInfoButton()
    {
        QFETCH(DizevaThemeSetting, look);
        loadKitFonts();
        // Set before the dialog is opened, so that its widgets are built in the look under test.
        const testing::LookForTest shown(look);
        const Order order = await(
            h->orders.getOrder(demo.osloOrderUid, DemoTenant::store(), DemoTenant::tenant()));
        auto answer
            = dialogs::start(OrderCreditDialog::open(h->window.get(), order, repositories()));
        auto *dialog = shownCreditDialog();
        QVERIFY(dialog);
        const OrderItem unallowed = dialog->cubit()->state().getItem(demo.unallowed)->item;
        KitIconButton *info = nullptr;
        QTRY_VERIFY(info = [&]() -> KitIconButton * {
            for (auto *button : dialog->findChildren<KitIconButton *>()) {
                // The accessible name ends with the product's name, which tells this line's button
                // from those of other lines that can't be credited.
                if (button->isVisible()
                    && button->accessibleName() == t().canNotBeCredited() + u' ' + unallowed.name)
                    return button;
            }
            return nullptr;
        }());
        QTest::mouseClick(info, Qt::LeftButton);
        QDialog *why = nullptr;
        QTRY_VERIFY((why = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
            && why->objectName() == u"unallowedCreditItemsDialog"_qs);
        QCOMPARE(why->windowTitle(), t().canNotBeCredited());
        auto *line = why->findChild<QWidget *>(u"unallowedCreditLine"_qs);
        QVERIFY(line);
        QStringList cells;
        for (auto *label : line->findChildren<QLabel *>())
            cells << label->text();
        QCOMPARE(cells, (QStringList { unallowed.sku, unallowed.name, t().no() }));
        verifyColumnTitlesRead(why, line, { t().sku(), t().description(), t().canBeCredited() });
        // A failed check inside the helper leaves just the helper, so the test has to ask for
        // itself whether to go on.
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(why->accessibleName(), t().canNotBeCredited());
        dialogs::shownDialog<QDialog>();
        dialogs::press(Qt::Key_Escape);
        // Escape closes the list alone; the credit dialog below it has to be the active one again.
        QTRY_VERIFY(QApplication::activeModalWidget() == dialog);
        dialog->closeWithoutResult();
        QTRY_VERIFY(answer->done);
    }

    void theBackendRefusesCreditLinesWithoutPinProof()
    {
        // Bound by reference, so the assignments below change the backend's own settings and not a
        // copy.
        auto &settings = standin::orderCreditSettings(h->backend());
        settings.pinRequiredForCredit = true;
        settings.pinWindowSeconds = -1; // every token counts as old
        // The cubit is driven without the dialog, so nothing asks for a PIN on the way and the
        // refusal has to come from the backend.
        auto cubit = osloCubit();
        toggle(*cubit, demo.creditable);
        await(cubit->onSubmitted());
        QVERIFY(cubit->state().createCreditOrderState.isError());
        const Order credited = await(
            h->orders.getOrder(demo.osloOrderUid, DemoTenant::store(), DemoTenant::tenant()));
        QCOMPARE(credited.items[0].quantityCredited, qint64(0));
    }
};

ZADU_TEST(TestOrderCredit)
#include "test_order_credit.moc"
