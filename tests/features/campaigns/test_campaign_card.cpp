// The campaign card against the stand-in: the status bodies (dates in UTC),
// the activation shortcut only where Activate is offered, the backend's
// refusal of a status change the flow does not allow, which campaigns can
// continue, and the selection requests with marks kept by uid.

#include "campaigns_test_support.h"
#include "test_registry.h"

#include "data/support/flows/start_flow.h"
#include "features/campaigns/campaign_open/campaign_open_dialog.h"
#include "features/paging/infinite_pagination_list_view.h"
#include "features/products/search/product_search_cubit.h"
#include "features/products/search/product_search_view.h"
#include "ui/dialogs/dialog_driver.h"
#include "ui/dialogs/global_confirm_dialog.h"
#include "ui/fields/global_text_field_search_widget.h"
#include "ui/widgets/global_popover.h"
#include "ui/widgets/widget_lookup.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPropertyAnimation>
#include <QScrollArea>

using namespace testing;

namespace {

using Op = std::function<QCoro::Task<>(CampaignOpenCubit &)>;
using Inclusion = CampaignSelectionItemInclusionENUM;
using ItemType = CampaignSelectionItemTypeENUM;

// Puts a campaign into a state as if its loading had completed, so that rules of the state can be
// checked, or a cubit started from it, without a request for the campaign.
CampaignOpenState loaded(Campaign campaign)
{
    CampaignOpenState s;
    s.campaignData = AsyncData<Campaign>::complete(std::move(campaign));
    return s;
}

// Builds a campaign with a fixed uid. With withSelection its selection holds one included brand;
// without it nothing is selected, which is the difference canContinue() depends on for a new
// campaign.
Campaign campaignOf(CampaignStatusENUM status, CampaignTypeENUM type, bool withSelection)
{
    Campaign c;
    c.campaignUid = QStringLiteral("c-1");
    c.status = status;
    c.type = type;
    if (withSelection)
        c.selection.include.brands
            << CampaignBrand { QStringLiteral("b-1"), QStringLiteral("Swix") };
    return c;
}

} // namespace

// Lets an Op travel through a test table: addColumn and QFETCH store and fetch their values by
// meta type. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(Op)

class TestCampaignCard : public QObject {
    Q_OBJECT

    // The card of a campaign, loaded and in the active window; null when it
    // got no further (the card is then left to the test window).
    CampaignOpenDialog *shownCard(const QString &campaignUid)
    {
        // The harness window is the parent, so a card that a failed check leaves behind is deleted
        // with the window when the harness goes.
        auto *card = new CampaignOpenDialog(
            harness->screens(), campaignUid, std::nullopt, harness->window.get());
        // Names QDialog's own open(), which shows the dialog and returns at once. The waits below
        // need that, since nothing here may block until the card is closed.
        card->QDialog::open();
        if (!waitUntil([&] { return card->cubit()->state().isLoaded(); }) || !waitForQueuedWork())
            return nullptr;
        // The tests go on to press keys, and keyboard input belongs to the active window; a card
        // that does not become active is reported as null.
        QApplication::setActiveWindow(card);
        card->activateWindow();
        return QTest::qWaitForWindowActive(card) ? card : nullptr;
    }

private Q_SLOTS:
    // Runs before each test and each row of a table, so the requests counted and the demo
    // campaigns changed in one row do not show up in the next.
    void init() { harness = std::make_unique<CampaignsHarness>(); }
    // Also runs after a failed check has left a test early, which is why the time zone is put back
    // here and not at the end of the test that sets it. The zone belongs to the whole process, and
    // tzset() makes the C library read the variable again.
    void cleanup()
    {
        harness.reset();
        qunsetenv("TZ");
        tzset();
    }

