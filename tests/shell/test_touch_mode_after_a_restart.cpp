// A till left in touch mode and started again: the device's own setting,
// read at the start, decides the layout, and the sizes follow the layout
// it decides.

#include "device_test_support.h"
#include "signed_in_root.h"
#include "test_registry.h"

#include "device/app_sizes_scaler.h"
#include "device/device_manager.h"
#include "features/sale/keyboard/sale_keyboard_mode_view.h"
#include "features/sale/touch/touch_mode_view.h"
#include "shell/frame/app_page_cubit.h"
#include "shell/zadu_sales_app.h"

#include <QTest>

using namespace testing;

class TestTouchModeAfterARestart : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup()
    {
        root.reset();
        AppSizesScaler::instance().setFactor(1.0);
    }

    void aTillLeftInTouchModeStartsInTheKeyboardSaleAtItsSizes()
    {
        root = std::make_unique<SignedInRoot>();
        root->storeLinkToTheStandIn(sandbox);
        // The last run switched touch mode on, and the program ended so.
        await(DeviceManager::instance().init(sandbox.options()));
        await(DeviceManager::instance().toggleTouchMode());
        QVERIFY(DeviceManager::instance().currentOnboardingData().touchMode);
        DeviceManager::reset();

        // The demo device has no touch mode of its own: the start reads it
        // and the till comes up in the keyboard layout.
        root->start(sandbox);
        if (QTest::currentTestFailed())
            return;
        root->signIn();
        QVERIFY(!DeviceManager::instance().currentOnboardingData().touchMode);
        AppPageCubit *pages = root->window->session().pages;
        QTRY_VERIFY(pages->state().initState.isComplete());
        pages->onSetActivePage();
        QTRY_VERIFY(root->window->findChild<SaleKeyboardModeView *>());
        QVERIFY(!root->window->findChild<TouchModeView *>());
        QCOMPARE(AppSizesScaler::instance().factor(), 1.0);
    }

private:
    StorageSandbox sandbox;
    std::unique_ptr<SignedInRoot> root;
};

ZADU_TEST(TestTouchModeAfterARestart)
#include "test_touch_mode_after_a_restart.moc"
