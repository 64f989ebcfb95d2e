#pragma once
// The URL forms of the secret rule of secret_masking.h (kept apart so that
// the many record headers that include the rule do not see QUrl).

#include <QString>

class QUrl;

// The password of every URL with user information in a text masked
// ("amqp://pos:pw@broker:5672/till" gives "amqp://pos:******@broker:5672/till"):
// a till's queue address carries the broker's password that way.
// maskSecretsInText applies it as well.
QString maskUrlCredentials(const QString &text);

// A URL with its secrets masked: the password of its user information; the
// value of every query or fragment parameter with a secret name (pairs split
// at "&" and ";"), and the secrets inside other values by the free-text
// rule; the path segments that are card or device codes (the segment after
// "giftcards", and the device code of "/device/<code>/link"), in any letter
// case, with matrix parameters (";v=1") and doubled slashes seen through.
QUrl maskSecretsInUrl(const QUrl &url);
