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
// An operation of the holder goes through run(): it takes the life guard,
// shows the field in progress, awaits the operation, turns a failure into
// the field's error text (exceptionMessage, the one failure wrapper), and,
// only while the holder is still there, shows the field failed or complete.
// The operation captures values (the repository's address, the ids it
// needs), never `this`: it may run on after the holder is gone, and then
// nothing of the holder is touched. complete (optional) adds the rest of the
// next state from the result; it runs on the live holder only.
//
//   QCoro::Task<> OrderCubit::load()
//   {
//       auto fetch = [repo = &m_repo, uid = m_orderUid] { return repo->getOrder(uid); };
//       const bool done = co_await run(&OrderState::order, std::move(fetch),
//           [](OrderState &next, const Order &order) { next.total = order.total(); });
//       if (!done) // failed, or the holder is gone: touch nothing of it
//           co_return;
//       startFlow(this, loadStock());
//   }
//
// A holder whose State has a change set (copyWith(Changes), where every
// operation field not given goes back to idle) names the field in the change
// set instead, so that each step of the operation is a copyWith as by hand:
//
//   co_await run(&PricelistOpenState::Changes::deletePricelistState, std::move(remove));
//
// Where a later request of the same kind overtakes those under way (a
// reload for another role, a check of newer text), the holder keeps a
// LatestRequest and passes it first: only the latest run shows its outcome,
// and an overtaken one answers false and touches nothing.
//
//   co_await run(m_loads, &WarehouseState::rows, std::move(load));
//
// Where each operation has to read what the one before it left (adds that
// all need the one open order, changes that must reach the backend in the
// order made), the holder keeps an OperationQueue and passes it first: the
// run waits for its turn, and only then shows itself in progress and starts
// the operation. A run whose holder went while it waited answers false.
//
//   co_await run(m_changes, &CartState::Changes::saveState, std::move(save));
//
// An operation whose failure has a text of its own (an answer without what
// was asked for) throws OperationRefused with that text: run() shows it as
// it stands, where any other failure goes through exceptionMessage.
//
// A coroutine member that awaits anything else reads what it needs from the
// holder before the first co_await and checks its guard after each one:
//
//   const auto alive = lifeGuard();
//   auto *repo = &m_repo;
//   auto order = co_await repo->getOrder(uid);
//   if (!alive)
//       co_return;
//   emitState(state().copyWith(...));

#include "data/support/async/async_data.h"
#include "data/support/cubit/operation_queue.h"

#include <QObject>
#include <QPointer>

#include <QCoroTask>

#include <exception>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>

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

// The requests of one kind of a holder (a member of it) where a later one
// overtakes those under way: each run takes a ticket at its start, and an
// outcome whose ticket is no longer the latest is dropped. A change that
// makes the answers under way stale without a request of its own (another
// store chosen, the field emptied) calls overtake().
class LatestRequest {
public:
    struct Ticket {
        quint64 number = 0;
    };
    Ticket take() { return { ++m_taken }; }
    void overtake() { ++m_taken; }
    bool isLatest(Ticket ticket) const { return ticket.number == m_taken; }

private:
    quint64 m_taken = 0;
};

// Whether a run's answer still counts: its holder is there and no later
// request of its kind overtook it. An operation that reads in several steps
// takes one as its argument and asks between the steps, so that a load
// nobody waits for any more stops reading; what it answers then is dropped.
// Like every operation it captures values only: `m_repo` is a reference to a
// repository that outlives the holder, so its address is such a value.
//
//   auto load = [repo = &m_repo, uid](StillWanted wanted) -> QCoro::Task<Rows> {
//       Rows rows = co_await repo->firstLevel(uid);
//       if (!wanted)
//           co_return rows;
//       rows += co_await repo->secondLevel(uid);
//       co_return rows;
//   };
//   co_await run(m_loads, &ReportState::rows, std::move(load));
//
// It holds no reference to the holder that outlives it.
class StillWanted {
public:
    StillWanted(
        CubitBase::LifeGuard alive, const LatestRequest *latest, LatestRequest::Ticket ticket)
        : m_alive(std::move(alive))
        , m_latest(latest)
        , m_ticket(ticket)
    {
    }
    // `latest` is a member of the holder, read only while the holder lives.
    explicit operator bool() const
    {
        return m_alive && (!m_latest || m_latest->isLatest(m_ticket));
    }

private:
    CubitBase::LifeGuard m_alive;
    const LatestRequest *m_latest;
    LatestRequest::Ticket m_ticket;
};

