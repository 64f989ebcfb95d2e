#pragma once
// The service screens over the real repositories against the demo tenant:
// its device information loaded, user 1001 of the demo store signed in,
// shown over a window of the test and worked with real keys.

#include "data/repository/asset_repository.h"
#include "data/repository/customer_repository.h"
#include "data/repository/hourly_rate_repository.h"
#include "data/repository/order_repository.h"
#include "data/repository/product_repository.h"
#include "data/repository/purchase_repository.h"
#include "data/repository/repository_test_support.h"
#include "data/repository/rma_order_repository.h"
#include "data/repository/service_repository.h"
#include "data/repository/stock_repository.h"
#include "data/repository/store_repository.h"
#include "data/repository/supplier_repository.h"
#include "data/repository/tenant_repository.h"
#include "data/repository/warehouse_repository.h"
#include "data/support/session/user_manager.h"
#include "features/service/service_screens.h"
#include "l10n/localizations.h"
#include "requests_under_way.h"
#include "sent_requests.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <memory>

namespace testing {

// Member order matters: demo comes first because each repository is initialised from demo.api(),
// and reverse destruction then keeps it alive until they are gone.
struct ServiceHarness : SentRequests<ServiceHarness> {
    DemoTenant demo;
    ServiceRepository service { demo.api() };
    StoreRepository stores { demo.api() };
    TenantRepository tenants { demo.api() };
    CustomerRepository customers { demo.api() };
    OrderRepository orders { demo.api() };
    PurchaseRepository purchases { demo.api() };
    RMAOrderRepository rmaOrders { demo.api() };
    HourlyRateRepository hourlyRates { demo.api() };
    ProductRepository products { demo.api() };
    WarehouseRepository warehouses { demo.api() };
    StockRepository stock { demo.api() };
    SupplierRepository suppliers { demo.api() };
    AssetRepository assets { demo.api() };
    std::unique_ptr<QWidget> window;
    // screens() copies this when it is called, so a test that wants another user, or none, must
    // change it beforehand.
    std::optional<TenantUser> signedIn;

    explicit ServiceHarness(QSize windowSize = { 1400, 900 })
    {
        Localization::instance().setLanguageCode(QStringLiteral("en"));
        const QJsonObject info
            = QJsonDocument::fromJson(standin::Backend::fixture(QStringLiteral("device_info")))
                  .object();
        await(DeviceManager::instance().setDeviceInfo(
            wire::DeviceInfoResponseSchema::fromJson(info)));
        UserManager::instance().setUser(
            { DemoTenant::tenant(), DemoTenant::store(), QStringLiteral("1001") });
        TenantUser user;
        user.tenantUserUid = QStringLiteral("demo-user-1001");
        user.displayName = QStringLiteral("Demo Manager");
        user.tenantRole = TenantRoleENUM::admin;
        signedIn = user;
        window = std::make_unique<QWidget>();
        window->resize(windowSize);
        // The tests send keys to the focus widget, and a widget only holds focus in an active
        // window.
        window->show();
        [[maybe_unused]] const bool active = QTest::qWaitForWindowActive(window.get());
    }
    ~ServiceHarness()
    {
        // Closing the window first destroys the screens under it while the repositories they point
        // to still exist.
        window.reset();
        // Requests a closed screen left under way end while their client lives.
        waitForRequestsToEnd(demo.backend());
        UserManager::reset();
        Localization::instance().setLanguageCode(QStringLiteral("nb"));
    }

    ServiceScreens screens()
    {
        ServiceScreens s;
        s.service = &service;
        s.stores = &stores;
        s.tenants = &tenants;
        s.customers = &customers;
        s.orders = &orders;
        s.purchases = &purchases;
        s.rmaOrders = &rmaOrders;
        s.hourlyRates = &hourlyRates;
        s.products = &products;
        s.warehouses = &warehouses;
        s.stock = &stock;
        s.suppliers = &suppliers;
        s.assets = &assets;
        // The callback captures a copy, so it does not depend on the harness member and keeps
        // returning the user as of this call.
        const auto user = signedIn;
        s.tenantUser = [user] { return user; };
        return s;
    }
    standin::Backend &backend() { return demo.backend(); }

    QList<standin::Request> searches() const
    {
        return sent("POST", QStringLiteral("/serviceorders/search"));
    }
    QString servicePath(const QString &tail = {}) const
    {
        return demo.path(
            QStringLiteral("/tenants/demo-tenant/stores/demo-store/serviceorders") + tail);
    }
};

} // namespace testing
