// The deliveries page with real keys against the demo tenant: the carriers
// first (error panel and retry), the toolbar and its keys only while
// something is marked, one packing list for the marked deliveries in
// marking order, a row that opens its delivery and searches again with the
// marks kept, and a failed bulk change that still shows what it changed.

#include "deliveries_test_support.h"
#include "features/deliveries/change_delivery/change_delivery_date_dialog.h"
#include "features/deliveries/delivery_open/delivery_open_dialog.h"
#include "features/deliveries/pages/deliveries_page.h"
#include "features/deliveries/search/deliveries_search_cubit.h"
#include "features/paging/infinite_pagination_list_view.h"
#include "painted_list.h"
#include "requests_under_way.h"
#include "test_registry.h"
#include "ui/dialogs/dialog_driver.h"
#include "ui/fields/global_text_field_search_widget.h"
#include "ui/widgets/choices/global_checkbox_widget.h"
#include "ui/widgets/global_button.h"

using namespace testing;

// Each test but the first begins with shown(), which leaves a loaded list in an active window. The
// first builds the page itself, because it needs the carriers to fail before any list exists.
class TestDeliveriesPage : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<DeliveriesHarness> h;
    // Built on the services and the window of h, so cleanup deletes it before h goes.
    DeliveriesPage *page = nullptr;

    // Null until the carriers have been loaded, and while the error panel stands in its place.
    // shown() waits for it, so tests that call shown() first can use it without a check.
    DeliveriesSearchView *view() const { return page->searchView(); }
    void shown()
    {
        page = new DeliveriesPage(h->services(), h->window.get());
        page->resize(1300, 800);
        page->show();
        // Qt reports a focus widget only for the active window, and key() needs one.
        QApplication::setActiveWindow(h->window.get());
        // The three waits build on each other: the view has to exist before its cubit can be
        // asked, and the search has to succeed before its rows are looked at. The tests then reach
        // into the rows by index.
        QTRY_VERIFY(view());
        QTRY_VERIFY(view()->cubit()->state().status == PaginatedSearchStatus::success);
        QTRY_VERIFY(!view()->cubit()->state().result.items.isEmpty());
    }
    // Sends the key to the widget that has the focus, so it takes the way a real key press takes
    // through the widgets. Without a focus widget the check leaves this helper and no key is sent,
    // so callers set the focus or wait for it first.
    void key(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        QApplication::setActiveWindow(h->window.get());
        QWidget *target = QApplication::focusWidget();
        QVERIFY(target);
        QTest::keyClick(target, k, m);
    }
    // Marks through the cubit, without touching the row's box. It is a toggle, so a second call
    // for the same row unmarks it, and the row has to be an index within the current result.
    void mark(int row)
    {
        view()->cubit()->onItemSelectionToggled(view()->cubit()->state().result.items.at(row));
    }

