// The signed-in program walked as a user walks it, with real keys on the
// real root window against the stand-in backend: link the device, sign in,
// open every page of the main menu from the menu page and from the menu
// dialog, Esc twice over a page, and sign out with an order open, answering
// both questions; open every report of the reports folder and the report
// tiles of the sale's More dialog. Each step waits for what the user would see; a crash ends
// the runner and a hang fails the step that waits.

#include "api/http/http_client_with_middleware.h"
#include "contrast.h"
#include "data/support/flows/start_flow.h"
#include "data/support/session/token_refresh_notifier.h"
#include "data/support/session/user_manager.h"
#include "demo_deliveries.h"
#include "demo_delivery_options.h"
#include "demo_domains.h"
#include "demo_order_handlings.h"
#include "device/app_sizes_scaler.h"
#include "device/network_manager.h"
#include "device_test_support.h"
#include "features/customers/customer_edit/customer_edit_cubit.h"
#include "features/customers/customer_edit/customer_edit_dialog.h"
#include "features/customers/customer_edit/customer_form_widget.h"
#include "features/customers/search/customer_search_view.h"
#include "features/deliveries/change_delivery/change_delivery_date_dialog.h"
#include "features/deliveries/pages/deliveries_page.h"
#include "features/deliveries/search/deliveries_search_cubit.h"
#include "features/orders/order_deliver/order_deliver_dialog.h"
#include "features/orders/order_receipt_copy/order_receipt_copy_dialog.h"
#include "features/orders/search/order_search_cubit.h"
#include "features/orders/search/order_search_view.h"
#include "features/paging/global_list_item.h"
#include "features/paging/infinite_pagination_list_view.h"
#include "features/paging/infinite_pagination_list_view_body.h"
#include "features/purchasing/purchase_order_open/purchase_order_dialog.h"
#include "features/purchasing/purchase_order_open/purchase_order_open_cubit.h"
#include "features/purchasing/purchase_order_open/purchase_order_paste.h"
#include "features/reports/report_dialogs.h"
#include "features/reports/reports_select_store_widget.h"
#include "features/sale/dialogs/more/more_dialog.h"
#include "features/sale/dialogs/order_item_change_price_dialog.h"
#include "features/sale/keyboard/open_sale_dialog.h"
#include "features/sale/keyboard/order_table/order_table_input_row_widget.h"
#include "features/sale/keyboard/order_table/price_reduction_dialog.h"
#include "features/sale/keyboard/sale_app_nav_bar_widget.h"
#include "features/sale/keyboard/sale_home_scan_relay.h"
#include "features/sale/keyboard/sale_keyboard_mode_view.h"
#include "features/sale/sale_cubit/sale_cubit.h"
#include "features/sale/sale_links.h"
#include "features/sale/touch/nav_bar_widget.h"
#include "features/sale/touch/order_widget.h"
#include "features/sale/touch/products_view.h"
#include "features/sale/touch/sale_order_line_widget.h"
#include "features/sale/touch/touch_mode_view.h"
#include "features/shared/order_items/order_item_change_quantity_dialog.h"
#include "features/shared/pin_confirmation/pincode_form_field_widget.h"
#include "fixed_clock.h"
#include "held_answer.h"
#include "l10n/localizations.h"
#include "menu_titles.h"
#include "painted_list.h"
#include "requests_under_way.h"
#include "shell/frame/app_bar_widget.h"
#include "shell/frame/app_page_cubit.h"
#include "shell/inactivity/auto_logout_cubit.h"
#include "shell/login/login_page.h"
#include "shell/menu/app_main_menu.h"
#include "shell/menu/app_menu_items.h"
#include "shell/onboarding/onboarding_page.h"
#include "shell/session/sign_out_flow.h"
#include "shell/settings/app_settings_cubit.h"
#include "shell/settings/app_settings_open_dialog.h"
#include "shell/settings/language_dropdown_widget.h"
#include "shell/startup/app_startup.h"
#include "shell/startup/client_screens.h"
#include "shell/startup/sign_in_screens.h"
#include "shell/zadu_sales_app.h"
#include "test_registry.h"
#include "timed_keys.h"
#include "ui/banner/global_banner.h"
#include "ui/dialogs/global_confirm_dialog.h"
#include "ui/dialogs/global_dialog.h"
#include "ui/display/rich_text_builder.h"
#include "ui/dropdowns/dropdown_menu.h"
#include "ui/dropdowns/future_customer_group_multiselect_dropdown_widget.h"
#include "ui/dropdowns/future_dropdowns.h"
#include "ui/dropdowns/global_drop_down_button_widget.h"
#include "ui/fields/global_text_field_search_widget.h"
#include "ui/fields/global_text_field_widget.h"
#include "ui/lists/order_list_bodies.h"
#include "ui/tabs/bottom_nav_bar_tab_widget.h"
#include "ui/theme/app_theme.h"
#include "ui/touch/global_wrap_item.h"
#include "ui/widgets/choices/global_segmented_radio_buttons_widget.h"
#include "ui/widgets/copy_buttons.h"
#include "ui/widgets/global_button.h"
#include "ui/widgets/global_button_options.h"
#include "ui/widgets/global_popover.h"
#include "ui/widgets/kit_pressable.h"
#include "wait_until.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPointingDevice>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

using namespace testing;

Q_DECLARE_METATYPE(AppPageENUM)

namespace {

struct MenuPage {
    AppPageENUM page;
    QString title;
};

// Every page entry of the menu tree, in the menu's order.
void collectPages(const QList<AppMenuItemPtr> &items, QList<MenuPage> &into)
{
    for (const AppMenuItemPtr &item : items) {
        if (item->type == AppMenuItemType::folder)
            collectPages(item->children, into);
        else if (item->type == AppMenuItemType::page && item->page)
            into << MenuPage { *item->page, item->title };
    }
}

void activate(QWidget *window)
{
    // The offscreen platform drops the activation when routes and pages change.
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    QApplication::setActiveWindow(window);
    QT_WARNING_POP
}

void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget *target = QApplication::focusWidget();
    if (!target)
        target = QApplication::activeWindow();
    QTest::keyClick(target, key, modifiers);
}

// The menu's folder of that title, anywhere in the tree.
AppMenuItemPtr folderTitled(const QList<AppMenuItemPtr> &items, const QString &title)
{
    for (const AppMenuItemPtr &item : items) {
        if (item->type != AppMenuItemType::folder)
            continue;
        if (item->title == title)
            return item;
        if (AppMenuItemPtr found = folderTitled(item->children, title))
            return found;
    }
    return nullptr;
}

QWidget *visibleWindowNamed(const QString &name)
{
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (widget->isVisible() && widget->objectName() == name)
            return widget;
    return nullptr;
}

KitPressable *buttonNamed(QWidget *within, const QString &name)
{
    for (auto *button : within->findChildren<KitPressable *>())
        if (button->accessibleName() == name && button->isVisible())
            return button;
    return nullptr;
}

// The row menu shown over the window, or null.
GlobalPopover *shownPopover(QWidget *window)
{
    for (auto *each : window->findChildren<GlobalPopover *>())
        if (each->isVisible() && !each->isDismissed())
            return each;
    return nullptr;
}

QWidget *visibleDialog()
{
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (qobject_cast<QDialog *>(widget) && widget->isVisible())
            return widget;
    return nullptr;
}

// The window the window system hands a press at a point of the screen: the
// topmost shown window that holds the point, which is the last one made.
QWindow *windowAt(QPoint global)
{
    const QList<QWindow *> windows = QGuiApplication::topLevelWindows();
    for (auto at = windows.crbegin(); at != windows.crend(); ++at) {
        if ((*at)->isVisible() && (*at)->geometry().contains(global))
            return *at;
    }
    return nullptr;
}

// A tap at a point of the screen as the window system delivers it, through
// the window and so past Qt's modal blocking: the press to the window on
// top there, the release to the one on top once the press was answered (a
// window that closed on the press has let go of it).
void tapAt(QPoint global, bool finger)
{
    static QPointingDevice *screen = QTest::createTouchDevice();
    QWindow *down = windowAt(global);
    QVERIFY(down);
    if (finger)
        QTest::touchEvent(down, screen).press(0, down->mapFromGlobal(global), down);
    else
        QTest::mousePress(down, Qt::LeftButton, {}, down->mapFromGlobal(global));
    QWindow *up = windowAt(global);
    QVERIFY(up);
    if (finger)
        QTest::touchEvent(up, screen).release(0, up->mapFromGlobal(global), up);
    else
        QTest::mouseRelease(up, Qt::LeftButton, {}, up->mapFromGlobal(global));
}

// The texts of the other languages that no text of the active one reads
// as: what a screen still showing one of them has kept from another
// language (the one before, or the one its parts were made in).
QSet<QString> textsOfOtherLanguages()
{
    const AppLocalizations &now = t();
    QSet<QString> active;
    for (int i = 0; i < AppLocalizations::getterCount; ++i)
        active.insert(now.getterText(i).trimmed());
    QSet<QString> only;
    for (const QString &language : AppLocalizations::supportedLanguageCodes()) {
        const auto other = lookupAppLocalizations(language);
        for (int i = 0; i < AppLocalizations::getterCount; ++i) {
            const QString text = other->getterText(i).trimmed();
            if (text.size() > 1 && !active.contains(text))
                only.insert(text);
        }
    }
    return only;
}

// The texts the window shows: its labels, paragraphs and buttons, each as
// its widget reads it, with the widget's name.
QList<std::pair<QString, QString>> shownTexts(QWidget *window)
{
    QList<std::pair<QString, QString>> out;
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        if (!widget->isVisible())
            continue;
        const QString name
            = QString::fromLatin1(widget->metaObject()->className()) + u'#' + widget->objectName();
        if (auto *label = qobject_cast<QLabel *>(widget))
            out.append({ label->text().trimmed(), name });
        else if (auto *paragraph = qobject_cast<RichTextParagraph *>(widget))
            out.append({ paragraph->text().trimmed(), name });
        else if (auto *button = qobject_cast<QAbstractButton *>(widget))
            out.append({ button->text().trimmed(), name });
        if (!widget->accessibleName().isEmpty())
            out.append({ widget->accessibleName().trimmed(), name });
    }
    return out;
}

// Every press, release and touch that reaches a widget of the window, named.
class InputReaching : public QObject {
public:
    explicit InputReaching(QWidget *window)
        : m_window(window)
    {
        qApp->installEventFilter(this);
    }
    ~InputReaching() override { qApp->removeEventFilter(this); }
    QStringList received;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
            if (auto *widget = qobject_cast<QWidget *>(watched);
                widget && widget->window() == m_window)
                received << QString::fromLatin1(widget->metaObject()->className()) + u'#'
                        + widget->objectName();
            break;
        default:
            break;
        }
        return false;
    }

private:
    QWidget *m_window;
};

} // namespace

