#pragma once
// Shows one deferred operation: its loading component while it runs, the
// builder's component for its value, and for a failure the error builder's
// component or, without one, the localized failure message with a retry
// button when the caller gives onRetry. An operation that ends without a
// value (an empty std::optional) keeps the loading component.
//
//   auto *prices = new GlobalFutureBuilderWidget<PriceList>(repo->priceList(id), {
//       .loadingBuilder = [] { return new LoadingIndicator; },
//       .builder = [](const PriceList &list) { return new PriceListView(list); },
//       .onRetry = [prices, repo, id] { prices->setFuture(repo->priceList(id)); },
//   });

#include "data/support/flows/start_flow.h"

#include <QPointer>
#include <QWidget>

#include <QCoroTask>

#include <exception>
#include <functional>
#include <optional>
#include <type_traits>

class QVBoxLayout;

namespace future_builder_detail {
template <class T> struct Unwrapped {
    using type = T;
    static bool hasValue(const T &) { return true; }
    static const T &value(const T &result) { return result; }
};
template <class T> struct Unwrapped<std::optional<T>> {
    using type = T;
    static bool hasValue(const std::optional<T> &result) { return result.has_value(); }
    static const T &value(const std::optional<T> &result) { return *result; }
};
} // namespace future_builder_detail

// The widget without its value type; GlobalFutureBuilderWidget<T> adds it.
class FutureBuilderBase : public QWidget {
    Q_OBJECT
public:
    enum class Showing { loading, value, error };
    Showing showing() const { return m_showing; }
    // The component shown now.
    QWidget *content() const { return m_content; }

protected:
    explicit FutureBuilderBase(QWidget *parent);
    void display(Showing showing, QWidget *content);
    // What a failure shows when the caller has no error builder.
    QWidget *failureView(const std::exception_ptr &error, const std::function<void()> &onRetry);

private:
    QVBoxLayout *m_layout;
    QWidget *m_content = nullptr;
    Showing m_showing = Showing::loading;
};

template <class T> class GlobalFutureBuilderWidget : public FutureBuilderBase {
    static_assert(!std::is_void_v<T>, "a deferred builder shows a value");
    using Unwrap = future_builder_detail::Unwrapped<T>;

public:
    using Value = typename Unwrap::type;

    struct Args {
        std::function<QWidget *()> loadingBuilder;
        std::function<QWidget *(const Value &)> builder;
        std::function<QWidget *(const std::exception_ptr &)> errorBuilder = {};
        std::function<void()> onRetry = {}; // offered beside the failure message
    };

    GlobalFutureBuilderWidget(QCoro::Task<T> future, Args args, QWidget *parent = nullptr)
        : FutureBuilderBase(parent)
        , m_args(std::move(args))
    {
        setFuture(std::move(future));
    }

    // Shows the new operation from its start; the result of one set before
    // is dropped.
    void setFuture(QCoro::Task<T> future)
    {
        const quint64 generation = ++m_generation;
        display(Showing::loading, loading());
        startFlow(this, watch(std::move(future), generation));
    }

private:
    QWidget *loading() { return m_args.loadingBuilder ? m_args.loadingBuilder() : nullptr; }

    // Started from a slot or a constructor: catches everything, and touches
    // the widget only while it exists and still shows this operation.
    QCoro::Task<> watch(QCoro::Task<T> future, quint64 generation)
    {
        const QPointer<GlobalFutureBuilderWidget> self(this);
        std::optional<T> result;
        std::exception_ptr error;
        try {
            result.emplace(co_await std::move(future));
        } catch (...) {
            error = std::current_exception();
        }
        if (!self || self->m_generation != generation)
            co_return;
        try {
            self->showResult(result, error);
        } catch (...) {
            self->display(Showing::error, self->failureView(std::current_exception(), {}));
        }
    }

    void showResult(const std::optional<T> &result, const std::exception_ptr &error)
    {
        if (error) {
            display(Showing::error,
                m_args.errorBuilder ? m_args.errorBuilder(error)
                                    : failureView(error, m_args.onRetry));
        } else if (!Unwrap::hasValue(*result)) {
            display(Showing::loading, loading());
        } else {
            display(
                Showing::value, m_args.builder ? m_args.builder(Unwrap::value(*result)) : nullptr);
        }
    }

    Args m_args;
    // By hand: a widget, not a state holder; the latest future's answer is drawn.
    quint64 m_generation = 0;
};
