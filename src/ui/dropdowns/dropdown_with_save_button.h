#pragma once
// Wraps a dropdown so that a choice is not applied at once: while the
// chosen value may be saved a Save button shows under it (and takes the
// focus); the button or the form's submit shortcut applies the choice.
//
//   auto *status = new DropdownWithSaveButton<ServiceStatusWithPosition>({
//       .dropdownBuilder = [&](auto onChanged) { return new ServiceTypeStatusDropdownWidget(...);
//       }, .canSave = [current](const auto &v) { return v && *v != current; }, .onSave =
//       [cubit](const ServiceStatusWithPosition &v) { cubit->setStatus(v); } });

#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class GlobalButtonPrimary;

class DropdownWithSaveCore : public QWidget {
    Q_OBJECT
public:
    bool canSaveNow() const { return m_canSave; }
    // The Save button while it shows, else nullptr.
    GlobalButtonPrimary *saveButton() const;
    QWidget *dropdown() const { return m_dropdown; }
    // The button's and the submit shortcut's action.
    void save();

protected:
    explicit DropdownWithSaveCore(QWidget *parent);
    void setDropdown(QWidget *dropdown);
    // Records whether the pending value may be saved; moves the focus to the
    // button when it may.
    void pendingChanged(bool canSave);
    virtual void savePending() = 0;

    std::function<void(bool)> m_onCanSaveChanged;

private:
    void showButton(bool shown);

    QWidget *m_body;
    QWidget *m_dropdown = nullptr;
    GlobalButtonPrimary *m_button;
    QWidget *m_gap;
    bool m_canSave = false;
};

template <class T> class DropdownWithSaveButton : public DropdownWithSaveCore {
public:
    using ChangeHandler = std::function<void(const std::optional<T> &)>;
    struct Args {
        std::function<QWidget *(ChangeHandler)> dropdownBuilder = {};
        std::function<bool(const std::optional<T> &)> canSave = {};
        std::function<void(const T &)> onSave = {};
        std::function<void(bool)> onCanSaveChanged = {};
    };

    explicit DropdownWithSaveButton(Args args, QWidget *parent = nullptr)
        : DropdownWithSaveCore(parent)
        , m_args(std::move(args))
    {
        m_onCanSaveChanged = m_args.onCanSaveChanged;
        setDropdown(m_args.dropdownBuilder([this](const std::optional<T> &value) {
            m_pending = value;
            pendingChanged(m_args.canSave(value));
        }));
    }

    const std::optional<T> &pending() const { return m_pending; }

protected:
    void savePending() override
    {
        if (m_pending && m_args.onSave)
            m_args.onSave(*m_pending);
        m_pending.reset();
    }

private:
    Args m_args;
    std::optional<T> m_pending;
};
