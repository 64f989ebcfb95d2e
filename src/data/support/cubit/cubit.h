#pragma once
// The base of every state holder: a value-type State, state(), and one
// signal stateChanged(). Emitting an equal state, or any state after close(),
// does nothing, so late results of an operation that finishes after its
// screen closed are harmless.
//
//   struct CounterState {
//       int count = 0;
//       AsyncState<> saving = {}; // every field initialised, so that
//       bool operator==(const CounterState &) const = default; // {.count = 1} is warning-free
//   };
//   class CounterCubit : public Cubit<CounterState> { ... emitState(state().copyWith(...)); };
//
// A coroutine member checks that the holder is still there after each
// co_await:
//
//   QCoro::Task<> OrderCubit::load() {
//       const auto alive = lifeGuard();
//       emitState({.order = AsyncData<Order>::inProgress()});
//       auto fetch = [repo = m_repo, uid] { return repo->getOrder(uid); };
//       auto order = co_await AsyncData<Order>::guard(std::move(fetch));
//       if (!alive)
//           co_return;
//       emitState({.order = std::move(order)});
//   }

#include <QObject>
#include <QPointer>

#include <utility>

class CubitBase : public QObject {
    Q_OBJECT
public:
    ~CubitBase() override;

    // After close() no state is emitted any more; close() twice is harmless.
    void close();
    bool isClosed() const { return m_closed; }

    // True while the holder exists and is open; checked after each co_await.
    class LifeGuard {
    public:
        explicit LifeGuard(const CubitBase *cubit)
            : m_cubit(cubit)
        {
        }
        explicit operator bool() const { return m_cubit && !m_cubit->isClosed(); }

    private:
        QPointer<const CubitBase> m_cubit;
    };
    LifeGuard lifeGuard() const { return LifeGuard(this); }

Q_SIGNALS:
    void stateChanged();
    void closed();

protected:
    explicit CubitBase(QObject *parent = nullptr);
    virtual void onClose() { }

private:
    bool m_closed = false;
};

template <class State> class Cubit : public CubitBase {
public:
    const State &state() const { return m_state; }
    // The state before the last emission, for listeners that react to
    // transitions (previous, current).
    const State &previousState() const { return m_previous; }

    // Calls listener(previous, current) at every change while context lives.
    template <class Listener>
    QMetaObject::Connection listen(const QObject *context, Listener listener) const
    {
        return QObject::connect(this, &CubitBase::stateChanged, context,
            [this, listener = std::move(listener)] { listener(m_previous, m_state); });
    }

protected:
    explicit Cubit(State initial, QObject *parent = nullptr)
        : CubitBase(parent)
        , m_state(initial)
        , m_previous(std::move(initial))
    {
    }

    void emitState(State next)
    {
        if (isClosed() || next == m_state)
            return;
        m_previous = std::exchange(m_state, std::move(next));
        Q_EMIT stateChanged();
    }

    // A one-time pulse: listeners see value, then the lasting state again.
    void pulseEmit(State value)
    {
        if (isClosed())
            return;
        State lasting = m_state;
        emitState(std::move(value));
        emitState(std::move(lasting));
    }

private:
    State m_state;
    State m_previous;
};
