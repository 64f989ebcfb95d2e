/*
 * Opens the settings dialog on the harness window, works it with keys and clicks, and reads the
 * result from the dialog's answer, the requests sent and the two cubits. The cubits are made after
 * the harness, and the dialog gets raw pointers to them and to the tenant repository through
 * dialogArgs(). The tests therefore close their dialog and wait for the answer to be done before
 * cleanup() destroys those objects. An answer without a value means the dialog was left unsaved,
 * while a saved one carries the new language. The signed-in user, the device record and the banner
 * are shared state outside the dialog.
 */
#include "device/device_manager.h"
#include "device/device_storage.h"
#include "requests_under_way.h"
#include "settings_test_support.h"
#include "shell/auth/app_cubit.h"
#include "shell/settings/app_settings_cubit.h"
#include "shell/settings/app_settings_form_cubit.h"
#include "shell/settings/app_settings_open_dialog.h"
#include "shell/settings/language_dropdown_widget.h"
#include "test_registry.h"
#include "ui/dialogs/dialog_driver.h"
#include "ui/dropdowns/dropdown_menu.h"
#include "ui/overlay/global_loading_overlay_widget.h"
#include "ui/widgets/global_button.h"
#include "ui/widgets/widget_lookup.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace testing;

// Lets an optional index be a column of test data, which Qt Test stores by its meta type.
Q_DECLARE_METATYPE(std::optional<int>)

namespace {

// Chooses a language the way a user does: the menu opened from the
// keyboard, the entry clicked.
void chooseLanguage(AppSettingsOpenDialog *dialog, const QString &code)
{
    auto *dropdown = dialog->languageDropdown();
    dropdown->setFocus(Qt::OtherFocusReason);
    // The key goes to the dropdown's face, the part that takes it, and the menu is then waited
    // for.
    QTest::keyClick(dropdown->face(), Qt::Key_Down);
    QTRY_VERIFY(dropdown->menu());
    for (DropdownMenuItem *item : dropdown->menu()->visibleItems()) {
        // The entries show names, not codes, so the code is turned into the name the menu uses.
        if (item->text() == languageCodeToDisplayable(code)) {
            QTest::mouseClick(item, Qt::LeftButton);
            // The click closes the menu, so the loop must not go on to its other items.
            break;
        }
    }
    QTRY_VERIFY(!dropdown->isMenuOpen());
}

} // namespace

