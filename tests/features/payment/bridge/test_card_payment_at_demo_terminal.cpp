// A card payment as the running stand-in carries it with --device-variant
// payex: the stand-in's own command queue puts the payment on the broker
// queue the till's settings name, the client's bridge relays it to the
// stand-in's demo terminal, and the terminal's answer, relayed back to the
// card-terminal callback, ends the payment as the terminal was told to.

#include "data/models/device/device_info_model.h"
#include "demo_card_outcome.h"
#include "device/device_manager.h"
#include "features/payment/bridge/pay_ex.h"
#include "features/payment/bridge/payex_repository.h"
#include "features/payment/payment_test_support.h"
#include "standin_card_terminal.h"
#include "test_broker.h"
#include "test_registry.h"

#include <QTest>

ZADU_TEST_FIXTURE(rabbitmq)

using namespace testing;

class TestCardPaymentAtDemoTerminal : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void theDemoTerminalEndsThePayment_data()
    {
        QTest::addColumn<QByteArray>("responseCode");
        QTest::addColumn<SettlementStateENUM>("state");
        QTest::addColumn<SettlementStatusENUM>("status");
        QTest::newRow("approved") << QByteArray("00") << SettlementStateENUM::complete
                                  << SettlementStatusENUM::captured;
        QTest::newRow("denied") << QByteArray("05") << SettlementStateENUM::terminated
                                << SettlementStatusENUM::denied;
        QTest::newRow("cancelled at the terminal")
            << QByteArray("17") << SettlementStateENUM::terminated
            << SettlementStatusENUM::cancelledByUser;
    }
    void theDemoTerminalEndsThePayment()
    {
        QFETCH(QByteArray, responseCode);
        QFETCH(SettlementStateENUM, state);
        QFETCH(SettlementStatusENUM, status);
        PaymentHarness h;
        const auto port = TestBroker::nodePort();
        TestBroker broker;
        QVERIFY2(port && broker.open(*port), qPrintable(broker.why()));
        broker.resetCommandQueue();

        standin::DemoTerminal terminal(responseCode, QStringLiteral("Svar"), 0);
        QVERIFY(terminal.listen(0));
        standin::setDemoPayExTerminal({ .commandQueue = TestBroker::nodeUrl(),
            .terminalAddress = QStringLiteral("127.0.0.1"),
            .terminalPort = terminal.port() });
        standin::useDemoDeviceVariant(h.backend(), standin::DemoDeviceVariant::payex);
        await(DeviceManager::instance().setDeviceInfo(
            standin::demoDeviceInfo(standin::DemoDeviceVariant::payex)));
        standin::TerminalCommandQueue commands;
        QString why;
        QVERIFY2(commands.open(QUrl(TestBroker::nodeUrl()), TestBroker::kCommandQueue, &why),
            qPrintable(why));
        QStringList failures;
        standin::setDemoCardTerminalCommands(
            h.backend(), [&commands, &failures](const QByteArray &command) {
                QString failure;
                if (!commands.publish(command, &failure))
                    failures << failure;
            });
        // What the sign-in does for a PayEx till: the bridge to the broker
        // and the terminal.
        PayexRepository payex(h.demo.api());
        const Till till = DeviceInfo::fromZaduCore(DeviceManager::instance().deviceInfo()).till;
        await(payex.sessionStarted(till, DemoTenant::tenant()));
        QVERIFY(payex.hasPayEx());
        // What the payment does before a card payment.
        await(payex.payEx().reconnection());

        const Order order = h.openOrder();
        OrderSettlementCreate card;
        card.amount = order.settlementTotals.remaining;
        card.storePaymentMethodUid = QStringLiteral("demo-payment-card");
        const Settlement made
            = await(h.orders.createOrderSettlement(card, order.orderUid, store(), tenant()));
        QVERIFY(failures.isEmpty());
        QCOMPARE(made.state, SettlementStateENUM::inProgress);
        const auto read = [&] {
            return await(h.orders.getOrderSettlement(
                true, order.orderUid, made.settlementUid, store(), tenant()));
        };
        QTRY_VERIFY_WITH_TIMEOUT(read().state != SettlementStateENUM::inProgress, 60000);
        const Settlement ended = read();
        QCOMPARE(ended.state, state);
        QCOMPARE(ended.status, status);
        QCOMPARE(h.backend()
                     .requests("POST",
                         h.backend().baseUrl().path()
                             + QStringLiteral("/tenants/demo-tenant/callbacks/payex"))
                     .size(),
            1);
        await(payex.sessionEnded());
    }
};

ZADU_TEST(TestCardPaymentAtDemoTerminal)
#include "test_card_payment_at_demo_terminal.moc"