// A failure with a text of its own, shown as it stands: no generic text and
// no error report, since nothing went wrong in the client.
class OperationRefused : public std::exception {
public:
    explicit OperationRefused(QString text)
        : m_text(std::move(text))
    {
    }
    const QString &text() const { return m_text; }
    const char *what() const noexcept override { return "the operation was refused"; }

private:
    QString m_text;
};

namespace cubit_detail {

// The task an operation of run() answers: called with a StillWanted where
// it takes one, else with nothing.
template <class Operation>
using OperationTask = typename std::conditional_t<std::is_invocable_v<Operation &, StillWanted>,
    std::invoke_result<Operation &, StillWanted>, std::invoke_result<Operation &>>::type;

// What a run is one of: the requests of a kind where the latest counts,
// or those that take turns.
template <class Kind>
concept RunKind = std::is_same_v<Kind, LatestRequest> || std::is_same_v<Kind, OperationQueue>;

// The complete step of run() that adds nothing to the next state.
struct KeepState {
    template <class... Args> void operator()(Args &&...) const { }
};

// The async type a field of a change set holds: itself, or the value of
// an optional.
template <class Field> struct ChangeField {
    using type = Field;
};
template <class Field> struct ChangeField<std::optional<Field>> {
    using type = Field;
};

} // namespace cubit_detail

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

    // For a holder whose last change let go of something large (a long
    // order leaving the till): the state before it, which the listeners
    // have seen already, would hold it until the next change.
    void forgetPreviousState() { m_previous = m_state; }

    // One operation, start to end (see the example above). Answers true when
    // it completed and the holder is still there; after false the caller
    // touches nothing of the holder (it may be gone). Field is an AsyncState
    // or AsyncData member of State; it keeps the operation's result when it
    // holds that type, and complete gets the result either way.
    template <class Field, class Operation, class Complete = cubit_detail::KeepState>
    QCoro::Task<bool> run(Field State::*field, Operation operation, Complete complete = {})
    {
        return run<Field>(fieldStep(field), std::move(operation), std::move(complete));
    }

    // As above, the field named in State's change set: each step is
    // state().copyWith(changes) with only that field given, and complete
    // then adds to the state so made.
    template <class Changes, class Member, class Operation,
        class Complete = cubit_detail::KeepState>
        requires(!std::is_same_v<Changes, State>)
    QCoro::Task<bool> run(Member Changes::*field, Operation operation, Complete complete = {})
    {
        using Field = typename cubit_detail::ChangeField<Member>::type;
        return run<Field>(
            changeStep<Changes, Field>(field), std::move(operation), std::move(complete));
    }

    // The general form, for a state that has no change set but its own rule
    // for a step (each emission names the fields it keeps, say):
    // step(now, value) answers the next state with the field at value.
    //
    //   co_await run<AsyncState<>>(
    //       [](const GroupState &now, AsyncState<> deleting) {
    //           return GroupState { .data = now.data, .deleteState = std::move(deleting) };
    //       },
    //       std::move(remove));
    template <class Field, class Step, class Operation, class Complete = cubit_detail::KeepState>
        requires std::is_invocable_r_v<State, Step &, const State &, Field>
    QCoro::Task<bool> run(Step step, Operation operation, Complete complete = {})
    {
        return runSteps<Field>(nullptr, std::move(step), std::move(operation), std::move(complete));
    }

    // The forms above where a later request of the same kind overtakes those
    // under way (`kind` a LatestRequest: an overtaken run answers false and
    // shows nothing), or where each waits for the one before it (`kind` an
    // OperationQueue: the run shows itself in progress once its turn came).
    // `kind` is a member of the holder.
    template <class Field, cubit_detail::RunKind Kind, class Operation,
        class Complete = cubit_detail::KeepState>
    QCoro::Task<bool> run(
        Kind &kind, Field State::*field, Operation operation, Complete complete = {})
    {
        return runAs<Field>(kind, fieldStep(field), std::move(operation), std::move(complete));
    }
    template <cubit_detail::RunKind Kind, class Changes, class Member, class Operation,
        class Complete = cubit_detail::KeepState>
        requires(!std::is_same_v<Changes, State>)
    QCoro::Task<bool> run(
        Kind &kind, Member Changes::*field, Operation operation, Complete complete = {})
    {
        using Field = typename cubit_detail::ChangeField<Member>::type;
        return runAs<Field>(
            kind, changeStep<Changes, Field>(field), std::move(operation), std::move(complete));
    }
    template <class Field, cubit_detail::RunKind Kind, class Step, class Operation,
        class Complete = cubit_detail::KeepState>
        requires std::is_invocable_r_v<State, Step &, const State &, Field>
    QCoro::Task<bool> run(Kind &kind, Step step, Operation operation, Complete complete = {})
    {
        return runAs<Field>(kind, std::move(step), std::move(operation), std::move(complete));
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
    // The step of a form naming a field of State: that field set.
    template <class Field> static auto fieldStep(Field State::*field)
    {
        return [field](const State &now, Field value) {
            State next = now;
            next.*field = std::move(value);
            return next;
        };
    }
    // The step of a change-set form: copyWith with only `field` given.
    template <class Changes, class Field, class Member>
    static auto changeStep(Member Changes::*field)
    {
        return [field](const State &now, Field value) {
            Changes changes {};
            changes.*field = std::move(value);
            if constexpr (requires { now.copyWith(std::move(changes)); })
                return State(now.copyWith(std::move(changes)));
            else
                return State(copyWith(now, std::move(changes)));
        };
    }

    template <class Field, class Kind, class Step, class Operation, class Complete>
    QCoro::Task<bool> runAs(Kind &kind, Step step, Operation operation, Complete complete)
    {
        if constexpr (std::is_same_v<Kind, LatestRequest>)
            return runSteps<Field>(
                &kind, std::move(step), std::move(operation), std::move(complete));
        else
            return runInTurn<Field>(
                kind, std::move(step), std::move(operation), std::move(complete));
    }

    template <class Field, class Step, class Operation, class Complete>
    QCoro::Task<bool> runInTurn(
        OperationQueue &queue, Step step, Operation operation, Complete complete)
    {
        const auto alive = lifeGuard();
        // The turn is taken before the first suspension, so runs keep the
        // order they were started in; it passes on when this frame ends.
        const auto turn = co_await queue.enter();
        if (!alive)
            co_return false;
        co_return co_await runSteps<Field>(
            nullptr, std::move(step), std::move(operation), std::move(complete));
    }

    template <class Field, class Step, class Operation, class Complete>
    QCoro::Task<bool> runSteps(
        LatestRequest *latest, Step step, Operation operation, Complete complete)
    {
        using Result =
            typename async_detail::TaskResult<cubit_detail::OperationTask<Operation>>::type;
        using Value = std::conditional_t<std::is_void_v<Result>, std::monostate, Result>;
        const auto alive = lifeGuard();
        const LatestRequest::Ticket ticket = latest ? latest->take() : LatestRequest::Ticket {};
        emitState(step(m_state, Field::inProgress()));
        const auto start = [&] {
            if constexpr (std::is_invocable_v<Operation &, StillWanted>)
                return operation(StillWanted(alive, latest, ticket));
            else
                return operation();
        };
        std::optional<Value> value;
        std::optional<QString> failure;
        try {
            if constexpr (std::is_void_v<Result>) {
                co_await start();
                value.emplace();
            } else {
                value.emplace(co_await start());
            }
        } catch (const OperationRefused &refused) {
            failure = refused.text();
        } catch (...) {
            failure = exceptionMessage(std::current_exception());
        }
        if (!alive)
            co_return false;
        // The holder is there, so is its member `latest`.
        if (latest && !latest->isLatest(ticket))
            co_return false;
        if (failure) {
            emitState(step(m_state, Field::failed(std::move(*failure))));
        } else {
            State next = [&] {
                if constexpr (!std::is_void_v<Result>
                    && requires(Value &held) { Field::complete(held); })
                    return step(m_state, Field::complete(*value));
                else
                    return step(m_state, Field::complete());
            }();
            if constexpr (std::is_invocable_v<Complete &, State &, Value &>)
                complete(next, *value);
            else
                complete(next);
            emitState(std::move(next));
        }
        // A listener of the emission may have closed or freed the holder.
        co_return !failure && static_cast<bool>(alive);
    }

    State m_state;
    State m_previous;
};
