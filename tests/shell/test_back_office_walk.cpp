// A back-office day worked from the keyboard on the real root window
// against the stand-in's demo tenant, each page chosen in the main menu as
// store staff choose it: a purchase order created after its store was
// chosen again and a first submit was refused; a product's stock
// adjustment read in both looks; a campaign's form walked field by field;
// a campaign activated after its period ended; the main menu opened by Esc
// over a page, below the app bar.
//
// The class runs with glibc scribbling over what is freed (tests/CMakeLists),
// so that a control used after its own callback deleted it crashes here as
// it may in the running program, not only in the sanitizers' build.

#include "contrast.h"
#include "device/device_manager.h"
#include "features/campaigns/campaign_open/campaign_open_cubit.h"
#include "features/campaigns/campaign_open/campaign_open_dialog.h"
#include "features/campaigns/create/campaign_create_dialog.h"
#include "features/campaigns/search/campaign_search_view.h"
#include "features/products/search/store_product_search_view.h"
#include "features/products/stock_adjustment/product_stock_adjustment_cubit.h"
#include "features/products/stock_adjustment/product_stock_adjustment_dialog.h"
#include "features/purchasing/create_purchase_order/create_purchase_order_cubit.h"
#include "features/purchasing/create_purchase_order/create_purchase_order_dialog.h"
#include "features/purchasing/purchase_order_open/purchase_order_dialog.h"
#include "features/purchasing/purchase_order_open/purchase_order_open_cubit.h"
#include "features/purchasing/search/purchase_order_search_view.h"
#include "fixed_clock.h"
#include "l10n/close_confirmation.h"
#include "l10n/localizations.h"
#include "painted_list.h"
#include "requests_under_way.h"
#include "shell/frame/app_bar_widget.h"
#include "shell/frame/app_page_cubit.h"
#include "shell/menu/app_main_menu.h"
#include "signed_in_root.h"
#include "test_registry.h"
#include "ui/dialogs/global_confirm_dialog.h"
#include "ui/display/dividers.h"
#include "ui/display/scroll_areas.h"
#include "ui/dropdowns/future_dropdowns.h"
#include "ui/fields/global_text_field_search_widget.h"
#include "ui/theme/app_theme.h"
#include "wait_until.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>

using namespace testing;

Q_DECLARE_METATYPE(DizevaThemeSetting)

