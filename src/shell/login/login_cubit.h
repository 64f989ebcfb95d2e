#pragma once
// The sign-in state of the sign-in page and of the touch PIN dialog (each
// owns one): on creation it reads the device information again (and the
// device users on a touch-mode link), then signs users in on request.
//
//   LoginCubit cubit(auth, authRepository, deviceRepository);
//   co_await cubit.onLoginSubmitted(pin, userCode);   // success: token and user in the state
//
// The PIN is handed to the sign-in request and kept in memory only by the
// signed-in user (UserManager); it is never logged, reported or stored.

#include "data/models/device/device_info_model.h"
#include "data/models/device/device_link_model.h"
#include "data/support/async/async_data.h"
#include "data/support/cubit/cubit.h"
#include "data/support/session/vivo_dudu.h"
#include "wire/parties/device_info_schemas.h"

#include <QCoroTask>
#include <QList>
#include <QString>

#include <optional>

class AuthCubit;
class AuthRepository;
class DeviceRepository;

enum class LoginStatus { initiating, ready, inProgress, success, error };
// "LoginStatus." and the member name.
QString loginStatusText(LoginStatus status);

struct LoginState {
    LoginStatus status = LoginStatus::initiating;
    std::optional<wire::DeviceInfoResponseSchema> deviceInfo = {};
    std::optional<QString> error = {};
    std::optional<QString> accessToken = {};
    std::optional<VivoDudu> user = {};
    std::optional<TenantUser> tenantUser = {};
    AsyncData<QList<DeviceUser>> deviceUsers = {};
    bool otherUserFromTouchmode = false;

    bool operator==(const LoginState &) const = default;

    // status, deviceInfo, deviceUsers and otherUserFromTouchmode are kept
    // when not given; error, token and user are exactly what is given.
    struct Change {
        std::optional<LoginStatus> status = {};
        std::optional<wire::DeviceInfoResponseSchema> deviceInfo = {};
        std::optional<QString> error = {};
        std::optional<QString> accessToken = {};
        std::optional<VivoDudu> user = {};
        std::optional<TenantUser> tenantUser = {};
        std::optional<AsyncData<QList<DeviceUser>>> deviceUsers = {};
        std::optional<bool> otherUserFromTouchmode = {};
    };
    LoginState copyWith(Change change) const;

    // The current link is in touch mode and the user has not asked to
    // type a user code.
    bool showDeviceUserList() const;
};

class LoginCubit : public Cubit<LoginState> {
    Q_OBJECT
public:
    // Starts reading the device information at once.
    LoginCubit(AuthCubit &auth, AuthRepository &authRepository, DeviceRepository &devices,
        QObject *parent = nullptr);

    void onOtherUserSeleted();
    QCoro::Task<> onLoginSubmitted(QString password, QString userCode);

    // The account types listed: full and regular, and support with the
    // lab features on.
    static QList<TenantAccountTypeENUM> deviceUserAccountTypes(bool labFeatures);

private:
    QCoro::Task<> onGetDeviceInfo();

    AuthCubit &m_auth;
    AuthRepository &m_authRepository;
    DeviceRepository &m_devices;
};
