#pragma once
// A dropdown whose items come from one backend list: a loading box while
// the request runs, then a searchable dropdown over the answer. When the
// request fails the box shows the localized failure and a retry, which asks
// again; nothing can be chosen meanwhile.
//
//   auto *tills = new GlobalFutureDropDownButtonWidget<Till, TillListResponse>({
//       .request = [repo, store, tenant] { return repo->listTills(store, tenant); },
//       .itemLabel = [](const Till &till) { return till.name; },
//   }, { .labelText = t().selectTill() });
//
// The request runs once when the widget is made (and again on each retry);
// rebuilding the owner neither repeats nor changes it.

#include "ui/dropdowns/global_drop_down_button_widget.h"
#include "ui/widgets/forms/global_future_builder_widget.h"

#include <QLayout>
#include <QPointer>

#include <exception>

// The loading box of a backend-filled dropdown: 48 high, outlined as the
// enabled fields, a working indicator of 24 in its middle.
QWidget *dropdownLoadingBox();

// The widget without its item types.
class FutureDropdownCore : public QWidget {
    Q_OBJECT
public:
    enum class Showing { loading, dropdown, error };
    Showing showing() const { return m_showing; }
    // The dropdown once the answer is there; nullptr before.
    DropdownButtonCore *dropdownCore() const { return m_dropdownCore; }
    // Asks again after a failure (the retry button's action).
    virtual void retry() = 0;

Q_SIGNALS:
    void loaded();
    void failed();

protected:
    explicit FutureDropdownCore(QWidget *parent);
    // The failure inside the same box: its localized message and a retry.
    QWidget *failureBox(const std::exception_ptr &error);
    void setShowing(Showing showing, DropdownButtonCore *dropdown);
    void focusInEvent(QFocusEvent *event) override;

private:
    void passFocusOn(Qt::FocusReason reason);

    Showing m_showing = Showing::loading;
    QPointer<DropdownButtonCore> m_dropdownCore;
};

template <class T, class List> class GlobalFutureDropDownButtonWidget : public FutureDropdownCore {
public:
    struct Args {
        std::function<QCoro::Task<List>()> request = {};
        std::function<bool(const T &)> exclude = {};
        std::function<std::optional<T>(const QList<T> &)> initialValueBuilder = {};
        std::function<QString(const T &)> itemLabel = {};
        std::function<QWidget *(const T &)> itemTrailingBuilder = {};
        std::function<void(const std::optional<T> &)> onChanged = {};
        // Told the answer (after exclude) once it has arrived.
        std::function<void(const List &)> onLoaded = {};
    };
    using Dropdown = GlobalDropDownButtonWidget<T>;

    GlobalFutureDropDownButtonWidget(Args args, DropdownOptions options, QWidget *parent = nullptr)
        : FutureDropdownCore(parent)
        , m_args(std::move(args))
        , m_options(std::move(options))
    {
        m_options.isSearchable = true;
        m_options.compact = false;
        m_options.checkmarkAtEnd = true;
        m_builder = new GlobalFutureBuilderWidget<List>(asked(m_args.request),
            { .loadingBuilder = [] { return dropdownLoadingBox(); },
                .builder = [this](const List &list) { return build(list); },
                .errorBuilder =
                    [this](const std::exception_ptr &error) {
                        setShowing(Showing::error, nullptr);
                        return failureBox(error);
                    } },
            this);
        layout()->addWidget(m_builder);
    }

    Dropdown *dropdown() const { return static_cast<Dropdown *>(dropdownCore()); }
    // The answer as the dropdown shows it, once it has arrived.
    const std::optional<List> &list() const { return m_list; }

    void retry() override
    {
        setShowing(Showing::loading, nullptr);
        m_builder->setFuture(asked(m_args.request));
    }

    // A new selection over the list already loaded: the dropdown is made
    // again (the owner's new key).
    void reselect(std::function<std::optional<T>(const QList<T> &)> initialValueBuilder)
    {
        m_args.initialValueBuilder = std::move(initialValueBuilder);
        if (m_list)
            m_builder->setFuture(answered(*m_list));
    }

private:
    static QCoro::Task<List> answered(List list) { co_return list; }
    // A request that throws before it is under way fails like one that
    // fails later: in the box, not out of the constructor.
    static QCoro::Task<List> asked(std::function<QCoro::Task<List>()> request)
    {
        co_return co_await request();
    }

    QWidget *build(const List &answer)
    {
        List list = answer;
        if (m_args.exclude)
            list.items.removeIf([this](const T &item) { return m_args.exclude(item); });
        const bool first = !m_list;
        m_list = list;
        auto *dropdown = new Dropdown({ .items = list.items,
                                          .itemLabel = m_args.itemLabel,
                                          .initialValueBuilder = m_args.initialValueBuilder,
                                          .itemTrailingBuilder = m_args.itemTrailingBuilder,
                                          .onChanged = m_args.onChanged },
            m_options);
        setShowing(Showing::dropdown, dropdown);
        if (first && m_args.onLoaded)
            m_args.onLoaded(list);
        return dropdown;
    }

    Args m_args;
    DropdownOptions m_options;
    GlobalFutureBuilderWidget<List> *m_builder;
    std::optional<List> m_list;
};
