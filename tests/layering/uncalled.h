#pragma once
// Functions declared in the product's sources that nothing calls, read off
// the source tree as text. A name counts as used when it appears anywhere
// in the tree (product, tests, tools, benchmarks, strings included) other
// than where a function of that name is declared or defined; so a name
// shared by several classes is used if any of them is, and the check can
// miss a dead function but never calls a live one dead. Overrides,
// virtuals, invokables and operators are left out: a base class, the
// meta-object or an expression reaches them, not a call by name.

#include "literal_prefix.h"

#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

namespace uncalled {

struct Site {
    QString name;
    QString file;
    int line = 0;
};

inline bool isIdentStart(QChar c)
{
    return c.isLetter() || c == u'_';
}
inline bool isIdent(QChar c)
{
    return c.isLetterOrNumber() || c == u'_';
}

using literal_prefix::opensLiteral;

// The index of the last character of the literal opening at i.
inline qsizetype literalEnd(const QString &text, qsizetype i)
{
    const qsizetype n = text.size();
    const QChar c = text.at(i);
    if (literal_prefix::opensRawString(text, i)) {
        const qsizetype open = text.indexOf(u'(', i);
        const QString end = u')' + text.mid(i + 1, open - i - 1) + u'"';
        const qsizetype close = open < 0 ? -1 : text.indexOf(end, open);
        return close < 0 ? n - 1 : close + end.size() - 1;
    }
    for (++i; i < n && text.at(i) != c; ++i)
        if (text.at(i) == u'\\')
            ++i;
    return qMin(i, n - 1);
}

// The text with comments blanked (newlines kept, so lines still count);
// literals are kept, and their contents never open a comment.
inline QString withoutComments(const QString &text)
{
    QString out = text;
    const qsizetype n = out.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (opensLiteral(out, i)) {
            i = literalEnd(out, i);
            continue;
        }
        if (out.at(i) != u'/' || i + 1 >= n)
            continue;
        if (out.at(i + 1) == u'/') {
            for (; i < n && out.at(i) != u'\n'; ++i)
                out[i] = u' ';
        } else if (out.at(i + 1) == u'*') {
            for (; i + 1 < n && !(out.at(i) == u'*' && out.at(i + 1) == u'/'); ++i)
                if (out.at(i) != u'\n')
                    out[i] = u' ';
            if (i + 1 < n) {
                out[i] = u' ';
                out[++i] = u' ';
            }
        }
    }
    return out;
}

// Every identifier of the text, counted.
inline void countIdentifiers(const QString &text, QHash<QString, int> &counts)
{
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n;) {
        if (isIdentStart(text.at(i)) && (i == 0 || !isIdent(text.at(i - 1)))) {
            qsizetype j = i + 1;
            while (j < n && isIdent(text.at(j)))
                ++j;
            ++counts[text.mid(i, j - i)];
            i = j;
        } else {
            ++i;
        }
    }
}

inline bool isWordNotAFunction(const QString &name)
{
    static const QSet<QString> words { u"if"_qs, u"for"_qs, u"while"_qs, u"switch"_qs, u"return"_qs,
        u"sizeof"_qs, u"alignof"_qs, u"alignas"_qs, u"decltype"_qs, u"noexcept"_qs, u"requires"_qs,
        u"static_assert"_qs, u"void"_qs, u"bool"_qs, u"int"_qs, u"operator"_qs, u"catch"_qs,
        u"co_await"_qs, u"co_return"_qs, u"throw"_qs, u"explicit"_qs, u"__attribute__"_qs,
        u"delete"_qs, u"new"_qs };
    if (words.contains(name))
        return true;
    // Macros (Q_OBJECT, Q_PROPERTY(...), WIRE_DEFINE_RECORD(...)) are all capitals.
    for (QChar c : name)
        if (c.isLower())
            return false;
    return true;
}

