// The drill-down dialogs with real key events against the stand-in: Esc
// goes up one level and closes at the top (the seller report goes back to
// its store list first), F1 closes from any level, Enter on a store of the
// seller report's list opens that store's sellers, and the arrows walk from
// the period to the search (seller level) and the table and back. The
// seller table's totals agree with its rows.

#include "test_registry.h"

#include "data/repository/order_repository.h"
#include "data/repository/reports_repository.h"
#include "data/repository/repository_test_support.h"
#include "data/repository/store_repository.h"
#include "data/support/session/user_manager.h"
#include "device/device_manager.h"
#include "dialog_keys.h"
#include "features/paging/list_search_page_layout.h"
#include "features/reports/report_dialogs.h"
#include "features/reports/reports_select_store_widget.h"
#include "features/reports/sortable_turnover_report_table.h"
#include "features/reports/turnover_report_content.h"
#include "fixed_clock.h"
#include "l10n/localizations.h"
#include "time_zone.h"
#include "ui/banner/global_banner.h"
#include "ui/dropdowns/global_drop_down_button_widget.h"
#include "ui/fields/global_date_field_widget.h"
#include "ui/fields/global_date_range_field_widget.h"
#include "ui/fields/global_text_field_widget.h"
#include "ui/status/global_status_widgets.h"
#include "ui/tables/global_table_view.h"
#include "ui/widgets/global_button.h"

#include <QApplication>
#include <QLabel>
#include <QRegularExpression>

#include <climits>

using namespace testing;

namespace {

struct DialogHarness {
    DemoTenant demo;
    ScopedFixedClock clock { QDateTime(QDate(2026, 3, 10), QTime(14, 30)) };
    OrderRepository orders { demo.api() };
    ReportsRepository reports { demo.api() };
    StoreRepository stores { demo.api() };
    QWidget window;

    QPointer<QuickTotalsDialog> open()
    {
        window.resize(1280, 800);
        window.show();
        auto *dialog
            = new QuickTotalsDialog({ orders, reports, stores, DemoTenant::tenant() }, &window);
        dialog->QDialog::open();
        QApplication::setActiveWindow(dialog);
        (void)QTest::qWaitFor(
            [dialog] { return dialog->cubit()->state().status == AsyncStatus::complete; });
        return dialog;
    }

    // The seller report on its store list.
    QPointer<SellerReportDialog> openStoreList()
    {
        window.resize(1280, 800);
        window.show();
        // The store list is the signed-in user's tenant's.
        UserManager::instance().setUser({ .tenantUid = DemoTenant::tenant() });
        auto *dialog
            = new SellerReportDialog({ orders, reports, stores, DemoTenant::tenant() }, &window);
        dialog->QDialog::open();
        QApplication::setActiveWindow(dialog);
        return dialog;
    }

    QPointer<SellerReportDialog> openSellers()
    {
        window.resize(1280, 800);
        window.show();
        auto *dialog
            = new SellerReportDialog({ orders, reports, stores, DemoTenant::tenant() }, &window);
        dialog->QDialog::open();
        QApplication::setActiveWindow(dialog);
        Store store;
        store.storeUid = DemoTenant::store();
        store.name = QStringLiteral("Demo Store Oslo");
        dialog->showReport(store);
        (void)QTest::qWaitFor(
            [dialog] { return dialog->cubit()->state().status == AsyncStatus::complete; });
        return dialog;
    }
};

bool inside(const QWidget *area)
{
    const QWidget *focus = QApplication::focusWidget();
    return focus && area && (focus == area || area->isAncestorOf(focus));
}

void press(QWidget *fallback, Qt::Key key)
{
    QWidget *target = QApplication::focusWidget();
    QTest::keyClick(target ? target : fallback, key);
}

template <class Cubit> void waitUntilLoaded(Cubit *cubit)
{
    QTRY_VERIFY(cubit && cubit->state().status == AsyncStatus::complete);
}

// The first row of the level shown.
template <class Cubit> TurnoverReportItem firstRow(Cubit *cubit)
{
    return cubit->state().reports.first().item;
}

} // namespace

