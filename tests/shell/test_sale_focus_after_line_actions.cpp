// A till is worked with a scanner: after every action on a line of the open
// order, and after each dialog the sale opens has closed, the next scan goes
// to the product search and adds exactly one line; a code typed by hand with
// one exact hit goes on the order as a scanned one does. The sale dialog runs with
// the screens start-up installs, worked with real keys as a cashier does.

#include "api/http/http_client_with_middleware.h"
#include "data/support/session/token_refresh_notifier.h"
#include "demo_domains.h"
#include "device/network_manager.h"
#include "device_test_support.h"
#include "features/sale/sale_test_support.h"
#include "shell/auth/auth_cubit.h"
#include "shell/frame/authenticated_app.h"
#include "shell/menu/app_menu_items.h"
#include "shell/routing/route_pages.h"
#include "shell/startup/app_startup.h"
#include "shell/startup/client_screens.h"
#include "shell/startup/sale_neighbour_screens.h"
#include "shell/startup/screen_registry.h"
#include "shell/startup/sign_in_screens.h"
#include "shell/zadu_sales_app.h"
#include "signed_in_root.h"
#include "test_registry.h"
#include "timed_keys.h"
#include "wait_until.h"

#include "data/support/session/user_manager.h"
#include "features/customers/search/customer_search_view.h"
#include "features/paging/infinite_pagination_list_view.h"
#include "features/paging/infinite_pagination_list_view_body.h"
#include "features/payment/dialog/payment_dialog.h"
#include "features/sale/dialogs/discount/sale_discount_dialog.h"
#include "features/sale/dialogs/order_item_change_price_dialog.h"
#include "features/sale/keyboard/customer_section/customer_section_widget.h"
#include "features/sale/keyboard/open_sale_dialog.h"
#include "features/sale/keyboard/open_sale_view.h"
#include "features/sale/keyboard/order_summary_sections.h"
#include "features/sale/keyboard/order_table/order_table_input_row_widget.h"
#include "features/sale/keyboard/order_table/order_table_row_widget.h"
#include "features/sale/keyboard/order_table_rows_widget.h"
#include "features/sale/keyboard/selected_order_items_actions.h"
#include "l10n/localizations.h"
#include "requests_under_way.h"
#include "ui/banner/global_banner.h"
#include "ui/dialogs/dialog_driver.h"
#include "ui/dialogs/global_textarea_dialog.h"
#include "ui/fields/global_amount_text_field_widget.h"
#include "ui/tables/global_editable_table_cell.h"
#include "ui/typeahead/typeahead_search_fields.h"
#include "ui/widgets/global_button.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>

#include <functional>

using namespace testing;

namespace {

// Both tests that look this code up expect the product demo-sale-kopp on the posted line, so the
// demo tenant's data and this constant have to change together.
const QString kScannedEan = QStringLiteral("7080000300602");
const QString kScraperEan = QStringLiteral("7080000011827"); // Plastskrape 3 mm
const QString kEnergyDrinkEan = QStringLiteral("70800301"); // Energidrikk 0,5 l

// The signed-in program (the real root window with every screen start-up
// installs) and its sale dialog open on an order of two lines.
struct SaleAtTheTill {
    // Members are destroyed in reverse order, so the backend and the storage outlive the window by
    // declaration as well. The destructor still resets the larger ones by hand, because other
    // clean-up steps have to run between them.
    std::unique_ptr<standin::Backend> backend;
    StorageSandbox sandbox;
    std::unique_ptr<AppStartup> startup;
    std::unique_ptr<ZaduSalesApp> window;
    // The task of the open dialog is kept here instead of awaited, since the constructor needs to
    // go on and fetch the dialog that the task shows.
    std::unique_ptr<QCoro::Task<>> showing;
    // A QPointer turns null when the dialog is deleted, so the destructor and saleHasTheKeyboard()
    // can test it after a sale has closed itself.
    QPointer<OpenSaleDialog> dialog;

