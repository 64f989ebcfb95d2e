#pragma once
// The till state holder and dialogs over the real till repository against
// the demo store, the demo device in one of its till variants, a user
// signed in, and a window of the test for the dialogs and banners.

#include "data/repository/repository_test_support.h"
#include "data/repository/till_repository.h"
#include "data/support/session/user_manager.h"
#include "demo_till_variants.h"
#include "features/till/till_cubit.h"
#include "l10n/localizations.h"
#include "requests_under_way.h"
#include "sent_requests.h"
#include "ui/banner/global_banner.h"
#include "ui/dialogs/dialog_driver.h"
#include "ui/widgets/widget_lookup.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <memory>

namespace testing {

struct TillHarness : SentRequests<TillHarness> {
    DemoTenant demo;
    TillRepository tills { demo.api() };
    std::unique_ptr<TillCubit> cubit;
    std::unique_ptr<QWidget> window;

    explicit TillHarness(standin::DemoDeviceVariant variant = standin::DemoDeviceVariant::drawer)
    {
        Localization::instance().setLanguageCode(QStringLiteral("en"));
        useVariant(variant);
        VivoDudu user;
        user.tenantUid = DemoTenant::tenant();
        user.storeUid = DemoTenant::store();
        user.username = QStringLiteral("1001");
        UserManager::instance().setUser(user);
        cubit = std::make_unique<TillCubit>(tills);
        window = std::make_unique<QWidget>();
        window->resize(1280, 900);
        window->show();
        [[maybe_unused]] const bool active = QTest::qWaitForWindowActive(window.get());
        GlobalBanner::init(window.get());
    }
    ~TillHarness()
    {
        GlobalBanner::clearBanner();
        window.reset();
        // Requests a closed dialog left under way end while their client lives.
        waitForRequestsToEnd(demo.backend());
        cubit.reset();
        UserManager::reset();
        Localization::instance().setLanguageCode(QStringLiteral("nb"));
    }

    void useVariant(standin::DemoDeviceVariant variant)
    {
        standin::useDemoDeviceVariant(demo.backend(), variant);
        await(DeviceManager::instance().setDeviceInfo(standin::demoDeviceInfo(variant)));
    }

    standin::Backend &backend() { return demo.backend(); }
    QString storePath(const QString &tail) const
    {
        return demo.path(QStringLiteral("/tenants/demo-tenant/stores/demo-store") + tail);
    }

    QList<standin::Request> statusChanges() const
    {
        return sent("POST", QStringLiteral("/till/status"));
    }

    // The device's till opened at the backend behind the client's back.
    void openAtBackend(qint64 cashAmount = 100000)
    {
        await(tills.setTillStatus(
            0, cashAmount, QList<CashDetail> {}, TillStatusENUM::open, store(), tenant()));
    }
    void fetch() { await(cubit->onFetchTill()); }
};

} // namespace testing
