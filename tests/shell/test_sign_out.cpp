/*
 * Runs handleOpenOrder() and onLogoutUser() against a harness backend that records its requests,
 * then judges the outcome by the counted PUT and DELETE requests, the auth status, the modal
 * dialog and the banner. Tests that need an order to park or delete open it through the harness
 * and pass sale->cubit; those that need a particular settle state put a made-up one into settable.
 * A completed park or delete signs out through the listener that init() puts on logOut, in a flow
 * of its own, so those tests poll for the status instead of reading it once.
 */
#include "data/repository/device_repository.h"
#include "data/repository/extension_repository.h"
#include "data/support/flows/start_flow.h"
#include "data/support/session/token_refresh_notifier.h"
#include "data/support/session/user_manager.h"
#include "fake_card_terminal_session.h"
#include "features/sale/sale_test_support.h"
#include "l10n/localizations.h"
#include "settable_sale_cubit.h"
#include "shell/auth/auth_cubit.h"
#include "shell/session/log_out_cubit.h"
#include "shell/session/sign_out_flow.h"
#include "test_registry.h"
#include "ui/banner/global_banner.h"
#include "ui/dialogs/global_confirm_dialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPointer>
#include <QTest>

using namespace testing;

// The settle state is a column type in the data tables below, and QTest carries column values by
// their meta type.
Q_DECLARE_METATYPE(OrderSettleStateENUM)

