// Operation states, guard, the cache cell, and the state-holder base with a
// real holder whose operation outlives its screen.

#include "data/support/async/async_data.h"
#include "data/support/async/cached_data.h"
#include "data/support/async/wrapped.h"
#include "data/support/cubit/cubit.h"
#include "data/support/cubit/steps_in_order.h"
#include "fixed_clock.h"
#include "foundation/clock.h"
#include "foundation/exceptions.h"
#include "l10n/formatting.h"
#include "recording_error_reporter.h"
#include "test_registry.h"

#include <QAction>
#include <QCoroSignal>
#include <QCoroTimer>
#include <QPointer>

#include <chrono>

using namespace std::chrono_literals;

namespace {

// Runs small state holders through operations whose end the tests decide, mostly with a QAction as
// a gate. A test starts an operation, looks at the in-progress state, opens the gate, awaits the
// task and compares the states shown. On the way it may free the holder, close it, overtake the
// run or queue another behind it, and the late answer must then leave the state alone. The
// remaining tests take the operation states, guard and the cache cell by themselves. The language
// and the clock are shared by the whole program, so they are set back at the end.
struct LoadState {
    AsyncData<int> value = {};
    QString note = {};
    bool operator==(const LoadState &) const = default;
};

// A state holder as screens have them: emit in progress, await, emit the result.
class LoadCubit : public Cubit<LoadState> {
public:
    LoadCubit()
        : Cubit<LoadState>({})
    {
    }

    // Written out by hand, step by step, where loadWithRun() leaves the same work to run(). The
    // first state is emitted before the first suspension, so a caller sees progress as soon as the
    // call returns.
    QCoro::Task<> load(std::chrono::milliseconds delay, bool fail)
    {
        // Has to be taken before the first co_await. It lives in the coroutine's own frame, so it
        // can still be asked after the holder has been deleted.
        const auto alive = lifeGuard();
        emitState({ .value = AsyncData<int>::inProgress() });
        // guard turns an exception into a failed value, so the code after it handles success and
        // failure in the same way and needs no try block.
        auto result = co_await AsyncData<int>::guard([delay, fail]() -> QCoro::Task<int> {
            co_await QCoro::sleepFor(delay);
            if (fail)
                throw VadiVoruDovAviviruvi(
                    ApiException(400, R"({"code":"ErrTillNotFound","message":"No till"})"));
            co_return 42;
        });
        // The holder may have been deleted during the wait. Without this return, the emit below
        // would write through a dangling this.
        if (!alive)
            co_return;
        // Builds a whole new state, so note goes back to its default. The run() helper changes the
        // current state instead and keeps note.
        emitState({ .value = std::move(result) });
    }

    // The same through the base's one operation helper: the answer comes
    // when the test triggers the gate, and the rest of the state follows
    // from it.
    QCoro::Task<bool> loadWithRun(QAction *gate, bool fail)
    {
        auto answer = [gate = QPointer<QAction>(gate), fail]() -> QCoro::Task<int> {
            // Waits for a signal, and a signal sent before the wait is lost. Tests must therefore
            // start the run first and trigger the gate afterwards.
            co_await qCoro(gate.data(), &QAction::triggered);
            if (fail)
                throw VadiVoruDovAviviruvi(
                    ApiException(400, R"({"code":"ErrTillNotFound","message":"No till"})"));
            co_return 42;
        };
        // The member pointer says which field shows progress and outcome. The last callable fills
        // in the rest of the state from the answer and is not called on failure, so note then
        // stays as it was.
        co_return co_await run(&LoadState::value, std::move(answer),
            [](LoadState &next, int value) { next.note = QString::number(value); });
    }

    // A load that a later one overtakes: it answers `value` when its gate
    // is triggered, or is refused with `refusal`.
    QCoro::Task<bool> loadLatest(QAction *gate, int value, QString refusal = {})
    {
        auto answer = [gate = QPointer<QAction>(gate), value, refusal]() -> QCoro::Task<int> {
            co_await qCoro(gate.data(), &QAction::triggered);
            // OperationRefused carries a text meant for the user, which becomes the error as it
            // stands, with no report made.
            if (!refusal.isEmpty())
                throw OperationRefused(refusal);
            co_return value;
        };
        // Passing m_loads makes this run one that can be overtaken: a later run on the same
        // object, or overtake(), makes its answer stale and its result false.
        co_return co_await run(m_loads, &LoadState::value, std::move(answer),
            [](LoadState &next, int answered) { next.note = QString::number(answered); });
    }
    // Makes the load under way stale without starting a new one, as when something else in the
    // state has changed and its answer no longer fits.
    void overtakeLoads() { m_loads.overtake(); }

