#include "data/support/session/user_manager.h"

UserManager &UserManager::instance()
{
    static UserManager manager;
    return manager;
}

void UserManager::reset()
{
    instance().clearUser();
}

void UserManager::setUser(VivoDudu user)
{
    m_user = std::move(user);
}

void UserManager::clearUser()
{
    m_user.password.clear();
    m_user = VivoDudu::empty();
}

void UserManager::updateLanguageCode(const QString &code)
{
    m_user = m_user.withLanguageCode(code);
}

bool UserManager::validatePassword(const QString &text) const
{
    if (!hasUser() || text.isEmpty())
        return false;
    return m_user.password.matches(text);
}
