// The order details against the demo tenant: which side loads ask the
// backend and how often, the dialog's faces and answer, view mode for an
// open order, and a reload that answers late never puts an older order back.

#include "features/orders/order_details_open/order_details_open_dialog.h"
#include "held_answer.h"
#include "orders_test_support.h"
#include "test_registry.h"
#include "ui/dialogs/dialog_driver.h"
#include "ui/widgets/global_button.h"
#include "ui/widgets/global_working_indicator_widget.h"

#include <QApplication>
#include <QPointer>

using namespace testing;

// Drives the order details' cubit and dialog against a demo backend that records its requests, so
// a test can check both what the screen shows and what was asked for. A test either builds a cubit
// alone and reads its state and the request log, or opens the dialog, waits for the state it needs
// and closes it by key to get the answer. The loads are asynchronous, so a check that something is
// absent comes after a wait for the load that could have produced it.
class TestOrderDetails : public QObject {
    Q_OBJECT

private:
    // Rebuilt for each data row too, since QtTest runs init and cleanup around every row; request
    // counts and refusals don't carry over.
    std::unique_ptr<OrdersHarness> h;

    Order orderOf(const QString &uid)
    {
        return await(h->orders.getOrder(uid, DemoTenant::store(), DemoTenant::tenant()));
    }
    std::unique_ptr<OrderDetailsOpenCubit> cubitOf(const QString &uid)
    {
        return std::make_unique<OrderDetailsOpenCubit>(uid, DemoTenant::store(), h->repositories());
    }
    // The order itself must have loaded, while a side load may also have failed or never started.
    // Idle has to count because a load the order doesn't need stays there, as ehfInvoice does in
    // the request-count test.
    static bool settled(const OrderDetailsOpenState &s)
    {
        auto done = [](const auto &d) { return d.isComplete() || d.isError() || d.isIdle(); };
        return s.orderData.isComplete() && done(s.stockInfo) && done(s.deliveries)
            && done(s.alreadyCreditedOrders) && done(s.additionalNotes) && done(s.ehfInvoice);
    }
    // Matches the method exactly but the path by substring, so "/orders/" also catches the
    // requests below an order, such as its notes.
    int count(const QByteArray &method, const QString &part) const
    {
        int n = 0;
        for (const auto &r : h->backend().requests())
            n += r.method == method && r.path.contains(part);
        return n;
    }

    // Content that grows after show takes the activation away offscreen.
    static void activate(QWidget *dialog)
    {
        QT_WARNING_PUSH
        QT_WARNING_DISABLE_DEPRECATED
        QApplication::setActiveWindow(dialog);
        QT_WARNING_POP
    }

private Q_SLOTS:
    void init() { h = std::make_unique<OrdersHarness>(); }
    void cleanup() { h.reset(); }

    void theSideLoadsAskOnlyWhatTheOrderNeeds_data()
    {
        QTest::addColumn<QString>("orderUid");
        QTest::addColumn<int>("customerReads");
        QTest::addColumn<int>("deliveryReads");
        QTest::addColumn<int>("creditReads"); // order reads beyond the first
        QTest::addColumn<int>("stockReads");
        QTest::newRow("no customer, no deliveries, no credits")
            << "search-open-other-till" << 0 << 0 << 0 << 1;
        QTest::newRow("customer; lines reserved on purchase orders ask no stock")
            << "search-sold-1" << 1 << 1 << 0 << 1;
        // One credit read beyond the order's own, so two plain order reads are expected.
        QTest::newRow("credit links both ways") << "search-settled-1" << 0 << 0 << 1 << 1;
        QTest::newRow("two products ask twice") << "search-confirmed-1" << 1 << 0 << 0 << 2;
    }
    void theSideLoadsAskOnlyWhatTheOrderNeeds()
    {
        QFETCH(QString, orderUid);
        QFETCH(int, customerReads);
        QFETCH(int, deliveryReads);
        QFETCH(int, creditReads);
        QFETCH(int, stockReads);
        // Built from the uid rather than through orderOf, whose own order read would be counted
        // with the cubit's.
        auto cubit = cubitOf(orderUid);
        QTRY_VERIFY(settled(cubit->state()));
        QCOMPARE(count("GET", "/customers/"), customerReads);
        QCOMPARE(count("GET", "/deliveries"), deliveryReads);
        // Notes and deliveries sit under "/orders/" too, so they are taken off to leave the plain
        // order reads. For search-settled-1 the remainder must be 1 + 1 = 2.
        QCOMPARE(count("GET", "/orders/") - count("GET", "/additional-notes")
                - count("GET", "/deliveries"),
            1 + creditReads);
        QCOMPARE(count("GET", "/stock/"), stockReads);
        for (const auto &r : h->backend().requests()) {
            if (r.path.contains("/stock/"))
                QVERIFY(r.path.contains("/stores/demo-store/"));
        }
        // None of the four orders sets off this load, so it has to stay idle.
        QVERIFY(cubit->state().ehfInvoice.isIdle());
        // With nothing to fetch, deliveries must still reach complete without a request; idle
        // would satisfy settled but fails here.
        if (deliveryReads == 0)
            QVERIFY(cubit->state().deliveries.isComplete());
        // No credit reads has to mean an empty list, not missing data, as data is dereferenced
        // here.
        if (creditReads == 0)
            QCOMPARE(cubit->state().alreadyCreditedOrders.data->size(), 0);
    }

