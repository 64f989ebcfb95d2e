// The registry of screens the domains reach each other through, filled as
// the program fills it: every slot of every domain holds a screen once
// start-up is done, and none is left behind when the process stops.

#include "api/http/http_client_with_middleware.h"
#include "data/support/session/token_refresh_notifier.h"
#include "device/device_manager.h"
#include "device/network_manager.h"
#include "device_test_support.h"
#include "features/shared/shared_links.h"
#include "shell/startup/app_startup.h"
#include "shell/startup/client_screens.h"
#include "shell/startup/screen_registry.h"
#include "test_registry.h"

#include <QSet>
#include <QTest>

using namespace testing;

class TestScreenRegistry : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        HttpClientWithMiddleware::resetNetwork();
        NetworkManager::reset();
        TokenRefreshNotifier::reset();
        backend.start();
        DeviceManager::reset();
        await(DeviceManager::instance().init(sandbox.options()));
        storeOnlyLink(linkingTo(
            backend.baseUrl(), QStringLiteral("1700000000001"), backend.mintDeviceToken(3600)));
        DeviceManager::reset();
    }
    void cleanup()
    {
        stopApplication();
        wipeStorage();
        HttpClientWithMiddleware::resetNetwork();
    }

    void startUpFillsEverySlot()
    {
        AppStartup startup;
        start(startup);
        QVERIFY(startup.repositories);
        const QStringList empty = emptyScreenSlots();
        QVERIFY2(empty.isEmpty(), qPrintable(u"left empty: "_qs + empty.join(u", ")));
    }

    // A slot added to a struct but not to its forEachSlot would escape the
    // check above.
    void everySlotIsNamedOnce()
    {
        QSet<QString> seen;
        for (const ScreenRegistryDomain &domain : screenRegistryDomains()) {
            QVERIFY2(domain.slotNames.size() == domain.memberCount,
                qPrintable(u"%1 names %2 of its %3 slots"_qs.arg(domain.links)
                               .arg(domain.slotNames.size())
                               .arg(domain.memberCount)));
            for (const QString &name : domain.slotNames) {
                QVERIFY2(!seen.contains(name), qPrintable(name));
                seen.insert(name);
            }
        }
    }

    void aSlotLeftEmptyIsNamed()
    {
        AppStartup startup;
        start(startup);
        screenLinks<SharedLinks>().openDelivery = {};
        QCOMPARE(emptyScreenSlots(), QStringList { u"SharedLinks.openDelivery"_qs });
    }

    void stoppingEmptiesEverySlot()
    {
        AppStartup startup;
        start(startup);
        stopApplication();
        int slots = 0;
        for (const ScreenRegistryDomain &domain : screenRegistryDomains())
            slots += domain.slotNames.size();
        QCOMPARE(emptyScreenSlots().size(), slots);
    }

private:
    void start(AppStartup &startup)
    {
        installClientScreens();
        AppStartupOptions options;
        options.storage = sandbox.options();
        options.errorReportEndpoint = QUrl();
        options.updateFeedHost = QUrl();
        await(startApplication(startup, options));
    }

    standin::Backend backend;
    StorageSandbox sandbox;
};

ZADU_TEST(TestScreenRegistry)
#include "test_screen_registry.moc"
