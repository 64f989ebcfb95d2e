#include "shell/settings/app_settings_form_cubit.h"

#include "data/repository/tenant_repository.h"
#include "data/support/session/user_manager.h"
#include "l10n/formatting.h"

#include <exception>
#include <utility>

namespace {

bool samePassword(const std::optional<SecretText> &a, const std::optional<SecretText> &b)
{
    const SecretText none;
    return a.value_or(none) == b.value_or(none);
}

} // namespace

bool AppSettingsFormState::operator==(const AppSettingsFormState &other) const
{
    return languageCode == other.languageCode && samePassword(password, other.password)
        && saveSettingsState == other.saveSettingsState;
}

AppSettingsFormState AppSettingsFormState::copyWith(Changes changes) const
{
    AppSettingsFormState next = *this;
    if (changes.languageCode)
        next.languageCode = std::move(*changes.languageCode);
    if (changes.password)
        next.password = std::move(*changes.password);
    if (changes.saveSettingsState)
        next.saveSettingsState = std::move(*changes.saveSettingsState);
    return next;
}

AppSettingsFormCubit::AppSettingsFormCubit(
    TenantRepository &repository, VivoDudu user, QObject *parent)
    : Cubit(AppSettingsFormState { .languageCode = user.languageCode }, parent)
    , m_repository(repository)
    , m_user(std::move(user))
{
}

void AppSettingsFormCubit::onLanguageCodeChanged(const QString &code)
{
    emitState(state().copyWith({ .languageCode = code }));
}

QCoro::Task<> AppSettingsFormCubit::onSubmitted()
{
    TenantUserUpdate update;
    update.languageCode = state().languageCode;
    co_await save(std::move(update));
}

QCoro::Task<> AppSettingsFormCubit::onChangePassword(QString pin)
{
    const auto alive = lifeGuard();
    emitState(state().copyWith({ .password = std::optional<SecretText>(SecretText(pin)) }));
    if (pin.isEmpty())
        co_return;
    TenantUserUpdate update;
    update.password = std::move(pin);
    co_await save(std::move(update));
    if (!alive)
        co_return;
    emitState(state().copyWith({ .password = std::optional<SecretText>() }));
}

QCoro::Task<TenantUser> AppSettingsFormCubit::sendUpdate(
    TenantRepository *repository, TenantUserUpdate update, QString tenantUid)
{
    std::optional<TenantUser> saved;
    std::exception_ptr failure;
    try {
        saved = co_await repository->updateTenantAccountInfo(update, tenantUid);
    } catch (...) {
        failure = std::current_exception();
    }
    update.password.reset();
    if (failure)
        std::rethrow_exception(failure);
    co_return std::move(*saved);
}

QCoro::Task<> AppSettingsFormCubit::save(TenantUserUpdate update)
{
    // The operation takes the request over, so no copy of a PIN stays
    // behind it once it was sent.
    auto send = [repository = &m_repository, update = std::move(update),
                    tenantUid = m_user.tenantUid]() mutable {
        return sendUpdate(repository, std::exchange(update, {}), tenantUid);
    };
    co_await run(&AppSettingsFormState::Changes::saveSettingsState, std::move(send),
        [](AppSettingsFormState &next, const TenantUser &saved) {
            if (!next.password || next.password->isEmpty())
                return;
            // The user is replaced only after the backend has the new PIN.
            VivoDudu user = UserManager::instance().user();
            user.password = *next.password;
            if (!saved.tenantUid.isEmpty())
                user.tenantUid = saved.tenantUid;
            UserManager::instance().setUser(std::move(user));
        });
}
