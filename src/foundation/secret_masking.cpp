#include "foundation/secret_masking.h"
#include "foundation/secret_masking_url.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringList>
#include <QUrl>

#include <algorithm>
#include <array>

namespace {

// Matched anywhere in the name once case and separators are gone.
constexpr std::array<QStringView, 29> kContained = { u"password", u"passwd", u"passphrase",
    u"passcode", u"pwd", u"brokerpass", u"secret", u"token", u"cryptogram", u"credential",
    u"cardnumber", u"cardexp", u"expdate", u"expiration", u"cardholdername", u"holdername",
    u"securitycode", u"devicecode", u"linkcode", u"privatekey", u"deviceidentifier", u"apikey",
    u"authorization", u"cookie", u"jwt", u"bearer", u"pinconfirm", u"confirmpin", u"repeatpin" };

// Short enough to occur inside ordinary words, so matched as whole words only.
constexpr std::array<QStringView, 19> kWords = { u"pin", u"pins", u"pincode", u"newpin", u"oldpin",
    u"pan", u"cvc", u"cvv", u"cvc2", u"cvv2", u"track", u"tracks", u"cardpin", u"pass", u"auth",
    u"otp", u"expiry", u"oauth", u"holder" };

// Whole names only: "cardholder" alone is the holder's name, while
// "cardholder_id_text" is how the holder was identified.
constexpr std::array<QStringView, 1> kWholeNames = { u"cardholder" };

// Settlement parameter keys whose value is secret though the key is not a
// secret name: a gift card's number travels under "REFERENCE" (its
// security code under "CVC", secret by name).
constexpr std::array<QStringView, 1> kSecretParameterKeys = { u"REFERENCE" };

bool isSecretNameUncached(QStringView name);

// Bodies repeat their keys: the answer for a name is kept (a few thousand
// names at most, then the cache starts afresh). Taken as a string already
// made, so that the masking of a body makes none for each of its keys.
bool isSecretNameKept(const QString &name)
{
    thread_local QHash<QString, bool> known;
    if (const auto it = known.constFind(name); it != known.cend())
        return *it;
    if (known.size() > 4096)
        known.clear();
    const bool secret = isSecretNameUncached(name);
    known.insert(name, secret);
    return secret;
}

// The words of a name: split at separators, at a lower-to-upper change, at
// the end of a capitalised run ("PINConfirm" gives pin, confirm) and between
// letters and digits ("cardPIN2" gives card, pin, 2).
QStringList wordsOf(QStringView name)
{
    QStringList words;
    QString current;
    QChar previous;
    bool previousTwoUpper = false;
    for (const QChar c : name) {
        if (!c.isLetterOrNumber()) {
            if (!current.isEmpty())
                words << current;
            current.clear();
            previous = QChar();
            previousTwoUpper = false;
            continue;
        }
        const bool boundary = !current.isEmpty()
            && ((previous.isLower() && c.isUpper()) || (previous.isLetter() && c.isDigit())
                || (previous.isDigit() && c.isLetter()));
        if (boundary) {
            words << current;
            current.clear();
        } else if (previousTwoUpper && c.isLower() && current.size() >= 2) {
            // The last capital starts the next word.
            words << current.left(current.size() - 1);
            current = current.right(1);
        }
        previousTwoUpper = previous.isUpper() && c.isUpper();
        current += c.toLower();
        previous = c;
    }
    if (!current.isEmpty())
        words << current;
    return words;
}

bool isHexDigit(QChar c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

// A JSON escape undone at every level of nesting ("pass\\u0077ord" and
// "pass\u0077ord" both give "password"); other backslashes dropped, an
// escaped backslash as well. One pass: a pattern restarted at every
// backslash of a long run cost the square of its length.
QString unescapedName(QStringView name)
{
    if (!name.contains(u'\\'))
        return name.toString();
    QString out;
    out.reserve(name.size());
    for (qsizetype i = 0; i < name.size();) {
        if (name.at(i) != u'\\') {
            out += name.at(i++);
            continue;
        }
        qsizetype j = i;
        while (j < name.size() && name.at(j) == u'\\')
            ++j;
        i = j;
        if (j + 4 < name.size() && name.at(j) == u'u' && isHexDigit(name.at(j + 1))
            && isHexDigit(name.at(j + 2)) && isHexDigit(name.at(j + 3))
            && isHexDigit(name.at(j + 4))) {
            const QChar decoded(char16_t(name.mid(j + 1, 4).toUInt(nullptr, 16)));
            if (decoded != u'\\')
                out += decoded;
            i = j + 5;
        }
    }
    return out;
}

// The first line break in [from, to), or -1: searched no further than the
// value, so that many values on one long line cost their own length.
qsizetype firstLineBreak(const QString &text, qsizetype from, qsizetype to)
{
    const qsizetype at = QStringView(text).mid(from, to - from).indexOf(u'\n');
    return at < 0 ? -1 : from + at;
}

qsizetype backslashesBefore(const QString &text, qsizetype at)
{
    qsizetype n = 0;
    while (at - n - 1 >= 0 && text.at(at - n - 1) == u'\\')
        ++n;
    return n;
}

// The end (one past the closing quote) of a string value that opens at
// `from` with `depth` backslashes before its quote (0, 1, 3, 7, ... at each
// level of JSON held in a string). A quote closes it when the backslashes
// before it are `depth` plus a multiple of 2 * (depth + 1), the length of an
// escaped backslash at that level; other counts are quotes of a deeper
// level. The end of the text when it never closes.
qsizetype quotedEnd(const QString &text, qsizetype from, int depth, QChar quote)
{
    const qsizetype period = 2 * (qsizetype(depth) + 1);
    for (qsizetype i = from + depth + 1; i < text.size(); ++i) {
        if (text.at(i) != quote)
            continue;
        const qsizetype n = backslashesBefore(text, i);
        if (n >= depth && (n - depth) % period == 0)
            return i + 1;
    }
    return text.size();
}

// The end of an object or list value: brackets counted outside strings.
qsizetype bracketedEnd(const QString &text, qsizetype from)
{
    int level = 0;
    bool inString = false;
    for (qsizetype i = from; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'"' && backslashesBefore(text, i) % 2 == 0) {
            inString = !inString;
        } else if (!inString && (c == u'{' || c == u'[')) {
            ++level;
        } else if (!inString && (c == u'}' || c == u']')) {
            if (--level == 0)
                return i + 1;
        }
    }
    return text.size();
}

bool endsBareValue(QChar c)
{
    return c.isSpace() || QStringView(u",;&)}]\"'#<>\\").contains(c);
}

bool isAuthScheme(QStringView word)
{
    for (const QStringView scheme : { u"bearer", u"basic", u"digest", u"negotiate", u"token" }) {
        if (word.compare(scheme, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// Past blanks, and line breaks and tabs written as escapes (a backslash or
// more, then n, r or t), from `from`.
qsizetype afterLineBreakEscapes(const QString &text, qsizetype from)
{
    qsizetype i = from;
    while (i < text.size()) {
        if (text.at(i).isSpace()) {
            ++i;
            continue;
        }
        qsizetype j = i;
        while (j < text.size() && text.at(j) == u'\\')
            ++j;
        if (j > i && j < text.size() && QStringView(u"nrt").contains(text.at(j))) {
            i = j + 1;
            continue;
        }
        break;
    }
    return i;
}

// The next match of a pattern from `from`, searched a span ahead at a time,
// the spans overlapping by more than a match is long: a run of thousands of
// escapes seen whole ran the matcher out of stack, the match failed, and
// the masking ended there. A span it fails in costs that span's matches
// only. The text's UTF-16 must be valid (see withValidUtf16).
QRegularExpressionMatch nextMatchBySpans(const QRegularExpression &pattern, const QString &text,
    qsizetype from, qsizetype span, qsizetype overlap)
{
    for (qsizetype searchFrom = from;;) {
        const qsizetype spanEnd = std::min(text.size(), searchFrom + span);
        // Checking the whole text's UTF-16 on every call would make the
        // scan quadratic; it was made valid once before.
        auto m = pattern.match(QStringView(text).left(spanEnd), searchFrom,
            QRegularExpression::NormalMatch, QRegularExpression::DontCheckSubjectStringMatchOption);
        if (m.hasMatch() || spanEnd == text.size())
            return m;
        searchFrom = spanEnd - overlap;
    }
}

bool isBlank(QChar c)
{
    const char16_t u = c.unicode();
    return u == u' ' || (u >= u'\t' && u <= u'\r');
}

bool isAsciiLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool isAsciiWordChar(QChar c)
{
    return isAsciiLetter(c) || (c >= u'0' && c <= u'9') || c == u'_';
}

// A name of a pair and what follows it: blanks, ":" or "=", blanks.
struct PairName {
    qsizetype nameStart = -1;
    qsizetype nameLength = 0;
    // The level of escaping of a double-quoted name (the backslashes
    // before its quotes), 0 for the other forms.
    int depth = 0;
    qsizetype separatorStart = -1;
    qsizetype end = -1;

    bool found() const { return end >= 0; }
};

// The end of `blanks [:=] blanks` at `at`, or -1.
qsizetype separatorEnd(const QString &text, qsizetype at)
{
    qsizetype i = at;
    while (i < text.size() && isBlank(text.at(i)))
        ++i;
    if (i >= text.size() || (text.at(i) != u':' && text.at(i) != u'='))
        return -1;
    ++i;
    while (i < text.size() && isBlank(text.at(i)))
        ++i;
    return i;
}

// A double-quoted name whose opening quote follows the backslashes from
// `at`: up to 8 of them, the same number before its closing quote, which
// is the first quote after the opening one. Its backslashes stand before
// another character, a run of one not before a "u" unless that starts a
// \uXXXX escape; those left before the closing quote beyond its level are
// an escaped backslash or more (two and over, never one).
PairName quotedPairName(const QString &text, qsizetype at)
{
    qsizetype quote = at;
    while (quote < text.size() && text.at(quote) == u'\\')
        ++quote;
    const qsizetype depth = quote - at;
    if (depth > 8 || quote >= text.size() || text.at(quote) != u'"')
        return {};
    qsizetype i = quote + 1;
    qsizetype before = 0;
    while (true) {
        if (i >= text.size())
            return {};
        const QChar c = text.at(i);
        if (c == u'"')
            break;
        if (c != u'\\') {
            ++i;
            continue;
        }
        qsizetype j = i;
        while (j < text.size() && text.at(j) == u'\\')
            ++j;
        if (j >= text.size())
            return {};
        if (text.at(j) == u'"') {
            before = j - i;
            i = j;
            break;
        }
        if (j - i == 1 && text.at(j) == u'u'
            && !(j + 4 < text.size() && isHexDigit(text.at(j + 1)) && isHexDigit(text.at(j + 2))
                && isHexDigit(text.at(j + 3)) && isHexDigit(text.at(j + 4))))
            return {};
        i = j;
    }
    if (before < depth || before - depth == 1)
        return {};
    const qsizetype end = separatorEnd(text, i + 1);
    if (end < 0)
        return {};
    return { quote + 1, i - depth - quote - 1, int(depth), i + 1, end };
}

// A single-quoted name without backslashes.
PairName singleQuotedPairName(const QString &text, qsizetype at)
{
    qsizetype i = at + 1;
    while (i < text.size() && text.at(i) != u'\'' && text.at(i) != u'\\')
        ++i;
    if (i >= text.size() || text.at(i) != u'\'')
        return {};
    const qsizetype end = separatorEnd(text, i + 1);
    if (end < 0)
        return {};
    return { at + 1, i - at - 1, 0, i + 1, end };
}

bool isBareNameChar(QChar c)
{
    return isAsciiWordChar(c) || c == u'.' || c == u'-';
}

// Up to three bare words ("security code: 123") from the start of a word
// at `at`, the first of which runs to `firstEnd`, its dots and dashes
// included; the others are letters, digits, "_" and "-", one blank apart.
PairName barePairName(const QString &text, qsizetype at, qsizetype firstEnd)
{
    qsizetype i = firstEnd;
    for (int word = 0; word < 2; ++word) {
        if (i + 1 >= text.size() || text.at(i) != u' ' || !isAsciiLetter(text.at(i + 1)))
            break;
        i += 2;
        while (i < text.size() && (isAsciiWordChar(text.at(i)) || text.at(i) == u'-'))
            ++i;
    }
    const qsizetype end = separatorEnd(text, i);
    if (end < 0)
        return {};
    return { at, i - at, 0, i, end };
}

// The first pair name at or after `from`: a double-quoted name (its quote
// preceded by as many backslashes as its level of escaping, the same before
// the closing one), a single-quoted one, or up to three bare words; then
// ":" or "=". One pass over the text, trying each place a name can start
// once and reading ahead of it no further than its next quote, or past its
// three words and the blanks after them: a pattern that backtracked over a
// run of backslashes ran out of its step limit on a few dozen, and
// everything after them was shown unmasked.
PairName nextPairName(const QString &text, qsizetype from)
{
    for (qsizetype at = from; at < text.size();) {
        const QChar c = text.at(at);
        if (c == u'\\') {
            // Only the last 8 backslashes before a quote can open a name.
            qsizetype runEnd = at;
            while (runEnd < text.size() && text.at(runEnd) == u'\\')
                ++runEnd;
            if (runEnd >= text.size() || text.at(runEnd) != u'"') {
                at = runEnd;
                continue;
            }
            for (at = std::max(at, runEnd - 8); at < runEnd; ++at) {
                if (const PairName name = quotedPairName(text, at); name.found())
                    return name;
            }
        } else if (c == u'"') {
            if (const PairName name = quotedPairName(text, at); name.found())
                return name;
            ++at;
        } else if (c == u'\'') {
            if (const PairName name = singleQuotedPairName(text, at); name.found())
                return name;
            ++at;
        } else if ((isAsciiLetter(c) || c == u'_')
            && (at == 0 || !isAsciiWordChar(text.at(at - 1)))) {
            qsizetype firstEnd = at + 1;
            while (firstEnd < text.size() && isBareNameChar(text.at(firstEnd)))
                ++firstEnd;
            if (const PairName name = barePairName(text, at, firstEnd); name.found())
                return name;
            // A later start inside the same first word ends where this one
            // does, and fails as it did.
            at = firstEnd;
        } else {
            ++at;
        }
    }
    return {};
}

// `name: value`, `name=value` and `"name": value` pairs whose name is
// secret, at any level of JSON-in-a-string escaping.
QString maskPairs(const QString &text)
{
    if (!text.contains(u':') && !text.contains(u'='))
        return text;

    QString out;
    qsizetype last = 0;
    qsizetype from = 0;
    while (from < text.size()) {
        const PairName pair = nextPairName(text, from);
        if (!pair.found())
            break;
        from = pair.end;
        const QStringView name = QStringView(text).mid(pair.nameStart, pair.nameLength);
        if (!isSecretNameKept(unescapedName(name)))
            continue;
        const int depth = pair.depth;
        // A value may stand on the next line, and in JSON held in a string
        // that line break is written as an escape ("password:\\nhunter2").
        const qsizetype start = afterLineBreakEscapes(text, pair.end);
        if (start >= text.size())
            break;
        const QString escapedQuote = QString(depth, u'\\') + u'"';
        qsizetype end = start;
        QString replacement;
        if (QStringView(text).mid(start).startsWith(escapedQuote)) {
            end = quotedEnd(text, start, depth, u'"');
            replacement = escapedQuote + secretMask.toString() + escapedQuote;
            // A quoted value holds no raw line break: one left open (a cut
            // text) is masked to its line's end, not to a quote of the next
            // line, which would take that line's own pairs out of view.
            if (const qsizetype lineEnd = firstLineBreak(text, start, end);
                lineEnd >= 0 && lineEnd < end) {
                end = lineEnd;
                replacement = escapedQuote + secretMask.toString();
            }
        } else if (text.at(start) == u'\'') {
            end = quotedEnd(text, start, 0, u'\'');
            replacement = u'\'' + secretMask.toString() + u'\'';
            if (const qsizetype lineEnd = firstLineBreak(text, start, end);
                lineEnd >= 0 && lineEnd < end) {
                end = lineEnd;
                replacement = u'\'' + secretMask.toString();
            }
        } else if (text.at(start) == u'{' || text.at(start) == u'[') {
            end = bracketedEnd(text, start);
            replacement = escapedQuote + secretMask.toString() + escapedQuote;
        } else {
            // A value that stands on a line of its own below its name
            // ("password:" then the line with the value) is that whole line:
            // whatever it holds, a pair of its own among it, is the value.
            const bool onItsOwnLine = QStringView(text)
                                          .mid(pair.separatorStart, start - pair.separatorStart)
                                          .contains(u'\n');
            while (end < text.size()
                && (onItsOwnLine ? text.at(end) != u'\n' && text.at(end) != u'\r'
                                 : !endsBareValue(text.at(end))))
                ++end;
            const QStringView value = QStringView(text).mid(start, end - start);
            if (value.isEmpty() || value == u"null")
                continue;
            replacement = secretMask.toString();
            if (isAuthScheme(value)) {
                // "Authorization: Bearer <credential>": the credential goes.
                qsizetype credential = end;
                while (credential < text.size() && text.at(credential) == u' ')
                    ++credential;
                qsizetype credentialEnd = credential;
                while (credentialEnd < text.size() && !endsBareValue(text.at(credentialEnd)))
                    ++credentialEnd;
                if (credentialEnd > credential) {
                    out += QStringView(text).mid(last, credential - last);
                    out += secretMask;
                    last = from = credentialEnd;
                    continue;
                }
            }
        }
        out += QStringView(text).mid(last, start - last);
        out += replacement;
        last = from = end;
    }
    out += QStringView(text).mid(last);
    return out;
}

// {"key": "CVC", "value": "987"} and {"value": ..., "key": "REFERENCE"} in
// a text, at any level of JSON-in-a-string escaping: the value of a secret
// parameter key, which the name rule cannot see (its name is "value").
QString maskParameterPairs(const QString &text)
{
    if (!text.contains(u"value") || !text.contains(u"key"))
        return text;
    // Group 1: the level's backslashes; 2: the key; then the value at 3.
    // Every repetition is possessive, or followed by what it cannot hold:
    // whatever the text, each place is tried once and never backtracked into.
    static const QRegularExpression keyFirst(
        QStringLiteral(R"re((\\{0,8})"key\1"\s*:\s*\1"([^"\\]*)\1"\s*,\s*\1"value\1"\s*:\s*)re"));
    static const QRegularExpression valueFirst(QStringLiteral(
        R"re((\\{0,8})"value\1"\s*:\s*(\1"(?:[^"\\]++|\\++[^"\\])*+\1"|[^\s,}\]"\\]++)\s*,\s*\1"key\1"\s*:\s*\1"([^"\\]*+)\1")re"));
    QString out = text;
    // Key first: the value is the one after it, quoted at the same level or bare.
    {
        QString result;
        qsizetype last = 0;
        qsizetype from = 0;
        while (true) {
            const auto m = keyFirst.match(out, from, QRegularExpression::NormalMatch,
                QRegularExpression::DontCheckSubjectStringMatchOption);
            if (!m.hasMatch())
                break;
            from = m.capturedEnd();
            if (!isSecretParameterKey(m.capturedView(2)))
                continue;
            const int depth = int(m.capturedLength(1));
            const QString quote = QString(depth, u'\\') + u'"';
            const qsizetype start = m.capturedEnd();
            qsizetype end = start;
            QString replacement = secretMask.toString();
            if (QStringView(out).mid(start).startsWith(quote)) {
                end = quotedEnd(out, start, depth, u'"');
                replacement = quote + secretMask.toString() + quote;
                if (const qsizetype lineEnd = firstLineBreak(out, start, end);
                    lineEnd >= 0 && lineEnd < end) {
                    end = lineEnd;
                    replacement = quote + secretMask.toString();
                }
            } else {
                while (end < out.size() && !endsBareValue(out.at(end)))
                    ++end;
                const QStringView value = QStringView(out).mid(start, end - start);
                if (value.isEmpty() || value == u"null")
                    continue;
            }
            result += QStringView(out).mid(last, start - last);
            result += replacement;
            last = from = end;
        }
        result += QStringView(out).mid(last);
        out = result;
    }
    {
        QString result;
        qsizetype last = 0;
        // Spans overlap by more than a parameter's value and key are long.
        for (qsizetype from = 0; from < out.size();) {
            const auto m = nextMatchBySpans(valueFirst, out, from, 24576, 12288);
            if (!m.hasMatch())
                break;
            from = m.capturedEnd();
            if (!isSecretParameterKey(m.capturedView(3)) || m.capturedView(2) == u"null")
                continue;
            const int depth = int(m.capturedLength(1));
            const QString quote = QString(depth, u'\\') + u'"';
            const bool quoted = m.capturedView(2).startsWith(quote);
            result += QStringView(out).mid(last, m.capturedStart(2) - last);
            result += quoted ? quote + secretMask.toString() + quote : secretMask.toString();
            last = m.capturedEnd(2);
        }
        result += QStringView(out).mid(last);
        out = result;
    }
    return out;
}

bool passesCardCheck(QStringView digits)
{
    int sum = 0;
    bool twice = false;
    for (qsizetype i = digits.size() - 1; i >= 0; --i) {
        int d = digits.at(i).digitValue();
        if (twice) {
            d *= 2;
            if (d > 9)
                d -= 9;
        }
        sum += d;
        twice = !twice;
    }
    return sum % 10 == 0;
}

// The EAN-13 check digit: weights 1 and 3 from the left.
bool passesProductCodeCheck(QStringView digits)
{
    if (digits.size() != 13)
        return false;
    int sum = 0;
    for (qsizetype i = 0; i < 12; ++i)
        sum += digits.at(i).digitValue() * (i % 2 == 0 ? 1 : 3);
    return (10 - sum % 10) % 10 == digits.at(12).digitValue();
}

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// What may stand between the digits of a card number as it is written.
// Blanks and dashes may mix ("4111 1111-1111 1111"); a dot, a slash or an
// underscore runs through the whole number ("4111.1111.1111.1111"), so that
// a list of decimals ("1.00 2.00 3.00") is not read as one.
int separatorClass(QChar c)
{
    switch (c.unicode()) {
    case u' ':
    case u'-':
        return 1;
    case u'.':
        return 2;
    case u'/':
        return 3;
    case u'_':
        return 4;
    default:
        return 0;
    }
}

// Whether the digits of a run read as a card number: 14 digits and more
// whatever their check digit (a card number mistyped or cut short still
// tells most of it); 13 unless it is a product code (EAN-13) and no card
// number; 12 only as a card number, so that UPC codes stay readable.
bool readsAsCardNumber(QStringView digits)
{
    if (digits.size() < 12 || digits.size() > 19)
        return false;
    return digits.size() >= 14 || passesCardCheck(digits)
        || (digits.size() == 13 && !passesProductCodeCheck(digits));
}

// Card numbers: runs of 12 to 19 digits, one separator allowed between
// any two, not inside a longer run of digits. One pass over the text: each
// run of digit groups is read once, then its groups are taken from the
// left, as many as make up to 19 digits.
QString maskCardNumbers(const QString &text)
{
    struct Group {
        qsizetype start;
        qsizetype end;
    };
    QString result;
    qsizetype last = 0;
    const qsizetype n = text.size();
    QList<Group> groups;
    for (qsizetype i = 0; i < n;) {
        if (!isAsciiDigit(text.at(i)) || (i > 0 && isAsciiDigit(text.at(i - 1)))) {
            ++i;
            continue;
        }
        groups.clear();
        int chainClass = 0;
        qsizetype at = i;
        while (true) {
            qsizetype end = at;
            while (end < n && isAsciiDigit(text.at(end)))
                ++end;
            groups.append({ at, end });
            if (end + 1 >= n || !isAsciiDigit(text.at(end + 1)))
                break;
            const int kind = separatorClass(text.at(end));
            if (kind == 0 || (chainClass != 0 && kind != chainClass))
                break;
            chainClass = kind;
            at = end + 1;
        }
        for (qsizetype a = 0; a < groups.size();) {
            qsizetype digits = 0;
            qsizetype b = a;
            while (b < groups.size() && digits + (groups[b].end - groups[b].start) <= 19) {
                digits += groups[b].end - groups[b].start;
                ++b;
            }
            if (b == a) {
                ++a;
                continue;
            }
            QString compact;
            compact.reserve(digits);
            for (qsizetype g = a; g < b; ++g)
                compact += QStringView(text).mid(groups[g].start, groups[g].end - groups[g].start);
            if (readsAsCardNumber(compact)) {
                result += QStringView(text).mid(last, groups[a].start - last);
                result += secretMask;
                last = groups[b - 1].end;
            }
            a = b;
        }
        i = groups.constLast().end;
    }
    if (last == 0)
        return text;
    result += QStringView(text).mid(last);
    return result;
}

// The words that name a card's security code, its PIN or its expiry in the
// text of a terminal or a receipt: the value after one of them is masked,
// whether ":" or "=" stands between them or not ("exp 12/29", "CVC 123",
// "pin=4321"). Matched as whole words, in any case.
constexpr std::array<QStringView, 9> kCardValueWords
    = { u"cvc", u"cvv", u"csc", u"pin", u"pincode", u"exp", u"expiry", u"expires", u"expiration" };

bool isCardValueWord(QStringView word)
{
    for (const QStringView known : kCardValueWords) {
        if (word.compare(known, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

QString maskNamedCardValues(const QString &text)
{
    QString result;
    qsizetype last = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n;) {
        if (!isAsciiLetter(text.at(i)) || (i > 0 && isAsciiWordChar(text.at(i - 1)))) {
            ++i;
            continue;
        }
        qsizetype j = i;
        while (j < n && isAsciiLetter(text.at(j)))
            ++j;
        if (!isCardValueWord(QStringView(text).mid(i, j - i))) {
            i = j;
            continue;
        }
        // "CVC2", "CVV2": the digit is the word's, when a value follows.
        if (j + 1 < n && text.at(j) == u'2' && !isAsciiDigit(text.at(j + 1)))
            ++j;
        qsizetype k = j;
        if (k < n && text.at(k) == u'.')
            ++k;
        while (k < n && (text.at(k) == u' ' || text.at(k) == u'\t'))
            ++k;
        if (k < n && (text.at(k) == u':' || text.at(k) == u'=' || text.at(k) == u'#')) {
            ++k;
            while (k < n && (text.at(k) == u' ' || text.at(k) == u'\t'))
                ++k;
        }
        if (k >= n || !isAsciiDigit(text.at(k))) {
            i = j;
            continue;
        }
        // The value: digits, and "/", "-" or "." between digits ("12/29").
        qsizetype end = k;
        while (end < n) {
            if (isAsciiDigit(text.at(end))) {
                ++end;
            } else if (end + 1 < n && QStringView(u"/-.").contains(text.at(end))
                && isAsciiDigit(text.at(end + 1))) {
                end += 2;
            } else {
                break;
            }
        }
        result += QStringView(text).mid(last, k - last);
        result += secretMask;
        last = i = end;
    }
    if (last == 0)
        return text;
    result += QStringView(text).mid(last);
    return result;
}

// Magnetic-track text (track 1 "%B<number>^<name>^<expiry>...", track 2
// ";<number>=<expiry>..." or its "D" form) whole, then card numbers.
QString maskCardData(const QString &text)
{
    qsizetype digits = 0;
    for (const QChar c : text) {
        if (c.isDigit() && ++digits >= 12)
            break;
    }
    if (digits < 12)
        return text;
    static const QRegularExpression track(QStringLiteral(
        R"re(%?B\d{12,19}\^[^^\n]{0,26}\^\d{4}[^\s?"',;]*\??|;?\d{12,19}[=D]\d{4}[^\s?"',;]*\??)re"));
    QString out = text;
    out.replace(track, secretMask.toString());
    return maskCardNumbers(out);
}

QString maskSchemes(const QString &text)
{
    static const QRegularExpression scheme(
        QStringLiteral(R"re(\b(Bearer|Basic)\s+[A-Za-z0-9._~+/=\-]+)re"),
        QRegularExpression::CaseInsensitiveOption);
    // One pass of the compiled pattern finds whether there is anything to
    // mask: two case-blind searches of a long body cost several times more.
    if (!scheme.match(text).hasMatch())
        return text;
    QString out = text;
    out.replace(scheme, QStringLiteral("\\1 ") + secretMask.toString());
    return out;
}

// Every URL in a text by the URL rule (a path's card number or device code,
// a query's secrets); what QUrl cannot read keeps at least its password out.
QString maskUrlsInText(const QString &text)
{
    if (!text.contains(u"://"))
        return text;
    static const QRegularExpression address(
        QStringLiteral(R"re(\b[A-Za-z][A-Za-z0-9+.\-]*://[^\s"'<>\\]+)re"));
    QString out;
    qsizetype last = 0;
    auto it = address.globalMatch(text);
    while (it.hasNext()) {
        const auto m = it.next();
        const QUrl url(m.captured(), QUrl::TolerantMode);
        if (!url.isValid())
            continue;
        const QUrl masked = maskSecretsInUrl(url);
        if (masked == url)
            continue;
        out += QStringView(text).mid(last, m.capturedStart() - last);
        out += masked.toString(QUrl::FullyEncoded);
        last = m.capturedEnd();
    }
    out += QStringView(text).mid(last);
    return maskUrlCredentials(out);
}

QString segmentName(const QString &segment)
{
    return wordsOf(QStringView(segment).left(segment.indexOf(u';'))).join(QString());
}

// "a=1&token=x;b=2": each pair's value masked by its name, or by the
// free-text rule; the separators kept.
QString maskedPairs(const QString &encoded)
{
    QString out;
    qsizetype start = 0;
    while (start <= encoded.size()) {
        qsizetype end = start;
        while (end < encoded.size() && encoded.at(end) != u'&' && encoded.at(end) != u';')
            ++end;
        QString part = encoded.mid(start, end - start);
        const qsizetype equals = part.indexOf(u'=');
        if (equals >= 0) {
            const QString name = QUrl::fromPercentEncoding(part.left(equals).toUtf8());
            const QString value = QUrl::fromPercentEncoding(part.mid(equals + 1).toUtf8());
            if (isSecretName(name) && !value.isEmpty()) {
                part = part.left(equals + 1) + secretMask.toString();
            } else {
                const QString masked = maskSecretsInText(value);
                if (masked != value)
                    part = part.left(equals + 1)
                        + QString::fromLatin1(QUrl::toPercentEncoding(masked, "*"));
            }
        } else if (!part.isEmpty()) {
            const QString value = QUrl::fromPercentEncoding(part.toUtf8());
            const QString masked = maskSecretsInText(value);
            if (masked != value)
                part = QString::fromLatin1(QUrl::toPercentEncoding(masked, "*"));
        }
        out += part;
        if (end < encoded.size())
            out += encoded.at(end);
        start = end + 1;
    }
    return out;
}

// A lone surrogate (a JSON "\ud800" decodes to one) as U+FFFD. A pattern
// that checks its subject finds no match in such a text, which would show
// every secret that pattern masks; one that does not check may misread it.
QString withValidUtf16(const QString &text)
{
    if (QStringView(text).isValidUtf16())
        return text;
    QString out = text;
    for (qsizetype i = 0; i < out.size(); ++i) {
        const QChar c = out.at(i);
        if (c.isHighSurrogate() && i + 1 < out.size() && out.at(i + 1).isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            out[i] = QChar::ReplacementCharacter;
    }
    return out;
}

bool isSecretNameUncached(QStringView name)
{
    const QStringList words = wordsOf(name);
    const QString compact = words.join(QString());
    for (const QStringView stem : kContained) {
        if (compact.contains(stem))
            return true;
    }
    for (const QString &word : words) {
        for (const QStringView stem : kWords) {
            if (word == stem)
                return true;
        }
    }
    return std::find(kWholeNames.begin(), kWholeNames.end(), QStringView(compact))
        != kWholeNames.end();
}

} // namespace

bool isSecretName(QStringView name)
{
    return isSecretNameKept(name.toString());
}

bool isSecretParameterKey(QStringView key)
{
    return isSecretName(key)
        || std::find(kSecretParameterKeys.begin(), kSecretParameterKeys.end(), key)
        != kSecretParameterKeys.end();
}

QString maskSecretsInText(const QString &text)
{
    if (text.isEmpty())
        return text;
    const QString valid = withValidUtf16(text);
    return maskCardData(
        maskNamedCardValues(maskSchemes(maskUrlsInText(maskParameterPairs(maskPairs(valid))))));
}

QString maskSecretPairsInText(const QString &text)
{
    if (text.isEmpty())
        return text;
    return maskPairs(withValidUtf16(text));
}

QString maskHeaderValue(QStringView name, const QString &value)
{
    if (isSecretName(name))
        return secretMask.toString();
    const bool urlHeader = name.compare(u"location", Qt::CaseInsensitive) == 0
        || name.compare(u"content-location", Qt::CaseInsensitive) == 0
        || name.compare(u"referer", Qt::CaseInsensitive) == 0;
    if (urlHeader || value.contains(u"://"))
        return maskSecretsInUrl(QUrl(value)).toString(QUrl::FullyEncoded);
    return maskSecretsInText(value);
}

QString maskUrlCredentials(const QString &text)
{
    // scheme "://" user ":" password "@" host. A password typed into a
    // broker address is not always encoded: it may hold "/", "#", "?", "@"
    // or a blank, so it runs to the last "@" on its line that still comes
    // before another address (and before a quote or bracket that ends it).
    static const QRegularExpression userPart(
        QStringLiteral(R"re(\b[A-Za-z][A-Za-z0-9+.\-]*://[^\s/?#@:"'<>]*:)re"));
    if (!text.contains(u"://"))
        return text;
    const QString valid = withValidUtf16(text);
    if (valid != text)
        return maskUrlCredentials(valid);
    QString out;
    qsizetype last = 0;
    qsizetype from = 0;
    while (true) {
        const auto m = userPart.match(text, from);
        if (!m.hasMatch())
            break;
        const qsizetype start = m.capturedEnd();
        qsizetype limit = start;
        while (limit < text.size() && !QStringView(u"\n\r\"'<>").contains(text.at(limit)))
            ++limit;
        const qsizetype nextAddress = text.indexOf(u"://", start);
        if (nextAddress >= 0 && nextAddress < limit) {
            // Back to the start of the next address's scheme.
            qsizetype schemeStart = nextAddress;
            while (schemeStart > start && text.at(schemeStart - 1).isLetterOrNumber())
                --schemeStart;
            limit = schemeStart;
        }
        const qsizetype at = QStringView(text).mid(start, limit - start).lastIndexOf(u'@');
        if (at <= 0) {
            from = start;
            continue;
        }
        out += QStringView(text).mid(last, start - last);
        out += secretMask;
        last = start + at;
        from = last + 1;
    }
    out += QStringView(text).mid(last);
    return out;
}

QUrl maskSecretsInUrl(const QUrl &url)
{
    QUrl out = url;
    if (!url.password().isEmpty())
        out.setPassword(secretMask.toString());

    // Decoded segments, so that an encoded "giftcards" is seen as well; the
    // masked path is set back in the same form. Empty segments (doubled
    // slashes) are looked through.
    QStringList segments = url.path(QUrl::FullyDecoded).split(u'/');
    bool pathChanged = false;
    QString previous;
    for (qsizetype i = 0; i < segments.size(); ++i) {
        if (segments.at(i).isEmpty())
            continue;
        const QString name = segmentName(segments.at(i));
        bool secret = previous == u"giftcards" || previous == u"giftcard";
        if (!secret && previous == u"device") {
            qsizetype next = i + 1;
            while (next < segments.size() && segments.at(next).isEmpty())
                ++next;
            secret = next < segments.size() && segmentName(segments.at(next)) == u"link";
        }
        if (secret) {
            segments[i] = secretMask.toString();
            pathChanged = true;
        }
        previous = name;
    }
    if (pathChanged)
        out.setPath(segments.join(u'/'), QUrl::DecodedMode);

    if (url.hasQuery()) {
        const QString query = url.query(QUrl::FullyEncoded);
        const QString masked = maskedPairs(query);
        if (masked != query)
            out.setQuery(masked, QUrl::StrictMode);
    }
    if (url.hasFragment()) {
        const QString fragment = url.fragment(QUrl::FullyEncoded);
        const QString masked = maskedPairs(fragment);
        if (masked != fragment)
            out.setFragment(masked, QUrl::StrictMode);
    }
    return out;
}

QString secretPresence(QStringView value)
{
    return value.isEmpty() ? QStringLiteral("none") : secretMask.toString();
}
