#include "wire/core/date_time.h"

#include <QHashFunctions>

namespace wire {

namespace {

constexpr qint64 kMicrosPerDay = 86400LL * 1000000LL;
constexpr qint64 kJulianDayOfEpoch = 2440588;

qint64 floorDiv(qint64 a, qint64 b)
{
    qint64 q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0)))
        --q;
    return q;
}

// Proleptic Gregorian calendar with a year 0 (ISO 8601 years), after
// H. Hinnant's days_from_civil / civil_from_days.
qint64 daysFromCivil(qint64 y, qint64 m, qint64 d)
{
    y -= m <= 2;
    const qint64 era = floorDiv(y, 400);
    const qint64 yoe = y - era * 400;
    const qint64 doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const qint64 doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

// ISO years: year 0 is a leap year, as every fourth year but the centuries
// not divisible by 400.
qint64 daysInMonth(qint64 year, qint64 month)
{
    static constexpr int kDays[12] = { 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31 };
    const bool leap = year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
    return month == 2 && leap ? 29 : kDays[month - 1];
}

struct Civil {
    qint64 year;
    int month;
    int day;
};

Civil civilFromDays(qint64 z)
{
    z += 719468;
    const qint64 era = floorDiv(z, 146097);
    const qint64 doe = z - era * 146097;
    const qint64 yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const qint64 y = yoe + era * 400;
    const qint64 doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const qint64 mp = (5 * doy + 2) / 153;
    const int d = int(doy - (153 * mp + 2) / 5 + 1);
    const int m = int(mp < 10 ? mp + 3 : mp - 9);
    return { y + (m <= 2), m, d };
}

qint64 daysOf(QDate date)
{
    return date.toJulianDay() - kJulianDayOfEpoch;
}

qint64 microsOf(QTime time)
{
    return time.isValid() ? qint64(time.msecsSinceStartOfDay()) * 1000 : 0;
}

void appendPadded(QString &out, qint64 value, int width)
{
    out.append(QString::number(value).rightJustified(width, u'0'));
}

class Scanner {
public:
    explicit Scanner(QStringView text)
        : m_text(text)
    {
    }
    qsizetype pos = 0;

    bool atEnd() const { return pos >= m_text.size(); }
    bool peek(char16_t c) const { return !atEnd() && m_text[pos] == c; }
    bool accept(char16_t c)
    {
        if (!peek(c))
            return false;
        ++pos;
        return true;
    }
    bool isDigitAt(qsizetype at) const
    {
        return at < m_text.size() && m_text[at] >= u'0' && m_text[at] <= u'9';
    }
    qsizetype digitRun() const
    {
        qsizetype n = 0;
        while (isDigitAt(pos + n))
            ++n;
        return n;
    }
    // Exactly `count` digits, or nothing consumed.
    std::optional<qint64> digits(qsizetype count)
    {
        qint64 value = 0;
        for (qsizetype i = 0; i < count; ++i) {
            if (!isDigitAt(pos + i))
                return std::nullopt;
            value = value * 10 + (m_text[pos + i].unicode() - u'0');
        }
        pos += count;
        return value;
    }

private:
    QStringView m_text;
};

struct Parsed {
    qint64 days = 0;
    qint64 micros = 0;
    bool utc = false;
};

// Everything after the date: an optional time and, after a time, an
// optional zone; then the end of the text.
std::optional<Parsed> parseRest(Scanner s, qint64 year, qint64 month, qint64 day)
{
    Parsed result;
    qint64 hour = 0, minute = 0, second = 0, fraction = 0, offsetMinutes = 0;
    qint64 offsetMinuteField = 0;
    if (s.peek(u'T') || s.peek(u' ')) {
        ++s.pos;
        const auto h = s.digits(2);
        if (!h)
            return std::nullopt;
        hour = *h;
        const Scanner beforeMinute = s;
        s.accept(u':');
        if (const auto m = s.digits(2)) {
            minute = *m;
            const Scanner beforeSecond = s;
            s.accept(u':');
            if (const auto sec = s.digits(2)) {
                second = *sec;
                if ((s.peek(u'.') || s.peek(u',')) && s.isDigitAt(s.pos + 1)) {
                    ++s.pos;
                    qint64 scale = 100000;
                    while (s.isDigitAt(s.pos)) {
                        if (scale > 0) {
                            fraction += scale * (0 + s.digits(1).value());
                            scale /= 10;
                        } else {
                            ++s.pos;
                        }
                    }
                }
            } else {
                s = beforeSecond;
            }
        } else {
            s = beforeMinute;
        }
        // Zone: "Z", or a sign with hours and optional minutes; one blank
        // may stand before it.
        Scanner zone = s;
        zone.accept(u' ');
        if (zone.accept(u'Z') || zone.accept(u'z')) {
            result.utc = true;
            s = zone;
        } else if (zone.peek(u'+') || zone.peek(u'-')) {
            const bool negative = zone.peek(u'-');
            ++zone.pos;
            const auto oh = zone.digits(2);
            if (!oh)
                return std::nullopt;
            qint64 om = 0;
            Scanner beforeOffsetMinute = zone;
            zone.accept(u':');
            if (const auto m = zone.digits(2))
                om = *m;
            else
                zone = beforeOffsetMinute;
            offsetMinuteField = om;
            offsetMinutes = (*oh * 60 + om) * (negative ? -1 : 1);
            result.utc = true;
            s = zone;
        }
    }
    if (!s.atEnd())
        return std::nullopt;
    // A field outside its range is a broken text, not a later moment: rolled
    // over, 30 February would silently become 1 March.
    if (month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month) || hour > 23
        || minute > 59 || second > 59 || offsetMinutes <= -24 * 60 || offsetMinutes >= 24 * 60
        || offsetMinuteField > 59)
        return std::nullopt;
    result.days = daysFromCivil(year, month, day);
    result.micros = (((hour * 60 + minute - offsetMinutes) * 60) + second) * 1000000 + fraction;
    return result;
}

} // namespace

