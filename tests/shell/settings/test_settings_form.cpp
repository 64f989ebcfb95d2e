#include "settings_test_support.h"
#include "shell/settings/app_settings_form_cubit.h"
#include "test_registry.h"

#include <QSignalSpy>

using namespace testing;

// The form holder of the settings dialog and the PIN popover, against the
// demo tenant's account endpoint: what is sent, what the signed-in user
// keeps, and how a refusal ends.
class TestSettingsForm : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { harness = std::make_unique<SettingsHarness>(); }
    void cleanup() { harness.reset(); }

    void startsFromTheUser()
    {
        // The signed-in user has "nb", so "sv" can only have come from the user passed in.
        AppSettingsFormCubit form(harness->tenants, demoManager(QStringLiteral("sv")));
        QCOMPARE(form.state().languageCode, QStringLiteral("sv"));
        QVERIFY(!form.state().password);
        QVERIFY(form.state().saveSettingsState.isIdle());
        // No password and an empty one are the same form.
        AppSettingsFormState empty = form.state();
        // Equality treats a missing password and an empty one alike, so emptying the field does
        // not make a changed form.
        empty.password = SecretText();
        QCOMPARE(empty, form.state());
    }

    void anEmptyPinIsOnlyNoted()
    {
        AppSettingsFormCubit form(harness->tenants, demoManager());
        harness->backend().clearRequests();
        // The call ends without starting a save, so the state is still idle after the wait.
        await(form.onChangePassword(QString()));
        QVERIFY(form.state().saveSettingsState.isIdle());
        QVERIFY(harness->accountChanges().isEmpty());
    }

    void changingThePin_data()
    {
        QTest::addColumn<QString>("pin");
        QTest::addColumn<int>("refusedStatus"); // 0: the demo backend decides
        QTest::addColumn<bool>("saved");
        QTest::addColumn<QString>("error");
        QTest::newRow("taken") << "5678" << 0 << true << "";
        // No override here: the demo backend itself turns "12" down for its length.
        QTest::newRow("too short for the backend")
            << "12" << 0 << false << "The PIN must be at least 4 digits";
        QTest::newRow("backend failing") << "5678" << 500 << false << "Intern feil";
    }
    void changingThePin()
    {
        QFETCH(QString, pin);
        QFETCH(int, refusedStatus);
        QFETCH(bool, saved);
        // Only a status other than 0 sets an override. The row with 500 sends a PIN that is
        // otherwise accepted, so its failure comes from the override alone.
        if (refusedStatus)
            harness->refuseAccountChanges(
                refusedStatus, QStringLiteral("ErrInternal"), QStringLiteral("Intern feil"));
        AppSettingsFormCubit form(harness->tenants, demoManager());
        QList<AsyncStatus> statuses;
        // Listens before the change starts, because the passing steps can no longer be seen once
        // it has ended.
        connect(&form, &CubitBase::stateChanged, this,
            [&] { statuses << form.state().saveSettingsState.status; });
        harness->backend().clearRequests();

        await(form.onChangePassword(pin));

        // Only the password goes to the account.
        const QList<QJsonObject> sent { QJsonObject { { QStringLiteral("password"), pin } } };
        QCOMPARE(harness->accountChanges(), sent);
        QVERIFY(statuses.first() == AsyncStatus::idle); // the PIN noted first
        QVERIFY(statuses.contains(AsyncStatus::inProgress));
        const auto &outcome = form.state().saveSettingsState;
        QCOMPARE(outcome.isComplete(), saved);
        if (!saved)
            QTEST(outcome.error.value_or(QString()), "error");
        // The signed-in user's password changes with the backend's, never before.
        auto &users = UserManager::instance();
        // Exactly one of the two PINs is valid afterwards. With "5678" taken, "1234" stops
        // working; with "12" refused, "1234" goes on working.
        QCOMPARE(users.validatePassword(pin), saved);
        QCOMPARE(users.validatePassword(QString::fromLatin1(kDemoPin)), !saved);
        // The change replaces the password only; the user is otherwise the same one.
        QCOMPARE(users.user().username, QStringLiteral("1001"));
        // The form does not keep the PIN once the save has ended.
        QVERIFY(!form.state().password || form.state().password->isEmpty());
        // The endpoint records the username whose PIN it changed, not the PIN.
        if (saved)
            QCOMPARE(harness->account->changedPins, QStringList { QStringLiteral("1001") });
    }

    void savingTheLanguageSendsOnlyIt()
    {
        AppSettingsFormCubit form(harness->tenants, demoManager());
        // Only notes the choice in the form; the request is sent by onSubmitted().
        form.onLanguageCodeChanged(QStringLiteral("sv"));
        harness->backend().clearRequests();
        await(form.onSubmitted());
        const QList<QJsonObject> sent { QJsonObject {
            { QStringLiteral("languageCode"), QStringLiteral("sv") } } };
        QCOMPARE(harness->accountChanges(), sent);
        QVERIFY(form.state().saveSettingsState.isComplete());
        QCOMPARE(form.state().saveSettingsState.data->languageCode, QStringLiteral("sv"));
        // A language save leaves the password alone.
        QVERIFY(UserManager::instance().validatePassword(QString::fromLatin1(kDemoPin)));
    }

    void aSaveThatEndsAfterTheFormWentIsHarmless()
    {
        // The reply is held back, so the form can be destroyed while its save is under way.
        harness->backend().setOverride(
            "PUT", harness->demo.path(QStringLiteral("/tenants/{t}/account")), heldUntilReleased());
        auto form = std::make_unique<AppSettingsFormCubit>(harness->tenants, demoManager());
        auto saving = form->onChangePassword(QStringLiteral("5678"));
        // The form must not go before the request has reached the backend, or there would be no
        // late reply to test.
        QTRY_COMPARE(harness->accountChanges().size(), 1);
        form.reset();
        harness->backend().releaseHeld();
        // The save is awaited to its end although its form is gone. The signed-in user keeps
        // "1234", as the form is no longer there to pass on the new PIN.
        await(std::move(saving));
        QVERIFY(UserManager::instance().validatePassword(QString::fromLatin1(kDemoPin)));
    }

private:
    std::unique_ptr<SettingsHarness> harness;
};

ZADU_TEST(TestSettingsForm)
#include "test_settings_form.moc"
