#pragma once
// The text entries of the note dialogs: a plain-text edit as high as a
// number of lines (Enter breaks the line), and the required-field message
// under a field.

class QLabel;
class QPlainTextEdit;
class QString;
class QWidget;

QPlainTextEdit *makeMultiLineEntry(const QString &text, int lines, QWidget *parent);
QLabel *makeFieldErrorLabel(QWidget *parent);
// An empty message hides the label and clears the field's error look.
void showFieldError(QWidget *field, QLabel *label, const QString &message);
