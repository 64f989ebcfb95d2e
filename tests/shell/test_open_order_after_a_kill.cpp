// A till killed in the middle of a sale (a crash, a kill, the power gone)
// runs no quit that could park or keep its order: the order must already be
// in the device settings on disk, and the next start must reopen it.

#include "data/repository/order_repository.h"
#include "demo_tills_state.h"
#include "features/sale/sale_cubit/sale_cubit.h"
#include "shell/app_repositories.h"
#include "signed_in_root.h"
#include "test_registry.h"
#include "till_day_keys.h"
#include "till_sale_steps.h"

#include <QApplication>
#include <QFile>

using namespace testing;

class TestOpenOrderAfterAKill : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void aPartPaidOrderIsReopenedAfterAKill_data()
    {
        QTest::addColumn<qint64>("paidCash");
        QTest::newRow("nothing paid yet") << qint64(0);
        QTest::newRow("200 kr cash taken, the rest owed") << qint64(20000);
    }
    void aPartPaidOrderIsReopenedAfterAKill()
    {
        QFETCH(qint64, paidCash);
        SignedInRoot root;
        StorageSandbox first;
        root.storeLinkToTheStandIn(first);
        root.start(first);
        root.signIn();
        QTRY_VERIFY(root.window->session().sale);
        SaleCubit *sale = root.window->session().sale;
        QVERIFY(sale);
        QTRY_VERIFY(sale->state().initState.isComplete());
        QVERIFY(!sale->state().hasOpenOrder());

        await(sale->onCreateNewOrder(false, false));
        StoreProduct cup;
        cup.productUid = QStringLiteral("demo-order-product-kopp");
        await(sale->onProductAdded(cup, {}, 12));
        QVERIFY(sale->state().hasOpenOrder());
        const Order open = *sale->state().openOrder();
        if (paidCash > 0) {
            // Taken at the till, open for the day.
            standin::tills::openTheDeviceTill(*root.backend);
            OrderSettlementCreate cash;
            cash.amount = paidCash;
            cash.storePaymentMethodUid = QStringLiteral("demo-payment-cash");
            await(root.startup->repositories->orderRepository().createOrderSettlement(
                cash, open.orderUid, open.storeUid, DeviceManager::instance().tenantUid()));
            await(sale->onRefreshOrder());
            QCOMPARE(sale->state().openOrder()->settleState, OrderSettleStateENUM::inProgress);
        }

        // The kill: the next process finds the settings file as it is on disk
        // at this moment, and nothing of this process runs for it any more.
        StorageSandbox second;
        second.secrets = first.secrets;
        QVERIFY(QFile::copy(first.settingsPath, second.settingsPath));
        QVERIFY(second.preferenceFileText().contains(open.orderUid.toUtf8()));
        root.stop();
        SignedInRoot::resetProcessState();

        root.start(second);
        root.signIn();
        QTRY_VERIFY(root.window->session().sale);
        SaleCubit *again = root.window->session().sale;
        QVERIFY(again);
        QTRY_VERIFY(again->state().hasOpenOrder());
        const Order reopened = *again->state().openOrder();
        QCOMPARE(reopened.orderUid, open.orderUid);
        QCOMPARE(reopened.orderNumber, open.orderNumber);
        QCOMPARE(reopened.items.size(), 1);
        QCOMPARE(reopened.settlementTotals.remaining, open.settlementTotals.remaining - paidCash);

        // Parked (the backend parks no order with payments), it has left the
        // till, and the settings forget it at once.
        if (paidCash > 0)
            return;
        await(again->onOrderParked());
        QVERIFY(again->state().orderParkState.isComplete());
        QVERIFY(!again->state().hasOpenOrder());
        QVERIFY(!second.preferenceFileText().contains(open.orderUid.toUtf8()));
    }

    // The order kept over the kill shows as soon as the cashier, signed in
    // again by keys, opens the sale page: the sale dialog on it, and where
    // part of it is paid the payment with what is left, no key pressed on
    // the sale page. Behind the statistics a cashier takes it for lost.
    void aKeptOrderShowsAsSoonAsTheSalePageOpens_data()
    {
        QTest::addColumn<qint64>("paidCash");
        QTest::newRow("nothing paid yet") << qint64(0);
        QTest::newRow("200 kr cash taken, the rest owed") << qint64(20000);
    }
    void aKeptOrderShowsAsSoonAsTheSalePageOpens()
    {
        QFETCH(qint64, paidCash);
        SignedInRoot root;
        StorageSandbox first;
        root.storeLinkToTheStandIn(first);
        SaleCubit *sale = startedSale(root, first);
        QVERIFY(sale);
        await(sale->onCreateNewOrder(false, false));
        StoreProduct cup;
        cup.productUid = QStringLiteral("demo-order-product-kopp");
        await(sale->onProductAdded(cup, {}, 12));
        const Order open = *sale->state().openOrder();
        if (paidCash > 0) {
            standin::tills::openTheDeviceTill(*root.backend);
            OrderSettlementCreate cash;
            cash.amount = paidCash;
            cash.storePaymentMethodUid = QStringLiteral("demo-payment-cash");
            await(root.startup->repositories->orderRepository().createOrderSettlement(
                cash, open.orderUid, open.storeUid, DeviceManager::instance().tenantUid()));
        }
        StorageSandbox second;
        second.secrets = first.secrets;
        QVERIFY(QFile::copy(first.settingsPath, second.settingsPath));
        root.stop();
        SignedInRoot::resetProcessState();

        root.start(second);
        tillday::signInWithKeys(root);
        if (QTest::currentTestFailed())
            return;
        SaleCubit *again = root.window->session().sale;
        QVERIFY(again);
        QTRY_VERIFY(again->state().hasOpenOrder());
        tillsale::goToThePage(root, AppPageENUM::sale);
        if (QTest::currentTestFailed())
            return;
        QTRY_VERIFY(tillsale::saleNavBar(root) && tillsale::saleNavBar(root)->isVisible());
        if (paidCash == 0) {
            auto *dialog = tillsale::activeModalOf<OpenSaleDialog>();
            QVERIFY2(dialog, qPrintable(tillday::keyboardHolder()));
            QVERIFY(dialog->isVisible());
        } else {
            auto *payment = tillsale::activeModalOf<PaymentDialog>();
            QVERIFY2(payment, qPrintable(tillday::keyboardHolder()));
            // Over the sale dialog, which holds the order.
            auto *dialog = root.window->findChild<OpenSaleDialog *>();
            QVERIFY(dialog && dialog->isVisible());
        }
        QCOMPARE(again->state().openOrder()->orderUid, open.orderUid);
        QCOMPARE(again->state().openOrder()->settlementTotals.remaining,
            open.settlementTotals.remaining - paidCash);
        // One dialog, not one for each change of the sale.
        QCOMPARE(root.window->findChildren<OpenSaleDialog *>().size(), 1);
    }

    // What the settings file holds as the open order is outside input: an id
    // that is no id is never sent, and one the backend does not have is
    // asked for once, then forgotten.
    void aKeptOrderThatIsNoOrderIsForgotten_data()
    {
        QTest::addColumn<QString>("kept");
        QTest::addColumn<int>("askedAtFirst");
        QTest::newRow("10 MB of id") << QString(10 * 1024 * 1024, u'a') << 0;
        QTest::newRow("a path") << u"../../v2/device"_qs << 0;
        QTest::newRow("a query") << u"x?tenantUid=other"_qs << 0;
        QTest::newRow("unknown to the backend") << u"demo-order-that-never-was-1"_qs << 1;
    }
    void aKeptOrderThatIsNoOrderIsForgotten()
    {
        QFETCH(QString, kept);
        QFETCH(int, askedAtFirst);
        SignedInRoot root;
        StorageSandbox first;
        root.storeLinkToTheStandIn(first);
        QVERIFY(startedSale(root, first));
        DeviceManager::instance().keepOpenOrderUid(kept);
        StorageSandbox second;
        second.secrets = first.secrets;
        QVERIFY(QFile::copy(first.settingsPath, second.settingsPath));
        root.stop();

        const QString needle = kept.left(64);
        const auto askedFor = [&] {
            int asked = 0;
            for (const auto &request : root.backend->requests())
                asked += request.path.contains(needle) ? 1 : 0;
            return asked;
        };
        for (int start : { 1, 2 }) {
            SignedInRoot::resetProcessState();
            root.backend->clearRequests();
            SaleCubit *sale = startedSale(root, second);
            QVERIFY(sale);
            QTRY_VERIFY(!sale->state().order.isInProgress());
            QVERIFY(!sale->state().hasOpenOrder());
            QCOMPARE(askedFor(), start == 1 ? askedAtFirst : 0);
            QVERIFY(DeviceManager::instance().keptOpenOrderUid().isEmpty());
            QVERIFY(!second.preferenceFileText().contains("openOrder"));
            root.stop();
        }
    }

private:
    // Signed in on a new root over the sandbox's settings: the sale once its
    // start is done, or null.
    static SaleCubit *startedSale(SignedInRoot &root, const StorageSandbox &sandbox)
    {
        root.start(sandbox);
        root.signIn();
        const auto started = [&] {
            SaleCubit *sale = root.window->session().sale;
            return sale && sale->state().initState.isComplete();
        };
        return QTest::qWaitFor(started, 60000) ? root.window->session().sale : nullptr;
    }
};

ZADU_TEST(TestOpenOrderAfterAKill)
#include "test_open_order_after_a_kill.moc"