    // An order whose customer the backend does not find (or cannot read)
    // used to open as a full-window "Something went wrong": the order shows,
    // with the customer's own failure beside its name.
    void aFailedCustomerReadStillShowsTheOrder_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("message");
        QTest::newRow("not found") << 404 << "ErrCustomerNotFound"
                                   << "Customer not found";
        QTest::newRow("down") << 500 << "ErrDown"
                              << "Customers are down";
    }
    void aFailedCustomerReadStillShowsTheOrder()
    {
        QFETCH(int, status);
        QFETCH(QString, code);
        QFETCH(QString, message);
        // Set before the dialog opens, because the customer is read as part of the first load.
        h->demo.refuse("GET", "/tenants/{tenant}/customers/{customer}", status, code, message);
        auto answer = dialogs::start(OrderDetailsOpenDialog::open(
            h->window.get(), orderOf("search-sold-1"), h->repositories()));
        auto *dialog = dialogs::shownDialog<OrderDetailsOpenDialog>();
        QVERIFY(dialog);
        QTRY_VERIFY(dialog->cubit()->state().orderData.isComplete());
        QTRY_VERIFY(dialog->findChild<QWidget *>("orderTicket"));
        QVERIFY(!dialog->findChild<QWidget *>("orderDetailsError"));
        const auto &data = *dialog->cubit()->state().orderData.data;
        QVERIFY(!data.customer);
        QCOMPARE(data.customerError, std::optional<QString>(message));
        QWidget *failure = nullptr;
        // The assignment is repeated on each retry, so the pointer ends up on the widget once it
        // is built.
        QTRY_VERIFY((failure = dialog->findChild<QWidget *>("orderCustomerError")));
        QCOMPARE(failure->accessibleName(), message);
        QVERIFY(dialog->findChild<QWidget *>("orderCustomerTitle"));
        // The other parts load as for any order.
        QTRY_VERIFY(settled(dialog->cubit()->state()));
        // settled accepts idle, so this shows that the stock load did start despite the failed
        // customer.
        QVERIFY(!dialog->cubit()->state().stockInfo.isIdle());
        // The key press needs an active window. Waiting for the answer then lets the dialog finish
        // before cleanup destroys the harness.
        activate(dialog);
        dialogs::press(Qt::Key_Escape);
        QTRY_VERIFY(answer->done);
    }

    // Opens the same order twice: closed untouched, the dialog answers false; closed after a saved
    // note, it answers true. The second close is by Escape, so leaving that way must not hide the
    // change from the caller.
    void theAnswerSaysWhetherTheOrderChanged()
    {
        const Order order = orderOf("search-parked-1");
        auto answer = dialogs::start(
            OrderDetailsOpenDialog::open(h->window.get(), order, h->repositories()));
        auto *dialog = dialogs::shownDialog<OrderDetailsOpenDialog>();
        QVERIFY(dialog);
        QTRY_VERIFY(dialog->cubit()->state().orderData.isComplete());
        QVERIFY(dialog->findChild<QWidget *>("orderTicket"));
        activate(dialog);
        dialogs::press(Qt::Key_F1);
        QTRY_VERIFY(answer->done);
        QCOMPARE(answer->value, std::optional<bool>(false));

        auto second = dialogs::start(
            OrderDetailsOpenDialog::open(h->window.get(), order, h->repositories()));
        dialog = dialogs::shownDialog<OrderDetailsOpenDialog>();
        QTRY_VERIFY(dialog->cubit()->state().orderData.isComplete());
        await(dialog->cubit()->onOrderNoteUpdated(QStringLiteral("Picks up on Monday"), {}));
        QCOMPARE(dialog->cubit()->state().orderData.data->order.note,
            QStringLiteral("Picks up on Monday"));
        const auto put = h->sent("PUT", "/orders/search-parked-1");
        QCOMPARE(put.size(), 1);
        const QJsonObject body = OrdersHarness::bodyOf(put.first());
        QCOMPARE(body.value("note").toString(), QStringLiteral("Picks up on Monday"));
        // A missing key reads as undefined, which isNull() doesn't report, so absence and an
        // explicit null are accepted separately.
        QVERIFY(!body.contains("internalNote") || body.value("internalNote").isNull());
        activate(dialog);
        dialogs::press(Qt::Key_Escape);
        QTRY_VERIFY(second->done);
        QCOMPARE(second->value, std::optional<bool>(true));
    }

    // A reload rebuilds the details; the keys stay on the control that had
    // them, not on the first action, whether the reload shows its loading
    // face or not.
    void aReloadKeepsTheKeysOnTheirControl_data()
    {
        QTest::addColumn<bool>("withLoadingFace");
        QTest::newRow("in place") << false;
        QTest::newRow("through the loading face") << true;
    }
    void aReloadKeepsTheKeysOnTheirControl()
    {
        QFETCH(bool, withLoadingFace);
        const Order order = orderOf("search-invoice-1");
        auto answer = dialogs::start(
            OrderDetailsOpenDialog::open(h->window.get(), order, h->repositories()));
        auto *dialog = dialogs::shownDialog<OrderDetailsOpenDialog>();
        QVERIFY(dialog);
        QTRY_VERIFY(settled(dialog->cubit()->state()));
        activate(dialog);
        auto *actions = dialog->findChild<QWidget *>("orderDetailsActions");
        QVERIFY(actions);
        QList<GlobalButtonBody *> buttons = actions->findChildren<GlobalButtonBody *>();
        // The third button is chosen because focus falling back to the first action would then be
        // noticed; hence at least three are needed.
        QVERIFY(buttons.size() > 2);
        GlobalButtonBody *chosen = buttons.at(2);
        // Copied now, since the reload destroys this button and its replacement is matched by
        // name.
        const QString name = chosen->accessibleName();
        chosen->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), chosen);
        // QPointer turns null when the button is destroyed, which tells the wait below that the
        // old face is gone.
        const QPointer<GlobalButtonBody> before(chosen);
        await(withLoadingFace ? dialog->cubit()->onInit() : dialog->cubit()->onRefresh());
        QTRY_VERIFY(settled(dialog->cubit()->state()));
        // The rebuilt face's own button, the old one gone.
        QTRY_VERIFY(!before);
        QVERIFY(QApplication::focusWidget());
        QCOMPARE(QApplication::focusWidget()->accessibleName(), name);
        activate(dialog);
        dialogs::press(Qt::Key_Escape);
        QTRY_VERIFY(answer->done);
    }

    void anOpenOrderIsShownInViewMode()
    {
        Order order = orderOf("search-open-other-till");
        // Asks for viewMode false and still expects true below: for an open order the caller's
        // choice has to be overridden.
        auto answer = dialogs::start(onOpenOrderDetailsDialog(
            h->window.get(), order, h->repositories(), OrderDetailsOpenArgs { .viewMode = false }));
        auto *dialog = dialogs::shownDialog<OrderDetailsOpenDialog>();
        QVERIFY(dialog);
        QVERIFY(dialog->viewMode());
        QTRY_VERIFY(dialog->cubit()->state().orderData.isComplete());
        QVERIFY(!dialog->findChild<QWidget *>("orderNoteButton"));
        activate(dialog);
        dialogs::press(Qt::Key_Escape);
        QTRY_VERIFY(answer->done);
    }

    // The fault: an earlier reload that answered last put its older order
    // back over the note just saved.
    void aLateReloadNeverReplacesANewerOrder()
    {
        auto cubit = cubitOf("search-confirmed-1");
        // The first load must be over before the hold is set up: it catches a single GET of the
        // order, and that has to be the reload's.
        QTRY_VERIFY(settled(cubit->state()));
        // The reload's answer is the order as it was when the reload began.
        HeldAnswer late(h->backend(), "GET",
            h->demo.path("/tenants/{tenant}/stores/{store}/orders/{order}"),
            { .passThrough = true, .times = 1 });
        // Started without awaiting, so the note can be saved while the reload's answer is held
        // back.
        auto refresh = cubit->onRefresh();
        QVERIFY(late.waitUntilHeld());
        // The save completes during the hold, so the state is now newer than the waiting answer,
        // which still has the old note.
        await(cubit->onOrderNoteUpdated(QStringLiteral("Saved after the reload began"), {}));
        late.release();
        // The reload has to run to its end, with no request outstanding, before the note is
        // compared; otherwise the old order could still arrive after the check.
        await(std::move(refresh));
        QVERIFY(waitForSentRequests(h->backend()));
        QCOMPARE(cubit->state().orderData.data->order.note,
            QStringLiteral("Saved after the reload began"));
    }

    // The fault: a failed stock load raised its banner at every later change.
    void aStockFailureIsAnnouncedOnce()
    {
        h->demo.refuse("GET", "/tenants/{tenant}/stores/{store}/stock/{product}", 500, "ErrStock",
            "Stock is down");
        auto answer = dialogs::start(OrderDetailsOpenDialog::open(
            h->window.get(), orderOf("search-confirmed-1"), h->repositories()));
        auto *dialog = dialogs::shownDialog<OrderDetailsOpenDialog>();
        QVERIFY(dialog);
        QTRY_VERIFY(dialog->cubit()->state().stockInfo.isError());
        // The baseline of visible banners once the load has failed. Going through the
        // application's widgets finds a banner outside the dialog too.
        int shown = 0;
        for (auto *w : QApplication::allWidgets())
            shown += w->objectName() == u"globalBanner" && w->isVisible();
        QTRY_VERIFY(settled(dialog->cubit()->state()));
        await(dialog->cubit()->onOrderNoteUpdated(QStringLiteral("x"), {}));
        int after = 0;
        for (auto *w : QApplication::allWidgets())
            after += w->objectName() == u"globalBanner" && w->isVisible();
        QVERIFY(after <= shown + 1); // the note's own success banner, no second stock banner
        activate(dialog);
        dialogs::press(Qt::Key_Escape);
        QTRY_VERIFY(answer->done);
    }

    // A failed stock lookup leaves each line's "delivered from" with where
    // it is reserved: its working indicator turned for good before.
    void aFailedStockLookupStopsTheLinesWaiting()
    {
        h->demo.refuse("GET", "/tenants/{tenant}/stores/{store}/stock/{product}", 404,
            "ErrWarehouseProductNotFound", "Product not found in warehouse");
        auto answer = dialogs::start(OrderDetailsOpenDialog::open(
            h->window.get(), orderOf("search-confirmed-1"), h->repositories()));
        auto *dialog = dialogs::shownDialog<OrderDetailsOpenDialog>();
        QVERIFY(dialog);
        QTRY_VERIFY(dialog->cubit()->state().stockInfo.isError());
        QTRY_VERIFY(settled(dialog->cubit()->state()));
        const auto lines = [dialog] {
            QList<QWidget *> out;
            for (auto *w : dialog->findChildren<QWidget *>(QStringLiteral("deliveredFrom")))
                out << w;
            return out;
        };
        // An empty list counts as waiting, so the check can't pass before the lines are built. A
        // line waits while the widget named deliveredFrom is itself the working indicator, and one
        // such line is enough.
        const auto waiting = [&lines] {
            const QList<QWidget *> shown = lines();
            return shown.isEmpty() || std::any_of(shown.cbegin(), shown.cend(), [](QWidget *w) {
                return qobject_cast<GlobalWorkingIndicatorWidget *>(w) != nullptr;
            });
        };
        QTRY_VERIFY(!waiting());
        activate(dialog);
        dialogs::press(Qt::Key_Escape);
        QTRY_VERIFY(answer->done);
    }
};

ZADU_TEST(TestOrderDetails)
#include "test_order_details.moc"
