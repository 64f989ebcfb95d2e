#pragma once
// Runs a state holder's operations one at a time, in the order they were
// started. An operation awaits enter() and holds the returned Turn while it
// works; the next one resumes (from the event loop, never inside the
// previous one's stack) once that Turn is gone. So a change that arrives while
// another is in flight reads the state the first one left, and a slow
// answer can never put an older order back over a newer one.
//
// A holder's operation takes its turn through run(queue, ...) (cubit.h);
// one whose outcome is not a single field of the state holds the turn by
// hand:
//
//   QCoro::Task<> Holder::onChange() {
//       const auto alive = lifeGuard();
//       const auto turn = co_await m_queue.enter();
//       if (!alive)
//           co_return;
//       ...
//   }
//
// The queue may die before its waiters: they still resume, find their
// holder gone and return.

#include <coroutine>
#include <deque>
#include <memory>

class OperationQueue {
    struct Shared {
        bool busy = false;
        std::deque<std::coroutine_handle<>> waiting;
    };

public:
    class Turn {
    public:
        Turn() = default;
        explicit Turn(std::shared_ptr<Shared> shared)
            : m_shared(std::move(shared))
        {
        }
        Turn(Turn &&other) noexcept = default;
        Turn &operator=(Turn &&other) noexcept
        {
            release();
            m_shared = std::move(other.m_shared);
            return *this;
        }
        Turn(const Turn &) = delete;
        Turn &operator=(const Turn &) = delete;
        ~Turn() { release(); }

    private:
        void release();
        std::shared_ptr<Shared> m_shared;
    };

    class Awaiter {
    public:
        explicit Awaiter(std::shared_ptr<Shared> shared)
            : m_shared(std::move(shared))
        {
        }
        bool await_ready() const noexcept { return !m_shared->busy && (m_shared->busy = true); }
        void await_suspend(std::coroutine_handle<> waiter) { m_shared->waiting.push_back(waiter); }
        Turn await_resume() { return Turn(m_shared); }

    private:
        std::shared_ptr<Shared> m_shared;
    };

    Awaiter enter() { return Awaiter(m_shared); }

private:
    std::shared_ptr<Shared> m_shared = std::make_shared<Shared>();
};
