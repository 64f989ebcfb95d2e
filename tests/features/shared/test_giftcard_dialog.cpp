// The gift card dialog against the demo tenant's cards: the status labels,
// the card system chosen by the tenant's extensions, the PayEx security
// code (its rules, and that another system never sends it), the cards of a
// paid order looked up in order under one overlay, a failed lookup, a
// second Get while one runs, and a new valid-to date saved and reloaded.

#include "features/shared/gift_card/giftcard_dialog.h"
#include "requests_under_way.h"
#include "shared_dialogs_support.h"
#include "test_registry.h"

#include "data/repository/giftcard_repository.h"
#include "data/support/dates/date_utils.h"
#include "data/support/session/user_manager.h"
#include "demo_notifications.h"
#include "device/app_sizes_scaler.h"
#include "layout_faults.h"
#include "ui/banner/global_banner.h"
#include "ui/fields/global_date_field_widget.h"
#include "ui/fields/global_text_field_widget.h"
#include "ui/icons/kit_fonts.h"
#include "ui/overlay/global_loading_overlay_widget.h"
#include "ui/theme/app_theme.h"
#include "ui/widgets/choices/global_segmented_radio_buttons_widget.h"
#include "ui/widgets/global_button.h"
#include "wire/core/date_time.h"

#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QUrlQuery>

using namespace testing;

// Needed for these types to be columns read back with QFETCH; it must stand outside the anonymous
// namespace below.
Q_DECLARE_METATYPE(GiftcardStatusENUM)
Q_DECLARE_METATYPE(std::optional<QDateTime>)

namespace {

// Tells a test that the dialog's coroutine has run to its end. It is shared, since both the
// coroutine and the test object hold on to it.
struct Opened {
    bool done = false;
};

// Waits for the dialog's task and then raises the flag. Both parameters are taken by value so that
// they live in the coroutine's frame: the caller, open(), returns while the dialog is still up,
// and references to its locals would dangle.
QCoro::Task<> runDialog(QCoro::Task<> task, std::shared_ptr<Opened> opened)
{
    co_await std::move(task);
    opened->done = true;
}

// The demo device information with these gift card systems active.
void useExtensions(const QStringList &codes)
{
    QJsonObject info
        = QJsonDocument::fromJson(standin::Backend::fixture(QStringLiteral("device_info")))
              .object();
    QJsonObject tenant = info.value(u"tenantInfo").toObject();
    QJsonArray extensions;
    for (const QString &code : codes) {
        // The uid is made from the code: PAYEX_GIFTCARD becomes payex_giftcard.
        extensions.append(QJsonObject { { QStringLiteral("extensionCode"), code },
            { QStringLiteral("active"), true }, { QStringLiteral("name"), code },
            { QStringLiteral("tenantExtensionUid"), code.toLower() } });
    }
    // QJsonObject hands out copies, so the changed tenant has to be put back into info as well.
    tenant.insert(QStringLiteral("extensions"), extensions);
    info.insert(QStringLiteral("tenantInfo"), tenant);
    // Waits until the new device information is stored. Tests call this before open(), so the
    // dialog finds the extensions in place.
    await(DeviceManager::instance().setDeviceInfo(wire::DeviceInfoResponseSchema::fromJson(info)));
}

// A card with just the fields that the status label tests vary, plus a balance and a number.
GiftcardDetails card(
    GiftcardStatusENUM status, std::optional<QDateTime> validTo, qint64 balance = 100)
{
    GiftcardDetails c;
    c.status = status;
    c.validTo = std::move(validTo);
    c.balance = balance;
    c.cardNumber = QStringLiteral("1");
    return c;
}

// What a paid order knows of one card: number, system and perhaps a security code. The defaults
// describe the tenant's own kind, without a code.
GiftcardMetaData meta(const char *number,
    ExtendedGiftcardExtensionCodeENUM code = ExtendedGiftcardExtensionCodeENUM::vexagiftcard,
    std::optional<QString> cvc = std::nullopt)
{
    return { QString::fromLatin1(number), code, std::move(cvc) };
}

} // namespace

