#include "shell/settings/app_settings_form_cubit.h"

#include "data/repository/tenant_repository.h"
#include "data/support/session/user_manager.h"
#include "l10n/formatting.h"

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

QCoro::Task<> AppSettingsFormCubit::save(TenantUserUpdate update)
{
    const auto alive = lifeGuard();
    emitState(state().copyWith({ .saveSettingsState = AsyncState<TenantUser>::inProgress() }));
    std::optional<TenantUser> saved;
    std::exception_ptr failure;
    try {
        const QString tenantUid = m_user.tenantUid;
        auto request = m_repository.updateTenantAccountInfo(update, tenantUid);
        saved = co_await std::move(request);
    } catch (...) {
        failure = std::current_exception();
    }
    update.password.reset();
    if (!alive)
        co_return;
    if (failure) {
        emitState(state().copyWith(
            { .saveSettingsState = AsyncState<TenantUser>::failed(exceptionMessage(failure)) }));
        co_return;
    }
    if (state().password && !state().password->isEmpty()) {
        // The user is replaced only after the backend has the new PIN.
        VivoDudu next = UserManager::instance().user();
        next.password = *state().password;
        if (!saved->tenantUid.isEmpty())
            next.tenantUid = saved->tenantUid;
        UserManager::instance().setUser(std::move(next));
    }
    emitState(state().copyWith({ .saveSettingsState = AsyncState<TenantUser>::complete(*saved) }));
}
