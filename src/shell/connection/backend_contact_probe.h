#pragma once
// While the backend does not answer (NetworkManager says so, and the banner
// "Trying again..." shows), asks it now and then for its health: at first
// after a short pause, then more seldom the longer it stays away, and no
// more from its first answer on. The answer itself tells the process the
// backend is back (every exchange does), so the banner goes without the
// cashier's next key, and a backend that never answers costs a request
// every half minute at most.
//
//   probe = std::make_unique<BackendContactProbe>([repositories] {
//       return askForHealth(repositories);
//   });
//
// The pauses are a DelayedAction named "backendContactProbePause", which
// tests end by hand.

#include <QObject>
#include <QPointer>

#include <QCoroTask>

#include <functional>

class DelayedAction;

class BackendContactProbe : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BackendContactProbe)
public:
    static constexpr int kFirstPauseMs = 2000;
    static constexpr int kLongestPauseMs = 30000;

    // `ask` sends the light request; what it throws is swallowed, as the
    // exchange has told NetworkManager already.
    explicit BackendContactProbe(std::function<QCoro::Task<>()> ask, QObject *parent = nullptr);
    ~BackendContactProbe() override;

    // The pause before the next request, were it started now.
    int nextPauseMs() const { return m_nextPauseMs; }

private:
    void follow(bool answering);
    void waitThenAsk();
    static QCoro::Task<> askOnce(QPointer<BackendContactProbe> self);

    std::function<QCoro::Task<>()> m_ask;
    DelayedAction *m_pause = nullptr;
    int m_nextPauseMs = kFirstPauseMs;
    bool m_asking = false;
};
