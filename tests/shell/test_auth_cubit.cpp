#include "api/devtools/http_log_repository.h"
#include "api/http/request_data.h"
#include "data/repository/device_repository.h"
#include "data/repository/extension_repository.h"
#include "data/repository/reports_repository.h"
#include "data/repository/repository_test_support.h"
#include "data/support/session/token_refresh_notifier.h"
#include "data/support/session/user_manager.h"
#include "fake_card_terminal_session.h"
#include "features/shared/pin_confirmation/confirm_password_dialog.h"
#include "fixed_clock.h"
#include "l10n/localizations.h"
#include "shell/auth/app_cubit.h"
#include "shell/auth/auth_cubit.h"
#include "test_registry.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>

using namespace testing;

Q_DECLARE_METATYPE(FakeCardTerminalSession::Failure)

namespace {

// The device information the stand-in answers, changed by `shape`.
QByteArray deviceInfoWith(const std::function<void(QJsonObject &)> &shape)
{
    auto info = QJsonDocument::fromJson(standin::Backend::fixture(QStringLiteral("device_info")))
                    .object();
    info.insert(QStringLiteral("deviceIdentifier"),
        QString::fromLatin1(standin::Backend::kDemoDeviceIdentifier));
    shape(info);
    return QJsonDocument(info).toJson(QJsonDocument::Compact);
}

void payexTill(QJsonObject &info, const QString &port)
{
    auto till = info.value(u"tillInfo").toObject();
    till.insert(QStringLiteral("paymentTerminal"), QStringLiteral("PAYEX"));
    QJsonArray settings;
    const auto setting = [&](const char *key, const QString &value) {
        settings.append(QJsonObject { { QStringLiteral("key"), QLatin1StringView(key) },
            { QStringLiteral("value"), value } });
    };
    setting("PAYEX_TERMINAL_IP", QStringLiteral("127.0.0.1"));
    setting("PAYEX_TERMINAL_PORT", port);
    setting("PAYEX_COMMAND_QUEUE", QStringLiteral("amqp://guest:guest@127.0.0.1:5672/"));
    till.insert(QStringLiteral("settings"), settings);
    info.insert(QStringLiteral("tillInfo"), till);
}

// A coroutine of its own: what it writes lives in the fixture, not in a
// lambda that ends with the statement that started it.
QCoro::Task<> confirmation(QWidget *context, std::optional<bool> *into)
{
    *into = co_await onConfirmPassword(context, /*returnMode=*/false);
}

} // namespace

