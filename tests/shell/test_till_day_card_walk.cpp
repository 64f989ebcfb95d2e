// Card payments in a day at the till, on the real root window by keys,
// against the stand-in with a PayEx till: the stand-in puts each new card
// payment on the private broker's command queue, the client's bridge relays
// it to the terminal and the terminal's result back to the backend's
// card-terminal callback. The terminal here answers when the test says, so
// that a payment can be cancelled at the till while it still runs.
// One sale is paid part in cash and the rest by card; the next one's card
// payment is cancelled with the processing view's key (pressed too early,
// then twice at once) and the sale is paid in cash after all.

#include "demo_card_outcome.h"
#include "demo_domains.h"
#include "demo_order_credit.h"
#include "demo_orders_book.h"
#include "demo_till_variants.h"
#include "device_test_support.h"
#include "fixed_clock.h"
#include "requests_under_way.h"
#include "signed_in_root.h"
#include "standin_card_terminal.h"
#include "terminal_peer.h"
#include "test_broker.h"
#include "test_registry.h"
#include "till_day_keys.h"
#include "till_sale_steps.h"

#include "data/support/money/price.h"
#include "features/payment/dialog/payment_dialog.h"
#include "features/sale/sale_cubit/sale_cubit.h"
#include "l10n/localizations.h"
#include "ui/status/backend_contact_banner.h"
#include "ui/widgets/global_button.h"

#include <QApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>
#include <optional>

ZADU_TEST_FIXTURE(rabbitmq)

using namespace testing;
using namespace testing::tillday;
using namespace testing::tillsale;

namespace {

const QString kCardWalkHelmetEan = QStringLiteral("7080000020010"); // Sykkelhjelm Aero
const QString kCardWalkCupEan = QStringLiteral("7080000300602"); // Termokopp
const QString kCardWalkCardTile = QStringLiteral("Bankkort");
const QString kCardWalkCashTile = QStringLiteral("Kontant");
// A card payment ends at the client's next poll of the settlement (every
// three seconds), on a loaded machine.
constexpr int kCardWalkPollMs = 60000;

} // namespace

// Where the backend goes missing in a card payment.
enum class CardOutage { beforeTheTerminal, whileTheCardIsIn, theResultIsLost, theAnswerIsLost };
Q_DECLARE_METATYPE(CardOutage)