class TestBackOfficeWalk : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { Localization::instance().setLanguageCode(QStringLiteral("en")); }
    void cleanup()
    {
        root.reset();
        ThemeController::instance().setSetting(DizevaThemeSetting::zaduDefault);
        qunsetenv("TZ");
        tzset();
    }

    // The form is built again as each choice comes back: the supplier's
    // dropdown, chosen by keys, is deleted inside its own choice, and went
    // on to announce the choice from freed memory.
    void aPurchaseOrderIsCreatedAfterItsStoreWasChosenAgain()
    {
        ZaduSalesApp *window = signedInAtTheMenu();
        QVERIFY(window);
        QVERIFY(chooseInMenu(window, t().purchase()));
        PurchaseOrderSearchView *search = nullptr;
        QTRY_VERIFY(
            (search = window->findChild<PurchaseOrderSearchView *>()) && search->isVisible());
        activate(window);
        QTRY_VERIFY(search->isAncestorOf(QApplication::focusWidget()));

        press(Qt::Key_N, Qt::ControlModifier);
        CreatePurchaseOrderDialog *dialog = nullptr;
        QTRY_VERIFY(
            (dialog = qobject_cast<CreatePurchaseOrderDialog *>(QApplication::activeModalWidget()))
            && dialog->cubit()->state().initState.isComplete());
        activate(dialog);
        waitForRequestsToEnd(*root->backend);
        const auto focusIn = [dialog](const char *name) {
            auto *field = dialog->findChild<QWidget *>(QLatin1StringView(name));
            return field && field->isAncestorOf(QApplication::focusWidget());
        };
        const auto menuShown = [dialog] {
            return dialog->findChild<QWidget *>(QStringLiteral("dropdownMenu")) != nullptr;
        };
        QTRY_VERIFY(focusIn("storeDropdown"));
        const QString store = dialog->cubit()->state().selectedStore->storeUid;

        // The store's menu opened with Down, and the same store taken again.
        press(Qt::Key_Down);
        QTRY_VERIFY(menuShown());
        press(Qt::Key_Down);
        press(Qt::Key_Return);
        QTRY_VERIFY(!menuShown());
        QCOMPARE(dialog->cubit()->state().selectedStore->storeUid, store);

        // Refused without a supplier.
        press(Qt::Key_Return, Qt::ControlModifier);
        QTRY_VERIFY(dialog->cubit()->state().supplierError.has_value());
        waitForRequestsToEnd(*root->backend);

        press(Qt::Key_Tab);
        QTRY_VERIFY(focusIn("supplierDropdown"));
        press(Qt::Key_Return);
        QTRY_VERIFY(menuShown());
        press(Qt::Key_Down);
        press(Qt::Key_Down);
        press(Qt::Key_Return);
        QTRY_VERIFY(dialog->cubit()->state().selectedSupplier.has_value());
        waitForRequestsToEnd(*root->backend);
        QTRY_VERIFY(focusIn("supplierDropdown"));
        const QString supplier = dialog->cubit()->state().selectedSupplier->supplierUid;

        press(Qt::Key_Return, Qt::ControlModifier);
        PurchaseOrderDialog *order = nullptr;
        QTRY_VERIFY((order = qobject_cast<PurchaseOrderDialog *>(QApplication::activeModalWidget()))
            && order->cubit()->state().purchaseOrder.isComplete());
        QCOMPARE(order->cubit()->state().purchaseOrder.data->supplierUid, supplier);
    }

    // The stock's two boxes and the agreed purchase price under the cost
    // field were written in the white of a coloured button's label.
    void theStockAdjustmentsFiguresReadInBothLooks_data()
    {
        QTest::addColumn<DizevaThemeSetting>("look");
        QTest::newRow("default look") << DizevaThemeSetting::zaduDefault;
        QTest::newRow("partner look") << DizevaThemeSetting::vorozorAzovavi;
    }
    void theStockAdjustmentsFiguresReadInBothLooks()
    {
        QFETCH(DizevaThemeSetting, look);
        ThemeController::instance().setSetting(look);
        ZaduSalesApp *window = signedInAtTheMenu();
        QVERIFY(window);
        QVERIFY(chooseInMenu(window, t().products()));
        StoreProductSearchView *products = nullptr;
        QTRY_VERIFY(
            (products = window->findChild<StoreProductSearchView *>()) && products->isVisible());
        activate(window);
        QLineEdit *field = nullptr;
        QTRY_VERIFY((field = qobject_cast<QLineEdit *>(QApplication::focusWidget()))
            && products->isAncestorOf(field));
        QTest::keyClicks(field, QStringLiteral("Breeze"));
        PagedRowsView *list = nullptr;
        QTRY_VERIFY((list = painted::listIn(products)) && painted::rowCount(list) == 1
            && products->cubit()->state().result.items.size() == 1);
        // Where the typing went on; the offscreen platform drops the
        // activation as the rows come.
        activate(window);
        field->setFocus(Qt::OtherFocusReason);
        press(Qt::Key_Down);
        press(Qt::Key_U, Qt::ControlModifier);
        ProductStockAdjustmentDialog *dialog = nullptr;
        QTRY_VERIFY((dialog
            = qobject_cast<ProductStockAdjustmentDialog *>(QApplication::activeModalWidget())));
        activate(dialog);
        waitForRequestsToEnd(*root->backend);

        // From the store, the first field, on to the warehouse (Down would
        // open the store's menu), and its first one.
        auto *warehouse = dialog->findChild<QWidget *>(QStringLiteral("stockAdjustmentWarehouse"));
        QVERIFY(warehouse);
        auto *store = dialog->findChild<FutureStoreDropdownWidget *>();
        QVERIFY(store);
        QTRY_VERIFY(store->isAncestorOf(QApplication::focusWidget()));
        press(Qt::Key_Tab);
        QTRY_VERIFY(warehouse->isAncestorOf(QApplication::focusWidget())
            || warehouse == QApplication::focusWidget());
        press(Qt::Key_Return);
        QTRY_VERIFY(dialog->findChild<QWidget *>(QStringLiteral("dropdownMenu")));
        press(Qt::Key_Down);
        press(Qt::Key_Return);
        QTRY_VERIFY(dialog->cubit()->state().productStock.isComplete());

        const auto readable = [](QLabel *label, const QColor &ground) {
            label->ensurePolished();
            const QColor ink = label->palette().color(QPalette::WindowText);
            return testing::contrastRatio(ink, ground) >= 4.5;
        };
        QList<GlobalContentBoxWidget *> boxes;
        QTRY_VERIFY((boxes = dialog->findChildren<GlobalContentBoxWidget *>()).size() == 2);
        for (GlobalContentBoxWidget *box : boxes) {
            const auto labels = box->findChildren<QLabel *>();
            QCOMPARE(labels.size(), 2);
            for (QLabel *label : labels)
                QVERIFY2(readable(label, box->color()), qPrintable(label->text()));
        }

        // The focus moved to the action as the stock came; the cost price
        // is its third.
        press(Qt::Key_Return);
        QTRY_VERIFY(dialog->findChild<QWidget *>(QStringLiteral("dropdownMenu")));
        press(Qt::Key_Down);
        press(Qt::Key_Down);
        press(Qt::Key_Return);
        QLabel *agreed = nullptr;
        QTRY_VERIFY(
            (agreed = dialog->findChild<QLabel *>(QStringLiteral("stockAdjustmentAgreedPrice"))));
        QVERIFY2(readable(agreed, themeColors().background), qPrintable(agreed->text()));
    }

    // The stock adjustment opened with the keys on its confirm button, no
    // field holding them, and its close question had no title: the first
    // field has the keys at once, and Esc asks under a title.
    void theStockAdjustmentOpensOnItsFirstFieldAndAsksUnderATitle()
    {
        ZaduSalesApp *window = signedInAtTheMenu();
        QVERIFY(window);
        QVERIFY(chooseInMenu(window, t().products()));
        StoreProductSearchView *products = nullptr;
        QTRY_VERIFY(
            (products = window->findChild<StoreProductSearchView *>()) && products->isVisible());
        activate(window);
        QLineEdit *field = nullptr;
        QTRY_VERIFY((field = qobject_cast<QLineEdit *>(QApplication::focusWidget()))
            && products->isAncestorOf(field));
        QTest::keyClicks(field, QStringLiteral("Breeze"));
        PagedRowsView *list = nullptr;
        QTRY_VERIFY((list = painted::listIn(products)) && painted::rowCount(list) == 1
            && products->cubit()->state().result.items.size() == 1);
        activate(window);
        field->setFocus(Qt::OtherFocusReason);
        press(Qt::Key_Down);
        press(Qt::Key_U, Qt::ControlModifier);
        ProductStockAdjustmentDialog *dialog = nullptr;
        QTRY_VERIFY((dialog
            = qobject_cast<ProductStockAdjustmentDialog *>(QApplication::activeModalWidget())));
        activate(dialog);
        auto *store = dialog->findChild<FutureStoreDropdownWidget *>();
        QVERIFY(store);
        QTRY_VERIFY(store->isAncestorOf(QApplication::focusWidget()));
        waitForRequestsToEnd(*root->backend);
        QVERIFY(store->isAncestorOf(QApplication::focusWidget()));

        press(Qt::Key_Escape);
        GlobalConfirmDialog *question = nullptr;
        QTRY_VERIFY(
            (question = qobject_cast<GlobalConfirmDialog *>(QApplication::activeModalWidget())));
        QCOMPARE(question->windowTitle(), closeConfirmationText(t().stockAdjustment()));
        activate(question);
        press(Qt::Key_Escape);
        QTRY_COMPARE(QApplication::activeModalWidget(), static_cast<QWidget *>(dialog));
    }

    // The form was a little wider than its scroll area beside the scroll
    // bar: its right edge went under the bar, and a field given the focus
    // scrolled it sideways, cutting its labels' first letters.
    void theCampaignFormFitsItsScrollAreaFieldByField()
    {
        ZaduSalesApp *window = signedInAtTheMenu();
        QVERIFY(window);
        QVERIFY(chooseInMenu(window, t().campaigns()));
        QTRY_VERIFY(window->findChild<QWidget *>(QStringLiteral("campaignSearchView")));
        activate(window);
        press(Qt::Key_N, Qt::ControlModifier);
        QWidget *dialog = nullptr;
        QTRY_VERIFY(
            (dialog = qobject_cast<CampaignCreateDialog *>(QApplication::activeModalWidget()))
            && dialog->findChild<QWidget *>(QStringLiteral("campaignCreateSubmit")));
        activate(dialog);
        auto *scroll = dialog->findChild<GlobalSingleChildScrollViewWidget *>();
        QVERIFY(scroll);
        QTRY_VERIFY(scroll->isAncestorOf(QApplication::focusWidget()));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Vintersalg"));
        for (int step = 0; step < 12; ++step) {
            QWidget *focused = QApplication::focusWidget();
            if (!scroll->isAncestorOf(focused))
                break;
            QVERIFY2(scroll->widget()->width() <= scroll->viewport()->width(),
                qPrintable(QStringLiteral("%1 wide in %2")
                               .arg(scroll->widget()->width())
                               .arg(scroll->viewport()->width())));
            QVERIFY2(
                scroll->horizontalScrollBar()->value() == 0, qPrintable(focused->accessibleName()));
            press(Qt::Key_Tab);
        }
    }

    // A new campaign whose period had ended was made active without a word,
    // to apply to no sale: the activation asks first, naming the day it
    // ended; Esc leaves the campaign as it was and the activation open, and
    // the question's key activates it. One still running is activated at once.
    void anEndedCampaignIsActivatedOnlyAfterAQuestion_data()
    {
        QTest::addColumn<QString>("search");
        QTest::addColumn<QString>("campaignUid");
        QTest::addColumn<QString>("ended"); // empty while it runs
        QTest::newRow("ended on 28 February")
            << QStringLiteral("Vintersalg") << QStringLiteral("demo-campaign-winter")
            << QStringLiteral("28.02.2026");
        QTest::newRow("running until 6 April")
            << QStringLiteral("skekampanje") << QStringLiteral("demo-campaign-empty") << QString();
    }
    void anEndedCampaignIsActivatedOnlyAfterAQuestion()
    {
        QFETCH(QString, search);
        QFETCH(QString, campaignUid);
        QFETCH(QString, ended);
        qputenv("TZ", "Europe/Oslo");
        tzset();
        ZaduSalesApp *window = signedInAtTheMenu();
        QVERIFY(window);
        const ScopedFixedClock clock(QDateTime(QDate(2026, 3, 15), QTime(12, 0)));
        QVERIFY(chooseInMenu(window, t().campaigns()));
        CampaignSearchView *campaigns = nullptr;
        QTRY_VERIFY(
            (campaigns = window->findChild<CampaignSearchView *>()) && campaigns->isVisible());
        activate(window);
        QLineEdit *field = nullptr;
        QTRY_VERIFY((field = qobject_cast<QLineEdit *>(QApplication::focusWidget()))
            && campaigns->isAncestorOf(field));
        QTest::keyClicks(field, search);
        PagedRowsView *list = nullptr;
        QTRY_VERIFY((list = painted::listIn(campaigns)) && painted::rowCount(list) == 1);
        activate(window);
        field->setFocus(Qt::OtherFocusReason);
        press(Qt::Key_Down);
        press(Qt::Key_Return);
        CampaignOpenDialog *card = nullptr;
        QTRY_VERIFY((card = qobject_cast<CampaignOpenDialog *>(QApplication::activeModalWidget()))
            && card->cubit()->state().isLoaded());
        QCOMPARE(card->cubit()->state().campaign().status, CampaignStatusENUM::new_);
        activate(card);
        waitForRequestsToEnd(*root->backend);

        const auto activations = [this, campaignUid] {
            int puts = 0;
            for (const standin::Request &r : root->backend->requests())
                puts += r.method == "PUT"
                    && r.path.endsWith(QStringLiteral("/campaigns/") + campaignUid);
            return puts;
        };
        press(Qt::Key_Return, Qt::ControlModifier);
        GlobalConfirmDialog *activation = nullptr;
        QTRY_VERIFY(
            (activation = qobject_cast<GlobalConfirmDialog *>(QApplication::activeModalWidget()))
            && activation->objectName() == QStringLiteral("campaignActivateDialog"));
        activate(activation);
        QTRY_VERIFY(activation->isAncestorOf(QApplication::focusWidget()));
        press(Qt::Key_Return, Qt::ControlModifier);
        if (!ended.isEmpty()) {
            GlobalConfirmDialog *question = nullptr;
            QTRY_VERIFY(
                (question = qobject_cast<GlobalConfirmDialog *>(QApplication::activeModalWidget()))
                && question->objectName() == QStringLiteral("globalConfirmDialog"));
            QCOMPARE(question->windowTitle(), t().campaignActivateButtonLabel());
            auto *text = question->findChild<QLabel *>(QStringLiteral("confirmDialogBodyText"));
            QVERIFY(text);
            QCOMPARE(text->text(), t().campaignEndedActivateAnywayQuestion(ended));
            QVERIFY(text->text().contains(ended));
            // Esc: back in the activation, nothing sent.
            activate(question);
            press(Qt::Key_Escape);
            QTRY_COMPARE(QApplication::activeModalWidget(), static_cast<QWidget *>(activation));
            waitForRequestsToEnd(*root->backend);
            QCOMPARE(activations(), 0);
            QCOMPARE(card->cubit()->state().campaign().status, CampaignStatusENUM::new_);
            activate(activation);
            QTRY_VERIFY(activation->isAncestorOf(QApplication::focusWidget()));
            press(Qt::Key_Return, Qt::ControlModifier);
            QTRY_VERIFY(
                (question = qobject_cast<GlobalConfirmDialog *>(QApplication::activeModalWidget()))
                && question->objectName() == QStringLiteral("globalConfirmDialog"));
            activate(question);
            press(Qt::Key_Return, Qt::ControlModifier);
        }
        QTRY_COMPARE(card->cubit()->state().campaign().status, CampaignStatusENUM::active);
        QCOMPARE(activations(), 1);
        QTRY_COMPARE(QApplication::activeModalWidget(), static_cast<QWidget *>(card));
    }

    // Esc on a page opens the main menu over it: in a window 720 high the
    // box, centred, covered the lower part of the app bar it opens from.
    void theMainMenuOpensBelowTheAppBar_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("1280x720") << QSize(1280, 720);
        QTest::newRow("1280x960") << QSize(1280, 960);
    }
    void theMainMenuOpensBelowTheAppBar()
    {
        QFETCH(QSize, size);
        ZaduSalesApp *window = signedInAtTheMenu();
        QVERIFY(window);
        window->resize(size);
        QTRY_COMPARE(window->size(), size);
        QVERIFY(chooseInMenu(window, t().customers()));
        QTRY_VERIFY(!window->findChild<AppMainMenuPage *>());
        auto *bar = window->findChild<AppBarWidget *>();
        QVERIFY(bar);
        QTRY_VERIFY(bar->isVisible());
        activate(window);
        press(Qt::Key_Escape);
        QTRY_VERIFY(AppMainMenuDialog::current() && AppMainMenuDialog::current()->isVisible());
        AppMainMenu *menu = AppMainMenuDialog::current()->menu();
        QTRY_COMPARE(AppMainMenuDialog::current()->geometry(), window->geometry());
        const int barBottom = bar->mapToGlobal(QPoint(0, bar->height())).y();
        const QRect box(menu->mapToGlobal(QPoint()), menu->size());
        QVERIFY2(box.top() >= barBottom,
            qPrintable(QStringLiteral("box from y %1, bar to y %2").arg(box.top()).arg(barBottom)));
        QVERIFY2(box.bottom() <= window->geometry().bottom(),
            qPrintable(QStringLiteral("box to y %1").arg(box.bottom())));
        AppMainMenuDialog::close();
        QTRY_VERIFY(!AppMainMenuDialog::current());
    }

