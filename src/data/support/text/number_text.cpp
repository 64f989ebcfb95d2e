/*
 * Turns typed text into numbers and answers nullopt when it does not fit. Each reader trims the
 * text and checks its form before trusting a conversion. readHundredths works on the digits as
 * integers, so no double rounds the value on the way.
 */
#include "data/support/text/number_text.h"

#include <QRegularExpression>

#include <cmath>
#include <limits>

namespace {

const QRegularExpression &decimalForm()
{
    // Each run of digits taken whole: "\d+\.?\d*" split a long run in
    // every way before failing on what followed it.
    static const QRegularExpression form(
        QStringLiteral("^[+-]?(?:\\d++(?:\\.\\d*+)?|\\.\\d++)(?:[eE][+-]?\\d++)?$"));
    return form;
}

} // namespace

std::optional<qint64> readWholeNumber(QStringView text)
{
    const QStringView s = text.trimmed();
    qsizetype i = 0;
    if (i < s.size() && (s[i] == u'+' || s[i] == u'-'))
        ++i;
    // Nothing but a sign, or nothing at all, is no number.
    if (i == s.size())
        return std::nullopt;
    for (qsizetype j = i; j < s.size(); ++j) {
        if (s[j] < u'0' || s[j] > u'9')
            return std::nullopt;
    }
    bool ok = false;
    // Digits alone can still exceed 64 bits; ok is false then.
    const qint64 value = s.toLongLong(&ok, 10);
    if (!ok)
        return std::nullopt;
    return value;
}

std::optional<double> readNumber(QStringView text)
{
    const QString s = text.trimmed().toString();
    if (!decimalForm().match(s).hasMatch())
        return std::nullopt;
    bool ok = false;
    const double value = s.toDouble(&ok);
    // "1e999" has the right form but no finite value.
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<qint64> readHundredths(QStringView text)
{
    const QStringView s = text.trimmed();
    static const QRegularExpression form(QStringLiteral("^([+-]?)(\\d*)(?:\\.(\\d*))?$"));
    const auto m = form.match(s);
    // Both groups may be empty in the pattern, so "", "-" and "." are turned away here; "5." and
    // ".5" read.
    if (!m.hasMatch() || (m.capturedLength(2) == 0 && m.capturedLength(3) == 0))
        return std::nullopt;
    const bool negative = m.captured(1) == u"-";
    const QString whole = m.captured(2);
    const QString fraction = m.captured(3);
    __int128 value = 0;
    for (QChar c : whole) {
        value = value * 10 + (c.unicode() - u'0');
        // Tested after each digit, so that a long run cannot overflow the wider type either.
        if (value > std::numeric_limits<qint64>::max())
            return std::nullopt;
    }
    // Missing decimals count as 0: "1.5" gives 150.
    for (int i = 0; i < 2; ++i)
        value = value * 10 + (i < fraction.size() ? fraction[i].unicode() - u'0' : 0);
    // Half away from zero: the third decimal decides, exact halves go up.
    if (fraction.size() > 2 && fraction[2] >= u'5')
        value += 1;
    if (value > std::numeric_limits<qint64>::max())
        return std::nullopt;
    // The sign comes last, so "-1.005" rounds to -101 just as "1.005" rounds to 101.
    return negative ? -qint64(value) : qint64(value);
}
