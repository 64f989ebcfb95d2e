// The cash control and Z report dialogs against the stand-in, driven with
// real keys and clicks: the day goes out as a date only whatever the time
// zone, nothing is sent before a store (and for the Z report a till of
// that store) is chosen or while the day is empty, a till never travels to
// another store, a refusal shows its message and no document, and every
// confirm asks again and opens the viewer over the dialog.

#include "test_registry.h"

#include "data/repository/reports_repository.h"
#include "data/repository/repository_test_support.h"
#include "data/repository/store_repository.h"
#include "data/repository/till_repository.h"
#include "data/support/session/user_manager.h"
#include "demo_till_variants.h"
#include "features/reports/pdf_report_dialogs.h"
#include "features/reports/reports_select_store_widget.h"
#include "fixed_clock.h"
#include "held_answer.h"
#include "l10n/localizations.h"
#include "requests_under_way.h"
#include "time_zone.h"
#include "ui/banner/global_banner.h"
#include "ui/dropdowns/dropdown_menu.h"
#include "ui/dropdowns/dropdown_test_support.h"
#include "ui/dropdowns/future_dropdowns.h"
#include "ui/fields/global_date_field_widget.h"
#include "ui/fields/global_text_field_widget.h"
#include "ui/pdf/global_pdf_viewer_dialog.h"
#include "ui/widgets/global_button.h"

#include <QApplication>
#include <QJsonObject>

using namespace testing;

namespace {

// Opens each report dialog on a demo tenant built for that test, waits until its store and till
// lists have answered, acts through the widgets and compares what reached the backend. Harness
// owns the backend, the repositories and the parent window. The free helpers under it work on
// whichever widget has the focus or is visible, so a dialog has to be the active window before
// keys are sent. The request log grows throughout a test, so a second confirm is expected to bring
// the count to 2, not back to 1.
const QString kBergen = QStringLiteral("demo-store-bergen");

// Member order matters: the repositories take demo.api(), so demo comes first. The window comes
// after them and is therefore destroyed before them, taking any dialog still parented to it along
// while the repositories are alive.
struct Harness {
    DemoTenant demo;
    // Half an hour before local midnight, a time at which the local and the UTC date can differ:
    // in Honolulu 23:30 on 10 March is already 09:30 on 11 March in UTC.
    ScopedFixedClock clock { QDateTime(QDate(2026, 3, 10), QTime(23, 30)) };
    ReportsRepository reports { demo.api() };
    StoreRepository stores { demo.api() };
    TillRepository tills { demo.api() };
    QWidget window;

    Harness()
    {
        UserManager::instance().setUser({ .tenantUid = DemoTenant::tenant() });
        // Awaited, so the device is known before a dialog opens. The dialogs choose their first
        // store from it.
        await(DeviceManager::instance().setDeviceInfo(
            standin::demoDeviceInfo(standin::DemoDeviceVariant::drawer)));
        window.resize(1280, 800);
        window.show();
        GlobalBanner::init(&window);
    }
    // Runs before the members are destroyed, so the banner is cleared while the window it was set
    // up on still exists.
    ~Harness() { GlobalBanner::clearBanner(); }

    // The signed-in user's roles: a tenant administrator unless told.
    std::optional<TenantUser> user = admin();

