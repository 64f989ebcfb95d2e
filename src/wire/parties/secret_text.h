#pragma once
// The text form of records that carry credentials (device and refresh
// tokens, access tokens, passwords, payment service keys). Such a record
// prints its JSON with every secret replaced by the mask, in its toString
// and in debug output, so that a log line or a test failure never shows
// one. The request body that is sent still holds the real values.

#include "wire/core/json.h"

#include <QDebug>
#include <QString>

namespace wire {

// What a secret is printed as.
inline constexpr QStringView secretMask = u"******";

// A copy of an encoded record with every secret masked:
// - a member whose key, in lower case, is one of the credential names
//   ("password", "token", "refreshtoken", "accesstoken", ...), at any depth;
// - the "value" of a key-value setting whose "key" names a credential (for
//   instance "ADYEN_API_KEY") or whose "type" is "PASSWORD".
// Null values stay null, so an absent secret still reads as absent.
Json maskSecrets(const Json &value);

// maskSecrets, then the compact JSON text.
QString maskedText(const Json &value);

} // namespace wire

// Debug output of a record with secrets: its masked text form. Put after the
// record's struct, inside namespace wire.
#define WIRE_MASKED_DEBUG(Name)                                                                    \
    inline QDebug operator<<(QDebug debug, const Name &record)                                     \
    {                                                                                              \
        QDebugStateSaver saver(debug);                                                             \
        debug.noquote().nospace() << #Name << record.toString();                                   \
        return debug;                                                                              \
    }