class TestRootWindowWalk : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        Localization::instance().setLanguageCode(QStringLiteral("en"));
        HttpClientWithMiddleware::resetNetwork();
        NetworkManager::reset();
        TokenRefreshNotifier::reset();
        UserManager::reset();
        backend = std::make_unique<standin::Backend>();
        // The tenant the running program meets under scripts/run.
        standin::registerDemoTenant(*backend);
        backend->start();
        DeviceManager::reset();
        qputenv("ZADU_PRODUCTION_URL", backend->baseUrl().toString(QUrl::RemovePath).toUtf8());
        installClientScreens();
    }
    void cleanup()
    {
        GlobalBanner::clearBanner();
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (qobject_cast<QDialog *>(widget))
                widget->close();
        }
        window.reset();
        stopApplication();
        startup.reset();
        removeSignInScreens();
        qunsetenv("ZADU_PRODUCTION_URL");
        wipeStorage();
        backend.reset();
        HttpClientWithMiddleware::resetNetwork();
        Localization::instance().setLanguageCode(QStringLiteral("nb"));
    }

    void aNewUserWalksEveryPageAndSignsOutWithAnOpenOrder()
    {
        startRoot();
        linkWithKeys();
        signInWithKeys();

        QList<MenuPage> entries;
        collectPages(AppMenuItems::definitions(), entries);
        QVERIFY(entries.size() > 3);
        AppPageCubit *pages = window->session().pages;
        for (const MenuPage &entry : std::as_const(entries)) {
            // From the menu page: the frame's page while none is active.
            pages->onReset();
            await(pages->onInit());
            AppMainMenuPage *menuPage = nullptr;
            QTRY_VERIFY((menuPage = window->findChild<AppMainMenuPage *>()));
            activate(window.get());
            QTRY_VERIFY(menuPage->menu()->searchField()->lineEdit()->hasFocus());
            chooseInMenu(menuPage->menu(), entry.title);
            verifyShown(entry);

            // From the menu dialog, opened with Esc over the page just shown.
            openMenuDialog();
            chooseInMenu(AppMainMenuDialog::current()->menu(), entry.title);
            QTRY_VERIFY(!AppMainMenuDialog::current());
            verifyShown(entry);
        }

        // Esc twice over a page other than the sale: the menu dialog opens,
        // then closes with the sale made active.
        const auto other = std::find_if(entries.cbegin(), entries.cend(),
            [](const MenuPage &entry) { return entry.page != AppPageENUM::sale; });
        QVERIFY(other != entries.cend());
        openMenuDialog();
        chooseInMenu(AppMainMenuDialog::current()->menu(), other->title);
        verifyShown(*other);
        openMenuDialog();
        AppMainMenu *menu = AppMainMenuDialog::current()->menu();
        // The dialog opens at the page's folder: Esc first walks up to the top.
        for (int up = 0; up < 4 && menu->breadcrumb() != t().menu(); ++up)
            press(Qt::Key_Escape);
        QCOMPARE(menu->breadcrumb(), t().menu());
        press(Qt::Key_Escape);
        QTRY_VERIFY(!AppMainMenuDialog::current());
        QTRY_COMPARE(pages->activePageEnum(), std::optional<AppPageENUM>(AppPageENUM::sale));
        QTRY_VERIFY(!visibleDialog());

        signOutWithAnOpenOrderDeletingIt();
    }

    void aCodeScannedAtTheSaleHomeGoesOnTheNewSale_data()
    {
        QTest::addColumn<int>("typedBeforeThePause");
        QTest::addColumn<bool>("nextReachesTheSaleWindow");
        // A scanner: the code and Enter in one burst, before the sale opens.
        QTest::newRow("scanned") << 14 << false;
        // Typed by hand: the sale opens at the first pause, the rest of the
        // code goes into it.
        QTest::newRow("typed, a pause after the first digit") << 1 << false;
        // The sale's window has the keyboard before its search has the
        // focus (a window manager activates it at once): the next digit
        // reaches the window itself.
        QTest::newRow("typed, the next digit at the sale's window") << 1 << true;
    }
    void aCodeScannedAtTheSaleHomeGoesOnTheNewSale()
    {
        QFETCH(int, typedBeforeThePause);
        QFETCH(bool, nextReachesTheSaleWindow);
        AppMainMenuPage *menuPage = nullptr;
        signedInAtTheMenuPage(menuPage);
        QTRY_VERIFY(menuPage->menu()->searchField()->lineEdit()->hasFocus());
        chooseInMenu(menuPage->menu(), t().sale());
        SaleKeyboardModeView *home = nullptr;
        QTRY_VERIFY((home = window->findChild<SaleKeyboardModeView *>()) && home->isVisible());
        activate(window.get());
        QTRY_VERIFY(home->isAncestorOf(QApplication::focusWidget()));

        const QList<std::pair<Qt::Key, QChar>> keys = [] {
            QList<std::pair<Qt::Key, QChar>> typed;
            for (const QChar digit : QStringLiteral("7080000020010"))
                typed.append({ Qt::Key(Qt::Key_0 + digit.digitValue()), digit });
            typed.append({ Qt::Key_Return, QChar() });
            return typed;
        }();
        const auto type = [](const std::pair<Qt::Key, QChar> &key) {
            QWidget *target = QApplication::focusWidget();
            QVERIFY(target);
            if (key.second.isNull())
                QTest::keyClick(target, key.first);
            else
                QTest::keyClick(target, key.second.toLatin1());
        };
        SaleHomeScanRelay *relay = home->scanRelay();
        for (int i = 0; i < typedBeforeThePause; ++i)
            type(keys.at(i));
        QVERIFY(relay->isHolding());
        int next = typedBeforeThePause;
        if (next < keys.size()) {
            // Nothing opens while the code is being typed.
            QVERIFY(!relay->hasAskedForTheSale());
            QVERIFY(!visibleDialog());
            relay->pauseEnded();
        }
        OpenSaleDialog *dialog = nullptr;
        QTRY_VERIFY((dialog = qobject_cast<OpenSaleDialog *>(visibleDialog())));
        if (nextReachesTheSaleWindow) {
            QTest::keyClick(dialog, keys.at(next++).second.toLatin1());
            QVERIFY(relay->isHolding());
        }
        if (next < keys.size()) {
            activate(dialog);
            QTRY_VERIFY(!relay->isHolding());
            for (int i = next; i < keys.size(); ++i)
                type(keys.at(i));
        }

        SaleCubit *sale = window->session().sale;
        QTRY_VERIFY(sale->state().hasOpenOrder() && sale->state().openOrder()->items.size() == 1);
        QCOMPARE(sale->state().openOrder()->items.first().name, QStringLiteral("Sykkelhjelm Aero"));
        QVERIFY(!relay->isHolding());
        // One line for one scan: nothing of the code was typed twice.
        int added = 0;
        for (const auto &request : backend->requests())
            if (request.method == "POST" && request.path.endsWith(QStringLiteral("/items")))
                ++added;
        QCOMPARE(added, 1);
    }

    // A scanner sends the next codes while the last one still waits for its
    // answer: each is a code of its own, all go on the order in the order
    // scanned, and the field is empty for the next. A code without a hit
    // opens the search with that code alone, and the codes behind it follow
    // once the search is closed. A lookup that fails is told in the banner
    // and costs only its own code; alone, its code stays in the field,
    // selected, for Enter to send again.
    void codesScannedWhileAnAddWaitsAllGoOnTheOrderInTurn_data()
    {
        QTest::addColumn<QString>("held"); // what the stand-in holds back
        QTest::newRow("the held scan's line is on its way") << "line";
        QTest::newRow("the held scan's code is not found") << "miss";
        QTest::newRow("the held scan's lookup fails") << "failure";
    }
    void codesScannedWhileAnAddWaitsAllGoOnTheOrderInTurn()
    {
        QFETCH(QString, held);
        AppMainMenuPage *menuPage = nullptr;
        signedInAtTheMenuPage(menuPage);
        chooseInMenu(menuPage->menu(), t().sale());
        SaleKeyboardModeView *home = nullptr;
        QTRY_VERIFY((home = window->findChild<SaleKeyboardModeView *>()) && home->isVisible());
        activate(window.get());
        QTRY_VERIFY(home->isAncestorOf(QApplication::focusWidget()));
        // As a scanner sends it: the whole code and Enter, no turn of the
        // event loop between the keys.
        const auto scan = [](const QString &code) {
            QWidget *target = QApplication::focusWidget();
            QVERIFY(target);
            QTest::keyClicks(target, code);
            QTest::keyClick(target, Qt::Key_Return);
        };
        scan(QStringLiteral("7080000020010"));
        OpenSaleDialog *opening = nullptr;
        QTRY_VERIFY((opening = qobject_cast<OpenSaleDialog *>(visibleDialog())));
        activate(opening);
        QTRY_VERIFY(!home->scanRelay()->isHolding());
        SaleCubit *sale = window->session().sale;
        QTRY_VERIFY(sale->state().hasOpenOrder() && sale->state().openOrder()->items.size() == 1);
        // The sale fills the window as a dialog of its own; a dialog other
        // than it is one opened over the sale.
        const auto overTheSale = [opening] {
            for (QWidget *widget : QApplication::topLevelWidgets())
                if (qobject_cast<QDialog *>(widget) && widget->isVisible() && widget != opening)
                    return widget;
            return static_cast<QWidget *>(nullptr);
        };
        ProductSearchAddFieldWidget *field = nullptr;
        QTRY_VERIFY((field = opening->findChild<ProductSearchAddFieldWidget *>())
            && field->isAncestorOf(QApplication::focusWidget()));

        const QString search = QStringLiteral("/v2/tenants/{t}/stores/{s}/products/search");
        const QString code
            = held == u"miss" ? QStringLiteral("7080009999999") : QStringLiteral("7080000300602");
        if (held == u"line")
            backend->setOverride("POST",
                QStringLiteral("/v2/tenants/{t}/stores/{s}/orders/{o}/items"),
                { .held = true, .times = 1 });
        else if (held == u"miss")
            backend->setOverride("POST", search, { .held = true, .times = 1 });
        else
            backend->setOverride("POST", search, { .status = 500, .held = true, .times = 1 });
        scan(code);
        QTRY_COMPARE(backend->heldCount(), 1);
        QCOMPARE(field->text(), QString());
        scan(QStringLiteral("7080000020011"));
        scan(QStringLiteral("7080000300817"));
        QCOMPARE(field->text(), QString());
        backend->releaseHeld();

        QStringList names { QStringLiteral("Sykkelhjelm Aero") };
        if (held == u"line") {
            names << QStringLiteral("Termokopp");
        } else if (held == u"miss") {
            // The search shows the code that was not found, and only it.
            QWidget *dialog = nullptr;
            QTRY_VERIFY((dialog = overTheSale()));
            bool shown = false;
            for (auto *edit : dialog->findChildren<QLineEdit *>())
                shown = shown || edit->text() == code;
            QVERIFY(shown);
            activate(dialog);
            press(Qt::Key_Escape);
            QTRY_VERIFY(!overTheSale());
        } else {
            QTRY_VERIFY(GlobalBanner::current());
            GlobalBanner::clearBanner();
        }
        names << QStringLiteral("Sykkellys sett") << QStringLiteral("Deksel X5");
        const auto lineNames = [sale] {
            QStringList now;
            for (const auto &item : sale->state().openOrder()->items)
                now << item.name;
            return now;
        };
        QTRY_COMPARE(lineNames(), names);
        QVERIFY(!sale->state().productAddState.isInProgress());
        QCOMPARE(field->text(), QString());
        QVERIFY(!overTheSale());
        QVERIFY(field->isAncestorOf(QApplication::focusWidget()));
        if (held != u"failure")
            return;
        backend->setOverride("POST", search, { .status = 500, .times = 1 });
        scan(code);
        QTRY_VERIFY(GlobalBanner::current());
        QTRY_COMPARE(field->text(), code);
        auto *editor = field->findChild<QLineEdit *>();
        QVERIFY(editor);
        QCOMPARE(editor->selectedText(), code);
        GlobalBanner::clearBanner();
    }

    // In touch mode a tile of the bar has the focus; a scan there goes on
    // the order all the same.
    void aCodeScannedOnTheTouchSaleGoesOnTheOrder()
    {
        AppMainMenuPage *menuPage = nullptr;
        signedInAtTheMenuPage(menuPage);
        QVERIFY(!DeviceManager::instance().currentOnboardingData().touchMode);
        await(DeviceManager::instance().toggleTouchMode());
        QVERIFY(DeviceManager::instance().currentOnboardingData().touchMode);
        // The sale page is built at each visit, in the mode of that moment.
        chooseInMenu(menuPage->menu(), t().sale());
        TouchModeView *touch = nullptr;
        QTRY_VERIFY((touch = window->findChild<TouchModeView *>()) && touch->isVisible());
        activate(window.get());
        NavBarWidget *bar = touch->findChild<NavBarWidget *>();
        QVERIFY(bar && !bar->tiles().isEmpty());
        bar->tiles().first()->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(bar->tiles().first()->hasFocus());
        for (const QChar digit : QStringLiteral("7080000020010"))
            QTest::keyClick(QApplication::focusWidget(), digit.toLatin1());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);

        SaleCubit *sale = window->session().sale;
        QTRY_VERIFY(sale->state().hasOpenOrder() && sale->state().openOrder()->items.size() == 1);
        QCOMPARE(sale->state().openOrder()->items.first().name, QStringLiteral("Sykkelhjelm Aero"));
        QVERIFY(!visibleDialog());
        await(DeviceManager::instance().toggleTouchMode());
    }

    // A scan that reaches a dialog of the touch sale (a line's price, lower
    // than the product's, confirmed by a tap without its discount reason,
    // which then takes the focus) is not lost in silence: it adds no line,
    // its Enter chooses nothing in the dialog, and a message names the code
    // that was not added.
    // With the reasons' list open the scan's digits reach its search row:
    // they come out again, the list keeps its reasons, and the message is
    // the same.
    void aScanOverALinesDialogOnTheTouchSaleSaysItWasNotAdded_data()
    {
        QTest::addColumn<bool>("listOpen");
        QTest::newRow("the reasons closed") << false;
        QTest::newRow("the reasons' list open") << true;
    }
    void aScanOverALinesDialogOnTheTouchSaleSaysItWasNotAdded()
    {
        QFETCH(bool, listOpen);
        AppMainMenuPage *menuPage = nullptr;
        signedInAtTheMenuPage(menuPage);
        await(DeviceManager::instance().toggleTouchMode());
        chooseInMenu(menuPage->menu(), t().sale());
        TouchModeView *touch = nullptr;
        QTRY_VERIFY((touch = window->findChild<TouchModeView *>()) && touch->isVisible());
        activate(window.get());
        SaleCubit *sale = window->session().sale;
        const QString helmet = QStringLiteral("7080000020010");
        for (const QChar digit : helmet)
            press(Qt::Key(digit.toLatin1()));
        press(Qt::Key_Return);
        QTRY_VERIFY(sale->state().hasOpenOrder() && sale->state().openOrder()->items.size() == 1);

        SaleOrderLineWidget *line = nullptr;
        QTRY_VERIFY((line = touch->findChild<SaleOrderLineWidget *>()) && line->isVisible());
        QTest::mouseClick(line->item(), Qt::LeftButton);
        GlobalPopover *lineDialog = nullptr;
        QTRY_VERIFY(lineDialog = shownPopover(window.get()));
        KitPressable *price = nullptr;
        QTRY_VERIFY((price = buttonNamed(lineDialog, t().price())) && price->isEnabled());
        QTest::mouseClick(price, Qt::LeftButton);
        OrderItemChangePriceDialog *dialog = nullptr;
        QTRY_VERIFY(
            dialog = qobject_cast<OrderItemChangePriceDialog *>(QApplication::activeModalWidget()));
        activate(dialog);
        QLineEdit *priceField = nullptr;
        QTRY_VERIFY(priceField = qobject_cast<QLineEdit *>(QApplication::focusWidget()));
        priceField->selectAll();
        for (const QChar digit : QStringLiteral("1000"))
            press(Qt::Key(digit.toLatin1()));
        auto *reduction = dialog->findChild<PriceReductionSection *>();
        QVERIFY(reduction);
        QTRY_VERIFY(reduction->reasonDropdown()->isVisible());
        // Confirmed without a reason: the reasons take the focus.
        KitPressable *confirm = buttonNamed(dialog, t().confirm());
        QVERIFY(confirm);
        QTest::mouseClick(confirm, Qt::LeftButton);
        QTRY_VERIFY(QApplication::focusWidget()
            && (QApplication::focusWidget() == reduction->reasonDropdown()
                || reduction->reasonDropdown()->isAncestorOf(QApplication::focusWidget())));

        DropdownMenu *list = nullptr;
        qsizetype reasons = 0;
        if (listOpen) {
            press(Qt::Key_Space);
            const auto shownList = [dialog] {
                for (auto *menu : dialog->findChildren<DropdownMenu *>())
                    if (menu->isVisible())
                        return menu;
                return static_cast<DropdownMenu *>(nullptr);
            };
            QTRY_VERIFY((list = shownList()) && list->searchRow() && list->searchRow()->hasFocus());
            reasons = list->visibleItems().size();
            QVERIFY(reasons > 0);
        }
        TimedKeys keys;
        keys.scan(helmet);
        QTRY_VERIFY(GlobalBanner::current());
        QCOMPARE(GlobalBanner::current()->message(), t().scanNotAddedWhileDialogOpen(helmet));
        QCOMPARE(reduction->reasonCode(), std::optional<QString>());
        QCOMPARE(sale->state().openOrder()->items.size(), 1);
        if (listOpen) {
            QVERIFY(list->isVisible());
            QCOMPARE(list->searchRow()->text(), QString());
            QCOMPARE(list->visibleItems().size(), reasons);
            QVERIFY(list->height() > list->searchRow()->height());
        }
        GlobalBanner::clearBanner();
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (qobject_cast<QDialog *>(widget))
                widget->close();
        }
        await(DeviceManager::instance().toggleTouchMode());
    }

    // A code scanned into the price or the quantity of a line on the touch
    // sale, its field focused, sets nothing: the field keeps its amount,
    // the message names the code, no line is added, and the dialog's
    // confirm tapped then keeps the line as it was.
    void aScanIntoALinesAmountOnTheTouchSaleSetsNothing_data()
    {
        QTest::addColumn<QString>("button"); // of the line's menu
        QTest::addColumn<QString>("code");
        QTest::newRow("price") << t().price() << QStringLiteral("7080000011827");
        QTest::newRow("quantity") << t().quantity() << QStringLiteral("70800301");
    }
    void aScanIntoALinesAmountOnTheTouchSaleSetsNothing()
    {
        QFETCH(QString, button);
        QFETCH(QString, code);
        AppMainMenuPage *menuPage = nullptr;
        signedInAtTheMenuPage(menuPage);
        await(DeviceManager::instance().toggleTouchMode());
        chooseInMenu(menuPage->menu(), t().sale());
        TouchModeView *touch = nullptr;
        QTRY_VERIFY((touch = window->findChild<TouchModeView *>()) && touch->isVisible());
        activate(window.get());
        SaleCubit *sale = window->session().sale;
        TimedKeys keys;
        keys.scan(QStringLiteral("7080000020010"));
        QTRY_VERIFY(sale->state().hasOpenOrder() && sale->state().openOrder()->items.size() == 1);
        const OrderItem line = sale->state().openOrder()->items.first();

        SaleOrderLineWidget *row = nullptr;
        QTRY_VERIFY((row = touch->findChild<SaleOrderLineWidget *>()) && row->isVisible());
        QTest::mouseClick(row->item(), Qt::LeftButton);
        GlobalPopover *lineDialog = nullptr;
        QTRY_VERIFY(lineDialog = shownPopover(window.get()));
        KitPressable *open = nullptr;
        QTRY_VERIFY((open = buttonNamed(lineDialog, button)) && open->isEnabled());
        QTest::mouseClick(open, Qt::LeftButton);
        QPointer<QWidget> dialog;
        QTRY_VERIFY((dialog = QApplication::activeModalWidget())
            && (qobject_cast<OrderItemChangePriceDialog *>(dialog)
                || qobject_cast<OrderItemChangeQuantityDialog *>(dialog)));
        activate(dialog.data());
        QLineEdit *field = nullptr;
        QTRY_VERIFY(field = qobject_cast<QLineEdit *>(QApplication::focusWidget()));
        const QString before = field->text();

        keys.scan(code);
        QTRY_VERIFY(GlobalBanner::current());
        QCOMPARE(GlobalBanner::current()->message(), t().scanNotTakenAsAmount(code));
        QCOMPARE(field->text(), before);
        QCOMPARE(QApplication::focusWidget(), field);
        QVERIFY(dialog->isVisible());
        KitPressable *confirm = buttonNamed(dialog, t().confirm());
        QVERIFY(confirm);
        QTest::mouseClick(confirm, Qt::LeftButton);
        QTRY_VERIFY(!dialog || !dialog->isVisible());
        QVERIFY(testing::waitForQueuedWork());
        QCOMPARE(sale->state().openOrder()->items.size(), 1);
        const OrderItem after = sale->state().openOrder()->items.first();
        QCOMPARE(after.itemPrice, line.itemPrice);
        QCOMPARE(after.itemCost, line.itemCost);
        QCOMPARE(after.quantityOrdered, line.quantityOrdered);
        GlobalBanner::clearBanner();
        await(DeviceManager::instance().toggleTouchMode());
    }

    // An action of the touch sale that takes its control away (the order
    // deleted with its button and the question answered by taps, the sale
    // chosen again in the menu by keys or by a tap) leaves the scanner and
    // Esc working: the next scan goes on a new order, Esc opens the menu.
    void aScanReachesTheTouchSaleAfterItsActions()
    {
        AppMainMenuPage *menuPage = nullptr;
        signedInAtTheMenuPage(menuPage);
        await(DeviceManager::instance().toggleTouchMode());
        chooseInMenu(menuPage->menu(), t().sale());
        TouchModeView *touch = nullptr;
        QTRY_VERIFY((touch = window->findChild<TouchModeView *>()) && touch->isVisible());
        activate(window.get());
        SaleCubit *sale = window->session().sale;
        const auto scanned = [&](const QString &code, qsizetype lines) {
            for (const QChar digit : code)
                press(Qt::Key(digit.toLatin1()));
            press(Qt::Key_Return);
            QTRY_VERIFY2(
                sale->state().hasOpenOrder() && sale->state().openOrder()->items.size() == lines,
                qPrintable(code));
        };
        scanned(QStringLiteral("7080000020010"), 1);

        KitPressable *remove = nullptr;
        QTRY_VERIFY(
            (remove = buttonNamed(touch->orderPanel(), t().delete_())) && remove->isEnabled());
        QTest::mouseClick(remove, Qt::LeftButton);
        QWidget *question = nullptr;
        QTRY_VERIFY((question = QApplication::activeModalWidget()) && question->isVisible());
        activate(question);
        KitPressable *sure = nullptr;
        QTRY_VERIFY((sure = buttonNamed(question, t().delete_())) && sure->isVisible());
        QTest::mouseClick(sure, Qt::LeftButton);
        QTRY_VERIFY(!sale->state().hasOpenOrder());
        QTRY_VERIFY(!QApplication::activeModalWidget());
        activate(window.get());
        scanned(QStringLiteral("7080000300602"), 1);
        QCOMPARE(sale->state().openOrder()->items.first().name, QStringLiteral("Termokopp"));

        press(Qt::Key_Escape);
        QTRY_VERIFY(AppMainMenuDialog::current() && AppMainMenuDialog::current()->isVisible());
        chooseInMenu(AppMainMenuDialog::current()->menu(), t().sale());
        QTRY_VERIFY(!AppMainMenuDialog::current());
        QTRY_VERIFY((touch = window->findChild<TouchModeView *>()) && touch->isVisible());
        activate(window.get());
        scanned(QStringLiteral("7080000020010"), 2);

        // The sale's entry tapped in the menu, as a touch till is worked.
        press(Qt::Key_Escape);
        QTRY_VERIFY(AppMainMenuDialog::current() && AppMainMenuDialog::current()->isVisible());
        MenuEntryRow *saleRow = nullptr;
        QTRY_VERIFY([&] {
            for (MenuEntryRow *row : AppMainMenuDialog::current()->menu()->rows()) {
                if (row->isVisible() && row->label() == t().sale())
                    saleRow = row;
            }
            return saleRow != nullptr;
        }());
        QTest::mouseClick(saleRow, Qt::LeftButton);
        QTRY_VERIFY(!AppMainMenuDialog::current());
        QTRY_VERIFY((touch = window->findChild<TouchModeView *>()) && touch->isVisible());
        activate(window.get());
        // The cup is on the order already: the scan adds one more of it.
        const auto pieces = [sale] {
            qint64 n = 0;
            for (const auto &item : sale->state().openOrder()->items)
                n += item.quantityOrdered;
            return n;
        };
        const qint64 before = pieces();
        for (const QChar digit : QStringLiteral("7080000300602"))
            press(Qt::Key(digit.toLatin1()));
        press(Qt::Key_Return);
        QTRY_COMPARE(pieces(), before + 100);

        press(Qt::Key_Escape);
        QTRY_VERIFY(AppMainMenuDialog::current() && AppMainMenuDialog::current()->isVisible());
        AppMainMenuDialog::current()->reject();
        QTRY_VERIFY(!AppMainMenuDialog::current());
        await(DeviceManager::instance().toggleTouchMode());
    }

    // A product added from the touch search's results keeps its search on
    // screen, the keyboard on the results; the next scan is a code of its
    // own and goes on the order, not onto the end of the old search text.
    void aScanAfterAnAddFromTheTouchSearchGoesOnTheOrder()
    {
        TouchModeView *touch = touchSaleShowingResultsOf(QStringLiteral("Sykkelhjelm"));
        QVERIFY(touch);
        // Down to the result, its add key as the row's hint shows it.
        press(Qt::Key_Down);
        QTRY_VERIFY(qobject_cast<PagedRowsView *>(QApplication::focusWidget()));
        press(Qt::Key_Return, Qt::ControlModifier);
        SaleCubit *sale = window->session().sale;
        QTRY_VERIFY(sale->state().hasOpenOrder() && sale->state().openOrder()->items.size() == 1);
        QCOMPARE(
            touch->products()->searchField()->lineEdit()->text(), QStringLiteral("Sykkelhjelm"));

        for (const QChar digit : QStringLiteral("7080000300602"))
            QTest::keyClick(QApplication::focusWidget(), digit.toLatin1());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_VERIFY(sale->state().openOrder()->items.size() == 2);
        QCOMPARE(sale->state().openOrder()->items.last().name, QStringLiteral("Termokopp"));
        QVERIFY(!visibleDialog());
        await(DeviceManager::instance().toggleTouchMode());
    }

    // The menu's touch switch, clicked while the touch sale shows product
    // rows, restyles the whole window: the rows' drawing hosts go after the
    // restyle has passed them, and the keyboard sale comes up.
    void touchSwitchedOffOverTheSearchResultsShowsTheKeyboardSale()
    {
        QVERIFY(touchSaleShowingResultsOf(QStringLiteral("Sykkel")));
        openMenuDialog();
        QAbstractButton *toggle = nullptr;
        for (auto *button : AppMainMenuDialog::current()->findChildren<QAbstractButton *>()) {
            if (button->accessibleName() == t().touchMode())
                toggle = button;
        }
        QVERIFY(toggle);
        QTRY_VERIFY(toggle->isVisible());
        QTest::mouseClick(toggle, Qt::LeftButton);
        QTRY_VERIFY(!DeviceManager::instance().currentOnboardingData().touchMode);
        QTRY_VERIFY(!window->findChild<TouchModeView *>());
        QTRY_VERIFY(window->findChild<SaleKeyboardModeView *>()
            && window->findChild<SaleKeyboardModeView *>()->isVisible());
    }

    // The number a customer gives at the counter, typed where the user
    // stands after signing in, finds that customer in the real search.
    void aPhoneNumberInTheMenuSearchFindsTheCustomer()
    {
        AppMainMenuPage *menuPage = nullptr;
        signedInAtTheMenuPage(menuPage);
        QLineEdit *search = menuPage->menu()->searchField()->lineEdit();
        QTRY_VERIFY(search->hasFocus());
        const qsizetype before = backend->requests().size();
        // Key by key to wherever the focus is, as the user types on: the
        // search opens at the first keys and takes the rest.
        for (const QChar c : QStringLiteral("+4798765432")) {
            QWidget *dialog = visibleDialog();
            QWidget *target = dialog ? dialog->focusWidget() : QApplication::focusWidget();
            QVERIFY(target);
            QTest::keyClicks(target, QString(c));
        }

        CustomerSearchView *view = nullptr;
        QTRY_VERIFY(visibleDialog() && (view = visibleDialog()->findChild<CustomerSearchView *>()));
        QTRY_COMPARE(view->searchText(), QStringLiteral("+4798765432"));
        QTRY_VERIFY(customersSearchedFor(QStringLiteral("+4798765432"), before));
        // The menu kept nothing of the number; Esc comes back to its search.
        QCOMPARE(search->text(), QString());
        activate(visibleDialog());
        QWidget *inDialog = visibleDialog()->focusWidget();
        QTest::keyClick(inDialog ? inDialog : visibleDialog(), Qt::Key_Escape);
        QTRY_VERIFY(!visibleDialog());
        activate(window.get());
        QTRY_VERIFY(search->hasFocus());
    }

    // A number typed faster than the customer search comes up: the first
    // digit opens it, and the window system goes on sending the next ones
    // to the window the menu is in until the search has the keyboard. Every
    // digit reaches the search, in order, from the menu page and from the
    // menu dialog over a page.
    void digitsTypedFastAtTheMenuAllReachTheCustomerSearch_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<bool>("overAPage");
        QTest::newRow("a phone number at the menu page") << QStringLiteral("41234567") << false;
        QTest::newRow("a customer number at the menu page") << QStringLiteral("10001") << false;
        QTest::newRow("a phone number in the menu dialog") << QStringLiteral("41234567") << true;
    }
    void digitsTypedFastAtTheMenuAllReachTheCustomerSearch()
    {
        QFETCH(QString, number);
        QFETCH(bool, overAPage);
        AppMainMenuPage *menuPage = nullptr;
        signedInAtTheMenuPage(menuPage);
        AppMainMenu *menu = menuPage ? menuPage->menu() : nullptr;
        if (overAPage) {
            // Esc at the menu page goes to the sale, and Esc there opens the
            // menu over it.
            activate(window.get());
            QTRY_VERIFY(menu->searchField()->lineEdit()->hasFocus());
            press(Qt::Key_Escape);
            QTRY_VERIFY(!window->findChild<AppMainMenuPage *>());
            openMenuDialog();
            menu = AppMainMenuDialog::current()->menu();
            activate(menu->window());
        }
        QVERIFY(menu);
        QLineEdit *search = menu->searchField()->lineEdit();
        QTRY_VERIFY(search->hasFocus());
        const qsizetype before = backend->requests().size();
        // Every key to the window that had the keyboard when typing began,
        // as the window system sends them before it hands the keyboard to
        // the search: no turn of the event loop between them.
        QWindow *typedAt = menu->window()->windowHandle();
        QVERIFY(typedAt);
        for (const QChar c : number) {
            qt_handleKeyEvent(typedAt, QEvent::KeyPress, c.unicode(), Qt::NoModifier, QString(c));
            qt_handleKeyEvent(typedAt, QEvent::KeyRelease, c.unicode(), Qt::NoModifier, QString(c));
        }

        // The menu dialog stays open under the search.
        const auto shownSearch = [] {
            for (QWidget *top : QApplication::topLevelWidgets()) {
                auto *found = top->isVisible() ? top->findChild<CustomerSearchView *>() : nullptr;
                if (found)
                    return found;
            }
            return static_cast<CustomerSearchView *>(nullptr);
        };
        CustomerSearchView *view = nullptr;
        QTRY_VERIFY((view = shownSearch()));
        QTRY_COMPARE(view->searchText(), number);
        QTRY_VERIFY(customersSearchedFor(number, before));
        QCOMPARE(search->text(), QString());
        // Once the search has the keyboard, the keys go to it as usual.
        QTRY_VERIFY(QGuiApplication::focusWindow() == view->window()->windowHandle());
        QTest::keyClick(QGuiApplication::focusWindow(), '9');
        QTRY_COMPARE(view->searchText(), number + u'9');
        if (!overAPage)
            return;
        // Without a window manager X hands the keyboard for a moment to the
        // window both the menu and the search stand over: what is typed
        // then reaches the search too, and the search takes the keyboard
        // back.
        QWindow *under = window->windowHandle();
        bool typed = false;
        const auto typing
            = connect(qApp, &QGuiApplication::focusWindowChanged, this, [&](QWindow *now) {
                  if (now != under || typed)
                      return;
                  typed = true;
                  for (const QChar c : QStringLiteral("12")) {
                      qt_handleKeyEvent(under, QEvent::KeyPress, c.unicode(), Qt::NoModifier, c);
                      qt_handleKeyEvent(under, QEvent::KeyRelease, c.unicode(), Qt::NoModifier, c);
                  }
              });
        under->requestActivate();
        QTRY_VERIFY(typed);
        disconnect(typing);
        QTRY_COMPARE(view->searchText(), number + QStringLiteral("912"));
        QTRY_VERIFY(QGuiApplication::focusWindow() == view->window()->windowHandle());
    }

    // The reports folder lists the five reports in their order, each opens
    // its own dialog (not the notice of what this version lacks) over the
    // demo tenant's data, and F1 closes it. The More dialog's three report
    // tiles open the same dialogs, and the More dialog closes with them.
    void theReportsOpenFromTheMenuAndTheMoreDialog()
    {
        startRoot();
        linkWithKeys();
        signInWithKeys();

        const AppMenuItemPtr folder = folderTitled(AppMenuItems::definitions(), t().reports());
        QVERIFY(folder);
        QStringList titles;
        for (const AppMenuItemPtr &item : folder->children)
            titles << item->title;
        QCOMPARE(titles,
            (QStringList { t().sellerReport(), t().quickTotals(), t().warehouseHistory(),
                t().zReport(), t().cashControlReport() }));
        const QStringList dialogs { "sellerReportDialog", "quickTotalsDialog",
            "warehouseHistoryDialog", "zReportDialog", "cashControlReportDialog" };
        AppPageCubit *pages = window->session().pages;
        for (int i = 0; i < titles.size(); ++i) {
            pages->onReset();
            await(pages->onInit());
            AppMainMenuPage *menuPage = nullptr;
            QTRY_VERIFY((menuPage = window->findChild<AppMainMenuPage *>()));
            chooseInMenu(menuPage->menu(), titles[i]);
            QWidget *dialog = nullptr;
            QTRY_VERIFY2((dialog = visibleWindowNamed(dialogs[i])), qPrintable(titles[i]));
            if (auto *totals = qobject_cast<QuickTotalsDialog *>(dialog)) {
                // The demo organisation's three stores, with the figures of
                // the stand-in's own day: nothing is sold yet today.
                QTRY_COMPARE(totals->cubit()->state().reports.size(), 3);
                QCOMPARE(totals->cubit()->state().totalTurnoverAmount(), 0);
            }
            if (auto *sellers = qobject_cast<SellerReportDialog *>(dialog))
                QTRY_COMPARE(sellers->storeList()->shownStores().size(), 3);
            activate(dialog);
            press(Qt::Key_F1);
            QTRY_VERIFY2(!visibleWindowNamed(dialogs[i]), qPrintable(titles[i]));
        }

        const QList<std::pair<MoreDialog::Tile, QString>> tiles {
            { MoreDialog::Tile::sellerReport, "sellerReportDialog" },
            { MoreDialog::Tile::quickTotals, "quickTotalsDialog" },
            { MoreDialog::Tile::warehouseHistory, "warehouseHistoryDialog" },
        };
        for (const auto &[tile, name] : tiles) {
            startFlow(window.get(), openSaleNeighbour(SaleNeighbour::more, window.get()));
            MoreDialog *more = nullptr;
            QTRY_VERIFY((more
                = qobject_cast<MoreDialog *>(visibleWindowNamed(QStringLiteral("moreDialog")))));
            QTest::mouseClick(more->tile(tile), Qt::LeftButton);
            QWidget *dialog = nullptr;
            QTRY_VERIFY2((dialog = visibleWindowNamed(name)), qPrintable(name));
            activate(dialog);
            press(Qt::Key_F1);
            QTRY_VERIFY2(!visibleWindowNamed(name), qPrintable(name));
            QTRY_VERIFY(!visibleWindowNamed(QStringLiteral("moreDialog")));
        }
    }

    // The language saved in the settings used to give way to the user's old
    // one at the next sign-in.
    void theLanguageChosenInTheSettingsHoldsAtTheNextSignIn()
    {
        startRoot();
        linkWithKeys();
        signInWithKeys();
        AppMainMenuPage *menuPage = nullptr;
        QTRY_VERIFY((menuPage = window->findChild<AppMainMenuPage *>()));
        chooseInMenu(menuPage->menu(), t().settings());
        AppSettingsOpenDialog *settings = nullptr;
        QTRY_VERIFY(
            (settings = window->findChild<AppSettingsOpenDialog *>()) && settings->isVisible());
        activate(settings);
        auto *dropdown = settings->languageDropdown();
        dropdown->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(dropdown->face(), Qt::Key_Down);
        QTRY_VERIFY(dropdown->menu());
        for (DropdownMenuItem *item : dropdown->menu()->visibleItems()) {
            if (item->text() == languageCodeToDisplayable(QStringLiteral("sv"))) {
                QTest::mouseClick(item, Qt::LeftButton);
                break;
            }
        }
        QTRY_VERIFY(!dropdown->isMenuOpen());
        dropdown->setFocus(Qt::OtherFocusReason);
        press(Qt::Key_Return, Qt::ControlModifier);
        QTRY_COMPARE(Localization::instance().languageCode(), QStringLiteral("sv"));
        QTRY_VERIFY(!window->findChild<AppSettingsOpenDialog *>());

        activate(window.get());
        press(Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);
        QTRY_COMPARE(window->currentRoute(), std::optional<AppRoute>(AppRoute::login));
        QVERIFY(Localization::instance().languageCode() != QStringLiteral("sv"));
        signInWithKeys();
        QTRY_COMPARE(Localization::instance().languageCode(), QStringLiteral("sv"));
    }

    // A language chosen in the settings over the sale page: the page shown
    // under the settings speaks it at once, not only the pages opened after.
    void theSalePageSpeaksTheLanguageChosenOverIt()
    {
        AppMainMenuPage *menuPage = nullptr;
        signedInAtTheMenuPage(menuPage);
        chooseInMenu(menuPage->menu(), t().sale());
        SaleKeyboardModeView *home = nullptr;
        QTRY_VERIFY((home = window->findChild<SaleKeyboardModeView *>()) && home->isVisible());
        openMenuDialog();
        chooseInMenu(AppMainMenuDialog::current()->menu(), t().settings());
        AppSettingsOpenDialog *settings = nullptr;
        QTRY_VERIFY(
            (settings = window->findChild<AppSettingsOpenDialog *>()) && settings->isVisible());
        activate(settings);
        auto *dropdown = settings->languageDropdown();
        dropdown->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(dropdown->face(), Qt::Key_Down);
        QTRY_VERIFY(dropdown->menu());
        for (DropdownMenuItem *item : dropdown->menu()->visibleItems()) {
            if (item->text() == languageCodeToDisplayable(QStringLiteral("fi"))) {
                QTest::mouseClick(item, Qt::LeftButton);
                break;
            }
        }
        QTRY_VERIFY(!dropdown->isMenuOpen());
        dropdown->setFocus(Qt::OtherFocusReason);
        press(Qt::Key_Return, Qt::ControlModifier);
        QTRY_COMPARE(Localization::instance().languageCode(), QStringLiteral("fi"));
        QTRY_VERIFY(!window->findChild<AppSettingsOpenDialog *>());

        const auto parkedTab = [this]() -> BottomNavBarTabWidget * {
            auto *bar = window->findChild<SaleAppNavBarWidget *>();
            return bar && bar->isVisible() ? bar->tab(SaleNavBarTabENUM::parked) : nullptr;
        };
        QTRY_VERIFY(parkedTab() && parkedTab()->label() == t().parked());
        QVERIFY(window->findChild<SaleKeyboardModeView *>()->isVisible());
    }

    // A language chosen and saved in the settings by keys alone: the
    // dropdown opens on the language in force, a letter goes to the one
    // wanted, and after the save the keys are still where the settings were
    // opened from, the menu and the app bar's page title speak the new
    // language (the title stayed in the old one).
    void aLanguageSavedByKeysIsSpokenWhereTheKeysAre_data()
    {
        QTest::addColumn<bool>("overTheSale");
        QTest::newRow("from the menu page") << false;
        QTest::newRow("from the menu dialog over the sale") << true;
    }
    void aLanguageSavedByKeysIsSpokenWhereTheKeysAre()
    {
        QFETCH(bool, overTheSale);
        AppMainMenuPage *menuPage = nullptr;
        signedInAtTheMenuPage(menuPage);
        AppMainMenu *menu = menuPage->menu();
        if (overTheSale) {
            chooseInMenu(menu, t().sale());
            QTRY_VERIFY(window->findChild<SaleKeyboardModeView *>()
                && window->findChild<SaleKeyboardModeView *>()->isVisible());
            openMenuDialog();
            menu = AppMainMenuDialog::current()->menu();
        }
        chooseInMenu(menu, t().settings());
        AppSettingsOpenDialog *settings = nullptr;
        QTRY_VERIFY(
            (settings = window->findChild<AppSettingsOpenDialog *>()) && settings->isVisible());
        activate(settings);
        QTRY_VERIFY(settings->languageDropdown()->isAncestorOf(QApplication::focusWidget()));
        press(Qt::Key_Down);
        QTRY_VERIFY(settings->languageDropdown()->menu());
        auto *entry = qobject_cast<DropdownMenuItem *>(QApplication::focusWidget());
        QVERIFY(entry);
        // The signed-in user's language, which the sign-in put in force.
        QCOMPARE(entry->text(), languageCodeToDisplayable(Localization::instance().languageCode()));
        press(Qt::Key_F);
        entry = qobject_cast<DropdownMenuItem *>(QApplication::focusWidget());
        QVERIFY(entry);
        QCOMPARE(entry->text(), languageCodeToDisplayable(QStringLiteral("fi")));
        press(Qt::Key_Return);
        QTRY_VERIFY(!settings->languageDropdown()->isMenuOpen());
        press(Qt::Key_Return, Qt::ControlModifier);
        QTRY_COMPARE(Localization::instance().languageCode(), QStringLiteral("fi"));
        QTRY_VERIFY(!window->findChild<AppSettingsOpenDialog *>());

        // The menu page is made again in the new language; the menu dialog stays.
        const auto keysWhereWanted = [overTheSale] {
            QWidget *focus = QApplication::focusWidget();
            if (!focus || !focus->isVisible())
                return false;
            if (overTheSale)
                return AppMainMenuDialog::current()
                    && AppMainMenuDialog::current()->isAncestorOf(focus);
            for (QWidget *up = focus; up; up = up->parentWidget())
                if (qobject_cast<AppMainMenuPage *>(up))
                    return true;
            return false;
        };
        QTRY_VERIFY2(keysWhereWanted(),
            QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className()
                                        : "no focus");
        AppMainMenu *menuNow = overTheSale ? AppMainMenuDialog::current()->menu()
                                           : window->findChild<AppMainMenuPage *>()->menu();
        QTRY_COMPARE(
            menuNow->searchField()->lineEdit()->placeholderText(), t().menuSearchHintText());
        if (overTheSale) {
            auto *bar = window->findChild<AppMainMenuDropdownOverlayWidget *>();
            QVERIFY(bar && bar->showsButton());
            QTRY_COMPARE(bar->button()->label(), t().sale());
            // Esc closes the menu over the page made again in the new
            // language: the keys are in that page, and the next Esc opens
            // the menu again (the keys went nowhere).
            press(Qt::Key_Escape);
            QTRY_VERIFY(!AppMainMenuDialog::current());
            activate(window.get());
            auto *sale = window->findChild<SaleKeyboardModeView *>();
            QVERIFY(sale && sale->isVisible());
            QTRY_VERIFY(sale->isAncestorOf(QApplication::focusWidget()));
            QVERIFY(QApplication::focusWidget()->isVisible());
            openMenuDialog();
        }
    }

    // A language chosen in the settings takes the window over at once, a
    // second time too: the app bar's labels stand whole beside their values
    // (they kept the old language's width, cut and under their values), and
    // the page shown speaks the new language, the customer list's rows and
    // the sale page included (they kept the old one until the next sign-in).
    void aLanguageChosenInTheSettingsTakesTheWholeWindow_data()
    {
        QTest::addColumn<QString>("page");
        QTest::newRow("the customer list") << "customers";
        QTest::newRow("the sale") << "sale";
    }
    void aLanguageChosenInTheSettingsTakesTheWholeWindow()
    {
        QFETCH(QString, page);
        AppMainMenuPage *menuPage = nullptr;
        signedInAtTheMenuPage(menuPage);
        QVERIFY(menuPage);
        if (page == u"customers") {
            chooseInMenu(menuPage->menu(), t().customers());
            CustomerSearchView *search = nullptr;
            QTRY_VERIFY(
                (search = window->findChild<CustomerSearchView *>()) && search->isVisible());
        } else {
            chooseInMenu(menuPage->menu(), t().sale());
            QTRY_VERIFY(window->findChild<SaleKeyboardModeView *>()
                && window->findChild<SaleKeyboardModeView *>()->isVisible());
        }
        waitForRequestsToEnd(*backend);
        QVERIFY(waitForQueuedWork());
        const auto shownPage = window->session().pages->activePageEnum().value();
        for (const QString &language : { QStringLiteral("fi"), QStringLiteral("de") }) {
            openMenuDialog();
            chooseInMenu(AppMainMenuDialog::current()->menu(), t().settings());
            AppSettingsOpenDialog *settings = nullptr;
            QTRY_VERIFY(
                (settings = window->findChild<AppSettingsOpenDialog *>()) && settings->isVisible());
            activate(settings);
            QTRY_VERIFY(settings->languageDropdown()->isAncestorOf(QApplication::focusWidget()));
            press(Qt::Key_Down);
            QTRY_VERIFY(settings->languageDropdown()->menu());
            const QString wanted = languageCodeToDisplayable(language);
            for (int i = 0; i < 8; ++i) {
                auto *entry = qobject_cast<DropdownMenuItem *>(QApplication::focusWidget());
                if (entry && entry->text() == wanted)
                    break;
                press(Qt::Key(Qt::Key_A + (wanted.at(0).toUpper().unicode() - u'A')));
            }
            auto *entry = qobject_cast<DropdownMenuItem *>(QApplication::focusWidget());
            QVERIFY(entry);
            QCOMPARE(entry->text(), wanted);
            press(Qt::Key_Return);
            QTRY_VERIFY(!settings->languageDropdown()->isMenuOpen());
            press(Qt::Key_Return, Qt::ControlModifier);
            QTRY_COMPARE(Localization::instance().languageCode(), language);
            QTRY_VERIFY(!window->findChild<AppSettingsOpenDialog *>());
            // The menu the settings were chosen in stays open over the page,
            // which it paints from a copy of the window: the copy is the
            // window as the new language left it (its page made again, the
            // bar's labels laid out at their new widths), not one taken
            // while that was still on its way.
            AppMainMenuDialog *cover = AppMainMenuDialog::current();
            QVERIFY(cover && cover->isVisible());
            auto *frame = window->findChild<QWidget *>(QStringLiteral("authenticatedApp"));
            QVERIFY(frame);
            QTRY_VERIFY2(shownOldTexts(frame).isEmpty(),
                qPrintable(shownOldTexts(frame).join(QStringLiteral(", "))));
            QTRY_VERIFY2(coverShowsTheWindow(*cover), qPrintable(language));
            // The menu's own names, its window's and its search's clear
            // button's, follow as well (they kept the language they were
            // made in).
            QCOMPARE(cover->windowTitle(), t().menu());
            QCOMPARE(cover->accessibleName(), t().menu());
            QVERIFY(cover->menu()->searchField()->clearButton());
            QCOMPARE(cover->menu()->searchField()->clearButton()->accessibleName(),
                t().textAreaClearButton());
            QVERIFY2(shownOldTexts(cover).isEmpty(),
                qPrintable(shownOldTexts(cover).join(QStringLiteral(", "))));
            // Put away, the page under it stays.
            AppMainMenuDialog::close();
            QTRY_VERIFY(!AppMainMenuDialog::current());
            waitForRequestsToEnd(*backend);
            QVERIFY(waitForQueuedWork());
            QCOMPARE(window->session().pages->activePageEnum(), std::optional(shownPage));

            auto *bar = window->findChild<AppBarWidget *>();
            QVERIFY(bar);
            for (auto *button : bar->findChildren<AppBarTextButton *>()) {
                if (!button->isVisible())
                    continue;
                const QList<QLabel *> parts = button->findChildren<QLabel *>();
                QLabel *previous = nullptr;
                for (QLabel *part : parts) {
                    if (!part->isVisible())
                        continue;
                    QTRY_VERIFY2(
                        part->width() >= part->fontMetrics().horizontalAdvance(part->text()),
                        qPrintable(part->text()));
                    if (previous)
                        QVERIFY2(previous->geometry().right() < part->geometry().left(),
                            qPrintable(previous->text() + part->text()));
                    previous = part;
                }
            }
            const QStringList kept = shownOldTexts(window.get());
            QVERIFY2(kept.isEmpty(),
                qPrintable(language + QStringLiteral(": ") + kept.join(QStringLiteral(", "))));
        }
    }
    static QStringList shownOldTexts(QWidget *root)
    {
        const QSet<QString> old = textsOfOtherLanguages();
        QStringList kept;
        for (const auto &[text, where] : shownTexts(root)) {
            if (old.contains(text))
                kept << text + QStringLiteral(" (") + where + u')';
        }
        return kept;
    }
    // Beside the menu's box the menu window shows the window beneath pixel
    // for pixel: the bar's store, device and user, and the page left of the
    // box (the clock, which goes on ticking, is left out).
    bool coverShowsTheWindow(AppMainMenuDialog &cover)
    {
        const QImage under = window->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        const QImage over = cover.grab().toImage().convertToFormat(QImage::Format_ARGB32);
        if (under.size() != over.size())
            return false;
        auto *bar = window->findChild<AppBarWidget *>();
        if (!bar)
            return false;
        const QRect box(cover.menu()->mapTo(&cover, QPoint(0, 0)), cover.menu()->size());
        const int barBottom = bar->mapTo(window.get(), QPoint(0, bar->height())).y();
        const QList<QRect> beside {
            QRect(0, 0, under.width() / 2, barBottom),
            QRect(0, barBottom, box.left(), under.height() - barBottom),
        };
        for (const QRect &part : beside) {
            if (under.copy(part) != over.copy(part))
                return false;
        }
        return true;
    }

    // Customers > Messages used to open the "not in this version" notice.
    void theMessagesEntryOpensTheMessageLog()
    {
        startRoot();
        linkWithKeys();
        signInWithKeys();
        AppMainMenuPage *menuPage = nullptr;
        QTRY_VERIFY((menuPage = window->findChild<AppMainMenuPage *>()));
        chooseInMenu(menuPage->menu(), t().messages());
        QWidget *dialog = nullptr;
        QTRY_VERIFY((dialog = visibleWindowNamed(QStringLiteral("notificationSearchDialog"))));
        QVERIFY(!visibleWindowNamed(QStringLiteral("pageNotAvailableDialog")));
        activate(dialog);
        press(Qt::Key_F1);
        QTRY_VERIFY(!visibleWindowNamed(QStringLiteral("notificationSearchDialog")));
    }

    // An entry that opens a dialog from the menu: the dialog takes the keys
    // typed next, with no activation by hand (it used to be handed back to
    // the main window as the menu closed, and typing reached no field).
    void aDialogOpenedFromTheMenuTakesTheKeys_data()
    {
        QTest::addColumn<bool>("fromTheDialog");
        QTest::newRow("menu page") << false;
        QTest::newRow("menu dialog") << true;
    }
    void aDialogOpenedFromTheMenuTakesTheKeys()
    {
        QFETCH(bool, fromTheDialog);
        startRoot();
        linkWithKeys();
        signInWithKeys();
        AppMainMenu *menu = nullptr;
        if (fromTheDialog) {
            AppMainMenuPage *menuPage = nullptr;
            QTRY_VERIFY((menuPage = window->findChild<AppMainMenuPage *>()));
            chooseInMenu(menuPage->menu(), t().customers());
            QTRY_VERIFY(!window->findChild<AppMainMenuPage *>());
            openMenuDialog();
            menu = AppMainMenuDialog::current()->menu();
        } else {
            AppMainMenuPage *menuPage = nullptr;
            QTRY_VERIFY((menuPage = window->findChild<AppMainMenuPage *>()));
            menu = menuPage->menu();
        }
        chooseInMenu(menu, t().customerOrders());
        QWidget *dialog = nullptr;
        QTRY_VERIFY((dialog = visibleWindowNamed(QStringLiteral("customerOrdersDialog"))));
        QVERIFY(testing::waitForQueuedWork());
        QTRY_COMPARE(QApplication::activeWindow(), dialog);
        QVERIFY(dialog->isAncestorOf(QApplication::focusWidget()));
        for (const QChar c : QStringLiteral("4100"))
            QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
        auto *field = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        QVERIFY(field && dialog->isAncestorOf(field));
        QCOMPARE(field->text(), QStringLiteral("4100"));
        press(Qt::Key_Escape);
        QTRY_VERIFY(!visibleWindowNamed(QStringLiteral("customerOrdersDialog")));
        // Back where the entry was chosen: the menu dialog keeps the keys.
        QTRY_COMPARE(QApplication::activeWindow(),
            fromTheDialog ? static_cast<QWidget *>(AppMainMenuDialog::current()) : window.get());
    }

    // A customer order shown from its row's menu and closed by Esc: the keys
    // are back on the row they left, so Return on it opens its menu again
    // (it did nothing), beside the row, and the order shows once more.
    void theCustomerOrderRowTakesTheKeysBackAfterItsOrderIsShown()
    {
        AppMainMenuPage *menuPage = nullptr;
        signedInAtTheMenuPage(menuPage);
        if (!menuPage)
            return;
        chooseInMenu(menuPage->menu(), t().customerOrders());
        QWidget *dialog = nullptr;
        QTRY_VERIFY((dialog = visibleWindowNamed(QStringLiteral("customerOrdersDialog"))));
        PagedRowsView *list = nullptr;
        QTRY_VERIFY((list = painted::listIn(dialog)) && painted::rowCount(list) >= 1);
        QTRY_COMPARE(QApplication::activeWindow(), dialog);
        press(Qt::Key_Down);
        QTRY_COMPARE(QApplication::focusWidget(), list);
        for (int round = 0; round < 2; ++round) {
            const QString where = u"round "_qs + QString::number(round);
            QVERIFY2(QApplication::focusWidget() == list, qPrintable(where));
            QCOMPARE(list->currentIndex().row(), 0);
            press(Qt::Key_Return);
            GlobalPopover *menu = nullptr;
            QTRY_VERIFY2((menu = shownPopover(dialog)), qPrintable(where));
            const QRect drawn = painted::rowRect(list, 0);
            const QPoint rowTop = list->viewport()->mapTo(menu->parentWidget(), drawn.topLeft());
            QVERIFY2(menu->geometry().bottom() >= rowTop.y() - 16
                    && menu->geometry().top() <= rowTop.y() + drawn.height() + 16,
                qPrintable(where));
            // Down through the menu to its entry, as the user does.
            for (int i = 0; i < 4 && QApplication::focusWidget()
                 && QApplication::focusWidget()->accessibleName() != t().showOrderButton();
                 ++i)
                press(Qt::Key_Down);
            QVERIFY2(QApplication::focusWidget()
                    && QApplication::focusWidget()->accessibleName() == t().showOrderButton(),
                qPrintable(where));
            press(Qt::Key_Return);
            QWidget *details = nullptr;
            QTRY_VERIFY2((details = visibleWindowNamed(QStringLiteral("orderDetailsOpenDialog"))),
                qPrintable(where));
            QTRY_COMPARE(QApplication::activeWindow(), details);
            press(Qt::Key_Escape);
            QTRY_VERIFY2(
                !visibleWindowNamed(QStringLiteral("orderDetailsOpenDialog")), qPrintable(where));
            QVERIFY(dialog->isVisible());
            QTRY_COMPARE(QApplication::activeWindow(), dialog);
            QTRY_VERIFY2(QApplication::focusWidget() == list, qPrintable(where));
        }
    }

    // A customer order shown from the first row's menu and closed by Esc,
    // then Down to the next row and Return: that row's menu opens beside
    // it (Return did nothing on any row but the first).
    void aLaterCustomerOrderRowOpensItsMenuAfterAnOrderIsShown()
    {
        // The demo's customer orders, more than one of them in the list.
        standin::seedCustomerOrdersDemo(*backend);
        AppMainMenuPage *menuPage = nullptr;
        signedInAtTheMenuPage(menuPage);
        if (!menuPage)
            return;
        chooseInMenu(menuPage->menu(), t().customerOrders());
        QWidget *dialog = nullptr;
        QTRY_VERIFY((dialog = visibleWindowNamed(QStringLiteral("customerOrdersDialog"))));
        PagedRowsView *list = nullptr;
        QTRY_VERIFY((list = painted::listIn(dialog)) && painted::rowCount(list) >= 2);
        QTRY_COMPARE(QApplication::activeWindow(), dialog);
        press(Qt::Key_Down);
        QTRY_COMPARE(QApplication::focusWidget(), list);
        press(Qt::Key_Return);
        GlobalPopover *menu = nullptr;
        QTRY_VERIFY((menu = shownPopover(dialog)));
        for (int i = 0; i < 4 && QApplication::focusWidget()
             && QApplication::focusWidget()->accessibleName() != t().showOrderButton();
             ++i)
            press(Qt::Key_Down);
        QVERIFY(QApplication::focusWidget()
            && QApplication::focusWidget()->accessibleName() == t().showOrderButton());
        press(Qt::Key_Return);
        QWidget *details = nullptr;
        QTRY_VERIFY((details = visibleWindowNamed(QStringLiteral("orderDetailsOpenDialog"))));
        QTRY_COMPARE(QApplication::activeWindow(), details);
        press(Qt::Key_Escape);
        QTRY_VERIFY(!visibleWindowNamed(QStringLiteral("orderDetailsOpenDialog")));
        QTRY_COMPARE(QApplication::activeWindow(), dialog);
        // The list the keys are back on (shown again, it may be a new one).
        QTRY_VERIFY((list = painted::listIn(dialog)) && QApplication::focusWidget() == list);
        QCOMPARE(list->currentIndex().row(), 0);
        press(Qt::Key_Down);
        QCOMPARE(list->currentIndex().row(), 1);
        press(Qt::Key_Return);
        QTRY_VERIFY((menu = shownPopover(dialog)));
        const QRect drawn = painted::rowRect(list, 1);
        const QPoint rowTop = list->viewport()->mapTo(menu->parentWidget(), drawn.topLeft());
        QVERIFY(menu->geometry().bottom() >= rowTop.y() - 16
            && menu->geometry().top() <= rowTop.y() + drawn.height() + 16);
    }

    // A customer order row's menu, opened by a tap on its button or by
    // Return on the row, in either mode: it stands by the row's button
    // (within a finger's reach of it) and inside the dialog, not in a
    // corner of the screen.
    void aCustomerOrderRowsMenuOpensByItsButton_data()
    {
        QTest::addColumn<bool>("touch");
        QTest::addColumn<bool>("tapped");
        QTest::addColumn<int>("row");
        QTest::newRow("desktop, tapped, first row") << false << true << 0;
        QTest::newRow("desktop, keys, third row") << false << false << 2;
        QTest::newRow("touch, tapped, first row") << true << true << 0;
        QTest::newRow("touch, tapped, third row") << true << true << 2;
        QTest::newRow("touch, keys, first row") << true << false << 0;
        QTest::newRow("touch, keys, third row") << true << false << 2;
    }
    void aCustomerOrderRowsMenuOpensByItsButton()
    {
        QFETCH(bool, touch);
        QFETCH(bool, tapped);
        QFETCH(int, row);
        standin::seedCustomerOrdersDemo(*backend);
        AppMainMenuPage *menuPage = nullptr;
        signedInAtTheMenuPage(menuPage);
        if (!menuPage)
            return;
        if (touch) {
            await(DeviceManager::instance().toggleTouchMode());
            QTRY_COMPARE(AppSizesScaler::instance().factor(), AppSizesScaler::kTouchFactor);
        }
        chooseInMenu(menuPage->menu(), t().customerOrders());
        QWidget *dialog = nullptr;
        QTRY_VERIFY((dialog = visibleWindowNamed(QStringLiteral("customerOrdersDialog"))));
        PagedRowsView *list = nullptr;
        QTRY_VERIFY((list = painted::listIn(dialog)) && painted::rowCount(list) > row);
        QTRY_COMPARE(QApplication::activeWindow(), dialog);
        if (tapped) {
            QVERIFY(painted::clickRowButton(list, row, t().more()));
        } else {
            press(Qt::Key_Down);
            QTRY_COMPARE(QApplication::focusWidget(), list);
            painted::goToRow(list, row);
            QCOMPARE(list->currentIndex().row(), row);
            press(Qt::Key_Return);
        }
        GlobalPopover *menu = nullptr;
        QTRY_VERIFY((menu = shownPopover(dialog)));
        QWidget *host = menu->parentWidget();
        QCOMPARE(host, dialog);
        // The button as the row's picture shows it, in the dialog.
        GlobalListItem *shown = list->rowWidget(row);
        QVERIFY(shown);
        auto *more = shown->findChild<GlobalButtonOptions *>();
        QVERIFY(more);
        const QRect drawn = painted::rowRect(list, row);
        const QRect button(
            list->viewport()->mapTo(host, drawn.topLeft() + more->mapTo(shown, QPoint())),
            more->size());
        const QRect at = menu->geometry();
        const int across = std::max({ 0, button.left() - at.right(), at.left() - button.right() });
        const int down = std::max({ 0, button.top() - at.bottom(), at.top() - button.bottom() });
        const QString where = QStringLiteral("menu at %1,%2 %3x%4, button at %5,%6")
                                  .arg(at.x())
                                  .arg(at.y())
                                  .arg(at.width())
                                  .arg(at.height())
                                  .arg(button.x())
                                  .arg(button.y());
        QVERIFY2(across <= 24 && down <= 24, qPrintable(where));
        const auto *frame = qobject_cast<GlobalDialog *>(host);
        QVERIFY2(!frame || frame->panelGeometry().contains(at), qPrintable(where));
    }

    // The sold-not-delivered list lists each reserved line of an order
    // under its reservations: a row with several is as tall as they are
    // (rows of one height pressed them over each other), and every row
    // shown is as tall as its row asks at the list's width.
    void aSoldOrderRowIsAsTallAsItsReservations()
    {
        const standin::CustomerOrdersDemo demo = standin::seedCustomerOrdersDemo(*backend);
        AppMainMenuPage *menuPage = nullptr;
        signedInAtTheMenuPage(menuPage);
        if (!menuPage)
            return;
        chooseInMenu(menuPage->menu(), t().soldNotDelivered());
        OrderSearchView *view = nullptr;
        QTRY_VERIFY((view = window->findChild<OrderSearchView *>()) && view->isVisible());
        PagedRowsView *list = nullptr;
        QTRY_VERIFY((list = painted::listIn(view)) && painted::rowCount(list) >= 2);
        const auto rowOf = [view](const QString &orderUid) {
            const auto &items = view->cubit()->state().result.items;
            for (int row = 0; row < items.size(); ++row) {
                if (items[row].orderUid == orderUid)
                    return row;
            }
            return -1;
        };
        const int many = rowOf(demo.mixed);
        const int one = rowOf(demo.noMobile);
        QVERIFY(many >= 0 && one >= 0);
        const auto &items = view->cubit()->state().result.items;
        QVERIFY(GlobalListItemBodyOrderWidget::reservedItemCount(items[many]) >= 3);
        QCOMPARE(GlobalListItemBodyOrderWidget::reservedItemCount(items[one]), 1);
        for (int row = 0; row < std::min(painted::rowCount(list), 12); ++row) {
            GlobalListItem *widget = list->rowWidget(row);
            QVERIFY(widget);
            const int width = list->viewport()->width();
            const int asked = widget->hasHeightForWidth() ? widget->heightForWidth(width)
                                                          : widget->sizeHint().height();
            // Measured as it comes into view, then laid out again.
            QTRY_VERIFY2(painted::rowRect(list, row).height() >= asked,
                qPrintable(QStringLiteral("row %1: %2 high, asks %3")
                               .arg(row)
                               .arg(painted::rowRect(list, row).height())
                               .arg(asked)));
        }
        // Two reserved lines more take at least a line's height more.
        QTRY_VERIFY(painted::rowRect(list, many).height()
            >= painted::rowRect(list, one).height() + QFontMetrics(list->font()).height());
    }

    // A back-office round on the root window with keys only: a purchase
    // order found by its number, a spreadsheet pasted onto it with its
    // look-up counted and stopped by Esc, pasted again and added line by
    // line behind its count; then a paid customer order shown from its
    // row, a line of it delivered out and its receipt opened for a copy.
    // After each window closes the keys land in the one beneath.
    void aBackOfficeRoundPastesDeliversAndCopiesAReceipt()
    {
        const standin::HandlingDemoOrder paid = standin::seedHandlingDemoOrder(*backend);
        AppMainMenuPage *menuPage = nullptr;
        signedInAtTheMenuPage(menuPage);
        if (!menuPage)
            return;
        chooseInMenu(menuPage->menu(), t().purchase());
        QTRY_COMPARE(window->session().pages->activePageEnum(),
            std::optional<AppPageENUM>(AppPageENUM::purchaseAndReceivementPurchases));
        activate(window.get());
        QTRY_VERIFY(QApplication::focusWidget());
        // The number typed lands in the page's search; Enter opens its order.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("7001"));
        QVERIFY(qobject_cast<QLineEdit *>(QApplication::focusWidget()));
        press(Qt::Key_Return);
        PurchaseOrderDialog *order = nullptr;
        QTRY_VERIFY((order = [] {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (auto *d = qobject_cast<PurchaseOrderDialog *>(w); d && d->isVisible())
                    return d;
            return static_cast<PurchaseOrderDialog *>(nullptr);
        }()));
        QTRY_VERIFY(order->cubit()->state().purchaseOrder.data);
        const qsizetype linesBefore = order->cubit()->state().purchaseOrder.data->items.size();
        QTRY_COMPARE(QApplication::activeWindow(), order);
        QTRY_VERIFY(order->isAncestorOf(QApplication::focusWidget()));

        // The look-up of five rows, counted, then stopped on the second.
        openPasteFrom(order);
        MagicPasteDialog *paste = shownPaste();
        QVERIFY(paste);
        QString five;
        for (int i = 0; i < 5; ++i)
            five += QStringLiteral("PASTEA\t\t1\t10,00\n");
        QGuiApplication::clipboard()->setText(five);
        const QString search = QStringLiteral("/v2/tenants/{t}/stores/{s}/products/search");
        backend->setOverride("POST", search, { .held = true, .times = 1, .after = 1 });
        press(Qt::Key_Return);
        QTRY_COMPARE(backend->heldCount(), 1);
        QWidget *lookup = nullptr;
        QTRY_VERIFY((lookup = paste->findChild<QWidget *>(QStringLiteral("pastedRowsLookupDialog")))
            && lookup->isVisible());
        QCOMPARE(lookup->findChild<QLabel *>(QStringLiteral("pastedRowsProgress"))->text(),
            t().purchaseOrderPasteLookupProgressText(2, 5));
        QTRY_COMPARE(QApplication::activeWindow(), lookup);
        press(Qt::Key_Escape);
        backend->releaseHeld();
        QTRY_VERIFY(!shownPaste());
        QTRY_VERIFY(GlobalBanner::current());
        QCOMPARE(GlobalBanner::current()->message(), t().purchaseOrderPasteStoppedMessage(0, 5));
        GlobalBanner::clearBanner();
        QTRY_COMPARE(QApplication::activeWindow(), order);
        QTRY_VERIFY(order->isAncestorOf(QApplication::focusWidget()));
        QCOMPARE(order->cubit()->state().purchaseOrder.data->items.size(), linesBefore);

        // Three rows added one by one behind their count, all of them.
        openPasteFrom(order);
        paste = shownPaste();
        QVERIFY(paste);
        QGuiApplication::clipboard()->setText(
            QStringLiteral("PASTEA\t\t1\t10,00\nPASTEA\t\t2\t10,00\nPASTEB\t\t3\t10,00\n"));
        const QString lines = QStringLiteral(
            "/v2/tenants/{t}/stores/{s}/purchase-orders/demo-po-1/purchase-order-items");
        backend->setOverride("POST", lines, { .held = true, .times = 1, .after = 1 });
        press(Qt::Key_Return);
        QTRY_COMPARE(backend->heldCount(), 1);
        QWidget *adding = nullptr;
        QTRY_VERIFY((adding = visibleWindowNamed(QStringLiteral("pastedRowsProgressDialog"))));
        QCOMPARE(adding->findChild<QLabel *>(QStringLiteral("pastedRowsProgress"))->text(),
            t().purchaseOrderPasteProgressText(1, 3));
        backend->releaseHeld();
        QTRY_VERIFY(!visibleWindowNamed(QStringLiteral("pastedRowsProgressDialog")));
        QTRY_COMPARE(order->cubit()->state().purchaseOrder.data->items.size(), linesBefore + 3);
        QTRY_COMPARE(QApplication::activeWindow(), order);
        QTRY_VERIFY(order->isAncestorOf(QApplication::focusWidget()));
        GlobalBanner::clearBanner();
        // Each dialog deletes itself once closed: it is read through a guard.
        const QPointer<QWidget> orderShown(order);
        press(Qt::Key_Escape);
        QTRY_VERIFY(!orderShown || !orderShown->isVisible());

        // The paid order from the customer orders, by its number.
        activate(window.get());
        openMenuDialog();
        chooseInMenu(AppMainMenuDialog::current()->menu(), t().customerOrders());
        QWidget *orders = nullptr;
        QTRY_VERIFY((orders = visibleWindowNamed(QStringLiteral("customerOrdersDialog"))));
        QTRY_COMPARE(QApplication::activeWindow(), orders);
        QTest::keyClicks(QApplication::focusWidget(), paid.orderNumber);
        PagedRowsView *list = nullptr;
        QTRY_VERIFY((list = painted::listIn(orders)) && painted::rowCount(list) == 1);
        press(Qt::Key_Down);
        QTRY_COMPARE(QApplication::focusWidget(), list);
        press(Qt::Key_Return);
        QTRY_VERIFY(shownPopover(orders));
        for (int i = 0; i < 4 && QApplication::focusWidget()
             && QApplication::focusWidget()->accessibleName() != t().showOrderButton();
             ++i)
            press(Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget()->accessibleName(), t().showOrderButton());
        press(Qt::Key_Return);
        QWidget *details = nullptr;
        QTRY_VERIFY((details = visibleWindowNamed(QStringLiteral("orderDetailsOpenDialog"))));
        QTRY_COMPARE(QApplication::activeWindow(), details);

        tabTo(details, t().extradition());
        press(Qt::Key_Return);
        OrderDeliverDialog *deliver = nullptr;
        QTRY_VERIFY((deliver = dynamic_cast<OrderDeliverDialog *>(visibleDialogAbove(details))));
        QTRY_VERIFY(deliver->phase() == GlobalItemsActionDialogFrame::Phase::content);
        QTRY_COMPARE(QApplication::activeWindow(), deliver);
        // The first row has the keys when the dialog opens.
        QTRY_VERIFY(deliver->isAncestorOf(QApplication::focusWidget()));
        const auto plain = deliver->cubit()->state().getItem(paid.plain);
        QVERIFY(plain && plain->isAllowed());
        // Down to the plain line, Space marks it, the activator with Enter
        // delivers it out.
        for (int i = 0; i < 6
             && !(deliver->focusManager()->focusedItem().item
                 && deliver->focusManager()->focusedItem().item->itemUid() == paid.plain);
             ++i)
            press(Qt::Key_Down);
        QVERIFY2(deliver->focusManager()->focusedItem().item,
            qPrintable(QApplication::focusWidget()
                    ? QString::fromLatin1(QApplication::focusWidget()->metaObject()->className())
                        + u'/' + QApplication::focusWidget()->accessibleName()
                    : QStringLiteral("no focus")));
        QCOMPARE(deliver->focusManager()->focusedItem().item->itemUid(), paid.plain);
        QVERIFY(!deliver->cubit()->state().getItem(paid.plain)->isSelected());
        press(Qt::Key_Space);
        QTRY_VERIFY(deliver->cubit()->state().getItem(paid.plain)->isSelected());
        backend->clearRequests();
        const QPointer<QWidget> deliverShown(deliver);
        press(Qt::Key_Return, Qt::ControlModifier);
        QTRY_VERIFY(!deliverShown || !deliverShown->isVisible());
        bool delivered = false;
        for (const auto &r : backend->requests())
            delivered = delivered || (r.method != "GET" && r.path.contains(paid.plain));
        QVERIFY(delivered);
        QTRY_COMPARE(QApplication::activeWindow(), details);
        QTRY_VERIFY(details->isAncestorOf(QApplication::focusWidget()));

        // Its receipt, for a copy.
        tabTo(details, t().printOrDownload());
        press(Qt::Key_Return);
        OrderReceiptCopyDialog *copy = nullptr;
        QTRY_VERIFY((copy = qobject_cast<OrderReceiptCopyDialog *>(visibleDialogAbove(details))));
        QVERIFY(copy->cubit()->state().order.hasReceipts());
        QTRY_COMPARE(QApplication::activeWindow(), copy);
        const QPointer<QWidget> copyShown(copy);
        press(Qt::Key_Escape);
        QTRY_VERIFY(!copyShown || !copyShown->isVisible());
        QTRY_COMPARE(QApplication::activeWindow(), details);
        press(Qt::Key_Escape);
        QTRY_VERIFY(!visibleWindowNamed(QStringLiteral("orderDetailsOpenDialog")));
        QTRY_COMPARE(QApplication::activeWindow(), orders);
        QTRY_COMPARE(QApplication::focusWidget(), list);
    }

    // The inactivity sign-out over the campaigns page, or over a campaign
    // opened from it: its warning, then its end, both counted on the
    // application clock. The sign-in page's user field takes the keys typed
    // next with no click and no activation by hand (they went nowhere until
    // the field was clicked).
    void theSignInFieldTakesTheKeysAfterTheInactivitySignOut_data()
    {
        QTest::addColumn<bool>("campaignOpen");
        QTest::newRow("the page") << false;
        QTest::newRow("a campaign open over it") << true;
    }
    void theSignInFieldTakesTheKeysAfterTheInactivitySignOut()
    {
        QFETCH(bool, campaignOpen);
        AppMainMenuPage *menuPage = nullptr;
        signedInAtTheMenuPage(menuPage);
        if (!menuPage)
            return;
        chooseInMenu(menuPage->menu(), t().campaigns());
        verifyShown({ AppPageENUM::campaigns, t().campaigns() });
        if (campaignOpen) {
            PagedRowsView *rows = nullptr;
            QTRY_VERIFY((rows = painted::listIn(window.get())) && painted::rowCount(rows) >= 1);
            activate(window.get());
            painted::pressKeyOnRow(rows, 0, Qt::Key_Return);
            QTRY_VERIFY(visibleDialog());
        }
        signOutByInactivity();
        if (QTest::currentTestFailed())
            return;
        auto *page = qobject_cast<LoginPage *>(window->currentPage());
        QVERIFY(page);
        QTRY_VERIFY(page->form()->userForm());
        GlobalTextFieldWidget *field = page->form()->userForm()->userCodeField();
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(field->editor()));
        for (const QChar c : QStringLiteral("1001"))
            QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
        QCOMPARE(field->text(), QStringLiteral("1001"));
    }

    // The partner look lasts until the session ends, whether the user signs
    // out or the inactivity sign-out does: left on, the sign-in page's
    // version box read white on its white plate.
    void theInactivitySignOutEndsThePartnerLook()
    {
        AppMainMenuPage *menuPage = nullptr;
        signedInAtTheMenuPage(menuPage);
        if (!menuPage)
            return;
        window->session().settings->onChangeThemeToVeravoz();
        QCOMPARE(ThemeController::instance().setting(), DizevaThemeSetting::vorozorAzovavi);
        signOutByInactivity();
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(ThemeController::instance().setting(), DizevaThemeSetting::zaduDefault);
        QWidget *box = nullptr;
        QTRY_VERIFY((box = window->currentPage()->findChild<QWidget *>(
                         QStringLiteral("appInformationAndOnboarding"))));
        const QList<QLabel *> lines = box->findChildren<QLabel *>();
        QVERIFY(!lines.isEmpty());
        for (QLabel *line : lines) {
            line->ensurePolished();
            // The plate is white, partly see-through: read against white.
            QVERIFY2(testing::contrastRatio(line->palette().color(QPalette::WindowText), Qt::white)
                    >= 4.5,
                qPrintable(line->text()));
        }
    }

    // An entry's dialog opens over the main window with the menu dialog left
    // under it. X without a window manager (a kiosk session) then gives the
    // activation to the main window, which the new dialog blocks, and every
    // key went nowhere, Esc included. The dialog takes the keys back.
    void aDialogChosenInTheMenuDialogKeepsTheKeys()
    {
        startRoot();
        linkWithKeys();
        signInWithKeys();
        AppMainMenuPage *menuPage = nullptr;
        QTRY_VERIFY((menuPage = window->findChild<AppMainMenuPage *>()));
        chooseInMenu(menuPage->menu(), t().sale());
        QTRY_VERIFY(!window->findChild<AppMainMenuPage *>());
        openMenuDialog();
        chooseInMenu(AppMainMenuDialog::current()->menu(), t().cashControlReport());
        QPointer<QDialog> report;
        QTRY_VERIFY((report = window->findChild<QDialog *>(u"cashControlReportDialog"_qs))
            && report->isVisible());
        QTRY_COMPARE(QGuiApplication::focusWindow(), report->windowHandle());
        // What the window system does when the menu dialog loses the keys;
        // the activation arrives as an event of its own.
        QSignalSpy activations(qApp, &QGuiApplication::focusWindowChanged);
        window->windowHandle()->requestActivate();
        QTRY_VERIFY(std::any_of(
            activations.cbegin(), activations.cend(), [this](const QList<QVariant> &change) {
                return change.value(0).value<QWindow *>() == window->windowHandle();
            }));
        QTRY_COMPARE(QGuiApplication::focusWindow(), report->windowHandle());
        press(Qt::Key_Escape);
        QTRY_VERIFY(!report || !report->isVisible());
        QVERIFY(AppMainMenuDialog::current() && AppMainMenuDialog::current()->isVisible());
    }

    // Every page opened from the menu page leaves the keys on one of its
    // controls, its search field when it shows one: the frame's own focus
    // (nothing drawn, arrows dead) and a search passed over for the first
    // button were both seen in the running program.
    void everyPageFromTheMenuPutsTheFocusOnOneOfItsControls_data()
    {
        QTest::addColumn<bool>("fromTheDialog");
        QTest::newRow("menu page") << false;
        QTest::newRow("menu dialog over the sale") << true;
    }
    void everyPageFromTheMenuPutsTheFocusOnOneOfItsControls()
    {
        QFETCH(bool, fromTheDialog);
        startRoot();
        linkWithKeys();
        signInWithKeys();
        QList<MenuPage> entries;
        collectPages(AppMenuItems::definitions(), entries);
        AppPageCubit *pages = window->session().pages;
        for (const MenuPage &entry : std::as_const(entries)) {
            if (entry.page == AppPageENUM::sale)
                continue; // the sale's own focus rules have walks of their own
            pages->onReset();
            await(pages->onInit());
            AppMainMenuPage *menuPage = nullptr;
            QTRY_VERIFY((menuPage = window->findChild<AppMainMenuPage *>()));
            activate(window.get());
            if (fromTheDialog) {
                chooseInMenu(menuPage->menu(), t().sale());
                QTRY_COMPARE(
                    pages->activePageEnum(), std::optional<AppPageENUM>(AppPageENUM::sale));
                QTRY_VERIFY(!window->findChild<AppMainMenuPage *>());
                openMenuDialog();
                chooseInMenu(AppMainMenuDialog::current()->menu(), entry.title);
            } else {
                chooseInMenu(menuPage->menu(), entry.title);
            }
            verifyShown(entry);
            // The page left may still be on its way out.
            const auto shownFrame = [this] {
                QWidget *frame = nullptr;
                for (auto *shown : window->findChildren<QWidget *>(QStringLiteral("appPageWidget")))
                    frame = shown->isVisible() ? (frame ? nullptr : shown) : frame;
                return frame;
            };
            QTRY_VERIFY(shownFrame());
            QWidget *frame = shownFrame();
            // The window gets the keys back from the closed menu dialog as the
            // window system gives them; the offscreen platform at times drops
            // the activation.
            const auto onAControl = [frame, fromTheDialog, this] {
                if (fromTheDialog && !QApplication::activeWindow())
                    activate(window.get());
                QWidget *focused = QApplication::focusWidget();
                return focused && frame->isAncestorOf(focused)
                    && (focused->focusPolicy() & Qt::TabFocus);
            };
            const auto where = [&entry] {
                QString path;
                for (QWidget *w = QApplication::focusWidget(); w; w = w->parentWidget())
                    path += QString::fromLatin1(w->metaObject()->className()) + u'#'
                        + w->objectName() + QStringLiteral(" < ");
                QWidget *active = QApplication::activeWindow();
                return entry.title + u" (keys on "_qs + path + u" in "_qs
                    + (active ? QString::fromLatin1(active->metaObject()->className()) + u'#'
                                + active->objectName()
                              : u"no active window"_qs)
                    + u')';
            };
            QTRY_VERIFY2(onAControl(), qPrintable(where()));
            QVERIFY(testing::waitForQueuedWork());
            QVERIFY2(onAControl(), qPrintable(where()));
            // A page with a search starts in it or in its rows, never on a
            // button beside them.
            for (auto *search : frame->findChildren<GlobalTextFieldSearchWidget *>()) {
                if (search->isVisible())
                    QVERIFY2(!qobject_cast<QAbstractButton *>(QApplication::focusWidget()),
                        qPrintable(where()));
            }
        }
    }

    // A booked delivery moved to another day by keys: the date typed cleared
    // its timeslot and Confirm stayed on, and saving left it with none; the
    // row then showed no timeslot even after one was chosen and stored.
    void aBookedDeliveryMovedByKeysKeepsATimeslotOnItsRow()
    {
        // The deliveries the running program's demo starts with.
        standin::seedDeliveriesDemo(*backend, QDate::currentDate());
        AppMainMenuPage *menuPage = nullptr;
        signedInAtTheMenuPage(menuPage);
        QVERIFY(menuPage);
        chooseInMenu(menuPage->menu(), t().deliveries());
        DeliveriesSearchView *view = nullptr;
        QTRY_VERIFY((view = window->findChild<DeliveriesSearchView *>()));
        QTRY_VERIFY(view->isVisible());
        QTRY_VERIFY2(!view->cubit()->state().result.items.isEmpty(),
            qPrintable(QString::number(int(view->cubit()->state().status))));
        waitForRequestsToEnd(*backend);
        activate(window.get());
        const QDate tomorrow = QDate::currentDate().addDays(1);
        const auto rowOfTheBooked = [view, tomorrow] {
            const auto &items = view->cubit()->state().result.items;
            for (int i = 0; i < items.size(); ++i)
                if (items.at(i).deliveryDate && items.at(i).deliveryDate->date() == tomorrow
                    && items.at(i).timeslot.deliveryProviderMethodTimeslotUid
                        == QLatin1StringView(standin::kDemoTimeslotMorning))
                    return i;
            return -1;
        };
        const int booked = rowOfTheBooked();
        QVERIFY(booked >= 0);
        const QString deliveryUid = view->cubit()->state().result.items.at(booked).deliveryUid;
        PagedRowsView *rows = painted::listIn(view);
        QVERIFY(rows);
        painted::pressKeyOnRow(rows, booked, Qt::Key_Space);
        QTRY_COMPARE(view->cubit()->state().selectedItems.size(), 1);

        const auto move = [this, view, rows, deliveryUid](QDate day) {
            activate(window.get());
            press(Qt::Key_D, Qt::ControlModifier);
            ChangeDeliveryDateDialog *dialog = nullptr;
            QTRY_VERIFY((dialog
                = qobject_cast<ChangeDeliveryDateDialog *>(QApplication::activeModalWidget())));
            activate(dialog);
            QTRY_VERIFY(dialog->dateField()->dayBox()->isAncestorOf(QApplication::focusWidget()));
            QTRY_VERIFY(dialog->timeslots()->state().providerTimeslots.isComplete());
            for (const QChar digit : day.toString(QStringLiteral("ddMMyyyy")))
                QTest::keyClicks(QApplication::focusWidget(), QString(digit));
            QTRY_COMPARE(dialog->selectedDate(), std::optional<QDate>(day));
            QTRY_VERIFY(dialog->timeslots()->state().availableTimeslots.isComplete());
            DropdownButtonCore *slots = nullptr;
            QTRY_VERIFY((slots = dialog->findChild<DropdownButtonCore *>(
                             QStringLiteral("changeDeliveryDateTimeslot"))));
            // The day's list is another: nothing is chosen on it yet, and the
            // delivery is not stored without a timeslot.
            QVERIFY(!slots->currentIndex());
            QVERIFY(!dialog->confirmButton()->isEnabled());
            press(Qt::Key_Return, Qt::ControlModifier);
            QVERIFY(waitForQueuedWork());
            QCOMPARE(QApplication::activeModalWidget(), dialog);

            for (int i = 0; i < 6 && !slots->isAncestorOf(QApplication::focusWidget())
                 && QApplication::focusWidget() != slots;
                 ++i)
                press(Qt::Key_Tab);
            press(Qt::Key_Return);
            QTRY_VERIFY(slots->menu());
            for (int i = 0; i < 6; ++i) {
                auto *entry = qobject_cast<DropdownMenuItem *>(QApplication::focusWidget());
                if (entry && entry->label().startsWith(QStringLiteral("Formiddag")))
                    break;
                press(Qt::Key_Down);
            }
            auto *entry = qobject_cast<DropdownMenuItem *>(QApplication::focusWidget());
            QVERIFY(entry && entry->label().startsWith(QStringLiteral("Formiddag")));
            press(Qt::Key_Return);
            QTRY_VERIFY(dialog->confirmButton()->isEnabled());
            press(Qt::Key_Return, Qt::ControlModifier);
            QTRY_VERIFY(!QApplication::activeModalWidget());
            waitForRequestsToEnd(*backend);

            // The row shows what is stored: the new day, in the timeslot.
            const auto &items = view->cubit()->state().result.items;
            int at = -1;
            for (int i = 0; i < items.size(); ++i)
                if (items.at(i).deliveryUid == deliveryUid)
                    at = i;
            QVERIFY(at >= 0);
            QCOMPARE(items.at(at).deliveryDate->date(), day);
            QCOMPARE(items.at(at).timeslot.name, QStringLiteral("Formiddag"));
            GlobalListItem *row = nullptr;
            QTRY_VERIFY((row = rows->rowWidget(at)));
            bool shown = false;
            for (auto *part : row->findChildren<QWidget *>()) {
                auto *label = qobject_cast<QLabel *>(part);
                shown = shown || part->accessibleName().contains(QStringLiteral("Formiddag"))
                    || (label && label->text().contains(QStringLiteral("Formiddag")));
            }
            QVERIFY(shown);
        };
        move(tomorrow.addDays(1));
        if (QTest::currentTestFailed())
            return;
        // And back to its own day, in the same timeslot again.
        move(tomorrow);
    }

    // A new customer's form walked by Tab passed over the customer groups,
    // the consent boxes and the country, and no key reached the person or
    // company choice: Space typed a blank into the first name.
    void theNewCustomerFormIsWalkedAndItsKindChosenByKeys()
    {
        AppMainMenuPage *menuPage = nullptr;
        signedInAtTheMenuPage(menuPage);
        QVERIFY(menuPage);
        chooseInMenu(menuPage->menu(), t().customers());
        CustomerSearchView *search = nullptr;
        QTRY_VERIFY((search = window->findChild<CustomerSearchView *>()) && search->isVisible());
        activate(window.get());
        QTRY_VERIFY(search->isAncestorOf(QApplication::focusWidget()));
        press(Qt::Key_Return, Qt::ControlModifier);
        CustomerEditDialog *dialog = nullptr;
        QTRY_VERIFY(
            (dialog = qobject_cast<CustomerEditDialog *>(QApplication::activeModalWidget())));
        activate(dialog);
        QTRY_VERIFY(dialog->cubit()->state().consents.isComplete());
        waitForRequestsToEnd(*backend);
        QVERIFY(waitForQueuedWork());
        CustomerFormWidget *form = dialog->form();
        QLineEdit *first = nullptr;
        QTRY_VERIFY((first = qobject_cast<QLineEdit *>(QApplication::focusWidget()))
            && form->isAncestorOf(first));

        // Tab round the form once, from the first name back to it.
        QList<QWidget *> reached;
        for (int i = 0; i < 40; ++i) {
            press(Qt::Key_Tab);
            QWidget *at = QApplication::focusWidget();
            if (at == first)
                break;
            reached << at;
        }
        QCOMPARE(QApplication::focusWidget(), first);
        const auto wasReached = [&reached](const QWidget *part) {
            return std::any_of(reached.cbegin(), reached.cend(),
                [part](QWidget *w) { return w && (w == part || part->isAncestorOf(w)); });
        };
        const auto consents = *dialog->cubit()->state().consents.data;
        QCOMPARE(consents.size(), 3);
        for (const auto &consent : consents) {
            QWidget *box = nullptr;
            for (auto *w : form->findChildren<QWidget *>())
                if (w->isVisible() && w->accessibleName() == consent.name)
                    box = w;
            QVERIFY2(box, qPrintable(consent.name));
            QVERIFY2(wasReached(box), qPrintable(consent.name));
        }
        auto *groups = form->findChild<FutureCustomerGroupMultiselectDropdownWidget *>();
        QVERIFY(groups);
        QVERIFY(wasReached(groups));
        QWidget *country = nullptr;
        for (auto *w : form->findChildren<QWidget *>())
            if (dynamic_cast<FutureCountryDropdownWidget *>(w))
                country = w;
        QVERIFY(country);
        QVERIFY(wasReached(country));

        // Back from the first name to the kind, on to the company, chosen.
        press(Qt::Key_Backtab, Qt::ShiftModifier);
        QWidget *kinds = form->typeChoice();
        QVERIFY(kinds);
        QTRY_VERIFY(kinds->isAncestorOf(QApplication::focusWidget()));
        const auto onTheCompany = [] {
            auto *segment = qobject_cast<GlobalRadioButtonWidget *>(QApplication::focusWidget());
            return segment && segment->label() == t().customerTypeCompany();
        };
        for (int i = 0; i < 3 && !onTheCompany(); ++i)
            press(Qt::Key_Left);
        QVERIFY(onTheCompany());
        press(Qt::Key_Space);
        QTRY_COMPARE(dialog->cubit()->state().formData.customerType, CustomerTypeENUM::company);
        QVERIFY(dialog->cubit()->state().formData.firstname.value_or(QString()).isEmpty());
        dialog->closeWithoutResult();
    }

    // What is typed as soon as a page is chosen, or once its list has come,
    // goes into its search: the service orders page gave its first row the
    // focus as the rows came, and the typing was lost.
    void whatIsTypedOnAPageFromTheMenuGoesIntoItsSearch_data()
    {
        QTest::addColumn<AppPageENUM>("page");
        QTest::addColumn<bool>("afterTheList");
        const QList<std::pair<const char *, AppPageENUM>> pages {
            { "sold not delivered", AppPageENUM::orderHandlingSoldNotDelivered },
            { "deliveries", AppPageENUM::orderHandlingDeliveries },
            { "products", AppPageENUM::productsProducts },
            { "price lists", AppPageENUM::productsPricelists },
            { "purchases", AppPageENUM::purchaseAndReceivementPurchases },
            { "goods receipt", AppPageENUM::purchaseAndReceivementReceivement },
            { "suppliers", AppPageENUM::purchaseAndReceivementSuppliers },
            { "customers", AppPageENUM::customersCustomers },
            { "campaigns", AppPageENUM::campaigns },
            { "service orders", AppPageENUM::service },
        };
        for (const auto &[name, page] : pages) {
            QTest::addRow("%s, at once", name) << page << false;
            QTest::addRow("%s, after its list", name) << page << true;
        }
    }
    void whatIsTypedOnAPageFromTheMenuGoesIntoItsSearch()
    {
        QFETCH(AppPageENUM, page);
        QFETCH(bool, afterTheList);
        AppMainMenuPage *menuPage = nullptr;
        signedInAtTheMenuPage(menuPage);
        QVERIFY(menuPage);
        const QString title = menuTitleOfPage(AppMenuItems::definitions(), page);
        QVERIFY(!title.isEmpty());
        chooseInMenu(menuPage->menu(), title);
        verifyShown({ page, title });
        const auto shownSearch = [this]() -> GlobalTextFieldSearchWidget * {
            for (auto *search : window->findChildren<GlobalTextFieldSearchWidget *>())
                if (search->isVisible())
                    return search;
            return nullptr;
        };
        if (afterTheList) {
            QTRY_VERIFY(shownSearch());
            waitForRequestsToEnd(*backend);
            QVERIFY(waitForQueuedWork());
        }
        activate(window.get());
        QWidget *target = QApplication::focusWidget();
        QTest::keyClicks(target ? target : window.get(), QStringLiteral("Kari"));
        GlobalTextFieldSearchWidget *search = nullptr;
        QTRY_VERIFY((search = shownSearch()));
        QTRY_COMPARE(search->text(), QStringLiteral("Kari"));
        // The rows that come after the typing leave the keys where they are.
        waitForRequestsToEnd(*backend);
        QVERIFY(waitForQueuedWork());
        QCOMPARE(QApplication::focusWidget(), search->lineEdit());
    }

    // A tap beside the menu box lands, as the user sees it, on the window
    // beneath, which the menu blocks: the window system hands it to the
    // menu's window, which closes the menu and passes on nothing, so no
    // control beneath gets the press or its release.
    void aTapBesideTheMenuClosesItAndNothingBeneathActs_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<bool>("touch");
        QTest::newRow("the app bar's menu button") << u"menu button"_qs << false;
        QTest::newRow("a button of the page") << u"page"_qs << false;
        QTest::newRow("the window's corner") << u"corner"_qs << false;
        QTest::newRow("a finger on a button of the touch sale") << u"page"_qs << true;
    }
    void aTapBesideTheMenuClosesItAndNothingBeneathActs()
    {
        QFETCH(QString, where);
        QFETCH(bool, touch);
        AppMainMenuPage *menuPage = nullptr;
        signedInAtTheMenuPage(menuPage);
        if (touch)
            await(DeviceManager::instance().toggleTouchMode());
        chooseInMenu(menuPage->menu(), t().sale());
        QTRY_VERIFY(!window->findChild<AppMainMenuPage *>());
        QWidget *sale = nullptr;
        QTRY_VERIFY((sale = touch ? static_cast<QWidget *>(window->findChild<TouchModeView *>())
                                  : window->findChild<SaleKeyboardModeView *>())
            && sale->isVisible());
        openMenuDialog();
        const QPointer<AppMainMenuDialog> menu(AppMainMenuDialog::current());
        const QRect box(menu->menu()->mapToGlobal(QPoint(0, 0)), menu->menu()->size());
        QPoint at;
        if (where == u"menu button") {
            auto *bar = window->findChild<AppBarWidget *>();
            QVERIFY(bar && bar->menuButton()->showsButton());
            at = bar->menuButton()->mapToGlobal(bar->menuButton()->rect().center());
        } else if (where == u"page") {
            for (auto *button : sale->findChildren<QAbstractButton *>()) {
                const QRect shown(button->mapToGlobal(QPoint(0, 0)), button->size());
                if (button->isVisible() && button->isEnabled() && !shown.intersects(box)) {
                    at = shown.center();
                    break;
                }
            }
            QVERIFY(!at.isNull());
        } else {
            at = window->mapToGlobal(QPoint(window->width() - 2, window->height() - 2));
        }
        QVERIFY(!box.contains(at));
        AppPageCubit *pages = window->session().pages;
        const AppPagePtr page = pages->state().activePage;
        {
            InputReaching beneath(window.get());
            tapAt(at, touch);
            QTRY_VERIFY(!menu || !menu->isVisible());
            QVERIFY(testing::waitForQueuedWork());
            QVERIFY2(beneath.received.isEmpty(), qPrintable(beneath.received.join(u", "_qs)));
        }
        QVERIFY(!AppMainMenuDialog::current());
        QVERIFY(!visibleDialog());
        QCOMPARE(pages->state().activePage, page);
        if (touch)
            await(DeviceManager::instance().toggleTouchMode());
    }

    // Only a tap beside the menu's own box closes it: one on the box leaves
    // it open with the keys in its search, and one on the veil of an entry's
    // dialog opened over it closes that dialog alone.
    void onlyATapBesideTheMenuBoxItselfClosesTheMenu()
    {
        startRoot();
        linkWithKeys();
        signInWithKeys();
        AppMainMenuPage *menuPage = nullptr;
        QTRY_VERIFY((menuPage = window->findChild<AppMainMenuPage *>()));
        chooseInMenu(menuPage->menu(), t().sale());
        QTRY_VERIFY(!window->findChild<AppMainMenuPage *>());
        openMenuDialog();
        const QPointer<AppMainMenuDialog> menu(AppMainMenuDialog::current());
        AppMainMenu *box = menu->menu();
        QTRY_VERIFY(box->searchField()->lineEdit()->hasFocus());
        auto *crumbs = box->findChild<QWidget *>(u"menuBreadcrumbBar"_qs);
        QVERIFY(crumbs);
        tapAt(crumbs->mapToGlobal(QPoint(2, 2)), false);
        QVERIFY(testing::waitForQueuedWork());
        QVERIFY(menu && menu->isVisible());
        QVERIFY(box->searchField()->lineEdit()->hasFocus());

        chooseInMenu(box, t().cashControlReport());
        QPointer<QDialog> report;
        QTRY_VERIFY((report = window->findChild<QDialog *>(u"cashControlReportDialog"_qs))
            && report->isVisible());
        const QPoint corner = window->mapToGlobal(QPoint(2, window->height() - 2));
        QCOMPARE(windowAt(corner), report->windowHandle());
        tapAt(corner, false);
        QTRY_VERIFY(!report || !report->isVisible());
        QVERIFY(testing::waitForQueuedWork());
        QVERIFY(menu && menu->isVisible());

        tapAt(corner, false);
        QTRY_VERIFY(!menu || !menu->isVisible());
        QVERIFY(!AppMainMenuDialog::current());
    }

    // A long paste is activity: the inactivity count starts again while its
    // look-up and then its lines run behind their count, so the sign-out no
    // longer ends it half way with nothing added; once it has ended the
    // count runs again, and its warning speaks the screen's language.
    void aLongPasteHoldsTheInactivitySignOutUntilItsEnd()
    {
        AppMainMenuPage *menuPage = nullptr;
        signedInAtTheMenuPage(menuPage);
        if (!menuPage)
            return;
        Localization::instance().setLanguageCode(QStringLiteral("de"));
        PurchaseOrderDialog *order = openPurchaseOrderFromTheMenu(menuPage->menu());
        if (!order)
            return;
        const qsizetype linesBefore = order->cubit()->state().purchaseOrder.data->items.size();
        AutoLogoutCubit *count = window->session().autoLogout;
        QVERIFY(count);
        QDateTime now = QDateTime::currentDateTimeUtc();
        ScopedFixedClock clock(now);
        count->setDurationSource([] { return qint64(300); });
        const auto idleFor = [&](int seconds) {
            now = now.addSecs(seconds);
            clock.set(now);
            count->tick();
        };

        openPasteFrom(order);
        MagicPasteDialog *paste = shownPaste();
        QVERIFY(paste);
        QString rows;
        for (int i = 0; i < 6; ++i)
            rows += QStringLiteral("PASTEA\t\t1\t10,00\n");
        QGuiApplication::clipboard()->setText(rows);
        HeldAnswer search(*backend, "POST",
            QStringLiteral("/v2/tenants/{t}/stores/{s}/products/search"),
            { .times = 1, .after = 2 });
        press(Qt::Key_Return);
        count->onResetTimer();
        QVERIFY(search.waitUntilHeld());
        QTRY_VERIFY(visibleWindowNamed(QStringLiteral("pastedRowsLookupDialog")));
        // Past the warning and past the end, the look-up under way.
        idleFor(295);
        QCOMPARE(count->state().kind, AutoLogoutState::Kind::running);
        idleFor(301);
        QCOMPARE(count->state().kind, AutoLogoutState::Kind::running);

        const QString lines = QStringLiteral(
            "/v2/tenants/{t}/stores/{s}/purchase-orders/demo-po-1/purchase-order-items");
        HeldAnswer adding(*backend, "POST", lines, { .times = 1, .after = 3 });
        search.release();
        QVERIFY(adding.waitUntilHeld());
        QTRY_VERIFY(visibleWindowNamed(QStringLiteral("pastedRowsProgressDialog")));
        idleFor(295);
        QCOMPARE(count->state().kind, AutoLogoutState::Kind::running);
        idleFor(301);
        QCOMPARE(count->state().kind, AutoLogoutState::Kind::running);
        adding.release();
        QTRY_VERIFY(!visibleWindowNamed(QStringLiteral("pastedRowsProgressDialog")));
        QTRY_COMPARE(order->cubit()->state().purchaseOrder.data->items.size(), linesBefore + 6);
        QCOMPARE(window->currentRoute(), std::optional<AppRoute>(AppRoute::authenticated));
        QVERIFY(testing::waitForQueuedWork());

        // Nothing runs now: the count goes on from the paste's end.
        GlobalBanner::clearBanner();
        count->onResetTimer();
        idleFor(290);
        QCOMPARE(count->state().kind, AutoLogoutState::Kind::warning);
        QTRY_VERIFY(GlobalBanner::current());
        const QString warning = GlobalBanner::current()->message();
        QCOMPARE(warning, t().autoLogoutWarningText(10));
        QVERIFY2(!warning.startsWith(u"You will"), qPrintable(warning));
        idleFor(10);
        QTRY_COMPARE(window->currentRoute(), std::optional<AppRoute>(AppRoute::login));
    }

    // The way to a crash seen once, in its parts: a paste under way when the
    // session ends, a sign-in again, a paste of 1,500 rows stopped while its
    // lines are added, the menu walked with the keys that were pressed then,
    // and the customer orders' first Down while their stock reads are held.
    // The class runs with glibc scribbling over what is freed
    // (tests/CMakeLists) and in the sanitizers' suite.
    void aPasteEndedBySignOutThenAStoppedPasteThenTheCustomerOrders()
    {
        AppMainMenuPage *menuPage = nullptr;
        signedInAtTheMenuPage(menuPage);
        if (!menuPage)
            return;
        Localization::instance().setLanguageCode(QStringLiteral("nb"));
        PurchaseOrderDialog *order = openPurchaseOrderFromTheMenu(menuPage->menu());
        if (!order)
            return;

        // The session ends while the look-up waits for a row's answer.
        openPasteFrom(order);
        QVERIFY(shownPaste());
        QString some;
        for (int i = 0; i < 40; ++i)
            some += QStringLiteral("PASTEA\t\t1\t10,00\n");
        QGuiApplication::clipboard()->setText(some);
        {
            HeldAnswer search(*backend, "POST",
                QStringLiteral("/v2/tenants/{t}/stores/{s}/products/search"),
                { .times = 1, .after = 5 });
            press(Qt::Key_Return);
            QVERIFY(search.waitUntilHeld());
            startFlow(window->session().auth, signOutFlow(window->session().auth));
            QTRY_COMPARE(window->currentRoute(), std::optional<AppRoute>(AppRoute::login));
            search.releaseAll();
        }
        waitForRequestsToEnd(*backend);
        QVERIFY(testing::waitForQueuedWork());
        QVERIFY(!shownPaste());
        signInWithKeys();
        if (QTest::currentTestFailed())
            return;

        // Signed in again: 1,500 rows, Enter on Stop while the lines go on.
        AppPageCubit *pages = window->session().pages;
        pages->onReset();
        await(pages->onInit());
        QTRY_VERIFY((menuPage = window->findChild<AppMainMenuPage *>()));
        activate(window.get());
        order = openPurchaseOrderFromTheMenu(menuPage->menu());
        if (!order)
            return;
        openPasteFrom(order);
        QVERIFY(shownPaste());
        QString many;
        for (int i = 0; i < 1500; ++i)
            many += QStringLiteral("PASTEA\t\t1\t10,00\n");
        QGuiApplication::clipboard()->setText(many);
        const QString lines = QStringLiteral(
            "/v2/tenants/{t}/stores/{s}/purchase-orders/demo-po-1/purchase-order-items");
        {
            HeldAnswer adding(*backend, "POST", lines, { .times = 1, .after = 4 });
            press(Qt::Key_Return);
            QVERIFY(waitUntil([&adding] { return adding.held() == 1; }, std::chrono::minutes(10)));
            QWidget *progress = nullptr;
            QTRY_VERIFY(
                (progress = visibleWindowNamed(QStringLiteral("pastedRowsProgressDialog"))));
            activate(progress);
            QTRY_VERIFY(QApplication::focusWidget()
                && QApplication::focusWidget()->accessibleName()
                    == t().purchaseOrderPasteStopButtonLabel());
            press(Qt::Key_Return);
            adding.releaseAll();
        }
        QTRY_VERIFY(!visibleWindowNamed(QStringLiteral("pastedRowsProgressDialog")));
        QTRY_VERIFY(order->cubit()->state().addPastedTableItemsState.isComplete());
        QVERIFY(testing::waitForQueuedWork());

        // The keys pressed then, each after what the one before opened; the
        // last Return opens the customer orders with their stock reads held.
        const QList<Qt::Key> walk { Qt::Key_Escape, Qt::Key_Escape, Qt::Key_Down, Qt::Key_Down,
            Qt::Key_Return, Qt::Key_Escape, Qt::Key_Backspace, Qt::Key_Down, Qt::Key_Down,
            Qt::Key_Return, Qt::Key_Escape, Qt::Key_Escape, Qt::Key_Left, Qt::Key_Down,
            Qt::Key_Down, Qt::Key_Return, Qt::Key_Left, Qt::Key_Down, Qt::Key_Down, Qt::Key_Return,
            Qt::Key_Down, Qt::Key_Down };
        const auto pressWhereTheKeysAre = [this](Qt::Key key) {
            if (QWidget *top = QApplication::activeModalWidget())
                activate(top);
            else
                activate(window.get());
            press(key);
        };
        for (const Qt::Key key : walk) {
            pressWhereTheKeysAre(key);
            waitForRequestsToEnd(*backend);
            QVERIFY(testing::waitForQueuedWork());
        }
        // Where the keys led, for the log.
        qInfo() << "after the keys: page"
                << (pages->activePageEnum() ? int(*pages->activePageEnum()) : -1) << "dialog"
                << (QApplication::activeModalWidget()
                           ? QApplication::activeModalWidget()->objectName()
                           : QString());
        HeldAnswer stock(*backend, "POST", QStringLiteral("/v2/tenants/{t}/products/stock"));
        pressWhereTheKeysAre(Qt::Key_Return);
        QWidget *orders = nullptr;
        if (!waitUntil([&orders] {
                return (orders = visibleWindowNamed(QStringLiteral("customerOrdersDialog")));
            })) {
            // The keys led elsewhere: the same list from the menu.
            for (QWidget *w : QApplication::topLevelWidgets())
                if (qobject_cast<QDialog *>(w) && w->isVisible())
                    w->close();
            QTRY_VERIFY(!visibleDialog());
            pages->onReset();
            await(pages->onInit());
            QTRY_VERIFY((menuPage = window->findChild<AppMainMenuPage *>()));
            activate(window.get());
            chooseInMenu(menuPage->menu(), t().customerOrders());
            QTRY_VERIFY((orders = visibleWindowNamed(QStringLiteral("customerOrdersDialog"))));
        }
        QVERIFY(stock.waitUntilHeld());
        activate(orders);
        QTRY_COMPARE(QApplication::activeWindow(), orders);
        press(Qt::Key_Down);
        QVERIFY(testing::waitForQueuedWork());
        press(Qt::Key_Down);
        stock.releaseAll();
        PagedRowsView *list = nullptr;
        QTRY_VERIFY((list = painted::listIn(orders)) && painted::rowCount(list) >= 1);
        waitForRequestsToEnd(*backend);
        QVERIFY(testing::waitForQueuedWork());
        QVERIFY(orders->isVisible());
        activate(orders);
        press(Qt::Key_Down);
        QVERIFY(testing::waitForQueuedWork());
        press(Qt::Key_Down);
        press(Qt::Key_Up);
        QVERIFY(testing::waitForQueuedWork());
        QVERIFY(orders->isVisible());
        QVERIFY(orders->isAncestorOf(QApplication::focusWidget()));
    }

    // The back row's chip reads "←", yet BackSpace (or the arrow) in the
    // empty search of a folder did nothing: both go up a folder now, and
    // BackSpace in a search with text only deletes.
    void backSpaceInTheEmptyMenuSearchGoesUpAFolder_data()
    {
        QTest::addColumn<Qt::Key>("key");
        QTest::newRow("BackSpace") << Qt::Key_Backspace;
        QTest::newRow("the arrow") << Qt::Key_Left;
    }
    void backSpaceInTheEmptyMenuSearchGoesUpAFolder()
    {
        QFETCH(Qt::Key, key);
        AppMainMenuPage *menuPage = nullptr;
        signedInAtTheMenuPage(menuPage);
        if (!menuPage)
            return;
        AppMainMenu *menu = menuPage->menu();
        QLineEdit *search = menu->searchField()->lineEdit();
        QTRY_VERIFY(search->hasFocus());
        const QString root = menu->breadcrumb();
        const QString folder = t().purchaseAndReceivement();
        QVERIFY(folderTitled(AppMenuItems::definitions(), folder));
        press(Qt::Key_Down);
        for (int i = 0; i < 20; ++i) {
            auto *row = qobject_cast<MenuEntryRow *>(QApplication::focusWidget());
            if (row && row->label() == folder)
                break;
            press(Qt::Key_Down);
        }
        press(Qt::Key_Return);
        QTRY_VERIFY(menu->breadcrumb() != root);
        const QString inFolder = menu->breadcrumb();
        // From the folder's first row up into the search.
        QTRY_VERIFY(!menu->rows().isEmpty());
        const auto onARow = [menu] {
            auto *row = qobject_cast<MenuEntryRow *>(QApplication::focusWidget());
            return row && menu->rows().contains(row);
        };
        QTRY_VERIFY(onARow());
        while (onARow())
            press(Qt::Key_Up);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(search));
        // A letter typed and taken back stays in the folder's search.
        QTest::keyClick(search, Qt::Key_K);
        QTest::keyClick(search, Qt::Key_Backspace);
        QTRY_VERIFY(search->text().isEmpty());
        QVERIFY(testing::waitForQueuedWork());
        QCOMPARE(menu->breadcrumb(), inFolder);
        press(key);
        QTRY_COMPARE(menu->breadcrumb(), root);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(search));
    }

    // 31 rows a paste left out made a banner from above the window's top to
    // near its bottom: their count and the first rows show inside the
    // window, and its copy button takes every one of them.
    void theRowsAPasteLeftOutShowInsideTheWindowAndCopyWhole()
    {
        AppMainMenuPage *menuPage = nullptr;
        signedInAtTheMenuPage(menuPage);
        if (!menuPage)
            return;
        PurchaseOrderDialog *order = openPurchaseOrderFromTheMenu(menuPage->menu());
        if (!order)
            return;
        openPasteFrom(order);
        MagicPasteDialog *paste = shownPaste();
        QVERIFY(paste);
        QString rows;
        for (int i = 1; i <= 31; ++i)
            rows += QStringLiteral("NOPE%1\t\t1\t10,00\n").arg(i);
        QGuiApplication::clipboard()->setText(rows);
        press(Qt::Key_Return);
        QTRY_VERIFY(paste->cubit()->state().result.isComplete());
        GlobalBannerWidget *banner = nullptr;
        QTRY_VERIFY((banner = GlobalBanner::current()) && banner->isVisible());
        QWidget *over = banner->parentWidget();
        QVERIFY(over);
        QVERIFY2(banner->geometry().top() >= 0 && banner->geometry().bottom() < over->height(),
            qPrintable(QStringLiteral("%1 to %2 over %3")
                           .arg(banner->geometry().top())
                           .arg(banner->geometry().bottom())
                           .arg(over->height())));
        const QString shown = banner->findChild<QLabel *>()->text();
        QVERIFY2(shown.startsWith(t().purchaseOrderMagicPasteRowsLeftOut(31)), qPrintable(shown));
        QVERIFY(shown.contains(
            t().purchaseOrderMagicPasteNoProductFoundWithSkuError(QStringLiteral("NOPE1"), 1)));
        auto *copy = banner->findChild<GlobalAnimatedCopyIconButton *>();
        QVERIFY(copy);
        QTest::mouseClick(copy, Qt::LeftButton);
        const QString copied = QGuiApplication::clipboard()->text();
        for (int i = 1; i <= 31; ++i)
            QVERIFY2(copied.contains(t().purchaseOrderMagicPasteNoProductFoundWithSkuError(
                         QStringLiteral("NOPE%1").arg(i), i)),
                qPrintable(QString::number(i)));
    }