class TestGiftcardDialog : public QObject {
    Q_OBJECT

private:
    // Holds the demo tenant, its backend and the parent window; the repository is built from its
    // api, so it has to be made first.
    std::unique_ptr<SharedDialogsHarness> h;
    std::unique_ptr<GiftcardRepository> giftcards;
    std::shared_ptr<Opened> opened;

    // Starts the dialog and returns it while its coroutine is still waiting for it to close.
    // Callers check the pointer before they use it.
    GiftcardDialog *open(GiftcardDialogMode mode, QList<GiftcardMetaData> cards = {})
    {
        // A new flag for this dialog, so a finish seen by closeDialog() belongs to the one just
        // opened.
        opened = std::make_shared<Opened>();
        auto task = runDialog(
            GiftcardDialog::open(h->window.get(), *giftcards, mode, std::move(cards)), opened);
        Q_UNUSED(task);
        return dialogs::shownDialog<GiftcardDialog>();
    }

    // The card lookups so far, in the order recorded. Saving a new date is a PUT and is left out.
    // The list is built anew on each call, so a retried check has to call this again and not keep
    // an old result.
    QList<standin::Request> lookups() const
    {
        QList<standin::Request> out;
        for (const auto &r : h->demo.d.backend.requests()) {
            if (r.method == "GET" && r.path.contains(QStringLiteral("/giftcards/")))
                out << r;
        }
        return out;
    }

    void closeDialog()
    {
        // After the editor closed the platform may leave no window active.
        QWidget *target = QApplication::focusWidget();
        if (!target)
            target = QApplication::activeModalWidget();
        QVERIFY(target);
        QTest::keyClick(target, Qt::Key_Escape);
        // Waits for the coroutine's end and not just for the window to vanish, so nothing of the
        // dialog is still running when cleanup() takes the repository away.
        QTRY_VERIFY(opened->done);
    }

private Q_SLOTS:
    void init()
    {
        h = std::make_unique<SharedDialogsHarness>();
        giftcards = std::make_unique<GiftcardRepository>(h->demo.api());
        standin::registerNotificationDemo(h->backend());
        VivoDudu user;
        user.tenantUid = DemoTenant::tenant();
        user.storeUid = DemoTenant::store();
        user.username = QStringLiteral("1001");
        // The session user is shared by the whole process, so it is set for each test and reset in
        // cleanup().
        UserManager::instance().setUser(user);
        // Needs the harness window, and comes before a test can cause a banner.
        GlobalBanner::init(h->window.get());
    }
    void cleanup()
    {
        // Cleared while the window given to init() is still there, so the next test does not find
        // an old banner.
        GlobalBanner::clearBanner();
        UserManager::reset();
        h.reset();
        giftcards.reset();
    }

