#pragma once
// A date-time as the backend's messages carry it: to the microsecond, and
// either a UTC instant or a wall-clock time of the device's own zone.
// QDateTime keeps only milliseconds and would turn a local value into an
// instant, so the wire records hold this instead.

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

#include <optional>

namespace wire {

class DateTime {
public:
    // 1970-01-01T00:00:00.000Z.
    DateTime() = default;

    static DateTime utc(QDate date, QTime time = QTime(0, 0));
    static DateTime local(QDate date, QTime time = QTime(0, 0));
    // UTC for a UTC value, local for a local one; an offset or a named zone
    // is turned into UTC.
    static DateTime fromQDateTime(const QDateTime &value);

    // The ISO-8601 forms the backend writes: a date (year of four to six
    // digits with an optional sign, dashes optional), optionally "T" or a
    // blank and a time (hours, minutes, seconds, a fraction after "." or
    // ","), optionally a zone ("Z" or an offset). With a zone the value is
    // UTC, without one local; a date alone is local midnight. Fraction digits
    // past the sixth are dropped.
    static std::optional<DateTime> parse(QStringView text);

    bool isUtc() const { return m_utc; }
    QDate date() const;
    // Millisecond precision; microsecond() has the rest.
    QTime time() const;
    // Microseconds within the second, 0 to 999999.
    int microsecond() const;
    // Milliseconds lost: the QDateTime of the same instant (UTC or local).
    QDateTime toQDateTime() const;

    DateTime toUtc() const;
    DateTime toLocal() const;
    DateTime addMicroseconds(qint64 microseconds) const;

    // YYYY-MM-DDTHH:MM:SS.mmm, three more fraction digits when the
    // microseconds within the millisecond are not zero, "Z" when UTC.
    QString toIsoString() const;
    // The value's own calendar day: year (unpadded), two-digit month and day.
    QString toDateOnlyString() const;

    // The same instant, and both UTC or both local.
    bool operator==(const DateTime &other) const = default;

private:
    DateTime(qint64 days, qint64 microsecondOfDay, bool utc);
    static DateTime normalized(qint64 days, qint64 microsecondOfDay, bool utc);

    qint64 m_days = 0; // since 1970-01-01
    qint64 m_microsecondOfDay = 0;
    bool m_utc = true;

    friend size_t qHash(const DateTime &value, size_t seed) noexcept;
};

size_t qHash(const DateTime &value, size_t seed = 0) noexcept;

} // namespace wire