// One statement at namespace or class scope (the text before its ";" or
// its body's "{"): the function it declares, if any.
inline void readStatement(const QString &statement, const QString &enclosingClass,
    const QString &file, int line, QList<Site> &sites, QSet<QString> &called)
{
    // Macros that end with no semicolon (Q_OBJECT, Q_PROPERTY(...),
    // Q_DISABLE_COPY(X)) run into the statement after them.
    static const QRegularExpression leadingMacros(
        u"^(?:[A-Z_][A-Z0-9_]*\\b(?: ?\\((?:[^()]|\\([^()]*\\))*\\))? ?)+"_qs);
    const QString whole = statement.simplified();
    QString s = whole;
    s.remove(leadingMacros);
    const qsizetype paren = s.indexOf(u'(');
    if (paren <= 0)
        return;
    if (s.startsWith(u"typedef "_qs) || s.startsWith(u"using "_qs) || s.contains(u"friend "_qs))
        return;
    const qsizetype assign = s.indexOf(u'=');
    if (assign >= 0 && assign < paren)
        return; // a variable with an initialiser
    qsizetype end = paren;
    while (end > 0 && s.at(end - 1) == u' ')
        --end;
    qsizetype start = end;
    while (start > 0 && isIdent(s.at(start - 1)))
        --start;
    const QString name = s.mid(start, end - start);
    if (name.isEmpty() || !isIdentStart(name.at(0)) || isWordNotAFunction(name))
        return;
    if (start > 0 && s.at(start - 1) == u'~')
        return; // a destructor
    QString owner = enclosingClass;
    if (start > 2 && s.mid(start - 2, 2) == u"::"_qs) {
        const qsizetype q = start - 2;
        qsizetype from = q;
        while (from > 0 && isIdent(s.at(from - 1)))
            --from;
        owner = s.mid(from, q - from);
    }
    if (name == owner)
        return; // a constructor
    static const QRegularExpression special(
        u"\\b(override|final|virtual|Q_INVOKABLE|operator)\\b"_qs);
    if (special.match(whole).hasMatch()) {
        called.insert(name);
        return;
    }
    static const QRegularExpression deleted(u"=\\s*delete\\b"_qs);
    if (deleted.match(s.mid(paren)).hasMatch())
        return;
    sites.append({ name, file, line });
}