    // A load in two reads, the second only while its answer is wanted.
    QCoro::Task<bool> loadInSteps(QAction *gate, QStringList *steps)
    {
        auto answer
            = [gate = QPointer<QAction>(gate), steps](StillWanted wanted) -> QCoro::Task<int> {
            *steps << QStringLiteral("first");
            co_await qCoro(gate.data(), &QAction::triggered);
            // Asked after the wait, since that is when things may have changed. wanted belongs to
            // the coroutine, so it can be read even when the holder is gone. The 0 is never shown,
            // because the run drops an answer nobody wants.
            if (!wanted)
                co_return 0;
            *steps << QStringLiteral("second");
            co_return 3;
        };
        // Gives no callable for the rest of the state, so note is left alone and the tests look at
        // value and at the steps taken.
        co_return co_await run(m_loads, &LoadState::value, std::move(answer));
    }

    // A load that waits for the one before it: its operation notes `value`
    // in `started` when it starts and answers once its gate is open.
    QCoro::Task<bool> loadInTurn(QAction *gate, int value, QStringList *started)
    {
        auto answer = [gate = QPointer<QAction>(gate), value, started]() -> QCoro::Task<int> {
            *started << QString::number(value);
            // The gate may have been opened while this run was still waiting for its turn. toggled
            // has then already been sent, and waiting for it would never end, so the checked state
            // is asked first.
            if (!gate->isChecked())
                co_await qCoro(gate.data(), &QAction::toggled);
            co_return value;
        };
        // With the queue as the first argument the operation is not started until the run before
        // it has ended, and no run is dropped for a later one.
        co_return co_await run(m_turns, &LoadState::value, std::move(answer),
            [](LoadState &next, int answered) { next.note = QString::number(answered); });
    }

    // Gives the tests a way to put any state in place through emitState, with its rule that an
    // equal state is not emitted.
    void set(LoadState s) { emitState(std::move(s)); }
    void pulse(LoadState s) { pulseEmit(std::move(s)); }

private:
    // Shared by loadLatest() and loadInSteps(), so a load of either kind can overtake one of the
    // other, and overtakeLoads() reaches both.
    LatestRequest m_loads;
    // Used by loadInTurn() alone; runs through m_loads do not wait for it.
    OperationQueue m_turns;
};

// Lets an operation waiting on the gate through, now or when it gets there.
void open(QAction &gate)
{
    // The checked state and the toggled signal count on a checkable action, so this comes first.
    // Opening an open gate again does nothing, as toggled is sent on a change; the queue test
    // relies on that.
    gate.setCheckable(true);
    gate.setChecked(true);
}

// A state with a change set: every operation field not given goes back to
// idle, and run() through the change set keeps that rule at each step.
struct SaveState {
    // Two operations in one state, to show that a step of one clears the outcome of the other,
    // while saved is plain data that lives on.
    AsyncState<> saving = {};
    AsyncState<> deleting = {};
    int saved = 0;
    bool operator==(const SaveState &) const = default;

    // saving is a plain field whose default is idle and deleting an optional. Leaving out either
    // gives idle in the copy, so both ways of writing a change set follow the same rule.
    struct Changes {
        AsyncState<> saving = {};
        std::optional<AsyncState<>> deleting = {};
    };
    SaveState copyWith(Changes c) const
    {
        // From deleting complete and saved 3, a change set with saving in progress gives saving in
        // progress, deleting idle and saved 3. saved has no field in Changes and can't be altered
        // this way.
        return { c.saving, c.deleting.value_or(AsyncState<> {}), saved };
    }
};

class SaveCubit : public Cubit<SaveState> {
public:
    SaveCubit()
        : Cubit<SaveState>({})
    {
    }