// Signing out and quitting with an order open at the till, against the
// demo tenant: what happens to the order in each settle state.
class TestSignOut : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        // Both singletons outlive a single test, so they start over before the cubits are built,
        // and again in cleanup().
        TokenRefreshNotifier::reset();
        TokenRefreshNotifier::instance().init();
        UserManager::reset();
        sale = std::make_unique<SaleHarness>();
        // Built on the repositories and printer of the harness, so a request made through this
        // cubit is counted by the same backend as one made through sale->cubit.
        settable = std::make_unique<SettableSaleCubit>(sale->repos.products, sale->repos.orders,
            sale->repos.purchases, sale->repos.receipts, sale->repos.customers,
            sale->repos.deliveries, sale->repos.handlings, sale->repos.orderHandlings,
            sale->printer);
        devices = std::make_unique<DeviceRepository>(*sale->demo.clients->deviceApi);
        extensions = std::make_unique<ExtensionRepository>(*sale->demo.clients->coreApi);
        auth = std::make_unique<AuthCubit>(*devices, *extensions, terminal);
        // Let the starting status settle first, so that each test begins from a known signed-out
        // state.
        QTRY_COMPARE(auth->state().status, AuthStatus::unauthenticated);
        logOut = std::make_unique<LogOutCubit>(sale->orders());
        // The root's listener: a completed park or delete signs out.
        connect(logOut.get(), &CubitBase::stateChanged, this, [this] {
            // The data is an optional within an optional: value_or(std::nullopt) turns "no data"
            // and "data without a value" into the same empty argument.
            if (logOut->state().isComplete())
                startFlow(
                    this, signOutFlow(auth.get(), logOut->state().data.value_or(std::nullopt)));
        });
        // The window is a member that lives through the tests, unlike the cubits. It has to be on
        // screen before the banner is set up on it and questions open over it.
        window.resize(800, 600);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        GlobalBanner::init(&window);
    }
    void cleanup()
    {
        GlobalBanner::clearBanner();
        // Reverse order of init(): auth was given references to devices and extensions, and those
        // to API clients owned by sale, so sale has to go last.
        logOut.reset();
        auth.reset();
        extensions.reset();
        devices.reset();
        settable.reset();
        sale.reset();
        UserManager::reset();
        TokenRefreshNotifier::reset();
    }

    void quittingKeepsAnUnpaidOpenOrder_data()
    {
        QTest::addColumn<bool>("signedIn");
        QTest::addColumn<int>("statusChanges");
        QTest::newRow("signed in: parked") << true << 1;
        QTest::newRow("signed out: untouched") << false << 0;
    }
    void quittingKeepsAnUnpaidOpenOrder()
    {
        QFETCH(bool, signedIn);
        QFETCH(int, statusChanges);
        const Order order = sale->openOrderWith({ kKaffe });
        if (signedIn)
            signIn();
        // Counting from here leaves out any status request sent while the order was opened or the
        // user signed in. The difference has to be 1 for the signed-in row and 0 for the other.
        const int before = sale->count("PUT", QStringLiteral("/status"));
        await(handleOpenOrder(sale->cubit.get()));
        QCOMPARE(sale->count("PUT", QStringLiteral("/status")) - before, statusChanges);
        if (statusChanges) {
            // A mismatch above has already ended the test, so the list holds at least one request
            // when constLast() is called.
            const auto sent = sale->sent("PUT", QStringLiteral("/status")).constLast();
            QVERIFY(sent.path.contains(order.orderUid));
            QVERIFY(sent.body.contains("PARKED"));
        }
    }

    void quittingLeavesAnOrderThatStartedSettling_data()
    {
        QTest::addColumn<OrderSettleStateENUM>("settle");
        QTest::newRow("payment in progress") << OrderSettleStateENUM::inProgress;
        QTest::newRow("settled") << OrderSettleStateENUM::complete;
    }
    void quittingLeavesAnOrderThatStartedSettling()
    {
        QFETCH(OrderSettleStateENUM, settle);
        signIn();
        settable->set(stateWithOrder(settle));
        // Dropping what the sign-in sent lets the check below demand no request at all, whatever
        // its method or path.
        sale->backend().clearRequests();
        await(handleOpenOrder(settable.get()));
        QVERIFY(sale->backend().requests().isEmpty());
    }

    void signOutWithoutAQuestion_data()
    {
        QTest::addColumn<bool>("order");
        QTest::addColumn<OrderSettleStateENUM>("settle");
        QTest::addColumn<bool>("told");
        // Without an order the settle value is not used; it only fills the column.
        QTest::newRow("no open order") << false << OrderSettleStateENUM::notStarted << false;
        QTest::newRow("fully paid") << true << OrderSettleStateENUM::complete << false;
        // Never deleted: it stays at the till as on quitting, and the user
        // hears why.
        QTest::newRow("partly paid") << true << OrderSettleStateENUM::inProgress << true;
    }
    void signOutWithoutAQuestion()
    {
        QFETCH(bool, order);
        QFETCH(OrderSettleStateENUM, settle);
        QFETCH(bool, told);
        signIn();
        if (order)
            settable->set(stateWithOrder(settle));
        // Taken before the flow runs, so that the expected banner text does not depend on what
        // signing out does to the sale state.
        const QString orderNumber = order ? settable->state().openOrder()->orderNumber : QString();
        sale->backend().clearRequests();
        // Nobody answers a dialog here, so the flow can only reach its end if it asks nothing. The
        // status is then read without polling, as no park or delete has to complete first.
        await(onLogoutUser({ auth.get(), logOut.get(), settable.get() }, &window));
        QCOMPARE(auth->state().status, AuthStatus::unauthenticated);
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(sale->count("DELETE", QStringLiteral("/orders/demo-order-1")), 0);
        QCOMPARE(sale->count("PUT", QStringLiteral("/status")), 0);
        // This also guards the lines below: when told is true, a missing banner fails here before
        // current() is dereferenced.
        QCOMPARE(GlobalBanner::current() != nullptr, told);
        if (told)
            QCOMPARE(
                GlobalBanner::current()->message(), t().signOutPartlyPaidOrderKept(orderNumber));
    }

    // signIn() is left out, so the status is still the one init() waited for, and the flow has to
    // end without asking.
    void nothingHappensForASignedOutUserWithoutALink()
    {
        await(onLogoutUser({ auth.get(), logOut.get(), settable.get() }, &window));
        QCOMPARE(auth->state().status, AuthStatus::unauthenticated);
        QVERIFY(!QApplication::activeModalWidget());
    }

    void anUnpaidOrderIsParkedBeforeTheSignOut()
    {
        sale->openOrderWith({ kKaffe });
        signIn();
        SignOutSession session { auth.get(), logOut.get(), sale->cubit.get() };
        // Held, not awaited yet: the flow stays open until its question is answered, and the click
        // that answers it comes from this same function.
        auto flow = onLogoutUser(session, &window);
        GlobalConfirmDialog *dialog = nullptr;
        // The condition assigns as it polls: the cast gives null until a question is the active
        // modal widget, and the pointer is ready for use once the check passes.
        QTRY_VERIFY(
            (dialog = qobject_cast<GlobalConfirmDialog *>(QApplication::activeModalWidget())));
        QCOMPARE(dialog->type(), GlobalConfirmDialogType::parkOrder);
        QTest::mouseClick(dialog->confirmButton(), Qt::LeftButton);
        await(std::move(flow));
        // The flow can end before the sign-out that the listener on logOut started, hence the
        // polling.
        QTRY_COMPARE(auth->state().status, AuthStatus::unauthenticated);
        QVERIFY(sale->sent("PUT", QStringLiteral("/status")).constLast().body.contains("PARKED"));
    }

    void aCancelledQuestionKeepsTheUserSignedIn()
    {
        sale->openOrderWith({ kKaffe });
        signIn();
        auto flow = onLogoutUser({ auth.get(), logOut.get(), sale->cubit.get() }, &window);
        GlobalConfirmDialog *dialog = nullptr;
        QTRY_VERIFY(
            (dialog = qobject_cast<GlobalConfirmDialog *>(QApplication::activeModalWidget())));
        QTest::keyClick(dialog, Qt::Key_Escape);
        await(std::move(flow));
        QCOMPARE(auth->state().status, AuthStatus::authenticated);
        QVERIFY(sale->state().openOrder());
        QCOMPARE(sale->count("PUT", QStringLiteral("/status")), 0);
    }

    // The delete choice asks again, over the question that offers it; a No
    // leaves the first question as it was, a Yes deletes the order once and
    // signs out. Both answered with keys.
    void theDeleteQuestionOpensOverTheFirstAndDeletesOnce()
    {
        const Order order = sale->openOrderWith({ kKaffe });
        signIn();
        // Started without a handle to wait on; the test follows it through the dialogs and the
        // final status.
        startFlow(&window, onLogoutUser({ auth.get(), logOut.get(), sale->cubit.get() }, &window));
        GlobalConfirmDialog *first = nullptr;
        QTRY_VERIFY((first = topQuestion()));
        QCOMPARE(first->type(), GlobalConfirmDialogType::parkOrder);
        // Turns null when the dialog is destroyed, which the raw pointer cannot show.
        const QPointer<GlobalConfirmDialog> firstAlive(first);

        // The first pass answers No with Escape and expects the first question back with 0
        // deletes; the second answers Yes with Ctrl+Return. A single DELETE at the end shows that
        // the refused pass sent nothing later either.
        for (const bool sure : { false, true }) {
            pressOn(first, Qt::Key_X); // the extra option: delete
            GlobalConfirmDialog *second = nullptr;
            // The first question stays the top one until the second opens, so a non-null result
            // alone would pass too early.
            QTRY_VERIFY((second = topQuestion()) && second != first);
            QCOMPARE(second->type(), GlobalConfirmDialogType::delete_);
            QCOMPARE(second->parentWidget(), first);
            if (sure) {
                pressOn(second, Qt::Key_Return, Qt::ControlModifier);
            } else {
                pressOn(second, Qt::Key_Escape);
                QTRY_COMPARE(topQuestion(), first);
                QCOMPARE(sale->count("DELETE", QStringLiteral("/orders/") + order.orderUid), 0);
            }
        }
        QTRY_COMPARE(auth->state().status, AuthStatus::unauthenticated);
        QTRY_VERIFY(!firstAlive);
        QCOMPARE(sale->count("DELETE", QStringLiteral("/orders/") + order.orderUid), 1);
        QCOMPARE(sale->count("PUT", QStringLiteral("/status")), 0);
        QVERIFY(!QApplication::activeModalWidget());
    }

    void aFailedParkKeepsTheUserSignedInWithTheError()
    {
        const Order order = sale->openOrderWith({ kKaffe });
        signIn();
        sale->refuse("PUT", QStringLiteral("/stores/demo-store/orders/{orderUid}/status"));
        // Calls the cubit directly, without a question. The refused PUT leaves it in an error
        // state, which the listener's isComplete() check does not take for a finished park.
        await(logOut->onParkOrConfirmOrder(std::nullopt, order.orderUid, false));
        QVERIFY(logOut->state().isError());
        QCOMPARE(*logOut->state().error, QStringLiteral("Ikke tillatt nå"));
        QCOMPARE(auth->state().status, AuthStatus::authenticated);
    }

