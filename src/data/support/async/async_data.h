#pragma once
// One operation's progress inside a screen state: a spinner, the result or a
// localized error from one field. AsyncData carries a result the screen shows;
// AsyncState one it only reacts to (save, delete, print).

#include "data/support/async/async_status.h"
#include "l10n/formatting.h"

#include <QString>

#include <QCoroTask>

#include <exception>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>

namespace async_detail {

template <class Task> struct TaskResult;
template <class T> struct TaskResult<QCoro::Task<T>> {
    using type = T;
};

// Turns a failure into the error of a state: the localized message when the
// error type is text, otherwise the failure travels on unchanged.
template <class E> inline constexpr bool localizesErrors = std::is_same_v<E, QString>;

} // namespace async_detail

template <class T, class E = QString> struct AsyncData {
    AsyncStatus status = AsyncStatus::idle;
    std::optional<T> data = {};
    std::optional<E> error = {};

    bool operator==(const AsyncData &) const = default;

    static AsyncData idle() { return {}; }
    static AsyncData inProgress()
    {
        return { AsyncStatus::inProgress, std::nullopt, std::nullopt };
    }
    static AsyncData complete(T value)
    {
        return { AsyncStatus::complete, std::move(value), std::nullopt };
    }
    static AsyncData failed(E failure)
    {
        return { AsyncStatus::error, std::nullopt, std::move(failure) };
    }

    bool isIdle() const { return status == AsyncStatus::idle; }
    bool isInProgress() const { return status == AsyncStatus::inProgress; }
    bool isComplete() const { return status == AsyncStatus::complete; }
    bool isError() const { return status == AsyncStatus::error; }

    // Fill by name: data.map<QString>({.onInProgress = ..., .onComplete = ...}).
    // onIdle and onError may decline (answer nothing); onInProgress answers then.
    template <class R> struct MapCallbacks {
        std::function<R()> onInProgress;
        std::function<R(const T &)> onComplete;
        std::function<std::optional<R>(const E &)> onError = {};
        std::function<std::optional<R>()> onIdle = {};
    };

    template <class R> R map(const MapCallbacks<R> &c) const
    {
        switch (status) {
        case AsyncStatus::idle:
            if (c.onIdle) {
                if (auto r = c.onIdle())
                    return std::move(*r);
            }
            return c.onInProgress();
        case AsyncStatus::inProgress:
            return c.onInProgress();
        case AsyncStatus::complete:
            return c.onComplete(*data);
        case AsyncStatus::error:
            if (c.onError) {
                if (auto r = c.onError(*error))
                    return std::move(*r);
            }
            return c.onInProgress();
        }
        return c.onInProgress();
    }

    struct WhenCallbacks {
        std::function<void()> isInProgress = {};
        std::function<void()> notInProgress = {};
        std::function<void(const T &)> isComplete = {};
        std::function<void(const E &)> isError = {};
    };

    // Side effects of a state, such as showing and hiding the loading overlay.
    void when(const WhenCallbacks &c) const
    {
        if (status == AsyncStatus::inProgress) {
            if (c.isInProgress)
                c.isInProgress();
        } else if (c.notInProgress) {
            c.notInProgress();
        }
        if (status == AsyncStatus::complete && c.isComplete)
            c.isComplete(*data);
        else if (status == AsyncStatus::error && c.isError)
            c.isError(*error);
    }

    // Runs the operation and answers it as complete with its result, or, for a
    // text error type, as error with exceptionMessage() of the failure.
    template <class Operation> static QCoro::Task<AsyncData> guard(Operation operation)
    {
        std::optional<E> failure;
        try {
            co_return complete(co_await operation());
        } catch (...) {
            if constexpr (async_detail::localizesErrors<E>)
                failure = exceptionMessage(std::current_exception());
            else
                throw;
        }
        co_return failed(std::move(*failure));
    }
};

// T defaults to "no value" for operations whose result is only their success.
template <class T = std::monostate, class E = QString> struct AsyncState {
    AsyncStatus status = AsyncStatus::idle;
    std::optional<T> data = {};
    std::optional<E> error = {};
    // Set only while in progress: what the operation works on, so that only
    // that row shows progress.
    std::optional<QString> subject = {};

    bool operator==(const AsyncState &) const = default;

    static AsyncState idle() { return {}; }
    static AsyncState inProgress(std::optional<QString> subject = std::nullopt)
    {
        return { AsyncStatus::inProgress, std::nullopt, std::nullopt, std::move(subject) };
    }
    static AsyncState complete(std::optional<T> value = std::nullopt)
    {
        return { AsyncStatus::complete, std::move(value), std::nullopt, std::nullopt };
    }
    static AsyncState failed(E failure)
    {
        return { AsyncStatus::error, std::nullopt, std::move(failure), std::nullopt };
    }

    bool isIdle() const { return status == AsyncStatus::idle; }
    bool isInProgress() const { return status == AsyncStatus::inProgress; }
    bool isComplete() const { return status == AsyncStatus::complete; }
    bool isError() const { return status == AsyncStatus::error; }

    template <class R> struct MapCallbacks {
        std::function<R()> onInProgress;
        std::function<R()> onComplete;
        std::function<std::optional<R>(const E &)> onError = {};
        std::function<R()> onIdle = {};
        std::function<R(const QString &)> onInProgressWithSubject = {};
    };

    template <class R> R map(const MapCallbacks<R> &c) const
    {
        switch (status) {
        case AsyncStatus::idle:
            return c.onIdle ? c.onIdle() : c.onInProgress();
        case AsyncStatus::inProgress:
            if (subject && c.onInProgressWithSubject)
                return c.onInProgressWithSubject(*subject);
            return c.onInProgress();
        case AsyncStatus::complete:
            return c.onComplete();
        case AsyncStatus::error:
            if (c.onError) {
                if (auto r = c.onError(*error))
                    return std::move(*r);
            }
            return c.onInProgress();
        }
        return c.onInProgress();
    }

    struct WhenCallbacks {
        std::function<void()> isIdle = {};
        std::function<void()> isInProgress = {};
        std::function<void()> notInProgress = {};
        std::function<void(const std::optional<T> &)> isComplete = {};
        std::function<void(const E &)> isError = {};
    };

    void when(const WhenCallbacks &c) const
    {
        if (status == AsyncStatus::inProgress) {
            if (c.isInProgress)
                c.isInProgress();
        } else if (c.notInProgress) {
            c.notInProgress();
        }
        if (status == AsyncStatus::complete && c.isComplete)
            c.isComplete(data);
        else if (status == AsyncStatus::error && c.isError)
            c.isError(*error);
        else if (status == AsyncStatus::idle && c.isIdle)
            c.isIdle();
    }

    // As AsyncData::guard; an operation without a result (Task<void>) gives
    // a complete state with the empty value.
    template <class Operation> static QCoro::Task<AsyncState> guard(Operation operation)
    {
        using Result = typename async_detail::TaskResult<std::invoke_result_t<Operation &>>::type;
        std::optional<E> failure;
        try {
            if constexpr (std::is_void_v<Result>) {
                co_await operation();
                co_return complete();
            } else {
                co_return complete(co_await operation());
            }
        } catch (...) {
            if constexpr (async_detail::localizesErrors<E>)
                failure = exceptionMessage(std::current_exception());
            else
                throw;
        }
        co_return failed(std::move(*failure));
    }
};