    SaleAtTheTill()
    {
        // These statics live longer than one fixture. They are reset before anything is built, so
        // that a test does not start with the network, token or user state of the one before.
        HttpClientWithMiddleware::resetNetwork();
        NetworkManager::reset();
        TokenRefreshNotifier::reset();
        UserManager::reset();
        AppMenuItems::reset();
        backend = std::make_unique<standin::Backend>();
        // The backend has to be running, with its tenant registered and its link stored in the
        // sandbox, before the root window starts and goes looking for them.
        backend->start();
        standin::registerDemoTenant(*backend);
        storeStandInLink(*backend, sandbox);
        startRootWindow(startup, window, sandbox, QSize(1400, 900));
        // The QTest macros return from the function they stand in, here the constructor. The
        // object then exists with a null dialog, which is why each test checks till.dialog before
        // it goes on.
        if (QTest::currentTestFailed())
            return;
        QTRY_COMPARE(window->currentRoute(), std::optional<AppRoute>(AppRoute::login));
        VivoDudu user;
        user.username = QStringLiteral("1001");
        user.languageCode = QStringLiteral("en");
        user.tenantUid = QString::fromLatin1(standin::kDemoTenant);
        user.storeUid = DemoTenant::store();
        TenantUser tenantUser;
        tenantUser.displayName = u"Kari Nordmann"_qs;
        signInWithMintedToken(*window, *backend, user, tenantUser);
        QTRY_COMPARE(window->currentRoute(), std::optional<AppRoute>(AppRoute::authenticated));
        // The discount asks for no reason here: the reason list has its own test.
        SaleHarness::setDeviceInfo([](QJsonObject &info) {
            // value() hands back a copy of the nested object, so removing the reason changes
            // nothing in info until the copy is inserted again.
            QJsonObject reasons = info.value(u"availableReasons").toObject();
            reasons.remove(u"discount"_qs);
            info.insert(u"availableReasons"_qs, reasons);
        });
        SaleCubit *sale = window->session().sale;
        await(sale->onCreateNewOrder(false, false));
        for (const QString &uid : { kKaffe, kKopp })
            await(sale->onProductAdded(productNamed(uid), {}, 1));
        showing = std::make_unique<QCoro::Task<>>(OpenSaleDialog::open(window.get(), sale));
        dialog = dialogs::shownDialog<OpenSaleDialog>();
    }
    ~SaleAtTheTill()
    {
        // The sale is closed while its window and session still exist, and the events it leaves
        // behind are run before the window goes.
        if (dialog)
            dialog->closeWithoutResult();
        QCoreApplication::processEvents();
        window.reset();
        stopApplication();
        startup.reset();
        wipeStorage();
        // The backend goes after the window, the application and the start-up object, so nothing
        // of the program is left that could still call it.
        backend.reset();
        HttpClientWithMiddleware::resetNetwork();
        AppMenuItems::reset();
        UserManager::reset();
    }