// The session's statuses as the pages see them, against the stand-in
// backend with the device's links in the real keychain.
class TestAuthCubit : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        TokenRefreshNotifier::reset();
        TokenRefreshNotifier::instance().init();
        UserManager::reset();
        demo = std::make_unique<DemoTenant>();
        devices = std::make_unique<DeviceRepository>(*demo->clients->deviceApi);
        extensions = std::make_unique<ExtensionRepository>(*demo->clients->coreApi);
        terminal = FakeCardTerminalSession();
        Localization::instance().setLanguageCode(QStringLiteral("en"));
    }
    void cleanup()
    {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (qobject_cast<QDialog *>(widget))
                widget->close();
        }
        cubit.reset();
        extensions.reset();
        devices.reset();
        demo.reset();
        UserManager::reset();
        TokenRefreshNotifier::reset();
        Localization::instance().setLanguageCode(QStringLiteral("nb"));
    }

    void withoutAUsableCurrentLinkTheDeviceMustBeLinked_data()
    {
        QTest::addColumn<QString>("broken");
        QTest::newRow("no link at all") << u"all"_qs;
        QTest::newRow("no environment address") << u"environmentUrl"_qs;
        QTest::newRow("no environment version") << u"environmentVersion"_qs;
        QTest::newRow("no device token") << u"deviceToken"_qs;
        // Another valid link does not make the current one usable.
        QTest::newRow("current broken, another valid") << u"current"_qs;
    }
    void withoutAUsableCurrentLinkTheDeviceMustBeLinked()
    {
        QFETCH(QString, broken);
        auto linking = DeviceManager::instance().currentOnboardingData();
        if (broken == u"all")
            linking = DeviceOnboardingData::create(QStringLiteral("1700000000009"));
        else if (broken == u"environmentUrl")
            linking.environmentUrl.clear();
        else if (broken == u"environmentVersion")
            linking.environmentVersion.clear();
        else if (broken == u"deviceToken")
            linking.deviceToken.clear();
        if (broken == u"current") {
            auto valid = linking;
            valid.onboardingUid = QStringLiteral("1700000000002");
            linking.deviceToken.clear();
            await(DeviceStorage::instance().updateData([&](const DeviceData &data) {
                DeviceData next = data;
                next.deviceOnboardingDataList = { linking, valid };
                next.currentOnboardingUid = linking.onboardingUid;
                return next;
            }));
        } else {
            storeOnlyLink(linking);
        }
        demo->backend().clearRequests();

        makeCubit();
        QCOMPARE(statuses, QList<AuthStatus> { AuthStatus::onboardingRequired });
        QVERIFY(demo->backend().requests().isEmpty());
    }

    void theFirstPageReadsTheDeviceInformationFirst()
    {
        DeviceManager::reset();
        await(DeviceManager::instance().init(demo->d.sandbox.options()));
        QVERIFY(!DeviceManager::instance().hasDeviceInfo());
        makeCubit();
        QTRY_COMPARE(statuses, QList<AuthStatus> { AuthStatus::unauthenticated });
        QCOMPARE(deviceInfoKnownAt, QList<bool> { true });
        QCOMPARE(demo->backend().requests("GET", demo->path(QStringLiteral("/device"))).size(), 1);
        QCOMPARE(cubit->state(), AuthState::unauthenticated());
    }

    void aFailedFirstPageShowsItsErrorUntilALaterDecisionSucceeds()
    {
        demo->backend().setOverride(
            "GET", demo->path(QStringLiteral("/device")), answerWith(500, "{}", 1));
        makeCubit();
        QTRY_VERIFY(cubit->state().errorText.has_value());
        QCOMPARE(cubit->state().status, AuthStatus::initiating);
        QCOMPARE(*cubit->state().errorText, t().authenticationInitializationError());
        QCOMPARE(cubit->state().user, VivoDudu::empty());

        await(cubit->onInit());
        QCOMPARE(cubit->state(), AuthState::unauthenticated());
    }

    void aSignInIsStoredBeforeTheUserCountsAsSignedIn()
    {
        makeSignedOutCubit();
        const QString token = demo->backend().mintAccessToken(QStringLiteral("1001"), 3600);
        VivoDudu user;
        user.username = QStringLiteral("1001");
        user.languageCode = QStringLiteral("sv");
        TenantUser tenantUser;
        tenantUser.tenantUserUid = QStringLiteral("demo-user-1001");
        statuses.clear();

        await(cubit->onSignedIn(token, currentRecord(), user, tenantUser));

        QCOMPARE(statuses,
            (QList<AuthStatus> { AuthStatus::savingLoginDetails, AuthStatus::authenticated }));
        QCOMPARE(DeviceManager::instance().accessToken(), token);
        QCOMPARE(UserManager::instance().user().username, QStringLiteral("1001"));
        QCOMPARE(cubit->state().user.languageCode, QStringLiteral("sv"));
        QCOMPARE(cubit->state().tenantUser->tenantUserUid, QStringLiteral("demo-user-1001"));
        QCOMPARE(
            DeviceManager::instance().currentOnboardingData().apiVersion, QStringLiteral("v2"));
        QCOMPARE(DeviceManager::instance().environment(), EnvironmentENUM::developer);
    }

    void aSignInThatCannotBeStoredLeavesNothingBehind()
    {
        makeSignedOutCubit();
        await(DeviceManager::instance().deleteAccessToken());
        demo->backend().setOverride("GET", demo->path(QStringLiteral("/health")), answerWith(500));
        VivoDudu user;
        user.username = QStringLiteral("1001");
        statuses.clear();

        await(cubit->onSignedIn(QStringLiteral("header.payload.signature"), currentRecord(), user));

        QCOMPARE(statuses,
            (QList<AuthStatus> { AuthStatus::savingLoginDetails, AuthStatus::unauthenticated }));
        QVERIFY(cubit->state().errorText.has_value());
        QVERIFY(!cubit->state().errorText->isEmpty());
        QVERIFY(DeviceManager::instance().accessToken().isEmpty());
        QVERIFY(!UserManager::instance().hasUser());
    }

    void theCardTerminalIsPreparedOncePerLink_data()
    {
        QTest::addColumn<bool>("payex");
        QTest::addColumn<QString>("port");
        QTest::addColumn<FakeCardTerminalSession::Failure>("failure");
        QTest::addColumn<int>("starts");
        QTest::addColumn<bool>("prepared");
        using F = FakeCardTerminalSession::Failure;
        // No PayEx terminal: nothing to prepare, so every sign-in asks again.
        QTest::newRow("other terminal") << false << u"9000"_qs << F::none << 0 << false;
        QTest::newRow("prepared") << true << u"9000"_qs << F::none << 1 << true;
        // A failed set-up is not retried within the link's session.
        QTest::newRow("set-up fails") << true << u"9000"_qs << F::connect << 1 << true;
        // Unusable settings never stop the sign-in, and corrected ones are
        // tried at the next sign-in.
        QTest::newRow("port not a number")
            << true << u"nine"_qs << F::unusableSettings << 2 << false;
    }
    void theCardTerminalIsPreparedOncePerLink()
    {
        QFETCH(bool, payex);
        QFETCH(QString, port);
        QFETCH(FakeCardTerminalSession::Failure, failure);
        QFETCH(int, starts);
        QFETCH(bool, prepared);
        if (payex)
            demo->backend().setOverride("GET", demo->path(QStringLiteral("/device")),
                answerWith(200, deviceInfoWith([&](QJsonObject &info) { payexTill(info, port); })));
        terminal.failure = failure;
        makeSignedOutCubit();
        VivoDudu user;
        user.username = QStringLiteral("1001");
        await(cubit->onSignedIn(
            demo->backend().mintAccessToken(user.username, 3600), currentRecord(), user));

        QCOMPARE(cubit->state().status, AuthStatus::authenticated);
        QCOMPARE(terminal.started.size(), starts);
        QCOMPARE(cubit->isTerminalPrepared(), prepared);
        if (starts > 0)
            QCOMPARE(terminal.started.constFirst(), QString::fromLatin1(standin::kDemoTenant));
    }

    void switchingLinksForgetsEverythingHeldForThePreviousOne()
    {
        demo->backend().setOverride("GET", demo->path(QStringLiteral("/device")),
            answerWith(200, deviceInfoWith([](QJsonObject &info) {
                payexTill(info, QStringLiteral("9000"));
            })));
        auto other = DeviceManager::instance().currentOnboardingData();
        other.onboardingUid = QStringLiteral("1700000000002");
        await(DeviceStorage::instance().addOnboardingData(other));
        makeSignedOutCubit();
        wire::TenantExtensionResponseSchema warehouse;
        wire::GeneralParameterResponseSchema parameter;
        parameter.key = QStringLiteral("CENTRAL_WAREHOUSE_WAREHOUSE_UID");
        parameter.value = QStringLiteral("central-1");
        warehouse.tenantParameters.append(parameter);
        DeviceManager::instance().setCentralWarehouse(warehouse);
        QVERIFY(cubit->isTerminalPrepared());
        // The turnover of this link's store, read once and then cached.
        ReportsRepository reports(*demo->clients->coreApi);
        cubit->setReportsRepository(&reports);
        const QDateTime from(QDate(2024, 3, 4), QTime(0, 0));
        const QDateTime to(QDate(2024, 3, 10), QTime(0, 0));
        const QString turnover
            = demo->path(QStringLiteral("/tenants/demo-tenant/reports/turnover/stores"));
        await(reports.getTurnoverReportForStores(from, tenant(), to));
        await(reports.getTurnoverReportForStores(from, tenant(), to));
        QCOMPARE(demo->backend().requests("POST", turnover).size(), 1);
        statuses.clear();

        await(cubit->onAuthenticationSignOutRequested(other.onboardingUid));
        QTRY_COMPARE(
            statuses, (QList<AuthStatus> { AuthStatus::initiating, AuthStatus::unauthenticated }));
        QCOMPARE(DeviceManager::instance().currentOnboardingUid(), other.onboardingUid);
        QCOMPARE(DeviceManager::instance().centralWarehouseUid(), std::nullopt);
        QCOMPARE(terminal.ended, 1);
        // The new link's till gets a bridge of its own.
        QCOMPARE(terminal.started.size(), 2);
        // Another store of the same tenant: its totals are read afresh.
        await(reports.getTurnoverReportForStores(from, tenant(), to));
        QCOMPARE(demo->backend().requests("POST", turnover).size(), 2);
        cubit->setReportsRepository(nullptr);
    }

    // What one user or backend exchanged is not shown to the next.
    void theRequestLogIsEmptiedAtSignOutAndAtEveryLinkSwitch_data()
    {
        QTest::addColumn<QString>("action");
        QTest::newRow("sign-out") << QStringLiteral("sign-out");
        QTest::newRow("sign-out to another link") << QStringLiteral("sign-out to link");
        QTest::newRow("link switch") << QStringLiteral("switch");
        QTest::newRow("failed link") << QStringLiteral("failed");
        QTest::newRow("reset") << QStringLiteral("reset");
    }
    void theRequestLogIsEmptiedAtSignOutAndAtEveryLinkSwitch()
    {
        QFETCH(QString, action);
        auto other = DeviceManager::instance().currentOnboardingData();
        other.onboardingUid = QStringLiteral("1700000000002");
        await(DeviceStorage::instance().addOnboardingData(other));
        makeSignedOutCubit();
        signIn();
        auto &log = HTTPLogRepository::instance();
        ResponseData answer;
        answer.url = QStringLiteral("https://previous.example.com/v2/secret-orders");
        answer.statusCode = 200;
        log.addResponse(answer);
        const auto logged = [&log] {
            for (const auto &entry : log.responses()) {
                if (entry.url.contains(u"previous.example.com"))
                    return true;
            }
            return false;
        };
        QVERIFY(logged());

        if (action == u"sign-out")
            await(cubit->onAuthenticationSignOutRequested());
        else if (action == u"sign-out to link")
            await(cubit->onAuthenticationSignOutRequested(other.onboardingUid));
        else if (action == u"switch")
            await(cubit->onChangeOnboarding(other.onboardingUid));
        else if (action == u"failed")
            await(cubit->onCurrentLinkFailed());
        else
            await(cubit->onResetDevice());
        QVERIFY(!logged());
        log.resetForTesting();
    }

    void aResetIsReportedOnlyOnceTheStorageIsCleared()
    {
        makeSignedOutCubit();
        bool linkedAtReport = true;
        connect(cubit.get(), &CubitBase::stateChanged, this, [&] {
            if (cubit->state().status == AuthStatus::onboardingRequired)
                linkedAtReport = DeviceManager::instance().hasOnboardingData();
        });
        await(cubit->onResetDevice());
        QCOMPARE(cubit->state().status, AuthStatus::onboardingRequired);
        QVERIFY(!linkedAtReport);
        QVERIFY(!DeviceManager::instance().hasOnboardingData());
        QVERIFY(!DeviceManager::instance().hasDeviceInfo());
    }

    void aFailedLinkIsTheOnlyOneForgotten()
    {
        auto broken = DeviceManager::instance().currentOnboardingData();
        auto second = broken;
        second.onboardingUid = QStringLiteral("1700000000002");
        auto third = broken;
        third.onboardingUid = QStringLiteral("1700000000003");
        await(DeviceStorage::instance().addOnboardingData(second));
        await(DeviceStorage::instance().addOnboardingData(third));
        makeSignedOutCubit();
        QSignalSpy choice(cubit.get(), &AuthCubit::linkChoiceRequested);

        await(cubit->onCurrentLinkFailed());

        QStringList left;
        for (const auto &linking : DeviceManager::instance().onboardingDataList())
            left << linking.onboardingUid;
        QCOMPARE(left, (QStringList { second.onboardingUid, third.onboardingUid }));
        QCOMPARE(DeviceManager::instance().currentOnboardingUid(), second.onboardingUid);
        QCOMPARE(choice.size(), 1);
        QTRY_COMPARE(cubit->state().status, AuthStatus::unauthenticated);
    }

    void theLastFailedLinkResetsTheDevice()
    {
        makeSignedOutCubit();
        await(cubit->onCurrentLinkFailed());
        QCOMPARE(cubit->state().status, AuthStatus::onboardingRequired);
        QVERIFY(!DeviceManager::instance().hasOnboardingData());
    }

    void aFailedRenewalSignsOut_data()
    {
        QTest::addColumn<bool>("deviceToken");
        QTest::newRow("device token") << true;
        QTest::newRow("access token") << false;
    }
    void aFailedRenewalSignsOut()
    {
        QFETCH(bool, deviceToken);
        makeSignedOutCubit();
        signIn();
        auto &flags = TokenRefreshNotifier::instance();
        (deviceToken ? flags.deviceTokenRefreshFailed() : flags.accessTokenRefreshFailed())
            .setValue(true);
        QTRY_COMPARE(cubit->state().status, AuthStatus::unauthenticated);
        QVERIFY(!UserManager::instance().hasUser());
        QTRY_VERIFY(DeviceManager::instance().accessToken().isEmpty());
    }

    // The flag of the first refusal must not stay standing: the same
    // refusal in the next user's session signs that user out too.
    void aRefusalInALaterSessionSignsOutAgain_data() { aFailedRenewalSignsOut_data(); }
    void aRefusalInALaterSessionSignsOutAgain()
    {
        QFETCH(bool, deviceToken);
        makeSignedOutCubit();
        auto &flags = TokenRefreshNotifier::instance();
        ObservableBool &refused
            = deviceToken ? flags.deviceTokenRefreshFailed() : flags.accessTokenRefreshFailed();
        signIn(QStringLiteral("1001"));
        refused.setValue(true);
        QTRY_COMPARE(cubit->state().status, AuthStatus::unauthenticated);
        QTRY_VERIFY(DeviceManager::instance().accessToken().isEmpty());

        signIn(QStringLiteral("1002"));
        QCOMPARE(UserManager::instance().user().username, QStringLiteral("1002"));
        refused.setValue(true);
        QTRY_COMPARE(cubit->state().status, AuthStatus::unauthenticated);
        QVERIFY(!UserManager::instance().hasUser());
        QTRY_VERIFY(DeviceManager::instance().accessToken().isEmpty());
    }

    // The PIN typed to sign in counts as just typed: a sale started at once
    // does not ask for it again, one started ten seconds later does.
    void theFirstSaleRightAfterTheSignInDoesNotAskForThePin()
    {
        ScopedFixedClock clock(QDateTime::currentDateTime());
        makeSignedOutCubit();
        auto info = currentRecord();
        info.tenantInfo.appSettings.requirePinCodeForSale = true;
        VivoDudu user;
        user.username = QStringLiteral("1001");
        user.password = SecretText(QStringLiteral("1234"));
        await(cubit->onSignedIn(demo->backend().mintAccessToken(user.username, 3600), info, user));
        const QDateTime signedInAt = Clock::currentDateTime();
        QWidget window;
        window.show();

        clock.set(signedInAt.addSecs(9));
        answer.reset();
        auto first = confirmation(&window, &answer);
        QTRY_VERIFY(answer.has_value());
        QCOMPARE(*answer, true);
        QVERIFY(!QApplication::activeModalWidget());

        clock.set(signedInAt.addSecs(10));
        answer.reset();
        auto later = confirmation(&window, &answer);
        QTRY_VERIFY(qobject_cast<ConfirmPasswordDialog *>(QApplication::activeModalWidget()));
        QApplication::activeModalWidget()->close();
        QTRY_VERIFY(answer.has_value());
        QCOMPARE(*answer, false);
    }

    void aClosedHolderNoLongerSignsOut()
    {
        makeSignedOutCubit();
        signIn();
        cubit->close();
        TokenRefreshNotifier::instance().deviceTokenRefreshFailed().setValue(true);
        QCoreApplication::processEvents();
        QVERIFY(UserManager::instance().hasUser());
        QCOMPARE(cubit->state().status, AuthStatus::authenticated);
    }

    void onboardedShowsTheSignInAgain()
    {
        makeSignedOutCubit();
        statuses.clear();
        await(cubit->onOnboarded());
        QCOMPARE(
            statuses, (QList<AuthStatus> { AuthStatus::initiating, AuthStatus::unauthenticated }));
        QCOMPARE(authStatusText(AuthStatus::enviromentRequired),
            QStringLiteral("AuthStatus.enviromentRequired"));
    }

    void labFeaturesFollowTheStoredFlag()
    {
        AppCubit app;
        QCOMPARE(app.state(), (AppState { false, true }));
        await(app.onToggleLabFeatures());
        QVERIFY(app.state().isLabFeaturesEnabled);
        QVERIFY(DeviceStorage::instance().data().labFeaturesEnabled);
        await(app.onToggleLabFeatures());
        QVERIFY(!app.state().isLabFeaturesEnabled);
        QVERIFY(!DeviceStorage::instance().data().labFeaturesEnabled);
        app.onAppVisibilityChanged(false);
        QVERIFY(!app.state().isAppVisible);
        app.onAppResumedFromBackground();
        QVERIFY(app.state().isAppVisible);
    }

