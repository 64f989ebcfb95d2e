#pragma once
// The state of the device-linking page: the three typed values and the
// link operation. Every edit returns the operation to idle, so an error
// banner already shown is not shown again and the next submit starts
// afresh.
//
//   cubit.onDeviceCodeChanged(QStringLiteral("AB12CD34"));
//   co_await cubit.onLinkDevice(std::nullopt);   // the production backend
//   if (cubit.state().linkDeviceState.isComplete()) ... the success view

#include "data/support/async/async_data.h"
#include "data/support/cubit/cubit.h"

#include <QCoroTask>
#include <QString>

#include <optional>

class DeviceRepository;
class OnboardingRepository;

struct LinkPhysicalDeviceFormData {
    QString deviceCode = {};
    QString userCode = {};
    QString userPassword = {};

    bool operator==(const LinkPhysicalDeviceFormData &) const = default;
};

struct OnboardingState {
    LinkPhysicalDeviceFormData formData = {};
    AsyncState<> linkDeviceState = {};

    bool operator==(const OnboardingState &) const = default;

    // The link operation takes the given value, or idle when none is given.
    OnboardingState copyWith(std::optional<LinkPhysicalDeviceFormData> form = std::nullopt,
        std::optional<AsyncState<>> link = std::nullopt) const
    {
        return { form.value_or(formData), link.value_or(AsyncState<>::idle()) };
    }
};

class OnboardingCubit : public Cubit<OnboardingState> {
    Q_OBJECT
public:
    OnboardingCubit(
        OnboardingRepository &onboarding, DeviceRepository &devices, QObject *parent = nullptr);

    void onDeviceCodeChanged(const QString &text);
    void onUserCodeChanged(const QString &text);
    void onUserPasswordChanged(const QString &text);

    // Writes the address (customUrl, else the production backend) and the
    // version into the current link, links with the device code, stores the
    // tokens and reads the device information with them. A failure is the
    // error state with its user text; what was written before it stays.
    QCoro::Task<> onLinkDevice(std::optional<QString> customUrl);

private:
    OnboardingRepository &m_onboarding;
    DeviceRepository &m_devices;
};
