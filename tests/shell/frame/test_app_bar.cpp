/*
 * Checks the app bar from its plain text functions up to the finished widgets: the device, store
 * and user texts, the clock, copying the access token, the environment badge and the metadata of a
 * feedback report. Text rules are tested on functions that take their input as arguments, without
 * building a bar. Tests of the bar itself first load device data into the shared DeviceManager and
 * then build the widget on an AppSession. That manager and the language are shared by the whole
 * program, so each test starts in English and puts both back afterwards.
 */
#include "data/models/device/device_info_model.h"
#include "data/models/parties/tenant_user_model.h"
#include "device/build_info.h"
#include "device_test_support.h"
#include "l10n/formatting.h"
#include "l10n/localizations.h"
#include "shell/app_session.h"
#include "shell/frame/app_bar_clock_widget.h"
#include "shell/frame/app_bar_widget.h"
#include "shell/frame/feedback_button_widget.h"
#include "shell/onboarding/environment_display_widget.h"
#include "test_registry.h"
#include "time_zone.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QTest>

using namespace testing;

namespace {

// The device's own name is fixed here, so tests that compare it expect "Kasse 7". Fields not set
// keep their defaults.
DeviceInfo deviceInfo(
    const QString &tenant, const QString &store, const QString &externalId, qint64 tillNumber)
{
    DeviceInfo info;
    info.tenant.name = tenant;
    info.store.name = store;
    info.store.externalId = externalId;
    info.till.tillNumber = tillNumber;
    info.name = u"Kasse 7"_qs;
    return info;
}

} // namespace

