#pragma once
// The purchasing screens over the real repositories against the demo tenant
// (its device information loaded, user 1001 of the demo store signed in),
// shown over a window of the test and worked with real keys.

#include "data/repository/country_repository.h"
#include "data/repository/currency_repository.h"
#include "data/repository/order_repository.h"
#include "data/repository/product_repository.h"
#include "data/repository/purchase_repository.h"
#include "data/repository/receivement_repository.h"
#include "data/repository/repository_test_support.h"
#include "data/repository/store_repository.h"
#include "data/repository/supplier_repository.h"
#include "data/repository/warehouse_repository.h"
#include "data/support/session/user_manager.h"
#include "features/purchasing/purchasing_repositories.h"
#include "l10n/localizations.h"
#include "requests_under_way.h"
#include "sent_requests.h"

#include <QApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <memory>

namespace testing {

struct PurchasingHarness : SentRequests<PurchasingHarness> {
    DemoTenant demo;
    PurchaseRepository purchases { demo.api() };
    SupplierRepository suppliers { demo.api() };
    StoreRepository stores { demo.api() };
    ReceivementRepository receivements { demo.api() };
    ProductRepository products { demo.api() };
    CurrencyRepository currencies { demo.api() };
    WarehouseRepository warehouses { demo.api() };
    OrderRepository orders { demo.api() };
    CountryRepository countries { demo.api() };
    std::unique_ptr<QWidget> window;
    // Put back on the way out, so texts a test's data rows read before the
    // harness existed stay in the language the test case chose.
    const QString languageBefore = Localization::instance().languageCode();

    PurchasingHarness()
    {
        Localization::instance().setLanguageCode(QStringLiteral("en"));
        const QJsonObject info
            = QJsonDocument::fromJson(standin::Backend::fixture(QStringLiteral("device_info")))
                  .object();
        await(DeviceManager::instance().setDeviceInfo(
            wire::DeviceInfoResponseSchema::fromJson(info)));
        signIn(QStringLiteral("1001"));
        window = std::make_unique<QWidget>();
        window->resize(1400, 900);
        window->show();
        [[maybe_unused]] const bool active = QTest::qWaitForWindowActive(window.get());
    }
    ~PurchasingHarness()
    {
        window.reset();
        // Requests a closed screen left under way end while their client lives.
        waitForRequestsToEnd(demo.backend());
        UserManager::reset();
        Localization::instance().setLanguageCode(languageBefore);
    }

    // 1001 is a tenant administrator, 1002 a store user.
    void signIn(const QString &userCode)
    {
        await(DeviceManager::instance().saveAccessToken(
            demo.backend().mintAccessToken(userCode, 3600)));
        UserManager::instance().setUser({ DemoTenant::tenant(), DemoTenant::store(), userCode });
    }

    PurchasingRepositories repositories()
    {
        return { purchases, suppliers, stores, receivements, products, currencies, warehouses,
            orders };
    }
    standin::Backend &backend() { return demo.backend(); }
    void activate() { QApplication::setActiveWindow(window.get()); }

    // The changes sent to any line of any purchase order.
    QList<standin::Request> lineChanges() const
    {
        QList<standin::Request> out;
        for (const auto &r : demo.d.backend.requests()) {
            if (r.method == "PUT" && r.path.contains(QStringLiteral("/purchase-order-items/")))
                out << r;
        }
        return out;
    }
    QList<standin::Request> searches() const
    {
        return sent("POST", QStringLiteral("/tenants/demo-tenant/purchase-orders/search"));
    }
};

} // namespace testing
