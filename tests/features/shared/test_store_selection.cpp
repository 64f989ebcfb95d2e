// Choosing stores for a campaign over the demo tenant's stores: the order
// the list starts in, the search, ticking all shown stores, the
// organisation switch, and confirming, which needs a ticked store.

#include "features/shared/stores/store_selection.h"
#include "shared_dialogs_support.h"
#include "test_registry.h"

#include "data/support/session/user_manager.h"
#include "layout_faults.h"
#include "ui/display/scroll_areas.h"
#include "ui/fields/global_text_field_search_widget.h"
#include "ui/icons/kit_fonts.h"
#include "ui/theme/app_theme.h"
#include "ui/touch/global_touch_switch_widget.h"
#include "ui/widgets/choices/global_checkbox_list_tile_widget.h"
#include "ui/widgets/global_button.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

using namespace testing;

namespace {

// Sets only the uid, name and organisation; the other fields keep their defaults. The organisation
// is read as Latin-1, so pass plain ASCII.
Store store(const QString &uid, const QString &name, const char *organization = "demo-organization")
{
    Store s;
    s.storeUid = uid;
    s.name = name;
    s.organizationUid = QString::fromLatin1(organization);
    return s;
}

// The uid comes from the position in the name list: s-0 is Oslo, s-3 Alta, s-7 Kiosk Sandvika.
// Tests tick stores by these uids, so append new names rather than inserting them. Names starting
// with K go to the kiosk organisation, which gives the organisation switch two stores to hide. The
// lower-case bergen is there to show how case affects the order.
QList<Store> tenStores()
{
    QList<Store> all;
    const QStringList names { QStringLiteral("Oslo"), QStringLiteral("bergen"),
        QStringLiteral("Trondheim"), QStringLiteral("Alta"), QStringLiteral("Bodø"),
        QStringLiteral("Molde"), QStringLiteral("Hamar"), QStringLiteral("Kiosk Sandvika"),
        QStringLiteral("Kiosk Asker"), QStringLiteral("Gjøvik") };
    for (int i = 0; i < names.size(); ++i)
        all << store(QStringLiteral("s-%1").arg(i), names.at(i),
            names.at(i).startsWith(u'K') ? "demo-organization-kiosk" : "demo-organization");
    return all;
}

// Reads the rows in the order the view holds them, so comparisons check sorting as well as
// filtering. The text is the tile's accessible name, which for a store row is the store's name.
QStringList rowTitles(const StoreSelectionView *view)
{
    QStringList out;
    for (auto *row : view->storeRows())
        out << row->tile()->accessibleName();
    return out;
}

QStringList namesOf(const QList<Store> &stores)
{
    QStringList out;
    for (const Store &s : stores)
        out << s.name;
    return out;
}

} // namespace

// Most tests open the dialog over the ten local stores, act on its view and compare row titles,
// ticked uids or the answered stores. The last two read from the demo backend instead: one through
// a view without a dialog, the other through the paging cubit alone.
class TestStoreSelection : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<SharedDialogsHarness> h;

    // Takes the ticked uids and hands the pending answer out through the reference. Leaving out
    // the last argument offers the ten stores; an explicit empty list offers none.
    StoreSelectionDialog *open(QList<QString> ticked,
        std::shared_ptr<dialogs::Answer<QList<Store>>> &answer, QList<Store> stores = tenStores())
    {
        answer
            = dialogs::start(openStoreSelectionDialog(h->window.get(), h->stores, std::move(ticked),
                std::move(stores), t().stores(), { .showCampaignStoreWarning = true }));
        return dialogs::shownDialog<StoreSelectionDialog>();
    }

