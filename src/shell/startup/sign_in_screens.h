#pragma once
// Plugs the screens of linking and signing in into the router and the
// application-wide keys: the splash and status frame, the linking page, the
// sign-in page and the link choice (activator+Shift+S and the link
// controls). Process-wide, installed once at start-up; tests install and
// remove it around each case.

void installSignInScreens();
void removeSignInScreens();
