// The sale page as a cashier sees it on the real root window, in each look.
// Where the keyboard is on the bottom bar: the till opened from its tab by
// keys, back on the page with the focus on that tab, then the arrow to the
// next one; the focused tab's bar must stand out from the tabs beside it,
// or the cashier's next Enter lands on a tab nobody can see. And the page
// after its own key sequence switched the look under it: what it shows
// must be readable in the new look, not keep the old look's colours. And
// what the partner look was seen to leave unreadable, measured in both looks
// on what the window draws.

#include "contrast.h"
#include "demo_order_lists.h"
#include "demo_orders_book.h"
#include "demo_till_variants.h"
#include "device_test_support.h"
#include "look_for_test.h"
#include "painted_list.h"
#include "signed_in_root.h"
#include "test_registry.h"
#include "till_day_keys.h"
#include "till_sale_steps.h"

#include "data/support/flows/start_flow.h"
#include "features/customers/search/customer_search_view.h"
#include "features/orders/order_details_open/order_details_open_dialog.h"
#include "features/orders/order_details_open/order_ticket/order_ticket_rows_view.h"
#include "features/orders/order_details_open/order_ticket/order_ticket_table.h"
#include "features/paging/list_search_page_layout.h"
#include "features/payment/dialog/payment_dialog.h"
#include "features/purchasing/search/purchase_order_search_view.h"
#include "features/sale/dialogs/discount/sale_discount_dialog.h"
#include "features/sale/keyboard/open_sale_dialog.h"
#include "features/sale/keyboard/open_sale_view.h"
#include "features/sale/keyboard/order_table/order_table_row_widget.h"
#include "features/sale/keyboard/order_table_rows_widget.h"
#include "features/sale/keyboard/sale_app_nav_bar_widget.h"
#include "features/sale/sale_cubit/sale_cubit.h"
#include "features/service/service_order_open/service_order_open_dialog.h"
#include "features/stats/stats_page.h"
#include "l10n/localizations.h"
#include "shell/menu/app_main_menu.h"
#include "shell/menu/touch_mode_switch_widget.h"
#include "shell/settings/app_settings_cubit.h"
#include "shell/settings/change_to_veravoz_theme_dialog.h"
#include "ui/dialogs/global_dialog.h"
#include "ui/display/animations.h"
#include "ui/display/global_chip_widget.h"
#include "ui/display/rich_text_builder.h"
#include "ui/display/small_displays.h"
#include "ui/dropdowns/global_drop_down_button_widget.h"
#include "ui/lists/order_ticket_widgets.h"
#include "ui/tables/global_table.h"
#include "ui/tabs/bottom_nav_bar_tab_widget.h"
#include "ui/theme/app_theme.h"
#include "ui/touch/global_touch_switch_widget.h"
#include "ui/widgets/global_shortcut_hint_text_widget.h"

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QLineEdit>

