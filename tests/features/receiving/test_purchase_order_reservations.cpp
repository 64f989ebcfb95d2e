// The reservations of a purchase order against the demo tenant: rows
// grouped by sales order, the actions offered, the order in which a
// submission runs them and, after one failed, a second submission that
// repeats nothing that went through (no customer texted twice).

#include "../purchasing/purchasing_test_support.h"
#include "data/repository/notification_repository.h"
#include "data/repository/stock_repository.h"
#include "demo_customer_reservations.h"
#include "features/receiving/reservations/purchase_order_reservations_cubit.h"
#include "features/receiving/reservations/purchase_order_reservations_dialog.h"
#include "test_registry.h"
#include "ui/dialogs/global_confirm_dialog.h"
#include "ui/widgets/choices/global_checkbox_list_tile_widget.h"

using namespace testing;
using Type = PurchaseOrderReservationsActionTypeENUM;

namespace {

QString rowUid(const char *line, const char *salesLine)
{
    return QString::fromLatin1(line) + QString::fromLatin1(salesLine);
}

} // namespace

// Qt Test runs the private slots as test functions, apart from init(), cleanup() and the _data()
// slots. The helpers therefore stand in the plain private section, where they are not run as tests
// themselves.
class TestPurchaseOrderReservations : public QObject {
    Q_OBJECT

private:
    // Declared first so that it is destroyed last: the two repositories below are built on the API
    // this harness holds.
    std::unique_ptr<PurchasingHarness> h;
    std::unique_ptr<NotificationRepository> notifications;
    std::unique_ptr<StockRepository> stock;

    // Dereferences the fixture's pointers, so it may be called only between init() and cleanup().
    PurchaseOrderReservationsRepositories repositories()
    {
        return { *notifications, h->orders, h->purchases, h->warehouses, *stock };
    }
    // Fetches the purchase order through the backend on every call, which also leaves a GET in the
    // request log. A test that compares the log exactly has to clear it afterwards.
    PurchaseOrder order(const char *uid)
    {
        return await(h->purchases.getPurchaseOrder(
            QString::fromLatin1(uid), DemoTenant::store(), DemoTenant::tenant()));
    }
    // Returns a cubit whose first load has ended, well or badly. An error ends the wait too, so a
    // test that depends on the data checks isComplete() itself.
    std::unique_ptr<PurchaseOrderReservationsCubit> loaded(const char *uid, QList<Type> types = {})
    {
        auto cubit
            = std::make_unique<PurchaseOrderReservationsCubit>(order(uid), types, repositories());
        const auto *c = cubit.get();
        // QTRY_VERIFY leaves the enclosing function with a bare return when it fails, which would
        // not compile in a function that returns a pointer. Inside the lambda a timeout is
        // recorded as a failure and the cubit is still returned.
        [&] {
            QTRY_VERIFY(c->state().initStatus.isComplete() || c->state().initStatus.isError());
        }();
        return cubit;
    }
    // This is a toggle: it marks every row of a freshly loaded cubit, but a second call with all
    // rows marked would clear them again.
    static void selectAll(PurchaseOrderReservationsCubit &cubit)
    {
        await(cubit.onItemSelectionToggledAll());
    }
    // Counts the attempts, not the successes: a POST that was answered with an error is in the
    // list as well.
    QList<standin::Request> smsSent() const
    {
        return h->sent("POST", QStringLiteral("/stores/demo-store/notifications"));
    }

private Q_SLOTS:
    void init()
    {
        h = std::make_unique<PurchasingHarness>();
        notifications = std::make_unique<NotificationRepository>(h->demo.api());
        stock = std::make_unique<StockRepository>(h->demo.api());
    }
    void cleanup()
    {
        // The repositories go before the harness, the reverse of init(), because they were made
        // with its API.
        notifications.reset();
        stock.reset();
        h.reset();
    }

