#include "data/support/session/token_refresh_notifier.h"

#include <stdexcept>

void ObservableBool::setValue(bool value)
{
    if (value == m_value)
        return;
    m_value = value;
    Q_EMIT changed(value);
}

TokenRefreshNotifier &TokenRefreshNotifier::instance()
{
    static TokenRefreshNotifier notifier;
    return notifier;
}

void TokenRefreshNotifier::reset()
{
    instance().dispose();
}

void TokenRefreshNotifier::init()
{
    if (m_device)
        throw std::logic_error("TokenRefreshNotifier initialised twice");
    m_device = std::make_unique<ObservableBool>();
    m_access = std::make_unique<ObservableBool>();
}

void TokenRefreshNotifier::dispose()
{
    m_device.reset();
    m_access.reset();
}

ObservableBool &TokenRefreshNotifier::deviceTokenRefreshFailed()
{
    if (!m_device)
        throw std::logic_error("TokenRefreshNotifier used before init");
    return *m_device;
}

ObservableBool &TokenRefreshNotifier::accessTokenRefreshFailed()
{
    if (!m_access)
        throw std::logic_error("TokenRefreshNotifier used before init");
    return *m_access;
}

// The handlers run when a renewal is refused (the value turns true), never
// when the session sets the flag back: clearing it must sign nobody out, and
// the session clears both flags at sign-in so that the next refusal is a
// change again.
QMetaObject::Connection TokenRefreshNotifier::addDeviceTokenRefreshFailedHandler(
    const QObject *context, std::function<void()> listener)
{
    return QObject::connect(&deviceTokenRefreshFailed(), &ObservableBool::changed, context,
        [listener = std::move(listener)](bool failed) {
            if (failed)
                listener();
        });
}

QMetaObject::Connection TokenRefreshNotifier::addAccessTokenRefreshFailedHandler(
    const QObject *context, std::function<void()> listener)
{
    return QObject::connect(&accessTokenRefreshFailed(), &ObservableBool::changed, context,
        [listener = std::move(listener)](bool failed) {
            if (failed)
                listener();
        });
}

void TokenRefreshNotifier::removeDeviceTokenRefreshFailedHandler(
    const QMetaObject::Connection &connection)
{
    QObject::disconnect(connection);
}

void TokenRefreshNotifier::removeAccessTokenRefreshFailedHandler(
    const QMetaObject::Connection &connection)
{
    QObject::disconnect(connection);
}
