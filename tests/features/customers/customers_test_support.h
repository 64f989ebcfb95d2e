#pragma once
// The customer screens over the real repositories against the demo tenant:
// its device information served by the stand-in's tenant profile (switched
// per test), user 1001 (tenant administrator) signed in unless a test signs
// in user 1002, shown over a window of the test and worked with real keys.

#include "data/repository/accounting_repository.h"
#include "data/repository/consent_repository.h"
#include "data/repository/country_repository.h"
#include "data/repository/customer_group_repository.h"
#include "data/repository/customer_repository.h"
#include "data/repository/notification_repository.h"
#include "data/repository/repository_test_support.h"
#include "data/repository/template_repository.h"
#include "data/support/session/user_manager.h"
#include "demo_customer_extras.h"
#include "features/customers/customer_edit/customer_edit_cubit.h"
#include "features/customers/customer_info_dialog/customer_info_dialog.h"
#include "features/customers/customer_screens.h"
#include "l10n/localizations.h"
#include "requests_under_way.h"
#include "sent_requests.h"
#include "ui/dialogs/dialog_driver.h"
#include "ui/widgets/widget_lookup.h"
#include "wait_until.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <functional>
#include <memory>

namespace testing {

struct CustomersHarness : SentRequests<CustomersHarness> {
    DemoTenant demo;
    CustomerRepository customers { demo.api() };
    ConsentRepository consents { demo.api() };
    NotificationRepository notifications { demo.api() };
    TemplateRepository templates { demo.api() };
    AccountingRepository accounting { demo.api() };
    CustomerGroupRepository groups { demo.api() };
    CountryRepository countries { demo.api() };
    std::shared_ptr<standin::CustomerExtrasScript> extras;
    std::shared_ptr<standin::TenantProfileScript> profile;
    std::unique_ptr<QWidget> window;
    bool admin = true;

    CustomersHarness()
    {
        Localization::instance().setLanguageCode(QStringLiteral("en"));
        extras = standin::registerCustomerExtrasDemo(demo.backend());
        profile = standin::registerTenantProfileDemo(demo.backend());
        applyProfile();
        UserManager::instance().setUser(
            { DemoTenant::tenant(), DemoTenant::store(), QStringLiteral("1001") });
        window = std::make_unique<QWidget>();
        window->resize(1400, 900);
        window->show();
        [[maybe_unused]] const bool active = QTest::qWaitForWindowActive(window.get());
    }
    ~CustomersHarness()
    {
        window.reset();
        // Requests a closed screen left under way end while their client lives.
        waitForRequestsToEnd(demo.backend());
        UserManager::reset();
        Localization::instance().setLanguageCode(QStringLiteral("nb"));
    }

    // The device information as the stand-in's tenant profile serves it now.
    void applyProfile()
    {
        await(DeviceManager::instance().setDeviceInfo(
            wire::DeviceInfoResponseSchema::fromJson(profile->deviceInfo())));
    }
    void withExtensions(QStringList codes)
    {
        profile->extensions = std::move(codes);
        applyProfile();
    }
    // Signs in the demo seller (tenant role ACCESS).
    void signInSeller()
    {
        admin = false;
        await(DeviceManager::instance().saveAccessToken(
            demo.backend().mintAccessToken(QStringLiteral("1002"), 3600)));
    }

    CustomerScreens screens()
    {
        CustomerScreens s;
        s.customers = &customers;
        s.consents = &consents;
        s.notifications = &notifications;
        s.templates = &templates;
        s.accounting = &accounting;
        s.customerGroups = &groups;
        s.countries = &countries;
        const bool isAdmin = admin;
        s.isTenantAdmin = [isAdmin] { return isAdmin; };
        return s;
    }
    CustomerEditRepositories editRepositories()
    {
        return { customers, consents, notifications, templates, accounting };
    }
    standin::Backend &backend() { return demo.backend(); }

    QList<standin::Request> creates() const
    {
        return sent("POST", QStringLiteral("/tenants/demo-tenant/customers"));
    }
};

// The first shown widget of the type inside `in`, or null.
template <class T> T *shownIn(QWidget *in)
{
    for (T *candidate : in->findChildren<T *>()) {
        if (candidate->isVisible())
            return candidate;
    }
    return nullptr;
}

// The customer card opened over the harness's window, once it shows the
// customer it read; `task` keeps the card's flow running.
using CustomerCardTask = std::optional<QCoro::Task<std::optional<CustomerInfoDialogResult>>>;
inline CustomerInfoDialog *openCustomerCard(CustomersHarness &harness, CustomerScreens screens,
    const QString &uid, CustomerCardTask &task, bool allowEdit = true)
{
    task.emplace(
        CustomerInfoDialog::open(harness.window.get(), std::move(screens), uid, allowEdit));
    CustomerInfoDialog *card = nullptr;
    const bool shown = waitUntil([&] {
        card = harness.window->findChild<CustomerInfoDialog *>();
        return card && card->isVisible() && card->cubit()->state().loaded();
    });
    return shown ? card : nullptr;
}

// Waits until the holder's save has ended (its guard is down).
inline bool waitForSave(CustomerEditCubit &cubit)
{
    QTest::qWait(0);
    return waitUntil([&cubit] { return !cubit.state().isSaving; });
}

} // namespace testing
