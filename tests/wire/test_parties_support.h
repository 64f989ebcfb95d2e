#pragma once
// Fixtures and helpers shared by the tests of the party, setup and service
// records.

#include "test_paths.h"
#include "wire/core/errors.h"
#include "wire/core/json.h"

#include <QDebug>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest/QtTest>

namespace parties_test {

inline QJsonObject parseObject(const QByteArray &text)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        qFatal("bad fixture text: %s", text.constData());
    return document.object();
}

inline QJsonObject readObject(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(path));
    return parseObject(file.readAll());
}

// A fixture of tests/wire/fixtures/parties.
inline QJsonObject fixture(const char *name)
{
    return readObject(QStringLiteral(TEST_SOURCE_DIR "/fixtures/parties/") + QLatin1String(name));
}

inline QJsonValue jsonValue(const QByteArray &text)
{
    return parseObject("{\"v\": " + text + "}").value(u"v");
}

// The object with one key replaced by the JSON text, or removed when the
// text is empty.
inline QJsonObject with(QJsonObject object, const QString &key, const QByteArray &text)
{
    if (text.isEmpty())
        object.remove(key);
    else
        object.insert(key, jsonValue(text));
    return object;
}

// The same within a nested object: path "storeInfo.bankInfo" and key "iban".
inline QJsonObject withNested(
    QJsonObject object, const QStringList &path, const QString &key, const QByteArray &text)
{
    if (path.isEmpty())
        return with(object, key, text);
    const QJsonObject inner = object.value(path.first()).toObject();
    object.insert(path.first(), withNested(inner, path.mid(1), key, text));
    return object;
}

inline QJsonObject toQJson(const wire::Json &json)
{
    return json.toQJsonValue().toObject();
}

// The record's decoding failure message, or an empty text when it decodes.
template <class Record> QString decodeFailure(const QJsonObject &object)
{
    try {
        (void)Record::fromJson(object);
        return {};
    } catch (const wire::DecodeError &error) {
        return QString::fromUtf8(error.what());
    }
}

// Decoded, encoded and decoded again: equal, with equal hashes, and the
// encoding of both is the same JSON.
template <class Record> Record roundTrip(const QJsonObject &object)
{
    const Record first = Record::fromJson(object);
    const QJsonObject encoded = toQJson(first.toJson());
    const Record second = Record::fromJson(encoded);
    if (!(first == second))
        qWarning().noquote() << "round trip differs:" << first.toString() << second.toString();
    [&] {
        QVERIFY(first == second);
        QCOMPARE(qHash(first), qHash(second));
        QCOMPARE(toQJson(second.toJson()), encoded);
    }();
    return second;
}

template <class Record> QString debugText(const Record &record)
{
    QString text;
    QDebug(&text) << record;
    return text;
}

} // namespace parties_test
