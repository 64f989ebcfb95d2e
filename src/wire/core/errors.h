#pragma once
// Failures of the wire records. A decode failure rejects the whole answer;
// its message starts with the key path of the value that broke the rules,
// such as "items[3].orderItems[0].quantityOrdered: missing required value".

#include "foundation/exceptions.h"

#include <QString>

namespace wire {

class DecodeError : public AppException {
public:
    // A type error is a value missing or of the wrong JSON type; a format
    // error a date-time text that does not parse.
    enum class Kind { Type, Format };

    DecodeError(Kind kind, QString path, QString reason);

    bool isUnreadableAnswer() const override { return true; }
    Kind kind() const { return m_kind; }
    const QString &path() const { return m_path; }
    const QString &reason() const { return m_reason; }

    // The same failure one level further out.
    DecodeError withinKey(QStringView key) const;
    DecodeError withinIndex(qsizetype index) const;

private:
    Kind m_kind;
    QString m_path;
    QString m_reason;
};

// Raised only for a list of enum members that holds the fallback member,
// which has no wire string, when a request body is encoded.
class EncodeError : public AppException {
public:
    EncodeError(QString path, QString reason);

    const QString &path() const { return m_path; }
    const QString &reason() const { return m_reason; }

    EncodeError withinKey(QStringView key) const;
    EncodeError withinIndex(qsizetype index) const;

private:
    QString m_path;
    QString m_reason;
};

namespace detail {
QString pathWithinKey(QStringView key, const QString &path);
QString pathWithinIndex(qsizetype index, const QString &path);
} // namespace detail

} // namespace wire