private:
    void makeCubit()
    {
        statuses.clear();
        deviceInfoKnownAt.clear();
        cubit = std::make_unique<AuthCubit>(*devices, *extensions, terminal);
        connect(cubit.get(), &CubitBase::stateChanged, this, [this] {
            statuses << cubit->state().status;
            deviceInfoKnownAt << DeviceManager::instance().hasDeviceInfo();
        });
        // The decision may already have ended inside the constructor.
        if (cubit->state().status != AuthStatus::initiating || cubit->state().errorText) {
            statuses << cubit->state().status;
            deviceInfoKnownAt << DeviceManager::instance().hasDeviceInfo();
        }
    }
    void makeSignedOutCubit()
    {
        makeCubit();
        QTRY_COMPARE(cubit->state().status, AuthStatus::unauthenticated);
    }
    void signIn(const QString &userCode = QStringLiteral("1001"))
    {
        VivoDudu user;
        user.username = userCode;
        await(cubit->onSignedIn(
            demo->backend().mintAccessToken(user.username, 3600), currentRecord(), user));
        QCOMPARE(cubit->state().status, AuthStatus::authenticated);
    }
    static wire::DeviceInfoResponseSchema currentRecord()
    {
        return DeviceManager::instance().deviceInfo();
    }

    std::unique_ptr<DemoTenant> demo;
    std::unique_ptr<DeviceRepository> devices;
    std::unique_ptr<ExtensionRepository> extensions;
    FakeCardTerminalSession terminal;
    std::unique_ptr<AuthCubit> cubit;
    QList<AuthStatus> statuses;
    QList<bool> deviceInfoKnownAt;
    // Where a confirmation writes its answer; kept by the fixture so that a
    // dialog a failed check leaves open still has where to write.
    std::optional<bool> answer;
};

ZADU_TEST(TestAuthCubit)
#include "test_auth_cubit.moc"
