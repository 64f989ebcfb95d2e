#include "api/api_utils.h"
#include "api/core_device_api.h"
#include "api/core_public_api.h"
#include "api/operations/core_api_request.h"

#include <QUrlQuery>

namespace {

QUrl endpoint(const ApiConfig &config, const QString &path)
{
    return QUrl(config.getBaseUrl() + path);
}

QString jsonText(const wire::Json &json)
{
    return QString::fromUtf8(json.toText());
}

template <class Record> Record decode(const HttpResponse &response)
{
    checkResponse(response);
    return Record::fromJson(decodeObject(response));
}

} // namespace

QCoro::Task<wire::DeviceLinkResponseSchema> CorePublicApi::linkPhysicalDevice(
    wire::DeviceLinkRequestSchema request, QString deviceCode)
{
    // The code is typed by the user: it stays in its own path segment.
    const QString segment = QString::fromLatin1(coreapi::pathSegment(deviceCode));
    const QUrl url
        = endpoint(m_config, QStringLiteral("/device/") + segment + QStringLiteral("/link"));
    const auto response = co_await m_client->post(
        url, defaultPostHeaders(m_config.getUserAgent()), jsonText(wire::requestBody(request)));
    co_return decode<wire::DeviceLinkResponseSchema>(response);
}

QCoro::Task<wire::DeviceAuthorizationTokenResponse> CorePublicApi::requestDeviceToken(
    wire::DeviceTokenRequestSchema request, std::optional<QString> baseUrl)
{
    const QString path = QStringLiteral("/device/token");
    const QUrl url = baseUrl ? QUrl(*baseUrl + path) : endpoint(m_config, path);
    const auto response = co_await m_client->post(
        url, defaultPostHeaders(m_config.getUserAgent()), jsonText(wire::requestBody(request)));
    co_return decode<wire::DeviceAuthorizationTokenResponse>(response);
}

QCoro::Task<wire::DeviceInfoResponseSchema> DeviceApi::getDeviceInfo()
{
    const auto response = co_await m_client->get(
        endpoint(m_config, QStringLiteral("/device")), defaultPostHeaders(m_config.getUserAgent()));
    co_return decode<wire::DeviceInfoResponseSchema>(response);
}

QCoro::Task<wire::HealthStatusResponse> DeviceApi::getHealth()
{
    const auto response = co_await m_client->get(
        endpoint(m_config, QStringLiteral("/health")), defaultPostHeaders(m_config.getUserAgent()));
    co_return decode<wire::HealthStatusResponse>(response);
}

QCoro::Task<wire::AccountLoginResponse> DeviceApi::accountLogin(QString password, QString userCode)
{
    wire::JsonObject body;
    body.insert(QStringLiteral("userCode"), userCode);
    body.insert(QStringLiteral("password"), password);
    const auto response = co_await m_client->post(endpoint(m_config, QStringLiteral("/account")),
        defaultPostHeaders(m_config.getUserAgent()), jsonText(wire::Json(std::move(body))));
    co_return decode<wire::AccountLoginResponse>(response);
}

QCoro::Task<wire::DeviceUserListResponse> DeviceApi::listDeviceUsers(
    QList<wire::TenantAccountTypeENUM> accountTypes, std::optional<QString> sortDirection)
{
    QUrl url = endpoint(m_config, QStringLiteral("/device/users"));
    QStringList types;
    for (const auto type : accountTypes) {
        if (const auto text = wire::wireString(type))
            types << *text;
    }
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("sortBy"), QStringLiteral("displayName"));
    if (sortDirection)
        query.addQueryItem(QStringLiteral("sortDirection"), *sortDirection);
    query.addQueryItem(QStringLiteral("accountType"), types.join(u','));
    url.setQuery(query);
    const auto response = co_await m_client->get(url);
    co_return decode<wire::DeviceUserListResponse>(response);
}
