#pragma once
// The campaign screens over the real repositories against the demo tenant:
// the device information of the stand-in's fixture, a fresh copy of the
// demo campaigns per test, and a window of the test to show dialogs over.

#include "await_task.h"
#include "data/repository/brand_repository.h"
#include "data/repository/campaign_repository.h"
#include "data/repository/customer_group_repository.h"
#include "data/repository/price_repository.h"
#include "data/repository/product_group_repository.h"
#include "data/repository/product_repository.h"
#include "data/repository/repository_test_support.h"
#include "data/repository/store_repository.h"
#include "data/support/session/user_manager.h"
#include "demo_campaigns.h"
#include "device/device_manager.h"
#include "features/campaigns/campaign_screens.h"
#include "l10n/localizations.h"
#include "requests_under_way.h"
#include "sent_requests.h"
#include "wait_until.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <functional>
#include <memory>

namespace testing {

struct CampaignsHarness : SentRequests<CampaignsHarness> {
    DemoTenant demo;
    CampaignRepository campaigns { demo.api() };
    ProductGroupRepository productGroups { demo.api() };
    StoreRepository stores { demo.api() };
    CustomerGroupRepository customerGroups { demo.api() };
    PriceRepository prices { demo.api() };
    ProductRepository products { demo.api() };
    BrandRepository brands { demo.api() };
    std::shared_ptr<standin::CampaignDemo> data;
    std::unique_ptr<QWidget> window;

    CampaignsHarness()
    {
        Localization::instance().setLanguageCode(QStringLiteral("en"));
        data = standin::registerCampaignDemo(demo.backend());
        await(DeviceManager::instance().setDeviceInfo(wire::DeviceInfoResponseSchema::fromJson(
            QJsonDocument::fromJson(standin::Backend::fixture(QStringLiteral("device_info")))
                .object())));
        UserManager::instance().setUser(
            { DemoTenant::tenant(), DemoTenant::store(), QStringLiteral("1001") });
        window = std::make_unique<QWidget>();
        window->resize(1400, 900);
        window->show();
        [[maybe_unused]] const bool active = QTest::qWaitForWindowActive(window.get());
    }
    ~CampaignsHarness()
    {
        window.reset();
        // Requests a closed screen left under way end while their client lives.
        waitForRequestsToEnd(demo.backend());
        UserManager::reset();
        Localization::instance().setLanguageCode(QStringLiteral("nb"));
    }

    CampaignScreens screens()
    {
        return { &campaigns, &productGroups, &stores, &customerGroups, &prices, &products,
            &brands };
    }
    static QByteArray body(const standin::Request &r)
    {
        return QJsonDocument(r.json().toObject()).toJson(QJsonDocument::Compact);
    }
};

} // namespace testing
