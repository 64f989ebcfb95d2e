// The coding rules every wire record follows, proven on a small record of
// every field kind declared here with the same machinery as the real ones.

#include "json_fixtures.h"
#include "test_registry.h"
#include "time_zone.h"
#include "wire/core/fields.h"
#include "wire/core/paging.h"

#include <QJsonDocument>

namespace wire {

enum class ProbeENUM { swaggerGeneratedUnknown, sum, new_, loyaltyPoints };
WIRE_ENUM(ProbeENUM, probeENUM, WIRE_MEMBER(sum, "SUM"), WIRE_MEMBER_NAMED(new_, "$new", "NEW"),
    WIRE_MEMBER(loyaltyPoints, "LOYALTY_POINTS"))

struct ProbeLine {
    qint64 quantity = 0;
    WIRE_RECORD(ProbeLine)
};

struct ProbeItem {
    QList<ProbeLine> orderItems;
    WIRE_RECORD(ProbeItem)
};

struct ProbeRecord {
    QString text;
    std::optional<QString> maybeText;
    qint64 count = 0;
    std::optional<qint64> maybeCount;
    double ratio = 0;
    bool flag = false;
    std::optional<bool> maybeFlag;
    bool defaulted = false;
    DateTime at;
    std::optional<DateTime> maybeAt;
    DateTime day;
    ProbeENUM kind = ProbeENUM::swaggerGeneratedUnknown;
    std::optional<ProbeENUM> maybeKind;
    QList<ProbeENUM> kinds;
    QList<QString> names;
    QList<ProbeItem> items;
    std::optional<ProbeLine> extra;
    QList<QString> mustList;
    Any anything;
    std::optional<QString> return_;
    WIRE_RECORD(ProbeRecord)
};

// A request with a never-filled key, an enum list and a constant list.
struct ProbeRequest {
    std::optional<QString> query;
    std::optional<QString> neverFilled;
    std::optional<QList<ProbeENUM>> states;
    std::optional<QList<QString>> uids;
    std::optional<QList<QString>> alwaysEmpty;
    std::optional<DateTime> deliveryDate;
    WIRE_REQUEST(ProbeRequest)
};

// Two records with the same keys: equal fields never make them equal.
struct ProbeTwin {
    qint64 quantity = 0;
    WIRE_RECORD(ProbeTwin)
};

WIRE_DEFINE_RECORD(ProbeLine, (Required, quantity))
WIRE_DEFINE_RECORD(ProbeTwin, (Required, quantity))
WIRE_DEFINE_RECORD(ProbeItem, (List, orderItems))
WIRE_DEFINE_RECORD(ProbeRecord, (Required, text), (Optional, maybeText), (Required, count),
    (Optional, maybeCount), (Required, ratio), (Required, flag), (Optional, maybeFlag),
    (Default, defaulted, true), (Required, at), (Optional, maybeAt), (Required, day, DateOnly),
    (Fallback, kind), (Nullable, maybeKind), (List, kinds), (List, names), (List, items),
    (Optional, extra), (RequiredList, mustList), (Optional, anything),
    (Optional, return_, Key(u"return")))
WIRE_DEFINE_REQUEST(ProbeRequest, (Optional, query), (Null, neverFilled), (Optional, states),
    (Optional, uids), (Optional, alwaysEmpty, AlwaysEmptyList), (Optional, deliveryDate, DateOnly))

} // namespace wire

using namespace wire;

namespace {

QJsonObject parse(const QByteArray &text)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError)
        qFatal("bad fixture: %s", text.constData());
    return doc.object();
}

// The smallest valid probe, with one key replaced (or removed when the
// replacement is empty).
QJsonObject probeWith(const QString &key, const QByteArray &valueText)
{
    QJsonObject object = parse(R"({"text": "t", "count": 1, "ratio": 1.5, "flag": true,
        "at": "2024-03-01T10:15:30Z", "day": "2024-03-05", "mustList": []})");
    if (!key.isEmpty()) {
        if (valueText.isEmpty())
            object.remove(key);
        else
            object.insert(key, parse("{\"v\": " + valueText + "}").value(u"v"));
    }
    return object;
}

} // namespace

