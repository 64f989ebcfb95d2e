// A failed renewal reaches the session's sign-out flags, and the silent
// re-sign-in uses the signed-in user's code and password.

#include "data/support/session/token_refresh_notifier.h"
#include "data/support/session/user_manager.h"
#include "shell/connection/session_token_bridge.h"
#include "test_registry.h"

class TestSessionTokenBridge : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup()
    {
        TokenSession::setInstance(nullptr);
        TokenRefreshNotifier::reset();
        UserManager::reset();
    }

    void bridgesUserAndFlags()
    {
        SessionTokenBridge::install();
        auto &session = TokenSession::instance();
        QCOMPARE(session.signedInUser().userCode, QString());

        VivoDudu user;
        user.username = QStringLiteral("1001");
        user.password = SecretText(QStringLiteral("1234"));
        UserManager::instance().setUser(user);
        QCOMPARE(session.signedInUser().userCode, QStringLiteral("1001"));
        QCOMPARE(session.signedInUser().password, QStringLiteral("1234"));

        session.deviceTokenRefreshFailed(); // before the flags exist: nothing to raise
        TokenRefreshNotifier::instance().init();
        session.accessTokenRefreshFailed();
        QVERIFY(TokenRefreshNotifier::instance().accessTokenRefreshFailed().value());
        QVERIFY(!TokenRefreshNotifier::instance().deviceTokenRefreshFailed().value());
        session.deviceTokenRefreshFailed();
        QVERIFY(TokenRefreshNotifier::instance().deviceTokenRefreshFailed().value());
    }
};

ZADU_TEST(TestSessionTokenBridge)
#include "test_session_token_bridge.moc"
