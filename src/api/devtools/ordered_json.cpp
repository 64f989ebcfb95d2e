/*
 * Reads JSON text by recursive descent into a wire::Json tree and writes such a tree back with
 * line breaks and indentation. The parse methods share one cursor, m_p, and on success leave it
 * just past what they consumed, so each continues where the last one stopped. A failure at any
 * depth travels up as an empty optional and ends the whole parse; no partial tree is handed out.
 * The writer walks objects and arrays itself and leaves scalars and keys to toText().
 */
#include "api/devtools/ordered_json.h"

#include <QString>

#include <cstdlib>

namespace devtools {

namespace {

// The outermost value has depth 0 and each enclosing object or array adds one, so a value at depth
// 513 is refused before it is read.
constexpr int kMaxDepth = 512;

class Reader {
public:
    // Keeps only pointers into the text, which must outlive the reader.
    explicit Reader(QByteArrayView text)
        : m_p(text.data())
        , m_end(text.data() + text.size())
    {
    }

    std::optional<wire::Json> document()
    {
        auto value = parseValue(0);
        // The text must hold one value and nothing but blanks after it: "1 2" is read as 1, then
        // refused because the cursor is not at the end.
        skipBlanks();
        if (!value || m_p != m_end)
            return std::nullopt;
        return value;
    }

private:
    void skipBlanks()
    {
        while (m_p != m_end && (*m_p == ' ' || *m_p == '\t' || *m_p == '\n' || *m_p == '\r'))
            ++m_p;
    }

    bool take(char c)
    {
        // Blanks before a punctuation mark are dropped here, even when the mark does not match;
        // the next token may have blanks before it anyway.
        skipBlanks();
        if (m_p == m_end || *m_p != c)
            return false;
        ++m_p;
        return true;
    }

    bool literal(const char *word)
    {
        // On a mismatch the cursor stays inside the word, which does no harm as the caller then
        // gives up the parse. Letters after a full match, as in "truex", are refused by whoever
        // reads next.
        for (; *word; ++word, ++m_p) {
            if (m_p == m_end || *m_p != *word)
                return false;
        }
        return true;
    }

    std::optional<wire::Json> parseValue(int depth)
    {
        if (depth > kMaxDepth)
            return std::nullopt;
        skipBlanks();
        if (m_p == m_end)
            return std::nullopt;
        switch (*m_p) {
        case '{':
            return parseObject(depth);
        case '[':
            return parseArray(depth);
        case '"': {
            auto text = parseString();
            if (!text)
                return std::nullopt;
            return wire::Json(std::move(*text));
        }
        case 't':
            return literal("true") ? std::optional(wire::Json(true)) : std::nullopt;
        case 'f':
            return literal("false") ? std::optional(wire::Json(false)) : std::nullopt;
        case 'n':
            return literal("null") ? std::optional(wire::Json()) : std::nullopt;
        default:
            // Any other first character ends up here, and parseNumber refuses it when it finds no
            // digit.
            return parseNumber();
        }
    }

    std::optional<wire::Json> parseObject(int depth)
    {
        ++m_p;
        wire::JsonObject object;
        // The empty object is settled before the loop, because the loop demands a key after the
        // brace and after each comma. That is also why {"a":1,} fails.
        if (take('}'))
            return wire::Json(std::move(object));
        do {
            skipBlanks();
            if (m_p == m_end || *m_p != '"')
                return std::nullopt;
            auto key = parseString();
            if (!key || !take(':'))
                return std::nullopt;
            auto value = parseValue(depth + 1);
            if (!value)
                return std::nullopt;
            object.insert(std::move(*key), std::move(*value));
        } while (take(','));
        if (!take('}'))
            return std::nullopt;
        return wire::Json(std::move(object));
    }

    std::optional<wire::Json> parseArray(int depth)
    {
        ++m_p;
        wire::JsonArray array;
        if (take(']'))
            return wire::Json(std::move(array));
        do {
            auto value = parseValue(depth + 1);
            if (!value)
                return std::nullopt;
            array.push_back(std::move(*value));
        } while (take(','));
        if (!take(']'))
            return std::nullopt;
        return wire::Json(std::move(array));
    }

    static int hexDigit(char c)
    {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return -1;
    }

    std::optional<char16_t> hex4()
    {
        // The loop below reads without looking at the end, so the four characters must be known to
        // be there.
        if (m_end - m_p < 4)
            return std::nullopt;
        int value = 0;
        for (int i = 0; i < 4; ++i) {
            const int digit = hexDigit(*m_p++);
            if (digit < 0)
                return std::nullopt;
            // "00e9" runs through 0, 0, 14 and 14 * 16 + 9 = 233; four digits reach 65535 at most,
            // which fits char16_t.
            value = value * 16 + digit;
        }
        return char16_t(value);
    }

