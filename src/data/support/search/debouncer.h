#pragma once
// Delays an action until typing pauses: each run() replaces the pending one,
// so only the last action within the delay runs.

#include <QObject>
#include <QTimer>

#include <functional>

class Debouncer {
    Q_DISABLE_COPY_MOVE(Debouncer)
public:
    explicit Debouncer(int milliseconds);
    ~Debouncer();

    int milliseconds() const { return m_milliseconds; }
    void run(std::function<void()> action);
    void cancel();
    bool isRunning() const;

private:
    int m_milliseconds;
    QTimer m_timer;
    std::function<void()> m_action;
};

// Search fields and search state holders: 200 ms.
class SearchDebouncer final : public Debouncer {
public:
    SearchDebouncer()
        : Debouncer(200)
    {
    }
};

// A delay of the user's choosing (type-ahead 300 ms, quantity cells 500 ms).
class CustomDebouncer final : public Debouncer {
public:
    explicit CustomDebouncer(int milliseconds)
        : Debouncer(milliseconds)
    {
    }
};
