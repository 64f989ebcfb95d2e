#pragma once
// The time an exchange's limits (its silence limit and its deadline) are
// measured in. The program's clock is the steady clock with a timer on the
// event loop; a test puts in a clock it moves itself, so that a limit passes
// when the test says and not when a loaded machine gets round to it.

#include <QString>
#include <QUrl>

#include <chrono>
#include <functional>
#include <memory>

class ExchangeClock {
public:
    // One exchange's stopwatch, running from its start.
    class Watch {
    public:
        virtual ~Watch() = default;
        virtual std::chrono::milliseconds elapsed() const = 0;
        // The watch's wake-up runs once elapsed() has reached `at`, once;
        // a later call replaces an earlier one. Gone with the watch.
        virtual void wakeAt(std::chrono::milliseconds at) = 0;
    };

    virtual ~ExchangeClock() = default;
    // A watch started now for the exchange of that verb and address; `wake`
    // is its wake-up.
    virtual std::unique_ptr<Watch> start(
        const QString &verb, const QUrl &url, std::function<void()> wake)
        = 0;

    static ExchangeClock &instance();
    // For the exchanges started from now on; empty puts the steady clock back.
    static void setInstance(std::unique_ptr<ExchangeClock> clock);
};
