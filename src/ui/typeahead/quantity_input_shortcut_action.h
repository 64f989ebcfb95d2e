#pragma once
// Typed-input shortcuts: text that, instead of being searched, asks for an
// action. The quantity prefix is the one of the system: a number from 1 to
// 99 and "*" at the very start ("3*", "12*abc") sets the quantity of the
// next product.

#include <QRegularExpression>
#include <QString>

template <class Value> class InputShortcutAction {
public:
    using ValueType = Value;
    explicit InputShortcutAction(QString text)
        : m_text(std::move(text))
    {
    }
    const QString &text() const { return m_text; }

private:
    QString m_text;
};

class QuantityInputShortcutAction : public InputShortcutAction<int> {
public:
    using InputShortcutAction::InputShortcutAction;

    // One digit 1 to 9, an optional second digit, then "*"; case-sensitive.
    static const QRegularExpression &pattern();
    // The text starts with a match.
    bool isMatch() const;
    // The number of the first match (1 to 99); meaningful only when isMatch().
    int actionValue() const;
};
