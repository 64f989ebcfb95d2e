// The till on the real root window, worked with real keys against the
// stand-in, while the backend goes away and comes back at the moments that
// cost money: a scan, a cash payment, a session that ends in a sale.

#include "demo_domains.h"
#include "demo_order_credit.h"
#include "demo_orders_book.h"
#include "demo_till_variants.h"
#include "demo_tills_state.h"
#include "device_test_support.h"
#include "held_answer.h"
#include "manual_delays.h"
#include "manual_exchange_clock.h"
#include "signed_in_root.h"
#include "test_registry.h"
#include "till_day_keys.h"
#include "till_sale_steps.h"

#include "api/http/http_client_with_middleware.h"
#include "data/support/flows/start_flow.h"
#include "device/network_manager.h"
#include "features/customers/customer_edit/customer_edit_dialog.h"
#include "features/customers/customer_edit/customer_form_widget.h"
#include "features/payment/dialog/payment_dialog.h"
#include "features/sale/keyboard/open_sale_dialog.h"
#include "features/sale/keyboard/open_sale_view.h"
#include "features/sale/keyboard/order_table/order_table_input_row_widget.h"
#include "features/sale/keyboard/order_table/order_table_row_widget.h"
#include "features/sale/keyboard/order_table_rows_widget.h"
#include "features/sale/keyboard/sale_app_nav_bar_widget.h"
#include "features/sale/sale_cubit/sale_cubit.h"
#include "features/till/open_till_dialog.h"
#include "features/till/till_cubit.h"
#include "features/till/till_listener_dialog.h"
#include "features/till/till_status_dialog.h"
#include "l10n/localizations.h"
#include "shell/frame/app_page.h"
#include "shell/inactivity/auto_logout_cubit.h"
#include "shell/session/sign_out_flow.h"
#include "ui/banner/global_banner.h"
#include "ui/dialogs/global_confirm_dialog.h"
#include "ui/status/backend_contact_banner.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>

using namespace testing;
using namespace testing::tillday;

namespace {

const QString kHelmetEanOfOutages = QStringLiteral("7080000020010"); // Sykkelhjelm Aero
const QString kCupEanOfOutages = QStringLiteral("7080000300602"); // Termokopp

const QString kItemsPath
    = QStringLiteral("/v2/tenants/{tenant}/stores/{store}/orders/{order}/items");

const QString kNewCustomerName = QStringLiteral("Okt Slutt");

const QString kSettlementsPath
    = QStringLiteral("/v2/tenants/{tenant}/stores/{store}/orders/{order}/settlements");

} // namespace

