#pragma once
// The one vocabulary for keyboard shortcuts: a shortcut, the table every
// screen shares, key bindings and the hint text buttons show beside their
// label. The activator is the platform's command key: Command on macOS,
// Control elsewhere (Qt reports both as Qt::ControlModifier).

#include <QList>
#include <QString>
#include <Qt>

#include <functional>
#include <optional>

class QKeyEvent;

#if defined(Q_OS_MACOS)
inline constexpr bool isPlatformApple = true;
#else
inline constexpr bool isPlatformApple = false;
#endif

// Fires on the trigger's key-down and on its repeats while held, and only
// when the held modifiers among activator, Shift, Alt and Meta are exactly
// the required ones: Ctrl+Shift+Enter does not fire a Ctrl+Enter binding.
// Shift+Tab arrives as Qt::Key_Backtab on most platforms: a Tab trigger
// takes it as Tab.
struct SingleActivator {
    Qt::Key trigger = Qt::Key_unknown;
    bool activator = false;
    bool shift = false;

    bool accepts(const QKeyEvent &event) const;
    bool operator==(const SingleActivator &) const = default;
};

struct ShortcutBinding {
    SingleActivator activator;
    std::function<void()> callback;
};

// A map from key combination to callback, filled in the given order: a
// later entry for the same combination replaces the earlier one's callback
// (in the earlier one's place). A key press runs every entry that accepts it.
class ShortcutBindings {
public:
    ShortcutBindings() = default;
    explicit ShortcutBindings(QList<ShortcutBinding> entries);
    // True when at least one callback ran.
    bool dispatch(const QKeyEvent &event) const;
    const QList<ShortcutBinding> &entries() const { return m_entries; }

private:
    QList<ShortcutBinding> m_entries;
};

// Enter is the main Enter (Qt::Key_Return); the numeric keypad's Enter is
// Qt::Key_Enter, a key of its own.
struct ShortcutConfig {
    Qt::Key key = Qt::Key_unknown;
    bool shortcutRequiresActivator = false;
    bool shift = false;

    constexpr SingleActivator activator() const
    {
        return { key, shortcutRequiresActivator, shift };
    }
    ShortcutBinding bind(std::function<void()> callback) const
    {
        return { activator(), std::move(callback) };
    }
    // Shift takes requiresShift when given and is kept otherwise.
    constexpr ShortcutConfig copyWith(
        bool requiresActivator, std::optional<bool> requiresShift = std::nullopt) const
    {
        return { key, requiresActivator, requiresShift.value_or(shift) };
    }
    constexpr ShortcutConfig onlyTrigger() const { return { key, false, false }; }
    // The hint beside a button: "Ctrl ⏎" ("⌘ ⏎" on macOS), "Ctrl ⇧ I", "⇧P", "esc".
    QString label() const;

    bool operator==(const ShortcutConfig &) const = default;
};

// Shortcuts the whole system shares. Screens pick an entry by its role, so
// submit, add, confirm and choose are one key, as are markAll and selectAll.
struct CommonShortcuts {
    ShortcutConfig createNew { Qt::Key_N, true };
    ShortcutConfig edit { Qt::Key_E, true };
    ShortcutConfig delete_ { Qt::Key_X, true };
    ShortcutConfig submit { Qt::Key_Return, true };
    ShortcutConfig add { Qt::Key_Return, true };
    ShortcutConfig confirm { Qt::Key_Return, true };
    ShortcutConfig choose { Qt::Key_Return, true };
    ShortcutConfig submitNumpad { Qt::Key_Enter, true };
    ShortcutConfig close { Qt::Key_Escape, false };
    ShortcutConfig markAll { Qt::Key_A, true };
    ShortcutConfig mark { Qt::Key_Space, false };
    ShortcutConfig selectAll { Qt::Key_A, true };
    ShortcutConfig print { Qt::Key_P, true };
    ShortcutConfig filter { Qt::Key_F, true };
    ShortcutConfig showDetails { Qt::Key_I, true };
};

namespace ShortcutsHelper {
const CommonShortcuts &defined();
inline constexpr ShortcutConfig custom(
    Qt::Key key, bool shortcutRequiresActivator, bool shift = false)
{
    return { key, shortcutRequiresActivator, shift };
}
inline ShortcutBindings createBindings(QList<ShortcutBinding> entries)
{
    return ShortcutBindings(std::move(entries));
}
} // namespace ShortcutsHelper

// The labels that make up a hint, exposed for components that compose their own.
QString shortcutActivatorLabel();
QString shortcutKeyLabel(Qt::Key key);
