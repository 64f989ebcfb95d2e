/*
 * Signs a user in by joining two backend answers into one LoginResponse, then hands the token to
 * the shared DeviceManager.
 */
#include "data/repository/auth_repository.h"

#include "data/repository/handle_exception.h"
#include "device/device_manager.h"

QCoro::Task<LoginResponse> AuthRepository::login(QString password, QString userCode)
{
    // Runs first, so a failure here ends the method before the credentials are sent.
    const wire::DeviceInfoResponseSchema deviceInfo = co_await mapFailures(m_api.getDeviceInfo());
    const wire::AccountLoginResponse answer
        = co_await mapFailures(m_api.accountLogin(password, userCode));

    LoginResponse response;
    response.accessToken = answer.accessToken;
    response.tenantUser = TenantUser::fromZaduCore(answer.tenantUser);
    response.user.tenantUid = deviceInfo.tenantInfo.tenantUid;
    response.user.storeUid = deviceInfo.storeInfo.storeUid;
    // Taken from the code passed in, not from the answer.
    response.user.username = userCode;
    response.user.password = SecretText(password);
    response.user.languageCode = answer.tenantUser.languageCode;

    // Awaited, so a caller that holds the response knows the save has finished.
    co_await DeviceManager::instance().saveAccessToken(answer.accessToken);
    co_return response;
}