class TestTillDayOutageWalk : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { Localization::instance().setLanguageCode(QStringLiteral("en")); }
    void cleanupTestCase() { Localization::instance().setLanguageCode(QStringLiteral("nb")); }
    void cleanup()
    {
        root.reset();
        qunsetenv("ZADU_PRODUCTION_URL");
    }

    // The cup's line is stored, its answer never arrives: the sale shows the
    // line the backend holds and takes the scan as done, so that the cashier
    // does not scan the cup again into a second line.
    void aScanWhoseAnswerIsLostShowsTheStoredLine()
    {
        startASaleWithAHelmet();
        if (QTest::currentTestFailed())
            return;
        loseAnswers("POST", kItemsPath, 1);
        AddWatch cup;
        scanUntilAnswered(kCupEanOfOutages, &cup);
        QCOMPARE(backendLines(), 2);
        QTRY_COMPARE(lines(), 2);
        QCOMPARE(openOrder()->items.at(1).name, QStringLiteral("Termokopp"));
        QVERIFY2(cup.complete && !cup.failed, qPrintable(keyboardHolder()));
        // The search is empty and has the keyboard for the next scan.
        QTRY_VERIFY2(onTheProductSearch(), qPrintable(keyboardHolder()));
        QTRY_VERIFY(productSearch()->text().isEmpty());
        scanUntilAnswered(kHelmetEanOfOutages);
        QTRY_COMPARE(lines(), 3);
        QCOMPARE(backendLines(), 3);
    }

    // The backend stores the cup's line and then stays silent, the
    // connection open: the scan does not wait for good. At the silence
    // limit it counts as an answer lost, so the sale reads the order, shows
    // the stored line and takes the scan as done.
    void aScanTheBackendNeverAnswersShowsTheStoredLine()
    {
        // No exchange's limit passes but the one the walk passes itself.
        ManualExchangeClock clock;
        startASaleWithAHelmet();
        if (QTest::currentTestFailed())
            return;
        standin::Override once;
        once.times = 1;
        HeldAnswer add(*root->backend, "POST", kItemsPath, once);
        AddWatch cup;
        const auto watch = watchTheAdd(cup);
        scan(kCupEanOfOutages);
        QVERIFY2(add.waitUntilHeld(), qPrintable(keyboardHolder()));
        QVERIFY(cup.started);
        QCOMPARE(clock.underWay("POST", kItemsPath), 1);
        clock.advance(HttpClientWithMiddleware::kSilenceLimit, "POST", kItemsPath);
        QTRY_VERIFY2(cup.ended(), qPrintable(keyboardHolder()));
        disconnect(watch);
        QCOMPARE(backendLines(), 2);
        QTRY_COMPARE(lines(), 2);
        QCOMPARE(openOrder()->items.at(1).name, QStringLiteral("Termokopp"));
        QVERIFY2(cup.complete && !cup.failed, qPrintable(keyboardHolder()));
        QTRY_VERIFY2(onTheProductSearch(), qPrintable(keyboardHolder()));
        QTRY_VERIFY(productSearch()->text().isEmpty());
        // The answer, late, finds no one waiting; the next scan is one line.
        add.release();
        scanUntilAnswered(kHelmetEanOfOutages);
        QTRY_COMPARE(lines(), 3);
        QCOMPARE(backendLines(), 3);
    }

    // The backend goes away before a scan: nothing is added, the sale says
    // that the backend cannot be reached, and once it is back the code
    // left in the search is sent again with Enter and the line arrives.
    void aScanWhileTheBackendIsGoneIsSentAgainWhenItIsBack()
    {
        startASaleWithAHelmet();
        if (QTest::currentTestFailed())
            return;
        root->backend->goAway();
        scan(kCupEanOfOutages);
        // The product's look-up finds no backend: the device is online, the
        // service is what cannot be reached.
        QTRY_VERIFY(noContactShown());
        QTRY_COMPARE(bannerText(), t().backendNoAnswerMessage());
        QCOMPARE(lines(), 1);
        QCOMPARE(backendLines(), 1);
        // The code is put back when the scan's look-up has ended, which need
        // not be the turn in which the banner came.
        QTRY_COMPARE(productSearch()->text(), kCupEanOfOutages);
        QVERIFY(root->backend->comeBack());
        QTRY_VERIFY2(onTheProductSearch(), qPrintable(keyboardHolder()));
        press(Qt::Key_Return);
        QTRY_COMPARE(lines(), 2);
        QCOMPARE(backendLines(), 2);
        QCOMPARE(openOrder()->items.at(1).name, QStringLiteral("Termokopp"));
        QTRY_VERIFY(!noContactShown());
    }

    // A refusal that names no code and message of its own (a proxy's bare
    // 400, a 500 page): the cashier reads our words with the status for
    // support, never the developer's "Got non-200 response code".
    void aRefusalWithoutWordsIsToldInOurs()
    {
        startASaleWithAHelmet();
        if (QTest::currentTestFailed())
            return;
        standin::Override bare;
        bare.status = 400;
        bare.body = QByteArray("Bad Request");
        bare.times = 1;
        root->backend->setOverride("POST", kItemsPath, bare);
        scan(kCupEanOfOutages);
        QTRY_COMPARE(bannerText(), t().backendRefusedRequest(400));
        QVERIFY(bannerText().contains(QStringLiteral("400")));
        QVERIFY(!bannerText().contains(QStringLiteral("non-200")));
        QCOMPARE(lines(), 1);
    }

    // The backend is killed under a sale and started again: the banner's
    // "Trying again" does so, a little more seldom each time it finds
    // nobody, and the banner goes with the first answer, no key pressed.
    void theBannerTriesAgainUntilTheBackendIsBack()
    {
        // The probe's pauses end when the walk ends them.
        ManualDelays delays;
        const QString pause = QStringLiteral("backendContactProbePause");
        startASaleWithAHelmet();
        if (QTest::currentTestFailed())
            return;
        QVERIFY(!delays.isRunning(pause));
        root->backend->goAway();
        scan(kCupEanOfOutages);
        QTRY_VERIFY(noContactShown());
        QTRY_COMPARE(bannerText(), t().backendNoAnswerMessage());
        QTRY_VERIFY2(delays.isRunning(pause), qPrintable(keyboardHolder()));
        const int first = delays.lastLength(pause);
        QVERIFY(first > 0);

        // Still away: the probe's request finds nobody, and it waits longer.
        const int started = delays.starts(pause);
        QCOMPARE(delays.end(pause), 1);
        QTRY_COMPARE(delays.starts(pause), started + 1);
        QVERIFY(delays.lastLength(pause) > first);
        QVERIFY(noContactShown());

        QVERIFY(root->backend->comeBack());
        root->backend->clearRequests();
        QCOMPARE(delays.end(pause), 1);
        QTRY_VERIFY2(!noContactShown(), qPrintable(keyboardHolder()));
        const auto &seen = root->backend->requests();
        QVERIFY(std::any_of(seen.cbegin(), seen.cend(), [](const standin::Request &request) {
            return request.method == "GET" && request.path == u"/v2/health";
        }));
        // Answered: no more asking.
        QVERIFY(!delays.isRunning(pause));
        QCOMPARE(delays.starts(pause), started + 1);
        QCOMPARE(lines(), 1);
    }

    // A scan that found no backend gives way to the next one: scanned
    // again, the code is read once, and Enter adds it once the backend is
    // back.
    void aScanThatFoundNoBackendGivesWayToTheNextScan()
    {
        startASaleWithAHelmet();
        if (QTest::currentTestFailed())
            return;
        root->backend->goAway();
        scan(kCupEanOfOutages);
        QTRY_COMPARE(bannerText(), t().backendNoAnswerMessage());
        QTRY_COMPARE(productSearch()->selectedText(), kCupEanOfOutages);
        QTRY_VERIFY2(onTheProductSearch(), qPrintable(keyboardHolder()));
        typeWhereTheFocusIs(kCupEanOfOutages);
        QCOMPARE(productSearch()->text(), kCupEanOfOutages);
        press(Qt::Key_Return);
        // Failed again: the code stands once, ready for the next scan.
        QTRY_COMPARE(productSearch()->selectedText(), kCupEanOfOutages);
        QCOMPARE(productSearch()->text(), kCupEanOfOutages);
        QCOMPARE(lines(), 1);
        QVERIFY(root->backend->comeBack());
        QTRY_VERIFY2(onTheProductSearch(), qPrintable(keyboardHolder()));
        press(Qt::Key_Return);
        QTRY_COMPARE(lines(), 2);
        QCOMPARE(backendLines(), 2);
        QCOMPARE(openOrder()->items.at(1).name, QStringLiteral("Termokopp"));
    }

    // The helmet's quantity goes to 3 and the answer is lost (and that of
    // the transport's one repeat of it): the backend charges three, so the
    // sale shows three and their total, not the one it showed before.
    void aQuantityWhoseAnswerIsLostShowsWhatTheBackendHolds()
    {
        startASaleWithAHelmet();
        if (QTest::currentTestFailed())
            return;
        loseAnswers("PUT", kItemsPath + QStringLiteral("/{item}"), 2);
        const qint64 price = openOrder()->items.at(0).totalPrice;
        tillday::activateWindow(saleDialog());
        saleDialog()->view()->rows()->rows().at(0)->quantityCell()->setFocus(Qt::OtherFocusReason);
        press(Qt::Key_Return);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("3"));
        bool failed = false;
        const auto watch = connect(&sale(), &SaleCubit::stateChanged, this,
            [this, &failed] { failed |= sale().state().orderItemUpdateState.isError(); });
        press(Qt::Key_Return);
        QTRY_VERIFY2(failed, qPrintable(keyboardHolder()));
        disconnect(watch);
        QCOMPARE(orderAtTheBackend(openOrder()->orderUid).items.at(0).quantityOrdered, qint64(300));
        QTRY_COMPARE(openOrder()->items.at(0).quantityOrdered, qint64(300));
        QCOMPARE(openOrder()->items.at(0).totalPrice, 3 * price);
    }

    // The cash payment meets a backend that is gone, or the settlement is
    // made and its answer lost. Either way the order ends paid once: the
    // cashier is told the payment failed while nothing was made, tries
    // again once the backend is back, and a settlement made without its
    // answer is followed rather than made a second time.
    void aCashPaymentIsMadeOnceThroughAnOutage_data()
    {
        QTest::addColumn<bool>("backendGone");
        QTest::newRow("the backend is gone") << true;
        QTest::newRow("the answer is lost") << false;
    }
    void aCashPaymentIsMadeOnceThroughAnOutage()
    {
        QFETCH(bool, backendGone);
        startASaleWithAHelmet();
        if (QTest::currentTestFailed())
            return;
        const QString orderUid = openOrder()->orderUid;
        PaymentDialog *payment = nullptr;
        openThePaymentOnCash(payment);
        if (QTest::currentTestFailed())
            return;
        if (backendGone) {
            root->backend->goAway();
        } else {
            loseAnswers("POST", kSettlementsPath, 1);
        }
        press(Qt::Key_Return);
        if (backendGone) {
            QTRY_VERIFY2(
                tillsale::shownPaymentPage(payment, "paymentFailed"), qPrintable(keyboardHolder()));
            QCOMPARE(orderAtTheBackend(orderUid).settlements.size(), 0);
            QVERIFY(!tillsale::shownPaymentPage(payment, "paymentSettlementCompletedView"));
            QVERIFY(root->backend->comeBack());
            tillday::activateWindow(payment);
            QTRY_VERIFY2(tillsale::focusedName() == t().retry(), qPrintable(keyboardHolder()));
            press(Qt::Key_Return);
        }
        QTRY_VERIFY2(tillsale::shownPaymentPage(payment, "paymentSettlementCompletedView"),
            qPrintable(keyboardHolder()));
        const wire::OrderResponseSchema paid = orderAtTheBackend(orderUid);
        QCOMPARE(paid.settlements.size(), 1);
        QCOMPARE(paid.settleState, wire::OrderSettleStateENUM::complete);
        QCOMPARE(paid.settlementTotals.remaining, qint64(0));
        tillday::activateWindow(payment);
        QTRY_VERIFY2(tillsale::focusedName() == t().done(), qPrintable(keyboardHolder()));
        press(Qt::Key_Return);
        QTRY_VERIFY2(!openOrder(), qPrintable(keyboardHolder()));
    }

    // The backend's till is closed behind the sale's back (from another
    // device, or a backend that lost its day): the cash is refused, nothing
    // shows as paid, the sale reads the till again and shows it closed, and
    // leaving the payment offers to open the till: the float's dialog where
    // the till has a drawer, opened at once where it has none.
    void aTillClosedElsewhereTakesNoCashAndOffersToOpenIt_data()
    {
        QTest::addColumn<bool>("withDrawer");
        QTest::newRow("no drawer") << false;
        QTest::newRow("drawer") << true;
    }
    void aTillClosedElsewhereTakesNoCashAndOffersToOpenIt()
    {
        QFETCH(bool, withDrawer);
        startASaleWithAHelmet(withDrawer);
        if (QTest::currentTestFailed())
            return;
        const QString orderUid = openOrder()->orderUid;
        TillCubit &till = *root->window->session().till;
        QCOMPARE(till.state().heldStatus(), TillStatusENUM::open);
        PaymentDialog *payment = nullptr;
        openThePaymentOnCash(payment);
        if (QTest::currentTestFailed())
            return;

        standin::tills::DemoTill *backendTill = standin::tills::tillStateOf(*root->backend)
                                                    ->till(QString::fromLatin1(standin::kDemoTill));
        QVERIFY(backendTill && backendTill->isOpen());
        const QString closedReport = backendTill->reports.last().cashreportUid;
        backendTill->reports.last().status = wire::TillStatusENUM::closed;
        press(Qt::Key_Return);

        // Said as it is, the till's opening offered on the first page.
        QTRY_VERIFY2(
            tillsale::shownPaymentPage(payment, "paymentTillClosed"), qPrintable(keyboardHolder()));
        QVERIFY(!tillsale::shownPaymentPage(payment, "paymentFailed"));
        QVERIFY(shownText(payment, t().paymentRefusedTillClosedTitle()));
        QVERIFY(!tillsale::shownPaymentPage(payment, "paymentSettlementCompletedView"));
        QCOMPARE(orderAtTheBackend(orderUid).settlements.size(), 0);
        QCOMPARE(backendTill->reports.last().cashRevenueAmount, qint64(0));
        QTRY_COMPARE(till.state().heldStatus(), TillStatusENUM::closed);
        const auto *navBar = tillsale::saleNavBar(*root);
        QVERIFY(navBar);
        QCOMPARE(navBar->tillDot()->status(), TillStatusDotWidget::Status::closed);

        // Once the till is open the sale reads its order again, as after
        // any payment that left something to pay.
        bool readAgain = false;
        const auto reading = connect(&sale(), &SaleCubit::stateChanged, this,
            [this, &readAgain] { readAgain |= sale().state().order.isInProgress(); });
        tillday::activateWindow(payment);
        press(Qt::Key_Escape);
        if (withDrawer) {
            // Offered, not done: the till stays closed until the float is given.
            OpenTillDialog *opening = tillsale::activeModalOf<OpenTillDialog>();
            QVERIFY2(opening, qPrintable(keyboardHolder()));
            QVERIFY(!backendTill->isOpen());
            QVERIFY(openOrder());
            QCOMPARE(openOrder()->orderUid, orderUid);
            QTRY_VERIFY(opening->floatField()->editor()->hasFocus());
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("1500"));
            press(Qt::Key_Return, Qt::ControlModifier);
        }
        QTRY_VERIFY2(backendTill->isOpen(), qPrintable(keyboardHolder()));
        QVERIFY(backendTill->reports.last().cashreportUid != closedReport);
        QTRY_COMPARE(till.state().heldStatus(), TillStatusENUM::open);
        QCOMPARE(orderAtTheBackend(orderUid).settlements.size(), 0);
        QVERIFY(orderAtTheBackend(orderUid).settleState != wire::OrderSettleStateENUM::complete);

        // Nothing of the sale is lost: its order and line are in the sale
        // dialog, the window on top, and the cash is taken now, once, into
        // the till's new day.
        QTRY_VERIFY2(
            QApplication::activeModalWidget() == saleDialog(), qPrintable(keyboardHolder()));
        QTRY_VERIFY2(readAgain && openOrder(), qPrintable(keyboardHolder()));
        disconnect(reading);
        QCOMPARE(openOrder()->orderUid, orderUid);
        QCOMPARE(lines(), 1);
        tillday::activateWindow(saleDialog());
        openThePaymentOnCash(payment);
        if (QTest::currentTestFailed())
            return;
        press(Qt::Key_Return);
        QTRY_VERIFY2(tillsale::shownPaymentPage(payment, "paymentSettlementCompletedView"),
            qPrintable(keyboardHolder()));
        const wire::OrderResponseSchema paid = orderAtTheBackend(orderUid);
        QCOMPARE(paid.settlements.size(), 1);
        QCOMPARE(paid.settleState, wire::OrderSettleStateENUM::complete);
        QVERIFY(backendTill->reports.last().cashRevenueAmount > 0);
        QCOMPARE(backendTill->reports.last().cashRevenueAmount, paid.settlementTotals.totals);
    }

    // The same refusal, and the cashier takes the failed payment's "Try
    // again": the payment is not sent again as it was (it would be refused
    // again), the till's opening comes first (the float's dialog where the
    // till has a drawer, at once where it has none) and the cash is taken
    // once it is open, into the till's new day. Esc on the float leaves the
    // payment failed with nothing paid, and "Try again" offers it again.
    void aRetryAfterTheTillWasClosedElsewhereOpensItFirst_data()
    {
        QTest::addColumn<bool>("withDrawer");
        QTest::newRow("no drawer") << false;
        QTest::newRow("drawer") << true;
    }
    void aRetryAfterTheTillWasClosedElsewhereOpensItFirst()
    {
        QFETCH(bool, withDrawer);
        startASaleWithAHelmet(withDrawer);
        if (QTest::currentTestFailed())
            return;
        const QString orderUid = openOrder()->orderUid;
        TillCubit &till = *root->window->session().till;
        PaymentDialog *payment = nullptr;
        openThePaymentOnCash(payment);
        if (QTest::currentTestFailed())
            return;
        standin::tills::DemoTill *backendTill = standin::tills::tillStateOf(*root->backend)
                                                    ->till(QString::fromLatin1(standin::kDemoTill));
        const QString closedReport = backendTill->reports.last().cashreportUid;
        backendTill->reports.last().status = wire::TillStatusENUM::closed;
        press(Qt::Key_Return);
        QTRY_VERIFY2(
            tillsale::shownPaymentPage(payment, "paymentTillClosed"), qPrintable(keyboardHolder()));
        QTRY_COMPARE(till.state().heldStatus(), TillStatusENUM::closed);

        // The page's first action is the till's opening, with the keyboard.
        const auto retry = [&] {
            tillday::activateWindow(payment);
            QTRY_VERIFY2(tillsale::focusedName() == t().openTill(), qPrintable(keyboardHolder()));
            press(Qt::Key_Return);
        };
        retry();
        if (withDrawer) {
            OpenTillDialog *opening = tillsale::activeModalOf<OpenTillDialog>();
            QVERIFY2(opening, qPrintable(keyboardHolder()));
            QTRY_VERIFY(opening->floatField()->editor()->hasFocus());
            press(Qt::Key_Escape);
            QTRY_VERIFY2(
                QApplication::activeModalWidget() == payment, qPrintable(keyboardHolder()));
            QVERIFY(tillsale::shownPaymentPage(payment, "paymentTillClosed"));
            QVERIFY(!backendTill->isOpen());
            QCOMPARE(orderAtTheBackend(orderUid).settlements.size(), 0);

            retry();
            opening = tillsale::activeModalOf<OpenTillDialog>();
            QVERIFY2(opening, qPrintable(keyboardHolder()));
            QTRY_VERIFY(opening->floatField()->editor()->hasFocus());
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("1500"));
            press(Qt::Key_Return, Qt::ControlModifier);
        }
        QTRY_VERIFY2(tillsale::shownPaymentPage(payment, "paymentSettlementCompletedView"),
            qPrintable(keyboardHolder()));
        QVERIFY(backendTill->isOpen());
        QVERIFY(backendTill->reports.last().cashreportUid != closedReport);
        QCOMPARE(till.state().heldStatus(), TillStatusENUM::open);
        const wire::OrderResponseSchema paid = orderAtTheBackend(orderUid);
        QCOMPARE(paid.settlements.size(), 1);
        QCOMPARE(paid.settleState, wire::OrderSettleStateENUM::complete);
        QCOMPARE(backendTill->reports.last().cashRevenueAmount, paid.settlementTotals.totals);
        tillday::activateWindow(payment);
        QTRY_VERIFY2(tillsale::focusedName() == t().done(), qPrintable(keyboardHolder()));
        press(Qt::Key_Return);
        QTRY_VERIFY2(!openOrder(), qPrintable(keyboardHolder()));
    }

    // Another device opened the till while this one shows it closed (the
    // backend may even have taken up the report this one read): the till
    // tab's opening is refused, and the till shows open as the backend
    // holds it, with the other device's float, its status offering to
    // close it. A float typed here is told as not registered, whichever
    // report the other device opened, never as the till opened.
    void aTillOpenedElsewhereShowsOpenAfterTheRefusal_data()
    {
        QTest::addColumn<bool>("withDrawer");
        QTest::addColumn<bool>("sameReport");
        QTest::newRow("no drawer, a report of its own") << false << false;
        QTest::newRow("drawer, the report read here") << true << true;
        QTest::newRow("drawer, a report of its own") << true << false;
    }
    void aTillOpenedElsewhereShowsOpenAfterTheRefusal()
    {
        QFETCH(bool, withDrawer);
        QFETCH(bool, sameReport);
        signInAtTheSale(withDrawer);
        if (QTest::currentTestFailed())
            return;
        TillCubit &till = *root->window->session().till;
        QTRY_COMPARE(till.state().heldStatus(), TillStatusENUM::closed);
        const QString read = till.state().tillData.data->cashReport.cashreportUid;

        tillsale::focusSaleTab(*root, SaleNavBarTabENUM::till);
        press(Qt::Key_Return);
        auto *status = tillsale::activeModalOf<TillStatusDialog>();
        QVERIFY2(status, qPrintable(keyboardHolder()));

        standin::tills::DemoTill *backendTill = standin::tills::tillStateOf(*root->backend)
                                                    ->till(QString::fromLatin1(standin::kDemoTill));
        if (sameReport) {
            QCOMPARE(backendTill->reports.last().cashreportUid, read);
            backendTill->reports.last().status = wire::TillStatusENUM::open;
            backendTill->reports.last().changeAmount = 100000;
        } else {
            standin::tills::openTheDeviceTill(*root->backend, 100000);
        }
        QVERIFY(backendTill->isOpen());
        const QString openReport = backendTill->reports.last().cashreportUid;

        press(Qt::Key_O, Qt::ControlModifier);
        if (withDrawer) {
            OpenTillDialog *opening = tillsale::activeModalOf<OpenTillDialog>();
            QVERIFY2(opening, qPrintable(keyboardHolder()));
            QTRY_VERIFY(opening->floatField()->editor()->hasFocus());
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("500"));
            press(Qt::Key_Return, Qt::ControlModifier);
            // The 500 typed here went nowhere: the cashier is told so.
            QTRY_VERIFY2(GlobalBanner::current()
                    && GlobalBanner::current()->message() == t().tillWasAlreadyOpen(),
                qPrintable(
                    GlobalBanner::current() ? GlobalBanner::current()->message() : QString()));
        }
        QTRY_COMPARE(till.state().heldStatus(), TillStatusENUM::open);
        QCOMPARE(till.state().tillData.data->cashReport.cashreportUid, openReport);
        QCOMPARE(till.state().tillData.data->cashReport.changeAmount, 100000);
        QCOMPARE(backendTill->reports.last().cashreportUid, openReport);
        QCOMPARE(backendTill->reports.last().changeAmount, 100000);
        // The status dialog made way for the opening.
        QTRY_VERIFY2(!QApplication::activeModalWidget(), qPrintable(keyboardHolder()));
        QCOMPARE(
            tillsale::saleNavBar(*root)->tillDot()->status(), TillStatusDotWidget::Status::open);
        // The till tab again: the status offers to close it.
        tillsale::focusSaleTab(*root, SaleNavBarTabENUM::till);
        press(Qt::Key_Return);
        status = tillsale::activeModalOf<TillStatusDialog>();
        QVERIFY2(status, qPrintable(keyboardHolder()));
        QTRY_VERIFY2(tillsale::focusedName() == t().closeTill(), qPrintable(keyboardHolder()));
        press(Qt::Key_Escape);
        QTRY_VERIFY2(!QApplication::activeModalWidget(), qPrintable(keyboardHolder()));
    }

    // The session ends in the middle of a sale: the backend stops taking
    // the user's token and refuses the silent sign-in too. The cashier is
    // on the sign-in page, signs in again by keys, and the sale goes on
    // with the order and its line as they were; the next scan lands on it.
    void aSessionThatEndsInASaleGoesOnAfterTheNextSignIn()
    {
        startASaleWithAHelmet();
        if (QTest::currentTestFailed())
            return;
        const QString orderUid = openOrder()->orderUid;
        standin::Override refused;
        refused.status = 401;
        root->backend->setOverride("POST", QStringLiteral("/v2/account"), refused);
        root->backend->renewSigningKeys();
        scan(kCupEanOfOutages);
        QTRY_COMPARE(root->window->currentRoute(), std::optional<AppRoute>(AppRoute::login));
        QTRY_VERIFY2(!QApplication::activeModalWidget(), qPrintable(keyboardHolder()));
        QCOMPARE(orderAtTheBackend(orderUid).items.size(), 1);
        QCOMPARE(orderAtTheBackend(orderUid).orderState, wire::OrderOrderStateENUM::open);

        root->backend->clearOverrides();
        signInAgainToTheOpenOrder(orderUid);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(lines(), 1);
        scanUntilAnswered(kCupEanOfOutages);
        QTRY_COMPARE(lines(), 2);
        QCOMPARE(orderAtTheBackend(orderUid).items.size(), 2);
    }

    // The inactivity sign-out comes while the payment dialog is open, before
    // anything is paid: the sign-in page shows with nothing of the sale over
    // it, and after the next sign-in the same order is paid once, in cash.
    void anInactivitySignOutInThePaymentKeepsTheOrderToPay()
    {
        startASaleWithAHelmet();
        if (QTest::currentTestFailed())
            return;
        const QString orderUid = openOrder()->orderUid;
        press(Qt::Key_Return, Qt::ControlModifier);
        auto *payment = tillsale::activeModalOf<PaymentDialog>();
        QVERIFY2(payment, qPrintable(keyboardHolder()));
        QTRY_VERIFY(payment->findChild<QWidget *>(QStringLiteral("paymentMethodsView")));
        // What the inactivity count's end starts.
        startFlow(root->window->session().auth, signOutFlow(root->window->session().auth));
        QTRY_COMPARE(root->window->currentRoute(), std::optional<AppRoute>(AppRoute::login));
        QTRY_VERIFY2(!QApplication::activeModalWidget(), qPrintable(keyboardHolder()));
        QCOMPARE(orderAtTheBackend(orderUid).settlements.size(), 0);

        signInAgainToTheOpenOrder(orderUid);
        if (QTest::currentTestFailed())
            return;
        openThePaymentOnCash(payment);
        if (QTest::currentTestFailed())
            return;
        press(Qt::Key_Return);
        QTRY_VERIFY2(tillsale::shownPaymentPage(payment, "paymentSettlementCompletedView"),
            qPrintable(keyboardHolder()));
        QCOMPARE(orderAtTheBackend(orderUid).settlements.size(), 1);
        QCOMPARE(orderAtTheBackend(orderUid).settleState, wire::OrderSettleStateENUM::complete);
    }

    // The backend goes away as the till without a drawer is closed: the
    // cashier is back on the till's status with the error, not on a veil
    // that looks busy, and closes the till with the same keys once the
    // backend is back.
    void aTillCloseThatFindsNoBackendIsTakenAgain()
    {
        startAtTheSale();
        if (QTest::currentTestFailed())
            return;
        TillStatusDialog *status = openTheTillStatus();
        QVERIFY2(status, qPrintable(keyboardHolder()));
        press(Qt::Key_Return);
        QVERIFY2(tillsale::activeModalOf<GlobalConfirmDialog>(), qPrintable(keyboardHolder()));
        root->backend->goAway();
        press(Qt::Key_Return, Qt::ControlModifier);
        // The veil that waits for the close, then the failure: unknown
        // whether the close went through.
        QTRY_VERIFY2(root->window->findChild<TillListenerDialog *>(), qPrintable(keyboardHolder()));
        QTRY_COMPARE(bannerText(), t().tillChangeUnverifiedText());
        QTRY_VERIFY2(QApplication::activeModalWidget() == status, qPrintable(keyboardHolder()));
        QTRY_VERIFY(!root->window->findChild<TillListenerDialog *>());
        QVERIFY(deviceTill()->isOpen());

        QVERIFY(root->backend->comeBack());
        tillday::activateWindow(status);
        QTRY_VERIFY2(tillsale::focusedName() == t().closeTill(), qPrintable(keyboardHolder()));
        press(Qt::Key_Return);
        QVERIFY2(tillsale::activeModalOf<GlobalConfirmDialog>(), qPrintable(keyboardHolder()));
        press(Qt::Key_Return, Qt::ControlModifier);
        QTRY_VERIFY2(!deviceTill()->isOpen(), qPrintable(keyboardHolder()));
        QTRY_VERIFY2(!QApplication::activeModalWidget(), qPrintable(keyboardHolder()));
        QCOMPARE(bannerText(), t().tillWasClosed());
    }

    // The session ends while a new customer is typed into the form: at its
    // save (the backend stops taking the user's token and refuses the silent
    // sign-in) or by the inactivity sign-out. The sign-in page shows with
    // nothing of the form over it and nothing shown as saved; a save the
    // session refused says so. The customer was not created; the next
    // sign-in's new-customer form holds what was typed (it was lost), and
    // its save creates the customer once.
    void aSessionThatEndsInTheCustomerFormSavesNothingAndGoesOn_data()
    {
        QTest::addColumn<bool>("atTheSave");
        QTest::newRow("the token refused at the save") << true;
        QTest::newRow("the inactivity sign-out") << false;
    }
    void aSessionThatEndsInTheCustomerFormSavesNothingAndGoesOn()
    {
        QFETCH(bool, atTheSave);
        root = std::make_unique<SignedInRoot>();
        qputenv(
            "ZADU_PRODUCTION_URL", root->backend->baseUrl().toString(QUrl::RemovePath).toUtf8());
        root->start(sandbox, false);
        const std::function<void()> steps[] = {
            [this] { linkWithKeys(*root); },
            [this] { signInWithKeys(*root); },
            [this] { typeANewCustomer(); },
        };
        for (const auto &step : steps) {
            step();
            if (QTest::currentTestFailed())
                return;
        }
        if (atTheSave) {
            standin::Override refused;
            refused.status = 401;
            root->backend->setOverride("POST", QStringLiteral("/v2/account"), refused);
            root->backend->renewSigningKeys();
            press(Qt::Key_Return, Qt::ControlModifier);
        } else {
            // What the inactivity count's end starts.
            startFlow(root->window->session().auth, signOutFlow(root->window->session().auth));
        }
        if (atTheSave)
            QTRY_COMPARE(bannerText(), t().customerNotSavedSessionEnded());
        QTRY_COMPARE(root->window->currentRoute(), std::optional<AppRoute>(AppRoute::login));
        QTRY_VERIFY2(!QApplication::activeModalWidget(), qPrintable(keyboardHolder()));
        QTRY_VERIFY(!root->window->findChild<CustomerEditDialog *>());
        QVERIFY(bannerText() != t().snackbarCustomerCreated(kNewCustomerName));
        QCOMPARE(customersCreated(), 0);

        root->backend->clearOverrides();
        signInWithKeys(*root);
        if (QTest::currentTestFailed())
            return;
        // The next new customer's form holds what was typed, and says why.
        openANewCustomerForm();
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(bannerText(), t().customerKeptFromEndedSession());
        auto *dialog = tillsale::activeModalOf<CustomerEditDialog>();
        QVERIFY(dialog);
        QCOMPARE(dialog->form()->field(QString::fromLatin1(CustomerFormKeys::firstName))->text(),
            QStringLiteral("Okt"));
        QCOMPARE(dialog->form()->field(QString::fromLatin1(CustomerFormKeys::lastName))->text(),
            QStringLiteral("Slutt"));
        press(Qt::Key_Return, Qt::ControlModifier);
        QTRY_COMPARE(bannerText(), t().snackbarCustomerCreated(kNewCustomerName));
        QTRY_VERIFY2(
            !root->window->findChild<CustomerEditDialog *>(), qPrintable(keyboardHolder()));
        QCOMPARE(customersCreated(), 1);
    }

    // The inactivity sign-out comes while a new customer's save is under
    // way, and the backend makes the customer without the client hearing.
    // The next sign-in's new-customer form holds what was typed and, saved,
    // finds that customer: it used to create it a second time.
    void aCustomerSaveUnderWayWhenTheSessionEndsIsMadeOnce()
    {
        root = std::make_unique<SignedInRoot>();
        qputenv(
            "ZADU_PRODUCTION_URL", root->backend->baseUrl().toString(QUrl::RemovePath).toUtf8());
        root->start(sandbox, false);
        const std::function<void()> steps[] = {
            [this] { linkWithKeys(*root); },
            [this] { signInWithKeys(*root); },
            [this] { typeANewCustomer(); },
        };
        for (const auto &step : steps) {
            step();
            if (QTest::currentTestFailed())
                return;
        }
        standin::Override unanswered;
        unanswered.held = true;
        unanswered.dropConnection = true;
        unanswered.times = 1;
        root->backend->setOverride(
            "POST", QStringLiteral("/v2/tenants/{tenant}/customers"), unanswered);
        press(Qt::Key_Return, Qt::ControlModifier);
        QTRY_COMPARE(root->backend->heldCount(), qsizetype(1));
        QCOMPARE(customersCreated(), 1);
        startFlow(root->window->session().auth, signOutFlow(root->window->session().auth));
        QTRY_COMPARE(root->window->currentRoute(), std::optional<AppRoute>(AppRoute::login));
        QTRY_VERIFY2(!QApplication::activeModalWidget(), qPrintable(keyboardHolder()));
        QTRY_VERIFY(!root->window->findChild<CustomerEditDialog *>());
        root->backend->releaseHeld();
        root->backend->clearOverrides();

        signInWithKeys(*root);
        if (QTest::currentTestFailed())
            return;
        openANewCustomerForm();
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(bannerText(), t().customerKeptFromEndedSession());
        press(Qt::Key_Return, Qt::ControlModifier);
        QTRY_COMPARE(bannerText(), t().snackbarCustomerCreated(kNewCustomerName));
        QTRY_VERIFY2(
            !root->window->findChild<CustomerEditDialog *>(), qPrintable(keyboardHolder()));
        QCOMPARE(customersCreated(), 1);
    }