class TestReportDialogKeys : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        pinTimeZone("Europe/Oslo");
        Localization::instance().setLanguageCode(QStringLiteral("en"));
    }
    void cleanupTestCase() { Localization::instance().setLanguageCode(QStringLiteral("nb")); }

    // A store the user's roles do not reach was refused without a word: the
    // backend's message went to a banner under the report's dialog.
    void aRefusedStoreSaysWhyOverTheDialog()
    {
        DialogHarness h;
        GlobalBanner::init(&h.window);
        await(DeviceManager::instance().saveAccessToken(
            h.demo.backend().mintAccessToken(QStringLiteral("1002"), 3600)));
        QPointer<QuickTotalsDialog> dialog = h.open();
        QVERIFY(dialog->cubit()->state().status == AsyncStatus::complete);
        dialog->content()->focusTable();
        QTRY_VERIFY(dialog->content()->table() && dialog->content()->table()->table()->hasFocus());
        press(dialog, Qt::Key_Down);
        press(dialog, Qt::Key_Return);
        QTRY_VERIFY(GlobalBanner::current());
        QCOMPARE(GlobalBanner::current()->message(),
            u"You do not have access to the reports of this store"_qs);
        QCOMPARE(GlobalBanner::current()->window(), static_cast<QWidget *>(dialog.data()));
        QVERIFY(GlobalBanner::current()->isVisible());
        GlobalBanner::clearBanner();
        press(dialog, Qt::Key_Escape);
        QTRY_VERIFY(!dialog || !dialog->isVisible());
    }

    // A report that could not be read shows the failure, not the empty
    // table, whose "no numbers found" reads as a day without sales; Enter
    // on its retry reads it again.
    void aReportThatCouldNotBeReadSaysSoAndEnterRetries()
    {
        DialogHarness h;
        GlobalBanner::init(&h.window);
        const QString sellers = h.demo.backend().baseUrl().path()
            + u"/tenants/{tenant}/reports/turnover/stores/{store}/users"_qs;
        h.demo.backend().setOverride("POST", sellers, { .status = 503 });
        QPointer<SellerReportDialog> dialog = h.openStoreList();
        ListSearchPageLayoutWidget *list = dialog->storeList()->list();
        QTRY_VERIFY(!list->rows().isEmpty() && holdsWindowFocus(list->rows().first()));
        keyToWindow(dialog, Qt::Key_Return);
        QTRY_VERIFY(dialog->cubit());
        SellerReportCubit *cubit = dialog->cubit();
        QTRY_VERIFY(cubit->state().status == AsyncStatus::error);
        auto *error = dialog->findChild<GlobalErrorWidget *>(u"turnoverReportError"_qs);
        QVERIFY(error);
        QTRY_VERIFY(error->isVisible());
        QVERIFY(!dialog->content()->table());
        QTRY_VERIFY(holdsWindowFocus(error));
        h.demo.backend().clearOverrides();
        keyToWindow(dialog, Qt::Key_Return);
        QTRY_VERIFY(cubit->state().status == AsyncStatus::complete);
        QVERIFY(!cubit->state().reports.isEmpty());
        QTRY_VERIFY(dialog->content()->table() && dialog->content()->table()->isVisible());
    }

    // A new period read in vain leaves no rows of the period before under
    // the new one's name; a step down that fails keeps the level it left,
    // whose rows are still the ones asked for.
    void aFailedLoadKeepsOnlyRowsOfWhatIsShown()
    {
        DialogHarness h;
        GlobalBanner::init(&h.window);
        QPointer<QuickTotalsDialog> dialog = h.open();
        QuickTotalsCubit *cubit = dialog->cubit();
        QVERIFY(cubit->state().status == AsyncStatus::complete);
        const QList<TurnoverReport> stores = cubit->state().reports;
        QVERIFY(!stores.isEmpty());
        const QString base
            = h.demo.backend().baseUrl().path() + u"/tenants/{tenant}/reports/turnover"_qs;
        h.demo.backend().setOverride(
            "POST", base + u"/stores/{store}/product-groups"_qs, { .status = 503 });
        await(cubit->onReportItemTapped(firstRow(cubit)));
        QVERIFY(cubit->state().status == AsyncStatus::error);
        QCOMPARE(cubit->state().reports, stores);
        QCOMPARE(cubit->state().breadcrumbs.size(), 1);
        h.demo.backend().setOverride("POST", base + u"/stores"_qs, { .status = 503 });
        await(cubit->onDateRangeChanged(toDateRange(DateRangeIntervalTypeENUM::yesterday)));
        QVERIFY(cubit->state().status == AsyncStatus::error);
        QVERIFY(cubit->state().reports.isEmpty());
        QVERIFY(!cubit->state().total);
        QTRY_VERIFY(dialog->findChild<GlobalErrorWidget *>(u"turnoverReportError"_qs));
    }

    void escapeGoesUpThenCloses()
    {
        DialogHarness h;
        QPointer<QuickTotalsDialog> dialog = h.open();
        QuickTotalsCubit *cubit = dialog->cubit();
        QVERIFY(cubit->state().status == AsyncStatus::complete);
        dialog->content()->focusTable();
        QTRY_VERIFY(dialog->content()->table() && dialog->content()->table()->table()->hasFocus());
        press(dialog, Qt::Key_Return);
        QTRY_COMPARE(cubit->state().breadcrumbs.size(), 2);
        QTRY_VERIFY(cubit->state().status == AsyncStatus::complete);
        QVERIFY(dialog->content()->returnButton()->isVisible());
        press(dialog, Qt::Key_Escape);
        QTRY_COMPARE(cubit->state().breadcrumbs.size(), 1);
        QTRY_VERIFY(cubit->state().status == AsyncStatus::complete);
        QVERIFY(dialog->isVisible());
        QVERIFY(!dialog->content()->returnButton()->isVisible());
        press(dialog, Qt::Key_Escape);
        QTRY_VERIFY(!dialog || !dialog->isVisible());
    }

    void f1ClosesFromAnyLevel()
    {
        DialogHarness h;
        QPointer<QuickTotalsDialog> dialog = h.open();
        QuickTotalsCubit *cubit = dialog->cubit();
        await(cubit->onReportItemTapped(cubit->state().reports.first().item));
        QCOMPARE(cubit->state().breadcrumbs.size(), 2);
        press(dialog, Qt::Key_F1);
        QTRY_VERIFY(!dialog || !dialog->isVisible());
    }

    // From one order, Esc shows the product's orders again (asked anew), a
    // second Esc the products of the group.
    void escapeFromAnOrderWalksBackThroughTheLevels()
    {
        DialogHarness h;
        QPointer<QuickTotalsDialog> dialog = h.open();
        QuickTotalsCubit *cubit = dialog->cubit();
        for (int level = 0; level < 5; ++level) {
            await(cubit->onReportItemTapped(firstRow(cubit)));
            QCOMPARE(int(cubit->state().status), int(AsyncStatus::complete));
        }
        // Stores, store, clothing, jackets, a jacket, one of its orders.
        QVERIFY(cubit->state().showOrderDetails);
        QCOMPARE(cubit->state().breadcrumbs.size(), 6);
        QTRY_VERIFY(dialog->content()->orderDetails());
        h.demo.backend().clearRequests();
        dialog->content()->focusTable();
        press(dialog, Qt::Key_Escape);
        QTRY_COMPARE(cubit->state().breadcrumbs.size(), 5);
        waitUntilLoaded(cubit);
        QVERIFY(!cubit->state().showOrderDetails);
        QCOMPARE(cubit->state().reportNameColumnLabel, t().order());
        QCOMPARE(h.demo.backend().requests().size(), 1);
        QVERIFY(h.demo.backend().requests().first().path.endsWith(u"/orders"));
        press(dialog, Qt::Key_Escape);
        QTRY_COMPARE(cubit->state().breadcrumbs.size(), 4);
        waitUntilLoaded(cubit);
        QCOMPARE(cubit->state().reportNameColumnLabel, t().product());
        QVERIFY(dialog->isVisible());
        press(dialog, Qt::Key_F1);
        QTRY_VERIFY(!dialog || !dialog->isVisible());
    }

    // Enter on the first store opens its sellers; Esc below the seller level
    // goes up, on the seller level back to the store list (its state holder
    // gone), and on the store list closes; F1 closes from any level.
    void escapeInTheSellerReportGoesUpThenToTheStores()
    {
        DialogHarness h;
        QPointer<SellerReportDialog> dialog = h.openStoreList();
        ListSearchPageLayoutWidget *list = dialog->storeList()->list();
        QTRY_VERIFY(!list->rows().isEmpty() && holdsWindowFocus(list->rows().first()));
        QCOMPARE(dialog->storeList()->shownStores().first().name, u"Demo Store Oslo"_qs);
        keyToWindow(dialog, Qt::Key_Return);
        QTRY_VERIFY(dialog->cubit());
        SellerReportCubit *cubit = dialog->cubit();
        QCOMPARE(cubit->storeUid(), DemoTenant::store());
        waitUntilLoaded(cubit);
        QVERIFY(isAtSellerLevel(cubit->state()));
        await(cubit->onReportItemTapped(firstRow(cubit)));
        QCOMPARE(cubit->state().breadcrumbs.size(), 2);

        keyToWindow(dialog, Qt::Key_Escape);
        QTRY_VERIFY(dialog->cubit() && isAtSellerLevel(dialog->cubit()->state()));
        waitUntilLoaded(dialog->cubit());
        QVERIFY(dialog->content()->searchField()->isVisible());
        keyToWindow(dialog, Qt::Key_Escape);
        QTRY_VERIFY(!dialog->cubit());
        QVERIFY(dialog->isVisible());
        QTRY_VERIFY(dialog->storeList()->isVisible());
        QTRY_VERIFY(holdsWindowFocus(dialog->storeList()));
        keyToWindow(dialog, Qt::Key_Escape);
        QTRY_VERIFY(!dialog || !dialog->isVisible());
    }

    // The store list pages as the backend does, whoever is signed in; a
    // store the user's roles do not reach is there too, and its report is
    // refused with the backend's word, nothing of it shown.
    void theStorePagesAreTheBackendsAndARefusedStoreSaysSo()
    {
        DialogHarness h;
        // A back-office user of the demo shop only.
        await(DeviceManager::instance().saveAccessToken(
            h.demo.backend().mintAccessToken(QStringLiteral("1002"), 3600)));
        QPointer<SellerReportDialog> dialog = h.openStoreList();
        StorePaginationCubit *stores = dialog->storeList()->cubit();
        ListSearchPageLayoutWidget *list = dialog->storeList()->list();
        QTRY_VERIFY(!list->rows().isEmpty() && holdsWindowFocus(list->rows().first()));
        const StoreListResponse page = *stores->state().itemList.data;
        // One request for the page shown, its rows and count the backend's.
        const QString storesPath
            = h.demo.path(u"/tenants/"_qs + DemoTenant::tenant() + u"/stores"_qs);
        const auto &asked = h.demo.backend().requests();
        QCOMPARE(std::count_if(asked.cbegin(), asked.cend(),
                     [&](const auto &request) { return request.path == storesPath; }),
            1);
        QCOMPARE(page.paging.totalCount, 5);
        QCOMPARE(dialog->storeList()->shownStores().size(), 5);
        const int bergen
            = int(std::find_if(page.items.cbegin(), page.items.cend(), [](const Store &store) {
                  return store.name == u"Demo Store Bergen"_qs;
              }) - page.items.cbegin());
        QVERIFY(bergen < page.items.size());
        for (int i = 0; i < bergen; ++i)
            keyToWindow(dialog, Qt::Key_Down);
        keyToWindow(dialog, Qt::Key_Return);
        QTRY_VERIFY(dialog->cubit());
        SellerReportCubit *cubit = dialog->cubit();
        QCOMPARE(cubit->storeUid(), u"demo-store-bergen"_qs);
        QTRY_VERIFY(cubit->state().status == AsyncStatus::error);
        QCOMPARE(
            cubit->state().errorMessage, u"You do not have access to the reports of this store"_qs);
        QVERIFY(cubit->state().reports.isEmpty());
        QVERIFY(!dialog->content()->table());
    }

    // The total's margin percentage is the sellers' margin over their
    // turnover less VAT, so it lies between the sellers' own: the rows had
    // the margin over the turnover with VAT, below the total's.
    void theSellersTotalAgreesWithItsRows()
    {
        DialogHarness h;
        QPointer<SellerReportDialog> dialog = h.openSellers();
        SortableTurnoverReportTable *table = nullptr;
        QTRY_VERIFY((table = dialog->findChild<SortableTurnoverReportTable *>()) && table->table()
            && table->totalsRow());
        // In hundredths, as the table writes them ("57.50 %", "-1 234.50").
        const auto hundredths = [](QString text) {
            text.remove(QRegularExpression(QStringLiteral("[^0-9-\u2212]")));
            return text.replace(QChar(0x2212), u'-').toLongLong();
        };
        const int percent = 3;
        const int cost = 5;
        QCOMPARE(table->model()->headerData(percent, Qt::Horizontal, Qt::DisplayRole).toString(),
            t().dg());
        QCOMPARE(table->model()->headerData(cost, Qt::Horizontal, Qt::DisplayRole).toString(),
            t().cost());
        const int rows = table->model()->rowCount();
        QVERIFY(rows >= 2);
        qint64 lowest = LLONG_MAX;
        qint64 highest = LLONG_MIN;
        qint64 costs = 0;
        for (int row = 0; row < rows; ++row) {
            const qint64 each = hundredths(table->model()->index(row, percent).data().toString());
            lowest = std::min(lowest, each);
            highest = std::max(highest, each);
            costs += hundredths(table->model()->index(row, cost).data().toString());
        }
        const QList<QLabel *> totals = table->totalsRow()->cells();
        const qint64 total = hundredths(totals[percent]->text());
        QVERIFY2(lowest <= total && total <= highest,
            qPrintable(QStringLiteral("%1 outside %2 to %3").arg(total).arg(lowest).arg(highest)));
        QCOMPARE(hundredths(totals[cost]->text()), costs);
        dialog->close();
    }

    void f1ClosesTheWholeSellerReport()
    {
        DialogHarness h;
        QPointer<SellerReportDialog> dialog = h.openSellers();
        SellerReportCubit *cubit = dialog->cubit();
        await(cubit->onReportItemTapped(firstRow(cubit)));
        QCOMPARE(cubit->state().breadcrumbs.size(), 2);
        keyToWindow(dialog, Qt::Key_F1);
        QTRY_VERIFY(!dialog || !dialog->isVisible());
    }

    void arrowUpOnTheFirstRowGoesBackToThePeriod()
    {
        DialogHarness h;
        QPointer<QuickTotalsDialog> dialog = h.open();
        TurnoverReportContentWidget *content = dialog->content();
        QWidget *period = content->periodField()->dropdown();
        QTRY_VERIFY(inside(period));
        content->focusTable();
        QTRY_VERIFY(content->table() && content->table()->table()->hasFocus());
        QCOMPARE(content->table()->table()->currentSourceRow(), 0);
        press(dialog, Qt::Key_Up);
        QTRY_VERIFY(inside(period));
        dialog->closeWithoutResult();
    }

    // Down on the interval dropdown leaves it (its menu opens with Enter).
    void arrowDownFromThePeriodDropdownLeavesIt()
    {
        DialogHarness h;
        QPointer<QuickTotalsDialog> dialog = h.open();
        TurnoverReportContentWidget *content = dialog->content();
        auto *period = content->periodField()->dropdown();
        QTRY_VERIFY(inside(period));
        press(dialog, Qt::Key_Down);
        QTRY_VERIFY(content->table() && content->table()->table()->hasFocus());
        QVERIFY(!period->isMenuOpen());
        press(dialog, Qt::Key_Up);
        QTRY_VERIFY(inside(period));
        press(dialog, Qt::Key_Return);
        QTRY_VERIFY(period->isMenuOpen());
        period->closeMenu();
        dialog->closeWithoutResult();

        QPointer<SellerReportDialog> sellers = h.openSellers();
        content = sellers->content();
        QTRY_VERIFY(inside(content->periodField()->dropdown()));
        press(sellers, Qt::Key_Down);
        QTRY_VERIFY(inside(content->searchField()));
        QVERIFY(!content->periodField()->dropdown()->isMenuOpen());
        sellers->closeWithoutResult();
    }

    // Enter on a custom period's complete to-date leaves the period as
    // arrow down does: to the first row in the quick totals, to the search
    // on the seller level. With the to-date emptied the focus stays in it.
    void enterOnTheCustomToDateLeavesThePeriod()
    {
        DialogHarness h;
        const DateRange custom { DateRangeIntervalTypeENUM::custom,
            startOfDate(QDateTime(QDate(2026, 3, 2), QTime(12, 0))),
            endOfDate(QDateTime(QDate(2026, 3, 6), QTime(12, 0))) };
        // Into the to-date as a user gets there: it opens on its day box,
        // the right arrow goes on box by box.
        const auto focusToDateYear = [](TurnoverReportContentWidget *content) {
            GlobalDateFieldWidget *to = content->periodField()->toDateField();
            QVERIFY(to);
            to->yearBox()->editor()->setFocus(Qt::OtherFocusReason);
            QTRY_VERIFY(inside(to));
            for (int i = 0; i < 8 && !inside(to->yearBox()); ++i) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
            }
            QVERIFY(inside(to->yearBox()));
        };

        QPointer<QuickTotalsDialog> dialog = h.open();
        TurnoverReportContentWidget *content = dialog->content();
        await(dialog->cubit()->onDateRangeChanged(custom));
        waitUntilLoaded(dialog->cubit());
        focusToDateYear(content);
        press(dialog, Qt::Key_Return);
        QTRY_VERIFY(content->table() && content->table()->table()->hasFocus());
        QCOMPARE(content->table()->table()->currentSourceRow(), 0);
        dialog->closeWithoutResult();

        QPointer<SellerReportDialog> sellers = h.openSellers();
        content = sellers->content();
        await(sellers->cubit()->onDateRangeChanged(custom));
        waitUntilLoaded(sellers->cubit());
        focusToDateYear(content);
        press(sellers, Qt::Key_Return);
        QTRY_VERIFY(inside(content->searchField()));

        focusToDateYear(content);
        QWidget *year = content->periodField()->toDateField()->yearBox();
        press(sellers, Qt::Key_End);
        for (int i = 0; i < 4; ++i)
            press(sellers, Qt::Key_Backspace);
        QVERIFY(content->periodField()->toDateField()->errorText().has_value());
        press(sellers, Qt::Key_Return);
        QVERIFY(inside(year));
        sellers->closeWithoutResult();
    }

    void arrowsWalkBetweenTheSellerSearchTheTableAndThePeriod()
    {
        DialogHarness h;
        QPointer<SellerReportDialog> dialog = h.openSellers();
        TurnoverReportContentWidget *content = dialog->content();
        QWidget *period = content->periodField()->dropdown();
        QTRY_VERIFY(inside(period));
        content->searchField()->setFocus();
        QTRY_VERIFY(inside(content->searchField()));
        press(dialog, Qt::Key_Down);
        QTRY_VERIFY(content->table() && content->table()->table()->hasFocus());
        press(dialog, Qt::Key_Up);
        QTRY_VERIFY(inside(content->searchField()));
        press(dialog, Qt::Key_Up);
        QTRY_VERIFY(inside(period));
        dialog->closeWithoutResult();
    }
};

ZADU_TEST(TestReportDialogKeys)
#include "test_report_dialog_keys.moc"
