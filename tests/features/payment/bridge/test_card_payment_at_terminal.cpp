// A card payment from the payment dialog's featured tile through the whole
// chain: the PayEx till of the demo device, its bridge reconnected to the
// private RabbitMQ node and the terminal peer, the stand-in putting the new
// payment on the command queue, the terminal's result relayed by the
// bridge to the backend's card-terminal callback, and polling that sees
// the payment end only once that result reached the backend. The bridge
// is let go when the payment is over, whichever way it ended. The till's
// broker setting carries the broker's password: it never reaches the
// request log, an error report or the developer log.

#include "api/api_clients.h"
#include "data/models/device/device_info_model.h"
#include "data/repository/device_repository.h"
#include "demo_card_outcome.h"
#include "device/device_manager.h"
#include "features/payment/bridge/payex_repository.h"
#include "features/payment/dialog/payment_dialog.h"
#include "features/payment/dialog/payment_processing_view.h"
#include "features/payment/payment_test_support.h"
#include "fixed_clock.h"
#include "manual_payment_timer.h"
#include "recording_error_reporter.h"
#include "recording_request_log.h"
#include "requests_under_way.h"
#include "terminal_peer.h"
#include "test_broker.h"
#include "test_registry.h"
#include "ui/dialogs/dialog_driver.h"
#include "ui/widgets/global_button.h"

#include <QApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QTcpServer>
#include <QTest>

ZADU_TEST_FIXTURE(rabbitmq)

using namespace testing;

namespace {

QStringList developerLog;

void keepMessage(QtMsgType, const QMessageLogContext &, const QString &text)
{
    developerLog << text;
}

struct TerminalRun {
    PaymentHarness h;
    TerminalPeer terminal;
    TestBroker broker;
    QByteArray replies;
    QList<TestBroker::Answer> answers;
    PayexRepository payex { h.demo.api() };
    ManualPaymentTimers timers;
    QWidget window;
    Order order;
    std::shared_ptr<dialogs::Answer<OrderPaymentModalResult>> answer;
    QPointer<PaymentDialog> dialog;
    int connectionsAtCommand = -1;

    TerminalRun()
    {
        const auto port = TestBroker::nodePort();
        if (!port || !broker.open(*port))
            qFatal("the broker fixture is not running: %s", qPrintable(broker.why()));
        broker.resetCommandQueue();
        replies = broker.replyQueue();
        standin::setDemoPayExTerminal({ .commandQueue = TestBroker::nodeUrl(),
            .terminalAddress = QStringLiteral("127.0.0.1"),
            .terminalPort = terminal.port() });
        standin::useDemoDeviceVariant(h.backend(), standin::DemoDeviceVariant::payex);
        await(DeviceManager::instance().setDeviceInfo(
            standin::demoDeviceInfo(standin::DemoDeviceVariant::payex)));
        // The backend's side of the queue: each new card payment becomes a
        // command for the till's terminal.
        standin::setDemoCardTerminalCommands(h.backend(), [this](const QByteArray &command) {
            static int serial = 0;
            const QByteArray n = QByteArray::number(++serial);
            broker.publish(command, replies, "corr-" + n, "msg-" + n);
        });
        // What the sign-in does for a PayEx till.
        const Till till = DeviceInfo::fromZaduCore(DeviceManager::instance().deviceInfo()).till;
        await(payex.sessionStarted(till, DemoTenant::tenant()));
        order = h.openOrder({ 100, 100 });
        window.resize(1280, 800);
        window.show();
        QObject::connect(&terminal, &TerminalPeer::frameReceived, &terminal,
            [this] { connectionsAtCommand = terminal.connections(); });
    }
    ~TerminalRun()
    {
        if (dialog)
            dialog->closeWithoutResult();
        QTRY_VERIFY(!answer || answer->done);
        await(payex.sessionEnded());
    }