    static TenantUser admin()
    {
        TenantUser user;
        user.tenantRole = TenantRoleENUM::admin;
        return user;
    }
    // Reads user at the moment of the call, so a test that wants other roles has to set it before
    // open().
    PdfReportDialogContext context()
    {
        return { reports, stores, tills, DemoTenant::tenant(), DemoTenant::store(), user };
    }
    // Returns at once with the dialog showing. The dialog deletes itself when closed, so a caller
    // that may touch it after that needs a QPointer.
    template <class Dialog> Dialog *open()
    {
        auto *dialog = new Dialog(context(), &window);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        // The qualified name reaches QDialog's open even if the dialog class declares an open of
        // its own, which would hide it.
        dialog->QDialog::open();
        // Focus and key handling follow the active window, so it is set here rather than left to
        // the window system.
        QApplication::setActiveWindow(dialog);
        return dialog;
    }
    // The report requests sent so far (store lists and tills left out).
    QList<standin::Request> documentRequests() const
    {
        QList<standin::Request> out;
        // Filters by method and path: "/xzreport/" marks a Z report and "cashcontrol" a cash
        // control report. The list is built anew on each call, in the order the requests were
        // logged.
        for (const auto &request : demo.d.backend.requests()) {
            if (request.method == "POST"
                && (request.path.contains(u"/xzreport/") || request.path.contains(u"cashcontrol")))
                out << request;
        }
        return out;
    }
};

// Null counts as not loaded, so the check can be polled while a field is missing.
bool loaded(FutureDropdownCore *field)
{
    return field && field->showing() == FutureDropdownCore::Showing::dropdown;
}

// Needs a field that is already loaded, since the entry is looked up by its label in the opened
// menu. The click goes to the entry itself, so the selection takes the same way as a user's.
void choose(DropdownButtonCore *dropdown, const QString &label)
{
    dropdown->openMenu();
    QVERIFY(dropdown->menu());
    DropdownMenuItem *item = dropdowns::entry(dropdown->menu(), label);
    QVERIFY2(item, qPrintable(label));
    QTest::mouseClick(item, Qt::LeftButton);
}

// Types the day into the three boxes as a cashier does.
void typeDay(GlobalDateFieldWidget *field, QDate day)
{
    // Only the day box is focused by hand. The month and year keys go to whatever has the focus by
    // then, so this also relies on the field moving on after two digits: 7 March 2024 is typed as
    // 07, 03, 2024.
    field->dayBox()->editor()->setFocus();
    QTest::keyClicks(QApplication::focusWidget(), day.toString(QStringLiteral("dd")));
    QTest::keyClicks(QApplication::focusWidget(), day.toString(QStringLiteral("MM")));
    QTest::keyClicks(QApplication::focusWidget(), day.toString(QStringLiteral("yyyy")));
}

void pressSubmit()
{
    // Ctrl+Enter goes to the focused widget, as a real key press would. With no focus it goes to
    // the active modal dialog.
    QWidget *target = QApplication::focusWidget();
    if (!target)
        target = QApplication::activeModalWidget();
    QVERIFY(target);
    QTest::keyClick(target, Qt::Key_Return, Qt::ControlModifier);
}

GlobalPdfViewerDialog *openViewer()
{
    // Looks among the descendants of every top-level window, because the viewer is a child of
    // another window. Hidden viewers are skipped, so one that was just closed is not taken for a
    // new one. Null means none is open, which lets callers poll.
    for (QWidget *top : QApplication::topLevelWidgets()) {
        for (auto *viewer : top->findChildren<GlobalPdfViewerDialog *>()) {
            if (viewer->isVisible())
                return viewer;
        }
    }
    return nullptr;
}

} // namespace