private Q_SLOTS:
    void init() { h = std::make_unique<DeliveriesHarness>(); }
    void cleanup()
    {
        delete page;
        // Set to null so that a test which ends before building its page leaves nothing for the
        // next cleanup to delete twice.
        page = nullptr;
        h.reset();
    }

    void carriersFailingShowTheRetryPanel()
    {
        // Set before the page is built, since the page loads its carriers on its own. With one
        // failure only, the second read gets the demo answer and the override need not be cleared.
        h->backend().setOverride("GET", QStringLiteral("/v2/tenants/{t}/delivery-providers"),
            { .status = 500, .times = 1 });
        page = new DeliveriesPage(h->services(), h->window.get());
        page->show();
        QTRY_VERIFY(page->findChild<QWidget *>(QStringLiteral("deliveriesLoadError")));
        // With no carriers there is neither a list nor a search; the search can only start after
        // the retry, which is why exactly one is counted at the end.
        QVERIFY(!view());
        QVERIFY(h->deliverySearches().isEmpty());
        startFlow(page->updates(), page->updates()->onInit());
        QTRY_VERIFY(view());
        QTRY_COMPARE(h->deliverySearches().size(), 1);
    }

    void toolbarAndKeysOnlyWhileMarked()
    {
        shown();
        auto *list = view()->listView();
        // The search field gives the key a place to start from while there is no toolbar to take
        // the focus.
        list->searchField()->setFocus();
        key(Qt::Key_P, Qt::ControlModifier);
        // Gives a download time to reach the backend, so that the empty list below means that none
        // was sent.
        QVERIFY(waitForSentRequests(h->backend()));
        QVERIFY(h->packingDownloads().isEmpty());
        QVERIFY(!view()->findChild<QWidget *>(QStringLiteral("deliveriesPrintPackingList")));
        // Row 2 is marked before row 0 on purpose: the request has to list them as 2, 0, in the
        // order of marking and not in the order of the list.
        mark(2);
        mark(0);
        QTRY_VERIFY(view()->findChild<QWidget *>(QStringLiteral("deliveriesPrintPackingList")));
        // The toolbar appearing can move the focus, and key() needs a focus widget at the moment
        // it is called.
        QTRY_VERIFY(QApplication::focusWidget());
        key(Qt::Key_P, Qt::ControlModifier);
        QTRY_COMPARE(h->packingDownloads().size(), 1);
        const auto &items = view()->cubit()->state().result.items;
        QCOMPARE(OrdersHarness::bodyOf(h->packingDownloads().first())
                     .value(QStringLiteral("deliveryUids"))
                     .toArray(),
            QJsonArray({ items.at(2).deliveryUid, items.at(0).deliveryUid }));
        QTRY_COMPARE(h->printer.printed.size(), 1);
        QCOMPARE(h->printer.printed.first().documentName, QStringLiteral("Packing list"));
        QTRY_VERIFY(GlobalBanner::current());
        QCOMPARE(GlobalBanner::current()->message(),
            QStringLiteral("Packing list(s) was sent to printer"));
        // Unmarked again, the keys do nothing.
        view()->cubit()->onAllItemsSelectionToggled();
        view()->cubit()->onAllItemsSelectionToggled();
        QVERIFY(!view()->cubit()->state().hasSelectedItems());
        list->searchField()->setFocus();
        key(Qt::Key_P, Qt::ControlModifier);
        QVERIFY(waitForSentRequests(h->backend()));
        // Still the one download from before: the key has reached nothing.
        QCOMPARE(h->packingDownloads().size(), 1);
    }

    void markAllWithTheActivator()
    {
        shown();
        view()->listView()->searchField()->setFocus();
        key(Qt::Key_A, Qt::ControlModifier);
        QTRY_VERIFY(view()->cubit()->state().isAllItemsSelected());
        QWidget *change = nullptr;
        // The assignment sits inside the condition, so the button is looked up again on each try;
        // until the toolbar has been built the lookup gives null.
        QTRY_VERIFY((change = view()->findChild<QWidget *>(QStringLiteral("deliveriesChangeDate")))
            && change->isVisible());
        // The toolbar takes the focus as it shows; the key works from there.
        QTRY_VERIFY(QApplication::focusWidget());
        key(Qt::Key_D, Qt::ControlModifier);
        auto *dialog = dialogs::shownDialog<QDialog>();
        // On failure the message names the class of the widget that had the focus, which tells a
        // key sent to the wrong place from a dialog that did not open.
        QVERIFY2(dialog,
            QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className()
                                        : "no focus");
        QCOMPARE(dialog->objectName(), QStringLiteral("changeDeliveryDateDialog"));
        // Closed without a choice. The wait after it lets the modal state end before cleanup
        // deletes the page.
        qobject_cast<QDialog *>(dialog)->reject();
        QTRY_VERIFY(!QApplication::activeModalWidget());
    }

    void rowPressOpensTheDeliveryAndSearchesAgainWithMarks()
    {
        shown();
        PagedRowsView *rows = view()->listView()->body()->rows();
        // Space marks the row, while the click further down opens one. Row 1 is marked and row 0
        // is opened, so a mark that followed the opened row would be noticed.
        painted::pressKeyOnRow(rows, 1, Qt::Key_Space);
        QTRY_COMPARE(view()->cubit()->state().selectedItems.size(), 1);
        const QString marked = view()->cubit()->state().selectedItems.first().deliveryUid;
        QCOMPARE(marked, view()->cubit()->state().result.items.at(1).deliveryUid);
        // Taken before the row is opened, because the check is for one search more than this.
        const qsizetype searches = h->deliverySearches().size();
        painted::clickRow(rows, 0);
        auto *dialog = dialogs::shownDialog<DeliveryOpenDialog>();
        QVERIFY(dialog);
        // The page's own holder is shared.
        QCOMPARE(dialog->updates(), page->updates());
        QTRY_VERIFY(dialog->cubit()->state().data.isComplete());
        QCOMPARE(dialog->cubit()->state().delivery().deliveryUid,
            view()->cubit()->state().result.items.at(0).deliveryUid);
        dialogs::press(Qt::Key_Escape);
        QTRY_VERIFY(!QApplication::activeModalWidget());
        // Closing the dialog leads to exactly one new search, although nothing was changed in it.
        QTRY_COMPARE(h->deliverySearches().size(), searches + 1);
        QTRY_VERIFY(view()->cubit()->state().status == PaginatedSearchStatus::success);
        QCOMPARE(view()->cubit()->mapSelectedItemsToDeliveryUids(), QStringList({ marked }));
    }

    // One marked delivery used to open the date dialog at today, with its
    // booking not shown, and confirming its own date sent an empty
    // timeslot: it opens at its own date with its booking.
    void oneMarkedDeliveryOpensAtItsOwnDateWithItsBooking()
    {
        shown();
        PagedRowsView *rows = view()->listView()->body()->rows();
        const auto &items = view()->cubit()->state().result.items;
        // Looks for the first delivery that has a timeslot and a date that is today or later,
        // rather than relying on a fixed row. The loop ends as soon as one is found; -1 means none
        // was.
        int booked = -1;
        for (int i = 0; i < items.size() && booked < 0; ++i)
            if (!items.at(i).timeslot.deliveryProviderMethodTimeslotUid.isEmpty()
                && items.at(i).deliveryDate
                && items.at(i).deliveryDate->date() >= DeliveriesHarness::today())
                booked = i;
        QVERIFY(booked >= 0);
        // A copy, so the comparisons below do not depend on what the list does while the dialog is
        // open.
        const OrderDeliverySearchResponse delivery = items.at(booked);
        painted::pressKeyOnRow(rows, booked, Qt::Key_Space);
        QTRY_COMPARE(view()->cubit()->state().selectedItems.size(), 1);
        QApplication::setActiveWindow(h->window.get());
        QTRY_VERIFY(QApplication::focusWidget());
        key(Qt::Key_D, Qt::ControlModifier);
        auto *dialog = dialogs::shownDialog<ChangeDeliveryDateDialog>();
        QVERIFY(dialog);
        QCOMPARE(dialog->selectedDate(), std::optional<QDate>(delivery.deliveryDate->date()));
        // The timeslot that would be sent and the one shown as chosen are checked apart, as they
        // are two values that have to agree with the delivery's booking.
        QCOMPARE(dialog->timeslotUidToSend(), delivery.timeslot.deliveryProviderMethodTimeslotUid);
        QCOMPARE(dialog->timeslotChoice(),
            std::optional<QString>(delivery.timeslot.deliveryProviderMethodTimeslotUid));
        // Date and timeslot are still the delivery's own, so there is nothing to confirm.
        QVERIFY(!dialog->confirmButton()->isEnabled());
        dialog->closeWithoutResult();
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QVERIFY(h->deliveryPuts().isEmpty());
    }

    // Two deliveries marked by a click on their boxes and moved to another
    // day: the list used to show the old dates after its refresh and only
    // one row ticked while the bar said two; a click on a box ticked
    // nothing.
    void deliveriesMovedByDateShowTheirNewDateStillMarked()
    {
        shown();
        PagedRowsView *rows = view()->listView()->body()->rows();
        // A copy of the rows in their old order. The uids taken from it identify the two
        // deliveries after the new date has moved them in the list.
        const auto items = view()->cubit()->state().result.items;
        const QStringList marked { items.at(0).deliveryUid, items.at(1).deliveryUid };
        for (int row : { 0, 1 }) {
            GlobalListItem *widget = rows->rowWidget(row);
            QVERIFY(widget && widget->checkbox());
            // The box's centre is translated into the coordinates of the row. A click elsewhere on
            // the row would open the delivery instead, which the check for a modal dialog after
            // the loop rules out.
            painted::clickRow(
                rows, row, widget->checkbox()->mapTo(widget, widget->checkbox()->rect().center()));
            // Row 0 brings the selection to 1 and row 1 to 2, so each click is seen to count
            // before the next is made.
            QTRY_COMPARE(view()->cubit()->state().selectedItems.size(), row + 1);
        }
        QVERIFY(!QApplication::activeModalWidget());
        QApplication::setActiveWindow(h->window.get());
        QTRY_VERIFY(QApplication::focusWidget());
        key(Qt::Key_D, Qt::ControlModifier);
        auto *dialog = dialogs::shownDialog<ChangeDeliveryDateDialog>();
        QVERIFY(dialog);
        const QDate day = DeliveriesHarness::today().addDays(9);
        dialog->dateField()->pickDate(day);
        // Taken before the confirming key, because the refresh can start as soon as the change is
        // through.
        const qsizetype searches = h->deliverySearches().size();
        dialogs::press(Qt::Key_Return, Qt::ControlModifier);
        QTRY_VERIFY(!QApplication::activeModalWidget());
        // One request for each marked delivery.
        QCOMPARE(h->deliveryPuts().size(), 2);
        // More than before, without an exact number: here it only matters that the list was
        // searched again after the change.
        QTRY_VERIFY(h->deliverySearches().size() > searches);
        QTRY_VERIFY(view()->cubit()->state().status == PaginatedSearchStatus::success);
        const auto &state = view()->cubit()->state();
        QCOMPARE(state.selectedItems.size(), 2);
        for (const QString &uid : marked) {
            // The list is sorted by delivery date, so a moved delivery need not be in its old row;
            // it is looked up by its uid.
            int at = -1;
            for (int i = 0; i < state.result.items.size(); ++i)
                if (state.result.items.at(i).deliveryUid == uid)
                    at = i;
            QVERIFY(at >= 0);
            const auto &shownItem = state.result.items.at(at);
            QVERIFY(shownItem.deliveryDate);
            QCOMPARE(shownItem.deliveryDate->date(), day);
            QVERIFY(state.isItemSelected(shownItem));
            // The row drawn there is that delivery's, with its new date.
            QTRY_VERIFY(rows->rowWidget(at)
                && rows->rowWidget(at)->accessibleName().endsWith(
                    shownItem.deliveryAddress.displayName));
            // The state can be ahead of the drawn rows, so the box is awaited and its row is
            // fetched anew on each try.
            QTRY_VERIFY(rows->rowWidget(at) && rows->rowWidget(at)->checkbox()->isChecked());
        }
    }

    void failedBulkChangeStillShowsWhatItChanged()
    {
        shown();
        mark(1);
        mark(3);
        const qsizetype searches = h->deliverySearches().size();
        // The first request passes and the second fails, so of the two marked deliveries one is
        // changed and one is not.
        h->backend().setOverride("PUT",
            QStringLiteral("/v2/tenants/{t}/stores/{s}/orders/{o}/deliveries/{d}"),
            { .status = 500, .times = 1, .after = 1 });
        const auto parcel
            = page->updates()->state().providerWithMethod(QStringLiteral("demo-method-profrakt"));
        await(page->updates()->onChangeDeliveryMethod(
            view()->cubit()->mapSelectedItemsToDeliveryDataUpdate(), *parcel));
        QVERIFY(page->updates()->state().updateDeliveryMethodState.isError());
        // The list is refreshed although the change as a whole ended in an error; without that it
        // would show the old method for the delivery that was changed.
        QTRY_COMPARE(h->deliverySearches().size(), searches + 1);
        QTRY_VERIFY(view()->cubit()->state().status == PaginatedSearchStatus::success);
        const auto updatesNow = view()->cubit()->mapSelectedItemsToDeliveryDataUpdate();
        QCOMPARE(updatesNow.size(), 2);
        // The updates come in marking order, and the changes were sent in that order too: the
        // first is row 1, whose request passed, and the last is row 3, whose request failed.
        QCOMPARE(
            updatesNow.first().deliveryProviderMethodUid, QStringLiteral("demo-method-profrakt"));
        QVERIFY(
            updatesNow.last().deliveryProviderMethodUid != QStringLiteral("demo-method-profrakt"));
    }
};

ZADU_TEST(TestDeliveriesPage)
#include "test_deliveries_page.moc"
