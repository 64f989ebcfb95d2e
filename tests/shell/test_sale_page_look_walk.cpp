// The sale page as a cashier sees it on the real root window, in each look.
// Where the keyboard is on the bottom bar: the till opened from its tab by
// keys, back on the page with the focus on that tab, then the arrow to the
// next one; the focused tab's bar must stand out from the tabs beside it,
// or the cashier's next Enter lands on a tab nobody can see. And the page
// after its own key sequence switched the look under it: what it shows
// must be readable in the new look, not keep the old look's colours.

#include "contrast.h"
#include "demo_till_variants.h"
#include "device_test_support.h"
#include "look_for_test.h"
#include "signed_in_root.h"
#include "test_registry.h"
#include "till_day_keys.h"
#include "till_sale_steps.h"

#include "data/support/flows/start_flow.h"
#include "features/sale/keyboard/open_sale_dialog.h"
#include "features/sale/keyboard/sale_app_nav_bar_widget.h"
#include "features/sale/sale_cubit/sale_cubit.h"
#include "features/stats/stats_page.h"
#include "l10n/localizations.h"
#include "shell/settings/app_settings_cubit.h"
#include "shell/settings/change_to_veravoz_theme_dialog.h"
#include "ui/display/animations.h"
#include "ui/tabs/bottom_nav_bar_tab_widget.h"
#include "ui/theme/app_theme.h"
#include "ui/widgets/global_shortcut_hint_text_widget.h"

#include <QApplication>
#include <QImage>
#include <QScopeGuard>

using namespace testing;
using namespace testing::tillday;

