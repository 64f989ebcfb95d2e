#include "device/api_config.h"

#include "device/device_manager.h"
#include "foundation/request_exceptions.h"

#include <QHostAddress>
#include <QUrl>

#include <algorithm>

ApiConfig &ApiConfig::instance()
{
    static ApiConfig config;
    return config;
}

QString ApiConfig::baseUrlFor(const QString &environmentUrl, const QString &environmentVersion)
{
    if (environmentUrl.toLower().endsWith(QLatin1StringView("/vx")))
        return environmentUrl.chopped(3);
    return environmentUrl + u'/' + environmentVersion;
}

bool ApiConfig::isSecureEnvironmentUrl(const QString &environmentUrl)
{
    const QUrl url(environmentUrl, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return false;
    if (url.scheme() == u"https")
        return true;
    if (url.scheme() != u"http")
        return false;
    if (url.host().compare(u"localhost", Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(url.host());
    return !address.isNull() && address.isLoopback();
}

bool ApiConfig::isPlainEnvironmentUrl(const QString &environmentUrl)
{
    const QUrl url(environmentUrl, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty()
        || (url.scheme() != u"https" && url.scheme() != u"http"))
        return false;
    if (url.hasQuery() || url.hasFragment() || !url.userInfo().isEmpty())
        return false;
    // Written out, as the request goes: "%2e" is a dot to the server.
    for (const QString &path : { url.path(QUrl::FullyEncoded), url.path(QUrl::FullyDecoded) }) {
        const QStringList segments = path.split(u'/');
        for (const QString &segment : segments) {
            const QString lower = segment.toLower();
            if (lower == u"." || lower == u".." || lower == u"%2e" || lower == u"%2e%2e"
                || lower == u".%2e" || lower == u"%2e.")
                return false;
        }
        if (path.contains(u'\\'))
            return false;
    }
    return true;
}

bool ApiConfig::isPlainEnvironmentVersion(const QString &environmentVersion)
{
    if (environmentVersion.isEmpty() || environmentVersion == u"." || environmentVersion == u"..")
        return false;
    return std::all_of(environmentVersion.cbegin(), environmentVersion.cend(), [](QChar c) {
        return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9')
            || c == u'-' || c == u'_' || c == u'.';
    });
}

bool ApiConfig::isSendableEnvironment(
    const QString &environmentUrl, const QString &environmentVersion)
{
    return isSecureEnvironmentUrl(environmentUrl) && isPlainEnvironmentUrl(environmentUrl)
        && isPlainEnvironmentVersion(environmentVersion);
}

QString ApiConfig::getBaseUrl() const
{
    const auto current = DeviceManager::instance().currentOnboardingData();
    // Checked on every use, whichever screen or older record set the address.
    if (!isSendableEnvironment(current.environmentUrl, current.environmentVersion))
        throw InsecureEnvironmentAddressException(
            baseUrlFor(current.environmentUrl, current.environmentVersion));
    return baseUrlFor(current.environmentUrl, current.environmentVersion);
}

QString ApiConfig::getUserAgent() const
{
    return DeviceManager::instance().userAgent();
}
