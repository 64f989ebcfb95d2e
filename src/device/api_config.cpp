#include "device/api_config.h"

#include "device/device_manager.h"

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

QString ApiConfig::getBaseUrl() const
{
    const auto current = DeviceManager::instance().currentOnboardingData();
    return baseUrlFor(current.environmentUrl, current.environmentVersion);
}

QString ApiConfig::getUserAgent() const
{
    return DeviceManager::instance().userAgent();
}
