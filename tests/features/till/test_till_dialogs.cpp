// The till dialogs worked with real keys against the demo store: the
// status dialog's buttons and shortcuts by status, drawer and store cash
// reconciliation; opening through the counting help; closing to the report
// with a difference; the withdrawal's checks, banner and a lost answer;
// and the store's till list.

#include "test_registry.h"
#include "till_test_support.h"

#include "features/till/close_till_dialog.h"
#include "features/till/close_till_report_dialog.h"
#include "features/till/counting_help.h"
#include "features/till/open_till_dialog.h"
#include "features/till/store_till_status_dialog.h"
#include "features/till/till_cash_withdrawal_dialog.h"
#include "features/till/till_links.h"
#include "features/till/till_listener_dialog.h"
#include "features/till/till_status_dialog.h"
#include "l10n/localizations.h"
#include "layout_faults.h"
#include "ui/banner/global_banner.h"
#include "ui/dialogs/global_confirm_dialog.h"
#include "ui/fields/global_amount_text_field_widget.h"
#include "ui/fields/global_text_field_widget.h"
#include "ui/widgets/global_button.h"

#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScopeGuard>

using namespace testing;

// Makes the enum known to Qt's metatype system, which carries test data columns, so that addColumn
// and QFETCH can pass a variant from a row to its test. The macro specialises a template of the
// global namespace and so has to stand outside the anonymous one below.
Q_DECLARE_METATYPE(standin::DemoDeviceVariant)

namespace {

using Variant = standin::DemoDeviceVariant;

// Takes the first label of the current banner that has any text. No banner and a banner without
// text both give an empty string, so a comparison with QString() means "nothing is said" and does
// not tell the two apart.
QString bannerText()
{
    GlobalBannerWidget *banner = GlobalBanner::current();
    if (!banner)
        return {};
    for (const QLabel *label : banner->findChildren<QLabel *>()) {
        if (!label->text().isEmpty())
            return label->text();
    }
    return {};
}

// Gives the dialog's open() the optional<bool> result that the opening and withdrawal dialogs'
// tasks have, so that all of them can go through dialogs::start. The true is fixed and carries no
// verdict: the tests read only whether this task is done.
QCoro::Task<std::optional<bool>> statusDialog(QWidget *context, TillCubit *till)
{
    co_await TillStatusDialog::open(context, till);
    co_return true;
}

// The same wrapping for the store's dialog. The repository comes as a pointer and is passed on as
// a reference; the harness owns it and has to outlive the task.
QCoro::Task<std::optional<bool>> storeDialog(QWidget *context, TillRepository *tills)
{
    co_await StoreTillStatusDialog::open(context, *tills);
    co_return true;
}

// Serves amount and comment fields as well as the counts. The text goes in at the cursor and
// nothing is cleared first, so a caller that types into a field a second time has to empty it with
// setText(QString()) beforehand.
void typeIntoCountField(QWidget *editor, const QString &text)
{
    editor->setFocus(Qt::OtherFocusReason);
    QTest::keyClicks(editor, text);
}

} // namespace

// Works the dialogs from outside: a test builds a harness on one device variant, may open the till
// at the backend, fetches the state into the cubit, starts a dialog as a task and then presses
// keys. Results are read in three places: the task's answer (done and value), the requests the
// backend recorded, and the banner. The order matters, since the dialogs start from what the cubit
// fetched. The language and the screen links are shared beyond a single test, so a test that
// changes them puts them back.
class TestTillDialogs : public QObject {
    Q_OBJECT

private:
    // Built afresh by each test function, for each of its data rows, and empty in between. It owns
    // the window, the cubit, the repository and the backend that the dialogs work on.
    std::unique_ptr<TillHarness> h;

private Q_SLOTS:
    // The amounts and labels are compared as text, so the language has to be fixed. Qt Test runs
    // this before the data functions, so the button labels they take from t() are in English too.
    void initTestCase() { Localization::instance().setLanguageCode(QStringLiteral("en")); }
    // The language is held by a singleton and would outlast this class.
    void cleanupTestCase() { Localization::instance().setLanguageCode(QStringLiteral("nb")); }
    // Qt Test calls this after each data row as well, and also when a check has failed and left
    // the test early, so no backend state or request log reaches the next row.
    void cleanup() { h.reset(); }