    QCoro::Task<bool> save(QAction *gate, bool fail)
    {
        auto answer = [gate = QPointer<QAction>(gate), fail]() -> QCoro::Task<int> {
            co_await qCoro(gate.data(), &QAction::triggered);
            if (fail)
                throw VadiVoruDovAviviruvi(
                    ApiException(400, R"({"code":"ErrTillNotFound","message":"No till"})"));
            co_return 7;
        };
        // The pointer is to a member of Changes, not of SaveState, and that makes run() go through
        // copyWith. AsyncState holds no value, so the 7 reaches the state through the callable
        // alone.
        co_return co_await run(&SaveState::Changes::saving, std::move(answer),
            [](SaveState &next, int value) { next.saved = value; });
    }

    void set(SaveState s) { emitState(std::move(s)); }
};

template <class T> T wait(QCoro::Task<T> task)
{
    // Runs an event loop until the task is done, so timers and signals go on working meanwhile. A
    // task can't be copied and has to be moved in.
    return QCoro::waitFor(std::move(task));
}

} // namespace

class TestAsyncState : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The tests compare with texts in the chosen language, so one language is fixed for the whole
    // class.
    void initTestCase() { Localization::instance().setLanguageCode(QStringLiteral("en")); }
    void cleanupTestCase()
    {
        Localization::instance().setLanguageCode(QStringLiteral("nb"));
        // Also done at the end of the cache test, but a failed check leaves that function early,
        // and the fixed clock would then stay in place for later test classes.
        Clock::setInstance(nullptr);
    }

    void dataMapFallsBackToInProgress()
    {
        const AsyncData<int>::MapCallbacks<QString> plain {
            .onInProgress = [] { return QStringLiteral("working"); },
            .onComplete = [](const int &v) { return QString::number(v); },
        };
        // With no callback for idle or failed, both are shown as in progress. A caller that has to
        // tell them apart must give onIdle and onError.
        QCOMPARE(AsyncData<int>::idle().map(plain), QStringLiteral("working"));
        QCOMPARE(AsyncData<int>::failed(QStringLiteral("x")).map(plain), QStringLiteral("working"));
        QCOMPARE(AsyncData<int>::complete(7).map(plain), QStringLiteral("7"));

        auto declining = plain;
        // A callback may also decline by returning nullopt, which gives the same fallback as
        // having no callback at all.
        declining.onIdle = []() -> std::optional<QString> { return std::nullopt; };
        declining.onError = [](const QString &) -> std::optional<QString> { return std::nullopt; };
        QCOMPARE(AsyncData<int>::idle().map(declining), QStringLiteral("working"));
        QCOMPARE(
            AsyncData<int>::failed(QStringLiteral("x")).map(declining), QStringLiteral("working"));

        auto answering = plain;
        answering.onIdle = []() -> std::optional<QString> { return QStringLiteral("idle"); };
        answering.onError = [](const QString &e) -> std::optional<QString> { return e; };
        QCOMPARE(AsyncData<int>::idle().map(answering), QStringLiteral("idle"));
        QCOMPARE(AsyncData<int>::failed(QStringLiteral("x")).map(answering), QStringLiteral("x"));
    }

    void dataWhenRunsSideEffects()
    {
        QStringList calls;
        const AsyncData<int>::WhenCallbacks callbacks {
            .isInProgress = [&] { calls << QStringLiteral("in"); },
            .notInProgress = [&] { calls << QStringLiteral("out"); },
            .isComplete = [&](const int &v) { calls << QString::number(v); },
            .isError = [&](const QString &e) { calls << e; },
        };
        // A finished operation makes two calls in a fixed order: first notInProgress, then the one
        // for its outcome. Hence out, 3 and out, bad, while the running one gives just in.
        AsyncData<int>::inProgress().when(callbacks);
        AsyncData<int>::complete(3).when(callbacks);
        AsyncData<int>::failed(QStringLiteral("bad")).when(callbacks);
        QCOMPARE(calls, QStringList({ "in", "out", "3", "out", "bad" }));
    }

    void stateMapAndWhen()
    {
        const AsyncState<>::MapCallbacks<QString> callbacks {
            .onInProgress = [] { return QStringLiteral("working"); },
            .onComplete = [] { return QStringLiteral("done"); },
        };
        QCOMPARE(AsyncState<>::idle().map(callbacks), QStringLiteral("working"));
        QCOMPARE(AsyncState<>::complete().map(callbacks), QStringLiteral("done"));
        QCOMPARE(
            AsyncState<>::failed(QStringLiteral("e")).map(callbacks), QStringLiteral("working"));

        QStringList calls;
        const AsyncState<>::WhenCallbacks when {
            .isIdle = [&] { calls << QStringLiteral("idle"); },
            .isInProgress = [&] { calls << QStringLiteral("in"); },
            .notInProgress = [&] { calls << QStringLiteral("out"); },
        };
        // The subject tells which item the operation is about, so a list can show progress on one
        // line. It is part of equality as well, as the next test shows.
        AsyncState<>::inProgress(QStringLiteral("line-1")).when(when);
        QCOMPARE(calls, QStringList({ "in" }));
        QCOMPARE(
            AsyncState<>::inProgress(QStringLiteral("line-1")).subject, QStringLiteral("line-1"));
    }

    void equality()
    {
        QCOMPARE(AsyncData<int>::complete(1), AsyncData<int>::complete(1));
        QVERIFY(AsyncData<int>::complete(1) != AsyncData<int>::complete(2));
        QVERIFY(AsyncState<>::inProgress(QStringLiteral("a"))
            != AsyncState<>::inProgress(QStringLiteral("b")));
        QCOMPARE(toWrapped(QStringLiteral("x")), Wrapped<QString> { QStringLiteral("x") });
        // Two levels of absence are kept apart. No wrapper at all means keep the current value,
        // while a wrapper with nothing in it means set the value to nothing.
        QCOMPARE(
            applyWrapped<QString>(std::nullopt, QStringLiteral("kept")), QStringLiteral("kept"));
        QCOMPARE(applyWrapped<QString>(Wrapped<QString> {}, QStringLiteral("kept")), std::nullopt);
    }

    void guardAnswersTheLocalizedMessage()
    {
        // Catches what guard reports, so the test can tell expected failures, which are not
        // reported, from unexpected ones.
        auto reporter = RecordingErrorReporter::install();
        const auto backend = wait(AsyncData<int>::guard([]() -> QCoro::Task<int> {
            throw VadiVoruDovAviviruvi(
                ApiException(400, R"({"code":"ErrX","message":"From the backend"})"));
            // Never reached, but co_return is what makes the lambda a coroutine. Without it the
            // exception would leave the plain call and not come through the task.
            co_return 0;
        }));
        QCOMPARE(backend, AsyncData<int>::failed(QStringLiteral("From the backend")));

        const auto offline = wait(AsyncState<>::guard([]() -> QCoro::Task<> {
            throw NoInternetConnectionException();
            co_return;
        }));
        QCOMPARE(offline.error, t().deviceNotConnectedToInternetExceptionMessage());
        // Still none after two failures: a message from the backend and a lost connection are part
        // of normal running.
        QCOMPARE(reporter->reports.size(), 0);

        const auto unexpected = wait(AsyncState<>::guard([]() -> QCoro::Task<> {
            throw std::runtime_error("boom");
            co_return;
        }));
        // An exception of an unknown type shows a general text and not its own "boom", which goes
        // to the reporter instead, as the first report.
        QCOMPARE(unexpected.error, t().somethingWentWrong());
        QCOMPARE(reporter->reports.size(), 1);

        const auto done = wait(AsyncState<>::guard([]() -> QCoro::Task<> { co_return; }));
        QCOMPARE(done, AsyncState<>::complete());
        RecordingErrorReporter::uninstall();
    }

    void guardWithAnotherErrorTypeRethrows()
    {
        // Awaited from a coroutine: waitFor itself does not pass exceptions on.
        const bool caught = wait([]() -> QCoro::Task<bool> {
            try {
                // With int as the error type guard has no way to put a text in the failed state,
                // so the exception goes on to the caller unchanged.
                co_await AsyncData<int, int>::guard([]() -> QCoro::Task<int> {
                    throw std::logic_error("kept");
                    co_return 0;
                });
            } catch (const std::logic_error &e) {
                // Compares the characters; a bare == on two char pointers would compare addresses.
                co_return QByteArray(e.what()) == "kept";
            }
            co_return false;
        }());
        // The result is carried out as a bool, because an exception or a check inside the
        // coroutine would not reach QTest from there.
        QVERIFY(caught);
    }

    void cachedDataExpiresAfterTenMinutes()
    {
        const QDateTime start(QDate(2024, 3, 5), QTime(12, 0), Qt::UTC);
        auto *clock = new FixedClock(start);
        // The clock must be in place before the cell is made, since the cell's age counts from its
        // creation. Clock takes ownership, and the raw pointer is kept to move the time.
        Clock::setInstance(std::unique_ptr<Clock>(clock));
        const CachedData<int> cell(5);
        clock->set(start.addSecs(600));
        // The limit itself is still fresh: at 600 s the cell can be used, one millisecond later it
        // has expired. The store turnover cache keeps the same limit.
        QVERIFY(!cell.isExpired());
        clock->set(start.addSecs(600).addMSecs(1));
        QVERIFY(cell.isExpired());
        Clock::setInstance(nullptr);
    }

    void equalStateIsNotEmitted()
    {
        LoadCubit cubit;
        QSignalSpy changed(&cubit, &CubitBase::stateChanged);
        cubit.set({ .note = QStringLiteral("a") });
        cubit.set({ .note = QStringLiteral("a") });
        QCOMPARE(changed.count(), 1);
        // Still the state before the first change. The second, equal one must not move the current
        // state into its place either.
        QCOMPARE(cubit.previousState(), LoadState {});
    }

    void pulseShowsTheValueThenTheLastingState()
    {
        LoadCubit cubit;
        // A state other than the default comes first, so the way back from x is shown to lead to
        // the lasting state and not to an empty one.
        cubit.set({ .note = QStringLiteral("s") });
        QList<QPair<QString, QString>> transitions;
        cubit.listen(this, [&](const LoadState &previous, const LoadState &current) {
            transitions.append({ previous.note, current.note });
        });
        cubit.pulse({ .note = QStringLiteral("x") });
        // Listeners see two changes, s to x and x to s, so a one-time value reaches them and does
        // not stay behind in the state.
        QCOMPARE(transitions, (QList<QPair<QString, QString>> { { "s", "x" }, { "x", "s" } }));
        QCOMPARE(cubit.state().note, QStringLiteral("s"));
    }

    void nothingIsEmittedAfterClose()
    {
        LoadCubit cubit;
        QSignalSpy changed(&cubit, &CubitBase::stateChanged);
        QSignalSpy closed(&cubit, &CubitBase::closed);
        auto loading = cubit.load(50ms, false);
        QVERIFY(cubit.state().value.isInProgress());
        cubit.close();
        // Closing twice is allowed and sends closed once.
        cubit.close();
        QCOMPARE(closed.count(), 1);
        // Waits for the answer to arrive before counting, otherwise the test would pass just
        // because nothing had happened yet.
        wait(std::move(loading)); // its answer has come
        QCOMPARE(changed.count(), 1); // only the in-progress state
        QVERIFY(cubit.state().value.isInProgress());
        cubit.set({ .note = QStringLiteral("late") });
        QCOMPARE(changed.count(), 1);
    }

    void aHolderDestroyedMidOperationIsLeftAlone()
    {
        auto *cubit = new LoadCubit;
        auto loading = cubit->load(30ms, false);
        delete cubit;
        // The resumption has run, and must not have touched the deleted holder.
        wait(std::move(loading));
    }

    void runShowsProgressThenTheOutcome_data()
    {
        QTest::addColumn<bool>("fail");
        QTest::addColumn<QString>("note");
        // The starting note is "kept" in both rows. Success replaces it with the answer as text,
        // failure leaves it, which shows whether the callable ran.
        QTest::newRow("complete, with the rest of the state") << false << QStringLiteral("42");
        QTest::newRow("failed, through the failure text") << true << QStringLiteral("kept");
    }
    void runShowsProgressThenTheOutcome()
    {
        QFETCH(bool, fail);
        QFETCH(QString, note);
        LoadCubit cubit;
        cubit.set({ .note = QStringLiteral("kept") });
        QAction gate;
        QList<LoadState> shown;
        cubit.listen(
            this, [&shown](const LoadState &, const LoadState &current) { shown << current; });
        auto task = cubit.loadWithRun(&gate, fail);
        // Already one state before the gate opens: run() shows progress at once, in the same call
        // that starts it.
        QCOMPARE(shown.size(), 1);
        QVERIFY(
            shown.first() == (LoadState { AsyncData<int>::inProgress(), QStringLiteral("kept") }));
        gate.trigger();
        // The result says whether the answer was taken into the state, so a caller can go on from
        // there without reading the state.
        QCOMPARE(wait(std::move(task)), !fail);
        QCOMPARE(shown.size(), 2);
        const AsyncData<int> value = fail ? AsyncData<int>::failed(QStringLiteral("No till"))
                                          : AsyncData<int>::complete(42);
        QVERIFY(shown.last().value == value);
        QCOMPARE(shown.last().note, note);
    }

    // The helper's guard: an answer that comes after the holder was freed
    // touches nothing of it (under the sanitizer a touch ends the test).
    void runLeavesAHolderFreedMidOperationAlone()
    {
        auto *cubit = new LoadCubit;
        QAction gate;
        auto task = cubit->loadWithRun(&gate, false);
        delete cubit;
        gate.trigger();
        // False although the operation itself answered 42: with the holder gone there was no state
        // to put it in.
        QCOMPARE(wait(std::move(task)), false);
    }

    void runThroughTheChangeSetMakesEachStepACopyWith_data()
    {
        QTest::addColumn<bool>("fail");
        QTest::addColumn<int>("saved");
        QTest::newRow("complete, with the rest of the state") << false << 7;
        QTest::newRow("failed, the rest kept") << true << 3;
    }
    void runThroughTheChangeSetMakesEachStepACopyWith()
    {
        QFETCH(bool, fail);
        QFETCH(int, saved);
        SaveCubit cubit;
        // Starts with an outcome of the other operation and a saved value that differs from 7, so
        // the test sees both what is cleared and what is kept.
        cubit.set({ .deleting = AsyncState<>::complete(), .saved = 3 });
        QAction gate;
        QList<SaveState> shown;
        cubit.listen(
            this, [&shown](const SaveState &, const SaveState &current) { shown << current; });
        auto task = cubit.save(&gate, fail);
        QCOMPARE(shown.size(), 1);
        // The earlier operation's outcome is one-shot: gone with the next step.
        QVERIFY(shown.first() == (SaveState { AsyncState<>::inProgress(), {}, 3 }));
        gate.trigger();
        // In the failed row saved stays at 3 as the callable is not called, and in the other it
        // becomes 7.
        QCOMPARE(wait(std::move(task)), !fail);
        QCOMPARE(shown.size(), 2);
        const AsyncState<> outcome
            = fail ? AsyncState<>::failed(QStringLiteral("No till")) : AsyncState<>::complete();
        QVERIFY(shown.last() == (SaveState { outcome, {}, saved }));
    }

    // Whichever answer comes first, the later request's outcome is the one
    // shown, and the earlier run answers false.
    void aLaterRunOvertakesAnEarlierOne_data()
    {
        QTest::addColumn<bool>("earlierAnswersFirst");
        QTest::newRow("the earlier answers first") << true;
        QTest::newRow("the later answers first") << false;
    }
    void aLaterRunOvertakesAnEarlierOne()
    {
        QFETCH(bool, earlierAnswersFirst);
        LoadCubit cubit;
        QAction earlierGate;
        QAction laterGate;
        QList<LoadState> shown;
        cubit.listen(
            this, [&shown](const LoadState &, const LoadState &current) { shown << current; });
        // Both runs are under way before either gate opens. The second call is what makes the
        // first stale, no matter which answer comes first.
        auto earlier = cubit.loadLatest(&earlierGate, 1);
        auto later = cubit.loadLatest(&laterGate, 2);
        if (earlierAnswersFirst) {
            earlierGate.trigger();
            QCOMPARE(wait(std::move(earlier)), false);
            // The stale answer must not end the progress either, since the later load is still
            // running.
            QVERIFY(cubit.state().value.isInProgress());
            laterGate.trigger();
            QCOMPARE(wait(std::move(later)), true);
        } else {
            laterGate.trigger();
            QCOMPARE(wait(std::move(later)), true);
            earlierGate.trigger();
            QCOMPARE(wait(std::move(earlier)), false);
        }
        QVERIFY(cubit.state() == (LoadState { AsyncData<int>::complete(2), QStringLiteral("2") }));
        QCOMPARE(shown.size(), 2); // in progress once (equal states are not emitted), then 2
    }

    // A change that makes the answer under way stale drops it, failure or not.
    void anOvertakenRunShowsNothing_data()
    {
        QTest::addColumn<QString>("refusal");
        QTest::newRow("an answer") << QString();
        QTest::newRow("a refusal") << QStringLiteral("Not here");
    }
    void anOvertakenRunShowsNothing()
    {
        QFETCH(QString, refusal);
        LoadCubit cubit;
        QAction gate;
        auto loading = cubit.loadLatest(&gate, 1, refusal);
        cubit.overtakeLoads();
        // Puts a whole new state in place, with value back at its default. The late answer must
        // neither fill value nor touch the note.
        cubit.set({ .note = QStringLiteral("changed") });
        gate.trigger();
        QCOMPARE(wait(std::move(loading)), false);
        QVERIFY(cubit.state() == (LoadState { {}, QStringLiteral("changed") }));
    }

    // Queued runs start one after the other in the order they were asked
    // for, each from the state the one before it left, even when the later
    // one's answer is ready first.
    void queuedRunsTakeTurnsInTheOrderStarted_data()
    {
        QTest::addColumn<bool>("laterReadyFirst");
        QTest::newRow("the earlier is let through first") << false;
        QTest::newRow("the later is let through first") << true;
    }
    void queuedRunsTakeTurnsInTheOrderStarted()
    {
        QFETCH(bool, laterReadyFirst);
        LoadCubit cubit;
        QAction earlierGate;
        QAction laterGate;
        QStringList started;
        QList<LoadState> shown;
        cubit.listen(
            this, [&shown](const LoadState &, const LoadState &current) { shown << current; });
        auto earlier = cubit.loadInTurn(&earlierGate, 1, &started);
        auto later = cubit.loadInTurn(&laterGate, 2, &started);
        // The second run has been asked for, but its operation has not been called yet.
        QCOMPARE(started, QStringList { QStringLiteral("1") });
        // Opens the later gate before its run has started. That run must still wait its turn, and
        // then finds its gate checked and goes straight on.
        if (laterReadyFirst)
            open(laterGate);
        open(earlierGate);
        QCOMPARE(wait(std::move(earlier)), true);
        // Needed for the row where the gate is still closed, and without effect in the other.
        open(laterGate);
        QCOMPARE(wait(std::move(later)), true);
        QCOMPARE(started, (QStringList { QStringLiteral("1"), QStringLiteral("2") }));
        // The third state carries the note "1", left by the first run. The second run thus starts
        // from the state as it is at its turn, not as it was when asked for.
        const QList<LoadState> expected {
            { AsyncData<int>::inProgress(), QString() },
            { AsyncData<int>::complete(1), QStringLiteral("1") },
            { AsyncData<int>::inProgress(), QStringLiteral("1") },
            { AsyncData<int>::complete(2), QStringLiteral("2") },
        };
        QVERIFY(shown == expected);
    }

    // The holder freed while a run waits for its turn: the running one's
    // answer touches nothing, and the waiting one never starts.
    void aQueuedRunWhoseHolderWentStartsNothing()
    {
        auto *cubit = new LoadCubit;
        QAction earlierGate;
        QAction laterGate;
        QStringList started;
        auto earlier = cubit->loadInTurn(&earlierGate, 1, &started);
        auto later = cubit->loadInTurn(&laterGate, 2, &started);
        delete cubit;
        open(earlierGate);
        open(laterGate);
        // The first had started and its answer is dropped. The second comes to its turn without a
        // holder and ends without calling its operation, so started holds just "1".
        QCOMPARE(wait(std::move(earlier)), false);
        QCOMPARE(wait(std::move(later)), false);
        QCOMPARE(started, QStringList { QStringLiteral("1") });
    }

    // A load in steps reads on only while someone waits for its answer.
    void aLoadInStepsStopsOnceNotWanted_data()
    {
        QTest::addColumn<QString>("meanwhile");
        QTest::addColumn<QStringList>("steps");
        QTest::newRow("still wanted")
            << QString() << QStringList { QStringLiteral("first"), QStringLiteral("second") };
        QTest::newRow("overtaken")
            << QStringLiteral("overtake") << QStringList { QStringLiteral("first") };
        QTest::newRow("the holder freed")
            << QStringLiteral("free") << QStringList { QStringLiteral("first") };
    }
    void aLoadInStepsStopsOnceNotWanted()
    {
        QFETCH(QString, meanwhile);
        QFETCH(QStringList, steps);
        auto *cubit = new LoadCubit;
        QAction gate;
        QStringList taken;
        auto loading = cubit->loadInSteps(&gate, &taken);
        if (meanwhile == QLatin1String("overtake"))
            cubit->overtakeLoads();
        // exchange sets the pointer to null as the holder is freed, so the check and the delete at
        // the end can tell that it is gone.
        if (meanwhile == QLatin1String("free"))
            delete std::exchange(cubit, nullptr);
        gate.trigger();
        QCOMPARE(wait(std::move(loading)), meanwhile.isEmpty());
        QCOMPARE(taken, steps);
        // An overtaken load leaves the state in progress: overtaking by itself shows nothing, and
        // here no later load comes to finish it.
        if (cubit)
            QCOMPARE(cubit->state().value,
                meanwhile.isEmpty() ? AsyncData<int>::complete(3) : AsyncData<int>::inProgress());
        delete cubit;
    }

    // The steps of a load run one after the other, and none starts once
    // the holder is gone.
    void stepsInOrderStopOnceTheHolderIsGone_data()
    {
        QTest::addColumn<bool>("freed");
        QTest::addColumn<QStringList>("steps");
        QTest::newRow("the holder kept")
            << false << QStringList { QStringLiteral("first"), QStringLiteral("second") };
        QTest::newRow("the holder freed in the first")
            << true << QStringList { QStringLiteral("first") };
    }
    void stepsInOrderStopOnceTheHolderIsGone()
    {
        QFETCH(bool, freed);
        QFETCH(QStringList, steps);
        auto *cubit = new LoadCubit;
        QAction gate;
        QStringList taken;
        // Takes the life guard and not the holder, so the chain can ask between steps whether to
        // go on without touching a freed object. The steps may differ in result type, here int and
        // nothing.
        auto chain = stepsInOrder(
            cubit->lifeGuard(),
            [&taken, gate = QPointer<QAction>(&gate)]() -> QCoro::Task<int> {
                taken << QStringLiteral("first");
                co_await qCoro(gate.data(), &QAction::triggered);
                co_return 1;
            },
            [&taken]() -> QCoro::Task<> {
                taken << QStringLiteral("second");
                co_return;
            });
        // The first step starts with the call and the second waits for it to end, not just to
        // begin.
        QCOMPARE(taken, QStringList { QStringLiteral("first") });
        if (freed)
            delete std::exchange(cubit, nullptr);
        gate.trigger();
        // True when the chain ran to its end, false when it stopped because the holder was gone.
        QCOMPARE(wait(std::move(chain)), !freed);
        QCOMPARE(taken, steps);
        delete cubit;
    }

    // A refusal is shown in its own words, and nothing went wrong in the
    // client, so nothing is reported.
    void aRefusalShowsItsOwnTextAndIsNotReported()
    {
        // Installed before the load starts so that a report made on the way would be caught, and
        // read before uninstall().
        auto *reporter = RecordingErrorReporter::install();
        LoadCubit cubit;
        QAction gate;
        auto loading = cubit.loadLatest(&gate, 1, QStringLiteral("No product in the answer"));
        gate.trigger();
        QCOMPARE(wait(std::move(loading)), false);
        QCOMPARE(cubit.state().value,
            AsyncData<int>::failed(QStringLiteral("No product in the answer")));
        QVERIFY(reporter->reports.isEmpty());
        RecordingErrorReporter::uninstall();
    }

    void completedOperationIsEmitted()
    {
        LoadCubit cubit;
        wait(cubit.load(1ms, false));
        QCOMPARE(cubit.state().value, AsyncData<int>::complete(42));
        // The second load goes through the same holder, so a failure replaces an earlier value and
        // the 42 does not stay beside the error.
        wait(cubit.load(1ms, true));
        QCOMPARE(cubit.state().value, AsyncData<int>::failed(QStringLiteral("No till")));
    }
};

ZADU_TEST(TestAsyncState)
#include "test_async_state.moc"
