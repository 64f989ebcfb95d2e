// What the text forms of records, the request log and error reports never
// show: one rule of secret names, the card-terminal records, settings whose
// value is a secret or whose key the client does not know, and the device
// identifier. The bodies that are sent keep every value.

#include "foundation/secret_masking.h"
#include "foundation/secret_masking_url.h"
#include "test_registry.h"
#include "wire/core/secret_text.h"
#include "wire/parties/device_info_schemas.h"
#include "wire/parties/extension_schemas.h"
#include "wire/parties/store_schemas.h"
#include "wire/sales/payex_callback_schemas.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

using namespace wire;

namespace {

QJsonObject object(const QByteArray &text)
{
    return QJsonDocument::fromJson(text).object();
}

Json json(const QByteArray &text)
{
    return Json::fromQJsonValue(object(text));
}

// A terminal message with card data in every nested record.
const QByteArray kTerminalMessage = R"({"message_type": "transaction", "version": 3,
    "data": {"amount_authorized": 12900, "tip_amount": 500, "pan": "4111111111111111",
             "pan_sequence_number": "01", "track_2": "4111111111111111=2512", "card_token": "ctok-1",
             "primary_card_token": "ptok-1", "app_cryptogram": "CRYPTO-AC", "aid": "A0000000031010",
             "card_expiry_date": "2512", "terminal_id": "TERM-77", "online": true,
             "cashier_id": 4242, "card_tokens_request": true},
    "receipt": {"total_amount_receipt": "129,00", "pan_customer": "************1111",
                "merchant_id": "MERCH-55", "tvr": "TVR-0000"},
    "receipt_strings": {"receipt_string_customer": "CUSTOMER COPY 4111"}})";

const QStringList kTerminalSecrets = { u"4111"_qs, u"ctok-1"_qs, u"ptok-1"_qs, u"CRYPTO-AC"_qs,
    u"A0000000031010"_qs, u"TERM-77"_qs, u"4242"_qs, u"MERCH-55"_qs, u"TVR-0000"_qs, u"2512"_qs,
    u"CUSTOMER COPY"_qs };

void verifyTerminalText(const QString &text)
{
    for (const QString &secret : kTerminalSecrets)
        QVERIFY2(!text.contains(secret), qPrintable(secret + u" in "_qs + text));
    QVERIFY2(!text.contains(u"true"), qPrintable(text));
}

} // namespace

