// The signed-in user (and the care taken with its password) and the token
// renewal signals.

#include "data/support/session/token_refresh_notifier.h"
#include "data/support/session/user_manager.h"
#include "test_registry.h"

#include <QDebug>
#include <QTest>

namespace {

// Exercises the two shared session objects: UserManager, which holds the signed-in user, and
// TokenRefreshNotifier, which tells handlers when a token renewal fails. The users come from this
// builder, which wraps the password in SecretText, and the tests check that it can be compared and
// revealed on purpose but does not show up in text output. Both objects are single instances, so
// cleanup() resets them between the slots.
VivoDudu signedIn(const QString &password)
{
    return { .tenantUid = QStringLiteral("t1"),
        .storeUid = QStringLiteral("s1"),
        .username = QStringLiteral("1001"),
        .password = SecretText(password),
        .languageCode = QStringLiteral("en") };
}

// Streams the user and the password on its own, so both output operators are covered. The
// temporary QDebug ends with its statement, so the text is complete before it is returned.
QString debugText(const VivoDudu &user)
{
    QString text;
    QDebug(&text) << user << user.password;
    return text;
}

} // namespace

class TestSession : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls this after every test function, also a failed one, so no slot starts with the
    // user or the handlers of another.
    void cleanup()
    {
        UserManager::reset();
        TokenRefreshNotifier::reset();
    }

    void passwordChecks()
    {
        auto &users = UserManager::instance();
        QVERIFY(!users.hasUser());
        // With nobody signed in, a password check is refused and does not raise an error.
        QVERIFY(!users.validatePassword(QStringLiteral("secret")));
        users.setUser(signedIn(QStringLiteral("secret")));
        QVERIFY(users.hasUser());
        QVERIFY(users.validatePassword(QStringLiteral("secret")));
        QVERIFY(!users.validatePassword(QStringLiteral("secreT")));
        QVERIFY(!users.validatePassword(QString()));
        // The password matches here, so only the empty user name can cause the refusal.
        users.setUser({ .username = QString(), .password = SecretText(QStringLiteral("secret")) });
        QVERIFY(
            !users.validatePassword(QStringLiteral("secret"))); // no user name: nobody signed in
    }

    void signOutLeavesTheEmptyUser()
    {
        auto &users = UserManager::instance();
        users.setUser(signedIn(QStringLiteral("secret")));
        // Changing the language must leave the rest of the user alone, which the password check
        // after it confirms.
        users.updateLanguageCode(QStringLiteral("sv"));
        QCOMPARE(users.user().languageCode, QStringLiteral("sv"));
        QVERIFY(users.validatePassword(QStringLiteral("secret")));
        users.clearUser();
        QVERIFY(!users.hasUser());
        // Signing out also drops the chosen "sv": the empty user has its own language, "nb".
        QCOMPARE(users.user().languageCode, QStringLiteral("nb"));
        QVERIFY(users.user().password.isEmpty());
        QCOMPARE(users.user(), VivoDudu::empty());
    }

    void thePasswordHasNoTextForm()
    {
        const VivoDudu user = signedIn(QStringLiteral("hunter2-secret"));
        QVERIFY(!user.toString().contains(u"hunter2"));
        QVERIFY(user.toString().contains(u"1001"));
        const QString debug = debugText(user);
        QVERIFY(!debug.contains(u"hunter2"));
        // The placeholder shows that the password was streamed and masked, not just left out.
        QVERIFY(debug.contains(u"<hidden>"));
        QCOMPARE(user.password.reveal(), QStringLiteral("hunter2-secret"));
    }

    void aSecretIsWipedWhenCleared()
    {
        SecretText secret(QStringLiteral("hunter2"));
        // QString copies share one buffer until one of them changes. Wiping that buffer in place
        // would also blank this text, so it is taken before clear() and compared afterwards.
        const QString revealed = secret.reveal();
        SecretText copy = secret;
        secret.clear();
        QVERIFY(secret.isEmpty());
        // Copies and revealed texts are their own.
        QCOMPARE(copy.reveal(), QStringLiteral("hunter2"));
        QCOMPARE(revealed, QStringLiteral("hunter2"));
        QVERIFY(copy.matches(QStringLiteral("hunter2")));
        // The beginning of the secret is not enough; the whole text has to match.
        QVERIFY(!copy.matches(QStringLiteral("hunter")));
    }

    void tokenSignalsNotifyOnChangeOnly()
    {
        auto &notifier = TokenRefreshNotifier::instance();
        notifier.init();
        // A second init() without dispose() in between is a programming error and throws.
        QVERIFY_THROWS_EXCEPTION(std::logic_error, notifier.init());
        QVERIFY(!notifier.deviceTokenRefreshFailed().value());
        QVERIFY(!notifier.accessTokenRefreshFailed().value());
        int access = 0;
        int device = 0;
        const auto accessConnection
            = notifier.addAccessTokenRefreshFailedHandler(this, [&] { ++access; });
        notifier.addDeviceTokenRefreshFailedHandler(this, [&] { ++device; });
        notifier.accessTokenRefreshFailed().setValue(true);
        // Setting the same value again is no change, so the count stays at 1.
        notifier.accessTokenRefreshFailed().setValue(true);
        QCOMPARE(access, 1);
        QCOMPARE(device, 0);
        // The session sets it back: no refusal, nobody is signed out.
        notifier.accessTokenRefreshFailed().setValue(false);
        QCOMPARE(access, 1);
        // Only after the reset to false is this a change again, which raises the count to 2.
        notifier.accessTokenRefreshFailed().setValue(true);
        QCOMPARE(access, 2);
        notifier.accessTokenRefreshFailed().setValue(false);
        // Removal goes by the connection kept from adding the handler. The value is false at this
        // point, so the next line is a real change that would have been counted.
        notifier.removeAccessTokenRefreshFailedHandler(accessConnection);
        notifier.accessTokenRefreshFailed().setValue(true);
        QCOMPARE(access, 2);
        notifier.dispose();
        QVERIFY(!notifier.isInitialized());
        // After dispose() the signals may not be used, and asking for one throws.
        QVERIFY_THROWS_EXCEPTION(std::logic_error, notifier.deviceTokenRefreshFailed());
    }
};

ZADU_TEST(TestSession)
#include "test_session.moc"
