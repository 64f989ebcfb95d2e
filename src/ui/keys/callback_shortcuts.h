#pragma once
// Shortcut bindings over a subtree: they take the key presses inside it
// that no handler nearer the focus handled, and are silent while the
// loading overlay shows (loading_overlay_notifier.h).
//
//   layout->addWidget(new GlobalCallbackShortcuts(body, ShortcutsHelper::createBindings({
//       ShortcutsHelper::defined().print.bind([this] { print(); }),
//   })));
//   addKeyHandler(this, shortcutsHandler(bindings)); // the same on a widget of one's own

#include "ui/focus/single_child_widget.h"
#include "ui/keys/key_router.h"
#include "ui/keys/shortcuts.h"

#include <functional>

// Handled when a binding ran; ignored otherwise, and always while the
// loading overlay shows.
KeyHandler shortcutsHandler(ShortcutBindings bindings);

class GlobalCallbackShortcuts : public SingleChildWidget {
    Q_OBJECT
public:
    GlobalCallbackShortcuts(QWidget *child, ShortcutBindings bindings, QWidget *parent = nullptr);
};

// The standard form keys, each bound only when its action is given.
struct FormShortcutActions {
    std::function<void()> onSubmit = {}; // the activator with Enter or with the keypad's Enter
    std::function<void()> onDelete = {}; // the activator with X
    std::function<void()> onCancel = {}; // Escape
    std::function<void()> onMarkAll = {}; // the activator with A
};

class GlobalFormShortcuts : public GlobalCallbackShortcuts {
    Q_OBJECT
public:
    GlobalFormShortcuts(QWidget *child, FormShortcutActions actions, QWidget *parent = nullptr);

    static ShortcutBindings bindings(const FormShortcutActions &actions);
};