#include <QHash>
#include <QScopeGuard>
#include <algorithm>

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

    // Each of these read as one colour on another in the partner look (the
    // dialog's cross white on light blue, an off switch lit, the figures'
    // red on dark red, the customers' hint blue on blue, the purchase
    // orders' totals dark on navy, a credit's total red on navy, the order
    // ticket's customer, product, price and total white on light blue, the
    // payment ticket's discount green on its deep blue paper, the service
    // order's lines white on light blue and its paid chips white on green):
    // each is measured on the window's own picture, text against 4.5, a
    // control against 3.
    void everyPartReadsInTheLook_data()
    {
        QTest::addColumn<QString>("part");
        QTest::addColumn<DizevaThemeSetting>("look");
        QTest::addColumn<double>("least");
        for (const auto &[name, look] :
            { std::pair { "default look", DizevaThemeSetting::zaduDefault },
                std::pair { "partner look", DizevaThemeSetting::vorozorAzovavi } }) {
            const auto row = [name](const char *part) -> QTestData & {
                return QTest::addRow("%s, %s", part, name);
            };
            row("partner-look dialog's close button") << QStringLiteral("close") << look << 3.0;
            row("off touch-mode switch") << QStringLiteral("switch") << look << 3.0;
            row("sale statistics' change") << QStringLiteral("stats") << look << 4.5;
            row("customers search hint") << QStringLiteral("hint") << look << 4.5;
            row("purchase orders' totals") << QStringLiteral("purchases") << look << 4.5;
            row("settled orders' credit total") << QStringLiteral("credit") << look << 4.5;
            row("order ticket's lines and total") << QStringLiteral("ticket") << look << 4.5;
            row("payment ticket's discount") << QStringLiteral("discount") << look << 4.5;
            row("service order's lines and chips") << QStringLiteral("service") << look << 4.5;
        }
    }
    void everyPartReadsInTheLook()
    {
        QFETCH(QString, part);
        QFETCH(DizevaThemeSetting, look);
        QFETCH(double, least);
        const LookForTest restored(DizevaThemeSetting::zaduDefault);
        root = std::make_unique<SignedInRoot>();
        if (part == QStringLiteral("credit") || part == QStringLiteral("ticket")) {
            // The settled orders the running program's demo lists, a credit among them.
            const auto book = standin::demoOrderBook(*root->backend);
            QVERIFY(book);
            book->insertOrders(standin::orderSearchDemoOrders());
        }
        // A till with a cash drawer, opened with a float before the sale.
        if (part == QStringLiteral("discount"))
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
        const auto inTheLook = [this, look] {
            if (look == DizevaThemeSetting::vorozorAzovavi)
                root->window->session().settings->onChangeThemeToVeravoz();
            QTRY_COMPARE(ThemeController::instance().setting(), look);
        };
        // The parts on a page of the main menu, each with what measures it.
        using Measure = QList<Shown> (TestSalePageLookWalk::*)();
        const QHash<QString, std::pair<AppPageENUM, Measure>> onPages {
            { QStringLiteral("hint"),
                { AppPageENUM::customersCustomers, &TestSalePageLookWalk::customersHint } },
            { QStringLiteral("purchases"),
                { AppPageENUM::purchaseAndReceivementPurchases,
                    &TestSalePageLookWalk::purchaseTotals } },
            { QStringLiteral("service"),
                { AppPageENUM::service, &TestSalePageLookWalk::serviceOrderLines } },
        };
        QList<Shown> shown;
        if (part == QStringLiteral("switch")) {
            inTheLook();
            shown = offSwitch();
        } else if (const auto page = onPages.constFind(part); page != onPages.constEnd()) {
            inTheLook();
            tillsale::goToThePage(*root, page->first);
            if (QTest::currentTestFailed())
                return;
            shown = (this->*page->second)();
        } else if (part == QStringLiteral("discount")) {
            inTheLook();
            tillsale::goToTheSalePage(*root);
            if (QTest::currentTestFailed())
                return;
            tillsale::openTheTill(*root, 150000);
            if (QTest::currentTestFailed())
                return;
            shown = paymentTicketDiscount();
        } else if (part == QStringLiteral("credit") || part == QStringLiteral("ticket")) {
            inTheLook();
            tillsale::goToTheSalePage(*root);
            if (QTest::currentTestFailed())
                return;
            shown = part == QStringLiteral("credit") ? creditTotal() : settledTicket();
        } else {
            tillsale::goToTheSalePage(*root);
            if (QTest::currentTestFailed())
                return;
            // The look changes under the page, by its own key sequence for
            // the partner look's dialog, or by the settings.
            if (part == QStringLiteral("stats")) {
                inTheLook();
                shown = statsChanges();
            } else {
                inTheLook();
                shown = closeButton();
            }
        }
        if (QTest::currentTestFailed())
            return;
        QVERIFY(!shown.isEmpty());
        for (const Shown &one : std::as_const(shown)) {
            const double contrast = contrastRatio(one.ink, one.ground);
            QVERIFY2(contrast >= least,
                qPrintable(QStringLiteral("%1: %2 on %3: %4")
                               .arg(one.what, one.ink.name(), one.ground.name())
                               .arg(contrast, 0, 'f', 2)));
        }
    }