    std::optional<QString> parseString()
    {
        ++m_p;
        // Runs without escapes are decoded in one piece.
        QString out;
        // Start of the bytes not yet copied to out. Searching them byte by byte for a quote or
        // backslash is sound, since neither value occurs inside a multi-byte UTF-8 character.
        const char *run = m_p;
        while (true) {
            if (m_p == m_end)
                return std::nullopt;
            const char c = *m_p;
            if (c == '"') {
                out += QString::fromUtf8(run, m_p - run);
                ++m_p;
                return out;
            }
            // Without the cast, bytes of 0x80 and above would be negative where char is signed,
            // and every accented letter would be refused as a control character.
            if (static_cast<unsigned char>(c) < 0x20)
                return std::nullopt;
            if (c != '\\') {
                ++m_p;
                continue;
            }
            // The text before the escape goes out first to keep the order. For ab\ncd, "ab" is
            // copied here, then the line feed is added, run restarts at c, and the closing quote
            // brings "cd".
            out += QString::fromUtf8(run, m_p - run);
            ++m_p;
            if (m_p == m_end)
                return std::nullopt;
            const char escaped = *m_p++;
            switch (escaped) {
            case '"':
            case '\\':
            case '/':
                out += QLatin1Char(escaped);
                break;
            case 'b':
                out += u'\b';
                break;
            case 'f':
                out += u'\f';
                break;
            case 'n':
                out += u'\n';
                break;
            case 'r':
                out += u'\r';
                break;
            case 't':
                out += u'\t';
                break;
            case 'u': {
                const auto unit = hex4();
                if (!unit)
                    return std::nullopt;
                // One escape is one UTF-16 unit. A character beyond 0xFFFF comes as two escapes in
                // a row, whose units stand side by side in the QString and form the pair.
                out += QChar(*unit);
                break;
            }
            default:
                return std::nullopt;
            }
            run = m_p;
        }
    }

    std::optional<wire::Json> parseNumber()
    {
        const char *start = m_p;
        bool integral = true;
        if (m_p != m_end && *m_p == '-')
            ++m_p;
        const char *digits = m_p;
        while (m_p != m_end && *m_p >= '0' && *m_p <= '9')
            ++m_p;
        // A lone minus sign is refused here too; the same test after the point and the exponent
        // refuses "1." and "1e".
        if (m_p == digits)
            return std::nullopt;
        if (m_p != m_end && *m_p == '.') {
            integral = false;
            ++m_p;
            const char *fraction = m_p;
            while (m_p != m_end && *m_p >= '0' && *m_p <= '9')
                ++m_p;
            if (m_p == fraction)
                return std::nullopt;
        }
        if (m_p != m_end && (*m_p == 'e' || *m_p == 'E')) {
            integral = false;
            ++m_p;
            if (m_p != m_end && (*m_p == '+' || *m_p == '-'))
                ++m_p;
            const char *exponent = m_p;
            while (m_p != m_end && *m_p >= '0' && *m_p <= '9')
                ++m_p;
            if (m_p == exponent)
                return std::nullopt;
        }
        const QByteArray number(start, m_p - start);
        // Whole numbers stay exact as 64-bit integers, where a double would round from 2^53 on.
        // One too large for that, such as 9223372036854775808, falls through to double; "1.0" goes
        // there directly because of its point.
        if (integral) {
            bool ok = false;
            const qint64 value = number.toLongLong(&ok);
            if (ok)
                return wire::Json(value);
        }
        bool ok = false;
        const double value = number.toDouble(&ok);
        // An overflow such as 1e999 fails the whole document rather than being stored as infinity.
        if (!ok)
            return std::nullopt;
        return wire::Json(value);
    }

    const char *m_p;
    const char *m_end;
};

// level counts the containers around value: members stand at level + 1, the closing bracket at
// level. With indent 2, the 1 in {"a":[1]} gets four blanks and its closing bracket two.
void write(QByteArray &out, const wire::Json &value, int indent, int level)
{
    const auto newline = [&](int depth) {
        out += '\n';
        out.append(qsizetype(indent) * depth, ' ');
    };
    if (value.isObject()) {
        const wire::JsonObject &object = value.toObject();
        if (object.isEmpty()) {
            out += "{}";
            return;
        }
        out += '{';
        bool first = true;
        for (const wire::JsonMember &member : object) {
            if (!first)
                out += ',';
            first = false;
            newline(level + 1);
            // Wrapping the key as a value gives it the same quoting and escaping as any other
            // text.
            out += wire::Json(member.key).toText();
            out += ": ";
            write(out, member.value, indent, level + 1);
        }
        newline(level);
        out += '}';
        return;
    }
    if (value.isArray()) {
        const wire::JsonArray &array = value.toArray();
        if (array.empty()) {
            out += "[]";
            return;
        }
        out += '[';
        bool first = true;
        for (const wire::Json &element : array) {
            if (!first)
                out += ',';
            first = false;
            newline(level + 1);
            write(out, element, indent, level + 1);
        }
        newline(level);
        out += ']';
        return;
    }
    out += value.toText();
}

} // namespace

std::optional<wire::Json> parseJson(QByteArrayView text)
{
    return Reader(text).document();
}

QByteArray jsonText(const wire::Json &value, int indent)
{
    // Negative values count as compact too. write() is no substitute here, as it breaks lines even
    // with an indent of 0.
    if (indent <= 0)
        return value.toText();
    QByteArray out;
    write(out, value, indent, 0);
    return out;
}

} // namespace devtools
