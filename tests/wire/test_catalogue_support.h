#pragma once
// Fixtures of the catalogue, stock and purchasing record tests and small
// edits of their JSON.

#include "test_paths.h"
#include "wire/core/errors.h"
#include "wire/core/json.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QtTest/QtTest>

namespace cataloguetest {

inline QJsonObject parseObject(const QByteArray &text)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        qFatal("bad JSON in test: %s", text.constData());
    return doc.object();
}

inline QByteArray fixtureText(const char *name)
{
    QFile file(QStringLiteral(TEST_SOURCE_DIR "/fixtures/catalogue/") + QLatin1StringView(name));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", name);
    return file.readAll();
}

// Fixtures are written in the records' own form (every key in field order,
// date-times as the writer writes them), so a record read from one writes
// the same object back.
inline QJsonObject fixture(const char *name)
{
    return parseObject(fixtureText(name));
}

// The top-level keys of a fixture in the order the file lists them
// (QJsonObject would sort them).
inline QList<QString> fixtureKeys(const char *name)
{
    static const QRegularExpression topLevelKey(
        QStringLiteral(R"re(^  "([^"]+)":)re"), QRegularExpression::MultilineOption);
    QList<QString> keys;
    auto matches = topLevelKey.globalMatch(QString::fromUtf8(fixtureText(name)));
    while (matches.hasNext())
        keys << matches.next().captured(1);
    return keys;
}

// The value with the key at `path` set to `value` (JSON text), or removed
// when `value` is empty. "items.0.product" edits nested values.
inline QJsonValue edited(const QJsonValue &node, QStringList path, const QByteArray &value)
{
    const QString head = path.takeFirst();
    if (node.isArray()) {
        QJsonArray array = node.toArray();
        const int index = head.toInt();
        array[index] = edited(array[index], path, value);
        return array;
    }
    QJsonObject object = node.toObject();
    if (path.isEmpty()) {
        if (value.isEmpty())
            object.remove(head);
        else
            object.insert(head, parseObject("{\"v\": " + value + "}").value(u"v"));
    } else {
        object.insert(head, edited(object.value(head), path, value));
    }
    return object;
}

inline QJsonObject with(const QJsonObject &object, const QString &path, const QByteArray &value)
{
    return edited(object, path.split(u'.'), value).toObject();
}

// The object with the keys of `extra` put in front; keys of a QJsonObject
// have no order, so this only adds them.
inline QJsonObject merged(QJsonObject object, const QJsonObject &extra)
{
    for (auto it = extra.begin(); it != extra.end(); ++it)
        object.insert(it.key(), it.value());
    return object;
}

// The failure message of decoding, or empty when it decodes.
template <class Record> QString decodeFailure(const QJsonObject &object)
{
    try {
        Record::fromJson(object);
        return QString();
    } catch (const wire::DecodeError &error) {
        return error.message();
    }
}

inline wire::Json asJson(const QJsonObject &object)
{
    return wire::Json::fromQJsonValue(object);
}

inline QList<QString> keysOf(const wire::Json &json)
{
    return json.toObject().keys();
}

// Decoding the written text again gives an equal record with the same hash.
template <class Record> bool roundTrips(const Record &record)
{
    const QByteArray text = record.toJson().toText();
    const Record again = Record::fromJson(QJsonDocument::fromJson(text).object());
    return again == record && qHash(again) == qHash(record);
}

// A record read from a fixture in its own form writes the fixture back,
// key for key and in the fixture's key order.
template <class Record> void checkFixtureRoundTrip(const char *name)
{
    const QJsonObject object = fixture(name);
    const Record record = Record::fromJson(object);
    const wire::Json written = record.toJson();
    QCOMPARE(keysOf(written), fixtureKeys(name));
    QVERIFY2(written == asJson(object), written.toText().constData());
    QVERIFY(roundTrips(record));
}

inline QByteArray sent(const wire::Json &body)
{
    return body.toText();
}

} // namespace cataloguetest
