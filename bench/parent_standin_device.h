#pragma once
// The client's side of a bench whose stand-in answers from the parent
// process: the device linked to the parent's stand-in at its API root, the
// user 1001 signed in with the access token the parent minted, the
// secrets in memory. Lasts as long as the storage it made.
//
//   ParentStandinDevice device(apiRoot, deviceToken, accessToken);
//   const auto clients = ApiClients::build();

#include "await_task.h"
#include "device_test_support.h"

#include <QUrl>

#include <memory>

namespace testing {

struct ParentStandinDevice {
    StorageSandbox sandbox;

    ParentStandinDevice(const QUrl &apiRoot, const QString &deviceToken, const QString &accessToken)
    {
        HttpClientWithMiddleware::resetNetwork();
        sandbox.secrets = std::make_shared<MemorySecretStore>();
        DeviceManager::reset();
        await(DeviceManager::instance().init(sandbox.options()));
        storeOnlyLink(linkingTo(apiRoot, QStringLiteral("1700000000001"), deviceToken));
        auto session = std::make_unique<BasicTokenSession>();
        session->user = { QStringLiteral("1001"), QStringLiteral("1234") };
        TokenSession::setInstance(std::move(session));
        NetworkManager::reset();
        NetworkManager::instance().init(std::make_unique<ManualReachabilityChecker>());
        await(DeviceManager::instance().saveAccessToken(accessToken));
    }
};

} // namespace testing
