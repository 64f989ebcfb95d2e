#pragma once
// A text that must not leak: the signed-in user's password. It has no text
// form (debug output shows "<hidden>"), each copy owns its characters, and
// they are overwritten when the copy is cleared, reassigned or destroyed.
// Only reveal() hands the text out, to the code that must send it.

#include <QDebug>
#include <QString>

class SecretText {
public:
    SecretText() = default;
    explicit SecretText(const QString &text);
    SecretText(const SecretText &other);
    SecretText &operator=(const SecretText &other);
    SecretText(SecretText &&other) noexcept;
    SecretText &operator=(SecretText &&other) noexcept;
    ~SecretText();

    bool isEmpty() const { return m_text.isEmpty(); }
    // Compares without stopping at the first difference.
    bool matches(const QString &candidate) const;
    QString reveal() const { return ownCopy(m_text); }
    void clear();

    bool operator==(const SecretText &other) const { return matches(other.m_text); }

private:
    static QString ownCopy(const QString &text);
    QString m_text;
};

QDebug operator<<(QDebug debug, const SecretText &);
