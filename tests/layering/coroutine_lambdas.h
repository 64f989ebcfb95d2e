#pragma once
// The capture rule, read off the source tree: a coroutine lambda (a lambda
// whose own body holds co_await, co_return or co_yield) captures values
// only. A lambda that captures `this` or a reference may resume after its
// owner, or the frame it referred to, is gone; members are read in the
// owner's own guarded body, and helpers receive values or take a guard.
//
// The reading is lexical: comments and literals are blanked first, a `[`
// opens a lambda where no name, `)` or `]` stands before it (a subscript),
// and a nested lambda's body belongs to the nested lambda only.

#include "literal_prefix.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>

#include <optional>

namespace coroutine_lambdas {

// The text with comments, string and character literals replaced by spaces
// (line breaks kept, so that positions keep their line numbers).
inline QString blanked(const QString &text)
{
    QString out = text;
    const qsizetype n = text.size();
    const auto blank = [&out](qsizetype from, qsizetype to) {
        for (qsizetype k = from; k < to; ++k) {
            if (out[k] != u'\n')
                out[k] = u' ';
        }
    };
    qsizetype i = 0;
    while (i < n) {
        const QChar c = text[i];
        if (text.mid(i, 2) == u"//") {
            qsizetype end = text.indexOf(u'\n', i);
            end = end < 0 ? n : end;
            blank(i, end);
            i = end;
        } else if (text.mid(i, 2) == u"/*") {
            qsizetype end = text.indexOf(u"*/", i + 2);
            end = end < 0 ? n : end + 2;
            blank(i, end);
            i = end;
        } else if (literal_prefix::opensRawString(text, i)) {
            const qsizetype open = text.indexOf(u'(', i + 1);
            if (open < 0)
                break;
            const QString close = u')' + text.mid(i + 1, open - i - 1) + u'"';
            qsizetype end = text.indexOf(close, open);
            end = end < 0 ? n : end + close.size();
            blank(i, end);
            i = end;
        } else if (literal_prefix::opensLiteral(text, i)) {
            qsizetype j = i + 1;
            while (j < n && text[j] != c) {
                if (text[j] == u'\\')
                    ++j;
                ++j;
            }
            blank(i + 1, std::min(j, n));
            i = j + 1;
        } else {
            ++i;
        }
    }
    return out;
}

// The position of the bracket closing the one at `open`, or -1.
inline qsizetype closing(const QString &text, qsizetype open, QChar opening, QChar closer)
{
    int depth = 0;
    for (qsizetype j = open; j < text.size(); ++j) {
        if (text[j] == opening)
            ++depth;
        else if (text[j] == closer && --depth == 0)
            return j;
    }
    return -1;
}

struct Lambda {
    qsizetype captureOpen = 0; // the `[`
    qsizetype captureClose = 0; // the `]`
    qsizetype bodyOpen = 0; // the `{`
    qsizetype bodyClose = 0; // the `}`
};

// The lambda that opens at `at` (a `[`), if one does.
inline std::optional<Lambda> lambdaAt(const QString &text, qsizetype at)
{
    const auto isName = [](QChar c) { return c.isLetterOrNumber() || c == u'_'; };
    if (text.mid(at, 2) == u"[[" || (at > 0 && text[at - 1] == u'['))
        return std::nullopt; // an attribute
    qsizetype before = at - 1;
    while (before >= 0 && text[before].isSpace())
        --before;
    if (before >= 0) {
        if (isName(text[before])) {
            qsizetype start = before;
            while (start >= 0 && isName(text[start]))
                --start;
            static const QStringList openers { u"return"_qs, u"co_return"_qs, u"co_await"_qs,
                u"co_yield"_qs, u"throw"_qs };
            if (!openers.contains(text.mid(start + 1, before - start)))
                return std::nullopt; // a subscript of a name
        } else if (text[before] == u')' || text[before] == u']') {
            return std::nullopt; // a subscript of a call or an element
        }
    }
    Lambda found;
    found.captureOpen = at;
    found.captureClose = closing(text, at, u'[', u']');
    if (found.captureClose < 0)
        return std::nullopt;
    qsizetype k = found.captureClose + 1;
    const auto skipSpace = [&text, &k] {
        while (k < text.size() && text[k].isSpace())
            ++k;
    };
    skipSpace();
    if (k < text.size() && text[k] == u'<') {
        k = closing(text, k, u'<', u'>');
        if (k < 0)
            return std::nullopt;
        ++k;
        skipSpace();
    }
    if (k < text.size() && text[k] == u'(') {
        k = closing(text, k, u'(', u')');
        if (k < 0)
            return std::nullopt;
        ++k;
    }
    // Specifiers and the return type, up to the body.
    while (k < text.size() && text[k] != u'{') {
        const QChar c = text[k];
        if (c == u';' || c == u'}' || c == u'=' || c == u',' || c == u')')
            return std::nullopt;
        if (c == u'(') {
            k = closing(text, k, u'(', u')');
            if (k < 0)
                return std::nullopt;
        }
        ++k;
    }
    if (k >= text.size())
        return std::nullopt;
    found.bodyOpen = k;
    found.bodyClose = closing(text, k, u'{', u'}');
    if (found.bodyClose < 0)
        return std::nullopt;
    return found;
}

// The lambda's own body: the bodies of lambdas nested in it blanked.
inline QString ownBody(const QString &text, const Lambda &lambda)
{
    QString body = text.mid(lambda.bodyOpen + 1, lambda.bodyClose - lambda.bodyOpen - 1);
    const QString nested = body;
    for (qsizetype i = nested.indexOf(u'['); i >= 0; i = nested.indexOf(u'[', i + 1)) {
        if (const auto inner = lambdaAt(nested, i)) {
            for (qsizetype k = inner->bodyOpen + 1; k < inner->bodyClose; ++k)
                body[k] = u' ';
            i = inner->bodyClose;
        }
    }
    return body;
}

// What a capture list takes that the rule refuses, one entry per capture.
inline QStringList refusedCaptures(const QString &captures, const QString &body)
{
    static const QRegularExpression usesThis(QStringLiteral("\\bthis\\b|\\bm_[A-Za-z0-9_]"));
    QStringList refused;
    for (QString item : captures.split(u',', Qt::SkipEmptyParts)) {
        item = item.trimmed();
        if (item == u"this")
            refused << QStringLiteral("this");
        else if (item == u"&")
            refused << QStringLiteral("everything by reference");
        else if (item.startsWith(u'&'))
            refused << item.mid(1).section(u'=', 0, 0).trimmed() + QStringLiteral(" by reference");
        else if (item == u"=" && usesThis.match(body).hasMatch())
            refused << QStringLiteral("this, through [=]");
    }
    return refused;
}

// One finding per refused lambda, "<file>:<line>: a coroutine lambda
// captures <what>", paths from the src folder.
inline QStringList findViolations(const QString &srcRoot)
{
    static const QRegularExpression coroutine(QStringLiteral("\\bco_(await|return|yield)\\b"));
    const QDir root(srcRoot);
    QStringList found;
    QDirIterator it(srcRoot, { u"*.h"_qs, u"*.cpp"_qs }, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = root.relativeFilePath(it.next());
        QFile source(it.filePath());
        if (!source.open(QIODevice::ReadOnly))
            continue;
        const QString text = blanked(QString::fromUtf8(source.readAll()));
        for (qsizetype i = text.indexOf(u'['); i >= 0; i = text.indexOf(u'[', i + 1)) {
            const auto lambda = lambdaAt(text, i);
            if (!lambda)
                continue;
            const QString body = ownBody(text, *lambda);
            if (!coroutine.match(body).hasMatch())
                continue;
            const QString captures
                = text.mid(lambda->captureOpen + 1, lambda->captureClose - lambda->captureOpen - 1);
            const QStringList refused = refusedCaptures(captures, body);
            if (refused.isEmpty())
                continue;
            const qsizetype line = text.left(i).count(u'\n') + 1;
            found << file + u':' + QString::number(line)
                    + QStringLiteral(": a coroutine lambda captures ") + refused.join(u", ");
        }
    }
    found.sort();
    return found;
}

} // namespace coroutine_lambdas
