// Soak of the card-terminal bridge: 10,000 commands through a private
// RabbitMQ node, the bridge, the terminal peer and the stand-in backend,
// with the terminal link and the broker link dropped at random. Each
// command is published as the backend publishes it and the next one
// follows its answer; the peer answers every command with a result, which
// the bridge posts to the backend, whose acknowledgement goes back to the
// peer. Counts commands lost (never reached the terminal or never
// answered "ok") and doubled (reached the terminal twice, answered twice),
// results lost or doubled on the way to the backend, and the throughput.
//
//   bench_card_terminal_soak [count] [drop-percent] [seed]

#include "api/api_clients.h"
#include "demo_domains.h"
#include "device_test_support.h"
#include "features/payment/bridge/message_queue.h"
#include "features/payment/bridge/pay_ex.h"
#include "tcp_link_cutter.h"
#include "terminal_peer.h"
#include "test_broker.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRandomGenerator>

#include <cstdio>
#include <functional>

namespace {

const QString kNodeScript = QStringLiteral(PROJECT_SOURCE_DIR "/tests/support/rabbitmq_node.sh");
const QString kNodeDir = QStringLiteral(ZADU_BROKER_STATE_DIR);

bool waitUntil(const std::function<bool()> &done, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 2);
    }
    return true;
}

QByteArray command(int seq)
{
    return R"({"message_type":"transaction_request","version":1,"data":{"seq":)"
        + QByteArray::number(seq) + R"(},"receipt":null,"receipt_strings":null})";
}

int seqOf(const QByteArray &json)
{
    const QJsonObject object = QJsonDocument::fromJson(json).object();
    return object.value(QLatin1String("data")).toObject().value(QLatin1String("seq")).toInt(-1);
}

// A device linked to the stand-in backend, its secrets in memory (the soak
// needs no keychain).
struct BenchDevice {
    standin::Backend backend;
    testing::StorageSandbox sandbox;

    BenchDevice()
    {
        sandbox.secrets = std::make_shared<MemorySecretStore>();
        HttpClientWithMiddleware::resetNetwork();
        backend.start();
        DeviceManager::reset();
        testing::await(DeviceManager::instance().init(sandbox.options()));
        testing::storeOnlyLink(testing::linkingTo(backend.baseUrl(),
            QStringLiteral("1700000000001"), backend.mintDeviceToken(24 * 3600)));
        auto session = std::make_unique<BasicTokenSession>();
        session->user = { QStringLiteral("1001"), QStringLiteral("1234") };
        TokenSession::setInstance(std::move(session));
        NetworkManager::reset();
        NetworkManager::instance().init(std::make_unique<ManualReachabilityChecker>());
    }
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int count = argc > 1 ? QByteArray(argv[1]).toInt() : 10000;
    const int dropPercent = argc > 2 ? QByteArray(argv[2]).toInt() : 3;
    QRandomGenerator random(argc > 3 ? QByteArray(argv[3]).toUInt() : 20261215u);

