#pragma once
// Fixtures of the sales record tests and small edits of their JSON.

#include "test_paths.h"
#include "wire/core/errors.h"
#include "wire/core/json.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest/QtTest>

namespace salestest {

inline QJsonObject parseObject(const QByteArray &text)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        qFatal("bad JSON in test: %s", text.constData());
    return doc.object();
}

inline QJsonObject fixture(const char *name)
{
    QFile file(QStringLiteral(TEST_SOURCE_DIR "/fixtures/") + QLatin1StringView(name));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", name);
    return parseObject(file.readAll());
}

// The object with one key set to `value` (parsed from JSON text), or removed
// when `value` is empty. "items.0.reservationDetails" edits nested values.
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

// Decoding the encoded record again gives an equal record.
template <class Record> bool roundTrips(const Record &record)
{
    const QByteArray text = record.toJson().toText();
    return Record::fromJson(QJsonDocument::fromJson(text).object()) == record;
}

inline QByteArray sent(const wire::Json &body)
{
    return body.toText();
}

} // namespace salestest
