/*
 * Passes pairs of states straight to dispatch on an AuthCubitListener, with nullptr as its first
 * argument, and checks which callbacks run. The first test takes each status from a table and
 * compares the recorded names with the expected one. The other two look at a listener given only
 * the signed-in callback and at one with a listenWhen condition. Each test builds its own listener
 * and its own record of calls.
 */
#include "shell/auth/auth_cubit_listener.h"
#include "test_registry.h"

#include <QTest>

// Which callback each new sign-in status calls, and the filter before them.
class TestAuthCubitListener : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void eachStatusCallsItsCallback_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("called");
        // An empty name means that no callback may run.
        QTest::newRow("initiating") << int(AuthStatus::initiating) << QString();
        QTest::newRow("environment required")
            << int(AuthStatus::enviromentRequired) << u"onboarding"_qs;
        QTest::newRow("onboarding required")
            << int(AuthStatus::onboardingRequired) << u"onboarding"_qs;
        QTest::newRow("unauthenticated") << int(AuthStatus::unauthenticated) << u"signedOut"_qs;
        QTest::newRow("saving") << int(AuthStatus::savingLoginDetails) << u"saving"_qs;
        QTest::newRow("authenticated") << int(AuthStatus::authenticated) << u"signedIn"_qs;
    }
    void eachStatusCallsItsCallback()
    {
        QFETCH(int, status);
        QFETCH(QString, called);
        QStringList calls;
        // Makes one callback per name, all adding to the same list. With a null context QVERIFY
        // leaves the lambda early, so the name is missing from the list as well.
        const auto record = [&calls](const char *name) {
            return [&calls, name](QWidget *context) {
                QVERIFY(context);
                calls << QString::fromLatin1(name);
            };
        };
        AuthCubitListener listener(nullptr, record("signedIn"),
            { .onOnboardingRequired = record("onboarding"),
                .onUnauthenticated = record("signedOut"),
                .onSavingLoginDetails = record("saving") },
            new QWidget);
        AuthState next;
        next.status = AuthStatus(status);
        listener.dispatch(AuthState {}, next);
        // The whole list is compared, so a second callback or a repeated one fails too: "saving"
        // must give exactly one entry.
        QCOMPARE(calls, called.isEmpty() ? QStringList {} : QStringList { called });
    }

    void onlyTheAuthenticatedCallbackGivenIgnoresTheRest()
    {
        int signedIn = 0;
        // The empty braces leave the optional callbacks unset, and dispatch has to cope with that
        // for the three statuses below.
        AuthCubitListener listener(
            nullptr, [&](QWidget *) { ++signedIn; }, {}, new QWidget);
        for (const AuthStatus status : { AuthStatus::onboardingRequired,
                 AuthStatus::unauthenticated, AuthStatus::savingLoginDetails }) {
            AuthState next;
            next.status = status;
            listener.dispatch(AuthState {}, next);
        }
        QCOMPARE(signedIn, 0);
    }

    void listenWhenFiltersTransitions()
    {
        int signedIn = 0;
        AuthCubitListener listener(
            nullptr, [&](QWidget *) { ++signedIn; },
            { .listenWhen = [](const AuthState &previous,
                                const AuthState &now) { return previous.status != now.status; } },
            new QWidget);
        AuthState authenticated;
        authenticated.status = AuthStatus::authenticated;
        // Equal statuses make listenWhen return false, so the count stays 0; the change from
        // saving below passes and makes it 1.
        listener.dispatch(authenticated, authenticated);
        QCOMPARE(signedIn, 0);
        listener.dispatch(AuthState::savingLoginDetails(), authenticated);
        QCOMPARE(signedIn, 1);
    }
};

ZADU_TEST(TestAuthCubitListener)
#include "test_auth_cubit_listener.moc"
