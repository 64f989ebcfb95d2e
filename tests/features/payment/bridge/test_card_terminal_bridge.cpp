// The bridge between a real RabbitMQ node (the fixture's private one), a
// terminal peer on a loopback port and the stand-in backend: every command
// reaches the terminal exactly once and is answered on its reply-to queue
// with its correlation id, whatever the terminal or the broker connection
// do in between; every terminal message but pings and property reports
// reaches the backend, and its answer the terminal.

#include "api/api_clients.h"
#include "bridge_test_support.h"
#include "demo_domains.h"
#include "features/payment/bridge/message_queue.h"
#include "features/payment/bridge/pay_ex.h"
#include "features/payment/bridge/payex_repository.h"
#include "features/payment/bridge/terminal.h"
#include "tcp_link_cutter.h"
#include "terminal_peer.h"
#include "test_broker.h"
#include "test_registry.h"
#include "wait_until.h"

#include <QDeadlineTimer>
#include <QTest>

ZADU_TEST_FIXTURE(rabbitmq)

namespace {

const QByteArray kPong
    = R"({"message_type":"pong","version":1,"data":null,"receipt":null,"receipt_strings":null})";
const QByteArray kUnable = "unable to relay message to terminal";

QByteArray command(const QByteArray &type, const QByteArray &data = "null")
{
    return R"({"message_type":")" + type + R"(","version":1,"data":)" + data
        + R"(,"receipt":null,"receipt_strings":null})";
}

struct Bridge {
    testing::LinkedDevice device;
    std::unique_ptr<ApiClients> clients;
    std::shared_ptr<standin::CardTerminalScript> backend;
    TerminalPeer terminal;
    TestBroker broker;
    QByteArray replies;
    QList<PayExError> errors;
    QList<TestBroker::Answer> answers;
    PayExReplyLimits replyLimits;
    PayExCallbackResends resends;
    std::unique_ptr<PayEx> payEx;

    Bridge()
    {
        testing::await(DeviceManager::instance().saveAccessToken(
            device.backend.mintAccessToken(QStringLiteral("1001"), 3600)));
        standin::registerDemoTenant(device.backend);
        backend = standin::registerCardTerminalDemo(device.backend);
        clients = ApiClients::build();
        const auto port = TestBroker::nodePort();
        if (!port || !broker.open(*port))
            qFatal("the broker fixture is not running: %s", qPrintable(broker.why()));
        broker.resetCommandQueue();
        replies = broker.replyQueue();
    }

    // The bridge to the terminal peer, and to the broker on brokerPort
    // (the node's own unless a test puts a relay between).
    PayEx &build(std::optional<quint16> brokerPort = std::nullopt)
    {
        PayExConfig config = payExConfigFrom(QStringLiteral("amqp://guest:guest@127.0.0.1:%1/%2F")
                                                 .arg(brokerPort.value_or(*TestBroker::nodePort())),
            QString::fromLatin1(standin::kDemoTenant), QStringLiteral("127.0.0.1"),
            terminal.port());
        payEx = std::make_unique<PayEx>(
            *clients->coreApi, [this](const PayExError &error) { errors << error; },
            [](const QString &) {}, config, replyLimits, resends);
        return *payEx;
    }
    PayEx &connected(std::optional<quint16> brokerPort = std::nullopt)
    {
        build(brokerPort);
        testing::await(payEx->connect());
        return *payEx;
    }

    // Answers that arrived since the last call are added to `answers`.
    int answered()
    {
        answers += broker.takeAll(replies);
        return int(answers.size());
    }
    int errorsWith(const char *message) const
    {
        return int(std::count_if(errors.cbegin(), errors.cend(),
            [message](const PayExError &e) { return e.message == QLatin1String(message); }));
    }
    int callbacks() const
    {
        return int(device.backend
                       .requests("POST",
                           device.backend.baseUrl().path()
                               + QStringLiteral("/tenants/demo-tenant/callbacks/payex"))
                       .size());
    }
};

} // namespace