private:
    StorageSandbox sandbox;
    std::unique_ptr<SignedInRoot> root;

    static void activate(QWidget *window)
    {
        // The offscreen platform drops the activation when routes and pages change.
        QT_WARNING_PUSH
        QT_WARNING_DISABLE_DEPRECATED
        QApplication::setActiveWindow(window);
        QT_WARNING_POP
    }

    static void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget *target = QApplication::focusWidget();
        if (!target)
            target = QApplication::activeWindow();
        QTest::keyClick(target, key, modifiers);
    }

    // Signed in on a linked device, at the menu page; null where a step failed.
    ZaduSalesApp *signedInAtTheMenu()
    {
        root = std::make_unique<SignedInRoot>();
        root->storeLinkToTheStandIn(sandbox);
        root->start(sandbox);
        if (QTest::currentTestFailed())
            return nullptr;
        root->signIn();
        ZaduSalesApp *window = root->window.get();
        AppPageCubit *pages = window->session().pages;
        pages->onReset();
        await(pages->onInit());
        if (!waitUntil([window] { return window->findChild<AppMainMenuPage *>() != nullptr; }))
            return nullptr;
        activate(window);
        return window;
    }

    // Types the title into the menu page's search and opens the hit of that
    // name with the arrows and Enter.
    bool chooseInMenu(ZaduSalesApp *window, const QString &title)
    {
        AppMainMenu *menu = window->findChild<AppMainMenuPage *>()->menu();
        QLineEdit *search = menu->searchField()->lineEdit();
        if (!waitUntil([search] { return search->hasFocus(); }))
            return false;
        QTest::keyClicks(search, title);
        if (!waitUntil([menu] { return !menu->rows().isEmpty(); }))
            return false;
        press(Qt::Key_Down);
        for (int i = 0; i < menu->rows().size(); ++i) {
            auto *row = qobject_cast<MenuEntryRow *>(QApplication::focusWidget());
            if (row && row->label() == title) {
                press(Qt::Key_Return);
                return true;
            }
            press(Qt::Key_Down);
        }
        return false;
    }
};

ZADU_TEST(TestBackOfficeWalk)
#include "test_back_office_walk.moc"