class TestSecretMasking : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void secretNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("secret");
        const char *secrets[] = { "password", "Password", "SMS_API_PASSWORD", "userPassword",
            "secret", "clientSecret", "CLIENT-SECRET", "token", "accessToken", "refresh_token",
            "deviceRefreshToken", "card_token", "TOKEN_TYPE", "pin", "PIN", "userPin", "pin_code",
            "pinCode", "pan", "PAN", "pan_sequence_number", "pan_customer", "cvc", "CVC", "cvc2",
            "cardCvc", "track_1", "track2", "TRACK_2_EQUIVALENT", "app_cryptogram", "cryptogram",
            "cardNumber", "card_number", "Card Number", "CARDNUMBER", "card-number",
            "deviceIdentifier", "device_identifier", "ADYEN_API_KEY", "apiKey", "Authorization",
            "Set-Cookie", "cardHolder", "holder", "card_holder", "CARDHOLDER", "exp_date",
            "expiration", "card_exp", "cardExpiration" };
        for (const char *name : secrets)
            QTest::newRow(name) << QString::fromLatin1(name) << true;
        const char *plain[] = { "companyName", "shippingAddress", "mapping", "spin", "opinion",
            "panel", "expand", "span", "trackingNumber", "pinned", "name", "value", "key",
            "message_type", "amount_authorized", "deviceUid", "cardholder_id_text", "number" };
        for (const char *name : plain)
            QTest::newRow(name) << QString::fromLatin1(name) << false;
    }
    void secretNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, secret);
        QCOMPARE(isSecretName(name), secret);
    }

    // The callback records print their message type, version and amounts
    // only; the callback body keeps every value the terminal sent.
    void cardTerminalRecordsShowOnlyTypeVersionAndAmounts()
    {
        const auto message = PayexCallbackSchema::fromJson(object(kTerminalMessage));
        const QString text = message.toString();
        verifyTerminalText(text);
        QVERIFY(text.contains(uR"("message_type":"transaction")"_qs));
        QVERIFY(text.contains(uR"("version":3)"_qs));
        QVERIFY(text.contains(uR"("amount_authorized":12900)"_qs));
        QVERIFY(text.contains(uR"("tip_amount":500)"_qs));
        QVERIFY(text.contains(uR"("total_amount_receipt":"129,00")"_qs));
        QVERIFY(text.contains(uR"("pan":"******")"_qs));
        QVERIFY(text.contains(uR"("track_1":null)"_qs));

        verifyTerminalText(message.data->toString());
        verifyTerminalText(message.receipt->toString());
        verifyTerminalText(message.receipt_strings->toString());
        QVERIFY(message.data->toString().contains(uR"("amount_authorized":12900)"_qs));

        const auto answer = PayexCallbackResponse::fromJson(object(kTerminalMessage));
        verifyTerminalText(answer.toString());
        QVERIFY(answer.toString().contains(uR"("message_type":"transaction")"_qs));

        const Json body = requestBody(message);
        QCOMPARE(body[u"data"][u"pan"].toString(), u"4111111111111111"_qs);
        QCOMPARE(body[u"receipt_strings"][u"receipt_string_customer"].toString(),
            u"CUSTOMER COPY 4111"_qs);
    }

    // The request log and error reports see only JSON: a terminal message is
    // known by its "message_type", at any depth.
    void cardTerminalShapedJsonThroughTheSharedRule()
    {
        const QString top = QString::fromUtf8(maskSecrets(json(kTerminalMessage)).toText());
        verifyTerminalText(top);
        QVERIFY(top.contains(uR"("amount_authorized":12900)"_qs));
        QVERIFY(top.contains(uR"("version":3)"_qs));

        JsonObject wrapper;
        wrapper.insert(u"request"_qs, json(kTerminalMessage));
        const QString nested = maskedText(Json(std::move(wrapper)));
        verifyTerminalText(nested);
        QVERIFY(nested.contains(uR"("message_type":"transaction")"_qs));
    }

    // The log keeps an answer's own text when nothing was masked, so the
    // flag must be set for every kind of mask, at any depth.
    void theChangedFlagFollowsTheMask_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("changed");
        QTest::newRow("nothing secret") << QByteArray(R"({"a": [1, "x", {"b": null}]})") << false;
        QTest::newRow("an absent secret") << QByteArray(R"({"password": null})") << false;
        QTest::newRow("a secret name deep down")
            << QByteArray(R"({"items": [{"x": {"password": "pw"}}]})") << true;
        QTest::newRow("a secret inside a text")
            << QByteArray(R"({"note": "Authorization: Bearer abc.def.ghi"})") << true;
        QTest::newRow("a setting's value") << QByteArray(
            R"({"settings": [{"key": "SMS_API_PASSWORD", "value": "pw", "type": "STRING"}]})")
                                           << true;
        QTest::newRow("a card-terminal message") << kTerminalMessage << true;
    }
    void theChangedFlagFollowsTheMask()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, changed);
        const Json value = json(body);
        bool told = false;
        const Json masked = maskSecrets(value, &told);
        QCOMPARE(told, changed);
        QCOMPARE(masked == value, !changed);
        QCOMPARE(masked, maskSecrets(value));
    }

    void settingValues_data()
    {
        QTest::addColumn<QByteArray>("parameter");
        QTest::addColumn<bool>("shown");
        QTest::newRow("password by name, typed as text")
            << QByteArray(R"({"key": "SMS_API_PASSWORD", "value": "pw-123", "type": "STRING"})")
            << false;
        QTest::newRow("password by type")
            << QByteArray(R"({"key": "KIOSK", "value": "pw-123", "type": "PASSWORD"})") << false;
        QTest::newRow("a key the client does not read")
            << QByteArray(R"({"key": "PROVIDER_LOGIN", "value": "pw-123", "type": "STRING"})")
            << false;
        QTest::newRow("a key the client reads")
            << QByteArray(R"({"key": "AUTO_LOGOUT", "value": "pw-123", "type": "INTEGER"})")
            << true;
    }
    void settingValues()
    {
        QFETCH(QByteArray, parameter);
        QFETCH(bool, shown);
        QJsonObject full = object(parameter);
        full.insert(u"validationRegex", u""_qs);
        full.insert(u"name", u"Setting"_qs);
        full.insert(u"required", false);
        const auto record = GeneralParameterResponseSchema::fromJson(full);
        QCOMPARE(record.toString().contains(u"pw-123"), shown);
        QString debug;
        QDebug(&debug) << record;
        QCOMPARE(debug.contains(u"pw-123"), shown);
        QCOMPARE(record.toJson()[u"value"].toString(), u"pw-123"_qs);
    }

    // A store setting whose key is outside the client's enum is written back
    // with a null key: its value is masked, the known ones stay readable.
    void storeSettingWithAnUnknownKey()
    {
        const auto unknown = StoreSettingSchema::fromJson(
            object(R"({"key": "NEW_PROVIDER_SECRET_ID", "value": "s3cr3t-value"})"));
        QVERIFY(unknown.toJson()[u"key"].isNull());
        QVERIFY2(!unknown.toString().contains(u"s3cr3t-value"), qPrintable(unknown.toString()));
        const auto known
            = StoreSettingSchema::fromJson(object(R"({"key": "VIPPS_MSN", "value": "123456"})"));
        QVERIFY(known.toString().contains(u"123456"));
    }

    void deviceIdentifierIsMasked()
    {
        QCOMPARE(secretPresence(u"MAC-AB-CD"), secretMask.toString());
        QCOMPARE(secretPresence(u""), u"none"_qs);
        JsonObject info;
        info.insert(u"deviceIdentifier"_qs, Json(u"MAC-AB-CD"_qs));
        info.insert(u"deviceUid"_qs, Json(u"dev-1"_qs));
        const QString text = maskedText(Json(std::move(info)));
        QVERIFY(!text.contains(u"MAC-AB-CD"));
        QVERIFY(text.contains(u"dev-1"));
    }

    void freeText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("masked");
        QTest::newRow("json pair") << uR"(body {"userCode":"1001","password":"pa55"})"_qs
                                   << uR"(body {"userCode":"1001","password":"******"})"_qs;
        QTest::newRow("colon pair")
            << u"refreshToken: abc.def, user: 1001"_qs << u"refreshToken: ******, user: 1001"_qs;
        QTest::newRow("query pair") << u"GET https://h/v2/x?cvc=123&extensionCode=SMS"_qs
                                    << u"GET https://h/v2/x?cvc=******&extensionCode=SMS"_qs;
        QTest::newRow("bearer") << u"Authorization header Bearer eyJ.abc.def sent"_qs
                                << u"Authorization header Bearer ****** sent"_qs;
        QTest::newRow("null stays") << uR"({"token":null})"_qs << uR"({"token":null})"_qs;
        QTest::newRow("nothing secret") << u"errorCode: E1, errorMessage: Not found"_qs
                                        << u"errorCode: E1, errorMessage: Not found"_qs;
        QTest::newRow("queue address")
            << u"queue amqps://till-7:br0ker:pw@mq.example.net:5671/pos failed"_qs
            << u"queue amqps://till-7:******@mq.example.net:5671/pos failed"_qs;
        QTest::newRow("the till's device identifier line")
            << u"TillCubit: onFetchTill complete\n\nDevice Identifier: MAC-AB-CD\n\n"_qs
            << u"TillCubit: onFetchTill complete\n\nDevice Identifier: ******\n\n"_qs;
        QTest::newRow("the device identifier in an error report")
            << u"where: TillCubit | deviceIdentifier: MAC-AB-CD | status 500"_qs
            << u"where: TillCubit | deviceIdentifier: ****** | status 500"_qs;
        // Card data a terminal or a receipt writes in words: the value after
        // the word, with or without ":" or "=", and card numbers written
        // with any separator.
        QTest::newRow("a card number and its expiry")
            << u"4111111111111111 exp 12/29"_qs << u"****** exp ******"_qs;
        QTest::newRow("a card number and its security code")
            << u"card 5500005555555559 cvc 123"_qs << u"card ****** cvc ******"_qs;
        QTest::newRow("a security code and a PIN")
            << u"cvc 987 pin 4321"_qs << u"cvc ****** pin ******"_qs;
        QTest::newRow("words in capitals, with signs and points")
            << u"CVV2 321, PIN=0000, Exp. 2029-12, expiry:1229, CVC#55"_qs
            << u"CVV2 ******, PIN=******, Exp. ******, expiry:******, CVC#******"_qs;
        QTest::newRow("the words inside others stay")
            << u"spin 3 times, express 12/29, pinned 4"_qs
            << u"spin 3 times, express 12/29, pinned 4"_qs;
        for (const char *number :
            { "4111.1111.1111.1111", "4111/1111/1111/1111", "4111_1111_1111_1111",
                "4111 1111 1111 1111", "4111-1111-1111-1111", "4111 1111-1111 1111" }) {
            QTest::newRow((QByteArray("a card number written ") + number).constData())
                << u"paid with %1 today"_qs.arg(QLatin1StringView(number))
                << u"paid with ****** today"_qs;
        }
        QTest::newRow("decimals in a list stay") << u"lines 1.00 2.00 3.00 4.00 5.00 6.00 7.00"_qs
                                                 << u"lines 1.00 2.00 3.00 4.00 5.00 6.00 7.00"_qs;
        QTest::newRow("a dated key stays") << u"kept under data_unreadable_20261231T000813.123"_qs
                                           << u"kept under data_unreadable_20261231T000813.123"_qs;
        QTest::newRow("a run too long for a card number stays")
            << u"order 41111111111111111111111"_qs << u"order 41111111111111111111111"_qs;
        QTest::newRow("address without password")
            << u"amqp://mq.example.net:5672/pos and http://u@h/x"_qs
            << u"amqp://mq.example.net:5672/pos and http://u@h/x"_qs;
        // A long value before the secret, plain or full of escapes (JSON
        // held in a string), and a secret between two such values.
        for (const auto &[name, run] : { std::pair { "plain", u"lorem ipsum "_qs.repeated(4000) },
                 std::pair { "escaped", u"a\\nb\\\"c"_qs.repeated(6000) } }) {
            QTest::newRow((QByteArray("a long ") + name + " value first").constData())
                << u"{\"note\":\""_qs + run + u"\",\"password\":\"pa55\",\"n\":1}"_qs
                << u"{\"note\":\""_qs + run + u"\",\"password\":\"******\",\"n\":1}"_qs;
            QTest::newRow(
                (QByteArray("a parameter after one with a long ") + name + " value").constData())
                << u"[{\"value\":\""_qs + run
                    + u"\",\"key\":\"NOTE\"},{\"value\":\"6036123456\",\"key\":\"REFERENCE\"}]"_qs
                << u"[{\"value\":\""_qs + run
                    + u"\",\"key\":\"NOTE\"},{\"value\":\"******\",\"key\":\"REFERENCE\"}]"_qs;
            QTest::newRow((QByteArray("a secret between long ") + name + " values").constData())
                << u"{\"a\":\""_qs + run + u"\",\"pin\":\"4321\",\"b\":\""_qs + run + u"\"}"_qs
                << u"{\"a\":\""_qs + run + u"\",\"pin\":\"******\",\"b\":\""_qs + run + u"\"}"_qs;
        }
    }
    void freeText()
    {
        QFETCH(QString, text);
        QFETCH(QString, masked);
        QCOMPARE(maskSecretsInText(text), masked);
    }

    // Query values by the name rule, the path segments that are card or
    // device codes, and the password of the user information; the rest of
    // the URL as it was.
    void urls_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("masked");
        QTest::newRow("cvc only") << u"https://h/v2/t/giftcards?cvc=123&extensionCode=E"_qs
                                  << u"https://h/v2/t/giftcards?cvc=******&extensionCode=E"_qs;
        QTest::newRow("gift card number in the path")
            << u"https://h/v2/tenants/t1/stores/s1/giftcards/6007123412341234?cvc=9"_qs
            << u"https://h/v2/tenants/t1/stores/s1/giftcards/******?cvc=******"_qs;
        QTest::newRow("device code of the link")
            << u"https://h/v2/device/ABCD-1234/link"_qs << u"https://h/v2/device/******/link"_qs;
        QTest::newRow("device path without link")
            << u"https://h/v2/device/users"_qs << u"https://h/v2/device/users"_qs;
        QTest::newRow("broker password")
            << u"amqp://till:pw@mq:5672/pos"_qs << u"amqp://till:******@mq:5672/pos"_qs;
        QTest::newRow("longer names are plain")
            << u"https://h/v2/x?pinned=1&tokenized=2&q=a%20b"_qs
            << u"https://h/v2/x?pinned=1&tokenized=******&q=a%20b"_qs;
    }
    void urls()
    {
        QFETCH(QString, url);
        QFETCH(QString, masked);
        QCOMPARE(maskSecretsInUrl(QUrl(url)).toString(QUrl::FullyEncoded), masked);
    }
};

ZADU_TEST(TestSecretMasking)
#include "test_secret_masking.moc"
