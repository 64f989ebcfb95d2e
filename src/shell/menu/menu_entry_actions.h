#pragma once
// What the entries of the main menu do and show at their end, made when
// the tree is built. The menu that shows an entry hands its action the
// session it acts on.

#include "shell/menu/app_menu_items.h"

namespace MenuEntryActions {
// The sale page: the touch look in touch mode, decided each time it is built.
AppPageBuilder salePage();
// The touch-mode switch, unless the device information fixes the mode.
AppMenuTrailingBuilder saleTrailing();
// A page whose screen this version does not have: its title and a line saying so.
AppPageBuilder pageNotInThisVersion(const QString &title);
void showNotInThisVersion(QWidget *context, const QString &title);
// The log of the tenant's messages (SMS and e-mail), under the given title.
AppMenuAction openMessages(const QString &title);
AppMenuAction extensionNotActive(const QString &title);
AppMenuTrailingBuilder extensionNotActiveTrailing();
AppMenuAction openSettings();
AppMenuAction logOut();
AppMenuTrailingBuilder logOutTrailing();
} // namespace MenuEntryActions
