#pragma once
// The signed-in user of this process (or the empty user).

#include "data/support/session/vivo_dudu.h"

#include <QString>

class UserManager {
    Q_DISABLE_COPY_MOVE(UserManager)
public:
    static UserManager &instance();
    // Back to the empty user, for tests.
    static void reset();

    const VivoDudu &user() const { return m_user; }
    bool hasUser() const { return !m_user.username.isEmpty(); }
    void setUser(VivoDudu user);
    // Sign-out: the empty user; the old password's characters are wiped.
    void clearUser();
    void updateLanguageCode(const QString &code);
    // False without a signed-in user or for an empty text.
    bool validatePassword(const QString &text) const;

private:
    UserManager() = default;
    VivoDudu m_user;
};
