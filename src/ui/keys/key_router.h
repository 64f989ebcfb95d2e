#pragma once
// The key router. Every key event that the focus widget receives (or the
// window, while nothing has the focus) first goes to the handlers
// registered on that widget, then to those of each ancestor up to its
// window, innermost first; only then does the widget itself see the key (a
// text field edits, a button clicks). Qt's own order is the opposite (the
// widget first, then its parents), hence one application-wide filter that
// does the walk. Registering a handler is one line:
//
//   addKeyHandler(row, [this](const QKeyEvent &event) { return onRowKey(event); });
//
// A handler answers what became of the key:
//   handled                the key stops here; the widget never sees it;
//   ignored                the next handler up is asked;
//   skipRemainingHandlers  no further handler is asked, the widget takes the key.
// Handlers on one widget are asked in the order they were added (add the
// innermost first). They go away with their widget. Handlers see presses,
// auto-repeats and releases alike: each decides which kinds it takes
// (key_events.h).

#include <functional>

class QKeyEvent;
class QWidget;

enum class KeyResult { handled, ignored, skipRemainingHandlers };

using KeyHandler = std::function<KeyResult(const QKeyEvent &)>;

// Needs a QApplication; the router installs itself on first use, and with
// it the other application-wide input filters (held keys, the press target
// keeper).
void addKeyHandler(QWidget *widget, KeyHandler handler);

// The application's own keys (sign out, the request log): asked for a key in
// any other window above root (its dialogs, and theirs), after that
// window's handlers all ignored it and before the widget takes it. Keys in
// root itself go to its addKeyHandler handlers only, so a handler given to
// both runs once per key.
void addApplicationKeyHandler(QWidget *root, KeyHandler handler);
