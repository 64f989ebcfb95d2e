#pragma once
// Where a quote opens a literal, for the source checks that read the tree as
// text. A quote right after a name or a number is a digit separator (1'000)
// unless that name is an encoding prefix: u'x', U'x', L'x', u8'x' and the
// strings and raw strings after them are literals like any other.

#include <QString>

namespace literal_prefix {

inline bool isNameChar(QChar c)
{
    return c.isLetterOrNumber() || c == u'_';
}

// The name (or number) that ends right before position i.
inline QString wordBefore(const QString &text, qsizetype i)
{
    qsizetype start = i;
    while (start > 0 && isNameChar(text.at(start - 1)))
        --start;
    return text.mid(start, i - start);
}

inline bool isEncodingPrefix(const QString &word)
{
    return word == u"u" || word == u"U" || word == u"L" || word == u"u8";
}

// Whether the quote at i (' or ") opens a character or string literal.
inline bool opensLiteral(const QString &text, qsizetype i)
{
    const QChar c = text.at(i);
    if (c == u'"')
        return true;
    if (c != u'\'')
        return false;
    const QString word = wordBefore(text, i);
    return word.isEmpty() || isEncodingPrefix(word);
}

// Whether the `"` at i opens a raw string: R"( with an optional encoding
// prefix before the R (uR, UR, LR, u8R), and no other name.
inline bool opensRawString(const QString &text, qsizetype i)
{
    if (text.at(i) != u'"')
        return false;
    const QString word = wordBefore(text, i);
    return word.endsWith(u'R') && (word.size() == 1 || isEncodingPrefix(word.chopped(1)));
}

} // namespace literal_prefix