    const SaleState &state() const { return window->session().sale->state(); }
    // The row is looked up anew on each call, so a caller holds no pointer to a row the table may
    // have replaced. The index must be that of an existing row, as at() does not accept another.
    OrderTableRowWidget *row(int index) const { return dialog->view()->rows()->rows().at(index); }
    void focusLine(int index)
    {
        testing::activate(dialog);
        // Focus on the delete cell puts the line in focus without opening an editor, so a
        // following P, Delete or Space reaches the line as a command and not as text.
        row(index)->deleteCell()->setFocus(Qt::OtherFocusReason);
        QTRY_VERIFY(row(index)->hasFocusWithin());
    }
    // The sale is the window with the keyboard again.
    bool saleHasTheKeyboard() const
    {
        // Focus inside the dialog is not enough: the sale must also be the active modal widget. A
        // dialog still closing above it therefore makes this false, and callers wrap it in
        // QTRY_VERIFY.
        QWidget *focus = QApplication::focusWidget();
        return dialog && focus && focus->window() == dialog.data()
            && QApplication::activeModalWidget() == dialog.data();
    }
    // The lines posted to the order since the requests were last cleared.
    QList<QJsonObject> postedLines() const
    {
        QList<QJsonObject> out;
        // A new line is recognised by its method and the end of its path. Changes sent with
        // another method, or to a path that goes on after /items, are not counted.
        for (const auto &r : backend->requests())
            if (r.method == "POST" && r.path.endsWith(u"/items"))
                out << r.json().toObject();
        return out;
    }
};

using LineAction = std::function<void(SaleAtTheTill &)>;

// Each key goes where the keyboard focus is at that moment, as a scanner's do.
void scan(const QString &code)
{
    for (const QChar digit : code) {
        // The focus is read again for each digit. If the focus moves halfway through a code, the
        // remaining digits land in the new widget, and the test sees the same split code a till
        // would.
        QWidget *target = QApplication::focusWidget();
        // A failure here leaves scan() alone and not the calling test. The Enter is then not sent,
        // and the caller's next check runs with the test already marked as failed.
        QVERIFY2(target, "a scanned digit reaches a widget");
        QTest::keyClick(target, digit.toLatin1());
    }
    dialogs::press(Qt::Key_Return);
}

// The dialog of that kind once it is over the sale and has the keyboard.
template <class D> D *over(SaleAtTheTill &)
{
    // Waiting for the type first keeps shownDialog() from being asked while the sale itself is
    // still the active modal widget. On a timeout the result is null, so callers verify the
    // pointer before using it.
    if (!QTest::qWaitFor([] { return qobject_cast<D *>(QApplication::activeModalWidget()); }))
        return nullptr;
    return dialogs::shownDialog<D>();
}

} // namespace

// QTest keeps its data columns as QVariant values, and this lets a std::function be one. The macro
// has to stand outside the unnamed namespace, because it specialises a template of Qt's own.
Q_DECLARE_METATYPE(LineAction)

