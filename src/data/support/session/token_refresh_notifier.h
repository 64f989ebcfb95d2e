#pragma once
// Carries "a token renewal failed" from the API client's middleware to the
// authentication state holder. A value notifies only when it changes, so the
// listener sets it back to false once it has acted.

#include <QObject>

#include <functional>

class ObservableBool : public QObject {
    Q_OBJECT
public:
    explicit ObservableBool(QObject *parent = nullptr)
        : QObject(parent)
    {
    }
    bool value() const { return m_value; }
    void setValue(bool value);

Q_SIGNALS:
    void changed(bool value);

private:
    bool m_value = false;
};

class TokenRefreshNotifier {
    Q_DISABLE_COPY_MOVE(TokenRefreshNotifier)
public:
    static TokenRefreshNotifier &instance();
    // Drops both values and their listeners, for tests.
    static void reset();

    // Creates both values, false; a second call throws std::logic_error.
    void init();
    void dispose();
    bool isInitialized() const { return m_device != nullptr; }

    // Both throw std::logic_error before init().
    ObservableBool &deviceTokenRefreshFailed();
    ObservableBool &accessTokenRefreshFailed();

    QMetaObject::Connection addDeviceTokenRefreshFailedHandler(
        const QObject *context, std::function<void()> listener);
    QMetaObject::Connection addAccessTokenRefreshFailedHandler(
        const QObject *context, std::function<void()> listener);
    void removeDeviceTokenRefreshFailedHandler(const QMetaObject::Connection &connection);
    void removeAccessTokenRefreshFailedHandler(const QMetaObject::Connection &connection);

private:
    TokenRefreshNotifier() = default;
    std::unique_ptr<ObservableBool> m_device;
    std::unique_ptr<ObservableBool> m_access;
};
