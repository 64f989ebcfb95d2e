#pragma once
// What a scanner or a typing cashier sends, and where it already lands:
// the sale routes such keys to its product search when the focus is on
// something that would drop them (a tab, a button).

class QKeyEvent;
class QWidget;

// One printable character, no modifier but Shift (or the keypad's).
bool typesText(const QKeyEvent &event);
// An editable field: keys typed there are its own.
bool takesTypedText(const QWidget *widget);
