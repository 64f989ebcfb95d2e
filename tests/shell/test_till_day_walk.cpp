// A day at the till on the real root window, worked with real keys against
// the stand-in as a cashier works it: link the device, sign in, open the
// till with a float, sell two scanned products (the shoes with their
// reference and size) with a quantity changed, a customer and a discount
// with its reason, scan one more, pay in cash and get the change rounded, park a sale and take it
// up again and pay it, take the sold helmets back and pay them out, and close the till with the
// drawer counted.
// Each step waits for what the cashier would see.

#include "demo_domains.h"
#include "demo_order_credit.h"
#include "demo_orders_book.h"
#include "demo_till_variants.h"
#include "demo_tills_state.h"
#include "device_test_support.h"
#include "signed_in_root.h"
#include "test_registry.h"
#include "till_day_keys.h"
#include "till_sale_steps.h"

#include "data/support/dates/date_utils.h"
#include "features/orders/order_credit/order_credit_dialog.h"
#include "features/paging/global_list_item.h"
#include "features/paging/infinite_pagination_list_view_body.h"
#include "features/payment/dialog/payment_dialog.h"
#include "features/sale/add_product/order_item_reference_dialog.h"
#include "features/sale/dialogs/discount/sale_discount_dialog.h"
#include "features/sale/dialogs/return_shortcut/return_shortcut_dialog.h"
#include "features/sale/keyboard/open_sale_dialog.h"
#include "features/sale/keyboard/open_sale_view.h"
#include "features/sale/keyboard/order_table/order_table_input_row_widget.h"
#include "features/sale/keyboard/order_table/order_table_row_widget.h"
#include "features/sale/keyboard/order_table_rows_widget.h"
#include "features/sale/keyboard/sale_app_nav_bar_widget.h"
#include "features/sale/sale_cubit/sale_cubit.h"
#include "features/till/close_till_dialog.h"
#include "features/till/close_till_report_dialog.h"
#include "features/till/counting_help.h"
#include "features/till/open_till_dialog.h"
#include "features/till/till_cubit.h"
#include "features/till/till_status_dialog.h"
#include "l10n/localizations.h"
#include "shell/menu/app_main_menu.h"
#include "shell/menu/app_menu_items.h"
#include "ui/dialogs/global_confirm_dialog.h"
#include "ui/display/rich_text_builder.h"
#include "ui/dropdowns/global_drop_down_button_widget.h"
#include "ui/fields/global_amount_text_field_widget.h"
#include "ui/fields/global_text_field_search_widget.h"
#include "ui/tabs/bottom_nav_bar_tab_widget.h"
#include "ui/widgets/global_button.h"

#include <QApplication>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>

using namespace testing;
using namespace testing::tillday;

namespace {

const QString kHelmetEan = QStringLiteral("7080000020010"); // Sykkelhjelm Aero, 1 299,00
const QString kShoeEan = QStringLiteral("7080000300107"); // Løpesko Tempo, 1 499,00
const QString kCupEan = QStringLiteral("7080000300602"); // Termokopp, 249,00

// Whole kroner as the tenant rounds cash.
qint64 cashRounded(qint64 hundredths)
{
    return (hundredths + 50) / 100 * 100;
}

template <class D> D *modalOf()
{
    D *found = nullptr;
    if (!QTest::qWaitFor([&found] {
            return (found = dynamic_cast<D *>(QApplication::activeModalWidget())) != nullptr;
        }))
        return nullptr;
    activateWindow(found);
    return found;
}

} // namespace

