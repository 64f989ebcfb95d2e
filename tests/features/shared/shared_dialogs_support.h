#pragma once
// The shared dialogs over the real repositories against the demo tenant
// (its device information loaded, a user signed in), shown over a window
// of the test and worked with real keys.

#include "data/repository/country_repository.h"
#include "data/repository/repository_test_support.h"
#include "data/repository/stock_repository.h"
#include "data/repository/store_repository.h"
#include "data/repository/warehouse_repository.h"
#include "features/shared/warehouses/select_warehouse_with_access_cubit.h"
#include "l10n/localizations.h"
#include "requests_under_way.h"
#include "sent_requests.h"
#include "ui/dialogs/dialog_driver.h"
#include "ui/widgets/widget_lookup.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <memory>

namespace testing {

struct SharedDialogsHarness : SentRequests<SharedDialogsHarness> {
    DemoTenant demo;
    WarehouseRepository warehouses { demo.api() };
    StockRepository stock { demo.api() };
    StoreRepository stores { demo.api() };
    CountryRepository countries { demo.api() };
    std::unique_ptr<QWidget> window;

    SharedDialogsHarness()
    {
        Localization::instance().setLanguageCode(QStringLiteral("en"));
        const QJsonObject info
            = QJsonDocument::fromJson(standin::Backend::fixture(QStringLiteral("device_info")))
                  .object();
        await(DeviceManager::instance().setDeviceInfo(
            wire::DeviceInfoResponseSchema::fromJson(info)));
        window = std::make_unique<QWidget>();
        window->resize(1100, 900);
        window->show();
        [[maybe_unused]] const bool active = QTest::qWaitForWindowActive(window.get());
    }
    ~SharedDialogsHarness()
    {
        window.reset();
        // Requests a closed dialog left under way end while their client
        // lives.
        waitForRequestsToEnd(demo.backend());
        Localization::instance().setLanguageCode(QStringLiteral("nb"));
    }

    WarehouseRepositories repositories() { return { warehouses, stock }; }
    standin::Backend &backend() { return demo.backend(); }

    QList<standin::Request> availabilityChecks() const
    {
        QList<standin::Request> out;
        for (const auto &r : demo.d.backend.requests()) {
            if (r.method == "GET" && r.path.contains(QStringLiteral("/serialnumbers/")))
                out << r;
        }
        return out;
    }
};

// Types the text into the focused widget, key by key.
inline void typeText(const QString &text)
{
    QWidget *target = QApplication::focusWidget();
    QTest::keyClicks(target, text);
}

} // namespace testing
