/*
 * Turns a set of shortcut bindings into a key handler and hangs it on wrapper widgets around a
 * subtree. The form variant builds its bindings from the actions it is given, then leaves the rest
 * to the general wrapper.
 */
#include "ui/keys/callback_shortcuts.h"

#include "ui/keys/loading_overlay_notifier.h"

KeyHandler shortcutsHandler(ShortcutBindings bindings)
{
    return [bindings = std::move(bindings)](const QKeyEvent &event) {
        // Read at each key, not at registration, so the same handler falls silent and revives with
        // the overlay.
        if (LoadingOverlayNotifier::instance().isLoading())
            return KeyResult::ignored;
        return bindings.dispatch(event) ? KeyResult::handled : KeyResult::ignored;
    };
}

GlobalCallbackShortcuts::GlobalCallbackShortcuts(
    QWidget *child, ShortcutBindings bindings, QWidget *parent)
    : SingleChildWidget(child, parent)
{
    setFocusPolicy(Qt::NoFocus);
    addKeyHandler(this, shortcutsHandler(std::move(bindings)));
}

// bindings() is static, so it can run before the base class is constructed.
GlobalFormShortcuts::GlobalFormShortcuts(
    QWidget *child, FormShortcutActions actions, QWidget *parent)
    : GlobalCallbackShortcuts(child, bindings(actions), parent)
{
}

ShortcutBindings GlobalFormShortcuts::bindings(const FormShortcutActions &actions)
{
    const CommonShortcuts &common = ShortcutsHelper::defined();
    QList<ShortcutBinding> entries;
    if (actions.onSubmit) {
        entries.append(common.submit.bind(actions.onSubmit));
        entries.append(common.submitNumpad.bind(actions.onSubmit));
    }
    if (actions.onDelete)
        entries.append(common.delete_.bind(actions.onDelete));
    if (actions.onCancel)
        entries.append(common.close.bind(actions.onCancel));
    if (actions.onMarkAll)
        entries.append(common.markAll.bind(actions.onMarkAll));
    return ShortcutsHelper::createBindings(std::move(entries));
}