class TestCardTerminalBridge : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void aCommandReachesTheTerminalAndIsAnsweredOk()
    {
        Bridge b;
        b.connected();
        b.broker.publish(
            command("transaction_request", R"({"amount":12500})"), b.replies, "corr-1", "msg-1");
        QTRY_COMPARE(b.answered(), 1);
        QCOMPARE(b.answers[0].body, QByteArray("ok"));
        QCOMPARE(b.answers[0].correlationId, QByteArray("corr-1"));
        QTRY_COMPARE(b.terminal.received(),
            QList<QByteArray> { command("transaction_request", R"({"amount":12500})") });
        QCOMPARE(b.terminal.rawReceived().left(4),
            QByteArray::number(b.terminal.received()[0].size()) + '\n');
        // Acknowledged: a new consumer does not get it again.
        testing::await(b.payEx->reconnection());
        QCOMPARE(b.broker.readyCommands(), 0);
        b.broker.publish(command("status"), b.replies, "corr-2", "msg-2");
        QTRY_COMPARE(b.answered(), 2);
        QTRY_COMPARE(b.terminal.received().size(), 2);
    }

    void withoutTheTerminalACommandIsAnsweredUnableAndNothingReconnects()
    {
        Bridge b;
        b.connected();
        testing::await(b.payEx->terminal().disconnect());
        b.broker.publish(command("transaction_request"), b.replies, "corr-1", "msg-1");
        QTRY_COMPARE(b.answered(), 1);
        QCOMPARE(b.answers[0].body, kUnable);
        QCOMPARE(b.answers[0].correlationId, QByteArray("corr-1"));
        QCOMPARE(b.terminal.connections(), 1);
        QVERIFY(b.terminal.received().isEmpty());
    }

    void aPingIsAnsweredWithThePongFrameAndNotPosted()
    {
        Bridge b;
        b.connected();
        b.terminal.send(TerminalPeer::frame(TerminalPeer::message("ping")));
        QTRY_COMPARE(b.terminal.received().size(), 1);
        QCOMPARE(b.terminal.rawReceived(), "85\n" + kPong);
        // A later message is posted; the ping before it was not, nor are
        // property reports.
        b.terminal.send(TerminalPeer::frame(TerminalPeer::message("properties")));
        b.terminal.send(TerminalPeer::frame(TerminalPeer::message("status")));
        QTRY_COMPARE(b.backend->received.size(), 1);
        QCOMPARE(b.backend->received[0].value(QLatin1String("message_type")).toString(),
            QStringLiteral("status"));
        QCOMPARE(b.callbacks(), 1);
    }

    void framesMergedOrSplitAreAllRelayedWhole_data()
    {
        QTest::addColumn<int>("pieces");
        QTest::addColumn<int>("frames");
        QTest::newRow("two frames in one read") << 1 << 2;
        QTest::newRow("three frames in one read") << 1 << 3;
        QTest::newRow("one frame over three reads") << 3 << 1;
        QTest::newRow("two frames over five reads") << 5 << 2;
    }
    void framesMergedOrSplitAreAllRelayedWhole()
    {
        QFETCH(int, pieces);
        QFETCH(int, frames);
        Bridge b;
        b.connected();
        QByteArray bytes;
        QStringList types;
        for (int i = 0; i < frames; ++i) {
            types << QStringLiteral("status_%1").arg(i);
            bytes += TerminalPeer::frame(TerminalPeer::message(types.last().toLatin1()));
        }
        b.terminal.sendInPieces(bytes, pieces);
        QTRY_COMPARE(b.backend->received.size(), frames);
        QStringList posted;
        for (const QJsonObject &message : std::as_const(b.backend->received))
            posted << message.value(QLatin1String("message_type")).toString();
        QCOMPARE(posted, types);
        QCOMPARE(b.errorsWith(payex_errors::unparsableMessage), 0);
    }

    // The length line is skipped, never used to cut the text: a terminal
    // whose count is off is understood, and so is the frame after it.
    void aLengthLineThatDisagreesWithItsTextIsStillRead_data()
    {
        QTest::addColumn<QByteArray>("length");
        QTest::newRow("shorter than the text") << QByteArray("12");
        QTest::newRow("longer than the text") << QByteArray("300");
        QTest::newRow("zero") << QByteArray("0");
    }
    void aLengthLineThatDisagreesWithItsTextIsStillRead()
    {
        QFETCH(QByteArray, length);
        Bridge b;
        b.connected();
        b.terminal.send(length + '\n' + TerminalPeer::message("status_a") + '\n'
            + TerminalPeer::frame(TerminalPeer::message("status_b")));
        QTRY_COMPARE(b.backend->received.size(), 2);
        QCOMPARE(b.backend->received[0].value(QLatin1String("message_type")).toString(),
            QStringLiteral("status_a"));
        QCOMPARE(b.backend->received[1].value(QLatin1String("message_type")).toString(),
            QStringLiteral("status_b"));
        QCOMPARE(b.errorsWith(payex_errors::unparsableMessage), 0);
    }

    // The backend's answer goes back with its type and version only.
    void theBackendsAnswerGoesBackWithItsTypeAndVersion()
    {
        Bridge b;
        b.backend->replies.insert(QStringLiteral("transaction_result"),
            R"({"message_type":"transaction_ack","version":2,"data":{"pan":"4571999988887777"}})");
        b.connected();
        b.terminal.send(TerminalPeer::frame(command(
            "transaction_result", R"({"pan":"4571999988887777","amount_authorized":100})")));
        QTRY_COMPARE(b.terminal.received().size(), 1);
        QCOMPARE(b.terminal.received()[0],
            QByteArray(
                R"({"message_type":"transaction_ack","version":2,"data":null,"receipt":null,"receipt_strings":null})"));
        QCOMPARE(b.backend->received[0]
                     .value(QLatin1String("data"))
                     .toObject()
                     .value(QLatin1String("pan"))
                     .toString(),
            QStringLiteral("4571999988887777"));
    }

    // A failed relay is reported and the terminal gets nothing in its place.
    void aFailedRelayToTheBackendIsAWarningAndSendsNothing()
    {
        Bridge b;
        b.connected();
        standin::Override refuse;
        refuse.status = 500;
        refuse.body = R"({"code":"ErrInternal","message":"down"})";
        b.device.backend.setOverride("POST",
            b.device.backend.baseUrl().path() + QStringLiteral("/tenants/{t}/callbacks/payex"),
            refuse);
        b.terminal.send(
            TerminalPeer::frame(command("transaction_result", R"({"pan":"4571999988887777"})")));
        QTRY_COMPARE(b.errorsWith(payex_errors::relayToBackendFailed), 1);
        const PayExError &error = b.errors.last();
        QCOMPARE(error.type, PayExErrorType::warning);
        QVERIFY(!error.toString().contains(QLatin1String("4571999988887777")));
        b.terminal.send(TerminalPeer::frame(TerminalPeer::message("ping")));
        QTRY_COMPARE(b.terminal.received().size(), 1);
        QCOMPARE(b.terminal.received()[0], kPong);
    }

    // A terminal message whose callback got no answer may never have reached
    // the backend: it is sent again until the backend has it. One still
    // waiting when the bridge goes away, or past its last chance, is
    // reported as a fatal error.
    void aCallbackWithoutAnswerIsSentAgainUntilTheBackendHasIt_data()
    {
        QTest::addColumn<QString>("ending");
        QTest::newRow("the backend answers") << u"answered"_qs;
        QTest::newRow("the bridge goes away") << u"bridge gone"_qs;
        QTest::newRow("past its last chance") << u"last chance"_qs;
    }
    void aCallbackWithoutAnswerIsSentAgainUntilTheBackendHasIt()
    {
        QFETCH(QString, ending);
        Bridge b;
        b.resends = { .firstPauseMs = 20,
            .longestPauseMs = 40,
            .lastChanceMs = ending == u"last chance" ? 0 : 600000 };
        b.connected();
        // Cut before the backend reads it: nothing is stored, no answer.
        standin::Override cut;
        cut.status = 503;
        cut.dropConnection = true;
        b.device.backend.setOverride("POST",
            b.device.backend.baseUrl().path() + QStringLiteral("/tenants/{t}/callbacks/payex"),
            cut);
        b.terminal.send(
            TerminalPeer::frame(command("transaction_result", R"({"pan":"4571999988887777"})")));
        const auto fatalRelays = [&b] {
            return int(std::count_if(b.errors.cbegin(), b.errors.cend(), [](const PayExError &e) {
                return e.message == QLatin1String(payex_errors::relayToBackendFailed)
                    && e.type == PayExErrorType::fatal;
            }));
        };
        if (ending == u"last chance") {
            QTRY_COMPARE(fatalRelays(), 1);
            QCOMPARE(b.callbacks(), 1);
            QCOMPARE(b.payEx->callbacksToResend(), 0);
            QVERIFY(!b.errors.last().toString().contains(QLatin1String("4571999988887777")));
            return;
        }
        QTRY_VERIFY(b.callbacks() >= 3);
        QTRY_COMPARE(b.payEx->callbacksToResend(), 1);
        if (ending == u"bridge gone") {
            b.payEx.reset();
            QCOMPARE(fatalRelays(), 1);
            QVERIFY(!b.errors.last().toString().contains(QLatin1String("4571999988887777")));
            return;
        }
        b.device.backend.clearOverrides();
        QTRY_COMPARE(b.backend->received.size(), 1);
        QCOMPARE(
            b.backend->received[0].value(u"message_type").toString(), u"transaction_result"_qs);
        QTRY_COMPARE(b.payEx->callbacksToResend(), 0);
        // Answered once, sent no more.
        b.terminal.send(TerminalPeer::frame(TerminalPeer::message("ping")));
        QTRY_COMPARE(b.terminal.received().size(), 1);
        QCOMPARE(b.backend->received.size(), 1);
        QCOMPARE(fatalRelays(), 0);
    }

    void aWriteToAClosedLinkReconnectsOnceAndResends()
    {
        Bridge b;
        b.connected();
        b.terminal.dropConnection();
        QTRY_COMPARE(b.errorsWith(payex_errors::remoteClosed), 1);
        b.broker.publish(command("transaction_request"), b.replies, "corr-1", "msg-1");
        QTRY_COMPARE(b.answered(), 1);
        QCOMPARE(b.answers[0].body, QByteArray("ok"));
        QCOMPARE(b.terminal.connections(), 2);
        QTRY_COMPARE(b.terminal.received(), QList<QByteArray> { command("transaction_request") });
        QCOMPARE(b.errorsWith(payex_errors::writeRetrying), 1);
        QCOMPARE(b.errorsWith(payex_errors::writeFailed), 0);
    }

    // Commands that come while a failed write is replacing the connection
    // wait for the new one instead of being answered as undeliverable.
    void commandsDuringAReconnectGoOutOnTheNewConnection()
    {
        Bridge b;
        b.connected();
        b.terminal.dropConnection();
        QTRY_COMPARE(b.errorsWith(payex_errors::remoteClosed), 1);
        for (const QByteArray id : { "c-1", "c-2", "c-3" })
            b.broker.publish(
                command("transaction_request", R"({"id":")" + id + R"("})"), b.replies, id, id);
        QTRY_COMPARE(b.answered(), 3);
        for (const auto &answer : std::as_const(b.answers))
            QCOMPARE(answer.body, QByteArray("ok"));
        QTRY_COMPARE(b.terminal.received().size(), 3);
        QCOMPARE(b.terminal.connections(), 2);
        QCOMPARE(b.errorsWith(payex_errors::writeRetrying), 1);
    }

    // The terminal gone and not coming back: the command is not answered
    // but stays on the broker, and reaches the terminal once it is back.
    void aCommandTheTerminalCannotTakeComesBackLater()
    {
        Bridge b;
        b.connected();
        b.terminal.stopListening();
        b.terminal.dropConnection();
        QTRY_COMPARE(b.errorsWith(payex_errors::remoteClosed), 1);
        b.broker.publish(command("transaction_request"), b.replies, "corr-1", "msg-1");
        QTRY_COMPARE(b.errorsWith(payex_errors::relayToTerminalFailed), 1);
        QCOMPARE(b.answered(), 0);

        QVERIFY(b.terminal.resumeListening());
        testing::await(b.payEx->reconnection());
        QTRY_COMPARE(b.answered(), 1);
        QCOMPARE(b.answers[0].body, QByteArray("ok"));
        QTRY_COMPARE(b.terminal.received(), QList<QByteArray> { command("transaction_request") });
    }

    // The broker hands over one command at a time: while the first waits
    // for the terminal the rest stay on the broker, and all go in order
    // once it is back.
    void theBrokerHandsOverOneCommandAtATime()
    {
        Bridge b;
        b.connected();
        b.terminal.stopListening();
        b.terminal.dropConnection();
        QTRY_COMPARE(b.errorsWith(payex_errors::remoteClosed), 1);
        for (const QByteArray id : { "c-1", "c-2", "c-3" })
            b.broker.publish(
                command("transaction_request", R"({"id":")" + id + R"("})"), b.replies, id, id);
        QTRY_COMPARE(b.errorsWith(payex_errors::relayToTerminalFailed), 1);
        // The first is held unsettled; the others were never handed over.
        // The broker's count of ready messages trails the publishes a little.
        QTRY_COMPARE(b.broker.readyCommands(), 2);
        QCOMPARE(b.answered(), 0);
        QCOMPARE(b.terminal.received().size(), 0);
        QCOMPARE(b.errorsWith(payex_errors::relayToTerminalFailed), 1);

        QVERIFY(b.terminal.resumeListening());
        testing::await(b.payEx->reconnection());
        QTRY_COMPARE(b.answered(), 3);
        QStringList order;
        for (const auto &answer : std::as_const(b.answers)) {
            QCOMPARE(answer.body, QByteArray("ok"));
            order << QString::fromLatin1(answer.correlationId);
        }
        QCOMPARE(order, (QStringList { u"c-1"_qs, u"c-2"_qs, u"c-3"_qs }));
        QTRY_COMPARE(b.terminal.received().size(), 3);
    }

    // A message past the size bound is answered unable, never reaches the
    // terminal and is not delivered again; the next command goes through.
    void aMessagePastTheSizeBoundIsAnsweredUnableAndDropped_data()
    {
        QTest::addColumn<qsizetype>("size");
        QTest::newRow("a byte past the bound") << MessageQueue::kMaxMessageBytes + 1;
        QTest::newRow("ten megabytes") << qsizetype(10 * 1024 * 1024);
    }
    void aMessagePastTheSizeBoundIsAnsweredUnableAndDropped()
    {
        QFETCH(qsizetype, size);
        Bridge b;
        b.connected();
        // A display command whose text makes it the size.
        const qsizetype frame = command("display", "{\"text\":\"\"}").size();
        const QByteArray big
            = command("display", "{\"text\":\"" + QByteArray(size - frame, 'x') + "\"}");
        QCOMPARE(big.size(), size);
        b.broker.publish(big, b.replies, "corr-1", "msg-1");
        QTRY_COMPARE(b.answered(), 1);
        QCOMPARE(b.answers[0].body, kUnable);
        QCOMPARE(b.answers[0].correlationId, QByteArray("corr-1"));
        QCOMPARE(b.errorsWith(payex_errors::relayToTerminalFailed), 1);
        testing::await(b.payEx->reconnection());
        QCOMPARE(b.broker.readyCommands(), 0);
        b.broker.publish(command("status"), b.replies, "corr-2", "msg-2");
        QTRY_COMPARE(b.answered(), 2);
        QCOMPARE(b.answers[1].body, QByteArray("ok"));
        QTRY_COMPARE(b.terminal.received(), QList<QByteArray> { command("status") });
    }

    void aCommandDeliveredAgainIsNotWrittenTwice()
    {
        Bridge b;
        b.connected();
        b.broker.publish(command("transaction_request"), b.replies, "corr-1", "msg-1");
        QTRY_COMPARE(b.answered(), 1);
        // The same message again, as the broker gives it when its
        // acknowledgement was lost.
        b.broker.publish(command("transaction_request"), b.replies, "corr-1", "msg-1");
        QTRY_COMPARE(b.answered(), 2);
        QCOMPARE(b.answers[1].body, QByteArray("ok"));
        QCOMPARE(b.answers[1].correlationId, QByteArray("corr-1"));
        QCOMPARE(b.terminal.received().size(), 1);
    }

    // The broker connection drops after the command was written to the
    // terminal but before its answer and acknowledgement reached the
    // broker: the broker gives it again, the terminal does not get it again,
    // and it is answered once.
    void theBrokerGoingAwayInTheMiddleOfACommand()
    {
        Bridge b;
        TcpLinkCutter link(*TestBroker::nodePort());
        b.connected(link.port());
        link.holdClientBytes(true);
        b.broker.publish(command("transaction_request"), b.replies, "corr-9", "msg-9");
        QTRY_COMPARE(b.terminal.received().size(), 1);
        QTRY_VERIFY(link.heldBytes() > 0);
        link.cut();
        QTRY_COMPARE(b.errorsWith(payex_errors::consumerFailed), 1);
        QCOMPARE(b.answered(), 0);

        link.holdClientBytes(false);
        testing::await(b.payEx->reconnection());
        QTRY_COMPARE(b.answered(), 1);
        QCOMPARE(b.answers[0].body, QByteArray("ok"));
        QCOMPARE(b.answers[0].correlationId, QByteArray("corr-9"));
        QCOMPARE(b.terminal.received().size(), 1);
        QCOMPARE(b.broker.readyCommands(), 0);
    }

    // The broker link is cut while the backend still works on three
    // terminal results, and the owner rebuilds the bridge: the backend's
    // replies that come while the terminal is not connected are kept and
    // written, in order, once it is again; none is lost or reported.
    void brokerCutsWhileRepliesAreInFlightLoseNone()
    {
        Bridge b;
        const QStringList types { QStringLiteral("result_a"), QStringLiteral("result_b"),
            QStringLiteral("result_c") };
        for (const QString &type : types)
            b.backend->replies.insert(
                type, R"({"message_type":"ack_)" + type.right(1).toLatin1() + R"(","version":1})");
        TcpLinkCutter link(*TestBroker::nodePort());
        b.connected(link.port());
        standin::Override hold;
        hold.held = true;
        b.device.backend.setOverride("POST",
            b.device.backend.baseUrl().path() + QStringLiteral("/tenants/{t}/callbacks/payex"),
            hold);
        for (const QString &type : types)
            b.terminal.send(TerminalPeer::frame(TerminalPeer::message(type.toLatin1())));
        QTRY_COMPARE(b.backend->received.size(), 3);

        link.cut();
        QTRY_COMPARE(b.errorsWith(payex_errors::consumerFailed), 1);
        // The owner rebuilds the bridge; the terminal does not take the
        // first attempt, and the replies come meanwhile.
        b.terminal.stopListening();
        QVERIFY(
            thrownAs<PayExTerminalConnectionFailedException>(failureOf(b.payEx->reconnection())));
        b.device.backend.clearOverrides();
        b.device.backend.releaseHeld();
        // The three replies are back and kept, none written meanwhile.
        QTRY_COMPARE(b.payEx->pendingReplies(), 3);
        QVERIFY(b.terminal.received().isEmpty());

        QVERIFY(b.terminal.resumeListening());
        testing::await(b.payEx->reconnection());
        QTRY_COMPARE(b.terminal.received().size(), 3);
        QCOMPARE(b.terminal.received(),
            (QList<QByteArray> { TerminalPeer::message("ack_a"), TerminalPeer::message("ack_b"),
                TerminalPeer::message("ack_c") }));
        QCOMPARE(b.errorsWith(payex_errors::writeFailed), 0);
        QVERIFY(b.payEx->messageQueue().isConnected());

        // Commands relay again over the rebuilt broker link.
        b.broker.publish(command("status"), b.replies, "corr-1", "msg-1");
        QTRY_COMPARE(b.answered(), 1);
        QCOMPARE(b.answers[0].body, QByteArray("ok"));
    }

    // Replies kept for the terminal are bounded; one that is not written
    // is reported as a fatal error, never dropped without a word.
    void aKeptReplyThatIsNotWrittenIsReported_data()
    {
        QTest::addColumn<int>("limit");
        QTest::addColumn<int>("lifetimeMs");
        QTest::addColumn<bool>("bridgeGoesAway");
        QTest::addColumn<int>("written");
        QTest::newRow("pushed out by newer replies") << 2 << 30000 << false << 2;
        QTest::newRow("too old once the terminal is back") << 64 << 100 << false << 0;
        QTest::newRow("still kept when the bridge goes away") << 64 << 30000 << true << 0;
    }
    void aKeptReplyThatIsNotWrittenIsReported()
    {
        QFETCH(int, limit);
        QFETCH(int, lifetimeMs);
        QFETCH(bool, bridgeGoesAway);
        QFETCH(int, written);
        Bridge b;
        b.replyLimits = { limit, lifetimeMs };
        for (const char *type : { "result_a", "result_b", "result_c" })
            b.backend->replies.insert(
                QString::fromLatin1(type), R"({"message_type":"ack","version":1})");
        b.connected();
        standin::Override hold;
        hold.held = true;
        b.device.backend.setOverride("POST",
            b.device.backend.baseUrl().path() + QStringLiteral("/tenants/{t}/callbacks/payex"),
            hold);
        for (const char *type : { "result_a", "result_b", "result_c" })
            b.terminal.send(TerminalPeer::frame(TerminalPeer::message(type)));
        QTRY_COMPARE(b.backend->received.size(), 3);
        testing::await(b.payEx->terminal().disconnect());
        b.device.backend.clearOverrides();
        b.device.backend.releaseHeld();
        // Every answer is in once each reply is either kept or reported: the
        // kept count alone passes through the limit while answers still come.
        QTRY_COMPARE(b.payEx->pendingReplies() + b.errorsWith(payex_errors::replyNotWritten), 3);
        QCOMPARE(b.payEx->pendingReplies(), std::min(3, limit));
        // Ends after the lifetime of every reply kept by now.
        const QDeadlineTimer keptLifetimes(lifetimeMs);
        const int notWritten = 3 - written;
        if (bridgeGoesAway) {
            b.payEx.reset();
            QCOMPARE(b.errorsWith(payex_errors::replyNotWritten), notWritten);
            return;
        }
        if (lifetimeMs < 1000)
            QVERIFY(testing::waitUntil([&keptLifetimes] { return keptLifetimes.hasExpired(); }));
        testing::await(b.payEx->terminal().connect());
        QTRY_COMPARE(b.errorsWith(payex_errors::replyNotWritten), notWritten);
        QTRY_COMPARE(b.terminal.received().size(), written);
        // The reply to a later result is written after any kept one still
        // to come: it comes next.
        b.backend->replies.insert(
            QStringLiteral("result_d"), R"({"message_type":"ack_d","version":1})");
        b.terminal.send(TerminalPeer::frame(TerminalPeer::message("result_d")));
        QTRY_COMPARE(b.terminal.received().size(), written + 1);
        QCOMPARE(b.terminal.received().last(), TerminalPeer::message("ack_d"));
        QCOMPARE(b.payEx->pendingReplies(), 0);
        for (const PayExError &error : std::as_const(b.errors)) {
            if (error.message == QLatin1String(payex_errors::replyNotWritten))
                QCOMPARE(error.type, PayExErrorType::fatal);
        }
    }

    void theTerminalDroppingInTheMiddleOfAFrame()
    {
        Bridge b;
        b.connected();
        const QByteArray half = TerminalPeer::frame(TerminalPeer::message("status_a")).left(30);
        b.terminal.send(half);
        b.terminal.dropConnection();
        QTRY_COMPARE(b.errorsWith(payex_errors::remoteClosed), 1);
        testing::await(b.payEx->reconnection());
        b.terminal.send(TerminalPeer::frame(TerminalPeer::message("status_b")));
        QTRY_COMPARE(b.backend->received.size(), 1);
        QCOMPARE(b.backend->received[0].value(QLatin1String("message_type")).toString(),
            QStringLiteral("status_b"));
        QCOMPARE(b.errorsWith(payex_errors::unparsableMessage), 0);
    }

    // A command that can never be relayed is not answered, reported, and
    // not delivered again.
    void aCommandThatCannotBeRelayedIsRejected_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("replyTo");
        QTest::newRow("not JSON") << QByteArray("not json") << QByteArray("reply");
        QTest::newRow("no version") << QByteArray(R"({"message_type":"a"})") << QByteArray("reply");
        QTest::newRow("no reply-to") << command("transaction_request") << QByteArray();
        QTest::newRow("beyond Latin-1")
            << command("display", "{\"text\":\"\u20ac\"}") << QByteArray("reply");
    }
    void aCommandThatCannotBeRelayedIsRejected()
    {
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, replyTo);
        Bridge b;
        b.connected();
        b.broker.publish(body, replyTo.isEmpty() ? QByteArray() : b.replies, "corr-1", "msg-1");
        QTRY_COMPARE(b.errorsWith(payex_errors::relayToTerminalFailed), 1);
        testing::await(b.payEx->reconnection());
        b.broker.publish(command("status"), b.replies, "corr-2", "msg-2");
        QTRY_COMPARE(b.answered(), 1);
        QCOMPARE(b.answers[0].correlationId, QByteArray("corr-2"));
        QCOMPARE(b.errorsWith(payex_errors::relayToTerminalFailed), 1);
        QTRY_COMPARE(b.terminal.received(), QList<QByteArray> { command("status") });
    }

    // Plain amqp relays, and its set-up warns once that the queue is not
    // encrypted (naming the broker, never its password); reconnecting does
    // not warn again.
    void plainAmqpRelaysAndWarnsOncePerSetUp()
    {
        Bridge b;
        static QStringList warnings;
        warnings.clear();
        const QtMessageHandler previous = qInstallMessageHandler(
            [](QtMsgType type, const QMessageLogContext &, const QString &text) {
                if (type == QtWarningMsg && text.contains(QLatin1String("not encrypted")))
                    warnings << text;
            });
        PayexRepository repository(*b.clients->coreApi);
        testing::await(repository.setupPayex(
            TestBroker::nodeUrl(QStringLiteral("guest"), QStringLiteral("guest")),
            QString::fromLatin1(standin::kDemoTenant), QStringLiteral("127.0.0.1"),
            b.terminal.port()));
        testing::await(repository.payEx().reconnection());
        qInstallMessageHandler(previous);
        QCOMPARE(warnings.size(), 1);
        QVERIFY(warnings[0].contains(QLatin1String("127.0.0.1")));
        QVERIFY(!warnings[0].contains(QLatin1String("guest")));

        b.broker.publish(command("status"), b.replies, "corr-1", "msg-1");
        QTRY_COMPARE(b.answered(), 1);
        QCOMPARE(b.answers[0].body, QByteArray("ok"));
        testing::await(repository.sessionEnded());
    }

    void aTerminalAddressThatIsNoNumberFailsToConnect()
    {
        Bridge b;
        PayExConfig config = payExConfigFrom(TestBroker::nodeUrl(), QStringLiteral("t"),
            QStringLiteral("localhost"), b.terminal.port());
        PayEx payEx(*b.clients->coreApi, {}, {}, config);
        const auto failure = failureOf(payEx.connect());
        const auto *error = thrownAs<PayExTerminalConnectionFailedException>(failure);
        QVERIFY(error);
        QCOMPARE(error->error().message, QLatin1String(payex_errors::terminalConnectFailed));
        QCOMPARE(error->error().type, PayExErrorType::fatal);
        QVERIFY(!payEx.messageQueue().isConnected());
    }

    void aBrokerThatRefusesFailsTheConnect()
    {
        Bridge b;
        PayExConfig config = payExConfigFrom(
            TestBroker::nodeUrl(QStringLiteral("guest"), QStringLiteral("wrong:pass@word")),
            QStringLiteral("t"), QStringLiteral("127.0.0.1"), b.terminal.port());
        PayEx payEx(*b.clients->coreApi, {}, {}, config);
        const auto failure = failureOf(payEx.connect());
        const auto *error = thrownAs<PayExMessageQueCreateFailedException>(failure);
        QVERIFY(error);
        QCOMPARE(error->error().message, QLatin1String(payex_errors::queueConnectFailed));
        QVERIFY(!error->error().toString().contains(QLatin1String("wrong:pass")));
    }
};

ZADU_TEST(TestCardTerminalBridge)
#include "test_card_terminal_bridge.moc"