    // One line reserved by three orders and one order on two lines: the rows
    // of an order stand together, groups in the order the orders first
    // appear on the lines.
    void rowsAreGroupedBySalesOrder()
    {
        auto cubit = loaded(standin::kDemoReservedPurchaseOrder);
        const auto &s = cubit->state();
        QVERIFY(s.initStatus.isComplete());
        QStringList uids;
        for (const auto &row : s.allItems)
            uids << row.itemUid();
        // The cable row comes second although it belongs to another purchase-order line than its
        // neighbours: it is for order 1, whose first row is the lamp's. Going purchase-order line
        // by line would have put it last.
        QCOMPARE(uids,
            QStringList({ rowUid("demo-po-reserved-lamp", "demo-resv-line-1a"),
                rowUid("demo-po-reserved-cable", "demo-resv-line-1b"),
                rowUid("demo-po-reserved-lamp", "demo-resv-line-2a"),
                rowUid("demo-po-reserved-lamp", "demo-resv-line-3a") }));
        // The index is that of a row, not of an order. Details come back just for the row that
        // starts a group, so row 1, the second of order 1, has none.
        QCOMPARE(s.getReservationOrderDetails(0)->orderUid, QStringLiteral("demo-resv-order-1"));
        QVERIFY(!s.getReservationOrderDetails(1));
        QCOMPARE(s.getReservationOrderDetails(2)->orderUid, QStringLiteral("demo-resv-order-2"));
        QCOMPARE(s.getReservationOrderDetails(3)->orderUid, QStringLiteral("demo-resv-order-3"));
        // Order 2 also waits for a purchase request; order 1's other line is
        // on this same purchase order.
        QVERIFY(!s.salesOrderHasReservationsOnOtherOrderItems(s.allItems.at(0)));
        QVERIFY(s.salesOrderHasReservationsOnOtherOrderItems(s.allItems.at(2)));
        // The store's default warehouse is chosen for the ready action.
        QVERIFY(s.selectedWarehouse.has_value());
        // Order 1 fills two rows but is fetched once.
        QCOMPARE(h->sent("GET", QStringLiteral("/orders/demo-resv-order-1")).size(), 1);
    }

    void aPurchaseOrderWithoutReservationsLoadsNoSalesOrder()
    {
        auto cubit = loaded("demo-po-1");
        QVERIFY(cubit->state().initStatus.isComplete());
        QVERIFY(cubit->state().allItems.isEmpty());
        // Goes through the whole log, the fetch of the purchase order included. That path does not
        // trip the check, because in "/purchase-orders/" the word "orders" follows a hyphen and
        // not a slash.
        for (const auto &r : h->backend().requests())
            QVERIFY2(!r.path.contains(QStringLiteral("/orders/")), qPrintable(r.path));
    }

    void theReadyActionNeedsAnUnhandledSelectedRow()
    {
        auto cubit = loaded(standin::kDemoReservedPurchaseOrder,
            { Type::readyToBeDeliveredOut, Type::notifyCustomer });
        // The ready action was asked for at construction, yet it is not offered while no row is
        // marked. The other two do not depend on a marked row.
        QCOMPARE(cubit->state().enabledActions(),
            QList<Type>({ Type::notifyCustomer, Type::printPickupLabels }));
        await(cubit->onItemSelectionToggled(cubit->state().allItems.at(0).itemUid()));
        QCOMPARE(cubit->state().enabledActions(),
            QList<Type>(
                { Type::notifyCustomer, Type::printPickupLabels, Type::readyToBeDeliveredOut }));
        // Once it is offered, the action asked for at construction counts as ticked without a
        // further toggle.
        QVERIFY(cubit->state().isActionTypeSelected(Type::readyToBeDeliveredOut));
        // Toggling a selected action removes it; toggling again adds it once.
        cubit->onActionTypeToggled(Type::notifyCustomer);
        QVERIFY(!cubit->state().isActionTypeSelected(Type::notifyCustomer));
        cubit->onActionTypeToggled(Type::notifyCustomer);
        // Counting, rather than asking whether it is selected, also catches an action that was put
        // in the list twice.
        QCOMPARE(cubit->state().selectedActionTypes.count(Type::notifyCustomer), 1);
    }

