/*
 * Builds the wire exceptions and grows their key path from the inside out: each withinKey or
 * withinIndex returns a new exception with the outer step put in front and the reason kept, and
 * the constructor makes the message anew from both.
 */
#include "wire/core/errors.h"

namespace wire {

namespace detail {

namespace {
QString joined(QString head, const QString &path)
{
    if (path.isEmpty())
        return head;
    // An index follows its key without a dot: "items" and "[3].name" give "items[3].name",
    // "address" and "city" give "address.city".
    if (!path.startsWith(u'['))
        head.append(u'.');
    head.append(path);
    return head;
}
} // namespace

QString pathWithinKey(QStringView key, const QString &path)
{
    return joined(key.toString(), path);
}

QString pathWithinIndex(qsizetype index, const QString &path)
{
    return joined(u'[' + QString::number(index) + u']', path);
}

} // namespace detail

namespace {
QString messageOf(const QString &path, const QString &reason)
{
    return path.isEmpty() ? reason : path + QStringLiteral(": ") + reason;
}
} // namespace

// The base is initialized before the members, so messageOf reads both strings before they are
// moved from.
DecodeError::DecodeError(Kind kind, QString path, QString reason)
    : AppException(messageOf(path, reason))
    , m_kind(kind)
    , m_path(std::move(path))
    , m_reason(std::move(reason))
{
}

DecodeError DecodeError::withinKey(QStringView key) const
{
    return DecodeError(m_kind, detail::pathWithinKey(key, m_path), m_reason);
}

DecodeError DecodeError::withinIndex(qsizetype index) const
{
    return DecodeError(m_kind, detail::pathWithinIndex(index, m_path), m_reason);
}

EncodeError::EncodeError(QString path, QString reason)
    : AppException(messageOf(path, reason))
    , m_path(std::move(path))
    , m_reason(std::move(reason))
{
}

EncodeError EncodeError::withinKey(QStringView key) const
{
    return EncodeError(detail::pathWithinKey(key, m_path), m_reason);
}

EncodeError EncodeError::withinIndex(qsizetype index) const
{
    return EncodeError(detail::pathWithinIndex(index, m_path), m_reason);
}

} // namespace wire