    std::printf("starting a private RabbitMQ node...\n");
    std::fflush(stdout);
    if (QProcess::execute(kNodeScript, { QStringLiteral("start"), kNodeDir }) != 0) {
        std::fprintf(stderr, "the RabbitMQ node did not start\n");
        return 2;
    }
    int status = 0;
    {
        BenchDevice device;
        testing::await(DeviceManager::instance().saveAccessToken(
            device.backend.mintAccessToken(QStringLiteral("1001"), 24 * 3600)));
        standin::registerDemoTenant(device.backend);
        auto backend = standin::registerCardTerminalDemo(device.backend);
        backend->replies.insert(QStringLiteral("transaction_result"),
            R"({"message_type":"transaction_ack","version":1})");
        auto clients = ApiClients::build();

        TestBroker broker;
        if (!broker.open(*TestBroker::nodePort())) {
            std::fprintf(stderr, "%s\n", qPrintable(broker.why()));
            return 2;
        }
        broker.resetCommandQueue();
        const QByteArray replies = broker.replyQueue();

        TerminalPeer terminal;
        QHash<int, int> atTerminal;
        int acks = 0;
        QObject::connect(&terminal, &TerminalPeer::frameReceived, [&](const QByteArray &json) {
            const int seq = seqOf(json);
            if (seq < 0) {
                ++acks;
                return;
            }
            ++atTerminal[seq];
            terminal.send(TerminalPeer::frame(
                R"({"message_type":"transaction_result","version":1,"data":{"echo_data":")"
                + QByteArray::number(seq) + R"("},"receipt":null,"receipt_strings":null})"));
        });
        TcpLinkCutter link(*TestBroker::nodePort());

        int warnings = 0;
        int fatals = 0;
        const PayExConfig config = payExConfigFrom(
            QStringLiteral("amqp://guest:guest@127.0.0.1:%1/%2F").arg(link.port()),
            QString::fromLatin1(standin::kDemoTenant), QStringLiteral("127.0.0.1"),
            terminal.port());
        PayEx payEx(
            *clients->coreApi,
            [&](const PayExError &error) {
                (error.type == PayExErrorType::fatal ? fatals : warnings)++;
            },
            [](const QString &) {}, config);
        testing::await(payEx.connect());

        QHash<QByteArray, int> answeredOk;
        QHash<int, int> atBackend;
        qsizetype postedSeen = 0;
        int otherAnswers = 0;
        auto collect = [&] {
            for (const auto &answer : broker.takeAll(replies)) {
                if (answer.body == "ok")
                    ++answeredOk[answer.correlationId];
                else
                    ++otherAnswers;
            }
            for (; postedSeen < backend->received.size(); ++postedSeen) {
                const QJsonObject data
                    = backend->received[postedSeen].value(QLatin1String("data")).toObject();
                ++atBackend[data.value(QLatin1String("echo_data")).toString().toInt()];
            }
        };

        int terminalDrops = 0;
        int brokerCuts = 0;
        int timeouts = 0;
        QElapsedTimer clock;
        clock.start();
        for (int seq = 0; seq < count; ++seq) {
            const QByteArray id = "cmd-" + QByteArray::number(seq);
            const bool cutBroker = int(random.bounded(100)) < dropPercent;
            if (cutBroker) {
                link.holdClientBytes(true);
                std::fprintf(stderr, "command %d: broker cut\n", seq);
            }
            broker.publish(command(seq), replies, id, id);
            if (cutBroker) {
                // Written to the terminal, its answer not yet at the broker.
                waitUntil([&] { return atTerminal.value(seq) > 0 && link.heldBytes() > 0; }, 10000);
                link.cut();
                link.holdClientBytes(false);
                ++brokerCuts;
                waitUntil([&] { return !payEx.messageQueue().isConnected(); }, 10000);
                testing::await(payEx.reconnection());
            }
            if (!waitUntil(
                    [&] {
                        collect();
                        return answeredOk.value(id) > 0 && atBackend.value(seq) > 0;
                    },
                    20000)) {
                ++timeouts;
                std::fprintf(stderr,
                    "command %d timed out: %d at the terminal, %d answers ok, %d posted\n", seq,
                    atTerminal.value(seq), answeredOk.value(id), atBackend.value(seq));
            }
            if (int(random.bounded(100)) < dropPercent) {
                terminal.dropConnection();
                ++terminalDrops;
                std::fprintf(stderr, "after command %d: terminal drop\n", seq);
            }
            if ((seq + 1) % 500 == 0) {
                std::printf("%d commands, %.0f per second\n", seq + 1,
                    (seq + 1) * 1000.0 / std::max<qint64>(1, clock.elapsed()));
                std::fflush(stdout);
            }
        }
        waitUntil([&] { return acks >= count; }, 5000);
        const double seconds = clock.elapsed() / 1000.0;
        collect();

        int lost = 0;
        int doubled = 0;
        int answerLost = 0;
        int answerDoubled = 0;
        for (int seq = 0; seq < count; ++seq) {
            const int times = atTerminal.value(seq);
            lost += times == 0;
            doubled += times > 1;
            const int answers = answeredOk.value("cmd-" + QByteArray::number(seq));
            answerLost += answers == 0;
            answerDoubled += answers > 1;
        }
        int resultsLost = 0;
        int resultsDoubled = 0;
        for (int seq = 0; seq < count; ++seq) {
            resultsLost += atBackend.value(seq) == 0;
            resultsDoubled += atBackend.value(seq) > 1;
        }

        std::printf("\ncommands: %d in %.1f s, %.0f per second\n", count, seconds, count / seconds);
        std::printf(
            "faults: %d terminal drops, %d broker cuts mid-command\n", terminalDrops, brokerCuts);
        std::printf("at the terminal: %d lost, %d doubled\n", lost, doubled);
        std::printf("answers \"ok\": %d lost, %d doubled, %d other answers\n", answerLost,
            answerDoubled, otherAnswers);
        std::printf("results at the backend: %d lost, %d doubled; acknowledgements at the "
                    "terminal: %d\n",
            resultsLost, resultsDoubled, acks);
        std::printf("bridge errors: %d warnings or notices, %d fatal; %d commands timed out\n",
            warnings, fatals, timeouts);
        status = (lost || doubled || answerLost || answerDoubled || resultsLost || resultsDoubled)
            ? 1
            : 0;
        testing::await(payEx.disconnect());
    }
    QProcess::execute(kNodeScript, { QStringLiteral("stop"), kNodeDir });
    return status;
}
