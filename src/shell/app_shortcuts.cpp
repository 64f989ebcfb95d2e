/*
 * Holds the shortcut actions and the key handlers that trigger them. The two window actions sit in
 * process-wide slots that other code fills; a key press reaches them through openRequestLog and
 * openLinkChooser, while sign-out comes in with AppShortcutActions. installAppShortcuts registers
 * the same bindings twice, once on the root window together with the Space rule and once for the
 * whole application.
 */
#include "shell/app_shortcuts.h"

#include "ui/keys/callback_shortcuts.h"
#include "ui/widgets/kit_pressable.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QPointer>

namespace {

// A function-local static is built on first use, so the slot can be filled whatever the order of
// static initialisation. Setting it again replaces the action.
WindowAction &requestLogOpener()
{
    static WindowAction action;
    return action;
}

WindowAction &linkChooser()
{
    static WindowAction action;
    return action;
}

bool isToolkitSpaceTarget(const QWidget *widget)
{
    if (!widget)
        return false;
    // Tested first, so a KitPressable keeps its Space key even if it also matches a class below.
    if (qobject_cast<const KitPressable *>(widget))
        return false;
    return qobject_cast<const QAbstractButton *>(widget) || qobject_cast<const QComboBox *>(widget)
        || qobject_cast<const QAbstractItemView *>(widget);
}

} // namespace

void setRequestLogOpener(WindowAction open)
{
    requestLogOpener() = std::move(open);
}

void setLinkChooser(WindowAction open)
{
    linkChooser() = std::move(open);
}

void openRequestLog(QWidget *window)
{
    if (requestLogOpener() && window)
        requestLogOpener()(window);
}

void openLinkChooser(QWidget *window)
{
    if (linkChooser() && window)
        linkChooser()(window);
}

QWidget *topmostWindowOver(QWidget *root)
{
    QWidget *top = QApplication::activeModalWidget();
    if (!root || !top || top == root || !top->isVisible())
        return root;
    // Only a dialog whose parent chain reaches root counts. With root, dialog A on it and dialog B
    // on A, an active B walks to A, then root, and B is returned; a modal window without a parent
    // yields root.
    for (QWidget *w = top->parentWidget(); w; w = w->parentWidget()) {
        if (w == root)
            return top;
    }
    return root;
}

namespace {

KeyHandler shortcutKeys(QWidget *window, AppShortcutActions actions)
{
    // The bindings may outlive the window: the pointer then turns null and the open functions do
    // nothing.
    QPointer<QWidget> root(window);
    return shortcutsHandler(ShortcutsHelper::createBindings({
        AppShortcuts::openDevtools.bind([root] { openRequestLog(root); }),
        AppShortcuts::logout.bind([onLogout = actions.onLogout] {
            if (onLogout)
                onLogout();
        }),
        AppShortcuts::selectOnboarding.bind([root] { openLinkChooser(root); }),
    }));
}

} // namespace

void installAppShortcuts(QWidget *window, AppShortcutActions actions)
{
    // The actions are copied here and moved on the next line; the other way round this handler
    // would get an emptied onLogout.
    addKeyHandler(window, appShortcutsHandler(window, actions));
    addApplicationKeyHandler(window, shortcutKeys(window, std::move(actions)));
}

KeyHandler appShortcutsHandler(QWidget *window, AppShortcutActions actions)
{
    KeyHandler shortcuts = shortcutKeys(window, std::move(actions));
    return [shortcuts](const QKeyEvent &event) {
        // Plain Space is answered before the shortcuts are asked; with a modifier held it goes on
        // to them.
        if (event.key() == Qt::Key_Space && event.modifiers() == Qt::NoModifier
            && isToolkitSpaceTarget(QApplication::focusWidget()))
            return KeyResult::handled;
        return shortcuts(event);
    };
}