    void statusLabels_data()
    {
        QTest::addColumn<GiftcardStatusENUM>("status");
        QTest::addColumn<std::optional<QDateTime>>("validTo");
        // A key and not the text itself, since the test body looks the text up; an empty key means
        // no label.
        QTest::addColumn<QString>("labelKey");
        const QDateTime yearOne(QDate(1, 1, 1), QTime(0, 0), Qt::UTC);
        // Counted from the present moment, so these rows stay on the right side of expiry on
        // whatever day the test runs.
        const QDateTime yesterday = localNow().addDays(-1);
        const QDateTime nextYear = localNow().addYears(1);
        // An inactive card gives two labels depending on its date: year 1 reads as not activated,
        // a later date as blocked. A cleared card is blocked even with no date, and an active one
        // gets a label once its date has passed.
        QTest::newRow("inactive, valid-to in year 1")
            << GiftcardStatusENUM::inactive << std::optional(yearOne) << "notActivated";
        QTest::newRow("inactive, valid later")
            << GiftcardStatusENUM::inactive << std::optional(nextYear) << "blocked";
        QTest::newRow("cleared, no valid-to")
            << GiftcardStatusENUM::cleared << std::optional<QDateTime>() << "blocked";
        QTest::newRow("active, valid-to yesterday")
            << GiftcardStatusENUM::active << std::optional(yesterday) << "expired";
        QTest::newRow("active, valid later")
            << GiftcardStatusENUM::active << std::optional(nextYear) << "";
        QTest::newRow("active, no valid-to")
            << GiftcardStatusENUM::active << std::optional<QDateTime>() << "";
    }
    void statusLabels()
    {
        QFETCH(GiftcardStatusENUM, status);
        QFETCH(std::optional<QDateTime>, validTo);
        QFETCH(QString, labelKey);
        std::optional<QString> label;
        if (labelKey == u"notActivated")
            label = t().giftcardNotActivatedLabel();
        else if (labelKey == u"blocked")
            label = t().blocked();
        else if (labelKey == u"expired")
            label = t().expired();
        // Checked twice: first the function that chooses the text, then the card widget, which
        // shows the same text in capitals or has no status label at all.
        const auto shown = giftcardStatusLabel(card(status, validTo));
        QCOMPARE(shown ? std::optional(shown->text) : std::nullopt, label);
        GiftcardDetailsCardWidget widget(card(status, validTo), true, {});
        QCOMPARE(widget.statusLabel() ? std::optional(widget.statusLabel()->text()) : std::nullopt,
            label ? std::optional(label->toUpper()) : std::nullopt);
        // The year-1 date marks a card never activated: no "valid until" line.
        bool validLine = false;
        for (const auto *shownLabel : widget.findChildren<QLabel *>())
            validLine = validLine || shownLabel->text() == t().validTo() + u' ';
        // The first half guards the second, as the date may be missing. Yesterday's date still
        // expects the line: an expired card shows when it ran out.
        QCOMPARE(validLine, validTo && validTo->date().year() != 1);
    }

    void oneSystemShowsNoSelectorAndLooksUpWithItsKind_data()
    {
        QTest::addColumn<QString>("extension");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("query");
        // The own card is looked up by number alone, while the other system adds its extension
        // code to the query.
        QTest::newRow("own gift card") << "VEXAGIFTCARD" << standin::kDemoGiftcardActive << "";
        QTest::newRow("Ostrel") << "OSTREL" << standin::kDemoGiftcardOstrel
                                << "extensionCode=OSTREL";
    }
    void oneSystemShowsNoSelectorAndLooksUpWithItsKind()
    {
        QFETCH(QString, extension);
        QFETCH(QString, number);
        QFETCH(QString, query);
        useExtensions({ extension });
        auto *dialog = open(GiftcardDialogMode::giftcard);
        QVERIFY(dialog);
        QCOMPARE(
            dialog->args().title, std::optional(t().giftcardDetailsDialogTitle(t().giftcard())));
        // With a single active system there is nothing to choose, so the selector is not made at
        // all.
        QVERIFY(!dialog->typeSelector());
        // The keys below go to whichever widget has focus, so the number field must have it first.
        QTRY_COMPARE(QApplication::focusWidget(), dialog->numberField()->editor());
        QTest::keyClicks(QApplication::focusWidget(), number);
        dialogs::press(Qt::Key_Return);
        QTRY_COMPARE(dialog->cards().size(), 1);
        QCOMPARE(lookups().size(), 1);
        // Sorted, so the order in which the parameters were added does not matter.
        QCOMPARE(sortedQuery(lookups().first().query), query);
        QVERIFY(lookups().first().path.endsWith(QStringLiteral("/giftcards/") + number));
        // Ready for the next card.
        QCOMPARE(dialog->numberField()->text(), QString());
        closeDialog();
    }