private Q_SLOTS:
    // A new harness for each test keeps windows, stores and recorded requests from leaking into
    // the next one.
    void init() { h = std::make_unique<SharedDialogsHarness>(); }
    void cleanup() { h.reset(); }

    void tickedStoresComeFirstEachGroupByName()
    {
        std::shared_ptr<dialogs::Answer<QList<Store>>> answer;
        auto *dialog
            = open({ QStringLiteral("s-2"), QStringLiteral("s-0"), QStringLiteral("s-8") }, answer);
        QVERIFY(dialog);
        // Two sorted groups: the three ticked stores, then the other seven. The comparison is
        // case-sensitive, so bergen comes after Molde instead of beside Bodø.
        QCOMPARE(rowTitles(dialog->view()),
            (QStringList { "Kiosk Asker", "Oslo", "Trondheim", "Alta", "Bodø", "Gjøvik", "Hamar",
                "Kiosk Sandvika", "Molde", "bergen" }));
        QCOMPARE(dialog->view()->confirmButton()->label(), QStringLiteral("Confirm (3)"));
        // The first store row has the focus; Space unticks it.
        QCOMPARE(QApplication::focusWidget(), dialog->view()->storeRows().first()->tile());
        // The focused row is Kiosk Asker, first of the ticked group, so the count drops from 3 to
        // 2 and the answer below lacks it.
        dialogs::press(Qt::Key_Space);
        QCOMPARE(dialog->view()->confirmButton()->label(), QStringLiteral("Confirm (2)"));
        dialogs::press(Qt::Key_Return, Qt::ControlModifier);
        QTRY_VERIFY(answer->done);
        QCOMPARE(namesOf(*answer->value), (QStringList { "Oslo", "Trondheim" }));
    }

    void theSearchIgnoresCaseAndBlanksAndAllTicksOnlyWhatIsShown()
    {
        std::shared_ptr<dialogs::Answer<QList<Store>>> answer;
        auto *dialog = open({ QStringLiteral("s-0") }, answer);
        QVERIFY(dialog);
        StoreSelectionView *view = dialog->view();
        // The text is typed without naming a target, so the search field must hold the focus
        // first.
        view->searchField()->lineEdit()->setFocus();
        typeText(QStringLiteral("  KIOSK "));
        QCOMPARE(rowTitles(view), (QStringList { "Kiosk Asker", "Kiosk Sandvika" }));
        // The count is of the stores shown, not of the ten offered.
        QCOMPARE(view->allStoresRow()->tile()->accessibleName(), QStringLiteral("All (2)"));

        QTest::mouseClick(view->allStoresRow()->tile(), Qt::LeftButton);
        // Both kiosks plus Oslo, which was ticked before the search and is hidden by it.
        QCOMPARE(view->selectedStoreUids().size(), 3);
        // The row reads as fully ticked because both shown stores are, although most of the
        // offered stores are not.
        QCOMPARE(view->allStoresRow()->value(), std::optional(true));
        QTest::mouseClick(view->allStoresRow()->tile(), Qt::LeftButton);
        // Only the shown stores are unticked; Oslo, ticked outside the search, stays.
        QCOMPARE(view->selectedStoreUids(), QList<QString> { QStringLiteral("s-0") });
        dialogs::press(Qt::Key_Escape);
        QTRY_VERIFY(answer->done);
        QCOMPARE(answer->value, std::nullopt);
    }

    void theOrganizationSwitchHidesOtherStoresButKeepsTheirTicks()
    {
        std::shared_ptr<dialogs::Answer<QList<Store>>> answer;
        auto *dialog = open({ QStringLiteral("s-7"), QStringLiteral("s-3") }, answer);
        QVERIFY(dialog);
        StoreSelectionView *view = dialog->view();
        QTest::mouseClick(view->organizationSwitch()->toggle(), Qt::LeftButton);
        QVERIFY(!rowTitles(view).contains(QStringLiteral("Kiosk Sandvika")));
        // Ten stores less the two kiosks of the other organisation.
        QCOMPARE(rowTitles(view).size(), 8);
        QTest::mouseClick(view->confirmButton(), Qt::LeftButton);
        QTRY_VERIFY(answer->done);
        // Kiosk Sandvika is hidden but still ticked, so it is answered too. The answer is in name
        // order, not in the order the uids were passed in.
        QCOMPARE(namesOf(*answer->value), (QStringList { "Alta", "Kiosk Sandvika" }));
    }

    void confirmingWithNothingTickedAsksForAStore()
    {
        std::shared_ptr<dialogs::Answer<QList<Store>>> answer;
        auto *dialog = open({}, answer);
        QVERIFY(dialog);
        StoreSelectionView *view = dialog->view();
        // The button is hidden while nothing is ticked, but the keyboard shortcut still reaches
        // the confirm step, so that path needs its own refusal.
        QVERIFY(view->confirmButton()->isHidden());
        dialogs::press(Qt::Key_Return, Qt::ControlModifier);
        // Gives a wrongly given answer time to arrive before its absence is checked.
        QVERIFY(waitForQueuedWork());
        QVERIFY(!answer->done); // an empty answer would remove every store
        QVERIFY(view->emptyNote()->isVisible());
        QCOMPARE(view->emptyNote()->text(), t().selectStore());
        // With nothing ticked there is a single group by name: Alta, Bodø and so on. Index 1 is
        // therefore Bodø. Ticking it clears the note and brings the button back.
        QTest::mouseClick(view->storeRows().at(1)->tile(), Qt::LeftButton);
        QVERIFY(view->emptyNote()->isHidden());
        QVERIFY(view->confirmButton()->isVisible());
        dialogs::press(Qt::Key_Return, Qt::ControlModifier);
        QTRY_VERIFY(answer->done);
        QCOMPARE(namesOf(*answer->value), QStringList { QStringLiteral("Bodø") });
    }

    // Over a window of the size the application starts at, the list of
    // stores ends inside the dialog, above its bottom margin, scrolling
    // what does not fit.
    void theListFitsTheDialogOverAWindowOf800()
    {
        // Fonts and theme decide the text sizes and spacing, so they are in place before the
        // dialog is built and measured.
        loadKitFonts();
        ThemeController::instance().apply();
        h->window->resize(1280, 800);
        std::shared_ptr<dialogs::Answer<QList<Store>>> answer;
        auto *dialog = open({ QStringLiteral("s-1") }, answer);
        QVERIFY(dialog);
        auto *scroll = dialog->view()->findChild<GlobalSingleChildScrollViewWidget *>();
        QVERIFY(scroll);
        // The size settles only as layout events run, so visibility and height are polled rather
        // than read once.
        QTRY_VERIFY(scroll->isVisible() && dialog->height() <= 800);
        QWidget *content = scroll->parentWidget();
        // A widget's geometry is in its parent's coordinates, so it can be compared directly with
        // the parent's own rect, which starts at 0,0. The failure text prints both sizes.
        const QRect shown = scroll->geometry();
        QVERIFY2(content->rect().contains(shown),
            qPrintable(u"list at %1,%2 %3x%4 in %5x%6"_qs.arg(shown.x())
                           .arg(shown.y())
                           .arg(shown.width())
                           .arg(shown.height())
                           .arg(content->width())
                           .arg(content->height())));
        QCOMPARE(layoutFaults(dialog), QStringList());
    }

    void anEmptyOfferShowsAllOfNothing()
    {
        std::shared_ptr<dialogs::Answer<QList<Store>>> answer;
        auto *dialog = open({}, answer, {});
        QVERIFY(dialog);
        StoreSelectionView *view = dialog->view();
        QCOMPARE(view->allStoresRow()->tile()->accessibleName(), QStringLiteral("All (0)"));
        // With no stores, "all are ticked" would hold trivially; the row must still read as
        // unticked.
        QCOMPARE(view->allStoresRow()->value(), std::optional(false));
        // Called directly instead of by a click, to show that toggling an empty list adds no uid.
        view->toggleAll();
        QVERIFY(view->selectedStoreUids().isEmpty());
        dialogs::press(Qt::Key_Escape);
        QTRY_VERIFY(answer->done);
    }

    void theRetryReadsEveryStoreOfTheTenant()
    {
        // No stores are passed in, only a ticked uid, so the rows checked below come from the
        // reload.
        StoreSelectionView view(
            h->stores, { .selectedStoreUids = { QStringLiteral("demo-store-sandvika") } });
        await(view.reloadAllStores());
        // The ticked store leads although its name would sort later. The lower-case butikk is
        // last, as in the local list.
        QCOMPARE(rowTitles(&view),
            (QStringList { "Kiosk Sandvika", "Demo Store Bergen", "Demo Store Oslo",
                "Demo Store Trondheim", QString::fromUtf8("butikk Lillestrøm") }));
    }

    void thePagedStoreListAsksForThisOrganization()
    {
        // Sets the tenant for the session, which the request path checked below contains.
        UserManager::instance().setUser({ .tenantUid = DemoTenant::tenant() });
        StorePaginationCubit cubit(h->stores);
        // A page of two is smaller than the three matches, so the total checked below has to come
        // from the paging data and not from the number of items loaded.
        await(cubit.onSetPageSize(2));
        QTRY_VERIFY(cubit.state().itemList.isComplete());
        QCOMPARE(cubit.state().itemList.data->paging.totalCount, 3);
        // Earlier requests may be in the list as well, so the filter is read from the latest one.
        const auto asked = h->sent("GET", QStringLiteral("/tenants/demo-tenant/stores"));
        QCOMPARE(asked.last().query.queryItemValue(QStringLiteral("storeOrganizationUid")),
            QStringLiteral("demo-organization"));
        // The user manager is a process-wide singleton that a new harness does not replace, so the
        // user is removed here for the tests that follow.
        UserManager::reset();
    }
};

ZADU_TEST(TestStoreSelection)
#include "test_store_selection.moc"
