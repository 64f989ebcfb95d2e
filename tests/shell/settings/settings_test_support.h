#pragma once
// The settings screens against the demo tenant: a linked device, the demo
// manager signed in with the PIN "1234", the account endpoint of the
// stand-in, and a window for banners and dialogs, worked with real keys.

#include "data/repository/repository_test_support.h"
#include "data/repository/tenant_repository.h"
#include "data/support/session/user_manager.h"
#include "l10n/localizations.h"
#include "ui/banner/global_banner.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <QWidget>

#include <memory>

namespace testing {

inline constexpr const char *kDemoPin = "1234";

inline VivoDudu demoManager(const QString &languageCode = QStringLiteral("nb"))
{
    VivoDudu user;
    user.tenantUid = QString::fromLatin1(standin::kDemoTenant);
    user.storeUid = QString::fromLatin1(standin::kDemoStore);
    user.username = QStringLiteral("1001");
    user.password = SecretText(QString::fromLatin1(kDemoPin));
    user.languageCode = languageCode;
    return user;
}

struct SettingsHarness {
    DemoTenant demo;
    TenantRepository tenants { demo.api() };
    std::shared_ptr<standin::AccountScript> account = standin::registerAccountDemo(demo.backend());
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();

    explicit SettingsHarness(const QString &languageCode = QStringLiteral("nb"))
    {
        Localization::instance().setLanguageCode(QStringLiteral("en"));
        UserManager::instance().setUser(demoManager(languageCode));
        window->resize(1000, 800);
        window->show();
        [[maybe_unused]] const bool active = QTest::qWaitForWindowActive(window.get());
        GlobalBanner::init(window.get());
    }
    ~SettingsHarness()
    {
        GlobalBanner::clearBanner();
        window.reset();
        UserManager::reset();
        Localization::instance().setLanguageCode(QStringLiteral("nb"));
    }

    standin::Backend &backend() { return demo.backend(); }
    // The bodies of the account changes sent so far.
    QList<QJsonObject> accountChanges() const
    {
        QList<QJsonObject> bodies;
        for (const auto &request : demo.d.backend.requests()) {
            if (request.method == "PUT" && request.path.endsWith(QStringLiteral("/account")))
                bodies << request.json().toObject();
        }
        return bodies;
    }
    // The backend refuses every account change with this status and code.
    void refuseAccountChanges(int status, const QString &code, const QString &message)
    {
        demo.refuse("PUT", QStringLiteral("/tenants/{t}/account"), status, code, message);
    }
};

// The message of the banner showing now, or empty.
inline QString bannerText()
{
    const auto *banner = GlobalBanner::current();
    return banner ? banner->message() : QString();
}

} // namespace testing