class TestWireRules : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { pinTimeZone("Europe/Oslo"); }

    void minimalRecordHasAbsentOptionalsAndEmptyLists()
    {
        const auto record = ProbeRecord::fromJson(probeWith({}, {}));
        QVERIFY(!record.maybeText && !record.maybeCount && !record.maybeFlag && !record.maybeAt);
        QVERIFY(!record.maybeKind && !record.extra && !record.return_);
        QVERIFY(record.kinds.isEmpty() && record.names.isEmpty() && record.items.isEmpty());
        QCOMPARE(record.kind, ProbeENUM::swaggerGeneratedUnknown);
        QCOMPARE(record.defaulted, true);
        QVERIFY(record.anything.isNull());
    }

    // Each row changes one key of a valid probe; an empty value removes it.
    void presenceAndTypes_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QString>("error"); // empty: decodes
        QTest::newRow("required text missing")
            << "text" << QByteArray() << "text: missing required value";
        QTest::newRow("required text null")
            << "text" << QByteArray("null") << "text: missing required value";
        QTest::newRow("required text number")
            << "text" << QByteArray("5") << "text: expected a string, got a number";
        QTest::newRow("empty text is a text") << "text" << QByteArray("\"\"") << "";
        QTest::newRow("optional text null") << "maybeText" << QByteArray("null") << "";
        QTest::newRow("optional text of wrong type")
            << "maybeText" << QByteArray("true") << "maybeText: expected a string, got a boolean";
        QTest::newRow("integer as string")
            << "count" << QByteArray("\"12\"") << "count: expected a number, got a string";
        QTest::newRow("integer missing")
            << "count" << QByteArray() << "count: missing required value";
        QTest::newRow("optional integer of wrong type")
            << "maybeCount" << QByteArray("\"1\"") << "maybeCount: expected a number, got a string";
        QTest::newRow("real from integer") << "ratio" << QByteArray("2") << "";
        QTest::newRow("boolean from number")
            << "flag" << QByteArray("1") << "flag: expected a boolean, got a number";
        QTest::newRow("boolean from text")
            << "flag" << QByteArray("\"true\"") << "flag: expected a boolean, got a string";
        QTest::newRow("default when null") << "defaulted" << QByteArray("null") << "";
        QTest::newRow("default of wrong type")
            << "defaulted" << QByteArray("\"no\"") << "defaulted: expected a boolean, got a string";
        QTest::newRow("date-time not a string")
            << "at" << QByteArray("20240301") << "at: expected a date-time string, got a number";
        QTest::newRow("date-time in another form")
            << "at" << QByteArray("\"01.03.2024\"") << "at: not an ISO-8601 date-time";
        QTest::newRow("optional date-time bad")
            << "maybeAt" << QByteArray("\"yesterday\"") << "maybeAt: not an ISO-8601 date-time";
        QTest::newRow("date-time out of range")
            << "at" << QByteArray("\"2024-02-30T25:61:61Z\"") << "at: not an ISO-8601 date-time";
        QTest::newRow("enum never fails") << "kind" << QByteArray("7") << "";
        QTest::newRow("nullable enum never fails") << "maybeKind" << QByteArray("[]") << "";
        QTest::newRow("list null is empty") << "names" << QByteArray("null") << "";
        QTest::newRow("list not an array")
            << "names" << QByteArray("{}") << "names: expected an array, got an object";
        QTest::newRow("text list with null")
            << "names" << QByteArray("[\"a\", null]") << "names[1]: expected a string, got null";
        QTest::newRow("text list with number")
            << "names" << QByteArray("[3]") << "names[0]: expected a string, got a number";
        QTest::newRow("enum list not an array")
            << "kinds" << QByteArray("\"SUM\"") << "kinds: expected an array, got a string";
        QTest::newRow("record list element not object")
            << "items" << QByteArray("[{}, 4]") << "items[1]: expected an object, got a number";
        QTest::newRow("nested path")
            << "items" << QByteArray(R"([{}, {}, {}, {"orderItems": [{"quantity": "x"}]}])")
            << "items[3].orderItems[0].quantity: expected a number, got a string";
        QTest::newRow("nested missing")
            << "items" << QByteArray(R"([{"orderItems": [{}, {}]}])")
            << "items[0].orderItems[0].quantity: missing required value";
        QTest::newRow("optional record null") << "extra" << QByteArray("null") << "";
        QTest::newRow("optional record not object")
            << "extra" << QByteArray("[]") << "extra: expected an object, got an array";
        QTest::newRow("optional record broken")
            << "extra" << QByteArray("{}") << "extra.quantity: missing required value";
        QTest::newRow("required list missing")
            << "mustList" << QByteArray() << "mustList: missing required value";
        QTest::newRow("required list null")
            << "mustList" << QByteArray("null") << "mustList: missing required value";
        QTest::newRow("keyword key") << "return" << QByteArray("\"r\"") << "";
        QTest::newRow("unknown key ignored") << "somethingNew" << QByteArray("{\"x\": 1}") << "";
    }
    void presenceAndTypes()
    {
        QFETCH(QString, key);
        QFETCH(QByteArray, value);
        QFETCH(QString, error);
        try {
            ProbeRecord::fromJson(probeWith(key, value));
            QVERIFY2(error.isEmpty(), qPrintable(QStringLiteral("decoded, expected: ") + error));
        } catch (const DecodeError &e) {
            QCOMPARE(e.message(), error);
            QCOMPARE(e.kind() == DecodeError::Kind::Format, error.contains(u"ISO-8601"));
        }
    }

    // Every field is found whatever other keys stand around its own: keys
    // sorting before, between and after the record's, differing only in
    // length, case or a last letter, not ASCII, or empty; and a key the
    // object lacks in the middle of those it has.
    void keysAreFoundAmongOthers()
    {
        const QByteArray full = R"({"text": "t", "maybeText": "m", "count": 1, "maybeCount": 2,
            "ratio": 1.5, "flag": true, "maybeFlag": false, "defaulted": false,
            "at": "2024-03-01T10:15:30Z", "maybeAt": "2024-03-02T10:00:00Z", "day": "2024-03-05",
            "kind": "SUM", "maybeKind": "NEW", "kinds": ["SUM", "LOYALTY_POINTS"],
            "names": ["a", "b"], "items": [{"orderItems": [{"quantity": 3}]}],
            "extra": {"quantity": 4}, "mustList": ["x"], "anything": {"y": [1]},
            "return": "r"})";
        const QJsonObject clean = parse(full);
        const auto expected = ProbeRecord::fromJson(clean);
        QCOMPARE(expected.text, QStringLiteral("t"));
        QVERIFY(expected.maybeText == QStringLiteral("m"));
        QCOMPARE(expected.count, qint64(1));
        QVERIFY(expected.maybeFlag == false);
        QCOMPARE(expected.defaulted, false);
        QVERIFY(expected.maybeKind == ProbeENUM::new_);
        QCOMPARE(expected.kinds.size(), qsizetype(2));
        QCOMPARE(expected.items.at(0).orderItems.at(0).quantity, qint64(3));
        QVERIFY(expected.extra && expected.extra->quantity == 4);
        QVERIFY(expected.anything.isObject());
        QVERIFY(expected.return_ == QStringLiteral("r"));

        QJsonObject noisy = clean;
        const QStringList others { QString(), QStringLiteral("a"), QStringLiteral("Text"),
            QStringLiteral("tex"), QStringLiteral("texts"), QStringLiteral("text2"),
            QStringLiteral("counts"), QStringLiteral("coun"), QStringLiteral("kind_"),
            QStringLiteral("maybe"), QStringLiteral("return:"), QStringLiteral("zzz"),
            QStringLiteral("ä"), QStringLiteral("naïve"), QStringLiteral("日付") };
        for (const QString &key : others)
            noisy.insert(key, QJsonValue(key));
        QCOMPARE(noisy.size(), clean.size() + others.size());
        QCOMPARE(ProbeRecord::fromJson(noisy), expected);
        // The same, parsed from text rather than built.
        QCOMPARE(ProbeRecord::fromJson(parse(QJsonDocument(noisy).toJson())), expected);

        // A gap: the missing key is read as absent, the rest still found.
        QJsonObject gapped = noisy;
        gapped.remove(u"maybeText");
        gapped.remove(u"maybeKind");
        const auto withGaps = ProbeRecord::fromJson(gapped);
        QVERIFY(!withGaps.maybeText && !withGaps.maybeKind);
        QVERIFY(withGaps.maybeCount == expected.maybeCount);
        QVERIFY(withGaps.return_ == expected.return_);

        // Failures name the first bad field of the table, noise or not.
        gapped.remove(u"count");
        gapped.remove(u"text");
        try {
            ProbeRecord::fromJson(gapped);
            QFAIL("decoded without its required fields");
        } catch (const DecodeError &e) {
            QCOMPARE(e.message(), QStringLiteral("text: missing required value"));
        }
    }

    void integersTruncateTowardZero_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<qint64>("expected");
        QTest::newRow("12.9") << QByteArray("12.9") << qint64(12);
        QTest::newRow("-12.9") << QByteArray("-12.9") << qint64(-12);
        QTest::newRow("3.0") << QByteArray("3.0") << qint64(3);
        QTest::newRow("150.7") << QByteArray("150.7") << qint64(150);
        QTest::newRow("exponent") << QByteArray("1.5e3") << qint64(1500);
        QTest::newRow("64-bit exact")
            << QByteArray("9007199254740993") << qint64(9007199254740993LL);
        QTest::newRow("64-bit max")
            << QByteArray("9223372036854775807") << std::numeric_limits<qint64>::max();
        QTest::newRow("negative 64-bit")
            << QByteArray("-9007199254740993") << qint64(-9007199254740993LL);
    }
    void integersTruncateTowardZero()
    {
        QFETCH(QByteArray, value);
        QFETCH(qint64, expected);
        QCOMPARE(ProbeRecord::fromJson(probeWith(QStringLiteral("count"), value)).count, expected);
        QCOMPARE(*ProbeRecord::fromJson(probeWith(QStringLiteral("maybeCount"), value)).maybeCount,
            expected);
    }

    void dateTimesParseAndWriteBack_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("utc");
        QTest::addColumn<QString>("written"); // empty: rejected
        QTest::newRow("utc") << "2024-03-01T10:15:30Z" << true << "2024-03-01T10:15:30.000Z";
        QTest::newRow("offset, 7 digits")
            << "2024-03-01T10:15:30.1234567+01:00" << true << "2024-03-01T09:15:30.123456Z";
        QTest::newRow("date alone is local midnight")
            << "2024-03-01" << false << "2024-03-01T00:00:00.000";
        QTest::newRow("hours and minutes")
            << "2024-03-01T10:15" << false << "2024-03-01T10:15:00.000";
        QTest::newRow("hours alone") << "2024-03-01T10" << false << "2024-03-01T10:00:00.000";
        QTest::newRow("blank separator, comma")
            << "2024-03-01 10:15:30,5" << false << "2024-03-01T10:15:30.500";
        QTest::newRow("no separators") << "20240301T101530z" << true << "2024-03-01T10:15:30.000Z";
        QTest::newRow("negative offset, no colon")
            << "2024-03-01T23:30:00-0230" << true << "2024-03-02T02:00:00.000Z";
        QTest::newRow("offset hours only")
            << "2024-03-01T01:00+02" << true << "2024-02-29T23:00:00.000Z";
        QTest::newRow("blank before zone")
            << "2024-03-01T10:00:00 Z" << true << "2024-03-01T10:00:00.000Z";
        QTest::newRow("microseconds")
            << "2024-03-01T10:15:30.000001" << false << "2024-03-01T10:15:30.000001";
        QTest::newRow("milliseconds only")
            << "2024-03-01T10:15:30.120" << false << "2024-03-01T10:15:30.120";
        QTest::newRow("year 999") << "0999-01-01T00:00:00Z" << true << "0999-01-01T00:00:00.000Z";
        QTest::newRow("six-digit year")
            << "+012345-06-07T08:09:10Z" << true << "+012345-06-07T08:09:10.000Z";
        QTest::newRow("dotted date") << "01.03.2024" << false << "";
        QTest::newRow("zone without time") << "2024-03-01Z" << false << "";
        QTest::newRow("trailing text") << "2024-03-01T10:15:30Zx" << false << "";
        QTest::newRow("empty") << "" << false << "";
        QTest::newRow("fraction without seconds") << "2024-03-01T10:15.5" << false << "";
        // Fields out of range are refused, never rolled over into the next unit.
        QTest::newRow("leap day") << "2024-02-29T12:00:00Z" << true << "2024-02-29T12:00:00.000Z";
        QTest::newRow("leap day of a year divisible by 400")
            << "2000-02-29" << false << "2000-02-29T00:00:00.000";
        QTest::newRow("last moments")
            << "2024-12-31T23:59:59.999999+23:59" << true << "2024-12-31T00:00:59.999999Z";
        QTest::newRow("every field out of range") << "2024-02-30T25:61:61Z" << true << "";
        QTest::newRow("30 February") << "2024-02-30T10:00:00Z" << true << "";
        QTest::newRow("29 February of a common year") << "2023-02-29" << false << "";
        QTest::newRow("29 February of a century") << "1900-02-29" << false << "";
        QTest::newRow("31 April") << "2024-04-31" << false << "";
        QTest::newRow("month 13") << "2024-13-01" << false << "";
        QTest::newRow("month 0") << "2024-00-10" << false << "";
        QTest::newRow("day 0") << "2024-03-00" << false << "";
        QTest::newRow("hour 24") << "2024-03-01T24:00:00" << false << "";
        QTest::newRow("minute 60") << "2024-03-01T10:60" << false << "";
        QTest::newRow("second 60") << "2024-03-01T10:15:60Z" << true << "";
        QTest::newRow("offset hour 24") << "2024-03-01T10:00:00+24:00" << true << "";
        QTest::newRow("offset minute 60") << "2024-03-01T10:00:00+01:60" << true << "";
        QTest::newRow("out of range without separators") << "20240230T101530Z" << true << "";
    }
    void dateTimesParseAndWriteBack()
    {
        QFETCH(QString, text);
        QFETCH(bool, utc);
        QFETCH(QString, written);
        const auto parsed = DateTime::parse(text);
        QCOMPARE(parsed.has_value(), !written.isEmpty());
        if (!parsed)
            return;
        QCOMPARE(parsed->isUtc(), utc);
        QCOMPARE(parsed->toIsoString(), written);
        QCOMPARE(DateTime::parse(written), parsed);
    }

    void dateOnlyIsTheValuesOwnDay()
    {
        // 23:30 UTC on 5 March is already 6 March in Oslo; the UTC day is written.
        const auto lateUtc = DateTime::utc(QDate(2024, 3, 5), QTime(23, 30));
        QCOMPARE(_dateToJson(lateUtc), Json(QStringLiteral("2024-03-05")));
        QCOMPARE(_dateToJson(DateTime::local(QDate(2024, 12, 31), QTime(23, 59))),
            Json(QStringLiteral("2024-12-31")));
        QCOMPARE(_dateToJson(DateTime::local(QDate(999, 1, 1))), Json(QStringLiteral("999-01-01")));
        QCOMPARE(_dateToJson(std::nullopt), Json());

        // A date-only field reads a full date-time and writes its date alone.
        const auto record
            = ProbeRecord::fromJson(probeWith(QStringLiteral("day"), "\"2024-05-02T22:00:00\""));
        QCOMPARE(record.toJson()[u"day"], Json(QStringLiteral("2024-05-02")));
        const auto midnight = ProbeRecord::fromJson(probeWith({}, {}));
        QCOMPARE(midnight.day, DateTime::local(QDate(2024, 3, 5)));
    }

    void utcAndLocalNeverEqual()
    {
        const auto utc = *DateTime::parse(u"2024-03-05T10:15:00Z");
        const auto local = *DateTime::parse(u"2024-03-05T10:15:00");
        QVERIFY(utc != local);
        QVERIFY(utc != local.toUtc() || local.toUtc() != local); // same instant, other family
        QCOMPARE(local.toUtc(), *DateTime::parse(u"2024-03-05T09:15:00Z"));
        QCOMPARE(utc.toLocal().toUtc(), utc);
        QCOMPARE(
            DateTime::fromQDateTime(QDateTime(QDate(2024, 3, 5), QTime(10, 15), Qt::UTC)), utc);
    }

    void enumsFallBack_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<ProbeENUM>("expected");
        QTest::newRow("exact") << QByteArray("\"SUM\"") << ProbeENUM::sum;
        QTest::newRow("keyword member") << QByteArray("\"NEW\"") << ProbeENUM::new_;
        QTest::newRow("lower case") << QByteArray("\"sum\"") << ProbeENUM::swaggerGeneratedUnknown;
        QTest::newRow("empty") << QByteArray("\"\"") << ProbeENUM::swaggerGeneratedUnknown;
        QTest::newRow("number") << QByteArray("7") << ProbeENUM::swaggerGeneratedUnknown;
        QTest::newRow("null") << QByteArray("null") << ProbeENUM::swaggerGeneratedUnknown;
        QTest::newRow("missing") << QByteArray() << ProbeENUM::swaggerGeneratedUnknown;
    }
    void enumsFallBack()
    {
        QFETCH(QByteArray, value);
        QFETCH(ProbeENUM, expected);
        const auto record = ProbeRecord::fromJson(probeWith(QStringLiteral("kind"), value));
        QCOMPARE(record.kind, expected);
        // Written back as its wire string, the fallback as null.
        const Json written = record.toJson()[u"kind"];
        QCOMPARE(written.isNull(), expected == ProbeENUM::swaggerGeneratedUnknown);
        // The nullable reader gives none where the plain one gives the fallback.
        const auto nullable = ProbeRecord::fromJson(probeWith(QStringLiteral("maybeKind"), value));
        QCOMPARE(nullable.maybeKind.has_value(), expected != ProbeENUM::swaggerGeneratedUnknown);
    }

    void enumListsKeepLengthAndFailOnlyStrictly()
    {
        const auto kinds = probeENUMListFromJson(
            parse(R"({"v": ["SUM", null, 7, "LOYALTY_POINTS"]})").value(u"v"));
        QCOMPARE(kinds,
            (QList<ProbeENUM> { ProbeENUM::sum, ProbeENUM::swaggerGeneratedUnknown,
                ProbeENUM::swaggerGeneratedUnknown, ProbeENUM::loyaltyPoints }));
        QVERIFY(probeENUMListFromJson(QJsonValue(QJsonValue::Null)).isEmpty());
        QCOMPARE(probeENUMListToJson(std::nullopt), Json(JsonArray()));
        QCOMPARE(probeENUMListToJson(QList<ProbeENUM> { ProbeENUM::new_ }).toText(),
            QByteArray(R"(["NEW"])"));
        QVERIFY_THROWS_EXCEPTION(EncodeError, probeENUMListToJson(kinds));

        // A decoded answer holding the fallback re-encodes and prints; a request
        // that would send it fails before it is sent.
        const auto record
            = ProbeRecord::fromJson(probeWith(QStringLiteral("kinds"), R"(["SUM", "NOPE"])"));
        QCOMPARE(record.toJson()[u"kinds"].toText(), QByteArray(R"(["SUM",null])"));
        QVERIFY(record.toString().contains(u"\"kinds\":[\"SUM\",null]"));
        try {
            record.toJson(EncodeMode::Strict);
            QFAIL("strict encoding of the fallback must fail");
        } catch (const EncodeError &e) {
            QCOMPARE(e.path(), QStringLiteral("kinds[1]"));
        }
        ProbeRequest request;
        request.states = QList<ProbeENUM> { ProbeENUM::sum, ProbeENUM::swaggerGeneratedUnknown };
        QVERIFY_THROWS_EXCEPTION(EncodeError, requestBody(request));
        QVERIFY(request.toString().contains(u"[\"SUM\",null]"));
        QCOMPARE(toText(ProbeENUM::new_), QStringLiteral("ProbeENUM.$new"));
        QCOMPARE(toText(ProbeENUM::swaggerGeneratedUnknown),
            QStringLiteral("ProbeENUM.swaggerGeneratedUnknown"));
    }

    void writesEveryKeyInDeclarationOrder()
    {
        const auto record = ProbeRecord::fromJson(probeWith({}, {}));
        const Json json = record.toJson();
        QCOMPARE(json.toObject().keys(),
            (QList<QString> { "text", "maybeText", "count", "maybeCount", "ratio", "flag",
                "maybeFlag", "defaulted", "at", "maybeAt", "day", "kind", "maybeKind", "kinds",
                "names", "items", "extra", "mustList", "anything", "return" }));
        QCOMPARE(record.toString(),
            QStringLiteral(
                R"({"text":"t","maybeText":null,"count":1,"maybeCount":null,"ratio":1.5,)"
                R"("flag":true,"maybeFlag":null,"defaulted":true,"at":"2024-03-01T10:15:30.000Z",)"
                R"("maybeAt":null,"day":"2024-03-05","kind":null,"maybeKind":null,"kinds":[],)"
                R"("names":[],"items":[],"extra":null,"mustList":[],"anything":null,"return":null})"));
        // Decoding the written text again gives an equal record.
        const auto again = ProbeRecord::fromJson(QJsonDocument::fromJson(json.toText()).object());
        QCOMPARE(again, record);
    }

    void textsAreEscaped()
    {
        const QString text
            = QStringLiteral("a\"b\\c\nd\te") + QChar(1) + QStringLiteral("\u00e9\u20ac");
        QCOMPARE(
            Json(text).toText(), QByteArray("\"a\\\"b\\\\c\\nd\\te\\u0001\xc3\xa9\xe2\x82\xac\""));
        // What the writer writes, a JSON reader reads back unchanged.
        JsonObject object;
        object.insert(QStringLiteral("k"), Json(text));
        QCOMPARE(
            QJsonDocument::fromJson(Json(object).toText()).object().value(u"k").toString(), text);
        QCOMPARE(Json(2.5).toText(), QByteArray("2.5"));
        QCOMPARE(Json(qint64(-9007199254740993LL)).toText(), QByteArray("-9007199254740993"));
    }

    void requestsDropNullsButKeepEmptyContainers()
    {
        ProbeRequest request;
        request.neverFilled = QStringLiteral("set by mistake");
        request.uids = QList<QString> {};
        request.alwaysEmpty = QList<QString> { QStringLiteral("x") };
        QCOMPARE(request.toJson().toText(),
            QByteArray(
                R"({"query":null,"neverFilled":null,"states":[],"uids":[],"alwaysEmpty":[],"deliveryDate":null})"));
        QCOMPARE(requestBody(request).toText(),
            QByteArray(R"({"states":[],"uids":[],"alwaysEmpty":[]})"));

        request.deliveryDate = DateTime::local(QDate(2025, 3, 5), QTime(23, 59));
        QCOMPARE(requestBody(request)[u"deliveryDate"], Json(QStringLiteral("2025-03-05")));

        // Nested objects and arrays are cleaned too; empty ones stay.
        JsonObject inner;
        inner.insert(QStringLiteral("gone"), Json());
        JsonObject outer;
        outer.insert(QStringLiteral("inner"), Json(inner));
        outer.insert(
            QStringLiteral("list"), Json(JsonArray { Json(), Json(1), Json(JsonObject()) }));
        outer.insert(QStringLiteral("gone"), Json());
        QCOMPARE(omitNullValues(Json(outer)).toText(), QByteArray(R"({"inner":{},"list":[1,{}]})"));
    }

    // Only null goes: the other values a careless filter takes for "empty"
    // (false, 0, "") are data, and so are containers that only held nulls.
    void nullOmissionKeepsEveryOtherValue_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QByteArray>("sent");
        QTest::newRow("false") << QByteArray("false") << QByteArray("false");
        QTest::newRow("zero") << QByteArray("0") << QByteArray("0");
        QTest::newRow("empty text") << QByteArray(R"("")") << QByteArray(R"("")");
        QTest::newRow("null in a nested list") << QByteArray("[[null]]") << QByteArray("[[]]");
        QTest::newRow("null member in a list element")
            << QByteArray(R"([{"e":null}])") << QByteArray("[{}]");
        QTest::newRow("falsy list elements")
            << QByteArray(R"([false,0,"",null])") << QByteArray(R"([false,0,""])");
    }

    void nullOmissionKeepsEveryOtherValue()
    {
        QFETCH(QByteArray, value);
        QFETCH(QByteArray, sent);
        const Json body = Json::fromQJsonValue(testing::jsonObject("{\"v\":" + value + "}"));
        QCOMPARE(omitNullValues(body).toText(), "{\"v\":" + sent + "}");
    }

    void equalityIsDeepAndTyped()
    {
        const QJsonObject json = probeWith(
            QStringLiteral("items"), R"([{"orderItems": [{"quantity": 1}, {"quantity": 2}]}])");
        const auto a = ProbeRecord::fromJson(json);
        const auto b = ProbeRecord::fromJson(json);
        QCOMPARE(a, b);
        QCOMPARE(qHash(a), qHash(b));

        const auto swapped = ProbeRecord::fromJson(probeWith(
            QStringLiteral("items"), R"([{"orderItems": [{"quantity": 2}, {"quantity": 1}]}])"));
        QVERIFY(!(a == swapped));

        // Objects held as they stand compare by content, whatever the key order.
        const auto x
            = ProbeRecord::fromJson(probeWith(QStringLiteral("anything"), R"({"a": 1, "b": [2]})"));
        const auto y
            = ProbeRecord::fromJson(probeWith(QStringLiteral("anything"), R"({"b": [2], "a": 1})"));
        QCOMPARE(x, y);
        QCOMPARE(qHash(x), qHash(y));

        // Absent differs from present-and-empty.
        ProbeRequest absent;
        ProbeRequest empty;
        empty.uids = QList<QString> {};
        QVERIFY(!(absent == empty));
        // Never-filled keys still take part.
        ProbeRequest filled;
        filled.neverFilled = QStringLiteral("x");
        QVERIFY(!(absent == filled));

        // Same keys, other record type: the hashes differ.
        const ProbeLine line { 5 };
        const ProbeTwin twin { 5 };
        QCOMPARE(line.toJson(), twin.toJson());
        QVERIFY(qHash(line) != qHash(twin));
    }

    void paging_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("error");
        QTest::newRow("fraction") << QByteArray(
            R"({"pageNumber": 2.0, "pageSize": 20, "totalCount": 41})")
                                  << "";
        QTest::newRow("text number")
            << QByteArray(R"({"pageNumber": "2", "pageSize": 20, "totalCount": 41})")
            << "pageNumber: expected a number, got a string";
        QTest::newRow("missing count") << QByteArray(R"({"pageNumber": 2, "pageSize": 20})")
                                       << "totalCount: missing required value";
    }
    void paging()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, error);
        try {
            const auto paging = Paging::fromJson(parse(text));
            QVERIFY(error.isEmpty());
            QCOMPARE(paging, (Paging { 2, 20, 41 }));
            QCOMPARE(paging.toString(),
                QStringLiteral(R"({"pageNumber":2,"pageSize":20,"totalCount":41})"));
        } catch (const DecodeError &e) {
            QCOMPARE(e.message(), error);
        }
    }
};

ZADU_TEST(TestWireRules)
#include "test_wire_rules.moc"