// The functions a file declares or defines outside any function body.
inline void readSites(
    const QString &file, const QString &text, QList<Site> &sites, QSet<QString> &called)
{
    struct Scope {
        bool body; // a function body, an initialiser or an enum: skipped whole
        QString className;
    };
    QList<Scope> scopes;
    int bodies = 0;
    QString statement;
    int statementLine = 1;
    int line = 1;
    int parens = 0;
    auto enclosing = [&] { return scopes.isEmpty() ? QString() : scopes.last().className; };
    auto push = [&](bool body, const QString &cls) {
        scopes.append({ body, cls });
        bodies += body ? 1 : 0;
    };
    auto pop = [&] {
        if (scopes.isEmpty())
            return;
        bodies -= scopes.last().body ? 1 : 0;
        scopes.removeLast();
    };
    static const QRegularExpression typeHead(
        u"^(?:template ?<.*> ?)?(class|struct|union|namespace|enum)\\b(?: (?:class|struct))?(?: \\w+)*? ?(\\w*) ?(?:final ?)?(?::[^(]*)?$"_qs);
    static const QRegularExpression label(
        u"(?:^|[ )])(?:(?:public|protected|private)(?: \\w+)?|Q_SIGNALS|signals)$"_qs);
    const qsizetype n = text.size();
    bool lineStart = true;
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c == u'\n') {
            ++line;
            lineStart = true;
            if (bodies == 0)
                statement += u' ';
            continue;
        }
        if (lineStart && c == u'#') {
            // A preprocessor line (with its continuations) is no statement.
            for (; i < n && text.at(i) != u'\n'; ++i)
                if (text.at(i) == u'\\' && i + 1 < n && text.at(i + 1) == u'\n') {
                    ++i;
                    ++line;
                }
            --i;
            continue;
        }
        if (!c.isSpace())
            lineStart = false;
        if (opensLiteral(text, i)) {
            const qsizetype last = literalEnd(text, i);
            line += int(text.mid(i, last - i + 1).count(u'\n'));
            i = last;
            if (bodies == 0)
                statement += u"\"\""_qs;
            continue;
        }
        if (bodies > 0) {
            if (c == u'{')
                push(true, {});
            else if (c == u'}')
                pop();
            continue;
        }
        if (statement.trimmed().isEmpty())
            statementLine = line;
        if (c == u'(') {
            ++parens;
        } else if (c == u')') {
            --parens;
        } else if (c == u'{' && parens == 0) {
            const QString s = statement.simplified();
            const auto m = typeHead.match(s);
            if (m.hasMatch() && m.captured(1) != u"enum"_qs) {
                push(false, m.captured(2));
            } else if (s.startsWith(u"extern"_qs) && !s.contains(u'(')) {
                push(false, enclosing());
            } else {
                // A function's body or an initialiser: the statement before
                // it is the declaration, if it is one.
                if (!s.startsWith(u"enum"_qs))
                    readStatement(s, enclosing(), file, statementLine, sites, called);
                push(true, {});
            }
            statement.clear();
            continue;
        } else if (c == u'}' && parens == 0) {
            statement.clear();
            pop();
            continue;
        } else if (c == u';' && parens == 0) {
            readStatement(statement, enclosing(), file, statementLine, sites, called);
            statement.clear();
            continue;
        } else if (c == u':' && parens == 0 && (i + 1 >= n || text.at(i + 1) != u':')
            && (i == 0 || text.at(i - 1) != u':')) {
            if (label.match(statement.simplified()).hasMatch()) {
                statement.clear();
                continue;
            }
        }
        statement += c;
    }
}

inline QStringList sourceFiles(const QString &root, bool withFixtures)
{
    QStringList out;
    QDirIterator it(root, { u"*.h"_qs, u"*.cpp"_qs }, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (withFixtures || !path.contains(u"/fixtures/"_qs))
            out.append(path);
    }
    out.sort();
    return out;
}

// The uncalled functions declared under `declaring`, each as
// "path/from/base:line name", sorted; a name is looked for in every file
// under `declaring` and `using`.
inline QStringList find(const QString &base, const QStringList &declaring,
    const QStringList &using_, bool withFixtures = false)
{
    QHash<QString, int> counts;
    QHash<QString, QList<Site>> sitesByName;
    QSet<QString> called;
    QSet<QString> declaringFiles;
    QStringList all;
    for (const QString &root : declaring)
        for (const QString &path : sourceFiles(root, withFixtures)) {
            declaringFiles.insert(path);
            all.append(path);
        }
    for (const QString &root : using_)
        all += sourceFiles(root, withFixtures);
    all.removeDuplicates();
    for (const QString &path : std::as_const(all)) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QString text = withoutComments(QString::fromUtf8(f.readAll()));
        countIdentifiers(text, counts);
        if (!declaringFiles.contains(path))
            continue;
        QList<Site> sites;
        readSites(path.mid(base.size() + 1), text, sites, called);
        for (const Site &s : std::as_const(sites))
            sitesByName[s.name].append(s);
    }
    QStringList out;
    for (auto it = sitesByName.cbegin(); it != sitesByName.cend(); ++it) {
        if (called.contains(it.key()) || counts.value(it.key()) > it.value().size())
            continue;
        // Named where it is declared: the header, when there is one.
        Site where = it.value().first();
        for (const Site &s : it.value())
            if (s.file.endsWith(u".h"_qs)) {
                where = s;
                break;
            }
        out.append(where.file + u':' + QString::number(where.line) + u' ' + it.key());
    }
    out.sort();
    return out;
}

} // namespace uncalled