    void statusChangesSendTheStatusAndUtcDates_data()
    {
        QTest::addColumn<QString>("campaignUid");
        QTest::addColumn<Op>("op");
        QTest::addColumn<QByteArray>("body");
        // Dates that are not given are left out of the body altogether; they are not sent as null.
        QTest::newRow("activate without dates")
            << u"demo-campaign-winter"_qs << Op([](CampaignOpenCubit &c) {
                   return c.onCampaignActivated(std::nullopt, std::nullopt);
               })
            << QByteArray(R"({"status":"ACTIVE"})");
        // In the Oslo zone set by the test, midnight on 1 March is 23:00 UTC the day before.
        // Summer time starts on 30 March 2025, so the end date is two hours ahead: 23:30 on the
        // 31st becomes 21:30 UTC.
        QTest::newRow("activate at local midnight one hour east of UTC")
            << u"demo-campaign-winter"_qs << Op([](CampaignOpenCubit &c) {
                   // The dates are made when the Op runs, after the test has set the time zone.
                   // Made directly in the table they would come before that.
                   return c.onCampaignActivated(
                       QDateTime(QDate(2025, 3, 1), QTime(0, 0), Qt::LocalTime),
                       QDateTime(QDate(2025, 3, 31), QTime(23, 30), Qt::LocalTime));
               })
            << QByteArray(R"({"status":"ACTIVE","validFrom":"2025-02-28T23:00:00.000Z",)"
                          R"("validTo":"2025-03-31T21:30:00.000Z"})");
        // There is no status of its own for a deactivated campaign: it goes back to NEW, from
        // which it can be activated again.
        QTest::newRow("deactivate") << u"demo-campaign-coffee"_qs << Op([](CampaignOpenCubit &c) {
            return c.onCampaignDeactivated();
        }) << QByteArray(R"({"status":"NEW"})");
        QTest::newRow("close") << u"demo-campaign-coffee"_qs
                               << Op([](CampaignOpenCubit &c) { return c.onCampaignClosed(); })
                               << QByteArray(R"({"status":"CLOSED"})");
        // The bodies are compared as text. CampaignsHarness::body() writes them from a
        // QJsonObject, which keeps its keys sorted, so the keys in the expected text must be in
        // alphabetical order too.
        QTest::newRow("rename sends both names")
            << u"demo-campaign-winter"_qs << Op([](CampaignOpenCubit &c) {
                   return c.onCampaignNameUpdated(u"Vinter"_qs, u"Vintersalg jakker"_qs);
               })
            << QByteArray(R"({"displayName":"Vinter","name":"Vintersalg jakker"})");
    }
    void statusChangesSendTheStatusAndUtcDates()
    {
        QFETCH(QString, campaignUid);
        QFETCH(Op, op);
        QFETCH(QByteArray, body);
        qputenv("TZ", "Europe/Oslo");
        tzset();
        // The cubit starts loading by itself; the test only waits for the campaign before it runs
        // the operation.
        CampaignOpenCubit cubit(
            harness->campaigns, campaignUid, harness->productGroups, harness->stores);
        QVERIFY(waitUntil([&] { return cubit.state().isLoaded(); }));
        await(op(cubit));
        const auto puts = harness->sent("PUT", u"/campaigns/"_qs + campaignUid);
        // Exactly one request: a status change and its dates travel together, as do the two names.
        QCOMPARE(puts.size(), 1);
        QCOMPARE(CampaignsHarness::body(puts.first()), body);
        // A rename reports its end in the details state and the other operations in the status
        // state, so one check covers all rows.
        QVERIFY(cubit.state().campaignUpdateStatusState.isComplete()
            || cubit.state().campaignDetailsUpdateState.isComplete());
    }

