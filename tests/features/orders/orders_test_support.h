#pragma once
// The order screens over the real repositories against the demo tenant (its
// device information loaded, user 1001 of the demo store signed in), shown
// over a window of the test and worked with real keys.

#include "data/repository/customer_repository.h"
#include "data/repository/delivery_repository.h"
#include "data/repository/ehf_repository.h"
#include "data/repository/order_repository.h"
#include "data/repository/product_repository.h"
#include "data/repository/repository_test_support.h"
#include "data/repository/stock_repository.h"
#include "data/repository/store_repository.h"
#include "data/repository/tenant_repository.h"
#include "data/repository/till_repository.h"
#include "data/support/session/user_manager.h"
#include "demo_order_lists.h"
#include "features/orders/order_repositories.h"
#include "l10n/localizations.h"
#include "requests_under_way.h"
#include "sent_requests.h"

#include <QApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <memory>

namespace testing {

// A key for the topmost modal dialog: to its focused control, or to the
// dialog itself, also where the offscreen platform left another window
// active (the keyboard focus then belongs to no window).
inline void pressInDialog(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget *target = QApplication::activeModalWidget();
    if (target && target->focusWidget())
        target = target->focusWidget();
    if (!target)
        target = QApplication::focusWidget();
    if (target)
        QTest::keyClick(target, key, modifiers);
}

struct OrdersHarness : SentRequests<OrdersHarness> {
    struct Seeded {
        Seeded() { standin::setOrderListsDemoSeeded(true); }
        ~Seeded() { standin::setOrderListsDemoSeeded(false); }
    } seeded;
    DemoTenant demo;
    OrderRepository orders { demo.api() };
    StockRepository stock { demo.api() };
    CustomerRepository customers { demo.api() };
    DeliveryRepository deliveries { demo.api() };
    EhfRepository ehf { demo.api() };
    StoreRepository stores { demo.api() };
    TenantRepository tenants { demo.api() };
    ProductRepository products { demo.api() };
    TillRepository tills { demo.api() };
    std::unique_ptr<QWidget> window;

    OrdersHarness()
    {
        Localization::instance().setLanguageCode(QStringLiteral("en"));
        const QJsonObject info
            = QJsonDocument::fromJson(standin::Backend::fixture(QStringLiteral("device_info")))
                  .object();
        await(DeviceManager::instance().setDeviceInfo(
            wire::DeviceInfoResponseSchema::fromJson(info)));
        UserManager::instance().setUser(
            { DemoTenant::tenant(), DemoTenant::store(), QStringLiteral("1001") });
        window = std::make_unique<QWidget>();
        window->resize(1400, 900);
        window->show();
        [[maybe_unused]] const bool active = QTest::qWaitForWindowActive(window.get());
    }
    ~OrdersHarness()
    {
        window.reset();
        // Requests a closed screen left under way end while their client lives.
        waitForRequestsToEnd(demo.backend());
        UserManager::reset();
        Localization::instance().setLanguageCode(QStringLiteral("nb"));
    }

    OrderRepositories repositories()
    {
        return { orders, stock, customers, deliveries, ehf, stores, tenants, products, tills };
    }
    standin::Backend &backend() { return demo.backend(); }

    QList<standin::Request> searches() const
    {
        return sent("POST", QStringLiteral("/tenants/demo-tenant/orders/search"));
    }
    QList<standin::Request> stockLookups() const
    {
        return sent("POST", QStringLiteral("/tenants/demo-tenant/products/stock"));
    }
};

} // namespace testing