    // Whatever the order they were ticked in: ready, notify, print. The
    // order without a mobile number gets no SMS and causes no failure.
    void aSubmissionRunsReadyThenNotifyThenPrint()
    {
        // The types are passed in the reverse of the expected running order, so a cubit that
        // simply followed its input would fail here.
        auto cubit = loaded(standin::kDemoReservedPurchaseOrder,
            { Type::printPickupLabels, Type::notifyCustomer, Type::readyToBeDeliveredOut });
        selectAll(*cubit);
        // Drops the requests made while loading, so that the sequence below holds the submission
        // alone.
        h->backend().clearRequests();
        await(cubit->onSubmitted());
        const auto &submitted = cubit->state().actionSubmissionState;
        QVERIFY(submitted.isComplete());
        QList<Type> ran;
        // Each result pairs an action with an optional failure text; an empty optional means that
        // the action went through.
        for (const auto &[type, failure] : submitted.data->results) {
            ran << type;
            QVERIFY2(!failure, qPrintable(failure.value_or(QString())));
        }
        QCOMPARE(ran,
            QList<Type>(
                { Type::readyToBeDeliveredOut, Type::notifyCustomer, Type::printPickupLabels }));
        // Section 4 onwards cuts the common start of each path:
        // "/v2/tenants/{t}/orders/reservations" splits into an empty part, "v2", "tenants", the
        // tenant and then "orders/reservations", which is what remains.
        QStringList sequence;
        for (const auto &r : h->backend().requests())
            sequence << QString::fromLatin1(r.method) + u' ' + r.path.section(u'/', 4);
        // The purchase order is read again after the reservations were posted and before the first
        // SMS. Three orders give two SMS, as one has no mobile number, but three prints, one per
        // order and not one per row.
        QCOMPARE(sequence,
            QStringList({ QStringLiteral("POST orders/reservations"),
                QStringLiteral("GET stores/demo-store/purchase-orders/demo-po-reserved"),
                QStringLiteral("POST stores/demo-store/notifications"),
                QStringLiteral("POST stores/demo-store/notifications"),
                QStringLiteral("POST stores/demo-store/orders/demo-resv-order-1/print"),
                QStringLiteral("POST stores/demo-store/orders/demo-resv-order-2/print"),
                QStringLiteral("POST stores/demo-store/orders/demo-resv-order-3/print") }));
        const QJsonObject ready = PurchasingHarness::bodyOf(
            h->sent("POST", QStringLiteral("/orders/reservations")).first());
        QCOMPARE(ready.value("reservationType").toString(), QStringLiteral("WAREHOUSE"));
        // All four rows travel in one request.
        QCOMPARE(ready.value("orders").toArray().size(), 4);
        const QJsonObject print = PurchasingHarness::bodyOf(
            h->sent("POST", QStringLiteral("/orders/demo-resv-order-1/print")).first());
        QCOMPARE(print.value("type").toString().toUpper(), QStringLiteral("PICKUP"));
        // Both sales lines of order 1 are on one label request, although they are reserved on
        // different purchase-order lines.
        QCOMPARE(print.value("orderItemUids").toArray().size(), 2);
    }

    // The SMS of the second order fails; the next submission texts only that
    // order, not the first customer again.
    void aSecondSubmissionAfterAFailedSmsTextsNobodyTwice()
    {
        auto cubit = loaded(standin::kDemoReservedPurchaseOrder, { Type::notifyCustomer });
        selectAll(*cubit);
        // One request passes, the next gets status 500, and after that the override is used up. So
        // the first customer's SMS succeeds, the second's fails and the retry is answered
        // normally.
        standin::Override fail;
        fail.status = 500;
        fail.after = 1;
        fail.times = 1;
        h->backend().setOverride(
            "POST", QStringLiteral("/v2/tenants/{t}/stores/{s}/notifications"), fail);
        await(cubit->onSubmitted());
        // Taken by value, because the next submission replaces the state it is read from.
        const auto first = cubit->state().actionSubmissionState.data->results;
        QCOMPARE(first.size(), 1);
        // The action as a whole counts as failed even though one of its two SMS went out.
        QVERIFY(first.first().second.has_value());
        QCOMPARE(smsSent().size(), 2);
        await(cubit->onSubmitted());
        const auto second = cubit->state().actionSubmissionState.data->results;
        QVERIFY(!second.first().second.has_value());
        const QList<standin::Request> all = smsSent();
        QCOMPARE(all.size(), 3);
        // Index 0 is the first customer's SMS, index 1 the failed one and index 2 the retry, which
        // goes to the second customer's number.
        QCOMPARE(PurchasingHarness::bodyOf(all.at(0)).value("recipient").toString(),
            QStringLiteral("+4791234501"));
        QCOMPARE(PurchasingHarness::bodyOf(all.at(2)).value("recipient").toString(),
            QStringLiteral("+4791234502"));
        // Everything done: a third submission sends nothing more.
        await(cubit->onSubmitted());
        QCOMPARE(smsSent().size(), 3);
    }

