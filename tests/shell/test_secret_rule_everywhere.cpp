// One secret rule, whoever prints: each row is a form in which a secret
// reaches text (a header line, JSON held in a string, a name spelt another
// way, a card number with blanks, track data, JSON the parser refuses, a
// URL), and it goes through every consumer (the text form of a record, the
// request log's request and answer entries, the body of an error report,
// the card-terminal texts), none of which may show the secret.

#include "api/devtools/http_log_repository.h"
#include "api/http/request_data.h"
#include "features/payment/bridge/payex_message.h"
#include "foundation/secret_masking.h"
#include "shell/error_reporting/http_error_reporter.h"
#include "test_registry.h"
#include "wire/core/secret_text.h"

#include <QJsonDocument>
#include <QTest>

namespace {

// How a row's text enters the consumers that take structure.
enum class Form {
    text, // a free text (a log line, a message)
    json, // a body text, JSON or what the parser refuses
    url, // an address
    header, // "Name: value"
};

QString withSecrets(const QStringList &secrets, const QString &text)
{
    for (const QString &secret : secrets) {
        if (text.contains(secret))
            return secret;
    }
    return {};
}

// The texts each consumer makes of the row.
QList<QPair<QString, QString>> consumerTexts(Form form, const QString &text)
{
    QList<QPair<QString, QString>> out;

    // The record text form: a JSON value as it is, anything else as a text
    // member of a record.
    wire::Json record;
    const auto document = QJsonDocument::fromJson(text.toUtf8());
    if (form == Form::json && document.isObject()) {
        record = wire::Json::fromQJsonValue(document.object());
    } else {
        wire::JsonObject object;
        object.insert(QStringLiteral("note"), wire::Json(text));
        record = wire::Json(std::move(object));
    }
    out.append({ QStringLiteral("record text form"), wire::recordText("Probe", record) });

    // The request log: the row as the body, the address or a header of a
    // request and of its answer.
    const QString url = form == Form::url ? text : QStringLiteral("https://api.example.com/v2/x");
    HttpHeaders headers { { QStringLiteral("Accept"), QStringLiteral("application/json") } };
    if (form == Form::header) {
        const qsizetype colon = text.indexOf(u':');
        headers.set(text.left(colon).trimmed(), text.mid(colon + 1).trimmed());
    }
    const QString body = form == Form::json || form == Form::text ? text : QString();
    RequestData request;
    request.method = Method::POST;
    request.uri = QUrl(url);
    request.headers = headers;
    request.body = body;
    const auto requestEntry
        = HTTPRequestLogEntry::fromRequestData(request, QDateTime::currentDateTime());
    QString requestHeaders;
    for (const auto &[name, value] : requestEntry.headers.entries())
        requestHeaders += name + QStringLiteral(": ") + value + u'\n';
    out.append({ QStringLiteral("request log request"),
        requestEntry.uri.toString(QUrl::FullyDecoded) + u'\n' + requestEntry.uri.toString() + u'\n'
            + requestHeaders + QString::fromUtf8(requestEntry.bodyText.text()) });
    ResponseData response;
    response.url = url;
    response.statusCode = 200;
    response.headers = headers;
    response.body = body;
    const auto responseEntry = HTTPResponseLogEntry::fromResponseData(
        response, std::nullopt, std::nullopt, QDateTime::currentDateTime());
    QString responseHeaders;
    for (const auto &[name, value] : responseEntry.headers.entries())
        responseHeaders += name + QStringLiteral(": ") + value + u'\n';
    out.append({ QStringLiteral("request log answer"),
        QUrl::fromPercentEncoding(responseEntry.url.toUtf8()) + u'\n' + responseHeaders
            + QString::fromUtf8(responseEntry.bodyText.text()) });

    // An error report's body, the row as its message and as a tag.
    const QJsonObject event = HttpErrorReporter::event(text, QStringLiteral("at frame ") + text,
        { { QStringLiteral("detail"), text } }, QStringLiteral("production"));
    out.append({ QStringLiteral("error report"),
        QString::fromUtf8(QJsonDocument(event).toJson(QJsonDocument::Compact)) });

    // The card-terminal texts.
    out.append({ QStringLiteral("card-terminal text"), maskCardData(text) });
    return out;
}

} // namespace

Q_DECLARE_METATYPE(Form)