// Every test builds its own Harness, so request counts start from zero and no choice carries over
// from one test to the next.
class TestPdfReportDialogs : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Menu entries, field errors and banner messages are compared with their English texts.
    void initTestCase() { Localization::instance().setLanguageCode(QStringLiteral("en")); }
    void cleanupTestCase() { Localization::instance().setLanguageCode(QStringLiteral("nb")); }

    // Each row gives a zone, the day typed and the text expected in the request. Midnight on 7
    // March 2024 in Auckland is 11:00 on 6 March in UTC, so a day sent by way of UTC would come
    // out as 2024-03-06.
    void theDayGoesOutAsADateOnly_data()
    {
        QTest::addColumn<QString>("zone");
        QTest::addColumn<QDate>("day");
        QTest::addColumn<QString>("sent");
        // Ahead of UTC a local midnight is the day before in UTC; behind
        // it a late evening is the next day.
        QTest::newRow("Auckland, 7 March")
            << u"Pacific/Auckland"_qs << QDate(2024, 3, 7) << u"2024-03-07"_qs;
        QTest::newRow("Honolulu, New Year's Eve")
            << u"Pacific/Honolulu"_qs << QDate(2023, 12, 31) << u"2023-12-31"_qs;
        QTest::newRow("Oslo, 1 February")
            << u"Europe/Oslo"_qs << QDate(2025, 2, 1) << u"2025-02-01"_qs;
    }
    void theDayGoesOutAsADateOnly()
    {
        QFETCH(QString, zone);
        QFETCH(QDate, day);
        QFETCH(QString, sent);
        // Pinned before the harness is built, so that the clock's 23:30 is local time in this
        // zone.
        pinTimeZone(zone.toLatin1());
        Harness h;
        QPointer<CashControlReportDialog> cash = h.open<CashControlReportDialog>();
        QTRY_VERIFY(cash->confirmButton()->isEnabled());
        typeDay(cash->dateField(), day);
        pressSubmit();
        QTRY_COMPARE(h.documentRequests().size(), 1);
        QCOMPARE(h.documentRequests().last().path,
            h.demo.path(u"/tenants/demo-tenant/reports/cashcontrolreport/stores/demo-store"_qs));
        QCOMPARE(
            h.documentRequests().last().json().toObject(), (QJsonObject { { u"date"_qs, sent } }));
        QTRY_VERIFY(openViewer());
        openViewer()->closeWithoutResult();
        cash->closeWithoutResult();

        QPointer<ZReportDialog> z = h.open<ZReportDialog>();
        // The till field is replaced when the store is chosen, so its loading is waited for
        // together with the store and then asked again of the field that is current.
        QTRY_VERIFY(loaded(z->tillField()) && z->cubit()->state().selectedStore);
        QTRY_VERIFY(loaded(z->tillField()));
        choose(z->tillField()->dropdownCore(), u"Till 2 (2)"_qs);
        typeDay(z->dateField(), day);
        pressSubmit();
        // The cash control request is still in the log, so the Z report is the second one.
        QTRY_COMPARE(h.documentRequests().size(), 2);
        QCOMPARE(h.documentRequests().last().path,
            h.demo.path(
                u"/tenants/demo-tenant/stores/demo-store/tills/demo-till-2/xzreport/download"_qs));
        QCOMPARE(
            h.documentRequests().last().json().toObject(), (QJsonObject { { u"date"_qs, sent } }));
        QTRY_VERIFY(openViewer());
        openViewer()->closeWithoutResult();
        z->closeWithoutResult();
        // Leaves the following tests in Oslo time instead of the zone of the last row.
        pinTimeZone("Europe/Oslo");
    }

    void nothingIsAskedBeforeTheStoreIsKnown()
    {
        Harness h;
        QPointer<CashControlReportDialog> dialog = h.open<CashControlReportDialog>();
        // At once, before the store list has answered.
        QVERIFY(!dialog->confirmButton()->isEnabled());
        // Sent straight to the dialog, so the shortcut itself is tried while the button is
        // disabled.
        QTest::keyClick(dialog, Qt::Key_Return, Qt::ControlModifier);
        QTRY_VERIFY(dialog->cubit()->state().selectedStore);
        // That nothing was sent can only be told once the requests under way have finished.
        QVERIFY(waitForSentRequests(h.demo.backend()));
        QVERIFY(h.documentRequests().isEmpty());
        // Once it has, the button takes the focus and the keys ask.
        QTRY_COMPARE(QApplication::focusWidget(), dialog->confirmButton());
        // No day is typed here: the one the dialog opens with is enough for a request.
        pressSubmit();
        QTRY_COMPARE(h.documentRequests().size(), 1);
        QTRY_VERIFY(openViewer());
        openViewer()->closeWithoutResult();
        // Nothing is kept: the same store and day are asked for again.
        QTRY_VERIFY(dialog->confirmButton()->isEnabled());
        // The viewer had taken over as the active window. The dialog needs that back before its
        // button can hold the focus for the keys.
        QApplication::setActiveWindow(dialog);
        dialog->confirmButton()->setFocus();
        pressSubmit();
        QTRY_COMPARE(h.documentRequests().size(), 2);
        QTRY_VERIFY(openViewer());
        openViewer()->closeWithoutResult();
        dialog->closeWithoutResult();
    }

    void anEmptiedDayBlocksTheRequest_data()
    {
        QTest::addColumn<bool>("zReport");
        QTest::newRow("cash control") << false;
        QTest::newRow("Z report") << true;
    }
    void anEmptiedDayBlocksTheRequest()
    {
        QFETCH(bool, zReport);
        Harness h;
        // The two dialogs share only their base class here, so the branches below leave a dialog
        // that is ready to submit and its date field for the common steps.
        GlobalDialog *dialog = nullptr;
        GlobalDateFieldWidget *day = nullptr;
        if (zReport) {
            auto *z = h.open<ZReportDialog>();
            QTRY_VERIFY(z->cubit()->state().selectedStore && loaded(z->tillField()));
            // With the till chosen, the empty day is the only thing left that can stop the Z
            // report.
            choose(z->tillField()->dropdownCore(), u"Till 2 (2)"_qs);
            QTRY_VERIFY(z->confirmButton()->isEnabled());
            dialog = z;
            day = z->dateField();
        } else {
            auto *cash = h.open<CashControlReportDialog>();
            QTRY_VERIFY(cash->confirmButton()->isEnabled());
            dialog = cash;
            day = cash->dateField();
        }
        // All three boxes are emptied, which leaves the focus in the year box for the submit
        // below.
        for (auto *box : { day->dayBox(), day->monthBox(), day->yearBox() }) {
            box->editor()->setFocus();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
        }
        pressSubmit();
        QCOMPARE(day->shownError(), std::optional<QString>(u"The field is required."_qs));
        QVERIFY(waitForSentRequests(h.demo.backend()));
        QVERIFY(h.documentRequests().isEmpty());
        dialog->closeWithoutResult();
    }

    void aTillNeverTravelsToAnotherStore()
    {
        Harness h;
        QPointer<ZReportDialog> dialog = h.open<ZReportDialog>();
        // Kept only to compare addresses. The field may be gone once the store is chosen, so it
        // must not be dereferenced after that.
        FutureTillDropdownWidget *first = dialog->tillField();
        QVERIFY(first);
        // The automatic choice of the device's store makes the field anew.
        QTRY_VERIFY(dialog->cubit()->state().selectedStore);
        QVERIFY(dialog->tillField() != first);
        QTRY_VERIFY(loaded(dialog->tillField()));
        QVERIFY(!dialog->tillField()->dropdown()->value());
        choose(dialog->tillField()->dropdownCore(), u"Till 2 (2)"_qs);
        QTRY_VERIFY(dialog->confirmButton()->isEnabled());

        QTRY_VERIFY(loaded(dialog->storeField()));
        choose(dialog->storeField()->dropdownCore(), u"Demo Store Bergen"_qs);
        // Checked without polling: the new store, the dropped till and the disabled button have to
        // be in place as soon as the click returns.
        QCOMPARE(dialog->cubit()->state().selectedStore->storeUid, kBergen);
        QVERIFY(!dialog->cubit()->state().selectedTill);
        QVERIFY(!dialog->confirmButton()->isEnabled());
        // The disabled button cannot take the keys, so the shortcut is tried from the day box.
        dialog->dateField()->dayBox()->editor()->setFocus();
        pressSubmit();
        QTRY_VERIFY(loaded(dialog->tillField()));
        // An exact list, so a till left over from the Oslo store would fail here.
        QCOMPARE(dialog->tillField()->dropdown()->itemLabels(), QStringList { u"Bergen 1 (1)"_qs });
        QVERIFY(h.documentRequests().isEmpty());

        choose(dialog->tillField()->dropdownCore(), u"Bergen 1 (1)"_qs);
        QTRY_VERIFY(dialog->confirmButton()->isEnabled());
        dialog->confirmButton()->setFocus();
        pressSubmit();
        QTRY_COMPARE(h.documentRequests().size(), 1);
        QCOMPARE(h.documentRequests().last().path,
            h.demo.path(
                u"/tenants/demo-tenant/stores/demo-store-bergen/tills/demo-till-bergen-1/xzreport/download"_qs));
        QTRY_VERIFY(openViewer());
        openViewer()->closeWithoutResult();
        dialog->closeWithoutResult();
    }

    void aRefusalShowsItsMessageAndNoDocument()
    {
        Harness h;
        // Back office of the demo store only.
        await(DeviceManager::instance().saveAccessToken(
            h.demo.backend().mintAccessToken(QStringLiteral("1002"), 3600)));
        // The token decides what the backend answers and these roles what the dialog offers, so
        // both have to describe the same limited user.
        TenantUser backOffice;
        backOffice.tenantRole = TenantRoleENUM::access;
        TenantUserStoreAccess access;
        access.storeUid = DemoTenant::store();
        access.storeRole = StoreRoleENUM::backoffice;
        backOffice.storeAccess << access;
        h.user = backOffice;
        QPointer<CashControlReportDialog> dialog = h.open<CashControlReportDialog>();
        QTRY_VERIFY(dialog->confirmButton()->isEnabled());
        // Only the user's own store is offered; a store from elsewhere is
        // refused by the backend all the same.
        QCOMPARE(
            dialog->storeField()->dropdown()->itemLabels(), QStringList { u"Demo Store Oslo"_qs });
        Store bergen;
        bergen.storeUid = kBergen;
        bergen.name = u"Demo Store Bergen"_qs;
        // Goes past the dropdown, which does not list this store, so that the refusal comes from
        // the backend.
        dialog->cubit()->onStoreSelected(bergen);
        dialog->confirmButton()->setFocus();
        pressSubmit();
        QTRY_VERIFY(dialog->cubit()->state().previewReportState.isError());
        QTRY_VERIFY(GlobalBanner::current());
        QCOMPARE(GlobalBanner::current()->type(), BannerType::error);
        QCOMPARE(GlobalBanner::current()->message(),
            u"You do not have access to the reports of this store"_qs);
        // The viewer is looked for only after the traffic has ended, so a late document would be
        // noticed.
        QVERIFY(waitForSentRequests(h.demo.backend()));
        QVERIFY(!openViewer());
        QVERIFY(dialog->isVisible());
        dialog->closeWithoutResult();
    }

    // The store list closed while its page is under way: the page that
    // arrives later is sorted without the holder that asked for it.
    void aStoreListClosedWhileItsPageIsUnderWay()
    {
        Harness h;
        // Set up before the list is created, so that its very first store request is the one held
        // back.
        HeldAnswer page(h.demo.backend(), "GET", h.demo.path(u"/tenants/{tenant}/stores"_qs));
        auto *list = new ReportsSelectStoreWidget(
            h.stores, [](const Store &) {}, &h.window);
        list->show();
        QVERIFY(page.waitUntilHeld());
        // Deleted at once, not through the event loop, so the widget is certainly gone when the
        // answer is released. Its destructor also takes it out of the window's children, so it is
        // not deleted twice.
        delete list;
        page.release();
        QVERIFY(waitForSentRequests(h.demo.backend()));
    }
};

ZADU_TEST(TestPdfReportDialogs)
#include "test_pdf_report_dialogs.moc"