    // Checks the same rule at two levels, with a closed campaign. The cubit ends in an error
    // without sending anything, and the repository, which has no such check in front of it here,
    // gets its refusal as an exception.
    void onlyANewCampaignCanBeActivated()
    {
        // The client refuses without a request ...
        CampaignOpenCubit cubit(harness->campaigns, u"demo-campaign-summer"_qs,
            harness->productGroups, harness->stores);
        QVERIFY(waitUntil([&] { return cubit.state().isLoaded(); }));
        await(cubit.onCampaignActivated(std::nullopt, std::nullopt));
        QVERIFY(cubit.state().campaignUpdateStatusState.isError());
        QVERIFY(harness->sent("PUT", u"/campaigns/demo-campaign-summer"_qs).isEmpty());
        QCOMPARE(cubit.state().campaign().status, CampaignStatusENUM::closed);
        // ... and the backend refuses a direct request.
        CampaignUpdate update;
        update.status = CampaignStatusENUM::active;
        bool refused = false;
        // Any exception counts as the refusal. The check on the stored status afterwards shows
        // that the campaign was left as it was.
        try {
            await(harness->campaigns.updateCampaign(
                u"demo-campaign-summer"_qs, DemoTenant::tenant(), update));
        } catch (...) {
            refused = true;
        }
        QVERIFY(refused);
        QCOMPARE(harness->data->find(u"demo-campaign-summer"_qs)->status,
            wire::CampaignStatusENUM::closed);
    }

    // The activator with Enter opens the activation dialog in every status,
    // whether or not the Activate button shows or may be pressed.
    void theActivationShortcutOpensTheActivationInEveryStatus_data()
    {
        QTest::addColumn<QString>("campaignUid");
        QTest::addColumn<bool>("opens");
        QTest::newRow("new with a selection") << u"demo-campaign-winter"_qs << true;
        QTest::newRow("new price-list campaign") << u"demo-campaign-pricelist"_qs << true;
        QTest::newRow("new without a selection") << u"demo-campaign-empty"_qs << true;
        QTest::newRow("active") << u"demo-campaign-coffee"_qs << true;
        QTest::newRow("closed") << u"demo-campaign-summer"_qs << true;
    }
    void theActivationShortcutOpensTheActivationInEveryStatus()
    {
        QFETCH(QString, campaignUid);
        QFETCH(bool, opens);
        CampaignOpenDialog *card = shownCard(campaignUid);
        QVERIFY(card);
        dialogs::press(Qt::Key_Return, Qt::ControlModifier);
        const auto activationShown = [card] {
            auto *dialog = card->findChild<GlobalConfirmDialog *>(u"campaignActivateDialog"_qs);
            return dialog && dialog->isVisible();
        };
        // An opening can be waited for, but a dialog that should stay away gives no event. In that
        // case the test lets the requests finish first and looks afterwards.
        if (opens)
            QVERIFY(waitUntil(activationShown));
        else
            QVERIFY(waitForSentRequests(harness->demo.backend()));
        auto *activation = card->findChild<GlobalConfirmDialog *>(u"campaignActivateDialog"_qs);
        QCOMPARE(activationShown(), opens);
        // Closing without a result counts as not confirming, so the check for PUT requests below
        // shows that opening the dialog changes nothing on its own.
        if (activation)
            activation->closeWithoutResult();
        // Without this wait a request still on its way could be missed and the check below would
        // pass too early.
        QVERIFY(waitForSentRequests(harness->demo.backend()));
        QVERIFY(harness->sent("PUT", u"/campaigns/"_qs + campaignUid).isEmpty());
        card->closeWithoutResult();
        // What the close queued (the dialog's awaiters) runs before it goes.
        QVERIFY(waitForQueuedWork());
        // Deleted here and not left to the window, so the card is gone before cleanup() takes the
        // harness apart.
        delete card;
    }

