/*
 * Two stateless checks, one on a key and one on a widget, tell whether a typed character would be
 * lost at the focus.
 */
#include "features/sale/typed_text_keys.h"

#include <QAbstractSpinBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

bool typesText(const QKeyEvent &event)
{
    // Ctrl+A stops here, while Shift+A and a keypad 5 go on.
    if (event.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier))
        return false;
    const QString text = event.text();
    // Enter's text is a control character, so it fails isPrint.
    return text.size() == 1 && text.at(0).isPrint() && !text.at(0).isSpace();
}

bool takesTypedText(const QWidget *widget)
{
    if (const auto *line = qobject_cast<const QLineEdit *>(widget))
        return !line->isReadOnly();
    if (const auto *text = qobject_cast<const QTextEdit *>(widget))
        return !text->isReadOnly();
    if (const auto *text = qobject_cast<const QPlainTextEdit *>(widget))
        return !text->isReadOnly();
    // A null widget fails every cast and gives false.
    return qobject_cast<const QAbstractSpinBox *>(widget) != nullptr;
}