    bool open()
    {
        answer = dialogs::start(PaymentDialog::open(&window,
            { .orders = &h.orders,
                .receipts = &h.receipts,
                .customers = &h.customers,
                .payex = &payex,
                .timers = timers.factory() },
            {}, order.orderUid, order.storeUid));
        dialog = dialogs::shownDialog<PaymentDialog>();
        return dialog != nullptr;
    }
    bool shows(const char *name) const
    {
        auto *found = dialog ? dialog->findChild<QWidget *>(QLatin1String(name)) : nullptr;
        return found && found->isVisible();
    }
    void refocus() const
    {
        QT_WARNING_PUSH
        QT_WARNING_DISABLE_DEPRECATED
        QApplication::setActiveWindow(dialog);
        QT_WARNING_POP
    }
    // Tab from the first featured tile to the card's, and Enter on it.
    void payByCardOnTile()
    {
        QTRY_VERIFY(shows("paymentMethodsView"));
        refocus();
        QTRY_VERIFY(QApplication::focusWidget() != nullptr);
        for (int i = 0; i < 6 && QApplication::focusWidget()->accessibleName() != u"Bankkort"; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->accessibleName(), QStringLiteral("Bankkort"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    // Answers that arrived since the last call are added to `answers` (a
    // reply taken off the queue is gone: QTRY_COMPARE reads twice).
    int answered()
    {
        answers += broker.takeAll(replies);
        return int(answers.size());
    }
    // The command the terminal got: the settlement it names.
    QString commandedSettlement() const
    {
        const QJsonObject command = QJsonDocument::fromJson(terminal.received().first()).object();
        if (command.value(u"message_type").toString() != u"transaction")
            return {};
        return command.value(u"data").toObject().value(u"echo_data").toString();
    }
    Settlement settlementAtBackend(const QString &uid)
    {
        const Order now = await(h.orders.getOrder(order.orderUid, store(), tenant()));
        for (const Settlement &s : now.settlements) {
            if (s.settlementUid == uid)
                return s;
        }
        return {};
    }
    int callbacks() const
    {
        return h.requestsTo("POST", QStringLiteral("/tenants/demo-tenant/callbacks/payex"));
    }
    int settlementsCreated() const
    {
        return h.requestsTo("POST",
            QStringLiteral("/tenants/demo-tenant/stores/demo-store/orders/") + order.orderUid
                + QStringLiteral("/settlements"));
    }
};

} // namespace

class TestCardPaymentAtTerminal : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void theTerminalsResultEndsThePayment_data()
    {
        QTest::addColumn<QByteArray>("responseCode");
        QTest::addColumn<QString>("cancelledText"); // empty: completed
        QTest::newRow("approved") << QByteArray("00") << QString();
        QTest::newRow("cancelled by the customer")
            << QByteArray("17") << QStringLiteral("Payment was cancelled by customer");
        QTest::newRow("denied") << QByteArray("05") << QStringLiteral("Payment was denied");
    }
    void theTerminalsResultEndsThePayment()
    {
        QFETCH(QByteArray, responseCode);
        QFETCH(QString, cancelledText);
        TerminalRun run;
        QVERIFY(run.payex.hasPayEx());
        QCOMPARE(run.terminal.connections(), 1);
        QVERIFY(run.open());
        run.payByCardOnTile();

        // The bridge was built anew before the payment was made, and the
        // payment's command reached the terminal through the queue.
        QTRY_COMPARE(run.terminal.received().size(), 1);
        QCOMPARE(run.connectionsAtCommand, 2);
        const QString uid = run.commandedSettlement();
        QVERIFY(!uid.isEmpty());
        QTRY_COMPARE(run.answered(), 1);
        QCOMPARE(run.answers.first().body, QByteArray("ok"));
        QVERIFY(run.answers.first().correlationId.startsWith("corr-"));
        QCOMPARE(run.settlementsCreated(), 1);
        QTRY_VERIFY(run.shows("paymentInProgress"));

        // However often it is read, it runs until the terminal answers.
        for (int i = 0; i < 3; ++i) {
            run.timers.polling().fire();
            QTRY_VERIFY(run.dialog->findChild<PaymentProcessingView *>());
        }
        QVERIFY(waitForSentRequests(run.h.backend()));
        QVERIFY(run.shows("paymentInProgress"));
        QCOMPARE(run.settlementAtBackend(uid).state, SettlementStateENUM::inProgress);

        run.terminal.send(TerminalPeer::frame(
            standin::demoTerminalResult(uid, responseCode, QStringLiteral("Svar"))));
        QTRY_COMPARE(run.callbacks(), 1);
        QTRY_VERIFY(run.settlementAtBackend(uid).state != SettlementStateENUM::inProgress);
        run.timers.polling().fire();

        if (cancelledText.isEmpty()) {
            QTRY_VERIFY(run.shows("paymentSettlementCompletedView"));
            QCOMPARE(run.settlementAtBackend(uid).state, SettlementStateENUM::complete);
        } else {
            QTRY_VERIFY(run.shows("paymentCancelledPanel"));
            QVERIFY(run.dialog->findChild<QWidget *>(QStringLiteral("paymentCancelled")));
            bool said = false; // in the language of the run
            for (auto *label : run.dialog->findChildren<QLabel *>())
                said = said || (label->isVisible() && label->text() == cancelledText);
            QVERIFY(said);
        }
        // The payment is over: the bridge lets the terminal go.
        QTRY_VERIFY(!run.terminal.isConnected());
        QCOMPARE(run.settlementsCreated(), 1);
        QVERIFY(!run.timers.polling().isActive());

        if (cancelledText.isEmpty()) {
            run.refocus();
            QTRY_COMPARE(QApplication::focusWidget()->accessibleName(), t().done());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return, Qt::ControlModifier);
            QTRY_VERIFY(run.answer->done);
            QVERIFY(run.answer->value && run.answer->value->isOrderSettleStateComplete);
            const Order settled
                = await(run.h.orders.getOrder(run.order.orderUid, store(), tenant()));
            QCOMPARE(settled.settleState, OrderSettleStateENUM::complete);
            QCOMPARE(settled.settlements.size(), 1);
        }
    }