class TestSaleFocusAfterLineActions : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // The language is set on a shared instance, so cleanupTestCase() puts it back to nb. Texts
        // taken from t() follow this setting, while "Kontant" is expected unchanged although the
        // language is English.
        Localization::instance().setLanguageCode(QStringLiteral("en"));
        installClientScreens();
    }
    void cleanupTestCase()
    {
        // Takes back what the set-up installed outside this object: the screens, the registry
        // entries and the page shown for the authenticated route.
        removeSignInScreens();
        clearScreenRegistry();
        setRoutePageFactory(AppRoute::authenticated, {});
        Localization::instance().setLanguageCode(QStringLiteral("nb"));
    }

    // The activator with N takes the cashier to the product search from
    // every place of the sale the focus can be on. In the customer section
    // it is the guest customer's key, which that section takes first.
    void activatorNFocusesTheProductSearchFromAnyPlace_data()
    {
        QTest::addColumn<QString>("place");
        QTest::newRow("the product search") << "search";
        QTest::newRow("the quantity to add") << "quantity";
        QTest::newRow("an order line") << "line";
        QTest::newRow("the marked lines' actions") << "marked";
    }
    void activatorNFocusesTheProductSearchFromAnyPlace()
    {
        QFETCH(QString, place);
        SaleAtTheTill till;
        QVERIFY(till.dialog);
        OpenSaleView *view = till.dialog->view();
        const auto firstFocusable = [](QWidget *area) -> QWidget * {
            // The bar for marked lines may not exist yet, so a null area simply gives no widget
            // and the caller can keep retrying.
            if (!area)
                return nullptr;
            for (QWidget *w : area->findChildren<QWidget *>()) {
                // Qt::TabFocus is one bit of the policy: StrongFocus contains it, ClickFocus does
                // not. Widgets with a focus proxy are skipped because they pass the focus on, and
                // the later comparison with focusWidget() would then fail.
                if (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)
                    && !w->focusProxy())
                    return w;
            }
            return nullptr;
        };
        testing::activate(till.dialog);
        QWidget *start = nullptr;
        if (place == u"search") {
            // Starting in the search field itself checks that the key leaves the focus there
            // instead of toggling it away.
            start = view->inputRow()->searchField()->field();
        } else if (place == u"quantity") {
            start = firstFocusable(view->inputRow()->quantityCell());
        } else if (place == u"line") {
            till.focusLine(1);
            // focusLine() has already moved the focus, so the widget that received it becomes the
            // start, and the setFocus() below is left out for this place.
            start = QApplication::focusWidget();
        } else if (place == u"marked") {
            till.window->session().sale->onOrderItemSelected(till.state().getOrderLines().first());
            // Marking the line goes through the cubit, and the bar follows the state later. Its
            // first button is therefore waited for and then looked up again.
            QTRY_VERIFY(firstFocusable(view->selectedActions()));
            start = firstFocusable(view->selectedActions());
        }
        QVERIFY2(start, qPrintable(place));
        if (place != u"line")
            start->setFocus(Qt::OtherFocusReason);
        // A composite field can pass the focus to an editor inside it, so a descendant of the
        // start counts as well. The same holds for the search field below.
        QTRY_VERIFY(QApplication::focusWidget() == start
            || start->isAncestorOf(QApplication::focusWidget()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::ControlModifier);
        QWidget *search = view->inputRow()->searchField()->field();
        QTRY_VERIFY(QApplication::focusWidget() == search
            || search->isAncestorOf(QApplication::focusWidget()));
        QVERIFY(till.saleHasTheKeyboard());
    }

    void aScanAfterTheActionAddsOneLine_data()
    {
        QTest::addColumn<LineAction>("act");
        // Each action ends by waiting for its effect on the order, so the scan that follows meets
        // a finished action and not one still under way.
        QTest::newRow("quantity submitted in its cell") << LineAction([](SaleAtTheTill &till) {
            till.focusLine(0);
            till.row(0)->quantityCell()->setFocus(Qt::OtherFocusReason);
            // The first Enter opens the cell's editor and the second submits it. Without the
            // first, the 3 would go to the cell and not to an editor.
            dialogs::press(Qt::Key_Return);
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("3"));
            dialogs::press(Qt::Key_Return);
            // Quantities are held in hundredths, so a typed 3 is stored as 300.
            QTRY_COMPARE(till.state().openOrder()->items.first().quantityOrdered, 300);
        });
        QTest::newRow("price changed in its dialog") << LineAction([](SaleAtTheTill &till) {
            till.focusLine(0);
            dialogs::press(Qt::Key_P);
            auto *dialog = over<OrderItemChangePriceDialog>(till);
            QVERIFY(dialog);
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("55"));
            dialogs::press(Qt::Key_Return, Qt::ControlModifier);
            // Prices are held in hundredths too: 55 typed gives 5500. The exact value also shows
            // that the typed digits replaced the old price and were not added to it.
            QTRY_COMPARE(till.state().openOrder()->items.first().itemPrice, 5500);
        });
        QTest::newRow("line deleted") << LineAction([](SaleAtTheTill &till) {
            till.focusLine(1);
            dialogs::press(Qt::Key_Delete);
            QTRY_COMPARE(till.state().openOrder()->items.size(), 1);
        });
        QTest::newRow("note saved in its dialog") << LineAction([](SaleAtTheTill &till) {
            till.focusLine(0);
            dialogs::press(Qt::Key_T, Qt::ControlModifier);
            QVERIFY(over<GlobalTextareaDialog>(till));
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Gave"));
            dialogs::press(Qt::Key_Return, Qt::ControlModifier);
            QTRY_COMPARE(till.state().openOrder()->items.first().note, QStringLiteral("Gave"));
        });
        QTest::newRow("discount confirmed in its dialog") << LineAction([](SaleAtTheTill &till) {
            till.focusLine(0);
            dialogs::press(Qt::Key_R, Qt::ControlModifier);
            auto *dialog = over<SaleDiscountDialog>(till);
            QVERIFY(dialog);
            // The dialog can be up before its input has the focus. Digits typed too early would go
            // to another widget, so the editor itself is waited for.
            QTRY_VERIFY(dialog->discountInput()
                && QApplication::focusWidget() == dialog->discountInput()->editor());
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("10"));
            dialogs::press(Qt::Key_Return, Qt::ControlModifier);
            // The check asks for some discount and not for a sum, so it does not depend on the
            // line's price or on how the 10 is reckoned.
            QTRY_VERIFY(till.state().openOrder()->items.first().totalDiscountAmount != 0);
        });
        QTest::newRow("customer added by number") << LineAction([](SaleAtTheTill &till) {
            till.focusLine(0);
            dialogs::press(Qt::Key_K, Qt::ControlModifier);
            // A number with an exact match sets the customer straight from this field. The name
            // used in the next row opens the search dialog instead, and both end on the same
            // customer.
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("10001"));
            dialogs::press(Qt::Key_Return);
            QTRY_VERIFY(till.state().openOrder()->customerUid == u"demo-customer-10001"_qs);
        });
        QTest::newRow("customer chosen in the search dialog") << LineAction([](SaleAtTheTill
                                                                                    &till) {
            till.focusLine(0);
            dialogs::press(Qt::Key_K, Qt::ControlModifier);
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Kari"));
            dialogs::press(Qt::Key_Return);
            // The search is shown in a plain GlobalDialog, so there is no type of its own to wait
            // for. A modal widget other than the sale is awaited first, and its CustomerSearchView
            // then tells which dialog it is.
            QTRY_VERIFY(QApplication::activeModalWidget()
                && QApplication::activeModalWidget() != till.dialog.data());
            auto *search = dialogs::shownDialog<GlobalDialog>();
            QVERIFY(search);
            // The hits arrive after the dialog is shown. Without a first row, the Down key below
            // would have nothing to choose.
            QTRY_VERIFY(search->findChild<CustomerSearchView *>()
                && search->findChild<CustomerSearchView *>()->listView()->body()->rows()->rowWidget(
                    0));
            QTRY_VERIFY(
                QApplication::focusWidget() && QApplication::focusWidget()->window() == search);
            dialogs::press(Qt::Key_Down);
            dialogs::press(Qt::Key_Return, Qt::ControlModifier);
            QTRY_VERIFY(till.state().openOrder()->customerUid == u"demo-customer-10001"_qs);
        });
        QTest::newRow("payment dialog closed") << LineAction([](SaleAtTheTill &till) {
            till.focusLine(0);
            dialogs::press(Qt::Key_Return, Qt::ControlModifier);
            auto *payment = over<PaymentDialog>(till);
            QVERIFY(payment);
            // Closing may delete the payment dialog, so the last check goes through a QPointer: a
            // deleted dialog and a hidden one both count as closed.
            const QPointer<QWidget> shown(payment);
            // Esc on the list of methods, as a cashier leaves it.
            QTRY_VERIFY(payment->findChild<QWidget *>(QStringLiteral("paymentMethodsView")));
            testing::activate(payment);
            QTRY_VERIFY(
                QApplication::focusWidget() && QApplication::focusWidget()->window() == payment);
            dialogs::press(Qt::Key_Escape);
            QTRY_VERIFY(!shown || !shown->isVisible());
        });
    }
    void aScanAfterTheActionAddsOneLine()
    {
        QFETCH(LineAction, act);
        SaleAtTheTill till;
        QVERIFY(till.dialog);
        act(till);
        // A failed check inside the action returns from the lambda alone. Without this test the
        // scan would run on a half-finished action and add misleading failures.
        if (QTest::currentTestFailed())
            return;
        QTRY_VERIFY2(till.saleHasTheKeyboard(), "the focus is somewhere in the sale");
        // Requests of the action must have ended before the list is cleared, or a late one could
        // be counted as belonging to the scan.
        waitForRequestsToEnd(*till.backend);
        // The count is relative because the actions leave different orders: after the deletion the
        // scan takes it from 1 to 2, after the others from 2 to 3.
        const qsizetype before = till.state().openOrder()->items.size();
        till.backend->clearRequests();

        scan(kScannedEan);
        QTRY_COMPARE(till.state().openOrder()->items.size(), before + 1);
        // The order may show its new line while requests are still running. Waiting until they end
        // lets a second post, had the scan been handled twice, show up in the count.
        waitForRequestsToEnd(*till.backend);
        QCOMPARE(till.postedLines().size(), 1);
        QCOMPARE(till.postedLines().first().value(u"productUid").toString(),
            QStringLiteral("demo-sale-kopp"));
    }

    // Every line of the order marked and paid from the marked lines' bar:
    // that settles the whole order, and its Done leaves the till as any paid
    // sale does, with the sale closed, not an empty sale in front.
    void payingEveryMarkedLineClosesTheSale()
    {
        SaleAtTheTill till;
        QVERIFY(till.dialog);
        const QPointer<OpenSaleDialog> sale = till.dialog;
        for (int line = 0; line < 2; ++line) {
            // Space marks the line that has the focus, so each line is focused first. Both must be
            // marked, as paying a part of the order would leave it open.
            till.focusLine(line);
            dialogs::press(Qt::Key_Space);
        }
        QTRY_COMPARE(till.state().selectedOrderItemUids.size(), 2);
        GlobalButtonBody *pay
            = sale->view()->selectedActions()->button(SelectedOrderItemActionENUM::pay);
        QTRY_VERIFY(pay && pay->isVisible() && pay->isEnabled());
        QTest::mouseClick(pay, Qt::LeftButton);
        auto *payment = over<PaymentDialog>(till);
        QVERIFY(payment);
        QTRY_VERIFY(payment->findChild<QWidget *>(QStringLiteral("paymentMethodsView")));
        testing::activate(payment);
        QTRY_VERIFY(QApplication::focusWidget()
            && QApplication::focusWidget()->accessibleName() == QStringLiteral("Kontant"));
        // The marked lines' receipt is made as the payment opens.
        waitForRequestsToEnd(*till.backend);
        // Cash in whole kroner, as the tenant rounds it.
        auto *cash = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        QVERIFY(cash);
        // Selecting the text first makes the typed 219 replace whatever amount the field was
        // opened with.
        cash->selectAll();
        QTest::keyClicks(cash, QStringLiteral("219"));
        dialogs::press(Qt::Key_Return);
        QWidget *completed = nullptr;
        // The view is searched for again at each retry, since it may not exist until the payment
        // has gone through. The pointer is set inside the condition and tested for visibility in
        // the same pass.
        QTRY_VERIFY((completed = payment->findChild<QWidget *>(
                         QStringLiteral("paymentSettlementCompletedView")))
            && completed->isVisible());
        testing::activate(payment);
        QTRY_COMPARE(QApplication::focusWidget()->accessibleName(), t().done());
        dialogs::press(Qt::Key_Return);

        // The order has to leave the state before the window is checked. A sale left in front with
        // no order would pass this line and fail the next.
        QTRY_VERIFY(!till.state().hasOpenOrder());
        QTRY_VERIFY2(!sale || !sale->isVisible(), "the sale closed with its order paid");
    }

    // A code with one exact hit goes on the order at once, the same for
    // the scanner's barcode and for a code typed by hand.
    void anExactCodeAddsItsProduct_data()
    {
        QTest::addColumn<QString>("code");
        QTest::newRow("barcode") << kScannedEan;
        QTest::newRow("product code") << QStringLiteral("30060");
    }
    void anExactCodeAddsItsProduct()
    {
        QFETCH(QString, code);
        SaleAtTheTill till;
        QVERIFY(till.dialog);
        till.dialog->view()->inputRow()->focusProductSearch();
        QTRY_VERIFY(till.saleHasTheKeyboard());
        till.backend->clearRequests();
        QTest::keyClicks(QApplication::focusWidget(), code);
        dialogs::press(Qt::Key_Return);
        // Two lines from the fixture and the one from the code make three. The typed code has to
        // reach the same product as the barcode, which the posted productUid confirms.
        QTRY_COMPARE(till.state().openOrder()->items.size(), 3);
        waitForRequestsToEnd(*till.backend);
        QCOMPARE(till.postedLines().size(), 1);
        QCOMPARE(till.postedLines().first().value(u"productUid").toString(),
            QStringLiteral("demo-sale-kopp"));
        // The hit must be taken directly, so no dialog for choosing a product may be left in front
        // of the sale.
        QVERIFY(!QApplication::activeModalWidget()
            || QApplication::activeModalWidget() == till.dialog.data());
    }

    // A code scanned by mistake into a field that takes an amount or a
    // quantity sets nothing there: the field keeps what it held and the
    // focus, the scan's Enter moves on to nothing and confirms nothing, no
    // line is added, and a message names the code. The keys come with the
    // window system's moments, as a scanner's do.
    void aScanIntoAnAmountFieldSetsNothing_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("scans");
        // The price dialog opened on the line just scanned; each scan's
        // Enter would move on to the cost and the last one confirm.
        QTest::newRow("the price dialog, three scans") << "price" << kScraperEan << 3;
        QTest::newRow("the quantity cell") << "quantity" << kEnergyDrinkEan << 1;
        QTest::newRow("the discount amount") << "discount" << kEnergyDrinkEan << 1;
        QTest::newRow("the payment's cash amount") << "cash" << kEnergyDrinkEan << 1;
    }
    void aScanIntoAnAmountFieldSetsNothing()
    {
        QFETCH(QString, field);
        QFETCH(QString, code);
        QFETCH(int, scans);
        SaleAtTheTill till;
        QVERIFY(till.dialog);
        TimedKeys keys;
        QWidget *shown = nullptr;
        if (field == u"price") {
            till.dialog->view()->inputRow()->focusProductSearch();
            QTRY_VERIFY(till.saleHasTheKeyboard());
            // This first scan goes to the product search and rightly adds the third line. The
            // scans under test are sent later, when the price field has the focus.
            keys.scan(kScraperEan);
            QTRY_COMPARE(till.state().openOrder()->items.size(), 3);
            waitForRequestsToEnd(*till.backend);
            dialogs::press(Qt::Key_Down);
            dialogs::press(Qt::Key_P);
            auto *dialog = over<OrderItemChangePriceDialog>(till);
            QVERIFY(dialog);
            QTRY_COMPARE(QApplication::focusWidget(), dialog->priceField()->editor());
            shown = dialog;
        } else if (field == u"quantity") {
            // The quantity is edited in the table and not in a dialog, so shown stays null and the
            // checks on a dialog's other fields are skipped.
            till.focusLine(0);
            till.row(0)->quantityCell()->setFocus(Qt::OtherFocusReason);
            dialogs::press(Qt::Key_Return);
            QTRY_VERIFY(qobject_cast<QLineEdit *>(QApplication::focusWidget()));
        } else if (field == u"discount") {
            till.focusLine(0);
            dialogs::press(Qt::Key_R, Qt::ControlModifier);
            auto *dialog = over<SaleDiscountDialog>(till);
            QVERIFY(dialog);
            QTRY_VERIFY(dialog->discountInput()
                && QApplication::focusWidget() == dialog->discountInput()->editor());
            shown = dialog;
        } else {
            till.focusLine(0);
            dialogs::press(Qt::Key_Return, Qt::ControlModifier);
            auto *payment = over<PaymentDialog>(till);
            QVERIFY(payment);
            QTRY_VERIFY(payment->findChild<QWidget *>(QStringLiteral("paymentMethodsView")));
            testing::activate(payment);
            QTRY_VERIFY(QApplication::focusWidget()
                && QApplication::focusWidget()->accessibleName() == QStringLiteral("Kontant"));
            shown = payment;
        }
        waitForRequestsToEnd(*till.backend);
        auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        QVERIFY(editor);
        // Everything that must stay the same is noted once the requests have ended: the field's
        // text, the order's lines and the dialog's other fields. Noted earlier, a late answer
        // could look like a change made by the scan.
        const QString before = editor->text();
        const QList<OrderItem> lines = till.state().openOrder()->items;
        // The other fields of the dialog, which an Enter would move on to.
        QStringList others;
        if (shown) {
            for (auto *each : shown->findChildren<QLineEdit *>())
                if (each != editor)
                    others << each->text();
        }
        till.backend->clearRequests();

        for (int i = 0; i < scans; ++i) {
            // The banner is cleared before each scan, so the message found afterwards belongs to
            // this scan and not to the one before.
            GlobalBanner::clearBanner();
            keys.scan(code);
            QTRY_VERIFY(GlobalBanner::current());
            QCOMPARE(GlobalBanner::current()->message(), t().scanNotTakenAsAmount(code));
            QCOMPARE(QApplication::focusWidget(), editor);
            QCOMPARE(editor->text(), before);
        }
        if (shown) {
            // A visible dialog shows that the last Enter did not confirm it, and the unchanged
            // neighbouring fields show that no digits spilled over into them.
            QVERIFY(shown->isVisible());
            QStringList now;
            for (auto *each : shown->findChildren<QLineEdit *>())
                if (each != editor)
                    now << each->text();
            QCOMPARE(now, others);
        }
        // A wrongly accepted scan might act through queued work, so that work is run and its
        // requests awaited before the absence of changes is judged.
        QVERIFY(testing::waitForQueuedWork());
        waitForRequestsToEnd(*till.backend);
        // Looking something up is allowed, so GET requests pass. A request with another method
        // would mean that the scan had changed something on the backend.
        for (const auto &request : till.backend->requests())
            QVERIFY2(request.method == "GET", qPrintable(request.method + u' ' + request.path));
        QCOMPARE(till.state().openOrder()->items, lines);
        GlobalBanner::clearBanner();
    }

    // The same fields take what a person types, however fast: the digits
    // of a scan's length typed by hand and Enter set the amount.
    void anAmountTypedByHandIsTaken_data()
    {
        QTest::addColumn<QString>("field");
        QTest::newRow("the price dialog") << "price";
        QTest::newRow("the quantity cell") << "quantity";
    }
    void anAmountTypedByHandIsTaken()
    {
        QFETCH(QString, field);
        SaleAtTheTill till;
        QVERIFY(till.dialog);
        TimedKeys keys;
        till.focusLine(0);
        if (field == u"price") {
            dialogs::press(Qt::Key_P);
            // The Enter typed below may confirm and close the dialog, so it is held by a QPointer
            // and tested for null before each later use.
            const QPointer<OrderItemChangePriceDialog> dialog
                = over<OrderItemChangePriceDialog>(till);
            QVERIFY(dialog);
            QWidget *price = dialog->priceField()->editor();
            QTRY_COMPARE(QApplication::focusWidget(), price);
            keys.typeByHand(QStringLiteral("250000"));
            // The Enter confirms, or moves on to the cost where the line has one.
            keys.enterByHand();
            // Three outcomes end the wait: the dialog is deleted, it is hidden, or the focus has
            // left the price. In the last case the dialog is still open and Ctrl+Enter confirms
            // it.
            QTRY_VERIFY(!dialog || !dialog->isVisible() || QApplication::focusWidget() != price);
            if (dialog && dialog->isVisible())
                dialogs::press(Qt::Key_Return, Qt::ControlModifier);
            // The six typed digits are taken as an amount and stored in hundredths: 250000 becomes
            // 25000000.
            QTRY_COMPARE(till.state().openOrder()->items.first().itemPrice, qint64(25000000));
        } else {
            till.row(0)->quantityCell()->setFocus(Qt::OtherFocusReason);
            dialogs::press(Qt::Key_Return);
            QTRY_VERIFY(qobject_cast<QLineEdit *>(QApplication::focusWidget()));
            keys.typeByHand(QStringLiteral("120"));
            keys.enterByHand();
            // The typed 120 is stored as 12000, in hundredths like the 3 that became 300 in the
            // scan test.
            QTRY_COMPARE(till.state().openOrder()->items.first().quantityOrdered, qint64(12000));
        }
    }
};

ZADU_TEST(TestSaleFocusAfterLineActions)
#include "test_sale_focus_after_line_actions.moc"
