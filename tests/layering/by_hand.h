#pragma once
// The rule of the operations that stay by hand, read off the source tree: an
// operation of a state holder goes through run(), and a body or a counter
// that does its work by hand says why in a line `// By hand: ...` right
// above it (docs/ARCHITECTURE.md), so that the next reader can tell a
// reason from an oversight.
//
// The reading is lexical, on the text with comments and literals blanked:
// - a body by hand is a function that takes the life guard itself
//   (lifeGuard()), awaits, and shows an operation field in progress or
//   failed itself (inProgress(), ::failed(...)); what it hands to run() and
//   the bodies of its coroutine lambdas (operations, which capture values
//   and never show a state) are not its own text;
// - a counter by hand is an integer member that a file of its folder counts
//   up (++m_x) and compares with another value (== or != a name that is not
//   a kConstant), which is how an answer is told from a later one.
// The reason is a comment line starting "By hand:" in the comment lines
// right above the function's head or the member, or after the member on its
// line. The state-holder base (data/support/cubit), which is run() itself,
// is not read.

#include "coroutine_lambdas.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QStringList>

namespace by_hand {

inline bool isNameChar(QChar c)
{
    return c.isLetterOrNumber() || c == u'_';
}

// The position of the bracket opening the one that closes at `close`, or -1.
inline qsizetype opening(const QString &text, qsizetype close, QChar opener, QChar closer)
{
    int depth = 0;
    for (qsizetype j = close; j >= 0; --j) {
        if (text[j] == closer)
            ++depth;
        else if (text[j] == opener && --depth == 0)
            return j;
    }
    return -1;
}

struct Function {
    QString name;
    qsizetype nameAt = 0; // where the name of its head starts
    qsizetype bodyOpen = 0; // the `{`
    qsizetype bodyClose = 0; // the `}`
};

// Every function definition of the (blanked) text: a `{` after the `)` of a
// parameter list (and its const, override, noexcept) whose name is not a
// statement's keyword; a lambda, whose list follows a `]`, has no name.
inline QList<Function> functions(const QString &text)
{
    static const QStringList keywords { u"if"_qs, u"for"_qs, u"while"_qs, u"switch"_qs, u"catch"_qs,
        u"return"_qs, u"co_return"_qs, u"co_await"_qs, u"sizeof"_qs, u"decltype"_qs, u"requires"_qs,
        u"noexcept"_qs, u"alignof"_qs };
    static const QStringList specifiers { u"const"_qs, u"override"_qs, u"noexcept"_qs, u"final"_qs,
        u"mutable"_qs };
    QList<Function> found;
    for (qsizetype open = text.indexOf(u'{'); open >= 0; open = text.indexOf(u'{', open + 1)) {
        qsizetype k = open - 1;
        for (;;) {
            while (k >= 0 && text[k].isSpace())
                --k;
            qsizetype start = k;
            while (start >= 0 && isNameChar(text[start]))
                --start;
            if (start == k || !specifiers.contains(text.mid(start + 1, k - start)))
                break;
            k = start;
        }
        if (k < 0 || text[k] != u')')
            continue;
        const qsizetype params = opening(text, k, u'(', u')');
        if (params <= 0)
            continue;
        qsizetype end = params - 1;
        while (end >= 0 && text[end].isSpace())
            --end;
        qsizetype start = end;
        while (
            start >= 0 && (isNameChar(text[start]) || text[start] == u':' || text[start] == u'~'))
            --start;
        const QString name = text.mid(start + 1, end - start);
        if (name.isEmpty() || keywords.contains(name.section(u"::"_qs, -1)))
            continue;
        const qsizetype close = coroutine_lambdas::closing(text, open, u'{', u'}');
        if (close < 0)
            continue;
        found << Function { name, start + 1, open, close };
    }
    return found;
}

// The body's own text: the bodies of its coroutine lambdas and the
// arguments it hands to run() blanked.
inline QString ownText(const QString &body)
{
    static const QRegularExpression coroutine(QStringLiteral("\\bco_(await|return|yield)\\b"));
    static const QRegularExpression runCall(QStringLiteral("\\brun\\s*(<[^;{}]*?>)?\\s*\\("));
    QString own = body;
    const auto blank = [&own](qsizetype from, qsizetype to) {
        for (qsizetype k = from; k < to; ++k) {
            if (own[k] != u'\n')
                own[k] = u' ';
        }
    };
    for (qsizetype i = body.indexOf(u'['); i >= 0; i = body.indexOf(u'[', i + 1)) {
        const auto lambda = coroutine_lambdas::lambdaAt(body, i);
        if (lambda && coroutine.match(coroutine_lambdas::ownBody(body, *lambda)).hasMatch())
            blank(lambda->bodyOpen + 1, lambda->bodyClose);
    }
    for (auto it = runCall.globalMatch(body); it.hasNext();) {
        const auto match = it.next();
        const qsizetype open = match.capturedEnd() - 1;
        const qsizetype close = coroutine_lambdas::closing(body, open, u'(', u')');
        blank(open + 1, close < 0 ? body.size() : close);
    }
    return own;
}

inline bool isBodyByHand(const QString &own)
{
    static const QRegularExpression guard(QStringLiteral("\\blifeGuard\\s*\\(\\s*\\)"));
    static const QRegularExpression awaits(QStringLiteral("\\bco_await\\b"));
    static const QRegularExpression shows(
        QStringLiteral("\\binProgress\\s*\\(\\s*\\)|::failed\\s*\\("));
    return guard.match(own).hasMatch() && awaits.match(own).hasMatch()
        && shows.match(own).hasMatch();
}

// Whether the comment lines right above line `line` (0-based) say the
// reason; the lines of a head above its name (a return type or a template
// line of their own) are passed over.
inline bool saysWhyAbove(const QStringList &lines, qsizetype line)
{
    qsizetype k = line - 1;
    const auto isComment = [&lines](qsizetype i) { return lines[i].trimmed().startsWith(u"//"); };
    while (k >= 0 && !isComment(k)) {
        const QString held = lines[k].trimmed();
        if (held.isEmpty() || held.endsWith(u';') || held.endsWith(u'}') || held.endsWith(u'{')
            || held.endsWith(u':'))
            return false;
        --k; // the head goes on above: a return type or a template line
    }
    for (; k >= 0 && isComment(k); --k) {
        if (lines[k].trimmed().startsWith(u"// By hand:"))
            return true;
    }
    return false;
}

// The integer members of a (blanked) text, by name, with the position of
// each declaration.
inline QHash<QString, qsizetype> integerMembers(const QString &text)
{
    static const QRegularExpression declaration(
        QStringLiteral("^[ \\t]*(?:mutable\\s+)?(?:int|unsigned|uint|quint64|qint64|quint32|"
                       "qint32|qsizetype|std::size_t|std::uint64_t|std::int64_t)\\s+(m_\\w+)"
                       "\\s*(?:=\\s*[^;]+|\\{[^}]*\\})?;"),
        QRegularExpression::MultilineOption);
    QHash<QString, qsizetype> members;
    for (auto it = declaration.globalMatch(text); it.hasNext();) {
        const auto match = it.next();
        members.insert(match.captured(1), match.capturedStart(1));
    }
    return members;
}

// Whether `texts` count `name` up and compare it with another value.
inline bool isCounterByHand(const QString &name, const QStringList &texts)
{
    const QString n = QRegularExpression::escape(name);
    const QRegularExpression countsUp(u"\\+\\+\\s*"_qs + n + u"\\b|\\b"_qs + n + u"\\s*\\+\\+"_qs);
    // The other side of a comparison, on either side of the member.
    const QRegularExpression compared(
        u"(\\w+)\\s*[!=]=\\s*"_qs + n + u"\\b|\\b"_qs + n + u"\\s*[!=]=\\s*(\\w+)"_qs);
    static const QRegularExpression constant(QStringLiteral("^(k[A-Z]\\w*|[A-Z0-9_]+|\\d\\w*)$"));
    bool counted = false;
    bool comparedWithValue = false;
    for (const QString &text : texts) {
        counted = counted || countsUp.match(text).hasMatch();
        for (auto it = compared.globalMatch(text); it.hasNext() && !comparedWithValue;) {
            const auto match = it.next();
            const QString other
                = match.captured(1).isEmpty() ? match.captured(2) : match.captured(1);
            comparedWithValue = !constant.match(other).hasMatch();
        }
    }
    return counted && comparedWithValue;
}

// One finding per body or counter by hand without its reason,
// "<file>:<line>: <what>", paths from the src folder.
inline QStringList findUnexplained(const QString &srcRoot)
{
    const QDir root(srcRoot);
    QHash<QString, QString> raw; // by path from the root
    QHash<QString, QString> blanked;
    QDirIterator it(srcRoot, { u"*.h"_qs, u"*.cpp"_qs }, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = root.relativeFilePath(it.next());
        if (file.startsWith(u"data/support/cubit/"))
            continue;
        QFile source(it.filePath());
        if (!source.open(QIODevice::ReadOnly))
            continue;
        raw.insert(file, QString::fromUtf8(source.readAll()));
        blanked.insert(file, coroutine_lambdas::blanked(raw.value(file)));
    }
    QHash<QString, QStringList> byFolder;
    for (auto file = blanked.cbegin(); file != blanked.cend(); ++file)
        byFolder[file.key().section(u'/', 0, -2)] << file.value();
    QStringList found;
    for (auto file = raw.cbegin(); file != raw.cend(); ++file) {
        const QString &text = blanked[file.key()];
        const QStringList lines = file.value().split(u'\n');
        const auto lineOf = [&text](qsizetype at) { return text.left(at).count(u'\n'); };
        for (const Function &function : functions(text)) {
            const QString body
                = text.mid(function.bodyOpen, function.bodyClose - function.bodyOpen + 1);
            if (!isBodyByHand(ownText(body)) || saysWhyAbove(lines, lineOf(function.nameAt)))
                continue;
            found << file.key() + u':' + QString::number(lineOf(function.nameAt) + 1)
                    + u": body without its reason: "_qs + function.name;
        }
        const QStringList &neighbours = byFolder[file.key().section(u'/', 0, -2)];
        const auto members = integerMembers(text);
        for (auto member = members.cbegin(); member != members.cend(); ++member) {
            const qsizetype line = lineOf(member.value());
            const QString rest = lines[line].mid(lines[line].indexOf(member.key()));
            const bool saysWhy = rest.contains(u"// By hand:") || saysWhyAbove(lines, line);
            if (saysWhy || !isCounterByHand(member.key(), neighbours))
                continue;
            found << file.key() + u':' + QString::number(line + 1)
                    + u": counter without its reason: "_qs + member.key();
        }
    }
    found.sort();
    return found;
}

} // namespace by_hand
