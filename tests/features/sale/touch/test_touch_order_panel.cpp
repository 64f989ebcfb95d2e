// The touch sale's order panel with real clicks: the panel switch, the
// footer's buttons and their enabling rules, the featured payment layout
// and labels, a line moved by its drag handle stored with the calculator's
// key, the lines fitting the panel on a 1280-wide screen, the line
// dialog's buttons by line kind, and the line dialog kept within a window
// of 1280 x 720 in touch mode.

#include "../sale_test_support.h"
#include "settable_sale_cubit.h"
#include "test_registry.h"

#include "features/sale/keyboard/selected_order_items_actions.h"

#include "data/support/orders/sort_order_calculator.h"
#include "device/app_sizes_scaler.h"
#include "features/paging/global_list_item.h"
#include "features/sale/sale_links.h"
#include "features/sale/touch/order_open_footer_widget.h"
#include "features/sale/touch/order_widget.h"
#include "features/sale/touch/sale_order_line_widget.h"
#include "features/sale/touch/touch_mode_view.h"
#include "l10n/localizations.h"
#include "shell/window_size.h"
#include "ui/display/rich_text_builder.h"
#include "ui/lists/gross_profit_widget.h"
#include "ui/lists/order_line_body.h"
#include "ui/theme/app_theme.h"
#include "ui/widgets/choices/global_checkbox_widget.h"
#include "ui/widgets/global_button.h"

#include <QApplication>
#include <QLabel>
#include <QScopeGuard>
#include <QScrollArea>
#include <QSet>
#include <QTest>
#include <QVBoxLayout>

using namespace testing;

// QTest keeps the values of a data column as QVariants, so a type used in addColumn and QFETCH has
// to be known to the meta-type system.
Q_DECLARE_METATYPE(SaleState)
Q_DECLARE_METATYPE(OrderLine)

namespace {

// Quantities are in hundredths, so 100 is one piece and -100 one piece returned. The uid doubles
// as name and sku, which lets a test recognise a line by any of them.
OrderItem item(const QString &uid, qint64 quantity, qint64 price, qint64 sortOrder)
{
    OrderItem line;
    line.orderItemUid = uid;
    line.name = uid;
    line.sku = uid;
    line.quantityOrdered = quantity;
    line.itemPrice = price;
    // Multiplied before dividing, so that whole numbers lose nothing early: 12900 at quantity 200
    // gives 25800, and 1000 at -100 gives -1000.
    line.totalPrice = price * quantity / 100;
    line.sortOrder = sortOrder;
    line.productType = ProductTypeENUM::stock;
    line.allowedActions = { AllowedActionENUM::delete_, AllowedActionENUM::quantitySold,
        AllowedActionENUM::priceSale, AllowedActionENUM::discount };
    return line;
}

// Featured visibility is what gives a method its own button in the footer. The name serves as the
// uid too, so methods in one test need different names.
OrderPaymentMethod method(const QString &name, PaymentMethodCodeENUM code)
{
    OrderPaymentMethod m;
    m.name = name;
    m.paymentCode = code;
    m.storePaymentMethodUid = name;
    m.visibility = PaymentMethodVisibilityENUM::featured;
    return m;
}

// A started sale with a loaded, open order. The grand total is the caller's and is not summed from
// the items, so a test can pair a priced line with a total of 0.
SaleState stateWith(QList<OrderItem> items, qint64 grandTotal)
{
    Order order;
    order.orderUid = QStringLiteral("touch-order");
    order.storeUid = QString::fromLatin1(standin::kDemoStore);
    order.orderNumber = QStringLiteral("100900");
    order.type = OrderTypeENUM::order;
    order.orderState = OrderOrderStateENUM::open;
    order.items = std::move(items);
    order.orderTotals.grandTotal = grandTotal;
    // Delete is allowed by default; a test of the opposite empties this list on the finished
    // state.
    order.allowedActions = { AllowedOrderActionENUM::delete_, AllowedOrderActionENUM::offer };
    SaleState state;
    state.initState = AsyncState<>::complete();
    state.order = AsyncData<Order>::complete(order);
    return state;
}

// The cubit takes references to the repositories in sale, so sale comes first. The test puts whole
// states into the cubit with set(), and the widgets under test follow them without any order being
// loaded from the backend.
struct PanelHarness {
    SaleHarness sale;
    SettableSaleCubit cubit { sale.repos.products, sale.repos.orders, sale.repos.purchases,
        sale.repos.receipts, sale.repos.customers, sale.repos.deliveries, sale.repos.handlings,
        sale.repos.orderHandlings, sale.printer };
    // Declared last and so destroyed first: widgets created with new under this window are deleted
    // while the cubit they use still exists.
    QWidget window;