class TestTillDayCardWalk : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { Localization::instance().setLanguageCode(QStringLiteral("en")); }
    void cleanupTestCase() { Localization::instance().setLanguageCode(QStringLiteral("nb")); }
    void cleanup()
    {
        clock.reset();
        root.reset();
        commands.reset();
        terminal.reset();
        qunsetenv("ZADU_PRODUCTION_URL");
    }

    void aCashierTakesCardsThroughTheTerminal()
    {
        const std::function<void()> steps[] = {
            [this] { startAtTheCardTill(); },
            [this] { payPartInCashAndTheRestByCard(); },
            [this] { cancelACardPaymentAndPayInCash(); },
        };
        for (const auto &step : steps) {
            step();
            if (QTest::currentTestFailed())
                return;
        }
        QVERIFY2(publishFailures.isEmpty(), qPrintable(publishFailures.join(u'\n')));
    }

    // The backend goes away, or its answer is lost, at each step of a card
    // payment: before the terminal is asked, while the terminal holds the
    // card, once the terminal approved and its result is on the way to the
    // backend, and after the backend stored that result. Each time the card
    // is charged once, the order ends paid by that one settlement, and the
    // cashier is on the completed view without starting anything again.
    void aCardPaymentThroughAnOutageIsPaidOnce_data()
    {
        QTest::addColumn<CardOutage>("outage");
        QTest::newRow("gone before the terminal is asked") << CardOutage::beforeTheTerminal;
        QTest::newRow("gone while the terminal holds the card") << CardOutage::whileTheCardIsIn;
        QTest::newRow("the approval never reaches the backend") << CardOutage::theResultIsLost;
        QTest::newRow("the stored approval's answer is lost") << CardOutage::theAnswerIsLost;
    }
    void aCardPaymentThroughAnOutageIsPaidOnce()
    {
        QFETCH(CardOutage, outage);
        startAtTheCardTill();
        if (QTest::currentTestFailed())
            return;
        startASaleDialog(*root);
        if (QTest::currentTestFailed())
            return;
        scan(kCardWalkHelmetEan);
        QTRY_VERIFY2(lines() == 1, qPrintable(keyboardHolder()));
        const QString orderUid = openOrder()->orderUid;
        const qint64 total = openOrder()->orderTotals.grandTotal;
        PaymentDialog *payment = openThePayment();
        QVERIFY2(payment, qPrintable(keyboardHolder()));
        QVERIFY2(tabToPaymentTile(kCardWalkCardTile), qPrintable(keyboardHolder()));
        terminal->clearReceived();

        if (outage == CardOutage::beforeTheTerminal) {
            root->backend->goAway();
            press(Qt::Key_Return);
            QTRY_VERIFY2_WITH_TIMEOUT(shownPaymentPage(payment, "paymentFailed"),
                qPrintable(keyboardHolder()), kCardWalkPollMs);
            QVERIFY(commandedSettlement().isEmpty());
            QVERIFY(orderAtTheBackend(orderUid).settlements.isEmpty());
            QVERIFY(root->backend->comeBack());
            activateWindow(payment);
            QTRY_VERIFY2(focusedName() == t().retry(), qPrintable(keyboardHolder()));
        }
        press(Qt::Key_Return);
        QTRY_VERIFY2_WITH_TIMEOUT(
            !commandedSettlement().isEmpty(), qPrintable(keyboardHolder()), kCardWalkPollMs);
        const QString cardUid = commandedSettlement();
        QTRY_VERIFY2(shownPaymentPage(payment, "paymentInProgress"), qPrintable(keyboardHolder()));

        const QString callbacks
            = root->backend->baseUrl().path() + QStringLiteral("/tenants/{tenant}/callbacks/payex");
        if (outage == CardOutage::whileTheCardIsIn) {
            root->backend->goAway();
            // The following of the payment finds no backend, and says so.
            QTRY_VERIFY2_WITH_TIMEOUT(
                noContactShown(), qPrintable(keyboardHolder()), kCardWalkPollMs);
            QVERIFY(shownPaymentPage(payment, "paymentInProgress"));
            QVERIFY(root->backend->comeBack());
        } else if (outage == CardOutage::theResultIsLost) {
            // Every try is cut before the backend reads it, the transport's
            // own repeat of the first too; then the backend is gone.
            standin::Override cut;
            cut.status = 503;
            cut.dropConnection = true;
            root->backend->setOverride("POST", callbacks, cut);
        } else if (outage == CardOutage::theAnswerIsLost) {
            standin::Override lost;
            lost.dropConnection = true;
            lost.times = 1;
            root->backend->setOverride("POST", callbacks, lost);
        }
        terminal->send(TerminalPeer::frame(standin::demoTerminalResult(cardUid)));
        if (outage == CardOutage::theResultIsLost) {
            QTRY_VERIFY2_WITH_TIMEOUT(
                terminalCallbacks() >= 2, qPrintable(keyboardHolder()), kCardWalkPollMs);
            QCOMPARE(orderAtTheBackend(orderUid).settlementTotals.remaining, total);
            root->backend->goAway();
            QTRY_VERIFY2_WITH_TIMEOUT(
                noContactShown(), qPrintable(keyboardHolder()), kCardWalkPollMs);
            QVERIFY(shownPaymentPage(payment, "paymentInProgress"));
            root->backend->clearOverrides();
            QVERIFY(root->backend->comeBack());
        }
        QTRY_VERIFY2_WITH_TIMEOUT(shownPaymentPage(payment, "paymentSettlementCompletedView"),
            qPrintable(keyboardHolder()), kCardWalkPollMs);

        const wire::OrderResponseSchema paid = orderAtTheBackend(orderUid);
        QCOMPARE(paid.settleState, wire::OrderSettleStateENUM::complete);
        QCOMPARE(paid.settlements.size(), 1);
        QCOMPARE(paid.settlements.at(0).settlementUid, cardUid);
        QCOMPARE(paid.settlements.at(0).amount, total);
        QCOMPARE(paid.settlements.at(0).state, wire::SettlementStateENUM::complete);
        QCOMPARE(paid.settlementTotals.remaining, qint64(0));
        // The terminal was asked for one payment.
        QCOMPARE(transactionsCommanded(), 1);
        QVERIFY2(publishFailures.isEmpty(), qPrintable(publishFailures.join(u'\n')));
        finishTheSettledOrder(payment);
    }

