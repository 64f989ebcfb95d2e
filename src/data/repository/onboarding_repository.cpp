#include "data/repository/onboarding_repository.h"

#include "data/repository/handle_exception.h"

#include <QUrl>

#include <stdexcept>

namespace {

// The code lands between "/device/" and "/link"; a slash, "?" or "#" in it
// must not reach another endpoint. URLs keep "." unescaped, so a code of
// dots alone is refused.
QString deviceCodeSegment(const QString &deviceCode)
{
    if (deviceCode == u"." || deviceCode == u"..")
        throw std::invalid_argument("a device code may not be \".\" or \"..\"");
    return QString::fromLatin1(QUrl::toPercentEncoding(deviceCode));
}

} // namespace

QCoro::Task<DeviceLinkResponse> OnboardingRepository::linkPhysicalDevice(
    DeviceLinkRequest request, QString deviceCode)
{
    try {
        const QString segment = deviceCodeSegment(deviceCode);
        wire::DeviceLinkRequestSchema body = request.toZaduCore();
        auto answer = co_await m_api.linkPhysicalDevice(std::move(body), segment);
        co_return DeviceLinkResponse::fromZaduCore(answer);
    } catch (...) {
        handleException(std::current_exception());
    }
}