    // Esc on the card asks before it closes, and the question says what it
    // is about: the campaign by its name, and the status it keeps.
    // The deactivation question, from the status menu by its keys, has its
    // title as well as its text.
    void theCardsQuestionsHaveTitleAndText_data()
    {
        QTest::addColumn<QString>("campaignUid");
        QTest::addColumn<bool>("draft");
        QTest::newRow("a draft") << u"demo-campaign-winter"_qs << true;
        QTest::newRow("an active campaign") << u"demo-campaign-coffee"_qs << false;
    }
    void theCardsQuestionsHaveTitleAndText()
    {
        QFETCH(QString, campaignUid);
        QFETCH(bool, draft);
        CampaignOpenDialog *card = shownCard(campaignUid);
        QVERIFY(card);
        // Looks for a visible dialog because one that has been closed may still be a child of the
        // card. Null means that no question is being asked.
        const auto question = [card]() -> GlobalConfirmDialog * {
            for (auto *dialog : card->findChildren<GlobalConfirmDialog *>()) {
                if (dialog->isVisible())
                    return dialog;
            }
            return nullptr;
        };
        // Gives an empty text when the dialog has no header or no title label.
        const auto titleOf = [](GlobalConfirmDialog *dialog) {
            auto *header = dialog->findChild<GlobalModalHeaderWidget *>();
            return header && header->titleLabel() ? header->titleLabel()->text() : QString();
        };
        const auto shows = [](GlobalConfirmDialog *dialog, const QString &text) {
            for (auto *label : dialog->findChildren<QLabel *>()) {
                if (label->isVisible() && label->text() == text)
                    return true;
            }
            return false;
        };
        const QString name = card->cubit()->state().campaign().name;
        // titleOf() returns an empty text for a missing title, so an empty name would make the
        // comparison below pass with no title at all.
        QVERIFY(!name.isEmpty());
        dialogs::press(Qt::Key_Escape);
        QVERIFY(waitUntil([&] { return question() != nullptr; }));
        GlobalConfirmDialog *asked = question();
        QCOMPARE(titleOf(asked), name);
        QVERIFY(shows(asked,
            t().status() + QStringLiteral(": ")
                + (draft ? t().campaignStatusNewLabel() : t().campaignStatusActiveLabel())));
        asked->closeWithoutResult();
        QVERIFY(waitUntil([&] { return question() == nullptr; }));
        // Leaving the question without an answer must not close the card behind it.
        QVERIFY(card->isVisible());
        // Only the active campaign can be deactivated, so the second question is asked for that
        // row alone.
        if (!draft) {
            auto *status = card->findChild<QWidget *>(u"campaignChangeStatus"_qs);
            QVERIFY(status);
            status->setFocus();
            dialogs::press(Qt::Key_Return);
            // The arrow key goes to the widget with the focus, so the test waits until the focus
            // is inside the menu and not merely until the menu is visible.
            QVERIFY(waitUntil([&] {
                auto *menu = card->findChild<GlobalPopover *>();
                return menu && menu->isVisible() && menu->isAncestorOf(QApplication::focusWidget());
            }));
            dialogs::press(Qt::Key_Down);
            dialogs::press(Qt::Key_Return);
            QVERIFY(waitUntil([&] { return question() != nullptr; }));
            // This is a new dialog; the pointer from the first question must not be used again
            // after that one was closed.
            asked = question();
            QCOMPARE(titleOf(asked), t().campaignDeactivateButtonLabel());
            QVERIFY(shows(asked, t().campaignMakeInactiveConfirmDialogText()));
            asked->closeWithoutResult();
            QVERIFY(waitUntil([&] { return question() == nullptr; }));
        }
        card->closeWithoutResult();
        QVERIFY(waitForQueuedWork());
        delete card;
    }

