// The backend restarted with new signing keys under a signed-in till: every
// token the till holds is refused with "ErrInvalidToken". The till renews
// them (the device token with its refresh credential, then the user's
// silently) and the operation goes through; when the renewal itself is
// refused, the user learns that the device's link was refused and is at the
// sign-in page, the open order kept. The start page tells a backend that
// does not answer apart from one that answers no.

#include "data/repository/order_repository.h"
#include "data/repository/payment_session_repository.h"
#include "demo_card_outcome.h"
#include "features/payment/processing/payment_processing_cubit.h"
#include "features/sale/sale_cubit/sale_cubit.h"
#include "l10n/localizations.h"
#include "manual_payment_timer.h"
#include "shell/app_repositories.h"
#include "signed_in_root.h"
#include "test_registry.h"
#include "ui/banner/global_banner.h"

#include <QLabel>

using namespace testing;

namespace {

enum class RefusedOperation { lineAddedByAScan, park, settlementPoll };

StoreProduct demoCup()
{
    StoreProduct cup;
    cup.productUid = QStringLiteral("demo-order-product-kopp");
    return cup;
}

// A mobile payment of the order, in progress, followed by the processing
// step with its timers under the test's hand.
struct RunningPayment {
    // The cubit holds on to the session and to timers made by the factory, so it is declared last
    // and destroyed first.
    std::unique_ptr<PaymentSessionRepository> session;
    ManualPaymentTimers timers;
    std::unique_ptr<PaymentProcessingCubit> cubit;

    RunningPayment(AppRepositories &repos, standin::Backend &backend, const Order &order)
    {
        // Set before the payment begins: 100 reads in progress are far more than the test makes,
        // so the settlement is still open after the poll it fires.
        standin::setDemoCardOutcome(backend, { .readsInProgress = 100 });
        session = std::make_unique<PaymentSessionRepository>(repos.orderRepository(),
            repos.receiptRepository(), repos.customerRepository(), PaymentDialogOptions {},
            order.orderUid, order.storeUid);
        await(session->loadData());
        const auto offered = await(repos.orderRepository().getAvailablePaymentMethodsForOrder(
            order.orderUid, order.storeUid, DeviceManager::instance().tenantUid()));
        // Stays default-constructed unless the demo card is among the methods offered.
        OrderPaymentMethod method;
        for (const OrderPaymentMethod &each : offered.items) {
            if (each.storePaymentMethodUid == u"demo-payment-card")
                method = each;
        }
        // Only the code is replaced: the cubit is handed a mobile payment, while the uid stays
        // that of the demo card whose outcome was set above.
        method.paymentCode = PaymentMethodCodeENUM::vipps;
        cubit = std::make_unique<PaymentProcessingCubit>(*session, repos.orderRepository(),
            repos.receiptRepository(), nullptr,
            PaymentProcessingArgs { .paymentMethod = method, .inputArgs = PaymentInputArgs {} },
            timers.factory());
    }
};

// Gives entries such as "POST /v2/account" in the order received, duplicates kept, so both the
// sequence and the number of calls can be checked.
QStringList pathsOf(const QList<standin::Request> &requests)
{
    QStringList out;
    for (const auto &r : requests)
        out << QString::fromLatin1(r.method) + u' ' + r.path;
    return out;
}

} // namespace