private:
    // Some label under `widget` shows that text.
    static bool shownText(const QWidget *widget, const QString &text)
    {
        const auto labels = widget->findChildren<QLabel *>();
        return std::any_of(labels.cbegin(), labels.cend(),
            [&text](const QLabel *label) { return label->isVisible() && label->text() == text; });
    }

    // From the menu to the customers page, its new-customer form open.
    void openANewCustomerForm()
    {
        tillsale::goToThePage(*root, AppPageENUM::customersCustomers);
        if (QTest::currentTestFailed())
            return;
        QTRY_VERIFY2(QApplication::focusWidget()
                && QApplication::focusWidget()->accessibleName() == t().customerSearchHintText(),
            qPrintable(keyboardHolder()));
        press(Qt::Key_Return, Qt::ControlModifier);
        QTRY_VERIFY2(tillsale::activeModalOf<CustomerEditDialog>(), qPrintable(keyboardHolder()));
        QTRY_VERIFY2(tillsale::focusedName() == t().firstname(), qPrintable(keyboardHolder()));
    }
    // The new-customer form open with a first name and a surname typed.
    void typeANewCustomer()
    {
        openANewCustomerForm();
        if (QTest::currentTestFailed())
            return;
        typeWhereTheFocusIs(QStringLiteral("Okt"));
        press(Qt::Key_Right);
        QTRY_VERIFY2(tillsale::focusedName() == t().lastname(), qPrintable(keyboardHolder()));
        typeWhereTheFocusIs(QStringLiteral("Slutt"));
    }
    // The customers the stand-in holds with the typed names.
    int customersCreated() const
    {
        int made = 0;
        const QJsonArray held
            = standin::demoCustomersSnapshot(*root->backend).value(u"customers").toArray();
        for (const QJsonValue &customer : held)
            made += customer.toObject().value(u"displayName").toString() == kNewCustomerName;
        return made;
    }
    // The till tab's status dialog, its close key focused.
    TillStatusDialog *openTheTillStatus()
    {
        tillsale::focusSaleTab(*root, SaleNavBarTabENUM::till);
        press(Qt::Key_Return);
        TillStatusDialog *status = tillsale::activeModalOf<TillStatusDialog>();
        if (!status)
            return nullptr;
        if (!QTest::qWaitFor([] { return tillsale::focusedName() == t().closeTill(); }))
            return nullptr;
        return status;
    }
    const standin::tills::DemoTill *deviceTill() const
    {
        return standin::tills::tillStateOf(*root->backend)
            ->till(QString::fromLatin1(standin::kDemoTill));
    }
    wire::OrderResponseSchema orderAtTheBackend(const QString &orderUid) const
    {
        return standin::demoOrderBook(*root->backend)->order(orderUid);
    }
    // The open order's payment by its key, the cash field with the keyboard.
    void openThePaymentOnCash(PaymentDialog *&payment)
    {
        press(Qt::Key_Return, Qt::ControlModifier);
        payment = tillsale::activeModalOf<PaymentDialog>();
        QVERIFY2(payment, qPrintable(keyboardHolder()));
        QTRY_VERIFY(payment->findChild<QWidget *>(QStringLiteral("paymentMethodsView")));
        tillday::activateWindow(payment);
        QTRY_VERIFY2(
            tillsale::focusedName() == QStringLiteral("Kontant"), qPrintable(keyboardHolder()));
    }
    // The sale dialog open with the helmet scanned onto a new order.
    void startASaleWithAHelmet(bool withDrawer = false)
    {
        startAtTheSale(withDrawer);
        if (QTest::currentTestFailed())
            return;
        tillsale::startASaleDialog(*root);
        if (QTest::currentTestFailed())
            return;
        scanUntilAnswered(kHelmetEanOfOutages);
        QTRY_VERIFY2(lines() == 1, qPrintable(keyboardHolder()));
        QCOMPARE(backendLines(), 1);
    }
    // With a drawer the till is opened with a float of 1 500,00.
    void startAtTheSale(bool withDrawer = false)
    {
        signInAtTheSale(withDrawer);
        if (QTest::currentTestFailed())
            return;
        tillsale::openTheTill(*root, withDrawer ? std::optional<qint64>(150000) : std::nullopt);
    }
    // Linked and signed in, at the sale page with the day's till closed.
    void signInAtTheSale(bool withDrawer)
    {
        root = std::make_unique<SignedInRoot>();
        if (withDrawer)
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
        tillsale::goToTheSalePage(*root);
    }
    static QString bannerText()
    {
        return GlobalBanner::current() ? GlobalBanner::current()->message() : QString();
    }
    // The code scanned, and the add it started ended one way or another.
    // The next `times` answers to the verb on the path are lost on the way:
    // the backend has done the work, the connection drops before the answer.
    void loseAnswers(const QByteArray &verb, const QString &path, int times)
    {
        standin::Override lost;
        lost.dropConnection = true;
        lost.times = times;
        root->backend->setOverride(verb, path, lost);
    }

    // Signed in again, at the sale with its dialog on the order left open.
    void signInAgainToTheOpenOrder(const QString &orderUid)
    {
        signInWithKeys(*root);
        if (QTest::currentTestFailed())
            return;
        // The sale page shows the order it kept by itself, no key pressed
        // there: the sale dialog on it, its search with the keyboard.
        tillsale::goToThePage(*root, AppPageENUM::sale);
        if (QTest::currentTestFailed())
            return;
        OpenSaleDialog *dialog = tillsale::activeModalOf<OpenSaleDialog>();
        QVERIFY2(dialog, qPrintable(keyboardHolder()));
        QWidget *search = dialog->view()->inputRow()->searchField();
        QTRY_VERIFY2(QApplication::focusWidget() == search
                || search->isAncestorOf(QApplication::focusWidget()),
            qPrintable(keyboardHolder()));
        QTRY_VERIFY2(
            openOrder() && openOrder()->orderUid == orderUid, qPrintable(keyboardHolder()));
    }

    // How a line's add ended. The sale names the add's state only in the
    // change that sets it: the next change of anything else sets it back to
    // idle, so a walk that read it afterwards could see an add under way as
    // ended, or miss its end, as soon as the machine is slow enough for
    // another change to come between. The walk records it as it passes.
    struct AddWatch {
        bool started = false;
        bool complete = false;
        bool failed = false;
        bool ended() const { return complete || failed; }
    };
    QMetaObject::Connection watchTheAdd(AddWatch &add)
    {
        return connect(&sale(), &SaleCubit::stateChanged, this, [this, &add] {
            const auto &now = sale().state().productAddState;
            add.started |= now.isInProgress();
            if (add.started) {
                add.complete |= now.isComplete();
                add.failed |= now.isError();
            }
        });
    }

    void scanUntilAnswered(const QString &code, AddWatch *outcome = nullptr)
    {
        AddWatch add;
        const auto watch = watchTheAdd(add);
        scan(code);
        QTRY_VERIFY2(add.ended(), qPrintable(keyboardHolder()));
        disconnect(watch);
        if (outcome)
            *outcome = add;
    }
    OpenSaleDialog *saleDialog() const { return root->window->findChild<OpenSaleDialog *>(); }
    QLineEdit *productSearch() const
    {
        QWidget *search = saleDialog() ? saleDialog()->view()->inputRow()->searchField() : nullptr;
        auto *edit = qobject_cast<QLineEdit *>(search);
        return edit ? edit : (search ? search->findChild<QLineEdit *>() : nullptr);
    }
    bool onTheProductSearch() const
    {
        QWidget *search = saleDialog() ? saleDialog()->view()->inputRow()->searchField() : nullptr;
        QWidget *focus = QApplication::focusWidget();
        return search && focus && (focus == search || search->isAncestorOf(focus));
    }
    // A no-contact banner shown anywhere in the program's windows.
    static bool noContactShown()
    {
        for (QWidget *top : QApplication::topLevelWidgets()) {
            for (auto *banner : top->findChildren<BackendContactBanner *>()) {
                if (banner->isVisible())
                    return true;
            }
        }
        return false;
    }
    SaleCubit &sale() const { return *root->window->session().sale; }
    const Order *openOrder() const { return sale().state().openOrder(); }
    qsizetype lines() const { return openOrder() ? openOrder()->items.size() : -1; }
    qsizetype backendLines() const
    {
        return openOrder()
            ? standin::demoOrderBook(*root->backend)->order(openOrder()->orderUid).items.size()
            : -1;
    }

    StorageSandbox sandbox;
    std::unique_ptr<SignedInRoot> root;
};

ZADU_TEST(TestTillDayOutageWalk)
#include "test_till_day_outage_walk.moc"
