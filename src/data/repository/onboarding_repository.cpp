/*
 * Links the device with one public API call, which needs no token; the typed code is passed on
 * without checks here.
 */
#include "data/repository/onboarding_repository.h"

#include "data/repository/handle_exception.h"

QCoro::Task<DeviceLinkResponse> OnboardingRepository::linkPhysicalDevice(
    DeviceLinkRequest request, QString deviceCode)
{
    wire::DeviceLinkRequestSchema body = request.toZaduCore();
    auto answer
        = co_await mapFailures(m_api.linkPhysicalDevice(std::move(body), std::move(deviceCode)));
    co_return DeviceLinkResponse::fromZaduCore(answer);
}
