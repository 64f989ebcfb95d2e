#pragma once
// A secret store held in memory, for tests that need a device session but
// nothing of the keychain.

#include "device/secret_store.h"

#include <QHash>

class MemorySecretStore final : public SecretStore {
public:
    QHash<QString, QString> items;

    QCoro::Task<std::optional<QString>> read(QString key) override
    {
        const auto found = items.constFind(key);
        co_return found == items.constEnd() ? std::nullopt : std::optional<QString>(*found);
    }
    QCoro::Task<> write(QString key, QString value) override
    {
        items.insert(key, value);
        co_return;
    }
    QCoro::Task<> remove(QString key) override
    {
        items.remove(key);
        co_return;
    }
};