class TestSecretRuleEverywhere : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void noConsumerShowsTheSecret_data()
    {
        QTest::addColumn<Form>("form");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("secrets");
        QTest::addColumn<QStringList>("kept");

        // Authorization schemes: the credential, not the word, is the secret.
        QTest::newRow("authorization header line")
            << Form::text << u"Authorization: Bearer eyJhbGci.eyJzdWIi.c2lnbmF0dXJl"_qs
            << QStringList { u"eyJhbGci"_qs, u"c2lnbmF0dXJl"_qs } << QStringList { u"Bearer"_qs };
        QTest::newRow("basic credential in prose")
            << Form::text << u"the proxy sent Basic dXNlcjpwYXNzd29yZA== and failed"_qs
            << QStringList { u"dXNlcjpwYXNzd29yZA"_qs } << QStringList { u"failed"_qs };
        QTest::newRow("authorization header")
            << Form::header << u"X-Forwarded-Authorization: Bearer tok.abc.def"_qs
            << QStringList { u"tok.abc.def"_qs } << QStringList {};

        // Secrets inside string values.
        QTest::newRow("JSON held in a string")
            << Form::json
            << u"{\"payload\":\"{\\\"password\\\":\\\"hunter2\\\",\\\"userCode\\\":\\\"1001\\\"}\"}"_qs
            << QStringList { u"hunter2"_qs } << QStringList { u"1001"_qs };
        QTest::newRow("JSON in a string in a string")
            << Form::json
            << u"{\"outer\":\"{\\\"inner\\\":\\\"{\\\\\\\"pin\\\\\\\":\\\\\\\"4321\\\\\\\",\\\\\\\"till\\\\\\\":\\\\\\\"Kasse 1\\\\\\\"}\\\"}\"}"_qs
            << QStringList { u"4321"_qs } << QStringList { u"Kasse 1"_qs };
        QTest::newRow("bearer inside a string value")
            << Form::json << u"{\"note\":\"retry with Bearer abc.def.ghi please\"}"_qs
            << QStringList { u"abc.def.ghi"_qs } << QStringList { u"please"_qs };
        QTest::newRow("nested object under a secret name in a string")
            << Form::json
            << u"{\"raw\":\"{\\\"credentials\\\":{\\\"user\\\":\\\"pos\\\",\\\"secret\\\":\\\"x-9\\\"}}\"}"_qs
            << QStringList { u"x-9"_qs, u"pos"_qs } << QStringList {};

        // Names that hold secrets, in any spelling.
        const char *names[] = { "securityCode", "security code", "SECURITY_CODE", "deviceCode",
            "device-code", "linkCode", "LINK CODE", "pwd", "PWD", "pass", "auth", "jwt", "JWT",
            "bearer", "credentials", "userCredential", "otp", "OTP_CODE", "privateKey",
            "private_key", "PRIVATE KEY", "pinConfirmation", "PIN_CONFIRMATION", "PINConfirmation",
            "confirmPin", "newPin", "brokerPassword", "broker_pwd", "BROKER_PASS", "amqp pass",
            "cardExpiry", "expiry_date", "card_expiry_date", "expiryMonth", "cardholderName",
            "card holder name", "CARDHOLDER_NAME", "cardHolder", "holder", "cardholder", "exp_date",
            "expiration", "card_exp" };
        for (const char *name : names) {
            const QString key = QString::fromLatin1(name);
            QTest::addRow("json name %s", name)
                << Form::json << u"{\"userCode\":\"1001\",\""_qs + key + u"\":\"s3cr3t-v4lue\"}"_qs
                << QStringList { u"s3cr3t-v4lue"_qs } << QStringList { u"1001"_qs };
            QTest::addRow("text name %s", name)
                << Form::text << u"userCode: 1001, "_qs + key + u": s3cr3t-v4lue"_qs
                << QStringList { u"s3cr3t-v4lue"_qs } << QStringList { u"1001"_qs };
        }

        // Card data written bare.
        QTest::newRow("card number with blanks")
            << Form::text << u"declined card 4111 1111 1111 1111 at till 7"_qs
            << QStringList { u"4111 1111 1111 1111"_qs, u"1111 1111"_qs }
            << QStringList { u"till 7"_qs };
        QTest::newRow("card number with dashes")
            << Form::text << u"declined card 5412-3456-7890-1234 at till 7"_qs
            << QStringList { u"5412-3456"_qs, u"7890-1234"_qs } << QStringList { u"till 7"_qs };
        QTest::newRow("card number in a string value")
            << Form::json << u"{\"message\":\"card 4000056655665556 refused\"}"_qs
            << QStringList { u"4000056655665556"_qs } << QStringList { u"refused"_qs };
        QTest::newRow("track 2 with its expiry")
            << Form::text << u"frame ;4761739001010010=25122011143804400000? unread"_qs
            << QStringList { u"4761739001010010"_qs, u"=2512"_qs, u"2011143804"_qs }
            << QStringList { u"unread"_qs };
        QTest::newRow("track 1 with name and expiry")
            << Form::text << u"frame %B4761739001010010^DOE/JANE^25122011000? unread"_qs
            << QStringList { u"4761739001010010"_qs, u"DOE/JANE"_qs, u"^2512"_qs }
            << QStringList { u"unread"_qs };
        QTest::newRow("an EAN stays") << Form::text << u"product 7038010055720 not found"_qs
                                      << QStringList {} << QStringList { u"7038010055720"_qs };

        // JSON the parser refuses: the text rule masks by the same names.
        QTest::newRow("refused JSON with an escaped key")
            << Form::json << u"{\"userCode\":\"1001\",\"pass\\u0077ord\":\"hunter2\",\"x\":"_qs
            << QStringList { u"hunter2"_qs } << QStringList { u"1001"_qs };
        QTest::newRow("refused JSON with a long key")
            << Form::json
            << u"{\"userCode\":\"1001\",\""_qs + QString(300, u'a')
                + u"Password\":\"hunter2\",\"x\":"_qs
            << QStringList { u"hunter2"_qs } << QStringList { u"1001"_qs };
        QTest::newRow("refused JSON with an object under a secret name")
            << Form::json << u"{\"token\":{\"value\":\"deep-s3cret\",\"kind\":\"x\"},\"x\":"_qs
            << QStringList { u"deep-s3cret"_qs } << QStringList {};
        QTest::newRow("refused JSON cut inside a secret")
            << Form::json << u"{\"userCode\":\"1001\",\"refreshToken\":\"eyJhbGciOiJIUzI1"_qs
            << QStringList { u"eyJhbGci"_qs } << QStringList { u"1001"_qs };

        // A gift card's number and security code as settlement parameters:
        // by the parameter's key, in either order, at any level.
        const QString giftcardParameters
            = u"{\"parameters\":[{\"key\":\"REFERENCE\",\"value\":\"6036123456\"},"
              u"{\"key\":\"CVC\",\"value\":\"987\"}],\"amount\":12900}"_qs;
        const QStringList giftcardSecrets { u"6036123456"_qs, u"\"987"_qs };
        QTest::newRow("gift card parameters")
            << Form::json << giftcardParameters << giftcardSecrets << QStringList { u"12900"_qs };
        QTest::newRow("gift card parameters in free text")
            << Form::text << u"settle failed: "_qs + giftcardParameters << giftcardSecrets
            << QStringList { u"settle failed"_qs };
        QTest::newRow("gift card parameters, value first")
            << Form::json
            << u"{\"parameters\":[{\"value\":\"6036123456\",\"key\":\"REFERENCE\"},"
               u"{\"value\":\"987\",\"key\":\"CVC\"}]}"_qs
            << giftcardSecrets << QStringList { u"REFERENCE"_qs };
        QTest::newRow("gift card parameters in a string")
            << Form::json
            << u"{\"request\":\"{\\\"parameters\\\":[{\\\"key\\\":\\\"REFERENCE\\\",\\\"value\\\":\\\"6036123456\\\"},{\\\"key\\\":\\\"CVC\\\",\\\"value\\\":\\\"987\\\"}]}\"}"_qs
            << giftcardSecrets << QStringList {};
        QTest::newRow("13-digit card number failing its check digit")
            << Form::text << u"declined card 4222222222223 at till 7"_qs
            << QStringList { u"4222222222223"_qs } << QStringList { u"till 7"_qs };

        // What the masking fuzzer kept finding.
        QTest::newRow("value on the line after its name")
            << Form::text << u"password:\nhunter2\nuserCode: 1001"_qs
            << QStringList { u"hunter2"_qs } << QStringList { u"1001"_qs };
        QTest::newRow("value on the line after its name, in a string")
            << Form::json << u"{\"note\":\"password:\\nhunter2\",\"userCode\":\"1001\"}"_qs
            << QStringList { u"hunter2"_qs } << QStringList { u"1001"_qs };
        QTest::newRow("a name alone on its line, then a pair")
            << Form::text << u"password:\n\npassword: Zq7xK2mW9p"_qs
            << QStringList { u"Zq7xK2mW9p"_qs } << QStringList {};
        QTest::newRow("unterminated secret, then a pair on the next line")
            << Form::text << u"{\"token\":\"a\n{\"token\": \"Zq7xK2mW9p\"}"_qs
            << QStringList { u"Zq7xK2mW9p"_qs } << QStringList {};
        QTest::newRow("unterminated secret before the next line")
            << Form::text
            << u"{\"token\":\"a-s3cret\n\"password\":\"hunter2\",\"userCode\":\"1001\"}"_qs
            << QStringList { u"a-s3cret"_qs, u"hunter2"_qs } << QStringList { u"1001"_qs };

        // A broker password as typed: not encoded.
        QTest::newRow("broker password with a slash")
            << Form::text << u"queue amqp://till-7:pa/ss-w0rd@mq.example.net:5672/pos failed"_qs
            << QStringList { u"pa/ss"_qs, u"ss-w0rd"_qs }
            << QStringList { u"failed"_qs, u"mq.example.net"_qs };
        QTest::newRow("broker password with a hash")
            << Form::text << u"queue amqp://till-7:pa#ss-w0rd@mq.example.net:5672/pos failed"_qs
            << QStringList { u"pa#ss"_qs, u"ss-w0rd"_qs }
            << QStringList { u"failed"_qs, u"mq.example.net"_qs };
        QTest::newRow("broker password with a blank")
            << Form::text << u"queue amqp://till-7:pa ss-w0rd@mq.example.net:5672/pos failed"_qs
            << QStringList { u"pa ss"_qs, u"ss-w0rd"_qs }
            << QStringList { u"failed"_qs, u"mq.example.net"_qs };
        QTest::newRow("broker password with an at sign")
            << Form::text << u"queue amqp://till-7:p@ss-w0rd@mq.example.net:5672/pos failed"_qs
            << QStringList { u"ss-w0rd"_qs } << QStringList { u"failed"_qs, u"mq.example.net"_qs };

        // URL forms.
        QTest::newRow("gift card number in upper case path")
            << Form::url << u"https://api.example.com/v2/tenants/t1/GiftCards/6007123412341234"_qs
            << QStringList { u"6007123412341234"_qs } << QStringList { u"tenants/t1"_qs };
        QTest::newRow("gift card number after a doubled slash")
            << Form::url << u"https://api.example.com/v2/tenants/t1/giftcards//600712341234"_qs
            << QStringList { u"600712341234"_qs } << QStringList {};
        QTest::newRow("gift card number after matrix parameters")
            << Form::url << u"https://api.example.com/v2/tenants/t1/giftcards;v=2/600712341234"_qs
            << QStringList { u"600712341234"_qs } << QStringList {};
        QTest::newRow("device code in upper case")
            << Form::url << u"https://api.example.com/v2/DEVICE/ABCD-9876/LINK"_qs
            << QStringList { u"ABCD-9876"_qs } << QStringList {};
        QTest::newRow("secret query value after a semicolon")
            << Form::url << u"https://api.example.com/v2/x?page=2;token=tok-123"_qs
            << QStringList { u"tok-123"_qs } << QStringList { u"page=2"_qs };
        QTest::newRow("secret in the fragment")
            << Form::url << u"https://login.example.com/cb#access_token=tok-456&state=s1"_qs
            << QStringList { u"tok-456"_qs } << QStringList { u"state=s1"_qs };
        QTest::newRow("credentials in a query value")
            << Form::url
            << u"https://api.example.com/v2/x?next=https%3A%2F%2Fpos%3Apw-789%40mq.example.com%2F"_qs
            << QStringList { u"pw-789"_qs } << QStringList {};
        QTest::newRow("location header")
            << Form::header
            << u"Location: https://api.example.com/v2/tenants/t1/giftcards/600712341234?cvc=987"_qs
            << QStringList { u"600712341234"_qs, u"987"_qs } << QStringList {};
        QTest::newRow("broker address with its password")
            << Form::text << u"queue amqps://till-7:br0ker-pw@mq.example.net:5671/pos failed"_qs
            << QStringList { u"br0ker-pw"_qs } << QStringList { u"failed"_qs };
    }
    void noConsumerShowsTheSecret()
    {
        QFETCH(Form, form);
        QFETCH(QString, text);
        QFETCH(QStringList, secrets);
        QFETCH(QStringList, kept);
        for (const auto &[consumer, shown] : consumerTexts(form, text)) {
            const QString leaked = withSecrets(secrets, shown);
            QVERIFY2(leaked.isEmpty(),
                qPrintable(consumer + u" shows "_qs + leaked + u" in: "_qs + shown));
            // The card-terminal text shows only what a terminal text needs;
            // the others keep what is not secret.
            if (consumer == u"card-terminal text" && form != Form::text)
                continue;
            for (const QString &plain : kept)
                QVERIFY2(shown.contains(plain),
                    qPrintable(consumer + u" lost "_qs + plain + u" in: "_qs + shown));
        }
    }

    // Text an answer can carry before its secrets: a quote and a long run of
    // backslashes once made the matcher give up, and every line after them
    // was shown as it came. Each row's text comes first in a 500 answer's
    // plain-text body, then a password line and an authorization line; the
    // request log's entry (a text body kept as a JSON string, under its cut
    // of 32 KiB) and the text rule show neither secret, and keep the lines.
    void noTextBeforeTheSecretsUnmasksThem_data()
    {
        QTest::addColumn<QString>("before");
        for (const int run : { 2, 30, 31, 32, 40, 100, 1000, 15000 })
            QTest::addRow("a quote and %d backslashes", run) << u"\""_qs + QString(run, u'\\');
        for (const int run : { 31, 40 }) {
            QTest::addRow("a quote, %d backslashes and a quote", run)
                << u"\""_qs + QString(run, u'\\') + u"\" x"_qs;
            QTest::addRow("an escaped quote and %d backslashes", run)
                << u"\\\""_qs + QString(run, u'\\');
            QTest::addRow("8 backslashes, a quote and %d backslashes", run)
                << QString(8, u'\\') + u'"' + QString(run, u'\\');
            QTest::addRow("a quote, %d backslashes and a u", run)
                << u"\""_qs + QString(run, u'\\') + u"u00"_qs;
            QTest::addRow("a single quote and %d backslashes", run)
                << u"'"_qs + QString(run, u'\\');
        }
        QTest::newRow("a quote and backslashes between letters")
            << u"\""_qs + u"\\a\\\\b"_qs.repeated(3000);
        QTest::newRow("quotes and backslashes in turn") << u"\"\\\\\\"_qs.repeated(3000);
        QTest::newRow("a long dotted word") << u"a."_qs.repeated(15000);
        QTest::newRow("a lone surrogate") << QString(QChar(0xd800)) + u"\""_qs;
    }
    void noTextBeforeTheSecretsUnmasksThem()
    {
        QFETCH(QString, before);
        const QString body = before
            + u"\npassword: LeakedPw123\nAuthorization: Bearer eyJhbGciOiJIUzI1NiJ9.eyJzdWIi.c2ln\n"_qs;
        ResponseData response;
        response.url = QStringLiteral("https://api.example.com/v2/x");
        response.statusCode = 500;
        response.headers.set(QStringLiteral("Content-Type"), QStringLiteral("text/plain"));
        response.body = body;
        const auto entry = HTTPResponseLogEntry::fromResponseData(
            response, std::nullopt, std::nullopt, QDateTime::currentDateTime());
        for (const auto &[consumer, shown] :
            { std::pair { u"request log answer"_qs, QString::fromUtf8(entry.bodyText.text()) },
                std::pair { u"text rule"_qs, maskSecretsInText(body) } }) {
            const QString tail = shown.right(160);
            QVERIFY2(!shown.contains(u"LeakedPw123"), qPrintable(consumer + u": "_qs + tail));
            QVERIFY2(!shown.contains(u"eyJhbGci"), qPrintable(consumer + u": "_qs + tail));
            QVERIFY2(shown.contains(u"password: "_qs + secretMask.toString()),
                qPrintable(consumer + u": "_qs + tail));
            QVERIFY2(shown.contains(u"Authorization: Bearer "_qs + secretMask.toString()),
                qPrintable(consumer + u": "_qs + tail));
        }
    }

    // The names of the rule stay narrow enough to leave ordinary words.
    void ordinaryNamesAreNotSecret_data()
    {
        QTest::addColumn<QString>("name");
        for (const char *name : { "passport", "passenger", "bypass", "author", "authorized",
                 "footprint", "shipping", "company", "cardholder_id_text", "expires_in", "userCode",
                 "extensionCode", "deviceUid", "linkedAt", "description" })
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void ordinaryNamesAreNotSecret()
    {
        QFETCH(QString, name);
        QVERIFY(!isSecretName(name));
    }
};

ZADU_TEST(TestSecretRuleEverywhere)
#include "test_secret_rule_everywhere.moc"
