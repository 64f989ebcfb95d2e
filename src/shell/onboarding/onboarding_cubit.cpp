/*
 * Holds the typed values of the device-linking page and runs the link itself. Each edit copies the
 * form, changes one value and emits a new state. onLinkDevice() works in a fixed order, address,
 * link request, tokens, device information, and reports its progress through the link part of the
 * same state.
 */
#include "shell/onboarding/onboarding_cubit.h"

#include "data/repository/device_repository.h"
#include "data/repository/onboarding_repository.h"
#include "device/build_info.h"
#include "device/device_manager.h"
#include "l10n/formatting.h"
#include "shell/onboarding/environment_addresses.h"

OnboardingCubit::OnboardingCubit(
    OnboardingRepository &onboarding, DeviceRepository &devices, QObject *parent)
    : Cubit(OnboardingState {}, parent)
    , m_onboarding(onboarding)
    , m_devices(devices)
{
}

void OnboardingCubit::onDeviceCodeChanged(const QString &text)
{
    auto form = state().formData;
    form.deviceCode = text;
    // Passing the form alone also puts the link operation back to idle, which clears an earlier
    // error.
    emitState(state().copyWith(form));
}

void OnboardingCubit::onUserCodeChanged(const QString &text)
{
    auto form = state().formData;
    form.userCode = text;
    emitState(state().copyWith(form));
}

void OnboardingCubit::onUserPasswordChanged(const QString &text)
{
    auto form = state().formData;
    form.userPassword = text;
    emitState(state().copyWith(form));
}

// The form is copied when the link starts, so later typing does not change a running request. The
// operation holds the repositories and not this cubit; they therefore have to outlive the link,
// not just the page.
QCoro::Task<> OnboardingCubit::onLinkDevice(std::optional<QString> customUrl)
{
    // The link goes on to its end once started: the device keeps what
    // the backend gave it, whether or not the page is still there.
    auto link = [onboarding = &m_onboarding, devices = &m_devices, form = state().formData,
                    url = customUrl.value_or(productionBackendUrl())]() -> QCoro::Task<> {
        // The address is saved before the request, because linkPhysicalDevice() is not given one.
        auto &device = DeviceManager::instance();
        OnboardingDataChange address;
        address.environmentUrl = url;
        address.environmentVersion = QStringLiteral("v2");
        co_await device.saveCurrentOnboardingData(address);

        DeviceLinkRequest request;
        request.appId = applicationId();
        request.userCode = form.userCode;
        request.password = form.userPassword;
        request.systemInformation = device.systemInfo().text;
        const DeviceLinkResponse answer
            = co_await onboarding->linkPhysicalDevice(std::move(request), form.deviceCode);

        OnboardingDataChange tokens;
        tokens.deviceToken = answer.token;
        tokens.deviceRefreshToken = answer.refreshToken;
        co_await device.saveCurrentOnboardingData(tokens);

        // Needs the tokens saved just above, as the call itself passes none.
        auto info = co_await devices->getDeviceInformationRecord();
        co_await device.setDeviceInfo(std::move(info));
    };
    co_await run<AsyncState<>>(
        [](const OnboardingState &now, AsyncState<> linking) {
            // No form is given, so the text typed so far is kept while the operation changes.
            return now.copyWith(std::nullopt, std::move(linking));
        },
        std::move(link));
}
