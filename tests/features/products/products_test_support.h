#pragma once
// The product screens over the real repositories against the demo tenant
// (its device information loaded, user 1001 of the demo store signed in),
// shown over a window of the test and worked with real keys.

#include "data/repository/order_repository.h"
#include "data/repository/product_package_repository.h"
#include "data/repository/product_repository.h"
#include "data/repository/purchase_repository.h"
#include "data/repository/repository_test_support.h"
#include "data/repository/stock_repository.h"
#include "data/repository/supplier_repository.h"
#include "data/repository/warehouse_repository.h"
#include "data/support/session/user_manager.h"
#include "features/products/product_repositories.h"
#include "l10n/localizations.h"
#include "requests_under_way.h"
#include "sent_requests.h"
#include "ui/dialogs/dialog_driver.h"
#include "ui/widgets/widget_lookup.h"

#include <QApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <memory>

namespace testing {

// The visible dialog of that type on top, without asking for it to be the
// active window (offscreen a window opened over a dialog may never be).
template <class D> D *visibleDialog()
{
    D *found = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *d = qobject_cast<D *>(w); d && d->isVisible())
            found = d;
    }
    return found;
}

// A key to the dialog's own focus widget, its window made the active one
// first: the key router reads the application's focus widget.
inline void keyToDialog(QWidget *dialog, Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    QApplication::setActiveWindow(dialog->window());
    QWidget *target = dialog->focusWidget() ? dialog->focusWidget() : dialog;
    target->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(target, key, modifiers);
}

// Focus into a field of a dialog, its window made the active one.
inline void focusIn(QWidget *field)
{
    QApplication::setActiveWindow(field->window());
    field->setFocus(Qt::OtherFocusReason);
}

struct ProductsHarness : SentRequests<ProductsHarness> {
    DemoTenant demo;
    ProductRepository products { demo.api() };
    ProductPackageRepository packages { demo.api() };
    StockRepository stock { demo.api() };
    OrderRepository orders { demo.api() };
    PurchaseRepository purchases { demo.api() };
    WarehouseRepository warehouses { demo.api() };
    SupplierRepository suppliers { demo.api() };
    std::unique_ptr<QWidget> window;

    ProductsHarness()
    {
        Localization::instance().setLanguageCode(QStringLiteral("en"));
        const QJsonObject info
            = QJsonDocument::fromJson(standin::Backend::fixture(QStringLiteral("device_info")))
                  .object();
        await(DeviceManager::instance().setDeviceInfo(
            wire::DeviceInfoResponseSchema::fromJson(info)));
        UserManager::instance().setUser(user());
        window = std::make_unique<QWidget>();
        window->resize(1400, 900);
        window->show();
        [[maybe_unused]] const bool active = QTest::qWaitForWindowActive(window.get());
    }
    ~ProductsHarness()
    {
        window.reset();
        // Requests a closed screen left under way end while their client lives.
        waitForRequestsToEnd(demo.backend());
        UserManager::reset();
        Localization::instance().setLanguageCode(QStringLiteral("nb"));
    }

    static VivoDudu user()
    {
        return { DemoTenant::tenant(), DemoTenant::store(), QStringLiteral("1001") };
    }
    ProductRepositories repositories()
    {
        return { products, packages, stock, orders, purchases, warehouses };
    }
    standin::Backend &backend() { return demo.backend(); }
};

} // namespace testing