    // A terminal that cannot be reached is said in the till's language:
    // the bridge's fixed words for the step, and ours for the rest, never
    // the socket's own text (which the system writes in its own language).
    void aTerminalThatCannotBeReachedIsSaidInOurWords()
    {
        TerminalRun run;
        QVERIFY(run.payex.hasPayEx());
        run.terminal.stopListening();
        run.terminal.dropConnection();
        QVERIFY(run.open());
        run.payByCardOnTile();
        QTRY_VERIFY(run.shows("paymentTerminalError"));
        const auto *panel
            = run.dialog->findChild<QWidget *>(QStringLiteral("paymentTerminalError"));
        QStringList texts;
        for (const auto *label : panel->findChildren<QLabel *>())
            texts << label->text();
        QVERIFY2(
            texts.contains(t().payexErrorMessageConnectionFailed()), qPrintable(texts.join('|')));
        QVERIFY2(texts.contains(QStringLiteral("PayExError: ")
                     + QLatin1String(payex_errors::terminalConnectFailed) + QStringLiteral(": ")
                     + t().cardTerminalNoContact()),
            qPrintable(texts.join('|')));
        QCOMPARE(run.settlementsCreated(), 0);
        QVERIFY(run.terminal.resumeListening());
    }

    // Activator+Enter both pays and cancels: pressed twice in a row it
    // starts the card payment and does not cancel it too. Cancel takes the
    // key from a second after it appeared, and once.
    void aDoublePressThatPaysDoesNotCancel()
    {
        const QDateTime start = QDateTime::currentDateTimeUtc();
        ScopedFixedClock clock(start);
        TerminalRun run;
        QVERIFY(run.open());
        run.payByCardOnTile();
        QTRY_COMPARE(run.terminal.received().size(), 1);
        const QString uid = run.commandedSettlement();
        QTRY_VERIFY(run.shows("paymentInProgress"));
        const QString deletes = QStringLiteral("/tenants/demo-tenant/stores/demo-store/orders/")
            + run.order.orderUid + QStringLiteral("/settlements/") + uid;
        run.refocus();
        QTRY_VERIFY(QApplication::focusWidget() != nullptr);

        // The second half of the double press, at once: nothing.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return, Qt::ControlModifier);
        waitForRequestsToEnd(run.h.demo.backend());
        QCOMPARE(run.h.requestsTo("DELETE", deletes), 0);
        auto *cancel
            = run.dialog->findChild<GlobalButtonBody *>(QStringLiteral("paymentProcessingCancel"));
        QVERIFY(cancel && !cancel->isWorking());
        // A second on, the same key cancels; two presses together count once.
        clock.set(start.addMSecs(1001));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return, Qt::ControlModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return, Qt::ControlModifier);
        QTRY_COMPARE(run.h.requestsTo("DELETE", deletes), 1);
        waitForRequestsToEnd(run.h.demo.backend());
        QCOMPARE(run.h.requestsTo("DELETE", deletes), 1);
    }

    void theBrokersPasswordIsNeverShown()
    {
        PaymentHarness h;
        auto *requestLog = RecordingRequestLog::install();
        auto *reports = RecordingErrorReporter::install();
        developerLog.clear();
        const QtMessageHandler before = qInstallMessageHandler(keepMessage);
        const QString secret = QStringLiteral("till-broker-s3cret");
        // A broker that is not there: the connection fails and is reported.
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        const quint16 nobody = closed.serverPort();
        closed.close();
        TerminalPeer terminal;
        standin::setDemoPayExTerminal({ .commandQueue
            = QStringLiteral("amqp://till:%1@127.0.0.1:%2/%2F").arg(secret).arg(nobody),
            .terminalAddress = QStringLiteral("127.0.0.1"),
            .terminalPort = terminal.port() });
        standin::useDemoDeviceVariant(h.backend(), standin::DemoDeviceVariant::payex);
        // The device's information read as the sign-in reads it.
        DeviceRepository devices(*h.demo.clients->deviceApi);
        const DeviceInfo info = await(devices.getDeviceInformation());
        PayexRepository payex(h.demo.api());
        QString failure;
        try {
            await(payex.sessionStarted(info.till, DemoTenant::tenant()));
        } catch (const std::exception &error) {
            failure = QString::fromUtf8(error.what());
        }
        QVERIFY(!failure.isEmpty());
        if (payex.hasPayEx())
            await(payex.sessionEnded());
        qInstallMessageHandler(before);

        QVERIFY(!requestLog->responses.isEmpty());
        QStringList seen { failure };
        for (const ResponseData &answer : std::as_const(requestLog->responses))
            seen << answer.body;
        for (const RequestData &request : std::as_const(requestLog->requests))
            seen << request.uri.toString();
        for (const auto &report : std::as_const(reports->reports))
            seen << report.description << report.stackTrace;
        seen << developerLog;
        bool namesTheQueue = false;
        for (const QString &text : std::as_const(seen)) {
            QVERIFY2(!text.contains(secret), qPrintable(text));
            namesTheQueue = namesTheQueue || text.contains(u"PAYEX_COMMAND_QUEUE");
        }
        // The log holds the setting, without its password.
        QVERIFY(namesTheQueue);
        RecordingErrorReporter::uninstall();
        RecordingRequestLog::uninstall();
    }
};

ZADU_TEST(TestCardPaymentAtTerminal)
#include "test_card_payment_at_terminal.moc"