    // A company name is preferred to the first name, which serves when the company is empty.
    void theGreeting_data()
    {
        QTest::addColumn<QString>("company");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("greeting");
        QTest::newRow("company") << "Fjord Bygg AS"
                                 << "Ola"
                                 << "Fjord Bygg AS";
        QTest::newRow("person") << ""
                                << "Kari"
                                << "Kari";
    }
    void theGreeting()
    {
        QFETCH(QString, company);
        QFETCH(QString, first);
        QFETCH(QString, greeting);
        OrderAddress address;
        address.companyName = company;
        address.firstname = first;
        address.mobile = QStringLiteral("+4790000000");
        // A static function, so the text can be checked without loading a purchase order.
        const QString text = PurchaseOrderReservationsCubit::createMessage(address,
            QStringLiteral("Demo Store Oslo"),
            { QStringLiteral("- Desk lamp"), QStringLiteral("- Cable") });
        // Compared character by character: the line of ten blanks between the items and the
        // instructions is part of the expected message.
        QCOMPARE(text,
            QStringLiteral("Vi har gode nyheter ") + greeting
                + QStringLiteral("! Varen(e) du har bestilt hos Demo Store Oslo er nå ankommet "
                                 "butikken!\n\n- Desk lamp\n- Cable\n          \nOppgi ditt "
                                 "mobilnummer +4790000000 samt fullt navn når du kommer til oss. "
                                 "Du kan sjekke åpningstidene på nettsidene våre."));
    }

    // The dialog with real keys: the activator with A marks every row, Esc
    // then asks before closing; without marks Esc closes at once.
    void escapeAsksOnlyWhileRowsAreMarked()
    {
        auto *dialog = new PurchaseOrderReservationsDialog(
            order(standin::kDemoReservedPurchaseOrder), {}, repositories(), h->window.get());
        // Turns null if the dialog gets deleted, so the checks after closing can tell without
        // touching a dangling pointer.
        QPointer<PurchaseOrderReservationsDialog> guard(dialog);
        // open() shows the dialog modally and returns at once, whereas exec() would block here
        // until it was closed.
        dialog->QDialog::open();
        QTRY_VERIFY(dialog->cubit()->state().initStatus.isComplete());
        QApplication::setActiveWindow(dialog);
        // Key events are sent to the focus widget, which can be null until the window has been
        // activated.
        QTRY_VERIFY(QApplication::focusWidget() != nullptr);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTRY_VERIFY(dialog->cubit()->state().isAllSelected());
        // The actions area shows its check boxes for the marked rows.
        QTRY_VERIFY(!dialog->findChildren<GlobalCheckboxListTileWidget *>().isEmpty());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTRY_VERIFY(qobject_cast<GlobalConfirmDialog *>(QApplication::activeModalWidget()));
        auto *question = qobject_cast<GlobalConfirmDialog *>(QApplication::activeModalWidget());
        // Esc on the question declines it, so the dialog underneath has to stay open.
        QTest::keyClick(question, Qt::Key_Escape);
        QTRY_VERIFY(QApplication::activeModalWidget() == dialog);
        // The declined question has ended its flow once the answer is read.
        QTRY_VERIFY(!dialog->property("closing").toBool());
        QVERIFY(guard && dialog->isVisible());
        // With every row marked the toggle clears them all, which sets up the second half: closing
        // without a question.
        await(dialog->cubit()->onItemSelectionToggledAll());
        QVERIFY(!dialog->cubit()->state().isAnySelected());
        QApplication::setActiveWindow(dialog);
        QTRY_VERIFY(QApplication::focusWidget() != nullptr);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        // Either outcome counts as closed, a dialog that is hidden or one that is already deleted.
        QTRY_VERIFY(!guard || !dialog->isVisible());
        // Deleting a null pointer does nothing, so this holds in both cases. A dialog that was
        // merely hidden goes here, before cleanup() resets the repositories it was given.
        delete guard.data();
    }
};

ZADU_TEST(TestPurchaseOrderReservations)
#include "test_purchase_order_reservations.moc"
