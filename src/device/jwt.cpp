/*
 * Reads the expiry out of a token's payload and compares it with a given time. A token whose
 * expiry can't be read yields no value, which the comparison then treats as expired.
 */
#include "device/jwt.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <limits>

std::optional<QDateTime> jwtExpiry(const QString &token)
{
    const QStringList parts = token.split(u'.');
    if (parts.size() != 3 || parts[1].isEmpty())
        return std::nullopt;
    // Without the abort flag, Qt skips invalid characters and would decode a damaged payload to
    // something else.
    const auto decoded = QByteArray::fromBase64Encoding(parts[1].toLatin1(),
        QByteArray::Base64UrlEncoding | QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return std::nullopt;
    QJsonParseError error;
    const auto doc = QJsonDocument::fromJson(*decoded, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    const QJsonValue exp = doc.object().value(QStringLiteral("exp"));
    if (!exp.isDouble())
        return std::nullopt;
    // Converting a double beyond qint64 is undefined, and a QDateTime holds
    // milliseconds in a qint64: an expiry outside that range is unreadable.
    constexpr double kMaxSeconds = double(std::numeric_limits<qint64>::max() / 1000);
    const double seconds = exp.toDouble();
    if (!std::isfinite(seconds) || seconds < -kMaxSeconds || seconds > kMaxSeconds)
        return std::nullopt;
    // The cast drops fractions: an exp of 1000.9 expires at second 1000.
    const QDateTime expiry = QDateTime::fromSecsSinceEpoch(qint64(seconds), Qt::UTC);
    if (!expiry.isValid())
        return std::nullopt;
    return expiry;
}

bool isJwtExpired(const QString &token, const QDateTime &now)
{
    const auto expiry = jwtExpiry(token);
    // The expiry instant itself counts as expired: with exp 1000, second 999 still passes and 1000
    // does not.
    return !expiry || now >= *expiry;
}