    // The expected buttons are listed in the order the dialog holds them. The drawer button and
    // the withdrawal button are missing without a drawer, and under store reconciliation the
    // button for the store's dialog takes the withdrawal's place.
    void statusDialogButtonsAndKeys_data()
    {
        QTest::addColumn<Variant>("variant");
        QTest::addColumn<bool>("open");
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<bool>("changeShown");
        QTest::newRow("closed, drawer")
            << Variant::drawer << false << QStringList { t().openCashdrawer(), t().openTill() }
            << false;
        QTest::newRow("open, drawer") << Variant::drawer << true
                                      << QStringList { t().openCashdrawer(),
                                             t().tillCashWithDrawalDialogTitle(), t().closeTill() }
                                      << true;
        QTest::newRow("open, external drawer")
            << Variant::externalDrawer << true
            << QStringList { t().openCashdrawer(), t().tillCashWithDrawalDialogTitle(),
                   t().closeTill() }
            << true;
        QTest::newRow("open, no drawer")
            << Variant::noDrawer << true << QStringList { t().closeTill() } << false;
        QTest::newRow("open, store reconciliation")
            << Variant::storeReconciliation << true
            << QStringList { t().openCashdrawer(), t().tillStatusStoreDialogButtonLabel(),
                   t().closeTill() }
            << true;
        QTest::newRow("closed, store reconciliation")
            << Variant::storeReconciliation << false
            << QStringList { t().openCashdrawer(), t().tillStatusStoreDialogButtonLabel(),
                   t().openTill() }
            << false;
    }
    // Checks the buttons, then the key that must do nothing, then the key that fits the status,
    // and follows where that key leads. A closed till goes on to the opening dialog. An open one
    // is closed at once under store reconciliation, asks for confirmation without a drawer, and
    // otherwise gets the close dialog.
    void statusDialogButtonsAndKeys()
    {
        QFETCH(Variant, variant);
        QFETCH(bool, open);
        QFETCH(QStringList, buttons);
        QFETCH(bool, changeShown);
        h = std::make_unique<TillHarness>(variant);
        // Has to come before fetch(): the cubit learns of the open till only by reading it.
        if (open)
            h->openAtBackend();
        h->fetch();
        // Drops what the setup sent. The harness's own opening counts as a status change, and with
        // it the check below that no status change was sent would fail for the open rows.
        h->backend().clearRequests();
        auto answer = dialogs::start(statusDialog(h->window.get(), h->cubit.get()));
        auto *dialog = dialogs::shownDialog<TillStatusDialog>();
        QVERIFY(dialog);
        QCOMPARE(dialog->shownPanel(), QStringLiteral("till"));
        // Store cash reconciliation reads the till when the dialog opens.
        const bool reconciles = variant == Variant::storeReconciliation;
        QTRY_COMPARE(h->sent("GET", QStringLiteral("/till/status")).size(), reconciles ? 1 : 0);

        QStringList shown;
        // Keeps the named buttons that are not hidden within the dialog and whose object name
        // starts with "till", which leaves out other buttons found in it. The lists are compared
        // as wholes, so a wrong order fails just as a missing button does.
        for (const auto *button : dialog->findChildren<GlobalButtonBody *>()) {
            if (button->isVisibleTo(dialog) && !button->accessibleName().isEmpty()
                && button->objectName().startsWith(u"till"))
                shown << button->accessibleName();
        }
        QCOMPARE(shown, buttons);
        Q_UNUSED(changeShown);

        // The primary button has the focus; the other status's key does nothing.
        auto *primary = findByAccessibleName<GlobalButtonBody>(
            dialog, open ? t().closeTill() : t().openTill());
        QTRY_VERIFY(primary->hasFocus());
        // For an open till this is Ctrl+O, for a closed one Ctrl+S. The wait comes before the
        // checks that nothing happened; made straight after the key press, they could pass before
        // a request had a chance to go out.
        dialogs::press(open ? Qt::Key_O : Qt::Key_S, Qt::ControlModifier);
        QVERIFY(waitForSentRequests(h->backend()));
        QVERIFY(!answer->done);
        QVERIFY(h->statusChanges().isEmpty());

        dialogs::press(open ? Qt::Key_S : Qt::Key_O, Qt::ControlModifier);
        if (!open) {
            QTRY_VERIFY(answer->done); // the status dialog gives way to the opening
            if (variant == Variant::noDrawer)
                return;
            auto *opening = dialogs::shownDialog<OpenTillDialog>();
            QVERIFY(opening);
            dialogs::press(Qt::Key_Escape);
            // Waits until the dialog is really gone, so that the harness is not torn down under an
            // open modal dialog.
            QTRY_VERIFY(!QApplication::activeModalWidget());
            return;
        }
        if (reconciles) {
            // Closed without counting, without a report; the dialog closes.
            QTRY_VERIFY(answer->done);
            QCOMPARE(h->statusChanges().size(), 1);
            // The whole body is compared, so an amount or a count sent along with the status would
            // fail here.
            QCOMPARE(h->statusChanges().first().json().toObject(),
                QJsonObject(
                    { { QStringLiteral("status"), QStringLiteral("CLOSED_NOT_COUNTED") } }));
            QCOMPARE(bannerText(), t().tillWasClosed());
            return;
        }
        // The till is read before the close dialog opens on a fresh report.
        QTRY_COMPARE(h->sent("GET", QStringLiteral("/till/status")).size(), 1);
        if (variant == Variant::noDrawer) {
            auto *confirm = dialogs::shownDialog<GlobalConfirmDialog>();
            QVERIFY(confirm);
            // Declining the confirmation must leave everything as it was: no status change is sent
            // and the status dialog stays open behind it.
            dialogs::press(Qt::Key_Escape);
            QVERIFY(waitForSentRequests(h->backend()));
            QVERIFY(h->statusChanges().isEmpty());
            QVERIFY(!answer->done);
            return;
        }
        auto *closing = dialogs::shownDialog<CloseTillDialog>();
        QVERIFY(closing);
        // An external drawer closes through the same dialog, but there the drawer button is null.
        QCOMPARE(closing->drawerButton() != nullptr, variant == Variant::drawer);
        dialogs::press(Qt::Key_Escape);
    }