private:
    void startRoot()
    {
        DeviceManager::reset();
        startup = std::make_unique<AppStartup>();
        AppStartupOptions options;
        options.storage = sandbox.options();
        options.errorReportEndpoint = QUrl();
        options.updateFeedHost = QUrl();
        await(startApplication(*startup, options));
        QVERIFY(startup->repositories);
        window = std::make_unique<ZaduSalesApp>();
        window->resize(1280, 960);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        activate(window.get());
        window->start(*startup);
    }

    void linkWithKeys()
    {
        QTRY_COMPARE(window->currentRoute(), std::optional<AppRoute>(AppRoute::onboarding));
        auto *page = qobject_cast<OnboardingPage *>(window->currentPage());
        QVERIFY(page);
        QTRY_VERIFY(page->form()->deviceCodeField()->editor()->hasFocus());
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("demo1234"));
        // A press on a field lands on it, not on what is drawn around it.
        for (QWidget *field : { static_cast<QWidget *>(page->form()->userCodeField()->editor()),
                 static_cast<QWidget *>(page->form()->deviceCodeField()->editor()) }) {
            QWidget *top = field->window();
            QWidget *hit = top->childAt(field->mapTo(top, field->rect().center()));
            QVERIFY2(hit == field || field->isAncestorOf(hit),
                qPrintable(hit ? QString::fromLatin1(hit->metaObject()->className()) + u' '
                            + hit->objectName()
                               : QStringLiteral("nothing")));
        }
        // Tab walks the fields one by one, as Return does, and back.
        press(Qt::Key_Tab);
        QTRY_COMPARE(QApplication::focusWidget(), page->form()->userCodeField()->editor());
        press(Qt::Key_Tab);
        QTRY_COMPARE(QApplication::focusWidget(), page->form()->pinField()->editor());
        press(Qt::Key_Backtab, Qt::ShiftModifier);
        QTRY_COMPARE(QApplication::focusWidget(), page->form()->userCodeField()->editor());
        press(Qt::Key_Backtab, Qt::ShiftModifier);
        QTRY_COMPARE(QApplication::focusWidget(), page->form()->deviceCodeField()->editor());
        press(Qt::Key_Return);
        QTRY_COMPARE(QApplication::focusWidget(), page->form()->userCodeField()->editor());
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("1001"));
        press(Qt::Key_Return);
        QTRY_COMPARE(QApplication::focusWidget(), page->form()->pinField()->editor());
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("1234"));
        press(Qt::Key_Return);
        QTRY_VERIFY(page->showsSuccess());
        QTRY_VERIFY(page->success()->continueButton()->hasFocus());
        QTest::keyClick(page->success()->continueButton(), Qt::Key_Return);
        QTRY_COMPARE(window->currentRoute(), std::optional<AppRoute>(AppRoute::login));
    }

    void signInWithKeys()
    {
        auto *page = qobject_cast<LoginPage *>(window->currentPage());
        QVERIFY(page);
        QTRY_VERIFY(page->form()->userForm());
        activate(window.get());
        auto *form = page->form()->userForm();
        QTRY_VERIFY(form->userCodeField()->editor()->hasFocus());
        QTest::keyClicks(form->userCodeField()->editor(), QStringLiteral("1001"));
        QTest::keyClick(form->userCodeField()->editor(), Qt::Key_Return);
        QTRY_VERIFY(form->pinField()->editor()->hasFocus());
        QTest::keyClicks(form->pinField()->editor(), QStringLiteral("1234"));
        QTest::keyClick(form->pinField()->editor(), Qt::Key_Return);
        QTRY_COMPARE(window->currentRoute(), std::optional<AppRoute>(AppRoute::authenticated));
        QTRY_VERIFY(
            window->session().pages && window->session().pages->state().initState.isComplete());
    }

    // Linked and signed in with keys, at the menu page with the keyboard.
    // Whether the customer search was asked for that text since request `from`.
    bool customersSearchedFor(const QString &query, qsizetype from) const
    {
        for (qsizetype i = from; i < backend->requests().size(); ++i) {
            const auto &request = backend->requests().at(i);
            if (request.method == "POST"
                && request.path.endsWith(QStringLiteral("/customers/search"))
                && QJsonDocument::fromJson(request.body).object().value(u"query").toString()
                    == query)
                return true;
        }
        return false;
    }

    void signedInAtTheMenuPage(AppMainMenuPage *&menuPage)
    {
        startRoot();
        linkWithKeys();
        signInWithKeys();
        AppPageCubit *pages = window->session().pages;
        pages->onReset();
        await(pages->onInit());
        QTRY_VERIFY((menuPage = window->findChild<AppMainMenuPage *>()));
        activate(window.get());
    }

    // The inactivity sign-out: its warning, then its end, both counted on
    // the application clock, until the sign-in page is shown.
    void signOutByInactivity()
    {
        AutoLogoutCubit *count = window->session().autoLogout;
        QVERIFY(count);
        const QDateTime start = QDateTime::currentDateTimeUtc();
        ScopedFixedClock clock(start);
        count->setDurationSource([] { return qint64(15); });
        count->onResetTimer();
        clock.set(start.addSecs(15 - AutoLogoutCubit::kWarningLead));
        count->tick();
        QCOMPARE(count->state().kind, AutoLogoutState::Kind::warning);
        clock.set(start.addSecs(15));
        count->tick();
        QTRY_COMPARE(window->currentRoute(), std::optional<AppRoute>(AppRoute::login));
    }

    // Types the title into the menu's search and opens the hit of that name.
    void chooseInMenu(AppMainMenu *menu, const QString &title)
    {
        QVERIFY(menu);
        QLineEdit *search = menu->searchField()->lineEdit();
        activate(menu->window());
        QTRY_VERIFY(search->hasFocus());
        search->clear();
        QTest::keyClicks(search, title);
        QTRY_VERIFY(!menu->rows().isEmpty());
        press(Qt::Key_Down);
        for (int i = 0; i < menu->rows().size(); ++i) {
            auto *row = qobject_cast<MenuEntryRow *>(QApplication::focusWidget());
            if (row && row->label() == title)
                break;
            press(Qt::Key_Down);
        }
        auto *row = qobject_cast<MenuEntryRow *>(QApplication::focusWidget());
        QVERIFY2(row && row->label() == title, qPrintable(title));
        press(Qt::Key_Return);
    }

    void verifyShown(const MenuPage &entry)
    {
        AppPageCubit *pages = window->session().pages;
        QTRY_COMPARE(pages->activePageEnum(), std::optional<AppPageENUM>(entry.page));
        QTRY_VERIFY2(!visibleDialog(), qPrintable(entry.title));
        QTRY_VERIFY(!window->findChild<AppMainMenuPage *>());
        QCOMPARE(window->currentRoute(), std::optional<AppRoute>(AppRoute::authenticated));
    }

    // Signed in, the sale in touch mode from the menu, the text typed into
    // its product search and its rows shown.
    TouchModeView *touchSaleShowingResultsOf(const QString &text)
    {
        AppMainMenuPage *menuPage = nullptr;
        signedInAtTheMenuPage(menuPage);
        if (!menuPage)
            return nullptr;
        await(DeviceManager::instance().toggleTouchMode());
        chooseInMenu(menuPage->menu(), t().sale());
        TouchModeView *touch = nullptr;
        if (!QTest::qWaitFor([&] {
                return (touch = window->findChild<TouchModeView *>()) && touch->isVisible();
            }))
            return nullptr;
        activate(window.get());
        QLineEdit *search = touch->products()->searchField()->lineEdit();
        search->setFocus(Qt::MouseFocusReason);
        if (!QTest::qWaitFor([search] { return search->hasFocus(); }))
            return nullptr;
        QTest::keyClicks(search, text);
        PagedRowsView *rows = nullptr;
        if (!QTest::qWaitFor([&] {
                return (rows = touch->products()->results()->findChild<PagedRowsView *>())
                    && rows->isVisible() && rows->model() && rows->model()->rowCount() > 0;
            }))
            return nullptr;
        return touch;
    }

    // Tab round the window until the control of that name has the keys.
    void tabTo(QWidget *within, const QString &name)
    {
        // Shown once what it acts on has loaded.
        QTRY_VERIFY2(buttonNamed(within, name), qPrintable(name));
        const auto there = [within, name] {
            QWidget *at = QApplication::focusWidget();
            for (; at && at != within; at = at->parentWidget())
                if (at->accessibleName() == name)
                    return true;
            return false;
        };
        for (int i = 0; i < 80 && !there(); ++i)
            press(Qt::Key_Tab);
        QVERIFY2(there(), qPrintable(name));
    }

    // The purchase order's Add products, then its spreadsheet entry, by keys.
    // The purchases page from the menu given, and order 7001 opened from its
    // search by number and Enter; null where a step failed.
    PurchaseOrderDialog *openPurchaseOrderFromTheMenu(AppMainMenu *menu)
    {
        chooseInMenu(menu, t().purchase());
        if (!waitUntil([this] {
                return window->session().pages->activePageEnum()
                    == std::optional<AppPageENUM>(AppPageENUM::purchaseAndReceivementPurchases);
            }))
            return nullptr;
        activate(window.get());
        if (!waitUntil([] { return qobject_cast<QLineEdit *>(QApplication::focusWidget()); }))
            return nullptr;
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("7001"));
        press(Qt::Key_Return);
        PurchaseOrderDialog *order = nullptr;
        const bool shown = waitUntil([&order] {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (auto *d = qobject_cast<PurchaseOrderDialog *>(w); d && d->isVisible())
                    order = d;
            return order && order->cubit()->state().purchaseOrder.data
                && QApplication::activeWindow() == order
                && order->isAncestorOf(QApplication::focusWidget());
        });
        return shown ? order : nullptr;
    }

    void openPasteFrom(PurchaseOrderDialog *order)
    {
        QWidget *add = nullptr;
        QTRY_VERIFY((add = [order]() -> QWidget * {
            for (QWidget *w :
                order->findChildren<QWidget *>(QStringLiteral("purchaseOrderAddProducts")))
                if (w->isVisible())
                    return w;
            return nullptr;
        }()));
        const auto onAdd = [add] {
            QWidget *at = QApplication::focusWidget();
            return at && (at == add || add->isAncestorOf(at));
        };
        for (int i = 0; i < 80 && !onAdd(); ++i)
            press(Qt::Key_Tab);
        QVERIFY(onAdd());
        press(Qt::Key_Return);
        const QString entry = t().purchaseOrderAddProductOptionPasteFromSpreadheet();
        QTRY_VERIFY(shownPopover(order));
        for (int i = 0; i < 4 && QApplication::focusWidget()
             && QApplication::focusWidget()->accessibleName() != entry;
             ++i)
            press(Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget()->accessibleName(), entry);
        press(Qt::Key_Return);
        MagicPasteDialog *paste = nullptr;
        QTRY_VERIFY((paste = shownPaste()));
        QTRY_COMPARE(QApplication::focusWidget(), paste->field()->lineEdit());
    }

    static MagicPasteDialog *shownPaste()
    {
        for (QWidget *w : QApplication::allWidgets())
            if (auto *d = qobject_cast<MagicPasteDialog *>(w); d && d->isVisible())
                return d;
        return nullptr;
    }

    // The dialog shown over that one, if any.
    static QWidget *visibleDialogAbove(QWidget *below)
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<QDialog *>(w) && w->isVisible() && w != below && w->parentWidget()
                && (w->parentWidget()->window() == below))
                return w;
        return nullptr;
    }

    void openMenuDialog()
    {
        activate(window.get());
        press(Qt::Key_Escape);
        QTRY_VERIFY(AppMainMenuDialog::current() && AppMainMenuDialog::current()->isVisible());
    }

    void signOutWithAnOpenOrderDeletingIt()
    {
        SaleCubit *sale = window->session().sale;
        QVERIFY(sale);
        await(sale->onCreateNewOrder(false, false));
        QTRY_VERIFY(sale->state().hasOpenOrder());
        const QString orderUid = sale->state().openOrder()->orderUid;

        activate(window.get());
        press(Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);
        GlobalConfirmDialog *first = nullptr;
        QTRY_VERIFY(
            (first = qobject_cast<GlobalConfirmDialog *>(QApplication::activeModalWidget())));
        QCOMPARE(first->type(), GlobalConfirmDialogType::parkOrder);
        activate(first);
        press(Qt::Key_X); // delete instead
        GlobalConfirmDialog *second = nullptr;
        QTRY_VERIFY(
            (second = qobject_cast<GlobalConfirmDialog *>(QApplication::activeModalWidget()))
            && second != first);
        QCOMPARE(second->type(), GlobalConfirmDialogType::delete_);
        QCOMPARE(second->parentWidget(), first);
        activate(second);
        press(Qt::Key_Return, Qt::ControlModifier);

        QTRY_COMPARE(window->currentRoute(), std::optional<AppRoute>(AppRoute::login));
        QTRY_VERIFY(!visibleDialog());
        int deletes = 0;
        for (const auto &request : backend->requests())
            if (request.method == "DELETE"
                && request.path.endsWith(QStringLiteral("/orders/") + orderUid))
                ++deletes;
        QCOMPARE(deletes, 1);
        QVERIFY(!UserManager::instance().hasUser());
    }

    std::unique_ptr<standin::Backend> backend;
    StorageSandbox sandbox;
    std::unique_ptr<AppStartup> startup;
    std::unique_ptr<ZaduSalesApp> window;
};

ZADU_TEST(TestRootWindowWalk)
#include "test_root_window_walk.moc"
