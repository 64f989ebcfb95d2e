#pragma once
// The one error mapper of every repository operation. An operation awaits its
// API call through mapFailures, and so is its call alone:
//
//   auto answer = co_await mapFailures(m_api.getOrder(tenantUid, orderUid));
//   co_return Order::fromZaduCore(answer);
//
// An ApiException (a backend answer outside 2xx) becomes a
// VadiVoruDovAviviruvi carrying the backend's code and message, or, for the
// code "ErrInvalidToken", InvalidDeviceTokenException after an error report.
// Anything else (no connection, time-outs, decoding) leaves unchanged.

#include <QCoroTask>
#include <QString>

#include <coroutine>
#include <exception>
#include <utility>

[[noreturn]] void handleException(std::exception_ptr error, const QString &stackTrace);
[[noreturn]] void handleException(std::exception_ptr error);

// True for a failure that leaves open whether the backend carried the
// request out: no answer at all, or a gateway's 502, 503 or 504. Such a
// request is never sent again blindly.
bool isUnansweredFailure(const std::exception_ptr &failure);

// True for the backend's refusal with that error code ("ErrTillNotOpen").
bool isRefusedWith(const std::exception_ptr &failure, const QString &code);

// An awaitable over the call's own task rather than a coroutine around it: no
// second coroutine frame per operation, and no coroutine template to
// instantiate for every answer type. The task's awaiter is only a handle to
// its frame, so it is asked for afresh at each step instead of being kept.
template <typename T> class FailureMapping {
public:
    explicit FailureMapping(QCoro::Task<T> &&call)
        : m_call(std::move(call))
    {
    }

    bool await_ready() const noexcept { return m_call.operator co_await().await_ready(); }
    void await_suspend(std::coroutine_handle<> awaiting) noexcept
    {
        m_call.operator co_await().await_suspend(awaiting);
    }
    T await_resume()
    {
        try {
            return m_call.operator co_await().await_resume();
        } catch (...) {
            handleException(std::current_exception());
        }
    }

private:
    QCoro::Task<T> m_call;
};

template <typename T> FailureMapping<T> mapFailures(QCoro::Task<T> &&call)
{
    return FailureMapping<T>(std::move(call));
}