    // The status dialog opened again right after a close: the close is not
    // said again, and Esc closes the dialog (it had closed itself as it was
    // made, and Esc then did nothing).
    void theStatusDialogAfterACloseSaysNothingAgainAndClosesWithEsc_data()
    {
        QTest::addColumn<Variant>("variant");
        QTest::newRow("drawer") << Variant::drawer;
        QTest::newRow("no drawer") << Variant::noDrawer;
    }
    // The cubit is shared between the close and the dialog, so the dialog opens on a state whose
    // last close is already complete. Only a close that happens while the dialog is open may make
    // it speak or shut itself.
    void theStatusDialogAfterACloseSaysNothingAgainAndClosesWithEsc()
    {
        QFETCH(Variant, variant);
        h = std::make_unique<TillHarness>(variant);
        h->openAtBackend();
        h->fetch();
        // Closes through the cubit with no dialog involved, and waits for the end, so that the
        // completed state is in place before the dialog is made.
        await(h->cubit->onCloseTill(CloseTillParams::empty()));
        QVERIFY(h->cubit->state().closeTillState.isComplete());
        // Removes whatever the close itself may have shown. Any text found further down then comes
        // from the dialog.
        GlobalBanner::clearBanner();
        auto answer = dialogs::start(statusDialog(h->window.get(), h->cubit.get()));
        auto *dialog = dialogs::shownDialog<TillStatusDialog>();
        QVERIFY(dialog);
        QVERIFY(!answer->done);
        QCOMPARE(bannerText(), QString());
        // The till now reads as closed, so opening is the primary action. Waiting for its focus
        // also makes sure the dialog takes keys before Esc is pressed.
        QTRY_VERIFY(findByAccessibleName<GlobalButtonBody>(dialog, t().openTill())->hasFocus());
        dialogs::press(Qt::Key_Escape);
        QTRY_VERIFY(answer->done);
    }

    // With the link removed the dialog shows its "notFound" panel. The connect button runs
    // linkDevice, which here switches the backend to a variant with a till, and the change to the
    // "till" panel shows that the dialog read the status again by itself.
    void aRemovedTillLinkOffersConnectingAndReadsAgainAfterwards()
    {
        h = std::make_unique<TillHarness>(Variant::tillLinkRemoved);
        h->fetch();
        bool linked = false;
        // The handler changes the backend before it sets the flag, so a read that follows the
        // linking finds the till. Its captures live in the stored lambda and not in the coroutine,
        // so the links must stay set until the call has ended.
        screenLinks<TillLinks>() = { .linkDevice = [this, &linked](QWidget *) -> QCoro::Task<> {
                                        h->useVariant(Variant::drawer);
                                        linked = true;
                                        co_return;
                                    },
            .parkOrConfirmOpenOrder = {} };
        auto answer = dialogs::start(statusDialog(h->window.get(), h->cubit.get()));
        auto *dialog = dialogs::shownDialog<TillStatusDialog>();
        QVERIFY(dialog);
        QCOMPARE(dialog->shownPanel(), QStringLiteral("notFound"));
        auto *connect = findByAccessibleName<GlobalButtonBody>(
            dialog, t().tillDialogsErrorTillNotFoundConnectButton());
        QVERIFY(connect);
        connect->click();
        QTRY_VERIFY(linked);
        QTRY_COMPARE(dialog->shownPanel(), QStringLiteral("till"));
        // The stored lambda refers to a local of this test and must not be left behind for a later
        // one. By now the linking has finished and the panel has changed, so nothing is still
        // running in it.
        screenLinks<TillLinks>() = {};
        dialogs::press(Qt::Key_Escape);
        QTRY_VERIFY(answer->done);
    }

