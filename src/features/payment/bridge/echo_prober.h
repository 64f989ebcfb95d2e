#pragma once
// The two outside pieces of the terminal heartbeat, as seams: the ICMP echo
// itself and the timer that paces it. The heartbeat owns one of each; tests
// replace both (tests/support/fake_echo_prober.h).

#include <QHostAddress>
#include <QString>

#include <functional>
#include <optional>

class EchoProber {
public:
    // No text for a reply within the wait, else why there was none.
    using Done = std::function<void(std::optional<QString> failure)>;

    virtual ~EchoProber() = default;
    // Gets ready to echo `address`: none, or why echoes cannot be sent at
    // all on this host.
    virtual std::optional<QString> open(const QHostAddress &address) = 0;
    // Sends one echo. `done` runs exactly once, unless close() comes first:
    // after close() it never runs.
    virtual void echo(Done done) = 0;
    virtual void close() = 0;
};

class HeartbeatTimer {
public:
    virtual ~HeartbeatTimer() = default;
    // Calls `tick` every `intervalMs` until stop(); a second start replaces
    // the first.
    virtual void start(int intervalMs, std::function<void()> tick) = 0;
    virtual void stop() = 0;
};