class TestTillDayWalk : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { Localization::instance().setLanguageCode(QStringLiteral("en")); }
    void cleanupTestCase() { Localization::instance().setLanguageCode(QStringLiteral("nb")); }
    void cleanup()
    {
        root.reset();
        qunsetenv("ZADU_PRODUCTION_URL");
    }

    void aCashierWorksAWholeDay()
    {
        root = std::make_unique<SignedInRoot>();
        // A till with a cash drawer, so that the day ends with a count.
        standin::useDemoDeviceVariant(*root->backend, standin::DemoDeviceVariant::drawer);
        qputenv(
            "ZADU_PRODUCTION_URL", root->backend->baseUrl().toString(QUrl::RemovePath).toUtf8());
        root->start(sandbox, false);
        // Each step starts where the one before it left the cashier.
        const std::function<void()> steps[] = {
            [this] { linkWithKeys(*root); },
            [this] { signInWithKeys(*root); },
            [this] { goToTheSale(); },
            [this] { openTheTill(150000); },
            [this] { sellAndPayInCash(); },
            [this] { parkASaleAndTakeItUpAgain(); },
            [this] { returnAHelmetOfTheSoldOrder(); },
            [this] { closeTheTillWithAnHonestCount(); },
        };
        for (const auto &step : steps) {
            step();
            if (QTest::currentTestFailed())
                return;
        }
    }

