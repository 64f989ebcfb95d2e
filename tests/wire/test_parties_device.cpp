// The device's own messages: linking, token renewal, sign-in, health and the
// device information with everything it nests.

#include "test_parties_support.h"
#include "test_paths.h"
#include "test_registry.h"
#include "time_zone.h"
#include "wire/parties/device_info_schemas.h"
#include "wire/parties/device_link_schemas.h"
#include "wire/parties/health_schemas.h"

using namespace wire;
using namespace parties_test;

namespace {

// Checks the messages a device exchanges when it is linked, renews its token, signs a user in,
// asks for health and fetches its own information. The builders make complete valid answers, and
// the tests then remove, null or replace single keys to see which ones are required and how the
// error path is written. Request bodies are compared as exact text. A second concern runs through
// the file: records with credentials must mask them in toString and debug output while the body
// that is sent keeps the real value.
QJsonObject tenantUserJson()
{
    return parseObject(R"({
        "accountType": "FULL", "createdAt": "2023-01-01T00:00:00Z",
        "displayName": "Kari", "email": "kari@example.test", "externalId": "",
        "firstname": "Kari", "lastAccessed": "2024-05-01T08:00:00Z",
        "lastModifiedAt": "2024-05-01T08:00:00Z", "lastname": "Nordmann", "mobile": "+4790000000",
        "status": "ACTIVE", "tenantUid": "tenant-1", "tenantName": "Kjeden",
        "tenantRole": "ADMIN", "tenantUserUid": "user-1", "userCode": "1001",
        "languageCode": "nb", "permissions": {}})");
}

// Joins a literal with four fixture files, so an edit to the payment method, store, tenant or till
// fixture also changes what the device tests see. The second setting has no allowedValues key,
// which the decoder accepts.
QJsonObject deviceInfoJson()
{
    QJsonObject object = parseObject(R"({
        "availableReasons": {"discount": [{"code": "D1", "description": "Skadet",
            "requiresReference": false, "reasonUid": "r-1"}]},
        "deviceIdentifier": "MAC-01", "deviceUid": "dev-1", "name": "Kassa-Mac",
        "currencyDenominations": [
            {"currencyCode": "NOK", "denomination": 50.0, "material": "COIN"},
            {"currencyCode": "NOK", "denomination": 10000, "material": "NOTE"}],
        "settings": [
            {"key": "AUTO_LOGOUT", "value": "600", "type": "INTEGER", "allowedValues": [],
             "validationRegex": "", "name": "Auto logout", "required": false},
            {"key": "KIOSK_PASSWORD", "value": "hunter2", "type": "PASSWORD",
             "validationRegex": "", "name": "Kiosk", "required": false}],
        "printers": [{"printerUid": "pr-1", "name": "Kvittering", "type": "RECEIPT",
            "availablePrintActions": ["RECEIPT", "EXCHANGENOTE"]}]})");
    // One method object is used both in the list and as the zero amount method.
    // deviceInformationRoundTrips relies on that when it compares the two for equality.
    const QJsonObject method = fixture("payment_method.json");
    object.insert(u"availablePaymentMethods", QJsonArray { method });
    object.insert(u"zeroAmountPaymentMethod", method);
    object.insert(u"storeInfo", fixture("store.json"));
    object.insert(u"tenantInfo", fixture("tenant.json"));
    object.insert(u"tillInfo", fixture("till.json"));
    return object;
}

} // namespace

