#pragma once
// Awaiting a coroutine from a test function.

#include <QCoroTask>
#include <QEventLoop>
#include <QTimer>
#include <QtGlobal>

#include <chrono>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>

namespace testing {

namespace await_detail {

template <class T> struct AwaitState {
    std::optional<std::conditional_t<std::is_void_v<T>, bool, T>> result;
    std::exception_ptr error;
    bool done = false;
    QEventLoop *loop = nullptr;
};

// The state is shared, not on the test's stack: a task given up on at the
// time limit may still finish later, after the test function has returned.
template <class T>
QCoro::Task<> runAwaited(QCoro::Task<T> task, std::shared_ptr<AwaitState<T>> state)
{
    try {
        if constexpr (std::is_void_v<T>) {
            co_await std::move(task);
            state->result = true;
        } else {
            state->result = co_await std::move(task);
        }
    } catch (...) {
        state->error = std::current_exception();
    }
    state->done = true;
    if (state->loop)
        state->loop->quit();
}

} // namespace await_detail

// A task left running while the test acts on what it waits for; result()
// then awaits its end as await() does.
template <class T> class Running {
public:
    explicit Running(QCoro::Task<T> task)
        : m_state(std::make_shared<await_detail::AwaitState<T>>())
        , m_runner(await_detail::runAwaited<T>(std::move(task), m_state))
    {
    }
    bool done() const { return m_state->done; }
    T result(std::chrono::milliseconds limit = std::chrono::seconds(60))
    {
        if (!m_state->done) {
            QEventLoop loop;
            m_state->loop = &loop;
            QTimer::singleShot(limit, &loop, &QEventLoop::quit);
            loop.exec();
            m_state->loop = nullptr;
        }
        if (!m_state->done) {
            qWarning("await: the task did not finish within %lld ms", qint64(limit.count()));
            throw std::runtime_error("the awaited task did not finish in time");
        }
        if (m_state->error)
            std::rethrow_exception(m_state->error);
        if constexpr (!std::is_void_v<T>)
            return std::move(*m_state->result);
    }

private:
    std::shared_ptr<await_detail::AwaitState<T>> m_state;
    QCoro::Task<> m_runner;
};

// Runs the task to its end in a nested event loop and hands back its value
// or rethrows its error. (QCoro's own waitFor never returns when the task
// throws.) A task that has not finished after the time limit throws here, so
// a test that waits for an answer that never comes fails with a message
// instead of hanging until the runner is killed.
template <class T>
T await(QCoro::Task<T> task, std::chrono::milliseconds limit = std::chrono::seconds(60))
{
    return Running<T>(std::move(task)).result(limit);
}

} // namespace testing
