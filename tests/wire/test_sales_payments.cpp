// Settlements, payment methods, payments and the card-terminal callback.

#include "test_registry.h"
#include "test_sales_support.h"
#include "time_zone.h"
#include "wire/sales/order_schemas.h"
#include "wire/sales/payex_callback_schemas.h"
#include "wire/sales/payment_schemas.h"

using namespace wire;
using namespace salestest;

namespace {

QJsonObject settlementFixture()
{
    return fixture("order.json").value(u"settlements").toArray().at(0).toObject();
}

QJsonObject paymentMethod()
{
    return parseObject(
        R"({"allowCashback": false, "allowPrepayment": true, "name": "Card", "description": "",
        "receiptText": "Card", "paymentCode": "PAYEX_CARD", "storePaymentMethodUid": "spm1",
        "requirements": {"requireCustomer": false, "requireCustomerMobile": false, "requireCustomerEmail": false,
                         "requireCustomerType": "ANY", "requireCustomerContact": false, "requireExclusiveUse": false,
                         "requireRefundToSameMethod": true},
        "settlementCode": "CARD", "visibility": "FEATURED", "position": 1, "minimumPaymentAmount": 100,
        "amountInput": "AUTOFILL_REMAINING", "useRounding": false})");
}

} // namespace

class TestSalesPayments : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { pinTimeZone("Europe/Oslo"); }

    void settlements_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QString>("error");
        QTest::newRow("lists may be missing") << "displayMessages" << QByteArray() << "";
        QTest::newRow("issuer missing") << "storeSettlementIssuer" << QByteArray()
                                        << "storeSettlementIssuer: missing required value";
        QTest::newRow("currency missing")
            << "currency" << QByteArray() << "currency: missing required value";
        QTest::newRow("receipt uid null")
            << "orderReceiptUid" << QByteArray("null") << "orderReceiptUid: missing required value";
        QTest::newRow("created missing")
            << "createdAt" << QByteArray() << "createdAt: missing required value";
        QTest::newRow("settled missing") << "settledAt" << QByteArray() << "";
        QTest::newRow("till number text")
            << "tillNumber" << QByteArray("\"1\"") << "tillNumber: expected a number, got a string";
    }
    void settlements()
    {
        QFETCH(QString, path);
        QFETCH(QByteArray, value);
        QFETCH(QString, error);
        QCOMPARE(
            decodeFailure<SettlementResponseSchema>(with(settlementFixture(), path, value)), error);
    }

    void settlementValues()
    {
        QJsonObject json = settlementFixture();
        for (const char *key :
            { "displayMessages", "parameters", "additionalDetails", "transactions", "settledAt" })
            json.remove(QLatin1StringView(key));
        json = with(json, QStringLiteral("status"), "\"ON_HOLD\"");
        json = with(json, QStringLiteral("ledgerType"), "\"SUB_LEDGER\"");
        json = with(json, QStringLiteral("currency.exchangeRate"), "10.75");
        const auto settlement = SettlementResponseSchema::fromJson(json);
        QVERIFY(settlement.displayMessages.isEmpty() && settlement.parameters.isEmpty()
            && settlement.additionalDetails.isEmpty() && settlement.transactions.isEmpty());
        QCOMPARE(settlement.status, SettlementStatusENUM::swaggerGeneratedUnknown);
        QVERIFY(!settlement.ledgerType);
        QVERIFY(!settlement.settledAt);
        QCOMPARE(settlement.currency.exchangeRate, 10);
        const Json written = settlement.toJson();
        QVERIFY(written[u"status"].isNull() && written[u"ledgerType"].isNull()
            && written[u"settledAt"].isNull());
        QCOMPARE(written[u"additionalDetails"], Json(JsonArray()));
        QCOMPARE(SettlementResponseSchema::fromJson(settlementFixture()).status,
            SettlementStatusENUM::captured);
        QCOMPARE(toText(SettlementStatusENUM::new_), QStringLiteral("SettlementStatusENUM.$new"));
        QVERIFY(roundTrips(SettlementResponseSchema::fromJson(settlementFixture())));
    }

    void paymentMethods()
    {
        const auto method = OrderPaymentMethodResponseSchema::fromJson(paymentMethod());
        QVERIFY(!method.allowAmount && !method.requireExclusiveUse);
        QVERIFY(method.parameters.isEmpty());
        QCOMPARE(method.paymentCode, PaymentMethodCodeENUM::payexCard);
        QCOMPARE(method.amountInput, TenantPaymentMethodAmountInputENUM::autofillRemaining);
        QCOMPARE(toText(method.paymentCode), QStringLiteral("PaymentMethodCodeENUM.payexCard"));
        QCOMPARE(toText(PaymentMethodCodeENUM::external),
            QStringLiteral("PaymentMethodCodeENUM.$external"));
        QCOMPARE(paymentMethodCodeENUMFromJson(QJsonValue(QStringLiteral("EXTERNAL"))),
            PaymentMethodCodeENUM::external);

        const auto unknown = OrderPaymentMethodResponseSchema::fromJson(
            with(paymentMethod(), QStringLiteral("paymentCode"), "\"CRYPTO\""));
        QCOMPARE(unknown.paymentCode, PaymentMethodCodeENUM::swaggerGeneratedUnknown);
        QCOMPARE(unknown.name, QStringLiteral("Card"));

        for (const char *key :
            { "requirements", "position", "minimumPaymentAmount", "useRounding" }) {
            QCOMPARE(decodeFailure<OrderPaymentMethodResponseSchema>(
                         with(paymentMethod(), QLatin1StringView(key), {})),
                QLatin1StringView(key) + QStringLiteral(": missing required value"));
        }

        // The payment methods of an order: "items" alone; a paging beside it is ignored.
        QJsonObject list;
        QVERIFY(OrderPaymentMethodListResponse::fromJson(list).items.isEmpty());
        list.insert(QStringLiteral("items"), QJsonArray { paymentMethod() });
        list.insert(QStringLiteral("paging"), parseObject(R"({"pageNumber": 1})"));
        const auto methods = OrderPaymentMethodListResponse::fromJson(list);
        QCOMPARE(methods.items.size(), 1);
        QCOMPARE(methods.toJson().toObject().keys(), QList<QString> { QStringLiteral("items") });

        // The device's record has its own keys in its own order.
        QJsonObject device = paymentMethod();
        device.insert(QStringLiteral("allowRefund"), true);
        device.insert(QStringLiteral("allowSale"), true);
        const Json deviceJson = DevicePaymentMethodResponseSchema::fromJson(device).toJson();
        QCOMPARE(deviceJson.toObject().keys().first(), QStringLiteral("allowRefund"));
        QCOMPARE(deviceJson.toObject().keys().at(13), QStringLiteral("description"));
        QCOMPARE(decodeFailure<DevicePaymentMethodResponseSchema>(paymentMethod()),
            QStringLiteral("allowRefund: missing required value"));
    }

    void payments()
    {
        const QJsonObject payment
            = parseObject(R"({"paymentUid": "pay1", "amount": 500, "paidAt": "2024-05-02T08:00:00Z",
            "externalReference": "", "paymentSettlementUid": "st1", "createdAt": "2024-05-02T08:00:00Z", "createdBy": "u1"})");
        QJsonObject list;
        list.insert(QStringLiteral("items"), QJsonArray { payment });
        QCOMPARE(PaymentListResponse::fromJson(list).items[0].amount, 500);
        QCOMPARE(decodeFailure<PaymentResponseSchema>(with(payment, QStringLiteral("paidAt"), {})),
            QStringLiteral("paidAt: missing required value"));
    }

    void terminalMessages()
    {
        const auto bare = PayexCallbackSchema::fromJson(
            parseObject(R"({"message_type": "transaction", "version": 2.0})"));
        QCOMPARE(bare.version, 2);
        QVERIFY(!bare.data && !bare.receipt && !bare.receipt_strings);
        QCOMPARE(
            sent(requestBody(bare)), QByteArray(R"({"message_type":"transaction","version":2})"));

        QCOMPARE(decodeFailure<PayexCallbackSchema>(parseObject(R"({"version": 1})")),
            QStringLiteral("message_type: missing required value"));
        QCOMPARE(decodeFailure<PayexCallbackSchema>(
                     parseObject(R"({"message_type": "x", "version": "1"})")),
            QStringLiteral("version: expected a number, got a string"));

        const auto full = PayexCallbackSchema::fromJson(parseObject(
            R"({"message_type": "transaction", "version": 1, "unknown_top": 1,
                "data": {"amount_authorized": 12.9, "online": true, "pan": "************1234", "newer_terminal_field": "x",
                         "card_token": "t1", "card_tokens_request": false, "cardholder_id_text": "id"},
                "receipt": {"online": "Online", "total_amount_receipt": "129,00"},
                "receipt_strings": {"receipt_string_customer": "CUSTOMER COPY"}})"));
        QCOMPARE(*full.data->amount_authorized, 12);
        QCOMPARE(*full.data->online, true);
        QCOMPARE(*full.receipt->online, QStringLiteral("Online"));
        const Json body = requestBody(full);
        QCOMPARE(body[u"data"].toText(),
            QByteArray(R"({"amount_authorized":12,"card_token":"t1","card_tokens_request":false,)"
                       R"("cardholder_id_text":"id","online":true,"pan":"************1234"})"));
        QCOMPARE(body[u"receipt_strings"].toText(),
            QByteArray(R"({"receipt_string_customer":"CUSTOMER COPY"})"));

        // "online" is a boolean in the data and a text in the receipt.
        QCOMPARE(decodeFailure<PayexCallbackSchema>(parseObject(
                     R"({"message_type": "x", "version": 1, "receipt": {"online": true}})")),
            QStringLiteral("receipt.online: expected a string, got a boolean"));

        const auto answer = PayexCallbackResponse::fromJson(
            parseObject(R"({"message_type": "ack", "version": 1})"));
        QCOMPARE(answer.message_type, QStringLiteral("ack"));
        QCOMPARE(answer.toJson(),
            PayexCallbackSchema::fromJson(parseObject(R"({"message_type": "ack", "version": 1})"))
                .toJson());
    }
};

ZADU_TEST(TestSalesPayments)
#include "test_sales_payments.moc"