// Three of the tests are table-driven, each fed by a slot of the same name ending in _data. The
// remaining ones build their own input.
class TestPartiesDevice : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs once before all tests, so that decoded times do not depend on the zone of the machine.
    void initTestCase() { pinTimeZone("Europe/Oslo"); }

    void linkBodyHasExactlyItsFourKeysInOrder()
    {
        const DeviceLinkRequestSchema request { QStringLiteral(
                                                    "0b6f3c1e-5d2a-4c8e-9f1a-2b3c4d5e6f70"),
            QStringLiteral("1001"), QStringLiteral("s3cret pass"), QStringLiteral("macOS 14") };
        const Json body = requestBody(request);
        // A sorted object would put password before userCode, so this comparison fails if the body
        // ever passes through a container that orders its keys by name.
        QCOMPARE(body.toObject().keys(),
            (QList<QString> { "appId", "userCode", "password", "systemInformation" }));
        QCOMPARE(body.toText(),
            QByteArray(R"({"appId":"0b6f3c1e-5d2a-4c8e-9f1a-2b3c4d5e6f70","userCode":"1001",)"
                       R"("password":"s3cret pass","systemInformation":"macOS 14"})"));

        // Renewal identifies itself with the refresh token alone, so neither userCode nor password
        // belongs in this body.
        const DeviceTokenRequestSchema renewal { QStringLiteral("app"),
            QStringLiteral("refresh-1") };
        QCOMPARE(requestBody(renewal).toText(),
            QByteArray(R"({"appId":"app","refreshToken":"refresh-1"})"));
    }

    void linkAnswerTruncatesExpires()
    {
        const auto answer = DeviceLinkResponseSchema::fromJson(
            parseObject(R"({"expires": 3600.9, "token": "jwt.a.b", "refreshToken": "r-1"})"));
        // 3600.9 becomes 3600. Cutting the fraction off means that the lifetime is never taken to
        // be longer than the server stated.
        QCOMPARE(answer.expires, 3600);
        QCOMPARE(answer.token, QStringLiteral("jwt.a.b"));
        QCOMPARE(answer.refreshToken, QStringLiteral("r-1"));
    }

    // The kind column picks the record type to decode, and an empty error marks an answer that
    // must be accepted.
    void answersRequireEveryKey_data()
    {
        QTest::addColumn<QByteArray>("kind");
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("error");
        QTest::newRow("renewal without token_type")
            << QByteArray("token") << QByteArray(R"({"expires": 60, "token": "t"})")
            << "token_type: missing required value";
        QTest::newRow("renewal complete")
            << QByteArray("token")
            << QByteArray(R"({"expires": 60, "token": "t", "token_type": "Bearer"})") << "";
        QTest::newRow("renewal without expires")
            << QByteArray("token") << QByteArray(R"({"token": "t", "token_type": "Bearer"})")
            << "expires: missing required value";
        QTest::newRow("link without refresh token")
            << QByteArray("link") << QByteArray(R"({"expires": 60, "token": "t"})")
            << "refreshToken: missing required value";
        // A null user is reported in the same words as an absent key, so a sign-in without a user
        // cannot pass as a successful one.
        QTest::newRow("sign-in with null user")
            << QByteArray("login") << QByteArray(R"({"accessToken": "a", "tenantUser": null})")
            << "tenantUser: missing required value";
        // Nearly all keys of this user are absent, but one error is reported, for createdAt, with
        // the name of the enclosing member in front.
        QTest::newRow("sign-in with broken user")
            << QByteArray("login")
            << QByteArray(R"({"accessToken": "a", "tenantUser": {"firstname": "x"}})")
            << "tenantUser.createdAt: missing required value";
    }
    void answersRequireEveryKey()
    {
        QFETCH(QByteArray, kind);
        QFETCH(QByteArray, json);
        QFETCH(QString, error);
        const QJsonObject object = parseObject(json);
        // Any kind other than token or link is decoded as a sign-in answer, so a new record type
        // needs its own branch here as well as its rows.
        const QString failure = kind == "token"
            ? decodeFailure<DeviceAuthorizationTokenResponse>(object)
            : kind == "link" ? decodeFailure<DeviceLinkResponseSchema>(object)
                             : decodeFailure<AccountLoginResponse>(object);
        QCOMPARE(failure, error);
    }

    void signInAnswerCarriesTheUser()
    {
        QJsonObject object { { "accessToken", "user.jwt.token" } };
        object.insert(u"tenantUser", tenantUserJson());
        const auto answer = roundTrip<AccountLoginResponse>(object);
        QCOMPARE(answer.tenantUser.userCode, QStringLiteral("1001"));
        QCOMPARE(answer.tenantUser.tenantRole, TenantRoleENUM::admin);
        // The sample user has no defaultStoreUid key, and decoding leaves the optional empty
        // instead of failing.
        QVERIFY(!answer.tenantUser.defaultStoreUid);
    }

    // The text form and debug output of every record with a credential.
    void secretsNeverPrint_data()
    {
        // text comes from toString and debug from the debug stream, two separate ways for a value
        // to end up in a log. Entries in secrets must be absent from both, entries in shown must
        // be present in both, so over-masking fails too.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("debug");
        QTest::addColumn<QStringList>("secrets");
        QTest::addColumn<QStringList>("shown");

        const DeviceLinkRequestSchema link { "app-id", "1001", "pa55word", "macOS" };
        QTest::newRow("link request")
            << link.toString() << debugText(link) << QStringList { "pa55word" }
            << QStringList { "app-id", "1001", "macOS" };

        const auto linked = DeviceLinkResponseSchema::fromJson(
            parseObject(R"({"expires": 3600, "token": "dev.jwt", "refreshToken": "dev-refresh"})"));
        QTest::newRow("link answer")
            << linked.toString() << debugText(linked) << QStringList { "dev.jwt", "dev-refresh" }
            << QStringList { "3600" };

        const DeviceTokenRequestSchema renewal { "app-id", "dev-refresh" };
        QTest::newRow("renewal request")
            << renewal.toString() << debugText(renewal) << QStringList { "dev-refresh" }
            << QStringList { "app-id" };

        const auto renewed = DeviceAuthorizationTokenResponse::fromJson(
            parseObject(R"({"expires": 60, "token": "new.jwt", "token_type": "Bearer"})"));
        // token_type is listed among the secrets next to the token, so the word Bearer must not be
        // printed either. Only the lifetime stays readable.
        QTest::newRow("renewal answer")
            << renewed.toString() << debugText(renewed) << QStringList { "new.jwt", "Bearer" }
            << QStringList { "60" };

        QJsonObject login { { "accessToken", "user.jwt" } };
        login.insert(u"tenantUser", tenantUserJson());
        const auto signedIn = AccountLoginResponse::fromJson(login);
        // Only the access token is hidden. The nested user is still printed with name and user
        // code, so masking applies to single members and not to the record as a whole.
        QTest::newRow("sign-in answer")
            << signedIn.toString() << debugText(signedIn) << QStringList { "user.jwt" }
            << QStringList { "Nordmann", "1001" };

        // Masking has to reach nested records here. Of the two settings, the INTEGER one shows its
        // value 600 while the PASSWORD one is hidden, so the decision depends on the type of the
        // setting and not on its key. The other secret comes in through a fixture.
        const auto info = DeviceInfoResponseSchema::fromJson(deviceInfoJson());
        QTest::newRow("device information") << info.toString() << debugText(info)
                                            << QStringList { "AQEyhmfxK4-very-secret", "hunter2" }
                                            << QStringList { "123456", "600", "10.0.0.20" };
    }
    void secretsNeverPrint()
    {
        QFETCH(QString, text);
        QFETCH(QString, debug);
        QFETCH(QStringList, secrets);
        QFETCH(QStringList, shown);
        for (const QString &secret : secrets) {
            QVERIFY2(!text.contains(secret), qPrintable(text));
            QVERIFY2(!debug.contains(secret), qPrintable(debug));
        }
        // The failure message names the value that was expected, which tells the rows of a long
        // device record apart.
        for (const QString &value : shown) {
            QVERIFY2(text.contains(value), qPrintable(value));
            QVERIFY2(debug.contains(value), qPrintable(value));
        }
        // The mask itself must appear. Without this check a record that simply left the credential
        // out would pass.
        QVERIFY(text.contains(u"******"));
    }

    void maskedTextKeepsTheShapeAndTheSentBodyKeepsTheValue()
    {
        const DeviceLinkRequestSchema link { "app", "1001", "pa55word", "macOS" };
        // An eight-character password turns into six asterisks, so the mask does not give away the
        // length. Key names and order stay as in the real body.
        QCOMPARE(link.toString(),
            QStringLiteral(
                R"({"appId":"app","userCode":"1001","password":"******","systemInformation":"macOS"})"));
        // Masking must stay confined to the text form. If it reached the encoder, the device would
        // send asterisks as its password.
        QCOMPARE(
            requestBody(link).toObject().value(u"password").toString(), QStringLiteral("pa55word"));
    }

    void healthFixtureOfTheStandInBackendDecodes()
    {
        // This reads the same file as the backend fixtures directory holds, so a change to
        // health.json there has to remain decodable here. The path is built from a compile-time
        // macro, which makes the test independent of the working directory.
        const auto health = roundTrip<HealthStatusResponse>(
            readObject(QStringLiteral(PROJECT_SOURCE_DIR "/tests/backend/fixtures/health.json")));
        QCOMPARE(health.status, HealthStatusENUM::ok);
        QCOMPARE(health.environment, EnvironmentENUM::developer);
        QVERIFY(!health.version.isEmpty());
        QCOMPARE(health.minimumVersions.size(), 1);
        QCOMPARE(health.minimumVersions[0].appId, DeviceAppCodeENUM::client_);
        // The text form of an enumerator is separate from its C++ name: client_ prints with a
        // leading dollar sign and without the underscore.
        QCOMPARE(toText(DeviceAppCodeENUM::client_), QStringLiteral("DeviceAppCodeENUM.$client"));
    }

    void healthEdgeCases()
    {
        // buildDate holds a word instead of a date and the record still decodes, so the field must
        // not be used as a parsed time.
        const QJsonObject base
            = parseObject(R"({"status": "ok", "message": "", "environment": "STAGE",
            "version": "v2", "buildNumber": "7", "buildDate": "yesterday"})");
        const auto health = HealthStatusResponse::fromJson(base);
        // The lower-case ok is not the known wire text, so it yields the fallback and must not be
        // read as a healthy status.
        QCOMPARE(health.status, HealthStatusENUM::swaggerGeneratedUnknown);
        QCOMPARE(health.environment, EnvironmentENUM::stage);
        // minimumVersions is not in the answer at all, which gives an empty list and no error.
        QVERIFY(health.minimumVersions.isEmpty());
        QCOMPARE(toText(health.environment), QStringLiteral("EnvironmentENUM.stage"));
        // toJson turns the fallback into null, so the original text ok cannot be recovered from
        // the decoded record.
        QVERIFY(health.toJson()[u"status"].isNull());
        QCOMPARE(decodeFailure<HealthStatusResponse>(with(base, "buildDate", "null")),
            QStringLiteral("buildDate: missing required value"));

        // UNKNOWN is a regular wire value with an enumerator of its own. It must not be merged
        // with the fallback that stands for texts the client does not recognise.
        QCOMPARE(
            MinimumVersionSchema::fromJson(parseObject(R"({"appId": "UNKNOWN", "version": "1"})"))
                .appId,
            DeviceAppCodeENUM::unknown);
        // An absent appId gives the fallback, while an absent required text such as buildDate
        // above is an error.
        QCOMPARE(MinimumVersionSchema::fromJson(parseObject(R"({"version": "1"})")).appId,
            DeviceAppCodeENUM::swaggerGeneratedUnknown);
    }

    void deviceInformationRoundTrips()
    {
        const auto info = roundTrip<DeviceInfoResponseSchema>(deviceInfoJson());
        // The answer writes the first denomination as 50.0, and the integer member holds 50.
        QCOMPARE(info.currencyDenominations[0].denomination, 50);
        QCOMPARE(info.currencyDenominations[1].material, CurrencyDenominationMaterialENUM::note);
        // Both the content and the order of the print actions are compared, so sorting or dropping
        // entries while decoding would fail here.
        QCOMPARE(info.printers[0].availablePrintActions,
            (QList<AvailablePrintActionENUM> {
                AvailablePrintActionENUM::receipt, AvailablePrintActionENUM::exchangenote }));
        QCOMPARE(info.storeInfo.storeUid, QStringLiteral("store-1"));
        QCOMPARE(info.tenantInfo.tenantUid, QStringLiteral("tenant-1"));
        QCOMPARE(info.tillInfo.paymentTerminal, TillPaymentTerminalENUM::payex);
        QCOMPARE(info.settings[1].type, GeneralParameterTypeENUM::password);
        QCOMPARE(info.availableReasons.discount.size(), 1);
        // Compares by value, which needs an equality operator covering the members of the payment
        // method record.
        QCOMPARE(info.zeroAmountPaymentMethod, info.availablePaymentMethods[0]);
    }

    // These four lists are optional as keys: leaving them out gives empty lists, so callers can
    // loop over them without asking whether they were sent. availableReasons, by contrast, is
    // required, as the next table shows.
    void deviceInformationListsMayBeMissing()
    {
        QJsonObject object = deviceInfoJson();
        for (const char *key :
            { "currencyDenominations", "settings", "printers", "availablePaymentMethods" })
            object.remove(QLatin1String(key));
        const auto info = DeviceInfoResponseSchema::fromJson(object);
        QVERIFY(info.currencyDenominations.isEmpty() && info.settings.isEmpty());
        QVERIFY(info.printers.isEmpty() && info.availablePaymentMethods.isEmpty());
    }

    // Any broken nested record fails the whole answer, with its path.
    void deviceInformationFailsAsAWhole_data()
    {
        // path lists the nested objects to step through before key is changed, and an empty path
        // edits the top level. For the tenant row the steps are tenantInfo, then currency, then
        // the key cashRounding.
        QTest::addColumn<QStringList>("path");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QString>("error");
        // The other use of the same payment method, in the list, may be absent, but this single
        // one may be neither null nor absent.
        QTest::newRow("zero amount method null")
            << QStringList() << "zeroAmountPaymentMethod" << QByteArray("null")
            << "zeroAmountPaymentMethod: missing required value";
        QTest::newRow("payment method key missing")
            << QStringList { "zeroAmountPaymentMethod" } << "settlementCode" << QByteArray()
            << "zeroAmountPaymentMethod.settlementCode: missing required value";
        QTest::newRow("reasons missing") << QStringList() << "availableReasons" << QByteArray()
                                         << "availableReasons: missing required value";
        QTest::newRow("store text null")
            << QStringList { "storeInfo" } << "websiteUrl" << QByteArray("null")
            << "storeInfo.websiteUrl: missing required value";
        // A number in quotes is refused and not converted, and the message names both the expected
        // and the actual type.
        QTest::newRow("tenant currency broken")
            << QStringList { "tenantInfo", "currency" } << "cashRounding" << QByteArray("\"1\"")
            << "tenantInfo.currency.cashRounding: expected a number, got a string";
        QTest::newRow("till app settings incomplete")
            << QStringList { "tillInfo", "appSettings" } << "saleStopAtDelivery" << QByteArray()
            << "tillInfo.appSettings.saleStopAtDelivery: missing required value";
        QTest::newRow("device name missing")
            << QStringList() << "name" << QByteArray() << "name: missing required value";
    }
    // The nested sample is rebuilt for every row, so a change made for one row cannot leak into
    // the next.
    void deviceInformationFailsAsAWhole()
    {
        QFETCH(QStringList, path);
        QFETCH(QString, key);
        QFETCH(QByteArray, value);
        QFETCH(QString, error);
        QCOMPARE(
            decodeFailure<DeviceInfoResponseSchema>(withNested(deviceInfoJson(), path, key, value)),
            error);
    }

    void unknownPrintActionStaysButCannotBeSent()
    {
        // FAX is unrecognised and the last entry is null. Both become the fallback, so three
        // entries in give three entries out and no position shifts.
        const auto printer = BasicPrinterResponseSchema::fromJson(parseObject(
            R"({"printerUid": "p", "name": "n", "type": "LABEL",
                "availablePrintActions": ["RECEIPT", "FAX", null]})"));
        QCOMPARE(printer.availablePrintActions,
            (QList<AvailablePrintActionENUM> { AvailablePrintActionENUM::receipt,
                AvailablePrintActionENUM::swaggerGeneratedUnknown,
                AvailablePrintActionENUM::swaggerGeneratedUnknown }));
        // Strict mode refuses the fallback because it has no wire text, so a printer record
        // decoded this way cannot be sent back with a null among its actions.
        QVERIFY_THROWS_EXCEPTION(EncodeError, printer.toJson(EncodeMode::Strict));
        // The text form still prints it.
        QVERIFY(printer.toString().contains(u"[\"RECEIPT\",null,null]"));
    }
};

// As in the other test files, the moc include must come after the class that carries Q_OBJECT.
ZADU_TEST(TestPartiesDevice)
#include "test_parties_device.moc"
