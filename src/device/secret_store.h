#pragma once
// Seam to the host's secure credential store, where the device tokens, the
// refresh credentials and the user's access token live. The real store is
// the OS keychain (QtKeychain); tests that need a failing store replace it.

#include <QCoroTask>
#include <QString>

#include <optional>
#include <stdexcept>

// A failure of the credential store itself. The message never holds a value.
class SecretStoreError : public std::runtime_error {
public:
    explicit SecretStoreError(const QString &message)
        : std::runtime_error(message.toStdString())
    {
    }
};

class SecretStore {
public:
    virtual ~SecretStore() = default;
    // None when the store has no item under the key.
    virtual QCoro::Task<std::optional<QString>> read(QString key) = 0;
    virtual QCoro::Task<> write(QString key, QString value) = 0;
    // Removing an item that is not there is no error.
    virtual QCoro::Task<> remove(QString key) = 0;
};

// The OS keychain: one item per key under one service name. Never falls back
// to storing the values in the clear.
class KeychainSecretStore final : public SecretStore {
public:
    explicit KeychainSecretStore(QString service);
    const QString &service() const { return m_service; }

    QCoro::Task<std::optional<QString>> read(QString key) override;
    QCoro::Task<> write(QString key, QString value) override;
    QCoro::Task<> remove(QString key) override;

private:
    QString m_service;
};
