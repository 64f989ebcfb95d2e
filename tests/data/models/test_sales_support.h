#pragma once
// Fixtures of the sales record tests: wire answers read from JSON files,
// request bodies as the API client sends them, and small record builders.

#include "data/models/sales/shared_client_enums.h"
#include "fixed_clock.h"
#include "foundation/clock.h"
#include "json_fixtures.h"
#include "l10n/localizations.h"
#include "wire/core/json.h"
#include "wire/core/record.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest/QtTest>

#include <memory>

Q_DECLARE_METATYPE(OrderTypeENUM)
Q_DECLARE_METATYPE(SalesReservationTypeENUM)
Q_DECLARE_METATYPE(OrderItemWarehouseTransaction)
Q_DECLARE_METATYPE(SettlementCodeENUM)
Q_DECLARE_METATYPE(SettlementStatusENUM)
Q_DECLARE_METATYPE(TenantPaymentMethodAmountInputENUM)

namespace salesmodels {

using testing::jsonObject;

// A fixture of tests/data/models/fixtures/sales.
inline QJsonObject fixture(const char *name)
{
    return testing::fixtureObject(
        QStringLiteral("models/fixtures/sales/") + QLatin1StringView(name));
}

// A wire answer from a fixture file, or from one member of it.
template <class Wire> Wire wireFixture(const char *name)
{
    return Wire::fromJson(fixture(name));
}
template <class Wire> Wire wireFixture(const char *name, const char *member)
{
    return Wire::fromJson(fixture(name).value(QLatin1StringView(member)).toObject());
}

// The body as the API client sends it: strictly encoded, nulls stripped.
template <class Request> QJsonObject body(const Request &request)
{
    return wire::requestBody(request.toZaduCore()).toQJsonValue().toObject();
}

// The compact text of the body, keys in the order they are written.
template <class Request> QByteArray bodyText(const Request &request)
{
    return wire::requestBody(request.toZaduCore()).toText();
}

// Shows the catalogue of one language for one test.
class Language {
public:
    explicit Language(const QString &code)
        : m_previous(Localization::instance().languageCode())
    {
        Localization::instance().setLanguageCode(code);
    }
    ~Language() { Localization::instance().setLanguageCode(m_previous); }
    Language(const Language &) = delete;
    Language &operator=(const Language &) = delete;

private:
    QString m_previous;
};

inline QDateTime utc(int day, int hour = 0, int minute = 0)
{
    return QDateTime(QDate(2024, 5, day), QTime(hour, minute), Qt::UTC);
}

} // namespace salesmodels
