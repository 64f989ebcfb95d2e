#pragma once
// The heartbeat's seams driven by hand: an echo prober whose echoes the test
// answers, and a timer the test ticks. Both report into a Log the test keeps,
// so what happened stays readable after the heartbeat that owned them is gone.

#include "features/payment/bridge/echo_prober.h"

#include <QList>

#include <memory>

class FakeEchoProber final : public EchoProber {
public:
    struct Log {
        std::optional<QString> openFailure; // what open() answers
        QList<QHostAddress> opened;
        int echoes = 0; // echoes sent
        int closed = 0;
        QList<Done> pending; // echoes awaiting their answer, oldest first

        // Answers the oldest echo still awaited; false when none is.
        bool answer(std::optional<QString> failure = std::nullopt)
        {
            if (pending.isEmpty())
                return false;
            Done done = pending.takeFirst();
            done(std::move(failure));
            return true;
        }
    };

    explicit FakeEchoProber(std::shared_ptr<Log> log)
        : m_log(std::move(log))
    {
    }
    std::optional<QString> open(const QHostAddress &address) override
    {
        m_log->opened << address;
        return m_log->openFailure;
    }
    void echo(Done done) override
    {
        ++m_log->echoes;
        m_log->pending << std::move(done);
    }
    void close() override
    {
        ++m_log->closed;
        m_log->pending.clear(); // never answered after close, as the contract says
    }

private:
    std::shared_ptr<Log> m_log;
};

class ManualHeartbeatTimer final : public HeartbeatTimer {
public:
    struct Log {
        int intervalMs = 0;
        bool running = false;
        std::function<void()> tick;

        // One period passing: false when the timer is not running.
        bool elapse()
        {
            if (!running || !tick)
                return false;
            tick();
            return true;
        }
    };

    explicit ManualHeartbeatTimer(std::shared_ptr<Log> log)
        : m_log(std::move(log))
    {
    }
    ~ManualHeartbeatTimer() override { stop(); }
    void start(int intervalMs, std::function<void()> tick) override
    {
        m_log->intervalMs = intervalMs;
        m_log->tick = std::move(tick);
        m_log->running = true;
    }
    void stop() override
    {
        m_log->running = false;
        m_log->tick = nullptr;
    }

private:
    std::shared_ptr<Log> m_log;
};