class TestRefusedDeviceToken : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { Localization::instance().setLanguageCode(QStringLiteral("en")); }
    // The language belongs to the one shared Localization instance and would otherwise stay
    // English for whatever runs next in the process.
    void cleanupTestCase() { Localization::instance().setLanguageCode(QStringLiteral("nb")); }

    void newKeysAreMetWithARenewal_data()
    {
        QTest::addColumn<int>("operation");
        QTest::newRow("a line added by a scan") << int(RefusedOperation::lineAddedByAScan);
        QTest::newRow("a park") << int(RefusedOperation::park);
        QTest::newRow("a settlement poll") << int(RefusedOperation::settlementPoll);
    }
    void newKeysAreMetWithARenewal()
    {
        QFETCH(int, operation);
        SignedInRoot root;
        StorageSandbox sandbox;
        root.storeLinkToTheStandIn(sandbox);
        root.start(sandbox);
        root.signIn();
        QTRY_VERIFY(root.window->session().sale);
        SaleCubit *sale = root.window->session().sale;
        QTRY_VERIFY(sale->state().initState.isComplete());
        await(sale->onCreateNewOrder(false, false));
        await(sale->onProductAdded(demoCup(), {}, 1));
        const Order order = *sale->state().openOrder();
        std::unique_ptr<RunningPayment> payment;
        if (operation == int(RefusedOperation::settlementPoll)) {
            payment = std::make_unique<RunningPayment>(
                *root.startup->repositories, *root.backend, order);
            // Both must have settled before the keys change; a request still loading the payment
            // or its order could otherwise be the first one refused.
            QTRY_VERIFY(payment->cubit->state().isSettlementInProgress()
                && payment->cubit->state().order.isComplete());
        }

        // The log is emptied after the key change and before the operation, so its first entry is
        // the operation's own refused request. The checks below take the refused path from that
        // entry.
        root.backend->renewSigningKeys();
        root.backend->clearRequests();
        switch (RefusedOperation(operation)) {
        case RefusedOperation::lineAddedByAScan:
            await(sale->onProductAdded(demoCup(), {}, 1));
            QCOMPARE(sale->state().openOrder()->items.size(), 2);
            break;
        case RefusedOperation::park:
            await(sale->onOrderParked());
            QVERIFY(sale->state().orderParkState.isComplete());
            QVERIFY(!sale->state().hasOpenOrder());
            break;
        case RefusedOperation::settlementPoll:
            payment->timers.polling().fire();
            QTRY_VERIFY(payment->cubit->state().pollingState.isComplete());
            // The refused token must not be taken for a failed payment: the settlement goes on
            // after the poll.
            QVERIFY(payment->cubit->state().isSettlementInProgress());
            break;
        }

        // One renewal of each token, then the refused request once more (the
        // signed-in frame's own requests may come in between).
        const QList<standin::Request> all = root.backend->requests();
        QVERIFY(!all.isEmpty());
        const QString refusedPath = all.first().path;
        QList<standin::Request> road;
        // Keeps the operation's path and the two renewal paths and drops the rest, so the order
        // can be compared whatever else the frame asked for.
        for (const auto &r : all) {
            if (r.path == refusedPath || r.path == u"/v2/account" || r.path == u"/v2/device/token")
                road << r;
        }
        // At least five, since more requests on these paths may follow; it also makes the reads of
        // entries 0 and 4 below valid.
        QVERIFY(road.size() >= 5);
        // Entry 0 is the refused operation, 1 the user's renewal before the device token is
        // renewed, 2 the device's renewal, 3 the user's again, 4 the operation repeated with the
        // same method and path.
        QCOMPARE(pathsOf(road.mid(0, 5)),
            (QStringList { QString::fromLatin1(all.first().method) + u' ' + refusedPath,
                u"POST /v2/account"_qs, u"POST /v2/device/token"_qs, u"POST /v2/account"_qs,
                QString::fromLatin1(all.first().method) + u' ' + refusedPath }));
        // Counted over the whole log: other requests refused at the same time must not start a
        // second device renewal.
        QCOMPARE(pathsOf(all).count(u"POST /v2/device/token"_qs), 1);
        // Repeating the request with the old token would only be refused again, so the two headers
        // must differ.
        QVERIFY(road.at(4).header("Authorization") != road.at(0).header("Authorization"));
        QCOMPARE(root.window->currentRoute(), std::optional<AppRoute>(AppRoute::authenticated));
        QVERIFY(UserManager::instance().hasUser());
        payment.reset();
    }

    // The refresh credential refused as well: the link is refused, the user
    // is told so on the sign-in page, and the order stays kept for the till.
    void aRefusedRenewalSignsOutSayingSoAndKeepsTheOrder()
    {
        SignedInRoot root;
        StorageSandbox sandbox;
        root.storeLinkToTheStandIn(sandbox);
        root.start(sandbox);
        root.signIn();
        QTRY_VERIFY(root.window->session().sale);
        SaleCubit *sale = root.window->session().sale;
        QTRY_VERIFY(sale->state().initState.isComplete());
        await(sale->onCreateNewOrder(false, false));
        await(sale->onProductAdded(demoCup(), {}, 1));
        const QString orderUid = sale->state().openOrder()->orderUid;

        // New keys alone are overcome by a renewal, as the test above shows; refusing the refresh
        // credential too is what ends the session.
        root.backend->renewSigningKeys();
        root.backend->setOverride("POST", QStringLiteral("/v2/device/token"),
            answerWith(401, R"({"code":"ErrInvalidRefreshToken","message":"Unknown"})"));
        await(sale->onProductAdded(demoCup(), {}, 1));

        QTRY_COMPARE(root.window->currentRoute(), std::optional<AppRoute>(AppRoute::login));
        QVERIFY(!UserManager::instance().hasUser());
        QVERIFY(GlobalBanner::current());
        QCOMPARE(GlobalBanner::current()->message(), t().deviceLinkRefused());
        // Only the user is signed out: the device's onboarding data stays, and the order's uid is
        // kept both in memory and in the preference file.
        QVERIFY(DeviceManager::instance().hasOnboardingData());
        QCOMPARE(DeviceManager::instance().keptOpenOrderUid(), orderUid);
        QCOMPARE(sandbox.preferenceFileText().contains(orderUid.toUtf8()), true);
    }

    void theStartPageTellsNoAnswerFromRefused_data()
    {
        // Status 0 stands for a dropped connection. The 401 row uses its status only as a label,
        // since the refused branch writes its answer out in full.
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("refused");
        QTest::newRow("no answer: the connection dropped") << 0 << false;
        QTest::newRow("no answer: a gateway's 503") << 503 << false;
        QTest::newRow("answer: the device link refused") << 401 << true;
    }
    void theStartPageTellsNoAnswerFromRefused()
    {
        QFETCH(int, status);
        QFETCH(bool, refused);
        SignedInRoot root;
        StorageSandbox sandbox;
        root.storeLinkToTheStandIn(sandbox);
        if (status == 0) {
            root.backend->setOverride("GET", QStringLiteral("/v2/device"), dropped());
        } else if (refused) {
            // The link was stored under the old keys, so its token is refused at the start and the
            // till has to try the renewal, which is refused as well.
            root.backend->renewSigningKeys();
            root.backend->setOverride("POST", QStringLiteral("/v2/device/token"),
                answerWith(401, R"({"code":"ErrInvalidRefreshToken","message":"Unknown"})"));
        } else {
            root.backend->setOverride("GET", QStringLiteral("/v2/device"), answerWith(status));
        }
        root.start(sandbox, false);
        auto *auth = root.window->session().auth;
        QTRY_VERIFY(auth->state().errorText.has_value());
        QCOMPARE(*auth->state().errorText,
            refused ? t().authenticationInitializationRefused()
                    : t().authenticationInitializationError());
        // The page shown says it.
        const QString said = *auth->state().errorText;
        // The state holding the text does not prove that it is shown, so each try searches the
        // window's labels afresh for a visible one with exactly this text.
        QTRY_VERIFY([&] {
            for (const QLabel *label : root.window->findChildren<QLabel *>())
                if (label->isVisible() && label->text() == said)
                    return true;
            return false;
        }());
    }
};

ZADU_TEST(TestRefusedDeviceToken)
#include "test_refused_device_token.moc"
