#pragma once
// Keys typed while a window that has just opened takes the keyboard. The
// window system goes on sending keys to the window that had the keyboard
// until the new one is the focus window, and a window the new one blocks
// (it is modal over it) loses them: Qt drops such a key before any event
// filter or widget sees it. A phone number typed fast at the main menu
// opens the customer search at its first digit, and the next digits were
// gone.
//
//   startFlow(this, openTheSearch(text)); // shows it at once
//   passOnKeysWhileItWaitsForTheKeyboard(QApplication::activeModalWidget());
//
// While `window` is shown and another window has the keyboard, a key of
// text (letters, digits, space and the signs of a phone number),
// Backspace, Return, Enter or Escape sent to a window it blocks goes, in
// the order typed, to the widget that has the focus in `window`. Qt still
// offers a key sent to a blocked window to the application's shortcuts,
// and that is where they are caught; while `window` is the focus window
// its keys go the usual way.

class QWidget;

void passOnKeysWhileItWaitsForTheKeyboard(QWidget *window);
