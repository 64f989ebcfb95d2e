#pragma once
// Fixtures of the client record tests: wire answers read from JSON files and
// request bodies as the API client sends them.

#include "fixed_clock.h"
#include "foundation/clock.h"
#include "json_fixtures.h"
#include "wire/core/json.h"
#include "wire/core/record.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest/QtTest>

#include <memory>

namespace modelstest {

using testing::jsonObject;

// A fixture of tests/data/models/fixtures/models.
inline QJsonObject fixture(const char *name)
{
    return testing::fixtureObject(
        QStringLiteral("models/fixtures/models/") + QLatin1StringView(name));
}

// The wire answer of a fixture; `edit` may change the JSON first.
template <class Wire> Wire wireFixture(const char *name)
{
    return Wire::fromJson(fixture(name));
}
template <class Wire, class Edit> Wire wireFixture(const char *name, Edit edit)
{
    QJsonObject object = fixture(name);
    edit(object);
    return Wire::fromJson(object);
}

// The body as the API client sends it (nulls stripped).
template <class Request> QJsonObject body(const Request &request)
{
    return wire::requestBody(request).toQJsonValue().toObject();
}

inline QStringList sortedKeys(const QJsonObject &object)
{
    QStringList keys = object.keys();
    keys.sort();
    return keys;
}

} // namespace modelstest