private:
    // Null when no modal widget is open or when it is of another type, so callers can poll it.
    static GlobalConfirmDialog *topQuestion()
    {
        return qobject_cast<GlobalConfirmDialog *>(QApplication::activeModalWidget());
    }
    static void pressOn(QWidget *dialog, Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        // The offscreen platform leaves the caller's window active.
        QT_WARNING_PUSH
        QT_WARNING_DISABLE_DEPRECATED
        QApplication::setActiveWindow(dialog);
        QT_WARNING_POP
        QWidget *target = QApplication::focusWidget();
        // The focus widget is application-wide and may be null or belong to another window; the
        // key then goes to the dialog itself.
        QTest::keyClick(target && target->window() == dialog ? target : dialog, key, modifiers);
    }
    void signIn()
    {
        VivoDudu user;
        user.username = QStringLiteral("1001");
        // The token is minted by the harness backend for the same user name that the user object
        // carries.
        await(auth->onSignedIn(sale->backend().mintAccessToken(user.username, 3600),
            DeviceManager::instance().deviceInfo(), user));
        QCOMPARE(auth->state().status, AuthStatus::authenticated);
    }
    // Fills in just the ids and the two states. The order exists only in the sale state and is not
    // created at the backend, which suits tests that expect no request for it.
    static SaleState stateWithOrder(OrderSettleStateENUM settle)
    {
        Order order;
        order.orderUid = QStringLiteral("demo-order-1");
        order.orderNumber = QStringLiteral("1001");
        order.orderState = OrderOrderStateENUM::open;
        order.settleState = settle;
        SaleState state;
        state.order = AsyncData<Order>::complete(order);
        return state;
    }

    std::unique_ptr<SaleHarness> sale;
    std::unique_ptr<SettableSaleCubit> settable;
    std::unique_ptr<DeviceRepository> devices;
    std::unique_ptr<ExtensionRepository> extensions;
    // A plain member, so it outlives every AuthCubit that init() builds with it.
    FakeCardTerminalSession terminal;
    std::unique_ptr<AuthCubit> auth;
    std::unique_ptr<LogOutCubit> logOut;
    QWidget window;
};

ZADU_TEST(TestSignOut)
#include "test_sign_out.moc"