private:
    SaleCubit &sale() const { return *root->window->session().sale; }
    const Order *openOrder() const { return sale().state().openOrder(); }
    // The open order's lines; -1 with no order open.
    qsizetype lines() const { return openOrder() ? openOrder()->items.size() : -1; }
    OpenSaleDialog *saleDialog() const { return root->window->findChild<OpenSaleDialog *>(); }
    const standin::tills::DemoTill *deviceTill() const
    {
        return standin::tills::tillStateOf(*root->backend)
            ->till(QString::fromLatin1(standin::kDemoTill));
    }

    // The sale page from the main menu, its first tab with the keyboard.
    void goToTheSale() { tillsale::goToTheSalePage(*root); }

    // Moves the focus along the sale page's tabs to that one.
    void focusTab(SaleNavBarTabENUM which) { tillsale::focusSaleTab(*root, which); }

    // The till tab, the status dialog's open key, the float typed.
    void openTheTill(qint64 float_)
    {
        tillsale::openTheTill(*root, float_);
        QCOMPARE(deviceTill()->current()->changeAmount, float_);
    }

    // From the sale tab: a new order in the sale dialog, its search with the keyboard.
    void startASale() { tillsale::startASaleDialog(*root); }

    // The keyboard is in the sale dialog's product search.
    bool onTheProductSearch() const
    {
        QWidget *search = saleDialog() ? saleDialog()->view()->inputRow()->searchField() : nullptr;
        QWidget *focus = QApplication::focusWidget();
        return search && focus && (focus == search || search->isAncestorOf(focus));
    }

    OrderTableRowWidget *line(int index) const
    {
        return saleDialog()->view()->rows()->rows().at(index);
    }

    void sellAndPayInCash()
    {
        startASale();
        scan(kHelmetEan);
        QTRY_VERIFY2(lines() == 1, qPrintable(keyboardHolder()));
        QCOMPARE(openOrder()->items.at(0).name, QStringLiteral("Sykkelhjelm Aero"));
        QTRY_VERIFY2(saleDialog()->view()->inputRow()->searchField()->isAncestorOf(
                         QApplication::focusWidget()),
            qPrintable(keyboardHolder()));
        scan(kShoeEan);
        // The shoes ask for a reference of four digits on their line.
        auto *reference = modalOf<OrderItemReferenceDialog>();
        QVERIFY2(reference, qPrintable(keyboardHolder()));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("4242"));
        press(Qt::Key_Return);
        // Then the size: Down into the variants, the first one added.
        QWidget *variants = nullptr;
        QTRY_VERIFY2((variants = QApplication::activeModalWidget())
                && variants->objectName() == u"storeProductSearchDialog",
            qPrintable(keyboardHolder()));
        activateWindow(variants);
        // The variants listed, as their rows are drawn.
        QTRY_VERIFY2(
            [&] {
                for (auto *item : variants->findChildren<GlobalListItem *>()) {
                    if (item->isVisible() && item->accessibleName().startsWith(u"Løpesko Tempo 4"))
                        return true;
                }
                return false;
            }(),
            qPrintable(keyboardHolder()));
        press(Qt::Key_Down);
        QTRY_VERIFY2(qobject_cast<PagedRowsView *>(QApplication::focusWidget()),
            qPrintable(keyboardHolder()));
        // The row's add key, as its hint shows it.
        press(Qt::Key_Return, Qt::ControlModifier);
        QTRY_VERIFY2(lines() == 2, qPrintable(keyboardHolder()));
        // Size 42, the first listed, has no reference rule of its own and
        // drops the one given for the shoes.
        QCOMPARE(openOrder()->items.at(1).name, QStringLiteral("Løpesko Tempo 42"));
        QCOMPARE(openOrder()->items.at(1).reference(), QString());

        // Two helmets: the quantity typed in the first line's cell.
        activateWindow(saleDialog());
        line(0)->quantityCell()->setFocus(Qt::OtherFocusReason);
        press(Qt::Key_Return);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("2"));
        press(Qt::Key_Return);
        QTRY_COMPARE(openOrder()->items.at(0).quantityOrdered, qint64(200));

        // The customer by number.
        QTRY_VERIFY(modalOf<OpenSaleDialog>());
        press(Qt::Key_K, Qt::ControlModifier);
        QTest::keyClicks(
            QApplication::focusWidget(), QString::fromLatin1(standin::kDemoLoyaltyMemberId));
        press(Qt::Key_Return);
        QTRY_COMPARE(openOrder()->customerUid, QStringLiteral("demo-customer-10001"));

        giveTheHelmetsADiscount();
        if (QTest::currentTestFailed())
            return;

        // Cash, a note above the total: the change is in whole kroner.
        const QString orderUid = openOrder()->orderUid;
        const qint64 total = openOrder()->orderTotals.grandTotal;
        // The discount leaves øre on the total, so the cash rounding shows.
        QVERIFY2(total % 100 != 0, qPrintable(QString::number(total)));
        const qint64 given = (total / 100000 + 1) * 100000;
        payOnTheCashTile(QString::number(given / 100));
        const wire::OrderResponseSchema paid
            = standin::demoOrderBook(*root->backend)->order(orderUid);
        QCOMPARE(paid.settleState, wire::OrderSettleStateENUM::complete);
        QCOMPARE(paid.settlementTotals.change, given - cashRounded(total));
        soldOrderNumber = paid.orderNumber;
        cashTaken += cashRounded(total);
    }

    // Ten per cent off the helmets' line with the one discount reason, all
    // by keys; a scan after it goes on the order once.
    void giveTheHelmetsADiscount()
    {
        QTRY_VERIFY(modalOf<OpenSaleDialog>());
        activateWindow(saleDialog());
        line(0)->quantityCell()->setFocus(Qt::OtherFocusReason);
        press(Qt::Key_R, Qt::ControlModifier);
        auto *dialog = modalOf<SaleDiscountDialog>();
        QVERIFY2(dialog, qPrintable(keyboardHolder()));
        QTRY_VERIFY2(dialog->discountInput()
                && QApplication::focusWidget() == dialog->discountInput()->editor(),
            qPrintable(keyboardHolder()));
        QCOMPARE(dialog->cubit().state().type, DiscountType::percentage);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("10"));
        press(Qt::Key_Tab);
        // What the window had posted runs before the next key, as it does
        // between a cashier's keys: nothing may pull the keyboard back.
        QCoreApplication::processEvents();
        QWidget *reason = dialog->reasonDropdown();
        const auto onReason = [reason] {
            QWidget *focus = QApplication::focusWidget();
            return focus && (focus == reason || reason->isAncestorOf(focus));
        };
        QTRY_VERIFY2(onReason(), qPrintable(keyboardHolder()));
        // Enter opens the reasons' list on the only one, Enter takes it.
        press(Qt::Key_Return);
        QTRY_VERIFY2(!onReason(), qPrintable(keyboardHolder()));
        press(Qt::Key_Return);
        QTRY_VERIFY2(dialog->cubit().state().reasonCode.value == QStringLiteral("DAMAGED"),
            qPrintable(keyboardHolder()));
        QTRY_VERIFY2(onReason(), qPrintable(keyboardHolder()));
        press(Qt::Key_Return, Qt::ControlModifier);
        QTRY_VERIFY2(
            openOrder()->items.at(0).totalDiscountAmount == 25980, qPrintable(keyboardHolder()));
        const QString helmets = openOrder()->items.at(0).orderItemUid;
        QVERIFY2(std::any_of(openOrder()->discounts.cbegin(), openOrder()->discounts.cend(),
                     [&helmets](const OrderDiscount &each) {
                         return each.discountReasonCode == u"DAMAGED"
                             && each.orderItemUids.contains(helmets);
                     }),
            "the helmets' discount carries its reason");
        QTRY_VERIFY2(modalOf<OpenSaleDialog>() == saleDialog(), qPrintable(keyboardHolder()));
        QTRY_VERIFY2(onTheProductSearch(), qPrintable(keyboardHolder()));

        root->backend->clearRequests();
        scan(kCupEan);
        QTRY_VERIFY2(lines() == 3, qPrintable(keyboardHolder()));
        QCOMPARE(openOrder()->items.at(2).name, QStringLiteral("Termokopp"));
        int added = 0;
        for (const auto &request : root->backend->requests())
            added += request.method == "POST" && request.path.endsWith(u"/items");
        QCOMPARE(added, 1);
    }

    // Pays the open order in cash on the payment dialog's cash tile, with
    // what is typed or, with nothing typed, the amount it offers; ends on
    // the completed view, closed with its Done.
    void payOnTheCashTile(const QString &typed = {})
    {
        QTRY_VERIFY(modalOf<OpenSaleDialog>());
        press(Qt::Key_Return, Qt::ControlModifier);
        auto *payment = modalOf<PaymentDialog>();
        QVERIFY2(payment, qPrintable(keyboardHolder()));
        QTRY_VERIFY(payment->findChild<QWidget *>(QStringLiteral("paymentMethodsView")));
        activateWindow(payment);
        QTRY_VERIFY2(QApplication::focusWidget()
                && QApplication::focusWidget()->accessibleName() == QStringLiteral("Kontant"),
            qPrintable(keyboardHolder()));
        if (!typed.isEmpty()) {
            auto *cash = qobject_cast<QLineEdit *>(QApplication::focusWidget());
            QVERIFY(cash);
            cash->selectAll();
            QTest::keyClicks(cash, typed);
        }
        press(Qt::Key_Return);
        QWidget *completed = nullptr;
        QTRY_VERIFY2((completed = payment->findChild<QWidget *>(
                          QStringLiteral("paymentSettlementCompletedView")))
                && completed->isVisible(),
            qPrintable(keyboardHolder()));
        activateWindow(payment);
        QTRY_COMPARE(QApplication::focusWidget()->accessibleName(), t().done());
        const qsizetype statsAsked = statsFetches();
        press(Qt::Key_Return);
        QTRY_VERIFY2(!openOrder(), qPrintable(keyboardHolder()));
        // The cashier's own figures are asked for again, the period and the
        // one before it, so that they count the sale just paid.
        QTRY_VERIFY(statsFetches() >= statsAsked + 2);
    }

    qsizetype statsFetches() const
    {
        qsizetype n = 0;
        for (const auto &request : root->backend->requests())
            if (request.method == "POST"
                && request.path.endsWith(QStringLiteral("/reports/turnover/stores")))
                ++n;
        return n;
    }

    // A sale parked with its key, found among the parked orders and opened
    // at the till again, then paid.
    void parkASaleAndTakeItUpAgain()
    {
        QTRY_VERIFY2(!QApplication::activeModalWidget(), qPrintable(keyboardHolder()));
        startASale();
        scan(kHelmetEan);
        QTRY_VERIFY2(lines() == 1, qPrintable(keyboardHolder()));
        const QString parkedUid = openOrder()->orderUid;
        press(Qt::Key_P, Qt::ControlModifier);
        QTRY_VERIFY2(!openOrder(), qPrintable(keyboardHolder()));
        QCOMPARE(standin::demoOrderBook(*root->backend)->order(parkedUid).orderState,
            wire::OrderOrderStateENUM::parked);
        QTRY_VERIFY2(!QApplication::activeModalWidget(), qPrintable(keyboardHolder()));

        focusTab(SaleNavBarTabENUM::parked);
        press(Qt::Key_Return);
        QPointer<QWidget> search;
        QTRY_VERIFY2((search = QApplication::activeModalWidget()), qPrintable(keyboardHolder()));
        activateWindow(search);
        // Its number typed into the search, Down to its row, the open key.
        const QString number = standin::demoOrderBook(*root->backend)->order(parkedUid).orderNumber;
        QTest::keyClicks(QApplication::focusWidget(), number);
        PagedRowsView *rows = nullptr;
        QTRY_VERIFY2((rows = search->findChild<PagedRowsView *>()) && rows->model()
                && rows->model()->rowCount() == 1,
            qPrintable(keyboardHolder()));
        press(Qt::Key_Down);
        QTRY_VERIFY2(qobject_cast<PagedRowsView *>(QApplication::focusWidget()),
            qPrintable(keyboardHolder()));
        // The row's open key, as its hint shows it.
        press(Qt::Key_Return, Qt::ControlModifier);
        QTRY_VERIFY2(
            openOrder() && openOrder()->orderUid == parkedUid, qPrintable(keyboardHolder()));
        // The order is the sale's again, shown at once in the sale dialog
        // over the search that is gone.
        OpenSaleDialog *dialog = modalOf<OpenSaleDialog>();
        QVERIFY2(dialog, qPrintable(keyboardHolder()));
        QVERIFY(!search || !search->isVisible());
        QCOMPARE(openOrder()->orderUid, parkedUid);
        QCOMPARE(openOrder()->items.size(), 1);
        QTRY_COMPARE(dialog->view()->rows()->rows().size(), 1);
        payOnTheCashTile();
        cashTaken += 129900;
    }

    // The return tab, the sold order's number, Space on the helmets' line
    // and the confirm key: a return order crediting both helmets opens at
    // the till.
    void returnAHelmetOfTheSoldOrder()
    {
        QTRY_VERIFY2(!QApplication::activeModalWidget(), qPrintable(keyboardHolder()));
        QVERIFY(!soldOrderNumber.isEmpty());
        focusTab(SaleNavBarTabENUM::returnExchange);
        press(Qt::Key_Return);
        QVERIFY2(modalOf<ReturnShortcutDialog>(), qPrintable(keyboardHolder()));
        QTRY_VERIFY2(
            qobject_cast<QLineEdit *>(QApplication::focusWidget()), qPrintable(keyboardHolder()));
        QTest::keyClicks(QApplication::focusWidget(), soldOrderNumber);
        press(Qt::Key_Return);
        auto *credit = modalOf<OrderCreditDialog>();
        QVERIFY2(credit, qPrintable(keyboardHolder()));
        QTRY_VERIFY(credit->phase() == GlobalItemsActionDialogFrame::Phase::content);
        activateWindow(credit);
        const QString helmet = QStringLiteral("Sykkelhjelm Aero");
        QTRY_VERIFY2(QApplication::focusWidget()
                && QApplication::focusWidget()->accessibleName().contains(helmet),
            qPrintable(keyboardHolder()));
        press(Qt::Key_Space);
        const auto helmetLine = [&]() -> const OrderCreditActionItem * {
            for (const auto &row : credit->cubit()->state().allItems) {
                if (row.item.name.contains(helmet))
                    return &row;
            }
            return nullptr;
        };
        QTRY_VERIFY2(helmetLine() && helmetLine()->isSelected(), qPrintable(keyboardHolder()));
        QCOMPARE(helmetLine()->inputDetails.quantity, qint64(200));
        // The return reason is still to be chosen: the confirm key takes
        // the keyboard to it; Enter opens its list, Down and Enter take one.
        press(Qt::Key_Return, Qt::ControlModifier);
        const auto onReason = [credit] {
            auto *reason = credit->findChild<QWidget *>(QStringLiteral("creditReturnReason"));
            QWidget *focus = QApplication::focusWidget();
            return reason && focus && (focus == reason || reason->isAncestorOf(focus));
        };
        QTRY_VERIFY2(onReason(), qPrintable(keyboardHolder()));
        press(Qt::Key_Return);
        QTRY_VERIFY2(!onReason(), qPrintable(keyboardHolder()));
        press(Qt::Key_Down);
        press(Qt::Key_Return);
        QTRY_VERIFY2(credit->cubit()->state().selectedReturnReason, qPrintable(keyboardHolder()));
        press(Qt::Key_Return, Qt::ControlModifier);
        QTRY_VERIFY2(openOrder() && openOrder()->orderNumber != soldOrderNumber
                && openOrder()->items.size() == 1,
            qPrintable(keyboardHolder()));
        QCOMPARE(openOrder()->items.at(0).quantityOrdered, qint64(-200));
        const auto book = standin::demoOrderBook(*root->backend);
        for (const auto &order : book->orders()) {
            if (order.orderNumber != soldOrderNumber)
                continue;
            QCOMPARE(order.items.at(0).quantityCredited, qint64(200));
            QCOMPARE(order.items.at(1).quantityCredited, qint64(0));
        }
        // The helmets' money back in cash.
        const qint64 refund = openOrder()->orderTotals.grandTotal;
        QVERIFY(refund < 0);
        payOnTheCashTile();
        cashTaken -= cashRounded(-refund);
    }

    // The till tab, the close key; the drawer
    // counted by denomination in the counting help to what it should hold,
    // all of it to the bank, and the count confirmed.
    void closeTheTillWithAnHonestCount()
    {
        QTRY_VERIFY2(!QApplication::activeModalWidget(), qPrintable(keyboardHolder()));
        const auto *report = deviceTill()->current();
        QCOMPARE(report->cashRevenueAmount, cashTaken);
        const qint64 expected = report->changeAmount + report->cashRevenueAmount;

        focusTab(SaleNavBarTabENUM::till);
        press(Qt::Key_Return);
        QVERIFY2(modalOf<TillStatusDialog>(), qPrintable(keyboardHolder()));
        QTRY_VERIFY2(QApplication::focusWidget()
                && QApplication::focusWidget()->accessibleName() == t().closeTill(),
            qPrintable(keyboardHolder()));
        press(Qt::Key_Return);
        auto *closing = modalOf<CloseTillDialog>();
        QVERIFY2(closing, qPrintable(keyboardHolder()));
        QTRY_VERIFY2(closing->countHelpButton()->hasFocus(), qPrintable(keyboardHolder()));
        press(Qt::Key_H, Qt::ControlModifier);
        auto *help = modalOf<CountingHelpDialog>();
        QVERIFY2(help, qPrintable(keyboardHolder()));
        QCOMPARE(help->expectedLabel()->text(), toPrice(expected).displayable());

        // Largest first, each count typed where Tab takes the keyboard.
        using M = CurrencyDenominationMaterialENUM;
        const std::pair<M, qint64> denominations[] = { { M::note, 100000 }, { M::note, 50000 },
            { M::note, 20000 }, { M::note, 10000 }, { M::note, 5000 }, { M::coin, 2000 },
            { M::coin, 1000 }, { M::coin, 500 }, { M::coin, 100 } };
        QHash<QWidget *, qint64> pieces;
        qint64 left = expected;
        for (const auto &[material, value] : denominations) {
            GlobalAmountTextFieldWidget *field = help->countField(material, value);
            QVERIFY(field);
            pieces.insert(field->editor(), left / value);
            left %= value;
        }
        QCOMPARE(left, 0);
        QTRY_VERIFY2(pieces.contains(QApplication::focusWidget()), qPrintable(keyboardHolder()));
        for (int i = 0; i < 40 && !pieces.isEmpty(); ++i) {
            QWidget *focus = QApplication::focusWidget();
            if (pieces.contains(focus))
                QTest::keyClicks(focus, QString::number(pieces.take(focus)));
            press(Qt::Key_Tab);
        }
        QVERIFY2(pieces.isEmpty(), qPrintable(keyboardHolder()));
        QTRY_COMPARE(help->differenceLabel()->text(), toPrice(0).displayable());
        press(Qt::Key_Return, Qt::ControlModifier);

        // The close dialog has the keyboard again, on the amount to the bank.
        QTRY_VERIFY2(QApplication::activeModalWidget() == closing, qPrintable(keyboardHolder()));
        QTRY_VERIFY2(QApplication::focusWidget() == closing->bankDepositField()->editor(),
            qPrintable(keyboardHolder()));
        QCOMPARE(closing->countedField()->text(), toPrice(expected).displayableRaw());
        QTest::keyClicks(QApplication::focusWidget(), QString::number(expected / 100));
        press(Qt::Key_Return, Qt::ControlModifier);
        auto *confirm = modalOf<GlobalConfirmDialog>();
        QVERIFY2(confirm, qPrintable(keyboardHolder()));
        press(Qt::Key_Return, Qt::ControlModifier);
        QTRY_VERIFY2(!deviceTill()->isOpen(), qPrintable(keyboardHolder()));
        const auto &closed = deviceTill()->reports.last();
        QCOMPARE(closed.countedAmount, std::optional<qint64>(expected));
        QCOMPARE(closed.cashDifferenceAmount, qint64(0));
        QCOMPARE(closed.bankdepositAmount, std::optional<qint64>(expected));
        QCOMPARE(closed.cashDetailsAtClose.size(), 9);

        // The report says when the till was closed, the day with the time,
        // and goes with Esc as nothing differs; the till's status says the same.
        auto *shown = modalOf<CloseTillReportDialog>();
        QVERIFY2(shown, qPrintable(keyboardHolder()));
        const auto &held = root->window->session().till->state().tillData.data;
        QVERIFY(held && held->cashReport.closedAt);
        const QString closedAt
            = toUserFacedTime(*held->cashReport.closedAt, { .includeDate = true });
        QVERIFY2(showsText(shown, closedAt), qPrintable(closedAt));
        press(Qt::Key_Escape);
        QTRY_VERIFY2(!QApplication::activeModalWidget(), qPrintable(keyboardHolder()));
        focusTab(SaleNavBarTabENUM::till);
        press(Qt::Key_Return);
        auto *status = modalOf<TillStatusDialog>();
        QVERIFY2(status, qPrintable(keyboardHolder()));
        QVERIFY2(showsText(status, closedAt), qPrintable(closedAt));
        press(Qt::Key_Escape);
        QTRY_VERIFY2(!QApplication::activeModalWidget(), qPrintable(keyboardHolder()));
    }

    // A key-value row's value is a painted paragraph.
    static bool showsText(const QWidget *dialog, const QString &text)
    {
        const auto values = dialog->findChildren<RichTextParagraph *>();
        return std::any_of(values.cbegin(), values.cend(), [&text](const RichTextParagraph *value) {
            return value->isVisible() && value->text() == text;
        });
    }

    StorageSandbox sandbox;
    std::unique_ptr<SignedInRoot> root;
    QString soldOrderNumber;
    qint64 cashTaken = 0;
};

ZADU_TEST(TestTillDayWalk)
#include "test_till_day_walk.moc"