// The app bar's texts, its clock and what its long press may do.
class TestAppBar : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Texts such as "Week 10, " and "Developer" are compared literally, so the language must be
    // fixed before each test.
    void init() { Localization::instance().setLanguageCode(QStringLiteral("en")); }
    // Runs after a failed test too, so device data and language do not leak into the next one.
    void cleanup()
    {
        DeviceManager::reset();
        Localization::instance().setLanguageCode(QStringLiteral("nb"));
    }

    void leftTexts_data()
    {
        // The blanks are part of the expected texts: the store label ends in one, and the till
        // number has one on each side of its brackets.
        QTest::addColumn<QString>("storeName");
        QTest::addColumn<QString>("externalId");
        QTest::addColumn<qint64>("tillNumber");
        QTest::addColumn<QString>("storeLabel");
        QTest::addColumn<QString>("till");
        // The tenant is "Demo Retail"; the store's name may start with it.
        QTest::newRow("till 0 has no text, not even a blank")
            << u"Oslo"_qs << u"S-12"_qs << qint64(0) << u"Oslo "_qs << QString();
        // The till number is put in brackets, and a store without an external id gives an empty
        // value.
        QTest::newRow("till 1") << u"Oslo"_qs << QString() << qint64(1) << u"Oslo "_qs
                                << u" (1) "_qs;
        // "Demo Retail Oslo" loses "Demo Retail" and the blank after it. That leaves "Oslo", to
        // which the usual closing blank is added.
        QTest::newRow("the tenant's name and a blank in front are not shown")
            << u"Demo Retail Oslo"_qs << QString() << qint64(3) << u"Oslo "_qs << u" (3) "_qs;
    }
    void leftTexts()
    {
        QFETCH(QString, storeName);
        QFETCH(QString, externalId);
        QFETCH(qint64, tillNumber);
        QFETCH(QString, storeLabel);
        QFETCH(QString, till);
        loadDeviceInfo({ .tenantName = u"Demo Retail"_qs });
        // No tenant user is passed, so the user value checked below must be empty.
        const AppBarTexts texts = AppBarTexts::of(
            deviceInfo(u"Demo Retail"_qs, storeName, externalId, tillNumber), std::nullopt);
        QCOMPARE(texts.storeLabel, storeLabel);
        QCOMPARE(texts.storeValue, externalId);
        QCOMPARE(texts.till, till);
        QCOMPARE(texts.deviceLabel, t().deviceName() + u" "_qs);
        QCOMPARE(texts.deviceValue, u"Kasse 7"_qs);
        QCOMPARE(texts.userValue, QString());
        TenantUser user;
        user.displayName = u"Kari Nordmann"_qs;
        // The user's name does not depend on the device: it appears even with empty device info.
        QCOMPARE(AppBarTexts::of(DeviceInfo::empty(), user).userValue, u"Kari Nordmann"_qs);
    }

    void clockTexts_data()
    {
        QTest::addColumn<QDateTime>("date");
        QTest::addColumn<QString>("weekText");
        QTest::addColumn<QString>("time");
        // 5 March 2024 is the 65th day of a year that began on a Monday, which puts it in week 10.
        // Hours, minutes and seconds are padded to two digits.
        QTest::newRow("five minutes and three seconds past nine")
            << QDateTime(QDate(2024, 3, 5), QTime(9, 5, 3)) << u"Week 10, "_qs << u"09:05:03"_qs;
        // 1 January 2021 is a Friday: its ISO week is the 53rd of 2020.
        QTest::newRow("1 January in the last week of the year before")
            << QDateTime(QDate(2021, 1, 1), QTime(23, 59, 59)) << u"Week 53, "_qs << u"23:59:59"_qs;
        // 1 January 2024 is a Monday, so week 1 starts on that very day. Midnight is written as
        // 00, not 24.
        QTest::newRow("midnight") << QDateTime(QDate(2024, 1, 1), QTime(0, 0, 0)) << u"Week 1, "_qs
                                  << u"00:00:00"_qs;
    }
    void clockTexts()
    {
        QFETCH(QDateTime, date);
        QFETCH(QString, weekText);
        QFETCH(QString, time);
        // The week and the date come as one text and the time as another, so each can be checked
        // by itself.
        const auto [datePart, timePart] = formattedDate(date);
        QVERIFY2(datePart.startsWith(weekText), qPrintable(datePart));
        QVERIFY(datePart.endsWith(formatDateLong(date)));
        QCOMPARE(timePart, time);
    }

    void theClockTicksWhileShownAndStopsWithTheBar()
    {
        // The clock reads this variable through the lambda, so the test moves time by assigning to
        // it. It must outlive the clock.
        QDateTime now(QDate(2024, 3, 5), QTime(9, 5, 3));
        auto clock = std::make_unique<AppBarClockWidget>([&now] { return now; });
        // The text is already set on construction, before the clock is shown or has ticked.
        QVERIFY(clock->text().endsWith(u"09:05:03"_qs));
        // A clock nobody sees does not wake the program every second.
        QVERIFY(!clock->isTicking());
        clock->show();
        QVERIFY(clock->isTicking());
        now = now.addSecs(1);
        // Called directly, so the test does not have to wait a second for the timer.
        clock->tick();
        QVERIFY(clock->text().endsWith(u"09:05:04"_qs));
        clock->hide();
        QVERIFY(!clock->isTicking());
        // Shown again, it shows the time at once rather than the time it stopped at.
        now = now.addSecs(3600);
        clock->show();
        QVERIFY(clock->isTicking());
        // No tick() was called since the hour was added, so showing the clock must itself have
        // refreshed the text: 09:05:04 becomes 10:05:04.
        QVERIFY(clock->text().endsWith(u"10:05:04"_qs));
        // A QPointer turns null when its object is destroyed. This shows that the timer goes with
        // the clock and cannot fire into a dead widget.
        QPointer<QObject> timer = clock->findChild<QTimer *>();
        clock.reset();
        QVERIFY(!timer);
    }

    // The time's label keeps one size through every second, so a tick
    // does not lay out the window again, and every time still fits.
    void theClocksTimeKeepsItsSizeAndFits()
    {
        QDateTime now(QDate(2024, 3, 5), QTime(0, 0, 0));
        // The bar owns the clock made below. It is declared after the time variable and therefore
        // destroyed before it, so the clock never reads a variable that is gone.
        QWidget bar;
        auto *clock = new AppBarClockWidget([&now] { return now; }, &bar);
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        auto *time = clock->findChild<QLabel *>(u"appBarClockTime"_qs);
        QVERIFY(time);
        // Equal minimum and maximum sizes mean a fixed size, which no change of text can alter.
        QCOMPARE(time->minimumSize(), time->maximumSize());
        const QSize size = time->size();
        // Every digit in every place it can take.
        const QTime times[] = { QTime(0, 0, 0), QTime(11, 11, 11), QTime(22, 22, 22),
            QTime(23, 33, 33), QTime(14, 44, 44), QTime(15, 55, 55), QTime(16, 56, 56),
            QTime(17, 57, 57), QTime(18, 58, 58), QTime(19, 59, 59), QTime(6, 6, 6), QTime(7, 7, 7),
            QTime(8, 8, 8), QTime(9, 9, 9) };
        for (const QTime &at : times) {
            now = QDateTime(now.date(), at);
            clock->tick();
            QCOMPARE(time->size(), size);
            // A fixed size alone would not show that a time is cut off, since digits may differ in
            // width. The text is therefore measured against the room inside the label, and a
            // failure prints the time that did not fit.
            QVERIFY2(
                time->fontMetrics().horizontalAdvance(time->text()) <= time->contentsRect().width(),
                qPrintable(time->text()));
        }
    }

    void theAccessTokenLongPressIsForDeveloperBuildsWithLabFeatures_data()
    {
        QTest::addColumn<int>("stage");
        QTest::addColumn<bool>("labFeatures");
        QTest::addColumn<bool>("allowed");
        // The only row that allows the copy: both the developer stage and the lab features are
        // needed.
        QTest::newRow("developer, lab features") << int(BuildStageENUM::developer) << true << true;
        QTest::newRow("developer, no lab features")
            << int(BuildStageENUM::developer) << false << false;
        QTest::newRow("beta, lab features") << int(BuildStageENUM::beta) << true << false;
        QTest::newRow("production, lab features")
            << int(BuildStageENUM::production) << true << false;
        // "development" is a stage of its own beside "developer", and it does not allow the copy.
        QTest::newRow("development, lab features")
            << int(BuildStageENUM::development) << true << false;
    }
    void theAccessTokenLongPressIsForDeveloperBuildsWithLabFeatures()
    {
        QFETCH(int, stage);
        QFETCH(bool, labFeatures);
        QFETCH(bool, allowed);
        // The rule is a static function of its two inputs, so all stages can be tested whatever
        // stage this program was built for.
        QCOMPARE(AppBarWidget::allowsAccessTokenCopy(BuildStageENUM(stage), labFeatures), allowed);
    }

    void aLongPressWithoutLabFeaturesLeavesTheClipboardAlone()
    {
        loadDeviceInfo({ .tenantName = u"Demo Retail"_qs });
        // With a token stored, an unchanged clipboard means that the copy was refused and not that
        // there was nothing to copy.
        await(DeviceManager::instance().saveAccessToken(u"secret-user-token"_qs));
        AppSession session;
        AppBarWidget bar(session);
        // A known text makes it possible to see that the press left the clipboard alone.
        QGuiApplication::clipboard()->setText(u"before"_qs);
        bar.userText()->longPress();
        QCOMPARE(QGuiApplication::clipboard()->text(), u"before"_qs);
        // Other stages refuse the copy even with lab features, so the second half applies to
        // developer builds only.
        if (buildStage() != BuildStageENUM::developer)
            return;
        // The update gets the current data and returns a changed copy, so everything but the flag
        // is kept.
        await(DeviceStorage::instance().updateData([](const DeviceData &data) {
            DeviceData next = data;
            next.labFeaturesEnabled = true;
            return next;
        }));
        // The same bar is pressed again without being rebuilt: the lab features setting is read at
        // the press, not when the bar is made.
        bar.userText()->longPress();
        QCOMPARE(QGuiApplication::clipboard()->text(), u"secret-user-token"_qs);
    }

    void theProductionEnvironmentHasNoLabel()
    {
        loadDeviceInfo({ .tenantName = u"Demo Retail"_qs });
        AppSession session;
        {
            // The inner block destroys this bar before the environment changes; a second bar is
            // then built on the new setting.
            AppBarWidget bar(session);
            // The demo link is a developer one.
            QVERIFY(bar.environmentBadge()->isShown());
            QCOMPARE(bar.environmentBadge()->accessibleName(), u"Developer"_qs);
        }
        await(DeviceManager::instance().saveCurrentOnboardingData(
            { .environment = EnvironmentENUM::production }));
        AppBarWidget bar(session);
        QVERIFY(!bar.environmentBadge()->isShown());
        // A hidden badge must take no room either, or it would leave a gap in the bar.
        QCOMPARE(bar.environmentBadge()->size(), QSize(0, 0));
        QVERIFY(bar.tillText()->text().isEmpty());
    }

    void aReportWithoutATenantUserCarriesNoUserEntries()
    {
        DeviceInfo info = deviceInfo(u"Demo Retail"_qs, u"Oslo"_qs, {}, 2);
        info.deviceIdentifier = u"device-secret-identifier"_qs;
        // Without a user the entries must be absent altogether, not present with empty values.
        auto metadata = feedbackMetadata(info, std::nullopt);
        QVERIFY(!metadata.contains(u"userEmail"_qs));
        QVERIFY(!metadata.contains(u"tenantUser"_qs));
        // Numbers and flags are sent as text.
        QCOMPARE(metadata.value(u"tillNumber"_qs), u"2"_qs);
        QCOMPARE(metadata.value(u"isReleaseMode"_qs), u"true"_qs);
        QCOMPARE(metadata.value(u"tenantName"_qs), u"Demo Retail"_qs);
        // The identifier doubles as the refresh credential: only its digest goes.
        QVERIFY(!metadata.value(u"deviceIdentifier"_qs).isEmpty());
        // Checks for containment and not for equality, so the identifier may not appear inside a
        // longer value either.
        QVERIFY(!metadata.value(u"deviceIdentifier"_qs).contains(u"device-secret-identifier"_qs));
        TenantUser user;
        user.displayName = u"Kari"_qs;
        user.email = u"kari@example.com"_qs;
        // The same device with a user adds the two entries that were absent above.
        metadata = feedbackMetadata(info, user);
        QCOMPARE(metadata.value(u"userEmail"_qs), u"kari@example.com"_qs);
        QCOMPARE(metadata.value(u"tenantUser"_qs), u"Kari"_qs);
    }
};

ZADU_TEST(TestAppBar)
#include "test_app_bar.moc"