    // Every Tab stop of the card shows where the keyboard is: the list's
    // scroll area took one of its own between the actions and the first
    // row, where nothing showed the focus.
    void everyTabStopShowsTheFocus()
    {
        CampaignOpenDialog *card = shownCard(u"demo-campaign-winter"_qs);
        QVERIFY(card);
        // The focus may arrive a little after the window becomes active, so this is retried until
        // some widget of the card has it.
        QTRY_VERIFY(QApplication::focusWidget() && card->isAncestorOf(QApplication::focusWidget()));
        QWidget *first = QApplication::focusWidget();
        // The walk ends when the focus is back where it started; forty presses are the upper bound
        // if it does not come back.
        for (int presses = 0; presses < 40; ++presses) {
            dialogs::press(Qt::Key_Tab);
            QWidget *at = QApplication::focusWidget();
            QVERIFY(at);
            // The message names the widget and its class, as the position in the walk would say
            // little about which stop failed.
            QVERIFY2(!qobject_cast<QScrollArea *>(at),
                qPrintable(at->accessibleName() + u' ' + at->metaObject()->className()));
            if (at == first)
                break;
        }
        card->closeWithoutResult();
        // What the close queued (the dialog's awaiters) runs before it goes.
        QVERIFY(waitForQueuedWork());
        delete card;
    }

    // The row is rebuilt on every state; what it offers changing (marking
    // the first row brings Delete selected) fades in over 200 ms, and a
    // state that leaves it as it was does not.
    void theActionRowFadesOnlyOnAChange()
    {
        auto *card = new CampaignOpenDialog(
            harness->screens(), u"demo-campaign-winter"_qs, std::nullopt, harness->window.get());
        card->QDialog::open();
        QVERIFY(waitUntil([&] { return card->cubit()->state().isLoaded(); }));
        const auto actionRow
            = [card] { return card->findChild<QWidget *>(u"campaignActionRow"_qs); };
        // Null both when the row has no fade and when there is no row, so each use comes after
        // rebuilt() has confirmed that a row is there.
        const auto fadeOf = [&actionRow] {
            auto *row = actionRow();
            return row ? row->findChild<QPropertyAnimation *>(u"campaignActionRowFade"_qs)
                       : nullptr;
        };
        // A state's row stands alone once the one it replaced is gone.
        QPointer<QWidget> replaced;
        // For a moment the old and the new row can both be children of the card, and findChild
        // might return the old one. The QPointer turns null once the old row is destroyed; only
        // then does the lookup mean the new row.
        const auto rebuilt = [&] { return waitUntil([&] { return !replaced && actionRow(); }); };
        QVERIFY(waitForSentRequests(harness->demo.backend()));
        // The first row takes the place of the loading view, so that is what has to be gone. If it
        // has already gone the pointer is null and the wait asks only for the row.
        replaced = card->findChild<QWidget *>(u"campaignOpenLoading"_qs);
        QVERIFY(rebuilt());
        // The first row has nothing before it to differ from, so it appears without a fade.
        QVERIFY(!fadeOf());
        const auto rows = card->cubit()->state().campaignSelectionItems();
        QVERIFY(rows.size() >= 2);
        // Must be taken before the toggle: afterwards the lookup could find the new row, and
        // rebuilt() would then wait for the wrong one to disappear.
        replaced = actionRow();
        card->cubit()->onSelectionItemSelectionToggled(rows.at(0));
        QVERIFY(rebuilt());
        QVERIFY(card->findChild<QWidget *>(u"campaignDeleteSelected"_qs));
        QPropertyAnimation *fade = fadeOf();
        QVERIFY(fade);
        QCOMPARE(fade->duration(), 200);
        QCOMPARE(fade->endValue().toDouble(), 1.0);
        replaced = actionRow();
        // With one row already marked, a second mark leaves Delete selected in place. The row is
        // rebuilt but offers the same actions, hence no fade.
        card->cubit()->onSelectionItemSelectionToggled(rows.at(1));
        QVERIFY(rebuilt());
        QVERIFY(card->findChild<QWidget *>(u"campaignDeleteSelected"_qs));
        QVERIFY(!fadeOf());
        card->closeWithoutResult();
        // What the close queued (the dialog's awaiters) runs before it goes.
        QVERIFY(waitForQueuedWork());
        delete card;
    }