    PanelHarness() { window.resize(700, 900); }
};

// Sorted, because the rows state which buttons are enabled and not where they stand; footerButtons
// sorts its expectation the same way. Featured payment buttons are among those listed.
QStringList enabledLabels(const OrderOpenFooterWidget &footer)
{
    QStringList out;
    for (auto *button : footer.buttons()) {
        if (button->isEnabled())
            out << button->label();
    }
    out.sort();
    return out;
}

// Writes each row as one string, so the rows C, B and A compare as "C,B" and "A", and a failure
// prints readably.
QStringList labelsOf(const QList<QList<OrderPaymentMethod>> &rows)
{
    QStringList out;
    for (const auto &row : rows) {
        QStringList names;
        for (const auto &m : row)
            names << m.name;
        out << names.join(QLatin1Char(','));
    }
    return out;
}

} // namespace

class TestTouchOrderPanel : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { Localization::instance().setLanguageCode(QStringLiteral("en")); }
    void cleanupTestCase() { Localization::instance().setLanguageCode(QStringLiteral("nb")); }

    // Working until the sale started, the dashboard without an order, the
    // working indicator while one loads, the order once loaded.
    void panelSwitch()
    {
        PanelHarness h;
        OrderWidget panel(h.cubit, {}, &h.window);
        // No state has been set yet, so the panel has to start from the cubit's initial one, in
        // which the sale has not started.
        QCOMPARE(panel.face(), QStringLiteral("working"));
        SaleState started;
        started.initState = AsyncState<>::complete();
        h.cubit.set(started);
        QCOMPARE(panel.face(), QStringLiteral("dashboard"));
        started.order = AsyncData<Order>::inProgress();
        h.cubit.set(started);
        QCOMPARE(panel.face(), QStringLiteral("working"));
        h.cubit.set(stateWith({ item(QStringLiteral("a"), 100, 1000, 100) }, 1000));
        QCOMPARE(panel.face(), QStringLiteral("open"));
        QCOMPARE(panel.openOrder()->lineWidgets().size(), 1);
        // The order goes back to idle while initState stays complete: the sale is still started,
        // so the panel shows the dashboard and not the working indicator.
        started.order = AsyncData<Order>::idle();
        h.cubit.set(started);
        QCOMPARE(panel.face(), QStringLiteral("dashboard"));
    }

    // Selecting a line swaps the customer block for the marked-lines bar.
    void selectionHidesTheCustomerBlock()
    {
        PanelHarness h;
        SaleState state = stateWith({ item(QStringLiteral("a"), 100, 1000, 100) }, 1000);
        // Set before the widget is built, so the widget must read the current state at
        // construction and not just later changes.
        h.cubit.set(state);
        OrderOpenWidget open(h.cubit, &h.window);
        h.window.show();
        QVERIFY(open.customerBlock()->isVisibleTo(&open));
        auto *line = open.lineWidgets().first();
        QTest::mouseClick(line->item()->checkbox(), Qt::LeftButton);
        // The click has to travel through the cubit: the selection is read from its state, and the
        // swap of the two blocks follows from that.
        QCOMPARE(h.cubit.state().selectedOrderItemUids, QList<QString> { QStringLiteral("a") });
        QVERIFY(!open.customerBlock()->isVisibleTo(&open));
        QVERIFY(open.selectedActions()->isVisibleTo(&open));
        // The keyboard layout's bar, with its actions and rules, not a copy.
        for (const auto action : { SelectedOrderItemActionENUM::pay,
                 SelectedOrderItemActionENUM::purchase, SelectedOrderItemActionENUM::remove })
            QVERIFY(open.selectedBar()->button(action)
                && open.selectedBar()->button(action)->isVisibleTo(&open));
        GlobalButtonBody *cancel = nullptr;
        // Looked up by accessible name and within the bar alone, so that a cancel button elsewhere
        // in the order is not picked up.
        for (auto *button : open.selectedActions()->findChildren<GlobalButtonBody *>())
            if (button->accessibleName() == t().cancel())
                cancel = button;
        QVERIFY(cancel);
        QTest::mouseClick(cancel, Qt::LeftButton);
        QVERIFY(h.cubit.state().selectedOrderItemUids.isEmpty());
        QVERIFY(open.customerBlock()->isVisibleTo(&open));
        QVERIFY(!open.selectedActions()->isVisibleTo(&open));
    }

    // QTest runs this after initTestCase, so the texts from t() are already the English ones that
    // the footer will show.
    void footerButtons_data()
    {
        QTest::addColumn<SaleState>("state");
        QTest::addColumn<QStringList>("enabled");
        const auto &text = t();
        const QList<OrderItem> lines { item(QStringLiteral("a"), 100, 1000, 100) };
        // Without lines there is nothing to discount or pay, yet the empty order can still be
        // parked or deleted.
        QTest::newRow("no items") << stateWith({}, 0)
                                  << QStringList({ text.delete_(), text.more(), text.park() });
        // Marked lines turn off the whole footer, including delete and park.
        SaleState selected = stateWith(lines, 1000);
        selected.selectedOrderItemUids = { QStringLiteral("a") };
        QTest::newRow("lines selected") << selected << QStringList();
        QTest::newRow("refund") << stateWith({ item(QStringLiteral("r"), -100, 1000, 100) }, -1000)
                                << QStringList({ text.delete_(), text.discount(), text.more(),
                                       text.park(), text.refundAsVerb() });
        // The state the order had originally decides here: the order itself is still open, but
        // park gives way to save and close.
        SaleState confirmed = stateWith(lines, 1000);
        confirmed.originalOrderState = OrderOrderStateENUM::confirmed;
        QTest::newRow("confirmed order") << confirmed
                                         << QStringList({ text.delete_(), text.discount(),
                                                text.more(), text.pay(), text.saveAndClose() });
        // With nothing to pay, cash stays enabled among the featured methods and Vipps does not.
        // The general pay button carries the "other payment method" label because featured buttons
        // stand beside it.
        SaleState zero = stateWith(lines, 0);
        zero.paymentMethods = AsyncData<QList<OrderPaymentMethod>>::complete(
            { method(QStringLiteral("Kontant"), PaymentMethodCodeENUM::cash),
                method(QStringLiteral("Vipps"), PaymentMethodCodeENUM::vipps) });
        QTest::newRow("zero total, cash featured")
            << zero
            << QStringList({ text.delete_(), text.discount(), text.more(),
                   text.orderSelectOtherPaymentMethodButtonLabel(), text.park(),
                   QStringLiteral("Pay with Kontant") });
        // The line's own actions are left alone; taking away the order's delete right removes just
        // that button from the list.
        SaleState noDelete = stateWith(lines, 1000);
        noDelete.order.data->allowedActions = {};
        QTest::newRow("delete not allowed")
            << noDelete << QStringList({ text.discount(), text.more(), text.park(), text.pay() });
    }
    void footerButtons()
    {
        QFETCH(SaleState, state);
        QFETCH(QStringList, enabled);
        enabled.sort();
        PanelHarness h;
        // The state is in place before the footer is built, so the enabled buttons are those of
        // its first look.
        h.cubit.set(state);
        OrderOpenFooterWidget footer(h.cubit, &h.window);
        QCOMPARE(enabledLabels(footer), enabled);
    }

    // A refund: the total line in red and the pay button destructive.
    void refundLooks()
    {
        PanelHarness h;
        h.cubit.set(stateWith({ item(QStringLiteral("r"), -100, 1000, 100) }, -1000));
        OrderOpenFooterWidget footer(h.cubit, &h.window);
        QVERIFY(footer.button(t().refundAsVerb())->isDestructive());
        auto *total = footer.findChild<QLabel *>(QStringLiteral("footerTotal"));
        // The colour is part of the label's rich text, so it is looked for in the text and not in
        // the palette.
        QVERIFY(total->text().contains(QStringLiteral("#d5110f")));
        QVERIFY(!footer.findChild<QLabel *>(QStringLiteral("footerPaid")));
    }

    // Even counts fill rows of two in order. With an odd count above one the last method takes the
    // first one's place and the first goes alone to the bottom: A, B, C gives "C,B" and "A", and
    // five give "E,B", "C,D" and "A".
    void featuredLayout_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("one") << 1 << QStringList({ QStringLiteral("A") });
        QTest::newRow("two") << 2 << QStringList({ QStringLiteral("A,B") });
        QTest::newRow("three") << 3 << QStringList({ QStringLiteral("C,B"), QStringLiteral("A") });
        QTest::newRow("four") << 4 << QStringList({ QStringLiteral("A,B"), QStringLiteral("C,D") });
        QTest::newRow("five") << 5
                              << QStringList({ QStringLiteral("E,B"), QStringLiteral("C,D"),
                                     QStringLiteral("A") });
    }
    void featuredLayout()
    {
        QFETCH(int, count);
        QFETCH(QStringList, rows);
        QList<OrderPaymentMethod> methods;
        // The same payment code for all, so the arrangement can depend on nothing but count and
        // position. Names run from A by index.
        for (int i = 0; i < count; ++i)
            methods << method(QString(QChar(u'A' + i)), PaymentMethodCodeENUM::adyenCard);
        QCOMPARE(labelsOf(OrderOpenFooterWidget::featuredPaymentMethodRows(methods)), rows);
    }

    // The second argument turns the label from paying to refunding; the icon depends on the
    // payment code alone.
    void featuredLabels()
    {
        const auto vipps = method(QStringLiteral("Vipps"), PaymentMethodCodeENUM::vipps);
        QCOMPARE(OrderOpenFooterWidget::featuredButtonLabel(vipps, false),
            QStringLiteral("Pay with Vipps"));
        QCOMPARE(OrderOpenFooterWidget::featuredButtonLabel(vipps, true),
            QStringLiteral("Refund with Vipps"));
        QCOMPARE(OrderOpenFooterWidget::featuredButtonIcon(PaymentMethodCodeENUM::cash),
            KitIcon::payments);
        QCOMPARE(OrderOpenFooterWidget::featuredButtonIcon(PaymentMethodCodeENUM::netsCard),
            KitIcon::creditCard);
    }

    // A featured button hands its method and the marked lines to the
    // payment's featured entry.
    void featuredButtonPays()
    {
        PanelHarness h;
        SaleState state = stateWith({ item(QStringLiteral("a"), 100, 1000, 100) }, 1000);
        state.paymentMethods = AsyncData<QList<OrderPaymentMethod>>::complete(
            { method(QStringLiteral("Kontant"), PaymentMethodCodeENUM::cash) });
        h.cubit.set(state);
        QStringList paid;
        // The links are shared by the whole process, so the test puts its own payment entry in
        // place of the real one. It notes the method's name and reports success.
        screenLinks<SaleLinks>().payment
            = { .featured = [&paid](QWidget *, OrderPaymentMethod m,
                                QList<OrderItem>) -> QCoro::Task<std::optional<bool>> {
                  paid << m.name;
                  co_return true;
              } };
        OrderOpenFooterWidget footer(h.cubit, &h.window);
        h.window.show();
        QCOMPARE(footer.featuredButtons().size(), 1);
        QTest::mouseClick(footer.featuredButtons().first(), Qt::LeftButton);
        // The handler is a coroutine started by the click, so the entry may be reached a little
        // later than the click returns.
        QTRY_COMPARE(paid, QStringList { QStringLiteral("Kontant") });
        // The lambda holds a reference to the local list, so it must not stay in the shared links
        // once this function has returned.
        screenLinks<SaleLinks>().payment = {};
    }

    // In the order panel's width at 1280, the featured payment buttons read
    // whole: side by side where both captions fit ("Pay with Cash"), one
    // above the other where they do not (a refund's, in the partner look's
    // wider letters), and inside the panel either way.
    void featuredCaptionsReadWholeAt1280_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("refund");
        QTest::addColumn<bool>("partner");
        // Three languages with three rows each, nine in all; the partner look is tried with the
        // refund, whose captions are the longer ones.
        for (const char *language : { "nb", "fi", "de" }) {
            const QString code = QString::fromLatin1(language);
            QTest::addRow("%s, pay", language) << code << false << false;
            QTest::addRow("%s, refund", language) << code << true << false;
            QTest::addRow("%s, refund, partner look", language) << code << true << true;
        }
    }
    void featuredCaptionsReadWholeAt1280()
    {
        QFETCH(QString, language);
        QFETCH(bool, refund);
        QFETCH(bool, partner);
        // Puts language and theme back on every way out, a failed check included. Declared before
        // the harness, it is destroyed after it, so the widgets are gone before the theme changes
        // again.
        struct Restore {
            ~Restore()
            {
                Localization::instance().setLanguageCode(QStringLiteral("en"));
                ThemeController::instance().setSetting(DizevaThemeSetting::zaduDefault);
            }
        } restore;
        Localization::instance().setLanguageCode(language);
        ThemeController::instance().setSetting(
            partner ? DizevaThemeSetting::vorozorAzovavi : DizevaThemeSetting::zaduDefault);
        PanelHarness h;
        // The refund mirrors the sale: quantity -100 and total -899900 instead of 100 and 899900,
        // with the unit price positive in both.
        SaleState state = stateWith({ item(QStringLiteral("a"), refund ? -100 : 100, 899900, 100) },
            refund ? -899900 : 899900);
        state.paymentMethods = AsyncData<QList<OrderPaymentMethod>>::complete(
            { method(QStringLiteral("Kontant"), PaymentMethodCodeENUM::cash),
                method(QStringLiteral("Kort"), PaymentMethodCodeENUM::netsCard) });
        h.cubit.set(state);
        // What the navigation bar leaves of 1280 is divided between products and order by their
        // shares. Multiplying first means that the division rounds down just once. Using the
        // view's own constants keeps the test in step with the layout.
        const int width = (1280 - TouchModeView::kNavBarWidth) * TouchModeView::kOrderShare
            / (TouchModeView::kProductsShare + TouchModeView::kOrderShare);
        h.window.resize(width, 900);
        auto *footer = new OrderOpenFooterWidget(h.cubit, &h.window);
        auto *column = new QVBoxLayout(&h.window);
        // The stretch takes the spare height, so the footer is not drawn out to fill the window.
        column->addStretch();
        column->addWidget(footer);
        h.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&h.window));
        const auto buttons = footer->featuredButtons();
        QCOMPARE(buttons.size(), 2);
        QList<QRect> placed;
        for (GlobalButtonBody *button : buttons) {
            // A shortened caption differs from the label, so equality means it reads whole. It is
            // polled because the layout may settle after the window is exposed.
            QTRY_COMPARE(button->contentGeometry().shownCaption, button->label());
            // Both buttons are mapped to window coordinates, which makes them comparable with each
            // other and with the window's rectangle.
            placed << QRect(button->mapTo(&h.window, QPoint()), button->size());
            QVERIFY2(h.window.rect().contains(placed.last()), qPrintable(button->label()));
            QVERIFY(button->height() >= button->sizeHint().height());
        }
        // Holds for side by side as well as for one above the other, so the test leaves the choice
        // of arrangement to the footer.
        QVERIFY(!placed.first().intersects(placed.last()));
    }

    // The margin button shows the gross profit only while held down.
    void marginWhileHeld()
    {
        PanelHarness h;
        SaleState state = stateWith({ item(QStringLiteral("a"), 100, 1000, 100) }, 1000);
        // Amounts and percentages are in hundredths too: 123450 is shown as 1 234,50 and 2534 as
        // 25,34%.
        state.order.data->orderTotals.grossProfitAmount = 123450;
        state.order.data->orderTotals.grossProfitPercentage = 2534;
        h.cubit.set(state);
        OrderOpenFooterWidget footer(h.cubit, &h.window);
        h.window.show();
        auto *margin = footer.findChild<QWidget *>(QStringLiteral("showOrderMarginButton"));
        // Press and release are sent apart, since a mouseClick would end the hold before anything
        // could be checked.
        QTest::mousePress(margin, Qt::LeftButton);
        QVERIFY(h.cubit.state().displayGrossProfit);
        QTRY_VERIFY(footer.findChild<GrossProfitWidget *>());
        QCOMPARE(footer.findChild<GrossProfitWidget *>()->shownText(),
            QStringLiteral("1 234,50 (25,34%)"));
        QTest::mouseRelease(margin, Qt::LeftButton);
        QVERIFY(!h.cubit.state().displayGrossProfit);
    }

    // The second line dragged by its handle above the first: stored with
    // the calculator's key before the first line's.
    void dragReorderStoresTheCalculatorsKey()
    {
        SaleHarness sale;
        // The real cubit and the demo backend are used here, because the test is about what gets
        // stored and not just what the panel shows.
        sale.openOrderWith({ kKaffe, kKopp });
        QWidget window;
        window.resize(700, 900);
        OrderOpenWidget open(*sale.cubit, &window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const auto lines = open.lineWidgets();
        QCOMPARE(lines.size(), 2);
        // Copied before the drag: the calculator needs the order as it was, and the line widgets
        // may not outlive the move.
        QList<OrderItem> before;
        for (const auto *line : lines)
            before << line->line().orderItem;
        // Forgets the requests that built the order, so the single PUT counted below comes from
        // the drag.
        sale.backend().clearRequests();
        auto *handle = lines.at(1)->dragHandle();
        QVERIFY(handle);
        QTest::mousePress(handle, Qt::LeftButton, {}, handle->rect().center());
        // Let go two pixels below the first line's top edge, which places the moved line before
        // it. The event goes to the window, so the point is mapped to window coordinates.
        QTest::mouseRelease(
            &window, Qt::LeftButton, {}, lines.at(0)->mapTo(&window, QPoint(10, 2)));
        const QString path = QStringLiteral("/items/") + before.at(1).orderItemUid;
        QTRY_COMPARE(sale.sent("PUT", path).size(), 1);
        // The expected key is worked out from the old order with 0, the first place, as the
        // target, so the test holds whatever spacing the calculator uses.
        const auto expected = SortOrderCalculator::calculate(
            before, 0, [](const OrderItem &item) { return item.sortOrder; });
        QCOMPARE(
            sale.sent("PUT", path).first().json().toObject().value(u"sortOrder"_qs).toInteger(),
            *expected);
        // Checked apart from the calculator's exact result: whatever the key is, it has to sort
        // before the line that used to be first.
        QVERIFY(*expected < before.at(0).sortOrder);
    }

    // On a 1280-wide screen the panel gets its share beside the products:
    // every line, with its quantity and prices, stays inside it.
    void linesFitThePanelAt1280()
    {
        // Finnish, whose texts run longest; English again however it ends.
        struct Finnish {
            Finnish() { Localization::instance().setLanguageCode(QStringLiteral("fi")); }
            ~Finnish() { Localization::instance().setLanguageCode(QStringLiteral("en")); }
        } finnish;
        PanelHarness h;
        OrderItem longName = item(QStringLiteral("a"), 200, 12900, 100);
        longName.name = QStringLiteral("Kaffe hele bønner mørkbrent 500 g, Fairtrade");
        longName.sku = QStringLiteral("7038010009457");
        OrderItem single = item(QStringLiteral("b"), 100, 129900, 200);
        single.name = QStringLiteral("Rondane 30 l tursekk");
        // The total matches the lines: 12900 for each of two is 25800, and with 129900 for the
        // single one that makes 155700.
        h.cubit.set(stateWith({ longName, single }, 155700));
        const int width = (1280 - TouchModeView::kNavBarWidth) * TouchModeView::kOrderShare
            / (TouchModeView::kProductsShare + TouchModeView::kOrderShare);
        h.window.resize(width, 800);
        auto *panel = new OrderWidget(h.cubit, {}, &h.window);
        auto *column = new QVBoxLayout(&h.window);
        // Without margins the panel gets exactly the computed width; the default ones would make
        // it narrower than in the touch view.
        column->setContentsMargins(0, 0, 0, 0);
        column->addWidget(panel);
        h.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&h.window));
        auto *scroll = panel->findChild<QScrollArea *>();
        QVERIFY(scroll);
        // The viewport leaves out a vertical scroll bar that takes up room, so this is the width
        // in which lines can really be seen.
        const int inside = scroll->viewport()->width();
        const auto lines = panel->openOrder()->lineWidgets();
        QCOMPARE(lines.size(), 2);
        for (SaleOrderLineWidget *line : lines) {
            auto *body = line->findChild<GlobalListItemBodyOrderItem *>();
            QVERIFY(body);
            QVERIFY(body->prices()->isVisible());
            const QRect prices(
                body->prices()->mapTo(scroll->viewport(), QPoint()), body->prices()->size());
            // The point at x = width lies one past the line's last pixel, so it may equal the
            // viewport's width.
            QVERIFY2(line->mapTo(scroll->viewport(), QPoint(line->width(), 0)).x() <= inside,
                qPrintable(line->line().orderItem.name));
            // QRect::right() is the last pixel itself, left + width - 1, hence strictly less here
            // where the check above allows equality.
            QVERIFY2(prices.right() < inside, qPrintable(line->line().orderItem.name));
            QVERIFY(prices.left() > 0);
        }
    }

    // A line with a discount and a quantity above 1 carries the quantity
    // controls, the discount chip and two price columns: its name still
    // reads whole in the panel at 1280 (it was cut to two letters).
    void aDiscountedLineOfTwoKeepsItsNameAt1280_data()
    {
        QTest::addColumn<qint64>("quantity");
        QTest::addColumn<bool>("discounted");
        QTest::newRow("two, discounted") << qint64(200) << true;
        QTest::newRow("one, discounted") << qint64(100) << true;
        QTest::newRow("two") << qint64(200) << false;
    }
    void aDiscountedLineOfTwoKeepsItsNameAt1280()
    {
        QFETCH(qint64, quantity);
        QFETCH(bool, discounted);
        PanelHarness h;
        // Two pieces at 129900 give a total of 259800 before any discount.
        OrderItem helmet = item(QStringLiteral("helmet"), quantity, 129900, 100);
        helmet.name = QStringLiteral("Sykkelhjelm Aero");
        helmet.sku = QStringLiteral("20010");
        SaleState state = stateWith({ helmet }, helmet.totalPrice);
        if (discounted) {
            Order &order = *state.order.data;
            OrderItem &line = order.items.first();
            // Ten percent in hundredths: 12990 off each 129900. For quantity 200 the line's
            // discount is 12990 * 200 / 100 = 25980, which leaves 233820 of 259800.
            line.itemDiscountPercentage = 1000;
            line.itemDiscountAmount = 12990;
            line.totalDiscountAmount = line.itemDiscountAmount * quantity / 100;
            line.totalPrice -= line.totalDiscountAmount;
            OrderDiscount discount;
            discount.orderDiscountUid = QStringLiteral("ten-off");
            discount.type = DiscountTypeENUM::percentage;
            discount.amount = 1000;
            discount.origin = DiscountOriginENUM::manual;
            // Ties the discount to this line; the order's discount and the amounts on the line
            // have to tell the same story for the chip and the prices.
            discount.orderItemUids = { line.orderItemUid };
            order.discounts = { discount };
        }
        h.cubit.set(state);
        const int width = (1280 - TouchModeView::kNavBarWidth) * TouchModeView::kOrderShare
            / (TouchModeView::kProductsShare + TouchModeView::kOrderShare);
        h.window.resize(width, 800);
        // The touch sale's own sizes.
        h.window.setStyleSheet(themeForTouchStyleSheet(themeColors(), themeText()));
        auto *panel = new OrderWidget(h.cubit, {}, &h.window);
        auto *column = new QVBoxLayout(&h.window);
        column->setContentsMargins(0, 0, 0, 0);
        column->addWidget(panel);
        h.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&h.window));
        const auto lines = panel->openOrder()->lineWidgets();
        QCOMPARE(lines.size(), 1);
        auto *body = lines.first()->findChild<GlobalListItemBodyOrderItem *>();
        QVERIFY(body);
        RichTextParagraph *name = nullptr;
        // The body holds several paragraphs, so the name is found by its full text. text() must
        // therefore give the whole name even when less of it is drawn.
        for (auto *paragraph : body->findChildren<RichTextParagraph *>())
            if (paragraph->text() == helmet.name)
                name = paragraph;
        QVERIFY(name);
        // On failure the message gives the width the name was left with.
        QTRY_VERIFY2(
            name->isVisible() && !name->isCut(), qPrintable(QString::number(name->width())));
    }

    void lineDialogButtons_data()
    {
        QTest::addColumn<OrderLine>("line");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("disabled");
        const auto &text = t();
        // Put together the way the dialog does it, with the two spaces at the end; the labels are
        // compared exactly, so they count.
        const QString saleWarehouse = text.selectWarehouse() + QStringLiteral(" / ")
            + text.extradition().toLower() + QStringLiteral("  ");
        const QString returnWarehouse = text.selectWarehouse() + QStringLiteral(" / ")
            + text.receivement().toLower() + QStringLiteral("  ");
        OrderLine saleLine;
        saleLine.orderItem = item(QStringLiteral("a"), 100, 1000, 100);
        // Delivery is allowed on the sale line and left unset on the return line, whose expected
        // buttons have no delivery to an address.
        saleLine.orderItem.allowDelivery = AllowDeliveryENUM::yes;
        OrderLine returnLine;
        returnLine.orderItem = item(QStringLiteral("r"), -100, 1000, 100);
        // A copy of the sale line, so the receipt is the one difference between them.
        OrderLine onReceipt = saleLine;
        onReceipt.orderItem.orderReceiptUid = QStringLiteral("receipt-1");
        // A return receives goods where a sale hands them out, so the warehouse button has the
        // other word. It is listed as shown but disabled, and so are the add-ons.
        QTest::newRow("return line")
            << returnLine
            << QStringList({ text.showProduct(), text.quantity(), text.price(), text.discount(),
                   returnWarehouse, text.addons(), text.note(), text.delete_() })
            << QStringList({ returnWarehouse, text.addons() });
        QTest::newRow("line on a receipt")
            << onReceipt
            << QStringList({ text.showProduct(), text.quantity(), text.price(), text.discount(),
                   saleWarehouse, text.purchaseReservationButtonLabel(),
                   text.deliveryOptionDeliveryToAddress(), text.addons(), text.note(),
                   text.delete_() })
            << QStringList();
    }
    void lineDialogButtons()
    {
        QFETCH(OrderLine, line);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, disabled);
        SaleState state = stateWith({ line.orderItem }, 1000);
        QStringList labels;
        QStringList off;
        // The buttons are computed from state and line without opening a dialog. Their order
        // counts: unlike the footer's labels, these are not sorted.
        for (const auto &button : saleOrderLineButtons(state, line)) {
            labels << button.label;
            if (!button.enabled)
                off << button.label;
        }
        QCOMPARE(labels, shown);
        // Names the buttons that must be off and makes no claim about the others.
        for (const QString &each : disabled)
            QVERIFY2(off.contains(each), qPrintable(each));
        // A line on a receipt cannot change its quantity.
        if (!line.orderItem.orderReceiptUid.isEmpty())
            QVERIFY(off.contains(t().quantity()));
    }

    // The pop-over shows the buttons, and Delete closes it before the line
    // goes.
    void lineDialogDeletes()
    {
        SaleHarness sale;
        sale.openOrderWith({ kKaffe });
        QWidget window;
        window.resize(900, 900);
        OrderOpenWidget open(*sale.cubit, &window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *line = open.lineWidgets().first();
        // Opened directly and not by a click on the line, with the line's own widget as anchor and
        // the same data it shows.
        QWidget *popover = SaleOrderLineDialog::open(line, sale.cubit.get(), line->line());
        QVERIFY(popover);
        GlobalButtonBody *remove = nullptr;
        for (auto *b : popover->findChildren<GlobalButtonBody *>())
            if (b->label() == t().delete_())
                remove = b;
        QVERIFY(remove && remove->isEnabled());
        // A QPointer turns null when its widget is deleted, so the wait below accepts a pop-over
        // that was hidden as well as one already destroyed.
        const QPointer<QWidget> shown(popover);
        QTest::mouseClick(remove, Qt::LeftButton);
        QTRY_VERIFY(!shown || !shown->isVisible());
        QTRY_VERIFY(sale.state().openOrder()->items.isEmpty());
    }

    // In touch mode a sale line's menu holds more tall buttons than a window
    // of the application's smallest size has room for: the menu keeps within
    // the window, and each button Tab moves to shows whole inside it.
    void lineDialogKeepsWithinTheWindow()
    {
        AppSizesScaler::instance().setFactor(AppSizesScaler::kTouchFactor);
        // The factor is process-wide; the guard resets it on a failed check too, so later tests
        // measure at the normal size.
        const auto desktop = qScopeGuard([] { AppSizesScaler::instance().setFactor(1.0); });
        SaleHarness sale;
        sale.openOrderWith({ kKaffe });
        QWidget window;
        window.resize(kMinimumWindowSize);
        OrderOpenWidget open(*sale.cubit, &window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *line = open.lineWidgets().first();
        QWidget *popover = SaleOrderLineDialog::open(line, sale.cubit.get(), line->line());
        QVERIFY(popover);
        QTRY_VERIFY(popover->isVisible());
        QVERIFY2(window.rect().contains(popover->geometry()),
            qPrintable(QStringLiteral("menu at %1,%2 %3x%4")
                           .arg(popover->x())
                           .arg(popover->y())
                           .arg(popover->width())
                           .arg(popover->height())));
        // The buttons Tab should stop at. Disabled ones and those that do not take focus by Tab
        // are left out, since the walk below cannot reach them.
        QSet<QWidget *> reachable;
        for (auto *button : popover->findChildren<GlobalButtonBody *>()) {
            if (button->isEnabled() && (button->focusPolicy() & Qt::TabFocus))
                reachable.insert(button);
        }
        QVERIFY(!reachable.isEmpty());
        // The menu has to take the focus by itself on opening; the walk starts from whichever
        // button that is.
        QTRY_VERIFY(reachable.contains(QApplication::focusWidget()));
        QSet<QWidget *> reached;
        // Each round adds a widget not seen before, so the walk ends once Tab comes round to one
        // it has already visited.
        while (!reached.contains(QApplication::focusWidget())) {
            QWidget *focused = QApplication::focusWidget();
            reached.insert(focused);
            // Polled, because bringing the newly focused button into view may take a moment.
            QTRY_VERIFY2(shownWholeIn(focused, &window),
                qPrintable(static_cast<GlobalButtonBody *>(focused)->label()));
            QTest::keyClick(focused, Qt::Key_Tab);
        }
        // Equal sets say two things: no button was skipped, and Tab never led out of the menu.
        QCOMPARE(reached, reachable);
    }

private:
    // Whether every parent up to the window, the window too, leaves the
    // whole widget to be seen.
    static bool shownWholeIn(const QWidget *widget, const QWidget *window)
    {
        const QRect at(widget->mapTo(window, QPoint()), widget->size());
        // A widget can lie within the window and still be clipped by a parent in between, such as
        // a scroll area's viewport, so every level is tested and the first that cuts it decides.
        for (const QWidget *up = widget->parentWidget(); up; up = up->parentWidget()) {
            if (!QRect(up->mapTo(window, QPoint()), up->size()).contains(at))
                return false;
            if (up == window)
                return true;
        }
        // Reached when the chain of parents ends without meeting the window. mapTo requires the
        // window to be a parent of the widget, so callers pass one that is.
        return false;
    }
};

ZADU_TEST(TestTouchOrderPanel)
#include "test_touch_order_panel.moc"
