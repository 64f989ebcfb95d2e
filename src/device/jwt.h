#pragma once
// Reading the expiry of a JSON web token (the "exp" claim of its payload).
// The signature is the backend's business; the client only needs to know
// whether to renew before sending.

#include <QDateTime>
#include <QString>

#include <optional>

// None when the token is not three dot-separated parts, its payload is not
// Base64URL-encoded JSON, or it has no numeric "exp" within the range a
// QDateTime can hold.
std::optional<QDateTime> jwtExpiry(const QString &token);

// True once the expiry has been reached. A token whose expiry cannot be read
// counts as expired, so that it is renewed rather than sent.
bool isJwtExpired(const QString &token, const QDateTime &now);
