// The terminal heartbeat over its two seams: what reaches the failure
// handler, the 15-second pace without doubled echoes, the stop at tear-down,
// and the host's own echo where it cannot be had.

#include "fake_echo_prober.h"
#include "features/payment/bridge/icmp_echo_prober.h"
#include "features/payment/bridge/icmp_heartbeat.h"
#include "test_registry.h"

#include <QTest>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

const QHostAddress kTerminal(QStringLiteral("192.0.2.10"));

struct Heartbeat {
    std::shared_ptr<FakeEchoProber::Log> echo = std::make_shared<FakeEchoProber::Log>();
    std::shared_ptr<ManualHeartbeatTimer::Log> timer
        = std::make_shared<ManualHeartbeatTimer::Log>();
    QStringList failures;
    std::unique_ptr<IcmpHeartbeat> heartbeat;

    Heartbeat() { make(); }
    void make()
    {
        heartbeat = std::make_unique<IcmpHeartbeat>(
            kTerminal, [this](const QString &why) { failures << why; },
            std::make_unique<FakeEchoProber>(echo), std::make_unique<ManualHeartbeatTimer>(timer));
    }
};

} // namespace

class TestIcmpHeartbeat : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void echoOutcomes_data()
    {
        QTest::addColumn<QStringList>("answers"); // "" is a reply
        QTest::addColumn<QStringList>("reported");
        QTest::newRow("replies report nothing") << QStringList { "", "", "" } << QStringList {};
        QTest::newRow("a timeout is reported")
            << QStringList { "", "timeout", "" } << QStringList { "timeout" };
        QTest::newRow("each failure once") << QStringList { "timeout", "Network is unreachable" }
                                           << QStringList { "timeout", "Network is unreachable" };
    }
    // One beat per answer: the first at start, the rest a period apart.
    void echoOutcomes()
    {
        QFETCH(QStringList, answers);
        QFETCH(QStringList, reported);
        Heartbeat h;
        h.heartbeat->start();
        QCOMPARE(h.echo->opened, QList<QHostAddress> { kTerminal });
        for (qsizetype i = 0; i < answers.size(); ++i) {
            if (i > 0)
                QVERIFY(h.timer->elapse());
            QCOMPARE(h.echo->echoes, int(i + 1));
            const QString &answer = answers[i];
            QVERIFY(
                h.echo->answer(answer.isEmpty() ? std::nullopt : std::optional<QString>(answer)));
        }
        QCOMPARE(h.failures, reported);
    }

    void beatsEveryFifteenSecondsWithoutDoubling()
    {
        Heartbeat h;
        h.heartbeat->start();
        QVERIFY(h.timer->running);
        QCOMPARE(h.timer->intervalMs, 15000);
        QCOMPARE(h.echo->echoes, 1); // at once, not a period later
        // A beat while the echo still awaits its answer sends no second one.
        QVERIFY(h.timer->elapse());
        QCOMPARE(h.echo->echoes, 1);
        QVERIFY(h.echo->answer());
        QVERIFY(h.timer->elapse());
        QCOMPARE(h.echo->echoes, 2);
        QVERIFY(h.failures.isEmpty());
    }

    void tearDown_data()
    {
        QTest::addColumn<bool>("destroy");
        QTest::newRow("stopped") << false;
        QTest::newRow("destroyed") << true;
    }
    // After the stop no beat comes and the echo on its way is dropped, so a
    // late answer reaches nobody (and nothing that is gone).
    void tearDown()
    {
        QFETCH(bool, destroy);
        Heartbeat h;
        h.heartbeat->start();
        QCOMPARE(h.echo->pending.size(), 1);
        const int closedBefore = h.echo->closed;
        if (destroy)
            h.heartbeat.reset();
        else
            h.heartbeat->stop();
        QVERIFY(!h.timer->running);
        QVERIFY(!h.timer->elapse());
        QVERIFY(h.echo->closed > closedBefore);
        QVERIFY(!h.echo->answer(QStringLiteral("timeout")));
        QCOMPARE(h.echo->echoes, 1);
        QVERIFY(h.failures.isEmpty());
        if (destroy)
            return;
        // Started again, it beats anew.
        h.heartbeat->start();
        QCOMPARE(h.echo->echoes, 2);
        QVERIFY(h.timer->running);
    }

    // Echoes that cannot be sent at all are said once, not at every beat,
    // and nothing beats on.
    void unavailableEchoIsReportedOnce()
    {
        Heartbeat h;
        h.echo->openFailure = QStringLiteral("ICMP echo unavailable: Permission denied");
        h.heartbeat->start();
        QCOMPARE(h.failures,
            QStringList {
                QStringLiteral("cannot start: ICMP echo unavailable: Permission denied") });
        QCOMPARE(h.echo->echoes, 0);
        QVERIFY(!h.timer->running);
        QVERIFY(!h.timer->elapse());
        QCOMPARE(h.failures.size(), 1);
    }

    // The host's own echo socket, unprivileged: where the host does not
    // allow it (as here: no ping program, unprivileged echo off) the handler
    // hears it once; where it does, the heartbeat starts without a word.
    void hostEchoWithoutPrivilege()
    {
        const int probe = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, IPPROTO_ICMP);
        const bool allowed = probe >= 0;
        if (allowed)
            ::close(probe);
        auto timer = std::make_shared<ManualHeartbeatTimer::Log>();
        QStringList failures;
        {
            IcmpHeartbeat heartbeat(
                QHostAddress::LocalHost, [&failures](const QString &why) { failures << why; },
                std::make_unique<IcmpEchoProber>(IcmpEchoProber::Sockets::datagramOnly),
                std::make_unique<ManualHeartbeatTimer>(timer));
            heartbeat.start();
            QCOMPARE(timer->running, allowed);
            QCOMPARE(failures.size(), allowed ? 0 : 1);
            if (!allowed)
                QVERIFY2(failures[0].startsWith(u"cannot start: ICMP echo unavailable: "),
                    qPrintable(failures[0]));
            QVERIFY(!timer->elapse() || allowed);
        }
        QVERIFY(!timer->running);
        QCOMPARE(failures.size(), allowed ? 0 : 1);
    }
};

ZADU_TEST(TestIcmpHeartbeat)
#include "test_icmp_heartbeat.moc"
