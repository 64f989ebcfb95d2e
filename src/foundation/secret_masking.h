#pragma once
// One rule for what is secret, shared by every place that prints data: the
// text and debug forms of records, the request log and error reports. A name
// is secret when it holds, in any case and with any separator ("cardNumber",
// "card_number", "CARD-NUMBER"), one of: password, secret, token, cryptogram,
// card number, device identifier (the device's refresh credential), api key,
// authorization, cookie; or when one of its words is pin, pan, cvc, cvv or
// track ("track_2", "pinCode", but not "shipping" or "company").

#include <QString>
#include <QStringView>

// What a secret is printed as.
inline constexpr QStringView secretMask = u"******";

bool isSecretName(QStringView name);

// A free text (a log line, an error report) with the value of every secret
// name in it masked: `name: value`, `name=value` and `"name": "value"`
// pairs, and the credential after "Bearer " or "Basic ".
QString maskSecretsInText(const QString &text);