private:
    // A colour drawn on another, as the picture shows them.
    struct Shown {
        QString what;
        QColor ink;
        QColor ground;
    };

    // The pixel of the box that stands out most from the ground: a text's
    // or symbol's own colour where its strokes are solid.
    static QColor inkIn(const QImage &picture, const QRect &box, const QColor &ground)
    {
        QColor ink = ground;
        const QRect inside = box.intersected(picture.rect());
        for (int y = inside.top(); y <= inside.bottom(); ++y) {
            for (int x = inside.left(); x <= inside.right(); ++x) {
                const QColor c = picture.pixelColor(x, y);
                if (contrastRatio(c, ground) > contrastRatio(ink, ground))
                    ink = c;
            }
        }
        return ink;
    }

    // The colour most of the box shows: the ground its text is written on.
    static QColor groundIn(const QImage &picture, const QRect &box)
    {
        QHash<QRgb, int> seen;
        const QRect inside = box.intersected(picture.rect());
        for (int y = inside.top(); y <= inside.bottom(); ++y) {
            for (int x = inside.left(); x <= inside.right(); ++x)
                ++seen[picture.pixel(x, y)];
        }
        QRgb most = 0;
        int count = -1;
        for (auto it = seen.cbegin(); it != seen.cend(); ++it) {
            if (it.value() > count) {
                most = it.key();
                count = it.value();
            }
        }
        return QColor::fromRgb(most);
    }

    // A text's own colour on its ground, where the picture of `top` shows it.
    static Shown textIn(
        const QString &what, const QImage &picture, const QWidget *top, const QWidget *text)
    {
        const QRect box(text->mapTo(top, QPoint()), text->size());
        const QColor ground = groundIn(picture, box);
        return { what, inkIn(picture, box, ground), ground };
    }

    // A part of a painted list's row, as the list draws it on `top`: the
    // row's widget says where in the row it stands.
    static Shown rowTextIn(const QString &what, const QImage &picture, const QWidget *top,
        const QWidget *list, QRect row, const QWidget *rowWidget, const QWidget *text)
    {
        const QRect box(
            list->mapTo(top, row.topLeft()) + text->mapTo(rowWidget, QPoint()), text->size());
        const QColor ground = groundIn(picture, box);
        return { what, inkIn(picture, box, ground), ground };
    }

    // The purchase orders' list as the page opens on it, each row's total.
    QList<Shown> purchaseTotals()
    {
        PurchaseOrderSearchView *view = nullptr;
        PagedRowsView *rows = nullptr;
        if (!QTest::qWaitFor([&] {
                return (view = root->window->findChild<PurchaseOrderSearchView *>())
                    && view->isVisible() && (rows = painted::listIn(view))
                    && painted::rowCount(rows) > 0;
            }))
            return {};
        QList<Shown> shown;
        for (int row = 0; row < std::min(painted::rowCount(rows), 3); ++row) {
            const QRect place = painted::rowRect(rows, row);
            GlobalListItem *widget = rows->rowWidget(row);
            auto *total = widget
                ? widget->findChild<GlobalAmountTextWidget *>(QStringLiteral("purchaseOrderTotal"))
                : nullptr;
            if (!total)
                return {};
            const QImage picture = root->window->grab().toImage();
            shown << rowTextIn(total->accessibleName(), picture, root->window.get(),
                rows->viewport(), place, widget, total);
        }
        return shown;
    }

    // The settled orders from the sale page's tab, searched for one by its number.
    PagedRowsView *orderFound(const QString &number)
    {
        tillsale::focusSaleTab(*root, SaleNavBarTabENUM::settled);
        press(Qt::Key_Return);
        QWidget *search = nullptr;
        if (!QTest::qWaitFor([&search] { return (search = QApplication::activeModalWidget()); }))
            return nullptr;
        activateWindow(search);
        PagedRowsView *rows = nullptr;
        if (!QTest::qWaitFor([&] {
                return (rows = search->findChild<PagedRowsView *>())
                    && rows->model()->rowCount() > 1;
            }))
            return nullptr;
        typeWhereTheFocusIs(number);
        if (!QTest::qWaitFor([rows] { return rows->model()->rowCount() == 1; }))
            return nullptr;
        return rows;
    }

    QList<Shown> creditTotal()
    {
        // A credit of a settled order: its total below zero.
        PagedRowsView *rows = orderFound(QStringLiteral("300011"));
        if (!rows)
            return {};
        const QRect place = painted::rowRect(rows, 0);
        GlobalListItem *widget = rows->rowWidget(0);
        auto *total = widget ? widget->findChild<GlobalAmountTextWidget *>() : nullptr;
        if (!total || !total->text().startsWith(u'-'))
            return {};
        QWidget *search = rows->window();
        const QImage picture = search->grab().toImage();
        return { rowTextIn(
            total->text(), picture, search, rows->viewport(), place, widget, total) };
    }

    // A settled order's details opened from its row by keys: the ticket's
    // customer, its first line's product and price, and its total.
    QList<Shown> settledTicket()
    {
        PagedRowsView *rows = orderFound(QStringLiteral("300005"));
        if (!rows)
            return {};
        press(Qt::Key_Down);
        if (!QTest::qWaitFor([rows] { return QApplication::focusWidget() == rows; }))
            return {};
        press(Qt::Key_Return);
        auto *details = tillsale::activeModalOf<OrderDetailsOpenDialog>();
        if (!details)
            return {};
        OrderTicketTableWidget *ticket = nullptr;
        QWidget *customer = nullptr;
        QWidget *total = nullptr;
        if (!QTest::qWaitFor([&] {
                const OrderDetailsOpenState &s = details->cubit()->state();
                return s.orderData.isComplete() && s.stockInfo.isComplete()
                    && (ticket = details->findChild<OrderTicketTableWidget *>())
                    && ticket->isVisible() && ticket->lines()->rowCount() > 0
                    && (customer
                        = ticket->findChild<QWidget *>(QStringLiteral("orderCustomerTitle")))
                    && customer->isVisible()
                    && (total = ticket->findChild<QWidget *>(QStringLiteral("orderTotal")))
                    && total->isVisible();
            }))
            return {};
        // The last line, bought at its full price: no strike through it.
        OrderTicketRowsView *lines = ticket->lines();
        const int last = lines->rowCount() - 1;
        QWidget *line = lines->rowWidget(last);
        if (!line)
            return {};
        QWidget *product = line->findChild<QWidget *>(QStringLiteral("productInfo"));
        QWidget *price = line->findChild<QWidget *>(QStringLiteral("undiscountedPrice"));
        if (!product || !price)
            return {};
        const QRect place = lines->visualRect(lines->model()->index(last, 0));
        const QImage picture = details->grab().toImage();
        return { textIn(QStringLiteral("the customer"), picture, details, customer),
            rowTextIn(QStringLiteral("the product"), picture, details, lines->viewport(), place,
                line, product),
            rowTextIn(QStringLiteral("the price"), picture, details, lines->viewport(), place, line,
                price),
            textIn(QStringLiteral("the total"), picture, details, total) };
    }

    // A helmet scanned, ten per cent off its line with the one reason by
    // keys, then the pay key: the payment dialog's ticket, its line's
    // discount and the amount off.
    QList<Shown> paymentTicketDiscount()
    {
        tillsale::startASaleDialog(*root);
        if (QTest::currentTestFailed())
            return {};
        SaleCubit &sale = *root->window->session().sale;
        const auto line = [&sale]() -> const OrderItem * {
            const Order *open = sale.state().openOrder();
            return open && open->items.size() == 1 ? &open->items.constFirst() : nullptr;
        };
        scan(QStringLiteral("7080000020010"));
        auto *saleDialog = tillsale::activeModalOf<OpenSaleDialog>();
        if (!saleDialog || !QTest::qWaitFor([&] {
                return line() && saleDialog->view()->rows()->rows().size() == 1;
            }))
            return {};
        saleDialog->view()->rows()->rows().constFirst()->quantityCell()->setFocus(
            Qt::OtherFocusReason);
        press(Qt::Key_R, Qt::ControlModifier);
        auto *discount = tillsale::activeModalOf<SaleDiscountDialog>();
        if (!discount || !QTest::qWaitFor([discount] {
                return discount->discountInput()
                    && QApplication::focusWidget() == discount->discountInput()->editor();
            }))
            return {};
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("10"));
        press(Qt::Key_Tab);
        QWidget *reason = discount->reasonDropdown();
        const auto onReason = [reason] {
            QWidget *focus = QApplication::focusWidget();
            return focus && (focus == reason || reason->isAncestorOf(focus));
        };
        if (!QTest::qWaitFor(onReason))
            return {};
        // Enter opens the reasons' list on the only one, Enter takes it.
        press(Qt::Key_Return);
        if (!QTest::qWaitFor([&onReason] { return !onReason(); }))
            return {};
        press(Qt::Key_Return);
        if (!QTest::qWaitFor([&] {
                return discount->cubit().state().reasonCode.value == QStringLiteral("DAMAGED")
                    && onReason();
            }))
            return {};
        press(Qt::Key_Return, Qt::ControlModifier);
        if (!QTest::qWaitFor([&] { return line() && line()->totalDiscountAmount != 0; }))
            return {};
        if (tillsale::activeModalOf<OpenSaleDialog>() != saleDialog)
            return {};
        const QString amount = toPrice(line()->totalDiscountAmount).displayable();
        press(Qt::Key_Return, Qt::ControlModifier);
        auto *payment = tillsale::activeModalOf<PaymentDialog>();
        if (!payment)
            return {};
        GlobalOrderTicketOrderItemWidget *discounted = nullptr;
        if (!QTest::qWaitFor([&] {
                for (auto *ticket : payment->findChildren<GlobalOrderTicketWidget *>()) {
                    for (auto *each : ticket->lines()) {
                        if (!each->discountLabel().isEmpty() && each->isVisible()
                            && !each->visibleRegion().isEmpty())
                            discounted = each;
                    }
                }
                return discounted != nullptr;
            }))
            return {};
        const QImage picture = payment->grab().toImage();
        QList<Shown> shown;
        for (RichTextParagraph *text : discounted->findChildren<RichTextParagraph *>()) {
            if (text->text() == discounted->discountLabel() || text->text() == amount)
                shown << textIn(text->text(), picture, payment, text);
        }
        return shown.size() == 2 ? shown : QList<Shown> {};
    }

    // The service order with parts and work opened from its row by keys:
    // the texts of its lines and their chips (paid or not, the order).
    QList<Shown> serviceOrderLines()
    {
        ListSearchPageLayoutWidget *list = nullptr;
        if (!QTest::qWaitFor([&list, this] {
                for (auto *each : root->window->findChildren<ListSearchPageLayoutWidget *>())
                    if (each->isVisible() && each->rows().size() > 1)
                        list = each;
                return list != nullptr;
            }))
            return {};
        activateWindow(root->window.get());
        // What is typed on the page goes into its search.
        typeWhereTheFocusIs(QStringLiteral("Knust glass"));
        press(Qt::Key_Return);
        if (!QTest::qWaitFor([list] {
                return list->rows().size() == 1 && list->rows().constFirst()->isVisible();
            }))
            return {};
        press(Qt::Key_Down);
        if (!QTest::qWaitFor([list] { return list->rows().constFirst()->hasFocusWithin(); }))
            return {};
        press(Qt::Key_Return);
        auto *dialog = tillsale::activeModalOf<ServiceOrderOpenDialog>();
        if (!dialog)
            return {};
        const auto inSight = [](QWidget *widget) {
            return widget && widget->isVisible() && !widget->visibleRegion().isEmpty();
        };
        // The parts' lines, the settled one with its paid chip among them,
        // and the work's.
        QList<GlobalTableRowWidget *> lines;
        if (!QTest::qWaitFor([&] {
                lines.clear();
                for (const char *name : { "serviceItemRow", "serviceHoursRow" }) {
                    // Whole in sight: a line cut by the scrolled section's
                    // edge lies over what is beyond it in the picture.
                    for (auto *row :
                        dialog->findChildren<GlobalTableRowWidget *>(QLatin1String(name)))
                        if (inSight(row) && row->visibleRegion().boundingRect() == row->rect())
                            lines << row;
                }
                const auto named = [&lines](const QString &name) {
                    return std::any_of(lines.cbegin(), lines.cend(),
                        [&name](QWidget *row) { return row->accessibleName() == name; });
                };
                return named(QStringLiteral("Deksel")) && named(QStringLiteral("Verkstedtime"));
            }))
            return {};
        QList<Shown> shown;
        const QImage picture = dialog->grab().toImage();
        for (GlobalTableRowWidget *row : std::as_const(lines)) {
            for (auto *cell : row->findChildren<GlobalCellTextWidget *>()) {
                if (inSight(cell) && !cell->text().isEmpty())
                    shown << textIn(cell->text(), picture, dialog, cell);
            }
            for (auto *chip : row->findChildren<GlobalChipWidget *>()) {
                if (inSight(chip))
                    shown << textIn(
                        row->accessibleName() + QStringLiteral("'s chip"), picture, dialog, chip);
            }
        }
        return shown;
    }

    QList<Shown> closeButton()
    {
        press(Qt::Key_F2);
        press(Qt::Key_F1);
        press(Qt::Key_F3);
        auto *dialog = tillsale::activeModalOf<ChangeToVeravozThemeDialog>();
        if (!dialog)
            return {};
        auto *close = dialog->findChild<GlobalDialogCloseButtonWidget *>();
        if (!close)
            return {};
        const QImage picture = dialog->grab().toImage();
        const QRect box(close->mapTo(dialog, QPoint()), close->size());
        // Inside the button's rounded square, clear of the cross.
        const QColor ground = picture.pixelColor(box.left() + 5, box.center().y());
        Shown shown { QStringLiteral("the cross"), inkIn(picture, box, ground), ground };
        // Esc, and the page is back as it was.
        press(Qt::Key_Escape);
        if (!QTest::qWaitFor([] { return !QApplication::activeModalWidget(); }))
            return {};
        return { shown };
    }

    QList<Shown> offSwitch()
    {
        TouchModeSwitchWidget *row = nullptr;
        if (!QTest::qWaitFor([&row, this] {
                return (row = root->window->findChild<TouchModeSwitchWidget *>())
                    && row->isVisible();
            }))
            return {};
        if (row->value())
            return {};
        QAbstractButton *toggle = row->switchRow()->toggle();
        const QImage picture = root->window->grab().toImage();
        const auto at = [&](int x, int y) {
            return picture.pixelColor(toggle->mapTo(root->window.get(), QPoint(x, y)));
        };
        const int middle = toggle->height() / 2;
        // Left of the switch, in the gap before it: what it stands on.
        const QColor ground = at(-2, middle);
        // The thumb stands at the left; the track's far end is empty.
        const QColor track = at(toggle->width() - 11, middle);
        const QColor thumb = at(10, middle);
        // An off track left as the ground is what keeps it from reading lit;
        // its thumb and outline show it is there.
        if (contrastRatio(track, ground) >= 1.5)
            QTest::qFail(qPrintable(QStringLiteral("the off track reads lit: %1 on %2")
                                        .arg(track.name(), ground.name())),
                __FILE__, __LINE__);
        return { { QStringLiteral("the off switch's thumb"), thumb, ground } };
    }

    QList<Shown> statsChanges()
    {
        auto *stats = root->window->findChild<StatsPage *>();
        if (!stats)
            return {};
        // The figures in their place on the window, the strip laid out.
        const auto placed = [stats] {
            const QList<StatEntryCardWidget *> cards = stats->cards();
            return !cards.isEmpty() && std::all_of(cards.cbegin(), cards.cend(), [](QWidget *card) {
                auto *figure = card->findChild<QWidget *>(QStringLiteral("statPercentage"));
                return figure && figure->isVisible() && !figure->visibleRegion().isEmpty();
            });
        };
        if (!QTest::qWaitFor(placed))
            return {};
        const QImage picture = root->window->grab().toImage();
        QList<Shown> shown;
        for (StatEntryCardWidget *card : stats->cards()) {
            auto *badge = card->findChild<QWidget *>(QStringLiteral("statTrendBadge"));
            auto *figure = card->findChild<QWidget *>(QStringLiteral("statPercentage"));
            if (!badge || !figure)
                return {};
            const QPoint badgeAt = badge->mapTo(root->window.get(), QPoint());
            const QColor ground = picture.pixelColor(badgeAt + QPoint(2, badge->height() / 2));
            const QRect box(figure->mapTo(root->window.get(), QPoint()), figure->size());
            shown << Shown { card->accessibleName(), inkIn(picture, box, ground), ground };
        }
        return shown;
    }

    QList<Shown> customersHint()
    {
        CustomerSearchView *view = nullptr;
        if (!QTest::qWaitFor([&view, this] {
                return (view = root->window->findChild<CustomerSearchView *>())
                    && view->isVisible();
            }))
            return {};
        QLineEdit *field = nullptr;
        for (QLineEdit *line : view->findChildren<QLineEdit *>()) {
            if (line->isVisible() && line->text().isEmpty() && !line->placeholderText().isEmpty())
                field = line;
        }
        if (!field)
            return {};
        const QImage picture = root->window->grab().toImage();
        const QPoint fieldAt = field->mapTo(root->window.get(), QPoint());
        // The field's far end, where no hint is written.
        const QColor ground
            = picture.pixelColor(fieldAt + QPoint(field->width() - 3, field->height() / 2));
        const int written = std::min(
            field->width(), field->fontMetrics().horizontalAdvance(field->placeholderText()));
        const QRect box(fieldAt, QSize(written, field->height()));
        return { { field->placeholderText(), inkIn(picture, box, ground), ground } };
    }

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
