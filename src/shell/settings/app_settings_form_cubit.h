#pragma once
// The form behind the settings dialog and the PIN popover: the language the
// user picks, and the new PIN. Both are saved on the user's own account;
// a new PIN also replaces the password kept for the signed-in user, so
// that later confirmations and silent sign-ins use it.

#include "data/models/parties/tenant_user_model.h"
#include "data/support/async/async_data.h"
#include "data/support/cubit/cubit.h"
#include "data/support/session/secret_text.h"
#include "data/support/session/vivo_dudu.h"

#include <QCoroTask>
#include <QString>

#include <optional>

class TenantRepository;

struct AppSettingsFormState {
    QString languageCode = {};
    // The PIN being saved. It has no text form and is wiped once the save
    // has ended, so the form never keeps a PIN after it was sent.
    std::optional<SecretText> password = {};
    AsyncState<TenantUser> saveSettingsState = {};

    // A missing password counts as the empty text.
    bool operator==(const AppSettingsFormState &other) const;

    struct Changes {
        std::optional<QString> languageCode = {};
        std::optional<std::optional<SecretText>> password = {};
        std::optional<AsyncState<TenantUser>> saveSettingsState = {};
    };
    AppSettingsFormState copyWith(Changes changes) const;
};

class AppSettingsFormCubit : public Cubit<AppSettingsFormState> {
    Q_OBJECT
public:
    // The first state has the user's language, no password, nothing saving.
    AppSettingsFormCubit(TenantRepository &repository, VivoDudu user, QObject *parent = nullptr);

    const VivoDudu &user() const { return m_user; }

    void onLanguageCodeChanged(const QString &code);
    // Saves the chosen language on the user's account. Never throws: a
    // failure becomes the error state.
    QCoro::Task<> onSubmitted();
    // An empty PIN is only noted. Otherwise it is saved on the account and,
    // once the backend took it, becomes the signed-in user's password; a
    // refusal leaves the signed-in user as it was. Never throws.
    QCoro::Task<> onChangePassword(QString pin);

private:
    QCoro::Task<> save(TenantUserUpdate update);
    static QCoro::Task<TenantUser> sendUpdate(
        TenantRepository *repository, TenantUserUpdate update, QString tenantUid);

    TenantRepository &m_repository;
    VivoDudu m_user;
};
