#pragma once
// Where the device and its user stand: the status picks the page (linking,
// sign-in, the signed-in frame), the user and device information are those
// of the sign-in, and the error text explains a failed first-page decision.

#include "data/models/device/device_info_model.h"
#include "data/models/parties/tenant_user_model.h"
#include "data/support/session/vivo_dudu.h"

#include <QString>

#include <optional>

// Grouped as the routes read them: initiating first, then the two linking
// statuses, then the two sign-in statuses, authenticated last.
enum class AuthStatus {
    initiating,
    enviromentRequired,
    onboardingRequired,
    unauthenticated,
    savingLoginDetails,
    authenticated,
};

// "AuthStatus." and the member name.
QString authStatusText(AuthStatus status);

struct AuthState {
    AuthStatus status = AuthStatus::initiating;
    VivoDudu user = VivoDudu::empty();
    DeviceInfo deviceInfo = DeviceInfo::empty();
    // With initiating: the first-page decision failed. With
    // unauthenticated: the last sign-in could not be stored.
    std::optional<QString> errorText = {};
    // The tenant user of the sign-in, for the tags of error reports and the
    // settings taken from the user.
    std::optional<TenantUser> tenantUser = {};

    bool operator==(const AuthState &) const = default;

    static AuthState initiating() { return {}; }
    static AuthState onboardingRequired() { return { AuthStatus::onboardingRequired }; }
    static AuthState unauthenticated() { return { AuthStatus::unauthenticated }; }
    static AuthState savingLoginDetails() { return { AuthStatus::savingLoginDetails }; }
};