    // Unlike the status dialog, the opening dialog first calls parkOrConfirmOpenOrder and only
    // then linkDevice. Both handlers write into one list, so comparing that list checks the order
    // and that neither ran twice.
    void theOpenDialogConnectsByParkingTheOrderFirst()
    {
        h = std::make_unique<TillHarness>(Variant::tillLinkRemoved);
        h->fetch();
        QStringList steps;
        screenLinks<TillLinks>() = { .linkDevice = [&steps](QWidget *) -> QCoro::Task<> {
                                        steps << QStringLiteral("link");
                                        co_return;
                                    },
            .parkOrConfirmOpenOrder = [&steps](QWidget *) -> QCoro::Task<> {
                steps << QStringLiteral("park");
                co_return;
            } };
        auto answer = dialogs::start(OpenTillDialog::open(h->window.get(), h->cubit.get()));
        auto *dialog = dialogs::shownDialog<OpenTillDialog>();
        QVERIFY(dialog);
        QCOMPARE(dialog->shownPanel(), QStringLiteral("notFound"));
        findByAccessibleName<GlobalButtonBody>(
            dialog, t().tillDialogsErrorTillNotFoundConnectButton())
            ->click();
        QTRY_COMPARE(steps, (QStringList { QStringLiteral("park"), QStringLiteral("link") }));
        // Not read again afterwards.
        QCOMPARE(h->sent("GET", QStringLiteral("/till/status")).size(), 1);
        screenLinks<TillLinks>() = {};
        dialogs::press(Qt::Key_Escape);
        QTRY_VERIFY(answer->done);
    }

    // There is nothing to count without a drawer, so the task ends with true without a single key
    // press. Both amounts and the empty cash details are still sent, and the body is compared as a
    // whole.
    void openingWithoutADrawerSendsAFloatOfZeroAtOnce()
    {
        h = std::make_unique<TillHarness>(Variant::noDrawer);
        h->fetch();
        auto answer = dialogs::start(OpenTillDialog::open(h->window.get(), h->cubit.get()));
        QTRY_VERIFY(answer->done);
        QCOMPARE(answer->value, std::optional<bool>(true));
        QCOMPARE(h->statusChanges().size(), 1);
        QCOMPARE(h->statusChanges().first().json().toObject(),
            QJsonDocument::fromJson(
                R"({"bankdepositAmount":0,"cashAmount":0,"status":"OPEN","cashDetails":[]})")
                .object());
        QCOMPARE(bannerText(), t().tillWasOpened());
    }

    // Amounts are in hundredths: five coins of 100 make 500 and one note of 100000 makes 100000,
    // together 100500, which the float field shows as "1 005". The count passes from the help to
    // the float field and from there into the request.
    void openingThroughTheCountingHelp()
    {
        h = std::make_unique<TillHarness>(Variant::drawer);
        h->fetch();
        auto answer = dialogs::start(OpenTillDialog::open(h->window.get(), h->cubit.get()));
        auto *dialog = dialogs::shownDialog<OpenTillDialog>();
        QVERIFY(dialog);
        QCOMPARE(dialog->shownPanel(), QStringLiteral("form"));
        QTRY_VERIFY(dialog->floatField()->editor()->hasFocus());
        // An empty float is refused and keeps the focus in the field.
        dialogs::press(Qt::Key_Return, Qt::ControlModifier);
        QVERIFY(waitForSentRequests(h->backend()));
        QVERIFY(h->statusChanges().isEmpty());
        QVERIFY(dialog->floatField()->editor()->hasFocus());

        dialogs::press(Qt::Key_H, Qt::ControlModifier);
        auto *help = dialogs::shownDialog<CountingHelpDialog>();
        QVERIFY(help);
        QVERIFY(!help->expectedLabel()); // opening: no summary
        // The focus starts on this coin's field, which is why the 5 is typed into whatever has the
        // focus, while the note's field has to be focused first.
        QTRY_VERIFY(
            help->countField(CurrencyDenominationMaterialENUM::coin, 100)->editor()->hasFocus());
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("5"));
        typeIntoCountField(
            help->countField(CurrencyDenominationMaterialENUM::note, 100000)->editor(),
            QStringLiteral("1"));
        dialogs::press(Qt::Key_Return, Qt::ControlModifier);
        QTRY_COMPARE(QApplication::activeModalWidget(), dialog);
        QTRY_COMPARE(dialog->floatField()->text(), QStringLiteral("1 005"));
        // Once the float comes from a count it can no longer be typed over, so the amount and the
        // cash details cannot drift apart.
        QVERIFY(dialog->floatField()->field()->lineEdit()->isReadOnly());