DateTime::DateTime(qint64 days, qint64 microsecondOfDay, bool utc)
    : m_days(days)
    , m_microsecondOfDay(microsecondOfDay)
    , m_utc(utc)
{
}

DateTime DateTime::normalized(qint64 days, qint64 microsecondOfDay, bool utc)
{
    const qint64 carry = floorDiv(microsecondOfDay, kMicrosPerDay);
    return DateTime(days + carry, microsecondOfDay - carry * kMicrosPerDay, utc);
}

DateTime DateTime::utc(QDate date, QTime time)
{
    return DateTime(daysOf(date), microsOf(time), true);
}

DateTime DateTime::local(QDate date, QTime time)
{
    return DateTime(daysOf(date), microsOf(time), false);
}

DateTime DateTime::fromQDateTime(const QDateTime &value)
{
    if (value.timeSpec() == Qt::LocalTime)
        return local(value.date(), value.time());
    const QDateTime utcValue = value.toUTC();
    return utc(utcValue.date(), utcValue.time());
}

std::optional<DateTime> DateTime::parse(QStringView text)
{
    Scanner s(text);
    int sign = 1;
    if (s.peek(u'+') || s.peek(u'-')) {
        sign = s.peek(u'-') ? -1 : 1;
        ++s.pos;
    }
    const qsizetype run = s.digitRun();
    // Without dashes the year's length is found by trying the longest first.
    for (qsizetype yearLength = std::min<qsizetype>(run, 6); yearLength >= 4; --yearLength) {
        Scanner t = s;
        const qint64 year = t.digits(yearLength).value() * sign;
        t.accept(u'-');
        const auto month = t.digits(2);
        if (!month)
            continue;
        t.accept(u'-');
        const auto day = t.digits(2);
        if (!day)
            continue;
        if (const auto parsed = parseRest(t, year, *month, *day))
            return normalized(parsed->days, parsed->micros, parsed->utc);
    }
    return std::nullopt;
}

QDate DateTime::date() const
{
    return QDate::fromJulianDay(m_days + kJulianDayOfEpoch);
}

QTime DateTime::time() const
{
    return QTime::fromMSecsSinceStartOfDay(int(m_microsecondOfDay / 1000));
}

int DateTime::microsecond() const
{
    return int(m_microsecondOfDay % 1000000);
}

QDateTime DateTime::toQDateTime() const
{
    return QDateTime(date(), time(), m_utc ? Qt::UTC : Qt::LocalTime);
}

DateTime DateTime::toUtc() const
{
    if (m_utc)
        return *this;
    const DateTime converted = fromQDateTime(toQDateTime().toUTC());
    return converted.addMicroseconds(m_microsecondOfDay % 1000);
}

DateTime DateTime::toLocal() const
{
    if (!m_utc)
        return *this;
    const DateTime converted = fromQDateTime(toQDateTime().toLocalTime());
    return converted.addMicroseconds(m_microsecondOfDay % 1000);
}

DateTime DateTime::addMicroseconds(qint64 microseconds) const
{
    return normalized(m_days, m_microsecondOfDay + microseconds, m_utc);
}

QString DateTime::toIsoString() const
{
    const Civil c = civilFromDays(m_days);
    QString out;
    out.reserve(27);
    if (c.year >= 0 && c.year <= 9999) {
        appendPadded(out, c.year, 4);
    } else if (c.year < 0 && c.year >= -9999) {
        out.append(u'-');
        appendPadded(out, -c.year, 4);
    } else {
        out.append(c.year < 0 ? u'-' : u'+');
        appendPadded(out, c.year < 0 ? -c.year : c.year, 6);
    }
    const qint64 us = m_microsecondOfDay;
    out.append(u'-');
    appendPadded(out, c.month, 2);
    out.append(u'-');
    appendPadded(out, c.day, 2);
    out.append(u'T');
    appendPadded(out, us / 3600000000LL, 2);
    out.append(u':');
    appendPadded(out, us / 60000000LL % 60, 2);
    out.append(u':');
    appendPadded(out, us / 1000000 % 60, 2);
    out.append(u'.');
    appendPadded(out, us / 1000 % 1000, 3);
    if (us % 1000 != 0)
        appendPadded(out, us % 1000, 3);
    if (m_utc)
        out.append(u'Z');
    return out;
}

QString DateTime::toDateOnlyString() const
{
    const Civil c = civilFromDays(m_days);
    QString out = QString::number(c.year);
    out.append(u'-');
    appendPadded(out, c.month, 2);
    out.append(u'-');
    appendPadded(out, c.day, 2);
    return out;
}

size_t qHash(const DateTime &value, size_t seed) noexcept
{
    return qHashMulti(seed, value.m_days, value.m_microsecondOfDay, value.m_utc);
}

} // namespace wire
