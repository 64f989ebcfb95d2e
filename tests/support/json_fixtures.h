#pragma once
// JSON fixtures of the tests: files under a test folder and JSON text
// written in a test. A fixture that does not read stops the test process:
// every check built on it would prove nothing.

#include "test_paths.h"
#include <QByteArray>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

namespace testing {

// JSON text that must be an object.
inline QJsonObject jsonObject(const QByteArray &text)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        qFatal("JSON in a test is not an object: %s", text.constData());
    return document.object();
}

// The text of a fixture file, by its path below the runner's test folder
// ("models/fixtures/sales/order.json" in tests/data).
inline QByteArray fixtureText(const QString &path)
{
    QFile file(QStringLiteral(TEST_SOURCE_DIR "/") + path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(file.fileName()));
    return file.readAll();
}

inline QJsonObject fixtureObject(const QString &path)
{
    return jsonObject(fixtureText(path));
}

} // namespace testing
