#pragma once
// The application-wide shortcuts, active on every page and before sign-in:
// activator+Shift+I opens the request log, activator+Shift+L signs out,
// activator+Shift+S offers the choice of device link. The request log and
// the link choice live elsewhere and plug in here; a key whose action is
// not installed does nothing.
//
//   setRequestLogOpener([](QWidget *window) { openDevtoolsDialog(window); });

#include "ui/keys/key_router.h"
#include "ui/keys/shortcuts.h"

#include <functional>

class QWidget;

using WindowAction = std::function<void(QWidget *window)>;

void setRequestLogOpener(WindowAction open);
void setLinkChooser(WindowAction open);
void openRequestLog(QWidget *window);
void openLinkChooser(QWidget *window);

namespace AppShortcuts {
inline constexpr ShortcutConfig openDevtools { Qt::Key_I, true, true };
inline constexpr ShortcutConfig logout { Qt::Key_L, true, true };
inline constexpr ShortcutConfig selectOnboarding { Qt::Key_S, true, true };
} // namespace AppShortcuts

struct AppShortcutActions {
    std::function<void()> onLogout;
};

// The root's handler: the three shortcuts, and Space kept from the
// toolkit's own buttons and lists (it activates nothing behind the
// application's own handlers, which have all been asked before it).
KeyHandler appShortcutsHandler(QWidget *window, AppShortcutActions actions);

// The root's handler and, for the dialogs open over it, the same three
// shortcuts as application keys: a sale or a payment dialog covers the
// window, and the cashier signs out from there.
//
//   installAppShortcuts(this, { .onLogout = [this] { logoutUser(); } });
void installAppShortcuts(QWidget *window, AppShortcutActions actions);

// The window a question or a dialog asked for from the whole application
// opens over: the modal dialog on top of root, or root itself.
QWidget *topmostWindowOver(QWidget *root);
