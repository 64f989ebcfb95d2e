// The command-queue setting is read as a URL: percent-decoded credentials
// and virtual host, an explicit port honoured, plain AMQP to any broker the
// till names; a setting that cannot be read builds no bridge.

#include "api/api_clients.h"
#include "bridge_test_support.h"
#include "data/models/device/device_info_model.h"
#include "features/payment/bridge/message_queue.h"
#include "features/payment/bridge/pay_ex.h"
#include "features/payment/bridge/payex_config.h"
#include "features/payment/bridge/payex_repository.h"
#include "test_registry.h"

#include <QTest>

class TestPayExConfig : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void readsTheSettingAsUrl_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("port");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("virtualHost");
        QTest::addColumn<bool>("tls");

        QTest::newRow("amqps, encoded colon in the password") << "amqps://u:p%3Aw@h/v"
                                                              << "h" << 5671 << "u"
                                                              << "p:w"
                                                              << "v" << true;
        QTest::newRow("amqps, encoded at sign and slash") << "amqps://u:a%40b%2Fc@broker.example/v"
                                                          << "broker.example" << 5671 << "u"
                                                          << "a@b/c"
                                                          << "v" << true;
        QTest::newRow("amqps, explicit port") << "amqps://u:p@h:6671/v"
                                              << "h" << 6671 << "u"
                                              << "p"
                                              << "v" << true;
        QTest::newRow("amqp to loopback, explicit port") << "amqp://u:p@127.0.0.1:5673/v"
                                                         << "127.0.0.1" << 5673 << "u"
                                                         << "p"
                                                         << "v" << false;
        QTest::newRow("amqp to localhost, default port") << "amqp://u:p@localhost/v"
                                                         << "localhost" << 5672 << "u"
                                                         << "p"
                                                         << "v" << false;
        QTest::newRow("default virtual host written encoded") << "amqps://u:p@h/%2F"
                                                              << "h" << 5671 << "u"
                                                              << "p"
                                                              << "/" << true;
        QTest::newRow("IPv6 loopback") << "amqp://u:p@[::1]:5673/v"
                                       << "::1" << 5673 << "u"
                                       << "p"
                                       << "v" << false;
        // What many stores' tills name: a broker elsewhere on the network.
        QTest::newRow("amqp to a broker on another host") << "amqp://u:p@h/v"
                                                          << "h" << 5672 << "u"
                                                          << "p"
                                                          << "v" << false;
        QTest::newRow("amqp to another address, explicit port") << "amqp://u:p@10.1.2.3:5673/v"
                                                                << "10.1.2.3" << 5673 << "u"
                                                                << "p"
                                                                << "v" << false;
    }
    void readsTheSettingAsUrl()
    {
        QFETCH(QString, setting);
        QFETCH(QString, host);
        QFETCH(int, port);
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(QString, virtualHost);
        QFETCH(bool, tls);
        const PayExConfig config
            = payExConfigFrom(setting, QStringLiteral("tenant"), QStringLiteral("10.0.0.9"), 6000);
        QCOMPARE(config.brokerHost, host);
        QCOMPARE(config.brokerPort, port);
        QCOMPARE(config.brokerUserName, user);
        QCOMPARE(config.brokerPassword, password);
        QCOMPARE(config.brokerVirtualHost, virtualHost);
        QCOMPARE(config.brokerTls, tls);
        QCOMPARE(config.queueName, QStringLiteral("payex-messages"));
        QCOMPARE(config.tenantUid, QStringLiteral("tenant"));
        QCOMPARE(config.terminalAddress, QStringLiteral("10.0.0.9"));
        QCOMPARE(config.terminalPort, 6000);
    }

    void refusesWhatItCannotRead_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::newRow("empty") << "";
        QTest::newRow("blank") << "   ";
        QTest::newRow("no virtual host") << "amqps://u:p@h";
        QTest::newRow("no user") << "amqps://h/v";
        QTest::newRow("other scheme") << "http://u:p@h/v";
        QTest::newRow("not a URL") << "u:p@h/v";
        QTest::newRow("NUL in the user") << "amqps://u%00x:p@h/v";
        QTest::newRow("NUL in the password") << "amqps://u:p%00x@h/v";
        QTest::newRow("NUL in the virtual host") << "amqps://u:p@h/v%00x";
    }
    void refusesWhatItCannotRead()
    {
        QFETCH(QString, setting);
        try {
            payExConfigFrom(setting, QStringLiteral("t"), QStringLiteral("10.0.0.9"), 6000);
            QFAIL("the setting was accepted");
        } catch (const PayExConfigException &error) {
            // The reason never repeats the setting, which holds the password.
            QVERIFY(!QString::fromUtf8(error.what()).contains(QStringLiteral(":p@")));
        }
    }

    // Settings made some other way meet the same refusal at the queue.
    void aNulInTheBrokerLoginIsRefusedNotCut_data()
    {
        QTest::addColumn<int>("field");
        QTest::newRow("user") << 0;
        QTest::newRow("password") << 1;
        QTest::newRow("virtual host") << 2;
    }
    void aNulInTheBrokerLoginIsRefusedNotCut()
    {
        QFETCH(int, field);
        MessageQueue::Settings settings;
        settings.host = QStringLiteral("127.0.0.1");
        settings.port = 1;
        settings.tls = false;
        settings.userName = QStringLiteral("guest");
        settings.password = QStringLiteral("guest");
        settings.virtualHost = QStringLiteral("/");
        QString &changed = field == 0 ? settings.userName
            : field == 1              ? settings.password
                                      : settings.virtualHost;
        changed += QChar(u'\0') + QStringLiteral("other");
        MessageQueue queue(settings, {});
        const auto failure = failureOf(queue.connect());
        const auto *error = thrownAs<PayExMessageQueCreateFailedException>(failure);
        QVERIFY(error);
        QVERIFY(error->error().toString().contains(u"NUL"));
        QVERIFY(!queue.isConnected());
    }

    void anUnreadableSettingBuildsNoBridge()
    {
        testing::LinkedDevice device;
        auto clients = ApiClients::build();
        PayexRepository repository(*clients->coreApi);
        QVERIFY(failureOf(repository.setupPayex(
            QString(), QStringLiteral("t"), QStringLiteral("127.0.0.1"), 6000)));
        QVERIFY(!repository.hasPayEx());
        QVERIFY_THROWS_EXCEPTION(PayExNotSetUpException, repository.payEx());
    }

    // Only a till with the PayEx terminal gets a bridge; its three settings
    // are the ones read.
    void aSessionBuildsTheBridgeOnlyForAPayExTill()
    {
        testing::LinkedDevice device;
        auto clients = ApiClients::build();
        PayexRepository repository(*clients->coreApi);

        Till till;
        till.paymentTerminal = TillPaymentTerminalENUM::adyen;
        testing::await(repository.sessionStarted(till, QStringLiteral("t")));
        QVERIFY(!repository.hasPayEx());

        till.paymentTerminal = TillPaymentTerminalENUM::payex;
        till.settings = { { TillSettingKeyENUM::payexCommandQueue,
                              QStringLiteral("amqps://u:p%40x@broker.invalid:1/v") },
            { TillSettingKeyENUM::payexTerminalIp, QStringLiteral("not-an-address") },
            { TillSettingKeyENUM::payexTerminalPort, QStringLiteral("6001") } };
        const auto failure = failureOf(repository.sessionStarted(till, QStringLiteral("t")));
        QVERIFY(thrownAs<PayExTerminalConnectionFailedException>(failure));
        QVERIFY(repository.hasPayEx());
        QCOMPARE(repository.payEx().config().brokerPassword, QStringLiteral("p@x"));
        QCOMPARE(repository.payEx().config().terminalPort, 6001);

        testing::await(repository.sessionEnded());
        QVERIFY(!repository.hasPayEx());
    }
};

ZADU_TEST(TestPayExConfig)
#include "test_payex_config.moc"
