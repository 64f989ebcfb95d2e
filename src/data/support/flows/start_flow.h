#pragma once
// The one way a coroutine is started that nobody awaits: a flow begun by a
// click, a key, a timer or a signal.
//
//   connect(button, &QPushButton::clicked, this, [this] { startFlow(this, save()); });
//   startFlow(this, loadCustomer(uid), [this](Customer customer) { show(customer); });
//
// A discarded task loses its failure without a trace, and a continuation
// written after it would run on whatever its owner left behind. startFlow
// keeps the task running to its end, catches what it throws and reports it
// (one log line and the error reporter), and runs the continuation only
// while the owner is still there. A null owner is the application itself:
// a flow of no screen (the update check), never gone. A flow that resumes on its owner itself
// still checks its own life guard after each co_await; startFlow cannot
// stop a coroutine body that is already running.

#include <QObject>
#include <QPointer>

#include <QCoroTask>

#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

namespace flows {

// What startFlow does with a failure: reported while the owner lives, only
// logged (one line) once it is gone, when a failure is the expected end of
// a flow whose screen went away.
void reportFailure(const char *what, bool ownerAlive);

template <class T, class Then>
QCoro::Task<> runDetached(QPointer<QObject> owner, bool owned, QCoro::Task<T> task, Then then)
{
    const auto alive = [&owner, owned] { return !owned || !owner.isNull(); };
    try {
        if constexpr (std::is_void_v<T>) {
            co_await std::move(task);
            if (alive())
                then();
        } else {
            T value = co_await std::move(task);
            if (alive())
                then(std::move(value));
        }
    } catch (const std::exception &error) {
        reportFailure(error.what(), alive());
    } catch (...) {
        reportFailure(nullptr, alive());
    }
}

struct NoContinuation {
    template <class... Args> void operator()(Args &&...) const { }
};

} // namespace flows

// Starts task, already running, as a flow of owner; then (optional) gets its
// value once it has ended, unless owner is gone by then. then must not
// capture anything by reference that the caller's stack holds.
template <class T, class Then = flows::NoContinuation>
void startFlow(QObject *owner, QCoro::Task<T> task, Then then = {})
{
    // The runner's frame frees itself at its end; its handle is not needed.
    auto detached = flows::runDetached<T, Then>(
        QPointer<QObject>(owner), owner != nullptr, std::move(task), std::move(then));
}