    void payExNeedsANumericSecurityCode()
    {
        // Two active systems bring out the selector. Segment 0 is the own gift card, chosen at the
        // start, and segment 1 is PayEx.
        useExtensions({ QStringLiteral("VEXAGIFTCARD"), QStringLiteral("PAYEX_GIFTCARD") });
        auto *dialog = open(GiftcardDialogMode::unknown);
        QVERIFY(dialog);
        QCOMPARE(dialog->args().title,
            std::optional(t().giftcardDetailsDialogTitle(
                t().giftcard() + QStringLiteral(" / ") + t().storeCredit())));
        QVERIFY(dialog->typeSelector());
        QCOMPARE(dialog->cubit()->state().selectedGiftcardType,
            std::optional(GiftcardTypeSelectedENUM::zadu));
        QVERIFY(!dialog->cvcField()->isVisible());
        QTest::mouseClick(dialog->typeSelector()->segment(1), Qt::LeftButton);
        QVERIFY(dialog->cubit()->state().isPayexGiftcard());
        QVERIFY(dialog->cvcField()->isVisible());

        dialog->numberField()->editor()->setFocus(Qt::OtherFocusReason);
        QTest::keyClicks(
            dialog->numberField()->editor(), QString::fromLatin1(standin::kDemoGiftcardPayEx));
        dialogs::press(Qt::Key_Return);
        // Return in the number field moves on to the code and does not submit, because this system
        // needs both.
        QCOMPARE(QApplication::focusWidget(), dialog->cvcField()->editor());

        // Ctrl+Return submits from the field with the code still empty, which gives the required
        // error; the letters typed next give the invalid number error.
        dialogs::press(Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(dialog->cvcField()->shownError(), std::optional(t().fieldIsRequired()));
        dialog->cvcField()->editor()->setFocus(Qt::OtherFocusReason);
        QTest::keyClicks(dialog->cvcField()->editor(), QStringLiteral("ab"));
        QTest::mouseClick(dialog->getButton(), Qt::LeftButton);
        QCOMPARE(dialog->cvcField()->shownError(), std::optional(t().invalidNumber()));
        // Waits for requests already on their way, so the empty list shows that neither refused
        // attempt sent anything.
        QVERIFY(waitForSentRequests(h->backend()));
        QVERIFY(lookups().isEmpty());

        // Empties the field and the cubit's copy of the code alike, so "123" does not end up
        // behind the "ab" typed before.
        dialog->cvcField()->setText(QString());
        dialog->cubit()->onGiftcardCvcQueryChanged(QString());
        dialog->cvcField()->editor()->setFocus(Qt::OtherFocusReason);
        QTest::keyClicks(dialog->cvcField()->editor(), QStringLiteral("123"));
        // In the last field Return does submit, unlike in the number field.
        dialogs::press(Qt::Key_Return);
        QTRY_COMPARE(dialog->cards().size(), 1);
        QCOMPARE(sortedQuery(lookups().first().query),
            QStringLiteral("cvc=123&extensionCode=PAYEX_GIFTCARD"));
        // The code is not shown while typed, and is cleared with the number.
        QCOMPARE(dialog->cvcField()->lineEdit()->echoMode(), QLineEdit::Password);
        // The dialog stays open for another card, and the next customer's lookup must not start
        // with this code.
        QCOMPARE(dialog->cvcField()->text(), QString());
        closeDialog();
    }

    void anotherSystemSendsNoSecurityCode()
    {
        useExtensions({ QStringLiteral("VEXAGIFTCARD"), QStringLiteral("PAYEX_GIFTCARD") });
        auto *dialog = open(GiftcardDialogMode::giftcard);
        QVERIFY(dialog);
        QTest::mouseClick(dialog->typeSelector()->segment(1), Qt::LeftButton);
        dialog->cvcField()->editor()->setFocus(Qt::OtherFocusReason);
        QTest::keyClicks(dialog->cvcField()->editor(), QStringLiteral("123"));
        // The code is typed under PayEx before switching back. The field is then hidden but the
        // state still holds "123", so leaving it out of the request has to depend on the chosen
        // system and not on the code being empty.
        QTest::mouseClick(dialog->typeSelector()->segment(0), Qt::LeftButton);
        QVERIFY(!dialog->cvcField()->isVisible());
        QCOMPARE(dialog->cubit()->state().giftcardCvcQuery, QStringLiteral("123"));

        dialog->numberField()->editor()->setFocus(Qt::OtherFocusReason);
        QTest::keyClicks(
            dialog->numberField()->editor(), QString::fromLatin1(standin::kDemoGiftcardActive));
        dialogs::press(Qt::Key_Return);
        QTRY_COMPARE(dialog->cards().size(), 1);
        QCOMPARE(lookups().size(), 1);
        QVERIFY(!lookups().first().query.hasQueryItem(QStringLiteral("cvc")));
        QVERIFY(!lookups().first().query.hasQueryItem(QStringLiteral("extensionCode")));
        // The own gift card may have its date changed.
        QVERIFY(dialog->cards().first()->editButton());

        // The typed code does not outlive the dialog.
        const QPointer<GiftcardDetailsCubit> cubit = dialog->cubit();
        // A value the cubit never holds here. If the closed signal did not come, the comparison
        // would fail on "unset" and not pass by chance on an empty string.
        QString codeAtClose = QStringLiteral("unset");
        connect(cubit.data(), &CubitBase::closed, this,
            [&codeAtClose, cubit] { codeAtClose = cubit->state().giftcardCvcQuery; });
        closeDialog();
        QCOMPARE(codeAtClose, QString());
    }

    void aPaidOrdersCardsAreLookedUpInOrderUnderOneOverlay()
    {
        useExtensions({ QStringLiteral("VEXAGIFTCARD"), QStringLiteral("PAYEX_GIFTCARD") });
        GlobalLoadingOverlayWidgetState &overlay = GlobalLoadingOverlayWidget::of(h->window.get());
        // Counts the changes from hidden to showing. The signal can also come while the overlay
        // stays up, so hidden, showing, showing, hidden counts as one; an overlay raised anew for
        // each card would give three.
        int shows = 0;
        bool wasShowing = overlay.isShowing();
        // Context object for the connection below. It is declared after the variables the lambda
        // refers to, so it is destroyed before them and the connection ends in time.
        QObject watch;
        connect(&overlay, &GlobalLoadingOverlayWidgetState::changed, &watch, [&] {
            if (overlay.isShowing() && !wasShowing)
                ++shows;
            wasShowing = overlay.isShowing();
        });
        // Opened after the connection is made, or the first showing could be missed. The three
        // cards differ in system and status, so a mixed-up order would show in the checks below.
        auto *dialog = open(GiftcardDialogMode::unknown,
            { meta(standin::kDemoGiftcardExpired),
                meta(standin::kDemoGiftcardPayEx, ExtendedGiftcardExtensionCodeENUM::payexGiftcard,
                    QStringLiteral("123")),
                meta(standin::kDemoGiftcardNotActivated) });
        QVERIFY(dialog);
        // With cards handed in there is nothing to type, so neither the number field nor the Get
        // button is made.
        QVERIFY(!dialog->numberField());
        QVERIFY(!dialog->getButton());
        QTRY_COMPARE(dialog->cards().size(), 3);
        QCOMPARE(shows, 1);
        QVERIFY(!overlay.isLoading());
        const auto asked = lookups();
        QCOMPARE(asked.size(), 3);
        QVERIFY(asked.at(0).path.endsWith(QLatin1String(standin::kDemoGiftcardExpired)));
        QVERIFY(asked.at(1).path.endsWith(QLatin1String(standin::kDemoGiftcardPayEx)));
        QCOMPARE(
            sortedQuery(asked.at(1).query), QStringLiteral("cvc=123&extensionCode=PAYEX_GIFTCARD"));
        QVERIFY(asked.at(2).path.endsWith(QLatin1String(standin::kDemoGiftcardNotActivated)));
        // The shown cards keep the order of the list: expired first, the PayEx card without a
        // label second, the one not activated last.
        QCOMPARE(dialog->cards().at(0)->statusLabel()->text(), t().expired().toUpper());
        QCOMPARE(dialog->cards().at(0)->balanceLabel()->text(), QStringLiteral("kr 250,00"));
        QVERIFY(!dialog->cards().at(1)->statusLabel());
        QCOMPARE(dialog->cards().at(2)->statusLabel()->text(),
            t().giftcardNotActivatedLabel().toUpper());
        closeDialog();
    }

    void aFailedLookupShowsTheBannerAndNoCards()
    {
        useExtensions({ QStringLiteral("VEXAGIFTCARD") });
        // The first number can be found and the second cannot, so the failure comes when one card
        // has already been fetched.
        auto *dialog = open(GiftcardDialogMode::giftcard,
            { meta(standin::kDemoGiftcardActive), meta("6001999999999999") });
        QVERIFY(dialog);
        QTRY_VERIFY(GlobalBanner::current());
        QCOMPARE(GlobalBanner::current()->type(), BannerType::error);
        QCOMPARE(GlobalBanner::current()->message(), QStringLiteral("Fant ikke gavekortet"));
        // Back to idle, with the card that was found dropped too: a list of cards is shown whole
        // or not at all.
        QVERIFY(dialog->cubit()->state().giftcardDetails.isIdle());
        QVERIFY(dialog->cards().isEmpty());
        QVERIFY(!GlobalLoadingOverlayWidget::of(dialog).isLoading());
        closeDialog();
    }

    void aSecondGetWhileOneRunsStartsNothing()
    {
        useExtensions({ QStringLiteral("VEXAGIFTCARD") });
        auto *dialog = open(GiftcardDialogMode::giftcard);
        QVERIFY(dialog);
        dialog->numberField()->editor()->setFocus(Qt::OtherFocusReason);
        QTest::keyClicks(
            dialog->numberField()->editor(), QString::fromLatin1(standin::kDemoGiftcardActive));
        // Two calls with no event loop between them, so the second comes while the first lookup is
        // still waiting for its answer.
        dialog->onSubmitted();
        dialog->onSubmitted();
        QTRY_COMPARE(dialog->cards().size(), 1);
        // The first answer alone would not show that a second request is absent; it could still be
        // on its way when the card appears.
        QVERIFY(waitForSentRequests(h->backend()));
        QCOMPARE(lookups().size(), 1);
        closeDialog();
    }

    // The valid-to date shows its day, month and year whole in either
    // mode and look, its boxes inside the field.
    void theValidToDateReadsWholeInEitherModeAndLook_data()
    {
        QTest::addColumn<double>("factor");
        QTest::addColumn<bool>("partner");
        QTest::newRow("desktop") << 1.0 << false;
        QTest::newRow("touch") << AppSizesScaler::kTouchFactor << false;
        QTest::newRow("partner look") << 1.0 << true;
    }
    void theValidToDateReadsWholeInEitherModeAndLook()
    {
        QFETCH(double, factor);
        QFETCH(bool, partner);
        loadKitFonts();
        ThemeController &theme = ThemeController::instance();
        const DizevaThemeSetting before = theme.setting();
        // Runs on a failed check too, so the factor and theme do not leak into later tests. It is
        // declared before the editor and therefore acts after the editor is gone.
        const auto restore = qScopeGuard([&theme, before] {
            AppSizesScaler::instance().setFactor(1.0);
            theme.setSetting(before);
        });
        // Factor and theme are both set before the editor is built, so it is laid out with them
        // from the start.
        AppSizesScaler::instance().setFactor(factor);
        theme.setSetting(
            partner ? DizevaThemeSetting::vorozorAzovavi : DizevaThemeSetting::zaduDefault);
        theme.apply();
        GiftcardDetails card;
        // Noon UTC is still 31 December in zones less than twelve hours ahead. Day and month have
        // two digits each and the year four, so every box has to show its full length.
        card.validTo = QDateTime(QDate(2030, 12, 31), QTime(12, 0), Qt::UTC);
        GiftCardEditDialog editor(nullptr, card, h->window.get());
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        // The layout is measured once the field has a real width; before that its boxes have no
        // final places.
        QTRY_VERIFY(editor.dateField()->isVisible() && editor.dateField()->width() > 0);
        QCOMPARE(layoutFaults(editor.dateField()), QStringList());
    }

    void aNewValidToDateIsSavedAtTheEndOfTheDayAndTheCardsReload()
    {
        useExtensions({ QStringLiteral("VEXAGIFTCARD") });
        // One card with money on it and one without, so that the edit button can be seen both
        // present and absent.
        auto *dialog = open(GiftcardDialogMode::giftcard,
            { meta(standin::kDemoGiftcardActive), meta(standin::kDemoGiftcardEmpty) });
        QVERIFY(dialog);
        QTRY_COMPARE(dialog->cards().size(), 2);
        // No balance, nothing to extend.
        QVERIFY(!dialog->cards().at(1)->editButton());
        QVERIFY(dialog->cards().at(0)->editButton());
        // Click it where it shows, once the cards are laid out.
        QTRY_VERIFY(dialog->cards().at(0)->editButton()->isVisible()
            && !dialog->cards().at(0)->editButton()->rect().isEmpty());
        QTest::mouseClick(dialog->cards().at(0)->editButton(), Qt::LeftButton);
        // The editor opens from the click's flow, not inside the click.
        QTRY_VERIFY_WITH_TIMEOUT(
            qobject_cast<GiftCardEditDialog *>(QApplication::activeModalWidget()), 20000);
        auto *editor = dialogs::shownDialog<GiftCardEditDialog>();
        // Sets the new day without opening a calendar. Ctrl+Return in the day box then submits the
        // editor.
        editor->dateField()->pickDate(QDate(2031, 12, 31));
        editor->dateField()->dayBox()->editor()->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(
            editor->dateField()->dayBox()->editor(), Qt::Key_Return, Qt::ControlModifier);
        QTRY_VERIFY(!editor || !editor->isVisible());

        // The save has to be complete before the reload can be judged, as the cards are asked for
        // again after it.
        QTRY_VERIFY(dialog->cubit()->state().giftcardUpdate.isComplete());
        // Two lookups from opening and two from the reload: saving one card fetches both again.
        QTRY_COMPARE(lookups().size(), 4);
        QTRY_VERIFY(dialog->cubit()->state().giftcardDetails.isComplete());
        // Filtered on the edited card's number, so exactly one save went out for it.
        const auto puts = h->sent("PUT", QString::fromLatin1(standin::kDemoGiftcardActive));
        QCOMPARE(puts.size(), 1);
        const QJsonObject body = QJsonDocument::fromJson(puts.first().body).object();
        // The day is meant in local time and sent in UTC, so the expected value goes through the
        // same conversion. Both sides are compared as moments, so the way the text is written on
        // the wire does not matter.
        const QDateTime expected
            = *endOfDateUtc(QDateTime(QDate(2031, 12, 31), QTime(0, 0), Qt::LocalTime));
        QCOMPARE(wire::DateTime::parse(body.value(u"validTo").toString())->toQDateTime(), expected);
        // A new date is sent together with the active flag, which has to stay true for a card that
        // was active.
        QCOMPARE(body.value(u"active").toBool(), true);
        // The reload asks by number only.
        QVERIFY(!lookups().at(2).query.hasQueryItem(QStringLiteral("extensionCode")));
        QVERIFY(GlobalBanner::current());
        QCOMPARE(GlobalBanner::current()->message(), t().cardUpdatedBanner());
        // The cards are built again after the reload, so their count is retried before the dialog
        // is closed.
        QTRY_COMPARE(dialog->cards().size(), 2);
        closeDialog();
    }
};

ZADU_TEST(TestGiftcardDialog)
#include "test_giftcard_dialog.moc"
