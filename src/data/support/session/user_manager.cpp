#include "data/support/session/user_manager.h"

#include "data/support/session/password_window.h"
#include "foundation/clock.h"

#include <optional>

namespace {

// When the password was last typed; none while nobody is signed in.
std::optional<QDateTime> &passwordTypedAt()
{
    static std::optional<QDateTime> at;
    return at;
}

void restartPasswordWindow()
{
    passwordTypedAt() = Clock::currentDateTime();
}

} // namespace

bool PasswordWindow::isOpen()
{
    if (!passwordTypedAt())
        return false;
    const qint64 elapsed = passwordTypedAt()->msecsTo(Clock::currentDateTime());
    return elapsed >= 0 && elapsed < kWindowMs;
}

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
    // Set at sign-in and after a PIN change: the password was just typed.
    restartPasswordWindow();
}

void UserManager::clearUser()
{
    passwordTypedAt().reset();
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
    if (!m_user.password.matches(text))
        return false;
    restartPasswordWindow();
    return true;
}
