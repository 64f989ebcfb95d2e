/*
 * Recognises a quantity prefix in typed text and reads its number.
 */
#include "ui/typeahead/quantity_input_shortcut_action.h"

const QRegularExpression &QuantityInputShortcutAction::pattern()
{
    static const QRegularExpression expression(QStringLiteral("[1-9][0-9]?\\*"));
    return expression;
}

bool QuantityInputShortcutAction::isMatch() const
{
    // The pattern is not anchored: "123*" matches "23*" at position 1 and is refused here.
    const QRegularExpressionMatch match = pattern().match(text());
    return match.hasMatch() && match.capturedStart() == 0;
}

int QuantityInputShortcutAction::actionValue() const
{
    // "12*abc" captures "12*", and dropping the star gives 12. No match gives 0.
    const QString found = pattern().match(text()).captured();
    return found.left(found.size() - 1).toInt();
}
