#pragma once
// The text form of records. Every record prints its JSON with its secrets
// masked, in its toString and in debug output, so that a log line or a test
// failure never shows one; the body that is sent still holds the real
// values. What is secret is the one rule of foundation/secret_masking.h,
// shared with the request log and error reports, plus two rules of shape:
// - a setting or parameter ({"key": ..., "value": ...}) masks its value when
//   its key is secret (a secret name, or a key such as a gift card's
//   "REFERENCE" whose meaning makes it one), when its "type" is "PASSWORD", when its key is not a
//   text (a key the client does not know decodes to the fallback and is
//   written back as null), and, for typed parameters, when the client does
//   not read that key;
// - a card-terminal message (an object with "message_type", and the records
//   of the card-terminal callback) shows only its message type, its version
//   and its amounts.

#include "foundation/secret_masking.h"
#include "wire/core/json.h"

#include <QDebug>
#include <QString>

namespace wire {

// A copy of an encoded value with every secret masked, at any depth: the
// values of secret names, and the secrets inside every text by the
// free-text rule (a JSON document held in a string, "Bearer ..."). Null
// values stay null, so an absent secret still reads as absent.
Json maskSecrets(const Json &value);
// The same, setting *changed when anything was masked (a card-terminal
// message always counts as masked); left as it was otherwise.
Json maskSecrets(const Json &value, bool *changed);

// A card-terminal record or message: every value masked but the message type,
// the version and the amounts.
Json maskCardTerminalValues(const Json &value);

// maskSecrets, then the compact JSON text.
QString maskedText(const Json &value);

// The text form of the record named recordName (the card-terminal callback
// records by the card-terminal rule, every other by maskSecrets).
QString recordText(const char *recordName, const Json &value);

} // namespace wire

// Debug output of a record: its masked text form. Put after the record's
// struct, inside namespace wire.
#define WIRE_MASKED_DEBUG(Name)                                                                    \
    inline QDebug operator<<(QDebug debug, const Name &record)                                     \
    {                                                                                              \
        QDebugStateSaver saver(debug);                                                             \
        debug.noquote().nospace() << #Name << record.toString();                                   \
        return debug;                                                                              \
    }
