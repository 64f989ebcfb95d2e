#pragma once
// One rule for what is secret, shared by every place that prints data: the
// text and debug forms of records, the request log, error reports, feedback
// and the card-terminal texts. A name is secret when it holds, in any case
// and with any separator ("cardNumber", "card_number", "CARD-NUMBER",
// "Card Number"), one of: password, passphrase, passcode, secret, token,
// cryptogram, credential, card number, card expiry (card exp, exp date,
// expiration), cardholder name (or "cardholder" alone, or the word holder),
// security code, device code, link code, private key, device identifier
// (the device's refresh credential), api key, authorization, cookie; or when
// one of its words is pin, pan, cvc, cvv, track, pwd, pass, auth, jwt,
// bearer, otp or expiry ("track_2", "pinConfirmation", "brokerPwd", but not
// "shipping", "company" or "passport").
//
// A value is secret when its name is; in free text the rule also masks the
// credential after "Bearer " or "Basic ", the password of a URL's user
// information, card numbers (runs of 14 to 19 digits, of 13 but a product
// code's (EAN-13), and of 12 that pass the card check digit; blanks or
// dashes between the digits allowed)
// and the card data of magnetic-track text (number, expiry and the rest).

#include <QString>
#include <QStringView>

// What a secret is printed as.
inline constexpr QStringView secretMask = u"******";

bool isSecretName(QStringView name);
// A parameter's key ({"key": ..., "value": ...}) whose value is secret: a
// secret name, or a key whose meaning makes it one (a gift card's number).
bool isSecretParameterKey(QStringView key);

// A secret's place in a log line that names it: the mask when there is a
// value, "none" when it is empty.
QString secretPresence(QStringView value);

// A free text (a log line, an error report, a JSON text the parser refused,
// a string value that holds JSON) with every secret in it masked:
// `name: value`, `name=value` and `"name": value` pairs at any level of
// JSON-in-a-string escaping (the name compared after unescaping, a nested
// object or list masked whole), the credential of an authorization scheme,
// the value of a parameter pair whose key is secret
// ({"key": "CVC", "value": ...}, in either order), URL passwords, card
// numbers and track data.
QString maskSecretsInText(const QString &text);

// Only the values of the `name: value` pairs whose name is secret, as
// maskSecretsInText masks them: for a text that must stay as it is
// otherwise (a damaged record kept for its recovery, whose ids the
// card-number rule would take).
QString maskSecretPairsInText(const QString &text);

// A header value as the request log keeps it: the whole value for a secret
// header name, a URL value (Location and the like) by the URL rule, any
// other by the free-text rule.
QString maskHeaderValue(QStringView name, const QString &value);