    // A new campaign needs at least one item in its selection, while a new price list may be
    // empty. An active campaign can continue even when empty, and a closed one cannot even with an
    // item.
    void canContinue_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("selection");
        QTest::addColumn<bool>("expected");
        QTest::newRow("new campaign, empty")
            << int(CampaignStatusENUM::new_) << int(CampaignTypeENUM::campaign) << false << false;
        QTest::newRow("new campaign, one item")
            << int(CampaignStatusENUM::new_) << int(CampaignTypeENUM::campaign) << true << true;
        QTest::newRow("new price list, empty")
            << int(CampaignStatusENUM::new_) << int(CampaignTypeENUM::pricelist) << false << true;
        QTest::newRow("active") << int(CampaignStatusENUM::active)
                                << int(CampaignTypeENUM::campaign) << false << true;
        QTest::newRow("closed") << int(CampaignStatusENUM::closed)
                                << int(CampaignTypeENUM::campaign) << true << false;
    }
    void canContinue()
    {
        QFETCH(int, status);
        QFETCH(int, type);
        QFETCH(bool, selection);
        QFETCH(bool, expected);
        const auto s
            = loaded(campaignOf(CampaignStatusENUM(status), CampaignTypeENUM(type), selection));
        QCOMPARE(s.canContinue(), expected);
        // Editing the selection depends on the status alone: it is open for a new campaign,
        // whatever its type and selection.
        QCOMPARE(s.canEditCampaignSelectionItems(),
            CampaignStatusENUM(status) == CampaignStatusENUM::new_);
    }

    void selectionRequests_data()
    {
        QTest::addColumn<Op>("op");
        QTest::addColumn<QList<QByteArray>>("bodies");
        // Products are only added: the winter campaign already holds others, and they are neither
        // repeated in the request nor deleted by it.
        QTest::newRow("two products included")
            << Op([](CampaignOpenCubit &c) {
                   return c.onAddItemsToCampaignSelection(Inclusion::include, ItemType::product,
                       { u"demo-product-devold-expedition"_qs, u"demo-product-hh-lifa-troye"_qs });
               })
            << QList<QByteArray> {
                   R"({"create":{"include":{"productUids":["demo-product-devold-expedition","demo-product-hh-lifa-troye"]}}})"
               };
        // Marks on included and excluded rows go out in one request, sorted by inclusion and kind.
        // Unlike a create, a delete also lists the kinds without a mark, as empty arrays.
        QTest::newRow("marked rows of both inclusions")
            << Op([](CampaignOpenCubit &c) {
                   for (const auto &row : c.state().campaignSelectionItems()) {
                       if (row.uid == u"demo-brand-devold" || row.uid == u"demo-group-ski")
                           c.onSelectionItemSelectionToggled(row);
                   }
                   return c.onDeleteSelectedItemsFromSelection();
               })
            << QList<QByteArray> {
                   R"({"delete":{"exclude":{"brandUids":[],"productGroupUids":["demo-group-ski"],"productUids":[]},)"
                   R"("include":{"brandUids":["demo-brand-devold"],"productGroupUids":[],"productUids":[]}}})"
               };
        // For groups the list passed in is the whole wanted set and not an addition.
        // demo-group-jakker is already the included group, so there is no difference and no
        // request.
        QTest::newRow("the group picker gives back the same groups") << Op(
            [](CampaignOpenCubit &c) {
                return c.onAddItemsToCampaignSelection(
                    Inclusion::include, ItemType::productGroup, { u"demo-group-jakker"_qs });
            }) << QList<QByteArray> {};
        // The wanted set is now demo-group-ull alone, so it is created and demo-group-jakker is
        // deleted, in two requests. The excluded demo-group-ski is not touched.
        QTest::newRow("one group more and one less: the addition first")
            << Op([](CampaignOpenCubit &c) {
                   return c.onAddItemsToCampaignSelection(
                       Inclusion::include, ItemType::productGroup, { u"demo-group-ull"_qs });
               })
            << QList<QByteArray> {
                   R"({"create":{"include":{"productGroupUids":["demo-group-ull"]}}})",
                   R"({"delete":{"include":{"productGroupUids":["demo-group-jakker"]}}})"
               };
    }
    void selectionRequests()
    {
        QFETCH(Op, op);
        QFETCH(QList<QByteArray>, bodies);
        CampaignOpenCubit cubit(harness->campaigns, u"demo-campaign-winter"_qs,
            harness->productGroups, harness->stores);
        QVERIFY(waitUntil([&] { return cubit.state().isLoaded(); }));
        await(op(cubit));
        QList<QByteArray> sent;
        for (const auto &r :
            harness->sent("POST", u"/campaigns/demo-campaign-winter/selections"_qs))
            sent << CampaignsHarness::body(r);
        // Compares the number and order of the requests as well as their bodies; an empty list is
        // a valid expectation and means that nothing was sent.
        QVERIFY2(sent == bodies, sent.join('\n').constData());
        // The card shows the campaign of the last answer.
        QVERIFY(cubit.state().campaign()
            == Campaign::fromZaduCore(*harness->data->find(u"demo-campaign-winter"_qs)));
        // After a delete the marks must be gone, since the rows they stood for no longer exist.
        QVERIFY(cubit.state().selectedCampaignSelectionItems.isEmpty());
    }

    // A product taken into a campaign from any product list comes back with
    // its name and item number, like those already in it, never by its uid.
    void anIncludedProductShowsItsNameAndNumber()
    {
        CampaignOpenCubit cubit(harness->campaigns, u"demo-campaign-winter"_qs,
            harness->productGroups, harness->stores);
        QVERIFY(waitUntil([&] { return cubit.state().isLoaded(); }));
        // Only the uid is handed over, so the name and the item number checked below have to come
        // from the backend's answer.
        await(cubit.onAddItemsToCampaignSelection(
            Inclusion::include, ItemType::product, { u"demo-product-hjelm"_qs }));
        const auto rows = cubit.state().campaignSelectionItems();
        const auto helmet = std::find_if(rows.cbegin(), rows.cend(),
            [](const auto &row) { return row.uid == u"demo-product-hjelm"; });
        QVERIFY(helmet != rows.cend());
        QCOMPARE(helmet->name, u"Sykkelhjelm Aero"_qs);
        QCOMPARE(helmet->sku, std::optional(u"20010"_qs));
    }

    // The product picker's Confirm shows activator+Enter: the key confirms
    // the marked products from the search field as the button does.
    void theProductPickerConfirmsOnItsHintsKey()
    {
        auto *card = new CampaignOpenDialog(
            harness->screens(), u"demo-campaign-winter"_qs, std::nullopt, harness->window.get());
        card->QDialog::open();
        QVERIFY(waitUntil([&] { return card->cubit()->state().isLoaded(); }));
        CampaignSelectProductsButtonWidget *include = nullptr;
        // The card can hold several of these buttons; the one for including is recognised by the
        // accessible name found inside it.
        for (auto *button : card->findChildren<CampaignSelectProductsButtonWidget *>())
            if (findByAccessibleName<QWidget>(button, t().include()))
                include = button;
        QVERIFY(include);
        // The flow waits for the picker, so it is started and left running while the test operates
        // the dialog.
        startFlow(include, include->pickProducts());
        // The card is a modal dialog as well, so the test waits for another one that also contains
        // the product search.
        QVERIFY(waitUntil([&] {
            auto *top = QApplication::activeModalWidget();
            return top && top != card && top->findChild<ProductSearchView *>();
        }));
        auto *picker = dialogs::shownDialog();
        QVERIFY(picker && picker != card);
        auto *view = picker->findChild<ProductSearchView *>();
        QVERIFY(view);
        QLineEdit *line = view->listView()->searchField()->lineEdit();
        // The shortcut has to work while the search field holds the focus, so the mark below is
        // set through the cubit and not with a click that could move it.
        line->setFocus();
        QTest::keyClicks(line, u"a"_qs);
        QVERIFY(waitUntil([&] { return !view->cubit()->state().result.items.isEmpty(); }));
        // A copy, because the search results belong to the picker, which may be gone when the uid
        // is compared with the request.
        const Product chosen = view->cubit()->state().result.items.first();
        view->cubit()->onItemSelectionToggled(chosen);
        // Closing may also destroy the picker. The QPointer then becomes null, where the plain
        // pointer would dangle, and the wait accepts either outcome.
        QPointer<QDialog> open(picker);
        dialogs::press(Qt::Key_Return, Qt::ControlModifier);
        QVERIFY(waitUntil([&] { return !open || !open->isVisible(); }));
        // The request follows the closing of the picker, so a closed dialog does not yet mean that
        // it was sent.
        QVERIFY(waitUntil([&] {
            return !harness->sent("POST", u"/campaigns/demo-campaign-winter/selections"_qs)
                        .isEmpty();
        }));
        const QByteArray body = CampaignsHarness::body(
            harness->sent("POST", u"/campaigns/demo-campaign-winter/selections"_qs).last());
        QVERIFY2(body.contains(chosen.productUid.toUtf8()), body.constData());
        card->closeWithoutResult();
        QVERIFY(waitUntil([&] { return !card->isVisible(); }));
        delete card;
    }

    void marksGoByUid()
    {
        Campaign c = campaignOf(CampaignStatusENUM::new_, CampaignTypeENUM::campaign, false);
        // The same product is put on both sides of the selection, giving two rows that share one
        // uid.
        c.selection.include.products << CampaignProduct { u"p-1"_qs, u"Jakke"_qs, u"10007"_qs };
        c.selection.exclude.products << CampaignProduct { u"p-1"_qs, u"Jakke"_qs, u"10007"_qs };
        CampaignOpenCubit cubit(
            harness->campaigns, u"c-1"_qs, harness->productGroups, harness->stores, loaded(c));
        const auto rows = cubit.state().campaignSelectionItems();
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows.at(0).sku.value_or(QString()), u"10007"_qs);
        // The excluded row carries no item number, although the campaign's data has one for it.
        QVERIFY(!rows.at(1).sku);
        cubit.onSelectionItemSelectionToggled(rows.at(0));
        // Marking the included row marks the excluded one too, so a single toggle already counts
        // as all rows selected.
        QVERIFY(cubit.state().isCampaignSelectionItemSelected(rows.at(1)));
        QVERIFY(cubit.state().isAllCampaignSelectionItemsSelected());
        // Toggling through the other row removes the shared mark, which leaves both rows unmarked
        // and the list of marks empty.
        cubit.onSelectionItemSelectionToggled(rows.at(1));
        QVERIFY(!cubit.state().isCampaignSelectionItemSelected(rows.at(0)));
        QVERIFY(cubit.state().selectedCampaignSelectionItems.isEmpty());
    }

    // Products come first, then brands, then groups. Among the groups the included
    // demo-group-jakker stands before the excluded demo-group-ski.
    void theListReadsInBlockOrder()
    {
        CampaignOpenCubit cubit(harness->campaigns, u"demo-campaign-winter"_qs,
            harness->productGroups, harness->stores);
        QVERIFY(waitUntil([&] { return cubit.state().isLoaded(); }));
        QStringList order;
        for (const auto &row : cubit.state().campaignSelectionItems())
            order << row.uid;
        QCOMPARE(order,
            (QStringList { u"demo-product-bergans-letto-jakke"_qs,
                u"demo-product-norrona-falketind"_qs, u"demo-product-hh-crew-jakke"_qs,
                u"demo-brand-devold"_qs, u"demo-brand-jordan"_qs, u"demo-group-jakker"_qs,
                u"demo-group-ski"_qs }));
    }

private:
    // The cubits of the tests are local variables and end with the test function, before cleanup()
    // destroys the repositories they work on.
    std::unique_ptr<CampaignsHarness> harness;
};

ZADU_TEST(TestCampaignCard)
#include "test_campaign_card.moc"