class TestSalePageLookWalk : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        Localization::instance().setLanguageCode(QStringLiteral("en"));
        // The bar stays at its fullest shade, so that a picture shows it.
        animations = KitAnimations::enabled();
        KitAnimations::setEnabled(false);
    }
    void cleanupTestCase()
    {
        KitAnimations::setEnabled(animations);
        Localization::instance().setLanguageCode(QStringLiteral("nb"));
    }
    void cleanup()
    {
        root.reset();
        qunsetenv("ZADU_PRODUCTION_URL");
    }

    void theFocusedTabStandsOutAfterTheTillOpened_data() { addLookRows(); }
    void theFocusedTabStandsOutAfterTheTillOpened()
    {
        QFETCH(DizevaThemeSetting, look);
        const LookForTest restored(DizevaThemeSetting::zaduDefault);
        root = std::make_unique<SignedInRoot>();
        standin::useDemoDeviceVariant(*root->backend, standin::DemoDeviceVariant::drawer);
        qputenv(
            "ZADU_PRODUCTION_URL", root->backend->baseUrl().toString(QUrl::RemovePath).toUtf8());
        root->start(sandbox, false);
        linkWithKeys(*root);
        if (QTest::currentTestFailed())
            return;
        signInWithKeys(*root);
        if (QTest::currentTestFailed())
            return;
        if (look == DizevaThemeSetting::vorozorAzovavi)
            root->window->session().settings->onChangeThemeToVeravoz();
        tillsale::goToTheSalePage(*root);
        if (QTest::currentTestFailed())
            return;
        tillsale::openTheTill(*root, 150000);
        if (QTest::currentTestFailed())
            return;

        SaleAppNavBarWidget *bar = tillsale::saleNavBar(*root);
        activateWindow(root->window.get());
        QTRY_VERIFY2(bar->tab(SaleNavBarTabENUM::till)->hasFocus(), qPrintable(keyboardHolder()));
        verifyStandsOut(SaleNavBarTabENUM::till, SaleNavBarTabENUM::more);
        if (QTest::currentTestFailed())
            return;
        press(Qt::Key_Left);
        QTRY_VERIFY2(bar->tab(SaleNavBarTabENUM::more)->hasFocus(), qPrintable(keyboardHolder()));
        verifyStandsOut(SaleNavBarTabENUM::more, SaleNavBarTabENUM::till);
    }

    // A sale started by a scan on the sale page opens its dialog over the
    // bar, the sale tab keeping the bar's focus underneath: its pulse must
    // rest there, not paint 30 frames a second nobody sees, and run again
    // once the sale is gone.
    void thePulseRestsUnderASaleStartedByAScan_data() { addLookRows(); }
    void thePulseRestsUnderASaleStartedByAScan()
    {
        QFETCH(DizevaThemeSetting, look);
        const LookForTest restored(DizevaThemeSetting::zaduDefault);
        KitAnimations::setEnabled(true);
        const auto stillAgain = qScopeGuard([] { KitAnimations::setEnabled(false); });
        root = std::make_unique<SignedInRoot>();
        qputenv(
            "ZADU_PRODUCTION_URL", root->backend->baseUrl().toString(QUrl::RemovePath).toUtf8());
        root->start(sandbox, false);
        linkWithKeys(*root);
        if (QTest::currentTestFailed())
            return;
        signInWithKeys(*root);
        if (QTest::currentTestFailed())
            return;
        if (look == DizevaThemeSetting::vorozorAzovavi)
            root->window->session().settings->onChangeThemeToVeravoz();
        tillsale::goToTheSalePage(*root);
        if (QTest::currentTestFailed())
            return;
        BottomNavBarTabWidget *saleTab = tillsale::saleNavBar(*root)->tab(SaleNavBarTabENUM::sale);
        QTRY_VERIFY(saleTab->indicator()->isRunning());

        // Left to the activation the program itself makes, as a scan leaves it.
        scan(QStringLiteral("7080000020010"));
        QTRY_VERIFY2(qobject_cast<OpenSaleDialog *>(QApplication::activeModalWidget()),
            qPrintable(keyboardHolder()));
        SaleCubit &sale = *root->window->session().sale;
        QTRY_VERIFY2(sale.state().openOrder() && sale.state().openOrder()->items.size() == 1,
            qPrintable(keyboardHolder()));
        QTRY_VERIFY2(!saleTab->indicator()->isRunning(), qPrintable(keyboardHolder()));
        for (SaleNavBarTabENUM tab : SaleAppNavBarWidget::order())
            QVERIFY(!tillsale::saleNavBar(*root)->tab(tab)->indicator()->isRunning());

        // The sale parked: the page is in sight again, its tab pulsing.
        startFlow(&sale, sale.onOrderParked());
        QTRY_VERIFY2(!QApplication::activeModalWidget(), qPrintable(keyboardHolder()));
        activateWindow(root->window.get());
        QTRY_VERIFY2(saleTab->hasFocus(), qPrintable(keyboardHolder()));
        QTRY_VERIFY(saleTab->indicator()->isRunning());
    }

    // The keyboard sale page's own keys switch to the partner look; the
    // statistics' period box with its change key stays on the page.
    void thePageReadsInTheLookItsKeysSwitchedTo()
    {
        const LookForTest restored(DizevaThemeSetting::zaduDefault);
        root = std::make_unique<SignedInRoot>();
        qputenv(
            "ZADU_PRODUCTION_URL", root->backend->baseUrl().toString(QUrl::RemovePath).toUtf8());
        root->start(sandbox, false);
        linkWithKeys(*root);
        if (QTest::currentTestFailed())
            return;
        signInWithKeys(*root);
        if (QTest::currentTestFailed())
            return;
        tillsale::goToTheSalePage(*root);
        if (QTest::currentTestFailed())
            return;
        auto *stats = root->window->findChild<StatsPage *>();
        QVERIFY(stats);
        QWidget *box = stats->findChild<QWidget *>(QStringLiteral("statsPeriodBox"));
        QVERIFY(box);
        auto *change = box->findChild<GlobalShortcutHintTextWidget *>();
        QVERIFY(change);

        press(Qt::Key_F2);
        press(Qt::Key_F1);
        press(Qt::Key_F3);
        auto *dialog = tillsale::activeModalOf<ChangeToVeravozThemeDialog>();
        QVERIFY2(dialog, qPrintable(keyboardHolder()));
        QTRY_VERIFY2(dialog->acceptRow()->showsArrows(), qPrintable(keyboardHolder()));
        press(Qt::Key_Return);
        QTRY_COMPARE(ThemeController::instance().setting(), DizevaThemeSetting::vorozorAzovavi);
        QTRY_VERIFY2(!QApplication::activeModalWidget(), qPrintable(keyboardHolder()));
        QCOMPARE(root->window->findChild<StatsPage *>(), stats);

        // The box's ground beside its texts, as the window shows it.
        activateWindow(root->window.get());
        const QImage shown = root->window->grab().toImage();
        const QColor ground
            = shown.pixelColor(box->mapTo(root->window.get(), QPoint(box->width() / 2, 3)));
        const double contrast = contrastRatio(change->textColor(), ground);
        QVERIFY2(contrast >= 4.5,
            qPrintable(QStringLiteral("%1 on %2: %3")
                           .arg(change->textColor().name(), ground.name())
                           .arg(contrast, 0, 'f', 2)));
    }

private:
    // The focused tab's bar against the same strip of an unfocused tab, in
    // what the window shows.
    void verifyStandsOut(SaleNavBarTabENUM focused, SaleNavBarTabENUM other)
    {
        SaleAppNavBarWidget *bar = tillsale::saleNavBar(*root);
        BottomNavBarTabWidget *on = bar->tab(focused);
        BottomNavBarTabWidget *off = bar->tab(other);
        QTRY_VERIFY(on->indicator()->isVisible());
        QVERIFY(!off->indicator()->isVisible());
        QCOMPARE(on->indicator()->opacity(), 1.0);
        const QImage shown = root->window->grab().toImage();
        const QPoint inBar = on->indicator()->geometry().center();
        const QColor lit = shown.pixelColor(on->mapTo(root->window.get(), inBar));
        const QColor plain = shown.pixelColor(off->mapTo(root->window.get(), inBar));
        // Before, the default look's bar was the bar's own blue darkened by
        // a hair (a contrast of 1.04); both looks now show about 2.
        const double contrast = contrastRatio(lit, plain);
        QVERIFY2(contrast >= 1.6,
            qPrintable(QStringLiteral("%1 against %2: %3")
                           .arg(lit.name(), plain.name())
                           .arg(contrast, 0, 'f', 2)));
    }

    StorageSandbox sandbox;
    std::unique_ptr<SignedInRoot> root;
    bool animations = true;
};

ZADU_TEST(TestSalePageLookWalk)
#include "test_sale_page_look_walk.moc"