        // A recount starts from the last count.
        dialogs::shownDialog<OpenTillDialog>();
        dialogs::press(Qt::Key_H, Qt::ControlModifier);
        help = dialogs::shownDialog<CountingHelpDialog>();
        QVERIFY(help);
        QCOMPARE(help->countField(CurrencyDenominationMaterialENUM::coin, 100)->text(),
            QStringLiteral("5"));
        // Leaving the recount with Esc returns to the opening dialog and keeps the earlier count,
        // as the amounts sent below show.
        dialogs::press(Qt::Key_Escape);
        QVERIFY(dialogs::shownDialog<OpenTillDialog>());

        dialogs::press(Qt::Key_Enter, Qt::ControlModifier); // the keypad's Enter
        QTRY_VERIFY(answer->done);
        QCOMPARE(answer->value, std::optional<bool>(true));
        QCOMPARE(h->statusChanges().size(), 1);
        const QJsonObject body = h->statusChanges().first().json().toObject();
        QCOMPARE(body.value(u"cashAmount").toInteger(), 100500);
        QCOMPARE(body.value(u"bankdepositAmount").toInteger(), 100500);
        // Only two denominations were given a number, yet nine entries are sent: those left
        // uncounted go along too.
        QCOMPARE(body.value(u"cashDetails").toArray().size(), 9);
        QCOMPARE(bannerText(), t().tillWasOpened());
    }

    // The till is opened with 100000 hundredths and counted to one note of 50000, so the
    // difference is 50000 - 100000 = -50000, shown as "-500,00". The path runs from the status
    // dialog through the close dialog, the counting help and the confirmation to the report, which
    // then holds the user until the difference is explained.
    void closingToTheReportWithADifference()
    {
        h = std::make_unique<TillHarness>(Variant::drawer);
        h->openAtBackend(100000);
        h->fetch();
        auto status = dialogs::start(statusDialog(h->window.get(), h->cubit.get()));
        QVERIFY(dialogs::shownDialog<TillStatusDialog>());
        dialogs::press(Qt::Key_S, Qt::ControlModifier);
        auto *closing = dialogs::shownDialog<CloseTillDialog>();
        QVERIFY(closing);
        // Before a count, closing is not possible and the counted amount cannot be typed; the
        // counting help is the way in and therefore has the focus.
        QVERIFY(!closing->confirmButton()->isEnabled());
        QVERIFY(!closing->countedField()->field()->lineEdit()->isEnabled());
        QTRY_VERIFY(closing->countHelpButton()->hasFocus());
        dialogs::press(Qt::Key_H, Qt::ControlModifier);
        auto *help = dialogs::shownDialog<CountingHelpDialog>();
        QVERIFY(help);
        QCOMPARE(help->expectedLabel()->text(), QStringLiteral("1 000,00"));
        typeIntoCountField(
            help->countField(CurrencyDenominationMaterialENUM::note, 50000)->editor(),
            QStringLiteral("1"));
        dialogs::press(Qt::Key_Return, Qt::ControlModifier);
        QTRY_COMPARE(closing->countedField()->text(), QStringLiteral("500"));
        dialogs::shownDialog<CloseTillDialog>();
        QTRY_VERIFY(closing->bankDepositField()->editor()->hasFocus());
        // The deposit has to be filled in, but zero is a valid answer: the close button is enabled
        // right after it.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("0"));
        QVERIFY(closing->confirmButton()->isEnabled());
        dialogs::press(Qt::Key_Return, Qt::ControlModifier);
        auto *confirm = dialogs::shownDialog<GlobalConfirmDialog>();
        QVERIFY(confirm);
        bool amountShown = false;
        for (const auto *label : confirm->findChildren<QLabel *>())
            amountShown = amountShown || label->text() == u"500,00";
        QVERIFY(amountShown);
        static_cast<GlobalButtonBody *>(confirm->confirmButton())->click();

        // Closed: the status dialog goes and the report follows.
        QTRY_VERIFY(status->done);
        // The report is deleted when it closes: watched, not held.
        QPointer<CloseTillReportDialog> report = dialogs::shownDialog<CloseTillReportDialog>();
        QVERIFY(report);
        QCOMPARE(h->statusChanges().size(), 2); // the harness's opening, then this close
        QCOMPARE(
            h->statusChanges().last().json().toObject().value(u"cashAmount").toInteger(), 50000);
        QVERIFY(report->hasDifference());
        QCOMPARE(report->differenceLabel()->text(), QStringLiteral("-500,00"));

        // Esc and a click outside do nothing while there is a difference.
        dialogs::press(Qt::Key_Escape);
        QTest::mouseClick(report, Qt::LeftButton, {}, QPoint(3, 3));
        QVERIFY(waitForSentRequests(h->backend()));
        QVERIFY(report->isVisible());
        // An empty comment blocks.
        dialogs::press(Qt::Key_Return, Qt::ControlModifier);
        QVERIFY(waitForSentRequests(h->backend()));
        QVERIFY(h->sent("PUT", QStringLiteral("")).isEmpty());
        QVERIFY(report->commentField()->shownError());
        // The two trailing blanks are deliberate: the comment is expected in the request without
        // them.
        typeIntoCountField(report->commentField()->editor(), QStringLiteral("Counted twice  "));
        dialogs::press(Qt::Key_Return, Qt::ControlModifier);
        QTRY_VERIFY(!report || !report->isVisible());
        const auto puts = h->sent("PUT", QStringLiteral(""));
        QCOMPARE(puts.size(), 1);
        QCOMPARE(puts.first().json().toObject().value(u"comment").toString(),
            QStringLiteral("Counted twice"));
        QTRY_COMPARE(bannerText(), t().tillClosedSuccessMessage());
    }

    // Goes through three attempts in one dialog: empty fields, then a zero amount with a comment
    // of blanks, then valid input. The first two must show their errors in the fields and send
    // nothing, so the single post at the end belongs to the third.
    void withdrawalChecksItsInputAndShowsTheBanner()
    {
        h = std::make_unique<TillHarness>(Variant::drawer);
        h->openAtBackend();
        h->fetch();
        // A withdrawal is booked on the till's current cash report, so its uid is needed. The data
        // can be read here only because the till was opened and fetched first.
        const QString report = h->cubit->state().tillData.data->cashReport.cashreportUid;
        auto answer
            = dialogs::start(TillCashWithdrawalDialog::open(h->window.get(), report, h->tills));
        auto *dialog = dialogs::shownDialog<TillCashWithdrawalDialog>();
        QVERIFY(dialog);
        QTRY_VERIFY(dialog->amountField()->editor()->hasFocus());
        dialogs::press(Qt::Key_Return, Qt::ControlModifier);
        QVERIFY(waitUntil([&] { return dialog->commentField()->shownError().has_value(); }));
        QCOMPARE(
            dialog->commentField()->shownError(), std::optional<QString>(t().fieldIsRequired()));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("0"));
        typeIntoCountField(dialog->commentField()->editor(), QStringLiteral("   "));
        dialogs::press(Qt::Key_Return, Qt::ControlModifier);
        QVERIFY(waitForSentRequests(h->backend()));
        QVERIFY(dialog->amountField()->field()->shownError());
        QVERIFY(dialog->commentField()->shownError());
        QVERIFY(h->sent("POST", QStringLiteral("/withdrawals")).isEmpty());

        // Typing adds to what is there, so the refused zero and the blanks have to go first;
        // otherwise the amount would read "0250,50".
        dialog->amountField()->setText(QString());
        typeIntoCountField(dialog->amountField()->editor(), QStringLiteral("250,50"));
        dialog->commentField()->setText(QString());
        typeIntoCountField(dialog->commentField()->editor(), QStringLiteral("To the safe"));
        dialogs::press(Qt::Key_Return, Qt::ControlModifier);
        QTRY_VERIFY(answer->done);
        QCOMPARE(answer->value, std::optional<bool>(true));
        const auto posts = h->sent("POST", QStringLiteral("/withdrawals"));
        QCOMPARE(posts.size(), 1);
        // The decimal comma is understood and the amount goes out in hundredths: 250,50 becomes
        // 25050. The banner repeats it in the form the user typed.
        QCOMPARE(posts.first().json().toObject(),
            QJsonDocument::fromJson(R"({"amount":25050,"comment":"To the safe"})").object());
        QCOMPARE(bannerText(), t().tillCashWithDrawalDialogSuccessBanner(u"250,50"_qs));
    }

    // Typed amounts that once wrapped or lost digits: refused with the
    // invalid-amount message and never posted; a sound amount then goes.
    void aWithdrawalOutOfRangeIsRefusedAndNotPosted_data()
    {
        QTest::addColumn<QString>("typed");
        // Times 100 this is 9223372036854775800, only 7 below the largest qint64. Worked out as a
        // double it rounds up to 2^63, which no longer fits.
        QTest::newRow("wraps as hundredths") << QStringLiteral("92233720368547758");
        // Above 2^53 (9007199254740992) a double cannot hold every whole number: this one would
        // turn into 10000000000000000.
        QTest::newRow("past a double's integers") << QStringLiteral("9999999999999999");
        // In hundredths this is 10^14, which fits both a qint64 and a double exactly. It is
        // refused by the limit set on amounts, not because the arithmetic fails.
        QTest::newRow("a hundredth past the largest") << QStringLiteral("1000000000000");
    }
    // The refused amount and the sound one are entered in the same dialog, so the one post found
    // at the end, 100 sent as 10000, also proves that the refused amount never went out. The
    // comment is kept from the first attempt and is not typed again.
    void aWithdrawalOutOfRangeIsRefusedAndNotPosted()
    {
        QFETCH(QString, typed);
        h = std::make_unique<TillHarness>(Variant::drawer);
        h->openAtBackend();
        h->fetch();
        const QString report = h->cubit->state().tillData.data->cashReport.cashreportUid;
        auto answer
            = dialogs::start(TillCashWithdrawalDialog::open(h->window.get(), report, h->tills));
        auto *dialog = dialogs::shownDialog<TillCashWithdrawalDialog>();
        QVERIFY(dialog);
        QTRY_VERIFY(dialog->amountField()->editor()->hasFocus());
        QTest::keyClicks(QApplication::focusWidget(), typed);
        typeIntoCountField(dialog->commentField()->editor(), QStringLiteral("To the safe"));
        dialogs::press(Qt::Key_Return, Qt::ControlModifier);
        QTRY_COMPARE(dialog->amountField()->field()->shownError(),
            std::optional<QString>(t().invalidAmount()));
        QVERIFY(!answer->done);

        dialog->amountField()->setText(QString());
        typeIntoCountField(dialog->amountField()->editor(), QStringLiteral("100"));
        dialogs::press(Qt::Key_Return, Qt::ControlModifier);
        QTRY_VERIFY(answer->done);
        const auto posts = h->sent("POST", QStringLiteral("/withdrawals"));
        QCOMPARE(posts.size(), 1);
        QCOMPARE(posts.first().json().toObject().value(u"amount").toInteger(), 10000);
    }

    void aWithdrawalWhoseAnswerWasLostIsNotPostedTwice_data()
    {
        QTest::addColumn<bool>("recorded");
        QTest::newRow("recorded, connection dropped") << true;
        QTest::newRow("gateway refused it") << false;
    }
    // The two rows look alike to the sender, as neither post gets a proper answer, but only in the
    // first has the backend booked the amount. There the dialog must find that out and finish with
    // true; in the second it must say that nothing was made and stay open for another try.
    void aWithdrawalWhoseAnswerWasLostIsNotPostedTwice()
    {
        QFETCH(bool, recorded);
        h = std::make_unique<TillHarness>(Variant::drawer);
        h->openAtBackend();
        h->fetch();
        const QString report = h->cubit->state().tillData.data->cashReport.cashreportUid;
        // The fault applies to one request only, so the second press of Ctrl+Return in the refused
        // case reaches the backend as usual.
        standin::Override lost { .times = 1 };
        if (recorded)
            lost.dropConnection = true;
        else
            lost.status = 504;
        // The path contains the report's uid, so the override can be set only after the fetch, and
        // it has to be in place before the dialog posts.
        h->backend().setOverride("POST",
            h->storePath(
                QStringLiteral("/tills/demo-till-1/cashreports/%1/withdrawals").arg(report)),
            lost);
        auto answer
            = dialogs::start(TillCashWithdrawalDialog::open(h->window.get(), report, h->tills));
        auto *dialog = dialogs::shownDialog<TillCashWithdrawalDialog>();
        QVERIFY(dialog);
        typeIntoCountField(dialog->amountField()->editor(), QStringLiteral("100"));
        typeIntoCountField(dialog->commentField()->editor(), QStringLiteral("Change"));
        dialogs::press(Qt::Key_Return, Qt::ControlModifier);
        if (recorded) {
            QTRY_VERIFY(answer->done);
            QCOMPARE(answer->value, std::optional<bool>(true));
        } else {
            QTRY_COMPARE(bannerText(), t().tillWithdrawalNotMadeText());
            QVERIFY(!answer->done);
            dialogs::press(Qt::Key_Return, Qt::ControlModifier);
            QTRY_VERIFY(answer->done);
        }
        // Read from the backend again and not taken from the dialog's answer. One withdrawal of
        // 100 gives 10000 in both rows; a second booking would give 20000.
        const TillCashReport after = await(h->tills.getTillCashReport(
            report, DemoTenant::store(), DemoTenant::tenant(), QStringLiteral("demo-till-1")));
        QCOMPARE(after.withdrawalAmount, std::optional<qint64>(10000));
    }

    // One till's status fails once, and the whole load then counts as failed: no rows are shown,
    // not even for the three tills that answered. Retry starts over with the list and all four
    // statuses, which makes 4 + 4 status reads and 2 list reads.
    void storeTillsAreListedByNumberAndOneFailureFailsTheLoad()
    {
        h = std::make_unique<TillHarness>(Variant::storeReconciliation);
        h->backend().setOverride("GET", h->storePath(QStringLiteral("/tills/demo-till-3/status")),
            { .status = 500, .times = 1 });
        auto answer = dialogs::start(storeDialog(h->window.get(), &h->tills));
        auto *dialog = dialogs::shownDialog<StoreTillStatusDialog>();
        QVERIFY(dialog);
        QTRY_VERIFY(dialog->cubit()->state().items.isError());
        QVERIFY(dialog->rows().isEmpty());
        // Counts the reads of single tills in the store's list. The device's own status is read
        // from /till/status, which does not contain "/tills/" and so is not counted.
        const auto statusReads = [this] {
            int n = 0;
            for (const auto &r : h->backend().requests())
                n += r.method == "GET" && r.path.contains(u"/tills/")
                    && r.path.endsWith(u"/status");
            return n;
        };
        QCOMPARE(statusReads(), 4);
        auto *retry = findByAccessibleName<GlobalButtonBody>(dialog, t().retry());
        QVERIFY(retry);
        retry->click();
        QTRY_VERIFY(dialog->cubit()->state().items.isComplete());
        QCOMPARE(statusReads(), 8);
        QCOMPARE(h->sent("GET", QStringLiteral("/tills")).size(), 2);
        // The numbers are collected as the cubit holds them, without sorting, so the comparison
        // checks the order as well as the set.
        QStringList order;
        for (const auto &item : *dialog->cubit()->state().items.data)
            order << QString::number(item.till.tillNumber);
        QCOMPARE(order, (QStringList { u"1"_qs, u"2"_qs, u"3"_qs, u"4"_qs }));
        QCOMPARE(dialog->rows().size(), 4);
        QTRY_VERIFY(dialog->rows().first()->hasFocus());
        const StoreTillStatusItem office = dialog->cubit()->state().items.data->last();
        // The movements add up to 98000 - 5000 - 50000 = 43000, so the drawer must hold 43000
        // hundredths more than the change amount. The last item is till number 4, as the order
        // above has shown.
        QCOMPARE(
            cashInDrawer(office.cashReport), office.cashReport.changeAmount + 98000 - 5000 - 50000);
        dialogs::press(Qt::Key_Escape);
        QTRY_VERIFY(answer->done);
    }

    // The store's till list at the width the application starts at: every
    // column title and cell, in the longest languages, shows whole (a long
    // title over two lines) or ends in an ellipsis with the whole text as
    // its tooltip, and the titles read dark on the light list.
    void theStoreTillListReadsWholeAt1280_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("Finnish") << QStringLiteral("fi");
        QTest::newRow("German") << QStringLiteral("de");
        QTest::newRow("Bokmal") << QStringLiteral("nb");
    }
    // Lays the same dialog out in one language per row. It waits for the four rows before
    // measuring, since an unfilled list would have no cells to check.
    void theStoreTillListReadsWholeAt1280()
    {
        QFETCH(QString, language);
        h = std::make_unique<TillHarness>(Variant::storeReconciliation);
        // Set before the dialog is started, so that its titles and cells are made in this
        // language.
        Localization::instance().setLanguageCode(language);
        // A failed check returns from the test at once, so the language is put back by a guard and
        // not by a last line that might not be reached.
        const auto restore
            = qScopeGuard([] { Localization::instance().setLanguageCode(QStringLiteral("en")); });
        auto answer = dialogs::start(storeDialog(h->window.get(), &h->tills));
        auto *dialog = dialogs::shownDialog<StoreTillStatusDialog>();
        QVERIFY(dialog);
        QTRY_COMPARE(dialog->rows().size(), 4);
        QTRY_VERIFY(dialog->rows().first()->hasFocus());

        // The faults come back as text and are joined into the failure message, so one run names
        // all that were found.
        const QStringList faults = layoutFaults(dialog);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
        const QList<QLabel *> titles
            = dialog->findChildren<QLabel *>(QStringLiteral("storeTillStatusTitle"));
        QCOMPARE(titles.size(), 8);
        for (const QLabel *title : titles) {
            // Takes the colour from the role the label really paints its text with. qGray weighs
            // it to a brightness from 0 to 255, and below 128 is the dark half; the failure
            // message names the title.
            QVERIFY2(qGray(title->palette().color(title->foregroundRole()).rgb()) < 128,
                qPrintable(title->text()));
        }
        dialogs::press(Qt::Key_Escape);
        QTRY_VERIFY(answer->done);
    }
};

// The class has Q_OBJECT but is declared in a source file and not in a header, so the moc output
// has to be included here, after the class.
ZADU_TEST(TestTillDialogs)
#include "test_till_dialogs.moc"
