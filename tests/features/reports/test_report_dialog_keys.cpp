// The drill-down dialogs with real key events against the stand-in: Esc
// goes up one level and closes at the top, F1 closes from any level, and
// the arrows walk from the period to the search (seller level) and the
// table and back.

#include "test_registry.h"

#include "data/repository/order_repository.h"
#include "data/repository/reports_repository.h"
#include "data/repository/repository_test_support.h"
#include "data/repository/store_repository.h"
#include "features/reports/report_dialogs.h"
#include "features/reports/turnover_report_content.h"
#include "fixed_clock.h"
#include "l10n/localizations.h"
#include "time_zone.h"
#include "ui/dropdowns/global_drop_down_button_widget.h"
#include "ui/fields/global_date_range_field_widget.h"
#include "ui/fields/global_text_field_widget.h"
#include "features/reports/sortable_turnover_report_table.h"
#include "ui/tables/global_table_view.h"
#include "ui/widgets/global_button.h"

#include <QApplication>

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
        auto *dialog = new QuickTotalsDialog(
            { orders, reports, stores, DemoTenant::tenant() }, &window);
        dialog->QDialog::open();
        QApplication::setActiveWindow(dialog);
        (void)QTest::qWaitFor([dialog] {
            return dialog->cubit()->state().status == AsyncStatus::complete;
        });
        return dialog;
    }

    QPointer<SellerReportDialog> openSellers()
    {
        window.resize(1280, 800);
        window.show();
        auto *dialog = new SellerReportDialog(
            { orders, reports, stores, DemoTenant::tenant() }, &window);
        dialog->QDialog::open();
        QApplication::setActiveWindow(dialog);
        Store store;
        store.storeUid = DemoTenant::store();
        store.name = QStringLiteral("Demo Store Oslo");
        dialog->showReport(store);
        (void)QTest::qWaitFor([dialog] {
            return dialog->cubit()->state().status == AsyncStatus::complete;
        });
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

    void escapeGoesUpThenCloses()
    {
        DialogHarness h;
        QPointer<QuickTotalsDialog> dialog = h.open();
        QuickTotalsCubit *cubit = dialog->cubit();
        QVERIFY(cubit->state().status == AsyncStatus::complete);
        dialog->content()->focusTable();
        QTRY_VERIFY(dialog->content()->table()
            && dialog->content()->table()->table()->hasFocus());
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
