// The bridge over "amqps" against the fixture node's TLS listener, whose
// certificate a certificate authority made for this run signed for the name
// "localhost" only. Peer and host-name verification stay on throughout: the
// bridge relays once it trusts that authority and dials that name, and
// refuses the broker when either is wrong.

#include "api/api_clients.h"
#include "bridge_test_support.h"
#include "demo_domains.h"
#include "features/payment/bridge/message_queue.h"
#include "features/payment/bridge/pay_ex.h"
#include "terminal_peer.h"
#include "test_broker.h"
#include "test_registry.h"

#include <QTest>

ZADU_TEST_FIXTURE(rabbitmq)

namespace {

QByteArray tlsCommand(const QByteArray &type)
{
    return R"({"message_type":")" + type
        + R"(","version":1,"data":null,"receipt":null,"receipt_strings":null})";
}

struct TlsBridge {
    testing::LinkedDevice device;
    std::unique_ptr<ApiClients> clients;
    TerminalPeer terminal;
    TestBroker broker;
    QByteArray replies;

    TlsBridge()
    {
        testing::await(DeviceManager::instance().saveAccessToken(
            device.backend.mintAccessToken(QStringLiteral("1001"), 3600)));
        standin::registerDemoTenant(device.backend);
        clients = ApiClients::build();
        const auto port = TestBroker::nodePort();
        if (!port || !TestBroker::nodeTlsPort() || !broker.open(*port))
            qFatal("the broker fixture is not running: %s", qPrintable(broker.why()));
        broker.resetCommandQueue();
        replies = broker.replyQueue();
    }

    // The till's setting for the node's TLS listener under the given name,
    // read as the set-up reads it; `trusted` the certificates its chain is
    // checked against in place of the system's trust store, which the
    // set-up chooses.
    static PayExConfig config(
        const QString &host, std::optional<QString> trusted, quint16 terminalPort)
    {
        const QString setting = QStringLiteral("amqps://guest:guest@%1:%2/")
                                    .arg(host, QString::number(*TestBroker::nodeTlsPort()))
            + QStringLiteral("%2F");
        PayExConfig config = payExConfigFrom(setting, QString::fromLatin1(standin::kDemoTenant),
            QStringLiteral("127.0.0.1"), terminalPort);
        if (trusted)
            config.brokerCaCertificates = *trusted;
        return config;
    }
};

} // namespace

class TestBrokerTls : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void aTrustedBrokerUnderItsOwnNameRelays()
    {
        TlsBridge b;
        const PayExConfig config = TlsBridge::config(
            QStringLiteral("localhost"), TestBroker::nodeCaFile(), b.terminal.port());
        QVERIFY(config.brokerTls);
        QList<PayExError> errors;
        PayEx payEx(
            *b.clients->coreApi, [&errors](const PayExError &e) { errors << e; }, {}, config);
        testing::await(payEx.connect());
        QVERIFY(payEx.messageQueue().isConnected());
        b.broker.publish(tlsCommand("transaction_request"), b.replies, "corr-tls", "msg-tls");
        QList<TestBroker::Answer> answers;
        QTRY_VERIFY((answers += b.broker.takeAll(b.replies), !answers.isEmpty()));
        QCOMPARE(answers.size(), 1);
        QCOMPARE(answers[0].body, QByteArray("ok"));
        QCOMPARE(answers[0].correlationId, QByteArray("corr-tls"));
        QTRY_COMPARE(
            b.terminal.received(), QList<QByteArray> { tlsCommand("transaction_request") });
        QVERIFY(errors.isEmpty());
        testing::await(payEx.disconnect());
    }

    void anUnverifiedBrokerIsRefused_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<bool>("trustTheTestAuthority");
        // The certificate names "localhost"; dialled by address, the name
        // the bridge checks is another one.
        QTest::newRow("certificate for another host name") << "127.0.0.1" << true;
        // The right name, but signed by an authority the system does not
        // trust.
        QTest::newRow("certificate from an unknown authority") << "localhost" << false;
    }
    void anUnverifiedBrokerIsRefused()
    {
        QFETCH(QString, host);
        QFETCH(bool, trustTheTestAuthority);
        TlsBridge b;
        const PayExConfig config = TlsBridge::config(host,
            trustTheTestAuthority ? std::optional<QString>(TestBroker::nodeCaFile()) : std::nullopt,
            b.terminal.port());
        PayEx payEx(*b.clients->coreApi, {}, {}, config);
        const auto failure = failureOf(payEx.connect());
        const auto *error = thrownAs<PayExMessageQueCreateFailedException>(failure);
        QVERIFY(error);
        QCOMPARE(error->error().message, QLatin1String(payex_errors::queueConnectFailed));
        QCOMPARE(error->error().type, PayExErrorType::fatal);
        QVERIFY(!payEx.messageQueue().isConnected());
        QVERIFY(!error->error().toString().contains(QLatin1String("guest:guest")));
    }
};

ZADU_TEST(TestBrokerTls)
#include "test_broker_tls.moc"
