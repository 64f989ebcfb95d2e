#pragma once
// A region in which keyboard focus could be switched off and later given
// back, and a listener below it. Nothing in the system changes the region's
// state, so both are pass-through wrappers: focus moves inside exactly as it
// would without them, and the listener's callback never runs.

#include "data/support/async/wrapped.h"
#include "data/support/cubit/cubit.h"
#include "ui/focus/single_child_widget.h"

#include <QPointer>
#include <QString>

#include <functional>

struct ExcludeFocusState {
    bool excluded = false;
    bool refocusPending = false;
    Wrapped<QString> focusTarget = {};
    bool operator==(const ExcludeFocusState &) const = default;
};

class ExcludeFocusCubit final : public Cubit<ExcludeFocusState> {
    Q_OBJECT
public:
    explicit ExcludeFocusCubit(QObject *parent = nullptr)
        : Cubit(ExcludeFocusState {}, parent)
    {
    }
};

class ExcludeFocusWidget final : public SingleChildWidget {
    Q_OBJECT
public:
    explicit ExcludeFocusWidget(QWidget *child, QWidget *parent = nullptr);
    ExcludeFocusCubit *cubit() const { return m_cubit; }
    // The nearest region around the widget; none outside one.
    static ExcludeFocusWidget *of(QWidget *widget);

private:
    ExcludeFocusCubit *m_cubit;
    QPointer<QWidget> m_remembered; // always none: nothing excludes focus
};

// Calls onStateChanged with each new state of the nearest region, once the
// widget is placed under one.
class ExcludeFocusListener final : public SingleChildWidget {
    Q_OBJECT
public:
    ExcludeFocusListener(QWidget *child,
        std::function<void(const ExcludeFocusState &)> onStateChanged, QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;

private:
    std::function<void(const ExcludeFocusState &)> m_onStateChanged;
    QPointer<ExcludeFocusCubit> m_listened;
};
