// Soak of the card-terminal bridge: commands through a private RabbitMQ
// node, the bridge, the terminal peer and the stand-in backend, several in
// flight at once, with the broker link cut in the middle of a command and
// the terminal link dropped at random. Each command is published as the
// backend publishes it; the peer answers every command with a result,
// which the bridge posts to the backend, whose reply (carrying the
// command's number as its version) the bridge writes back to the peer.
//
// It checks every leg of every command, once each: the command at the
// terminal, its answer "ok" at the broker, its result at the backend, the
// backend's reply at the terminal; and that the broker holds no command
// unacknowledged at the end. It prints lost and doubled for each and exits
// non-zero on any loss and on a command written to the terminal twice.
//
//   bench_card_terminal_soak [count] [fault-percent] [seed] [--tls] [--window=N]
//
// --tls runs the broker link over amqps (the node's TLS listener, its
// certificate verified against the authority the node's start made).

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
#include <QMap>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>

#include <cstdio>
#include <functional>

namespace {

const QString kNodeScript = QStringLiteral(PROJECT_SOURCE_DIR "/tests/support/rabbitmq_node.sh");
const QString kNodeDir = QStringLiteral(ZADU_BROKER_STATE_DIR);
constexpr int kCommandTimeoutMs = 20000;

struct Options {
    int count = 10000;
    int faultPercent = 3;
    quint32 seed = 20261215u;
    bool tls = false;
    int window = 8;
    int backendDelayMs = 3;
};

Options optionsFrom(const QStringList &arguments)
{
    Options options;
    int position = 0;
    for (const QString &argument : arguments.mid(1)) {
        if (argument == QLatin1String("--tls"))
            options.tls = true;
        else if (argument.startsWith(QLatin1String("--window=")))
            options.window = std::max(1, argument.mid(9).toInt());
        else if (position == 0 && ++position)
            options.count = argument.toInt();
        else if (position == 1 && ++position)
            options.faultPercent = argument.toInt();
        else if (position == 2 && ++position)
            options.seed = argument.toUInt();
    }
    return options;
}

// Runs the event loop until done() holds or the time is out.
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

QByteArray idOf(int seq)
{
    return "cmd-" + QByteArray::number(seq);
}

QByteArray command(int seq)
{
    return R"({"message_type":"transaction_request","version":1,"data":{"seq":)"
        + QByteArray::number(seq) + R"(},"receipt":null,"receipt_strings":null})";
}

QByteArray result(int seq)
{
    return R"({"message_type":"transaction_result","version":1,"data":{"echo_data":")"
        + QByteArray::number(seq) + R"("},"receipt":null,"receipt_strings":null})";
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

// How often each leg of each command was seen.
struct Tally {
    QHash<int, int> atTerminal; // the command written to the terminal
    QHash<int, int> answeredOk; // its answer "ok" at the broker
    QHash<int, int> atBackend; // the terminal's result posted to the backend
    QHash<int, int> repliesAtTerminal; // the backend's reply written to the terminal
    int otherAnswers = 0;
    int otherFrames = 0;

    bool done(int seq) const
    {
        return answeredOk.value(seq) > 0 && atBackend.value(seq) > 0
            && repliesAtTerminal.value(seq) > 0;
    }
};

struct Count {
    int lost = 0;
    int doubled = 0;
};