private:
    // Linked, signed in and at the sale of a till without a drawer whose
    // card terminal is the peer, through the private broker.
    void startAtTheCardTill()
    {
        const auto port = TestBroker::nodePort();
        QVERIFY2(port && broker.open(*port), qPrintable(broker.why()));
        broker.resetCommandQueue();
        terminal = std::make_unique<TerminalPeer>();
        root = std::make_unique<SignedInRoot>();
        standin::setDemoPayExTerminal({ .commandQueue = TestBroker::nodeUrl(),
            .terminalAddress = QStringLiteral("127.0.0.1"),
            .terminalPort = terminal->port() });
        standin::useDemoDeviceVariant(*root->backend, standin::DemoDeviceVariant::payex);
        // The backend's side of the queue, as the running stand-in has it.
        commands = std::make_unique<standin::TerminalCommandQueue>();
        QString why;
        QVERIFY2(commands->open(QUrl(TestBroker::nodeUrl()), TestBroker::kCommandQueue, &why),
            qPrintable(why));
        standin::setDemoCardTerminalCommands(*root->backend, [this](const QByteArray &command) {
            QString failure;
            if (!commands->publish(command, &failure))
                publishFailures << failure;
        });
        qputenv(
            "ZADU_PRODUCTION_URL", root->backend->baseUrl().toString(QUrl::RemovePath).toUtf8());
        root->start(sandbox, false);

        const std::function<void()> steps[] = {
            [this] { linkWithKeys(*root); },
            [this] { signInWithKeys(*root); },
            // The sign-in prepared the till's bridge: it reached the terminal.
            [this] { QTRY_VERIFY(terminal->connections() >= 1); },
            [this] { goToTheSalePage(*root); },
            // A till without a cash drawer: no float to count.
            [this] { openTheTill(*root, std::nullopt); },
        };
        for (const auto &step : steps) {
            step();
            if (QTest::currentTestFailed())
                return;
        }
    }

    SaleCubit &sale() const { return *root->window->session().sale; }
    const Order *openOrder() const { return sale().state().openOrder(); }
    qsizetype lines() const { return openOrder() ? openOrder()->items.size() : -1; }
    wire::OrderResponseSchema orderAtTheBackend(const QString &orderUid) const
    {
        return standin::demoOrderBook(*root->backend)->order(orderUid);
    }
    QString ordersPath(const QString &orderUid) const
    {
        return root->backend->baseUrl().path()
            + QStringLiteral("/tenants/demo-tenant/stores/demo-store/orders/") + orderUid
            + QStringLiteral("/settlements");
    }
    qsizetype settlementsMade(const QString &orderUid) const
    {
        return root->backend->requests("POST", ordersPath(orderUid)).size();
    }
    qsizetype deletesOf(const QString &orderUid, const QString &settlementUid) const
    {
        return root->backend->requests("DELETE", ordersPath(orderUid) + u'/' + settlementUid)
            .size();
    }
    qsizetype terminalCallbacks() const
    {
        return root->backend
            ->requests("POST",
                root->backend->baseUrl().path()
                    + QStringLiteral("/tenants/demo-tenant/callbacks/payex"))
            .size();
    }
    int transactionsCommanded() const
    {
        return int(std::count_if(terminal->received().cbegin(), terminal->received().cend(),
            [](const QByteArray &message) {
                return QJsonDocument::fromJson(message).object().value(u"message_type").toString()
                    == u"transaction";
            }));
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
    // The settlement the terminal's last "transaction" command names.
    QString commandedSettlement() const
    {
        for (qsizetype i = terminal->received().size() - 1; i >= 0; --i) {
            const QJsonObject command
                = QJsonDocument::fromJson(terminal->received().at(i)).object();
            if (command.value(u"message_type").toString() == u"transaction")
                return command.value(u"data").toObject().value(u"echo_data").toString();
        }
        return {};
    }

    // The sale dialog's payment key; the dialog once its methods show.
    PaymentDialog *openThePayment()
    {
        if (!activeModalOf<OpenSaleDialog>())
            return nullptr;
        press(Qt::Key_Return, Qt::ControlModifier);
        auto *payment = activeModalOf<PaymentDialog>();
        if (!payment || !QTest::qWaitFor([payment] {
                return shownPaymentPage(payment, "paymentMethodsView") != nullptr;
            }))
            return nullptr;
        activateWindow(payment);
        return payment;
    }

    // Back on the methods after a payment that left some to pay.
    void waitForTheMethods(PaymentDialog *payment)
    {
        QTRY_VERIFY2_WITH_TIMEOUT(shownPaymentPage(payment, "paymentMethodsView")
                && !shownPaymentPage(payment, "paymentSettlementCompletedView"),
            qPrintable(keyboardHolder()), kCardWalkPollMs);
        activateWindow(payment);
        QTRY_VERIFY2(QApplication::focusWidget(), qPrintable(keyboardHolder()));
    }

    // The completed view of a settled order, its Done pressed.
    void finishTheSettledOrder(PaymentDialog *payment)
    {
        activateWindow(payment);
        QTRY_COMPARE(focusedName(), t().done());
        press(Qt::Key_Return);
        QTRY_VERIFY2(!openOrder(), qPrintable(keyboardHolder()));
    }

    // The helmet and the cup scanned; 500 typed on the cash tile; the rest
    // on the card tile, approved at the terminal.
    void payPartInCashAndTheRestByCard()
    {
        startASaleDialog(*root);
        if (QTest::currentTestFailed())
            return;
        scan(kCardWalkHelmetEan);
        QTRY_VERIFY2(lines() == 1, qPrintable(keyboardHolder()));
        scan(kCardWalkCupEan);
        QTRY_VERIFY2(lines() == 2, qPrintable(keyboardHolder()));
        QCOMPARE(openOrder()->items.at(1).name, QStringLiteral("Termokopp"));
        const QString orderUid = openOrder()->orderUid;
        const qint64 total = openOrder()->orderTotals.grandTotal;
        const qint64 cash = 50000;
        QVERIFY(total > cash);

        PaymentDialog *payment = openThePayment();
        QVERIFY2(payment, qPrintable(keyboardHolder()));
        QTRY_COMPARE(focusedName(), kCardWalkCashTile);
        auto *cashField = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        QVERIFY(cashField);
        cashField->selectAll();
        QTest::keyClicks(cashField, QString::number(cash / 100));
        press(Qt::Key_Return);
        QTRY_COMPARE(orderAtTheBackend(orderUid).settlementTotals.remaining, total - cash);
        waitForTheMethods(payment);
        if (QTest::currentTestFailed())
            return;

        const int connectionsBefore = terminal->connections();
        QVERIFY2(tabToPaymentTile(kCardWalkCardTile), qPrintable(keyboardHolder()));
        press(Qt::Key_Return);
        // The bridge, built anew for the payment, carries its command.
        QTRY_VERIFY2_WITH_TIMEOUT(
            !commandedSettlement().isEmpty(), qPrintable(keyboardHolder()), kCardWalkPollMs);
        QVERIFY(terminal->connections() > connectionsBefore);
        const QString cardUid = commandedSettlement();
        QTRY_VERIFY2(shownPaymentPage(payment, "paymentInProgress"), qPrintable(keyboardHolder()));
        QCOMPARE(settlementsMade(orderUid), 2);

        terminal->send(TerminalPeer::frame(standin::demoTerminalResult(cardUid)));
        QTRY_COMPARE_WITH_TIMEOUT(terminalCallbacks(), qsizetype(1), kCardWalkPollMs);
        QTRY_VERIFY2_WITH_TIMEOUT(shownPaymentPage(payment, "paymentSettlementCompletedView"),
            qPrintable(keyboardHolder()), kCardWalkPollMs);

        // What the completed view tells: the card's share paid, the order
        // settled, no change.
        QWidget *completed = shownPaymentPage(payment, "paymentSettlementCompletedView");
        auto *paid = completed->findChild<QLabel *>(QStringLiteral("settlementPaid"));
        QVERIFY(paid);
        QVERIFY2(paid->text().endsWith(Price::fromInt(total - cash).displayable()),
            qPrintable(paid->text()));
        QTRY_COMPARE(
            completed->findChild<QLabel *>(QStringLiteral("settlementCompletedText"))->text(),
            t().theOrderWasSettled());
        QVERIFY(!completed->findChild<QLabel *>(QStringLiteral("settlementChange")));

        const wire::OrderResponseSchema settled = orderAtTheBackend(orderUid);
        QCOMPARE(settled.settleState, wire::OrderSettleStateENUM::complete);
        QCOMPARE(settled.settlements.size(), 2);
        QCOMPARE(settled.settlements.at(0).amount, cash);
        QCOMPARE(settled.settlements.at(1).settlementUid, cardUid);
        QCOMPARE(settled.settlements.at(1).amount, total - cash);
        QCOMPARE(settled.settlements.at(1).state, wire::SettlementStateENUM::complete);
        QCOMPARE(settled.settlementTotals.remaining, qint64(0));
        // The payment is over: the bridge lets the terminal go.
        QTRY_VERIFY(!terminal->isConnected());
        finishTheSettledOrder(payment);
    }

    // The cup alone, by card; its payment cancelled with the processing
    // view's key while the terminal has not answered, then paid in cash.
    void cancelACardPaymentAndPayInCash()
    {
        startASaleDialog(*root);
        if (QTest::currentTestFailed())
            return;
        scan(kCardWalkCupEan);
        QTRY_VERIFY2(lines() == 1, qPrintable(keyboardHolder()));
        const QString orderUid = openOrder()->orderUid;
        const qint64 total = openOrder()->orderTotals.grandTotal;
        PaymentDialog *payment = openThePayment();
        QVERIFY2(payment, qPrintable(keyboardHolder()));
        QTRY_VERIFY2(QApplication::focusWidget(), qPrintable(keyboardHolder()));

        // The cancel key waits a second after Cancel appears: the clock
        // stands still from here until that second is over.
        const QDateTime start = QDateTime::currentDateTimeUtc();
        clock.emplace(start);
        terminal->clearReceived();
        QVERIFY2(tabToPaymentTile(kCardWalkCardTile), qPrintable(keyboardHolder()));
        press(Qt::Key_Return);
        QTRY_VERIFY2_WITH_TIMEOUT(
            !commandedSettlement().isEmpty(), qPrintable(keyboardHolder()), kCardWalkPollMs);
        const QString cardUid = commandedSettlement();
        QTRY_VERIFY2(shownPaymentPage(payment, "paymentInProgress"), qPrintable(keyboardHolder()));
        activateWindow(payment);
        QTRY_COMPARE(focusedName(), t().cancel());
        QCOMPARE(settlementsMade(orderUid), 1);

        // At once: nothing.
        press(Qt::Key_Return, Qt::ControlModifier);
        QVERIFY(waitForSentRequests(*root->backend));
        QCOMPARE(deletesOf(orderUid, cardUid), 0);
        // A second on, the key cancels; a double press counts once.
        clock->set(start.addMSecs(1001));
        press(Qt::Key_Return, Qt::ControlModifier);
        press(Qt::Key_Return, Qt::ControlModifier);
        QTRY_COMPARE(deletesOf(orderUid, cardUid), qsizetype(1));
        QTRY_VERIFY2_WITH_TIMEOUT(shownPaymentPage(payment, "paymentCancelledPanel"),
            qPrintable(keyboardHolder()), kCardWalkPollMs);
        QVERIFY(waitForSentRequests(*root->backend));
        QCOMPARE(deletesOf(orderUid, cardUid), qsizetype(1));
        clock.reset();

        // Not left running: cancelled by the store (a plain cancel, not a
        // forced second one), the terminal let go, the order still to pay.
        const wire::OrderResponseSchema cancelled = orderAtTheBackend(orderUid);
        QCOMPARE(cancelled.settlements.size(), 1);
        QCOMPARE(cancelled.settlements.at(0).state, wire::SettlementStateENUM::terminated);
        QCOMPARE(
            cancelled.settlements.at(0).status, wire::SettlementStatusENUM::cancelledByMerchant);
        QVERIFY(cancelled.settleState != wire::OrderSettleStateENUM::complete);
        QCOMPARE(cancelled.settlementTotals.remaining, total);
        QTRY_VERIFY(!terminal->isConnected());
        QVERIFY(openOrder() && openOrder()->orderUid == orderUid);

        // Return to the methods, and the whole amount on the cash tile.
        activateWindow(payment);
        QTRY_COMPARE(focusedName(), t().goBack());
        press(Qt::Key_Return);
        waitForTheMethods(payment);
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(tabToPaymentTile(kCardWalkCashTile), qPrintable(keyboardHolder()));
        press(Qt::Key_Return);
        QTRY_VERIFY2_WITH_TIMEOUT(shownPaymentPage(payment, "paymentSettlementCompletedView"),
            qPrintable(keyboardHolder()), kCardWalkPollMs);
        const wire::OrderResponseSchema paid = orderAtTheBackend(orderUid);
        QCOMPARE(paid.settleState, wire::OrderSettleStateENUM::complete);
        QCOMPARE(settlementsMade(orderUid), 2);
        QCOMPARE(paid.settlements.size(), 2);
        QCOMPARE(paid.settlements.at(0).state, wire::SettlementStateENUM::terminated);
        QCOMPARE(paid.settlements.at(1).settlementCode, QStringLiteral("CASH"));
        QCOMPARE(paid.settlements.at(1).state, wire::SettlementStateENUM::complete);
        // The terminal never saw a second payment.
        QCOMPARE(terminal->received().size(), 1);
        finishTheSettledOrder(payment);
    }

    StorageSandbox sandbox;
    TestBroker broker;
    std::unique_ptr<TerminalPeer> terminal;
    std::unique_ptr<standin::TerminalCommandQueue> commands;
    std::unique_ptr<SignedInRoot> root;
    std::optional<ScopedFixedClock> clock;
    QStringList publishFailures;
};

ZADU_TEST(TestTillDayCardWalk)
#include "test_till_day_card_walk.moc"
