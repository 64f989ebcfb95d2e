/*
 * Builds the multi-line entry and the error label for the text dialogs, and switches a field's
 * error state on or off by its message.
 */
#include "ui/dialogs/text_entry.h"

#include "ui/theme/app_theme.h"
#include "ui/widgets/forms/themed_text.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QStyle>

QPlainTextEdit *makeMultiLineEntry(const QString &text, int lines, QWidget *parent)
{
    auto *edit = new QPlainTextEdit(text, parent);
    // Tab moves on to the next control instead of entering a tab character.
    edit->setTabChangesFocus(true);
    edit->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // With a line spacing of 20, five lines give 100 + 16 + 4 + 8 = 128 pixels; longer text
    // scrolls.
    const int lineHeight = edit->fontMetrics().lineSpacing();
    // The style sheet's padding and border around the lines.
    edit->setFixedHeight(lineHeight * lines + 2 * 8 + 2 * 2 + 8);
    edit->moveCursor(QTextCursor::End);
    return edit;
}

QLabel *makeFieldErrorLabel(QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QStringLiteral("fieldError"));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    setTextStyle(label, TextStyleRole::bodySmall);
    setThemedTextColor(label, [] { return FixedColors::destructiveRed; });
    label->setContentsMargins(12, 4, 0, 0);
    label->hide();
    return label;
}

void showFieldError(QWidget *field, QLabel *label, const QString &message)
{
    label->setText(message);
    label->setVisible(!message.isEmpty());
    label->setAccessibleName(message);
    field->setProperty("error", !message.isEmpty());
    // A style sheet does not re-read a changed property by itself; unpolishing and polishing again
    // makes the new "error" value show.
    field->style()->unpolish(field);
    field->style()->polish(field);
}