Count countOf(const QHash<int, int> &seen, int count)
{
    Count c;
    for (int seq = 0; seq < count; ++seq) {
        c.lost += seen.value(seq) == 0;
        c.doubled += seen.value(seq) > 1;
    }
    return c;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const Options options = optionsFrom(app.arguments());
    QRandomGenerator random(options.seed);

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
        Tally tally;
        // The backend's card-terminal callback: counts each result and
        // replies with the command's number as the version, so the reply
        // at the terminal tells which command it belongs to.
        const QString callbackPath
            = device.backend.baseUrl().path() + QStringLiteral("/tenants/{tenant}/callbacks/payex");
        standin::Backend &backend = device.backend;
        backend.route("POST", callbackPath,
            [&backend, &tally](const standin::Request &request, const standin::PathParams &) {
                if (auto refused = backend.rejectUnlessUser(request))
                    return *refused;
                const QJsonObject message = request.json().toObject();
                const int seq = message.value(QLatin1String("data"))
                                    .toObject()
                                    .value(QLatin1String("echo_data"))
                                    .toString()
                                    .toInt();
                ++tally.atBackend[seq];
                return standin::Reply::json(QJsonObject {
                    { QStringLiteral("message_type"), QStringLiteral("transaction_ack") },
                    { QStringLiteral("version"), seq } });
            });
        if (options.backendDelayMs > 0) {
            // Replies take a moment, so some are on their way while a link is
            // rebuilt.
            standin::Override slow;
            slow.delayMs = options.backendDelayMs;
            backend.setOverride("POST", callbackPath, slow);
        }
        auto clients = ApiClients::build();

        TestBroker broker;
        if (!broker.open(*TestBroker::nodePort())) {
            std::fprintf(stderr, "%s\n", qPrintable(broker.why()));
            return 2;
        }
        broker.resetCommandQueue();
        const QByteArray replies = broker.replyQueue();

        TerminalPeer terminal;
        QObject::connect(&terminal, &TerminalPeer::frameReceived, [&](const QByteArray &json) {
            const QJsonObject frame = QJsonDocument::fromJson(json).object();
            const QString type = frame.value(QLatin1String("message_type")).toString();
            if (type == QLatin1String("transaction_request")) {
                const int seq = frame.value(QLatin1String("data"))
                                    .toObject()
                                    .value(QLatin1String("seq"))
                                    .toInt(-1);
                ++tally.atTerminal[seq];
                terminal.send(TerminalPeer::frame(result(seq)));
            } else if (type == QLatin1String("transaction_ack")) {
                ++tally.repliesAtTerminal[frame.value(QLatin1String("version")).toInt(-1)];
            } else {
                ++tally.otherFrames;
            }
        });

        const quint16 brokerPort
            = options.tls ? *TestBroker::nodeTlsPort() : *TestBroker::nodePort();
        TcpLinkCutter link(brokerPort);
        PayExConfig config = payExConfigFrom(
            QStringLiteral("%1://guest:guest@%2:%3/")
                    .arg(options.tls ? QStringLiteral("amqps") : QStringLiteral("amqp"),
                        options.tls ? QStringLiteral("localhost") : QStringLiteral("127.0.0.1"),
                        QString::number(link.port()))
                + QStringLiteral("%2F"),
            QString::fromLatin1(standin::kDemoTenant), QStringLiteral("127.0.0.1"),
            terminal.port());
        if (options.tls)
            config.brokerCaCertificates = TestBroker::nodeCaFile();

        int warnings = 0;
        int fatals = 0;
        QMap<QString, int> errorsByMessage;
        PayEx payEx(
            *clients->coreApi,
            [&](const PayExError &error) {
                ++errorsByMessage[error.message];
                if (error.type == PayExErrorType::fatal) {
                    ++fatals;
                    std::fprintf(stderr, "fatal: %s\n", qPrintable(error.toString()));
                } else {
                    ++warnings;
                }
            },
            [](const QString &) {}, config);
        testing::await(payEx.connect());

        auto collect = [&] {
            for (const auto &answer : broker.takeAll(replies)) {
                if (answer.body == "ok" && answer.correlationId.startsWith("cmd-"))
                    ++tally.answeredOk[answer.correlationId.mid(4).toInt()];
                else
                    ++tally.otherAnswers;
            }
        };
        auto rebuild = [&] {
            // The owner rebuilds the bridge as a card payment does; a failed
            // attempt is tried again.
            for (int attempt = 0; attempt < 5; ++attempt) {
                try {
                    testing::await(payEx.reconnection());
                    return;
                } catch (const std::exception &error) {
                    std::fprintf(stderr, "reconnection failed: %s\n", error.what());
                    waitUntil([] { return false; }, 200);
                }
            }
        };

        QSet<int> inFlight;
        QHash<int, qint64> publishedAt;
        int terminalDrops = 0;
        int brokerCuts = 0;
        int timeouts = 0;
        bool dropTerminal = false;
        int next = 0;
        QElapsedTimer clock;
        clock.start();
        while (next < options.count || !inFlight.isEmpty()) {
            // A terminal switched off once every command of the window is
            // with it and its result with the backend: what is on its way
            // then are the backend's replies.
            if (dropTerminal) {
                const bool settled = std::all_of(inFlight.cbegin(), inFlight.cend(),
                    [&](int seq) { return tally.atBackend.value(seq) > 0; });
                if (settled) {
                    terminal.dropConnection();
                    ++terminalDrops;
                    dropTerminal = false;
                }
            }
            while (!dropTerminal && next < options.count && inFlight.size() < options.window) {
                const int seq = next++;
                const bool cutBroker = int(random.bounded(100)) < options.faultPercent;
                if (cutBroker)
                    link.holdClientBytes(true);
                broker.publish(command(seq), replies, idOf(seq), idOf(seq));
                inFlight.insert(seq);
                publishedAt.insert(seq, clock.elapsed());
                if (!cutBroker)
                    continue;
                // The command is at the terminal, its answer (and the ones
                // of the others in flight) held on the way to the broker.
                waitUntil(
                    [&] { return tally.atTerminal.value(seq) > 0 && link.heldBytes() > 0; }, 10000);
                link.cut();
                link.holdClientBytes(false);
                ++brokerCuts;
                waitUntil([&] { return !payEx.messageQueue().isConnected(); }, 10000);
                // What reached the terminal has its result at the backend
                // before the owner rebuilds the bridge; the replies may not.
                waitUntil(
                    [&] {
                        return std::all_of(inFlight.cbegin(), inFlight.cend(), [&](int s) {
                            return tally.atTerminal.value(s) == 0 || tally.atBackend.value(s) > 0;
                        });
                    },
                    5000);
                rebuild();
            }
            waitUntil(
                [&] {
                    collect();
                    return std::any_of(inFlight.cbegin(), inFlight.cend(),
                        [&](int seq) { return tally.done(seq); });
                },
                50);
            for (auto it = inFlight.begin(); it != inFlight.end();) {
                const int seq = *it;
                if (tally.done(seq)) {
                    it = inFlight.erase(it);
                    if (int(random.bounded(100)) < options.faultPercent)
                        dropTerminal = true;
                    if ((seq + 1) % 1000 == 0) {
                        std::printf("%d commands, %.0f per second\n", seq + 1,
                            (seq + 1) * 1000.0 / std::max<qint64>(1, clock.elapsed()));
                        std::fflush(stdout);
                    }
                } else if (clock.elapsed() - publishedAt.value(seq) > kCommandTimeoutMs) {
                    ++timeouts;
                    std::fprintf(stderr,
                        "command %d timed out: %d at the terminal, %d answers ok, %d results, %d "
                        "replies\n",
                        seq, tally.atTerminal.value(seq), tally.answeredOk.value(seq),
                        tally.atBackend.value(seq), tally.repliesAtTerminal.value(seq));
                    it = inFlight.erase(it);
                } else {
                    ++it;
                }
            }
        }
        const double seconds = clock.elapsed() / 1000.0;
        // Late doubles, if any, have their chance to show.
        waitUntil([] { return false; }, 500);
        collect();
        testing::await(payEx.disconnect());
        // Whatever the bridge had not acknowledged is back in the queue now.
        const int unacknowledged = broker.readyCommands();

        const int count = options.count;
        const Count commands = countOf(tally.atTerminal, count);
        const Count answers = countOf(tally.answeredOk, count);
        const Count results = countOf(tally.atBackend, count);
        const Count repliesAtTerminal = countOf(tally.repliesAtTerminal, count);

        std::printf("\n%s, %d in flight at most: %d commands in %.1f s, %.0f per second\n",
            options.tls ? "amqps" : "amqp", options.window, count, seconds, count / seconds);
        std::printf(
            "faults: %d terminal drops, %d broker cuts mid-command\n", terminalDrops, brokerCuts);
        std::printf(
            "commands at the terminal:   %d lost, %d doubled\n", commands.lost, commands.doubled);
        std::printf("answers \"ok\" at the broker: %d lost, %d doubled, %d other answers\n",
            answers.lost, answers.doubled, tally.otherAnswers);
        std::printf(
            "results at the backend:     %d lost, %d doubled\n", results.lost, results.doubled);
        std::printf("replies at the terminal:    %d lost, %d doubled\n", repliesAtTerminal.lost,
            repliesAtTerminal.doubled);
        std::printf("commands unacknowledged at the broker: %d\n", unacknowledged);
        std::printf("bridge errors: %d warnings or notices, %d fatal; %d commands timed out\n",
            warnings, fatals, timeouts);
        for (auto it = errorsByMessage.cbegin(); it != errorsByMessage.cend(); ++it)
            std::printf("  %5d  %s\n", it.value(), qPrintable(it.key()));
        // Doubles other than at the terminal are printed, not failed: an
        // answer is published and its delivery acknowledged in two frames,
        // so a broker link cut between them makes the broker deliver the
        // command again and the bridge answer it again (not write it again).
        const bool clean = !commands.lost && !commands.doubled && !answers.lost && !results.lost
            && !repliesAtTerminal.lost && unacknowledged == 0;
        std::printf("%s\n",
            clean ? "nothing lost, no command written twice" : "LOSS OR A COMMAND WRITTEN TWICE");
        status = clean ? 0 : 1;
    }
    QProcess::execute(kNodeScript, { QStringLiteral("stop"), kNodeDir });
    return status;
}
