#include "foundation/secret_masking.h"
#include "foundation/secret_masking_url.h"

#include <QRegularExpression>
#include <QStringList>
#include <QUrl>

#include <array>

namespace {

// Matched anywhere in the name once case and separators are gone.
constexpr std::array<QStringView, 10> kContained = { u"password", u"passwd", u"secret", u"token",
    u"cryptogram", u"cardnumber", u"deviceidentifier", u"apikey", u"authorization", u"cookie" };

// Short enough to occur inside ordinary words, so matched as whole words only.
constexpr std::array<QStringView, 10> kWords = { u"pin", u"pins", u"pincode", u"pan", u"cvc",
    u"cvv", u"cvc2", u"track", u"tracks", u"cardpin" };

// The words of a name: split at separators, at a lower-to-upper change and
// between letters and digits ("cardPIN2" gives card, pin, 2).
QStringList wordsOf(QStringView name)
{
    QStringList words;
    QString current;
    QChar previous;
    for (const QChar c : name) {
        if (!c.isLetterOrNumber()) {
            if (!current.isEmpty())
                words << current;
            current.clear();
            previous = QChar();
            continue;
        }
        const bool boundary = !current.isEmpty()
            && ((previous.isLower() && c.isUpper()) || (previous.isLetter() && c.isDigit())
                || (previous.isDigit() && c.isLetter()));
        if (boundary) {
            words << current;
            current.clear();
        }
        current += c.toLower();
        previous = c;
    }
    if (!current.isEmpty())
        words << current;
    return words;
}

} // namespace

bool isSecretName(QStringView name)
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
    return false;
}

QString maskSecretsInText(const QString &text)
{
    // A name (quoted, or a bare word), ":" or "=", then a quoted value or a
    // bare one up to a blank or a character that ends a value in JSON, a
    // query or a log line.
    static const QRegularExpression pair(QStringLiteral(
        R"re((?:"([^"\\]{1,64})"|'([^'\\]{1,64})'|\b([A-Za-z][A-Za-z0-9_.\-]{0,63}))(\s*[:=]\s*)("(?:[^"\\]|\\.)*"|'[^']*'|[^\s,;&)}\]"'?=]+))re"));
    static const QRegularExpression scheme(
        QStringLiteral(R"re(\b(Bearer|Basic)\s+[A-Za-z0-9._~+/=\-]+)re"),
        QRegularExpression::CaseInsensitiveOption);

    QString out;
    out.reserve(text.size());
    qsizetype last = 0;
    auto it = pair.globalMatch(text);
    while (it.hasNext()) {
        const auto m = it.next();
        const QStringView name = m.capturedLength(1) ? m.capturedView(1)
            : m.capturedLength(2)                    ? m.capturedView(2)
                                                     : m.capturedView(3);
        const QStringView value = m.capturedView(5);
        if (!isSecretName(name) || value == u"null")
            continue;
        out += QStringView(text).mid(last, m.capturedStart(5) - last);
        if (value.startsWith(u'"') || value.startsWith(u'\''))
            out += value.front() + secretMask.toString() + value.front();
        else
            out += secretMask;
        last = m.capturedEnd(5);
    }
    out += QStringView(text).mid(last);
    out.replace(scheme, QStringLiteral("\\1 ") + secretMask.toString());
    return maskUrlCredentials(out);
}

QString maskUrlCredentials(const QString &text)
{
    // scheme "://" user ":" password "@": the password may hold any
    // character but a blank, "/" or "@" (a reserved one is percent-encoded).
    static const QRegularExpression credentials(
        QStringLiteral(R"re(\b([A-Za-z][A-Za-z0-9+.\-]*://[^\s/?#@:]*:)([^\s/?#@]+)@)re"));
    if (!text.contains(u"://"))
        return text;
    QString out = text;
    out.replace(credentials, QStringLiteral("\\1") + secretMask.toString() + u'@');
    return out;
}

QUrl maskSecretsInUrl(const QUrl &url)
{
    QUrl out = url;
    if (!url.password().isEmpty())
        out.setPassword(secretMask.toString());

    // Decoded segments, so that an encoded "giftcards" is seen as well; the
    // masked path is set back in the same form.
    QStringList segments = url.path(QUrl::FullyDecoded).split(u'/');
    bool pathChanged = false;
    for (qsizetype i = 1; i < segments.size(); ++i) {
        const QString &before = segments.at(i - 1);
        const bool cardNumber = before.compare(u"giftcards", Qt::CaseInsensitive) == 0;
        const bool deviceCode
            = before == u"device" && i + 1 < segments.size() && segments.at(i + 1) == u"link";
        if ((cardNumber || deviceCode) && !segments.at(i).isEmpty()) {
            segments[i] = secretMask.toString();
            pathChanged = true;
        }
    }
    if (pathChanged)
        out.setPath(segments.join(u'/'), QUrl::DecodedMode);

    if (url.hasQuery()) {
        QStringList parts = url.query(QUrl::FullyEncoded).split(u'&');
        bool queryChanged = false;
        for (QString &part : parts) {
            const qsizetype equals = part.indexOf(u'=');
            const QString name = QUrl::fromPercentEncoding(part.left(equals).toUtf8());
            if (equals >= 0 && isSecretName(name)) {
                part = part.left(equals + 1) + secretMask.toString();
                queryChanged = true;
            }
        }
        if (queryChanged)
            out.setQuery(parts.join(u'&'), QUrl::StrictMode);
    }
    return out;
}
