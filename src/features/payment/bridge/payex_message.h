#pragma once
// One message between the backend, the bridge and the card terminal, and
// the terminal's frame format. Its JSON form has exactly the five keys
// "message_type", "version", "data", "receipt", "receipt_strings" in this
// order, absent objects written as null. A frame is the decimal count of
// characters of the compact JSON text, a line feed, then the text, all in
// Latin-1 (one byte per character, so the count is also the byte count).
//
// Card data (card number, track data, tokens, cryptograms) travels inside
// the three objects; maskedText() is the only form of a message that may
// reach a log or an error report.

#include "wire/core/json.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include <optional>
#include <stdexcept>

class PayexMessageException final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct PayexMessage {
    QString messageType;
    qint64 version = 0;
    std::optional<wire::JsonObject> data;
    std::optional<wire::JsonObject> receipt;
    std::optional<wire::JsonObject> receiptStrings;

    wire::Json toJson() const;
    // "message_type" must be text and "version" a whole number; the three
    // objects an object or null. Unknown keys are ignored. Throws
    // PayexMessageException.
    static PayexMessage fromJson(const QJsonObject &json);
    // Decodes a whole JSON text (UTF-8 from the queue, Latin-1 from the
    // terminal: pass it as text). Throws PayexMessageException.
    static PayexMessage fromJsonText(const QString &text);

    // The frame written to the terminal. Throws PayexMessageException for a
    // character above U+00FF.
    QByteArray toTerminalPayload() const;

    // Type, version and amounts; every other value masked.
    QString maskedText() const;

    static PayexMessage pong();
};

// A text that may hold card data (a terminal's unreadable frame, an error
// text) masked by the one secret rule of foundation/secret_masking.h: named
// values, card numbers written bare, track data.
QString maskCardData(const QString &text);