// The settings dialog over the demo tenant: when it lets the user save,
// what saving does, the hidden lab-features switch and the update button.
class TestSettingsDialog : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        harness = std::make_unique<SettingsHarness>();
        settings = std::make_unique<AppSettingsCubit>();
        app = std::make_unique<AppCubit>();
    }
    void cleanup()
    {
        // Taken down in the reverse order of init(), with the backend and the window last.
        app.reset();
        settings.reset();
        harness.reset();
    }

    void saveIsOfferedOnlyForAChange_data()
    {
        QTest::addColumn<QString>("userLanguage");
        QTest::addColumn<QStringList>("choices");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<std::optional<int>>("selected");
        // The number is the place of the language in the dropdown: 4 for "nb" and 6 for "sv". An
        // untouched form has nothing to save.
        QTest::newRow("untouched") << "nb" << QStringList {} << false << std::optional<int>(4);
        QTest::newRow("another language")
            << "nb" << QStringList { "sv" } << true << std::optional<int>(6);
        // Saving depends on the difference from the language the dialog opened with, not on
        // whether a choice was made: nb, sv, nb ends where it began.
        QTest::newRow("and back again")
            << "nb" << QStringList { "sv", "nb" } << false << std::optional<int>(4);
        QTest::newRow("the same again")
            << "nb" << QStringList { "nb" } << false << std::optional<int>(4);
        // "no" is not in the list, so nothing is selected, and that alone does not count as a
        // change.
        QTest::newRow("a code of none of them, untouched")
            << "no" << QStringList {} << false << std::optional<int>();
        // Choosing "nb" does differ from the user's "no", so it can be saved.
        QTest::newRow("a code of none of them, then one")
            << "no" << QStringList { "nb" } << true << std::optional<int>(4);
        // "SV" finds the entry of "sv" at place 6, and the difference in case does not enable the
        // button.
        QTest::newRow("case does not matter")
            << "SV" << QStringList {} << false << std::optional<int>(6);
    }
    void saveIsOfferedOnlyForAChange()
    {
        QFETCH(QString, userLanguage);
        QFETCH(QStringList, choices);
        // Replaces the user the harness signed in; this has to happen before the dialog opens and
        // takes its language from the user.
        UserManager::instance().setUser(demoManager(userLanguage));
        auto answer = dialogs::start(
            AppSettingsOpenDialog::open(harness->window.get(), dialogArgs({ .disabled = true })));
        auto *dialog = dialogs::shownDialog<AppSettingsOpenDialog>();
        QVERIFY(dialog);
        // Holds for every row, as no choice has been made yet.
        QVERIFY(!dialog->saveButton()->isEnabled());
        for (const QString &code : choices)
            chooseLanguage(dialog, code);
        QTEST(dialog->languageDropdown()->currentIndex(), "selected");
        QTEST(dialog->saveButton()->isEnabled(), "enabled");

        // The form's submit keys do nothing while there is nothing to save.
        harness->backend().clearRequests();
        // The button being disabled is not enough: the keyboard shortcut must be held back by the
        // same condition.
        if (!dialog->saveButton()->isEnabled()) {
            dialog->languageDropdown()->setFocus(Qt::OtherFocusReason);
            dialogs::press(Qt::Key_Return, Qt::ControlModifier);
            // A request sent late would slip past an immediate check, so the sending is allowed to
            // finish first.
            QVERIFY(waitForSentRequests(harness->backend()));
            QVERIFY(harness->accountChanges().isEmpty());
        }
        dialogs::press(Qt::Key_Escape);
        QTRY_VERIFY(answer->done);
        // Escape gives an answer without a value, even in the rows where a changed language was
        // waiting to be saved.
        QVERIFY(!answer->value);
        QVERIFY(harness->accountChanges().isEmpty());
    }

    void theLanguageListHoldsTheSevenLanguagesAndNoBlankRow()
    {
        auto answer = dialogs::start(
            AppSettingsOpenDialog::open(harness->window.get(), dialogArgs({ .disabled = true })));
        auto *dialog = dialogs::shownDialog<AppSettingsOpenDialog>();
        QVERIFY(dialog);
        auto *dropdown = dialog->languageDropdown();
        dropdown->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(dropdown->face(), Qt::Key_Down);
        QTRY_VERIFY(dropdown->menu());
        QStringList shown;
        for (DropdownMenuItem *item : dropdown->menu()->visibleItems())
            shown << item->text();
        QStringList expected;
        // The expected names come from the dropdown's own list of codes, in its order. A blank row
        // or a changed order in the menu would make the lists differ.
        for (const QString &code : LaunguageDropdownWidget::languageCodes())
            expected << languageCodeToDisplayable(code);
        QCOMPARE(shown, expected);
        // The first Escape closes only the menu; the second one reaches the dialog.
        dialogs::press(Qt::Key_Escape);
        QTRY_VERIFY(!dropdown->isMenuOpen());
        dialogs::press(Qt::Key_Escape);
        QTRY_VERIFY(answer->done);
    }

    void savingPutsTheLanguageInForce()
    {
        auto answer = dialogs::start(
            AppSettingsOpenDialog::open(harness->window.get(), dialogArgs({ .disabled = true })));
        auto *dialog = dialogs::shownDialog<AppSettingsOpenDialog>();
        QVERIFY(dialog);
        chooseLanguage(dialog, QStringLiteral("sv"));
        harness->backend().clearRequests();
        // The shortcut is pressed inside the form, so the focus is put back there after the choice
        // from the menu.
        dialog->languageDropdown()->setFocus(Qt::OtherFocusReason);
        dialogs::press(Qt::Key_Return, Qt::ControlModifier);
        QTRY_VERIFY(answer->done);
        const QList<QJsonObject> sent { QJsonObject {
            { QStringLiteral("languageCode"), QStringLiteral("sv") } } };
        // One request with the language alone; the password is not part of it.
        QCOMPARE(harness->accountChanges(), sent);
        QVERIFY(answer->value);
        QCOMPARE(answer->value->languageCode, QStringLiteral("sv"));
        // The dialog hands the language to the settings cubit as well as returning it, so both
        // have to be checked.
        QCOMPARE(settings->state().languageCode, QStringLiteral("sv"));
    }

    void aRefusedSaveKeepsTheDialogAndTheLanguage()
    {
        // Set before the dialog opens, and in force until clearOverrides() further down.
        harness->refuseAccountChanges(
            400, QStringLiteral("ErrInvalidLanguage"), QStringLiteral("Ukjent språk"));
        auto answer = dialogs::start(
            AppSettingsOpenDialog::open(harness->window.get(), dialogArgs({ .disabled = true })));
        auto *dialog = dialogs::shownDialog<AppSettingsOpenDialog>();
        QVERIFY(dialog);
        chooseLanguage(dialog, QStringLiteral("fi"));
        QTest::mouseClick(dialog->saveButton(), Qt::LeftButton);
        // The banner shows the backend's own message, and it marks the moment the refusal has been
        // handled, so the checks below can follow at once.
        QTRY_COMPARE(bannerText(), QStringLiteral("Ukjent språk"));
        QVERIFY(dialog->isVisible());
        QVERIFY(!answer->done);
        QCOMPARE(settings->state().languageCode, QStringLiteral("nb"));
        // The form still differs from how it opened: the user may try again.
        QVERIFY(dialog->saveButton()->isEnabled());
        // An overlay left showing would cover the dialog and stop the second attempt.
        QVERIFY(!GlobalLoadingOverlayWidget::of(dialog).isShowing());
        // With the refusal lifted, the same dialog saves on a second click without choosing the
        // language again.
        harness->backend().clearOverrides();
        QTest::mouseClick(dialog->saveButton(), Qt::LeftButton);
        QTRY_VERIFY(answer->done);
        QCOMPARE(settings->state().languageCode, QStringLiteral("fi"));
    }

    void tenTapsToggleTheLabFeaturesTwice()
    {
        // The flag may start either way, so the expectations are given relative to it.
        const bool first = app->state().isLabFeaturesEnabled;
        auto answer = dialogs::start(
            AppSettingsOpenDialog::open(harness->window.get(), dialogArgs({ .disabled = true })));
        auto *dialog = dialogs::shownDialog<AppSettingsOpenDialog>();
        QVERIFY(dialog);
        QStringList banners;
        QList<bool> flags;
        // The banner is read at the moment the state changes, so its text must already fit the new
        // flag by then.
        connect(app.get(), &CubitBase::stateChanged, this, [&] {
            flags << app->state().isLabFeaturesEnabled;
            banners << bannerText();
        });
        for (int tap = 1; tap <= 10; ++tap) {
            tapVersion(dialog);
            // Every fifth tap toggles. The change is waited for after tap 5, so that taps 6 to 10
            // start from the new value.
            if (tap == 5)
                QTRY_COMPARE(flags.size(), 1);
        }
        // If the flag began as false, tap 5 makes it true and tap 10 false again; the other taps
        // cause no state change.
        QTRY_COMPARE(flags, (QList<bool> { !first, first }));
        const auto text = [](bool on) {
            return on ? QStringLiteral("Lab Features enabled")
                      : QStringLiteral("Lab Features disabled");
        };
        QCOMPARE(banners, (QStringList { text(!first), text(first) }));
        QCOMPARE(GlobalBanner::current()->countdown(),
            GlobalBanner::countdownTime(BannerType::info, 10));
        // Kept in the device record, not only in the state.
        QCOMPARE(DeviceStorage::instance().data().labFeaturesEnabled, first);
        dialogs::press(Qt::Key_Escape);
        QTRY_VERIFY(answer->done);
    }

    void theTapCountStartsAgainWithEachDialog()
    {
        {
            auto answer = dialogs::start(AppSettingsOpenDialog::open(
                harness->window.get(), dialogArgs({ .disabled = true })));
            auto *dialog = dialogs::shownDialog<AppSettingsOpenDialog>();
            QVERIFY(dialog);
            // Four taps are one short of a toggle. If the count were carried over, the single tap
            // in the next dialog would be the fifth and would switch the flag.
            for (int tap = 0; tap < 4; ++tap)
                tapVersion(dialog);
            dialogs::press(Qt::Key_Escape);
            QTRY_VERIFY(answer->done);
        }
        const AppState before = app->state();
        auto answer = dialogs::start(
            AppSettingsOpenDialog::open(harness->window.get(), dialogArgs({ .disabled = true })));
        auto *dialog = dialogs::shownDialog<AppSettingsOpenDialog>();
        QVERIFY(dialog);
        tapVersion(dialog);
        // Gives a change that comes late the chance to show before the state is compared.
        QVERIFY(waitForSentRequests(harness->backend()));
        QCOMPARE(app->state(), before);
        QCOMPARE(dialog->versionTaps(), 1);
        dialogs::press(Qt::Key_Escape);
        QTRY_VERIFY(answer->done);
    }

    void theUpdateButtonFollowsTheMarkerFile_data()
    {
        QTest::addColumn<bool>("marker");
        QTest::newRow("no marker file: offered") << false;
        QTest::newRow("marker file: absent") << true;
    }
    void theUpdateButtonFollowsTheMarkerFile()
    {
        QFETCH(bool, marker);
        QTemporaryDir home;
        const QByteArray oldHome = qgetenv("XDG_DATA_HOME");
        // Points the data folder at an empty temporary one, so a marker on the machine running the
        // test has no influence. It must be set before the storage path is asked for.
        qputenv("XDG_DATA_HOME", home.path().toUtf8());
        if (marker) {
            QDir().mkpath(applicationStoragePath());
            QFile file(applicationStoragePath() + QStringLiteral("/disable_auto_update"));
            // The file stays empty, as its presence is what counts.
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        int checks = 0;
        // Leaves updatesDisabled without a value, so the dialog has to look for the marker itself;
        // the other tests pass true and skip that.
        AppSettingsDialogArgs args = dialogArgs({});
        args.checkForUpdates = [&checks] { ++checks; };
        auto answer = dialogs::start(AppSettingsOpenDialog::open(harness->window.get(), args));
        auto *dialog = dialogs::shownDialog<AppSettingsOpenDialog>();
        // The dialog has been built by now and has looked for the marker, so the old value can
        // return.
        qputenv("XDG_DATA_HOME", oldHome);
        QVERIFY(dialog);
        const QString label = t().appSettingsCheckForUpdatesButtonText();
        auto *button = findByAccessibleName<GlobalButtonSecondary>(dialog, label);
        // With the marker the button is missing altogether, not merely disabled.
        QCOMPARE(button != nullptr, !marker);
        if (button) {
            QTest::mouseClick(button, Qt::LeftButton);
            QCOMPARE(checks, 1);
        }
        dialogs::press(Qt::Key_Escape);
        QTRY_VERIFY(answer->done);
    }

private:
    // Makes the calls name what they pass, as in { .disabled = true }, while {} leaves the choice
    // to the dialog.
    struct Updates {
        std::optional<bool> disabled;
    };
    AppSettingsDialogArgs dialogArgs(Updates updates)
    {
        AppSettingsDialogArgs args;
        // The arguments hold plain pointers to members of this class, so they are valid only until
        // cleanup().
        args.repository = &harness->tenants;
        args.settings = settings.get();
        args.app = app.get();
        args.updatesDisabled = updates.disabled;
        return args;
    }
    static void tapVersion(AppSettingsOpenDialog *dialog)
    {
        QWidget *version = dialog->versionText();
        // Qt Test delivers the click to the widget it is given, without looking for a child under
        // the point. The child at the centre is therefore picked here, or the whole text if there
        // is none.
        QWidget *line = version->childAt(version->rect().center());
        QTest::mouseClick(line ? line : version, Qt::LeftButton);
    }

    std::unique_ptr<SettingsHarness> harness;
    std::unique_ptr<AppSettingsCubit> settings;
    std::unique_ptr<AppCubit> app;
};

ZADU_TEST(TestSettingsDialog)
#include "test_settings_dialog.moc"
